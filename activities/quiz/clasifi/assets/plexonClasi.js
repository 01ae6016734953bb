var statementSound = {{STATEMENT_SOUND}};
var enterSound = {{ENTER_SOUND}};
var startButton = {{START_BUTTON}};
var moodleMode = {{MOODLE}};
var isPlayEnu = false;
var won = false;
var ended = false;
// The cell that answered by a key gets the focus back once the cells are drawn again.
var focusCell = -1;
function clasiWords(input) { return decodeURIComponent(escape(window.atob(input))); }
function playAudio(element) {
  if (element == null) { return; }
  element.currentTime = 0;
  var played = element.play();
  if (played && played.catch) { played.catch(function() {}); }
  tiAudio = true;
}
function silenceAll() {
  if (!tiAudio) { return; }
  $('audio').each(function() { this.pause(); this.currentTime = 0; });
  tiAudio = false;
}
// Keys that answer: any but Tab and a modifier pressed alone.
function answerKey(e) {
  var k = e.keyCode;
  return k != 9 && k != 16 && k != 17 && k != 18 && k != 20 && k != 91 && k != 92 && k != 93 && k != 225;
}
// No cell answers while a message or the start button lies over the activity,
// or once it has ended.
function inputBlocked() {
  return ended || typeGame == 99 || $('#plexonActCanvas').css('visibility') == 'visible';
}
function initAct() {
  if (statementSound) {
    var enu = document.getElementById('audioEnu');
    if (enu != null) {
      if (enterSound) { playAudio(enu); isPlayEnu = true; }
      enu.addEventListener('ended', function() { enu.currentTime = 0; isPlayEnu = false; });
    }
  }
  paintBoard();
  if (tiAval) { packageCall('iniciaActividade'); }
  if (startButton && tiTime && tiButtonTime) { calcCan(); paintButtonTime(); }
  if (moodleMode) { startMoodle(); }
}
function paintQuestion() {
  var k = ram_G[indexGame];
  var quest = $('#plexonQuest');
  quest.stop(true).css('opacity', 0).empty();
  if (k === undefined) { return; }
  if (img_G[k] != '') {
    quest.append($('<img>', { id: 'imaForTag', tabindex: 0, alt: alt_G[k], src: dirMedia + img_G[k] }));
  }
  if (mp4_G[k] != '' || ogv_G[k] != '') {
    var video = $('<video>', { width: 200, controls: 'controls' });
    if (mp4_G[k] != '') { video.append($('<source>', { src: dirMedia + mp4_G[k], type: 'video/mp4' })); }
    if (ogv_G[k] != '') { video.append($('<source>', { src: dirMedia + ogv_G[k], type: 'video/ogg' })); }
    quest.append(video);
  }
  quest.append($('<p>').html(clasiWords(txt_G[k])));
  quest.off('click');
  if (mp3_G[k] != '' || ogg_G[k] != '') {
    silenceAll();
    playAudio(document.getElementById('audioQuest' + k));
    quest.css('cursor', 'pointer');
    quest.on('click', function(e) {
      if ($(e.target).is('img, video')) { return; }
      silenceAll(); playAudio(document.getElementById('audioQuest' + ram_G[indexGame]));
    });
  } else {
    quest.css('cursor', 'default');
  }
  quest.animate({ opacity: 1 }, 3000);
  calcCan();
  var picture = $('#imaForTag');
  picture.css({ width: imaW[k] + 'px', height: imaH[k] + 'px', 'max-width': '100%', 'max-height': '100%', cursor: 'pointer', display: 'block' });
  var open = function() { showBigPicture(dirMedia + img_G[k], alt_G[k], info[k], '#FFFDFD'); };
  picture.on('click touchstart', function(e) { e.preventDefault(); e.stopPropagation(); open(); });
  picture.on('keydown', function(e) { if (e.keyCode == 13 || e.keyCode == 32) { e.preventDefault(); open(); } });
}
function paintBoard() {
  // The groups are buttons, not list items: the list is a layout only.
  var list = $('<ul>', { role: 'none' });
  for (var i = 0; i < txtGr.length; i++) {
    var band = $('<div>', { 'class': 'backbGame' });
    band.append($('<span>').attr('aria-label', altGr[i])).append(' ').append($('<p>').html(txtGr[i]));
    list.append($('<li>', { id: 'cellG' + i, 'class': 'bGame', tabindex: 0, role: 'button' }).attr('data-row', rowGr[i]).append(band));
  }
  $('#plexonBoard').empty().append(list);
  $('.bGame').css('border-color', colorButton);
  $('.bGame').each(function(i) {
    var cell = $(this);
    if (imgGr[i] != '') { cell.css('background-image', 'url("' + dirMedia + imgGr[i] + '")'); }
    cell.on('keydown', function(e) {
      if (!answerKey(e)) { return; }
      e.preventDefault();
      if (inputBlocked()) { return; }
      cell.css({ 'box-shadow': 'inset 4px 4px 4px rgba(50,50,50,0.5)', 'border-color': colorSele, 'border-style': 'solid' });
      focusCell = i;
      isCorrect(Number(cell.attr('data-row')));
    });
    cell.on('click', function() {
      if (inputBlocked()) { return; }
      cell.css({ 'box-shadow': 'inset 4px 4px 4px rgba(50,50,50,0.5)', 'border-color': colorSele, 'border-style': '{{BORDER_SELECTED}}' });
      focusCell = -1;
      isCorrect(Number(cell.attr('data-row')));
    });
    if (mp3Gr[i] != '' || oggGr[i] != '') {
      cell.on('mouseenter', function() { silenceAll(); playAudio(document.getElementById('audio' + i)); });
    }
    cell.on('mouseenter', function() { cell.css({ 'border-color': colorSele, 'border-style': '{{BORDER_SELECTED}}' }); });
    cell.on('mouseleave', function() { cell.css({ 'border-color': colorButton, 'box-shadow': '4px 4px 4px rgba(50,50,50,0.5)', 'border-style': '{{BORDER_NORMAL}}' }); });
    cell.on('focus', function() { cell.css({ 'border-color': colorSele, 'border-style': 'solid' }); });
    cell.on('blur', function() { cell.css({ 'border-color': colorButton, 'box-shadow': '4px 4px 4px rgba(50,50,50,0.5)', 'border-style': 'dashed' }); });
  });
  $('.backbGame').css('background-color', colorBack);
  $('.backbGame p').css('color', colorText);
  paintQuestion();
  if (focusCell >= 0) { $('#cellG' + focusCell).focus(); }
}
// The items come in a mixed order, never the author's, in which they stand grouped as the grid
// lists them (two items alike count as one).
function randomSort() {
  var items = [];
  for (var i = 0; i < ram_G.length; i++) { items.push([txt_G[i], img_G[i], mp3_G[i], mp4_G[i]].join('|')); }
  $.each(mixedOrder(items), function(k, p) { ram_G[k] = p; });
}
function calcCan() {
  var w = $('#plexonAct').css('width').replace('px', ''); var h = $('#plexonAct').css('height').replace('px', '');
  $('#plexonActCanvas').attr({ 'width': w, 'height': h });
}
// row: the grid row of the chosen cell's group, which each item names.
function isCorrect(row) {
  if (inputBlocked()) { return; }
  calcCan();
  var k = ram_G[indexGame];
  if (parseInt(clasiWords(n_G[k]), 10) == row) {
    score = score + scoreInc; timeAct = timeAct + timeBon; successes = successes + 1; indexGame++;
    if (indexGame >= ram_G.length) {
      won = true; ended = true;
      $('#plexonActCanvas').attr('aria-label', messageOk);
      showMessage('Ok'); $('#buttonOk').remove();
    } else {
      paintBoard();
    }
  } else {
    attempts = attempts + 1; score = score - scoreDec;
    messageError = e_G[k] != '' ? e_G[k] : messageErrorG;
    if (tiAttempts && attempts > attemptsMax) {
      ended = true;
      $('#plexonActCanvas').attr('aria-label', messageAttempts);
      showMessage('Attempts');
    } else {
      $('#plexonActCanvas').attr('aria-label', messageError);
      showMessage('Error');
    }
  }
}
function goTime() {
  clearInterval(timeInterval);
  if (tiTimeType != 1) { ended = true; }
  $('#plexonActCanvas').attr('aria-label', messageTime);
  showMessage('Time');
}
function showSol(oldTypeGame) {}
function paintBack() {}
Object.defineProperty(Array.prototype, 'in_array', { enumerable: false, value: function(p_val) {
  for (var i = 0, l = this.length; i < l; i++) { if (this[i] == p_val) { return true; } }
  return false;
} });
