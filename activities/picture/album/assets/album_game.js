var orderOption = {{ORDER_OPTION}};
var lockRight = {{LOCK_RIGHT}};
var textBorderWidth = {{TEXT_BORDER_WIDTH}};
var textBorderStyle = '{{TEXT_BORDER_STYLE}}';
var pictureColouring = '{{PICTURE_COLOURING}}';
var nameColouring = '{{NAME_COLOURING}}';
var startButton = {{START_BUTTON}};
var statementSound = {{STATEMENT_SOUND}};
var enterSound = {{ENTER_SOUND}};
var moodleMode = {{MOODLE}};
var isPlayEnu = false;
// The mode stays known while typeGame reads 99 under a message.
var albumMode = typeGame;
// Set once the game has ended (won, attempts used up, a time-out that does
// not restart): no key, drag or check counts any more.
var ended = false;
function albumWords(input) { return decodeURIComponent(escape(window.atob(input))); }
Array.prototype.in_array = function(value) {
  for (var i = 0; i < this.length; i++) { if (this[i] === value) { return true; } }
  return false;
};
Object.defineProperty(Array.prototype, 'in_array', { enumerable: false });
function blocked() { return ended || typeGame == 99; }
function movesNames() { return albumMode == 0 || albumMode == 3; }
function movesPictures() { return albumMode == 1 || albumMode == 3; }
// The "RC" of a cell, a box or anything inside one: characters 3 and 4 of its cell's id.
function rcOf(element) {
  var cell = $(element).closest('.imaCell, .txtCell');
  return cell.length ? cell.attr('id').substring(3, 5) : '';
}
function places() {
  var found = [];
  for (var i = 0; i < 4; i++) {
    for (var j = 0; j < 4; j++) { if (board[i][j] != '0') { found.push([i, j]); } }
  }
  return found;
}
function rc(place) { return '' + (place[0] + 1) + (place[1] + 1); }
function pictureOf(cellRc) { return $('#ima' + cellRc + '_img img'); }
function nameOf(cellRc) { return $('#txt' + cellRc + '_txt p'); }
function playAudio(element) {
  if (element == null) { return; }
  var played = element.play();
  if (played && played.catch) { played.catch(function() {}); }
}
function overlayLabel(text) { $('#plexonActCanvas').attr('aria-label', text); }
function flash(element) {
  element.removeClass('albumSwap');
  void element[0].offsetWidth;
  element.addClass('albumSwap');
}
// Swaps the names shown in two name boxes, as text.
function changeTxt(fromRc, toRc) {
  var from = nameOf(fromRc); var to = nameOf(toRc);
  if (fromRc == toRc || !from.length || !to.length) { return; }
  var kept = from.text();
  from.text(to.text()); to.text(kept);
  $('#txt' + fromRc + '_txt').css({ 'left': 0, 'top': 0 });
  flash(from); flash(to);
}
// Swaps two pictures; each keeps its description.
function changeSrc(fromRc, toRc) {
  var from = pictureOf(fromRc); var to = pictureOf(toRc);
  if (fromRc == toRc || !from.length || !to.length) { return; }
  var src = from.attr('src'); var alt = from.attr('alt');
  from.attr({ 'src': to.attr('src'), 'alt': to.attr('alt') });
  to.attr({ 'src': src, 'alt': alt });
  from.css({ 'left': 0, 'top': 0 });
  flash(from); flash(to);
}
// Pictures and names are dealt so that the album never starts right while another deal exists:
// what the learner moves never stands, all of it, where it belongs (two equal names count as
// one). Pictures kept in order, or names kept in place, stay as the author laid them.
function randomSort() {
  var all = places();
  var pictures = []; var alts = []; var names = [];
  for (var p = 0; p < all.length; p++) {
    var i = all[p][0]; var j = all[p][1];
    pictures.push(board[i][j]); alts.push(balt[i][j]); names.push($.trim(answers[i][j]));
  }
  var keepPictures = orderOption == 1 && (albumMode == 0 || albumMode == 2);
  var namesStay = albumMode == 2 || (albumMode == 1 && orderOption == 1);
  var anyOrder = function() { return true; };
  var shown = [];
  if (keepPictures) {
    for (var k = 0; k < all.length; k++) { shown.push(k); }
  } else if (albumMode == 3) {
    shown = mixedOrder(pictures);
  } else if (albumMode == 1 && namesStay) {
    shown = mixedOrder(pictures, function(slot, k) { return names[k] === names[slot]; });
  } else {
    shown = mixedOrder(pictures, anyOrder);
  }
  for (var s = 0; s < all.length; s++) {
    pictureOf(rc(all[s])).attr({ 'src': pictures[shown[s]], 'alt': alts[shown[s]] });
  }
  if (namesStay) { return; }
  var named = albumMode == 3 ? mixedOrder(names, anyOrder)
                             : mixedOrder(names, function(slot, k) { return names[k] === names[shown[slot]]; });
  for (var n = 0; n < all.length; n++) { nameOf(rc(all[n])).text(answers[all[named[n]][0]][all[named[n]][1]]); }
}
function raise(element) {
  var z = Math.max(giveZindex('img'), giveZindex('div')) + 1;
  $(element).css('z-index', z);
}
function isLocked(element) { return $(element).hasClass('albumLocked'); }
// Drags by pointer: name boxes onto text cells, pictures onto picture cells.
function bindDragging() {
  if (movesNames()) {
    $('.txtCell_txt').draggable({
      revert: 'invalid', containment: 'document',
      start: function() { if (blocked() || isLocked(this)) { return false; } texSel = rcOf(this); raise(this); },
      stop: function() { $(this).css('z-index', 0); }
    });
    $('.txtCell').droppable({
      accept: '.txtCell_txt', tolerance: 'pointer',
      over: function() { $(this).css({ 'border-style': 'solid', 'border-width': '2px', 'border-color': colorSele }); },
      out: function() { $(this).css({ 'border-style': 'dotted', 'border-width': '1px', 'border-color': 'black' }); },
      drop: function(event, ui) {
        $(this).css({ 'border-style': 'dotted', 'border-width': '1px', 'border-color': 'black' });
        ui.draggable.css({ 'left': 0, 'top': 0 });
        var target = rcOf(this);
        if (blocked() || isLocked('#txt' + target + '_txt')) { return; }
        changeTxt(rcOf(ui.draggable), target);
      }
    });
  }
  if (movesPictures()) {
    $('.imaCell_img img').draggable({
      revert: 'invalid', containment: 'document',
      start: function() { if (blocked() || isLocked(this)) { return false; } imaSel = rcOf(this); raise(this); },
      stop: function() { $(this).css('z-index', 0); }
    });
    $('.imaCell_img').droppable({
      accept: '.imaCell_img img', tolerance: 'pointer',
      over: function() { $(this).parent().css({ 'border-style': 'solid', 'border-width': '2px', 'border-color': colorSele }); },
      out: function() { $(this).parent().css({ 'border-style': 'dotted', 'border-width': '1px', 'border-color': 'black' }); },
      drop: function(event, ui) {
        $(this).parent().css({ 'border-style': 'dotted', 'border-width': '1px', 'border-color': 'black' });
        ui.draggable.css({ 'left': 0, 'top': 0 });
        var target = rcOf(this);
        if (blocked() || isLocked(pictureOf(target))) { return; }
        changeSrc(rcOf(ui.draggable), target);
      }
    });
  }
}
// Keys: a key on a box picks it up and puts the targets in the tab order in
// place of the boxes; a key on a target puts it down there.
function bindKeys(boxes, targets, picked, drop) {
  $(boxes).attr('tabindex', 0);
  $(targets).attr('tabindex', -1);
  $(boxes).on('keydown', function(e) {
    if (!isAnswerKey(e)) { return; }
    e.preventDefault(); e.stopPropagation();
    if (blocked() || isLocked(this) || isLocked($(this).find('img'))) { return; }
    picked(rcOf(this));
    raise(this);
    $(this).css('background-color', colorBack);
    $(boxes).attr('tabindex', -1);
    $(targets).attr('tabindex', 0);
    $(targets).first().focus();
  });
  $(targets).on('keydown', function(e) {
    if (!isAnswerKey(e) || $(this).attr('tabindex') != 0) { return; }
    e.preventDefault(); e.stopPropagation();
    if (blocked()) { return; }
    drop(rcOf(this));
    $(this).css({ 'border-style': 'dotted', 'border-width': '1px', 'border-color': 'black' });
    $(targets).attr('tabindex', -1);
    $(boxes).attr('tabindex', 0);
    $(boxes).css('z-index', 0);
    cssColors();
    $(this).find(boxes).first().focus();
  });
  $(boxes).add(targets).on('focus', function() {
    $(this).css({ 'border-style': 'solid', 'border-width': (textBorderWidth + 2) + 'px' });
  });
  $(boxes).add(targets).on('blur', function() {
    $(this).css({ 'border-style': textBorderStyle, 'border-width': textBorderWidth + 'px' });
  });
}
function initAct() {
  if (statementSound) {
    var enu = document.getElementById('audioEnu');
    if (enterSound) { playAudio(enu); isPlayEnu = true; }
    enu.addEventListener('ended', function() { enu.currentTime = 0; isPlayEnu = false; });
  }
  if (albumMode == 2) { $('.txtCell_input').val(''); }
  bindDragging();
  if (movesNames()) {
    bindKeys('.txtCell_txt', '.txtCell', function(from) { texSel = from; }, function(to) {
      if (!isLocked('#txt' + to + '_txt')) { changeTxt(texSel, to); }
    });
  }
  if (movesPictures()) {
    bindKeys('.imaCell_img', '.imaCell', function(from) { imaSel = from; }, function(to) {
      if (!isLocked(pictureOf(to))) { changeSrc(imaSel, to); }
    });
  }
  if (moodleMode) { startMoodle(); }
  if (tiAval) { packageCall('iniciaActividade'); }
  if (startButton && tiTime && tiButtonTime) { paintButtonTime(); }
}
function lock(cellRc) {
  var box = $('#txt' + cellRc + '_txt'); var picture = pictureOf(cellRc);
  if (albumMode == 0 || albumMode == 1) {
    box.css({ 'font-weight': 'bold', 'pointer-events': 'none' }).addClass('albumLocked').attr('tabindex', -1);
    if (box.hasClass('ui-draggable')) { box.draggable('disable'); }
  }
  if (albumMode == 1 || albumMode == 3) {
    picture.css('pointer-events', 'none').addClass('albumLocked');
    picture.parent().attr('tabindex', -1);
    if (picture.hasClass('ui-draggable')) { picture.draggable('disable'); }
  }
  if (albumMode == 2) { $('#inputTxt' + cellRc).prop('readOnly', true).css('font-weight', 'bold'); }
  if (albumMode == 3) { box.css('font-weight', 'bold'); }
}
function sameText(a, b) {
  if (typeof tiUD !== 'undefined' && tiUD) { return a.toUpperCase() == b.toUpperCase(); }
  return a == b;
}
function isRight(place) {
  var cellRc = rc(place);
  var src = pictureOf(cellRc).attr('src');
  if (albumMode == 3) {
    return src == board[place[0]][place[1]] && nameOf(cellRc).text().trim() == answers[place[0]][place[1]].trim();
  }
  var all = places(); var z = -1; var t = -1;
  for (var p = 0; p < all.length; p++) {
    if (board[all[p][0]][all[p][1]] == src) { z = all[p][0]; t = all[p][1]; }
  }
  if (z < 0) { return false; }
  if (albumMode == 2) {
    var typed = $('#inputTxt' + cellRc).val().trim();
    if (typed == '') { return false; }
    var accepted = [answers, alt1, alt2, alt3, alt4, alt5];
    for (var a = 0; a < accepted.length; a++) {
      var answer = accepted[a][z][t].trim();
      if (answer != '' && sameText(typed, answer)) { return true; }
    }
    return false;
  }
  return nameOf(cellRc).text().trim() == answers[z][t].trim();
}
function endGame() { ended = true; }
function isCorrect() {
  if (blocked()) { return; }
  var correct = true; successes = 0;
  var all = places();
  for (var p = 0; p < all.length; p++) {
    if (isRight(all[p])) {
      successes++;
      if (lockRight) { lock(rc(all[p])); }
    } else {
      correct = false;
    }
  }
  if (correct) {
    score = score + scoreInc;
    ended = true;
    overlayLabel(messageOk);
    showMessage('Ok');
    $('#buttonOk').remove();
    return;
  }
  wrongAnswer();
}
// After a time-out: in the names mode every picture shows its name below
// it; a veil then keeps covering the activity.
function showSol(oldTypeGame) {
  ended = true;
  if (albumMode == 0) {
    var all = places(); var owner = {};
    for (var p = 0; p < all.length; p++) { owner[board[all[p][0]][all[p][1]]] = answers[all[p][0]][all[p][1]]; }
    for (var q = 0; q < all.length; q++) {
      var cellRc = rc(all[q]);
      nameOf(cellRc).text(owner[pictureOf(cellRc).attr('src')]);
    }
  }
  var canvas = fitActCanvas();
  var ctx = canvas.getContext('2d');
  ctx.clearRect(0, 0, canvas.width, canvas.height);
  ctx.globalAlpha = 0.2; ctx.fillStyle = colorBack; ctx.fillRect(0, 0, canvas.width, canvas.height);
  ctx.globalAlpha = 1;
}
function paintBack() {}
