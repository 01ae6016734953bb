    $('#mReloxo').on('touchstart click', function (e) { e.preventDefault(); $('#clock').toggle(); update_time(); });
