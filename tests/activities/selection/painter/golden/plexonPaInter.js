//Creado con Plexon - plexon.example
var statementSound = false; var enterSound = false; var moodle = false;
var randomOrder = false; var markZone = true; var zoneLineWidth = 2;
var dashedZone = false; var dashLength = 2; var showWord = true;
var labelFont = "10px Verdana, Geneva, sans-serif"; var labelOpacity = 1;
var isPlayEnu = false;
var xp = 0; var yp = 0;
// Set once every zone is found or the attempts are used up.
var gameOver = false;
function playing() { return typeGame != 99 && !isShowMessage && !gameOver; }
function initAct() {
  if (statementSound) {
    var enu = document.getElementById('audioEnu');
    if (enu != null) {
      if (enterSound) { enu.play(); isPlayEnu = true; }
      enu.addEventListener('ended', function() { enu.currentTime = 0; isPlayEnu = false; });
    }
  }
  if (tiAval) { packageCall('iniciaActividade'); }
  if (tiTime && tiButtonTime) { paintButtonTime(); }
  paintBoard();
  for (var i = 0; i < polygonPoints.length; i++) {
    var polygon = new Polygon();
    polygon.numInd = i;
    for (var j = 0; j < polygonPoints[i].length; j++) { polygon.addPoint(polygonPoints[i][j].x, polygonPoints[i][j].y); }
    shapes.push(polygon);
  }
  $('#imaAct').on('mousedown', function(e) {
    if (!playing()) { return; }
    var at = windowToCanvas(e);
    isCorrect(zoneAt(at.x, at.y));
  });
  paintHelp();
  var canvas = $('#imaAct');
  $('#s_pointer').hide();
  var at = canvas.position();
  $('#s_pointer').css({ 'left': (at.left + parseInt(canvas.css('margin-left'), 10)) + 'px', 'top': (at.top + parseInt(canvas.css('margin-top'), 10)) + 'px' });
  $('body').on('mousemove', function() { $('#s_pointer').hide(); });
  canvas.attr('tabindex', '0');
  canvas.on('keydown', function(e) {
    var code = e.keyCode;
    if (code == 9) { return; }
    if (code == 13 || (code >= 37 && code <= 40)) { e.preventDefault(); }
    if (code != 37 && code != 39) { drawcross(); }
    var w = document.getElementById('imaAct').width, h = document.getElementById('imaAct').height;
    if (code == 37) { if (xp > 1) { xp = xp - 2; } drawcross(); }
    else if (code == 39) { if (xp < w - 1) { xp = xp + 2; } drawcross(); }
    else if (code == 38) { if (yp > 1) { yp = yp - 2; } drawcross(); }
    else if (code == 40) { if (yp < h - 1) { yp = yp + 2; } drawcross(); }
    else if (code == 13) { if (playing()) { isCorrect(zoneAt(xp, yp)); } }
  });
  if (moodle) { startMoodle(); }
}
function drawcross() {
  $('#s_pointer').show();
  $('#vertical').attr({ 'x1': xp, 'x2': xp });
  $('#horizontal').attr({ 'y1': yp, 'y2': yp });
  $('#c_point').attr({ 'cx': xp, 'cy': yp });
}
function paintHelp() {
  var k = game[indexGame];
  if (k == null) { return; }
  if (auMP3[k] != '' || auOGG[k] != '') {
    stopSound();
    var sound = document.getElementById('audio' + k);
    if (sound != null) { sound.play(); }
    $('#help').html(imaSound + ' <p></p>');
    $('#help p').text(PaInterWords(areaHelp[k]));
    $('#playSound').attr('tabindex', '0');
    $('#playSound').on('mousedown', function() { var s = document.getElementById('audio' + k); if (s != null) { s.play(); } });
    $('#playSound').on('keydown', function(e) { if (e.keyCode != 9) { var s = document.getElementById('audio' + k); if (s != null) { s.play(); } } });
  } else {
    $('#help').html('<p></p>');
    $('#help p').text(PaInterWords(areaHelp[k]));
  }
}
function stopSound() {
  for (var i = 0; i < area.length; i++) {
    if (auMP3[i] != '' || auOGG[i] != '') {
      var sound = document.getElementById('audio' + i);
      if (sound != null) { sound.pause(); }
    }
  }
}
function paintBoard() {
  var canvas = document.getElementById('imaAct');
  var ctx = canvas.getContext('2d');
  var picture = new Image();
  picture.onload = function() {
    ctx.drawImage(picture, 0, 0);
    for (var i = 0; i < areaSolved.length; i++) { if (areaSolved[i] == 'Y') { paintArea(i); } }
  };
  picture.src = backSrc;
}
function windowToCanvas(e) {
  var canvas = document.getElementById('imaAct');
  var x = e.x || e.clientX, y = e.y || e.clientY;
  var bbox = canvas.getBoundingClientRect();
  return { x: (x - bbox.left) * (canvas.width / bbox.width), y: (y - bbox.top) * (canvas.height / bbox.height) };
}
// The zone under (x, y): a zone of the turn asked for that is not yet found
// wins over any other, so a zone lying inside another can still be found;
// otherwise the highest-numbered zone hit; -1 for none.
function zoneAt(x, y) {
  var ctx = document.getElementById('imaAct').getContext('2d');
  var sele = -1; var wanted = -1; var turn = String(game[indexGame]);
  for (var i = 0; i < shapes.length; i++) {
    if (shapes[i].isPointInPath(ctx, x, y)) {
      sele = shapes[i].numInd;
      if (area[sele] == turn && areaSolved[sele] == 'N') { wanted = sele; }
    }
  }
  return wanted >= 0 ? wanted : sele;
}
function isCorrect(sele) {
  if (!playing()) { return; }
  var k = String(game[indexGame]);
  if (sele >= 0 && area[sele] == k) {
    if (areaSolved[sele] == 'Y') { return; }
    areaSolved[sele] = 'Y';
    paintArea(sele);
    score = score + scoreInc; timeAct = timeAct + timeBon; successes = successes + 1;
    if (!areaSolved.in_array('N')) {
      gameOver = true;
      stopSound();
      $('#plexonActCanvas').attr('aria-label', messageOk);
      showMessage('Ok');
      $('#buttonOk').remove();
      return;
    }
    var left = false;
    for (var i = 0; i < area.length; i++) { if (area[i] == k && areaSolved[i] == 'N') { left = true; } }
    if (!left) { indexGame = indexGame + 1; paintHelp(); }
    return;
  }
  var wrong = PaInterWords(areaWrong[game[indexGame]]);
  messageError = wrong != '' ? wrong : initMessageError;
  attempts = attempts + 1; score = score - scoreDec;
  if (tiAttempts && attempts > attemptsMax) {
    gameOver = true;
    $('#plexonActCanvas').attr('aria-label', messageAttempts);
    showMessage('Attempts');
  } else {
    $('#plexonActCanvas').attr('aria-label', messageError);
    showMessage('Error');
  }
}
function paintArea(zone) {
  var ctx = document.getElementById('imaAct').getContext('2d');
  ctx.save();
  if (markZone) {
    var first = true; var x0 = 0, y0 = 0;
    ctx.beginPath();
    for (var i = 0; i < points.length; i++) {
      if (points[i][2] != String(zone)) { continue; }
      var x = parseInt(points[i][0], 10), y = parseInt(points[i][1], 10);
      if (first) { ctx.moveTo(x, y); x0 = x; y0 = y; first = false; } else { ctx.lineTo(x, y); }
    }
    ctx.lineTo(x0, y0);
    ctx.closePath();
    ctx.strokeStyle = areaColor[zone];
    ctx.lineWidth = zoneLineWidth;
    ctx.setLineDash(dashedZone ? [dashLength, dashLength] : []);
    ctx.stroke();
  }
  ctx.font = labelFont;
  ctx.setLineDash([]);
  if (showWord) { paintWord(ctx, PaInterWords(areaWord[zone]), parseInt(wordPointX[zone], 10), parseInt(wordPointY[zone], 10), zone, 12); }
  ctx.restore();
}
function paintWord(ctx, word, x, y, zone, tamaFont) {
  var r = 8; var h = tamaFont + 10; var w = ctx.measureText(word).width + 20;
  ctx.save();
  ctx.fillStyle = areaColor[zone];
  ctx.globalAlpha = labelOpacity;
  ctx.strokeStyle = colorBack;
  ctx.lineWidth = 2;
  ctx.beginPath();
  ctx.moveTo(x, y);
  ctx.lineTo(x + r, y - r);
  ctx.lineTo(x + w - 3 * r, y - r);
  ctx.quadraticCurveTo(x + w - r, y - r - h / 2, x + w - 3 * r, y - r - h);
  ctx.lineTo(x - 2 * r, y - r - h);
  ctx.quadraticCurveTo(x - 4 * r, y - r - h / 2, x - 2 * r, y - r);
  ctx.lineTo(x - r, y - r);
  ctx.lineTo(x, y);
  ctx.shadowColor = '#999'; ctx.shadowBlur = 8; ctx.shadowOffsetX = 2; ctx.shadowOffsetY = 2;
  ctx.fill();
  ctx.stroke();
  ctx.shadowColor = 'transparent'; ctx.shadowBlur = 0; ctx.shadowOffsetX = 0; ctx.shadowOffsetY = 0;
  ctx.globalAlpha = 1;
  ctx.fillStyle = colorWord;
  ctx.fillText(word, x - r, y - r - 5);
  ctx.restore();
}
function randomSort() {
  var list = [];
  for (var i = 0; i < area.length; i++) { if (area[i] == String(i)) { list.push(i); } }
  game = randomOrder ? evenShuffle(list) : list;
}
function goTime() { clearInterval(timeInterval); showMessage('Time'); }
function showSol(oldTypeGame) {
  gameOver = true;
  for (var i = 0; i < area.length; i++) { paintArea(i); }
}
function paintBack() {}
function PaInterWords(input) { return decodeURIComponent(escape(window.atob(input))); }
Object.defineProperty(Array.prototype, 'in_array', { enumerable: false, configurable: true, writable: true,
  value: function(p) { for (var i = 0; i < this.length; i++) { if (this[i] == p) { return true; } } return false; } });
