var startButton = {{START_BUTTON}};
var statementSound = {{STATEMENT_SOUND}};
var enterSound = {{ENTER_SOUND}};
var tileColouring = '{{COLOURING}}';
var moodleMode = {{MOODLE}};
var isPlayEnu = false;
// Set once the activity has ended (success, attempts used up, or a time-out
// that does not restart): no key, drag or check counts any more.
var ended = false;
function oparWords(input) { return decodeURIComponent(escape(window.atob(input))); }
function overlayLabel(text) { $('#plexonActCanvas').attr('aria-label', text); }
function playAudio(element) {
  if (element == null) { return; }
  var played = element.play();
  if (played && played.catch) { played.catch(function() {}); }
}
function inputBlocked() {
  return ended || typeGame == 99 || $('#plexonActCanvas').css('visibility') == 'visible';
}
function textPieces(index) { return [words1G, words2G, words3G][index] || []; }
// Piece k of text index, in the author's order, as the learner reads it.
function pieceAt(index, k) { return oparWords(textPieces(index)[k]).substring(0, [c1, c2, c3][index][k]); }
function initAct() {
  if (statementSound) {
    var enu = document.getElementById('audioEnu');
    if (enterSound) { playAudio(enu); isPlayEnu = true; }
    enu.addEventListener('ended', function() { enu.currentTime = 0; isPlayEnu = false; });
  }
  calcMaxWidth();
  paintbGame();
  $('.bGame').css('background-color', colorButton);
  if (tiAval) { packageCall('iniciaActividade'); }
  if (startButton && tiTime && tiButtonTime) { paintButtonTime(); }
  if (moodleMode) { startMoodle(); }
}
function calcMaxWidth() {
  $('#plexonAct').css({ 'width': actMaxWidth + 'px', 'height': actMaxHeight + 'px' });
  $('#plexonActCanvas').attr({ 'width': Number(actMaxWidth) + 20, 'height': Number(actMaxHeight) });
}
function paintbGame() {
  var k = textPieces(indexG).length; var pieces = []; var slots = [];
  for (var i = 0; i < k; i++) { pieces.push(pieceAt(indexG, i)); }
  $.each(mixedOrder(pieces), function(t, p) { slots.push(pieces[p]); });
  var sortable = $('<ul>', { id: 'sortable' });
  // A piece goes in as text, so "<", "&" and tags show as the author wrote
  // them and the check compares what the learner sees.
  for (var t = 0; t < k; t++) {
    sortable.append($('<li>', { id: 'cellG' + t, 'class': 'bGame', tabindex: 0 }).append($('<p>').text(slots[t])));
  }
  $('#plexonActSort').empty().append(sortable);
  sortable.sortable({ revert: true });
  sortable.disableSelection();
  sortable.children().disableSelection();
  bindTiles(sortable.children('li'));
}
function randomSort() {}
function endGame() {
  ended = true;
  if ($('#sortable').length > 0) { $('#sortable').sortable('disable'); }
}
// Texts without pieces are skipped; the activity ends after the last text.
function nextText() {
  indexG++;
  if (indexG == 1 && words2G.length == 0 && words3G.length > 0) { indexG = 2; }
  return indexG == 3 || (indexG == 1 && words2G.length == 0 && words3G.length == 0) ||
    (indexG == 2 && words3G.length == 0);
}
function isCorrect() {
  if (inputBlocked()) { return; }
  var items = $('#sortable li');
  var right = items.length == textPieces(indexG).length;
  items.each(function(i) { if (right && $(this).text().localeCompare(pieceAt(indexG, i)) != 0) { right = false; } });
  if (right) {
    score = score + scoreInc; timeAct = timeAct + timeBon; successes++;
    if (nextText()) {
      endGame();
      overlayLabel(messageOk); showMessage('Ok'); $('#buttonOk').remove();
    } else {
      paintbGame();
      $('.bGame').css({ 'background-color': colorButton, 'color': colorBack });
    }
  } else {
    wrongAnswer();
  }
}
function showSol(oldTypeGame) {
  $('#sortable li').each(function(k) { $(this).empty().append($('<p>').text(pieceAt(indexG, k))); });
}
function paintBack() {}
