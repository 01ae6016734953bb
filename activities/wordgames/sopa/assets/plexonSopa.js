//{{CREDIT}}
{{MOODLE_GLOBALS}}{{STATEMENT_SOUND_GLOBAL}}var posX = -1, posY = -1, posXEnd = -1, posYEnd = -1, clicking = false, currentWord = '', indexSolved = -1;
var xp = 0, yp = 0;
var pL, iL = 0;{{WEB_FONT_GLOBAL}}
// What the page was published with.
var listSize = {{LIST_SIZE}}, listTitle = {{LIST_TITLE}}, listHeader = {{LIST_HEADER}};
var roundCorners = {{ROUND_CORNERS}}, gradientHeader = {{GRADIENT}}, boxShadow = {{SHADOW}};
var letterSize = {{LETTER_SIZE}}, webFontActi = {{WEB_FONT}};
var soundsOn = {{SOUNDS}}, picturesOn = {{PICTURES}}, mediaOn = soundsOn || picturesOn;
var pictureWidth = {{PICTURE_WIDTH}}, pictureHeight = {{PICTURE_HEIGHT}};
// Per word: its row in the author's list (its sound is "audio" + row), its
// picture and the picture's description, whether it has a sound.
var wordRows = [{{WORD_ROWS}}];
var wordPictures = [{{WORD_PICTURES}}];
var wordAlts = [{{WORD_ALTS}}];
var wordSounds = [{{WORD_SOUNDS}}];
// Per word: the letters it occupies on the board, one board cell each
// (letters and digits of any script; blanks and punctuation take no cell),
// and whether the last round of the placement found it a place.
var wordCells = [];
var placed = [];
var boardDrawn = false;
var directionSteps = { HD: [0, 1], HI: [0, -1], VD: [1, 0], VI: [-1, 0],
                       X1D: [1, 1], X1I: [-1, -1], X2D: [1, -1], X2I: [-1, 1] };

function initAct() {{{STATEMENT_SOUND_START}}
  if (iL < 16) { pL = setInterval(function() { paintLoader('plexonActBoard'); }, 1000 / 30); }
  var act = $('#plexonAct');
  $('#plexonActCanvas').attr({'width': parseInt(act.css('width'), 10), 'height': parseInt(act.css('height'), 10)});
  var sel = $('#plexonActSel');
  sel.on('mousedown', function(e) { var p = pointOn(e.clientX, e.clientY); pressAt(p[0], p[1]); });
  sel.on('mousemove', function(e) { var p = pointOn(e.clientX, e.clientY); moveTo(p[0], p[1]); });
  sel.on('mouseup', function(e) { var p = pointOn(e.clientX, e.clientY); releaseAt(p[0], p[1]); });
  // A drag that ends outside the board still ends the selection.
  $(document).on('mouseup.sopa', function(e) {
    if (clicking && e.target.id != 'plexonActSel') { var p = pointOn(e.clientX, e.clientY); releaseAt(p[0], p[1]); }
  });
  sel.on('touchstart', function(e) { e.preventDefault(); var t = firstTouch(e); if (t) { var p = pointOn(t.clientX, t.clientY); pressAt(p[0], p[1]); } });
  sel.on('touchmove', function(e) { e.preventDefault(); var t = firstTouch(e); if (t) { var p = pointOn(t.clientX, t.clientY); moveTo(p[0], p[1]); } });
  sel.on('touchend', function(e) { e.preventDefault(); var t = firstTouch(e); if (t) { var p = pointOn(t.clientX, t.clientY); releaseAt(p[0], p[1]); } });
  if (tiAval) { packageCall('iniciaActividade'); }{{START_BUTTON_CALL}}
  $('#s_pointer').hide().css({'position': 'absolute', 'z-index': 50, 'pointer-events': 'none'});
  $('body').on('mousemove', function() { $('#s_pointer').hide(); });
  sel.attr('tabindex', 0);
  sel.on('keydown', keyboardInput);{{MOODLE_START}}
}
function drawcross() {
  var sel = document.getElementById('plexonActSel');
  $('#s_pointer').css({'left': sel.offsetLeft, 'top': sel.offsetTop}).attr({'width': sel.width, 'height': sel.height}).show();
  $('#vertical').attr({'x1': xp, 'x2': xp, 'y1': 0, 'y2': sel.height});
  $('#horizontal').attr({'y1': yp, 'y2': yp, 'x1': 0, 'x2': sel.width});
  $('#c_point').attr({'cx': xp, 'cy': yp});
}
// The point of the selection layer under a place of the window, read when
// it is needed, so that a layout that moved since the page started (a late
// font, a resized window) still gives the right cell.
function pointOn(clientX, clientY) {
  var rect = document.getElementById('plexonActSel').getBoundingClientRect();
  return [clientX - rect.left, clientY - rect.top];
}
function firstTouch(e) {
  var o = e.originalEvent || e;
  if (o.touches && o.touches.length > 0) { return o.touches[0]; }
  if (o.changedTouches && o.changedTouches.length > 0) { return o.changedTouches[0]; }
  return null;
}
function cellCorner(v) { return Math.floor(v / sizeCell) * sizeCell; }
function onBoard(x, y) { return x >= 0 && y >= 0 && x < numCols * sizeCell && y < numRows * sizeCell; }
function pressAt(x, y) {
  if (typeGame == 99 || clicking) { return; }
  if (!onBoard(x, y)) { clicking = false; posX = -1; posY = -1; return; }
  posX = cellCorner(x); posY = cellCorner(y); clicking = true;
}
function moveTo(x, y) {
  if (!clicking || typeGame == 99) { return; }
  posXEnd = cellCorner(x); posYEnd = cellCorner(y);
  doClick(x, y);
  makeCurrentWord(posX, posY, posXEnd, posYEnd);
}
function releaseAt(x, y) {
  if (!clicking) { return; }
  if (typeGame != 99) {
    posXEnd = cellCorner(x); posYEnd = cellCorner(y);
    makeCurrentWord(posX, posY, posXEnd, posYEnd);
    checkWord(posX, posY, posXEnd, posYEnd);
  }
  clicking = false; posX = -1; posY = -1;
}
function keyboardInput(e) {
  if (typeGame == 99) { return; }
  var code = e.keyCode;
  var sel = document.getElementById('plexonActSel');
  if (code != 9 && code != 37 && code != 39) { drawcross(); }
  if (code >= 37 && code <= 40) { e.preventDefault(); }
  if (code == 37 && xp > 1) { xp = xp - 2; drawcross(); }
  if (code == 39 && xp < sel.width - 1) { xp = xp + 2; drawcross(); }
  if (code == 38 && yp > 1) { yp = yp - 2; drawcross(); }
  if (code == 40 && yp < sel.height - 1) { yp = yp + 2; drawcross(); }
  if (code == 13) {
    e.preventDefault();
    if (!clicking) {
      pressAt(posX >= 0 ? posX : xp, posY >= 0 ? posY : yp);
    } else {
      posXEnd = cellCorner(xp); posYEnd = cellCorner(yp);
      doClick(xp, yp);
      makeCurrentWord(posX, posY, posXEnd, posYEnd);
      checkWord(posX, posY, posXEnd, posYEnd);
      clicking = false; posX = -1; posY = -1;
      return;
    }
  }
  if (clicking) {
    posXEnd = cellCorner(xp); posYEnd = cellCorner(yp);
    doClick(xp, yp);
    makeCurrentWord(posX, posY, posXEnd, posYEnd);
  }
}
function endInput() {
  $('#plexonActSel').off();
  $(document).off('mouseup.sopa');
  clicking = false;
}

function checkWord(sx, sy, ex, ey) {
  var found = -1;
  if (currentWord != '') {
    for (var n = 0; n < words.length; n++) {
      if (wordCells[n].join('') == currentWord) { found = n; break; }
    }
  }
  if (found >= 0 && answers.indexOf(currentWord) < 0) {
    answers.push(currentWord);
    solved1X.push(sx); solved1Y.push(sy); solved2X.push(ex); solved2Y.push(ey);
    indexSolved++;
    timeAct = timeAct + timeBon;
  } else {
    found = -1;
  }
  paintSelected(found);
  if (found >= 0 && allFound()) {
    endInput();
    score = scoreInc; successes = 1;
    $('#plexonActCanvas').attr('aria-label', messageOk);
    showMessage('Ok');
  }
}
// Every word that is on the board has been found.
function allFound() {
  var any = false;
  for (var n = 0; n < words.length; n++) {
    if (!placed[n] || wordCells[n].length == 0) { continue; }
    any = true;
    if (answers.indexOf(wordCells[n].join('')) < 0) { return false; }
  }
  return any;
}
function paintSelected(found) {
  var sel = document.getElementById('plexonActSel');
  sel.getContext('2d').clearRect(0, 0, sel.width, sel.height);
  if (found < 0 || paintSolved[indexSolved] != 'N') { return; }
  paintSolved[indexSolved] = 'Y';
  var ctx = document.getElementById('plexonActBoard').getContext('2d');
  ctx.lineWidth = 0.3; ctx.strokeStyle = colorText;
  band(ctx, solved1X[indexSolved], solved1Y[indexSolved], solved2X[indexSolved], solved2Y[indexSolved], colorButton);{{CHECK_ON_WORD_CALL}}
}
{{CHECK_ON_WORD}}function doClick(x, y) {
  var sel = document.getElementById('plexonActSel');
  var ctx = sel.getContext('2d');
  ctx.clearRect(0, 0, sel.width, sel.height);
  ctx.lineWidth = 2; ctx.strokeStyle = '#003300';
  band(ctx, posX, posY, cellCorner(x), cellCorner(y), colorSele);
}
// The highlight between two end cells (their top-left corners in pixels),
// with the ends in the order each band function takes them.
function band(ctx, sx, sy, ex, ey, color) {
  if (sx == ex && sy == ey) {
    selRectH(ctx, sx, sy, ex, ey, color); selRectV(ctx, sx, sy, ex, ey, color);
  } else if (sx == ex) {
    if (sy >= ey) { selRectV(ctx, sx, sy, ex, ey, color); } else { selRectV(ctx, ex, ey, sx, sy, color); }
  } else if (sy == ey) {
    if (sx >= ex) { selRectH(ctx, sx, sy, ex, ey, color); } else { selRectH(ctx, ex, ey, sx, sy, color); }
  } else if ((ex - sx) * (ey - sy) > 0) {
    if (sy < ey) { selRectD1(ctx, sx, sy, ex, ey, color); } else { selRectD1(ctx, ex, ey, sx, sy, color); }
  } else {
    if (sy < ey) { selRectD2(ctx, sx, sy, ex, ey, color); } else { selRectD2(ctx, ex, ey, sx, sy, color); }
  }
}

function resetBoard() {
  for (var r = 0; r < numRows; r++) {
    for (var k = 0; k < numCols; k++) { boardGame[r][k] = '.'; }
  }
}
function randomSort() {
  wordCells = [];
  for (var n = 0; n < words.length; n++) { wordCells.push(boardCellsOf(SopaWords(words[n]).trim())); }
  var rounds = 0; var count = 0;
  do {
    resetBoard(); x1 = []; y1 = []; x2 = []; y2 = []; placed = []; count = 0;
    for (var n = 0; n < words.length; n++) {
      placed[n] = placeWord(wordCells[n]);
      if (placed[n]) { count++; }
    }
    rounds++;
  } while (count < words.length && rounds < 1000);
  fillingGame();
  if (webFontActi) {
    document.getElementById('plexonActBoard').getContext('2d').font = '14px ' + fActi;
    pB = setInterval(paintBoard, 2000);
    if (document.fonts && document.fonts.load) {
      document.fonts.load(letterSize + 'px ' + fActi).then(function() { paintBoard(); }, function() {});
    }
  } else {
    paintBoard();
  }
}
// Lays the word's cells in a random enabled direction from a random start;
// when they do not fit there, the other starts are tried, then the other
// directions, each in a random order, so that every place the word fits in a
// direction is as likely. Words cross only on equal letters. The ends are kept
// in x1, y1 (row and column of the first letter) and x2, y2 (the last).
function placeWord(cells) {
  var len = cells.length;
  if (len == 0) { return true; }
  var total = numRows * numCols;
  var ways = evenOrder(direction.length); var starts = evenOrder(total);
  for (var pass = 0; pass < direction.length; pass++) {
    var step = directionSteps[direction[ways[pass]]];
    for (var t = 0; t < total; t++) {
      var p = starts[t];
      var r0 = Math.floor(p / numCols); var c0 = p % numCols;
      var rl = r0 + (len - 1) * step[0]; var cl = c0 + (len - 1) * step[1];
      if (rl < 0 || rl >= numRows || cl < 0 || cl >= numCols) { continue; }
      var fits = true;
      for (var k = 0; k < len && fits; k++) {
        var cell = boardGame[r0 + k * step[0]][c0 + k * step[1]];
        fits = cell == '.' || cell == cells[k];
      }
      if (!fits) { continue; }
      for (var k = 0; k < len; k++) { boardGame[r0 + k * step[0]][c0 + k * step[1]] = cells[k]; }
      x1.push(r0); y1.push(c0); x2.push(rl); y2.push(cl);
      return true;
    }
  }
  return false;
}
function fillingGame() {
  var letters = [];
  var all = Array.from(fillLetter.replace(/\s/g, '').normalize('NFC'));
  for (var k = 0; k < all.length; k++) { if (/[\p{L}\p{N}]/u.test(all[k])) { letters.push(all[k]); } }
  if (letters.length == 0) { letters = Array.from('ABCDEFGHIJKLMNOPQRSTUVWXYZ'); }
  for (var col = 0; col < numCols; col++) {
    for (var r = 0; r < numRows; r++) {
      if (String(boardGame[r][col]).trim() == '.') { boardGame[r][col] = letters[Math.floor(Math.random() * letters.length)]; }
    }
  }
}
function paintBoard() {
  clearInterval(pL); iL = 50;
  if (typeof pB != 'undefined') { clearInterval(pB); }
  if (boardDrawn) { return; }
  boardDrawn = true;
  var canvas = document.getElementById('plexonActBoard');
  var ctx = canvas.getContext('2d');
  var columnWidth = 0; var columnHeight = sizeCell;
  ctx.font = listSize + 'px ' + fActi;
  if (typeGame == 0) {
    columnWidth = ctx.measureText(listTitle).width + 20;
    for (var n = 0; n < words.length; n++) {
      var w = ctx.measureText(SopaWords(words[n]).trim()).width + sizeCell + 10;
      if (w > columnWidth) { columnWidth = w + 20; }
    }
    columnHeight = (2 + words.length) * sizeCell;
  } else if (typeGame == 1) {
    columnWidth = wDefs + sizeCell;
    columnHeight = 2 * sizeCell;
    for (var n = 0; n < defs.length; n++) { columnHeight += definitionHeight(ctx, defs[n]); }
  } else if (mediaOn) {
    columnWidth = sizeCell;
    columnHeight = (1 + words.length) * sizeCell;
  }
  var width = numCols * sizeCell + 20 + columnWidth;
  var height = Math.max((numRows + 1) * sizeCell, columnHeight);
  $('#plexonAct').css({'width': width + 'px', 'height': height + 'px'});
  $('#plexonActCanvas, #plexonActBoard, #plexonActSel').attr({'width': width, 'height': height});
  ctx = canvas.getContext('2d');
  ctx.lineWidth = 0.3; ctx.strokeStyle = colorText; ctx.fillStyle = colorBack;
  if (boxShadow) { ctx.shadowColor = '#999'; ctx.shadowBlur = 20; ctx.shadowOffsetX = 3; ctx.shadowOffsetY = 3; }
  if (roundCorners) {
    roundedRect(ctx, 1, 1, numCols * sizeCell, numRows * sizeCell + 2, 4, colorBack);
  } else {
    ctx.fillRect(1, 1, numCols * sizeCell, numRows * sizeCell + 2);
    ctx.strokeRect(1, 1, numCols * sizeCell, numRows * sizeCell + 2);
  }
  ctx.shadowColor = 'transparent'; ctx.shadowBlur = 0; ctx.shadowOffsetX = 0; ctx.shadowOffsetY = 0;
  ctx.fillStyle = colorText; ctx.font = letterSize + 'px ' + fActi; ctx.textAlign = 'center'; ctx.textBaseline = 'alphabetic';
  for (var col = 0; col < numCols; col++) {
    for (var r = 0; r < numRows; r++) {
      ctx.fillText(boardGame[r][col], col * sizeCell + sizeCell / 2, (r + 1) * sizeCell - 2);
    }
  }
  ctx.textAlign = 'left';
  if (typeGame == 0 || typeGame == 1 || mediaOn) { paintList(ctx, columnWidth); }
  if (mediaOn) { defMediaDivs(); }
  if (soundsOn) { defAudioDivs(); }
}
// Plays a sound of the page; a sound the browser cannot play stays silent.
function playSound(id) {
  var audio = document.getElementById(id);
  if (!audio) { return; }
  var playing = audio.play();
  if (playing && playing.catch) { playing.catch(function() {}); }
}
// The height a definition takes in the help column: its lines 14 pixels
// apart and 4 pixels below them, at least a check square's row.
function definitionHeight(ctx, text) {
  return Math.max(sizeCell, 14 * Math.max(1, printJustify(ctx, text, 0, 0, 10, wDefs).length) + 4);
}
// The heading box of the help column.
function paintListHeader(ctx, columnWidth) {
  if (!listHeader) { return; }
  var x = numCols * sizeCell + 10;
  ctx.lineWidth = 0.3; ctx.strokeStyle = colorText; ctx.fillStyle = colorButton;
  if (boxShadow) { ctx.shadowColor = '#999'; ctx.shadowBlur = 20; ctx.shadowOffsetX = 3; ctx.shadowOffsetY = 3; }
  if (roundCorners) {
    roundedRect(ctx, x, 0, columnWidth, sizeCell, 4, gradientHeader ? 'gradient_' + colorButton : colorButton);
  } else {
    if (gradientHeader) {
      var grd = ctx.createLinearGradient(x, 0, x, sizeCell);
      grd.addColorStop(0, colorButton); grd.addColorStop(1, colorBack);
      ctx.fillStyle = grd;
    }
    ctx.fillRect(x, 0, columnWidth, sizeCell); ctx.strokeRect(x, 0, columnWidth, sizeCell);
  }
  ctx.shadowColor = 'transparent'; ctx.shadowBlur = 0; ctx.shadowOffsetX = 0; ctx.shadowOffsetY = 0;
  ctx.fillStyle = colorText; ctx.font = 'bold 12px ' + fActi; ctx.textAlign = 'left';
  ctx.fillText(listTitle, numCols * sizeCell + 20, sizeCell - 4);
}
// A check square of the help column, with its media square over it.
function paintSquare(ctx, n, top) {
  var x = numCols * sizeCell + 10;
  ctx.lineWidth = 0.3; ctx.strokeStyle = 'black'; ctx.fillStyle = colorBack;
  ctx.fillRect(x, top, sizeCell - 5, sizeCell - 5); ctx.strokeRect(x, top, sizeCell - 5, sizeCell - 5);
  if (mediaOn) {
    $('<div>').attr('id', 'idDiv' + n).css({'position': 'absolute', 'left': x + 'px', 'top': top + 'px',
      'width': (sizeCell - 5) + 'px', 'height': (sizeCell - 5) + 'px', 'z-index': 50}).appendTo('#plexonAct');
  }
}
{{PAINT_LIST}}{{MEDIA_SQUARES}}function isCorrect() {}
function goTime() {
  clearInterval(timeInterval);
  showMessage('Time');
}
function showSol(oldTypeGame) {
  var sel = document.getElementById('plexonActSel');
  sel.getContext('2d').clearRect(0, 0, sel.width, sel.height);
  var ctx = document.getElementById('plexonActBoard').getContext('2d');
  ctx.lineWidth = 0.3; ctx.strokeStyle = colorText;
  for (var n = 0; n < x1.length; n++) {
    band(ctx, y1[n] * sizeCell, x1[n] * sizeCell, y2[n] * sizeCell, x2[n] * sizeCell, colorButton);
  }
  endInput();
}
function paintBack() {}
function makeCurrentWord(posX, posY, posXEnd, posYEnd) {
  var c0 = Math.floor(posX / sizeCell); var r0 = Math.floor(posY / sizeCell);
  var c1 = Math.floor(posXEnd / sizeCell); var r1 = Math.floor(posYEnd / sizeCell);
  var dc = c1 - c0; var dr = r1 - r0;
  currentWord = '';
  if (posX < 0 || posY < 0 || c1 < 0 || r1 < 0 || c1 >= numCols || r1 >= numRows || c0 >= numCols || r0 >= numRows) { return; }
  if ((dc == 0 && dr == 0) || (dc != 0 && dr != 0 && Math.abs(dc) != Math.abs(dr))) { return; }
  var steps = Math.max(Math.abs(dc), Math.abs(dr));
  var word = '';
  for (var k = 0; k <= steps; k++) { word += boardGame[r0 + k * Math.sign(dr)][c0 + k * Math.sign(dc)]; }
  currentWord = word;
}
function SopaWords(input) {
  var binary = atob(input);
  var bytes = new Uint8Array(binary.length);
  for (var k = 0; k < binary.length; k++) { bytes[k] = binary.charCodeAt(k); }
  return new TextDecoder('utf-8').decode(bytes);
}
// The board cells of a word: each letter or digit of any script starts a
// cell, a combining mark stays with its letter, anything else is left out.
function boardCellsOf(word) {
  var cells = [];
  var chars = Array.from(word.normalize('NFC'));
  for (var k = 0; k < chars.length; k++) {
    if (/[\p{L}\p{N}]/u.test(chars[k])) { cells.push(chars[k]); }
    else if (/[\p{Mn}\p{Mc}]/u.test(chars[k]) && cells.length > 0) { cells[cells.length - 1] += chars[k]; }
  }
  return cells;
}
function paintLoader(canvasDiv) {
  var canvas = document.getElementById(canvasDiv);
  var ctx = canvas.getContext('2d');
  ctx.font = '14px ' + fActi;
  ctx.save();
  ctx.clearRect(0, 0, canvas.width, canvas.height);
  ctx.translate(canvas.width / 2, canvas.height / 2);
  for (var k = 0; k < 16; k++) {
    ctx.beginPath();
    ctx.rotate(Math.PI / 6);
    ctx.moveTo(20, 0); ctx.lineTo(28, 0);
    if (k == iL) { ctx.lineWidth = 8; ctx.strokeStyle = 'rgba(145,150,47,' + (k / 12) + ')'; }
    else { ctx.lineWidth = 3; ctx.strokeStyle = 'rgba(50,50,50,' + (k / 12) + ')'; }
    ctx.stroke();
  }
  ctx.restore();
  iL = iL + 1;
  if (iL > 15) { iL = 0; }
}

function selRectH(ctx, sx, sy, ex, ey, color) {
  var r = sizeCell / 2; sy = sy + 2; ey = ey + 2; ex = ex + sizeCell;
  ctx.beginPath();
  ctx.moveTo(sx + r, sy);
  ctx.quadraticCurveTo(sx + sizeCell + r, sy + r, sx + r, sy + sizeCell);
  ctx.lineTo(ex - r, ey + sizeCell);
  ctx.quadraticCurveTo(ex - sizeCell - r, ey + r, ex - r, ey);
  ctx.lineTo(sx + r, sy);
  finishBand(ctx, color);
}
function selRectV(ctx, sx, sy, ex, ey, color) {
  var r = sizeCell / 2; sy = sy + 2; ey = ey + 2 + sizeCell;
  ctx.beginPath();
  ctx.moveTo(sx, sy + r);
  ctx.quadraticCurveTo(sx + r, sy + r + sizeCell, sx + sizeCell, sy + r);
  ctx.lineTo(ex + sizeCell, ey - r);
  ctx.quadraticCurveTo(ex + r, ey - r - sizeCell, ex, ey - r);
  ctx.lineTo(sx, sy + r);
  finishBand(ctx, color);
}
function selRectD1(ctx, sx, sy, ex, ey, color) {
  var r = sizeCell / 2; sy = sy + 2; ex = ex + sizeCell; ey = ey + 2 + sizeCell;
  ctx.beginPath();
  ctx.moveTo(sx + r, sy);
  ctx.quadraticCurveTo(sx, sy, sx, sy + r);
  ctx.lineTo(ex - r, ey);
  ctx.quadraticCurveTo(ex, ey, ex, ey - r);
  ctx.lineTo(sx + r, sy);
  finishBand(ctx, color);
}
function selRectD2(ctx, sx, sy, ex, ey, color) {
  var r = sizeCell / 2; sx = sx + sizeCell; sy = sy + 2; ey = ey + 2 + sizeCell;
  ctx.beginPath();
  ctx.moveTo(sx - r, sy);
  ctx.quadraticCurveTo(sx, sy, sx, sy + r);
  ctx.lineTo(ex + r, ey);
  ctx.quadraticCurveTo(ex, ey, ex, ey - r);
  ctx.lineTo(sx - r, sy);
  finishBand(ctx, color);
}
function finishBand(ctx, color) {
  ctx.closePath();
  ctx.stroke();
  var rgb = hexToRgb(color);
  if (rgb) { ctx.fillStyle = 'rgba(' + rgb.r + ',' + rgb.g + ',' + rgb.b + ',0.3)'; ctx.fill(); }
}
function paintCheckOk(ctx, x, y, w) {
  ctx.beginPath();
  ctx.moveTo(x, y - w / 2);
  ctx.quadraticCurveTo(x + w / 3, y - w / 3, x + w / 2, y);
  ctx.quadraticCurveTo(x + 7 * w / 10, y - w / 2, x + w, y - w);
  ctx.quadraticCurveTo(x + 7 * w / 10, y - 7 * w / 10, x + w / 2, y - w / 3);
  ctx.quadraticCurveTo(x + w / 3, y - w / 2, x, y - w / 2);
  ctx.closePath();
  ctx.lineWidth = 1; ctx.strokeStyle = {{TICK_COLOR}}; ctx.fillStyle = {{TICK_COLOR}};
  ctx.stroke(); ctx.fill();
}
function hexToRgb(hex) {
  var short = /^#?([a-f\d])([a-f\d])([a-f\d])$/i;
  hex = String(hex).replace(short, function(m, r, g, b) { return r + r + g + g + b + b; });
  var result = /^#?([a-f\d]{2})([a-f\d]{2})([a-f\d]{2})$/i.exec(hex);
  return result ? { r: parseInt(result[1], 16), g: parseInt(result[2], 16), b: parseInt(result[3], 16) } : null;
}
{{SEND_MOODLE}}