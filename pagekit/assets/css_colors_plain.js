function cssColors() {
  $('body').css('background-color', colorBack); $('#plexonMain').css({'color': colorText, 'font-family': fEnun}); $('#plexonAct').css('font-family', fActi); $('#plexonTag').css('font-family', fActi);
}
