// The clicked cell against the next cell of the path.
function isCorrect(id_cell) {
  var cell = document.getElementById(id_cell);
  var expected = indexGame < posgame.length ? LaberintoWords(posgame[indexGame]) : '';
  if (positionOf(id_cell) != expected) {
    $(cell).removeClass('is_sel').addClass('not_sel');
    failed();
    return;
  }
  $(cell).removeClass('cell is_sel').addClass('correct_cell');
  indexGame = indexGame + 1;
  // The end shown as found needs no click.
  if (indexGame > posgame.length - (endShown ? 2 : 1)) { solved(); return; }
  score = score + scoreInc; timeAct = timeAct + timeBon; successes = successes + 1;
}
