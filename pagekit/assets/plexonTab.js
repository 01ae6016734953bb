var timeInterval; $(document).ready(function() {{{PAINT_OK_CALL}}randomSort();timeInterval=setInterval("paintTab()",1000);
  var actWidth = actSide('width'); var actHeight = actSide('height');
  $('#plexonActCanvas').attr({'width': actWidth, 'height': actHeight});
  if ($('#plexonActCanvasAnim').length > 0) { $('#plexonActCanvasAnim').attr({'width': actWidth, 'height': actHeight}); }{{CHECK_BUTTON_HANDLERS}}{{STATEMENT_SOUND_HANDLERS}}
initAct(); nameFields(document.getElementById('plexonAct'));
  // The scoreboard shows its starting values at once, not a second later.
  paintTab(true);
  if (window.MutationObserver && document.getElementById('plexonAct')) {
    new MutationObserver(function() { nameFields(document.getElementById('plexonAct')); })
      .observe(document.getElementById('plexonAct'), {childList: true, subtree: true});
  }})
// The activity area's width or height as jQuery's css() gives it, without the jQuery path in the
// common case: its first use measures the browser with a layout of its own.
function actSide(side) {
  var act = document.getElementById('plexonAct');
  var value = act ? getComputedStyle(act)[side] : '';
  if (/^\d+(\.\d+)?px$/.test(value) && parseFloat(value) > 0) { return String(parseFloat(value)); }
  return $('#plexonAct').css(side).replace('px', '');
}
// A field of a table the author left without a caption (a crossword's or a grid's cell) is named
// after its column's and its row's headings, or else its place in the table, for a screen reader.
function nameFields(root) {
  if (root == null) { return; }
  var fields = root.querySelectorAll('input, select, textarea');
  var heading = function(cell) {
    if (cell == null || cell.querySelector('input, select, textarea')) { return ''; }
    return $.trim(cell.textContent);
  };
  for (var k = 0; k < fields.length; k++) {
    var field = fields[k];
    if (field.type == 'hidden' || field.hasAttribute('aria-label') || field.hasAttribute('aria-labelledby') || field.title || (field.labels && field.labels.length)) { continue; }
    var cell = $(field).closest('td, th')[0];
    if (cell == null || cell.parentNode.rowIndex == null) { continue; }
    var row = cell.parentNode; var table = $(row).closest('table')[0];
    var r = row.rowIndex; var c = cell.cellIndex;
    var head = [];
    if (r > 0 && table.rows[0].cells[c]) { head.push(heading(table.rows[0].cells[c])); }
    if (c > 0) { head.push(heading(row.cells[0])); }
    head = head.filter(function(h) { return h != ''; });
    field.setAttribute('aria-label', head.length ? head.join(', ') : "{{CELL_NAME}}".replace('%1', r + 1).replace('%2', c + 1));
  }
}
{{PAINT_OK_FUNCTIONS}}// Each second the time goes down by one and the scoreboard is drawn; still draws it as it is.
function paintTab(still) {
  var canvas = document.getElementById('plexonTabCanvas');
  if (canvas == null) { return; }
  var ctx = canvas.getContext('2d');
  ctx.clearRect(0, 0, canvas.width, canvas.height);
  if (!isShowMessage && !still) { timeAct = timeAct - 1; }
  var twin = [];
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
    twin.push("{{CAPTION_TIME}}: " + timeAct);
    depth = canvas.width + 19;
    if (timeAct == 0 && !still) { goTime(); }
  }{{OTHER_PANELS}}
  tabTextTwin(canvas, twin.join(', '));
}
// The scoreboard is drawn; a screen reader reads this text beside it, kept as current.
function tabTextTwin(canvas, text) {
  var twin = document.getElementById('plexonTabText');
  if (twin == null) {
    twin = document.createElement('div'); twin.id = 'plexonTabText'; twin.className = 'plexonHidden';
    twin.setAttribute('style', 'position:absolute;width:1px;height:1px;margin:-1px;padding:0;border:0;overflow:hidden;clip:rect(0 0 0 0);white-space:nowrap;');
    canvas.setAttribute('aria-hidden', 'true');
    canvas.parentNode.insertBefore(twin, canvas.nextSibling);
  }
  if (twin.textContent != text) { twin.textContent = text; }
}
