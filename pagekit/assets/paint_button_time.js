function paintButtonTime() {
  var canvas = fitActCanvas();
  var ctx = canvas.getContext('2d');
  var W = canvas.width; var H = canvas.height;
  var anyPanel = tiTime || tiAttempts || tiScore || tiSuccesses;
  $('#plexonActCanvas').css({'z-index': 5, 'visibility': 'visible', 'cursor': 'pointer'});
  // Drawn, yet a button to the keyboard and a screen reader until the game starts.
  var startName = $('#plexonActCanvas').attr('aria-label');
  $('#plexonActCanvas').attr({'role': 'button', 'aria-label': textButtonTime, 'tabindex': 0});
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
  // Until the game starts no key that writes or moves reaches it, wherever the focus is (the
  // clock is not running); Enter or the space bar press the button, and their release is held
  // back too.
  var startCode = 0;
  var held = function(e) {
    if (e.ctrlKey || e.metaKey || e.altKey) { return false; }
    var code = e.keyCode;
    return (e.key != null && e.key.length == 1) || code == 13 || code == 8 || code == 46 || (code >= 37 && code <= 40);
  };
  var start = function(e) {
    if (anyPanel) { timeInterval = setInterval("paintTab()", 1000); }
    $('#plexonActCanvas').css({'cursor': 'default', 'z-index': 0, 'visibility': 'hidden'});
    $('#plexonActCanvas').off('mousedown');
    $('#plexonActCanvas').removeAttr('role').removeAttr('tabindex');
    if (startName == null) { $('#plexonActCanvas').removeAttr('aria-label'); } else { $('#plexonActCanvas').attr('aria-label', startName); }
    document.removeEventListener('keydown', holdKey, true);
    if (startCode == 0) { document.removeEventListener('keyup', holdRelease, true); }
    $('#plexonTab').show();
    paintBack();{{START_AFTER}}
  };
  var holdKey = function(e) {
    if (!held(e)) { return; }
    e.preventDefault(); e.stopPropagation();
    if (e.keyCode == 13 || e.keyCode == 32) { startCode = e.keyCode; start(); }
  };
  var holdRelease = function(e) {
    if (!held(e)) { return; }
    e.preventDefault(); e.stopPropagation();
    if (startCode != 0 && e.keyCode == startCode) { document.removeEventListener('keyup', holdRelease, true); }
  };
  $('#plexonActCanvas').on('mousedown', start);
  document.addEventListener('keydown', holdKey, true);
  document.addEventListener('keyup', holdRelease, true);
}
