var statementSound = {{STATEMENT_SOUND}}; var enterSound = {{ENTER_SOUND}}; var moodle = {{MOODLE}};
// The path clicked cell by cell in its order, or all its cells marked and checked at once.
var ordered = {{ORDERED}}; var endShown = {{END_SHOWN}}; var showSolution = {{SHOW_SOLUTION}};
// The cells' background: 'radial', 'linear' or 'plain'.
var cellLook = '{{LOOK}}';
var focusBorder = '{{FOCUS_BORDER}}';
var isPlayEnu = false;
// Set once the maze is solved, the attempts are used up or the solution shows.
var gameOver = false;
// Whether a cell under the pointer shows the other look; not once the solution shows.
var hoverShown = true;
Object.defineProperty(Array.prototype, 'in_array', { enumerable: false, configurable: true, writable: true,
  value: function(p) { for (var i = 0; i < this.length; i++) { if (this[i] == p) { return true; } } return false; } });
function LaberintoWords(input) { return decodeURIComponent(escape(window.atob(input))); }
function randomSort() {}
function paintBack() {}
function playing() { return typeGame != 99 && !isShowMessage && !gameOver; }
function positionOf(id) { var parts = id.split('_'); return parts[1] + 'plx' + parts[2]; }
// Marked (or found) cells in one look, the others in the second. The stylesheet draws every
// cell at rest from its --look (under a cell's picture, if it has one); a cell that changes
// takes its own.
function paintCell(cell, marked) {
  var second = marked ? colorButton : colorSele;
  var look = marked ? colorSele : colorButton;
  if (cellLook == 'radial') { look = 'radial-gradient(ellipse at center, ' + colorBack + ', ' + second + ')'; }
  if (cellLook == 'linear') { look = 'linear-gradient(' + colorBack + ', ' + second + ')'; }
  cell.style.setProperty('--look', look);
}
function isMarked(cell) { return $(cell).hasClass('is_sel') || $(cell).hasClass('correct_cell'); }
// At rest a cell shows its state; under the pointer an unfound cell shows the other look.
function paintState(cell, hovered) {
  if (hovered === undefined) { hovered = cell.matches(':hover'); }
  var other = hovered && !$(cell).hasClass('correct_cell');
  paintCell(cell, other ? !isMarked(cell) : isMarked(cell));
}
function pressCell(cell) {
  // A found cell stays found, whatever touches it.
  if (!playing() || $(cell).hasClass('correct_cell')) { return; }
  $(cell).toggleClass('not_sel is_sel');
  if (ordered) { isCorrect(cell.id); }
  paintState(cell);
}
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
  listenToTouches();
  // The table hears its cells' events, one handler for each kind in place of one on every cell:
  // the cells that take part are the ones made reachable by Tab here (a cell found on the way
  // keeps them, the marked start and end never had them).
  var playable = 'td[tabindex]';
  var cells = document.querySelectorAll('td.cell');
  for (var k = 0; k < cells.length; k++) { cells[k].setAttribute('tabindex', 0); }
  $('#plexonAct').on('mouseenter', playable, function() { if (hoverShown) { paintState(this, true); } })
    .on('mouseleave', playable, function() { if (hoverShown) { paintState(this, false); } })
    .on('touchstart click', playable, function(e) { e.preventDefault(); pressCell(this); })
    .on('focus', playable, function() { this.style.borderColor = focusBorder; })
    .on('blur', playable, function() { this.style.borderColor = ''; })
    .on('keydown', playable, function(e) {
      if (!isAnswerKey(e)) { return; }
      e.preventDefault(); pressCell(this);
    });
  if (moodle) { startMoodle(); }
}
function solved() {
  score = score + scoreInc; timeAct = timeAct + timeBon; successes = successes + 1;
  gameOver = true;
  $('#plexonActCanvas').attr('aria-label', messageOk);
  showMessage('Ok');
  $('#buttonOk').remove();
}
function failed() {
  attempts = attempts + 1; score = score - scoreDec;
  if (tiAttempts && attempts > attemptsMax) {
    gameOver = true;
    $('#plexonActCanvas').attr('aria-label', messageAttempts);
    showMessage('Attempts');
  } else {
    $('#plexonActCanvas').attr('aria-label', messageError);
    showMessage('Error');
  }
}
{{IS_CORRECT}}
function goTime() { clearInterval(timeInterval); showMessage('Time'); }
function showSol(oldTypeGame) {
  if (!showSolution) { return; }
  gameOver = true;
  hoverShown = false;
  $('td.cell').removeClass('is_sel').addClass('not_sel');
  for (var i = 0; i < posgame.length; i++) {
    var cell = document.getElementById('c_' + LaberintoWords(posgame[i]).split('plx').join('_'));
    if (cell != null && $(cell).hasClass('not_sel')) { $(cell).removeClass('not_sel').addClass('is_sel'); }
  }
  $('td.is_sel').each(function() { paintCell(this, true); });
  $('td.not_sel').each(function() { paintCell(this, false); });
}
