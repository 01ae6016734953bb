function addNotes() {
    var panel = deskTool({ id: 'notesPanel', position: 'center-top 0 100', width: 800, height: 600, title: plxSet.axendaLabel,
                           frame: { id: 'if_notes', src: 'php/plexonNotes.php' } });
    if (panel) setTimeout(function () { var f = document.getElementById('if_notes'); if (f && f.contentDocument && f.contentDocument.body) f.contentDocument.body.style.backgroundImage = 'none'; }, 1000);
}
{{FILTER}}
// The day's notes in a window of their own when the desktop starts. Its arrows and reload
// button are glyphs of the button font: the symbols of the same meaning are in no font every
// browser has.
var currentDay, currentMonth, currentYear, activeDay, activeMonth, activeYear;
function loadInitialNotes() {
    var now = new Date();
    currentDay = activeDay = now.getDate();
    currentMonth = activeMonth = now.getMonth() + 1;
    currentYear = activeYear = now.getFullYear();
    ask('listNote', { actdate: activeDay + '/' + activeMonth + '/' + activeYear }, showInitialNotes, 'php/plexonNotesXML.php');
}
function showInitialNotes(d) {
    if (!d || !$.isArray(d.id) || d.id.length === 0) return;
    var content = $('<div>');
    for (var i = 0; i < d.id.length; i++) {
        var when = String(d.start[i] == null ? '' : d.start[i]);
        var end = String(d.end[i] == null ? '' : d.end[i]).split('/');
        if (end.length === 3 && !isNaN(Date.parse(end[2] + '-' + end[1] + '-' + end[0]))) when += ' - ' + d.end[i];
        var note = $('<div class="initialNote">').appendTo(content);
        if (/^#[0-9a-fA-F]{6}$/.test(String(d.color[i]))) note.css('border-left-color', String(d.color[i]));
        note.append($('<div class="initialStartNote">').text(when));
        note.append($('<div>').html(plxNoteHtml(d.text[i]) + '<br>'));
        var comment = String(d.coment[i] == null ? '' : d.coment[i]);
        var box = $('<div class="initialTitleNote">').appendTo(note);
        if (comment.length < 300) {
            box.html(plxNoteHtml(comment));
        } else {
            comment = comment.split('<div>').join('<br>').split('</div>').join('');
            box.append($('<p class="pnote_300">').attr('id', 'pnote300' + i).html(plxNoteHtml(comment.substring(0, 300)) + '...')
                           .append($('<span class="spnFull plexonArr">').attr('id', 'spnFull' + i).text('B')))
               .append($('<p class="pnote_full">').attr('id', 'pnoteFull' + i).html(plxNoteHtml(comment))
                           .append($('<span class="spn300 plexonArr">').attr('id', 'spn300' + i).text('D')));
        }
    }
    jsPanel.create({ id: 'panelInitialNote', theme: 'mdb-elegant', position: 'right-top 0 80', headerControls: 'closeonly xs',
        headerTitle: plxHtml(plxSet.axendaLabel), contentSize: { width: Math.round(window.innerWidth / 7), height: 'auto' },
        content: content[0], footerToolbar: '<span id="b_recharge" class="basic_but butLe b_cancel plexonArr">Z</span>',
        callback: function (panel) {
            $(panel.content).find('.pnote_full').hide();
            $(panel.content).find('.spnFull').on('click', function () {
                var at = this.id.substring(7);
                $(document.getElementById('pnote300' + at)).hide();
                $(document.getElementById('pnoteFull' + at)).show();
                panel.resize({ height: 'auto' });
            });
            $(panel.content).find('.spn300').on('click', function () {
                var at = this.id.substring(6);
                $(document.getElementById('pnoteFull' + at)).hide();
                $(document.getElementById('pnote300' + at)).show();
                panel.resize({ height: 'auto' });
            });
            panel.style.maxHeight = 'calc(100% - 150px)';
            panel.content.style.overflowY = 'auto';
            $(panel).find('#b_recharge').on(jsPanel.pointerup.join(' '), function () { panel.close(); loadInitialNotes(); });
        } });
}
