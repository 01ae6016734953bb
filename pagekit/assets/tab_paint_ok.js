function paintCheckButton(outer, inner) {
  var canvas = document.getElementById('buttonOkCanvas');
  if (canvas == null) { return; }
  var ctx = canvas.getContext('2d'); var w = canvas.width; var h = canvas.height;
  ctx.clearRect(0, 0, w, h);
  ctx.fillStyle = outer; ctx.fillRect(1, 1, w - 2, h - 2);
  var grd = ctx.createRadialGradient((w - 2) / 2, (w - 2) / 2, 1, (w - 2) / 2, (w - 2) / 2, 30);
  grd.addColorStop(0, colorBack); grd.addColorStop(1, inner);
  ctx.fillStyle = grd; ctx.fillRect(10, 10, w - 20, h - 20);
  ctx.lineWidth = 1; ctx.strokeStyle = colorText; ctx.strokeRect(10, 10, w - 20, h - 20);
  ctx.fillStyle = colorText; ctx.font = 'bold 36px Verdana'; ctx.textAlign = 'left'; ctx.fillText('?', 25, 48);
}
function paintOk() { paintCheckButton(colorButton, colorSele); }
function removeOk() { paintCheckButton(colorSele, colorButton); }
