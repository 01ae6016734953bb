var freeMode = {{FREE_MODE}};
var startButton = {{START_BUTTON}};
var statementSound = {{STATEMENT_SOUND}};
var enterSound = {{ENTER_SOUND}};
var moodleMode = {{MOODLE}};
var dotGrid = {{DOT_GRID}}; var gridColor = "{{GRID_COLOR}}"; var gridWidth = {{GRID_WIDTH}};
var showMiniature = {{MINIATURE}}; var miniatureFill = "{{MINIATURE_FILL}}"; var miniatureLine = "{{MINIATURE_LINE}}";
var showGuide = {{GUIDE}}; var guideFill = "{{GUIDE_FILL}}"; var guideLine = "{{GUIDE_LINE}}"; var guideOutlines = {{GUIDE_OUTLINES}}; var guideOpacity = "{{GUIDE_OPACITY}}";
var solutionOnTime = {{SOLUTION_ON_TIME}};
var isPlayEnu = false;
// Set once the activity has ended (solved, attempts used up, or a time-out
// that does not restart): no press, drag, turn or key moves a piece any more.
var ended = false;
var svgNS = 'http://www.w3.org/2000/svg';
var pieceIds = ['gt1', 'gt2', 'gt3', 'gt4', 'gt5', 'gt6', 'gt7'];
function playAudio(element) {
  if (element == null) { return; }
  var played = element.play();
  if (played && played.catch) { played.catch(function() {}); }
}
function inputBlocked() { return ended || typeGame == 99; }
function overlayLabel(text) { $('#plexonActCanvas').attr('aria-label', text); }
// The nearest multiple of 10, a half rounded upward.
function onGrid(v) { return Math.floor(v / 10 + 0.5) * 10; }
function pointsOf(piece) {
  return piece.getAttribute('points').trim().split(/\s+/).map(function(pair) {
    var xy = pair.split(','); return [parseFloat(xy[0]), parseFloat(xy[1])];
  });
}
function setPoints(piece, points) {
  piece.setAttribute('points', points.map(function(p) { return p[0] + ',' + p[1]; }).join(' '));
}
// Turns the piece by 45 degrees clockwise on the screen about (rx, ry), every corner back on the grid.
function turnAbout(piece, rx, ry) {
  setPoints(piece, pointsOf(piece).map(function(p) {
    var dx = p[0] - rx; var dy = p[1] - ry;
    return [onGrid(rx + dx * 0.707 - dy * 0.707), onGrid(ry + dx * 0.707 + dy * 0.707)];
  }));
}
// The pointer in the play area's own pixels, wherever the area sits on the page.
function areaPoint(e) {
  var box = document.getElementById('playArea').getBoundingClientRect();
  return [e.clientX - box.left, e.clientY - box.top];
}
function initAct() {
  if (statementSound) {
    var enu = document.getElementById('audioEnu');
    if (enterSound) { playAudio(enu); isPlayEnu = true; }
    enu.addEventListener('ended', function() { enu.currentTime = 0; isPlayEnu = false; });
  }
  if (tiAval) { packageCall('iniciaActividade'); }
  if (startButton && tiTime && tiButtonTime) { paintButtonTime(); }
  cssColors(); addElements();
  if (showMiniature) { drawFigure(); }
  if (showGuide) { drawGuide(); }
  upElements();
  ['touchstart', 'touchmove', 'touchend', 'touchcancel'].forEach(function(type) {
    // Not passive: a finger on a piece drags it instead of scrolling the page.
    document.addEventListener(type, touchHandler, { capture: true, passive: false });
  });
  if (freeMode) { $('#buttonOk').remove(); }
  $('.figure').on('mousedown', pressPiece);
  $('.figure').on('keydown', keyPiece);
  pieceIds.forEach(function(id, k) {
    var piece = document.getElementById(id);
    piece.setAttribute('tabindex', 0);
    piece.setAttribute('role', 'button');
    piece.setAttribute('aria-label', '' + (k + 1));
    // Taps of a finger only: a quick double click of the mouse is two corner presses, not a turn.
    new Hammer(piece).on('doubletap', function(e) { if (e.pointerType != 'mouse') { touchrotate(id); } });
  });
  if (moodleMode) { startMoodle(); }
}
// A double tap turns the piece about its last corner.
function touchrotate(id) {
  if (inputBlocked()) { return; }
  var piece = document.getElementById(id);
  var points = pointsOf(piece); var last = points[points.length - 1];
  turnAbout(piece, last[0], last[1]);
}
// A finger on a piece acts as the mouse: its press, moves and release reach the piece.
function touchHandler(event) {
  var touch = event.changedTouches[0];
  if (!touch || !$(touch.target).hasClass('figure')) { return; }
  var type = { touchstart: 'mousedown', touchmove: 'mousemove', touchend: 'mouseup' }[event.type];
  if (type) {
    touch.target.dispatchEvent(new MouseEvent(type, { bubbles: true, cancelable: true, view: window,
      screenX: touch.screenX, screenY: touch.screenY, clientX: touch.clientX, clientY: touch.clientY, button: 0 }));
  }
  event.preventDefault();
}
function addElements() {
  var area = document.getElementById('playArea');
  if (dotGrid) {
    for (var i = 0; i < 40; i++) {
      for (var j = 0; j < 40; j++) {
        var dot = document.createElementNS(svgNS, 'circle');
        dot.setAttribute('cx', 10 * i); dot.setAttribute('cy', 10 * j); dot.setAttribute('r', gridWidth);
        dot.setAttribute('fill', gridColor);
        area.appendChild(dot);
      }
    }
    return;
  }
  var d = '';
  for (var k = 0; k <= 40; k++) { d += 'M0 ' + (10 * k) + ' L400 ' + (10 * k) + ' M' + (10 * k) + ' 0 L' + (10 * k) + ' 400 '; }
  var lines = document.createElementNS(svgNS, 'path');
  lines.setAttribute('d', d); lines.setAttribute('stroke', gridColor);
  lines.setAttribute('stroke-width', gridWidth + 'px'); lines.setAttribute('fill', 'none');
  area.appendChild(lines);
}
function upElements() {
  var area = document.getElementById('playArea');
  for (var k = 7; k >= 1; k--) { area.appendChild(document.getElementById('gt' + k)); }
}
function figureGroup(id, shapes, fill, line, lineWidth, opacity) {
  var group = document.createElementNS(svgNS, 'g');
  group.setAttribute('id', id); group.setAttribute('fill-opacity', opacity);
  shapes.forEach(function(points) {
    var polygon = document.createElementNS(svgNS, 'polygon');
    polygon.setAttribute('points', points);
    polygon.setAttribute('style', 'fill:' + fill + '; stroke:' + line + '; stroke-width:' + lineWidth + 'px;');
    group.appendChild(polygon);
  });
  document.getElementById('playArea').appendChild(group);
}
function drawFigure() {
  figureGroup('sample', [f1, f2, f3, f4, f5, f6, f7], miniatureFill, miniatureLine, 1, '1');
}
function drawGuide() {
  figureGroup('guide', [s1, s2, s3, s4, s5, s6, s7], guideFill, guideOutlines ? guideLine : guideFill,
              guideOutlines ? 1 : 0, guideOpacity);
}
// A press near a corner turns the piece about that corner; anywhere else it starts a drag.
function pressPiece(e) {
  if (inputBlocked() || e.button != 0) { return; }
  e.preventDefault();
  var piece = this;
  piece.parentNode.appendChild(piece);
  var at = areaPoint(e); var turn = null;
  pointsOf(piece).forEach(function(p) {
    if ((at[0] - p[0]) * (at[0] - p[0]) + (at[1] - p[1]) * (at[1] - p[1]) < 400) { turn = p; }
  });
  if (turn) { turnAbout(piece, turn[0], turn[1]); return; }
  selectElement(piece, e);
}
function selectElement(piece, e) {
  selectedElement = piece;
  currentX = e.clientX; currentY = e.clientY;
  var transform = piece.getAttribute('transform');
  currentMatrix = transform.slice(7, -1).split(' ').map(parseFloat);
  $(document).on('mousemove', moveElement).on('mouseup', deselectElement);
}
function moveElement(e) {
  if (!selectedElement) { return; }
  if (inputBlocked()) { deselectElement(); return; }
  currentMatrix[4] += e.clientX - currentX; currentMatrix[5] += e.clientY - currentY;
  selectedElement.setAttribute('transform', 'matrix(' + currentMatrix.join(' ') + ')');
  currentX = e.clientX; currentY = e.clientY;
}
function deselectElement(e) {
  if (!selectedElement) { return; }
  // The piece lands where the pointer was let go, also when a last move went unreported.
  if (e && e.clientX !== undefined && !inputBlocked()) { moveElement(e); }
  $(document).off('mousemove', moveElement).off('mouseup', deselectElement);
  actPoints();
  selectedElement = 0;
}
// The dragged piece's corners take its offset, each on the nearest grid point.
function actPoints() {
  var e = currentMatrix[4]; var f = currentMatrix[5];
  setPoints(selectedElement, pointsOf(selectedElement).map(function(p) { return [onGrid(p[0] + e), onGrid(p[1] + f)]; }));
  selectedElement.setAttribute('transform', 'matrix(1 0 0 1 0 0)');
}
// Without a pointer: the arrows move the focused piece one grid step, the
// space bar or Enter turns it about its last corner.
function keyPiece(e) {
  var steps = { 37: [-10, 0], 38: [0, -10], 39: [10, 0], 40: [0, 10] }[e.keyCode];
  if (!steps && e.keyCode != 32 && e.keyCode != 13) { return; }
  e.preventDefault();
  if (inputBlocked()) { return; }
  if (steps) {
    setPoints(this, pointsOf(this).map(function(p) { return [p[0] + steps[0], p[1] + steps[1]]; }));
  } else {
    touchrotate(this.id);
  }
}
function randomSort() {}
// Moves the covered points to the top-left corner; a table covering nothing stays as it is.
function alignTable(table) {
  var any = table.some(function(row) { return row.indexOf(1) >= 0; });
  if (!any) { return table; }
  var t = table.map(function(row) { return row.slice(); });
  while (t.every(function(row) { return row[0] == 0; })) { t.forEach(function(row) { row.shift(); row.push(0); }); }
  while (t[0].indexOf(1) < 0) { t.shift(); t.push(new Array(41).fill(0)); }
  return t;
}
function endGame() { ended = true; }
function isCorrect() {
  if (freeMode || inputBlocked()) { return; }
  var canvas = document.getElementById('testCanvas'); var ctx = canvas.getContext('2d');
  ctx.fillStyle = 'white'; ctx.fillRect(0, 0, 420, 420);
  ctx.lineWidth = 3; ctx.strokeStyle = 'black'; ctx.fillStyle = 'black';
  pieceIds.forEach(function(id) {
    var points = pointsOf(document.getElementById(id));
    ctx.beginPath(); ctx.moveTo(points[0][0], points[0][1]);
    for (var k = 1; k < points.length; k++) { ctx.lineTo(points[k][0], points[k][1]); }
    ctx.closePath(); ctx.fill(); ctx.stroke();
  });
  var pixels = ctx.getImageData(0, 0, 401, 401).data;
  testMatrix = [];
  for (var i = 0; i <= 40; i++) {
    testMatrix.push([]);
    for (var j = 0; j <= 40; j++) { testMatrix[i].push(pixels[(10 * i * 401 + 10 * j) * 4] == 0 ? 1 : 0); }
  }
  var built = alignTable(testMatrix); var target = alignTable(matrix);
  var same = built.every(function(row, i) { return row.every(function(v, j) { return v == target[i][j]; }); });
  if (same) {
    score = score + scoreInc; timeAct = timeAct + timeBon; successes = successes + 1; ended = true;
    overlayLabel(messageOk); showMessage('Ok'); $('#buttonOk').remove();
    return;
  }
  wrongAnswer();
}
// After a time-out that shows the solution: the pieces go and the figure shows, opaque.
function showSol() {
  if (!solutionOnTime) { return; }
  ended = true;
  $('.figure').remove(); $('#guide').remove();
  figureGroup('guide', [s1, s2, s3, s4, s5, s6, s7], guideFill, guideLine, 1, '1');
}
function paintBack() {}
function TangramWords(input) { return decodeURIComponent(escape(window.atob(input))); }
Object.defineProperty(Array.prototype, 'in_array', { enumerable: false, value: function(value) { return this.indexOf(value) >= 0; } });
