function cssColors() {
  $('body').css('background-color', colorBack); $('#plexonMain').css('color', colorText);
  $('.txtCell_txt').css('background-color', gapBack);
  if (gameKind == 1) { $('option').css({'background-color': gapBack, 'color': colorText}); }
  var gaps = gameKind == 0 ? $('.txtCell_txt') : (gameKind == 1 ? $('.plexonCombo') : $('.plexonInput'));
  if (gaps.length > 0) {
    if (gapStyle == 0) { gaps.css('background', gapBack); if (gapOpacity < 10) { gaps.css('opacity', '0.' + gapOpacity); } }
    if (gapStyle == 1) { gaps.css({'color': colorText, 'background': '-webkit-linear-gradient(top, ' + gapSecond + ', ' + gapBack + ')'}); gaps.css('background', 'linear-gradient(to bottom, ' + gapSecond + ', ' + gapBack + ')'); }
    if (gapStyle == 2) { gaps.css('background', '-webkit-radial-gradient(center, ellipse cover, ' + gapBack + ', ' + gapSecond + ')'); gaps.css('background', 'radial-gradient(ellipse at center, ' + gapBack + ', ' + gapSecond + ')'); }
  }
  $('#plexonMain').css('font-family', fEnun);
  $('.txtCell, #plexonAct, #cellHome, .txtCell_txt').css('font-family', fActi);
}
