var faceAnalogue = {{FACE}};
var numeralSet = {{NUMERALS}};
var romanNumerals = {{ROMAN}};
var radius; var isIn;
function setUpAnalogue() {
  radius = rad / 2; isIn = false;
  canvasRB = document.getElementById('plexonRelBack'); contextRB = canvasRB.getContext('2d');
  canvasR = document.getElementById('plexonRel'); contextR = canvasR.getContext('2d');
  canvasRB.width = rad + 25; canvasR.width = rad + 25;
  canvasRB.height = rad + 25 + radius / 4; canvasR.height = rad + 25 + radius / 4;
  drawAnalogic(); drawButtLeftAn(false); drawButtRightAn(false); drawEyesAn(false); paintClockwise();
  bindClock(canvasR, stepAnalogue, function(inside) { isIn = inside; drawEyesAn(inside); }, function(p) {
    if (!isIn) { return; }
    if (faceAnalogue) { followEyesAn(p); }
    var g = clockGeometry(canvasR);
    if (inButton(p, g.rightX, g.buttonY)) { drawButtRightAn(true); }
    else if (inButton(p, g.leftX, g.buttonY)) { drawButtLeftAn(true); }
    else { canvasR.style.cursor = 'default'; drawButtLeftAn(false); drawButtRightAn(false); }
  });
}
function drawButtLeftAn(isHover) { var g = clockGeometry(canvasRB); drawStepButton(contextRB, canvasR, g.leftX, g.buttonY, '\u21BA', isHover); }
function drawButtRightAn(isHover) { var g = clockGeometry(canvasRB); drawStepButton(contextRB, canvasR, g.rightX, g.buttonY, '\u21BB', isHover); }
function disc(ctx, x, y, r, color) { ctx.beginPath(); ctx.arc(x, y, r, 0, 2 * Math.PI); ctx.fillStyle = color; ctx.fill(); }
function line(ctx, x1, y1, x2, y2) { ctx.beginPath(); ctx.moveTo(x1, y1); ctx.lineTo(x2, y2); ctx.stroke(); }
function drawAnalogic() {
  var ctx = contextRB; var g = clockGeometry(canvasRB);
  var cx = g.cx; var cy = g.cy; var r = g.radius; var a = g.a; var b = g.b;
  ctx.shadowColor = '#999'; ctx.shadowBlur = 4; ctx.shadowOffsetX = 8; ctx.shadowOffsetY = 6;
  disc(ctx, cx, cy, r, colorBack);
  ctx.shadowColor = 'transparent'; ctx.shadowBlur = 0; ctx.shadowOffsetX = 0; ctx.shadowOffsetY = 0;
  ctx.strokeStyle = colorText; ctx.lineWidth = 3;
  line(ctx, cx, cy, cx, cy - r + 8); line(ctx, cx, cy, cx + r - 8, cy);
  line(ctx, cx, cy, cx, cy + r - 8); line(ctx, cx, cy, cx - r + 8, cy);
  ctx.lineWidth = 1;
  line(ctx, cx, cy, cx + a, cy - b); line(ctx, cx, cy, cx + b, cy - a);
  line(ctx, cx, cy, cx + b, cy + a); line(ctx, cx, cy, cx + a, cy + b);
  line(ctx, cx, cy, cx - a, cy + b); line(ctx, cx, cy, cx - b, cy + a);
  line(ctx, cx, cy, cx - b, cy - a); line(ctx, cx, cy, cx - a, cy - b);
  ctx.beginPath(); ctx.arc(cx, cy, r, 0, 2 * Math.PI); ctx.lineWidth = 10; ctx.strokeStyle = colorSele; ctx.stroke();
  ctx.beginPath(); ctx.arc(cx, cy, r + 5, 0, 2 * Math.PI); ctx.moveTo(cx + r - 5, cy); ctx.arc(cx, cy, r - 5, 0, 2 * Math.PI);
  ctx.lineWidth = 1; ctx.strokeStyle = colorText; ctx.stroke();
  disc(ctx, cx, cy, r - 15, colorBack);
  if (numeralSet == 4) { return; }
  // Numeral, Roman form, size, x, y (baseline), the choices of numbers that show it.
  var numerals = [
    ['12', 'XII', 16, cx - 12, cy - r + 32, [0, 1, 2, 3]],
    ['3', 'III', 16, romanNumerals ? cx + r - 38 : cx + r - 28, cy + 6, [0, 1]],
    ['6', 'VI', 16, cx - 6, cy + r - 18, [0, 1, 2]],
    ['9', 'IX', 16, cx - r + 18, cy + 6, [0, 1]],
    ['1', 'I', 12, cx + a - 14, cy - b + 26, [0]],
    ['2', 'II', 12, cx + b - 24, cy - a + 20, [0]],
    ['4', 'IV', 12, cx + b - 24, cy + a - 2, [0]],
    ['5', 'V', 12, cx + a - 14, cy + b - 15, [0]],
    ['7', 'VII', 12, cx - a + 6, cy + b - 14, [0]],
    ['8', 'VIII', 12, cx - b + 14, cy + a - 4, [0]],
    ['10', 'X', 12, cx - b + 12, cy - a + 20, [0]],
    ['11', 'XI', 12, cx - a + 2, cy - b + 26, [0]]];
  ctx.fillStyle = colorText; ctx.textAlign = 'left';
  for (var i = 0; i < numerals.length; i++) {
    var n = numerals[i];
    if (n[5].indexOf(numeralSet) < 0) { continue; }
    ctx.font = n[2] + 'pt Verdana';
    ctx.fillText(romanNumerals ? n[1] : n[0], n[3], n[4]);
  }
}
// The hands on the front canvas, angles clockwise from 12: minutes in colorM, the hour hand in
// colorH, the hub over both.
function paintClockwise() {
  canvasR.width = canvasR.width;
  var ctx = contextR; var g = clockGeometry(canvasR);
  var cx = g.cx; var cy = g.cy; var r = g.radius;
  var hand = function(length, angle, color) {
    ctx.beginPath(); ctx.moveTo(cx, cy); ctx.lineTo(cx + length * Math.sin(angle), cy - length * Math.cos(angle));
    ctx.lineWidth = 4; ctx.lineCap = 'round'; ctx.strokeStyle = color; ctx.stroke();
  };
  hand(r - 20, posM * Math.PI / 30, colorM);
  hand(r - 40, posH * Math.PI / 72, colorH);
  disc(ctx, cx, cy, r / 10, colorButton);
}
function drawEyesAn(isHover) {
  if (!faceAnalogue) { return; }
  var ctx = contextRB; var g = clockGeometry(canvasRB);
  var cx = g.cx; var cy = g.cy; var r = g.radius;
  var eyes = [[cx - r / 4, cy - r / 3], [cx + r / 4, cy - r / 3]];
  for (var i = 0; i < 2; i++) {
    ctx.beginPath(); ctx.arc(eyes[i][0], eyes[i][1], r / 5, 0, 2 * Math.PI);
    ctx.lineWidth = 5; ctx.strokeStyle = colorBack; ctx.stroke(); ctx.fillStyle = colorBack; ctx.fill();
    ctx.lineWidth = 1; ctx.strokeStyle = colorText; ctx.stroke();
  }
  disc(ctx, cx, cy + r / 3, r / 4, colorBack);
  ctx.beginPath();
  if (isHover) { ctx.arc(cx, cy + r / 3, r / 5, 0, Math.PI); } else { ctx.arc(cx, cy + r / 3, r / 5, Math.PI, 0); }
  ctx.lineWidth = 1; ctx.strokeStyle = colorText; ctx.stroke();
  if (!isHover) {
    for (var j = 0; j < 2; j++) { disc(ctx, eyes[j][0], eyes[j][1], r / 6, colorBack); disc(ctx, eyes[j][0], eyes[j][1], r / 12, colorText); }
  }
}
function followEyesAn(p) {
  var ctx = contextRB; var g = clockGeometry(canvasRB);
  var cx = g.cx; var cy = g.cy; var r = g.radius;
  var eyes = [[cx - r / 4, cy - r / 3], [cx + r / 4, cy - r / 3]];
  for (var i = 0; i < 2; i++) { disc(ctx, eyes[i][0], eyes[i][1], r / 6, colorBack); }
  var look = lookOf(canvasRB, p);
  if (look == null) { return; }
  var d2 = (r / 5 - r / 12) / 2; var d4 = (r / 5 - r / 12) / 4;
  for (var j = 0; j < 2; j++) { disc(ctx, eyes[j][0] + look.x * d2, eyes[j][1] + look.y * d4, r / 12, colorText); }
}
