window.requestAnimationFrame = window.requestAnimationFrame || window.webkitRequestAnimationFrame ||
  window.mozRequestAnimationFrame || function(callback) { window.setTimeout(callback, 10000 / 60); };
// The item's picture enlarged over the page; a click or a key closes it.
function imaUp(ima, alt) {
  var canvas = document.getElementById('plexonActCanvas');
  var jq = $(canvas);
  var oldWidth = canvas.width; var oldHeight = canvas.height;
  jq.attr({ role: 'img', 'aria-label': alt });
  $('body').css('overflow', 'hidden');
  canvas.width = window.innerWidth; canvas.height = window.innerHeight;
  jq.css({ 'z-index': 5, visibility: 'visible', cursor: 'pointer' });
  var ctx = canvas.getContext('2d');
  ctx.clearRect(0, 0, canvas.width, canvas.height);
  ctx.fillStyle = 'rgba(0, 0, 0, 0.25)'; ctx.fillRect(0, 0, canvas.width, canvas.height);
  var picture = new Image();
  var open = true;
  picture.onload = function() {
    var x = (canvas.width - picture.width) / 2; var y = (canvas.height - picture.height) / 2;
    ctx.save();
    ctx.shadowColor = 'rgba(0,0,0,0.25)'; ctx.shadowBlur = 10; ctx.shadowOffsetX = 10; ctx.shadowOffsetY = 10;
    ctx.fillStyle = 'white'; ctx.strokeStyle = 'black';
    ctx.fillRect(x - 5, y - 5, picture.width + 10, picture.height + 10);
    ctx.strokeRect(x - 5, y - 5, picture.width + 10, picture.height + 10);
    ctx.restore();
    var alpha = 0;
    var fade = function() {
      if (!open || alpha > 1) { return; }
      ctx.clearRect(x, y, picture.width, picture.height);
      ctx.globalAlpha = alpha; ctx.drawImage(picture, x, y); ctx.globalAlpha = 1;
      alpha += 0.03;
      window.requestAnimationFrame(fade);
    };
    window.requestAnimationFrame(fade);
  };
  picture.src = ima;
  var close = function() {
    open = false;
    jq.off('click.picture keydown.picture');
    ctx.clearRect(0, 0, canvas.width, canvas.height);
    jq.css({ 'z-index': 0, visibility: 'hidden', cursor: 'default' });
    $('body').css('overflow', 'visible');
    canvas.width = oldWidth; canvas.height = oldHeight;
    jq.attr('aria-label', '');
  };
  jq.attr('tabindex', 0).on('click.picture', close).on('keydown.picture', function(e) { e.preventDefault(); close(); });
  canvas.focus();
}
