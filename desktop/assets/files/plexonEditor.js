//{{CREDIT}}
$(document).ready(function () {
    $('#summernote').summernote({
        lang: {{LANG}},
        placeholder: '',
        tabsize: 2,
        height: 300,
        toolbar: [
            ['style', ['style']],
            ['font', ['fontsize', 'bold', 'italic', 'underline', 'strikethrough', 'clear', 'superscript', 'subscript']],
            ['color', ['color']],
            ['misc', ['undo', 'redo']],
            ['para', ['ul', 'ol', 'paragraph']],
            ['table', ['hr', 'table']],
            ['insert', ['link', 'picture', 'video']],
            ['view', ['help']]
        ]
    });
    // The tool bar stays on top of the window while the text scrolls below it: the text starts
    // under the bar (two rows in a narrow window) and fills the window without scrolling the page,
    // which would slide its first lines under the bar.
    $('html, body').css({ margin: 0, overflow: 'hidden' });
    $('.note-toolbar').css({ position: 'fixed', 'z-index': 99, top: 0, width: '100%' });
    var fit = function () {
        var top = Math.max(80, $('.note-toolbar').outerHeight() || 0);
        $('.note-editor').css({ position: 'relative', 'margin-top': top + 'px' });
        var rest = $(window).height() - top - ($('.note-statusbar').outerHeight() || 0) - 4;
        $('.note-editable').css({ height: Math.max(60, rest) + 'px', 'overflow-y': 'auto' });
    };
    fit();
    // Once more when the bar has its final rows.
    window.requestAnimationFrame(fit);
    $(window).on('resize', fit);
});
