function cssColors() {
  $('body').css('background-color', colorBack);
  $('#plexonMain').css('color', colorText);
  if ($('.txtCell_input').length > 0) { $('.txtCell_input').css({'background-color': colorBack, 'color': colorText}); }
  if ($('.txtCell_txt').length > 0) { $('.txtCell_txt').css('background-color', colorBack); }
  $('#plexonMain').css('font-family', fEnun);
  $('.txtCell').css('font-family', fActi);
}
