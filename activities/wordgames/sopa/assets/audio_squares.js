function defAudioDivs() {
  for (var n = 0; n < words.length; n++) {
    if (!wordSounds[n]) { continue; }
    (function(row) {
      $('#idDiv' + n).on('click', function() { playSound('audio' + row); });
    })(wordRows[n]);
  }
}
