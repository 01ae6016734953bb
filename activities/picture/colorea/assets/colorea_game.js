var showLabels = {{SHOW_LABELS}};
var labelFont = "{{LABEL_SIZE}}px {{LABEL_FAMILY}}";
var startButton = {{START_BUTTON}};
var statementSound = {{STATEMENT_SOUND}};
var enterSound = {{ENTER_SOUND}};
var solutionOnTime = {{SOLUTION_ON_TIME}};
var moodleMode = {{MOODLE}};
var isPlayEnu = false;
var xp = 0, yp = 0;
// Set once the activity has ended (solved, attempts used up, or a time-out
// that does not restart): no fill and no check any more.
var ended = false;
function playAudio(element) {
  if (element == null) { return; }
  var played = element.play();
  if (played && played.catch) { played.catch(function() {}); }
}
// Tab moves the focus; a modifier alone, or a key held with Control, Alt or
// Meta, is no answer.
function passKey(e) {
  var code = e.keyCode;
  return code == 9 || code == 16 || code == 17 || code == 18 || code == 91 || code == 93 || code == 225 || e.altKey || e.ctrlKey || e.metaKey;
}
// Nothing is coloured while a message shows or once the activity has ended.
function inputBlocked() { return ended || typeGame == 99; }
function overlayLabel(text) { $('#plexonActCanvas').attr('aria-label', text); }
function initAct() {
  if (statementSound) {
    var enu = document.getElementById('audioEnu');
    if (enterSound) { playAudio(enu); isPlayEnu = true; }
    enu.addEventListener('ended', function() { enu.currentTime = 0; isPlayEnu = false; });
  }
  loadIma();
  if (tiAval) { packageCall('iniciaActividade'); }
  if (startButton && tiTime && tiButtonTime) { paintButtonTime(); }
  var swatches = $('.bColor');
  swatches.on('mousedown', function() {
    indexColor = parseInt(this.id.substring(1), 10);
    seleColor();
  });
  seleColor();
  swatches.attr('tabindex', 0);
  swatches.on('keydown', function(e) {
    if (passKey(e)) { return; }
    var k = parseInt(this.id.substring(1), 10);
    if (e.keyCode == 40) { e.preventDefault(); $('#c' + (k + 1)).focus(); return; }
    if (e.keyCode == 38) { e.preventDefault(); $('#c' + (k - 1)).focus(); return; }
    e.preventDefault();
    indexColor = k;
    seleColor();
    $('#plexonCanvasPaint').focus();
  });
  swatches.on('focus', function() { $(this).css('border-color', colorSele); });
  swatches.on('blur', function() { $(this).css('border-color', colorText); });
  $('#s_pointer').hide();
  var at = $('#plexonCanvasPaint').position();
  $('#s_pointer').css({ 'left': at.left + 'px', 'top': at.top + 'px' });
  $('body').on('mousemove', function() { $('#s_pointer').hide(); });
  if (moodleMode) { startMoodle(); }
}
function drawcross() {
  $('#s_pointer').show();
  $('#vertical').attr({ 'x1': xp, 'x2': xp });
  $('#horizontal').attr({ 'y1': yp, 'y2': yp });
  $('#c_point').attr({ 'cx': xp, 'cy': yp });
}
function loadIma() {
  var canvas = document.getElementById('plexonCanvasPaint');
  var ctx = canvas.getContext('2d');
  var picture = new Image();
  picture.onload = function() {
    ctx.drawImage(picture, 0, 0);
    ctx.lineWidth = 4;
    ctx.strokeStyle = '#000000';
    ctx.strokeRect(0, 0, canvas.width, canvas.height);
    if (showLabels) {
      ctx.font = labelFont;
      ctx.fillStyle = '#000000';
      for (var i = 0; i < t.length; i++) { ctx.fillText(t[i], parseInt(x[i], 10), parseInt(y[i], 10) - 5); }
    }
  };
  // The picture travels inside the settings script, so the canvas stays
  // readable when the page is opened from a folder.
  picture.src = lineArt;
  $(canvas).on('mousedown', function(e) {
    if (inputBlocked()) { return; }
    var offset = $(canvas).offset();
    fillArea(Math.floor(e.pageX - Math.floor(offset.left)), Math.floor(e.pageY - Math.floor(offset.top)), canvas.width, canvas.height, canvas);
  });
  $(canvas).attr('tabindex', 0);
  $(canvas).on('keydown', function(e) {
    if (passKey(e)) { return; }
    var code = e.keyCode;
    if (code == 13 || (code >= 37 && code <= 40)) { e.preventDefault(); }
    if (inputBlocked()) { return; }
    var w = $(canvas).width(), h = $(canvas).height();
    if (code == 37) { if (xp > 1) { xp = xp - 2; } }
    else if (code == 39) { if (xp < w - 1) { xp = xp + 2; } }
    else if (code == 38) { if (yp > 1) { yp = yp - 2; } }
    else if (code == 40) { if (yp < h - 1) { yp = yp + 2; } }
    drawcross();
    if (code == 13) { fillArea(xp, yp, canvas.width, canvas.height, canvas); }
  });
}
function fillArea(px, py, canvasW, canvasH, canvasObj, colour) {
  var hex = colour || cM[indexColor];
  var rgb = hexToRgb(hex);
  if (rgb == null) { return; }
  var ctx = canvasObj.getContext('2d');
  var bitmap = ctx.getImageData(0, 0, canvasW, canvasH);
  fillColor(bitmap, [rgb.r, rgb.g, rgb.b, 255], 100, px, py);
  ctx.putImageData(bitmap, 0, 0);
}
function hexToRgb(hex) {
  if (typeof hex != 'string') { return null; }
  var m = /^#?([0-9a-f])([0-9a-f])([0-9a-f])$/i.exec(hex);
  if (m) { return { r: parseInt(m[1] + m[1], 16), g: parseInt(m[2] + m[2], 16), b: parseInt(m[3] + m[3], 16) }; }
  m = /^#?([0-9a-f]{2})([0-9a-f]{2})([0-9a-f]{2})$/i.exec(hex);
  return m ? { r: parseInt(m[1], 16), g: parseInt(m[2], 16), b: parseInt(m[3], 16) } : null;
}
function seleColor() {
  for (var i = 0; i < 10; i++) {
    var swatch = $('#c' + i);
    if (swatch.length == 0) { continue; }
    if (i == indexColor) { swatch.removeClass('bColor').addClass('bColorSele'); }
    else { swatch.removeClass('bColorSele').addClass('bColor'); }
  }
}
// The area around (x, y) of pixels within tolerance of the start pixel's
// colour, reached through the next and previous pixel, the one above and the
// one below (by index, as the bitmap lies in memory), takes the replacement.
// Runs of pixels are filled at once, a pixel read as one 32-bit word; a
// drawing's areas hold few colours, so the last word's verdict is reused.
// The test of a pixel is written out in each loop: as a function sharing the
// verdict it took three times as long.
function fillColor(bitmap, replacementColor, tolerance, x, y) {
  var data = bitmap.data;
  var width = bitmap.width;
  var count = data.length / 4;
  var last = count - 1;
  var start = y * width + x;
  if (!(start >= 0 && start < count) || start % 1 != 0) { return; }
  var pixels = new Uint32Array(data.buffer, data.byteOffset, count);
  var k = start * 4;
  var t0 = data[k], t1 = data[k + 1], t2 = data[k + 2], t3 = data[k + 3];
  var packed = new Uint8ClampedArray(replacementColor);
  var fill = new Uint32Array(packed.buffer)[0];
  if (pixels[start] == fill) { return; }
  function near(i) {
    var j = i * 4;
    return Math.abs(data[j] - t0) + Math.abs(data[j + 1] - t1) + Math.abs(data[j + 2] - t2) +
           Math.abs(data[j + 3] - t3) <= tolerance;
  }
  var lastWord = pixels[start], lastInside = near(start);
  if (!lastInside) { return; }
  var word;
  // Seeds of runs still to fill: the first pixel of each run found next to a filled one.
  var seeds = [start];
  while (seeds.length > 0) {
    var seed = seeds.pop();
    word = pixels[seed];
    if (word == fill) { continue; }
    if (word != lastWord) { lastWord = word; lastInside = near(seed); }
    if (!lastInside) { continue; }
    var left = seed, right = seed;
    while (left > 0) {
      word = pixels[left - 1];
      if (word == fill) { break; }
      if (word != lastWord) { lastWord = word; lastInside = near(left - 1); }
      if (!lastInside) { break; }
      left--;
    }
    while (right < last) {
      word = pixels[right + 1];
      if (word == fill) { break; }
      if (word != lastWord) { lastWord = word; lastInside = near(right + 1); }
      if (!lastInside) { break; }
      right++;
    }
    pixels.fill(fill, left, right + 1);
    // The runs next to it in the row above, then in the row below.
    for (var side = -width; side <= width; side += 2 * width) {
      var from = Math.max(left + side, 0), to = Math.min(right + side, last);
      var open = false;
      for (var i = from; i <= to; i++) {
        word = pixels[i];
        var inside = false;
        if (word != fill) {
          if (word != lastWord) { lastWord = word; lastInside = near(i); }
          inside = lastInside;
        }
        if (inside) {
          if (!open) { seeds.push(i); open = true; }
        } else { open = false; }
      }
    }
  }
}
function randomSort() {}
function endGame() { ended = true; }
function isCorrect() {
  if (inputBlocked()) { return; }
  var ctx = document.getElementById('plexonCanvasPaint').getContext('2d');
  var right = true;
  for (var i = 0; i < c.length; i++) {
    var pixel = ctx.getImageData(parseInt(x[i], 10), parseInt(y[i], 10), 1, 1).data;
    var wanted = hexToRgb(c[i]);
    if (wanted == null || pixel[0] != wanted.r || pixel[1] != wanted.g || pixel[2] != wanted.b) { right = false; break; }
  }
  if (right) {
    score = score + scoreInc; successes++; timeAct = timeAct + timeBon;
    endGame();
    overlayLabel(messageOk); showMessage('Ok');
    $('#buttonOk').remove();
    return;
  }
  wrongAnswer();
}
function showSol(oldTypeGame) {
  if (!solutionOnTime) { return; }
  var canvas = document.getElementById('plexonCanvasPaint');
  for (var i = 0; i < c.length; i++) { fillArea(parseInt(x[i], 10), parseInt(y[i], 10), canvas.width, canvas.height, canvas, c[i]); }
}
function paintBack() {}
