var cellColouring = '{{COLOURING}}';
var cellShadow = {{SHADOW}};
var startButton = {{START_BUTTON}};
var statementSound = {{STATEMENT_SOUND}};
var enterSound = {{ENTER_SOUND}};
var moodleMode = {{MOODLE}};
var isPlayEnu = false;
// Set once the activity has ended (success, attempts used up, or a time-out
// that does not restart): no key, drag or check counts any more.
var ended = false;
function oimaWords(input) { return decodeURIComponent(escape(window.atob(input))); }
function overlayLabel(text) { $('#plexonActCanvas').attr('aria-label', text); }
function playAudio(element) {
  if (element == null) { return; }
  var played = element.play();
  if (played && played.catch) { played.catch(function() {}); }
}
function inputBlocked() {
  return ended || typeGame == 99 || $('#plexonActCanvas').css('visibility') == 'visible';
}
function initAct() {
  if (statementSound) {
    var enu = document.getElementById('audioEnu');
    if (enterSound) { playAudio(enu); isPlayEnu = true; }
    enu.addEventListener('ended', function() { enu.currentTime = 0; isPlayEnu = false; });
  }
  calcMaxWidth();
  paintbGame();
  if (tiAval) { packageCall('iniciaActividade'); }
  if (startButton && tiTime && tiButtonTime) { paintButtonTime(); }
  cssColors();
  if (moodleMode) { startMoodle(); }
}
function calcMaxWidth() {
  var area = $('#plexonAct');
  area.css({ 'width': actMaxWidth + 'px', 'height': actMaxHeight + 'px' });
  $('#plexonActCanvas').attr({ 'width': area.innerWidth() + 20, 'height': area.innerHeight() });
}
function gradient(kind) {
  if (kind == 'radial') { return 'radial-gradient(ellipse at center, ' + colorBack + ', ' + colorSele + ')'; }
  if (kind == 'linear') { return 'linear-gradient(to bottom, ' + colorBack + ', ' + colorSele + ')'; }
  return 'none';
}
function cellAtRest() {
  $(this).css({ 'background-image': 'none', 'background-color': colorBack, 'color': colorBack,
    'border-color': cellShadow ? colorText : colorBack });
}
// The pictures dealt in an order other than the author's, so that they never start in place.
function paintbGame() {
  var n = words.length; var files = []; var names = []; var texts = [];
  for (var i = 0; i < n; i++) { files.push(oimaWords(words[i]).trim()); }
  $.each(mixedOrder(files), function(k, p) { names.push(files[p]); texts.push(alts[p]); });
  // Built as elements, so that a description is an attribute's text whatever
  // quotes or signs it holds.
  var list = $('<ul>', { id: 'sortable' });
  for (var k = 0; k < n; k++) {
    list.append($('<li>', { tabindex: 0, id: 'cellG' + k, 'class': 'bGame' })
      .append($('<img>', { alt: texts[k], src: dirMedia + names[k] })));
  }
  $('#plexonActSort').empty().append(list);
  list.sortable({ revert: true });
  list.disableSelection();
  list.children().disableSelection();
  var items = list.children('li');
  items.on('mouseenter', function() {
    $(this).css({ 'background-color': colorSele, 'color': colorText, 'border-color': colorButton, 'background-image': gradient(cellColouring) });
  });
  items.on('focus', function() {
    $(this).css({ 'background-color': colorSele, 'color': colorText, 'border-color': colorButton, 'background-image': gradient('radial') });
  });
  items.on('mouseleave', cellAtRest);
  items.on('blur', function() {
    $(this).css({ 'background-image': 'none', 'background-color': colorBack, 'color': colorBack, 'border-color': colorText });
  });
  items.on('keydown', function(e) { moveTile(this, e); });
}
// The first shuffle: each picture with its description into a free slot.
function randomSort() {
  var n = words.length;
  wordsG = []; aW = [];
  for (var e = 0; e < n; e++) { wordsG.push(''); aW.push(''); }
  var slots = evenOrder(n);
  for (var i = 0; i < n; i++) { wordsG[slots[i]] = words[i]; aW[slots[i]] = alts[i]; }
}
function endGame() {
  ended = true;
  if ($('#sortable').length > 0) { $('#sortable').sortable('disable'); }
}
// A picture is in its place when its file is the one of that place in the
// author's order; two rows of one file are interchangeable.
function isCorrect() {
  if (inputBlocked()) { return; }
  successes = 0;
  var right = true;
  $('#sortable li').each(function(k) {
    var src = $(this).find('img').attr('src') || '';
    if (src.indexOf(dirMedia) == 0) { src = src.substring(dirMedia.length); }
    if (k < words.length && src == oimaWords(words[k]).trim()) { successes++; } else { right = false; }
  });
  if (right) {
    score = score + scoreInc; timeAct = timeAct + timeBon;
    endGame();
    overlayLabel(messageOk); showMessage('Ok'); $('#buttonOk').remove();
  } else {
    wrongAnswer();
  }
}
function showSol(oldTypeGame) {
  $('#sortable li').each(function(k) {
    if (k >= words.length) { return; }
    $(this).empty().append($('<img>', { alt: alts[k], src: dirMedia + oimaWords(words[k]).trim() }));
  });
}
function paintBack() {}
