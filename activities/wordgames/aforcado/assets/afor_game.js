var gameMode = {{GAME_MODE}};
var cellFont = {{CELL_FONT}};
var keyFont = {{KEY_FONT}};
var pictureSpace = {{PICTURE_SPACE}};
var nextFont = {{NEXT_FONT}};
var nextButton = {{NEXT_BUTTON}};
var cellColouring = '{{COLOURING}}';
var startButton = {{START_BUTTON}};
var statementSound = {{STATEMENT_SOUND}};
var enterSound = {{ENTER_SOUND}};
var soundIcon = "{{SOUND_ICON}}";
var moodleMode = {{MOODLE}};
var isPlayEnu = false;
Object.defineProperty(Array.prototype, 'in_array', { enumerable: false, configurable: true, writable: true,
  value: function(item) { for (var k = 0; k < this.length; k++) { if (this[k] === item) { return true; } } return false; } });
function aforWords(input) { return decodeURIComponent(escape(window.atob(input))); }
function chars(text) { return Array.from(text); }
function currentWord() { return aforWords(wordsG[indexG]).trim(); }
function overlayLabel(text) { $('#plexonActCanvas').attr('aria-label', text); }
function playAudio(element) {
  if (element == null) { return; }
  var played = element.play();
  if (played && played.catch) { played.catch(function() {}); }
}
// No key, tile or button counts while a message, the start button or the
// next-word button lies over the activity, or after the game has ended.
function inputBlocked() {
  return typeGame == 99 || waitingNext || $('#plexonActCanvas').css('visibility') == 'visible';
}
function randomSort() {
  var rows = [];
  for (var r = 0; r < words.length; r++) { if (words[r] != '') { rows.push(r); } }
  var n = rows.length; var slots = evenOrder(n);
  wordsG = []; wordsGL = []; imageW = []; questionW = []; audioW = []; alterW = [];
  for (var e = 0; e < n; e++) { wordsG.push(''); wordsGL.push(''); imageW.push(''); questionW.push(''); audioW.push(''); alterW.push(''); }
  for (var k = 0; k < n; k++) {
    var p = slots[k]; var row = rows[k];
    wordsG[p] = words[row]; wordsGL[p] = wordsL[row]; imageW[p] = imaW[row]; questionW[p] = queW[row];
    audioW[p] = auW[row]; alterW[p] = altW[row];
  }
}
function calcMaxWidth() {
  for (var k = 0; k < wordsG.length; k++) {
    var width = chars(aforWords(wordsG[k]).trim()).length * (cellFont + 12 + 9);
    if (width > actMaxWidth) { actMaxWidth = width; }
  }
  $('#plexonAct').css('width', (actMaxWidth + 20) + 'px');
}
function paintQuest() {
  var quest = $('#plexonQuest');
  quest.empty();
  if (audioW[indexG] != '') {
    var icon = $('<img>', { id: 'playSound', 'class': 'imaLeft', alt: '{{text:AltSon}}', align: 'left', src: soundIcon });
    var key = audioW[indexG];
    icon.on('click', function() { playAudio(document.getElementById('audio' + key)); });
    quest.append(icon);
  }
  quest.append($('<p>').text(questionW[indexG]));
  profG = quest.outerHeight(true);
  var image = $('#plexonImage');
  image.empty();
  if (imageW[indexG] != '') {
    image.append($('<img>', { alt: alterW[indexG], src: dirMedia + imageW[indexG] }));
  }
  profG += pictureSpace;
}
function colourCell(element) {
  if (cellColouring == 'radial') {
    element.css('background-color', colorSele);
    element.css('background-image', '-webkit-radial-gradient(center, circle, ' + colorBack + ', ' + colorSele + ')');
    element.css('background-image', 'radial-gradient(circle, ' + colorBack + ', ' + colorSele + ')');
  } else if (cellColouring == 'linear') {
    element.css('background-color', colorSele);
    element.css('background-image', '-webkit-linear-gradient(top, ' + colorBack + ', ' + colorSele + ')');
    element.css('background-image', 'linear-gradient(to bottom, ' + colorBack + ', ' + colorSele + ')');
  } else {
    element.css({ 'background-image': 'none', 'background-color': colorSele });
  }
}
function wordSolved() {
  if (nextButton) { showButtonNext(); } else { moveOn(); }
}
function hideOverlay() { $('#plexonActCanvas').css({ 'z-index': 0, 'visibility': 'hidden' }); }
function goTime() {
  clearInterval(timeInterval);
  if (waitingNext) { leaveButtonNext(); moveOn(); }
  overlayLabel(messageTime);
  showMessage('Time');
}
function paintBack() {}
function initAct() {
  if (statementSound) {
    var enu = document.getElementById('audioEnu');
    if (enterSound) { playAudio(enu); isPlayEnu = true; }
    enu.addEventListener('ended', function() { enu.currentTime = 0; isPlayEnu = false; });
  }
  calcMaxWidth();
  paintQuest();
  startGame();
  if (tiAval) { packageCall('iniciaActividade'); }
  if (startButton && tiTime && tiButtonTime) { paintButtonTime(); }
  if (moodleMode) { startMoodle(); }
}
