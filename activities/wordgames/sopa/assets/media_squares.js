// The squares of the help column show a word's picture while the pointer
// is over them and play its sound when clicked.
function defMediaDivs() {
  for (var n = 0; n < words.length; n++) {
    var hasPicture = picturesOn && wordPictures[n] != '';
    if (!hasPicture && !(soundsOn && wordSounds[n])) { continue; }
    (function(square, n, hasPicture) {
      square.on('mouseenter', function() {
        square.css('cursor', 'pointer');
        if (hasPicture) {
          paintImaDivs(parseInt(square.css('left'), 10) + sizeCell, parseInt(square.css('top'), 10), wordPictures[n], wordAlts[n]);
        }
      });
      square.on('mouseleave', function() {
        square.css('cursor', 'default');
        var sel = document.getElementById('plexonActSel');
        sel.getContext('2d').clearRect(0, 0, sel.width, sel.height);
        $(sel).attr('aria-label', '');
      });
    })($('#idDiv' + n), n, hasPicture);
  }
}
{{AUDIO_SQUARES}}function paintImaDivs(x, y, imageSrc, nalt) {
  var sel = document.getElementById('plexonActSel');
  while (y > 0 && y + pictureHeight > sel.height) { y = y - 1; }
  while (x > 0 && x + pictureWidth > sel.width) { x = x - 1; }
  $(sel).attr({'role': 'img', 'aria-label': nalt});
  var picture = new Image();
  picture.onload = function() { sel.getContext('2d').drawImage(picture, x, y); };
  picture.src = imageSrc;
}
