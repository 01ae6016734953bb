// The tiles of a sortable list: their plain colours at rest, the chosen colour
// under the pointer (a radial or linear gradient, or flat, as tileColouring
// says) and a radial one with the focus; the keys of moveTile move a focused tile.
function colourTile(element) {
  if (tileColouring == 'radial') { element.css('background-image', 'radial-gradient(ellipse at center, ' + colorBack + ', ' + colorSele + ')'); }
  else if (tileColouring == 'linear') { element.css('background-image', 'linear-gradient(to bottom, ' + colorBack + ', ' + colorSele + ')'); }
  else { element.css({ 'background-image': 'none', 'background-color': colorSele }); }
}
function bindTiles(items) {
  var rest = function() { $(this).css({ 'background-image': 'none', 'background-color': colorButton, 'color': colorBack, 'border-color': colorBack }); };
  items.on('mouseenter', function() {
    $(this).css({ 'background-color': colorSele, 'color': colorText, 'border-color': colorButton });
    colourTile($(this));
  });
  items.on('focus', function() {
    $(this).css({ 'background-color': colorSele, 'color': colorText, 'border-color': colorButton,
      'background-image': 'radial-gradient(ellipse at center, ' + colorBack + ', ' + colorSele + ')' });
  });
  items.on('mouseleave', rest);
  items.on('blur', rest);
  items.on('keydown', function(e) { moveTile(this, e); });
}
