// The page's colours and fonts, and the backgrounds of the picture and name boxes.
function albumBackground(kind) {
  if (kind == 'linear') { return 'linear-gradient(' + colorSele + ', ' + colorBack + ')'; }
  if (kind == 'radial') { return 'radial-gradient(ellipse at center, ' + colorBack + ', ' + colorSele + ')'; }
  return '';
}
function cssColors() {
  $('body').css('background-color', colorBack);
  $('#plexonMain').css({ 'color': colorText, 'font-family': fEnun });
  $('.txtCell_input').css({ 'background-color': colorBack, 'color': colorText });
  $('.txtCell_txt').css('background-color', colorBack);
  if (pictureColouring != 'none') { $('.imaCell_img').css('background-image', albumBackground(pictureColouring)); }
  if (nameColouring != 'none') { $('.txtCell_txt').css('background-image', albumBackground(nameColouring)); }
  $('.txtCell').css('font-family', fActi);
}
