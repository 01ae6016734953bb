function randOrder() {
  if (tiRandOrder) { r_order = evenOrder(tags.length); } else { r_order = []; for (var k = 0; k < tags.length; k++) { r_order.push(k); } }
  indexTag = r_order[iT];
}
function randomSort() {
  actualAnswers = [];
  if (tags.length == 0) { return; }
  var order = evenOrder(ans[indexTag].length);
  for (var k = 0; k < order.length; k++) { actualAnswers.push(order[k]); }
}
function isCorrect() {
  if (inputBlocked()) { return; }
  silenceAll();
  if (judgeShown()) {
    successes = successes + 1; score = score + scoreInc; timeAct = timeAct + timeBon;
    if (successes == tags.length) {
      won = true;
      $('#plexonActCanvas').attr('aria-label', messageOk);
      showMessage('Ok'); $('#buttonOk').remove();
    } else {
      iT = iT + 1; indexTag = r_order[iT]; paintQuestion();
    }
  } else {
    attempts = attempts + 1; score = score - scoreDec;
    messageError = err[indexTag] != '' ? err[indexTag] : messageErrorG;
    if (tiAttempts && attempts > attemptsMax) {
      $('#plexonActCanvas').attr('aria-label', messageAttempts);
      showMessage('Attempts');
    } else {
      $('#plexonActCanvas').attr('aria-label', messageError);
      showMessage('Error');
    }
  }
}
