
  $('#buttonOk').on('mouseenter', function() { $(this).css({'box-shadow': '0px 0px 0px', '-webkit-box-shadow': '0px 0px 0px'}); removeOk(); });
  $('#buttonOk').on('mouseleave', function() { $(this).css({'box-shadow': '4px 4px 4px rgba(50, 50, 50, 0.5)', '-webkit-box-shadow': '4px 4px 4px rgba(50, 50, 50, 0.5)', '-moz-box-shadow': '4px 4px 4px rgba(50, 50, 50, 0.5)'}); paintOk(); });
  $('#buttonOk').on('mousedown', function() { if (typeGame != 99) { isCorrect(); } });
  // Announced as the button it is; Enter or the space bar press it, unless the game reads the
  // button's keys itself (another key handler on it).
  $('#buttonOk').attr({'role': 'button', 'aria-label': "{{CHECK_NAME}}", 'tabindex': 0});
  $('#buttonOkCanvas').attr('aria-hidden', 'true');
  $('#buttonOk').on('keydown', function(e) {
    var handlers = $._data(this, 'events'); if (handlers && handlers.keydown && handlers.keydown.length > 1) { return; }
    if ((e.keyCode == 13 || e.keyCode == 32) && !e.altKey && !e.ctrlKey && !e.metaKey) { e.preventDefault(); if (typeGame != 99) { isCorrect(); } }
  });
