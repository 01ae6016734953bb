var startButton = {{START_BUTTON}};
var statementSound = {{STATEMENT_SOUND}};
var enterSound = {{ENTER_SOUND}};
var moodleMode = {{MOODLE}};
var randomOrder = {{RANDOM_ORDER}};
// Tally mode: the letters stay uncoloured and each row shows three counts.
var tallyMode = {{TALLY}};
var solutionOnTimeOut = {{SOLUTION_ON_TIME_OUT}};
var letterSize = {{LETTER_SIZE}}; var cellWidth = {{CELL_WIDTH}}; var cellHeight = {{CELL_HEIGHT}};
var clueSize = {{CLUE_SIZE}};
// The pause after a solved word; a wrong row waits a second less.
var pauseAfter = tallyMode ? 1500 : 4000;
var isPlayEnu = false;
// From an evaluation until the next row is drawn OK counts nothing, so a
// second press never evaluates a row the learner has not seen.
var waiting = false;
// Set once the game has ended (won, lost, a time-out that does not restart).
var ended = false;
function CWWords(input) { return decodeURIComponent(escape(window.atob(input))); }
function playAudio(element) {
  if (element == null) { return; }
  var played = element.play();
  if (played && played.catch) { played.catch(function() {}); }
}
function overlayLabel(text) { $('#plexonActCanvas').attr('aria-label', text); }
function currentLetters() { return Array.from(CWWords(words[indexWords])); }
// The evaluation of a row: letters in place first; each remaining entry then
// takes, left to right, a free occurrence of its letter elsewhere; an entry
// whose letter is not in the word is absent. An entry whose letter is in the
// word but has no free occurrence left gets no class and counts in no tally.
function evaluateRow(letters, entries) {
  var n = letters.length;
  var classes = []; var usedEntry = []; var usedLetter = [];
  var green = 0; var yellow = 0; var red = 0;
  for (var i = 0; i < n; i++) { classes.push(''); usedEntry.push(false); usedLetter.push(false); }
  for (i = 0; i < n; i++) {
    if (letters.indexOf(entries[i]) < 0) { red++; classes[i] = 'red'; }
  }
  for (i = 0; i < n; i++) {
    if (letters[i] === entries[i]) { green++; usedEntry[i] = true; usedLetter[i] = true; classes[i] = 'green'; }
  }
  for (i = 0; i < n; i++) {
    if (usedEntry[i] || classes[i] == 'red') { continue; }
    for (var j = 0; j < n; j++) {
      if (!usedLetter[j] && letters[j] === entries[i]) {
        yellow++; usedEntry[i] = true; usedLetter[j] = true; classes[i] = 'yellow';
        break;
      }
    }
  }
  return { classes: classes, green: green, yellow: yellow, red: red };
}
function initAct() {
  // The overlay reaches below the board: two clue lines and a letter row.
  var actHeight = parseInt($('#plexonAct').css('height'), 10) || 0;
  $('#plexonActCanvas').attr('height', actHeight + 2 * clueSize + letterSize);
  if (statementSound) {
    var enu = document.getElementById('audioEnu');
    if (enterSound) { playAudio(enu); isPlayEnu = true; }
    enu.addEventListener('ended', function() { enu.currentTime = 0; isPlayEnu = false; });
  }
  if (tiAval) { packageCall('iniciaActividade'); }
  randomSort();
  paintboard();
  // The start button covers the board once it is drawn.
  if (startButton && tiTime && tiButtonTime) { paintButtonTime(); }
  if (moodleMode) { startMoodle(); }
}
function randomSort() {
  if (!randomOrder) { return; }
  // The words change places among the rows that hold one.
  var rows = []; var movedWords = []; var movedDefs = [];
  for (var i = 0; i < words.length; i++) {
    if (words[i] != '') { rows.push(i); movedWords.push(words[i]); movedDefs.push(defs[i]); }
  }
  var slots = evenOrder(rows.length);
  for (var k = 0; k < rows.length; k++) { words[rows[slots[k]]] = movedWords[k]; defs[rows[slots[k]]] = movedDefs[k]; }
}
function cellInput(c, r) { return document.getElementById('C' + c + '_' + r); }
function positionOf(element) {
  var at = element.id.substring(1).split('_');
  return [parseInt(at[0], 10), parseInt(at[1], 10)];
}
function focusCell(c, r) {
  var input = cellInput(c, r);
  if (!input) { return false; }
  col = c; row = r;
  input.focus();
  $(input).css('background-color', colorSele);
  return true;
}
function paintboard() {
  if (indexWords >= words.length) { return; }
  $('#plexonWord').text(defs[indexWords]);
  if (indexAttemps == 0) { $('#tableGame').empty(); }
  var letters = currentLetters();
  var n = indexAttemps;
  var html = '<tr id="tr_' + n + '">';
  for (var i = 0; i < letters.length; i++) {
    html += '<td id="td' + i + '_' + n + '" class="activeCell"><input type="text" id="C' + i + '_' + n +
      '" name="C' + i + '_' + n + '" class="cell" maxlength="1" autocomplete="off" aria-label="' + (i + 1) + '" /></td>';
  }
  if (tallyMode) {
    html += '<td class="hidetd"></td><td id="scoregr_' + n + '" class="green cell">0</td>' +
      '<td id="scoreye_' + n + '" class="yellow cell">0</td><td id="scorere_' + n + '" class="red cell">0</td>';
  }
  $('#tableGame').append(html + '</tr>');
  // The cursor: the first letter cell from (col, row) on.
  var c = col; var r = row;
  while (r <= 15 && !cellInput(c, r)) {
    c = c + 1;
    if (c > 15) { c = 0; r = r + 1; }
  }
  if (r <= 15) { focusCell(c, r); }
  var rowCells = $('#tr_' + n + ' .cell');
  rowCells.on('mouseover', function() { $(this).css('background-color', colorButton); });
  rowCells.on('mouseout', function() { $(this).css('background-color', document.activeElement === this ? colorSele : colorBack); });
  var inputs = $('#tr_' + n + ' input.cell');
  inputs.css('background-color', colorBack);
  if (r <= 15 && cellInput(c, r)) { $(cellInput(c, r)).css('background-color', colorSele); }
  inputs.on('click', function() { var at = positionOf(this); col = at[0]; row = at[1]; });
  inputs.on('focus', function() { $(this).css('background-color', colorSele); });
  inputs.on('blur', function() { $(this).css('background-color', colorBack); });
  inputs.on('keydown', function(e) {
    var code = e.keyCode;
    if (ended) { if (code != 9) { e.preventDefault(); } return; }
    if (code >= 37 && code <= 40) { e.preventDefault(); goCell(this, code); return; }
    // Tab, Enter and a modifier alone leave the letter where it is.
    if (code == 9 || code == 13 || code == 16 || code == 17 || code == 18 || code == 20 || code == 91 || code == 93 || code == 225) { return; }
    // The key's character replaces the one that was there.
    this.value = '';
  });
  // A character entered, by a key or any other input: in capitals, and the
  // cursor goes on (not while an accent key waits for its letter).
  inputs.on('input', function(e) {
    if (ended) { this.value = ''; return; }
    var typed = Array.from(this.value);
    this.value = typed.length ? typed[typed.length - 1].toUpperCase() : '';
    var composing = e.originalEvent && e.originalEvent.isComposing;
    if (this.value != '' && !composing) {
      var at = positionOf(this); col = at[0]; row = at[1];
      nextCell();
    }
  });
  inputs.on('keyup', function(e) {
    var code = e.keyCode;
    if (code == 9 || (code >= 37 && code <= 40)) { return; }
    var at = positionOf(this); col = at[0]; row = at[1];
    this.value = this.value.toUpperCase();
  });
  $('#tableGame .hidetd').css('background-color', colorBack);
}
function goCell(from, direction) {
  var at = positionOf(from); var c = at[0]; var r = at[1];
  if (direction == 37) { c = c - 1; }
  if (direction == 38) { r = r - 1; }
  if (direction == 39) { c = c + 1; }
  if (direction == 40) { r = r + 1; }
  focusCell(c, r);
}
function nextCell() {
  if (writeDir == 1) { focusCell(col, row + 1); } else { focusCell(col + 1, row); }
}
function isCorrect() {
  if (ended || waiting || typeGame == 99 || indexWords >= words.length) { return; }
  var letters = currentLetters();
  var n = indexAttemps;
  var entries = [];
  for (var i = 0; i < letters.length; i++) {
    var input = cellInput(i, n);
    entries.push(input ? input.value : '');
  }
  var result = evaluateRow(letters, entries);
  if (tallyMode) {
    $('#scoregr_' + n).text(result.green);
    $('#scoreye_' + n).text(result.yellow);
    $('#scorere_' + n).text(result.red);
  }
  var correct = entries.join('').localeCompare(letters.join('')) === 0;
  for (i = 0; i < letters.length; i++) {
    var td = $('#td' + i + '_' + n);
    td.css({ 'width': cellWidth + 'px', 'height': cellHeight + 'px' }).removeClass('activeCell');
    td.text(entries[i]);
    if (!tallyMode && result.classes[i] != '') {
      td.css('transition', 'background-color 4s').addClass(result.classes[i]);
    }
  }
  $('#plexonActCanvas').attr('height', (parseInt($('#plexonAct').css('height'), 10) || 0) + letterSize);
  waiting = true;
  if (correct) {
    score = score + scoreInc;
    timeAct = timeAct + timeBon;
    attempts = 0;
    successes = successes + 1;
    indexWords = indexWords + 1;
    if (indexWords == words.length) {
      ended = true;
      overlayLabel(messageOk);
      showMessage('Ok');
      $('#buttonOk').remove();
      return;
    }
    setTimeout(function() {
      if (ended) { return; }
      indexAttemps = 0;
      // A new word starts on its first letter.
      col = 0; row = 0;
      waiting = false;
      paintboard();
    }, pauseAfter);
    return;
  }
  attempts = attempts + 1;
  score = score - scoreDec;
  indexAttemps = indexAttemps + 1;
  setTimeout(function() {
    if (ended) { return; }
    waiting = false;
    if (attempts >= attemptsMax) {
      ended = true;
      overlayLabel(messageAttempts);
      $('table td').addClass('cell');
      showMessage('Attempts');
      return;
    }
    overlayLabel(messageError);
    paintboard();
    if ($.trim(messageError) != '') { showMessage('Error'); }
  }, pauseAfter - 1000);
}
function goTime() {
  clearInterval(timeInterval);
  if (tiTimeType != 1) { ended = true; }
  overlayLabel(messageTime);
  showMessage('Time');
}
function showSol(oldTypeGame) {
  ended = true;
  if (!solutionOnTimeOut || indexWords >= words.length) { return; }
  var letters = currentLetters();
  for (var i = 0; i < letters.length; i++) {
    var input = cellInput(i, indexAttemps);
    if (input) { input.value = letters[i]; }
  }
}
function paintBack() {}
