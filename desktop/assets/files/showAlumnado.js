// The pupils' tab of a teacher shows the folders of his own pupils only.
function showAlumnado() {
    $('.butBarVisor').hide();
    $('#infoFile').hide();
    actualFile = '';
    $('#visor').empty();
    var tree = $('#carpeta_alumnado'), pupils = null;
    var keepOwn = function () {
        if (pupils === null) return;
        tree.children('ul').children('li').each(function () {
            if (pupils.indexOf($(this).children('a').text()) < 0) $(this).remove();
        });
    };
    if (window.plxPupilsWatch) window.plxPupilsWatch.disconnect();
    window.plxPupilsWatch = new MutationObserver(keepOwn);
    window.plxPupilsWatch.observe(tree[0], { childList: true });
    tree.fileTree({ root: {{ROOT}}, script: 'php/jqueryFileTree.php', expandSpeed: 750, collapseSpeed: 750,
                    multiFolder: false, loadMessage: xaTexts.XaCargando }, openFile, openDir);
    $('#bDelFolderAlumnado').hide();
    $.ajax({ type: 'POST', url: '../php/plexonXML.php', data: { action: 'getStudents', teacher: userN }, dataType: 'json',
             success: function (d) { pupils = d && $.isArray(d.user) ? d.user : []; keepOwn(); },
             error: function () { pupils = []; keepOwn(); } });
}
