{{HEADER}}
var wordsGame={{WORDS_GAME}}; var wordsStr="ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
function giveZindex(typeElement) { var highest = 0; $(typeElement).each(function() {
  var z = parseInt($(this).css('z-index'), 10); if (z > highest) { highest = z; } }); return highest; }
var depth=-1;
var nodeCount=0;
var nodeF=[{{NODE_F}}];
var nodeFS=[{{NODE_FS}}];
var nodeE=[{{NODE_E}}];
var nodeES=[{{NODE_ES}}];{{HORIZONTAL}}
