var randomOrder = {{RANDOM_ORDER}};
var nextButton = {{NEXT_BUTTON}};
var nextFont = {{NEXT_FONT}};
var tileColouring = '{{COLOURING}}';
var startButton = {{START_BUTTON}};
var statementSound = {{STATEMENT_SOUND}};
var enterSound = {{ENTER_SOUND}};
var soundIcon = "{{SOUND_ICON}}";
var moodleMode = {{MOODLE}};
var isPlayEnu = false;
// Set once the activity has ended (success, attempts used up, or a time-out
// that does not restart): no key, drag or check counts any more.
var ended = false;
Object.defineProperty(Array.prototype, 'in_array', { enumerable: false, configurable: true, writable: true,
  value: function(item) { for (var k = 0; k < this.length; k++) { if (this[k] === item) { return true; } } return false; } });
function ordenaWords(input) { return decodeURIComponent(escape(window.atob(input))); }
function overlayLabel(text) { $('#plexonActCanvas').attr('aria-label', text); }
function playAudio(element) {
  if (element == null) { return; }
  var played = element.play();
  if (played && played.catch) { played.catch(function() {}); }
}
// Tab moves the focus and a modifier alone is no choice: neither acts.
function passKey(e) {
  var code = e.keyCode;
  return code == 9 || code == 16 || code == 17 || code == 18 || code == 91 || code == 93 || code == 225 || e.altKey || e.ctrlKey || e.metaKey;
}
function inputBlocked() {
  return ended || typeGame == 99 || waitingNext || $('#plexonActCanvas').css('visibility') == 'visible';
}
function currentPhrase() { return ordenaWords(wordsG[indexG]).substring(0, cG[indexG]); }
// The words of a phrase: split at spaces, blanks dropped; punctuation stays
// with its word.
function phraseWords(phrase) {
  var found = []; var parts = phrase.split(' ');
  for (var k = 0; k < parts.length; k++) { var word = parts[k].trim(); if (word != '') { found.push(word); } }
  return found;
}
// What a word's button shows: the word with its formatting drawn. The answer
// is compared in this form, so any tag or character reference the author
// wrote can be solved.
function shownText(word) { return $('<p>').html(word).text().replace(/\s/g, ''); }
function initAct() {
  if (statementSound) {
    var enu = document.getElementById('audioEnu');
    if (enterSound) { playAudio(enu); isPlayEnu = true; }
    enu.addEventListener('ended', function() { enu.currentTime = 0; isPlayEnu = false; });
  }
  calcMaxWidth();
  bindViewer();
  paintQuest();
  paintbGame();
  if (tiAval) { packageCall('iniciaActividade'); }
  if (startButton && tiTime && tiButtonTime) { paintButtonTime(); }
  $('.bGame').css({ 'background-color': colorButton, 'color': colorBack, 'border-color': colorBack });
  if (moodleMode) { startMoodle(); }
}
function calcMaxWidth() {
  var area = $('#plexonAct');
  area.css({ 'width': actMaxWidth + 'px', 'height': actMaxHeight + 'px' });
  $('#plexonActCanvas').attr({ 'width': area.innerWidth() + 20, 'height': area.innerHeight() });
}
function paintQuest() {
  var quest = $('#plexonQuest');
  quest.empty();
  $('#cont_ima').empty();
  $('#imagenFondo').empty();
  if (indexG >= wordsG.length) { return; }
  if (audioW[indexG] != '') {
    var key = audioW[indexG];
    var play = function() { playAudio(document.getElementById('audio' + key)); };
    var icon = $('<img>', { id: 'playSound', 'class': 'imaLeft', alt: '{{text:AltReproducir}}', align: 'left', src: soundIcon, tabindex: 0 });
    icon.on('click', play);
    icon.on('keydown', function(e) { if (!passKey(e)) { e.preventDefault(); play(); } });
    quest.append(icon);
  }
  quest.append($('<p>').html(questionW[indexG]));
  profG = quest.height();
  if (imageW[indexG] == '') { return; }
  $('#cont_ima').append($('<img>', { id: 'imaIz', src: dirMedia + imageW[indexG], alt: alterW[indexG] }));
  var back = $('#imagenFondo');
  back.append($('<img>', { id: 'imagenModal', src: dirMedia + imageW[indexG], alt: alterW[indexG] }));
  if (informaW[indexG] != '') {
    var text = $('<div>', { id: 'infoText', 'class': 'infoText' }).html(informaW[indexG]);
    var button = $('<button>', { id: 'ifbut', type: 'button', tabindex: 0 }).text('\uD83D\uDEC8');
    var toggle = function(e) {
      e.preventDefault(); e.stopPropagation();
      if (text.is(':visible')) { text.hide(); button.css('bottom', '0px'); }
      else { text.show(); button.css('bottom', (5 + text.outerHeight()) + 'px'); }
    };
    button.on('click', toggle);
    button.on('keydown', function(e) { if (e.keyCode != 27 && !passKey(e)) { toggle(e); } });
    back.append(text).append(button);
  }
}
// The enlarged picture: a click on the picture or any key on its box shows
// it; a click beside it or Escape hides it.
function bindViewer() {
  var viewer = $('#modal');
  var show = function() { if ($('#imaIz').length > 0) { viewer.css('display', 'flex'); viewer.focus(); } };
  var hide = function() { viewer.css('display', 'none'); $('#cont_ima').focus(); };
  $('#cont_ima').on('click', '#imaIz', show);
  $('#cont_ima').on('keydown', function(e) { if (!passKey(e)) { e.preventDefault(); show(); } });
  viewer.on('click', function(e) { if (e.target.id != 'imagenModal') { hide(); } });
  viewer.on('keydown', function(e) { if (e.keyCode == 27) { e.preventDefault(); hide(); } });
}
function paintbGame() {
  $('#plexonActSort').empty();
  if (indexG >= wordsG.length) { return; }
  var list = phraseWords(currentPhrase());
  var n = list.length; var slots = [];
  $.each(mixedOrder(list.map(shownText)), function(t, p) { slots.push(list[p]); });
  var sortable = $('<ul>', { id: 'sortable' });
  for (var t = 0; t < n; t++) {
    sortable.append($('<li>', { id: 'cellG' + t, 'class': 'bGame', tabindex: 0 }).append($('<p>').html(slots[t])));
  }
  $('#plexonActSort').append(sortable);
  sortable.sortable({ revert: true });
  sortable.disableSelection();
  sortable.children().disableSelection();
  bindTiles(sortable.children('li'));
}
function randomSort() {
  var rows = [];
  for (var r = 0; r < words.length; r++) { if (words[r] != '') { rows.push(r); } }
  var n = rows.length;
  wordsG = []; imageW = []; questionW = []; audioW = []; cG = []; alterW = []; informaW = [];
  for (var e = 0; e < n; e++) { wordsG.push(''); imageW.push(''); questionW.push(''); audioW.push(''); cG.push(0); alterW.push(''); informaW.push(''); }
  var slots = randomOrder ? evenOrder(n) : rows.map(function(row, k) { return k; });
  for (var k = 0; k < n; k++) {
    var p = slots[k];
    var row = rows[k];
    wordsG[p] = words[row]; cG[p] = c[row]; imageW[p] = imaW[row]; questionW[p] = queW[row];
    audioW[p] = auW[row]; alterW[p] = altW[row]; informaW[p] = infoW[row];
  }
}
function endGame() {
  ended = true;
  if ($('#sortable').length > 0) { $('#sortable').sortable('disable'); }
}
function isCorrect() {
  if (inputBlocked() || indexG >= wordsG.length) { return; }
  var given = $('#sortable li').map(function() { return $(this).text().replace(/\s/g, ''); }).get();
  var expected = phraseWords(currentPhrase()).map(shownText);
  var right = given.length == expected.length;
  for (var k = 0; right && k < given.length; k++) { right = given[k] == expected[k]; }
  if (right) {
    score = score + scoreInc; timeAct = timeAct + timeBon; successes++; indexG++;
    if (indexG == wordsG.length) {
      endGame();
      overlayLabel(messageOk); showMessage('Ok'); $('#buttonOk').remove();
    } else if (nextButton) {
      showButtonNext();
    } else {
      moveOn();
    }
  } else {
    attempts++; score = score - scoreDec;
    if (tiAttempts && attempts > attemptsMax) {
      endGame();
      overlayLabel(messageAttempts); showMessage('Attempts');
    } else {
      overlayLabel(messageError); showMessage('Error');
    }
  }
}
function hideOverlay() { $('#plexonActCanvas').css({ 'z-index': 0, 'visibility': 'hidden' }); }
function moveOn() {
  hideOverlay();
  paintQuest(); paintbGame();
  $('.bGame').css({ 'background-color': colorButton, 'color': colorBack, 'border-color': colorBack });
}
function goTime() {
  clearInterval(timeInterval);
  if (waitingNext) { leaveButtonNext(); moveOn(); }
  if (tiTimeType != 1) { endGame(); }
  overlayLabel(messageTime);
  showMessage('Time');
}
function showSol(oldTypeGame) {
  if (indexG >= wordsG.length) { return; }
  var list = phraseWords(currentPhrase());
  $('#sortable li').each(function(k) { $(this).empty().append($('<p>').html(list[k])); });
}
function cleartags(str) { return str.replace(/<\/?(sup|sub|b|strong|i|em|small|mark|del|ins)>/g, ''); }
function paintBack() {}
