function randOrder() {
  for (var a = 0; a < tags.length; a++) { r_ans.push(-1); }
  if (tiRandOrder) { r_order = evenOrder(tags.length); } else { r_order = []; for (var k = 0; k < tags.length; k++) { r_order.push(k); } }
  for (var i = 0; i < tags.length; i++) {
    r_pos.push(evenOrder(ans[i].length));
    var ticks = []; for (var t = 0; t < ans[i].length; t++) { ticks.push(0); }
    r_checks.push(ticks);
  }
  indexTag = r_order[iT];
}
// Keeps the ticks of the question shown and its verdict.
function keepShown() {
  for (var i = 0; i < actualAnswers.length; i++) { r_checks[iT][i] = $('#check' + i).prop('checked') ? 1 : 0; }
  r_ans[iT] = judgeShown() ? 1 : 0;
}
function changeTag(des) {
  var next = iT + des;
  if (next < 0 || next >= tags.length) { return; }
  keepShown();
  iT = next; indexTag = r_order[iT];
  paintQuestion();
}
function randomSort() {}
function isCorrect() {
  if (inputBlocked()) { return; }
  silenceAll();
  keepShown();
  // Every check counts all questions again from zero, so pressing OK again
  // never adds to the score.
  successes = 0; score = 0;
  for (var i = 0; i < tags.length; i++) {
    if (r_ans[i] != 1) {
      messageError = err[r_order[i]] != '' ? err[r_order[i]] : messageErrorG;
      score = score - scoreDec;
    } else {
      successes = successes + 1; score = score + scoreInc;
    }
  }
  if (successes >= minSuccesses) {
    won = true;
    timeAct = timeAct + timeBon;
    $('#plexonActCanvas').attr('aria-label', messageOk);
    showMessage('Ok'); $('#buttonOk').remove();
  } else {
    attempts = attempts + 1;
    if (tiAttempts && attempts > attemptsMax) {
      $('#plexonActCanvas').attr('aria-label', messageAttempts);
      showMessage('Attempts');
    } else {
      $('#plexonActCanvas').attr('aria-label', messageError);
      showMessage('Error');
    }
  }
}
