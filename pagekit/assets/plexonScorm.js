var api = null;
var apiHandle = null;
var apiAttempts = 0;
var apiStatus = '';
var apiInput = 0;
var apiReported = false;
function loadPage() {
  cssColors();
  startTime = new Date().getTime();
  api = getAPIHandle();
  if (api == null) { return; }
  api.LMSInitialize('');
  apiStatus = api.LMSGetValue('cmi.core.lesson_status');
  if (apiStatus != 'failed' && apiStatus != 'passed') {
    api.LMSSetValue('cmi.core.lesson_status', 'failed');
  } else if (scoOk == 0 && scoWrong == 0) {
    api.LMSSetValue('cmi.core.lesson_status', 'failed');
  } else if (apiStatus == 'passed') {
    if (scoOk == 0) {
      api.LMSSetValue('cmi.core.lesson_status', 'failed');
    } else {
      scoClearStart();
      $('#plexonActCanvas').attr('aria-label', messageOk);
      showMessage('Ok');{{REMOVE_BUTTON_OK}}
      apiInput = 1;
    }
  } else {
    if (scoWrong == 0) {
      api.LMSSetValue('cmi.core.lesson_status', 'failed');
    } else {
      scoClearStart();
      showMessage('scoMessage');
      apiInput = 1;
    }
  }
  var studentName = api.LMSGetValue('cmi.core.student_name');
  var box = $('#plexonAlumSCORM');
  box.empty().append($('<p>').text(studentName)).css('visibility', 'visible').show();
  box.on('click', function() {
    if (box.css('width') == '250px') {
      box.css('width', '15px').empty();
    } else {
      box.css('width', '250px').empty().append($('<p>').text(studentName));
    }
  });
}
function scoClearStart() {
  if (tiButtonTime) {{{STOP_ANIMATION}}
    $('#plexonActCanvas').off('mousedown');
    var canvas = document.getElementById('plexonActCanvas');
    canvas.getContext('2d').clearRect(0, 0, canvas.width, canvas.height);
  }{{HIDE_SELECTION}}
}
function scoPad(value, digits) {
  var text = String(value);
  while (text.length < digits) { text = '0' + text; }
  return text;
}
function unloadPage() {
  if (api == null || apiInput != 0 || apiReported) { return; }
  apiReported = true;
  var elapsed = Math.floor((new Date().getTime() - startTime) / 1000);
  var hours = Math.min(Math.floor(elapsed / 3600), 9999);
  var minutes = Math.floor((elapsed % 3600) / 60);
  var seconds = elapsed % 60;
  api.LMSSetValue('cmi.core.session_time', scoPad(hours, 4) + ':' + scoPad(minutes, 2) + ':' + scoPad(seconds, 2));
  var result = '';
  if (tiAttempts) { result = (attempts > attemptsMax ? '(*) ' : '( ) ') + 'INTENTOS: ' + attempts + '/' + attemptsMax; }
  result = result + (successes == successesMax ? '  ( ) {{SUCCESSES_LABEL}}: ' : '  (*) {{SUCCESSES_LABEL}}: ') + successes + '/' + successesMax;
  api.LMSSetValue('cmi.core.lesson_location', result);
  var raw = 0;
  if ({{PASSED}}) {
    api.LMSSetValue('cmi.core.lesson_status', 'passed');
    raw = (scoOkDo == 1) ? scoPtos : (score > 0 ? score : 0);
  } else {
    raw = (scoWrongDo == 1) ? 0 : (score > 0 ? score : 0);
  }
  raw = Math.max(0, Math.min(100, Number(raw) || 0));
  api.LMSSetValue('cmi.core.score.raw', String(raw));
  api.LMSFinish('');
}
function getAPIHandle() {
  if (apiHandle == null) { apiHandle = getAPI(); }
  return apiHandle;
}
function getAPI() {
  var theAPI = findAPI(window);
  if (theAPI == null && window.opener != null && typeof(window.opener) != 'undefined') { theAPI = findAPI(window.opener); }
  return theAPI;
}
function findAPI(win) {
  try {
    while (win.API == null && win.parent != null && win.parent != win) {
      apiAttempts++;
      if (apiAttempts > 5) { alert('{{text:ErroScormAPI}}'); return null; }
      win = win.parent;
    }
    return win.API == null ? null : win.API;
  } catch (e) {
    return null;
  }
}
window.addEventListener('pagehide', unloadPage);
window.addEventListener('beforeunload', unloadPage);
