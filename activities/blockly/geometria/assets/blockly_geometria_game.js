var startButton = {{START_BUTTON}};
var statementSound = {{STATEMENT_SOUND}};
var enterSound = {{ENTER_SOUND}};
var moodleMode = {{MOODLE}};
// Drawing mode: nothing is judged, the refresh button clears the surface.
var drawingMode = {{DRAWING}};
var pointColor = 'rgb({{POINT_RGB}})'; var pointWidth = '0.{{POINT_WIDTH}}px'; var lineColor = 'rgb({{LINE_RGB}})';
var isPlayEnu = false;
// The longest queue a program may fill; a program that asks for more ends as a failed run.
var queueLimit = {{QUEUE_LIMIT}};
// ended: the figure was right, the attempts are used up or the time ran out; OK does nothing any
// more. playing: a run is asked for, plays or shows its result; OK and refresh wait for it.
var ended = false; var playing = false; var stepTimer = null;
var svgNS = 'http://www.w3.org/2000/svg';
Object.defineProperty(Array.prototype, 'in_array', { value: function(item) { for (var k = 0; k < this.length; k++) { if (this[k] == item) { return true; } } return false; }, enumerable: false, configurable: true, writable: true });
function playAudio(element) {
  if (element == null) { return; }
  var played = element.play();
  if (played && played.catch) { played.catch(function() {}); }
}
function overlayLabel(text) { $('#plexonActCanvas').attr('aria-label', text); }
function twoDigits(n) { return n < 10 ? '0' + n : '' + n; }
function surface() { return document.getElementById('svgt') || document.querySelector('#grid svg'); }
function initAct() {
  if (statementSound) {
    var enu = document.getElementById('audioEnu');
    if (enterSound) { playAudio(enu); isPlayEnu = true; }
    enu.addEventListener('ended', function() { enu.currentTime = 0; isPlayEnu = false; });
  }
  if (tiAval) { packageCall('iniciaActividade'); }
  if (startButton && tiTime && tiButtonTime) { paintButtonTime(); }
  if (drawingMode) { paintRefresh(); }
  listenToTouches();
  var turtle = document.getElementById('obj01');
  turtle.setAttribute('r', step / 2);
  var svg = surface();
  for (var z = 1; z < 100 / step; z++) {
    for (var i = 1; i < 100 / step; i++) {
      var dot = document.createElementNS(svgNS, 'circle');
      dot.setAttribute('id', 'p_' + twoDigits(i) + twoDigits(z));
      dot.setAttribute('cx', i * step); dot.setAttribute('cy', z * step); dot.setAttribute('r', 0.2);
      dot.setAttribute('stroke', pointColor); dot.setAttribute('stroke-width', pointWidth);
      svg.insertBefore(dot, turtle);
    }
  }
  drawObj();
  if (drawingMode) {
    $('#buttonRefresh').on('mouseenter', function() { $(this).css('box-shadow', '0px 0px 0px'); removeRefresh(); })
      .on('mouseleave', function() { $(this).css('box-shadow', '4px 4px 4px rgba(50, 50, 50, 0.5)'); paintRefresh(); })
      .on('mousedown', function() { if (typeGame != 99 && !playing && !ended) { clearAll(); } });
  }
  if (moodleMode) { startMoodle(); }
}
// The OK button runs the learner's program once no run plays.
function isCorrect() {
  if (ended || typeGame == 99 || playing) { return; }
  if (run_code()) { playing = true; }
}
function adddatamove(num) {
  var steps = Math.ceil(Number(num));
  if (!(steps > 0)) { return; }
  if (datamove.length + steps > queueLimit) { throw new Error('plexonQueue'); }
  for (var k = 0; k < steps; k++) { datamove.push({ s: step, r: -1 }); }
}
function adddatarot(d, ang) {
  if (datamove.length + 1 > queueLimit) { throw new Error('plexonQueue'); }
  var turn = Number(ang); if (!isFinite(turn)) { turn = 0; }
  datamove.push({ s: -1, r: d == E ? -turn : turn });
}
// The learner's program ran into the loop trap or past the queue's limit: a failed run.
function programFailed() {
  datamove = [];
  goerror();
}
function go() {
  if (datamove.length == 0 || !godraw || ended) { playing = false; return; }
  var count = 0; var next = 0;
  stepTimer = setInterval(function() {
    if (ended) { clearInterval(stepTimer); stepTimer = null; return; }
    if (++count < 5) { return; }
    count = 0;
    var entry = datamove[next++];
    if (entry.s != -1) { move(1); } else { rot(entry.r); }
    drawObj();
    if (next >= datamove.length) {
      clearInterval(stepTimer); stepTimer = null;
      closeFigure();
    }
  }, 100);
}
// A path back within one unit of its start is closed and filled, then judged.
function closeFigure() {
  if (pointsX.length == 0 || !(Math.abs(pointsX[0] - posX) < 1 && Math.abs(pointsY[0] - posY) < 1)) { goerror(); return; }
  var d = 'M ';
  for (var k = 0; k < pointsX.length; k++) { d += pointsX[k] + ',' + pointsY[k] + ' '; }
  d += 'Z';
  $('#pathEnd').remove();
  var path = document.createElementNS(svgNS, 'path');
  path.setAttribute('id', 'pathEnd'); path.setAttribute('d', d);
  path.setAttribute('style', 'stroke:rgb(220,90,21);stroke-width:2px;fill:#ffff00;fill-opacity:0.6;fill-rule:evenodd');
  surface().insertBefore(path, document.getElementById('obj01'));
  checkAnswer();
}
// Positions are kept to a millionth so that a closed figure ends where it began.
function tidy(v) { return Math.round(v * 1e6) / 1e6; }
function move(num) {
  pointsX.push(posX); pointsY.push(posY);
  posX = tidy(posX + step * Math.cos(angle * Math.PI / 180));
  posY = tidy(posY + step * Math.sin(angle * Math.PI / 180));
  indexpoint += 1;
}
function rot(ang) {
  angle += ang;
  if (angle > 360) { angle -= 360; } else if (angle < 0) { angle += 360; }
}
function drawObj() {
  var turtle = document.getElementById('obj01'); var mark = document.getElementById('tr_obj01');
  turtle.setAttribute('cx', posX); turtle.setAttribute('cy', posY);
  mark.setAttribute('x1', posX); mark.setAttribute('y1', posY);
  mark.setAttribute('x2', tidy(posX + step / 2 * Math.cos(angle * Math.PI / 180)));
  mark.setAttribute('y2', tidy(posY + step / 2 * Math.sin(angle * Math.PI / 180)));
  if (indexpoint >= 0 && !document.getElementById('line_' + indexpoint)) {
    var line = document.createElementNS(svgNS, 'line');
    line.setAttribute('id', 'line_' + indexpoint);
    line.setAttribute('x1', pointsX[indexpoint]); line.setAttribute('y1', pointsY[indexpoint]);
    line.setAttribute('x2', posX); line.setAttribute('y2', posY);
    line.setAttribute('style', 'stroke:' + lineColor + ';stroke-width:2px');
    surface().insertBefore(line, turtle);
  }
}
// The number of runs of steps in the queue; any turn ends a run.
function numSides() {
  var sides = 0; var inRun = false;
  for (var k = 0; k < datamove.length; k++) {
    if (datamove[k].s != -1) { if (!inRun) { sides++; } inRun = true; } else { inRun = false; }
  }
  return sides;
}
function checkAnswer() {
  if (drawingMode) { playing = false; return; }
  var correct = true;
  {{CHECKS}}
  if (correct) { gook(); } else { goerror(); }
}
// A right figure: the turtle blinks, the success counts and the activity ends.
function gook() {
  var turtle = document.getElementById('obj01');
  var fills = ['#c6fc02', '#ffe500', '#759307']; var changes = 0;
  var blink = setInterval(function() {
    turtle.style.fill = fills[changes % 3];
    if (++changes < 10) { return; }
    clearInterval(blink);
    score = score + scoreInc; successes = successesMax;
    turtle.style.fill = ''; turtle.setAttribute('fill', '#ff0000');
    endGame();
    overlayLabel(messageOk); showMessage('Ok'); $('#buttonOk').remove();
  }, 200);
}
// A wrong or open figure: the turtle blinks, an attempt and points are lost, the drawing is cleared.
function goerror() {
  playing = true;
  var turtle = document.getElementById('obj01');
  var fills = ['#ff0000', '#ff7700', '#ffe500']; var ticks = 0;
  var blink = setInterval(function() {
    if (++ticks < 20) { turtle.style.fill = fills[ticks % 3]; return; }
    clearInterval(blink);
    wrongAnswer();
    clearAll();
  }, 100);
}
// Back to the start: no segments, no figure, an empty queue.
function clearAll() {
  $('[id^="line_"]').remove(); $('#pathEnd').remove();
  angle = angle0; posX = pos0X; posY = pos0Y;
  pointsX = []; pointsY = []; datamove = []; indexpoint = -1;
  var turtle = document.getElementById('obj01');
  turtle.style.fill = ''; turtle.setAttribute('fill', '#ff0000');
  drawObj(); playing = false;
}
function refreshFace(inside, outer) {
  var canvas = document.getElementById('buttonRefreshCanvas'); if (!canvas) { return; }
  var c = canvas.getContext('2d');
  c.clearRect(0, 0, 70, 70);
  c.fillStyle = inside; c.fillRect(1, 1, 68, 68);
  var g = c.createRadialGradient(34, 34, 1, 34, 34, 30);
  g.addColorStop(0, colorBack); g.addColorStop(1, outer);
  c.fillStyle = g; c.fillRect(10, 10, 50, 50);
  c.strokeStyle = colorText; c.lineWidth = 1; c.strokeRect(10, 10, 50, 50);
  c.fillStyle = colorText; c.font = 'bold 36px Verdana'; c.fillText('X', 23, 48);
}
function paintRefresh() { refreshFace(colorButton, colorSele); }
function removeRefresh() { refreshFace(colorSele, colorButton); }
function endGame() {
  ended = true; playing = false;
  if (stepTimer) { clearInterval(stepTimer); stepTimer = null; }
}
function randomSort() {}
function showSol(oldTypeGame) {}
function paintBack() {}
function Blockly_GeometriaWords(input) { return decodeURIComponent(escape(atob(input))); }
