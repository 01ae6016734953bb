{{HEADER}}
typeGame=1;
var boardGame=[{{BOARD_GAME}}]; var imaSel=0;
{{WHITE_CELL}}{{ORIGINAL}}var board=[{{BOARD}}];
function giveZindex(typeElement) { var elements = document.getElementsByTagName(typeElement); var highest = 0;
  for (var k = 0; k < elements.length; k++) { var z = parseInt(window.getComputedStyle(elements[k], null).getPropertyValue('z-index'), 10); if (z > highest) { highest = z; } } return highest; }
