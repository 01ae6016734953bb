//Creado con Plexon - plexon.example
var statementSound = false; var enterSound = false; var moodle = false;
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
  if ($('.sol').length > 0) {
    $('.sol').css('background', '-webkit-radial-gradient(center, ellipse cover, ' + colorBack + ', #DFEBFF)');
    $('.sol').css('background', '-moz-radial-gradient(center, ellipse cover, ' + colorBack + ', #DFEBFF)');
    $('.sol').css('background', '-ms-radial-gradient(center, ellipse cover, ' + colorBack + ', #DFEBFF)');
    $('.sol').css('background', '-o-radial-gradient(center, ellipse cover, ' + colorBack + ', #DFEBFF)');
    $('.sol').css('background', 'radial-gradient(ellipse at center, ' + colorBack + ', #DFEBFF)');
    $('.sol').css('filter', 'progid:DXImageTransform.Microsoft.gradient(startColorstr=\'' + colorBack + '\', endColorstr=\'#DFEBFF\')');
  }
  if (moodle) { startMoodle(); }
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
}
function paintBack() {}
// Arithmetic over a list of tokens, number, sign, number, ..., computed as the
// editor computes it: powers first, then divisions, multiplications,
// subtractions and additions, each from left to right. Nothing is run as code.
// A token that is no number where a number belongs (a lone "-", "12a", an
// empty box), an unknown sign, a division by zero or a value that is not
// finite gives NaN, so the check that reads it never throws.
function calcNumber(text) {
  var t = $.trim(String(text));
  if (!/^[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?$/.test(t)) { return NaN; }
  return parseFloat(t);
}
function calcApply(left, sign, right) {
  switch (sign) {
    case '+': return left + right;
    case '-': return left - right;
    case '*': return left * right;
    case '/': return right == 0 ? NaN : left / right;
    case '^': return (left == 0 && right < 0) ? NaN : Math.pow(left, Math.trunc(right));
  }
  return NaN;
}
function calcEvaluate(tokens) {
  if (!tokens || tokens.length % 2 == 0) { return NaN; }
  var list = [];
  for (var i = 0; i < tokens.length; i++) {
    if (i % 2 == 0) {
      var value = calcNumber(tokens[i]);
      if (isNaN(value)) { return NaN; }
      list.push(value);
    } else {
      if (['^', '/', '*', '-', '+'].indexOf(tokens[i]) < 0) { return NaN; }
      list.push(tokens[i]);
    }
  }
  var passes = ['^', '/', '*', '-', '+'];
  for (var p = 0; p < passes.length; p++) {
    var k = 1;
    while (k < list.length) {
      if (list[k] != passes[p]) { k += 2; continue; }
      var result = calcApply(list[k - 1], passes[p], list[k + 1]);
      if (!isFinite(result)) { return NaN; }
      list.splice(k - 1, 3, result);
    }
  }
  return list[0];
}
// The editor writes results with 15 significant digits: a value counts as the
// target within a relative 1e-9; a whole target below 1e15 must be met exactly
// once the value is rounded, so no neighbouring whole number passes.
function calcSame(value, target) {
  if (!isFinite(value) || !isFinite(target)) { return false; }
  if (Number.isInteger(target) && Math.abs(target) < 1e15 && Math.round(value) !== target) { return false; }
  return Math.abs(value - target) <= 1e-9 * Math.max(1, Math.abs(target));
}
