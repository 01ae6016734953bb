var statementSound = {{STATEMENT_SOUND}}; var enterSound = {{ENTER_SOUND}}; var moodle = {{MOODLE}};
var ignoreCase = {{IGNORE_CASE}}; var lockRight = {{LOCK_RIGHT}};
var isPlayEnu = false;
// Set once the sentence is right or the attempts are used up: nothing is typed or checked after it.
var gameOver = false;
Object.defineProperty(Array.prototype, 'in_array', { enumerable: false, configurable: true, writable: true,
  value: function(p) { for (var i = 0; i < this.length; i++) { if (this[i] == p) { return true; } } return false; } });
function corPalWords(input) { return decodeURIComponent(escape(window.atob(input))); }
function randomSort() {}
function paintBack() {}
// The whole right form is compared: its length in the settings counts code points, the page's strings count UTF-16 units.
function sameWord(typed, right) {
  if (ignoreCase) { return typed.toUpperCase().localeCompare(right.toUpperCase()) == 0; }
  return typed.localeCompare(right) == 0;
}
function lockWords() { $('.editWord').attr('contenteditable', 'false'); }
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
  $('.editWord').on('focusout', function() { $(this).text($.trim($(this).text())); });
  $('.editWord').attr({'autocomplete': 'off', 'spellcheck': 'false'});
  // A word is one line: Enter would break it. No typing while a message shows.
  $('.editWord').on('keydown', function(e) {
    if (e.keyCode == 13 || typeGame == 99 || gameOver) { e.preventDefault(); }
  });
  if (moodle) { startMoodle(); }
}
function isCorrect() {
  if (typeGame == 99 || isShowMessage || gameOver) { return; }
  var correct = true;
  for (var i = 0; i < testW.length; i++) {
    var span = $('#w' + i);
    var typed = $.trim(span.text());
    if (!sameWord(typed, corPalWords(testW[i]))) { correct = false; continue; }
    if (lockRight) {
      if (typed != testV[i]) { span.addClass('resaltWord'); }
      span.removeClass('editWord').attr('contenteditable', 'false');
    }
  }
  if (correct) {
    score = score + scoreInc; timeAct = timeAct + timeBon; successes = successes + 1;
    gameOver = true; lockWords();
    $('#plexonActCanvas').attr('aria-label', messageOk);
    showMessage('Ok');
    $('#buttonOk').remove();
  } else {
    attempts = attempts + 1; score = score - scoreDec;
    if (tiAttempts && attempts > attemptsMax) {
      gameOver = true; lockWords();
      $('#plexonActCanvas').attr('aria-label', messageAttempts);
      showMessage('Attempts');
    } else {
      $('#plexonActCanvas').attr('aria-label', messageError);
      showMessage('Error');
    }
  }
}
function goTime() { clearInterval(timeInterval); showMessage('Time'); }
function showSol(oldTypeGame) {
  for (var i = 0; i < testW.length; i++) { $('#w' + i).text(corPalWords(testW[i])); }
  gameOver = true; lockWords();
}
