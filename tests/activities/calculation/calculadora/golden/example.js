//Creado con Plexon - plexon.example
var statementSound = false; var enterSound = false; var moodle = false;
var shuffleTargets = true; var keyStyle = 2; var keyShadow = true; var colorOff = "#C0C0C0";
var showModes = true; var showUnits = true; var showQuery = true; var showInput = true; var showMemory = false;
var startDecimala = 2; var decimala = startDecimala; var startAsf = asf; var startRdg = rdg;
var pi = Math.PI; var e = Math.E;
var isPlayEnu = false;
// Set once the last target is reached, the attempts are used up or the time
// is over: no key works after it.
var gameOver = false;
var workingKeys = '.b_num, .b_ope, .b_fun, .b_mem, .b_del';
function calcLocked() { return gameOver || isShowMessage || typeGame == 99; }
function calcInput() { return $('#inputbox'); }
function calcResult() { return $('input[name="rezultat"]'); }
function calcQuery() { return $('input[name="upit"]'); }
function hexToRGB(hex, alpha, unused) {
  var r = parseInt(hex.substring(1, 3), 16), g = parseInt(hex.substring(3, 5), 16), b = parseInt(hex.substring(5, 7), 16);
  return 'rgba(' + r + ', ' + g + ', ' + b + ', ' + alpha + ')';
}
function keyBackground(colour) {
  if (keyStyle == 1) { return 'linear-gradient(' + hexToRGB(colorBack, 1, 0) + ', ' + colour + ')'; }
  if (keyStyle == 2) { return 'radial-gradient(circle, ' + hexToRGB(colorBack, 1, 0) + ', ' + colour + ')'; }
  return colour;
}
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
  var focusable = $(workingKeys + ', .s_auto, .s_rad, .s_mem');
  focusable.attr('tabindex', 0);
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
    $(workingKeys).on('mousedown', function() { $(this).css('box-shadow', 'none'); });
    $(workingKeys).on('mouseup mouseleave', function() { $(this).css('box-shadow', '2px 2px 1px 0px rgba(0,0,0,0.75)'); });
  }
  $('.b_num, .b_ope').on('click touchstart', function() {
    if (calcLocked()) { return false; }
    var name = $(this).attr('name');
    DodajBroj(name == 'PI' ? String(pi) : name.charAt(2));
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
  $('.s_rad').on('click touchstart', function() { if (!calcLocked()) { RadDegGrad(parseInt($(this).attr('name').slice(-1), 10)); } return false; });
  $('.s_auto').on('click touchstart', function() { if (!calcLocked()) { AutoSciFix(parseInt($(this).attr('name').slice(-1), 10)); } return false; });
  $('.s_mem').on('click touchstart', function() { if (!calcLocked()) { Memory(1); } return false; });
  $('.b_num').css('background', keyBackground(hexToRGB(colorSele, 1, 0)));
  $('.b_ope, .b_fun, .b_mem, .b_del').css('background', keyBackground(hexToRGB(colorSele, 0.5, 0)));
  $('.b_numoff, .b_opeoff, .b_funoff, .b_memoff, .b_deloff').css('background', keyBackground(colorOff));
  $('.b_ope, .b_opeoff, .b_mem, .b_memoff, .b_fun, .b_funoff, #modal-content, #d_calcu').css('border-color', colorButton);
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
  if (!showModes) { $('.s_auto').css({ 'visibility': 'hidden', 'font-size': 0 }); }
  if (!showUnits) { $('.s_rad').css({ 'visibility': 'hidden', 'font-size': 0 }); }
  if (!showQuery) { calcQuery().css({ 'visibility': 'hidden', 'font-size': 0 }); }
  if (!showInput) { calcInput().css({ 'visibility': 'hidden', 'font-size': 0, 'height': 0 }); $('.zadatak').css('height', 0); }
  if (!showMemory) { $('.s_mem').css({ 'visibility': 'hidden', 'font-size': 0 }); }
  $('#d_point').text('\u27a1');
  var top = calcResult().position().top + $('.displej').position().top;
  $('#d_point, #d_num').css('margin-top', top + 'px');
  $('#plexonActCanvas').attr('height', $('#plexonAct').outerHeight());
  if (moodle) { startMoodle(); }
}
// The indicators show the display mode and the angle unit in use.
function paintModes() {
  $('.s_auto').css('color', '#ccc'); $(document.getElementsByName('a_' + asf)).css('color', '#000');
  $('.s_rad').css('color', '#ccc'); $(document.getElementsByName('r_' + rdg)).css('color', '#000');
  $('.s_mem').css('color', $('#nummem').attr('title') != 'Memory' && $('#nummem').attr('title') != '' ? '#000' : '#ccc');
}
function randomSort() {
  if (shuffleTargets) {
    var slots = new Array(number.length);
    for (var i = 0; i < number.length; i++) {
      var r = Math.floor(Math.random() * (number.length - 1));
      while (slots[r] !== undefined) { r = (r + 1) % number.length; }
      slots[r] = number[i];
    }
    for (var k = 0; k < slots.length; k++) { number[k] = slots[k]; }
  }
  paintBoard();
}
function paintBoard() {
  if (gameindex < number.length) { $('#d_num').text(number[gameindex]); }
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
  return String(text).replace(/[^1234567890!^*\/+\-.,\u00d7\u00f7{\[()\]}a-ik-pr-zA-Z]/g, '');
}
function Rewrite(text) {
  var t = text.replace(/,/g, '.').replace(/[}\]]/g, ')').replace(/[{\[]/g, '(').replace(/\u00f7/g, '/')
    .replace(/\u00d7/g, '*').replace(/\*\*/g, '^').replace(/\+-/g, '-').replace(/E/g, 'e');
  t = t.replace(/(^|[^0-9])\./g, '$10.');
  if (t.length > 1 && t.charAt(0) == '0' && '^*/+-.'.indexOf(t.charAt(1)) < 0) { t = t.substring(1); }
  return t;
}
function DodajFunkcije(n, x) {
  if (/[\^*\/+\-]/.test(x)) { x = '(' + x + ')'; }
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
// The expression as tokens: numbers, the signs + - * / ^, "!" and "%" after
// a number, brackets and the functions; null for anything else.
var calcNames = ['asin', 'acos', 'atan', 'sin', 'cos', 'tan', 'alog', 'aln', 'log', 'ln'];
function calcTokens(text) {
  var tokens = [];
  var i = 0;
  while (i < text.length) {
    var rest = text.substring(i);
    var number = /^(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?/.exec(rest);
    if (number) { tokens.push({ k: 'n', v: parseFloat(number[0]) }); i += number[0].length; continue; }
    var c = text.charAt(i);
    if ('+-*/^'.indexOf(c) >= 0) { tokens.push({ k: 'o', v: c }); i++; continue; }
    if (c == '!' || c == '%') { tokens.push({ k: 'p', v: c }); i++; continue; }
    if (c == '(' || c == ')') { tokens.push({ k: c }); i++; continue; }
    var name = null;
    for (var n = 0; n < calcNames.length && !name; n++) { if (rest.indexOf(calcNames[n]) == 0) { name = calcNames[n]; } }
    if (name) { tokens.push({ k: 'f', v: name }); i += name.length; continue; }
    if (c == 'e') { tokens.push({ k: 'n', v: e }); i++; continue; }
    return null;
  }
  return tokens;
}
function CalcFactorial(n) {
  if (!(n >= 0) || Math.floor(n) != n || n > 170) { return NaN; }
  var f = 1;
  for (var k = 2; k <= n; k++) { f = f * k; }
  return f;
}
// Trigonometry in the angle unit, its values rounded to 14 decimals; ln and
// log, and their inverses.
function calcFunction(name, x) {
  var unit = rdg == 1 ? pi / 180 : (rdg == 2 ? pi / 200 : 1);
  var v;
  switch (name) {
    case 'sin': v = Math.sin(x * unit); break;
    case 'cos': v = Math.cos(x * unit); break;
    case 'tan': v = Math.tan(x * unit); break;
    case 'asin': v = Math.asin(x) / unit; break;
    case 'acos': v = Math.acos(x) / unit; break;
    case 'atan': v = Math.atan(x) / unit; break;
    case 'ln': return Math.log(x);
    case 'log': return Math.log(x) / Math.LN10;
    case 'aln': return Math.pow(e, x);
    case 'alog': return Math.pow(10, x);
    default: return NaN;
  }
  return isFinite(v) ? Number(v.toFixed(14)) : NaN;
}
// A bracket-free stretch: "!" and "%" first, then the functions, the signs
// of numbers, the powers from the left, and the rest by the shared
// evaluator with * and / before + and -.
function calcFlat(tokens) {
  var t = tokens.slice();
  var i;
  for (var pass = 0; pass < 2; pass++) {
    var sign = pass == 0 ? '!' : '%';
    for (i = 0; i < t.length; i++) {
      if (t[i].k != 'p' || t[i].v != sign) { continue; }
      if (i == 0 || t[i - 1].k != 'n') { return NaN; }
      var value = sign == '!' ? CalcFactorial(t[i - 1].v) : t[i - 1].v / 100;
      t.splice(i - 1, 2, { k: 'n', v: value });
      i--;
    }
  }
  function isSignAt(j) { return t[j].k == 'o' && (t[j].v == '-' || t[j].v == '+') && (j == 0 || t[j - 1].k == 'o' || t[j - 1].k == 'f'); }
  for (i = t.length - 1; i >= 0; i--) {
    if (i + 1 < t.length && t[i + 1].k == 'n' && isSignAt(i)) {
      t.splice(i, 2, { k: 'n', v: t[i].v == '-' ? -t[i + 1].v : t[i + 1].v });
    } else if (t[i].k == 'f') {
      if (i + 1 >= t.length || t[i + 1].k != 'n') { return NaN; }
      t.splice(i, 2, { k: 'n', v: calcFunction(t[i].v, t[i + 1].v) });
    }
  }
  for (i = 1; i < t.length; i++) {
    if (t[i].k != 'o' || t[i].v != '^') { continue; }
    if (t[i - 1].k != 'n' || i + 1 >= t.length || t[i + 1].k != 'n') { return NaN; }
    var power = Math.pow(t[i - 1].v, t[i + 1].v);
    if (!isFinite(power)) { return NaN; }
    t.splice(i - 1, 3, { k: 'n', v: power });
    i--;
  }
  var list = [];
  for (i = 0; i < t.length; i++) {
    if (t[i].k == 'n') {
      if (!isFinite(t[i].v)) { return NaN; }
      list.push(String(t[i].v));
    } else if (t[i].k == 'o' && t[i].v != '^') {
      list.push(t[i].v);
    } else {
      return NaN;
    }
  }
  return calcEvaluate(list);
}
// The innermost brackets first, each replaced by its value.
function CalcZagrada(expression) {
  var t = calcTokens(expression);
  if (!t || t.length == 0) { return NaN; }
  for (;;) {
    var close = -1, open = -1, i;
    for (i = 0; i < t.length && close < 0; i++) { if (t[i].k == ')') { close = i; } }
    if (close < 0) { break; }
    for (i = close - 1; i >= 0 && open < 0; i--) { if (t[i].k == '(') { open = i; } }
    if (open < 0) { return NaN; }
    var value = calcFlat(t.slice(open + 1, close));
    if (!isFinite(value)) { return NaN; }
    t.splice(open, close - open + 1, { k: 'n', v: value });
  }
  return calcFlat(t);
}
// Results are judged as numbers that agree to 12 significant digits, so that
// the last binary digits of a sum never decide.
function calcSameNumber(value, target) {
  var t = Number(target);
  if (!isFinite(value) || target === '' || !isFinite(t)) { return false; }
  return Number(value.toPrecision(12)) === Number(t.toPrecision(12));
}
function Izracunaj(fn, prepared) {
  if (calcLocked()) { return; }
  var input = calcInput(), result = calcResult(), query = calcQuery();
  var text = Cleaning(input.val());
  if (text == '') {
    if (fn > 1) { text = Cleaning(result.val()); }
    else { query.val(''); result.val(''); result.attr('title', '0'); return; }
  }
  if (text != '' && '^*/+'.indexOf(text.charAt(0)) >= 0) {
    if (result.val() != '') { text = Cleaning(result.val()) + text; }
    else { input.val(text.substring(1)); return; }
  }
  if (text != '' && '^*/+-'.indexOf(text.charAt(text.length - 1)) >= 0) {
    if (result.val() != '') { text = text + Cleaning(result.val()); }
    else { input.val(text.substring(0, text.length - 1)); return; }
  }
  var expression = fn == 22 ? prepared : Rewrite(text);
  if (fn > 1 && fn != 22) { expression = DodajFunkcije(fn, expression); }
  var value = CalcZagrada(expression);
  query.val(expression);
  input.val('');
  input.focus();
  if (isFinite(value)) {
    var resultText = String(value);
    result.attr('title', resultText);
    result.val(resultText);
    NumberFormat();
  } else {
    result.val('E');
  }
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
// The display never changes what is judged; a count of decimals the browser
// cannot format (above 100) shows "E".
function CheckEpsilon(x) {
  var s = x.toExponential(17);
  var fraction = Number('0.' + s.substring(9, 19));
  if (fraction < 1e-8 || fraction > 1 - 1e-8) { return Number(x.toExponential(10)); }
  return x;
}
function IzgledBroja(text) {
  try {
    var x = CheckEpsilon(Number(text));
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
  close.css('background', 'radial-gradient(circle, ' + colorBack + ', ' + colorSele + ')');
  if (keyShadow) { close.css('box-shadow', '2px 2px 1px 0px rgba(0,0,0,0.75)'); }
  content.append(close);
  var field = content.find('input');
  close.on('click touchstart', function() { confirm(field.val()); closeDialog(); calcInput().focus(); return false; });
  close.on('keydown', function(ev) { if (ev.keyCode == 13 || ev.keyCode == 32) { ev.preventDefault(); close.trigger('click'); } });
  field.on('keydown', function(ev) { if (ev.keyCode == 13) { ev.preventDefault(); close.trigger('click'); } });
  $('#modal-background, #modal-content').addClass('active');
  field.focus();
}
function closeDialog() { $('#modal-background, #modal-content').removeClass('active'); }
function froot() {
  openDialog('<p>Root=</p><input type="number" value="3">', function(value) {
    var n = parseInt(value, 10);
    Izracunaj(22, calcInput().val() + '^(1/' + n + ')');
  });
}
function fdecimala() {
  openDialog('<p>N\u00ba decimal=</p><input type="number" value="' + decimala + '">', function(value) {
    var n = parseInt(value, 10);
    if (!isNaN(n)) { decimala = n; }
  });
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
