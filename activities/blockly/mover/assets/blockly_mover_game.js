var startButton = {{START_BUTTON}};
var statementSound = {{STATEMENT_SOUND}};
var enterSound = {{ENTER_SOUND}};
var moodleMode = {{MOODLE}};
var isPlayEnu = false;
// The longest queue a program may fill: a board of 100 cells never needs more, and a program
// that asks for more (a huge count, a loop that only turns) ends as a failed run.
var queueLimit = {{QUEUE_LIMIT}};
// Set once the activity has ended (reached the end, attempts used up, or a time-out that does not
// restart): OK does nothing any more. playing: a run is asked for or plays; OK waits for it.
var ended = false; var playing = false; var stepTimer = null;
// Whether each cell is free, found once from the board's colours: a cell is free when it is
// filled as the start cell is (obstacles have the obstacle colour).
var freeCells = {};
Object.defineProperty(Array.prototype, 'in_array', { value: function(item) { return this.indexOf(item) >= 0; }, enumerable: false, configurable: true, writable: true });
function playAudio(element) {
  if (element == null) { return; }
  var played = element.play();
  if (played && played.catch) { played.catch(function() {}); }
}
function overlayLabel(text) { $('#plexonActCanvas').attr('aria-label', text); }
function cellOf(x, y) { return document.getElementById(col[x] + y); }
function findFreeCells() {
  var start = cellOf(pos0X, pos0Y); var startFill = start ? getComputedStyle(start).fill : '';
  for (var x = 0; x < 10; x++) {
    for (var y = 1; y <= 10; y++) { freeCells[col[x] + y] = getComputedStyle(cellOf(x, y)).fill == startFill; }
  }
}
function isFree(x, y) { return freeCells[col[x] + y] === true; }
function initAct() {
  if (statementSound) {
    var enu = document.getElementById('audioEnu');
    if (enterSound) { playAudio(enu); isPlayEnu = true; }
    enu.addEventListener('ended', function() { enu.currentTime = 0; isPlayEnu = false; });
  }
  if (tiAval) { packageCall('iniciaActividade'); }
  if (startButton && tiTime && tiButtonTime) { paintButtonTime(); }
  listenToTouches();
  findFreeCells();
  var a1 = document.getElementById('A1'); var end = cellOf(posObX, posObY); var mark = document.getElementById('obj02');
  mark.setAttribute('cx', Number(end.getAttribute('x')) + Number(a1.getAttribute('width')) / 2);
  mark.setAttribute('cy', Number(end.getAttribute('y')) + Number(a1.getAttribute('height')) / 2);
  drawObj();
  if (moodleMode) { startMoodle(); }
}
// The OK button runs the learner's program once no run plays.
function isCorrect() {
  if (ended || typeGame == 99 || playing) { return; }
  if (run_code()) { playing = true; }
}
function adddatamove(num) {
  var steps = Math.floor(Number(num));
  if (!(steps > 0)) { return; }
  if (datamove.length + steps > queueLimit) { throw new Error('plexonQueue'); }
  for (var k = 0; k < steps; k++) { datamove.push({ s: 1, r: -1 }); }
}
function adddatarot(num) {
  if (datamove.length + 1 > queueLimit) { throw new Error('plexonQueue'); }
  datamove.push({ s: -1, r: num });
}
// The cell one step from (x, y) heading d, or null off the board.
function stepFrom(x, y, d) {
  if (d == 0) { return y > 1 ? [x, y - 1] : null; }
  if (d == 1) { return x < 9 ? [x + 1, y] : null; }
  if (d == 2) { return y < 10 ? [x, y + 1] : null; }
  return x > 0 ? [x - 1, y] : null;
}
// Whether the cell beside the virtual position, turn quarters clockwise from its heading, is free.
function probe(turn) {
  getVirtualPos();
  if (px == -1 || py == -1) { return false; }
  var next = stepFrom(px, py, (dirv + turn) % 4);
  return next != null && isFree(next[0], next[1]);
}
function FR(dummy) { return probe(0); }
function ES(dummy) { return probe(3); }
function DE(dummy) { return probe(1); }
function notDone() {
  getVirtualPos();
  return !(px == -1 || py == -1 || (px == posObX && py == posObY));
}
// The learner's program ran into the loop trap or past the queue's limit: a failed run.
function programFailed() {
  datamove = [];
  goerror();
}
function go() {
  // A program without a step or a turn: the learner is told what is missing; no attempt counts.
  if (datamove.length == 0 && godraw && !ended) { playing = false; overlayLabel(messageNext); showMessage('Next'); return; }
  if (datamove.length == 0 || !godraw || ended) { datamove = []; playing = false; return; }
  var count = 0; var next = 0;
  stepTimer = setInterval(function() {
    if (ended) { clearInterval(stepTimer); stepTimer = null; return; }
    if (++count < 5) { return; }
    count = 0;
    var entry = datamove[next++];
    if (entry.s == 1) {
      if (!move(1)) { return; }
    } else {
      rot(entry.r);
    }
    drawObj();
    if (next >= datamove.length) {
      clearInterval(stepTimer); stepTimer = null;
      if (posX == posObX && posY == posObY) { gook(); } else { godraw = false; goerror(); }
    }
  }, 100);
}
// One step forward; an impossible one ends the run at once. True when the figure moved.
function move(num) {
  var next = stepFrom(posX, posY, dire);
  if (next == null || !isFree(next[0], next[1])) {
    clearInterval(stepTimer); stepTimer = null;
    godraw = false; goerror();
    return false;
  }
  posX = next[0]; posY = next[1];
  return true;
}
function rot(dir) {
  dire = dir == 0 ? (dire + 3) % 4 : (dire + 1) % 4;
  drawObj();
}
function drawObj() {
  var cell = cellOf(posX, posY); if (!cell) { return; }
  var a1 = document.getElementById('A1');
  var w = Number(a1.getAttribute('width')); var h = Number(a1.getAttribute('height'));
  var x = Number(cell.getAttribute('x')); var y = Number(cell.getAttribute('y'));
  var figure = document.getElementById('obj01'); var pointer = document.getElementById('tr_obj01');
  figure.setAttribute('cx', x + w / 2); figure.setAttribute('cy', y + h / 2);
  var place = [[x + w / 2, y, 0.6, 4.8], [x + w / 2, y + h / 2, 4.8, 0.6], [x + w / 2, y + h / 2, 0.6, 4.8], [x, y + h / 2, 4.8, 0.6]][dire];
  pointer.setAttribute('x', place[0]); pointer.setAttribute('y', place[1]);
  pointer.setAttribute('width', place[2]); pointer.setAttribute('height', place[3]);
}
function getVirtualPos() {
  px = pos0X; py = pos0Y; dirv = dire0;
  for (var k = 0; k < datamove.length && px != -1 && py != -1; k++) {
    if (datamove[k].s == 1) { move_v(1); } else { rot_v(datamove[k].r); }
  }
}
function move_v(num) {
  var next = stepFrom(px, py, dirv);
  if (next == null || !isFree(next[0], next[1])) { px = -1; py = -1; return; }
  px = next[0]; py = next[1];
}
function rot_v(dir) { dirv = dir == 0 ? (dirv + 3) % 4 : (dirv + 1) % 4; }
// The end reached: the figure blinks, then the success counts and the activity ends.
function gook() {
  var figure = document.getElementById('obj01'); var mark = document.getElementById('obj02');
  var fills = ['#c6fc02', '#ffe500', '#759307']; var changes = 0;
  mark.setAttribute('opacity', 0);
  var blink = setInterval(function() {
    figure.setAttribute('fill', fills[changes % 3]);
    if (++changes < 10) { return; }
    clearInterval(blink);
    score = score + scoreInc; successes = successesMax; godraw = true;
    figure.setAttribute('fill', '#ff0000'); mark.setAttribute('opacity', 0.9);
    endGame();
    overlayLabel(messageOk); showMessage('Ok'); $('#buttonOk').remove();
  }, 200);
}
// A failed run: the figure back at the start, an attempt and points lost.
function goerror() {
  document.getElementById('obj01').setAttribute('fill', '#ff0000');
  godraw = true; posX = pos0X; posY = pos0Y; dire = dire0;
  datamove = []; drawObj(); playing = false;
  wrongAnswer();
}
function endGame() {
  ended = true; playing = false;
  if (stepTimer) { clearInterval(stepTimer); stepTimer = null; }
}
function randomSort() {}
function showSol(oldTypeGame) {}
function paintBack() {}
function Blockly_MoverWords(input) { return decodeURIComponent(escape(atob(input))); }
