
  $('#buttonOk').attr('tabindex', 0);
  $('#buttonOk').on('keydown', function(e) { if (e.keyCode == 9 || e.keyCode == 16 || e.keyCode == 17 || e.keyCode == 18 || e.keyCode == 91 || e.keyCode == 93 || e.keyCode == 225 || e.altKey || e.ctrlKey || e.metaKey) { return; } e.preventDefault(); if (typeGame != 99) { isCorrect(); } });
  $('#buttonOk').on('focus', function() { removeOk(); }); $('#buttonOk').on('blur', function() { paintOk(); });
