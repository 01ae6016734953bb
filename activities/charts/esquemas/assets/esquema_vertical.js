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
