{{MOODLE_DECLARATIONS}}{{STATEMENT_SOUND_DECLARATION}}function initAct() {{{START_STEPS}}
  focusFirstCell();
  for (var i = 0; i < 15; i++) {
    for (var j = 0; j < 15; j++) {
      var empty = document.getElementById('C' + i + '_' + j);
      if (empty != null) { empty.value = ''; }
    }
  }
  $('#plexonButtonDirCanvas').css({'width': $('#buttonDir').width() + 'px', 'height': ($('#buttonDir').height() - 1) + 'px'});
  $('.cell').on('mouseenter', function() { $(this).css('background-color', colorButton); });
  $('.cell').on('mouseleave', function() { $(this).css('background-color', colorBack); });
  $('.cell').on('click', function() { takeCursor(this); silenceAll(); writeDef(); });
  $('.cell').on('focus', function() { takeCursor(this); $(this).css('background-color', colorSele); writeDef(); });
  $('.cell').on('blur', function() { $(this).css('background-color', colorBack); });
  $('.cell').on('keydown', function(e) {
    var code = e.keyCode || e.which;
    if (code >= 37 && code <= 40) { e.preventDefault(); goCell(code); return; }
    if (code == 9 || !writesCell(e)) { return; }
    if (typeGame == 99) { e.preventDefault(); return; }
    this.value = '';
  });
  $('.cell').on('keyup', function(e) {
    var code = e.keyCode || e.which;
    takeCursor(this);
    if (code >= 37 && code <= 40) { return; }
    if (code == 9) { silenceAll(); writeDef(); return; }
    if (!typesCharacter(e) || typeGame == 99) { return; }
    upperCell(this);
    nextCell();
  });
  $('.cell').on('input', function() {
    if (this.value.length > 1) { this.value = this.value.slice(-1); }
    upperCell(this);
  });
  $('#buttonDir').on('mouseenter', function() { paintButDirIn(); });
  $('#buttonDir').on('mouseleave', function() { paintButDir(); });
  $('#buttonDir').on('click', function() {
    if (writeDir == 0) { writeDir = 1; paintButDirIn(); } else { writeDir = 0; paintButDir(); }
    writeDef(); doFocus();
  });
  paintButDir();
  $('#buttonOk').attr('tabindex', 0);
  $('#buttonOk').on('keydown', function(e) {
    var code = e.keyCode || e.which;
    if (code != 9 && typeGame != 99) { e.preventDefault(); isCorrect(); }
  });
  $('#buttonOk').on('focus', function() { removeOk(); });
  $('#buttonOk').on('blur', function() { paintOk(); });
  writeDef();
  $('#buttonDir').attr('tabindex', 0);
  $('#buttonDir').on('keydown', function(e) {
    var code = e.keyCode || e.which;
    if (code != 9) { e.preventDefault(); $(this).trigger('click'); }
  });{{MOODLE_START}}
}
// The first letter cell in reading order takes the cursor and the focus, as the game starts
// (also when a start button lets it begin); with no letter cell the cursor ends below the board.
function focusFirstCell() {
  var c = 0; var r = 0;
  while (r <= 15) {
    var first = document.getElementById('C' + c + '_' + r);
    if (first != null) { first.focus(); $(first).css('background-color', colorSele); break; }
    c = c + 1;
    if (c > 15) { c = 0; r = r + 1; }
  }
  col = c; row = r;
}
function takeCursor(cell) {
  var id = cell.id; var bar = id.indexOf('_');
  col = parseInt(id.substring(1, bar), 10); row = parseInt(id.substring(bar + 1), 10);
}
function typesCharacter(e) {
  return e.key != null && e.key.length == 1 && !e.ctrlKey && !e.metaKey && !e.altKey;
}
function writesCell(e) {
  return typesCharacter(e) || e.key == 'Backspace' || e.key == 'Delete';
}
function upperCell(cell) {
  var upper = cell.value.toUpperCase();
  if (upper.length == cell.value.length) { cell.value = upper; }
}
function doFocus() {
  var cell = document.getElementById('C' + col + '_' + row);
  if (cell != null) { cell.focus(); }
}
function writeDef() {
  var def = ''; var ima = null; var sound = -1;
  $('#defIma').css('visibility', 'hidden');
  for (var i = 0; i < x1.length; i++) {
    var across = writeDir == 0 && y1[i] == y2[i] && y1[i] == row + 1 && col + 1 >= x1[i] && col + 1 <= x2[i];
    var down = writeDir == 1 && x1[i] == x2[i] && x1[i] == col + 1 && row + 1 >= y1[i] && row + 1 <= y2[i];
    if (!across && !down) { continue; }
    def = '<div class="titleDef">' + (writeDir == 0 ? "{{HEADING_ACROSS}}" : "{{HEADING_DOWN}}") + ':<br></div>' + defCW[i];
    if (imaCW[i] != '') {
      ima = document.createElement('img');
      ima.setAttribute('alt', altCW[i]); ima.className = 'imaLeft';
      ima.setAttribute('src', imaCW[i]); ima.setAttribute('align', 'left');
    }
    if (audioCW[i] != '') { sound = i; }
  }
  var box = document.getElementById('defIma');
  if (box == null) { return; }
  if (def != '' || ima != null) {
    box.innerHTML = '';
    if (ima != null) {
      box.appendChild(ima);
      var clear = document.createElement('div'); clear.style.clear = 'both'; box.appendChild(clear);
    }
    var text = document.createElement('div'); text.innerHTML = def; box.appendChild(text);
    $('#defIma').css({'visibility': 'visible', 'background-color': colorBack});
    // The heading is text on the clue's background: in the text colour, which the author picks to
    // read on it (the buttons' colour often does not); its rule keeps the buttons' colour.
    $('#defIma .titleDef').css({'color': colorText, 'border-color': colorButton});
  }
  if (sound >= 0) {
    var audio = document.getElementById(audioCW[sound]);
    if (audio != null) { playPageSound(audio); tiAudio = true; }
  }
}
function paintButDir() {
  var canvas = document.getElementById('plexonButtonDirCanvas');
  if (canvas == null) { return; }
  var ctx = canvas.getContext('2d'); var w = canvas.width; var h = canvas.height;
  ctx.clearRect(0, 0, w, h);
  ctx.fillStyle = colorButton; ctx.fillRect(1, 1, w - 2, h);
  var grd = ctx.createRadialGradient(w / 2, w / 2, 1, w / 2, w / 2, 15);
  grd.addColorStop(0, colorBack); grd.addColorStop(1, colorSele);
  ctx.fillStyle = grd; ctx.fillRect(5, 5, w - 10, h - 10);
  dirLetters(ctx, w, h);
  $('#buttonDir').css({'box-shadow': '3px 3px 3px rgba(50, 50, 50, 0.5)'});
}
function paintButDirIn() {
  var canvas = document.getElementById('plexonButtonDirCanvas');
  if (canvas == null) { return; }
  var ctx = canvas.getContext('2d'); var w = canvas.width; var h = canvas.height;
  ctx.clearRect(0, 0, w, h);
  ctx.fillStyle = colorSele; ctx.fillRect(1, 1, w - 2, h - 2);
  var grd = ctx.createRadialGradient((w - 2) / 2, (w - 2) / 2, 1, (w - 2) / 2, (w - 2) / 2, 15);
  grd.addColorStop(0, colorBack); grd.addColorStop(1, colorButton);
  ctx.fillStyle = grd; ctx.fillRect(5, 5, w - 10, h - 10);
  dirLetters(ctx, w, h);
  $('#buttonDir').css({'box-shadow': '0px 0px 0px rgba(50, 50, 50, 0.5)'});
}
function dirLetters(ctx, w, h) {
  ctx.lineWidth = 1; ctx.strokeStyle = colorText; ctx.strokeRect(5, 5, w - 10, h - 10);
  ctx.font = 'bold 12px Verdana'; ctx.textAlign = 'left'; ctx.fillStyle = colorText;
  if (writeDir == 0) { ctx.fillText('ab', 12, 24); } else { ctx.fillText('a', 16, 16); ctx.fillText('b', 16, 30); }
}
function silenceAll() {
  if (!tiAudio) { return; }
  $('audio').each(function() { this.pause(); this.currentTime = 0; });
  tiAudio = false;
}
function goCell(toDir) {
  var c = col; var r = row;
  if (toDir == 37) { c = c - 1; }
  if (toDir == 38) { r = r - 1; }
  if (toDir == 39) { c = c + 1; }
  if (toDir == 40) { r = r + 1; }
  var cell = document.getElementById('C' + c + '_' + r);
  if (cell != null) { col = c; row = r; cell.focus(); }
  writeDef();
}
function nextCell() {
  var c = writeDir == 0 ? col + 1 : col; var r = writeDir == 1 ? row + 1 : row;
  var cell = document.getElementById('C' + c + '_' + r);
  if (cell != null) { col = c; row = r; cell.focus(); }
}
function randomSort() {}
function isCorrect() {
  var right = true;
  for (var i = 0; i < rowNum && right; i++) {
    for (var j = 0; j < colNum && right; j++) {
      if (cw[i][j] == '') { continue; }
      var letter = CWWords(cw[i][j]);
      if (letter.charAt(0) == ':') { continue; }
      var cell = document.getElementById('C' + j + '_' + i);
      if (cell == null || cell.value == '' || cell.value != letter) { right = false; }
    }
  }
  if (right) {
    score = score + scoreInc; timeAct = timeAct + timeBon; successes = successes + 1;
    $('#plexonActCanvas').attr('aria-label', messageOk);
    showMessage('Ok');
    $('#buttonOk').remove();
    return;
  }
  attempts = attempts + 1; score = score - scoreDec;
  if (tiAttempts && attempts > attemptsMax) {
    $('#plexonActCanvas').attr('aria-label', messageAttempts);
    showMessage('Attempts');
  } else {
    $('#plexonActCanvas').attr('aria-label', messageError);
    showMessage('Error');
  }
}
function goTime() {
  clearInterval(timeInterval);
  showMessage('Time');
}
function showSol(oldTypeGame) {
  for (var i = 0; i < rowNum; i++) {
    for (var j = 0; j < colNum; j++) {
      if (cw[i][j] == '') { continue; }
      var letter = CWWords(cw[i][j]);
      if (letter == ':') { continue; }
      var cell = document.getElementById('C' + j + '_' + i);
      if (cell != null) { cell.value = letter; }
    }
  }
}
function paintBack() {}
function CWWords(input) {
  var bytes = Uint8Array.from(atob(input), function(ch) { return ch.charCodeAt(0); });
  return new TextDecoder('utf-8', {fatal: true}).decode(bytes);
}
Object.defineProperty(Array.prototype, 'in_array', {value: function(value) {
  for (var i = 0; i < this.length; i++) { if (this[i] == value) { return true; } }
  return false;
}, writable: true, configurable: true});
