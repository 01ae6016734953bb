function addMese() {
    var panel = deskTool({ id: 'mesePanel', position: 'center-top 0 50', width: 400, height: 560, title: plxSet.mensaxesLabel,
                           frame: { id: 'if_mese', src: plxSet.messenger + '/index.php' } });
    if (panel) setTimeout(function () { var f = document.getElementById('if_mese'); var c = f && f.contentDocument && f.contentDocument.getElementById('closeSesion'); if (c) c.remove(); }, 1000);
}
