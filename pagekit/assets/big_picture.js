// The enlarged picture over the whole window, with the information text under
// its button when there is one; a click on it or Escape closes it. Escape gives
// the focus back to the page's picture, so a pupil on the keyboard goes on from
// there: "imaForTag", or on pages whose picture has no such id, the element
// that had the focus when the view opened.
function showBigPicture(src, altText, infoText, background) {
  var opener = document.activeElement;
  $('#imaForTagBig').remove();
  var big = $('<div>', { id: 'imaForTagBig', tabindex: 0 }).css({ position: 'fixed', top: 0, left: 0, width: '100%', height: '100%', display: 'flex', 'align-items': 'center', 'justify-content': 'center', 'z-index': 500 });
  var back = $('<div>').css({ position: 'absolute', top: 0, left: 0, width: '100%', height: '100%', 'background-color': background, opacity: 0.5 });
  var frame = $('<div>').css({ position: 'relative', display: 'inline-block' });
  var picture = $('<img>', { id: 'imaBig', src: src, alt: altText }).css({ 'background-color': 'white', display: 'inline-block', 'max-width': '90vw', 'max-height': '90vh', margin: '5px' });
  frame.append(picture);
  big.append(back).append(frame);
  if (infoText != '') {
    var text = $('<div>', { id: 'infoText', 'class': 'infoText' }).html(infoText);
    var button = $('<button>', { id: 'ifbut', tabindex: 0, type: 'button' }).text('\uD83D\uDEC8');
    var toggle = function() {
      if (text.is(':visible')) { text.hide(); button.css('bottom', '0px'); } else { text.show(); button.css('bottom', (text.outerHeight() + 5) + 'px'); }
    };
    button.on('mousedown', function(e) { e.stopPropagation(); e.preventDefault(); toggle(); });
    // Any key but Tab and Escape toggles it; a modifier alone (the Shift of Shift+Tab) or a key
    // held with Control, Alt or Meta does not.
    button.on('keydown', function(e) {
      if (e.keyCode == 27 || e.keyCode == 9 || /^(Shift|Control|Alt|AltGraph|Meta|CapsLock|OS)$/.test(e.key) || e.ctrlKey || e.altKey || e.metaKey) { return; }
      e.preventDefault(); e.stopPropagation(); toggle();
    });
    frame.append(text).append(button);
  }
  big.on('mousedown', function() { big.remove(); });
  big.on('keydown', function(e) {
    if (e.keyCode != 27) { return; }
    e.preventDefault(); big.remove();
    var returnTo = $('#imaForTag');
    if (returnTo.length == 0 && opener && opener != document.body && document.body.contains(opener)) { returnTo = $(opener); }
    returnTo.focus();
  });
  $('body').append(big);
  big.focus();
}
