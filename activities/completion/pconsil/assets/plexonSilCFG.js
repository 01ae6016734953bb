{{HEADER}}
var wGame=[{{WORDS}}];
var wIma=[{{PICTURES}}];
var audio=[{{SOUNDS}}];
var wAlt=[{{ALTS}}];
var w0=[{{RIGHT}}];
var w1=[{{WRONG1}}];
var w2=[{{WRONG2}}];
var w3=[{{WRONG3}}];
var c=[{{LENGTHS}}];
var wW=[{{MESSAGES}}];
var dirMedia="{{MEDIA_FOLDER}}";
var wordsGame="{{PAGE_NAME}}"; wordsStr="ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
function giveZindex(typeElement) { var highest = 0; var elements = document.getElementsByTagName(typeElement);
  for (var i = 0; i < elements.length; i++) { var z = Number(window.getComputedStyle(elements[i]).zIndex); if (z > highest) { highest = z; } } return highest; }
var ram_G=[{{SLOTS}}]; indexGame=0; tiAudio=false;
