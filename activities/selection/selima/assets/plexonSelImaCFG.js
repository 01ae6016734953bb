{{HEADER}}
var actMaxWidth="{{ACT_WIDTH}}"; actMaxHeight="";indexQ=0;dirMedia="{{MEDIA_FOLDER}}";
var quest=[{{QUEST}}];
var altQuest=[{{ALT_QUEST}}];
var media=[{{MEDIA}}];
var alt=[{{ALT}}];
var dat=[{{DAT}}];
var actualBoard=[];actualState=[];indexGame=1;tiAudio=false;
var wordsGame="{{PAGE_NAME}}"; wordsStr="ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
function giveZindex(typeElement) { var highest = 0; var elements = document.getElementsByTagName(typeElement);
  for (var i = 0; i < elements.length; i++) { var z = parseInt(window.getComputedStyle(elements[i]).zIndex, 10); if (z > highest) { highest = z; } } return highest; }
var actorder=[{{ORDER}}];var in_act=0;
var imaW=[{{IMA_W}}];
var imaH=[{{IMA_H}}];
var info=[{{INFO}}];
