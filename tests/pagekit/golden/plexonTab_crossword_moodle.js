//Creado con Plexon - plexon.example
var timeInterval; $(document).ready(function() {paintOk();randomSort();timeInterval=setInterval("paintTab()",1000);
  var actWidth = actSide('width'); var actHeight = actSide('height');
  $('#plexonActCanvas').attr({'width': actWidth, 'height': actHeight});
  if ($('#plexonActCanvasAnim').length > 0) { $('#plexonActCanvasAnim').attr({'width': actWidth, 'height': actHeight}); }
  $('#buttonOk').on('mouseenter', function() { $(this).css({'box-shadow': '0px 0px 0px', '-webkit-box-shadow': '0px 0px 0px'}); removeOk(); });
  $('#buttonOk').on('mouseleave', function() { $(this).css({'box-shadow': '4px 4px 4px rgba(50, 50, 50, 0.5)', '-webkit-box-shadow': '4px 4px 4px rgba(50, 50, 50, 0.5)', '-moz-box-shadow': '4px 4px 4px rgba(50, 50, 50, 0.5)'}); paintOk(); });
  $('#buttonOk').on('mousedown', function() { if (typeGame != 99) { isCorrect(); } });
  // Announced as the button it is; Enter or the space bar press it, unless the game reads the
  // button's keys itself (another key handler on it).
  $('#buttonOk').attr({'role': 'button', 'aria-label': "", 'tabindex': 0});
  $('#buttonOkCanvas').attr('aria-hidden', 'true');
  $('#buttonOk').on('keydown', function(e) {
    var handlers = $._data(this, 'events'); if (handlers && handlers.keydown && handlers.keydown.length > 1) { return; }
    if ((e.keyCode == 13 || e.keyCode == 32) && !e.altKey && !e.ctrlKey && !e.metaKey) { e.preventDefault(); if (typeGame != 99) { isCorrect(); } }
  });
  $('#plexonEnu').on('click', function() { var audio = document.getElementById('audioEnu'); if (!isPlayEnu) { playPageSound(audio); isPlayEnu = true; } else { audio.pause(); isPlayEnu = false; } });
  $('#plexonEnu').on('touchstart mouseover', function() { var audio = document.getElementById('audioEnu'); if (audio.paused) { playPageSound(audio); } });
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
    field.setAttribute('aria-label', head.length ? head.join(', ') : "".replace('%1', r + 1).replace('%2', c + 1));
  }
}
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
// Each second the time goes down by one and the scoreboard is drawn; still draws it as it is.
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
    ctx.fillStyle = colorText; ctx.textAlign = 'left'; ctx.fillText("Time \"left\"", 8, 15);
    var grd = ctx.createRadialGradient(x, y, 4, x, y, 25); grd.addColorStop(0, colorBack); grd.addColorStop(1, colorButton);
    ctx.beginPath(); ctx.arc(x, y, 25, 0, 2 * Math.PI); ctx.fillStyle = grd; ctx.fill();
    ctx.lineWidth = 5; ctx.strokeStyle = (timeAct > timeIni / 4) ? colorSele : 'red'; ctx.stroke();
    if (timeAct < timeIni) {
      ctx.beginPath(); ctx.arc(x, y, 25, (2 * timeAct / timeIni + 1.5) * Math.PI, 1.5 * Math.PI);
      ctx.lineWidth = 2; ctx.strokeStyle = (timeAct > timeIni / 4) ? colorButton : colorSele; ctx.stroke();
    }
    ctx.font = '8px Verdana'; ctx.fillStyle = colorText; ctx.textAlign = 'center'; ctx.fillText(timeAct, x, y + 4);
    twin.push("Time \"left\": " + timeAct);
    depth = canvas.width + 19;
    if (timeAct == 0 && !still) { goTime(); }
  }
  if (tiSuccesses) {
    ctx.fillStyle = colorButton; ctx.fillRect(1, depth, 68, 45);
    ctx.fillStyle = colorBack; ctx.fillRect(3, depth + 2, 64, 18); ctx.strokeStyle = colorSele; ctx.lineWidth = 1; ctx.strokeRect(3, depth + 2, 64, 18);
    ctx.font = '8px Verdana'; ctx.fillStyle = colorText; ctx.textAlign = 'left'; ctx.fillText("Succ<\/script>", 8, depth + 14);
    ctx.font = 'bold 14px Verdana'; ctx.fillStyle = colorBack; ctx.textAlign = 'center'; ctx.fillText(successes + '/' + successesMax, x, depth + 40);
    twin.push("Succ<\/script>: " + successes + '/' + successesMax);
    depth = depth + 48;
  }
  if (tiAttempts) {
    ctx.fillStyle = colorButton; ctx.fillRect(1, depth, 68, 45);
    ctx.fillStyle = colorBack; ctx.fillRect(3, depth + 2, 64, 18); ctx.strokeStyle = colorSele; ctx.lineWidth = 1; ctx.strokeRect(3, depth + 2, 64, 18);
    ctx.font = '8px Verdana'; ctx.fillStyle = colorText; ctx.textAlign = 'left'; ctx.fillText("Att\'empts", 8, depth + 14);
    ctx.font = 'bold 14px Verdana'; ctx.fillStyle = (attemptsMax - attempts > 1) ? colorBack : 'red'; ctx.textAlign = 'center'; ctx.fillText(attempts + '/' + attemptsMax, x, depth + 40);
    twin.push("Att\'empts: " + attempts + '/' + attemptsMax);
    depth = depth + 48;
  }
  if (tiScore) {
    ctx.fillStyle = colorButton; ctx.fillRect(1, depth, 68, 45);
    ctx.fillStyle = colorBack; ctx.fillRect(3, depth + 2, 64, 18); ctx.strokeStyle = colorSele; ctx.lineWidth = 1; ctx.strokeRect(3, depth + 2, 64, 18);
    ctx.font = '8px Verdana'; ctx.fillStyle = colorText; ctx.textAlign = 'left'; ctx.fillText("Points", 8, depth + 14);
    ctx.font = 'bold 14px Verdana'; ctx.fillStyle = colorBack; ctx.textAlign = 'center'; ctx.fillText(score + '/' + scoreMax, x, depth + 40);
    twin.push("Points: " + score + '/' + scoreMax);
  }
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
// The indexes 0 to n - 1 in a random order, every one of the n! orders as likely (each slot from
// the last down takes one of the indexes not yet placed). Every random order a page makes is
// drawn here.
function evenOrder(n) {
  var order = [];
  for (var k = 0; k < n; k++) { order.push(k); }
  for (var i = n - 1; i > 0; i--) {
    var j = Math.floor(Math.random() * (i + 1));
    var x = order[i]; order[i] = order[j]; order[j] = x;
  }
  return order;
}
// The items of a list in such an order, as a new list.
function evenShuffle(items) {
  var out = [];
  var order = evenOrder(items.length);
  for (var k = 0; k < order.length; k++) { out.push(items[order[k]]); }
  return out;
}
// The indexes of the items in a mixed order that never reads as solved while another order
// exists; every order that does not is as likely. fits(slot, k) says whether item k at that
// slot reads as solved there; without it an item fits where the item it equals stands, so that
// two equal letters count as one. A deal reads as solved when every slot fits.
function mixedOrder(items, fits) {
  var n = items.length;
  if (!fits) { fits = function(slot, k) { return items[k] === items[slot]; }; }
  // An order that does not read as solved exists when some item does not fit some slot, since
  // any item can be dealt to any slot; the drawing below then ends within about n tries.
  var other = false;
  for (var s = 0; s < n && !other; s++) {
    for (var t = 0; t < n && !other; t++) { if (!fits(s, t)) { other = true; } }
  }
  var order;
  var solved = function() {
    for (var s = 0; s < n; s++) { if (!fits(s, order[s])) { return false; } }
    return true;
  };
  do { order = evenOrder(n); } while (other && solved());
  return order;
}
function printJustify(context, text, x, y, lineHeight, fitWidth) {
  fitWidth = fitWidth || 0; lineHeight = lineHeight || 20;
  var lines = []; var counter = 0;
  var sourceLines = text.split(/\r\n|\r|\n/);
  if (fitWidth <= 0) {
    for (var s = 0; s < sourceLines.length; s++) { context.fillText(sourceLines[s], x, y + lineHeight * counter); counter++; }
    return lines;
  }
  for (var s = 0; s < sourceLines.length; s++) {
    var words = sourceLines[s].split(' ');
    var n = 1;
    while (words.length > 0 && n <= words.length) {
      var str = words.slice(0, n).join(' ');
      if (context.measureText(str).width <= fitWidth) {
        if (n == words.length) { lines.push(str); words = []; break; }
        n++;
      } else {
        if (n == 1) { n = 2; }
        lines.push(words.slice(0, n - 1).join(' '));
        words = words.slice(n - 1);
        n = 1;
      }
    }
  }
  var maxW = 0;
  for (i = 0; i < lines.length; i++) { maxW = Math.max(maxW, context.measureText(lines[i]).width); }
  for (i = 0; i < lines.length - 1; i++) {
    var lineWords = lines[i].split(' ');
    if (lineWords.length < 2 || context.measureText(lines[i]).width >= maxW) continue;
    var done = false;
    for (var gap = 2; !done; gap++) {
      for (j = 1; j <= lineWords.length; j++) {
        var trial = '';
        for (var k = 0; k < lineWords.length; k++) {
          trial += lineWords[k] + (k < j ? new Array(gap + 1).join(' ') : ' ');
        }
        trial = trial.trim();
        if (i == lines.length - 2 || context.measureText(trial).width >= maxW) { lines[i] = trial; done = true; break; }
      }
    }
  }
  return lines;
}
function roundedRect(ctx, x, y, width, height, radius, color) {
  ctx.beginPath();
  ctx.moveTo(x, y + radius);
  ctx.lineTo(x, y + height - radius);
  ctx.quadraticCurveTo(x, y + height, x + radius, y + height);
  ctx.lineTo(x + width - radius, y + height);
  ctx.quadraticCurveTo(x + width, y + height, x + width, y + height - radius);
  ctx.lineTo(x + width, y + radius);
  ctx.quadraticCurveTo(x + width, y, x + width - radius, y);
  ctx.lineTo(x + radius, y);
  ctx.quadraticCurveTo(x, y, x, y + radius);
  ctx.closePath();
  ctx.stroke();
  if (color != '') {
    if (color.indexOf('gradient_') == 0) {
      var grd = ctx.createLinearGradient(x + width / 2, y, x + width / 2, y + height);
      grd.addColorStop(0, color.substr(9, 20));
      grd.addColorStop(1, 'white');
      ctx.fillStyle = grd;
    } else {
      ctx.fillStyle = color;
    }
    ctx.fill();
  }
}
function drawDashedLine(context, fromX, fromY, toX, toY, dashPattern) {
  context.beginPath();
  var dx = toX - fromX; var dy = toY - fromY;
  var angle = Math.atan2(dy, dx);
  var x = fromX; var y = fromY;
  context.moveTo(fromX, fromY);
  var idx = 0; var draw = true;
  while (!((dx < 0 ? x <= toX : x >= toX) && (dy < 0 ? y <= toY : y >= toY))) {
    var dashLength = dashPattern[idx++ % dashPattern.length];
    var nx = x + (Math.cos(angle) * dashLength);
    x = dx < 0 ? Math.max(toX, nx) : Math.min(toX, nx);
    var ny = y + (Math.sin(angle) * dashLength);
    y = dy < 0 ? Math.max(toY, ny) : Math.min(toY, ny);
    if (draw) { context.lineTo(x, y); } else { context.moveTo(x, y); }
    draw = !draw;
  }
  context.closePath();
  context.stroke();
}
function paintBubble(ctx, x, y, w, h, xPointer, radius) {
  var xP = xPointer;
  if (xPointer == 0) { xP = x + w / 2; }
  ctx.fillStyle = colorSele; ctx.strokeStyle = colorSele;
  ctx.globalAlpha = 0.7; ctx.lineWidth = 2;
  roundedRect(ctx, x, y, w, h - 10, 10, colorSele);
  ctx.moveTo(xP, y + h - 10);
  ctx.lineTo(xP + 10, y + h - 10);
  ctx.lineTo(xP + 5, y + h);
  ctx.lineTo(xP, y + h - 10);
  ctx.shadowColor = '#999'; ctx.shadowBlur = 5; ctx.shadowOffsetX = 3; ctx.shadowOffsetY = 3;
  ctx.fill();
  ctx.stroke();
}
// The activity area keeps changing after the page starts (keys, clues, pictures, late fonts),
// so the overlay takes the size of the area's inside each time it is shown, whatever the
// pointer did.
function fitActCanvas() {
  var canvas = document.getElementById('plexonActCanvas');
  var area = document.getElementById('plexonAct');
  if (canvas.width != area.clientWidth) { canvas.width = area.clientWidth; }
  if (canvas.height != area.clientHeight) { canvas.height = area.clientHeight; }
  return canvas;
}
// The one live region of the page: what it is given a screen reader says, the drawn messages
// included. Present from the start, so that the first message is announced too.
function liveRegion() {
  var live = document.getElementById('plexonLive');
  if (live == null && document.body != null) {
    live = document.createElement('div'); live.id = 'plexonLive';
    live.setAttribute('aria-live', 'polite'); live.setAttribute('role', 'status');
    live.setAttribute('style', 'position:absolute;width:1px;height:1px;margin:-1px;padding:0;border:0;overflow:hidden;clip:rect(0 0 0 0);white-space:nowrap;');
    document.body.appendChild(live);
  }
  return live;
}
function sayToReader(text) {
  var live = liveRegion();
  if (live != null) { live.textContent = text; }
}
$(function() { liveRegion(); });
function showMessage(typeMessage) {
  var oldTypeGame = typeGame; typeGame = 99; isShowMessage = true;
  var text = ''; var url = ''; var target = ''; var border = '';
  if (typeMessage == 'Ok') { text = messageOk; url = urlOk; target = goURLOk; border = borderOk; }
  if (typeMessage == 'scoMessage') { text = scoMessage; url = ''; target = ''; border = borderAttempts; }
  if (typeMessage == 'Time') { text = messageTime; url = urlTime; target = goURLTime; border = borderTime; }
  if (typeMessage == 'Error') { text = messageError; url = urlError; target = goURLError; border = borderError; }
  if (typeMessage == 'Attempts') {
    if (tiTime || tiAttempts || tiScore || tiSuccesses) { clearInterval(timeInterval); }
    text = messageAttempts; url = urlAttempts; target = goURLAttempts; border = borderAttempts;
  }
  sayToReader(text);
  var canvas = fitActCanvas();
  $('#plexonActCanvas').css({'z-index': 5, 'visibility': 'visible'});
  var ctx = canvas.getContext('2d');
  var font = '24px ' + fMenssage;
  var lineHeight = Math.max(30, 24 + 10);
  ctx.font = font;
  var measure = ctx.measureText(text); var w = measure.width;
  // The box always holds its text: lines are never narrower than the longest word, a box is as
  // tall as its letters, and an area too small for the box gives the message the room it needs.
  var up = Math.max(20, Math.ceil(measure.actualBoundingBoxAscent || 0) + 4);
  var down = Math.max(10, Math.ceil(measure.actualBoundingBoxDescent || 0) + 4);
  var oneLine = w + 34 <= canvas.width; var fit = 0;
  if (!oneLine) {
    var widest = 0; var parts = text.split(/\s+/);
    for (var p = 0; p < parts.length; p++) { widest = Math.max(widest, ctx.measureText(parts[p]).width); }
    fit = Math.max(canvas.width - 100, Math.ceil(widest) + 10);
    oneLine = w + 34 <= fit + 100 && !/[\r\n]/.test(text);
  }
  outLines = oneLine ? [text] : printJustify(ctx, text, 50, 0, lineHeight, fit);
  var needW = oneLine ? w + 34 : fit + 100;
  var needH = oneLine ? 2 * Math.max(up, down) + 4 : lineHeight * outLines.length + 40;
  if (canvas.width < needW || canvas.height < needH) {
    canvas.width = Math.max(canvas.width, Math.ceil(needW));
    canvas.height = Math.max(canvas.height, Math.ceil(needH));
    ctx.font = font;
  }
  var W = canvas.width; var H = canvas.height;
  // The middle of the area, or of the room beside or below what must stay in sight, the
  // overlay growing below it when the area has no room there.
  var cx = W / 2; var cy = H / 2;
  var keep = '' ? document.querySelector('') : null;
  if (keep != null) {
    var c = canvas.getBoundingClientRect(); var k = keep.getBoundingClientRect();
    var right = Math.ceil(k.right - c.left) + 10; var bottom = Math.ceil(k.bottom - c.top) + 10;
    if (oneLine && W - right >= needW + 10) {
      cx = right + (W - right) / 2;
    } else {
      if (H - bottom < needH + 10) { canvas.height = H = bottom + Math.ceil(needH) + 20; ctx.font = font; }
      cy = bottom + (H - bottom) / 2;
    }
  }
  ctx.clearRect(0, 0, W, H);
  ctx.globalAlpha = 0.50; ctx.fillStyle = colorBack; ctx.fillRect(0, 0, W, H);
  var x = cx - w / 2; var y = cy;
  var xAnim = cx; var wAnim = 0;
  ctx.globalAlpha = 1; ctx.lineWidth = 2; ctx.strokeStyle = border;
  if (oneLine) {
    interval = setInterval(function() {
      roundedRect(ctx, xAnim, y - up, wAnim, up + down, 5, 'white');
      xAnim = xAnim - 1; wAnim = wAnim + 2;
      if (wAnim > w + 30) {
        clearInterval(interval);
        ctx.shadowColor = 'black'; ctx.shadowBlur = 20; ctx.shadowOffsetX = 10; ctx.shadowOffsetY = 10;
        ctx.stroke();
        ctx.fillStyle = 'black'; ctx.textAlign = 'left';
        ctx.fillText(text, x, y);
        messagePlayAudio(typeMessage);
        goURL(url, timeOnMessage, target, typeMessage, tiTimeType);
      }
    }, 1);
  } else {
    var n = outLines.length; var top = cy - lineHeight * n / 2;
    interval = setInterval(function() {
      roundedRect(ctx, xAnim, top, wAnim, lineHeight * n + 20, 5, 'white');
      xAnim = xAnim - 1; wAnim = wAnim + 2;
      if (wAnim > W - 80) {
        clearInterval(interval);
        ctx.shadowColor = 'black'; ctx.shadowBlur = 20; ctx.shadowOffsetX = 10; ctx.shadowOffsetY = 10;
        ctx.stroke();
        ctx.fillStyle = 'black'; ctx.textAlign = 'left';
        for (var l = 0; l < n; l++) { ctx.fillText(outLines[l], 50, top + lineHeight * (l + 1)); }
        messagePlayAudio(typeMessage);
        goURL(url, timeOnMessage, target, typeMessage, tiTimeType);
      }
    }, 1);
  }
  if (typeMessage == 'Error') { backAct(timeOnMessage, oldTypeGame); }
  if (typeMessage == 'Time' && tiTimeType == 1) { timeAct = timeIni; backTime(timeOnMessage); backAct(timeOnMessage, oldTypeGame); }
  if (typeMessage == 'Time' && tiTimeType == 2) { backSol(timeOnMessage, oldTypeGame); }
  sendMoodle(typeMessage);
}
function goURL(url, seg, tar, tM, tT) {
  var state;
  if (tM == 'Ok') { state = 'ok'; }
  if (tM == 'Attempts' || tM == 'Error') { state = 'erro'; }
  if (tM == 'Time') { state = 'temp'; }
  if (tiAval) { packageCall('actualizaInfoAct', [score, attempts, state]); }
  newWin = setTimeout(function() { opURL(url, seg, tar, tM, tT); }, seg * 1000);
}
function opURL(url, seg, tar, tM, tT) {
  if (url != '') { window.open(url, tar); }
  if (tM == 'Ok' && goURLNext) { packageCall('avanza'); }
  if (tM == 'Attempts' && goURLRepeat) { packageCall('recarga'); }
  if (tM == 'Time' && tT == 0 && goURLRepeat) { packageCall('recarga'); }
  if (tM == 'Time' && tT == 2 && goURLRepeat) { packageCall('recarga'); }
}
function messagePlayAudio(typeMessage) { if (typeMessage == 'Time') { playPageSound(document.getElementById('audioTempo')); } }
// A browser may refuse to play a sound the pupil did not start; the page then goes on silent,
// with no error left uncaught.
function playPageSound(audio) {
  if (audio == null) { return; }
  var playing = audio.play();
  if (playing && playing.catch) { playing.catch(function() {}); }
}
function backAct(seg, oldTypeGame) { setTimeout(function() { paintBack(); isShowMessage = false; $('#plexonActCanvas').css({'z-index': 0, 'visibility': 'hidden'}); typeGame = oldTypeGame; }, seg * 1000); }
function backTime(seg) { setTimeout(function() { timeInterval = setInterval("paintTab()", 1000); isShowMessage = false; }, seg * 1000); }
function backSol(seg, oldTypeGame) { setTimeout(function() { showSol(oldTypeGame); }, seg * 1000); }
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
  ctx.font = '24px ' + fMenssage;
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
    paintBack(); if (e) { e.preventDefault(); } focusFirstCell();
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
function cssColors() {
  $('body').css('background-color', colorBack); $('#plexonMain').css({'color': colorText, 'font-family': fEnun}); $('#plexonAct').css('font-family', fActi); $('#plexonTag').css('font-family', fActi);
  var sheet = document.styleSheets[0];
  if (sheet) {
    try {
      sheet.insertRule('label:before {background-color: ' + colorButton + ';}', 0);
      sheet.insertRule('input[type=checkbox]:checked + label:before {color: ' + colorBack + ';}', 0);
    } catch (e) {}
  }
}
// Inside a package the page tells the package page (its parent) when a run starts and ends, and
// asks it to go on or to show the activity again. A package opened from the disk is of another
// origin than its pages, so no function of it can be called: the call goes as a message, which
// the package page takes only from the activity it shows. Served, the message goes to this
// page's own origin only; a page from the disk has none that a message could name.
function packageCall(call, args) {
  if (window.parent == null || window.parent === window) { return; }
  window.parent.postMessage({ plexon: 'package-call', call: call, args: args || [] },
                            /^https?:$/.test(location.protocol) ? location.origin : '*');
}
