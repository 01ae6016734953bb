var statementSound = {{STATEMENT_SOUND}}; var enterSound = {{ENTER_SOUND}}; var moodle = {{MOODLE}};
var randomOrder = {{RANDOM_ORDER}}; var showSolution = {{SHOW_SOLUTION}};
var borderSele = '{{BORDER_SELE}}'; var borderNormal = '{{BORDER_NORMAL}}';
var soundButton = "{{SOUND_BUTTON}}";
var isPlayEnu = false;
// Set once every question is answered, the attempts are used up or the solution shows.
var gameOver = false;
var outShadow = '4px 4px 4px rgba(50, 50, 50, 0.5)'; var inShadow = 'inset 4px 4px 4px rgba(50, 50, 50, 0.5)';
Object.defineProperty(Array.prototype, 'in_array', { enumerable: false, configurable: true, writable: true,
  value: function(p) { for (var i = 0; i < this.length; i++) { if (this[i] == p) { return true; } } return false; } });
function selImaWords(input) { return decodeURIComponent(escape(window.atob(input))); }
function randomSort() {}
function paintBack() {}
function playing() { return typeGame != 99 && !isShowMessage && !gameOver; }
// The links of question q: one for each card it offers, in their order. The links are decoded
// once, on first use: a board asks for them once for every card it lays.
var decodedLinks = null;
function linksOf(q) {
  if (decodedLinks == null) {
    decodedLinks = [];
    for (var j = 0; j < dat.length; j++) {
      decodedLinks.push({ question: parseInt(selImaWords(dat[j][0]), 10), card: parseInt(selImaWords(dat[j][1]), 10),
        right: Number(selImaWords(dat[j][2])), picture: selImaWords(dat[j][3]) == '1', text: selImaWords(dat[j][4]) == '1',
        sound: selImaWords(dat[j][5]) == '1' });
    }
  }
  var rows = [];
  for (var j = 0; j < decodedLinks.length; j++) {
    var link = decodedLinks[j];
    if (link.question == q) {
      rows.push({ card: link.card, right: link.right, picture: link.picture, text: link.text, sound: link.sound });
    }
  }
  return rows;
}
function linkOf(q, card) {
  var rows = linksOf(q); var found = null;
  for (var j = 0; j < rows.length; j++) { if (rows[j].card == card) { found = rows[j]; } }
  return found;
}
function playAudio(id) {
  var sound = document.getElementById(id);
  if (sound == null) { return; }
  var played = sound.play();
  if (played && played.catch) { played.catch(function() {}); }
  tiAudio = true;
}
function silenceAll() {
  if (!tiAudio) { return; }
  $('audio').each(function() { this.pause(); this.currentTime = 0; });
  tiAudio = false;
}
function initAct() {
  if (statementSound) {
    var enu = document.getElementById('audioEnu');
    if (enu != null) {
      if (enterSound) { var p = enu.play(); if (p && p.catch) { p.catch(function() {}); } isPlayEnu = true; }
      enu.addEventListener('ended', function() { enu.currentTime = 0; isPlayEnu = false; });
    }
  }
  if (tiAval) { packageCall('iniciaActividade'); }
  if (randomOrder) { actorder = evenShuffle(actorder); }
  indexGame = actorder[in_act];
  paintBoard();
  if (tiTime && tiButtonTime) { paintButtonTime(); }
  if (moodle) { startMoodle(); }
}
function paintQuestion() {
  var q = indexGame - 1;
  var box = $('#plexonQuest').empty();
  if (quest[q][2] != '') {
    var picture = $('<img>', { id: 'imaForTag', src: dirMedia + quest[q][2], alt: altQuest[q], tabindex: 0 })
      .css({ width: imaW[q] + 'px', height: imaH[q] + 'px', 'max-width': '100%', 'max-height': '100%', display: 'block', cursor: 'pointer' });
    var open = function() { showBigPicture(dirMedia + quest[q][2], altQuest[q], info[q], 'rgb(255,253,253)'); };
    picture.on('click', function(e) { e.preventDefault(); open(); });
    picture.on('keydown', function(e) { if (isAnswerKey(e)) { e.preventDefault(); open(); } });
    box.append(picture);
  }
  var line = $('<p>');
  if (quest[q][1] == 'X') {
    var button = $('<img>', { id: 'bQuestSound', alt: '{{text:AltReproducir}}', src: dirMedia + soundButton, tabindex: 0 });
    var play = function() { silenceAll(); playAudio('auQ' + indexGame); };
    button.on('click', play);
    button.on('keydown', function(e) { if (isAnswerKey(e)) { e.preventDefault(); play(); } });
    line.append(button);
  }
  line.append(document.createTextNode(quest[q][0]));
  box.append(line);
}
function tileLook(tile, selected, byKey) {
  if (selected) {
    tile.css({ 'box-shadow': inShadow, '-webkit-box-shadow': inShadow, 'border-color': colorSele, 'border-style': byKey ? 'solid' : borderSele });
  } else {
    tile.css({ 'box-shadow': outShadow, '-webkit-box-shadow': outShadow, 'border-color': colorButton, 'border-style': byKey ? 'dashed' : borderNormal });
  }
}
function toggleTile(i, byKey) {
  if (!playing()) { return; }
  var tile = $('#plexonBoard .bGame').eq(i);
  if (actualState[i] == 0) {
    actualState[i] = 1; tileLook(tile, true, byKey);
    silenceAll();
    var card = actualBoard[i]; var link = linkOf(indexGame, card);
    if (document.getElementById('auSel' + card) != null && link != null && link.sound) { playAudio('auSel' + card); }
  } else {
    actualState[i] = 0; tileLook(tile, false, byKey);
  }
}
function paintBoard() {
  paintQuestion();
  actualBoard = []; actualState = [];
  var rows = linksOf(indexGame); var cards = [];
  for (var j = 0; j < rows.length; j++) { cards.push(rows[j].card); actualState.push(0); }
  actualBoard = evenShuffle(cards);
  // The tiles are built with the DOM itself, already in their colours: built through jQuery they
  // cost more than the rest of the start.
  var list = document.createElement('ul');
  for (var i = 0; i < actualBoard.length; i++) {
    var card = actualBoard[i]; var link = linkOf(indexGame, card);
    var tile = document.createElement('li');
    tile.id = 'cellG' + card; tile.className = 'bGame'; tile.setAttribute('tabindex', 0);
    if (link.text) {
      var band = document.createElement('div'); band.className = 'backbGame'; band.style.backgroundColor = colorBack;
      var words = document.createElement('p'); words.style.color = colorText; words.innerHTML = selImaWords(media[card - 1][1]);
      band.appendChild(words); tile.appendChild(band);
    }
    if (link.picture && media[card - 1][2] != '') {
      tile.style.backgroundImage = 'url("' + dirMedia + media[card - 1][2] + '")';
      tile.setAttribute('aria-label', alt[card - 1]);
    }
    tile.style.borderColor = colorButton;
    list.appendChild(tile);
  }
  $('#plexonBoard').empty().append(list);
  $('#plexonBoard .bGame').each(function(i) {
    var tile = $(this);
    tile.on('mouseenter focus', function() { tile.css('border-color', colorSele); });
    tile.on('mouseleave blur', function() { if (actualState[i] == 0) { tile.css('border-color', colorButton); } });
    tile.on('click', function() { toggleTile(i, false); });
    tile.on('keydown', function(e) { if (isAnswerKey(e)) { e.preventDefault(); toggleTile(i, true); } });
  });
  // Both sides are read before the canvas changes: a read after a write lays the page out again.
  var width = actSide('width'); var height = actSide('height');
  $('#plexonActCanvas').attr({ 'width': width, 'height': height });
}
function isCorrect() {
  if (!playing()) { return; }
  var correct = true;
  var rows = linksOf(indexGame);
  for (var i = 0; i < actualBoard.length; i++) {
    for (var j = 0; j < rows.length; j++) {
      if (rows[j].card == actualBoard[i] && rows[j].right != actualState[i]) { correct = false; }
    }
  }
  if (correct) {
    score = score + scoreInc; timeAct = timeAct + timeBon; successes = successes + 1; in_act = in_act + 1;
    if (in_act >= actorder.length) {
      gameOver = true;
      $('#plexonActCanvas').attr('aria-label', messageOk);
      showMessage('Ok');
      $('#buttonOk').remove();
    } else {
      silenceAll();
      indexGame = actorder[in_act];
      paintBoard();
    }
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
  var rows = linksOf(indexGame);
  $('#plexonBoard .bGame').each(function(i) {
    for (var j = 0; j < rows.length; j++) { if (rows[j].card == actualBoard[i]) { actualState[i] = rows[j].right; } }
    tileLook($(this), actualState[i] == 1, true);
  });
}
