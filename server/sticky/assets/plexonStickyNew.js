// The fields of a note's dialog, preset to a note's values when one is given.
function plxNoteFields(data, note) {
    plxField(data, 'titulo', 'titulo', plxEntry.word,
             $('<input type="text" required>').attr('placeholder', plxEntry.wordHolder)
                 .attr('maxlength', plxEntry.maxLen).val(note ? note.tit : ''));
    plxField(data, 'descricion', 'descri', plxEntry.descri,
             $('<input type="text" required>').attr('placeholder', plxEntry.descriHolder)
                 .attr('maxlength', plxEntry.descriMax).val(note ? note.des : ''));
    if (plxEntry.sticky && plxEntry.checkBack)
        plxField(data, 'back_color', 'colorBack', plxEntry.back,
                 $('<input type="color">').val(note ? note.cBa : plxEntry.fixedBack));
    if (plxEntry.sticky && plxEntry.checkBorder)
        plxField(data, 'border_color', 'colorBorder', plxEntry.border,
                 $('<input type="color">').val(note ? note.cBo : plxEntry.fixedBorder));
}

// The colours a dialog sends: the fields' where the dialog offers them, else the fixed ones.
function plxNoteColours() {
    return { back: plxEntry.sticky && plxEntry.checkBack ? $('#back_color').val() : plxEntry.fixedBack,
             border: plxEntry.sticky && plxEntry.checkBorder ? $('#border_color').val() : plxEntry.fixedBorder };
}

// The new-note dialog of the add button.
function plxNewEntry() {
    plxEntryDialog({ title: plxEntry.title, intro: plxEntry.intro, width: 800,
                     acceptTitle: plxEntry.accept, cancelTitle: plxEntry.cancel },
                   function (data) { plxNoteFields(data, null); },
                   function (title) {
        var colours = plxNoteColours();
        $('#oKBut').hide();
        plxPost('php/plexonXML.php', { action: 'new', tit: $.trim(title), des: $('#descricion').val(),
                                       cBack: colours.back, cBorder: colours.border, type: '0', nameUser: '' },
                function (answer) {
            if (answer && answer.status === 'Ok') plxHideDialog();
            else plxEntryRefused();
        }, true, function (answer) {
            // At a limit the dialog keeps what she typed and says which limit it is.
            if (answer && plxBar.limits[answer.status]) plxEntryLimit(answer.status);
            else plxEntryRefused(answer);
        });
        getJob(true);
        if (allJobs.length >= plxEntry.itemMax) $('#editBut').remove();
    });
    $('#startBut').click();
}
