var statementSound = {{STATEMENT_SOUND}};
var enterSound = {{ENTER_SOUND}};
var startButton = {{START_BUTTON}};
var moodleMode = {{MOODLE}};
var playButton = {{PLAY_BUTTON}};
var sameCase = {{SAME_CASE}};
var markMistakes = {{MARK_MISTAKES}};
var mistakeColor = "{{MISTAKE_COLOR}}";
var showsSolution = {{SHOWS_SOLUTION}};
var isPlayEnu = false;
var won = false;
function ditadoWords(input) { return decodeURIComponent(escape(window.atob(input))); }
function playAudio(element) {
  if (element == null) { return; }
  element.currentTime = 0;
  var played = element.play();
  if (played && played.catch) { played.catch(function() {}); }
  tiAudio = true;
}
function silenceAll() {
  if (!tiAudio) { return; }
  $('audio').each(function() { this.pause(); this.currentTime = 0; });
  tiAudio = false;
}
// Keys that act: any but Tab and a modifier pressed alone.
function answerKey(e) {
  var k = e.keyCode;
  return k != 9 && k != 16 && k != 17 && k != 18 && k != 20 && k != 91 && k != 92 && k != 93 && k != 225;
}
// No check counts while a message or the start button lies over the activity,
// or once it has ended.
function inputBlocked() {
  return won || typeGame == 99 || $('#plexonActCanvas').css('visibility') == 'visible';
}
function escapedChar(ch) {
  return ch == '&' ? '&amp;' : ch == '<' ? '&lt;' : ch == '>' ? '&gt;' : ch == '"' ? '&quot;' : ch;
}
function initAct() {
  if (statementSound) {
    var enu = document.getElementById('audioEnu');
    if (enu != null) {
      if (enterSound) { playAudio(enu); isPlayEnu = true; }
      enu.addEventListener('ended', function() { enu.currentTime = 0; isPlayEnu = false; });
    }
  }
  paintBoard();
  if (tiAval) { packageCall('iniciaActividade'); }
  if (startButton && tiTime && tiButtonTime) { paintButtonTime(); }
  if (moodleMode) { startMoodle(); }
}
function randomSort() {}
// A sentence as the page compares it: decoded, trimmed.
function sentence(list, i) { return ditadoWords(list[i]).trim(); }
function paintBoard() {
  var area = $('#plexonAct');
  area.empty();
  for (var i = 0; i < diSent.length; i++) {
    if (diSent[i] == '') { continue; }
    if (i == indexGame) {
      if (playButton) {
        area.append($('<img>', { id: 'playSound', 'class': 'imaLeft', src: srcBSound, alt: '{{text:AltSon}}', align: 'left', tabindex: 0 }));
      } else {
        var player = $('<audio>', { 'class': 'repAu', id: 'audio1', controls: 'controls' });
        if (auMp3[i] != '') { player.append($('<source>', { src: scrMedia + auMp3[i], type: 'audio/mp3' })); }
        if (auOgg[i] != '') { player.append($('<source>', { src: scrMedia + auOgg[i], type: 'audio/ogg' })); }
        area.append(player);
      }
      area.append($('<div>', { id: 'textDict', contenteditable: 'true', spellcheck: 'false' }).html('<br><br>'));
    } else if (i < indexGame) {
      area.append($('<p>', { 'class': 'textR' }).text(sentence(diSent, i)));
    }
  }
  area.append('<canvas id="plexonActCanvas" width="2px" height="2px"></canvas>');
  $('#plexonActCanvas').attr({ 'width': area.css('width').replace('px', ''), 'height': area.css('height').replace('px', '') });
  $('#textDict').css('border-color', colorSele);
  var button = $('#playSound');
  button.css('cursor', 'pointer');
  // The sentence on show plays its own recording: the page numbers them 1, 2, ... in order.
  var play = function() { silenceAll(); playAudio(document.getElementById('audio' + (indexGame + 1))); };
  button.on('click', function() { play(); });
  button.on('keydown', function(e) { if (answerKey(e)) { e.preventDefault(); play(); } });
}
// The learner's text: blanks the editable box turned into no-break spaces are blanks.
function typedText() {
  var box = document.getElementById('textDict');
  return box == null ? '' : box.textContent.replace(/\u00a0/g, ' ').trim();
}
function caseAs(text) { return sameCase ? text.toUpperCase() : text; }
function isCorrect() {
  if (inputBlocked()) { return; }
  var typed = caseAs(typedText());
  var ori = caseAs(sentence(diSent, indexGame));
  var right = ori.localeCompare(typed) == 0;
  var variants = [diSent2, diSent3, diSent4, diSent5];
  for (var v = 0; v < variants.length; v++) {
    if (variants[v][indexGame] === undefined || variants[v][indexGame] == '') { continue; }
    ori = caseAs(sentence(variants[v], indexGame));
    if (ori.localeCompare(typed) == 0) { right = true; }
  }
  if (right) {
    score = score + scoreInc; timeAct = timeAct + timeBon; successes = successes + 1;
    var next = indexGame + 1;
    while (next < diSent.length && diSent[next] == '') { next++; }
    indexGame = next;
    if (indexGame >= diSent.length) {
      won = true;
      silenceAll();
      paintBoard();
      $('#plexonActCanvas').attr('aria-label', messageOk);
      showMessage('Ok'); $('#buttonOk').remove();
    } else {
      paintBoard();
      $('#textDict').focus();
    }
    return;
  }
  if (markMistakes) {
    // Each character of the learner's text written as text, never as markup.
    var a = Array.from(typed); var o = Array.from(ori); var marked = '';
    for (var p = 0; p < Math.max(a.length, o.length); p++) {
      if (p >= a.length) { marked += '\u2731'; }
      else if (p >= o.length || a[p] != o[p]) { marked += '<span style="color:' + mistakeColor + '">' + escapedChar(a[p]) + '</span>'; }
      else { marked += escapedChar(a[p]); }
    }
    $('#textDict').html(marked);
  }
  attempts = attempts + 1; score = score - scoreDec;
  if (tiAttempts && attempts > attemptsMax) {
    $('#plexonActCanvas').attr('aria-label', messageAttempts);
    showMessage('Attempts');
  } else {
    $('#plexonActCanvas').attr('aria-label', messageError);
    showMessage('Error');
  }
}
function goTime() { clearInterval(timeInterval); $('#plexonActCanvas').attr('aria-label', messageTime); showMessage('Time'); }
function showSol(oldTypeGame) {
  if (!showsSolution) { return; }
  var area = $('#plexonAct');
  area.find('p.textR, #textDict, #playSound, audio.repAu').remove();
  for (var i = diSent.length - 1; i >= 0; i--) {
    if (diSent[i] != '') { area.prepend($('<p>', { 'class': 'textR' }).text(sentence(diSent, i))); }
  }
}
function paintBack() {}
Object.defineProperty(Array.prototype, 'in_array', { enumerable: false, value: function(p_val) {
  for (var i = 0, l = this.length; i < l; i++) { if (this[i] == p_val) { return true; } }
  return false;
} });
