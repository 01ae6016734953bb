
  $('#plexonEnu').on('touchstart mouseover', function() { var audio = document.getElementById('audioEnu'); if (audio.paused) { playPageSound(audio); } });
