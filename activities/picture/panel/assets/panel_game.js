var dragMode = {{DRAG}};
var shuffled = {{SHUFFLED}};
var keepRight = {{KEEP_RIGHT}};
var autoSize = {{AUTO_SIZE}};
var cellShadow = {{SHADOW}};
var pointRadius = {{RADIUS}};
var textSize = {{TEXT_SIZE}};
var customColours = {{CUSTOM_COLOURS}};
var labelColour1 = "{{LABEL_COLOUR_1}}"; var labelColour2 = "{{LABEL_COLOUR_2}}";
var labelAlpha = "{{LABEL_ALPHA}}"; var labelGradient = "{{LABEL_GRADIENT}}";
var rightLook = { {{RIGHT_LOOK}} };
var startButton = {{START_BUTTON}};
var statementSound = {{STATEMENT_SOUND}};
var enterSound = {{ENTER_SOUND}};
var moodleMode = {{MOODLE}};
// The way of play; typeGame holds 99 while a message shows.
var method = typeGame;
var points = answers.length;
var isPlayEnu = false;
var txtSel = null;
var timePoint = null; var timeWrite = null; var aniPoint = 0; var itemSel = 1;
// The text cell found for each point in the click mode.
var foundCell = [];
// Set once the activity has ended (solved, attempts used up, a time-out that
// does not restart): no click, drop or key counts any more.
var ended = false;
function panelWords(input) { return decodeURIComponent(escape(window.atob(input))); }
function pointAt(i) { return { x: Number(panelWords(coorx[i])), y: Number(panelWords(coory[i])) }; }
function inputBlocked() { return ended || typeGame == 99; }
// Tab moves the focus and a modifier alone, or a key held with one, is no answer.
function passKey(e) {
  var code = e.keyCode;
  return code == 9 || code == 16 || code == 17 || code == 18 || code == 91 || code == 93 || code == 225 || e.altKey || e.ctrlKey || e.metaKey;
}
function messageLabel(text) { $('#plexonActCanvas').attr('aria-label', text); }
function playAudio(element) {
  if (element == null) { return; }
  var played = element.play();
  if (played && played.catch) { played.catch(function() {}); }
}
function hexToRgb(hex) {
  var found = /^#?([0-9a-f]{3}|[0-9a-f]{6})$/i.exec(String(hex));
  if (!found) { return null; }
  var h = found[1];
  if (h.length == 3) { h = h.charAt(0) + h.charAt(0) + h.charAt(1) + h.charAt(1) + h.charAt(2) + h.charAt(2); }
  return { r: parseInt(h.substr(0, 2), 16), g: parseInt(h.substr(2, 2), 16), b: parseInt(h.substr(4, 2), 16) };
}
// The label colours of the page: the author's own or the activity's, with the
// label transparency, then the label gradient.
function panelColours() {
  var base = hexToRgb(customColours ? labelColour1 : colorBack);
  if (base) {
    var rgba = 'rgba(' + base.r + ',' + base.g + ',' + base.b + ',' + labelAlpha + ')';
    if (method != 0) { $('.txtCell_input').css({ 'background-color': rgba, 'color': colorText }); }
    $('.txtCell_txt').css('background-color', rgba);
  }
  if (labelGradient == '') { return; }
  var c1, c2;
  if (labelGradient == 'linear') { c1 = customColours ? labelColour2 : colorSele; c2 = customColours ? labelColour1 : colorBack; }
  else { c1 = customColours ? labelColour1 : colorBack; c2 = customColours ? labelColour2 : colorSele; }
  var cells = $(method == 0 ? '.txtCell_txt' : '.txtCell_input');
  if (cells.length == 0) { return; }
  var forms = labelGradient == 'linear'
    ? ['-webkit-gradient(linear, left top, left bottom, from(' + c1 + '), to(' + c2 + '))', '-webkit-linear-gradient(' + c1 + ', ' + c2 + ')',
       '-moz-linear-gradient(' + c1 + ', ' + c2 + ')', '-ms-linear-gradient(' + c1 + ', ' + c2 + ')', '-o-linear-gradient(' + c1 + ', ' + c2 + ')',
       'linear-gradient(' + c1 + ', ' + c2 + ')']
    : ['-webkit-radial-gradient(' + c1 + ', ' + c2 + ')', '-moz-radial-gradient(' + c1 + ', ' + c2 + ')', '-ms-radial-gradient(' + c1 + ', ' + c2 + ')',
       '-o-radial-gradient(' + c1 + ', ' + c2 + ')', 'radial-gradient(ellipse at center, ' + c1 + ', ' + c2 + ')'];
  for (var f = 0; f < forms.length; f++) { cells.css('background', forms[f]); }
  cells.css('filter', "progid:DXImageTransform.Microsoft.gradient(startColorstr='" + c1 + "', endColorstr='" + c2 + "')");
}
// The order in which the points of method 0 blink: at random, but for the first point
// first when the texts keep the grid's order.
var asking = [];
function nextOpenPoint() {
  for (var k = 0; k < asking.length; k++) {
    if (doneA[asking[k]] == '0') { return asking[k]; }
  }
  return -1;
}
function randomSort() {
  var order = [];
  if (shuffled) { order = evenOrder(points); } else { for (var k = 0; k < points; k++) { order.push(k); } }
  if (method == 0) {
    answer = [];
    for (var a = 0; a < points; a++) { answer.push(answers[order[a]]); }
    asking = evenOrder(points);
    if (!shuffled) { asking.splice(asking.indexOf(0), 1); asking.unshift(0); }
    texSel = points > 0 ? asking[0] : 0;
  }
  if (method == 2) {
    for (var b = 0; b < points; b++) { doneB[b] = window.btoa(String(order[b])); }
  }
}
function boxPoint(k) { return Number(panelWords(doneB[k])); }
// A cell's top-left on the drawing canvas.
function onCanvas(element) {
  var area = $('#plexonActCanvasAnim').offset(); var at = $(element).offset();
  return { x: at.left - area.left, y: at.top - area.top };
}
function paintButtons() {
  var top = 5;
  for (var k = 0; k < points; k++) {
    var cell = $('#txt' + (k + 1));
    $('#txt' + (k + 1) + '_txt').empty().append($('<p>').text(answer[k]));
    cell.css('top', top + 'px');
    top = top + cell.outerHeight() + 10;
  }
}
function circle(ctx, p, radius, fill, line) {
  ctx.beginPath(); ctx.arc(p.x, p.y, radius, 0, 2 * Math.PI);
  ctx.fillStyle = fill; ctx.fill(); ctx.lineWidth = 2; ctx.strokeStyle = line; ctx.stroke();
}
function segment(ctx, from, to, colour) {
  ctx.beginPath(); ctx.moveTo(from.x, from.y); ctx.lineTo(to.x, to.y); ctx.lineWidth = 1; ctx.strokeStyle = colour; ctx.stroke();
}
// Where the line from point (a, b) meets the input box whose top-left is (x, y).
function lineEnd(a, b, x, y, w, h) {
  if (a >= x && a <= x + w && b > y + h) { return { x: x + w / 2, y: y + h - 2 }; }
  if (a >= x && a <= x + w && b < y) { return { x: x + w / 2, y: y - 4 }; }
  if (a <= x && b <= y) { return { x: x, y: y }; }
  if (a <= x && b > y && b < y + h) { return { x: x - 4, y: y + h / 2 }; }
  if (a < x && b > y + h) { return { x: x - 4, y: y + h - 4 }; }
  if (a > x + w && b < y) { return { x: x + w + 4, y: y - 4 }; }
  if (a >= x + w && b >= y && b <= y + h) { return { x: x + w + 4, y: y + h / 2 }; }
  if (a > x + w && b > y + h) { return { x: x + w, y: y + h }; }
  if (a >= x && a <= x + w && b >= y && b <= y + h) { return null; }
  return { x: x, y: y };
}
function showSolved(k, i) {
  var cell = $('#txt' + (k + 1));
  if (cell.find('input').length == 0) { return; }
  cell.empty().append($('<p>').text(answers[i])).addClass('txtCellOk');
}
function paintPoints() {
  var canvas = document.getElementById('plexonActCanvasAnim');
  var ctx = canvas.getContext('2d');
  ctx.clearRect(0, 0, canvas.width, canvas.height);
  $(canvas).css('visibility', 'visible');
  for (var i = 0; i < points; i++) {
    var p = pointAt(i); var corner = { x: posX[i], y: posY[i] };
    if (method == 0 && dragMode) {
      segment(ctx, p, corner, colorSele);
      circle(ctx, p, pointRadius, colorButton, colorSele);
    } else if (method == 0) {
      if (doneA[i] == '0') { circle(ctx, p, pointRadius, colorSele, colorButton); continue; }
      segment(ctx, p, corner, colorSele);
      circle(ctx, p, pointRadius, colorButton, colorSele);
      if (foundCell[i]) { foundCell[i].css({ 'left': posX[i] + 'px', 'top': posY[i] + 'px' }); }
    } else if (method == 1) {
      var input = $('#inputTxt' + (i + 1));
      var box = input.length ? input : $('#txt' + (i + 1));
      var at = onCanvas(box);
      var end = lineEnd(p.x, p.y, at.x, at.y, box.outerWidth(), box.outerHeight());
      if (end) { segment(ctx, p, end, colorSele); }
      circle(ctx, p, pointRadius, colorButton, colorSele);
    } else {
      circle(ctx, p, pointRadius, colorButton, colorSele);
    }
  }
  if (method != 0 && keepRight) {
    for (var k = 0; k < points; k++) {
      var asked = method == 1 ? k : boxPoint(k);
      if (doneA[asked] == '%&%%') { showSolved(k, asked); }
    }
  }
}
function phaseColours() {
  var phases = [[colorSele, colorBack], [colorButton, colorSele], [colorText, colorButton], [colorBack, colorText]];
  aniPoint = (aniPoint + 1) % 4;
  return phases[aniPoint];
}
function paintPointSel() {
  if (points == 0 || doneA[texSel] != '0') { return; }
  var colours = phaseColours();
  var ctx = document.getElementById('plexonActCanvasAnim').getContext('2d');
  circle(ctx, pointAt(texSel), pointRadius + 1, colours[0], colours[1]);
}
function paintLinePoint() {
  paintPoints();
  if (method != 2 || points == 0) { return; }
  var colours = phaseColours();
  var ctx = document.getElementById('plexonActCanvasAnim').getContext('2d');
  var cell = $('#txt' + itemSel); var at = onCanvas(cell);
  var p = pointAt(boxPoint(itemSel - 1));
  ctx.save(); ctx.setLineDash([10, 4]); ctx.lineCap = 'round';
  segment(ctx, { x: at.x, y: at.y + Math.floor(textSize / 2) + 5 }, p, colours[0]);
  ctx.restore();
  circle(ctx, p, pointRadius, colours[0], colours[1]);
}
// A typed answer against point i: blanks around never count, nor letter case
// with tiUD; an empty alternative stands for the answer itself.
function typedRight(typed, i) {
  var upper = typeof tiUD != 'undefined' && tiUD;
  var t = String(typed).trim(); var a = String(answers[i]).trim();
  if (upper) { t = t.toUpperCase(); a = a.toUpperCase(); }
  if (t == a) { return true; }
  var alternatives = [al1[i], al2[i], al3[i], al4[i]];
  for (var k = 0; k < alternatives.length; k++) {
    var v = String(alternatives[k]).trim();
    if (v == '') { v = a; } else if (upper) { v = v.toUpperCase(); }
    if (t == v) { return true; }
  }
  return false;
}
function stopAnimations() {
  if (timePoint) { clearInterval(timePoint); timePoint = null; }
  if (timeWrite) { clearInterval(timeWrite); timeWrite = null; }
}
// The end of a check (and of a wrong click): success, attempts used up, or an error.
function resultRule() {
  if (successes == points) {
    stopAnimations(); paintPoints();
    ended = true;
    $('#buttonOk').remove();
    messageLabel(messageOk); showMessage('Ok');
    return;
  }
  failure();
}
function failure() {
  attempts = attempts + 1;
  if (tiAttempts && attempts > attemptsMax) {
    ended = true;
    messageLabel(messageAttempts); showMessage('Attempts');
  } else {
    messageLabel(messageError); showMessage('Error');
  }
}
function clickText(cell) {
  if (inputBlocked() || cell.data('found')) { return; }
  var text = cell.find('p').text();
  if (text == answers[texSel]) {
    // The right-text look replaces the label colours the page gave the cell.
    cell.find('.txtCell_txt').removeClass('txtCell_txt').addClass('txtCellOk').css({ 'background': '', 'background-color': '' });
    cell.data('found', true).attr('tabindex', -1).css('cursor', 'default');
    doneA[texSel] = text; foundCell[texSel] = cell;
    score = score + scoreInc; successes = successes + 1; timeAct = timeAct + timeBon;
    if (nextOpenPoint() == -1) {
      stopAnimations(); paintPoints();
      ended = true;
      messageLabel(messageOk); showMessage('Ok');
      return;
    }
    texSel = nextOpenPoint();
    paintPoints();
  } else {
    score = score - scoreDec;
    failure();
  }
}
function targetIndex(target) { return Number(target.id.substring(7)) - 1; }
function setTargetEnabled(target, enabled) {
  $(target).data('disabled', !enabled).attr('tabindex', enabled ? 0 : -1);
  if (enabled) { $(target).css({ 'border-style': '', 'border-width': '', 'border-color': '' }); }
}
function freeTargetsOf(cellId) {
  for (var i = 0; i < points; i++) {
    if (doneA[i] == cellId) { doneA[i] = '0'; setTargetEnabled(document.getElementById('droptxt' + (i + 1)), true); }
  }
}
function placeOn(cell, target) {
  var at = $(target).position();
  cell.css({ 'left': at.left + 'px', 'top': at.top + 'px' });
  cell.children().first().removeClass('txtCell_txt').addClass('droppedTxt').css({ 'background': '', 'background-color': '' });
}
// Back in the start column a text takes its own slot again, so that no text
// hides another there.
function backToStart(cell) {
  freeTargetsOf(cell.attr('id'));
  cell.css({ 'left': cell.data('startLeft'), 'top': cell.data('startTop') });
  cell.children().first().removeClass('droppedTxt').addClass('txtCell_txt');
  panelColours();
}
function initDrag() {
  var cells = $('.txtCell');
  cells.draggable({ containment: 'document', revert: 'invalid', cursor: 'move' });
  $('.droptxtCell').droppable({
    accept: '.txtCell', tolerance: 'intersect',
    drop: function(event, ui) {
      $(this).css('border-color', '');
      if (inputBlocked()) { ui.draggable.draggable('option', 'revert', true); return; }
      var cell = ui.draggable;
      freeTargetsOf(cell.attr('id'));
      doneA[targetIndex(this)] = cell.attr('id');
      placeOn(cell, this);
    },
    over: function() { $(this).css('border-color', colorSele); },
    out: function() { $(this).css('border-color', ''); }
  });
  $('#start').droppable({
    accept: '.txtCell',
    drop: function(event, ui) { if (!inputBlocked()) { backToStart(ui.draggable); } }
  });
  cells.on('mousedown', function() { $(this).draggable('option', 'revert', 'invalid'); });
  var texts = $('.txtCell_txt');
  texts.attr('tabindex', 0);
  texts.on('focus', function() { $(this).css('border-color', colorSele); });
  texts.on('blur', function() { $(this).css('border-color', ''); });
  texts.on('keydown', function(e) {
    var code = e.keyCode;
    if (passKey(e) || (code >= 37 && code <= 40)) { return; }
    e.preventDefault();
    if (inputBlocked()) { return; }
    var cell = $(this).parent();
    if (cell.data('locked')) { return; }
    if (code == 27) { backToStart(cell); return; }
    txtSel = cell;
    $(this).attr('aria-grabbed', 'true').css('background', colorBack);
    var open = $('.droptxtCell').filter(function() { return !$(this).data('disabled'); }).first();
    if (open.length) { open.focus(); }
  });
  var targets = $('.droptxtCell');
  targets.attr({ 'tabindex': 0, 'aria-dropeffect': 'execute' });
  targets.on('focus', function() { $(this).css('border-color', colorSele); });
  targets.on('blur', function() { $(this).css('border-color', ''); });
  targets.on('keydown', function(e) {
    if (passKey(e)) { return; }
    e.preventDefault();
    if (inputBlocked() || txtSel == null || $(this).data('disabled')) { return; }
    var cell = txtSel; txtSel = null;
    freeTargetsOf(cell.attr('id'));
    doneA[targetIndex(this)] = cell.attr('id');
    $(this).css({ 'border-style': 'dotted', 'border-width': '1px', 'border-color': 'black' });
    setTargetEnabled(this, false);
    $(this).css({ 'border-style': 'dotted', 'border-width': '1px', 'border-color': 'black' });
    placeOn(cell, this);
    cell.children().first().attr('aria-grabbed', 'false').css('background', '');
    cssColors();
    var next = cell.next('.txtCell');
    if (next.length) { next.children().first().focus(); }
  });
}
function checkDrag() {
  successes = 0; score = 0;
  for (var i = 0; i < points; i++) {
    var id = doneA[i];
    var cell = id == '0' ? $() : $(document.getElementById(id));
    if (cell.length && cell.find('p').text() == answers[i]) {
      successes = successes + 1; score = score + scoreInc; timeAct = timeAct + timeBon;
      if (keepRight) { cell.data('locked', true).draggable('disable'); cell.children().first().css(rightLook); }
    } else {
      score = score - scoreDec;
    }
  }
  resultRule();
}
function checkTypeOnPoint() {
  if (!keepRight) { successes = 0; score = 0; }
  for (var i = 0; i < points; i++) {
    if (doneA[i] == '%&%%') { continue; }
    var input = $('#inputTxt' + (i + 1));
    if (typedRight(input.val(), i)) {
      successes = successes + 1; score = score + scoreInc; timeAct = timeAct + timeBon;
      if (keepRight) { doneA[i] = '%&%%'; }
    } else {
      score = score - scoreDec;
    }
  }
  paintPoints();
  resultRule();
}
function checkTypeAndLink() {
  successes = 0;
  if (!keepRight) { score = 0; }
  var wrong = -1;
  for (var k = 0; k < points; k++) {
    var p = boxPoint(k);
    if (keepRight && doneA[p] == '%&%%') { successes = successes + 1; continue; }
    if (typedRight($('#inputTxt' + (k + 1)).val(), p)) {
      successes = successes + 1; score = score + scoreInc; timeAct = timeAct + timeBon;
      if (keepRight) { doneA[p] = '%&%%'; }
    } else {
      score = score - scoreDec; doneA[p] = '0';
      if (wrong == -1) { wrong = k + 1; }
    }
  }
  if (wrong != -1) { itemSel = wrong; }
  paintPoints();
  resultRule();
}
function isCorrect() {
  if (inputBlocked()) { return; }
  if (method == 0 && dragMode) { checkDrag(); }
  if (method == 1) { checkTypeOnPoint(); }
  if (method == 2) { checkTypeAndLink(); }
}
function initAct() {
  if (statementSound) {
    var enu = document.getElementById('audioEnu');
    if (enterSound) { playAudio(enu); isPlayEnu = true; }
    enu.addEventListener('ended', function() { enu.currentTime = 0; isPlayEnu = false; });
  }
  if (startButton && tiTime && tiButtonTime) { paintButtonTime(); }
  var anim = $('#plexonActCanvasAnim');
  anim.css({ 'left': '5px', 'top': '5px' });
  if (method == 0) {
    paintButtons();
    $('.txtCell').each(function() { $(this).data({ 'startLeft': $(this).css('left'), 'startTop': $(this).css('top') }); });
    paintPoints();
  } else {
    $('.txtCell_input').val('').attr({ 'autocomplete': 'off', 'spellcheck': 'false' });
  }
  if (tiAval) { packageCall('iniciaActividade'); }
  if (cellShadow) {
    $('.txtCell').on('mouseenter', function() { $(this).children().first().css('box-shadow', '0px 0px 0px'); });
    $('.txtCell').on('mouseleave', function() { $(this).children().first().css('box-shadow', '4px 4px 4px rgba(50,50,50,0.5)'); });
  }
  if (method == 0 && !dragMode) {
    $('.txtCell').attr('tabindex', 0);
    $('.txtCell').on('mousedown', function() { clickText($(this)); });
    $('.txtCell').on('keydown', function(e) { if (passKey(e)) { return; } e.preventDefault(); clickText($(this)); });
    $('.txtCell').on('focus', function() { $(this).children().first().css('border-color', colorSele); });
    $('.txtCell').on('blur', function() { $(this).children().first().css('border-color', ''); });
    timePoint = setInterval(paintPointSel, 250);
  }
  if (method == 0 && dragMode) { initDrag(); }
  if (method != 0) {
    $('.txtCell_input').each(function(k) {
      $(this).on('mousedown focus', function() { itemSel = k + 1; });
    });
    if (autoSize) {
      $('.txtCell_input').attr('size', 1).on('keyup', function() { $(this).attr('size', Math.max(1, $(this).val().length)); });
    }
    $('.txtCell_input').on('keydown', function(e) { if (inputBlocked() && !passKey(e)) { e.preventDefault(); } });
    paintLinePoint();
  }
  if (method == 2) { timeWrite = setInterval(paintLinePoint, 100); }
  if (moodleMode) { startMoodle(); }
}
function goTime() {
  clearInterval(timeInterval);
  if (tiTimeType != 1) { ended = true; stopAnimations(); }
  messageLabel(messageTime);
  showMessage('Time');
}
function showSol() {
  ended = true; stopAnimations();
  if (method == 0 && dragMode) {
    for (var i = 0; i < points; i++) {
      var cell = $('#txt' + (i + 1));
      cell.find('p').text(answers[i]);
      cell.css({ 'left': posX[i] + 'px', 'top': posY[i] + 'px' });
    }
  } else {
    for (var j = 0; j < points; j++) { doneA[j] = answers[j]; }
    if (method == 0) {
      for (var c = 0; c < points; c++) { $('#txt' + (c + 1)).find('p').text(answers[c]).end().css({ 'left': posX[c] + 'px', 'top': posY[c] + 'px' }); }
    } else {
      for (var k = 0; k < points; k++) { $('#inputTxt' + (k + 1)).val(answers[method == 1 ? k : boxPoint(k)]); }
      clearInterval(timeInterval);
    }
  }
  paintPoints();
}
function paintBack() {}
