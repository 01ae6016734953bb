var startButton = {{START_BUTTON}};
var statementSound = {{STATEMENT_SOUND}};
var enterSound = {{ENTER_SOUND}};
var moodleMode = {{MOODLE}};
var rotation = {{ROTATION}};
var cellOutlines = {{CELL_OUTLINES}};
var solutionOnTime = {{SOLUTION_ON_TIME}};
var isPlayEnu = false;
// Set once the activity has ended (solved, attempts used up, or a time-out
// that does not restart): no click or key paints any more.
var ended = false;
// The answer cell the keys move over, shown once a key has been used.
var keyCell = [0, 0]; var keyShown = false;
var toolCodes = ['C', 'T1', 'T2', 'T3', 'T4', '0'];
function playAudio(element) {
  if (element == null) { return; }
  var played = element.play();
  if (played && played.catch) { played.catch(function() {}); }
}
function inputBlocked() { return ended || typeGame == 99 || isShowMessage; }
function overlayLabel(text) { $('#plexonActCanvas').attr('aria-label', text); }
function gridContext() { return document.getElementById('plexonCanvasGrid').getContext('2d'); }
function rgbOf(colour) { return 'rgb(' + ('' + colour).split('/').join(',') + ')'; }
// The corners of a cell's shape in the square at (x, y) of side s.
function shapeCorners(code, x, y, s) {
  var tl = [x, y], tr = [x + s, y], br = [x + s, y + s], bl = [x, y + s];
  if (code == 'C') { return [tl, tr, br, bl]; }
  if (code == 'T1') { return [tr, br, bl]; }
  if (code == 'T2') { return [tl, tr, br]; }
  if (code == 'T3') { return [tl, tr, bl]; }
  if (code == 'T4') { return [tl, br, bl]; }
  return [];
}
function tracePath(ctx, corners) {
  ctx.beginPath(); ctx.moveTo(corners[0][0], corners[0][1]);
  for (var k = 1; k < corners.length; k++) { ctx.lineTo(corners[k][0], corners[k][1]); }
  ctx.closePath();
}
function fillShape(ctx, code, colour, x, y) {
  var corners = shapeCorners(code, x, y, wC);
  if (!corners.length) { return; }
  tracePath(ctx, corners); ctx.fillStyle = rgbOf(colour); ctx.fill();
}
// The colour a painted cell takes: the chosen swatch, or the only colour there is.
function currentColour() { return colorPalete.length ? colorPalete[actualColor] : '255/255/255'; }
function initAct() {
  if (statementSound) {
    var enu = document.getElementById('audioEnu');
    if (enterSound) { playAudio(enu); isPlayEnu = true; }
    enu.addEventListener('ended', function() { enu.currentTime = 0; isPlayEnu = false; });
  }
  if (tiAval) { packageCall('iniciaActividade'); }
  paintBoard(); initGame();
  if (startButton && tiTime && tiButtonTime) { paintButtonTime(); }
  if (moodleMode) { startMoodle(); }
}
function initGame() {
  var canvas = $('#plexonCanvasGrid');
  canvas.on('mousemove', moveOver);
  canvas.on('mousedown', pressOn);
  canvas.on('keydown', keyOn);
  canvas.on('blur', function() { if (keyShown) { keyShown = false; drawAnswer(); } });
  drawActualFig(); drawColorButtons();
}
// The pointer in the canvas's own pixels, whatever its padding and border.
function canvasPoint(e) {
  var canvas = document.getElementById('plexonCanvasGrid');
  var box = canvas.getBoundingClientRect();
  var x = (e.clientX - box.left - canvas.clientLeft) * canvas.width / canvas.clientWidth;
  var y = (e.clientY - box.top - canvas.clientTop) * canvas.height / canvas.clientHeight;
  return [x, y];
}
function toolAt(X, Y) {
  if (!(13 * wC < X && X < 21.5 * wC && Y > 11.5 * wC)) { return -1; }
  if (X < 14 * wC) { return 0; }
  for (var k = 1; k < 6; k++) {
    if (13 * wC + 1.5 * wC * k < X && X < 14 * wC + 1.5 * wC * k) { return k; }
  }
  return -1;
}
// The swatch under the point: the square each swatch is drawn on.
function swatchAt(X, Y) {
  if (colorPalete.length < 2 || !(23.5 * wC < X && X < 24.25 * wC && Y < 11 * wC)) { return -1; }
  for (var k = 0; k < colorPalete.length; k++) {
    if (10 * wC - k * wC < Y && Y < 10.75 * wC - k * wC) { return k; }
  }
  return -1;
}
function cellAt(X, Y) {
  if (!(13 * wC < X && X < 23 * wC && wC < Y && Y < 11 * wC)) { return null; }
  for (var c = 0; c < dimGrid; c++) {
    if (!(13 * wC + c * wC < X && X < 14 * wC + c * wC)) { continue; }
    for (var r = 0; r < dimGrid; r++) {
      if (wC + r * wC < Y && Y < 2 * wC + r * wC) { return [c, r]; }
    }
  }
  return null;
}
function moveOver(e) {
  var p = canvasPoint(e); var X = p[0]; var Y = p[1];
  var pointer = false;
  for (var k = 0; k < 6; k++) { butState[k] = 0; }
  var tool = toolAt(X, Y);
  if (tool >= 0) { butState[tool] = 1; pointer = true; }
  if (swatchAt(X, Y) >= 0 || (13 * wC < X && X < 23 * wC && wC < Y && Y < 11 * wC)) { pointer = true; }
  this.style.cursor = pointer ? 'pointer' : 'default';
  drawButtons();
}
function pressOn(e) {
  if (inputBlocked()) { return; }
  var p = canvasPoint(e); var X = p[0]; var Y = p[1];
  var tool = toolAt(X, Y);
  if (tool >= 0) { actualFig = tool; drawActualFig(); return; }
  var swatch = swatchAt(X, Y);
  if (swatch >= 0) { actualColor = swatch; drawActualFig(); return; }
  var cell = cellAt(X, Y);
  if (cell) { refreshCell(cell[0], cell[1]); }
}
// Keys on the focused canvas: the arrows move over the answer cells, Space
// or Enter paints the cell, 1 to 6 choose the tool and Page Up and Page
// Down the colour.
function keyOn(e) {
  var moves = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };
  var key = e.key;
  var handled = true;
  if (e.ctrlKey || e.altKey || e.metaKey) { return; }
  if (inputBlocked()) {
    if (moves[key] || key == ' ' || key == 'Enter') { e.preventDefault(); }
    return;
  }
  if (moves[key]) {
    if (keyShown) {
      keyCell = [Math.min(dimGrid - 1, Math.max(0, keyCell[0] + moves[key][0])),
                 Math.min(dimGrid - 1, Math.max(0, keyCell[1] + moves[key][1]))];
    }
  } else if (key == ' ' || key == 'Enter') {
    if (keyShown) { refreshCell(keyCell[0], keyCell[1]); }
  } else if (key >= '1' && key <= '6' && key.length == 1) {
    actualFig = parseInt(key, 10) - 1; drawActualFig();
  } else if ((key == 'PageUp' || key == 'PageDown') && colorPalete.length > 1) {
    var step = key == 'PageUp' ? 1 : colorPalete.length - 1;
    actualColor = (actualColor + step) % colorPalete.length; drawActualFig();
  } else {
    handled = false;
  }
  if (!handled) { return; }
  e.preventDefault();
  keyShown = true;
  drawAnswer();
}
function refreshCell(i, j) {
  grF2[i][j] = toolCodes[actualFig];
  // An erased cell is empty whatever colour is current.
  grC2[i][j] = actualFig == 5 ? '255/255/255' : currentColour();
  drawAnswer();
}
function paintBoard() {
  var act = $('#plexonAct');
  var message = document.getElementById('plexonActCanvas');
  message.setAttribute('width', act.css('width').replace('px', ''));
  message.setAttribute('height', act.css('height').replace('px', ''));
  var ctx = gridContext();
  ctx.beginPath();
  for (var c = 0; c < dimGrid; c++) {
    for (var r = 0; r < dimGrid; r++) {
      ctx.rect(wC + c * wC, wC + r * wC, wC, wC);
      ctx.rect(13 * wC + c * wC, wC + r * wC, wC, wC);
    }
  }
  ctx.moveTo(12 * wC, wC); ctx.lineTo(12 * wC, 11 * wC);
  ctx.lineWidth = 0.5; ctx.strokeStyle = colorText; ctx.stroke();
  for (var row = 0; row < dimGrid; row++) {
    for (var col = 0; col < dimGrid; col++) {
      if (grF[col][row] == '0') { continue; }
      if (cellOutlines) {
        ctx.beginPath(); ctx.rect(wC + col * wC, wC + row * wC, wC, wC); ctx.stroke();
      }
      fillShape(ctx, grF[col][row], grC[col][row], wC + col * wC, wC + row * wC);
    }
  }
  ctx.beginPath(); ctx.moveTo(12 * wC, wC); ctx.lineTo(12 * wC, 11 * wC);
  ctx.lineWidth = 0.5; ctx.strokeStyle = colorText; ctx.stroke();
  drawButtons();
  if (rotation) { drawAxes(); }
}
function drawAnswer() {
  var ctx = gridContext();
  ctx.lineWidth = 0.5; ctx.strokeStyle = colorText;
  for (var c = 0; c < dimGrid; c++) {
    for (var r = 0; r < dimGrid; r++) {
      ctx.beginPath(); ctx.rect(13 * wC + c * wC, wC + r * wC, wC, wC);
      ctx.fillStyle = colorBack; ctx.fill(); ctx.stroke();
    }
  }
  for (var i = 0; i < dimGrid; i++) {
    for (var j = 0; j < dimGrid; j++) { fillShape(ctx, grF2[i][j], grC2[i][j], 13 * wC + i * wC, wC + j * wC); }
  }
  if (rotation) { drawAxes(); }
  if (keyShown) {
    ctx.save(); ctx.lineWidth = 2; ctx.strokeStyle = colorSele; ctx.setLineDash([3, 2]);
    ctx.strokeRect(13 * wC + keyCell[0] * wC + 1, wC + keyCell[1] * wC + 1, wC - 2, wC - 2);
    ctx.restore();
  }
}
function drawButtons() {
  var ctx = gridContext();
  ctx.strokeStyle = colorText;
  for (var k = 0; k < 6; k++) {
    var x = 13 * wC + 1.5 * wC * k; var y = 11.5 * wC;
    ctx.clearRect(x - 1, y - 1, wC + 2, wC + 2);
    if (k < 5) {
      tracePath(ctx, shapeCorners(toolCodes[k], x, y, wC));
      ctx.fillStyle = butState[k] == 1 ? colorSele : colorButton;
      ctx.lineWidth = 0.5; ctx.fill(); ctx.stroke();
    } else {
      ctx.beginPath(); ctx.rect(x, y, wC, wC);
      ctx.moveTo(x, y); ctx.lineTo(x + wC, y + wC); ctx.moveTo(x + wC, y); ctx.lineTo(x, y + wC);
      ctx.fillStyle = colorBack; ctx.fill();
      ctx.lineWidth = butState[k] == 1 ? 2 : 1; ctx.stroke();
    }
  }
  ctx.lineWidth = 0.5;
}
function drawActualFig() {
  var ctx = gridContext();
  var x = 23.5 * wC; var y = 11.5 * wC;
  ctx.clearRect(23.25 * wC - 2, 11.25 * wC - 2, 1.5 * wC + 4, 1.5 * wC + 4);
  ctx.beginPath(); ctx.rect(23.25 * wC, 11.25 * wC, 1.5 * wC, 1.5 * wC);
  ctx.fillStyle = colorBack; ctx.fill(); ctx.lineWidth = 2; ctx.strokeStyle = colorText; ctx.stroke();
  ctx.lineWidth = 0.5;
  if (actualFig == 5) {
    ctx.beginPath(); ctx.rect(x, y, wC, wC);
    ctx.moveTo(x, y); ctx.lineTo(x + wC, y + wC); ctx.moveTo(x + wC, y); ctx.lineTo(x, y + wC);
    ctx.fillStyle = colorBack;
  } else {
    tracePath(ctx, shapeCorners(toolCodes[actualFig], x, y, wC));
    ctx.fillStyle = rgbOf(currentColour());
  }
  ctx.fill(); ctx.stroke();
}
function drawColorButtons() {
  if (colorPalete.length < 2) { return; }
  var ctx = gridContext();
  ctx.lineWidth = 0.5; ctx.strokeStyle = colorText;
  for (var k = 0; k < colorPalete.length; k++) {
    ctx.beginPath(); ctx.rect(23.5 * wC, 10 * wC - k * wC, 0.75 * wC, 0.75 * wC);
    ctx.fillStyle = rgbOf(colorPalete[k]); ctx.fill(); ctx.stroke();
  }
}
function drawAxes() {
  var ctx = gridContext();
  var axes = [[6 * wC, wC, 6 * wC, 11 * wC], [18 * wC, wC, 18 * wC, 11 * wC],
              [wC, 6 * wC, 11 * wC, 6 * wC], [13 * wC, 6 * wC, 23 * wC, 6 * wC]];
  ctx.lineWidth = 2; ctx.strokeStyle = colorText;
  axes.forEach(function(a) { ctx.beginPath(); ctx.moveTo(a[0], a[1]); ctx.lineTo(a[2], a[3]); ctx.stroke(); });
  ctx.lineWidth = 0.5;
}
function randomSort() {}
function endGame() { ended = true; }
function isCorrect() {
  if (inputBlocked()) { return; }
  var right = true;
  for (var i = 0; i < dimGrid && right; i++) {
    for (var j = 0; j < dimGrid && right; j++) {
      if (grF2[i][j].localeCompare(grF1[i][j]) != 0) { right = false; }
      else if (grF1[i][j] != '0' && grC2[i][j].localeCompare(grC1[i][j]) != 0) { right = false; }
    }
  }
  if (right) {
    score = score + scoreInc; successes = successes + 1; timeAct = timeAct + timeBon;
    endGame();
    overlayLabel(messageOk); showMessage('Ok'); $('#buttonOk').remove();
    return;
  }
  wrongAnswer();
}
function showSol(oldTypeGame) {
  if (!solutionOnTime) { return; }
  for (var i = 0; i < dimGrid; i++) {
    for (var j = 0; j < dimGrid; j++) { grF2[i][j] = grF1[i][j]; grC2[i][j] = grC1[i][j]; }
  }
  keyShown = false;
  drawAnswer();
}
function paintBack() {}
function SimetriaWords(input) { return decodeURIComponent(escape(window.atob(input))); }
Object.defineProperty(Array.prototype, 'in_array', { enumerable: false, value: function(value) {
  for (var k = 0; k < this.length; k++) { if (this[k] == value) { return true; } }
  return false;
} });
