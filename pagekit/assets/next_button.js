// The button over the activity that leads on to the next item: the area
// veiled, a rounded box with textBNext in nextFont px at the bottom right.
// It takes the focus; any key but Tab or a click on it leads on through
// moveOn(), and the next item's question is said. waitingNext holds while it shows.
var waitingNext = false;
function showButtonNext() {
  waitingNext = true;
  var overlay = $('#plexonActCanvas');
  var canvas = fitActCanvas();
  overlay.css({ 'z-index': 5, 'visibility': 'visible' });
  var ctx = canvas.getContext('2d'); var W = canvas.width; var H = canvas.height;
  ctx.clearRect(0, 0, W, H);
  ctx.globalAlpha = 0.5; ctx.fillStyle = colorBack; ctx.fillRect(0, 0, W, H); ctx.globalAlpha = 1;
  ctx.font = nextFont + 'px ' + fMenssage;
  var m = ctx.measureText(textBNext).width;
  var x = W - m - 50; var y = H - nextFont - 40;
  ctx.save();
  ctx.shadowColor = 'black'; ctx.shadowBlur = 15; ctx.shadowOffsetX = 4; ctx.shadowOffsetY = 4;
  ctx.lineWidth = 2; ctx.strokeStyle = colorSele;
  roundedRect(ctx, x, y, m + 45, nextFont + 20, 5, colorButton);
  ctx.restore();
  ctx.fillStyle = colorText; ctx.textAlign = 'left'; ctx.fillText(textBNext, x + 10, y + nextFont + 10);
  overlay.attr({ tabindex: 0, 'aria-label': textBNext }).focus();
  overlay.on('mousedown.next keydown.next', function(e) {
    if (e.type == 'keydown' && (e.keyCode == 9 || e.keyCode == 16 || e.keyCode == 17 || e.keyCode == 18 || e.keyCode == 91 || e.keyCode == 93 || e.keyCode == 225)) { return; }
    if (e.type == 'keydown') { e.preventDefault(); }
    leaveButtonNext();
    moveOn();
    sayNextItem();
  });
}
// The next item's question (what the page shows in plexonQuest) is said as it comes, as the
// messages are: a screen reader would not notice the area change under the focus.
function sayNextItem() {
  var quest = document.getElementById('plexonQuest');
  var text = quest == null ? '' : $.trim(quest.textContent);
  if (text !== '') { sayToReader(text); }
}
function leaveButtonNext() {
  $('#plexonActCanvas').off('.next');
  waitingNext = false;
}
