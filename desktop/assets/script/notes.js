function addNotes() {
    var panel = deskTool({ id: 'notesPanel', position: 'center-top 0 100', width: 800, height: 600, title: plxSet.axendaLabel,
                           frame: { id: 'if_notes', src: 'php/plexonNotes.php' } });
    if (panel) setTimeout(function () { var f = document.getElementById('if_notes'); if (f && f.contentDocument && f.contentDocument.body) f.contentDocument.body.style.backgroundImage = 'none'; }, 1000);
}
