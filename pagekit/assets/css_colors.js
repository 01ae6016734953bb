function cssColors() {
  $('body').css('background-color', colorBack); $('#plexonMain').css({'color': colorText, 'font-family': fEnun}); $('#plexonAct').css('font-family', fActi); $('#plexonTag').css('font-family', fActi);{{EXTRA}}
  var sheet = document.styleSheets[0];
  if (sheet) {
    try {
      sheet.insertRule('label:before {background-color: ' + colorButton + ';}', 0);
      sheet.insertRule('input[type=checkbox]:checked + label:before {color: ' + colorBack + ';}', 0);
    } catch (e) {}
  }
}
