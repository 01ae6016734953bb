function paintButtonTime() {
  var canvas = fitActCanvas();
  var ctx = canvas.getContext('2d');
  var W = canvas.width; var H = canvas.height;
  var anyPanel = tiTime || tiAttempts || tiScore || tiSuccesses;
  $('#plexonActCanvas').css({'z-index': 5, 'visibility': 'visible', 'cursor': 'pointer'});
  $('#plexonTab').hide();
  if (anyPanel) { clearInterval(timeInterval); }
  ctx.clearRect(0, 0, W, H);
  ctx.globalAlpha = 0.98; ctx.fillStyle = colorButton; ctx.fillRect(0, 0, W, H);
  ctx.globalAlpha = 1; ctx.lineWidth = 2; ctx.strokeStyle = colorSele; ctx.strokeRect(5, 5, W - 10, H - 10);
  ctx.font = '{{MESSAGE_FONT_SIZE}}px ' + fMenssage;
  var w = ctx.measureText(textButtonTime).width;
  var x = W / 2 - w / 2; var y = H / 2;
  var xAnim = W / 2; var wAnim = 0;
  ctx.strokeStyle = colorText;
  interval = setInterval(function() {
    roundedRect(ctx, xAnim, y - 20, wAnim, 30, 5, colorBack);
    xAnim = xAnim - 1; wAnim = wAnim + 2;
    if (wAnim > w + 30) {
      clearInterval(interval);
      ctx.shadowColor = 'black'; ctx.shadowBlur = 20; ctx.shadowOffsetX = 10; ctx.shadowOffsetY = 10;
      ctx.stroke();
      ctx.fillStyle = colorText; ctx.textAlign = 'left';
      ctx.fillText(textButtonTime, x, y);
    }
  }, 1);
  var start = function() {
    if (anyPanel) { timeInterval = setInterval("paintTab()", 1000); }
    $('#plexonActCanvas').css({'cursor': 'default', 'z-index': 0, 'visibility': 'hidden'});
    $('#plexonActCanvas').off('mousedown');
    document.removeEventListener('keydown', startKey, true);
    $('#plexonTab').show();
    paintBack();
  };
  // Enter or the space bar press the button too, wherever the focus is; neither the key nor
  // its release reaches the game.
  var startKey = function(e) {
    if (e.keyCode != 13 && e.keyCode != 32) { return; }
    e.preventDefault(); e.stopPropagation();
    var code = e.keyCode;
    var release = function(u) {
      if (u.keyCode != code) { return; }
      u.preventDefault(); u.stopPropagation();
      document.removeEventListener('keyup', release, true);
    };
    document.addEventListener('keyup', release, true);
    start();
  };
  $('#plexonActCanvas').on('mousedown', start);
  document.addEventListener('keydown', startKey, true);
}
