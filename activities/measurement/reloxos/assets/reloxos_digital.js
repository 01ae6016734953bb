var faceDigital = {{FACE}};
var isInDig;
function setUpDigital() {
  isInDig = false;
  canvasDB = document.getElementById('plexonDigBack'); contextDB = canvasDB.getContext('2d');
  canvasD = document.getElementById('plexonDig'); contextD = canvasD.getContext('2d');
  var r = rad / 2;
  canvasDB.width = rad + 25; canvasD.width = rad + 25;
  canvasDB.height = rad + 25 + r / 4; canvasD.height = rad + 25 + r / 4;
  drawDigital(); drawButtLeftDi(false); drawButtRightDi(false); drawEyesDi(false);
  bindClock(canvasD, stepDigital, function(inside) { isInDig = inside; drawEyesDi(inside); }, function(p) {
    if (!isInDig) { return; }
    if (faceDigital) { followEyesDi(p); }
    var g = clockGeometry(canvasD);
    if (inButton(p, g.rightX, g.buttonY)) { drawButtRightDi(true); }
    else if (inButton(p, g.leftX, g.buttonY)) { drawButtLeftDi(true); }
    else { canvasD.style.cursor = 'default'; drawButtLeftDi(false); drawButtRightDi(false); }
  });
}
function digitalY0(g) { return g.cy + g.b + g.radius / 5 - g.radius / 4; }
function twoDigitsOf(n) { return (n < 10 ? '0' : '') + n; }
// With AM - PM the hours 0 and 12 show as 12, as a clock of twelve hours reads.
function drawDigital() {
  var ctx = contextDB; var g = clockGeometry(canvasDB); var cx = g.cx; var Y0 = digitalY0(g);
  ctx.fillStyle = colorBack; ctx.fillRect(cx - rad / 2 + 12, Y0 - 78, rad - 24, 56);
  var hours = twoDigitsOf(posHD);
  if (twelveHours) { hours = '' + (posHD % 12 == 0 ? 12 : posHD % 12); }
  ctx.fillStyle = colorText; ctx.font = 'bold 38pt Verdana'; ctx.textAlign = 'center';
  ctx.fillText(hours + ':' + twoDigitsOf(posMD), cx, Y0 - 30);
  if (twelveHours) {
    ctx.font = '10pt Verdana'; ctx.textAlign = 'right';
    ctx.fillText(posHD > 11 ? 'PM' : 'AM', rad, Y0 - 30);
  }
  ctx.textAlign = 'left';
}
function drawButtLeftDi(isHover) { var g = clockGeometry(canvasDB); drawStepButton(contextDB, canvasD, g.leftX, g.buttonY, '\u21E9', isHover); }
function drawButtRightDi(isHover) { var g = clockGeometry(canvasDB); drawStepButton(contextDB, canvasD, g.rightX, g.buttonY, '\u21E7', isHover); }
function drawFrameDi(g, Y0) {
  var ctx = contextDB; var cx = g.cx;
  ctx.lineWidth = 1; ctx.strokeStyle = colorText;
  roundedRect(ctx, cx - rad / 2, Y0 - 90, rad, 80, 5, colorSele);
  roundedRect(ctx, cx - rad / 2 + 10, Y0 - 80, rad - 20, 60, 5, colorBack);
}
function drawArmsDi(g, Y0) {
  var ctx = contextDB; var cx = g.cx;
  ctx.lineWidth = 20; ctx.strokeStyle = colorText;
  ctx.beginPath(); ctx.moveTo(cx, Y0 - 90); ctx.quadraticCurveTo(cx + rad / 4, Y0 - 40, g.rightX, g.buttonY); ctx.stroke();
  ctx.beginPath(); ctx.moveTo(cx, Y0 - 90); ctx.quadraticCurveTo(cx - rad / 4, Y0 - 40, g.leftX, g.buttonY); ctx.stroke();
}
function eyeSquaresDi(g, Y0) { return [[g.cx - rad / 4 + 10, Y0 - 170], [g.cx + rad / 4 - 30, Y0 - 170]]; }
function drawEyesDi(isHover) {
  var ctx = contextDB; var g = clockGeometry(canvasDB); var cx = g.cx; var Y0 = digitalY0(g);
  if (!faceDigital) {
    drawFrameDi(g, Y0);
    if (!isHover) { drawButtLeftDi(false); drawButtRightDi(false); }
    drawDigital();
    return;
  }
  ctx.fillStyle = colorBack;
  if (isHover) {
    ctx.fillRect(0, Y0 - 155, rad, 50);
    ctx.lineWidth = 50; ctx.strokeStyle = colorText; line2(ctx, cx, Y0 - 150, cx, Y0 - 80);
    ctx.lineWidth = 1;
    roundedRect(ctx, cx - rad / 4, Y0 - 180, rad / 2, 40, 5, colorSele);
    var eyes = eyeSquaresDi(g, Y0);
    for (var i = 0; i < 2; i++) {
      roundedRect(ctx, eyes[i][0], eyes[i][1], 20, 20, 3, colorBack);
      ctx.fillStyle = colorText; ctx.fillRect(eyes[i][0] + 5, eyes[i][1] + 5, 10, 10);
    }
    drawArmsDi(g, Y0);
    drawFrameDi(g, Y0);
    drawDigital();
  } else {
    ctx.fillRect(0, Y0 - 185, rad, 50);
    ctx.lineWidth = 50; ctx.strokeStyle = colorText; line2(ctx, cx, Y0 - 50, cx, Y0 - 120);
    ctx.lineWidth = 1;
    roundedRect(ctx, cx - rad / 4, Y0 - 150, rad / 2, 40, 5, colorSele);
    var closed = [cx - rad / 4 + 10, cx + rad / 4 - 30];
    for (var j = 0; j < 2; j++) {
      ctx.lineWidth = 1; ctx.strokeStyle = colorText; line2(ctx, closed[j], Y0 - 135, closed[j] + 20, Y0 - 135);
      roundedRect(ctx, closed[j], Y0 - 130, 20, 10, 3, colorText);
    }
    drawArmsDi(g, Y0);
    drawFrameDi(g, Y0);
    drawButtLeftDi(false); drawButtRightDi(false);
    drawDigital();
  }
}
function line2(ctx, x1, y1, x2, y2) { ctx.beginPath(); ctx.moveTo(x1, y1); ctx.lineTo(x2, y2); ctx.stroke(); }
function followEyesDi(p) {
  var ctx = contextDB; var g = clockGeometry(canvasDB); var Y0 = digitalY0(g);
  var eyes = eyeSquaresDi(g, Y0);
  ctx.lineWidth = 1; ctx.strokeStyle = colorText;
  for (var i = 0; i < 2; i++) { roundedRect(ctx, eyes[i][0], eyes[i][1], 20, 20, 3, colorBack); }
  var look = lookOf(canvasDB, p);
  if (look == null) { return; }
  ctx.fillStyle = colorText;
  for (var j = 0; j < 2; j++) { ctx.fillRect(eyes[j][0] + 5 + 3 * look.x, eyes[j][1] + 5 + 3 * look.y, 10, 10); }
}
