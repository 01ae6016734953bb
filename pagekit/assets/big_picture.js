// The enlarged picture over the whole window, with the information text under
// its button when there is one; a click on it or Escape closes it.
function showBigPicture(src, altText, infoText, background) {
  $('#imaForTagBig').remove();
  var big = $('<div>', { id: 'imaForTagBig', tabindex: 0 }).css({ position: 'fixed', top: 0, left: 0, width: '100%', height: '100%', display: 'flex', 'align-items': 'center', 'justify-content': 'center', 'z-index': 500 });
  var back = $('<div>').css({ position: 'absolute', top: 0, left: 0, width: '100%', height: '100%', 'background-color': background, opacity: 0.5 });
  var frame = $('<div>').css({ position: 'relative', display: 'inline-block' });
  var picture = $('<img>', { id: 'imaBig', src: src, alt: altText }).css({ 'background-color': 'white', display: 'inline-block', 'max-width': '90vw', 'max-height': '90vh', margin: '5px' });
  frame.append(picture);
  big.append(back).append(frame);
  if (infoText != '') {
    var text = $('<div>', { 'class': 'infoText' }).html(infoText);
    var button = $('<button>', { id: 'ifbut', tabindex: 0, type: 'button' }).text('\uD83D\uDEC8');
    var toggle = function() {
      if (text.is(':visible')) { text.hide(); button.css('bottom', '0px'); } else { text.show(); button.css('bottom', (text.outerHeight() + 5) + 'px'); }
    };
    button.on('mousedown', function(e) { e.stopPropagation(); e.preventDefault(); toggle(); });
    button.on('keydown', function(e) { if (e.keyCode == 27) { return; } if (e.keyCode != 9) { e.preventDefault(); e.stopPropagation(); toggle(); } });
    frame.append(text).append(button);
  }
  big.on('mousedown', function() { big.remove(); });
  big.on('keydown', function(e) { if (e.keyCode == 27) { e.preventDefault(); big.remove(); $('#imaForTag').focus(); } });
  $('body').append(big);
  big.focus();
}
