// Buttons drawn with the arrow font hold a letter that the font turns into a picture, so a
// screen reader would read the letter ("A", "z"). Each becomes a button named by its title or,
// without one, by what its picture means; it gets a place in the Tab order, and Enter or the
// space bar click it wherever the page gives it no key of its own. Buttons the page adds later
// are mended as they come. A page marks any other control it draws itself (a picture, a glyph
// of another font) with plxPress, and names it itself, to have it made a button the same way.
(function () {
  var selector = '.butfont, .butfont_p, .butfontlite, .butfontN, .butfontClose, .penbutfont, .subbutfont, .butNote, .hTool, .hTool2, .plxPress';
  var names = {{NAMES}};
  // Controls the browser already makes buttons or links of, keys included.
  function native(element) {
    return /^(INPUT|SELECT|TEXTAREA|BUTTON|OPTION)$/.test(element.tagName) ||
      (element.tagName === 'A' && element.hasAttribute('href'));
  }
  function nameOf(button) {
    var title = (button.getAttribute('title') || '').trim();
    if (title) { return title; }
    var glyph = button.textContent.trim();
    return Object.prototype.hasOwnProperty.call(names, glyph) ? names[glyph] : '';
  }
  function mend(button) {
    if (/^(INPUT|SELECT|TEXTAREA|OPTION)$/.test(button.tagName)) { return; }
    if (!native(button)) {
      if (!button.hasAttribute('role')) { button.setAttribute('role', 'button'); }
      if (!button.hasAttribute('tabindex')) { button.setAttribute('tabindex', '0'); }
    }
    // A name the page gave itself stays; the one given here follows the title and the glyph.
    var given = button.getAttribute('aria-label');
    if (given != null && given !== button.plexonIconName) { return; }
    var name = nameOf(button);
    if (name && name !== given) { button.setAttribute('aria-label', name); button.plexonIconName = name; }
  }
  function mendAround(node) {
    if (node != null && node.nodeType !== 1) { node = node.parentNode; }
    var own = node != null && node.nodeType === 1 ? node.closest(selector) : null;
    if (own) { mend(own); }
  }
  function mendWithin(node) {
    if (node.nodeType !== 1) { mendAround(node); return; }
    if (node.matches(selector)) { mend(node); }
    var inside = node.querySelectorAll(selector);
    for (var k = 0; k < inside.length; k++) { mend(inside[k]); }
  }
  // The page's own key handler on the button (a jQuery one included) has the key to itself.
  function ownKeys(button) {
    if (button.onkeydown || button.onkeyup || button.onkeypress) { return true; }
    var events = window.jQuery && jQuery._data ? jQuery._data(button, 'events') : null;
    return !!(events && (events.keydown || events.keyup || events.keypress));
  }
  function press(button) {
    var box = button.getBoundingClientRect();
    var at = {bubbles: true, cancelable: true, view: window, button: 0,
              clientX: box.left + box.width / 2, clientY: box.top + box.height / 2};
    ['mousedown', 'mouseup', 'click'].forEach(function (type) { button.dispatchEvent(new MouseEvent(type, at)); });
  }
  window.addEventListener('keydown', function (e) {
    if (e.defaultPrevented || e.altKey || e.ctrlKey || e.metaKey || (e.key !== 'Enter' && e.key !== ' ')) { return; }
    var button = e.target;
    if (!button.matches || !button.matches(selector) || native(button) || ownKeys(button)) { return; }
    e.preventDefault();
    press(button);
  });
  function start() {
    mendWithin(document.body);
    if (window.MutationObserver) {
      new MutationObserver(function (records) {
        for (var k = 0; k < records.length; k++) {
          var record = records[k];
          if (record.type === 'childList') {
            for (var n = 0; n < record.addedNodes.length; n++) { mendWithin(record.addedNodes[n]); }
          }
          mendAround(record.target);
        }
      }).observe(document.body, {childList: true, subtree: true, characterData: true, attributes: true, attributeFilter: ['title']});
    }
  }
  if (document.readyState === 'loading') { document.addEventListener('DOMContentLoaded', start); } else { start(); }
})();
