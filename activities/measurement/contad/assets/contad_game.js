var gameType = {{GAME_TYPE}};
var display = {{DISPLAY}};
var automatic = {{AUTOMATIC}};
var fewest = {{FEWEST}};
var shuffled = {{SHUFFLED}};
var inOrder = {{IN_ORDER}};
var separator = "{{SEPARATOR}}";
var symbolFirst = {{SYMBOL_FIRST}};
var symbol = "{{SYMBOL}}";
var slideHeight = {{SLIDE}};
var enlarge = {{ENLARGE}};
var startButton = {{START_BUTTON}};
var statementSound = {{STATEMENT_SOUND}};
var enterSound = {{ENTER_SOUND}};
var solutionOnTimeOut = {{SOLUTION}};
var mediaPrefix = "{{MEDIA}}";
var playPicture = "{{PLAY_PICTURE}}";
var moodleMode = {{MOODLE}};
var isPlayEnu = false;
// A browser may refuse to play without a gesture of the learner: the refusal is no error.
function playAudio(element) {
  if (element == null) { return; }
  var played = element.play();
  if (played && played.catch) { played.catch(function() {}); }
}
function initAct() {
  if (statementSound) {
    var enu = document.getElementById('audioEnu');
    if (enu != null) {
      if (enterSound) { playAudio(enu); isPlayEnu = true; }
      enu.addEventListener('ended', function() { enu.currentTime = 0; isPlayEnu = false; });
    }
  }
  if (tiAval) { packageCall('iniciaActividade'); }
  if (startButton && tiTime && tiButtonTime) { paintButtonTime(); }
  if (gameType != 2) { loadMoney(); }
  if (gameType == 0 && automatic) { $('#plexonTab').css('visibility', 'hidden'); }
  if (gameType == 2) { calIt(); paintScore(); $('#plexonTab').css('visibility', 'hidden'); }
  if (gameType != 1) {
    setUpPieces();
    // The work area takes the tray in, so that a message covers it too.
    $('#plexonAct').css('padding-bottom', ($('#origin').outerHeight(true) + 15) + 'px');
  }
  if (moodleMode) { startMoodle(); }
}
// The index of a piece's denomination, from its picture's file name.
function pieceIndex(element) {
  var src = decodeURIComponent(element.getAttribute('src'));
  var name = src.substring(src.lastIndexOf('/') + 1);
  return m.indexOf('c' + name.substring(0, name.lastIndexOf('.')));
}
function pieceValue(element) { var i = pieceIndex(element); return i < 0 ? 0 : values[i]; }
function pieceClass(element) { var i = pieceIndex(element); return i < 0 ? '' : m[i]; }
function toDrop(piece) {
  piece.removeClass(pieceClass(piece[0])).addClass('rec').css({ top: 0, left: 0 });
  piece.detach().appendTo('#drop');
}
function toTray(piece) {
  $('#origin').removeClass('border over');
  piece.css({ top: 0, left: 0 }).detach().appendTo('#origin');
  piece.removeClass('rec').addClass(pieceClass(piece[0]));
}
function afterMove() {
  calIt();
  if (gameType == 2) { paintScore(); }
}
// Dragging, dropping and Enter move pieces between the tray and the drop
// zone; none of them acts while a message shows or after the end.
function setUpPieces() {
  $('.draggable').draggable({ revert: 'invalid' });
  $('#drop').droppable({ accept: '.draggable', drop: function(event, ui) {
    if (typeGame == 99) { ui.draggable.css({ top: 0, left: 0 }); return; }
    toDrop(ui.draggable); afterMove();
  } });
  $('#drop').sortable();
  $('#origin').droppable({ accept: '.draggable', drop: function(event, ui) {
    if (typeGame == 99) { ui.draggable.css({ top: 0, left: 0 }); return; }
    toTray(ui.draggable); afterMove();
  } });
  $('.coin').attr('tabindex', 0).on('keydown', function(e) {
    if (e.keyCode != 13 || typeGame == 99) { return; }
    var piece = $(this);
    if (piece.hasClass('rec')) { toTray(piece); } else { toDrop(piece); }
    afterMove();
    piece.focus();
  });
}
function calIt() {
  totCent = 0; totEuros = 0;
  $('#drop img').each(function() {
    var v = pieceValue(this);
    if (v < 1000) { totCent += v; } else { totEuros += v; }
  });
  while (totCent > 999) { totCent -= 1000; totEuros += 1000; }
  if (gameType == 0 && automatic) { isCorrect(); }
}
function altText(value) {
  var t = (value / 1000).toFixed(3);
  if (t.charAt(t.length - 1) == '0') { t = t.substring(0, t.length - 1); }
  var end = t.substring(t.length - 3);
  if (end == ',00' || end == '.00') { t = t.substring(0, t.length - 3); }
  return symbolFirst ? symbol + t : t + symbol;
}
// The pieces that make total, from the last denomination to the first.
function layOut(total, withAlt) {
  var available = tiC.slice(); var painted = 0; var pieces = [];
  for (var i = values.length - 1; i >= 0; i--) {
    while (available[i] > 0 && values[i] + painted <= total) {
      var piece = $('<img>').addClass('coin').attr('src', mediaPrefix + m[i].substring(1) + '.gif');
      if (withAlt) { piece.attr('alt', altText(values[i])); }
      pieces.push(piece);
      painted += values[i]; available[i] -= 1;
    }
  }
  return pieces;
}
function loadMoney() {
  if (gameType == 2) { return; }
  var k = ram_G[indexGame];
  if (gameType == 0) { $('#drop .coin').each(function() { toTray($(this)); }); }
  totCentFixed = ce[k]; totEurosFixed = eu[k];
  if (gameType == 1) {
    $('.coin').remove();
    var pieces = layOut(totCentFixed + totEurosFixed, true);
    if (shuffled) { pieces = evenShuffle(pieces); }
    for (var p = 0; p < pieces.length; p++) { $('#drop').append(pieces[p]); }
  }
  if (gameType == 0) { calIt(); }
  paintScore();
  var text = $('#actText');
  text.empty();
  if ($.trim(im[k]) != '') {
    var picture = $('<img>', { id: 'imaL', 'class': 'imaLeft', alt: imalt[k], src: mediaPrefix + encodeURIComponent(im[k]) });
    text.append(picture);
    if (enlarge) {
      picture.attr('tabindex', 0).css('cursor', 'pointer');
      var big = mediaPrefix + encodeURIComponent('G' + im[k]); var alt = imalt[k];
      picture.on('click', function() { if (typeGame != 99) { imaUp(big, alt); } });
      picture.on('keydown', function(e) { if (e.keyCode != 9 && typeGame != 99) { e.preventDefault(); imaUp(big, alt); } });
    }
  }
  text.append(te[k]);
  text.css('min-height', imaH[k] + 'px');
  $('.buttonAu').remove();
  if ($.trim(a1[k]) != '') {
    var sound = document.getElementById(a1[k]);
    var button = $('<img>', { alt: '{{text:AltReproducir}}', 'class': 'buttonAu', src: mediaPrefix + playPicture }).attr('tabindex', 0);
    $(gameType == 0 ? '#origin' : '#auDiv').append(button);
    var play = function() { $('audio').each(function() { this.pause(); }); if (sound) { sound.currentTime = 0; playAudio(sound); } };
    button.on('click', play);
    button.on('keydown', function(e) { if (e.keyCode != 9) { e.preventDefault(); play(); } });
    play();
  }
}
function boxes() {
  if (display == 0) { return '#score'; }
  if (display == 1) { return '#scoreC, #scoreU'; }
  if (display == 2) { return '#score, #scoreC, #scoreU'; }
  return '';
}
function named(amount, name) { return symbolFirst ? name + ' ' + amount : amount + ' ' + name; }
function answerBox(box, id, placeholder, name) {
  var input = $('<input type="text">').attr({ id: id, name: id, placeholder: placeholder });
  var label = document.createTextNode(symbolFirst ? name + ' ' : ' ' + name);
  $(box).empty();
  if (symbolFirst) { $(box).append(label).append(input); } else { $(box).append(input).append(label); }
}
// Typed amounts keep only digits and the separator.
function filterAnswer() {
  var v = this.value;
  if (isNaN(v)) {
    v = v.replace(separator == ',' ? /[^0-9,]/g : /[^0-9.]/g, '');
    if (v.split(separator).length > 2) { v = v.replace(separator == ',' ? /,+$/ : /\.+$/, ''); }
    this.value = v;
  }
}
function paintScore() {
  var whole = gameType == 2 ? totEuros : totEurosFixed;
  var cents = gameType == 2 ? totCent : totCentFixed;
  var A = whole / 1000; var C = cents / 10;
  var shown = boxes();
  if (gameType != 2 && shown != '') { $(shown).animate({ marginTop: slideHeight + 'px' }); }
  if (gameType != 1 && (display == 0 || display == 2)) {
    var c = String(C).replace(/[.,]/g, '');
    if (cents < 100) { c = '0' + c; }
    $('#score p').text(named(A + separator + c, nameEuro));
  }
  if (gameType != 1 && (display == 1 || display == 2)) {
    $('#scoreC p').text(named(C, nameCent));
    $('#scoreU p').text(named(A, nameEuro));
  }
  if (gameType == 1) {
    if (display != 1) { answerBox('#score', 'inTotalEuros', '0' + separator + '0', nameEuro); }
    if (display == 1 || display == 2) {
      answerBox('#scoreC', 'inCent', '0', nameCent);
      answerBox('#scoreU', 'inEuros', '0', nameEuro);
    }
    $('input').off('keyup.answer').on('keyup.answer', filterAnswer);
  }
  if (gameType != 2 && shown != '') { $(shown).animate({ marginTop: '-10px' }); }
}
function randomSort() {
  if (gameType == 2) { return; }
  var order = evenOrder(ce.length);
  for (var i = 0; i < order.length; i++) { ram_G[i] = inOrder ? i : order[i]; }
}
function isCorrect() {
  if (gameType == 2 || typeGame == 99) { return; }
  var right = false;
  if (gameType == 0 && totCentFixed == totCent && totEurosFixed == totEuros) {
    if (!fewest) { right = true; } else {
      avaiCoins = [];
      $('.coin').each(function() { avaiCoins.push(pieceValue(this)); });
      avaiCoins.sort(function(a, b) { return a - b; }).reverse();
      var sol = totCentFixed + totEurosFixed; correct = [];
      for (var i = 0; i < avaiCoins.length; i++) {
        if (avaiCoins[i] <= sol) { correct.push(1); sol = sol - avaiCoins[i]; } else { correct.push(0); }
      }
      $('.rec').each(function() {
        var v = pieceValue(this);
        for (var j = 0; j < avaiCoins.length; j++) {
          if (avaiCoins[j] == v && correct[j] == 1) { correct[j] = 0; break; }
        }
      });
      right = correct.indexOf(1) < 0;
    }
  }
  if (gameType == 1) {
    var total = true; var split = true;
    if (display != 1) {
      var reply = String($('#inTotalEuros').val()).replace(',', '.').split('.');
      totEuros = parseInt(reply[0]) * 1000; totCent = 0;
      if (reply.length > 1) { totCent = reply[1].length == 1 ? parseInt(reply[1]) * 100 : parseInt(reply[1]) * 10; }
      total = totCent == totCentFixed && totEuros == totEurosFixed;
    }
    if (display == 1 || display == 2) {
      var euros = $('#inEuros').val(); var cent = $('#inCent').val();
      var tEur = euros == '' ? 0 : parseInt(euros) * 1000;
      var tCen = cent == '' ? 0 : parseInt(cent) * 10;
      split = tCen == totCentFixed && tEur == totEurosFixed;
    }
    right = total && split;
  }
  if (right) {
    totEuros = 0; totCent = 0; score += scoreInc; timeAct += timeBon; successes += 1; indexGame += 1;
    if (indexGame >= ce.length) {
      $('#plexonActCanvas').attr('aria-label', messageOk);
      showMessage('Ok');
      $('#buttonOk').remove();
    } else { loadMoney(); }
  } else if (!(gameType == 0 && automatic)) {
    attempts += 1; score -= scoreDec;
    if (tiAttempts && attempts > attemptsMax) {
      $('#plexonActCanvas').attr('aria-label', messageAttempts); showMessage('Attempts');
    } else { $('#plexonActCanvas').attr('aria-label', messageError); showMessage('Error'); }
  }
}
function goTime() { clearInterval(timeInterval); showMessage('Time'); }
function showSol(oldTypeGame) {
  if (!solutionOnTimeOut || gameType == 2) { return; }
  if (gameType == 0) {
    $('.coin').remove();
    var pieces = layOut(totCentFixed + totEurosFixed, false);
    for (var p = 0; p < pieces.length; p++) { $('#drop').append(pieces[p]); }
  }
  if (gameType == 1) {
    var A = totEurosFixed / 1000; var C = totCentFixed / 10;
    if (display != 1) { $('#inTotalEuros').val(A + separator + (C > 9 ? C : '0' + C)); }
    if (display == 1 || display == 2) { $('#inEuros').val(A); $('#inCent').val(C); }
  }
}
function paintBack() {}
function ContaDWords(input) { return decodeURIComponent(escape(window.atob(input))); }
Array.prototype.in_array = function(value) {
  for (var i = 0; i < this.length; i++) { if (this[i] == value) { return true; } }
  return false;
};
