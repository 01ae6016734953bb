{{HEADER}}
var uniVal={{STEP}};
{{VALUES}}
var wordsGame="{{WORDS_GAME}}"; var wordsStr="ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
function giveZindex(tagName) { var highest = 0; $(tagName).each(function() { var z = parseInt($(this).css('z-index'), 10);
 if (z > highest) { highest = z; } }); return highest; }
var canvas=document.getElementById("plexonCanvasPie");var context=canvas.getContext("2d");
var radius={{RADIUS}};var arcs=[];
var arcCenterX=[{{CENTRES}}];var arcCenterY=[{{CENTRES}}];
var arcStrokeStyles=[{{STROKES}}];var arcFillStyles=[{{FILLS}}];
var arcIni=[{{STARTS}}];var arcEnd=[{{ENDS}}];
var indexColor=0;var colors=[{{COLOURS}}];
