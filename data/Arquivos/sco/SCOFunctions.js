// SCORM 1.2 session of the package pages, written for this program (no
// published library provides it): the connection is opened once and closed
// once, whoever asks first and however often.
var scoInitialized = false;
var scoFinished = false;

function doLMSInitialize() {
  var api = getAPIHandle();
  if (api == null || scoInitialized) { return scoInitialized ? 'true' : 'false'; }
  scoInitialized = String(api.LMSInitialize('')) == 'true';
  return scoInitialized ? 'true' : 'false';
}

function doLMSFinish() {
  var api = getAPIHandle();
  if (api == null || !scoInitialized || scoFinished) { return 'false'; }
  scoFinished = true;
  return String(api.LMSFinish(''));
}
