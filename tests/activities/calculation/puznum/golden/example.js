//Creado con Plexon - plexon.example
var statementSound = false; var enterSound = false; var moodle = false;
var startButton = false;
var borderSele = "solid"; var borderNormal = "dashed";
var isPlayEnu = false;
// Set once the last operation is rebuilt or the attempts or the time are used
// up: no piece is taken after it.
var gameOver = false;
// The deal text of each board position: an operand, "+", "-", "x", ":", or
// "R" and a result.
var boardOrder = [];
var signs = ['+', '-', 'x', ':'];
function puzNumWords(input) { return decodeURIComponent(escape(window.atob(input))); }
Object.defineProperty(Array.prototype, 'in_array', { enumerable: false, configurable: true, writable: true,
  value: function(value) { for (var i = 0; i < this.length; i++) { if (this[i] == value) { return true; } } return false; } });
function initAct() {
  if (statementSound) {
    var enu = document.getElementById('audioEnu');
    if (enu != null) {
      if (enterSound) { enu.play(); isPlayEnu = true; }
      enu.addEventListener('ended', function() { enu.currentTime = 0; isPlayEnu = false; });
    }
  }
  if (tiAval) { packageCall('iniciaActividade'); }
  paintBoard();
  if (startButton && tiTime && tiButtonTime) { paintButtonTime(); }
  if (moodle) { startMoodle(); }
}
// Only the exact signs are operators: "-4" is an operand.
function pieceKind(text) {
  if (text.charAt(0) == 'R') { return 'Sol'; }
  return signs.indexOf(text) >= 0 ? 'Op' : 'Num';
}
function shownText(p) {
  var text = boardOrder[p];
  return pieceKind(text) == 'Sol' ? text.substring(1) : text;
}
function paintBoard() {
  $('#plexonQuest').html('<p>? ? ? = ?</p>');
  var deal = [];
  for (var i = 0; i < a.length; i++) {
    deal.push(signs[parseInt(a[i], 10)]);
    deal.push(String(parseInt(puzNumWords(b[i]), 10)));
    deal.push(String(parseInt(puzNumWords(d[i]), 10)));
    deal.push('R' + parseInt(c[i], 10));
  }
  // Never the operations' own order, which would read them off the board piece by piece.
  boardOrder = []; actualState = [];
  $.each(mixedOrder(deal), function(k, p) { boardOrder.push(deal[p]); actualState.push(0); });
  var html = '<ul>';
  for (var p = 0; p < boardOrder.length; p++) {
    var kind = pieceKind(boardOrder[p]);
    html += '<li id="cellG' + p + '" class="b' + kind + ' bGame"><div id="divCellG' + p + '" class="backb' + kind +
      ' backbGame"><p>' + shownText(p) + '</p></div></li>';
  }
  html += '</ul>';
  $('#plexonBoard').html(html);
  $('.bGame').css('border-color', colorButton).attr('tabindex', 0);
  $('.bGame').on('mouseenter focus', function() { $(this).css('border-color', colorSele); });
  $('.bGame').on('mouseleave blur', function() { paintPiece(pieceAt(this)); });
  $('.bGame').on('click', function() { pickPiece(pieceAt(this)); });
  $('.bGame').on('keydown', function(e) {
    if (e.keyCode == 37 || e.keyCode == 39) {
      var next = e.keyCode == 37 ? $(this).prevAll('.bGame').first() : $(this).nextAll('.bGame').first();
      if (next.length) { next.focus(); }
      e.preventDefault();
      return;
    }
    if (e.keyCode == 9 || !isAnswerKey(e)) { return; }
    e.preventDefault();
    pickPiece(pieceAt(this));
  });
  $('.backbGame').css({'background-color': colorBack, 'color': colorText});
  $('.bSol, .backbSol').css('background-color', colorSol);
  var area = document.getElementById('plexonAct');
  var canvas = document.getElementById('plexonActCanvas');
  canvas.width = area.clientWidth; canvas.height = area.clientHeight;
}
function pieceAt(element) { return parseInt(element.id.substring(5), 10); }
function paintPiece(p) {
  var piece = $('#cellG' + p);
  if (actualState[p] == 1) {
    piece.css({'box-shadow': 'inset 4px 4px 4px rgba(50, 50, 50, 0.5)', 'border-color': colorSele, 'border-style': borderSele});
  } else {
    piece.css({'box-shadow': '4px 4px 4px rgba(50, 50, 50, 0.5)', 'border-color': colorButton, 'border-style': borderNormal});
  }
}
// A piece takes the first free role of its kind, or gives its role back.
function pickPiece(p) {
  if (gameOver || isShowMessage || typeGame == 99) { return; }
  var kind = pieceKind(boardOrder[p]);
  if (actualState[p] == 0) {
    if (kind == 'Num') {
      if (!iOp1) { iOp1 = true; idiOp1 = p; actualState[p] = 1; }
      else if (!iOp2) { iOp2 = true; idiOp2 = p; actualState[p] = 1; }
    } else if (kind == 'Op') {
      if (!iM) { iM = true; idiM = p; actualState[p] = 1; }
    } else if (!iSol) { iSol = true; idiSol = p; actualState[p] = 1; }
  } else {
    actualState[p] = 0;
    if (idiOp1 == p) { iOp1 = false; idiOp1 = -1; }
    if (idiOp2 == p) { iOp2 = false; idiOp2 = -1; }
    if (idiM == p) { iM = false; idiM = -1; }
    if (idiSol == p) { iSol = false; idiSol = -1; }
  }
  paintPiece(p);
  showCalculation();
}
function questionText() {
  if (!(iOp1 || iOp2 || iM || iSol)) { return '? ? ? = ?'; }
  return (iOp1 ? shownText(idiOp1) : '? ') + ' ' + (iM ? shownText(idiM) : ' ? ') + ' ' +
    (iOp2 ? shownText(idiOp2) : ' ? ') + ' = ' + (iSol ? shownText(idiSol) : '? ');
}
function showCalculation() {
  $('#plexonQuest').html('<p>' + questionText() + '</p>');
  if (!(iOp1 && iOp2 && iM && iSol)) { return; }
  var sign = { '+': '+', '-': '-', 'x': '*', ':': '/' }[shownText(idiM)];
  var value = calcEvaluate([shownText(idiOp1), sign, shownText(idiOp2)]);
  if (calcSame(value, parseInt(shownText(idiSol), 10))) {
    var chosen = [idiOp1, idiM, idiOp2, idiSol];
    iOp1 = false; iOp2 = false; iM = false; iSol = false; idiOp1 = -1; idiOp2 = -1; idiM = -1; idiSol = -1;
    for (var k = 0; k < chosen.length; k++) {
      $('#cellG' + chosen[k]).fadeOut(1000, function() { $(this).remove(); });
    }
    timeAct = timeAct + timeBon;
    successes = successes + 1;
    if (successes == a.length) {
      gameOver = true;
      $('#plexonQuest').stop(true, true).empty().show();
      score = score + scoreInc;
      $('#plexonActCanvas').attr('aria-label', messageOk);
      showMessage('Ok');
      return;
    }
    $('#plexonQuest').fadeOut(800, function() {
      if (!gameOver) { $(this).html('<p>' + questionText() + '</p>'); }
      $(this).fadeIn(800);
    });
    return;
  }
  attempts = attempts + 1;
  score = score - scoreDec;
  if (tiAttempts && attempts > attemptsMax) {
    gameOver = true;
    $('#plexonActCanvas').attr('aria-label', messageAttempts);
    showMessage('Attempts');
  } else {
    $('#plexonActCanvas').attr('aria-label', messageError);
    showMessage('Error');
  }
}
function randomSort() {}
function isCorrect() {}
function goTime() {
  clearInterval(timeInterval);
  // Only "start again" goes on playing after the time-out.
  if (tiTimeType != 1) { gameOver = true; }
  showMessage('Time');
}
function showSol(oldTypeGame) {}
function paintBack() {}
// Arithmetic over a list of tokens, number, sign, number, ..., computed as the
// editor computes it: powers first, then divisions, multiplications,
// subtractions and additions, each from left to right. Nothing is run as code.
// A token that is no number where a number belongs (a lone "-", "12a", an
// empty box), an unknown sign, a division by zero or a value that is not
// finite gives NaN, so the check that reads it never throws.
function calcNumber(text) {
  var t = $.trim(String(text));
  if (!/^[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?$/.test(t)) { return NaN; }
  return parseFloat(t);
}
function calcApply(left, sign, right) {
  switch (sign) {
    case '+': return left + right;
    case '-': return left - right;
    case '*': return left * right;
    case '/': return right == 0 ? NaN : left / right;
    case '^': return (left == 0 && right < 0) ? NaN : Math.pow(left, Math.trunc(right));
  }
  return NaN;
}
function calcEvaluate(tokens) {
  if (!tokens || tokens.length % 2 == 0) { return NaN; }
  var list = [];
  for (var i = 0; i < tokens.length; i++) {
    if (i % 2 == 0) {
      var value = calcNumber(tokens[i]);
      if (isNaN(value)) { return NaN; }
      list.push(value);
    } else {
      if (['^', '/', '*', '-', '+'].indexOf(tokens[i]) < 0) { return NaN; }
      list.push(tokens[i]);
    }
  }
  var passes = ['^', '/', '*', '-', '+'];
  for (var p = 0; p < passes.length; p++) {
    var k = 1;
    while (k < list.length) {
      if (list[k] != passes[p]) { k += 2; continue; }
      var result = calcApply(list[k - 1], passes[p], list[k + 1]);
      if (!isFinite(result)) { return NaN; }
      list.splice(k - 1, 3, result);
    }
  }
  return list[0];
}
// The editor writes results with 15 significant digits: a value counts as the
// target within a relative 1e-9; a whole target below 1e15 must be met exactly
// once the value is rounded, so no neighbouring whole number passes.
function calcSame(value, target) {
  if (!isFinite(value) || !isFinite(target)) { return false; }
  if (Number.isInteger(target) && Math.abs(target) < 1e15 && Math.round(value) !== target) { return false; }
  return Math.abs(value - target) <= 1e-9 * Math.max(1, Math.abs(target));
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
