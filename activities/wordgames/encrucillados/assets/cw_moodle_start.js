
  var now = new Date();
  horaInicio = twoDigits(now.getHours()) + ':' + twoDigits(now.getMinutes()) + ':' + twoDigits(now.getSeconds()) + ' h';
  if (!ti_serverdate) {
    serverdate = now.getDate() + '/' + twoDigits(now.getMonth() + 1) + '/' + now.getFullYear() + ' ' + now.getHours() + ':' + twoDigits(now.getMinutes());
  }
  $('#infoMenu').hide();
  $(document).on('mousemove', function(e) {
    if (e.clientX > $(window).width() - 35) { $('#infoMenu').show(); } else { $('#infoMenu').hide(); }
  });
  $('#infoMenu').on('click', function() { window.open('avalia/avalia.htm', 'winfo'); });
  sendMoodle('ini');
