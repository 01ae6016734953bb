// Whether a key pressed on an item answers it as a click would: any key but
// Tab, except a modifier pressed on its own (Shift of Shift+Tab, Control,
// Alt...) and keys held with Control, Alt or Meta, which belong to the
// browser and the system.
function isAnswerKey(e) {
  var k = e.key;
  if (k == 'Tab' || k == 'Shift' || k == 'Control' || k == 'Alt' || k == 'AltGraph' || k == 'Meta' || k == 'CapsLock' || k == 'OS' || k == 'Fn') { return false; }
  if (e.ctrlKey || e.altKey || e.metaKey) { return false; }
  return true;
}
