var statementSound = {{STATEMENT_SOUND}}; var enterSound = {{ENTER_SOUND}}; var moodle = {{MOODLE}};
var showSolution = {{SHOW_SOLUTION}};
var isPlayEnu = false;
// Set once the marks are right, the attempts are used up or the solution shows.
var gameOver = false;
var outShadow = '4px 4px 4px rgba(50, 50, 50, 0.5)'; var inShadow = 'inset 4px 4px 4px rgba(50, 50, 50, 0.5)';
Object.defineProperty(Array.prototype, 'in_array', { enumerable: false, configurable: true, writable: true,
  value: function(p) { for (var i = 0; i < this.length; i++) { if (this[i] == p) { return true; } } return false; } });
function SelPalWords(input) { return decodeURIComponent(escape(window.atob(input))); }
function cutHex(h) { return (h.charAt(0) == '#') ? h.substring(1, 7) : h; }
function hexToR(h) { return parseInt((cutHex(h)).substring(0, 2), 16); }
function hexToG(h) { return parseInt((cutHex(h)).substring(2, 4), 16); }
function hexToB(h) { return parseInt((cutHex(h)).substring(4, 6), 16); }
function colorToRGB(h) { return 'rgb(' + hexToR(h) + ',' + hexToG(h) + ',' + hexToB(h) + ')'; }
function noBlanks(text) { return String(text).replace(/\s/g, ''); }
function randomSort() {}
function paintBack() {}
// A word without the separators and quotes around it ("¿" and "¡" open their word and stay). The
// sentence's words and the listed words are cleaned alike and then compared exactly.
function cleanWord(w) {
  return String(w).replace(/^[\s,;.:?!"'\u00AB\u00BB\u2018\u2019\u201C\u201D]+/, '')
    .replace(/[\s,;.:?!"'\u00AB\u00BB\u2018\u2019\u201C\u201D]+$/, '');
}
function listedWord(j) { return cleanWord(SelPalWords(sw[j])); }
function listedKind(j) { return SelPalWords(iw[j]); }
function fixType() {
  var chosen = $('#c' + selType);
  $('.buttonType').css('box-shadow', outShadow).attr('aria-pressed', 'false').off('mouseenter.kind mouseleave.kind');
  chosen.css('box-shadow', inShadow).attr('aria-pressed', 'true');
  $('.buttonType').not(chosen)
    .on('mouseenter.kind', function() { $(this).css('box-shadow', inShadow); })
    .on('mouseleave.kind', function() { $(this).css('box-shadow', outShadow); });
  $('.normalWord').off('mouseenter.kind mouseleave.kind')
    .on('mouseenter.kind', function() { $(this).css('border-color', chosen.css('background-color')); })
    .on('mouseleave.kind', function() { $(this).css('border-color', colorBack); });
  selColor = chosen.css('background-color'); selFonColor = chosen.css('color');
}
function playing() { return typeGame != 99 && !isShowMessage && !gameOver; }
// A word marked with any kind is unmarked; an unmarked one takes the chosen kind's colours.
function toggleWord(word) {
  if (!playing()) { return; }
  if (noBlanks($(word).css('background-color')) == colorToRGB(colorBack)) {
    $(word).css({'background-color': selColor, 'color': selFonColor});
  } else {
    $(word).css({'background-color': colorBack, 'color': colorText});
  }
}
function chooseKind(kind) {
  if (!playing()) { return; }
  selType = kind; fixType();
}
function initAct() {
  if (statementSound) {
    var enu = document.getElementById('audioEnu');
    if (enu != null) {
      if (enterSound) { enu.play(); isPlayEnu = true; }
      enu.addEventListener('ended', function() { enu.currentTime = 0; isPlayEnu = false; });
    }
  }
  if (tiAval) { packageCall('iniciaActividade'); }
  if (tiTime && tiButtonTime) { paintButtonTime(); }
  $('.buttonType').each(function() {
    var kind = Number(this.id.substring(1));
    $(this).on('click', function() { chooseKind(kind); });
  });
  $('.normalWord').on('click', function() { toggleWord(this); });
  fixType();
  $('.normalWord, .buttonType').attr('tabindex', 0);
  // A kind is a toggle button: its pressed state is announced with it.
  $('.buttonType').attr('role', 'button');
  $('.buttonType').on('keydown', function(e) {
    if (!isAnswerKey(e)) { return; }
    e.preventDefault(); $(this).trigger('click');
  });
  $('.normalWord').on('keydown', function(e) {
    if (e.keyCode == 39) { e.preventDefault(); $(this).nextAll('.normalWord').first().focus(); return; }
    if (e.keyCode == 37) { e.preventDefault(); $(this).prevAll('.normalWord').first().focus(); return; }
    if (!isAnswerKey(e)) { return; }
    e.preventDefault(); toggleWord(this);
  });
  if (moodle) { startMoodle(); }
}
// The kind whose button has this background; 0 for none.
function kindOf(colour) {
  var kind = 0;
  for (var k = 1; k <= 3; k++) {
    var button = $('#c' + k);
    if (button.length && noBlanks(button.css('background-color')) == colour) { kind = k; }
  }
  return kind;
}
function isCorrect() {
  if (!playing()) { return; }
  var correct = true; var back = colorToRGB(colorBack);
  for (var i = 0; i < testW.length; i++) {
    var span = $('#w' + i);
    var text = cleanWord(span.text()); var colour = noBlanks(span.css('background-color'));
    if (colour == back) {
      for (var j = 0; j < sw.length; j++) { if (listedWord(j) == text) { correct = false; } }
    } else {
      var kind = String(kindOf(colour)); var right = false;
      for (var j = 0; j < sw.length; j++) { if (listedKind(j) == kind && listedWord(j) == text) { right = true; } }
      if (!right) { correct = false; }
    }
  }
  if (correct) {
    score = score + scoreInc; timeAct = timeAct + timeBon; successes = successes + 1; gameOver = true;
    $('#plexonActCanvas').attr('aria-label', messageOk);
    showMessage('Ok');
    $('#buttonOk').remove();
  } else {
    attempts = attempts + 1; score = score - scoreDec;
    if (tiAttempts && attempts > attemptsMax) {
      gameOver = true;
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
  if (!showSolution) { return; }
  gameOver = true;
  $('.normalWord').css('background-color', colorBack);
  for (var j = 0; j < sw.length; j++) {
    var colour = $('#c' + listedKind(j)).css('background-color'); var word = listedWord(j);
    $('.normalWord').each(function() { if (cleanWord($(this).text()) == word) { $(this).css('background-color', colour); } });
  }
}
