var interval;
var fillKind = {{FILL_KIND}};
var startButton = {{START_BUTTON}};
var statementSound = {{STATEMENT_SOUND}};
var enterSound = {{ENTER_SOUND}};
var moodleMode = {{MOODLE}};
var isPlayEnu = false;
var won = false;
var ended = false;
// Keys that step or answer: any but Tab and a modifier pressed alone.
function actionKey(e) {
  var k = e.keyCode;
  return k != 9 && k != 16 && k != 17 && k != 18 && k != 20 && k != 91 && k != 92 && k != 93 && k != 225;
}
// Nothing steps or counts while a message or the start button lies over the
// activity, or once it has ended.
function inputBlocked() {
  return ended || typeGame == 99 || $('#plexonActCanvas').css('visibility') == 'visible';
}
function initAct() {
  if (statementSound) {
    var enu = document.getElementById('audioEnu');
    if (enu != null) {
      if (enterSound) { var p = enu.play(); if (p && p.catch) { p.catch(function() {}); } isPlayEnu = true; }
      enu.addEventListener('ended', function() { enu.currentTime = 0; isPlayEnu = false; });
    }
  }
  if (tiAval) { packageCall('iniciaActividade'); }
  if (startButton && tiTime && tiButtonTime) { paintButtonTime(); }
  paintButtonUp('bUpLCanvas', colorButton, colorSele);
  paintButtonUp('bUpRCanvas', colorButton, colorSele);
  paintButtonDown('bDownLCanvas', colorButton, colorSele);
  paintButtonDown('bDownRCanvas', colorButton, colorSele);
  paintGame();
  bindStep('bUpLCanvas', 'L', -1);
  bindStep('bDownLCanvas', 'L', 1);
  bindStep('bUpRCanvas', 'R', -1);
  bindStep('bDownRCanvas', 'R', 1);
  $('#contenL').on('click', function() { if (order.length > 0) { playAud('auI' + (parseInt(order[indexL], 10) + 1)); } });
  $('#contenR').on('click', function() { if (orderR.length > 0) { playAud('auD' + auR[parseInt(orderR[indexR], 10)]); } });
  if (moodleMode) { startMoodle(); }
}
// Whether the column's index can move by step (-1 up, 1 down).
function canStep(side, step) {
  var index = side == 'L' ? indexL : indexR;
  return step < 0 ? index > 0 : index < order.length - 1;
}
function stepColumn(side, step) {
  if (inputBlocked() || !canStep(side, step)) { return; }
  if (side == 'L') {
    indexL = indexL + step;
    playAud('auI' + (parseInt(order[indexL], 10) + 1));
  } else {
    indexR = indexR + step;
    playAud('auD' + auR[parseInt(orderR[indexR], 10)]);
  }
  paintGame();
}
function paintArrow(id, step, stroke, fill) {
  if (step < 0) { paintButtonUp(id, stroke, fill); } else { paintButtonDown(id, stroke, fill); }
}
function bindStep(id, side, step) {
  var canvas = $('#' + id);
  canvas.attr('tabindex', '0');
  canvas.on('click', function() { stepColumn(side, step); });
  canvas.on('keydown', function(e) { if (actionKey(e)) { e.preventDefault(); stepColumn(side, step); } });
  canvas.on('mouseenter', function() { if (canStep(side, step)) { paintArrow(id, step, colorSele, colorButton); } });
  canvas.on('mouseleave', function() { if (canStep(side, step)) { paintArrow(id, step, colorButton, colorSele); } });
}
function paintGame() {
  if (order.length == 0) { $('#contenL, #contenR').html(''); return; }
  var left = parseInt(order[indexL], 10);
  var right = parseInt(orderR[indexR], 10);
  $('#contenL').html(iL[left] + cL[left]);
  $('#contenR').html(iR[right] + cR[right]);
  if (indexL == 0) { clearCanvasButton('bUpLCanvas'); } else { paintButtonUp('bUpLCanvas', colorButton, colorSele); }
  if (indexR == 0) { clearCanvasButton('bUpRCanvas'); } else { paintButtonUp('bUpRCanvas', colorButton, colorSele); }
  if (indexL == order.length - 1) { clearCanvasButton('bDownLCanvas'); } else { paintButtonDown('bDownLCanvas', colorButton, colorSele); }
  if (indexR == order.length - 1) { clearCanvasButton('bDownRCanvas'); } else { paintButtonDown('bDownRCanvas', colorButton, colorSele); }
}
function clearCanvasButton(id) {
  var canvas = document.getElementById(id);
  canvas.width = canvas.width;
}
function arrowFill(ctx, W, H, fill, up) {
  if (fillKind == 2) {
    var radial = ctx.createRadialGradient((W - 5) / 2, H / 2, 1, (W - 5) / 2, H / 2, H - 5);
    radial.addColorStop(0, colorBack); radial.addColorStop(1, fill);
    return radial;
  }
  if (fillKind == 1) {
    var linear = up ? ctx.createLinearGradient(0, 5, 0, H - 5) : ctx.createLinearGradient(0, H - 5, 0, 5);
    linear.addColorStop(0, colorBack); linear.addColorStop(1, fill);
    return linear;
  }
  return fill;
}
function paintButtonUp(id, stroke, fill) {
  clearCanvasButton(id);
  var canvas = document.getElementById(id);
  var ctx = canvas.getContext('2d');
  var W = $('#' + id).width(); var H = $('#' + id).height();
  ctx.lineWidth = 2; ctx.strokeStyle = stroke; ctx.fillStyle = arrowFill(ctx, W, H, fill, true);
  ctx.beginPath(); ctx.moveTo(5, H - 5); ctx.lineTo(W - 5, H - 5); ctx.lineTo(W / 2, 5); ctx.closePath();
  ctx.fill(); ctx.stroke();
}
function paintButtonDown(id, stroke, fill) {
  clearCanvasButton(id);
  var canvas = document.getElementById(id);
  var ctx = canvas.getContext('2d');
  var W = $('#' + id).width(); var H = $('#' + id).height();
  ctx.lineWidth = 2; ctx.strokeStyle = stroke; ctx.fillStyle = arrowFill(ctx, W, H, fill, false);
  ctx.beginPath(); ctx.moveTo(5, 5); ctx.lineTo(W - 5, 5); ctx.lineTo(W / 2, H - 5); ctx.closePath();
  ctx.fill(); ctx.stroke();
}
// The columns are dealt out of step: stepping both together never meets every partner, while
// another order exists (two right items alike count as one).
function randomSort() {
  var left = mixedOrder(order, function() { return true; });
  var look = function(slot) { return iR[slot] + cR[slot]; };
  var right = mixedOrder(orderR, function(at, slot) {
    return look(slot) === look(parseInt(relWords(ansRL[left[at]]), 10));
  });
  for (var i = 0; i < order.length; i++) { order[i] = String(left[i]); orderR[i] = String(right[i]); }
  indexR = Math.floor(Math.random() * order.length);
  indexL = Math.floor(Math.random() * order.length);
}
function isCorrect() {
  if (inputBlocked() || order.length == 0) { return; }
  $('audio').each(function() { this.pause(); this.currentTime = 0; });
  if (parseInt(relWords(ansRL[parseInt(order[indexL], 10)]), 10) == parseInt(orderR[indexR], 10)) {
    $('#contenL, #contenR').html('');
    order.splice(indexL, 1); orderR.splice(indexR, 1);
    if (indexL > order.length - 1) { indexL = order.length - 1; }
    if (indexR > orderR.length - 1) { indexR = orderR.length - 1; }
    if (indexL < 0) { indexL = 0; }
    if (indexR < 0) { indexR = 0; }
    successes = successes + 1; score = score + scoreInc; timeAct = timeAct + timeBon;
    if (successes == iL.length) {
      won = true; ended = true;
      $('#plexonActCanvas').attr('aria-label', messageOk);
      showMessage('Ok');
      $('#buttonOk').remove();
    } else {
      $('#contenL, #contenR').stop(true, true).hide();
      paintGame();
      $('#contenL, #contenR').slideDown('slow');
    }
  } else {
    attempts = attempts + 1; score = score - scoreDec;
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
  // Only a time that starts again lets the learner go on.
  if (tiTimeType != 1) { ended = true; }
  $('#plexonActCanvas').attr('aria-label', messageTime);
  showMessage('Time');
}
function showSol(oldTypeGame) {
  if (order.length == 0) { return; }
  var left = parseInt(order[indexL], 10);
  var partner = parseInt(relWords(ansRL[left]), 10);
  $('#contenL').html(iL[left] + cL[left]);
  $('#contenR').html(iR[partner] + cR[partner]);
}
function paintBack() {}
function relWords(text) { return decodeURIComponent(escape(window.atob(text))); }
// Not enumerable, so that no loop over an array meets it.
Object.defineProperty(Array.prototype, 'in_array', { value: function() { for (var j = 0; j < this.length; j++) { if (this[j] == arguments[0]) { return true; } } return false; } });
function playAud(id) {
  $('audio').each(function() { this.pause(); this.currentTime = 0; });
  var sound = document.getElementById(id);
  if (sound != null) { var p = sound.play(); if (p && p.catch) { p.catch(function() {}); } }
}
