{{HEADER}}
var diSent=[{{SENTENCES}}];
var diSent2=[{{VARIANTS_2}}];
var diSent3=[{{VARIANTS_3}}];
var diSent4=[{{VARIANTS_4}}];
var diSent5=[{{VARIANTS_5}}];
var c=[{{LENGTHS}}];
var c2=[{{LENGTHS_2}}];
var c3=[{{LENGTHS_3}}];
var c4=[{{LENGTHS_4}}];
var c5=[{{LENGTHS_5}}];
var wordsGame="{{WORDS_GAME}}"; wordsStr = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
function giveZindex(typeElement) { var index_highest = 0; $(typeElement).each(function() { var index_current = parseInt($(this).css("z-index"), 10);
  if (index_current > index_highest) { index_highest = index_current; } }); return index_highest; }
var srcBSound="{{BUTTON_PICTURE}}"; var indexGame=0; var tiAudio=false; var scrMedia="{{MEDIA_FOLDER}}";
{{PLAYER_SOUNDS}}
