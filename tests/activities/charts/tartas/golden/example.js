//Creado con Plexon - plexon.example
var mode = 4; var statementSound = false; var enterSound = false; var moodle = false;
var showSolution = false; var percentages = false;
var isPlayEnu=false;
var posIni=90;var incre=360/arcIni.length;
// Set once the chart is right, the attempts are used up or the time is out:
// nothing is painted, picked or checked after it.
var gameOver = false;
// The learner paints the arcs in modes 1, 3 and 4.
var painting = mode == 1 || mode == 3 || mode == 4;
function Arc(x, y, ini, end, stroke, fill) { this.x = x; this.y = y; this.ini = ini; this.end = end; this.stroke = stroke; this.fill = fill; }
function piesWords(input) { return decodeURIComponent(escape(window.atob(input))); }
function playing() { return typeGame != 99 && !isShowMessage && !gameOver; }
function endGame() {
  gameOver = true;
  $('#colorPanel select').prop('disabled', true);
}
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
  $('.bColor').attr('tabindex', 0);
  $('.bColor').on('mousedown', function() { chooseSwatch(this); });
  $('.bColor').on('keydown', function(e) { if (isAnswerKey(e)) { e.preventDefault(); chooseSwatch(this); } });
  seleColor();
  drawArcs();
  if (mode == 0 || mode == 2) { paintPie(); }
  // No list changes while a message shows or once the game is over.
  $('#colorPanel select').on('mousedown keydown', function(e) {
    if (e.keyCode == 9) { return; }
    if (!playing()) { e.preventDefault(); }
  });
  if (painting) {
    var overlay = $('#s_pointer');
    $(canvas).attr('tabindex', 0);
    overlay.css({ position: 'absolute', 'z-index': 50, 'pointer-events': 'none', left: canvas.offsetLeft + 'px',
                  top: canvas.offsetTop + 'px', width: canvas.width + 'px', height: canvas.height + 'px' });
    overlay.hide();
    // The outlines are for the keyboard: the pointer hides them, a key on the pie shows them.
    $(document).on('mousemove', function() { overlay.hide(); });
    $(canvas).on('keydown', function(e) { if (e.key != 'Tab') { overlay.show(); } });
    overlay.on('keydown', '.arc', function(e) {
      if (!isAnswerKey(e)) { return; }
      e.preventDefault();
      if (!playing()) { return; }
      var i = parseInt(this.id.substring(4), 10);
      arcFillStyles[i] = colors[indexColor];
      drawArcs();
      var next = document.getElementById('arc_' + (i + 1));
      if (next != null) { next.focus(); }
    });
    $(canvas).on('mousedown', function(e) {
      if (!playing()) { return; }
      var point = windowToCanvas(e);
      for (var i = 0; i < arcs.length; i++) {
        if (isInsideSector(point, arcs[i].x, arcs[i].y, radius, arcs[i].ini, arcs[i].end)) { arcFillStyles[i] = colors[indexColor]; }
      }
      drawArcs();
    });
  }
  if (mode != 2) {
    $(canvas).on('mousemove', function(e) {
      var point = windowToCanvas(e);
      var over = -1;
      for (var i = 0; i < arcs.length; i++) {
        var inside = isInsideSector(point, arcs[i].x, arcs[i].y, radius, arcs[i].ini, arcs[i].end);
        arcs[i].stroke = inside ? colorSele : colorText;
        if (inside) { over = i; }
      }
      drawArcs();
      if (over >= 0) { canvas.style.cursor = 'pointer'; drawA(over); } else { canvas.style.cursor = 'default'; }
    });
  }
  if (moodle) { startMoodle(); }
}
function chooseSwatch(swatch) {
  if (!playing()) { return; }
  indexColor = parseInt(swatch.id.substring(1, 3), 10);
  seleColor();
}
function seleColor() {
  if (!painting) { return; }
  for (var i = 0; i < 12; i++) {
    var swatch = $('#c' + i);
    if (swatch.length == 0) { continue; }
    if (i == indexColor) {
      swatch.removeClass('bColor').addClass('bColorSele');
      $('#p' + i).css('color', colors[i]);
    } else {
      swatch.removeClass('bColorSele').addClass('bColor');
      $('#p' + i).css('color', colorText);
    }
  }
}
function windowToCanvas(e) {
  var x = e.clientX, y = e.clientY;
  var box = canvas.getBoundingClientRect();
  return { x: (x - box.left) * (canvas.width / box.width), y: (y - box.top) * (canvas.height / box.height) };
}
function drawArcs() {
  canvas.width = canvas.width;
  for (var i = 0; i < arcs.length; i++) { drawA(i); }
}
function drawA(i) {
  var arc = arcs[i];
  context.beginPath();
  context.moveTo(arc.x, arc.y);
  context.arc(arc.x, arc.y, radius, arc.ini, arc.end, false);
  context.lineTo(arc.x, arc.y);
  context.closePath();
  context.fillStyle = arcFillStyles[i];
  context.fill();
  context.strokeStyle = arc.stroke;
  context.stroke();
  if (painting && document.getElementById('arc_' + i) == null) {
    var path = document.createElementNS('http://www.w3.org/2000/svg', 'path');
    path.setAttribute('class', 'arc');
    path.setAttribute('id', 'arc_' + i);
    path.setAttribute('fill', 'none');
    path.setAttribute('opacity', '0');
    path.setAttribute('stroke-width', '2');
    path.setAttribute('stroke', 'rgb(255, 0, 0)');
    path.setAttribute('tabindex', '0');
    path.setAttribute('d', describeArc(arc.x, arc.y, radius, posIni, posIni + incre) + ' L ' + arc.x + ' ' + arc.y);
    path.addEventListener('focus', function() { this.setAttribute('opacity', '1'); });
    path.addEventListener('blur', function() { this.setAttribute('opacity', '0'); });
    posIni += incre;
    document.getElementById('s_pointer').appendChild(path);
  }
}
function polarToCartesian(centerX, centerY, radius, degrees) {
  var angle = (degrees - 90) * Math.PI / 180.0;
  return { x: centerX + radius * Math.cos(angle), y: centerY + radius * Math.sin(angle) };
}
function describeArc(x, y, radius, start, end) {
  // One arc of the whole turn is drawn as two halves: an arc cannot end where it starts.
  if (end - start >= 360) {
    return ['M', x - radius, y, 'A', radius, radius, 0, 1, 0, x + radius, y, 'A', radius, radius, 0, 1, 0, x - radius, y].join(' ');
  }
  var from = polarToCartesian(x, y, radius, end);
  var to = polarToCartesian(x, y, radius, start);
  var large = end - start <= 180 ? '0' : '1';
  return ['M', from.x, from.y, 'A', radius, radius, 0, large, 0, to.x, to.y].join(' ');
}
function isInsideSector(point, centerX, centerY, radius, angle1, angle2) {
  var p = { x: point.x - centerX, y: point.y - centerY };
  if (p.x * p.x + p.y * p.y > radius * radius) { return false; }
  // A pie of one arc: the whole disc is the arc.
  if (arcs.length == 1) { return true; }
  var clockwise = function(angle) { return -Math.cos(angle) * p.y + Math.sin(angle) * p.x > 0; };
  return !clockwise(angle1) && clockwise(angle2);
}
function randomSort() {}
function paintPie() {
  var k = 0;
  for (var j = 0; j < colors.length && k < arcs.length; j++) {
    var value = Number(piesWords(a[j]));
    while (value > 0 && k < arcs.length) { arcFillStyles[k] = colors[j]; value -= uniVal; k++; }
  }
  drawArcs();
}
function isCorrect() {
  if (mode < 2 || !playing()) { return; }
  var right = true;
  for (var j = 0; j < colors.length; j++) {
    if (mode == 3 || mode == 4) {
      var count = 0;
      for (var k = 0; k < arcs.length; k++) { if (arcFillStyles[k] == colors[j]) { count++; } }
      if (String(count * uniVal) != piesWords(a[j])) { right = false; }
    }
    if (mode == 2 || mode == 4) {
      if ($('#D' + j).val() != piesWords(a[j])) { right = false; }
      if (percentages && parseFloat($('#Por' + j).val()) != parseFloat(piesWords(b[j]))) { right = false; }
    }
  }
  if (right) {
    score = score + scoreInc; successes = successes + 1; timeAct = timeAct + timeBon;
    endGame();
    $('#plexonActCanvas').attr('aria-label', messageOk);
    showMessage('Ok');
    $('#buttonOk').remove();
    return;
  }
  attempts = attempts + 1; score = score - scoreDec;
  if (tiAttempts && attempts > attemptsMax) {
    endGame();
    $('#plexonActCanvas').attr('aria-label', messageAttempts);
    showMessage('Attempts');
  } else {
    $('#plexonActCanvas').attr('aria-label', messageError);
    showMessage('Error');
  }
}
function goTime() {
  clearInterval(timeInterval);
  // Only "start again" goes on playing after the time-out; the solution shown never scores.
  if (tiTimeType != 1) { endGame(); }
  showMessage('Time');
}
function showSol(oldTypeGame) {
  if (!showSolution) { return; }
  if (mode == 3 || mode == 4) { paintPie(); }
  if (mode == 2 || mode == 4) {
    for (var j = 0; j < colors.length; j++) {
      $('#D' + j).val(piesWords(a[j]));
      if (percentages) {
        var share = parseFloat(piesWords(b[j]));
        $('#Por' + j + ' option').each(function() { if (parseFloat(this.value) == share) { $(this).parent().val(this.value); } });
      }
    }
  }
}
function paintBack() {}
for (var arcIndex = 0; arcIndex < arcCenterX.length; arcIndex++) {
  arcs.push(new Arc(arcCenterX[arcIndex], arcCenterY[arcIndex], arcIni[arcIndex], arcEnd[arcIndex], arcStrokeStyles[arcIndex], arcFillStyles[arcIndex]));
}
// Whether a key pressed on an item answers it as a click would: any key but
// Tab, except a modifier pressed on its own (Shift of Shift+Tab, Control,
// Alt...) and keys held with Control, Alt or Meta, which belong to the
// browser and the system.
function isAnswerKey(e) {
  var k = e.key;
  if (k == 'Tab' || k == 'Shift' || k == 'Control' || k == 'Alt' || k == 'AltGraph' || k == 'Meta' || k == 'CapsLock' || k == 'OS' || k == 'Fn') { return false; }
  if (e.ctrlKey || e.altKey || e.metaKey) { return false; }
  return true;
}
