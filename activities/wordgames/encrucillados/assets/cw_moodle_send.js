function twoDigits(n) { return (n < 10 ? '0' : '') + n; }
function sendMoodle(typeMessage) {
  var state = 'exec'; var hend = 'xx:xx';
  if (typeMessage != 'ini') {
    var now = new Date();
    hend = twoDigits(now.getHours()) + ':' + twoDigits(now.getMinutes()) + ':' + twoDigits(now.getSeconds()) + ' h';
  }
  if (typeMessage == 'Ok') { state = 'ok'; }
  if (typeMessage == 'Time') { state = 'temp'; }
  if (typeMessage == 'Attempts' || typeMessage == 'Error') { state = 'erro'; }
  var path = window.location.pathname; var base = '';
  var at = path.indexOf('/course');
  if (at < 0) { at = path.indexOf('/pluginfile'); }
  if (at >= 0) { base = path.substring(0, at); }
  $.ajax({
    type: 'POST',
    url: base + '/mod/plexon/plexon_lib.php',
    data: {action: 'add_job', datajob: serverdate, type: 'ACT', father: 'none', paq_name: "{{PACKAGE_NAME}}", plexon_id: "{{MOODLE_ID}}", activity: 0, hstart: horaInicio, hend: hend, attemps: attempts, points: score, state: state, typegrade: 'points'},
    error: function(xhr, status, error) { alert('{{text:ErroGardarDatos}}: ' + error); }
  });
}
