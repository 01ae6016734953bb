// The text editor's files: saved as ".text" in the user's own folder of the file manager, and
// opened from there.
var plxTextUser = { un: '', type: '', own: '' };
function textUser() {
    $.ajax({ url: 'php/plexonXML.php', type: 'POST', dataType: 'json', async: false, data: { action: 'getUs' },
             success: function (d) { if (d) plxTextUser = { un: String(d.un || ''), type: String(d.u_type || ''), own: String(d.own || '') }; } });
    return plxTextUser.un;
}
// The user's own folder seen from the tree script, from the server script and from this page; its
// name is the one the server tells its owner.
function textPlaces() {
    var kind = plxTextUser.type === 'profe' || plxTextUser.type === 'admin' ? '_Profesorado/' : '_Alumnado/';
    var folder = 'plexonWorkFiles/' + plxSet.work + '/' + plxSet.work + kind + plxTextUser.own + '/';
    return { tree: '../' + folder, server: '../' + plxSet.files + '/' + folder, page: plxSet.files + '/' + folder };
}
function editorArea() {
    return $('#ifr_edit').contents().find('.note-editable');
}
// A document as the editor may show it: its markup without scripts, frames, event handlers or
// script addresses (parsed in a document that runs nothing).
function cleanDocument(html) {
    var doc = new DOMParser().parseFromString('<body>' + html + '</body>', 'text/html');
    $(doc.body).find('script, iframe, object, embed, frame, frameset, base, meta, link, style, form').remove();
    $(doc.body).find('*').each(function () {
        for (var i = this.attributes.length - 1; i >= 0; i--) {
            var name = this.attributes[i].name.toLowerCase(), value = this.attributes[i].value.replace(/[\s\u0000-\u001f]/g, '').toLowerCase();
            if (name.indexOf('on') === 0 || ((name === 'href' || name === 'src' || name === 'action' || name === 'xlink:href')
                && (value.indexOf('javascript:') === 0 || value.indexOf('vbscript:') === 0 || value.indexOf('data:text') === 0)))
                this.removeAttribute(this.attributes[i].name);
        }
    });
    return doc.body.innerHTML;
}
function paddings() {
    $('.jsPanel-content').css('padding', '4px');
}
function textTree(panel, fileCallback) {
    $(panel).find('#folders').fileTree({ root: textPlaces().tree, script: plxSet.files + '/php/jqueryFileTree.php',
        expandSpeed: 750, collapseSpeed: 750, multiFolder: false, loadMessage: plxSet.treeLoading }, fileCallback, openDir);
}
function textDialogBody(withName) {
    var body = $('<div>');
    body.append($('<p class="ma_bo">').text(plxSet.txtUp5));
    body.append('<div id="folders"></div>');
    if (withName) body.append($('<p class="ma_bo">').text(plxSet.txtUp6 + ' '));
    var place = $('<div id="file_sa">');
    place.append($('<img width="16" height="16">').attr({ alt: plxSet.openFolder, src: plxSet.files + '/css/images/folder_open.png' }));
    place.append('<p id="folderNameUser"></p>');
    body.append(place);
    if (withName) body.append('<input type="text" id="fname">').append(document.createTextNode('.text'));
    return body[0];
}
// A button's symbol in the button font, which draws what the pupil's system fonts may lack.
function deskSymbol(symbol) {
    return '<span class="plexonArr">' + symbol + '</span>';
}
function textFooter(ok, okSymbol) {
    return '<span id="b_c" class="basic_but butLe b_cancel">\u2716 ' + plxHtml(plxSet.closeText) + '</span>' +
        '<button id="b_s" class="basic_but butRi b_ok">' + deskSymbol(okSymbol) + ' ' + plxHtml(ok) + '</button>';
}
function writeText(path, shown, then) {
    ask('saveFileText', { fn: textPlaces().server + path, ct: editorArea().html() || '' }, function (d) {
        // A text the server has no room for is said; the editor keeps it.
        if (d && d.refused) showalert(plxSet.textRefusals[d.refused]);
        if (!done(d)) return;
        // The server stores the name with one dot only: the page names the file as stored.
        var stored = String(d.un || path);
        if (shown) $('#fileText').text(path.replace(/[^\/]*$/, stored.substring(stored.lastIndexOf('/') + 1)));
        if (then) then();
    });
}
function saveTextFile(mode) {
    var un = textUser();
    if (mode === 'edit') {
        writeText($('#fileText').text(), false);
        paddings();
        return;
    }
    var tools = '<p id="bNewFolderPersonal" class="hTool2" title="' + plxHtml(plxSet.newFolder) + '">m</p>' +
        '<p id="bDelFolderPersonal" class="hTool2" title="' + plxHtml(plxSet.deleteFolder) + '">n</p>';
    jsPanel.modal.create({ theme: 'light', closeOnEscape: true, position: 'center-top 0 1', contentSize: '500 450',
        animateIn: 'jsPanelFadeIn', headerTitle: plxHtml(plxSet.saveText), headerToolbar: tools, content: textDialogBody(true),
        footerToolbar: textFooter(plxSet.saveText, '\ud83d\uddab'), onwindowresize: false,
        callback: function (panel) {
            jsPanel.setStyles(panel.content, { fontSize: '1rem' });
            $(panel).find('#bDelFolderPersonal').hide();
            $(panel).find('#bNewFolderPersonal').on('click', function () { addNewFolder(un); });
            $(panel).find('#bDelFolderPersonal').on('click', function () { deleFolder(un); });
            textTree(panel, openFile);
            $(panel).find('#b_c').on(jsPanel.pointerup.join(' '), function () { panel.close(); });
            $(panel).find('#b_s').on(jsPanel.pointerup.join(' '), function () {
                var field = $(panel).find('#fname');
                field.val(normalize(field.val()));
                if ($.trim(field.val()) === '') { showalert(plxSet.txtUp8); return; }
                var path = $.trim($(panel).find('#folderNameUser').text().substring(1)) + $.trim(field.val()) + '.text';
                if (!UrlExists(textPlaces().page + path)) {
                    writeText(path, true, function () { panel.close(); });
                    return;
                }
                panel.close();
                jsPanel.modal.create({ theme: 'danger', closeOnEscape: true, headerTitle: plxHtml(plxSet.errorText),
                    content: $('<p class="p_panel">').text(plxSet.txtUp7)[0], contentSize: '400 170', position: 'center 60 60',
                    footerToolbar: '<span id="b_c2" class="basic_but butLe b_cancel">\u2716 ' + plxHtml(plxSet.cancelText) + '</span>' +
                        '<span id="b_s2" class="basic_but butRi b_ok">\u2713 ' + plxHtml(plxSet.acceptText) + '</span>',
                    callback: function (question) {
                        $(question).find('#b_c2').on(jsPanel.pointerup.join(' '), function () { question.close(); });
                        $(question).find('#b_s2').on(jsPanel.pointerup.join(' '), function () {
                            writeText(path, true, function () { question.close(); });
                        });
                    } });
            });
        } });
    paddings();
}
function openTextFile() {
    var un = textUser();
    jsPanel.modal.create({ theme: 'light', closeOnEscape: true, position: 'center-top 0 1', contentSize: '500 450',
        animateIn: 'jsPanelFadeIn', headerTitle: plxHtml(plxSet.openText), content: textDialogBody(false),
        footerToolbar: textFooter(plxSet.openText, '\u2713'), onwindowresize: false,
        callback: function (panel) {
            jsPanel.setStyles(panel.content, { fontSize: '1rem' });
            var open = $(panel).find('#b_s');
            open.prop('disabled', true);
            textTree(panel, function (path) { openNewFile(path, un); });
            $(panel).find('#b_c').on(jsPanel.pointerup.join(' '), function () { panel.close(); });
            open.on(jsPanel.pointerup.join(' '), function () {
                var path = $(panel).find('#folderNameUser').text();
                if (open.prop('disabled') || path.substring(path.lastIndexOf('.')) !== '.text') return;
                $.ajax({ url: textPlaces().page + path, type: 'GET', dataType: 'text', cache: false,
                         success: function (text) { editorArea().html(cleanDocument(text)); $('#fileText').text(path); } });
                panel.close();
            });
        } });
    paddings();
}
// The tree's callbacks: a file chosen to open, a file clicked while saving, a folder chosen.
function openNewFile(path, un) {
    var below = path.substring(textPlaces().tree.length);
    $('#folderNameUser').text(below);
    $('#b_s').prop('disabled', below.indexOf('.text') < 0);
}
function openFile() {
    $('#bDelFolderPersonal').hide();
}
function openDir(path) {
    $('#folderNameUser').text(path);
    $('#bDelFolderPersonal').toggle(path.length > 1);
}
function addNewFolder(un) {
    var folder = $('#folderNameUser').text();
    var body = $('<div>').append($('<span>').text(plxSet.txtUp9 + ' ')).append($('<b>').text(folder))
        .append(document.createTextNode(' ')).append('<input type="text" id="fName">');
    jsPanel.modal.create({ theme: 'danger', closeOnEscape: true, contentSize: '350 200', headerTitle: plxHtml(plxSet.folderText),
        content: body[0], footerToolbar: '<span id="b_closelib" class="basic_but butLe b_cancel">\u2716 ' + plxHtml(plxSet.cancelText) +
            '</span><span id="b_oklib" class="basic_but butRi b_ok">\u2713 ' + plxHtml(plxSet.acceptText) + '</span>',
        callback: function (panel) {
            jsPanel.setStyles(panel.content, { fontSize: '1rem', padding: '3px' });
            $(panel).find('#b_closelib').on(jsPanel.pointerup.join(' '), function () { panel.close(); });
            $(panel).find('#b_oklib').on(jsPanel.pointerup.join(' '), function () {
                var typed = $(panel).find('#fName').val();
                panel.close();
                if (typed === '') return;
                $.ajax({ url: plxSet.files + '/php/plexonFileManager.php', type: 'POST', dataType: 'json', async: false,
                         data: { action: 'makeDir', fName: folder.substring(1) + normalize($.trim(typed)), fType: 1 } });
                refreshFolders(un);
            });
        } });
}
function deleFolder(un) {
    var folder = $('#folderNameUser').text();
    var body = $('<p class="p_panel">').text(plxSet.deleteQuestion + ' ').append($('<b>').text(folder)).append(document.createTextNode('?'));
    jsPanel.modal.create({ theme: 'danger', closeOnEscape: true, contentSize: '350 200', headerTitle: plxHtml(plxSet.deleteText),
        content: body[0], footerToolbar: '<span id="b_closelib" class="basic_but butLe b_cancel">\u2716 ' + plxHtml(plxSet.cancelText) +
            '</span><span id="b_oklib" class="basic_but butRi b_ok"> ' + plxHtml(plxSet.acceptText) + '</span>',
        callback: function (panel) {
            $(panel).find('#b_closelib').on(jsPanel.pointerup.join(' '), function () { panel.close(); });
            $(panel).find('#b_oklib').on(jsPanel.pointerup.join(' '), function () {
                panel.close();
                $.ajax({ url: plxSet.files + '/php/plexonFileManager.php', type: 'POST', dataType: 'json', async: false,
                         data: { action: 'deleteDir', fName: folder.replace(/^\/+|\/+$/g, ''), fType: 1 } });
                refreshFolders(un);
            });
        } });
}
function refreshFolders(un) {
    $('#folders').empty().fileTree({ root: textPlaces().tree, script: plxSet.files + '/php/jqueryFileTree.php',
        expandSpeed: 750, collapseSpeed: 750, multiFolder: false, loadMessage: plxSet.treeLoading }, openFile, openDir);
    $('#folderNameUser').text('');
    $('#bDelFolderPersonal').hide();
}
