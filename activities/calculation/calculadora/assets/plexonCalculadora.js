var statementSound = {{STATEMENT_SOUND}}; var enterSound = {{ENTER_SOUND}}; var moodle = {{MOODLE}};
var shuffleTargets = {{SHUFFLE}}; var keyStyle = {{KEY_STYLE}}; var keyShadow = {{KEY_SHADOW}}; var colorOff = "{{COLOR_OFF}}";
var showModes = {{SHOW_MODES}}; var showUnits = {{SHOW_UNITS}}; var showQuery = {{SHOW_QUERY}}; var showInput = {{SHOW_INPUT}}; var showMemory = {{SHOW_MEMORY}};
var startDecimala = {{DECIMALS}}; var decimala = startDecimala; var startAsf = asf; var startRdg = rdg;
var isPlayEnu = false;
// Set once the last target is reached, the attempts are used up or the time
// is over: no key works after it.
var gameOver = false;
function calcLocked() { return gameOver || isShowMessage || typeGame == 99; }
function initAct() {
  if (statementSound) {
    var enu = document.getElementById('audioEnu');
    if (enu != null) {
      if (enterSound) { enu.play(); isPlayEnu = true; }
      enu.addEventListener('ended', function() { enu.currentTime = 0; isPlayEnu = false; });
    }
  }
  calcInput().focus();
  if (tiAval) { packageCall('iniciaActividade'); }
  if (tiTime && tiButtonTime) { paintButtonTime(); }
  listenToTouches();
  calcSetUpKeys();
  $('#d_point').text('\u27a1');
  var top = calcResult().position().top + $('.displej').position().top;
  $('#d_point, #d_num').css('margin-top', top + 'px');
  $('#plexonActCanvas').attr('height', $('#plexonAct').outerHeight());
  if (moodle) { startMoodle(); }
}
function randomSort() {
  if (shuffleTargets) {
    var slots = evenShuffle(number);
    for (var k = 0; k < slots.length; k++) { number[k] = slots[k]; }
  }
  paintBoard();
}
function paintBoard() {
  if (gameindex < number.length) { $('#d_num').text(number[gameindex]); }
}
// Results are judged as numbers that agree to 12 significant digits, so that
// the last binary digits of a sum never decide.
function calcSameNumber(value, target) {
  var t = Number(target);
  if (!isFinite(value) || target === '' || !isFinite(t)) { return false; }
  return Number(value.toPrecision(12)) === Number(t.toPrecision(12));
}
// Each result is judged against the target shown.
function calcAfterResult(value) {
  if (isFinite(value) && gameindex < number.length && calcSameNumber(value, number[gameindex])) {
    score = score + scoreInc; timeAct = timeAct + timeBon; successes = successes + 1; gameindex = gameindex + 1;
    if (gameindex >= number.length) {
      gameOver = true;
      $('#plexonActCanvas').attr('aria-label', messageOk);
      showMessage('Ok');
    } else {
      Memory(5);
      paintBoard();
    }
    return;
  }
  attempts = attempts + 1; score = score - scoreDec;
  if (tiAttempts && attempts > attemptsMax) {
    gameOver = true;
    $('#plexonActCanvas').attr('aria-label', messageAttempts);
    showMessage('Attempts');
  } else {
    $('#plexonActCanvas').attr('aria-label', messageError);
    showMessage('Error');
  }
  Memory(5);
}
function goTime() {
  clearInterval(timeInterval);
  // Only "start again" goes on playing after the time-out.
  if (tiTimeType != 1) { gameOver = true; }
  showMessage('Time');
}
function isCorrect() {}
function showSol(oldTypeGame) {}
function paintBack() {}
