
  $('#plexonEnu').on('click', function() { var audio = document.getElementById('audioEnu'); if (!isPlayEnu) { playPageSound(audio); isPlayEnu = true; } else { audio.pause(); isPlayEnu = false; } });
