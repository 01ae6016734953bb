// A finger acts as the mouse: the first changed touch of each touch event
// becomes the mouse event of its kind on the touched element, and the touch
// itself does nothing more (no scrolling, no second click from the browser).
function touchHandler(event) {
  var touch = event.changedTouches && event.changedTouches[0];
  var types = { touchstart: 'mousedown', touchmove: 'mousemove', touchend: 'mouseup' };
  if (!touch || !types[event.type]) { return; }
  touch.target.dispatchEvent(new MouseEvent(types[event.type], {
    bubbles: true, cancelable: true, view: window, detail: 1, button: 0,
    screenX: touch.screenX, screenY: touch.screenY, clientX: touch.clientX, clientY: touch.clientY
  }));
  if (event.cancelable) { event.preventDefault(); }
}
// Not passive, so that preventing the default is honoured.
function listenToTouches() {
  ['touchstart', 'touchmove', 'touchend', 'touchcancel'].forEach(function(type) {
    document.addEventListener(type, touchHandler, { capture: true, passive: false });
  });
}
