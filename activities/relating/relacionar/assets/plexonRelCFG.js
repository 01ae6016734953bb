{{HEADER}}
var wordsGame="{{WORDS_GAME}}"; wordsStr = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
function giveZindex(typeElement){var valueZindex=0; capas=document.getElementsByTagName(typeElement);
for (i=0;i<capas.length;i++){if (parseInt($(capas[i]).css("z-index"),10)>valueZindex){valueZindex=parseInt($(capas[i]).css("z-index"),10);}}return valueZindex;}
var cL=[{{CL}}];
var iL=[{{IL}}];
var order=[{{ORDER}}]; orderR=[{{ORDER}}];indexR=0; indexL=0;
var cR=[{{CR}}]; ansRL=[{{ANSRL}}];
var iR=[{{IR}}];
var auR=[{{AUR}}];
