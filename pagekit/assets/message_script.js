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
  if (typeMessage == 'Ok') { text = messageOk; url = urlOk; target = goURLOk; border = borderOk;{{OK_EXTRA}} }
  if (typeMessage == 'scoMessage') { text = scoMessage; url = ''; target = ''; border = borderAttempts; }
  if (typeMessage == 'Time') { text = messageTime; url = urlTime; target = goURLTime; border = borderTime; }
  if (typeMessage == 'Error') { text = messageError; url = urlError; target = goURLError; border = borderError; }
  if (typeMessage == 'Attempts') {
    if (tiTime || tiAttempts || tiScore || tiSuccesses) { clearInterval(timeInterval); }
    text = messageAttempts; url = urlAttempts; target = goURLAttempts; border = borderAttempts;
  }{{NEXT_TEXT}}
  sayToReader(text);
  var canvas = fitActCanvas();
  $('#plexonActCanvas').css({'z-index': {{MESSAGE_LAYER}}, 'visibility': 'visible'});
  var ctx = canvas.getContext('2d');
  var font = '{{MESSAGE_FONT_SIZE}}px ' + fMenssage;
  var lineHeight = Math.max(30, {{MESSAGE_FONT_SIZE}} + 10);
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
  var keep = '{{MESSAGE_CLEAR_OF}}' ? document.querySelector('{{MESSAGE_CLEAR_OF}}') : null;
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
  if (typeMessage == 'Time' && tiTimeType == 2) { backSol(timeOnMessage, oldTypeGame); }{{NEXT_BACK}}{{SEND_MOODLE}}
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
function messagePlayAudio(typeMessage) {{{AUDIO_BRANCHES}} }
// A browser may refuse to play a sound the pupil did not start; the page then goes on silent,
// with no error left uncaught.
function playPageSound(audio) {
  if (audio == null) { return; }
  var playing = audio.play();
  if (playing && playing.catch) { playing.catch(function() {}); }
}
function backAct(seg, oldTypeGame) { setTimeout(function() { {{BACK_ACT_REDRAW}}isShowMessage = false; $('#plexonActCanvas').css({'z-index': 0, 'visibility': 'hidden'}); typeGame = oldTypeGame;{{BACK_ACT_AFTER}} }, seg * 1000); }
function backTime(seg) { setTimeout(function() { timeInterval = setInterval("paintTab()", 1000); isShowMessage = false; }, seg * 1000); }
function backSol(seg, oldTypeGame) { setTimeout(function() { showSol(oldTypeGame); }, seg * 1000); }
