// SCORM 1.2 run-time wrapper of the package pages, written for this program
// (no published library provides it): finds the platform's API object and
// calls it. Without a platform every call does nothing and reads "".
var scoApiHandle = null;
var scoApiSearched = false;

function scoFindApi(win) {
  // A platform puts its API in a window above the content; a handful of
  // frames is as deep as any platform nests it.
  for (var depth = 0; win && depth < 8; depth++) {
    try {
      if (win.API) { return win.API; }
    } catch (e) {
      return null; // a window of another site
    }
    if (!win.parent || win.parent === win) { break; }
    win = win.parent;
  }
  return null;
}

function getAPIHandle() {
  if (!scoApiSearched) {
    scoApiSearched = true;
    scoApiHandle = scoFindApi(window);
    if (scoApiHandle == null) {
      try {
        if (window.opener) { scoApiHandle = scoFindApi(window.opener); }
      } catch (e) {
        scoApiHandle = null;
      }
    }
  }
  return scoApiHandle;
}

function doLMSGetValue(name) {
  var api = getAPIHandle();
  if (api == null) { return ''; }
  var value = api.LMSGetValue(name);
  return value == null ? '' : String(value);
}

function doLMSSetValue(name, value) {
  var api = getAPIHandle();
  if (api == null) { return 'false'; }
  return String(api.LMSSetValue(name, String(value)));
}

function doLMSCommit() {
  var api = getAPIHandle();
  if (api == null) { return 'false'; }
  return String(api.LMSCommit(''));
}

function doLMSGetLastError() {
  var api = getAPIHandle();
  return api == null ? '0' : String(api.LMSGetLastError());
}
