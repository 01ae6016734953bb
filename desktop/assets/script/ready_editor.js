    $('#mEditor').on('touchstart click', function (e) {
        e.preventDefault();
        if (document.getElementById('editorPanel')) return;
        var footer = $('<div>');
        footer.append($('<p id="fileText">').text(plxSet.noFile));
        footer.append($('<button id="b_close" class="basic_but butRi b_ok">').text('\u2716 ' + plxSet.closeText));
        deskTool({ id: 'editorPanel', position: 'center-top 0 10', width: plxSet.editorW, height: 475, title: plxSet.editorLabel,
                   frame: { id: 'ifr_edit', src: plxSet.files + '/editor/index.htm' }, footer: footer[0],
                   callback: function (panel) { $(panel).find('#b_close').on(jsPanel.pointerup.join(' '), function () { panel.close(); }); } });
    });
