// The time runs out: the clock stops and, unless it starts again, the activity ends.
function goTime() {
  clearInterval(timeInterval);
  if (tiTimeType != 1) { endGame(); }
  overlayLabel(messageTime);
  showMessage('Time');
}
// A wrong answer costs an attempt and points; past the last attempt the activity ends.
function wrongAnswer() {
  attempts++; score = score - scoreDec;
  if (tiAttempts && attempts > attemptsMax) {
    endGame();
    overlayLabel(messageAttempts); showMessage('Attempts');
  } else {
    overlayLabel(messageError); showMessage('Error');
  }
}
