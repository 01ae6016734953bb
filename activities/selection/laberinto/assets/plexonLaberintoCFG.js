{{HEADER}}
var wordsGame="{{PAGE_NAME}}"; wordsStr="ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
function giveZindex(typeElement) { var highest = 0; var elements = document.getElementsByTagName(typeElement);
  for (var i = 0; i < elements.length; i++) { var z = parseInt(window.getComputedStyle(elements[i]).zIndex, 10); if (z > highest) { highest = z; } } return highest; }
var posgame=[{{PATH}}];
var colNum={{COLUMNS}}; var rowNum={{ROWS}};
{{INDEX_GAME}}
