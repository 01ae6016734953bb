var definitionGame = {{DEFINITION_GAME}};
var randomOrder = {{RANDOM_ORDER}};
var fillers = {{FILLERS}};
var foundList = {{FOUND_LIST}};
var pictures = {{PICTURES}};
var tilesLeft = {{TILES_LEFT}};
var actWidth = {{ACT_WIDTH}};
var actHeight = {{ACT_HEIGHT}};
var colouring = '{{COLOURING}}';
var mediaFolder = "{{MEDIA}}";
var soundIcon = "{{SOUND_ICON}}";
// What a screen reader calls a tile that holds the blank between two words.
var spaceName = "{{SPACE_NAME}}";
var startButton = {{START_BUTTON}};
var statementSound = {{STATEMENT_SOUND}};
var enterSound = {{ENTER_SOUND}};
var solutionOnTimeOut = {{SOLUTION_ON_TIME_OUT}};
var moodleMode = {{MOODLE}};
var isPlayEnu = false;
// Set once the game has ended (won, attempts used up, a time-out that does
// not restart): no tile moves and no check counts any more.
var ended = false;
// Which words have been built: each word counts once, so that building one
// word twice can never leave letters no word needs and the game unfinished.
var found = [];
function ConstruPalWords(input) { return decodeURIComponent(escape(window.atob(input))); }
function blocked() { return ended || typeGame == 99; }
function playAudio(element) {
  if (element == null) { return; }
  var played = element.play();
  if (played && played.catch) { played.catch(function() {}); }
}
function overlayLabel(text) { $('#plexonActCanvas').attr('aria-label', text); }
// Keys that never press: Tab and the modifiers alone, or a key held with one.
function isQuietKey(e) {
  var code = e.keyCode;
  return code == 9 || code == 16 || code == 17 || code == 18 || code == 91 || code == 93 || code == 225 || e.altKey || e.ctrlKey || e.metaKey;
}
// The word i as its letters (code points), trimmed and cut to its length.
function wordLetters(i) { return Array.from(ConstruPalWords(cp_pal[i]).trim()).slice(0, cp_num[i]); }
function initAct() {
  if (statementSound) {
    var enu = document.getElementById('audioEnu');
    if (enterSound) { playAudio(enu); isPlayEnu = true; }
    enu.addEventListener('ended', function() { enu.currentTime = 0; isPlayEnu = false; });
  }
  if (tiAval) { packageCall('iniciaActividade'); }
  if (startButton && tiTime && tiButtonTime) { paintButtonTime(); }
  listenToTouches();
  paintGame();
  cp = cp_pal;
  if (moodleMode) { startMoodle(); }
}
function randomSort() {
  letters = [];
  for (var i = 0; i < cp_pal.length; i++) {
    var word = Array.from(ConstruPalWords(cp_pal[i]));
    for (var z = 0; z < cp_num[i]; z++) { letters.push(word[z]); }
    found.push(false);
  }
  // Never in the words' own order, which would spell them tile by tile.
  var dealt = [];
  $.each(mixedOrder(letters), function(t, p) { dealt.push(letters[p]); });
  letters = dealt;
  var pool = Array.from(fillLetter);
  if (fillers && pool.length > 0) {
    for (var n = 0; n < numle; n++) { letters.push(pool[Math.floor(Math.random() * pool.length)]); }
  }
  if (definitionGame) {
    jobindex = [];
    for (var k = 0; k < cp_pal.length; k++) { jobindex.push(k); }
    if (randomOrder) { jobindex = evenShuffle(jobindex); }
  }
}
function tileBackground(hover) {
  var second = hover ? colorButton : colorSele;
  if (colouring == 'radial') { return { 'background': 'radial-gradient(ellipse at center, ' + colorBack + ', ' + second + ')' }; }
  if (colouring == 'linear') { return { 'background': 'linear-gradient(' + colorBack + ', ' + second + ')' }; }
  return { 'background': hover ? colorSele : colorBack };
}
function paintGame() {
  if (foundList) { $('#words_div').hide(); }
  lettersId = []; lettersX = []; lettersY = []; answers = []; posAns = 0;
  var posY = 0; var posX = tilesLeft;
  for (var i = 0; i < letters.length; i++) {
    var tile = $('<div></div>').attr({ 'id': 'b_' + i, 'tabindex': 0, 'role': 'button' }).addClass('bg').text(letters[i]);
    if ($.trim(letters[i]) == '') { tile.attr('aria-label', spaceName); }
    $('#plexonAct').append(tile);
    tile.css({ 'position': 'absolute', 'left': posX + 'px', 'top': posY + 'px' });
    lettersId.push(i); lettersX.push(posX); lettersY.push(posY);
    posX = posX + tile.outerWidth() + 2;
    if (posX > actWidth - tile.outerWidth() - 2) { posX = tilesLeft; posY = posY + tile.outerHeight() + 2; }
  }
  $('.bg').css(tileBackground(false)).css('color', colorText);
  $('.bg').on('mouseenter focus', function() { $(this).css(tileBackground(true)); });
  $('.bg').on('mouseleave blur', function() { $(this).css(tileBackground(false)); });
  $('.bg').on('mousedown', function(e) { e.preventDefault(); pressTile(this); });
  $('.bg').on('keydown', function(e) {
    if (e.keyCode == 37 || e.keyCode == 39) { e.preventDefault(); moveFocus(this, e.keyCode == 37 ? -1 : 1); return; }
    if (isQuietKey(e)) { return; }
    e.preventDefault();
    pressTile(this);
  });
  if (foundList) { $('#words_div').append('<div id="words"></div>'); }
  if (definitionGame) { paintHelp(); }
}
// Left and Right go to the previous and next element of the activity area that takes the focus.
function moveFocus(from, step) {
  var all = $('#plexonAct').find('[tabindex]').filter(':visible').get();
  var at = all.indexOf(from) + step;
  if (at >= 0 && at < all.length) { all[at].focus(); }
}
function pressTile(element) {
  if (blocked()) { return; }
  var tile = $(element);
  var i = parseInt(element.id.substring(2), 10);
  if (tile.hasClass('bg')) {
    tile.addClass('bg_sol').removeClass('bg');
    tile.stop(true, true).animate({ 'top': (actHeight - tile.outerHeight() - 2) + 'px', 'left': posAns + 'px' }, 'slow');
    posAns = posAns + tile.outerWidth() + 2;
    answers.push(i);
  } else if (tile.hasClass('bg_sol')) {
    tile.addClass('bg').removeClass('bg_sol');
    tile.stop(true, true).animate({ 'top': lettersY[i] + 'px', 'left': lettersX[i] + 'px' }, 'slow');
    answers.splice(answers.indexOf(i), 1);
    var offset = 0;
    for (var j = 0; j < answers.length; j++) {
      var rest = $('#b_' + answers[j]);
      rest.stop(true, true).css('left', offset + 'px');
      offset = offset + rest.outerWidth() + 2;
    }
    posAns = offset;
  }
}
function paintHelp() {
  var k = jobindex[indexGame - 1];
  var help = $('#help_div').empty();
  if (cp_mp3[k].trim() != '' || cp_ogg[k].trim() != '') {
    var play = $('<img>').attr({ 'id': 'playSound', 'tabindex': 0, 'class': 'imaLeft', 'alt': '{{text:AltReproducir}}', 'align': 'left', 'src': mediaFolder + soundIcon });
    help.append(play);
    play.on('mousedown', function(e) {
      e.preventDefault();
      au = 'audio' + (k + 1);
      var sound = document.getElementById(au);
      if (sound) { sound.currentTime = 0; playAudio(sound); }
    });
    play.on('keydown', function(e) { if (isQuietKey(e)) { return; } e.preventDefault(); $(this).trigger('mousedown'); });
  }
  help.append($('<p></p>').html(ConstruPalWords(cp_que[k])));
  if (!pictures) { return; }
  if (cp_ima[k].trim() == '') { $('#imalat').remove(); return; }
  var box = $('#imalat');
  if (box.length == 0) {
    box = $('<div id="imalat" tabindex="0" role="button"></div>').css({ 'position': 'absolute', 'left': '0px', 'top': '0px', 'cursor': 'pointer' });
    $('#plexonAct').append(box);
    box.on('mousedown', function(e) { e.preventDefault(); showBigPicture(); });
    box.on('keydown', function(e) {
      if (e.keyCode == 37 || e.keyCode == 39) { e.preventDefault(); moveFocus(this, e.keyCode == 37 ? -1 : 1); return; }
      if (isQuietKey(e)) { return; }
      e.preventDefault();
      showBigPicture();
    });
  }
  box.empty().append($('<img>').attr({ 'id': 'imahelp', 'class': 'imaLeft', 'align': 'left', 'src': mediaFolder + cp_ima[k].trim(), 'alt': cp_alt[k] }));
}
function showBigPicture() {
  if ($('#imaForTagBig').length) { return; }
  var k = jobindex[indexGame - 1];
  var big = $('<div id="imaForTagBig" tabindex="0" role="img"></div>').attr('aria-label', cp_alt[k]).css({
    'position': 'absolute', 'top': '0px', 'left': '0px', 'width': '100%', 'height': '100%', 'padding': '0px', 'margin': '0px',
    'cursor': 'pointer', 'z-index': 10, 'background-color': 'rgba(255,253,253,0.5)',
    'background-image': 'url("' + mediaFolder + 'b_' + cp_ima[k].trim() + '")', 'background-repeat': 'no-repeat', 'background-position': 'center'
  });
  $('body').append(big);
  var close = function() { big.remove(); $('#imalat').focus(); };
  big.on('mousedown', function(e) { e.preventDefault(); close(); });
  big.on('keydown', function(e) { if (e.keyCode == 27) { e.preventDefault(); close(); } });
  big.focus();
}
// The index of the word the answer builds, among those it may build; -1 for none.
function builtWord(answer) {
  var candidates = [];
  if (definitionGame) { candidates.push(jobindex[indexGame - 1]); }
  else { for (var i = 0; i < cp_pal.length; i++) { candidates.push(i); } }
  for (var c = 0; c < candidates.length; c++) {
    var k = candidates[c];
    if (!found[k] && wordLetters(k).join('') == answer) { return k; }
  }
  return -1;
}
function isCorrect() {
  if (blocked()) { return; }
  var answer = '';
  for (var j = 0; j < answers.length; j++) { answer = answer + $('#b_' + answers[j]).text(); }
  var k = builtWord(answer);
  if (k >= 0) {
    found[k] = true;
    if (foundList) {
      $('#words_div').show();
      var before = $('#words').text();
      $('#words').text(before.trim() == '' ? answer : answer + ' - ' + before);
    }
    score = score + scoreInc;
    timeAct = timeAct + timeBon;
    successes = successes + 1;
    indexGame = indexGame + 1;
    if (indexGame > cp_pal.length) {
      ended = true;
      overlayLabel(messageOk);
      showMessage('Ok');
      $('#buttonOk').remove();
      return;
    }
    for (var a = 0; a < answers.length; a++) { $('#b_' + answers[a]).remove(); }
    posAns = 0;
    answers = [];
    if (definitionGame) {
      if (au != '') { var sound = document.getElementById(au); if (sound) { sound.pause(); } }
      au = '';
      paintHelp();
    }
    return;
  }
  attempts = attempts + 1;
  score = score - scoreDec;
  if (tiAttempts && attempts > attemptsMax) {
    ended = true;
    overlayLabel(messageAttempts);
    showMessage('Attempts');
  } else {
    overlayLabel(messageError);
    showMessage('Error');
  }
}
function goTime() {
  clearInterval(timeInterval);
  if (tiTimeType != 1) { ended = true; }
  overlayLabel(messageTime);
  showMessage('Time');
}
function showSol(oldTypeGame) {
  ended = true;
  if (!solutionOnTimeOut) { return; }
  var text = '';
  for (var i = 0; i < cp.length; i++) { text = text + ConstruPalWords(cp[i]) + ','; }
  if ($('#words_div').length) {
    $('#words_div').show();
    if ($('#words').length == 0) { $('#words_div').append('<div id="words"></div>'); }
    $('#words').text(text);
  } else {
    $('#plexonAct').append($('<div id="words_div"></div>').css({ 'position': 'absolute', 'left': '0px', 'bottom': '0px' }).text(text));
  }
}
function paintBack() {}
