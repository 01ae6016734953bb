//Creado con Plexon - plexon.example
var startButton = true;
var statementSound = true;
var enterSound = false;
var moodleMode = true;
var cardWidth = 130;
var delaySeconds = 3;
var isPlayEnu = false;
function memoWords(input) { return decodeURIComponent(escape(window.atob(input))); }
// Nothing is turned while a message or the start button lies over the board, or once the game
// has ended (every message but a time-out that starts the time again ends it for good).
function inputBlocked() {
  return typeGame == 99 || isShowMessage || $('#plexonActCanvas').css('visibility') == 'visible';
}
function coverOf(cellId) { return document.getElementById('ima' + cellId + '_img'); }
function initAct() {
  if (statementSound) {
    var enu = document.getElementById('audioEnu');
    if (enu != null) {
      if (enterSound) { var p = enu.play(); if (p && p.catch) { p.catch(function() {}); } isPlayEnu = true; }
      enu.addEventListener('ended', function() { enu.currentTime = 0; isPlayEnu = false; });
    }
  }
  if (tiAval) { packageCall('iniciaActividade'); }
  if (startButton && tiTime && tiButtonTime) { paintButtonTime(); }
  $('.imaCell_img').attr('tabindex', '0').on('click', function() { openCell(this); });
  $('.imaCell p').on('click', function() { openCell(coverOf(this.id.substring(1, 3))); });
  // Tab goes from card to card, Left and Right step to the card before or after, any other key
  // but a modifier alone opens the card.
  $('.imaCell_img').on('keydown', function(e) {
    if (e.key == 'ArrowLeft' || e.key == 'ArrowRight') {
      e.preventDefault();
      var covers = $('.imaCell_img:visible');
      var at = covers.index(this) + (e.key == 'ArrowLeft' ? -1 : 1);
      if (at >= 0 && at < covers.length) { covers.get(at).focus(); }
      return;
    }
    if (!isAnswerKey(e)) { return; }
    e.preventDefault();
    openCell(this);
  });
  if (moodleMode) { startMoodle(); }
}
// Turns the card of cover cel face up: the first of a turn, or the second, which is judged a
// second later. While two cards wait for that, nothing more is turned.
function openCell(cel) {
  if (inputBlocked() || cel == null) { return; }
  var r = cel.id.charAt(3); var c = cel.id.charAt(4);
  if (open1R === '') {
    open1R = r; open1C = c;
  } else if (open2R === '') {
    open2R = r; open2C = c;
    a = setTimeout(isCorrect, 1000);
  } else {
    return;
  }
  $(cel).stop(true).animate({opacity: 0}, 1000);
  showFace(r + c, true);
  playAudio(cel);
  $('#ima' + r + c).css({'border-style': 'solid', 'border-width': '3px', 'border-color': colorButton});
  $('#p' + r + c).stop(true).animate({opacity: 1}, 1000);
}
function cardNumber(r, c) { return parseInt(memoWords(boardGame[r - 1][c - 1]), 10); }
function playAudio(cel) {
  var n = cardNumber(cel.id.charAt(3), cel.id.charAt(4));
  var entry = n < 20 ? mp31[n - 10] : mp32[n - 20];
  if (entry === '') { return; }
  // Ids that end in "=" cannot be looked up as selectors.
  var audio = document.getElementById('au' + entry);
  if (audio != null) { audio.currentTime = 0; var p = audio.play(); if (p && p.catch) { p.catch(function() {}); } }
}
// The cards are dealt face down, every layout as likely as another but the author's, in which
// each card lies beside its partner.
function randomSort() {
  // Seven pairs leave the last cell of the third row without a card.
  if (items == 7) { boardGame[2][4] = '$&'; }
  var cards = []; var cells = [];
  for (var i = 0; i < 8; i++) {
    if (memoWords(pos[i]) != '-1') { cards.push(itp[i]); cards.push(pos[i]); }
  }
  for (var r = 0; r < rows; r++) {
    for (var c = 0; c < boardGame[r].length; c++) { if (boardGame[r][c] !== '$&') { boardGame[r][c] = ''; cells.push([r, c]); } }
  }
  var layout = mixedOrder(cells, function(card, cell) { return card >= cards.length || cell === card; });
  for (var k = 0; k < cards.length; k++) { boardGame[cells[layout[k]][0]][cells[layout[k]][1]] = cards[k]; }
  paintBoard();
}
function paintBoard() {
  for (var i = 0; i < boardGame.length; i++) {
    for (var j = 0; j < boardGame[i].length; j++) {
      if (boardGame[i][j] === '$&' || boardGame[i][j] === '') { continue; }
      var n = cardNumber(i + 1, j + 1);
      var picture = n < 20 ? im1[n - 10] : im2[n - 20];
      var text = n < 20 ? wo1[n - 10] : wo2[n - 20];
      var alt = n < 20 ? alt1[n - 10] : alt2[n - 20];
      // Built with the DOM itself: sixteen cards through jQuery cost more than the rest of the
      // start.
      var id = '' + (i + 1) + (j + 1);
      var cell = document.getElementById('ima' + id);
      var face = document.createElement('p');
      face.id = 'p' + id;
      face.setAttribute('aria-hidden', 'true');
      face.innerHTML = text;
      cell.appendChild(face);
      if (picture !== '') {
        cell.style.backgroundImage = 'url("' + dirMedia + picture + '")';
        // The picture is the cell's background: the face stands for it, for a reader.
        face.setAttribute('role', 'img'); face.setAttribute('aria-label', alt);
      } else {
        var place = face.style;
        place.top = '0px'; place.bottom = '0px'; place.left = '0px'; place.right = '0px';
        place.width = (cardWidth - 6) + 'px'; place.height = '50%'; place.margin = 'auto';
      }
    }
  }
  $('#plexonAct').animate({opacity: 1}, delaySeconds * 1000);
}
function isCorrect() {
  clearTimeout(a);
  var cel1 = '' + open1R + open1C; var cel2 = '' + open2R + open2C;
  var n1 = cardNumber(open1R, open1C); var n2 = cardNumber(open2R, open2C);
  open1R = ''; open1C = ''; open2R = ''; open2C = '';
  var right = false;
  if (n1 < 20 && n2 > 19) { right = memoWords(pos[n1 - 10]) == String(n2); }
  if (n2 < 20 && n1 > 19) { right = memoWords(pos[n2 - 10]) == String(n1); }
  // A game that ended while the cards waited counts nothing more.
  if (typeGame == 99) { right = false; }
  $('#ima' + cel1 + ', #ima' + cel2).css({'border-style': 'dotted', 'border-width': '1px', 'border-color': colorText});
  if (right) {
    successes = successes + 1; timeAct = timeAct + timeBon;
    $(coverOf(cel1)).hide(); $(coverOf(cel2)).hide();
    $('#p' + cel1 + ', #p' + cel2).off('click').css('cursor', 'default');
    ansDo = ansDo + 1;
    if (ansDo == items) {
      score = score + scoreInc;
      $('#plexonActCanvas').attr('aria-label', messageOk);
      showMessage('Ok');
      $('#buttonOk').remove();
    }
    return;
  }
  if (typeGame != 99) {
    attempts = attempts + 1;
    if (tiAttempts && attempts > attemptsMax) {
      $('#plexonActCanvas').attr('aria-label', messageAttempts);
      showMessage('Attempts');
    }
  }
  turnBack(cel1, (delaySeconds - 1) * 1000);
  turnBack(cel2, delaySeconds * 1000);
}
// A face down card tells a screen reader nothing of its face; a face up one reads as it shows.
function showFace(cellId, shown) {
  var face = document.getElementById('p' + cellId);
  if (face == null) { return; }
  if (shown) { face.removeAttribute('aria-hidden'); } else { face.setAttribute('aria-hidden', 'true'); }
}
function turnBack(cellId, time) {
  showFace(cellId, false);
  $('#p' + cellId).stop(true).animate({opacity: 0}, time);
  $(coverOf(cellId)).stop(true).animate({opacity: 1}, time);
}
function goTime() {
  clearInterval(timeInterval);
  $('#plexonActCanvas').attr('aria-label', messageTime);
  showMessage('Time');
}
function showSol(oldTypeGame) {
  $('.imaCell_img').stop(true).hide();
  $('.imaCell p').removeAttr('aria-hidden').stop(true).animate({opacity: 1}, 1000);
}
function paintBack() {}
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
var serverdate; var ti_serverdate = false; var horaInicio;
function twoDigits(n) { return (n < 10 ? '0' : '') + n; }
function clockText(time) { return twoDigits(time.getHours()) + ':' + twoDigits(time.getMinutes()) + ':' + twoDigits(time.getSeconds()) + ' h'; }
function startMoodle() {
  var now = new Date();
  horaInicio = clockText(now);
  if (!ti_serverdate) {
    serverdate = now.getDate() + '/' + twoDigits(now.getMonth() + 1) + '/' + now.getFullYear() + ' ' + now.getHours() + ':' + twoDigits(now.getMinutes());
  }
  var menu = $('#infoMenu');
  menu.hide();
  $(document).on('mousemove', function(e) { if (window.innerWidth - e.clientX <= 35) { menu.show(); } else { menu.hide(); } });
  menu.on('click', function() { window.open('avalia/avalia.htm', 'winfo'); });
  sendMoodle('ini');
}
function sendMoodle(typeMessage) {
  var path = window.location.pathname; var base = '';
  var at = path.indexOf('/course');
  if (at < 0) { at = path.indexOf('/pluginfile'); }
  if (at >= 0) { base = path.substring(0, at); }
  var state = 'exec';
  if (typeMessage == 'Ok') { state = 'ok'; }
  if (typeMessage == 'Time') { state = 'temp'; }
  if (typeMessage == 'Attempts' || typeMessage == 'Error') { state = 'erro'; }
  var end = typeMessage == 'ini' ? 'xx:xx' : clockText(new Date());
  $.post(base + '/mod/plexon/plexon_lib.php', {
    action: 'add_job', datajob: serverdate, type: 'ACT', father: 'none', paq_name: "Unit 2",
    plexon_id: "page01022024101500", activity: 0, hstart: horaInicio, hend: end, attemps: attempts,
    points: score, state: state, typegrade: 'points'
  }).fail(function(request, status, error) { alert('Error saving data: ' + error); });
}
