{{HEADER}}
var xCell=[{{X_CELL}}];
var que=[{{QUE}}];
var yCell=[{{Y_CELL}}];
var pos=[{{POS}}];
var upos=[{{UPOS}}];
var uCell=[{{U_CELL}}];
var colCount={{COLUMNS}};
var showE={{SHOW_E}};
var typeD={{TYPE_D}}; var tiCor={{TI_COR}};
var colDef=0; var col=1; var row=1; var inQue=0; var colorError="{{COLOR_ERROR}}";
var wordsGame="{{PAGE_NAME_BASE64}}"; var wordsStr = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
function giveZindex(typeElement){var valueZindex=0; capas=document.getElementsByTagName(typeElement);
for (i=0;i<capas.length;i++){if (parseInt($(capas[i]).css("z-index"),10)>valueZindex){valueZindex=parseInt($(capas[i]).css("z-index"),10);}}return valueZindex;}
