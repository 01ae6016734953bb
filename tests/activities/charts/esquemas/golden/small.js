//Creado con Plexon - plexon.example
var statementSound = false; var enterSound = false; var moodle = false;
var nodeBorderColor = '#000000';
var isPlayEnu = false;
// The bar concept chosen with the keyboard, waiting for a node; '' for none.
var actualobj = '';
// Set once the scheme is right, the attempts are used up or the time is out:
// nothing is placed or checked after it.
var gameOver = false;
Object.defineProperty(Array.prototype, 'in_array', { enumerable: false, value: function(value) {
  for (var i = 0; i < this.length; i++) { if (this[i] == value) { return true; } } return false; } });
function EsquemaWords(input) { return decodeURIComponent(escape(window.atob(input))); }
function conceptText(k) { return EsquemaWords(nodeE[k]).substr(0, nodeES[k]); }
function parentText(k) { return EsquemaWords(nodeF[k]).substr(0, nodeFS[k]); }
function locked() { return typeGame == 99 || gameOver; }
// The concept of a list item: its own text, without the items below it.
function ownText(item) {
  var text = '';
  for (var i = 0; i < item.childNodes.length; i++) {
    if (item.childNodes[i].nodeType == 3) { text += item.childNodes[i].nodeValue; }
  }
  return $.trim(text);
}
function newItem(text) { var li = document.createElement('li'); li.appendChild(document.createTextNode(text)); return li; }
// Puts item last among the children of parent, whose list is made when it has none.
function appendChild(parent, item) {
  var $list = $(parent).children('ul').first();
  if ($list.length == 0) { $list = $('<ul></ul>'); $(parent).append($list); }
  $list.append(item);
}
function itemOfNode(node) { return $(node).data('item'); }
function initAct() {
  if (statementSound) {
    var enu = document.getElementById('audioEnu');
    if (enu != null) {
      if (enterSound) { enu.play(); isPlayEnu = true; }
      enu.addEventListener('ended', function() { enu.currentTime = 0; isPlayEnu = false; });
    }
  }
  if (tiAval) { packageCall('iniciaActividade'); }
  makeChart($('#org'), depth);
  $('.nodeNew').each(function() { makeBarConcept($(this)); });
  if (tiTime && tiButtonTime) { paintButtonTime(); }
  if (moodle) { startMoodle(); }
}
// The bar never holds the concepts in the scheme's own order.
function randomSort() {
  var n = nodeES.length;
  var concepts = [];
  for (var i = 0; i < n; i++) { concepts.push(conceptText(i)); }
  var order = mixedOrder(concepts);
  $('#nodesBar').empty();
  for (var k = 0; k < n; k++) { $('#nodesBar').append($('<div class="nodeNew"></div>').attr('id', 'n' + k).text(concepts[order[k]])); }
}
function dragOptions() {
  return { cursor: 'move', distance: 40, helper: 'clone', opacity: 0.8, revert: 'invalid', revertDuration: 100,
           snap: 'div.node.expanded', snapMode: 'inner', stack: 'div.node',
           start: function() { if (locked()) { return false; } } };
}
function focusColours($element) {
  $element.attr('tabindex', 0);
  $element.on('focus', function() { $(this).css('border-color', colorSele); });
  $element.on('blur', function() { $(this).css('border-color', nodeBorderColor); });
}
// A concept of the bar: dragged onto a node, or chosen with Enter and placed with Enter on a node.
function makeBarConcept($concept) {
  $concept.removeClass('node').addClass('nodeNew');
  var options = dragOptions();
  options.stop = function() { if ($(this).data('placed')) { $(this).remove(); redraw(); focusAfterPlacing(); } };
  $concept.draggable(options);
  focusColours($concept);
  $concept.on('keydown', function(e) {
    if (e.keyCode != 13 || locked()) { return; }
    e.preventDefault();
    if (actualobj !== '') { $(actualobj).css('background-color', ''); }
    actualobj = this;
    $(this).css('background-color', colorSele);
    $('#chart .node').first().focus();
  });
}
function focusAfterPlacing() {
  var $next = $('#nodesBar .nodeNew').first();
  if ($next.length) { $next.focus(); } else { $('#buttonOk').focus(); }
}
function redraw() { makeChart($('#org'), depth); }
function isBelow(item, ancestor) { return item === ancestor || $.contains(ancestor, item); }
function makeChart($list, depth) {
  nodeCount = 0;
  $('#chart').empty();
  var $container = $('<div class="cChart"></div>');
  buildNode($list.children('li').first(), $container, 0, depth);
  $('#chart').append($container);
  if (typeof clearTree === 'function') { clearTree(); }
  $('#chart .node').each(function() {
    var $node = $(this);
    var options = dragOptions();
    options.stop = function() { redraw(); };
    $node.draggable(options);
    $node.droppable({ accept: '.node,.nodeNew', activeClass: 'drag-active', hoverClass: 'drop-hover',
      drop: function(event, ui) {
        if (locked()) { return; }
        var target = itemOfNode(this);
        if (ui.draggable.hasClass('nodeNew')) {
          appendChild(target, newItem(ui.draggable.text()));
          ui.draggable.data('placed', true);
          return;
        }
        var source = itemOfNode(ui.draggable[0]);
        // Onto itself or one of its own descendants: nothing moves.
        if (!source || isBelow(target, source)) { return; }
        var $former = $(source).parent();
        appendChild(target, source);
        if ($former.children('li').length == 0 && $former.attr('id') !== 'org') { $former.remove(); }
      } });
    focusColours($node);
    $node.on('keydown', function(e) {
      if (locked()) { return; }
      if (e.keyCode == 13 && actualobj !== '') {
        e.preventDefault();
        appendChild(itemOfNode(this), newItem($(actualobj).text()));
        $(actualobj).remove();
        actualobj = '';
        redraw();
        focusAfterPlacing();
      } else if (e.keyCode == 27) {
        e.preventDefault();
        $(this).blur();
        deleteNode(this, depth);
      }
    });
  });
}
// Sends a placed leaf back to the end of the bar; the root and nodes with concepts below them stay.
function deleteNode(t_node, depth) {
  var item = itemOfNode(t_node);
  if (!item || $(item).parent().attr('id') === 'org' || $(item).find('li').length > 0) { return; }
  var $list = $(item).parent();
  $(item).remove();
  if ($list.children('li').length == 0) { $list.remove(); }
  var slot = 0;
  while (document.getElementById('n' + slot) != null) { slot++; }
  var $concept = $('<div class="nodeNew"></div>').attr('id', 'n' + slot).text(ownText(item));
  $('#nodesBar').append($concept);
  makeBarConcept($concept);
  redraw();
  $concept.focus();
}
// The node drawn for a list item: its concept as text, linked both ways.
function nodeOf($item) {
  nodeCount = nodeCount + 1;
  $item.data('tree-node', nodeCount);
  var $node = $('<div class="node"></div>').text(ownText($item[0]));
  $node.data('tree-node', nodeCount);
  $node.data('item', $item[0]);
  var classes = $.trim(($item.attr('class') || '').replace('collapsed', ''));
  if (classes !== '') { $node.addClass(classes); }
  return $node;
}
function isCorrect() {
  if (locked() || isShowMessage) { return; }
  var right = true;
  for (var k = 0; k < nodeE.length && right; k++) {
    var concept = conceptText(k), parentConcept = parentText(k);
    var found = false;
    $('#org li').each(function() {
      if (ownText(this) !== parentConcept) { return; }
      $(this).children('ul').children('li').each(function() { if (ownText(this) === concept) { found = true; } });
    });
    if (!found) { right = false; }
  }
  if (right) {
    score = score + scoreInc; timeAct = timeAct + timeBon; successes = successes + 1;
    gameOver = true;
    $('#plexonActCanvas').attr('aria-label', messageOk);
    showMessage('Ok');
    $('#buttonOk').remove();
    return;
  }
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
function goTime() {
  clearInterval(timeInterval);
  // Only "start again" goes on playing after the time-out.
  if (tiTimeType != 1) { gameOver = true; }
  showMessage('Time');
}
// The scheme has no solution to show.
function showSol(oldTypeGame) {}
function paintBack() {}
// The tree from the top down: each node over the line to its children.
function buildNode($node, $appendTo, level, depth) {
  var $table = $('<table cellpadding="0" cellspacing="0" border="0"></table>');
  var $tbody = $('<tbody></tbody>');
  var $nodeRow = $('<tr></tr>').addClass('node-cells');
  var $nodeCell = $('<td></td>').addClass('node-cell').attr('colspan', 2);
  var $childNodes = $node.children('ul').first().children('li');
  if ($childNodes.length > 1) { $nodeCell.attr('colspan', $childNodes.length * 2); }
  var $nodeDiv = nodeOf($node);
  if ($childNodes.length > 0) {
    $nodeDiv.css('cursor', 'n-resize');
    $nodeDiv.on('click', function() {
      var $row = $(this).closest('tr');
      if ($row.hasClass('contracted')) {
        $row.removeClass('contracted').addClass('expanded');
        $row.nextAll('tr').css('visibility', '');
        $node.removeClass('collapsed');
        $(this).css('cursor', 'n-resize');
      } else {
        $row.removeClass('expanded').addClass('contracted');
        $row.nextAll('tr').css('visibility', 'hidden');
        $node.addClass('collapsed');
        $(this).css('cursor', 's-resize');
      }
    });
  }
  $nodeCell.append($nodeDiv);
  $nodeRow.append($nodeCell);
  $tbody.append($nodeRow);
  if ($childNodes.length > 0 && (depth == -1 || level + 1 < depth)) {
    var $downLineRow = $('<tr></tr>');
    var $downLineCell = $('<td></td>').attr('colspan', $childNodes.length * 2);
    $downLineCell.append($('<div></div>').addClass('line down'));
    $downLineRow.append($downLineCell);
    $tbody.append($downLineRow);
    var $linesRow = $('<tr></tr>');
    $childNodes.each(function() {
      $linesRow.append($('<td>&nbsp;</td>').addClass('line left top'));
      $linesRow.append($('<td>&nbsp;</td>').addClass('line right top'));
    });
    $linesRow.find('td:first').removeClass('top');
    $linesRow.find('td:last').removeClass('top');
    $tbody.append($linesRow);
    var $childNodesRow = $('<tr></tr>');
    $childNodes.each(function() {
      var $td = $('<td class="node-container"></td>').attr('colspan', 2);
      buildNode($(this), $td, level + 1, depth);
      $childNodesRow.append($td);
    });
    $tbody.append($childNodesRow);
  }
  if ($node.hasClass('collapsed')) {
    $nodeRow.addClass('contracted');
    $nodeRow.nextAll('tr').css('visibility', 'hidden');
    $nodeDiv.css('cursor', 's-resize');
  } else {
    $nodeRow.addClass('expanded');
  }
  $table.append($tbody);
  $appendTo.append($table);
  $nodeDiv.children('a').on('click', function(e) { e.stopPropagation(); });
}
