var textSize = {{TEXT_SIZE}};
var fillKind = {{FILL_KIND}};
var inOrder = {{IN_ORDER}};
var startButton = {{START_BUTTON}};
var statementSound = {{STATEMENT_SOUND}};
var enterSound = {{ENTER_SOUND}};
var hasPicture = {{PICTURE}};
var hasInfo = {{INFO}};
var moodleMode = {{MOODLE}};
var isPlayEnu = false;
var interval;
var won = false;
var ended = false;
var pickedByKey = false;
// Keys that pick: any but Tab, Escape and a modifier pressed alone.
function pickKey(e) {
  var k = e.keyCode;
  return k != 9 && k != 27 && k != 16 && k != 17 && k != 18 && k != 20 && k != 91 && k != 92 && k != 93 && k != 225;
}
// Nothing joins or counts while a message or the start button lies over the
// activity, or once it has ended.
function inputBlocked() {
  return ended || typeGame == 99 || $('#plexonActCanvas').css('visibility') == 'visible';
}
function columnOf(id) { return parseInt(String(id).charAt(6), 10); }
function paintGradient(item) {
  if (fillKind == 2) {
    item.css('background', '-webkit-radial-gradient(center, ellipse cover, ' + colorBack + ' 0%, ' + colorSele + ' 100%)');
    item.css('background', 'radial-gradient(ellipse at center, ' + colorBack + ' 0%, ' + colorSele + ' 100%)');
  } else if (fillKind == 1) {
    item.css('background', '-webkit-linear-gradient(top, ' + colorSele + ' 0%, ' + colorBack + ' 100%)');
    item.css('background', 'linear-gradient(to bottom, ' + colorSele + ' 0%, ' + colorBack + ' 100%)');
  }
}
// The pick-and-join rule; byKey for the keyboard's colours.
function pickItem(item, byKey) {
  if (inputBlocked()) { return; }
  var id = item.attr('id');
  if (sel1 == '') {
    sel1 = id; pickedByKey = byKey;
    item.css({'background': colorSele, 'border-color': byKey ? colorLeave : colorButton});
    if (byKey) { var keep = fillKind; fillKind = 2; paintGradient(item); fillKind = keep; } else { paintGradient(item); }
    return;
  }
  var picked = $('#' + sel1);
  if (Math.abs(columnOf(id) - columnOf(sel1)) != 1) {
    picked.css({'background': colorBack, 'border-color': colorText});
    sel1 = ''; drawJoin(0, 0);
    return;
  }
  join1.push(sel1); join2.push(id);
  picked.css({'background': colorBack, 'border-color': byKey ? colorText : colorLeave});
  sel1 = ''; drawJoin(0, 0); drawGame();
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
  if (startButton && tiTime && tiButtonTime) { paintButtonTime(); }
  $('#plexonAct').on('mousemove', function(e) {
    var at = $('#joinCanvas').offset();
    drawJoin(e.pageX - at.left, e.pageY - at.top);
  });
  var items = $('.conten');
  items.on('click', function() { pickItem($(this), false); });
  items.on('dblclick', function() { if (!inputBlocked()) { delJoin($(this).attr('id')); } });
  items.on('taphold', function(e) { e.preventDefault(); if (!inputBlocked()) { delJoin($(this).attr('id')); } });
  // A long touch: no library of this page sends "taphold", so the page does.
  items.on('touchstart', function() {
    var item = $(this);
    clearTimeout(item.data('hold'));
    item.data('hold', setTimeout(function() { item.trigger('taphold'); }, 750));
  });
  items.on('touchend touchmove touchcancel', function() { clearTimeout($(this).data('hold')); });
  items.on('mouseenter', function() { $(this).css({'background': colorSele, 'border-color': colorButton}); paintGradient($(this)); });
  items.on('mouseleave', function() { if ($(this).attr('id') != sel1) { $(this).css({'background': colorBack, 'border-color': colorLeave}); } });
  items.attr('tabindex', '0');
  items.on('focus', function() { $(this).css('background', colorSele); });
  items.on('blur', function() { if ($(this).attr('id') != sel1) { $(this).css('background', colorBack); } });
  items.on('keydown', function(e) {
    if (e.keyCode == 27) { e.preventDefault(); if (!inputBlocked()) { delJoin($(this).attr('id')); } return; }
    if (pickKey(e)) { e.preventDefault(); pickItem($(this), true); }
  });
  if (hasPicture) {
    $('#imaIz').on('click', function() { $('#modal').css('display', 'flex'); });
    $('#modal').on('click', function(e) { if (e.target.id != 'imagenModal') { $('#modal').hide(); } });
    $('#cont_ima').on('keydown', function(e) { if (e.keyCode != 9) { e.preventDefault(); $('#modal').css('display', 'flex').focus(); } });
    $('#modal').on('keydown', function(e) { if (e.keyCode == 27) { e.preventDefault(); $('#modal').hide(); $('#cont_ima').focus(); } });
    if (hasInfo) {
      var toggleInfoText = function(event) {
        event.stopPropagation();
        var info = $('#infoText');
        if (info.css('display') == 'none' || info.css('display') == '') {
          info.css('display', 'block');
          $('#ifbut').css('bottom', (info.outerHeight() + 5) + 'px');
        } else {
          info.css('display', 'none');
          $('#ifbut').css('bottom', '0px');
        }
      };
      $('#ifbut').on('click', toggleInfoText);
      $('#ifbut').on('keydown', function(e) { if (e.keyCode != 9) { e.preventDefault(); toggleInfoText(e); } });
    }
  }
  if (moodleMode) { startMoodle(); }
}
function delJoin(ele) {
  for (var i = join1.length - 1; i >= 0; i--) {
    if (join1[i] == ele || join2[i] == ele) { join1.splice(i, 1); join2.splice(i, 1); }
  }
  drawGame();
}
// Where a join meets an item: beside its right edge (start) or its left edge
// (end), textSize + 5 below its top, on the canvases' own coordinates.
function joinPoint(id, atStart) {
  var item = document.getElementById(id);
  var canvas = document.getElementById('joinCanvasDo').getBoundingClientRect();
  var box = item.getBoundingClientRect();
  return { x: atStart ? box.right - canvas.left + 10 : box.left - canvas.left - 5, y: box.top - canvas.top + textSize + 5 };
}
function drawJoin(posX, posY) {
  var canvas = document.getElementById('joinCanvas');
  var ctx = canvas.getContext('2d');
  ctx.clearRect(0, 0, canvas.width, canvas.height);
  if (sel1 == '') { return; }
  var start = joinPoint(sel1, true);
  ctx.lineWidth = 2.5; ctx.strokeStyle = colorButton; ctx.fillStyle = colorSele; ctx.lineCap = 'round';
  ctx.beginPath(); ctx.arc(start.x, start.y, 5, 0, 2 * Math.PI); ctx.fill();
  ctx.beginPath(); ctx.arc(start.x, start.y, 5, 0, 2 * Math.PI);
  ctx.moveTo(start.x, start.y); ctx.quadraticCurveTo(start.x + 50, start.y, posX, posY);
  ctx.moveTo(posX + 5, posY); ctx.arc(posX, posY, 5, 0, 2 * Math.PI);
  ctx.stroke();
}
function drawGame() {
  var canvas = document.getElementById('joinCanvasDo');
  var ctx = canvas.getContext('2d');
  ctx.clearRect(0, 0, canvas.width, canvas.height);
  ctx.lineWidth = 2.5; ctx.strokeStyle = colorSele; ctx.fillStyle = colorSele; ctx.lineCap = 'round';
  for (var i = 0; i < join1.length; i++) {
    var leftFirst = columnOf(join1[i]) < columnOf(join2[i]);
    var start = joinPoint(leftFirst ? join1[i] : join2[i], true);
    var end = joinPoint(leftFirst ? join2[i] : join1[i], false);
    ctx.beginPath(); ctx.arc(start.x, start.y, 5, 0, 2 * Math.PI); ctx.fill();
    ctx.beginPath(); ctx.moveTo(start.x, start.y); ctx.quadraticCurveTo(start.x + 50, start.y, end.x, end.y); ctx.stroke();
    ctx.beginPath(); ctx.arc(end.x, end.y, 5, 0, 2 * Math.PI); ctx.fill();
  }
}
// Each column is dealt so that it never sits wholly opposite the one before it, each item beside
// its partner, while another order exists; items stand centred, so an item is opposite the one
// of the column before that lies at the same height.
function randomSort() {
  var columns = [typeof con1 != 'undefined' ? con1 : null, typeof con2 != 'undefined' ? con2 : null,
                 typeof con3 != 'undefined' ? con3 : null, typeof con4 != 'undefined' ? con4 : null,
                 typeof con5 != 'undefined' ? con5 : null];
  var pairs = [];
  for (var p = 0; p < joinPar.length; p++) { pairs.push([unirWords(joinPar[p][0]), unirWords(joinPar[p][1])]); }
  var joined = function(first, second) {
    for (var q = 0; q < pairs.length; q++) { if (joinMatches(first, second, pairs[q][0], pairs[q][1])) { return true; } }
    return false;
  };
  var before = null;
  for (var k = 0; k < 5; k++) {
    var list = columns[k];
    if (list == null) { before = null; continue; }
    var order = [];
    if (inOrder) {
      for (var i = 0; i < list.length; i++) { order.push(i); }
    } else if (before == null) {
      // Nothing stands beside it to read as solved: any order.
      order = mixedOrder(list, function() { return true; });
    } else {
      var shift = before.length - list.length;
      var left = before;
      order = mixedOrder(list, function(slot, item) {
        var facing = slot + shift / 2;
        if (shift % 2 != 0 || facing < 0 || facing >= left.length) { return true; }
        return joined(left[facing], list[item]);
      });
    }
    var dealt = [];
    for (var s = 0; s < order.length; s++) {
      dealt.push(list[order[s]]);
      $('#conten' + (k + 1) + '_' + (s + 1)).html(list[order[s]]);
    }
    before = dealt;
  }
}
// A text as a learner sees it: what its HTML shows, without formatting tags.
function shownText(html) {
  var holder = document.createElement('div');
  holder.innerHTML = cleartags(html);
  return holder.textContent;
}
function itemText(id) { return cleartags(document.getElementById(id).textContent); }
function joinMatches(first, second, p0, p1) {
  return (first === p0 && second === p1) || (second === p0 && first === p1);
}
function isCorrect() {
  if (inputBlocked()) { return; }
  var result = true;
  var found = 0;
  var ends1 = []; var ends2 = [];
  for (var j = 0; j < join1.length; j++) { ends1.push(itemText(join1[j])); ends2.push(itemText(join2[j])); }
  var pairs = [];
  for (var i = 0; i < joinPar.length; i++) { pairs.push([shownText(unirWords(joinPar[i][0])), shownText(unirWords(joinPar[i][1]))]); }
  for (var p = 0; p < pairs.length; p++) {
    var hit = false;
    for (var k = 0; k < ends1.length && !hit; k++) { hit = joinMatches(ends1[k], ends2[k], pairs[p][0], pairs[p][1]); }
    if (hit) { found = found + 1; } else { result = false; }
  }
  for (var m = 0; m < ends1.length; m++) {
    var known = false;
    for (var q = 0; q < pairs.length && !known; q++) { known = joinMatches(ends1[m], ends2[m], pairs[q][0], pairs[q][1]); }
    if (!known) { result = false; }
  }
  if (result) {
    // Only a passed check counts its joins as successes.
    successes = found; won = true; ended = true;
    score = score + scoreInc; timeAct = timeAct + timeBon;
    $('#plexonActCanvas').attr('aria-label', messageOk);
    showMessage('Ok');
    $('#buttonOk').remove();
  } else {
    attempts = attempts + 1; score = score - scoreDec;
    if (tiAttempts && attempts > attemptsMax) {
      ended = true;
      $('#plexonActCanvas').attr('aria-label', messageAttempts);
      showMessage('Attempts');
    } else {
      $('#plexonActCanvas').attr('aria-label', messageError);
      showMessage('Error');
    }
  }
}
function goTime() {
  clearInterval(timeInterval);
  if (tiTimeType != 1) { ended = true; }
  $('#plexonActCanvas').attr('aria-label', messageTime);
  showMessage('Time');
}
function cleartags(str) {
  var tags = ['<sup>', '</sup>', '<sub>', '</sub>', '<b>', '</b>', '<strong>', '</strong>', '<i>', '</i>', '<em>', '</em>', '<small>', '</small>', '<mark>', '</mark>', '<del>', '</del>', '<ins>', '</ins>'];
  for (var t = 0; t < tags.length; t++) { str = str.split(tags[t]).join(''); }
  return str;
}
function showSol(oldTypeGame) {
  join1 = []; join2 = [];
  var items = $('.conten');
  for (var i = 0; i < joinPar.length; i++) {
    var first = shownText(unirWords(joinPar[i][0]));
    var second = shownText(unirWords(joinPar[i][1]));
    var lefts = items.filter(function() { return itemText(this.id) === first; });
    var rights = items.filter(function() { return itemText(this.id) === second; });
    // The author's join is between neighbouring columns: one end of each.
    lefts.each(function() {
      var left = this.id;
      rights.each(function() {
        if (Math.abs(columnOf(left) - columnOf(this.id)) == 1) { join1.push(left); join2.push(this.id); }
      });
    });
  }
  drawGame();
}
function paintBack() {}
function unirWords(input) { return decodeURIComponent(escape(window.atob(input))); }
