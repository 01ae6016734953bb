$(document).ready(function() {
    // Touch input becomes mouse input, so that every opener also answers a finger.
    ['touchstart', 'touchmove', 'touchend', 'touchcancel'].forEach(function (name) { document.addEventListener(name, touchHandler, true); });
    ask('islegal', {}, function (d) { if (d && d.il === false) logout(); });
{{CLOCK}}    $('#iniBut').on('touchstart click', startButton);
    $('#iniBut').trigger('click');
    getIdUser();
{{OPENERS}}{{TOOLS}}    $('#buttonClose').on('touchstart click', function (e) { e.preventDefault(); logoutDialog(); });
    $('#buttonUsu').on('touchstart click', function (e) { e.preventDefault(); if (!document.getElementById('d_own')) goadminusers(); });
    $('#nav').hide();
    $('#toolsBut').on('touchstart click', function (e) { e.preventDefault(); $('#nav').toggle(); $('#libnav').hide(); $('#linknav').hide(); });
    $('#nav').on('click', function () { $('#nav').hide(); });
    $('#libnav').hide();
    $('#libBut').on('touchstart click', function (e) { e.preventDefault(); $('#libnav').toggle(); $('#nav').hide(); $('#linknav').hide(); $('.ssml').hide(); });
    $('#libnav').on('click', function () { $('#libnav').hide(); });
{{SIDE}}{{FULL}}{{LINKS}}    $('#buttonAdmin').on('touchstart click', function (e) { e.preventDefault(); if (!document.getElementById('d_teach')) getTeachers(); });
});
