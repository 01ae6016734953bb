// Keys on a focused item of a sortable list move it and keep the focus: Left
// or Up one place towards the start, Right or Down towards the end, T or Page
// Up to the start, B or Page Down to the end; R reverses the list and S mixes
// it. Nothing moves while inputBlocked() says the game takes no input.
function moveTile(tile, e) {
  var code = e.keyCode;
  if (code == 9 || e.altKey || e.ctrlKey || e.metaKey || inputBlocked()) { return; }
  var item = $(tile); var list = item.parent();
  if (code == 37 || code == 38) { item.insertBefore(item.prev()); }
  else if (code == 39 || code == 40) { item.insertAfter(item.next()); }
  else if (code == 84 || code == 33) { list.prepend(item); }
  else if (code == 66 || code == 34) { list.append(item); }
  else if (code == 82) { list.append(list.children().get().reverse()); }
  else if (code == 83) {
    var tiles = list.children().get();
    $.each(mixedOrder(tiles), function(k, p) { list.append(tiles[p]); });
  } else { return; }
  e.preventDefault();
  item.focus();
}
