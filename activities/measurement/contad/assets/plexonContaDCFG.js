{{HEADER}}
var wordsGame="{{WORDS_GAME}}"; wordsStr = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
function giveZindex(typeElement) { var elements = document.getElementsByTagName(typeElement); var zIndex = 0;
  for (var i = 0; i < elements.length; i++) { var z = parseInt(window.getComputedStyle(elements[i]).zIndex, 10); if (z > zIndex) { zIndex = z; } } return zIndex; }
var m=[{{NAMES}}];
var values=[{{VALUES}}];
var tiC=[{{COUNTS}}];
var imaH=[{{HEIGHTS}}];
var totEuros=0; totCent=0; nameEuro="{{NAME_UNIT}}"; nameCent="{{NAME_CENT}}";
{{ITEMS}}