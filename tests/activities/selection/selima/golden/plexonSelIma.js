//Creado con Plexon - plexon.example
var statementSound = false; var enterSound = false; var moodle = false;
var randomOrder = false; var showSolution = false;
var borderSele = 'dotted'; var borderNormal = 'double';
var soundButton = "sound.png";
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
    var button = $('<img>', { id: 'bQuestSound', alt: 'Play', src: dirMedia + soundButton, tabindex: 0 });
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
// The enlarged picture over the whole window, with the information text under
// its button when there is one; a click on it or Escape closes it. Escape gives
// the focus back to the page's picture, so a pupil on the keyboard goes on from
// there: "imaForTag", or on pages whose picture has no such id, the element
// that had the focus when the view opened.
function showBigPicture(src, altText, infoText, background) {
  var opener = document.activeElement;
  $('#imaForTagBig').remove();
  var big = $('<div>', { id: 'imaForTagBig', tabindex: 0 }).css({ position: 'fixed', top: 0, left: 0, width: '100%', height: '100%', display: 'flex', 'align-items': 'center', 'justify-content': 'center', 'z-index': 500 });
  var back = $('<div>').css({ position: 'absolute', top: 0, left: 0, width: '100%', height: '100%', 'background-color': background, opacity: 0.5 });
  var frame = $('<div>').css({ position: 'relative', display: 'inline-block' });
  var picture = $('<img>', { id: 'imaBig', src: src, alt: altText }).css({ 'background-color': 'white', display: 'inline-block', 'max-width': '90vw', 'max-height': '90vh', margin: '5px' });
  frame.append(picture);
  big.append(back).append(frame);
  if (infoText != '') {
    var text = $('<div>', { id: 'infoText', 'class': 'infoText' }).html(infoText);
    var button = $('<button>', { id: 'ifbut', tabindex: 0, type: 'button' }).text('\uD83D\uDEC8');
    var toggle = function() {
      if (text.is(':visible')) { text.hide(); button.css('bottom', '0px'); } else { text.show(); button.css('bottom', (text.outerHeight() + 5) + 'px'); }
    };
    button.on('mousedown', function(e) { e.stopPropagation(); e.preventDefault(); toggle(); });
    // Any key but Tab and Escape toggles it; a modifier alone (the Shift of Shift+Tab) or a key
    // held with Control, Alt or Meta does not.
    button.on('keydown', function(e) {
      if (e.keyCode == 27 || e.keyCode == 9 || /^(Shift|Control|Alt|AltGraph|Meta|CapsLock|OS)$/.test(e.key) || e.ctrlKey || e.altKey || e.metaKey) { return; }
      e.preventDefault(); e.stopPropagation(); toggle();
    });
    frame.append(text).append(button);
  }
  big.on('mousedown', function() { big.remove(); });
  big.on('keydown', function(e) {
    if (e.keyCode != 27) { return; }
    e.preventDefault(); big.remove();
    var returnTo = $('#imaForTag');
    if (returnTo.length == 0 && opener && opener != document.body && document.body.contains(opener)) { returnTo = $(opener); }
    returnTo.focus();
  });
  $('body').append(big);
  big.focus();
}
