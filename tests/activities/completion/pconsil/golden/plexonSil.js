//Creado con Plexon - plexon.example
var borderNormal = "dashed"; var borderSele = "solid";
var statementSound = false; var enterSound = false; var moodle = false;
var showSolution = false;
var isPlayEnu = false;
var buttonShadow = '4px 4px 4px rgba(50,50,50,0.5)';
Object.defineProperty(Array.prototype, 'in_array', { enumerable: false, configurable: true, writable: true,
  value: function(p) { for (var i = 0; i < this.length; i++) { if (this[i] == p) { return true; } } return false; } });
function silWords(input) { return decodeURIComponent(escape(window.atob(input))); }
function gameOver() { return indexGame >= ram_G.length; }
// The word with its first "-" (the gap) filled.
function filled(word, syllable) { return word.replace('-', function() { return syllable; }); }
// The first n characters of a text, counted as the editor counts them.
function firstChars(text, n) { return Array.from(text).slice(0, n).join(''); }
function randomSort() {
  var order = evenOrder(ram_G.length);
  for (var i = 0; i < order.length; i++) { ram_G[i] = order[i]; }
}
function calcCan() {
  var act = $('#plexonAct');
  $('#plexonActCanvas').attr({'width': act.css('width').replace('px', ''), 'height': act.css('height').replace('px', '')});
}
function silenceAll() {
  if (!tiAudio) { return; }
  $('audio').each(function() { this.pause(); this.currentTime = 0; });
  tiAudio = false;
}
// The word area: the item's picture, then the word as text.
function showWord(k, text, alt) {
  var span = $('<span>');
  if (wIma[k] != '') {
    var img = $('<img>').attr('src', dirMedia + wIma[k]);
    if (alt) { img.attr('alt', wAlt[k]); }
    span.append(img).append('<br>');
  }
  span.append($('<span>').attr('id', 'silWord').text(text));
  $('#areaG').empty().append(span);
}
function showWordText(text) { $('#silWord').text(text); }
function playItem() {
  if (gameOver()) { return; }
  var sound = document.getElementById('audio' + ram_G[indexGame]);
  if (sound != null) { sound.currentTime = 0; sound.play(); tiAudio = true; }
}
function paintBoard() {
  if (gameOver()) { return; }
  var k = ram_G[indexGame];
  $('#areaG').stop(true).css('opacity', 0);
  var options = [w0[k]];
  if (w1[k] != '') { options.push(w1[k]); }
  if (w2[k] != '') { options.push(w2[k]); }
  if (w3[k] != '') { options.push(w3[k]); }
  var slots = evenShuffle(options).map(function(option) { return silWords(option); });
  var list = $('<ul>');
  $.each(slots, function(i, syllable) {
    var text = $('<p>').css('white-space', 'pre').text(syllable);
    list.append($('<li>').attr({'id': 'cellG' + i, 'tabindex': 0}).addClass('bGame').data('syllable', syllable)
      .append($('<div>').addClass('backbGame').append(text)));
  });
  $('#leftBut').empty().append(list);
  $('.bGame').css({'border-color': colorButton, 'box-shadow': buttonShadow, 'border-style': borderNormal});
  $('.backbGame').css({'background-color': colorBack, 'color': colorText});
  showWord(k, wGame[k], true);
  $('#areaG').css({'height': $('#leftBut').css('height'),
                   'width': (Number($('#plexonAct').css('width').replace('px', '')) - Number($('#leftBut').css('width').replace('px', '')) - 60) + 'px'});
  var enter = function() {
    if (gameOver()) { return; }
    $(this).css({'border-color': colorSele, 'border-style': borderSele});
    showWordText(filled(wGame[k], $(this).data('syllable')));
  };
  var leave = function() {
    if (gameOver()) { return; }
    $(this).css({'border-color': colorButton, 'box-shadow': buttonShadow, 'border-style': borderNormal});
    showWordText(wGame[k]);
  };
  $('.bGame').on('mouseenter focus', enter).on('mouseleave blur', leave)
    .on('click', function() { isCorrect($(this).data('syllable')); })
    .on('keydown', function(e) { if (isAnswerKey(e)) { e.preventDefault(); isCorrect($(this).data('syllable')); } });
  $('#areaG').animate({'opacity': 1}, 2000);
  $('#areaG').off('click keydown');
  if (audio[k] != '') {
    silenceAll();
    playItem();
    $('#areaG').css('cursor', 'pointer').attr('tabindex', 0)
      .on('click', function() { playItem(); })
      .on('keydown', function(e) { if (isAnswerKey(e)) { e.preventDefault(); playItem(); } });
  } else {
    $('#areaG').css('cursor', 'default').removeAttr('tabindex');
  }
  calcCan();
}
function isCorrect(ans) {
  // No answer while a message shows or once the game is over.
  if (typeGame == 99 || isShowMessage || gameOver()) { return; }
  calcCan();
  var k = ram_G[indexGame];
  var right = firstChars(silWords(w0[k]).trim(), c[k]);
  if (String(ans).localeCompare(right) == 0) {
    score = score + scoreInc; timeAct = timeAct + timeBon; successes++; indexGame++;
    if (gameOver()) {
      $('#plexonActCanvas').attr('aria-label', messageOk);
      showMessage('Ok');
    } else {
      paintBoard();
    }
  } else {
    attempts++; score = score - scoreDec;
    messageError = wW[k] != '' ? wW[k] : messageErrorG;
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
  if (!showSolution || gameOver()) { return; }
  var k = ram_G[indexGame];
  showWord(k, filled(wGame[k], silWords(w0[k]).trim()), true);
}
function paintBack() {}
function initAct() {
  if (statementSound) {
    var enu = document.getElementById('audioEnu');
    if (enu != null) {
      enu.addEventListener('ended', function() { enu.currentTime = 0; isPlayEnu = false; });
      if (enterSound) { enu.play(); isPlayEnu = true; }
    }
  }
  if (tiAval) { packageCall('iniciaActividade'); }
  paintBoard();
  if (tiTime && tiButtonTime) { paintButtonTime(); }
  if (moodle) { startMoodle(); }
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
