function paintbGame() {
  profG += cellFont + 9;
  var word = chars(currentWord());
  var left = (actMaxWidth - (word.length - 1) * (cellFont + 19)) / 2;
  for (var k = 0; k < word.length; k++) {
    if (fillLetter.indexOf(word[k]) >= 0) {
      $('<div>', { id: 'cellG' + k, 'class': 'bGame' }).css({ left: left + 'px', top: profG + 'px' }).appendTo('#plexonAct');
    }
    left += cellFont + 19;
  }
}
function paintLetters() {
  profG += 2 * (keyFont + 12);
  var left = 0; var top = profG; var lastTop = top;
  var letters = chars(fillLetter);
  for (var k = 0; k < letters.length; k++) {
    var key = $('<div>', { id: 'let' + k, 'class': 'bLetter', tabindex: 0 }).css({ left: left + 'px', top: top + 'px' });
    key.append($('<p>').text(letters[k])).appendTo('#plexonAct');
    lastTop = top;
    left += keyFont + 21;
    if (left + keyFont + 21 > actMaxWidth) { left = 0; top += keyFont + 21; }
  }
  $('#plexonAct').css('height', (lastTop + keyFont + 21) + 'px');
  $('#plexonActCanvas').attr('tabindex', 0);
  $('.bLetter').on('click', function() { checkLetter(this); });
  $('.bLetter').on('mouseenter', function() {
    $(this).css({ 'background-color': colorSele, 'color': colorText, 'border-color': colorButton });
    colourCell($(this));
  });
  $('.bLetter').on('mouseleave', function() {
    $(this).css({ 'background-image': 'none', 'background-color': colorButton, 'color': colorBack, 'border-color': colorBack });
  });
  $('.bLetter').on('focus', function() { $(this).css('background-color', colorSele); });
  $('.bLetter').on('blur', function() { $(this).css('background-color', colorButton); });
  $('.bLetter').on('keydown', function(e) {
    var code = e.keyCode;
    if (code == 9 || code == 16 || code == 17 || code == 18 || code == 91 || code == 92 || code == 93 || code == 224) { return; }
    e.preventDefault();
    if (code == 39) { $(this).nextAll('.bLetter, .letterOk').first().focus(); return; }
    if (code == 37) { $(this).prevAll('.bLetter, .letterOk').first().focus(); return; }
    checkLetter(this);
  });
}
function startGame() {
  paintbGame();
  paintLetters();
  $('.bLetter').css('background-color', colorButton);
}
function checkLetter(cel) {
  if (inputBlocked() || !$(cel).hasClass('bLetter')) { return; }
  var letter = $(cel).text();
  var word = chars(currentWord());
  var size = 0; var found = false;
  for (var k = 0; k < word.length; k++) {
    if (fillLetter.indexOf(word[k]) >= 0) { size++; }
    if (word[k] == letter) {
      found = true;
      var cell = $(document.getElementById('cellG' + k));
      // A cell counts once, however many keys show its character.
      if (cell.children().length > 0) { continue; }
      var text = $('<p>').text(letter).css('opacity', 0);
      cell.empty().append(text);
      colourCell(cell);
      text.animate({ opacity: 1 }, 1000);
      indexWord++;
    }
  }
  $(cel).removeClass('bLetter').addClass('letterOk').off();
  if (!found) {
    $(cel).css({ 'border-color': borderError, 'background-color': colorBack, 'background-image': 'none' });
    attempts++; score = score - scoreDec;
    if (tiAttempts && attempts > attemptsMax) {
      overlayLabel(messageAttempts); showMessage('Attempts');
    } else if (messageError != '') {
      overlayLabel(messageError); showMessage('Error');
    }
  } else if (indexWord == size) {
    attempts = 0; successes++; timeAct = timeAct + timeBon; totalWord++; score = score + scoreInc;
    if (totalWord == wordsG.length) {
      overlayLabel(messageOk); showMessage('Ok');
    } else {
      wordSolved();
    }
  }
}
function moveOn() {
  hideOverlay();
  $('#plexonAct .bLetter, #plexonAct .letterOk, #plexonAct .bGame').remove();
  indexWord = 0; indexG++;
  paintQuest(); paintbGame(); paintLetters();
  $('.bLetter').css({ 'background-color': colorButton, 'color': colorBack });
}
function isCorrect() {}
function showSol(oldTypeGame) {
  var word = chars(currentWord());
  for (var k = 0; k < word.length; k++) {
    var cell = document.getElementById('cellG' + k);
    if (cell != null) { $(cell).empty().append($('<p>').text(word[k]).css('opacity', 1)); }
  }
}
