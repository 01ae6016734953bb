    $('#linknav').hide();
    $('#linkBut').on('touchstart click', function (e) { e.preventDefault(); $('#linknav').toggle(); $('#nav').hide(); $('#libnav').hide(); $('.ssm').hide(); });
    $('#linknav').on('click', function () { $('#linknav').hide(); });
