{{COMMENT_LINES}}
var collapsed = false, allUser = {}, userN = '', userName = '', userGru = '', userCur = '', userType = '', extraObj = null,
    indexCom = 0, actualFile = '', maxShared = 0, maxUser = 0, useShared = 0, useUser = 0, cached = true;
// The tabs' roots as the server names them after the login (the work folder's name is not in this file).
var roots = { '0': '', '1': '', '2': '' };
var xaHeader = {{HEADER}}, xaRecorder = {{RECORDER}}, xaRotate = {{ROTATE}};
var xaToken = $('meta[name="plexon-token"]').attr('content') || '';
$.ajaxSetup({ headers: { 'X-Plexon-Token': xaToken } });
var xaServer = 'php/plexonFileManager.php';
var xaTexts = {
    Edit11: {{Edit11}}, Edit20: {{Edit20}}, Edit24: {{Edit24}}, recargarText: {{recargarText}},
    Edit22: {{Edit22}}, Edit25: {{Edit25}}, Edit26: {{Edit26}}, Edit23: {{Edit23}}, Edit27: {{Edit27}},
    Edit19: {{Edit19}}, Edit29: {{Edit29}}, e_cancelar: {{e_cancelar}}, e_aceptar: {{e_aceptar}},
    Edit12: {{Edit12}}, Edit32: {{Edit32}}, Edit31: {{Edit31}}, Edit17: {{Edit17}}, Edit13: {{Edit13}},
    Archivo: {{Archivo}}, Edit34: {{Edit34}}, editRename: {{editRename}}, newName: {{newName}},
    newNameM: {{newNameM}}, mover_ti: {{mover_ti}}, mover_na: {{mover_na}}, mover_to: {{mover_to}},
    t_copy: {{t_copy}}, mover_na1: {{mover_na1}}, borrarText1: {{borrarText1}}, borrarPregunta: {{borrarPregunta}},
    Fin: {{Fin}}, MPa6: {{MPa6}}, MDatosDanados: {{MDatosDanados}}, PalabraCancelar: {{PalabraCancelar}},
    txtGravadora: {{txtGravadora}}, txtEscoller: {{txtEscoller}}, txtVideo: {{txtVideo}}, txtAudio: {{txtAudio}},
    txtScreen: {{txtScreen}}, txtEscoller1: {{txtEscoller1}}, txtEscoller2: {{txtEscoller2}}, txtConect: {{txtConect}},
    Gravando: {{Gravando}}, GardarComo: {{GardarComo}}, Comentario: {{Comentario}}, Gravado: {{Gravado}},
    XaSenDereito: {{XaSenDereito}}, XaNonFeito: {{XaNonFeito}}, XaSubidaNonPermitida: {{XaSubidaNonPermitida}},
    XaNonGardados: {{XaNonGardados}}, XaNomeNonValido: {{XaNomeNonValido}}, XaNomeOcupado: {{XaNomeOcupado}},
    XaCotaEntradas: {{XaCotaEntradas}}, XaTrocaChea: {{XaTrocaChea}}, ServidorDiscoCheo: {{ServidorDiscoCheo}},
    XaCarpetaAberta: {{XaCarpetaAberta}}, XaImaxeCarpetaAberta: {{XaImaxeCarpetaAberta}},
    XaCargando: {{XaCargando}}, Comenzar: {{Comenzar}}, GravarDeter: {{GravarDeter}}
};
var xaAllowed = {{ALLOWED}};
var xaMaxBytes = {{MAX_BYTES}}, xaMaxFiles = {{MAX_FILES}};

// An element holding text, never markup.
function xaText(tag, text, attributes) {
    var element = $('<' + tag + '>');
    if (attributes) element.attr(attributes);
    return element.text(text === undefined || text === null ? '' : String(text));
}

function xaPost(data, done, async) {
    return $.ajax({ type: 'POST', url: xaServer, data: data, dataType: 'json', async: async === true,
                    complete: function (request) {
                        var reply = null;
                        try { reply = request.responseText ? JSON.parse(request.responseText) : null; } catch (e) { reply = null; }
                        if (reply && reply.damaged) xaDamaged();
                        if (done) done(reply);
                    } });
}

// The server kept a damaged index and changed nothing.
function xaDamaged() {
    openDialog(xaText('span', $('<p>').html(xaTexts.MDatosDanados).text(), { id: 'xaDamaged' }), '');
}

// A change the server did not make is said, never passed over as done: the file or folder is
// not the user's to change, what it would grow to has no room (the reason an upload gives), or
// the change failed. True when it was not made.
function xaSayRefusal(reply) {
    if (reply && reply.status === 't') return false;
    if (reply && reply.damaged) xaDamaged();
    else openDialog(xaText('span', reply && reply.reason ? xaRefusalText(String(reply.reason))
                                   : $('<p>').html(reply && reply.refused ? xaTexts.XaSenDereito : xaTexts.XaNonFeito).text(),
                           { id: 'xaRefused' }), '');
    return true;
}

// Posts a change, shows the tab of kind again and says when the change was not made.
function xaChange(data, kind) {
    var reply = null;
    xaPost(data, function (answer) { reply = answer; }, false);
    reloadTab(kind);
    closeDialog();
    return !xaSayRefusal(reply);
}

$(document).ready(function() {
    $(window).resize(function () {
        var height = $(window).height() - $('#tabs').outerHeight() - ($('#header').outerHeight() || 0) -
            $('.cfolderName:visible').outerHeight() - $('.barraEstado:visible').outerHeight() -
            $('.butBarFM:visible').outerHeight() - 60;
        $('.directorio').css('max-height', height + 'px');
        visorResize();
    });
    if (xaRecorder) $('#bRecorderPersonal').click(function () { showRecorder(); });
    $('#bCloseSesion').click(function () {
        xaPost({ action: 'logout' }, function (reply) { if (reply && reply.status === 'logout') window.open('index.php', '_self'); });
    });
    $('#atab1').css({ 'background': {{PesCor1}}, 'font-weight': 'bold' });
    $('#divFull').hide();
    $('#infoFile').hide();
    getIdUser();
    $('#sidebar-toggle').click(function () {
        if (!collapsed) {
            $('#sidebar').animate({ width: '0' }, 400, visorResize);
            $('.main-content').animate({ width: '100%' }, 400, visorResize);
        } else {
            $('#sidebar').animate({ width: '30%' }, 400, visorResize);
            $('.main-content').animate({ width: '70%' }, 400, visorResize);
        }
        collapsed = !collapsed;
        return false;
    });
    $('.ctab').hide();
    $('#tab1').show();
    $(document).on('click', '.atab', function () {
        $('.atab').css({ 'background': '', 'background-image': 'linear-gradient(to bottom, ' + {{PesCor1}} + ', ' + {{PesCor2}} + ')', 'font-weight': 'normal' });
        $('.ctab').hide();
        $('#' + this.id.substring(1)).show();
        $(this).css({ 'background': {{PesCor1}}, 'font-weight': 'bold' });
        return false;
    });
    showShared();
    showPersonal();
    $('#bRefreshS').click(function () { showShared(); });
    $('#bRefreshPersonal').click(function () { showPersonal(); });
    $(document).on('click', '#bRefreshAlumnado', function () { showAlumnado(); });
    $('#bNewFolderS').click(function () { addFolder(0); });
    $('#bNewFolderPersonal').click(function () { addFolder(1); });
    $(document).on('click', '#bNewFolderAlumnado', function () { addFolder(2); });
    $('#bDelFolderS').click(function () { delFolder(0); });
    $('#bDelFolderPersonal').click(function () { delFolder(1); });
    $(document).on('click', '#bDelFolderAlumnado', function () { delFolder(2); });
    $('#bUpLoadS').click(function () { upLoad(0); });
    $('#bUpLoadPersonal').click(function () { upLoad(1); });
    $(document).on('click', '#bUpLoadAlumnado', function () { upLoad(2); });
    $(window).resize();
});

function treeOptions(root) {
    return { root: root, script: 'php/jqueryFileTree.php', expandSpeed: 750, collapseSpeed: 750, multiFolder: false,
             loadMessage: $('<p>').text(xaTexts.XaCargando).html() };
}

function clearViewer() {
    $('.butBarVisor').hide();
    $('#infoFile').hide();
    actualFile = '';
    $('#visor').empty();
}

function showShared() {
    clearViewer();
    $('#carpeta_compartida').fileTree(treeOptions(roots['0']), openFile, openDir);
    getStateFolder(0);
    $('#bDelFolderS').hide();
    $('#folderName').text('/');
}

function showPersonal() {
    clearViewer();
    $('#carpeta_personal').fileTree(treeOptions(roots['1']), openFile, openDir);
    getStateFolder(1);
    $('#bDelFolderPersonal').hide();
}

//showAlumnado:{{PAGE_NAME}}
function showAlumnado() { clearViewer(); $('#carpeta_alumnado').fileTree(treeOptions(roots['2']), openFile, openDir);
    $('#bDelFolderAlumnado').hide(); }
//showAlumnado_end

function openFile(file) {
    $('#visor').empty();
    var site = file.substring(3);
    var extension = site.substring(site.lastIndexOf('.') + 1).toLowerCase();
    if (['jpg', 'jpeg', 'png', 'bmp', 'svg'].indexOf(extension) >= 0) visorImage(site);
    else if (extension === 'pdf') visorPDF(site);
    else if (['odt', 'ods', 'odp', 'sxw', 'sxc', 'sxi'].indexOf(extension) >= 0) visorViewerJS(site);
    else if (['mp3', 'ogg'].indexOf(extension) >= 0) visorAudio(site);
    else if (['mp4', 'ogv', 'webm'].indexOf(extension) >= 0) visorVideo(site);
    else if (extension === 'txt') visorTxt(site);
    else if (extension === 'swf') visorSwf(site);
    else if (extension === 'text') visorText(site);
    else visorNo(site);
    setButFunction(site);
    $('#bDelFolderS, #bDelFolderPersonal, #bDelFolderAlumnado').hide();
    $('#infoFile').hide();
    actualFile = site;
}

function openDir(dir) {
    if ($('#tab1').is(':visible')) {
        $('#folderName').text(dir);
        $('#bDelFolderS').toggle(dir.length > 1);
    }
    if ($('#tab2').is(':visible')) {
        $('#folderNameUser').text(dir);
        $('#bDelFolderPersonal').toggle(dir.length > 1);
    }
    if ($('#tab3').length && $('#tab3').is(':visible')) {
        // A pupil's folder name ends in a token after the login: the label shows the login, the
        // actions take the folder itself.
        var shown = dir.replace(/^\/([^\/]+)_[0-9a-f]{32}\//, '/$1/');
        $('#folderNameAlu').text(shown).data('dir', dir);
        if (dir.length > 1) {
            var pupil = allUser[shown.substring(1, shown.length - 1)];
            if (pupil !== undefined) $('#name_alu').text(pupil);
            $('#bUpLoadAlumnado, #bNewFolderAlumnado, #bDelFolderAlumnado').show();
        } else {
            $('#name_alu').text('');
            $('#bUpLoadAlumnado, #bNewFolderAlumnado, #bDelFolderAlumnado').hide();
        }
    }
    $('.butBarVisor').hide();
    $('#visor').empty();
}

function getIdUser() {
    xaPost({ action: 'getIdUser' }, function (reply) {
        if (!reply || !reply.userN) {
            xaPost({ action: 'logout' }, function () { window.open('index.php', '_self'); });
            return;
        }
        userN = reply.userN;
        userName = reply.userName;
        userGru = reply.userGru;
        userCur = reply.userCur;
        allUser = reply.allUser && !Array.isArray(reply.allUser) ? reply.allUser : {};
        if (reply.roots) roots = reply.roots;
        userType = reply.userType === 'profe' || reply.userType === 'admin' ? 'admin' : 'alu';
        if (xaHeader) $('#hUser').text(userName);
        if (userType === 'admin') addAlus();
    }, false);
}

function getStateFolder(ft) {
    xaPost({ action: 'getStateFolder', fType: ft }, function (reply) {
        if (!reply) return;
        var used = parseInt(reply.useSize, 10) || 0, most = parseInt(reply.sMax, 10) || 0;
        if (ft === 0) { maxShared = most; useShared = used; } else { maxUser = most; useUser = used; }
        var button = ft === 0 ? '#bUpLoadS' : '#bUpLoadPersonal';
        var bar = ft === 0 ? '#estado_compartida' : '#estado_personal';
        if (used > most) { $(button).hide(); $(bar).css('color', 'red'); }
        else { $(button).show(); $(bar).css('color', 'black'); }
        $(bar).text(reply.state);
    }, true);
}

function addAlus() {
    $('#tabs').append($('<li>').append(xaText('a', xaTexts.Edit11, { href: '#', id: 'atab3', 'class': 'atab' })));
    $('#contentTabs').append('<div id="tab3" class="ctab"><div class="folderIcon"><img src="css/images/folder_open.png" width="16" height="16"></div>' +
        '<p id="folderNameAlu" class="cfolderName">/</p><div id="arbol2"><div id="carpeta_alumnado" class="directorio"></div><p id="name_alu" class="barraEstado"></p></div>' +
        '<div class="butBarFM"></div></div>');
    $('#tab3 .folderIcon img').attr({ alt: xaTexts.XaCarpetaAberta, longdesc: xaTexts.XaImaxeCarpetaAberta });
    var bar = $('#tab3 .butBarFM');
    bar.append(xaText('p', 'm', { id: 'bNewFolderAlumnado', 'class': 'butfont butLe but', title: xaTexts.Edit20 }));
    bar.append(xaText('p', 'n', { id: 'bDelFolderAlumnado', 'class': 'butfont butLe but', title: xaTexts.Edit24 }));
    bar.append(xaText('p', 'I', { id: 'bUpLoadAlumnado', 'class': 'butfont butRi but', title: '' }));
    bar.append(xaText('p', 'Z', { id: 'bRefreshAlumnado', 'class': 'butfont butRi but', title: xaTexts.recargarText }));
    $('#tab3').hide();
    $('#bUpLoadAlumnado, #bNewFolderAlumnado, #bDelFolderAlumnado').hide();
    showAlumnado();
}

// The dialog box: emptied, filled with a title, a body and a button bar, shown over its layer.
function openDialog(title, body, accept) {
    var box = $('#modal-content');
    box.empty().css('height', 'auto');
    box.append(xaText('p', '', { id: 'modalTit' }).append(title));
    box.append($('<div id="modalBody">').append(body));
    var bar = $('<div id="modalBar">');
    bar.append(xaText('p', 'E', { id: 'cancelBut', 'class': 'butfont butLe red', title: xaTexts.e_cancelar }));
    if (accept) bar.append(xaText('p', 'g', { id: 'oKBut', 'class': 'butfont butRi green', title: xaTexts.e_aceptar }));
    box.append(bar);
    $('#modal-background, #modal-content').addClass('active');
    if (box.draggable) box.draggable({ handle: '#modalTit' });
    $('#modal-background, .modal-close, #cancelBut').off('click').on('click', closeDialog);
    if (accept) $('#oKBut').on('click', accept);
}

function closeDialog() {
    $('#modal-background, #modal-content').removeClass('active');
    $('#modal-content').empty();
}

function tabLabel(kind) {
    if (kind === 2) return $('#folderNameAlu').data('dir') || $('#folderNameAlu').text();
    return $(kind === 0 ? '#folderName' : (kind === 1 ? '#folderNameUser' : '#folderNameAlu')).text();
}

function reloadTab(kind) {
    if (kind === 0) showShared(); else if (kind === 1) showPersonal(); else showAlumnado();
}

function visibleTab() {
    if ($('#tab3').length && $('#tab3').is(':visible')) return 2;
    return $('#tab2').is(':visible') ? 1 : 0;
}

function addFolder(kind) {
    var folder = tabLabel(kind);
    var input = $('<input type="text" id="fName">').attr('placeholder', $('<p>').html(xaTexts.Edit26).text());
    openDialog(xaTexts.Edit22, $('<div>').append($('<span>').html(xaTexts.Edit25 + ' ')).append(xaText('b', folder))
        .append('<br>').append(input), function () {
        var typed = $.trim($('#fName').val());
        if (typed !== '') xaChange({ action: 'makeDir', fName: folder.substring(1) + normalize(typed), fType: kind }, kind);
        else closeDialog();
    });
}

function delFolder(kind) {
    var folder = tabLabel(kind);
    openDialog(xaTexts.Edit23, $('<div>').append($('<span>').html(xaTexts.Edit27 + ' ')).append(xaText('b', folder)).append('?'),
        function () {
            xaChange({ action: 'deleteDir', fName: folder.replace(/^\//, '').replace(/\/$/, ''), fType: kind }, kind);
        });
}

function upLoad(kind) {
    indexCom = 0;
    var folder = tabLabel(kind);
    openDialog(xaTexts.Edit19, $('<div>').append($('<span>').html(xaTexts.Edit29 + ' ')).append(xaText('b', folder))
        .append('<div id="mulitplefileuploader"></div><div id="status"></div>'), function () {
        var sum = 0;
        $('.ajax-file-upload-filename').each(function () {
            var label = $(this).text();
            var size = label.substring(label.lastIndexOf('(') + 1, label.lastIndexOf(')'));
            var unit = size.substring(size.length - 2);
            var value = parseFloat(size);
            if (unit === 'MB') sum += value * 1048576;
            else if (unit === 'KB') sum += value * 1024;
        });
        getStateFolder(kind === 0 ? 0 : 1);
        var used = kind === 0 ? useShared : useUser, most = kind === 0 ? maxShared : maxUser;
        if (used + sum < most) {
            $('.extrahtml').hide();
            $('#mulitplefileuploader').hide();
            extraObj.startUpload();
        } else {
            $('.ajax-upload-dragdrop').after(xaText('div', $('<p>').html(xaTexts.Edit12).text(), { 'class': 'ajax-file-upload-error' }));
        }
    });
    loadUploadForm(kind, folder.substring(1));
}

// The upload plugin's bar for one chosen file, as the plugin builds it, except that the file's
// name is written as text: the plugin sets it as markup, and a file may be named
// "<img src=x onerror=...>.txt".
function uploadBar(obj, s) {
    this.statusbar = $('<div class="ajax-file-upload-statusbar"></div>').width(s.statusBarWidth);
    this.preview = $('<img class="ajax-file-upload-preview">').width(s.previewWidth).height(s.previewHeight)
        .appendTo(this.statusbar).hide();
    this.filename = $('<div class="ajax-file-upload-filename"></div>').appendTo(this.statusbar);
    this.filename.html = function (value) {
        return arguments.length ? $.fn.text.call(this, value) : $.fn.html.call(this);
    };
    this.progressDiv = $('<div class="ajax-file-upload-progress">').appendTo(this.statusbar).hide();
    this.progressbar = $('<div class="ajax-file-upload-bar"></div>').appendTo(this.progressDiv);
    this.abort = $('<div class="ajax-file-upload-red">').html(s.abortStr).appendTo(this.statusbar).hide();
    this.cancel = $('<div class="ajax-file-upload-red">').html(s.cancelStr).appendTo(this.statusbar).hide();
    this.done = $('<div class="ajax-file-upload-green">').html(s.doneStr).appendTo(this.statusbar).hide();
    this.download = $('<div class="ajax-file-upload-green">').html(s.downloadStr).appendTo(this.statusbar).hide();
    this.del = $('<div class="ajax-file-upload-red">').html(s.deleteStr).appendTo(this.statusbar).hide();
    return this;
}

// What the page says of a file the server did not store, by the reason the server gives.
function xaRefusalText(reason) {
    var texts = { folder: xaTexts.XaSenDereito, count: xaTexts.Edit32 + ' ' + xaMaxFiles, size: xaTexts.Edit13,
                  quota: xaTexts.Edit12, kind: xaTexts.Edit17, content: xaTexts.Edit17, name: xaTexts.XaNomeNonValido,
                  taken: xaTexts.XaNomeOcupado, entries: xaTexts.XaCotaEntradas, full: xaTexts.XaTrocaChea,
                  disk: xaTexts.ServidorDiscoCheo };
    return $('<p>').html(Object.prototype.hasOwnProperty.call(texts, reason) ? texts[reason] : xaTexts.XaNonFeito).text();
}

function loadUploadForm(kind, folder) {
    var damaged = false, refusals = [], stored = 0;
    // The plugin sends each chosen file on its own: a refusal is said by the name the pupil chose,
    // which the server may have got changed (a quote comes as "%22").
    var refuse = function (files, sent, reason) {
        refusals.push({ name: files && files.length === 1 ? files[0] : sent, reason: reason });
    };
    extraObj = $('#mulitplefileuploader').uploadFile({
        customProgressBar: uploadBar,
        url: 'php/upload.php?fType=' + kind + '&fol=' + encodeURIComponent(folder),
        fileName: 'myfile',
        method: 'POST',
        allowedTypes: xaAllowed,
        multiple: true,
        maxFileSize: xaMaxBytes,
        maxFileCount: xaMaxFiles,
        maxFileCountErrorStr: xaTexts.Edit32 + ' ',
        dragDropStr: '<span><b>' + xaTexts.Edit31 + '</b></span>',
        abortStr: 'E',
        cancelStr: 'b',
        doneStr: xaTexts.Fin,
        multiDragErrorStr: xaTexts.Edit17,
        extErrorStr: xaTexts.Edit17 + ' --> ',
        sizeErrorStr: xaTexts.Edit13 + ' ',
        uploadErrorStr: xaTexts.XaSubidaNonPermitida,
        uploadStr: xaTexts.Archivo,
        formData: { slogin_token: xaToken },
        extraHTML: function () {
            var html = '<div><b>' + xaTexts.Edit34 + '</b> <input type="text" class="coments" id="tags' + indexCom +
                '" name="tags' + indexCom + '"></div>';
            indexCom++;
            return html;
        },
        autoSubmit: false,
        afterUploadAll: function () {
            if (damaged) {
                $('#status').css('color', 'red').text($('<p>').html(xaTexts.MDatosDanados).text());
                return;
            }
            if (stored > 0) reloadTab(kind);
            // The dialog stays open while it says which files were not stored and why.
            if (refusals.length > 0) {
                var status = $('#status').css('color', 'red').empty()
                    .append(xaText('p', $('<p>').html(xaTexts.XaNonGardados).text()));
                for (var i = 0; i < refusals.length; i++)
                    status.append(xaText('p', refusals[i].name + ': ' + xaRefusalText(refusals[i].reason), { 'class': 'xaRefusal' }));
                refusals = [];
                stored = 0;
                return;
            }
            $('#status').text($('<p>').html(xaTexts.Fin).text());
            closeDialog();
        },
        onSuccess: function (files, data, xhr, pd) {
            var reply = data;
            try { if (typeof reply === 'string') reply = JSON.parse(reply); } catch (e) { reply = null; }
            if (reply && reply.damaged) {
                damaged = true;
                return;
            }
            // Each file stored gets the comment typed in its own box, under the name the server
            // stored it by: the browser sends a name's quote as "%22", and a name already taken
            // gets a new one, so the chosen name may match no stored file.
            var comment = pd && pd.statusbar ? pd.statusbar.find('.coments').val() : '';
            var names = [], refused = reply && reply.refused && typeof reply.refused === 'object' ? reply.refused : {};
            var sent;
            if (reply && typeof reply === 'object')
                for (sent in reply)
                    if (sent !== 'refused' && Object.prototype.hasOwnProperty.call(reply, sent))
                        names.push(String(reply[sent]).substring(String(reply[sent]).lastIndexOf('/') + 1));
            for (var i = 0; i < names.length; i++)
                xaPost({ action: 'addXml', fName: folder, fileName: names[i], coment: comment || '', fType: kind }, null, false);
            stored += names.length;
            var said = false;
            for (sent in refused)
                if (Object.prototype.hasOwnProperty.call(refused, sent)) {
                    refuse(files, sent, String(refused[sent]));
                    said = true;
                }
            // An answer that neither stores nor refuses the file (a server's own error page) is a failure.
            if (!said && names.length === 0) refuse(files, files ? files.join(', ') : '', 'failed');
        },
        onError: function (files) {
            refuse(files, files ? files.join(', ') : '', 'failed');
        }
    });
}

// A stored file as the browser gets it: through the server, which sends its type (a download for
// any kind it does not show), never by its own address.
function fileAddress(file, download) {
    return 'php/plexonFileManager.php?action=' + (download ? 'download' : 'file') + '&Arquivo=' + encodeURIComponent(file);
}

function visorImage(file) {
    var source = fileAddress(file) + (cached ? '' : '&t=' + new Date().getTime());
    var picture = $('<img id="ima" name="ima">').attr({ src: source, alt: file.substring(file.lastIndexOf('/') + 1) });
    picture.on('load', imaResize);
    $('#visor').css({ width: '', height: '' }).append(picture);
}

function visorResize() {
    if ($('#ima').length) imaResize();
}

function imaResize() {
    var area = $('.main-content');
    $('#ima').css({ 'max-width': (area.width() - 30) + 'px', 'max-height': (area.height() - (xaHeader ? 90 : 70)) + 'px' });
}

function frameViewer(source, width, height) {
    $('#visor').css({ width: width, height: height })
        .append($('<iframe id="viewer" allowfullscreen>').attr('src', source));
}

function visorViewerJS(file) {
    var name = file.substring(file.lastIndexOf('/') + 1);
    frameViewer('ViewerJS/?type=' + encodeURIComponent(name.substring(name.lastIndexOf('.') + 1).toLowerCase()) +
                '&title=' + encodeURIComponent(name) + '#../' + fileAddress(file), 'calc(100% - 40px)', '100%');
}
function visorPDF(file) { frameViewer(fileAddress(file), 'calc(100% - 40px)', '100%'); }
function visorAudio(file) { frameViewer(fileAddress(file), 'calc(100% - 10px)', 'auto'); }
function visorVideo(file) { frameViewer(fileAddress(file), 'calc(100% - 10px)', '100%'); }

function visorTxt(file) {
    $('#visor').css({ width: '95%', height: '95%' });
    xaPost({ action: 'getTxt', fName: file }, function (reply) {
        $('#visor').append($('<div id="visorTXT">').html(reply && reply.txt ? reply.txt : ''));
    }, false);
}

function visorText(file) {
    $.ajax({ url: fileAddress(file), dataType: 'text', cache: false }).done(function (text) {
        $('#visor').append(xaText('div', text, { id: 'visorTXT' }).css('white-space', 'pre-wrap'));
    });
}

function visorSwf(file) { visorNo(file); }
function visorNo() { $('#visor').css({ width: '', height: '' }).append(xaText('p', 'Q', { id: 'visorNo' })); }

function setButFunction(file) {
    $('#divFull').empty();
    $('.butBarVisor p').off('click');
    $('.butBarVisor').show();
    var name = file.substring(file.lastIndexOf('/') + 1);
    $('#eFileName').text(name);
    var extension = name.substring(name.lastIndexOf('.') + 1).toLowerCase();
    var picture = ['jpg', 'jpeg', 'png', 'bmp'].indexOf(extension) >= 0;
    if (xaRotate) {
        $('#bRotateRight, #bRotateLeft').toggle(picture);
        $('#bRotateRight').on('click', function () { rotate('right', file, extension); });
        $('#bRotateLeft').on('click', function () { rotate('left', file, extension); });
    }
    $('#bSeeFile').toggle(picture || extension === 'svg').on('click', function () {
        $('#divFull').empty().append($('<img id="imaFull">').attr('src', fileAddress(file)).css({ 'max-width': '100%', 'max-height': '100%' })).show();
        launchFullScreen(document.getElementById('divFull'));
    });
    $('#bDownFile').on('click', function () {
        window.location.href = fileAddress(file, true);
    });
    $('#bInfoFile').on('click', function () {
        if (file !== actualFile || $('#infoFile').is(':empty')) {
            actualFile = file;
            $('#infoFile').empty();
            xaPost({ action: 'getInfoFile', fName: file }, function (reply) {
                if (!reply) return;
                var date = xaText('div', (reply.tab === '0' ? reply.usr : '') + '\u00a0\u00a0' + reply.datetime, { id: 'dt' });
                $('#infoFile').append(xaText('p', reply.coment)).append(date);
            }, false);
        }
        $('#infoFile').slideToggle('slow');
    });
    $('#bRenameFile').on('click', function () { renameDialog(file); });
    $('#bDeleteFile').on('click', function () { deleteFile(file); });
}

function renameDialog(file) {
    var name = file.substring(file.lastIndexOf('/') + 1);
    var title = $('<span>').append($('<span>').html(xaTexts.editRename + ' ')).append(xaText('b', name)).append(' ?');
    openDialog(title, $('<div>').append($('<span>').html(xaTexts.newName + ': ')).append('<input type="text" id="newname">'), function () {
        var typed = $.trim($('#newname').val());
        if (typed === '') {
            $('#calert').remove();
            $('#newname').after(xaText('p', '\u26d4 ' + $('<p>').html(xaTexts.newNameM).text(), { id: 'calert', 'class': 'alert' }));
            return;
        }
        var old = name.substring(name.lastIndexOf('.'));
        var stem = typed.indexOf('.') < 0 ? typed : typed.substring(0, typed.indexOf('.'));
        var target = file.substring(0, file.lastIndexOf('/') + 1) + normalize(stem) + old;
        xaChange({ action: 'renameFile', fName: file, newname: target }, visibleTab());
    });
}

if (xaRotate) {
    var rotate = function (direction, file, extension) {
        xaPost({ action: 'rotateImg', file: '../' + file, rot: direction === 'right' ? -90 : -270, type: extension }, function (reply) {
            if (xaSayRefusal(reply)) return;
            $('#ima').attr('src', fileAddress(file) + '&t=' + new Date().getTime());
            cached = false;
        }, false);
    };
}

function moveFile(m_file, tm_file, m_dir, tm_dir) {
    var body = $('<div>').append($('<span>').html(xaTexts.mover_na + ' ')).append(xaText('b', tm_file))
        .append($('<span>').html(' ' + xaTexts.mover_to + ' ')).append(xaText('b', tm_dir)).append('?');
    openDialog(xaTexts.mover_ti, body, function () {
        if (xaChange({ action: 'moveFile', m_file: m_file, n_file: tm_file, m_dir: m_dir }, visibleTab())) $('#visor').empty();
    });
}

function copyFile(m_file, tm_file, m_dir, tm_dir, fType) {
    var body = $('<div>').append($('<span>').html(xaTexts.mover_na1 + ' ')).append(xaText('b', tm_file))
        .append($('<span>').html(' ' + xaTexts.mover_to + ' ')).append(xaText('b', tm_dir)).append('?');
    openDialog(xaTexts.t_copy, body, function () {
        if (xaChange({ action: 'copyFile', m_file: m_file, n_file: tm_file, m_dir: m_dir, fType: String(visibleTab()) }, visibleTab()))
            $('#visor').empty();
    });
}

function deleteFile(file) {
    var name = file.substring(file.lastIndexOf('/') + 1);
    openDialog(xaTexts.borrarText1, $('<div>').append($('<span>').html(xaTexts.borrarPregunta + ' ')).append(xaText('b', name)).append(' ?'), function () {
        if (xaChange({ action: 'deleteFile', fName: file }, visibleTab())) $('#visor').empty();
    });
}

function launchFullScreen(element) {
    if (element.requestFullscreen) element.requestFullscreen();
    else if (element.mozRequestFullScreen) element.mozRequestFullScreen();
    else if (element.webkitRequestFullscreen) element.webkitRequestFullscreen();
    $(document).one('fullscreenchange webkitfullscreenchange mozfullscreenchange', function () {
        if (!document.fullscreenElement && !document.webkitFullscreenElement) $('#divFull').hide().empty();
    });
}

function normalize(text) {
    var from = 'ÃÀÁÄÂÈÉËÊÌÍÏÎÒÓÖÔÙÚÜÛãàáäâèéëêìíïîòóöôùúüûÑñÇç';
    var to = 'AAAAAEEEEIIIIOOOOUUUUaaaaaeeeeiiiioooouuuunncc';
    var out = '';
    for (var i = 0; i < text.length; i++) {
        var at = from.indexOf(text.charAt(i));
        out += at >= 0 ? to.charAt(at) : text.charAt(i);
    }
    return out.replace(/[^-A-Za-z0-9]+/g, '_');
}
{{RECORDER_SCRIPT}}