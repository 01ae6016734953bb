{{HEADER}}
var imaSel=0; texSel=0;
var board=[{{BOARD}}]; var balt=[{{BALT}}]; var xAnswer=5; answer=[]; rows=6; cols=10; xKey=-1; yKey=-1; animationX=[]; animationY=[]; animationPosX=[]; animationPosY=[]; animationLetter=[];
var words=[]; answers=[{{ANSWERS}}]; letters=[]; indexLetters=0; xSel=-1; ySel=-1; iLetter=-1; jLetter=-1;
var alt1=[{{ALT1}}];
var alt2=[{{ALT2}}];
var alt3=[{{ALT3}}];
var alt4=[{{ALT4}}];
var alt5=[{{ALT5}}];
var wordsGame="{{PAGE_NAME_BASE64}}"; wordsStr = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
function giveZindex(typeElement){var valueZindex=0; capas=document.getElementsByTagName(typeElement);
for (i=0;i<capas.length;i++){if (parseInt($(capas[i]).css("z-index"),10)>valueZindex){valueZindex=parseInt($(capas[i]).css("z-index"),10);}}return valueZindex;}
{{CASE}}