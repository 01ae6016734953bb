var gameKind = typeGame;
var consolidate = {{CONSOLIDATE}}; var caseFree = {{CASE_FREE}}; var shuffleOptions = {{SHUFFLE}};
var nextButton = {{NEXT_BUTTON}}; var microphone = {{MICROPHONE}}; var startButton = {{START_BUTTON}};
var statementSound = {{STATEMENT_SOUND}}; var enterSound = {{ENTER_SOUND}}; var textSounds = {{TEXT_SOUNDS}};
var moodle = {{MOODLE}}; var helpSize = {{HELP_SIZE}}; var helpColor = "{{HELP_COLOR}}"; var helpBack = "{{HELP_BACK}}";
var tileBorder = "{{TILE_BORDER}}"; var recognitionLang = "{{LANGUAGE}}"; var pictureBack = "{{PICTURE_BACK}}";
var preloads = [{{PRELOADS}}];
var gapStyle = {{GAP_STYLE}}; var gapBack = "{{GAP_BACK}}"; var gapSecond = "{{GAP_SECOND}}"; var gapOpacity = {{GAP_OPACITY}};
var isPlayEnu = false; var txtSel = null; var gapCount = itemCorr.length; var recognition = null;
function gapsOnShow() {
  var gaps = [];
  for (var n = 1; n <= gapCount; n++) { if (document.getElementById('item' + n) != null) { gaps.push(n); } }
  return gaps;
}
function gapOf(element) { return Number(String(element.id).replace(/^\D+/, '').replace(/_txt$/, '')); }
function completaWords(input) {
  var bytes = atob(input); var escaped = '';
  for (var i = 0; i < bytes.length; i++) { escaped += '%' + ('0' + bytes.charCodeAt(i).toString(16)).slice(-2); }
  return decodeURIComponent(escaped);
}
function rightAnswer(n) {
  for (var i = 0; i < answers.length; i++) {
    if (gameKind == 0) { if (Number(completaWords(a[i])) == n) { return answers[i]; } }
    else if (Number(a[i]) == n && Number(completaWords(b[i])) == n) { return gameKind == 2 ? completaWords(answers[i]) : answers[i]; }
  }
  return '';
}
function initAct() {
  if (statementSound) {
    var enu = document.getElementById('audioEnu');
    if (enu != null) {
      if (enterSound) { enu.play(); isPlayEnu = true; }
      enu.onended = function() { enu.currentTime = 0; isPlayEnu = false; };
    }
  }
  if (tiAval) { packageCall('iniciaActividade'); }
  if (moodle) { startMoodle(); }
  if (startButton && tiTime && tiButtonTime) { paintButtonTime(); } else { showText(); }
  $('input').attr({'autocomplete': 'off', 'spellcheck': false});
}
function actMicro() {
  if (recognition == null) { recognition = plexonRecognition(recognitionLang); }
  if (recognition == null) {
    // Without speech recognition the answers are typed.
    $('.micro').hide(); $('.plexonInput').prop('readonly', false);
    return;
  }
  $.each(gapsOnShow(), function(k, n) {
    $('#micro' + n).off('click touchstart').on('click touchstart', function(e) {
      e.preventDefault();
      if (typeGame == 99) { return; }
      var span = $(this);
      recognition.onresult = function(event) {
        $('#item' + n).val(event.results[0][0].transcript);
        span.css({'background-color': colorBack, 'color': colorSele});
        recognition.stop();
      };
      span.css({'background-color': colorSele, 'color': colorBack});
      recognition.start();
    });
  });
}
function showText() {
  $('#plexonAct').html(txtC[indexTXT] + '<canvas id="plexonActCanvas" width="2px" height="2px"></canvas><canvas id="plexonHelpCanvas" width="2px" height="2px"></canvas>');
  if (gameKind == 1) {
    $.each(gapsOnShow(), function(k, n) {
      var options = [];
      for (var i = 0; i < answers.length; i++) { if (Number(a[i]) == n) { options.push(answers[i]); } }
      if (shuffleOptions) { options = evenShuffle(options); }
      var list = $('#item' + n);
      $.each(options, function(j, text) { list.append($('<option>').text(text).val(text)); });
    });
  }
  if (gameKind == 2 && microphone) { actMicro(); }
  resizeCanvas(); cssColors();
  $('#plexonAct img.imaup').css({'width': imaW[indexTXT] + 'px', 'height': imaH[indexTXT] + 'px', 'max-width': '100%', 'max-height': '100%', 'cursor': 'pointer', 'display': 'block'});
  if (textSounds && document.getElementById('audioAct' + indexTXT) != null) {
    $('#playSound').css('cursor', 'pointer').on('click', function() { playAct(); });
  }
  if (gameKind == 0) { $('#plexonAct').append('<div id="cellHome" class="txtCellHome"></div>'); initItems(); cssColors(); }
  if (gameKind != 0) {
    $('#plexonAct .plexonCombo, #plexonAct .plexonInput').on('mouseenter', function() {
      var n = gapOf(this);
      if (String(itemHelp[n - 1]).trim() != '') { paintHelp(this); }
    }).on('mouseleave', function() { $('#plexonHelpCanvas').css('visibility', 'hidden'); });
  }
  $('#plexonAct img.imaup').on('click touchstart', function(e) { e.preventDefault(); showPicture(this); })
    .on('keydown', function(e) { if (isAnswerKey(e)) { e.preventDefault(); showPicture(this); } });
}
function showPicture(img) {
  showBigPicture($(img).attr('src'), $(img).attr('alt') || '', info[indexTXT], pictureBack);
}
function reorganiza() {
  var right = $('#plexonAct img.imaRight').first();
  if (right.length > 0) {
    var tray = $('#cellHome').outerWidth();
    $('#plexonAct p').not('.txtCell_txt p').css('width', ($('#plexonAct').width() - right.outerWidth() - tray - 15) + 'px');
    $('#plexonAct img.imaRight').css('margin-right', (tray + 10) + 'px');
  }
  $.each(gapsOnShow(), function(k, n) { $('#txt' + n).css($('#item' + n).position()); });
}
function targetFree(target, tileId) { var held = $(target).data('held'); return !held || held == tileId; }
function dropOn(target, tile) {
  var n = gapOf(target);
  $('#plexonHelpCanvas').css('visibility', 'hidden');
  var before = tile.data('element');
  if (before && before != target.id) { $('#' + before).data('held', ''); $('#item' + gapOf(document.getElementById(before))).val(''); }
  $('#item' + n).val(tile.attr('id'));
  $(target).data('held', tile.attr('id')).css({'border-color': 'black', 'border-style': 'dotted', 'border-width': '1px'});
  tile.data('element', target.id);
  tile.position({my: 'left top', at: 'left top', of: $(target)});
}
function dropHome(tile) {
  $('#plexonHelpCanvas').css('visibility', 'hidden');
  $('.plexonDropInput').each(function() { if ($(this).val() == tile.attr('id')) { $(this).val(''); } });
  var before = tile.data('element');
  if (before) { $('#' + before).data('held', ''); }
  tile.data('element', 'cellHome');
}
function handleDropEvent(event, ui) { if (typeGame == 99) { return; } dropOn(this, ui.draggable); }
function handleDropEventHome(event, ui) { if (typeGame == 99) { return; } dropHome(ui.draggable); }
function handleDragStart(event, ui) { txtSel = $(this); }
function resetTiles() {
  $('.txtCell').data('held', '').attr('tabindex', 0);
  $('#plexonAct input').val('');
  showText();
  $('.txtCell_txt').attr('tabindex', 0);
}
function initItems() {
  var gaps = gapsOnShow(); var texts = [];
  for (var i = 0; i < answers.length; i++) { if (gaps.indexOf(Number(completaWords(a[i]))) >= 0) { texts.push(answers[i]); } }
  // Mixed, the tray never holds the answers in the gaps' order (equal answers count as one).
  if (shuffleOptions) {
    var dealt = [];
    var inGapOrder = function(slot, k) { return texts[k] === rightAnswer(gaps[slot]); };
    $.each(mixedOrder(texts, inGapOrder), function(t, p) { dealt.push(texts[p]); });
    texts = dealt;
  }
  $.each(gaps, function(k, n) {
    var target = $('<div>', {id: 'txt' + n, 'class': 'txtCell', 'aria-dropeffect': 'execute', tabindex: 0});
    $('#plexonAct').append(target);
    target.css($('#item' + n).position());
    var tile = $('<div>', {id: 'txt' + n + '_txt', 'class': 'txtCell_txt', 'aria-grabbed': 'false', tabindex: 0}).append($('<p>').text(texts[k]));
    $('#cellHome').append(tile);
  });
  $('.txtCell').on('focus', function() { $(this).css({'border-color': colorSele, 'border-style': 'solid'}); })
    .on('blur', function() { $(this).css({'border-color': 'darkslategray', 'border-style': 'dotted'}); });
  $('.txtCell_txt').on('focus', function() { $(this).css('border-color', colorSele); })
    .on('blur', function() { $(this).css('border-color', tileBorder); });
  $('.txtCell_txt').on('keydown', function(e) {
    if (typeGame == 99) { return; }
    if (e.key == 'Escape') { e.preventDefault(); resetTiles(); return; }
    if (!isAnswerKey(e) || e.key.indexOf('Arrow') == 0) { return; }
    e.preventDefault();
    txtSel = $(this); txtSel.attr('aria-grabbed', 'true').css('background-color', colorBack);
    var free = $('.txtCell').filter(function() { return targetFree(this, txtSel.attr('id')); }).first();
    if (free.length > 0) { free.focus(); }
  });
  $('.txtCell').on('keydown', function(e) {
    if (typeGame == 99 || txtSel == null || !isAnswerKey(e) || !targetFree(this, txtSel.attr('id'))) { return; }
    e.preventDefault();
    var tile = txtSel; txtSel = null;
    dropOn(this, tile);
    tile.attr('aria-grabbed', 'false');
    $(this).attr('tabindex', -1);
    cssColors();
    var next = document.getElementById('txt' + (gapOf(tile[0]) + 1) + '_txt');
    if (next != null) { next.focus(); }
  });
  $('#cellHome').droppable({drop: handleDropEventHome});
  $('.txtCell').droppable({
    accept: function(d) { return typeGame != 99 && targetFree(this, d.attr('id')); },
    drop: handleDropEvent,
    over: function() {
      var n = gapOf(this);
      if (String(itemHelp[n - 1]).trim() != '') { paintHelp(document.getElementById('item' + n)); }
      $(this).css({'border-color': colorSele, 'border-style': 'solid', 'border-width': '2px'});
    },
    out: function() { $(this).css({'border-color': 'black', 'border-style': 'dotted', 'border-width': '1px'}); }
  }).on('mouseleave', function() { $('#plexonHelpCanvas').css('visibility', 'hidden'); });
  $('.txtCell_txt').draggable({containment: 'document', cursor: 'move', revert: 'invalid', start: handleDragStart,
    drag: function() { return typeGame != 99; }});
  cssColors();
  setTimeout(reorganiza, 1000);
}
function paintHelp(item) {
  var n = gapOf(item); var text = String(itemHelp[n - 1]);
  var canvas = document.getElementById('plexonHelpCanvas'); var ctx = canvas.getContext('2d');
  ctx.font = helpSize + 'px ' + fHelp;
  var width = ctx.measureText(text).width + 20; var height = 10 + helpSize + 10;
  var place = $(item).position();
  var top = Math.round(place.top) - height; var left = Math.round(place.left) + 10 - width / 2; var pointer = 0;
  if (left < 5) { left = 5; pointer = Math.round(place.left) + 10; }
  canvas.width = width; canvas.height = height;
  $(canvas).css({'z-index': 3, 'visibility': 'visible', 'position': 'absolute', 'top': top + 'px', 'left': left + 'px'});
  var kept = colorSele; colorSele = helpBack;
  paintBubble(ctx, 0, 0, width - 10, height - 3, pointer, 10);
  colorSele = kept;
  ctx.shadowColor = 'transparent'; ctx.font = helpSize + 'px ' + fHelp; ctx.fillStyle = helpColor; ctx.textAlign = 'left';
  ctx.fillText(text, 5, helpSize);
}
function randomSort() {}
function resizeCanvas() {
  var w = $('#plexonAct').css('width').replace('px', ''); var h = $('#plexonAct').css('height').replace('px', '');
  $('#plexonActCanvas, #plexonActCanvasAnim').attr({'width': w, 'height': h});
}
function isCorrect() {
  successes = consolidateSuccess; score = consolidateScore; var correct = true;
  $.each(gapsOnShow(), function(k, n) {
    var element = document.getElementById('item' + n); var value = String($(element).val()); var expected = null;
    if (gameKind == 0) {
      if (value != '' && document.getElementById(value) != null && $('#' + value).text() == rightAnswer(n)) { expected = value; }
    } else if (gameKind == 1) {
      expected = rightAnswer(n);
    } else {
      var typed = Array.from(caseFree ? value.toUpperCase() : value);
      for (var i = 0; i < answers.length && expected == null; i++) {
        if (Number(a[i]) != n) { continue; }
        var ans = Array.from(caseFree ? completaWords(answers[i]).trim().toUpperCase() : completaWords(answers[i]).trim());
        var same = Array.from(value.trim()).length == c[i];
        for (var t = 0; t < c[i] && same; t++) { same = String(ans[t] || '').trim() == String(typed[t] || '').trim(); }
        if (same) { expected = value; }
      }
    }
    var right = expected != null && value.trim() != '' && (gameKind == 2 && caseFree ? value.toUpperCase() == expected.toUpperCase() : value == expected);
    if (right) {
      successes++; score += scoreInc;
      if (consolidate) { itemCorr[n - 1] = '1'; consolidateSuccess++; consolidateScore += scoreInc; }
    } else {
      score -= scoreDec; correct = false;
      if (consolidate) { consolidateScore -= scoreDec; }
    }
  });
  if (correct) {
    if (indexTXT == txtC.length - 1) { showMessage('Ok'); endGaps(); $('#buttonOk').remove(); }
    else if (nextButton) { showButtonNext(); }
    else { indexTXT++; showText(); consolidateSuccess = successes; consolidateScore = score; }
    timeAct = timeAct + timeBon;
  } else {
    attempts++;
    if (tiAttempts && attempts > attemptsMax) { showMessage('Attempts'); endGaps(); } else { showMessage('Error'); }
  }
}
// Once the game has ended nothing can be answered any more.
function endGaps() { $('#plexonAct select, #plexonAct input').prop('disabled', true); $('.txtCell_txt').each(function() { if ($(this).data('ui-draggable')) { $(this).draggable('disable'); } }); }
function goTime() { clearInterval(timeInterval); showMessage('Time'); if (tiTimeType != 1) { endGaps(); } }
function showSol() { for (var i = 0; i < itemCorr.length; i++) { itemCorr[i] = '1'; } showCorrect(); endGaps(); }
function paintBack() { showText(); if (nextButton) { consolidateSuccess = successes; consolidateScore = score; } }
function playAct() { var audio = document.getElementById('audioAct' + indexTXT); if (audio != null) { audio.play(); } }
function loadImages() { for (var i = 0; i < arguments.length; i++) { if (String(arguments[i]).charAt(0) != '#') { new Image().src = arguments[i]; } } }
function showCorrect() {
  var gaps = gapsOnShow();
  if (gameKind == 0) { $('.txtCell, .txtCell_txt').remove(); }
  $.each(gaps, function(k, n) {
    if (itemCorr[n - 1] == '0') { return; }
    var element = $('#item' + n);
    $('<b>').text(rightAnswer(n)).insertAfter(element);
    element.remove(); $('#micro' + n).remove();
  });
  if (gameKind == 0) { initItems(); }
}
function showButtonNext() {
  var canvas = document.getElementById('plexonActCanvas');
  $('#plexonActCanvas').css({'z-index': 5, 'visibility': 'visible'});
  var ctx = canvas.getContext('2d');
  ctx.clearRect(0, 0, canvas.width, canvas.height);
  ctx.globalAlpha = 0.5; ctx.fillStyle = colorBack; ctx.fillRect(0, 0, canvas.width, canvas.height); ctx.globalAlpha = 1;
  ctx.font = '14px ' + fMenssage;
  var w = ctx.measureText(textBNext).width; var x = canvas.width - w - 50; var y = canvas.height - 54;
  ctx.shadowColor = 'black'; ctx.shadowBlur = 15; ctx.shadowOffsetX = 4; ctx.shadowOffsetY = 4;
  roundedRect(ctx, x, y, w + 45, 34, 5, colorButton);
  ctx.strokeStyle = colorSele; ctx.lineWidth = 2; ctx.stroke();
  ctx.shadowColor = 'transparent'; ctx.fillStyle = colorText; ctx.fillText(textBNext, x + 10, y + 24);
  var go = function() {
    $('#plexonActCanvas').off('mousedown').css({'z-index': 0, 'visibility': 'hidden'});
    $(document).off('keydown.next');
    indexTXT++; paintBack();
  };
  $('#plexonActCanvas').on('mousedown', go);
  $(document).on('keydown.next', function(e) { if (isAnswerKey(e)) { e.preventDefault(); go(); } });
}
// No answer while a message shows: keys on the gaps wait until it is gone.
$(document).on('keydown', '#plexonAct select, #plexonAct input', function(e) { if (typeGame == 99 && e.key != 'Tab') { e.preventDefault(); } });
$(document).on('mousedown', '#plexonAct select', function(e) { if (typeGame == 99) { e.preventDefault(); } });
if (gameKind == 0) {
  window.addEventListener('load', function() {
    loadImages.apply(null, preloads);
    if (!(tiTime && tiButtonTime)) { initAct(); }
  });
}
