    $('#meseBut').on('touchstart click', function (e) { e.preventDefault(); addMese(); });
