var timeInterval; $(document).ready(function() {{{PAINT_OK_CALL}}randomSort();timeInterval=setInterval("paintTab()",1000);
  var actWidth = $('#plexonAct').css('width').replace('px', ''); var actHeight = $('#plexonAct').css('height').replace('px', '');
  $('#plexonActCanvas').attr({'width': actWidth, 'height': actHeight});
  if ($('#plexonActCanvasAnim').length > 0) { $('#plexonActCanvasAnim').attr({'width': actWidth, 'height': actHeight}); }{{CHECK_BUTTON_HANDLERS}}{{STATEMENT_SOUND_HANDLERS}}
initAct();})
{{PAINT_OK_FUNCTIONS}}function paintTab() {
  var canvas = document.getElementById('plexonTabCanvas');
  if (canvas == null) { return; }
  var ctx = canvas.getContext('2d');
  ctx.clearRect(0, 0, canvas.width, canvas.height);
  if (!isShowMessage) { timeAct = timeAct - 1; }
  var depth = 1; var x = canvas.width / 2; var y = canvas.width / 2 + 19;
  ctx.font = '8px Verdana';
  if (tiTime) {
    depth = 19;
    ctx.fillStyle = colorButton; ctx.fillRect(1, 1, 68, 85);
    ctx.fillStyle = colorBack; ctx.fillRect(3, 3, 64, 18); ctx.strokeStyle = colorBack; ctx.lineWidth = 1; ctx.strokeRect(3, 3, 64, 18);
    ctx.fillStyle = colorText; ctx.textAlign = 'left'; ctx.fillText("{{CAPTION_TIME}}", 8, 15);
    var grd = ctx.createRadialGradient(x, y, 4, x, y, 25); grd.addColorStop(0, colorBack); grd.addColorStop(1, colorButton);
    ctx.beginPath(); ctx.arc(x, y, 25, 0, 2 * Math.PI); ctx.fillStyle = grd; ctx.fill();
    ctx.lineWidth = 5; ctx.strokeStyle = (timeAct > timeIni / 4) ? colorSele : 'red'; ctx.stroke();
    if (timeAct < timeIni) {
      ctx.beginPath(); ctx.arc(x, y, 25, (2 * timeAct / timeIni + 1.5) * Math.PI, 1.5 * Math.PI);
      ctx.lineWidth = 2; ctx.strokeStyle = (timeAct > timeIni / 4) ? colorButton : colorSele; ctx.stroke();
    }
    ctx.font = '8px Verdana'; ctx.fillStyle = colorText; ctx.textAlign = 'center'; ctx.fillText(timeAct, x, y + 4);
    depth = canvas.width + 19;
    if (timeAct == 0) { goTime(); }
  }{{OTHER_PANELS}}
}
