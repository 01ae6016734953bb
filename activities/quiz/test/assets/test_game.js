var navMode = {{NAVIGATION}};
var startButton = {{START_BUTTON}};
var statementSound = {{STATEMENT_SOUND}};
var enterSound = {{ENTER_SOUND}};
var twoColumns = {{TWO_COLUMNS}};
var columnLimit = {{COLUMN_LIMIT}};
var areaWidth = {{AREA_WIDTH}};
var pictureWidth = {{PICTURE_WIDTH}};
var pictureHeight = {{PICTURE_HEIGHT}};
var bigBackground = "{{BIG_BACKGROUND}}";
var moodleMode = {{MOODLE}};
var isPlayEnu = false;
var won = false;
function testWords(input) { return decodeURIComponent(escape(window.atob(input))); }
function playAudio(element) {
  if (element == null) { return; }
  var played = element.play();
  if (played && played.catch) { played.catch(function() {}); }
}
function silenceAll() { $('audio').each(function() { this.pause(); }); }
// Keys that answer: any but Tab and a modifier pressed alone.
function answerKey(e) {
  var k = e.keyCode;
  return k != 9 && k != 16 && k != 17 && k != 18 && k != 20 && k != 91 && k != 92 && k != 93 && k != 225;
}
// No tick, arrow or check counts while a message or the start button lies over
// the test, or after it has ended.
function inputBlocked() {
  return typeGame == 99 || $('#plexonActCanvas').css('visibility') == 'visible';
}
function initAct() {
  if (statementSound) {
    var enu = document.getElementById('audioEnu');
    if (enu != null) {
      if (enterSound) { playAudio(enu); isPlayEnu = true; }
      enu.addEventListener('ended', function() { enu.currentTime = 0; isPlayEnu = false; });
    }
  }
  randOrder();
  paintQuestion();
  if (tiAval) { packageCall('iniciaActividade'); }
  if (startButton && tiTime && tiButtonTime) { paintButtonTime(); }
  if (navMode) {
    $('#goLeftBut, #goRightBut').attr({'tabindex': 0, 'role': 'button'});
    $('#goLeftBut').on('mousedown', function(e) { e.preventDefault(); if (!inputBlocked()) { changeTag(-1); } });
    $('#goRightBut').on('mousedown', function(e) { e.preventDefault(); if (!inputBlocked()) { changeTag(1); } });
    $('#goLeftBut').on('keydown', function(e) { if (answerKey(e)) { e.preventDefault(); if (!inputBlocked()) { changeTag(-1); $('#goLeftBut:visible, #goRightBut:visible').first().focus(); } } });
    $('#goRightBut').on('keydown', function(e) { if (answerKey(e)) { e.preventDefault(); if (!inputBlocked()) { changeTag(1); $('#goRightBut:visible, #goLeftBut:visible').first().focus(); } } });
  }
  if (moodleMode) { startMoodle(); }
}
// Whether the question shown is answered right: every right answer ticked and
// no wrong one (a question without right answers is right with nothing ticked).
function judgeShown() {
  var right = true;
  for (var i = 0; i < actualAnswers.length; i++) {
    var ticked = $('#check' + i).prop('checked');
    var isRight = testWords(ans[indexTag][actualAnswers[i]]).charAt(0) == '1';
    if (ticked != isRight) { right = false; }
  }
  return right;
}
function paintQuestion() {
  if (navMode) { silenceAll(); actualAnswers = r_pos[indexTag]; } else { randomSort(); }
  $('#imaForTag').remove();
  $('#videoForTag').remove();
  $(navMode ? '#txtTag' : '#plexonTag').html(tags[indexTag]);
  var list = $('<ul>');
  var many = twoColumns && actualAnswers.length > columnLimit;
  for (var i = 0; i < actualAnswers.length; i++) {
    var item = $('<li>', { 'class': 'checkbox-grid', tabindex: 0 });
    var box = $('<input>', { type: 'checkbox', id: 'check' + i, name: 'check' + i, value: 'check' + i });
    var label = $('<label>', { 'for': 'check' + i }).text(testWords(ans[indexTag][actualAnswers[i]]).substring(1));
    item.append(box).append(label);
    if (many) { item.css('width', '50%'); } else { item.css('width', '100%'); }
    list.append(item);
  }
  $('#plexonChecks').empty().append(list);
  $('#plexonChecks label').on('click', function(e) { if (inputBlocked()) { e.preventDefault(); } });
  $('#plexonChecks li').on('keydown', function(e) {
    if (!answerKey(e)) { return; }
    e.preventDefault();
    if (!inputBlocked()) { var box = $(this).find('input'); box.prop('checked', !box.prop('checked')); }
  });
  if (navMode) {
    for (var c = 0; c < actualAnswers.length; c++) { $('#check' + c).prop('checked', r_checks[iT][c] == 1); }
  }
  var hasPicture = ima[indexTag] != '';
  var hasVideo = mp4[indexTag] != '' || ogv[indexTag] != '';
  if (hasPicture) {
    $('#plexonChecks').css('width', (areaWidth - pictureWidth - 15) + 'px');
    var boxIma = $('<div>', { id: 'imaForTag', tabindex: 0 }).css({ height: pictureHeight + 'px', width: pictureWidth + 'px', position: 'relative', 'float': 'right', padding: 0, margin: 0, cursor: 'pointer' });
    var picture = $('<img>', { src: dirMedia + 'thumb_' + ima[indexTag], alt: alt[indexTag] }).css({ 'max-width': '100%', 'max-height': '100%' });
    boxIma.append(picture);
    $('#plexonAct').append(boxIma);
    boxIma.on('mousedown', function(e) { e.preventDefault(); showBigPicture(dirMedia + 'thumb_' + ima[indexTag], alt[indexTag], info[indexTag], bigBackground); });
    boxIma.on('keydown', function(e) { if (answerKey(e)) { e.preventDefault(); boxIma.trigger('mousedown'); } });
  }
  if (hasVideo) {
    $('#plexonChecks').css('width', (navMode ? areaWidth - pictureWidth - 15 : areaWidth - 225) + 'px');
    var boxVideo = $('<div>', { id: 'videoForTag' }).css({ height: (navMode ? pictureHeight : 200) + 'px', width: (navMode ? pictureWidth : 200) + 'px', position: 'relative', 'float': 'right', clear: 'right', padding: 0, margin: 0, cursor: 'pointer' });
    var video = $('<video>', { width: 200, controls: 'controls' });
    if (mp4[indexTag] != '') { video.append($('<source>', { src: dirMedia + mp4[indexTag], type: 'video/mp4' })); }
    if (ogv[indexTag] != '') { video.append($('<source>', { src: dirMedia + ogv[indexTag], type: 'video/ogg' })); }
    boxVideo.append(video);
    $('#plexonAct').append(boxVideo);
  }
  if (!hasPicture && !hasVideo) { $('#plexonChecks').css('width', areaWidth + 'px'); }
  var sound = document.getElementById('audio' + indexTag);
  var area = $('#plexonTag');
  area.off('mousedown');
  if (sound != null) {
    area.css('cursor', 'pointer');
    area.on('mousedown', function(e) { if ($(e.target).closest('.butfont').length == 0) { playAudio(document.getElementById('audio' + indexTag)); } });
  } else {
    area.css('cursor', 'default');
  }
  $('#plexonActCanvas').attr({ width: $('#plexonAct').css('width').replace('px', ''), height: $('#plexonAct').css('height').replace('px', '') });
  if (navMode) {
    $('#goLeftBut, #goRightBut').hide();
    if (iT != 0) { $('#goLeftBut').show(); }
    if (iT != tags.length - 1) { $('#goRightBut').show(); }
  }
}
function goTime() {
  clearInterval(timeInterval);
  $('#plexonActCanvas').attr('aria-label', messageTime);
  showMessage('Time');
}
function showSol(oldTypeGame) {
  for (var i = 0; i < actualAnswers.length; i++) {
    $('#check' + i).prop('checked', testWords(ans[indexTag][actualAnswers[i]]).charAt(0) == '1');
  }
}
function paintBack() {}
