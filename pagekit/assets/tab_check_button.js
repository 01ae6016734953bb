
  $('#buttonOk').on('mouseenter', function() { $(this).css({'box-shadow': '0px 0px 0px', '-webkit-box-shadow': '0px 0px 0px'}); removeOk(); });
  $('#buttonOk').on('mouseleave', function() { $(this).css({'box-shadow': '4px 4px 4px rgba(50, 50, 50, 0.5)', '-webkit-box-shadow': '4px 4px 4px rgba(50, 50, 50, 0.5)', '-moz-box-shadow': '4px 4px 4px rgba(50, 50, 50, 0.5)'}); paintOk(); });
  $('#buttonOk').on('mousedown', function() { if (typeGame != 99) { isCorrect(); } });
