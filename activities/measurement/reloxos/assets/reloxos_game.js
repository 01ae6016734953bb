var clockAnalogue = {{ANALOGUE}};
var clockDigital = {{DIGITAL}};
var twelveHours = {{AM_PM}};
var nextMessage = {{NEXT_MESSAGE}};
var itemSounds = {{ITEM_SOUNDS}};
var solutionOnTimeOut = {{SOLUTION}};
var startButton = {{START_BUTTON}};
var statementSound = {{STATEMENT_SOUND}};
var enterSound = {{ENTER_SOUND}};
var moodleMode = {{MOODLE}};
var canvas; var context;
var isPlayEnu = false;
// A browser may refuse to play without a gesture of the learner: the refusal is no error.
function playAudio(element) {
  if (element == null) { return; }
  var played = element.play();
  if (played && played.catch) { played.catch(function() {}); }
}
function initAct() {
  if (statementSound) {
    var enu = document.getElementById('audioEnu');
    if (enu != null) {
      if (enterSound) { playAudio(enu); isPlayEnu = true; }
      enu.addEventListener('ended', function() { enu.currentTime = 0; isPlayEnu = false; });
    }
  }
  var both = clockAnalogue && clockDigital;
  var width = rad + 25;
  canvas = document.getElementById('plexonActCanvas'); context = canvas.getContext('2d');
  canvas.width = both ? width * 2 + 10 : width;
  canvas.height = rad + 25 + rad / 8;
  // The area takes the clocks' width before anything covers it.
  $('#plexonAct').css('width', (both ? width * 2 + 10 : width) + 'px');
  if (clockDigital) { $('#plexonDigBack, #plexonDig').css('left', (both ? width + 5 : 5) + 'px'); }
  if (tiAval) { packageCall('iniciaActividade'); }
  if (startButton && tiTime && tiButtonTime) { paintButtonTime(); $('#plexonActCanvas').css('z-index', 50); }
  showTime();
  if (clockAnalogue) { setUpAnalogue(); }
  if (clockDigital) { setUpDigital(); }
  if (moodleMode) { startMoodle(); }
}
// The geometry both clocks share, from a canvas's width and the diameter.
function clockGeometry(cv) {
  var W = cv.width; var r = rad / 2;
  var g = { cx: W / 2, cy: W / 2, radius: r, a: r / 2, b: 0.866 * r };
  g.leftX = g.cx - g.a - r / 4; g.rightX = g.cx + g.a + r / 4; g.buttonY = g.cy + g.b + r / 5;
  return g;
}
function pointerOn(cv, e) {
  var offset = $(cv).offset();
  return { x: e.pageX - offset.left, y: e.pageY - offset.top };
}
function inButton(p, x, y) { var r = rad / 2; return Math.abs(p.x - x) < r / 4 && Math.abs(p.y - y) < r / 8; }
// Where the pupils look: -1, 0 or 1 across and down; null on a border, where none is drawn.
function lookOf(cv, p) {
  var g = clockGeometry(cv); var H = cv.height;
  var across = p.x > g.cx ? 1 : (p.x < g.cx ? -1 : null);
  var down = p.y < H / 3 ? -1 : (p.y > H / 3 && p.y < 2 * H / 3 ? 0 : (p.y > 2 * H / 3 ? 1 : null));
  if (across === null || down === null) { return null; }
  return { x: across, y: down };
}
// A step button: its area erased, its ring, two outlines and its glyph; a highlighted one shows
// the pointer over the clock.
function drawStepButton(ctx, front, x, y, glyph, isHover) {
  var r = rad / 2; var w = r / 2; var h = r / 4;
  ctx.lineWidth = 12; ctx.strokeStyle = colorBack; ctx.fillStyle = colorBack;
  drawEllipseByCenter(ctx, x, y, w, h); ctx.fill();
  ctx.lineWidth = 10; ctx.strokeStyle = isHover ? colorSele : colorButton;
  drawEllipseByCenter(ctx, x, y, w, h);
  ctx.lineWidth = 1; ctx.strokeStyle = colorText;
  drawEllipseByCenter(ctx, x, y, w + 10, h + 10);
  drawEllipseByCenter(ctx, x, y, w - 10, h - 10);
  ctx.fillStyle = isHover ? colorButton : colorText; ctx.font = 'bold 12pt Verdana'; ctx.textAlign = 'left';
  ctx.fillText(glyph, x - 5, y + 4);
  front.style.cursor = isHover ? 'pointer' : 'default';
}
function drawEllipseByCenter(ctx, cx, cy, w, h) { drawEllipse(ctx, cx - w / 2, cy - h / 2, w, h); }
function drawEllipse(ctx, x, y, w, h) {
  var kappa = 0.5522848; var ox = (w / 2) * kappa; var oy = (h / 2) * kappa;
  var xe = x + w; var ye = y + h; var xm = x + w / 2; var ym = y + h / 2;
  ctx.beginPath();
  ctx.moveTo(x, ym);
  ctx.bezierCurveTo(x, ym - oy, xm - ox, y, xm, y);
  ctx.bezierCurveTo(xm + ox, y, xe, ym - oy, xe, ym);
  ctx.bezierCurveTo(xe, ym + oy, xm + ox, ye, xm, ye);
  ctx.bezierCurveTo(xm - ox, ye, x, ym + oy, x, ym);
  ctx.stroke();
}
// Stepping ignores the learner while a message covers the clocks and after the end.
function stepAnalogue(forward) {
  if (typeGame == 99) { return; }
  if (forward) {
    posM = posM + 5; posH = posH + 1;
    if (posM > 55) { posM = 0; }
    if (posH > 143) { posH = 0; }
  } else {
    posM = posM - 5; posH = posH - 1;
    if (posM < 0) { posM = 55; }
    if (posH < 0) { posH = 143; }
  }
  paintClockwise();
}
function stepDigital(forward) {
  if (typeGame == 99) { return; }
  if (forward) {
    posMD = posMD + 5;
    if (posMD > 55) { posMD = 0; posHD = posHD + 1; }
    if (posHD > 23) { posHD = 0; }
  } else {
    posMD = posMD - 5;
    if (posMD < 0) { posMD = 55; posHD = posHD - 1; }
    if (posHD < 0) { posHD = 23; }
  }
  drawDigital();
}
// The clock's own keys on its focused front canvas: arrow up steps forward, arrow down back.
function bindClock(front, step, hover, move) {
  var jq = $(front);
  jq.attr('tabindex', 0);
  jq.on('mouseenter', function() { hover(true); });
  jq.on('mouseleave', function() { hover(false); });
  jq.on('mousemove', function(e) { move(pointerOn(front, e)); });
  jq.on('click', function(e) {
    var p = pointerOn(front, e); var g = clockGeometry(front);
    if (inButton(p, g.rightX, g.buttonY)) { step(true); } else if (inButton(p, g.leftX, g.buttonY)) { step(false); }
  });
  jq.on('keydown', function(e) {
    if (e.keyCode == 38) { e.preventDefault(); step(true); }
    if (e.keyCode == 40) { e.preventDefault(); step(false); }
  });
}
function silenceAll() {
  if (!tiAudio) { return; }
  $('audio').each(function() { this.pause(); this.currentTime = 0; });
}
// The item's text is shown as text in both forms; with a sound, the play picture goes before it.
function showTime() {
  if (d.length == 0) { return; }
  var t = d[indexE];
  var box = $('#textClock');
  box.empty();
  if (itemSounds) {
    silenceAll(); tiAudio = true;
    if (mp3S[t] != '' || ogg3S[t] != '') {
      var sound = document.getElementById('audio' + (t + 1));
      var play = $(imaSound);
      play.attr('tabindex', 0);
      var replay = function() { silenceAll(); playAudio(sound); };
      play.on('click', replay);
      play.on('keydown', function(e) { if (e.keyCode == 9) { return; } e.preventDefault(); replay(); });
      box.append(play);
      playAudio(sound);
    }
  }
  box.append(document.createTextNode(a[t]));
}
function randomSort() {
  var order = evenOrder(d.length);
  for (var k = 0; k < order.length; k++) { d[k] = order[k]; }
}
function isCorrect() {
  if (typeGame == 99 || d.length == 0) { return; }
  var t = d[indexE];
  var correct = true;
  if (clockAnalogue) {
    if (Math.floor(posH / 12) != b[t] % 12 || posM != c[t]) { correct = false; }
  }
  // The digital clock is read on the 24-hour scale whatever it shows (12 PM is hour 12).
  if (clockDigital) {
    if (posHD != b[t] || posMD != c[t]) { correct = false; }
  }
  if (correct) {
    score = score + scoreInc; timeAct = timeAct + timeBon; successes = successes + 1; indexE = indexE + 1;
    if (indexE < d.length) {
      if (nextMessage) { $('#plexonActCanvas').attr('aria-label', messageNext); showMessage('Next'); }
      showTime();
    } else {
      $('#plexonActCanvas').attr('aria-label', messageOk);
      showMessage('Ok');
      $('#buttonOk').remove();
    }
  } else {
    attempts = attempts + 1; score = score - scoreDec;
    if (tiAttempts && attempts > attemptsMax) {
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
  $('#plexonActCanvas').attr('aria-label', messageTime);
  showMessage('Time');
}
// The solution stays covered by the message: the activity has ended.
function showSol(oldTypeGame) {
  if (!solutionOnTimeOut || d.length == 0) { return; }
  var t = d[indexE];
  if (clockAnalogue) { posM = c[t]; posH = (b[t] % 12) * 12 + posM / 5; paintClockwise(); }
  if (clockDigital) { posMD = c[t]; posHD = b[t]; drawDigital(); }
}
function paintBack() {}
function ReloxoWords(input) {
  var bytes = atob(input); var text = '';
  for (var i = 0; i < bytes.length; i++) { text += '%' + ('00' + bytes.charCodeAt(i).toString(16)).slice(-2); }
  return decodeURIComponent(text);
}
Object.defineProperty(Array.prototype, 'in_array', { enumerable: false, configurable: true, writable: true,
  value: function(value) { for (var i = 0; i < this.length; i++) { if (this[i] == value) { return true; } } return false; } });
