var startButton = {{START_BUTTON}};
var statementSound = {{STATEMENT_SOUND}};
var enterSound = {{ENTER_SOUND}};
var moodleMode = {{MOODLE}};
// 0: the answers must be complete and right besides the phrase; 1: the phrase counts.
var answersCount = {{ANSWERS_COUNT}};
var solutionOnTimeOut = {{SOLUTION_ON_TIME_OUT}};
var isPlayEnu = false;
// Set once the game has ended (won, attempts used up, a time-out that does
// not restart): no letter or check counts any more.
var ended = false;
function DameroWords(input) { return decodeURIComponent(escape(window.atob(input))); }
Array.prototype.in_array = function(value) {
  for (var i = 0; i < this.length; i++) { if (this[i] == value) { return true; } }
  return false;
};
Object.defineProperty(Array.prototype, 'in_array', { enumerable: false });
// The puzzle decoded once: the phrase's characters and each answer's.
var phraseChars = [];
for (var x = 0; x < xCell.length; x++) { phraseChars.push(DameroWords(xCell[x])); }
var answerChars = [];
for (var y = 0; y < yCell.length; y++) { answerChars.push(Array.from(DameroWords(yCell[y]))); }
var columns = parseInt(colCount, 10);
function blocked() { return ended || typeGame == 99; }
function playAudio(element) {
  if (element == null) { return; }
  var played = element.play();
  if (played && played.catch) { played.catch(function() {}); }
}
function overlayLabel(text) { $('#plexonActCanvas').attr('aria-label', text); }
function sameLetter(a, b) { return a.localeCompare(b) === 0; }
// Phrase position (from 1) and board cell, both ways.
function positionOf(r, c) { return columns * (r - 1) + c; }
function cellOf(p) {
  if (p % columns == 0) { return [p / columns, columns]; }
  return [Math.floor(p / columns) + 1, p % columns];
}
function phraseInput(p) { var at = cellOf(p); return document.getElementById('ic' + at[0] + '_' + at[1]); }
function labelOf(p) {
  var at = cellOf(p);
  return $('#letT' + at[1]).text() + at[0];
}
// Keys that never write a letter: Tab, the modifiers alone, the system keys.
function isQuietKey(code) {
  return code == 9 || code == 16 || code == 17 || code == 18 || code == 20 || code == 91 || code == 92 || code == 93 || code == 225;
}
function typedLetter(e) {
  var code = e.which || e.keyCode || e.charCode;
  if (!code || code < 32 || e.ctrlKey || e.altKey || e.metaKey) { return ''; }
  return String.fromCharCode(code).toUpperCase();
}
function initAct() {
  if (statementSound) {
    var enu = document.getElementById('audioEnu');
    if (enterSound) { playAudio(enu); isPlayEnu = true; }
    enu.addEventListener('ended', function() { enu.currentTime = 0; isPlayEnu = false; });
  }
  if (tiAval) { packageCall('iniciaActividade'); }
  initGame();
  if (startButton && tiTime && tiButtonTime) { paintButtonTime(); }
  if (moodleMode) { startMoodle(); }
}
// A letter given in the phrase cell at position p reaches every answer letter numbered to it.
function setPhraseLetter(p, value) {
  phraseInput(p).value = value;
  for (var i = 0; i < pos.length; i++) {
    for (var j = 0; j < pos[i].length; j++) {
      if (parseInt(pos[i][j], 10) == p) {
        upos[i][j] = value;
        if (i == inQue) { $('#dc1_' + (j + 1)).val(value); }
      }
    }
  }
}
// A letter given in letter j (from 1) of the definition shown reaches its phrase cell.
function setAnswerLetter(j, value) {
  document.getElementById('dc1_' + j).value = value;
  upos[inQue][j - 1] = value;
  var p = parseInt(pos[inQue][j - 1], 10);
  if (p > 0 && phraseInput(p)) {
    phraseInput(p).value = value;
    for (var i = 0; i < pos.length; i++) {
      for (var k = 0; k < pos[i].length; k++) {
        if (parseInt(pos[i][k], 10) == p && !(i == inQue && k == j - 1)) {
          upos[i][k] = value;
          if (i == inQue) { $('#dc1_' + (k + 1)).val(value); }
        }
      }
    }
  }
}
function initGame() {
  $('.cell').val('');
  $('.damCell').css('border-color', colorText);
  $('.topLet').css('color', colorText);
  $('.cell').css({ 'background-color': colorBack, 'color': colorText });
  $('.damCell').on('mouseover', function() {
    var at = this.id.substring(1).split('_');
    $(this).css('border-color', colorSele);
    $('#numL' + at[0]).css('color', colorSele); $('#letT' + at[1]).css('color', colorSele);
  });
  $('.damCell').on('mouseout', function() {
    var at = this.id.substring(1).split('_');
    $(this).css('border-color', colorText);
    $('#numL' + at[0]).css('color', colorText); $('#letT' + at[1]).css('color', colorText);
  });
  $('.cell').on('mouseover', function() { if (document.activeElement !== this) { $(this).css('background-color', colorButton); } });
  $('.cell').on('mouseout', function() { if (document.activeElement !== this) { $(this).css('background-color', colorBack); } });
  $('.cell').on('focus', function() {
    var at = this.id.substring(2).split('_');
    row = parseInt(at[0], 10); col = parseInt(at[1], 10);
    $(this).css('background-color', colorSele);
  });
  $('.cell').on('blur', function() { $(this).css('background-color', colorBack); });
  $('.cell').on('click', function() {
    var at = this.id.substring(2).split('_');
    row = parseInt(at[0], 10); col = parseInt(at[1], 10);
  });
  $('.cell').on('keydown', function(e) {
    var code = e.keyCode;
    if (blocked()) { if (code != 9) { e.preventDefault(); } return; }
    if (code >= 37 && code <= 40) { e.preventDefault(); goCell(code); return; }
    if (isQuietKey(code) || code == 13) { return; }
    // Deleting a letter takes it from its answers too.
    if (code == 8 || code == 46) {
      e.preventDefault();
      var at = this.id.substring(2).split('_');
      setPhraseLetter(positionOf(parseInt(at[0], 10), parseInt(at[1], 10)), '');
      checkLetters();
      return;
    }
    this.value = '';
  });
  $('.cell').on('keypress', function(e) {
    e.preventDefault();
    if (blocked()) { return; }
    var letter = typedLetter(e);
    if (letter == '') { return; }
    var at = this.id.substring(2).split('_');
    row = parseInt(at[0], 10); col = parseInt(at[1], 10);
    setPhraseLetter(positionOf(row, col), letter);
    checkLetters();
    nextCell();
  });
  // Letters that come without key presses (an input method, a touch keyboard).
  $('.cell').on('input', function() {
    if (blocked()) { this.value = ''; return; }
    var letters = Array.from(this.value);
    if (!letters.length) { return; }
    var at = this.id.substring(2).split('_');
    row = parseInt(at[0], 10); col = parseInt(at[1], 10);
    setPhraseLetter(positionOf(row, col), letters[letters.length - 1].toUpperCase());
    checkLetters();
  });
  $('#plexonQue').css('width', $('#tableDam').outerWidth() + 'px');
  drawQue();
}
function hasInput(r, c) { return document.getElementById('ic' + r + '_' + c) != null; }
function focusCell(r, c) { row = r; col = c; document.getElementById('ic' + r + '_' + c).focus(); }
function goCell(direction) {
  var r = row; var c = col;
  if (direction == 37) { c = c - 1; }
  if (direction == 38) { r = r - 1; }
  if (direction == 39) { c = c + 1; }
  if (direction == 40) { r = r + 1; }
  if (hasInput(r, c)) { focusCell(r, c); }
}
function nextCell() {
  if (hasInput(row, col + 1)) { focusCell(row, col + 1); return; }
  if (hasInput(row, col + 2)) { focusCell(row, col + 2); return; }
  if (hasInput(row + 1, 1)) { focusCell(row + 1, 1); return; }
  if (hasInput(row + 1, 2)) { focusCell(row + 1, 2); }
}
// The running check: colours the letters given and tells whether all is right.
function checkLetters() {
  var right = true;
  for (var p = 1; p <= phraseChars.length; p++) {
    var input = phraseInput(p);
    if (!input) { continue; }
    if (input.value != '') {
      if (sameLetter(input.value, phraseChars[p - 1])) {
        $(input).css('color', colorText);
      } else {
        $(input).css('color', tiCor ? colorError : colorText);
        right = false;
      }
    } else {
      $(input).css('color', colorText);
      right = false;
    }
  }
  if (inQue < answerChars.length) {
    var letters = answerChars[inQue];
    for (var i = 1; i <= letters.length; i++) {
      var cell = document.getElementById('dc1_' + i);
      if (!cell) { continue; }
      if (cell.value != '') {
        if (sameLetter(cell.value, letters[i - 1])) {
          $(cell).css('color', colorText);
        } else {
          $(cell).css('color', tiCor ? colorError : colorText);
          right = false;
        }
      } else if (answersCount == 0) {
        right = false;
      }
    }
  }
  return right;
}
function arrowButton(id, letter) {
  return '<div id="' + id + '" class="butfont" tabindex="0" role="button">' + letter + '</div>';
}
function drawQue() {
  colDef = 0;
  var count = answerChars.length;
  var html = '';
  if (inQue > 0) { html += arrowButton('goL', 'A'); }
  if (inQue < count - 1) { html += arrowButton('goR', 'C'); }
  html += '<div id="textQue">' + (count ? que[inQue] : '') + '</div>';
  var letters = count ? answerChars[inQue] : [];
  var top = '<tr>'; var cells = '<tr>';
  for (var i = 1; i <= letters.length; i++) {
    var p = parseInt(pos[inQue][i - 1], 10);
    top += '<td class="topLetDef" id="defT' + i + '">' + (p > 0 ? labelOf(p) : '') + '</td>';
    if (letters[i - 1] == ' ') {
      cells += '<td class="blackCell"></td>';
    } else {
      cells += '<td class="damCellDef" id="d1_' + i + '"><input type="text" id="dc1_' + i + '" name="dc1_' + i + '" class="cellDef" maxlength="1" /></td>';
    }
  }
  html += '<table id="tableDef">' + top + '</tr>' + cells + '</tr></table>';
  $('#plexonQue').html(html);
  $('#goL, #goR').css({ 'background-color': colorBack, 'color': colorText });
  $('#goL, #goR').on('mouseover', function() { $(this).css({ 'background-color': colorText, 'color': colorBack }); });
  $('#goL, #goR').on('mouseout', function() { $(this).css({ 'background-color': colorBack, 'color': colorText }); });
  $('#goL').on('click', function() { inQue = inQue - 1; drawQue(); checkLetters(); $('#goL').length ? $('#goL').focus() : $('#goR').focus(); });
  $('#goR').on('click', function() { inQue = inQue + 1; drawQue(); checkLetters(); $('#goR').length ? $('#goR').focus() : $('#goL').focus(); });
  $('#goL, #goR').on('keydown', function(e) {
    if (isQuietKey(e.keyCode)) { return; }
    e.preventDefault();
    $(this).trigger('click');
  });
  for (var j = 1; j <= letters.length; j++) {
    if (upos[inQue] && upos[inQue][j - 1]) { $('#dc1_' + j).val(upos[inQue][j - 1]); }
  }
  $('.cellDef').css({ 'background-color': colorBack, 'color': colorText });
  $('.damCellDef').css('border-color', colorText);
  $('.topLetDef').css('color', colorText);
  $('.cellDef').on('click', function() { colDef = parseInt(this.id.substring(4), 10); });
  $('.cellDef').on('focus', function() { colDef = parseInt(this.id.substring(4), 10); $(this).css('background-color', colorSele); });
  $('.cellDef').on('blur', function() { $(this).css('background-color', colorBack); });
  $('.cellDef').on('mouseover', function() { if (document.activeElement !== this) { $(this).css('background-color', colorButton); } });
  $('.cellDef').on('mouseout', function() { if (document.activeElement !== this) { $(this).css('background-color', colorBack); } });
  $('.cellDef').on('keydown', function(e) {
    var code = e.keyCode;
    if (blocked()) { if (code != 9) { e.preventDefault(); } return; }
    if (code == 37 || code == 39) { e.preventDefault(); goCellDef(code); return; }
    if (isQuietKey(code) || code == 13) { return; }
    if (code == 8 || code == 46) {
      e.preventDefault();
      setAnswerLetter(parseInt(this.id.substring(4), 10), '');
      checkLetters();
      return;
    }
    this.value = '';
  });
  $('.cellDef').on('keypress', function(e) {
    e.preventDefault();
    if (blocked()) { return; }
    var letter = typedLetter(e);
    if (letter == '') { return; }
    colDef = parseInt(this.id.substring(4), 10);
    setAnswerLetter(colDef, letter);
    checkLetters();
    nextCellDef();
  });
  $('.cellDef').on('input', function() {
    if (blocked()) { this.value = ''; return; }
    var typed = Array.from(this.value);
    if (!typed.length) { return; }
    colDef = parseInt(this.id.substring(4), 10);
    setAnswerLetter(colDef, typed[typed.length - 1].toUpperCase());
    checkLetters();
  });
}
function goCellDef(direction) {
  var next = direction == 37 ? colDef - 1 : colDef + 1;
  var cell = document.getElementById('dc1_' + next);
  if (cell) { colDef = next; cell.focus(); }
}
function nextCellDef() {
  var cell = document.getElementById('dc1_' + (colDef + 1));
  if (cell) { colDef = colDef + 1; cell.focus(); return; }
  cell = document.getElementById('dc1_' + (colDef + 2));
  if (cell) { colDef = colDef + 2; cell.focus(); }
}
function randomSort() {}
function endGame() { ended = true; }
function isCorrect() {
  if (blocked()) { return; }
  var correct = checkLetters();
  if (answersCount == 0 && correct) {
    for (var i = 0; i < answerChars.length && correct; i++) {
      for (var j = 0; j < answerChars[i].length; j++) {
        if ((upos[i][j] || '').trim() != answerChars[i][j].trim()) { correct = false; break; }
      }
    }
  }
  if (correct) {
    score = score + scoreInc;
    timeAct = timeAct + timeBon;
    successes = successes + 1;
    ended = true;
    overlayLabel(messageOk);
    showMessage('Ok');
    $('#buttonOk').remove();
    return;
  }
  wrongAnswer();
}
function showSol(oldTypeGame) {
  ended = true;
  if (!solutionOnTimeOut) { return; }
  for (var p = 1; p <= phraseChars.length; p++) {
    if (phraseInput(p)) { phraseInput(p).value = phraseChars[p - 1]; }
  }
  for (var i = 0; i < answerChars.length; i++) {
    for (var j = 0; j < answerChars[i].length; j++) {
      upos[i][j] = answerChars[i][j] == ' ' ? '' : answerChars[i][j];
    }
  }
  if (inQue < answerChars.length) {
    for (var k = 1; k <= answerChars[inQue].length; k++) { $('#dc1_' + k).val(upos[inQue][k - 1]); }
  }
  checkLetters();
}
function paintBack() {}
