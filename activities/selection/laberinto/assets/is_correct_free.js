// The marks against the path: every path cell marked and no other.
function isCorrect() {
  if (!playing()) { return; }
  var path = [];
  for (var i = 0; i < posgame.length; i++) { path.push(LaberintoWords(posgame[i])); }
  var correct = true;
  $('td.cell').each(function() {
    var onPath = path.in_array(positionOf(this.id));
    if ($(this).hasClass('not_sel') && onPath) { correct = false; }
    if ($(this).hasClass('is_sel') && !onPath) { correct = false; }
  });
  if (correct) { solved(); } else { failed(); }
}
