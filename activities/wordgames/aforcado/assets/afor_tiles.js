function paintbGame() {
  var word = chars(currentWord());
  var n = word.length; var slots = [];
  $.each(mixedOrder(word), function(t, p) { slots.push(word[p]); });
  var list = $('<ul>', { id: 'sortable' });
  for (var t = 0; t < n; t++) {
    list.append($('<li>', { id: 'cellG' + t, 'class': 'bGame', tabindex: 0 }).append($('<p>').text(slots[t])));
  }
  $('#plexonActSort').empty().append(list);
  list.sortable({ revert: true });
  list.disableSelection();
  list.children().disableSelection();
  calcMaxWidth();
  var tiles = list.children('li');
  tiles.on('mouseenter', function() {
    $(this).css({ 'background-color': colorSele, 'color': colorText, 'border-color': colorButton,
      'background-image': 'linear-gradient(to bottom, ' + colorBack + ', ' + colorSele + ')' });
  });
  tiles.on('mouseleave', function() {
    $(this).css({ 'background-image': 'none', 'background-color': colorButton, 'color': colorBack, 'border-color': colorBack });
  });
  tiles.on('focus', function() {
    $(this).css({ 'background-color': colorSele, 'color': colorText, 'border-color': colorButton,
      'background-image': 'radial-gradient(circle, ' + colorBack + ', ' + colorSele + ')' });
  });
  tiles.on('blur', function() {
    $(this).css({ 'background-image': 'none', 'background-color': colorButton, 'color': colorBack, 'border-color': colorBack });
  });
  tiles.on('keydown', function(e) { moveTile(this, e); });
}
function startGame() {
  paintbGame();
  paintOk();
  $('.bGame').css('background-color', colorButton);
  $('#plexonActCanvas').attr('tabindex', 0);
  $('#buttonOk').attr('tabindex', 0);
  $('#buttonOk').on('keydown', function(e) { if (e.keyCode != 9) { e.preventDefault(); isCorrect(); } });
  $('#buttonOk').on('focus', function() { removeOk(); });
  $('#buttonOk').on('blur', function() { paintOk(); });
}
function isCorrect() {
  if (inputBlocked()) { return; }
  var answer = '';
  $('#sortable li').each(function() { answer += $(this).text(); });
  if (answer == currentWord()) {
    score = score + scoreInc; timeAct = timeAct + timeBon; successes++; indexG++;
    if (indexG == wordsG.length) {
      overlayLabel(messageOk); showMessage('Ok'); $('#buttonOk').remove();
    } else {
      wordSolved();
    }
  } else {
    attempts++; score = score - scoreDec;
    if (tiAttempts && attempts > attemptsMax) {
      overlayLabel(messageAttempts); showMessage('Attempts');
    } else {
      overlayLabel(messageError); showMessage('Error');
    }
  }
}
function moveOn() {
  hideOverlay();
  paintQuest(); paintbGame();
  $('.bGame').css({ 'background-color': colorButton, 'color': colorBack });
}
function showSol(oldTypeGame) {
  var word = chars(currentWord());
  $('#sortable li').each(function(k) { $(this).empty().append($('<p>').text(word[k])); });
}
