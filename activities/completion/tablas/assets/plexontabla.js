var microphone = {{MICROPHONE}}; var recognitionLang = "{{LANGUAGE}}"; var startButton = {{START_BUTTON}};
var statementSound = {{STATEMENT_SOUND}}; var enterSound = {{ENTER_SOUND}}; var zoom = {{ZOOM}};
var moodle = {{MOODLE}}; var solutionOnTime = {{SOLUTION_ON_TIME}};
var isPlayEnu = false; var recognition = null;
// The texts of a cell: its value and its three alternatives, as the author wrote them.
function tablaWords(input) { return decodeURIComponent(escape(window.atob(input))); }
function cutText(text, n) { return Array.from(text).slice(0, n).join(''); }
function cellValue(i, j) { return cutText(tablaWords(a0Cell[i][j]), c[i][j]); }
function cellTexts(i, j) {
  return [cellValue(i, j), cutText(tablaWords(a1Cell[i][j]), c1[i][j]),
          cutText(tablaWords(a2Cell[i][j]), c2[i][j]), cutText(tablaWords(a3Cell[i][j]), c3[i][j])];
}
function cellId(prefix, i, j) { return document.getElementById(prefix + i + '' + j); }
Array.prototype.in_array = function(value) { for (var k = 0; k < this.length; k++) { if (this[k] === value) { return true; } } return false; };
Array.prototype.unique = function() { var out = []; for (var k = 0; k < this.length; k++) { if (!out.in_array(this[k])) { out.push(this[k]); } } return out; };
// No answer is taken while a message shows or once the game has ended.
function guardInput(e) {
  if (typeGame != 99) { return; }
  var t = e.target;
  if (t && t.closest && t.closest('input, select, label, .divCB, .micro')) { e.preventDefault(); e.stopPropagation(); }
}
function initAct() {
  $(':input').attr({'autocomplete': 'off', 'spellcheck': false});
  if (statementSound) {
    var enu = document.getElementById('audioEnu');
    if (enu != null) {
      if (enterSound) { enu.play(); isPlayEnu = true; }
      enu.onended = function() { enu.currentTime = 0; isPlayEnu = false; };
    }
  }
  if (tiAval) { packageCall('iniciaActividade'); }
  paintBoard();
  if (startButton && tiTime && tiButtonTime) { paintButtonTime(); }
  var area = document.getElementById('plexonAct');
  for (var kind of ['keydown', 'beforeinput', 'mousedown', 'click', 'paste', 'drop', 'touchstart']) { area.addEventListener(kind, guardInput, true); }
  $('.play_but').attr('tabindex', 0).on('click', function() { playCell(this); })
    .on('keydown', function(e) { if (isAnswerKey(e)) { e.preventDefault(); playCell(this); } });
  if (zoom) {
    $('#modal-background').on('click', function() { $('#modal-content, #modal-background').toggleClass('active'); });
    $('.ima_but').attr('tabindex', 0).on('click', function() { showmodal(bigPicture(this)); })
      .on('keydown', function(e) { if (isAnswerKey(e)) { e.preventDefault(); showmodal(bigPicture(this)); } });
  }
  $('.divCB').on('keydown', function(e) {
    if (typeGame == 99 || !isAnswerKey(e)) { return; }
    e.preventDefault();
    var box = $(this).find('input[type=checkbox]');
    box.prop('checked', !box.prop('checked'));
  });
  if (microphone) { actMicro(); }
  if (moodle) { startMoodle(); }
}
function playCell(button) {
  $('audio').each(function() { this.pause(); if (this.readyState > 0) { this.currentTime = 0; } });
  var sound = document.getElementById('aud_' + button.id.replace('playaud_', '').substring(0, 4).trim());
  if (sound != null) { sound.play(); }
}
function bigPicture(img) {
  var src = $(img).attr('src'); var at = src.lastIndexOf('media/') + 6;
  return src.substring(0, at) + 'gr_' + src.substring(at);
}
function actMicro() {
  recognition = plexonRecognition(recognitionLang);
  if (recognition == null) {
    // Without speech recognition the answers are typed.
    $('.micro').hide(); $('.plexonInput').prop('readonly', false);
    return;
  }
  for (var j = 0; j < rows; j++) {
    for (var i = 0; i < cols; i++) {
      if (d[i][j] == 1 && (vCell[i][j] == '0' || vCell[i][j] == '1')) { bindMicro(i, j); }
    }
  }
}
function bindMicro(i, j) {
  $(cellId('micro', i, j)).on('touchstart click', function(e) {
    e.preventDefault();
    if (typeGame == 99) { return; }
    var button = $(this);
    recognition.onresult = function(event) {
      $(cellId('input', i, j)).val(event.results[0][0].transcript);
      button.css({'background-color': colorBack, 'color': colorSele});
      recognition.stop();
    };
    button.css({'background-color': colorSele, 'color': colorBack});
    recognition.start();
  });
}
function showmodal(ima) {
  $('#modal-content').empty().append($('<img>', {id: 'modalimg', src: ima}));
  $('#modal-content, #modal-background').toggleClass('active');
  onImgLoad('#modalimg', function() {
    var img = $('#modalimg');
    $('#modal-content').css({'width': img.width() + 'px', 'height': img.height() + 'px',
                             'left': 'calc(50% - ' + (img.width() / 2) + 'px)', 'top': 'calc(50% - ' + (img.height() / 2) + 'px)'});
  });
}
function onImgLoad(selector, callback) {
  $(selector).each(function() {
    if (this.complete || $(this).height() > 0) { callback.apply(this); } else { $(this).on('load', function() { callback.apply(this); }); }
  });
}
function paintBoard() {
  for (var i = 0; i < cols; i++) {
    for (var j = 0; j < rows; j++) {
      if (vCell[i][j] != '3') { continue; }
      var options = evenShuffle(cellTexts(i, j).unique().filter(function(x) { return x !== ''; }));
      var list = $(cellId('select', i, j));
      $.each(options, function(k, text) { list.append($('<option>').text(text).val(text)); });
    }
  }
  calcCan();
}
function calcCan() {
  $('#plexonActCanvas').attr({'width': $('#plexonAct').css('width').replace('px', ''), 'height': $('#plexonAct').css('height').replace('px', '')});
}
function randomSort() {}
// A settled cell shows its answer as text, narrower than the field it took the place of: before
// the first one settles the table is held at the size it has, so that no column shrinks under
// the message.
function keepTableSize() {
  var table = $('#plexonAct table')[0];
  if (table == null || table.style.tableLayout == 'fixed') { return; }
  var first = table.rows[0]; var widths = []; var heights = [];
  for (var k = 0; first && k < first.cells.length; k++) { widths.push(getComputedStyle(first.cells[k]).width); }
  for (var r = 0; r < table.rows.length; r++) { heights.push(table.rows[r].getBoundingClientRect().height + 'px'); }
  var width = table.getBoundingClientRect().width + 'px';
  for (var c = 0; c < widths.length; c++) { first.cells[c].style.width = widths[c]; }
  for (var h = 0; h < heights.length; h++) { table.rows[h].style.height = heights[h]; }
  table.style.width = width; table.style.tableLayout = 'fixed';
}
function solutionOf(i, j, ticked) {
  keepTableSize();
  var cell = $(cellId('cell', i, j));
  if (vCell[i][j] == '2') { cell.html(ticked ? '&#10004;' : '&#10065;'); } else { cell.text(cellValue(i, j)); }
}
function isCorrect() {
  if (typeGame == 99) { return; }
  var correct = true;
  for (var i = 0; i < cols; i++) {
    for (var j = 0; j < rows; j++) {
      var type = Number(vCell[i][j]);
      if (type >= 4 || d[i][j] != 1) { continue; }
      var iC = true; var texts = cellTexts(i, j); var typed; var ticked = false;
      if (type == 0) {
        typed = String($(cellId('input', i, j)).val());
        iC = typed != '' && texts.some(function(x) { return x !== '' && typed.localeCompare(x) == 0; });
      } else if (type == 1) {
        typed = String($(cellId('input', i, j)).val()).trim().toUpperCase();
        iC = typed != '' && texts.some(function(x) { return x !== '' && typed == x.toUpperCase(); });
      } else if (type == 2) {
        ticked = $(cellId('checkbox', i, j)).prop('checked');
        iC = (ticked ? '1' : '0') == texts[0].charAt(0);
      } else {
        iC = $(cellId('select', i, j)).val() == texts[0];
      }
      if (!iC) { correct = false; }
      if (iC && showC) { d[i][j] = 0; solutionOf(i, j, ticked); }
    }
  }
  if (correct) {
    score = score + scoreInc; timeAct = timeAct + timeBon; successes = successes + 1;
    $('#plexonActCanvas').attr('aria-label', messageOk);
    showMessage('Ok');
    $('#buttonOk').remove();
  } else {
    attempts = attempts + 1; score = score - scoreDec;
    if (tiAttempts && attempts > attemptsMax) {
      $('#plexonActCanvas').attr('aria-label', messageAttempts);
      showMessage('Attempts');
    } else {
      $('#plexonActCanvas').attr('aria-label', messageError);
      showMessage('Error');
    }
  }
}
function goTime() { clearInterval(timeInterval); showMessage('Time'); }
function showSol(oldTypeGame) {
  if (!solutionOnTime) { return; }
  for (var i = 0; i < cols; i++) {
    for (var j = 0; j < rows; j++) {
      if (Number(vCell[i][j]) < 4 && d[i][j] == 1) { d[i][j] = 0; solutionOf(i, j, cellValue(i, j).charAt(0) == '1'); }
    }
  }
}
function paintBack() {}
