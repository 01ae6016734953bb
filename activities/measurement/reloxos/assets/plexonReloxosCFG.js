{{HEADER}}
var messageNext="{{NEXT_TEXT}}";
var tiAudio=false;var wordsGame="{{WORDS_GAME}}"; wordsStr = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
function giveZindex(typeElement) { var elements = document.getElementsByTagName(typeElement); var zIndex = 0;
  for (var i = 0; i < elements.length; i++) { var z = parseInt(window.getComputedStyle(elements[i]).zIndex, 10); if (z > zIndex) { zIndex = z; } } return zIndex; }
var d=[{{ORDER}}];var indexE=0;var rad={{DIAMETER}};var c=[{{MINUTES}}];var a=[{{TEXTS}}];var b=[{{HOURS}}];
var canvasRB; var canvasR; var contextRB; var contextR;var canvasDB; var canvasD; var contextDB; var contextD;
var posM=0;var posH=0;var posMD=0;var posHD=0;
var colorM="{{MINUTE_HAND}}";var colorH="{{HOUR_HAND}}";var rad={{DIAMETER}};
var mp3S=[{{MP3}}];var ogg3S=[{{OGG}}];
{{PLAY_IMAGE}}