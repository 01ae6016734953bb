    $('#fullBut').on('touchstart click', function (e) { e.preventDefault(); toggleFullScreen(); });
