    $('#fodBut').on('touchstart click', function (e) { e.preventDefault(); addFold(); });
