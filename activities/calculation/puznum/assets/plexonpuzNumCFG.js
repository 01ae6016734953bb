{{HEADER}}
var wordsGame="{{WORDS_GAME}}"; wordsStr="ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
var a=[{{A}}];
var b=[{{B}}];
var c=[{{C}}];
var d=[{{D}}];
var colorSol="{{COLOR_SOL}}"; actualState=[]; iOp1=false; iOp2=false; iM=false; iSol=false; idiOp1=-1; idiOp2=-1; idiM=-1; idiSol=-1;
function giveZindex(typeElement) { var highest = 0; var elements = document.getElementsByTagName(typeElement);
  for (var k = 0; k < elements.length; k++) { var z = parseInt(window.getComputedStyle(elements[k], null).getPropertyValue('z-index'), 10); if (z > highest) { highest = z; } } return highest; }
