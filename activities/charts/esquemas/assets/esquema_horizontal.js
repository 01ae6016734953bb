// The tree from the left: each node before the line to its children, which
// stand one under another behind a bracket.
function buildNode($node, $appendTo, level, depth) {
  var $table = $('<table cellpadding="0" cellspacing="0" border="0"></table>');
  var $tbody = $('<tbody></tbody>');
  var $row = $('<tr></tr>');
  var $childNodes = $node.children('ul').first().children('li');
  if (level > 0) {
    var $connector = $('<td class="connector"></td>');
    $connector.append($('<div class="line right">&nbsp;</div>'));
    $connector.append($('<div class="line right top">&nbsp;</div>'));
    $row.append($connector);
  }
  var $nodeDiv = nodeOf($node);
  var $nodeCell = $('<td class="node-cell"></td>').append($('<div class="node-cells"></div>').append($nodeDiv));
  $row.append($nodeCell);
  if ($childNodes.length > 0) {
    $nodeDiv.css('cursor', 'n-resize');
    $nodeDiv.on('click', function() {
      var $cell = $(this).closest('td');
      if ($cell.hasClass('contracted')) {
        $cell.removeClass('contracted').addClass('expanded');
        $cell.nextAll('td').css('visibility', '');
        $node.removeClass('collapsed');
        $(this).css('cursor', 'n-resize');
      } else {
        $cell.removeClass('expanded').addClass('contracted');
        $cell.nextAll('td').css('visibility', 'hidden');
        $node.addClass('collapsed');
        $(this).css('cursor', 's-resize');
      }
    });
  }
  if ($childNodes.length > 0 && (depth == -1 || level + 1 < depth)) {
    $row.append($('<td class="down-cell"></td>').append($('<div></div>').addClass('line down')));
    var $children = $('<td class="children-cell"></td>');
    $childNodes.each(function() {
      var $container = $('<div class="node-container"></div>');
      buildNode($(this), $container, level + 1, depth);
      $children.append($container);
    });
    $row.append($children);
  }
  if ($node.hasClass('collapsed')) {
    $nodeCell.addClass('contracted');
    $nodeCell.nextAll('td').css('visibility', 'hidden');
    $nodeDiv.css('cursor', 's-resize');
  } else {
    $nodeCell.addClass('expanded');
  }
  $tbody.append($row);
  $table.append($tbody);
  $appendTo.append($table);
  $nodeDiv.children('a').on('click', function(e) { e.stopPropagation(); });
}
// Each bracket runs from the middle of the first child to the middle of the last.
function clearTree() {
  $('#chart td.children-cell').each(function() {
    var $children = $(this).children('.node-container');
    $children.first().find('> table > tbody > tr > td.connector > .line').not('.top').removeClass('right');
    $children.last().find('> table > tbody > tr > td.connector > .line.top').removeClass('right');
  });
}
