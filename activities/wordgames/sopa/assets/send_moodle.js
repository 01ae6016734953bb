// Reports the start and the end of the activity to the Moodle module.
function moodleClock(date) {
  var two = function(v) { return (v < 10 ? '0' : '') + v; };
  return two(date.getHours()) + ':' + two(date.getMinutes()) + ':' + two(date.getSeconds());
}
function startMoodle() {
  var now = new Date();
  horaInicio = moodleClock(now) + ' h';
  if (!ti_serverdate) {
    serverdate = now.getDate() + '/' + (now.getMonth() < 9 ? '0' : '') + (now.getMonth() + 1) + '/' + now.getFullYear() + ' ' +
                 now.getHours() + ':' + (now.getMinutes() < 10 ? '0' : '') + now.getMinutes();
  }
  var menu = $('#infoMenu');
  menu.hide();
  $(document).on('mousemove', function(e) {
    if (e.clientX > window.innerWidth - 35) { menu.show(); } else { menu.hide(); }
  });
  menu.on('click', function() { window.open('avalia/avalia.htm', 'winfo'); });
  sendMoodle('ini');
}
function sendMoodle(typeMessage) {
  var paq_name = {{PACKAGE_NAME}};
  var plexon_id = {{MOODLE_ID}};
  var hF = typeMessage == 'ini' ? 'xx:xx' : moodleClock(new Date());
  var state = 'exec';
  if (typeMessage == 'Ok') { state = 'ok'; }
  if (typeMessage == 'Time') { state = 'temp'; }
  if (typeMessage == 'Attempts' || typeMessage == 'Error') { state = 'erro'; }
  var path = window.location.pathname;
  var base = '';
  if (path.indexOf('/course') >= 0) { base = path.substring(0, path.indexOf('/course')); }
  else if (path.indexOf('/pluginfile') >= 0) { base = path.substring(0, path.indexOf('/pluginfile')); }
  $.post(base + '/mod/plexon/plexon_lib.php', {
    action: 'add_job', datajob: serverdate, type: 'ACT', father: 'none', paq_name: paq_name,
    plexon_id: plexon_id, activity: 0, hstart: horaInicio, hend: hF, attemps: attempts,
    points: score, state: state, typegrade: 'points'
  }).fail(function(request, status, error) { alert('{{text:ErroGardarDatos}}: ' + error); });
}
