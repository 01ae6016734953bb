var sliding = {{SLIDING}};
var autoCheck = {{AUTO_CHECK}};
var doubleClick = {{DOUBLE_CLICK}};
var wholeSeconds = {{SECONDS}};
var startButton = {{START_BUTTON}};
var statementSound = {{STATEMENT_SOUND}};
var enterSound = {{ENTER_SOUND}};
var pictureText = "{{PICTURE_TEXT}}";
var moodleMode = {{MOODLE}};
var columns = {{COLUMNS}}; var rows = {{ROWS}};
var isPlayEnu = false;
// The piece the keyboard has picked (its cell's code), or -1; a mouse press
// picks nothing for the keyboard.
var keyPick = -1;
// Set once the activity has ended (solved, attempts used up, or a time-out
// that does not restart): no drag, click or key moves a piece any more.
var ended = false;
// A cell's code is its column digit followed by its row digit, as in its ids.
var pieceSelector = '.imaCell_img img';
function codeOf(column, row) { return '' + (column + 1) + (row + 1); }
function holderCode(holder) { return holder.id.substring(3, 5); }
function pieceImage(code) { return document.getElementById('ima' + code + '_img').querySelector('img'); }
function overlayLabel(text) { $('#plexonActCanvas').attr('aria-label', text); }
function playAudio(element) {
  if (element == null) { return; }
  var played = element.play();
  if (played && played.catch) { played.catch(function() {}); }
}
// Tab moves the focus and a modifier alone, or a key held with one, is no move.
function passKey(e) {
  var code = e.keyCode;
  return code == 9 || code == 16 || code == 17 || code == 18 || code == 91 || code == 93 || code == 225 || e.altKey || e.ctrlKey || e.metaKey;
}
// No piece moves while a message shows or once the activity has ended.
function inputBlocked() { return ended || typeGame == 99; }
function markCell(holder, chosen) {
  $(holder).parent().css(chosen ? { 'border-style': 'solid', 'border-width': '2px', 'border-color': colorSele }
                                : { 'border-style': 'dotted', 'border-width': '1px', 'border-color': 'black' });
}
function initAct() {
  if (statementSound) {
    var enu = document.getElementById('audioEnu');
    if (enterSound) { playAudio(enu); isPlayEnu = true; }
    enu.addEventListener('ended', function() { enu.currentTime = 0; isPlayEnu = false; });
  }
  // The board hears its pieces' events, one handler for each kind in place of one on every piece.
  var board = $('#plexonAct');
  if (sliding) { initSliding(board); } else { initSwap(board); initSwapKeys(board); }
  if (doubleClick) {
    board.on('dblclick', pieceSelector, function() {
      if (inputBlocked()) { return; }
      showImage();
      setTimeout(hideImage, wholeSeconds * 1000);
    });
  }
  if (tiAval) { packageCall('iniciaActividade'); }
  if (startButton && tiTime && tiButtonTime) { paintButtonTime(); }
  imaSel = -1;
  $('#plexonActCanvas').attr({ 'role': 'img', 'aria-label': pictureText });
  var pieces = document.querySelectorAll(pieceSelector);
  for (var k = 0; k < pieces.length; k++) {
    pieces[k].setAttribute('alt', pieces[k].parentNode.parentNode.id);
    pieces[k].setAttribute('tabindex', 0);
  }
  board.on('focus', pieceSelector, function() { markCell($(this).parent(), true); });
  board.on('blur', pieceSelector, function() { markCell($(this).parent(), false); });
  if (moodleMode) { startMoodle(); }
}
function initSwap(board) {
  board.on('mousedown', pieceSelector, function() {
    var front = Math.max(giveZindex('img'), giveZindex('div')) + 1;
    $(this).css('z-index', front);
    imaSel = holderCode(this.parentNode);
  });
  board.on('mouseup', pieceSelector, function() { $(this).css('z-index', '0'); });
  // Dragging is set up on a piece when it is first pressed, and the cells take drops from the
  // first press on: made for every piece and cell at once, the widgets cost more than the rest of
  // the page's start. The board hears the press first (capture), so the new widget's handlers
  // already take that very press.
  var dropsReady = false;
  var takePress = function(e) {
    var piece = e.target;
    if (ended || !piece.matches || !piece.matches(pieceSelector) || $(piece).hasClass('ui-draggable')) { return; }
    if (!dropsReady) { dropsReady = true; makeDrops(); }
    $(piece).draggable({ containment: 'document', revert: 'invalid', cursor: 'move' });
  };
  var act = document.getElementById('plexonAct');
  act.addEventListener('mousedown', takePress, true);
  act.addEventListener('touchstart', takePress, { capture: true, passive: true });
}
function makeDrops() {
  $('.imaCell_img').droppable({
    accept: '.imaCell_img img',
    drop: function(event, ui) {
      markCell(this, false);
      if (inputBlocked()) { ui.draggable.css({ 'left': '0px', 'top': '0px' }); return; }
      changeSrc(imaSel, holderCode(this));
      if (autoCheck) { isCorrect(); }
    },
    over: function() { markCell(this, true); },
    out: function() { markCell(this, false); }
  });
}
function initSwapKeys(board) {
  board.on('keydown', pieceSelector, function(e) {
    if (passKey(e)) { return; }
    e.preventDefault();
    if (doubleClick && e.keyCode == 27) { $(this).trigger('dblclick'); return; }
    if (inputBlocked()) { return; }
    var code = holderCode(this.parentNode);
    if (keyPick == -1) {
      $(this).css('z-index', Math.max(giveZindex('img'), giveZindex('div')) + 1);
      keyPick = code; imaSel = code;
      pieceImage('11').focus();
      return;
    }
    var picked = keyPick;
    keyPick = -1; imaSel = -1;
    $('.imaCell_img img').css('z-index', '0');
    changeSrc(picked, code);
    markCell(this.parentNode, false);
    $('.imaCell_img img').attr('tabindex', 0);
    $('.imaCell_img').attr('tabindex', -1);
    pieceImage('11').focus();
    if (autoCheck) { isCorrect(); }
  });
}
function initSliding(board) {
  var slide = function(holder) {
    if (inputBlocked()) { return; }
    imaSel = holderCode(holder);
    moveCell(imaSel);
    if (autoCheck) { isCorrect(); }
  };
  board.on('mousedown', pieceSelector, function() { slide(this.parentNode); });
  board.on('keydown', pieceSelector, function(e) {
    if (passKey(e)) { return; }
    e.preventDefault();
    if (doubleClick && e.keyCode == 27) { $(this).trigger('dblclick'); return; }
    slide(this.parentNode);
  });
}
function showImage() {
  var canvas = fitActCanvas();
  $('#plexonActCanvas').css({ 'z-index': 5, 'visibility': 'visible' });
  var ctx = canvas.getContext('2d');
  ctx.clearRect(0, 0, canvas.width, canvas.height);
  ctx.globalAlpha = 1; ctx.fillStyle = colorBack; ctx.fillRect(0, 0, canvas.width, canvas.height);
  var whole = new Image();
  whole.onload = function() { if (!isShowMessage) { ctx.drawImage(whole, 0, 0); } };
  whole.src = original;
}
// The whole picture goes; a message shown meanwhile stays.
function hideImage() {
  if (isShowMessage || ended) { return; }
  $('#plexonActCanvas').css({ 'z-index': 0, 'visibility': 'hidden' });
}
// A sliding piece moves into the empty cell when it touches it by a side.
function moveCell(init) {
  var column = parseInt(init.charAt(0), 10) - 1; var row = parseInt(init.charAt(1), 10) - 1;
  var n = columns;
  if (boardGame[row][column] == 'X') { return; }
  var neighbours = [[row - 1, column], [row + 1, column], [row, column - 1], [row, column + 1]];
  for (var k = 0; k < 4; k++) {
    var r = neighbours[k][0]; var c = neighbours[k][1];
    if (r < 0 || r >= n || c < 0 || c >= n || boardGame[r][c] != 'X') { continue; }
    boardGame[r][c] = '0';
    changeSrc(init, codeOf(c, r));
    boardGame[row][column] = 'X';
    return;
  }
}
// The two pieces change places at once, so that a check right after sees
// them; the fade is only for the eye.
function changeSrc(fromSrc, toSrc) {
  var from = pieceImage(fromSrc); var to = pieceImage(toSrc);
  var src = to.getAttribute('src');
  to.setAttribute('src', from.getAttribute('src'));
  from.setAttribute('src', src);
  $(from).css({ 'left': '0px', 'top': '0px' });
  if (from !== to) { $([from, to]).stop(true, true).css('opacity', 0.3).animate({ 'opacity': 1 }, 'slow'); }
}
function randomSort() {
  if (sliding) { slidingSort(); } else { swapSort(); }
}
// Every piece dealt into a cell, never all in their own places, each other arrangement as
// likely as another.
function swapSort() {
  var cells = []; var pictures = [];
  for (var i = 0; i < rows; i++) {
    for (var j = 0; j < columns; j++) { if (board[i][j] != '0') { cells.push(codeOf(j, i)); pictures.push(board[i][j]); } }
  }
  var order = mixedOrder(pictures);
  for (var k = 0; k < cells.length; k++) { pieceImage(cells[k]).setAttribute('src', pictures[order[k]]); }
}
// A random cell is left empty and the empty cell then makes 1000 legal
// slides, so that every board dealt can be solved; a walk that came back to
// the start slides once more, so that the board never starts solved.
function slidingSort() {
  var n = columns;
  var row = Math.floor(Math.random() * n); var column = Math.floor(Math.random() * n);
  pieceImage(codeOf(column, row)).setAttribute('src', whiteCell);
  boardGame[row][column] = 'X';
  board[row][column] = whiteCell;
  var slide = function() {
    var way = Math.floor(Math.random() * 4);
    var r = row; var c = column;
    if (way == 0) { r = row > 0 ? row - 1 : row + 1; }
    if (way == 1) { r = row < n - 1 ? row + 1 : row - 1; }
    if (way == 2) { c = column > 0 ? column - 1 : column + 1; }
    if (way == 3) { c = column < n - 1 ? column + 1 : column - 1; }
    var empty = pieceImage(codeOf(column, row)); var piece = pieceImage(codeOf(c, r));
    empty.setAttribute('src', piece.getAttribute('src'));
    piece.setAttribute('src', whiteCell);
    boardGame[row][column] = '0'; boardGame[r][c] = 'X';
    row = r; column = c;
  };
  for (var k = 0; k < 1000; k++) { slide(); }
  var home = true;
  for (var i = 0; i < n; i++) {
    for (var j = 0; j < n; j++) { if (pieceImage(codeOf(j, i)).getAttribute('src') != board[i][j]) { home = false; } }
  }
  if (home) { slide(); }
}
function endGame() {
  ended = true;
  // Pieces never pressed have no drag to stop, and get none once the activity has ended.
  if (!sliding) { $('.imaCell_img img.ui-draggable').draggable('disable'); }
}
function isCorrect() {
  if (inputBlocked()) { return; }
  successes = 0;
  var right = true;
  for (var i = 0; i < rows; i++) {
    for (var j = 0; j < columns; j++) {
      if (pieceImage(codeOf(j, i)).getAttribute('src') == board[i][j]) { successes++; } else { right = false; }
    }
  }
  if (right) {
    score = score + scoreInc;
    endGame();
    overlayLabel(messageOk); showMessage('Ok');
    if (!autoCheck) { $('#buttonOk').remove(); }
    return;
  }
  if (autoCheck) { return; }
  wrongAnswer();
}
// Every cell shows its piece under a light veil that stays.
function showSol(oldTypeGame) {
  for (var i = 0; i < rows; i++) { for (var j = 0; j < columns; j++) { pieceImage(codeOf(j, i)).setAttribute('src', board[i][j]); } }
  var canvas = fitActCanvas();
  $('#plexonActCanvas').css({ 'z-index': 5, 'visibility': 'visible' });
  var ctx = canvas.getContext('2d');
  ctx.clearRect(0, 0, canvas.width, canvas.height);
  ctx.globalAlpha = 0.20; ctx.fillStyle = colorBack; ctx.fillRect(0, 0, canvas.width, canvas.height);
  ctx.globalAlpha = 1;
}
function paintBack() {}
