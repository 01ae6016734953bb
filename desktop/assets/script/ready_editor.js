    $('#mEditor').on('touchstart click', function (e) {
        e.preventDefault();
        if (document.getElementById('editorPanel')) return;
        var footer = $('<div>');
        footer.append($('<p id="fileText">').text(plxSet.noFile));
        footer.append($('<button id="b_open" class="basic_but butLe b_cancel">').html(deskSymbol('\ud83d\uddc1') + ' ' + plxHtml(plxSet.openText)));
        footer.append($('<button id="b_save" class="basic_but butRi b_ok">').html(deskSymbol('\ud83d\uddab') + ' ' + plxHtml(plxSet.saveText)));
        footer.append($('<button id="b_savec" class="basic_but butRi b_ok">').html(deskSymbol('\ud83d\uddab') + ' ' + plxHtml(plxSet.saveAsText)));
        footer.append($('<button id="b_close" class="basic_but butRi b_ok">').text('\u2716 ' + plxSet.closeText));
        deskTool({ id: 'editorPanel', position: 'center-top 0 10', width: plxSet.editorW, height: 475, title: plxSet.editorLabel,
                   frame: { id: 'ifr_edit', src: plxSet.files + '/editor/index.htm' }, footer: footer[0],
                   callback: function (panel) {
                       var up = jsPanel.pointerup.join(' ');
                       $(panel).find('#b_close').on(up, function () { panel.close(); });
                       $(panel).find('#b_open').on(up, function () { openTextFile(); });
                       $(panel).find('#b_save').on(up, function () { saveTextFile($('#fileText').text() !== plxSet.noFile ? 'edit' : 'new'); });
                       $(panel).find('#b_savec').on(up, function () { saveTextFile('new'); });
                   } });
    });
