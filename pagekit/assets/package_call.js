// Inside a package the page tells the package page (its parent) when a run starts and ends, and
// asks it to go on or to show the activity again. A package opened from the disk is of another
// origin than its pages, so no function of it can be called: the call goes as a message, which
// the package page takes only from the activity it shows. Served, the message goes to this
// page's own origin only; a page from the disk has none that a message could name.
function packageCall(call, args) {
  if (window.parent == null || window.parent === window) { return; }
  window.parent.postMessage({ plexon: 'package-call', call: call, args: args || [] },
                            /^https?:$/.test(location.protocol) ? location.origin : '*');
}
