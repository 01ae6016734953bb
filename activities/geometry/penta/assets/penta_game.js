var freeMode = {{FREE_MODE}};
var startButton = {{START_BUTTON}};
var statementSound = {{STATEMENT_SOUND}};
var enterSound = {{ENTER_SOUND}};
var moodleMode = {{MOODLE}};
var dotGrid = {{DOT_GRID}}; var piecesRight = {{PIECES_RIGHT}};
var showMiniature = {{MINIATURE}}; var miniatureLines = {{MINIATURE_LINES}};
var showGuide = {{GUIDE}}; var guideLines = {{GUIDE_LINES}}; var solutionOnTime = {{SOLUTION_ON_TIME}};
var pieceColors = [{{PIECE_COLOURS}}];
var isPlayEnu = false;
// Set once the activity has ended (solved, attempts used up, or a time-out
// that does not restart): no drag, menu or turn acts any more.
var ended = false;
var svgNS = 'http://www.w3.org/2000/svg';
function playAudio(element) {
  if (element == null) { return; }
  var played = element.play();
  if (played && played.catch) { played.catch(function() {}); }
}
function inputBlocked() { return ended || typeGame == 99; }
function overlayLabel(text) { $('#plexonActCanvas').attr('aria-label', text); }
function svgElement(name, attributes) {
  var element = document.createElementNS(svgNS, name);
  for (var key in attributes) { element.setAttribute(key, attributes[key]); }
  return element;
}
// The ids of the pieces the settings offer: k_i for every matrix mk_i.
function pieceIds() {
  var ids = [];
  for (var k = 1; k <= 12; k++) {
    for (var i = 1; typeof window['m' + k + '_' + i] !== 'undefined'; i++) { ids.push(k + '_' + i); }
  }
  return ids;
}
function boardWidth() {
  var room = piecesRight ? 5 * celsize : 0;
  if (showMiniature) { room = Math.max(room, (solw + 2) * celsize / 2); }
  return celsize * col + room;
}
function initAct() {
  if (statementSound) {
    var enu = document.getElementById('audioEnu');
    if (enterSound) { playAudio(enu); isPlayEnu = true; }
    enu.addEventListener('ended', function() { enu.currentTime = 0; enu.pause(); isPlayEnu = false; });
  }
  if (tiAval) { packageCall('iniciaActividade'); }
  if (startButton && tiTime && tiButtonTime) { paintButtonTime(); }
  listenToTouches();
  paintGrid();
  if (freeMode) { $('#plexonTab').css('visibility', 'hidden'); }
  spreadPieces();
  if (moodleMode) { startMoodle(); }
}
// The pieces start side by side, half a cell apart, so that each one shows: down the room to the
// right of the board, below the miniature, or along the board below it. When they do not fit
// there, they share the room out evenly, each one overlapping the next.
function spreadPieces() {
  var gap = celsize / 2;
  var ids = pieceIds(); if (!ids.length) { return; }
  var first = $('#p' + ids[0]).position();
  var x = piecesRight ? celsize * col + gap : first.left;
  var y = piecesRight ? (showMiniature ? Math.ceil((solh + 1) * celsize / 2) : 0) : first.top;
  var room = piecesRight ? celsize * fil - y : boardWidth();
  // Sizes come from the pieces' own styles, read before any move, so that no layout runs between.
  var lengths = ids.map(function(id) {
    var svg = document.getElementById('svgp' + id);
    return parseFloat(piecesRight ? svg.style.height : svg.style.width) || celsize;
  });
  var total = lengths.reduce(function(sum, length) { return sum + length + gap; }, -gap);
  var even = ids.length > 1 ? Math.max(0, (room - lengths[ids.length - 1]) / (ids.length - 1)) : 0;
  ids.forEach(function(id, k) {
    var style = document.getElementById('p' + id).style;
    style.left = x + 'px'; style.top = y + 'px';
    var step = total <= room ? lengths[k] + gap : even;
    if (piecesRight) { y += step; } else { x += step; }
  });
}
function paintGrid() {
  var w = boardWidth(); var h = celsize * fil;
  var svg = document.getElementById('svggrid');
  $(svg).css({ width: w, height: h });
  svg.setAttribute('viewBox', '0 0 ' + w + ' ' + h);
  svg.setAttribute('preserveAspectRatio', 'xMinYMin meet');
  var group = svgElement('g', { id: 'gridgame', fill: colorBack });
  var parts = document.createDocumentFragment();
  if (!dotGrid) {
    for (var i = 0; i <= fil; i++) { parts.appendChild(svgElement('line', { x1: 0, y1: i * celsize, x2: col * celsize, y2: i * celsize })); }
    for (var j = 0; j <= col; j++) { parts.appendChild(svgElement('line', { x1: j * celsize, y1: 0, x2: j * celsize, y2: fil * celsize })); }
  }
  group.appendChild(parts);
  svg.appendChild(group);
  if (dotGrid) { paintDots(group); }
  if (showGuide) { paintsol(); }
  if (showMiniature) { paintshow(); }
  pieceIds().forEach(function(id) { paintpiece(id, pieceColors[parseInt(id, 10) - 1]); });
}
// A dot at every corner of the cells. A large board has hundreds of thousands of them: one
// dot is drawn as a pattern tile centred on it, repeated over the board by one shape, unless
// its stroke would reach past the tile, where each dot is an element of its own.
function paintDots(group) {
  var half = celsize / 2;
  var pattern = svgElement('pattern', { id: 'griddots', patternUnits: 'userSpaceOnUse', x: -half, y: -half,
                                        width: celsize, height: celsize });
  var dot = svgElement('circle', { cx: half, cy: half, r: 1 });
  pattern.appendChild(dot);
  var defs = svgElement('defs', {});
  defs.appendChild(pattern);
  group.appendChild(defs);
  var stroke = parseFloat(getComputedStyle(dot).strokeWidth) || 0;
  if (1 + stroke / 2 < half) {
    group.appendChild(svgElement('path', { d: 'M' + -half + ' ' + -half + 'H' + (col * celsize + half) +
                                              'V' + (fil * celsize + half) + 'H' + -half + 'Z',
                                           fill: 'url(#griddots)' }));
    return;
  }
  group.removeChild(defs);
  var parts = document.createDocumentFragment();
  for (var r = 0; r <= fil; r++) {
    for (var c = 0; c <= col; c++) { parts.appendChild(svgElement('circle', { cx: c * celsize, cy: r * celsize, r: 1 })); }
  }
  group.appendChild(parts);
}
// The figure's cells, and with lines the edges where it meets the outside or another placement.
function paintFigure(left, top, size, cellClass, lineClass, lines) {
  var group = document.getElementById('gridgame');
  var cells = sol.map(function(row) { return row.map(PentaWords); });
  for (var j = 0; j < solh; j++) {
    for (var i = 0; i < solw; i++) {
      var v = cells[j][i];
      if (v == 'N') { continue; }
      var x = left + i * size; var y = top + j * size;
      group.appendChild(svgElement('rect', { x: x, y: y, width: size, height: size, 'class': cellClass }));
      if (!lines) { continue; }
      var edges = [];
      if (i == 0 || cells[j][i - 1] != v) { edges.push([x, y, x, y + size]); }
      if (i == solw - 1 || cells[j][i + 1] != v) { edges.push([x + size, y, x + size, y + size]); }
      if (j == 0 || cells[j - 1][i] != v) { edges.push([x, y, x + size, y]); }
      if (j == solh - 1 || cells[j + 1][i] != v) { edges.push([x, y + size, x + size, y + size]); }
      edges.forEach(function(e) {
        group.appendChild(svgElement('line', { x1: e[0], y1: e[1], x2: e[2], y2: e[3], 'class': lineClass }));
      });
    }
  }
}
function paintsol() {
  var cw = Math.trunc((col - solw) / 2); var ch = Math.trunc((fil - solh) / 2);
  paintFigure(cw * celsize, ch * celsize, celsize, 'c_sol', 'c_solline', guideLines);
}
function paintshow() {
  paintFigure((col + 1) * celsize, 0, celsize / 2, 'c_show', 'c_showline', miniatureLines);
}
function paintpiece(m_piece, color) {
  $('#p' + m_piece).remove();
  var div = $('<div id="p' + m_piece + '" class="divpiece"></div>');
  div.insertAfter('#grid');
  var svg = svgElement('svg', { id: 'svgp' + m_piece, width: '280px', height: '300px' });
  var group = svgElement('g', { id: 'piece' + m_piece, 'class': 'c_piece', fill: color });
  var shape = window['m' + m_piece];
  var rects = []; var n = 0;
  for (var r = 0; r < 5; r++) {
    for (var c = 0; c < 5; c++) {
      if (shape[r][c] != 1) { continue; }
      var rect = svgElement('rect', { id: 'r' + n + m_piece, 'class': 'c_rect', x: c * celsize, y: r * celsize,
                                      width: celsize, height: celsize });
      rects.push(rect); group.appendChild(rect); n++;
    }
  }
  var minX = Math.min.apply(null, rects.map(function(e) { return +e.getAttribute('x'); }));
  var minY = Math.min.apply(null, rects.map(function(e) { return +e.getAttribute('y'); }));
  rects.forEach(function(e) {
    e.setAttribute('x', +e.getAttribute('x') - minX); e.setAttribute('y', +e.getAttribute('y') - minY);
  });
  var columns = {}; var rows = {};
  rects.forEach(function(e) { columns[e.getAttribute('x')] = 1; rows[e.getAttribute('y')] = 1; });
  svg.appendChild(group);
  div[0].appendChild(svg);
  $(svg).css({ width: celsize * Object.keys(columns).length, height: celsize * Object.keys(rows).length });
  div.on('click touchstart', function() { showmenu(m_piece); });
  div.attr({ tabindex: 0, role: 'button', 'aria-label': m_piece.replace('_', '.') });
  div.on('keydown', function(e) { keyPiece(m_piece, e); });
  div.draggable({
    start: function() {
      if (inputBlocked()) { return false; }
      valueZ++; $(this).css('z-index', valueZ);
    },
    stop: function() { if (!inputBlocked()) { fixpiece(m_piece); } }
  });
}
function closeMenu() {
  $('.c_rect').css('fill-opacity', 1); $('#lmenu').remove();
}
function showmenu(m_piece) {
  if (inputBlocked()) { return; }
  closeMenu();
  var piece = $('#p' + m_piece); var board = $('#svggrid').offset(); var at = piece.offset();
  var left = at.left - board.left - celsize; var top = at.top - board.top + celsize;
  if (left < 0) { left = piece.width() + celsize; }
  var menu = $('<div id="lmenu"></div>').css({ position: 'absolute', left: left, top: top });
  $('#plexonAct').append(menu);
  menu.append('<input type="button" id="brp" name="brp" value="\u21bb">');
  menu.append('<input type="button" id="bsh" name="bsh" value="\u2194">');
  menu.append('<input type="button" id="bsv" name="bsv" value="\u2195">');
  valueZ++;
  menu.css({ 'z-index': valueZ, width: celsize });
  $('input').css({ width: celsize, height: celsize, 'font-size': celsize - celsize / 3 });
  $('#brp').on('click touchstart', function(e) { e.preventDefault(); rotatepiece(m_piece); });
  $('#bsh').on('click touchstart', function(e) { e.preventDefault(); fliph(m_piece); });
  $('#bsv').on('click touchstart', function(e) { e.preventDefault(); flipv(m_piece); });
  $('#grid').off('click.menu').on('click.menu', closeMenu);
  // Escape puts the piece down again: the menu goes and the focus is back on the piece.
  menu.on('keydown', function(e) {
    if (e.keyCode != 27) { return; }
    e.preventDefault(); closeMenu(); $('#p' + m_piece).focus();
  });
  $('#piece' + m_piece + ' rect').css('fill-opacity', 0.5);
}
// Without a pointer: Enter or the space bar opens the focused piece's menu, its
// buttons reached with Tab; the arrows move the piece a cell and drop it there
// as a drag would, on top of the others.
function keyPiece(m_piece, e) {
  var step = { 37: [-1, 0], 38: [0, -1], 39: [1, 0], 40: [0, 1] }[e.keyCode];
  if (!step && e.keyCode != 13 && e.keyCode != 32 && e.keyCode != 27) { return; }
  e.preventDefault();
  if (e.keyCode == 27) { closeMenu(); return; }
  if (inputBlocked()) { return; }
  if (!step) { showmenu(m_piece); $('#brp').focus(); return; }
  closeMenu();
  var div = $('#p' + m_piece); var at = div.offset();
  valueZ++; div.css('z-index', valueZ);
  div.offset({ left: at.left + step[0] * celsize, top: at.top + step[1] * celsize });
  fixpiece(m_piece);
}
// Builds the piece's new shape from its current one and redraws it where it lay.
function reshape(m_piece, cellOf) {
  if (inputBlocked()) { return; }
  clearboard(m_piece);
  var at = $('#p' + m_piece).offset();
  var color = $('#piece' + m_piece).attr('fill');
  var old = window['m' + m_piece]; var shape = [];
  for (var r = 0; r < 5; r++) { shape.push([0, 0, 0, 0, 0]); }
  for (var row = 0; row < 5; row++) {
    for (var c = 0; c < 5; c++) { var to = cellOf(row, c); shape[to[0]][to[1]] = old[row][c]; }
  }
  window['m' + m_piece] = shape;
  paintpiece(m_piece, color);
  $('#p' + m_piece).offset(at);
  writeboard(m_piece);
}
function rotatepiece(m_piece) { reshape(m_piece, function(row, c) { return [c, 4 - row]; }); }
function fliph(m_piece) { reshape(m_piece, function(row, c) { return [row, 4 - c]; }); }
function flipv(m_piece) { reshape(m_piece, function(row, c) { return [4 - row, c]; }); }
// The nearest grid line to offset d within count cells (a half goes on); beyond the last line it stays.
function snapped(d, count) {
  for (var i = 0; i * celsize < count * celsize; i++) {
    if (i * celsize <= d && d < (i + 1) * celsize) {
      return d - i * celsize < (i + 1) * celsize - d ? i * celsize : (i + 1) * celsize;
    }
  }
  return d;
}
function fixpiece(piece) {
  clearboard(piece);
  var div = $('#p' + piece); var board = $('#svggrid').offset(); var at = div.offset();
  var dx = Math.max(0, at.left - board.left); var dy = Math.max(0, at.top - board.top);
  div.offset({ left: board.left + snapped(dx, col), top: board.top + snapped(dy, fil) });
  writeboard(piece);
}
function writeboard(piece) {
  var board0 = $('#svggrid').offset(); var at = $('#p' + piece).offset();
  var column = Math.round((at.left - board0.left) / celsize); var row = Math.round((at.top - board0.top) / celsize);
  $('#piece' + piece + ' rect').each(function() {
    var r = row + Math.round(+this.getAttribute('y') / celsize); var c = column + Math.round(+this.getAttribute('x') / celsize);
    if (r < 0 || c < 0 || r >= fil || c >= col) { return; }
    var cell = board[r][c];
    board[r][c] = (cell === 0 || cell === '0') ? piece : cell + '#' + piece;
  });
}
function clearboard(piece) {
  for (var r = 0; r < fil; r++) {
    for (var c = 0; c < col; c++) {
      var cell = board[r][c];
      if (cell === 0 || cell === '0') { continue; }
      var ids = ('' + cell).split('#').filter(function(id) { return id != piece; });
      board[r][c] = ids.length ? ids.join('#') : '0';
    }
  }
}
function randomSort() {}
function endGame() {
  ended = true; closeMenu();
  $('.divpiece').draggable('disable');
}
function isCorrect() {
  if (ended) { return; }
  var canvas = document.getElementById('plexonActCanvas');
  canvas.width = $('#plexonAct').width(); canvas.height = $('#plexonAct').height();
  // The box of the covered cells; on an empty board it has no size at all.
  var top = fil; var bottom = -1; var left = col; var right = -1;
  for (var r = 0; r < fil; r++) {
    for (var c = 0; c < col; c++) {
      if (board[r][c] === 0 || board[r][c] === '0') { continue; }
      top = Math.min(top, r); bottom = Math.max(bottom, r); left = Math.min(left, c); right = Math.max(right, c);
    }
  }
  var same = bottom - top + 1 == solh && right - left + 1 == solw;
  for (var j = 0; same && j < solh; j++) {
    for (var i = 0; same && i < solw; i++) {
      var covered = !(board[top + j][left + i] === 0 || board[top + j][left + i] === '0');
      if (covered != (PentaWords(sol[j][i]) != 'N')) { same = false; }
    }
  }
  if (same) {
    score = score + scoreInc; timeAct = timeAct + timeBon; successes = successes + 1;
    endGame();
    overlayLabel(messageOk); showMessage('Ok'); $('#buttonOk').remove();
    return;
  }
  wrongAnswer();
}
function showSol(oldTypeGame) {
  if (!solutionOnTime) { return; }
  $('.c_rect').css('visibility', 'hidden');
  paintsol();
}
function paintBack() {}
function PentaWords(input) { return decodeURIComponent(escape(window.atob(input))); }
Object.defineProperty(Array.prototype, 'in_array', { enumerable: false, value: function(value) { return this.indexOf(value) >= 0; } });
