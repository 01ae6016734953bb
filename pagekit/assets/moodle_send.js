var serverdate; var ti_serverdate = false; var horaInicio;
function twoDigits(n) { return (n < 10 ? '0' : '') + n; }
function clockText(time) { return twoDigits(time.getHours()) + ':' + twoDigits(time.getMinutes()) + ':' + twoDigits(time.getSeconds()) + ' h'; }
function startMoodle() {
  var now = new Date();
  horaInicio = clockText(now);
  if (!ti_serverdate) {
    serverdate = now.getDate() + '/' + twoDigits(now.getMonth() + 1) + '/' + now.getFullYear() + ' ' + now.getHours() + ':' + twoDigits(now.getMinutes());
  }
  var menu = $('#infoMenu');
  menu.hide();
  $(document).on('mousemove', function(e) { if (window.innerWidth - e.clientX <= 35) { menu.show(); } else { menu.hide(); } });
  menu.on('click', function() { window.open('avalia/avalia.htm', 'winfo'); });
  sendMoodle('ini');
}
function sendMoodle(typeMessage) {
  var path = window.location.pathname; var base = '';
  var at = path.indexOf('/course');
  if (at < 0) { at = path.indexOf('/pluginfile'); }
  if (at >= 0) { base = path.substring(0, at); }
  var state = 'exec';
  if (typeMessage == 'Ok') { state = 'ok'; }
  if (typeMessage == 'Time') { state = 'temp'; }
  if (typeMessage == 'Attempts' || typeMessage == 'Error') { state = 'erro'; }
  var end = typeMessage == 'ini' ? 'xx:xx' : clockText(new Date());
  $.post(base + '/mod/plexon/plexon_lib.php', {
    action: 'add_job', datajob: serverdate, type: 'ACT', father: 'none', paq_name: "{{PACKAGE_NAME}}",
    plexon_id: "{{MOODLE_ID}}", activity: 0, hstart: horaInicio, hend: end, attemps: attempts,
    points: score, state: state, typegrade: 'points'
  }).fail(function(request, status, error) { alert('{{text:ErroGardarDatos}}: ' + error); });
}
