// Spoken answers, where the browser offers speech recognition (some only under
// a prefixed name): one recogniser in the given language, or null without one,
// so that a page can leave its fields to be typed instead.
function plexonRecognition(lang) {
  var Recognition = window.SpeechRecognition || window.webkitSpeechRecognition;
  if (!Recognition) { return null; }
  var recognition = new Recognition();
  recognition.lang = lang;
  return recognition;
}
