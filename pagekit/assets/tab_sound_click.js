
  $('#plexonEnu').on('click', function() { var audio = document.getElementById('audioEnu'); if (!isPlayEnu) { audio.play(); isPlayEnu = true; } else { audio.pause(); isPlayEnu = false; } });
