{{HEADER}}
var wordsGame="{{WORDS_GAME}}"; wordsStr="ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
function giveZindex(tag) { var highest = 0; $(tag).each(function() { var z = parseInt($(this).css('z-index'), 10); if (z > highest) { highest = z; } }); return highest; }
var asf={{ASF}}, rdg={{RDG}}, bsize={{KEY_WIDTH}};
var number=[{{TARGETS}}];
var gameindex=0;
