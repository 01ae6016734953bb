//Creado con Plexon - plexon.example
var statementSound = false; var enterSound = false; var moodle = false;
var shuffleTargets = true; var keyStyle = 2; var keyShadow = true; var colorOff = "#C0C0C0";
var showModes = true; var showUnits = true; var showQuery = true; var showInput = true; var showMemory = false;
var startDecimala = 2; var decimala = startDecimala; var startAsf = asf; var startRdg = rdg;
var isPlayEnu = false;
// Set once the last target is reached, the attempts are used up or the time
// is over: no key works after it.
var gameOver = false;
function calcLocked() { return gameOver || isShowMessage || typeGame == 99; }
function initAct() {
  if (statementSound) {
    var enu = document.getElementById('audioEnu');
    if (enu != null) {
      if (enterSound) { enu.play(); isPlayEnu = true; }
      enu.addEventListener('ended', function() { enu.currentTime = 0; isPlayEnu = false; });
    }
  }
  calcInput().focus();
  if (tiAval) { packageCall('iniciaActividade'); }
  if (tiTime && tiButtonTime) { paintButtonTime(); }
  listenToTouches();
  calcSetUpKeys();
  $('#d_point').text('\u27a1');
  var top = calcResult().position().top + $('.displej').position().top;
  $('#d_point, #d_num').css('margin-top', top + 'px');
  $('#plexonActCanvas').attr('height', $('#plexonAct').outerHeight());
  if (moodle) { startMoodle(); }
}
function randomSort() {
  if (shuffleTargets) {
    var slots = evenShuffle(number);
    for (var k = 0; k < slots.length; k++) { number[k] = slots[k]; }
  }
  paintBoard();
}
function paintBoard() {
  if (gameindex < number.length) { $('#d_num').text(number[gameindex]); }
}
// Results are judged as numbers that agree to 12 significant digits, so that
// the last binary digits of a sum never decide.
function calcSameNumber(value, target) {
  var t = Number(target);
  if (!isFinite(value) || target === '' || !isFinite(t)) { return false; }
  return Number(value.toPrecision(12)) === Number(t.toPrecision(12));
}
// Each result is judged against the target shown.
function calcAfterResult(value) {
  if (isFinite(value) && gameindex < number.length && calcSameNumber(value, number[gameindex])) {
    score = score + scoreInc; timeAct = timeAct + timeBon; successes = successes + 1; gameindex = gameindex + 1;
    if (gameindex >= number.length) {
      gameOver = true;
      $('#plexonActCanvas').attr('aria-label', messageOk);
      showMessage('Ok');
    } else {
      Memory(5);
      paintBoard();
    }
    return;
  }
  attempts = attempts + 1; score = score - scoreDec;
  if (tiAttempts && attempts > attemptsMax) {
    gameOver = true;
    $('#plexonActCanvas').attr('aria-label', messageAttempts);
    showMessage('Attempts');
  } else {
    $('#plexonActCanvas').attr('aria-label', messageError);
    showMessage('Error');
  }
  Memory(5);
}
function goTime() {
  clearInterval(timeInterval);
  // Only "start again" goes on playing after the time-out.
  if (tiTimeType != 1) { gameOver = true; }
  showMessage('Time');
}
function isCorrect() {}
function showSol(oldTypeGame) {}
function paintBack() {}
// The on-page calculator: its keys, the input line, the memory, the display
// and angle modes, the small dialog box, and the evaluation of what was
// keyed. Nothing is run as code: the expression is read into tokens and
// computed by the functions below. A page that uses it defines calcLocked()
// (no key works while it is true), the settings keyStyle, keyShadow, bsize,
// showModes, showUnits, showQuery, showInput, showMemory, startDecimala,
// startAsf, startRdg and the colours, and may define calcAfterResult(value),
// called after each evaluation with the full result (NaN for an error).
var pi = 3.14159265358979324; var e = 2.7182818284590452;
var calcKeys = '.b_num, .b_ope, .b_fun, .b_mem, .b_del';
function calcInput() { return $('#inputbox'); }
function calcResult() { return $('input[name="rezultat"]'); }
function calcQuery() { return $('input[name="upit"]'); }
function hexToRGB(hex, alpha, plus) {
  var r = parseInt(hex.substring(1, 3), 16) + plus, g = parseInt(hex.substring(3, 5), 16) + plus, b = parseInt(hex.substring(5, 7), 16) + plus;
  return alpha ? 'rgba(' + r + ', ' + g + ', ' + b + ', ' + alpha + ')' : 'rgb(' + r + ', ' + g + ', ' + b + ')';
}
function keyBackground(colour) {
  if (keyStyle == 1) { return 'linear-gradient(' + hexToRGB(colorBack, 1, 0) + ',' + colour + ')'; }
  if (keyStyle == 2) { return 'radial-gradient(circle,' + hexToRGB(colorBack, 1, 0) + ',' + colour + ')'; }
  return colour;
}
// The keys' looks and actions, the sizes from the key size, the indicators.
function calcSetUpKeys() {
  var focusable = $(calcKeys + ', .s_auto, .s_rad, .s_mem');
  focusable.attr('tabindex', 0);
  $(calcKeys).on('focus', function() { $(this).css('box-shadow', '2px 2px 1px 0px rgba(0,0,0,0.75)'); });
  $(calcKeys).on('blur', function() { $(this).css('box-shadow', keyShadow ? '2px 2px 1px 0px rgba(0,0,0,0.75)' : '0px 0px 0px 0px rgba(0,0,0,0.75)'); });
  // A key pressed from the keyboard keeps the focus, so the next one is a
  // step away; Left and Right move between neighbours.
  focusable.on('keydown', function(ev) {
    if (ev.keyCode == 9) { return; }
    if (ev.keyCode == 37) { ev.preventDefault(); $(this).prevAll('[tabindex]').first().focus(); return; }
    if (ev.keyCode == 39) { ev.preventDefault(); $(this).nextAll('[tabindex]').first().focus(); return; }
    if (ev.altKey || ev.ctrlKey || ev.metaKey || [16, 17, 18, 91, 93, 225].indexOf(ev.keyCode) >= 0) { return; }
    ev.preventDefault();
    var self = this;
    $(self).trigger('click');
    if (!$('#modal-content').hasClass('active')) { self.focus(); }
  });
  if (keyShadow) {
    $(calcKeys).on('mousedown', function() { $(this).css('box-shadow', 'none'); });
    $(calcKeys).on('mouseup mouseleave', function() { $(this).css('box-shadow', '2px 2px 1px 0px rgba(0,0,0,0.75)'); });
  }
  $('.b_num, .b_ope').on('click touchstart', function() {
    if (calcLocked()) { return false; }
    var name = $(this).attr('name');
    DodajBroj(name == 'PI' ? String(Math.PI) : name.charAt(2));
    return false;
  });
  $('.b_fun').on('click touchstart', function() {
    if (calcLocked()) { return false; }
    var n = parseInt($(this).attr('name').substring(3, 5), 10);
    if (n == 22) { froot(); } else { Izracunaj(n, ''); }
    return false;
  });
  $('.b_mem').on('click touchstart', function() {
    if (calcLocked()) { return false; }
    Memory(parseInt($(this).attr('name').substring(3, 5), 10));
    return false;
  });
  $('.b_del').on('click touchstart', function() {
    if (calcLocked()) { return false; }
    var input = calcInput(); input.val(input.val().substring(0, input.val().length - 1));
    return false;
  });
  $('input[name="upit"], input[name="rezultat"]').on('click', function() {
    if (!calcLocked() && $(this).val() != '') { DodajBroj($(this).val()); }
  });
  $('.s_rad').on('click touchstart', function() { if (!calcLocked()) { RadDegGrad(parseInt($(this).attr('name').slice(-1), 10)); } return false; });
  $('.s_auto').on('click touchstart', function() { if (!calcLocked()) { AutoSciFix(parseInt($(this).attr('name').slice(-1), 10)); } return false; });
  $('.s_mem').on('click touchstart', function() { if (!calcLocked()) { Memory(1); } return false; });
  $('.b_num').css('background', keyBackground(hexToRGB(colorSele, 1, 0)));
  $('.b_ope, .b_fun, .b_mem, .b_del').css('background', keyBackground(hexToRGB(colorSele, 0.5, 0)));
  if (typeof colorOff != 'undefined') { $('.b_numoff, .b_opeoff, .b_funoff, .b_memoff, .b_deloff').css('background', keyBackground(colorOff)); }
  $('.b_ope, .b_opeoff, .b_mem, .b_memoff, .b_fun, .b_funoff, .b_num, #modal-content, #d_calcu').css('border-color', colorButton);
  var allKeys = $('.b_num, .b_numoff, .b_ope, .b_opeoff, .b_fun, .b_funoff, .b_mem, .b_memoff, .b_del, .b_deloff');
  allKeys.css({ 'width': bsize + 'px', 'height': (bsize * 40 / 45) + 'px' });
  $('.b_num, .b_numoff').css('font-size', (bsize * 14 / 45) + 'pt');
  $('.b_ope, .b_opeoff, .b_fun, .b_funoff, .b_mem, .b_memoff, .b_del, .b_deloff').css('font-size', (bsize * 16 / 45) + 'pt');
  $('.sci').css({ 'height': (bsize * 40 / 90) + 'px', 'font-size': (bsize * 12 / 45) + 'pt' });
  $('.large').css({ 'width': (bsize * 2 + 5) + 'px', 'height': (bsize * 40 / 45) + 'px' });
  calcResult().css('font-size', (bsize * 20 / 45) + 'pt');
  calcQuery().css('font-size', (bsize * 10 / 45) + 'pt');
  calcInput().css('font-size', (bsize * 12 / 45) + 'pt');
  var keyboardWidth = 6 * (bsize + 6);
  $('.keyboard').css('width', keyboardWidth + 'px');
  $('#d_calcu').css('width', keyboardWidth + 'px');
  $('#modal-content').css('width', (keyboardWidth - 10) + 'px');
  paintModes();
  if (!showModes) { $('.s_auto').css({ 'visibility': 'hidden', 'font-size': 0, 'height': 0 }); }
  if (!showUnits) { $('.s_rad').css({ 'visibility': 'hidden', 'font-size': 0, 'height': 0 }); }
  if (!showQuery) { calcQuery().css({ 'visibility': 'hidden', 'font-size': 0 }); }
  if (!showInput) { calcInput().css({ 'visibility': 'hidden', 'font-size': 0, 'height': 0 }); $('.zadatak').css({ 'visibility': 'hidden', 'height': 0 }); }
  if (!showMemory) { $('.s_mem').css({ 'visibility': 'hidden', 'font-size': 0, 'height': 0 }); }
}
// The indicators show the display mode and the angle unit in use; those not in use are grey, still
// dark enough to read on the display (5:1).
function paintModes() {
  $('.s_auto').css('color', '#666'); $(document.getElementsByName('a_' + asf)).css('color', '#000');
  $('.s_rad').css('color', '#666'); $(document.getElementsByName('r_' + rdg)).css('color', '#000');
  $('.s_mem').css('color', $('#nummem').attr('title') != 'Memory' && $('#nummem').attr('title') != '' ? '#000' : '#666');
}
function DodajBroj(text) {
  if (calcLocked()) { return; }
  var box = document.getElementById('inputbox');
  var value = box.value;
  var start = box.selectionStart, end = box.selectionEnd;
  if (start > 0 && start <= value.length) {
    box.value = value.substring(0, start) + text + value.substring(end);
    box.selectionStart = box.selectionEnd = start + text.length;
  } else {
    box.value = value + text;
    box.selectionStart = box.selectionEnd = box.value.length;
  }
  box.focus();
}
function Cleaning(text) {
  return String(text).replace(/[^1234567890!^*\/+\-.,\u00d7\u00f7{\[()\]}a-ik-pr-zA-IK-PR-Z]/g, '');
}
function Operator(c) { return '^*/+-'.indexOf(c) >= 0; }
// The keyed text as the evaluator reads it; math tells whether it holds an
// operator, so that a function key brackets it first.
function Rewrite(text) {
  var q = '', math = false;
  for (var i = 0; i < text.length; i++) {
    var c = text.charAt(i), next = text.charAt(i + 1), prev = i > 0 ? text.charAt(i - 1) : '';
    if (c == ',') { c = '.'; }
    else if (c == '}' || c == ']') { c = ')'; }
    else if (c == '{' || c == '[') { c = '('; }
    else if (c == '\u00f7') { c = '/'; }
    else if (c == '\u00d7') { c = '*'; }
    else if (c == '*' && next == '*') { c = '^'; i++; }
    else if (c == '+' && next == '-') { c = '-'; i++; }
    else if (c == 'E') { c = 'e'; }
    if (c == '.' && !/[0-9]/.test(prev)) { c = '0.'; }
    else if (Operator(c)) { math = true; }
    if (q == '0' && !Operator(c) && c != '.') { q = ''; }
    q += c;
  }
  return { text: q, math: math };
}
function DodajFunkcije(n, x) {
  switch (n) {
    case 2: return x + '^2';
    case 3: return x + '^(1/2)';
    case 4: return x + '*(-1)';
    case 5: return 'ln' + x;
    case 6: return 'e^' + x;
    case 7: return '1/' + x;
    case 8: return 'log' + x;
    case 9: return '10^' + x;
    case 10: return 'atan' + x;
    case 11: return 'acos' + x;
    case 12: return 'asin' + x;
    case 14: return 'tan' + x;
    case 15: return 'cos' + x;
    case 16: return 'sin' + x;
    case 17: return x + '%';
    case 20: return x + '!';
  }
  return x;
}
// An expression that cannot be computed: the display shows "E".
function calcFail() { throw new Error('E'); }
// The expression as tokens: numbers, the signs + - * / ^, "!" and "%" after
// a number, brackets and the functions; anything else fails.
var calcNames = ['asin', 'acos', 'atan', 'sin', 'cos', 'tan', 'alog', 'aln', 'log', 'ln'];
function calcTokens(text) {
  var tokens = [];
  var i = 0;
  while (i < text.length) {
    var rest = text.substring(i);
    var number = /^(\d+\.?\d*|\.\d+)(e[-+]?\d+)?/.exec(rest);
    if (number) { tokens.push({ k: 'n', v: parseFloat(number[0]) }); i += number[0].length; continue; }
    var c = text.charAt(i);
    if (Operator(c)) { tokens.push({ k: 'o', v: c }); i++; continue; }
    if (c == '!' || c == '%') { tokens.push({ k: 'p', v: c }); i++; continue; }
    if (c == '(' || c == ')') { tokens.push({ k: c }); i++; continue; }
    var name = null;
    for (var n = 0; n < calcNames.length && !name; n++) { if (rest.indexOf(calcNames[n]) == 0) { name = calcNames[n]; } }
    if (name) { tokens.push({ k: 'f', v: name }); i += name.length; continue; }
    if (c == 'e') { tokens.push({ k: 'n', v: e }); i++; continue; }
    calcFail();
  }
  return tokens;
}
// n! by a loop; a fraction or a negative number has none.
function CalcFactorial(n) {
  if (!(n >= 0) || Math.floor(n) != n) { calcFail(); }
  if (n > 170) { return Infinity; }
  var f = 1;
  for (var k = 2; k <= n; k++) { f = f * k; }
  return f;
}
// Trigonometry in the angle unit, rounded to 14 decimals; ln and log, and
// their inverses.
function calcFunction(name, x) {
  var v;
  var direct = function(f) { return rdg == 1 ? f(x * pi / 180) : (rdg == 2 ? f(x * pi / 200) : f(x)); };
  var inverse = function(f) { return rdg == 1 ? f(x) * 180 / pi : (rdg == 2 ? f(x) * 200 / pi : f(x)); };
  switch (name) {
    case 'sin': v = direct(Math.sin); break;
    case 'cos': v = direct(Math.cos); break;
    case 'tan': v = direct(Math.tan); break;
    case 'asin': v = inverse(Math.asin); break;
    case 'acos': v = inverse(Math.acos); break;
    case 'atan': v = inverse(Math.atan); break;
    case 'ln': return Math.log(x);
    case 'log': return Math.log(x) / Math.LN10;
    case 'aln': return Math.pow(e, x);
    case 'alog': return Math.pow(10, x);
    default: calcFail();
  }
  return Math.round(v * Math.pow(10, 14)) / Math.pow(10, 14);
}
function calcArithmetic(left, sign, right) {
  switch (sign) {
    case '+': return left + right;
    case '-': return left - right;
    case '*': return left * right;
    case '/': return left / right;
  }
  calcFail();
}
// A bracket-free stretch: "!" and "%" first, then the signs of numbers and
// the functions, the powers from the left, then * and / before + and -.
function calcFlat(tokens) {
  var t = tokens.slice();
  var i;
  for (var pass = 0; pass < 2; pass++) {
    var sign = pass == 0 ? '!' : '%';
    for (i = 0; i < t.length; i++) {
      if (t[i].k != 'p' || t[i].v != sign) { continue; }
      if (i == 0 || t[i - 1].k != 'n') { calcFail(); }
      t.splice(i - 1, 2, { k: 'n', v: sign == '!' ? CalcFactorial(t[i - 1].v) : t[i - 1].v / 100 });
      i--;
    }
  }
  function isSignAt(j) { return t[j].k == 'o' && (t[j].v == '-' || t[j].v == '+') && (j == 0 || t[j - 1].k == 'o' || t[j - 1].k == 'f'); }
  for (i = t.length - 1; i >= 0; i--) {
    if (i + 1 < t.length && t[i + 1].k == 'n' && isSignAt(i)) {
      t.splice(i, 2, { k: 'n', v: t[i].v == '-' ? -t[i + 1].v : t[i + 1].v });
    } else if (t[i].k == 'f') {
      if (i + 1 >= t.length || t[i + 1].k != 'n') { calcFail(); }
      t.splice(i, 2, { k: 'n', v: calcFunction(t[i].v, t[i + 1].v) });
    }
  }
  for (i = 1; i < t.length; i++) {
    if (t[i].k != 'o' || t[i].v != '^') { continue; }
    if (t[i - 1].k != 'n' || i + 1 >= t.length || t[i + 1].k != 'n') { calcFail(); }
    t.splice(i - 1, 3, { k: 'n', v: Math.pow(t[i - 1].v, t[i + 1].v) });
    i--;
  }
  if (t.length % 2 == 0) { calcFail(); }
  for (i = 0; i < t.length; i++) {
    if ((i % 2 == 0) != (t[i].k == 'n') || (i % 2 == 1 && t[i].v == '^')) { calcFail(); }
  }
  var levels = [['*', '/'], ['+', '-']];
  for (var level = 0; level < 2; level++) {
    for (i = 1; i < t.length; i += 2) {
      if (levels[level].indexOf(t[i].v) < 0) { continue; }
      t.splice(i - 1, 3, { k: 'n', v: calcArithmetic(t[i - 1].v, t[i].v, t[i + 1].v) });
      i -= 2;
    }
  }
  return t[0].v;
}
// The innermost brackets first, each replaced by its value. A value may be
// Infinity or NaN, which the display shows as such.
function CalcZagrada(expression) {
  var x = String(expression).replace(/--/g, '-1*-');
  // Two signs that the script engine would read as ++ or -- make no number.
  if (/\+\+|--/.test(x)) { calcFail(); }
  var t = calcTokens(x);
  if (t.length == 0) { calcFail(); }
  for (;;) {
    var close = -1, open = -1, i;
    for (i = 0; i < t.length && close < 0; i++) { if (t[i].k == ')') { close = i; } }
    if (close < 0) { break; }
    for (i = close - 1; i >= 0 && open < 0; i--) { if (t[i].k == '(') { open = i; } }
    if (open < 0 || open + 1 == close) { calcFail(); }
    t.splice(open, close - open + 1, { k: 'n', v: calcFlat(t.slice(open + 1, close)) });
  }
  for (i = 0; i < t.length; i++) { if (t[i].k == '(') { calcFail(); } }
  return calcFlat(t);
}
function Izracunaj(fn, prepared) {
  if (calcLocked()) { return; }
  var input = calcInput(), result = calcResult(), query = calcQuery();
  var q = prepared;
  var value = NaN;
  try {
    var text = Cleaning(input.val());
    if (text == '') {
      if (fn > 1) { text = Cleaning(result.val()); }
      else { query.val(''); result.val(''); result.attr('title', '0'); input.focus(); return; }
    }
    if (text != '' && '^*/+'.indexOf(text.charAt(0)) >= 0) {
      if (result.val() != '') { text = Cleaning(result.val()) + text; }
      else { input.val(text.substring(1)); return; }
    }
    if (text != '' && '^*/+-'.indexOf(text.charAt(text.length - 1)) >= 0) {
      if (result.val() != '') { text = text + Cleaning(result.val()); }
      else { input.val(text.substring(0, text.length - 1)); return; }
    }
    if (fn != 22) {
      var rewritten = Rewrite(text);
      q = rewritten.text;
      if (fn > 1) { q = DodajFunkcije(fn, rewritten.math ? '(' + q + ')' : q); }
    }
    value = CalcZagrada(q);
    query.val(q);
    result.attr('title', String(value));
    result.val(String(value));
    NumberFormat();
  } catch (err) {
    query.val(q);
    result.val('E');
    value = NaN;
  }
  input.val('');
  input.focus();
  if (typeof calcAfterResult == 'function') { calcAfterResult(value); }
}
// Digits the binary form leaves beyond the 8th decimal of the mantissa are
// cut at 11 significant digits, so 0.1 + 0.2 shows 0.3.
function CheckEpsilon(text) {
  var x = Number(text);
  if (!isFinite(x)) { return x; }
  var m = x.toExponential(17);
  var y = Number('0.' + m.substring(9, 19));
  if (y < 1e-8 || 1 - y < 1e-8) { return Number(x.toExponential(10)); }
  return x;
}
// A count of decimals the browser cannot format (above 100) shows "E".
function IzgledBroja(text) {
  try {
    var x = CheckEpsilon(text);
    if (asf == 1) { return x.toExponential(decimala); }
    if (asf == 2) { return x.toFixed(decimala); }
    return String(x);
  } catch (err) {
    return 'E';
  }
}
function NumberFormat() {
  var result = calcResult();
  var title = result.attr('title');
  if (title != '0' && title != '' && title !== undefined) { result.val(IzgledBroja(title)); }
  calcInput().focus();
}
function AutoSciFix(x) {
  asf = x;
  paintModes();
  if (x == 2) { fdecimala(); }
  NumberFormat();
}
function RadDegGrad(x) {
  rdg = x;
  paintModes();
  NumberFormat();
}
function Memory(n) {
  var mem = $('#nummem');
  if (n == 1) {
    var text = calcResult().val();
    if (text == '' || Number(text) == 0 || /^[ABCDEFGHIKLMNOPRSTUVWXYZ]/.test(text)) { mem.attr('title', ''); }
    else { mem.attr('title', text); }
  }
  if (n == 2) {
    var stored = mem.attr('title');
    if (stored != '' && stored != 'Memory') { DodajBroj(stored); }
  }
  if (n == 5) {
    document.forms['racunalo'].reset();
    decimala = startDecimala; asf = startAsf; rdg = startRdg;
    mem.attr('title', '');
    calcResult().attr('title', '0');
    closeDialog();
  }
  paintModes();
  calcInput().focus();
}
function openDialog(html, confirm) {
  var content = $('#modal-content');
  content.html(html);
  var close = $('<div class="b_close" tabindex="0">\u2714</div>');
  close.css({ 'background': 'radial-gradient(circle,' + hexToRGB(colorBack, 1, 0) + ',' + hexToRGB(colorSele, 1, 0) + ')', 'width': '20px', 'height': '18px' });
  if (keyShadow) { close.css('box-shadow', '2px 2px 1px 0px rgba(0,0,0,0.75)'); }
  content.append(close);
  var field = content.find('input');
  close.on('click touchstart', function() { confirm(field.val()); closeDialog(); calcInput().focus(); return false; });
  close.on('keydown', function(ev) { if (ev.keyCode == 13 || ev.keyCode == 32) { ev.preventDefault(); close.trigger('click'); } });
  field.on('keydown', function(ev) { if (ev.keyCode == 13) { ev.preventDefault(); close.trigger('click'); } });
  $('#modal-background, #modal-content').addClass('active');
  field.focus();
}
// A paragraph of text as markup for a dialog, the text escaped.
function paragraph(text) { return $('<p>').text(text).prop('outerHTML'); }
function closeDialog() { $('#modal-background, #modal-content').removeClass('active'); }
function froot() {
  openDialog(paragraph('Root=') + '<input type="number" id="i_0" name="i_0" size="10" value="3">', function(value) {
    var n = parseInt(value, 10);
    Izracunaj(22, Cleaning(calcInput().val()) + '^(1/' + n + ')');
  });
}
function fdecimala() {
  openDialog(paragraph('Decimal places=') + '<input type="number" id="i_0" name="i_0" size="10" value="' + decimala + '">', function(value) {
    var n = parseInt(value, 10);
    if (!isNaN(n)) { decimala = n; }
  });
}
// The display's lines are read-only fields; a screen reader names each after what it shows.
$(function() {
  $('#inputbox').attr('aria-label', "Expression");
  $('.upit').attr('aria-label', "Last operation");
  $('.rezultat').attr('aria-label', "Result");
});
// A finger acts as the mouse: the first changed touch of each touch event
// becomes the mouse event of its kind on the touched element, and the touch
// itself does nothing more (no scrolling, no second click from the browser).
function touchHandler(event) {
  var touch = event.changedTouches && event.changedTouches[0];
  var types = { touchstart: 'mousedown', touchmove: 'mousemove', touchend: 'mouseup' };
  if (!touch || !types[event.type]) { return; }
  touch.target.dispatchEvent(new MouseEvent(types[event.type], {
    bubbles: true, cancelable: true, view: window, detail: 1, button: 0,
    screenX: touch.screenX, screenY: touch.screenY, clientX: touch.clientX, clientY: touch.clientY
  }));
  if (event.cancelable) { event.preventDefault(); }
}
// Not passive, so that preventing the default is honoured.
function listenToTouches() {
  ['touchstart', 'touchmove', 'touchend', 'touchcancel'].forEach(function(type) {
    document.addEventListener(type, touchHandler, { capture: true, passive: false });
  });
}
