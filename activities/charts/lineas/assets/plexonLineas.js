var chartKind = {{CHART_KIND}}; var exercise = {{EXERCISE}};
var statementSound = {{STATEMENT_SOUND}}; var enterSound = {{ENTER_SOUND}}; var moodle = {{MOODLE}};
var startButton = {{START_BUTTON}}; var webFont = {{WEB_FONT}};
var axisFont = {{AXIS_FONT}}; var activityFont = {{ACTIVITY_FONT}};
var labelColor = "{{X_COLOR}}"; var yTitle = {{Y_TITLE}}; var yTitleColor = "{{Y_COLOR}}"; var yTitleSize = {{Y_SIZE}};
var seriesColors = ["{{S1_COLOR}}", "{{S2_COLOR}}", "{{S3_COLOR}}"];
var valueLabels = {{VALUE_LABELS}}; var lockRight = {{LOCK_RIGHT}}; var solutionOnTime = {{SHOW_SOLUTION}};
var isPlayEnu = false;
// Set once the chart is right, the attempts are used up or the time is out
// (unless it starts again): no drag, key or list changes anything after it.
var ended = false;
// The learner moves the points in exercises 1, 3 and 4.
var dragging = exercise == 1 || exercise == 3 || exercise == 4;
// The named series in order: their number, data, point positions and states,
// true values and the id start of their keyboard rings.
var series = [];
var svgNS = 'http://www.w3.org/2000/svg';
function inputBlocked() { return ended || typeGame == 99; }
function overlayLabel(text) { $('#plexonActCanvas').attr('aria-label', text); }
function endGame() {
  ended = true; stateMouse = -1; selectedG = 0;
  $('#plexonData select').prop('disabled', true);
}
function playAudio(element) {
  if (element == null) { return; }
  var played = element.play();
  if (played && played.catch) { played.catch(function() {}); }
}
function initAct() {
  if (statementSound) {
    var enu = document.getElementById('audioEnu');
    if (enu != null) {
      if (enterSound) { playAudio(enu); isPlayEnu = true; }
      enu.addEventListener('ended', function() { enu.currentTime = 0; isPlayEnu = false; });
    }
  }
  initGraph();
  if (tiAval) { packageCall('iniciaActividade'); }
  if (startButton && tiTime && tiButtonTime) { paintButtonTime(); }
  $(graph).attr('tabindex', 0);
  var layer = $('#s_pointer');
  if (layer.length) {
    layer.css({ position: 'absolute', 'z-index': 50, 'pointer-events': 'none', left: graph.offsetLeft + 'px',
                top: graph.offsetTop + 'px', width: graph.width + 'px', height: graph.height + 'px' });
    layer.hide();
    // The rings are for the keyboard: the pointer hides them, a key on the chart shows them.
    $(document).on('mousemove', function() { layer.hide(); });
    $(graph).on('keydown', function(e) { if (e.keyCode != 9) { layer.show(); } });
    layer.on('keydown', 'circle', keyPoint);
  }
  // No list changes while a message shows or once the game is over.
  $('#plexonData select').on('mousedown keydown', function(e) {
    if (e.keyCode == 9) { return; }
    if (inputBlocked()) { e.preventDefault(); }
  });
  if (moodle) { startMoodle(); }
}
function collectSeries() {
  if (typeof data != 'undefined') { series.push({ number: 1, data: data, points: dPoints, states: dPointsState, truth: c1, ring: 'c_point' }); }
  if (typeof data2 != 'undefined') { series.push({ number: 2, data: data2, points: dPoints2, states: dPoints2State, truth: c2, ring: '2_point' }); }
  if (typeof data3 != 'undefined') { series.push({ number: 3, data: data3, points: dPoints3, states: dPoints3State, truth: c3, ring: '3_point' }); }
}
function seriesNumbered(number) {
  for (var i = 0; i < series.length; i++) { if (series[i].number == number) { return series[i]; } }
  return null;
}
function pointCount() { return series.length ? series[0].data.values.length : 0; }
function pointX(number, k) {
  if (chartKind == 0) { return getXPixel(k); }
  return [getXPixel1, getXPixel2, getXPixel3][number - 1](k);
}
// The pointer on the graph canvas, wherever the canvas sits on the page.
function canvasPoint(e) {
  var box = graph.getBoundingClientRect();
  return { x: e.clientX - box.left, y: e.clientY - box.top };
}
function isHit(point) {
  return point.x - 4 < mouseX && mouseX < point.x + 3 && point.y - 3 < mouseY && mouseY < point.y + 4;
}
// The highest value a point can take: the last value step from the axis start within maxY.
function topValue() { return iniAxe + Math.floor((maxY - iniAxe) / yStepDiv) * yStepDiv; }
// Point k of s takes value v, kept on the value steps between the axis start and its top.
function setPoint(s, k, v) {
  v = iniAxe + Math.round((v - iniAxe) / yStepDiv) * yStepDiv;
  v = Math.max(iniAxe, Math.min(topValue(), v));
  s.data.values[k].Y = v;
  s.points[k].y = getYPixel(v);
}
function initGraph() {
  graph = document.getElementById('plexonGraph');
  axes = document.getElementById('plexonAxes');
  var context = axes.getContext('2d');
  context.lineWidth = 2; context.strokeStyle = '#333'; context.font = axisFont; context.textAlign = 'center';
  var widest = 0;
  for (var v = iniAxe; v <= maxY; v += yStep) { widest = Math.max(widest, context.measureText(String(v)).width); }
  xPadding = widest + 30;
  if (chartKind == 1) { wBar = xPadding / nBar; }
  collectSeries();
  series.forEach(function(s) {
    for (var k = 0; k < s.data.values.length; k++) {
      s.points.push({ x: pointX(s.number, k), y: getYPixel(s.data.values[k].Y) });
      s.states.push(0);
    }
  });
  if (dragging) {
    $(graph).on('mousemove', function(e) {
      var at = canvasPoint(e); mouseX = at.x; mouseY = at.y;
      var over = false;
      series.forEach(function(s) { s.points.forEach(function(p) { if (isHit(p)) { over = true; } }); });
      graph.style.cursor = over ? 'pointer' : 'default';
    });
    // A dragged point follows the pointer beyond the chart's edges too, held at the axis's ends.
    $(document).on('mousemove', function(e) {
      if (stateMouse == -1 || inputBlocked()) { return; }
      var at = canvasPoint(e); mouseX = at.x; mouseY = at.y;
      setPoint(seriesNumbered(selectedG), stateMouse, getYValue(mouseY));
      drawGraph();
    });
    $(graph).on('mousedown', function(e) {
      if (inputBlocked()) { return; }
      var at = canvasPoint(e); mouseX = at.x; mouseY = at.y;
      series.forEach(function(s) {
        for (var k = 0; k < s.points.length; k++) {
          if (isHit(s.points[k])) { s.states[k] = 1; stateMouse = k; selectedG = s.number; } else { s.states[k] = 0; }
        }
      });
      drawGraph();
    });
    // A drag ends wherever the button is released.
    $(document).on('mouseup', function() {
      if (stateMouse == -1) { return; }
      series.forEach(function(s) { for (var k = 0; k < s.states.length; k++) { s.states[k] = 0; } });
      stateMouse = -1; selectedG = 0;
      drawGraph();
    });
  }
  // A web font draws nothing until it has had the time to load.
  if (webFont) { setTimeout(drawAxes, 3000); } else { drawAxes(); }
}
function drawAxes() {
  var context = axes.getContext('2d');
  var W = axes.width, Hh = axes.height;
  context.clearRect(0, 0, W, Hh);
  context.lineWidth = 2; context.strokeStyle = '#333'; context.font = axisFont;
  context.beginPath(); context.moveTo(xPadding, 0); context.lineTo(xPadding, Hh); context.stroke();
  context.textAlign = 'right'; context.textBaseline = 'middle';
  for (var v = iniAxe; v <= maxY; v += yStep) {
    context.font = axisFont;
    context.fillText(String(v), xPadding - 5, getYPixel(v));
    if (v != 0) {
      context.font = '8px ' + activityFont;
      for (var x = xPadding; x < W; x += 4) { context.fillText('.', x, getYPixel(v) - 1); }
    }
  }
  context.lineWidth = 1; context.strokeStyle = 'black';
  context.beginPath(); context.moveTo(xPadding, getYPixel(iniAxe)); context.lineTo(W, getYPixel(iniAxe)); context.stroke();
  context.fillStyle = labelColor; context.font = axisFont; context.textAlign = 'center';
  for (var k = 0; k < pointCount(); k++) {
    context.fillText(series[0].data.values[k].X, getXPixel(k), Hh - yPadding + hFont + 5);
  }
  if (yTitle != '') {
    context.save();
    context.fillStyle = yTitleColor; context.font = yTitleSize + 'px ' + activityFont;
    context.translate(10, 10); context.rotate(-Math.PI / 2);
    context.textAlign = 'right'; context.textBaseline = 'top';
    context.fillText(yTitle, 0, 0);
    context.restore();
  }
  drawGraph();
}
function drawGraph() {
  var context = graph.getContext('2d');
  context.clearRect(0, 0, graph.width, graph.height);
  series.forEach(function(s) {
    var colour = seriesColors[s.number - 1];
    context.fillStyle = colour; context.strokeStyle = colour;
    if (chartKind == 0) {
      context.lineWidth = 2; context.beginPath();
      for (var k = 0; k < s.points.length; k++) {
        if (k == 0) { context.moveTo(getXPixel(k), getYPixel(s.data.values[k].Y)); } else { context.lineTo(getXPixel(k), getYPixel(s.data.values[k].Y)); }
      }
      context.stroke();
    } else {
      var base = getYPixel(iniAxe);
      for (var b = 0; b < s.points.length; b++) {
        var top = getYPixel(s.data.values[b].Y);
        context.fillRect(s.points[b].x, Math.min(base, top), wBar, Math.abs(base - top));
      }
    }
    for (var i = 0; i < s.points.length; i++) {
      var point = s.points[i];
      var ink = s.states[i] == 1 ? colorSele : colorText;
      if (valueLabels) {
        var text = String(s.data.values[i].Y);
        context.font = (hFont - 2) + 'pt sans-serif'; context.textAlign = 'left'; context.textBaseline = 'alphabetic';
        var width = context.measureText(text).width;
        context.save();
        context.globalAlpha = 0.5; context.fillStyle = colorBack;
        context.fillRect(point.x - 5, point.y - 2 * hFont - 2, width + 10, hFont + 4);
        context.restore();
        context.lineWidth = 0.5; context.strokeStyle = colorText;
        context.strokeRect(point.x - 5, point.y - 2 * hFont - 2, width + 10, hFont + 4);
        context.fillStyle = ink;
        context.fillText(text, point.x, point.y - hFont);
      }
      context.fillStyle = valueLabels ? ink : colorText;
      context.beginPath(); context.arc(point.x, point.y, 4, 0, 2 * Math.PI); context.fill();
      placeRing(s, i, point);
    }
  });
}
// The keyboard ring of point k of s, made the first time and moved with its point.
function placeRing(s, k, point) {
  var layer = document.getElementById('s_pointer');
  if (layer == null) { return; }
  var ring = document.getElementById(s.ring + k);
  if (ring == null) {
    ring = document.createElementNS(svgNS, 'circle');
    ring.setAttribute('class', s.ring); ring.setAttribute('id', s.ring + k);
    ring.setAttribute('r', 5); ring.setAttribute('fill', 'none'); ring.setAttribute('stroke', 'red');
    ring.setAttribute('stroke-width', 2); ring.setAttribute('opacity', 0.8);
    ring.setAttribute('tabindex', 0); ring.style.cursor = 'pointer';
    layer.appendChild(ring);
  }
  ring.setAttribute('cx', point.x); ring.setAttribute('cy', point.y);
}
// Up and Down on a focused ring move its point one value step, within the axis like the mouse.
function keyPoint(e) {
  if (e.keyCode != 38 && e.keyCode != 40) { return; }
  e.preventDefault(); e.stopPropagation();
  if (inputBlocked()) { return; }
  var s = seriesNumbered(this.id.charAt(0) == 'c' ? 1 : parseInt(this.id.charAt(0), 10));
  var k = parseInt(this.id.substring(7), 10);
  setPoint(s, k, s.data.values[k].Y + (e.keyCode == 38 ? yStepDiv : -yStepDiv));
  drawGraph();
  this.focus();
}
function getXPixel(k) { return ((graph.width - xPadding) / pointCount()) * k + xPadding * 1.5 + 5; }
function getXPixel1(k) { return getXPixel(k) - xPadding / 2; }
function getXPixel2(k) { return getXPixel1(k) + wBar; }
function getXPixel3(k) { return getXPixel1(k) + 2 * wBar; }
function getYPixel(v) { return (graph.height - yPadding) - (graph.height - yPadding) * (v - iniAxe) / (maxY - iniAxe); }
// The value under pixel row p, on the value steps counted from the axis start.
function getYValue(p) {
  var v = maxY - p * (maxY - iniAxe) / (graph.height - yPadding);
  return iniAxe + Math.round((v - iniAxe) / yStepDiv) * yStepDiv;
}
function randomSort() {}
function trueValue(s, k) { return parseInt(LineasWords(s.truth[k]), 10); }
function isCorrect() {
  if (exercise < 2 || inputBlocked()) { return; }
  var correct = true;
  series.forEach(function(s) {
    for (var k = 0; k < s.points.length; k++) {
      var y = parseInt(s.data.values[k].Y, 10);
      var list = document.getElementById(s.number + '_' + (k + 1));
      var chosen = list != null && list.tagName == 'SELECT' ? parseInt(list.value, 10) : NaN;
      if (exercise == 2) {
        if (y == chosen) { if (lockRight) { list.disabled = true; } } else { correct = false; }
      } else if (exercise == 3) {
        if (y != trueValue(s, k)) { correct = false; }
      } else {
        var truth = trueValue(s, k);
        if (y == truth && chosen == truth) { if (lockRight) { list.disabled = true; } } else { correct = false; }
      }
    }
  });
  if (correct) {
    score = score + scoreInc; successes = successes + 1; timeAct = timeAct + timeBon;
    endGame();
    overlayLabel(messageOk);
    showMessage('Ok');
    $('#buttonOk').remove();
    return;
  }
  wrongAnswer();
}
function showSol(oldTypeGame) {
  if (!solutionOnTime) { return; }
  series.forEach(function(s) {
    for (var k = 0; k < s.points.length; k++) {
      var truth = trueValue(s, k);
      s.data.values[k].Y = truth; s.points[k].y = getYPixel(truth);
      // Every answer list there is shows its value, locked.
      var list = document.getElementById(s.number + '_' + (k + 1));
      if (list != null && list.tagName == 'SELECT') { list.value = String(truth); list.disabled = true; }
    }
  });
  drawGraph();
}
function paintBack() {}
function LineasWords(input) { return decodeURIComponent(escape(window.atob(input))); }
Object.defineProperty(Array.prototype, 'in_array', { configurable: true, writable: true, value: function(x) {
  for (var i = 0; i < this.length; i++) { if (this[i] == x) { return true; } }
  return false;
} });
