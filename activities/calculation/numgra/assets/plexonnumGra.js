var statementSound = {{STATEMENT_SOUND}}; var enterSound = {{ENTER_SOUND}}; var moodle = {{MOODLE}};
var isPlayEnu = false;
// Set once the board is right, the attempts are used up or the solution shown:
// nothing is checked after it.
var gameOver = false;
function numGraWords(input) { return decodeURIComponent(escape(window.atob(input))); }
function initAct() {
  if (statementSound) {
    var enu = document.getElementById('audioEnu');
    if (enu != null) {
      if (enterSound) { enu.play(); isPlayEnu = true; }
      enu.addEventListener('ended', function() { enu.currentTime = 0; isPlayEnu = false; });
    }
  }
  if (tiAval) { packageCall('iniciaActividade'); }
  if (tiTime && tiButtonTime) { paintButtonTime(); }
  $('input.cell').attr('autocomplete', 'off');
  $('input.cell').on('keyup', function() {
    var value = $(this).val();
    if (value != '' && value != '-' && !$.isNumeric(value)) { $(this).val('0'); }
  });
  // Nothing is changed while a message shows or once the game is over.
  $('.cell').on('keydown mousedown', function(e) {
    if (e.keyCode == 9) { return; }
    if (typeGame == 99 || gameOver) { e.preventDefault(); }
  });
{{GRADIENT}}  if (moodle) { startMoodle(); }
}
function randomSort() {}
// The text of what the learner or the page shows in cell (c, r): its box, its
// list, or the cell itself; "#" for a blank cell.
function numGraCell(cell) {
  var id = cell.id;
  if (id.indexOf('sel') == 0) { return $(document.getElementById('selc' + id.substring(3))).val(); }
  if (id.indexOf('c') == 0) { return $(document.getElementById('ic' + id.substring(1))).val(); }
  if (id.indexOf('b') == 0) { return '#'; }
  return $(cell).text();
}
function isCorrect() {
  if (typeGame == 99 || isShowMessage || gameOver) { return; }
  var n = numCol;
  var matrix = [];
  for (var c = 0; c < n; c++) { matrix.push([]); for (var r = 0; r < n; r++) { matrix[c].push(undefined); } }
  $('#tableNG td').each(function() {
    var place = this.id.replace(/^[a-z]+/, '').split('_');
    matrix[parseInt(place[0], 10)][parseInt(place[1], 10)] = numGraCell(this);
  });
  var complete = true;
  for (var c = 0; c < n; c++) {
    for (var r = 0; r < n; r++) {
      if (matrix[c][r] === undefined || $.trim(matrix[c][r]) === '') { complete = false; }
    }
  }
  var correct = complete;
  for (var k = 0; correct && k <= n - 2; k += 2) {
    var row = [], column = [];
    for (var i = 0; i <= n - 2; i++) { row.push(matrix[i][k]); column.push(matrix[k][i]); }
    if (!calcSame(calcEvaluate(row), calcNumber(matrix[n - 1][k]))) { correct = false; }
    if (!calcSame(calcEvaluate(column), calcNumber(matrix[k][n - 1]))) { correct = false; }
  }
  if (correct) {
    score = score + scoreInc; timeAct = timeAct + timeBon; successes = successes + 1;
    gameOver = true;
    $('#plexonActCanvas').attr('aria-label', messageOk);
    showMessage('Ok');
    $('#buttonOk').remove();
    return;
  }
  attempts = attempts + 1; score = score - scoreDec;
  if (tiAttempts && attempts > attemptsMax) {
    gameOver = true;
    if (complete) { $('#plexonActCanvas').attr('aria-label', messageAttempts); }
    showMessage('Attempts');
  } else {
    if (complete) { $('#plexonActCanvas').attr('aria-label', messageError); }
    showMessage('Error');
  }
}
function goTime() {
  clearInterval(timeInterval);
  // Only "start again" goes on playing after the time-out.
  if (tiTimeType != 1) { gameOver = true; }
  showMessage('Time');
}
function showSol(oldTypeGame) {
{{SHOW_SOLUTION}}}
function paintBack() {}
