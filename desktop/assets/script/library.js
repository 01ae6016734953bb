// The class library and the links on the desktop: icons, menus and the teacher's settings windows.
function libAsk(action, data, done) {
    return $.ajax({ url: 'php/plexonLibraryXML.php', type: 'POST', dataType: 'json', data: $.extend({ action: action }, data || {}), success: done });
}
// A value the server never set is an empty text.
function libText(value) {
    return value == null ? '' : String(value);
}
function libThumb(name) {
    var img = document.createElement('img');
    if (libText(name) !== '') img.setAttribute('src', 'plexonWorkFiles/library/thumbs/' + encodeURIComponent(libText(name)));
    return img;
}
function show_da() {
    $('#plexonMain').empty();
    libAsk('getDa', {}, print_da).done(function () {
        if (typeof print_dalink === 'function') libAsk('getDaLink', {}, print_dalink);
    });
}
// Desktop icons and menu entries of items or links; groups of the same menu name share one box.
function deskItems(d, o) {
    if (!d || !d.id) return;
    var list = $('<div>');
    var groups = [];
    for (var i = 0; i < d.id.length; i++) {
        var caption = libText(d.text[i]);
        if (d.da[i] == 'Y') {
            var icon = $('<div>').attr('id', o.icon + i).addClass(o.iconClass).append(libThumb(d.thumb[i]), $('<p>').text(caption));
            $('#plexonMain').append(icon);
        }
        var menu = o.menuName(d.menu[i]);
        var entry = $('<li>').append($('<a>').append($(libThumb(d.thumb[i])).addClass('butLe'), $('<p>').addClass('butLe libtext').text(menu === '' ? caption : menu).append('<br>')));
        if (menu === '') {
            entry.attr('id', o.entry + i).addClass('submenu lib_li ' + o.entryMark);
            list.append(entry);
        } else if (groups.indexOf(menu) < 0) {
            entry.attr('id', o.group + groups.length).addClass('submenu lib_li ' + o.groupClass);
            groups.push(menu);
            list.append(entry);
        }
    }
    $(o.list).empty().append(list.children());
    for (var n = 0; n < groups.length; n++) {
        var box = $('<div>').attr('id', o.box + n).addClass(o.boxClass);
        var inner = $('<ul>');
        for (var k = 0; k < d.id.length; k++)
            if (o.menuName(d.menu[k]) === groups[n])
                inner.append($('<li>').attr('id', o.entry + k).addClass('submenu lib_li')
                    .append($('<a>').append($(libThumb(d.thumb[k])).addClass('butLe'), $('<p>').addClass('butLe libtext').text(libText(d.text[k])).append('<br>'))));
        box.append(inner).hide();
        $('#plexonMain').append(box);
    }
    $('#plexonMain').find('.' + o.iconClass).off('.lib').on('click.lib touchstart.lib', function (e) {
        e.preventDefault();
        o.open(parseInt(this.id.substring(o.icon.length), 10));
    });
    $('[id^="' + o.entry + '"]').off('.lib').on('click.lib touchstart.lib', function (e) {
        e.preventDefault();
        $('.' + o.boxClass).hide();
        o.open(parseInt(this.id.substring(o.entry.length), 10));
    });
    $('.' + o.groupClass).off('.lib').on('touchstart.lib click.lib mouseover.lib', function (e) {
        if (e.type != 'mouseover') e.preventDefault();
        e.stopPropagation();
        $('.' + o.boxClass).hide();
        $('.' + o.groupClass).css('background', 'white');
        var box = document.getElementById(o.box + this.id.substring(o.group.length));
        var top = $(this).offset().top - ($(box).outerHeight() - $(this).outerHeight());
        $(box).css({ top: top + 'px', left: o.boxLeft, zIndex: 99999, position: 'absolute' }).show();
        $(this).css('background', '#dadada');
    });
    $(o.list).find('.' + o.entryMark).on('mouseover.lib', function () { $('.' + o.boxClass).hide(); $('.' + o.groupClass).css('background', 'white'); });
    $('.' + o.boxClass).off('.lib').on('mouseleave.lib', function () {
        $(this).hide();
        $('#' + o.group + this.id.substring(o.box.length)).css('background', 'white');
    });
}
function print_da(d) {
    if (!d || !d.id) return;
    lib_url = d.n_url_to.map(libText); lib_w = d.width.slice(); lib_h = d.height.slice();
    lib_txt = d.text.map(libText); lib_co = d.coment.map(libText);
    deskItems(d, { icon: 'a_d_', iconClass: 'div_ad', entry: 'mlib_', entryMark: 'submenulib', group: 'subsubl_', groupClass: 'subsubmenulib',
        box: 'ssml_', boxClass: 'ssml', boxLeft: '-30px', list: '#libMenu',
        menuName: function (m) { return libText(m).replace(/<br>/g, '').trim(); }, open: openlibrary });
}
function openlibrary(i) {
    if (document.getElementById('library' + i + 'Panel')) return;
    var frame = document.createElement('iframe');
    frame.setAttribute('src', 'library/' + lib_url[i]);
    frame.setAttribute('title', libText(lib_txt[i]).replace(/<br>/g, ' ').trim());
    frame.style.width = '100%';
    frame.style.height = '100%';
    frame.setAttribute('frameborder', '0');
    jsPanel.create({ id: 'library' + i + 'Panel', theme: 'light', closeOnEscape: true, position: 'center-top 0 100',
        contentSize: lib_w[i] + ' ' + lib_h[i], animateIn: 'jsPanelFadeIn', headerTitle: plxHtml(lib_txt[i]), content: frame,
        onwindowresize: false, callback: function (panel) { jsPanel.setStyles(panel.content, { fontSize: '1rem' }); } });
}
// A cell of a settings table.
function libCell(id, text, classes, editable) {
    var td = $('<td>').attr('id', id).text(libText(text));
    if (classes) td.addClass(classes);
    if (editable) td.addClass('cedit').attr('contenteditable', 'true');
    return td;
}
function libBox(id, on) {
    return $('<td>').append($('<input type="checkbox">').attr('id', id).prop('checked', on == 'Y'));
}
function libDelete(id, classes) {
    return $('<td>').attr('id', id).addClass(classes).append($('<p>').addClass('basic_but butLe b_cancel plexonArr').text('b'));
}
function libRow(d, i) {
    var id = d.id[i];
    return $('<tr>').attr('id', 'tr_' + id).append(libCell('nfo_' + id, d.folder[i]), libCell('nte_' + id, d.text[i], '', true),
        libCell('nco_' + id, d.coment[i], '', true), libCell('nur_' + id, d.n_url_to[i], '', true), libCell('nth_' + id, d.thumb[i], 'nthumb'),
        libBox('nac_' + id, d.active[i]), libCell('nwi_' + id, d.width[i], 'onlynumber', true), libCell('nhe_' + id, d.height[i], 'onlynumber', true),
        libBox('dac_' + id, d.da[i]), libCell('nme_' + id, d.menu[i], '', true), libDelete('delLibrary_' + id, 'delLibrary'));
}
function libHeading(names) {
    var tr = $('<tr>');
    names.forEach(function (n) { tr.append($('<th>').text(libText(n))); });
    return tr;
}
function gocfg() {
    if (userType != 'admin' || document.getElementById('libPanel')) return;
    libAsk('getLibrary', {}, showLibrary);
}
function showLibrary(d) {
    if (!d || !d.id) return;
    var table = $('<table id="t_library" class="table_users">').append($('<tbody>').append(libHeading([plxSet.txtCarpeta, plxSet.txtTexto,
        plxSet.txtComentario, plxSet.txturl, plxSet.txtMiniatura, plxSet.txtActivar, plxSet.txtAncho, plxSet.txtalto, plxSet.txtad, plxSet.txtmenu, ''])));
    for (var i = 0; i < d.id.length; i++) table.children('tbody').append(libRow(d, i));
    var page1 = $('<div id="tablelibrary">').append(table, $('<p id="but_upload" class="butfont butRi">').attr('title', plxSet.txtUpload).text('I'));
    var content = $('<div>').append(page1, $('<div id="studentlibrary">'));
    $('#buttonCFG').hide();
    jsPanel.create({ id: 'libPanel', theme: 'info', closeOnEscape: true, position: 'center-top 0 100', panelSize: '850 500', contentSize: '500 275',
        animateIn: 'jsPanelFadeIn', headerTitle: plxHtml(plxSet.txtConfig), contentOverflow: 'scroll', onwindowresize: true, content: content[0],
        headerToolbar: '<p id="set_library" class="hTool active" title="' + plxHtml(plxSet.libreriaLabel) + '">l</p>' +
            '<p id="set_stulib" class="hTool" title="' + plxHtml(plxSet.Alumnado) + '">q</p>',
        footerToolbar: '<span id="b_closeCFG" class="basic_but butLe b_cancel">\u2716 ' + plxHtml(plxSet.libClose) + '</span>' +
            '<span id="b_okCFG" class="basic_but butRi b_ok">\u2713 ' + plxHtml(plxSet.libOk) + '</span>',
        onclosed: function () { $('#buttonCFG').show(); },
        callback: function (panel) {
            var $p = $(panel);
            getjoblibrary(panel, d.id, d.folder);
            $p.find('#studentlibrary').hide();
            libTabs($p, '#set_library', '#set_stulib', '#tablelibrary', '#studentlibrary');
            $p.find('#b_closeCFG').on('click', function () { $('#buttonCFG').show(); panel.close(); });
            $p.find('#b_okCFG').on('click', function () { saveLibraryWindow(panel); });
            $p.find('#but_upload').on('click', function () { uploadDialog(panel); });
            setFunToTable(panel);
        } });
}
function libTabs($p, tab1, tab2, page1, page2) {
    $p.find(tab1).on('click', function () { $p.find(page1).show(); $p.find(page2).hide(); $p.find(tab2).removeClass('active'); $(this).addClass('active'); });
    $p.find(tab2).on('click', function () { $p.find(page2).show(); $p.find(page1).hide(); $p.find(tab1).removeClass('active'); $(this).addClass('active'); });
}
// The text of a cell; a cell holding only a line break is empty.
function libRead($row, prefix, id) {
    var cell = $row.find('[id="' + prefix + id + '"]');
    return cell.html() == '<br>' ? '' : cell.text();
}
function saveLibraryWindow(panel) {
    var rows = [];
    var bad = null;
    $(panel).find('#t_library tr[id^="tr_"]').each(function (order) {
        var $r = $(this);
        var id = $r.children().first().attr('id').substring(4);
        var url = libRead($r, 'nur_', id);
        if (bad === null && !UrlExists('library/' + url)) bad = url;
        rows.push([libRead($r, 'nfo_', id), libRead($r, 'nte_', id), libRead($r, 'nco_', id), url, libRead($r, 'nth_', id),
            document.getElementById('nac_' + id) && $r.find('[id="nac_' + id + '"]').prop('checked') ? 'Y' : 'N',
            libRead($r, 'nwi_', id), libRead($r, 'nhe_', id), String(order),
            $r.find('[id="dac_' + id + '"]').prop('checked') ? 'Y' : 'N', libRead($r, 'nme_', id)]);
    });
    if (bad !== null) { showalert(plxSet.txtInvalidURL + ' ' + bad); return; }
    var assigned = libAssignments(panel);
    $('#buttonCFG').show();
    panel.close();
    libAsk('saveLibrary', { ndata: rows, nstulib: assigned }).always(function () { show_da(); });
}
// Every assignment box of the window: pupil, item id, "Y" or "N".
function libAssignments(panel) {
    var out = [];
    $(panel).find('input[id^="chk_"]').each(function () {
        var rest = this.id.substring(4);
        var cut = rest.indexOf('_');
        out.push([rest.substring(cut + 1), rest.substring(0, cut), this.checked ? 'Y' : 'N']);
    });
    return out;
}
function libBallHandler(panel, id) {
    $(panel).find('[id="ball_' + id + '"]').off('.lib').on('click.lib', function () {
        $(panel).find('input[id^="chk_' + id + '_"]').each(function () { this.checked = !this.checked; });
    });
}
function libJobHeading(id, title) {
    return $('<th>').addClass('td_center td_' + id).attr({ align: 'center', valign: 'center' }).text(libText(title))
        .append($('<p>').attr('id', 'ball_' + id).addClass('plexonArr b_allchk').text('D'));
}
function libJobTable(panel, tableId, place, ids, headings, action) {
    var table = $('<table class="table_users">').attr('id', tableId);
    var head = $('<tr>').append($('<th>').text(plxSet.Alumnado));
    for (var i = 0; i < ids.length; i++) head.append(libJobHeading(ids[i], headings[i]));
    table.append($('<tbody>').append(head));
    if (userType != 'admin') return;
    libAsk(action, {}, function (d) {
        (d && d.alljob ? d.alljob : []).forEach(function (job) {
            var tr = $('<tr>').attr('id', 'trsl_' + job.user).append($('<td>').text(libText(job.fullname)));
            ids.forEach(function (id) {
                tr.append($('<td>').addClass('td_center td_' + id).append($('<input type="checkbox">').attr('id', 'chk_' + id + '_' + job.user).prop('checked', job[id] == 'Y')));
            });
            table.children('tbody').append(tr);
        });
    }).always(function () {
        $(panel).find(place).empty().append(table);
        ids.forEach(function (id) { libBallHandler(panel, id); });
    });
}
function getjoblibrary(panel, ids, headings) {
    libJobTable(panel, 't_studentlibrary', '#studentlibrary', ids, headings, 'getjoblibrary');
}
// A column for a new item or link in the window's assignment table.
function libAddColumn(panel, tableId, id, title) {
    $(panel).find('#' + tableId + ' tr').each(function (n) {
        if (n === 0) $(this).append(libJobHeading(id, title));
        else $(this).append($('<td>').addClass('td_center td_' + id).append($('<input type="checkbox">').attr('id', 'chk_' + id + '_' + this.id.substring(5))));
    });
    libBallHandler(panel, id);
}
// A file dialog of the settings windows: its texts, its input and its progress.
function libFileDialog(title, intro, label, input, close, ok) {
    return '<div id="fthumb"><p class="p_intro">' + intro + '</p><br><div id="div_file"><label>' + plxHtml(label) + '</label>' +
        '<input type="file" id="' + input + '"></div><div id="labelprogr" style="display:none">' + plxHtml(plxSet.Subindo) + '...</div>' +
        '<progress class="progress" value="0" max="100" style="display:none">' + plxHtml(plxSet.Subindo) + '...</progress></div>';
}
function libMessage(panel, text) {
    $(panel).find('#fthumb').append($('<div class="alert">').text('\u274c ' + text));
}
function libExtension(name) {
    return name.lastIndexOf('.') < 0 ? '' : name.substring(name.lastIndexOf('.') + 1).toLowerCase();
}
function libUpload(panel, action, field, file, progress, done) {
    var form = new FormData();
    form.append(field, file);
    return $.ajax({ url: 'php/plexonLibraryXML.php?action=' + action, type: 'POST', data: form, processData: false, contentType: false,
        xhr: function () {
            var x = $.ajaxSettings.xhr();
            if (x.upload) x.upload.addEventListener('progress', function (e) { if (e.lengthComputable) progress(Math.round(e.loaded * 100 / e.total)); });
            return x;
        }, success: done,
        // The disk had no room for it: nothing of it was stored.
        error: function (x) { if (x.status === 507 && done) done({ disk: true }); } });
}
function uploadDialog(settings) {
    jsPanel.modal.create({ theme: 'light', closeOnEscape: true, position: 'center-top 0 100', contentSize: '350 300', headerTitle: plxHtml(plxSet.txtUpload),
        content: libFileDialog(plxSet.txtUpload, plxHtml(plxSet.txtup1), plxSet.txtArquivo, 'fileup'),
        footerToolbar: '<span id="b_closeup" class="basic_but butLe b_cancel">\u2716 ' + plxHtml(plxSet.libClose) + '</span>' +
            '<span id="b_okup" class="basic_but butRi b_ok">\u2713 ' + plxHtml(plxSet.libOk) + '</span>',
        callback: function (panel) {
            var $p = $(panel);
            $p.find('#b_closeup').on('click', function () { panel.close(); });
            $p.find('#b_okup').on('click', function () {
                var file = $p.find('#fileup')[0].files[0];
                if (!file) { libMessage(panel, plxSet.txtUp2); return; }
                if (['jpg', 'jpeg', 'png', 'pdf', 'webm', 'mp4', 'mp3', 'ogg', 'ogv', 'odt', 'zip', 'ods', 'odp'].indexOf(libExtension(file.name)) < 0) {
                    libMessage(panel, plxSet.txtUp3);
                    return;
                }
                $p.find('#b_closeup, #b_okup, #div_file, .p_intro').hide();
                $p.find('#labelprogr, progress').show();
                libUpload(panel, 'savefile', 'fileup', file, function (percent) {
                    $p.find('progress').val(percent);
                    if (percent >= 100) {
                        $p.find('#labelprogr, progress, #div_file, .p_intro, #fthumb br').remove();
                        if (!$p.find('.loader').length) $p.find('#fthumb').append($('<div class="loader">').text(plxSet.Configurando + '...'));
                    }
                }, function (d) {
                    if (d && d.id != null) {
                        var row = { id: [d.id], folder: [d.folder], text: [''], coment: [''], n_url_to: [d.n_url_to], thumb: [''], active: ['N'],
                            width: [d.width], height: [d.height], da: ['N'], menu: [''] };
                        $(settings).find('#t_library > tbody').append(libRow(row, 0));
                        libAddColumn(settings, 't_studentlibrary', d.id, d.folder);
                        setFunToTable(settings);
                    }
                    panel.close();
                    if (d && d.refused && d.refused.length) showalert(plxSet.libRefused + ' ' + d.refused.join(', '));
                    if (d && d.full) showalert(plxSet.libFull);
                    if (d && d.disk) showalert(plxSet.libDisk);
                });
            });
        } });
}
function thumbDialog(settings, id) {
    var folder = $(settings).find('[id="nfo_' + id + '"]').text();
    jsPanel.modal.create({ theme: 'light', position: 'center-top 0 100', contentSize: '350 300', headerTitle: plxHtml(plxSet.txtMiniatura),
        content: libFileDialog(plxSet.txtMiniatura, plxHtml(plxSet.txtMiniatura1) + ' <b>' + plxHtml(folder) + '</b>', plxSet.txtMiniatura2, 'file'),
        footerToolbar: '<span id="b_close" class="basic_but butLe b_cancel">\u2716 ' + plxHtml(plxSet.libClose) + '</span>' +
            '<span id="b_ok" class="basic_but butRi b_ok">' + plxHtml(plxSet.libOk) + '</span>',
        callback: function (panel) {
            var $p = $(panel);
            $p.find('#b_close').on('click', function () { panel.close(); });
            $p.find('#b_ok').on('click', function () {
                var file = $p.find('#file')[0].files[0];
                if (!file) { libMessage(panel, plxSet.txtMiniatura3); return; }
                if (['jpg', 'jpeg', 'png'].indexOf(libExtension(file.name)) < 0) { libMessage(panel, plxSet.txtMiniatura4); return; }
                $p.find('#b_close, #b_ok, #div_file, .p_intro').hide();
                $p.find('#labelprogr, progress').show();
                libUpload(panel, 'savethumb', 'file', file, function (percent) { $p.find('progress').val(percent); }).always(function (d) {
                    panel.close();
                    if (d && d.full) {
                        showalert(plxSet.libFull);
                        return;
                    }
                    if (d && d.status === 507) {
                        showalert(plxSet.libDisk);
                        return;
                    }
                    // Anything but the stored name is a refusal (a picture the server could not read).
                    if (!d || typeof d.saved !== 'string') {
                        showalert(plxSet.txtMiniatura4);
                        return;
                    }
                    $(settings).find('[id="nth_' + id + '"]').text(d.saved);
                });
            });
        } });
}
function deleteDialog(settings, id, name, link) {
    var footer = '<span id="b_closelib" class="basic_but butLe b_cancel">\u2716 ' + plxHtml(link ? plxSet.sesionClose : plxSet.libClose) + '</span>' +
        '<span id="b_oklib" class="basic_but butRi b_ok">' + (link ? '' : '\u2713 ') + plxHtml(link ? plxSet.sesionAceptar : plxSet.libOk) + '</span>';
    jsPanel.modal.create({ theme: 'danger', closeOnEscape: true, position: 'center-top 0 100', contentSize: '350 200', headerTitle: plxHtml(plxSet.delelib),
        content: '<p class="p_panel">' + plxHtml(plxSet.alertlibPregunta) + ' <b>' + plxHtml(name) + '</b>?</p>', footerToolbar: footer,
        callback: function (panel) {
            $(panel).find('#b_closelib').on('click', function () { panel.close(); });
            $(panel).find('#b_oklib').on('click', function () {
                panel.close();
                libAsk(link ? 'delLink' : 'delLibrary', { nid: id }, function (d) {
                    if (!d || d.id == null) return;
                    $(settings).find('tr[id="tr_' + d.id + '"]').remove();
                    $(settings).find('.td_' + d.id).remove();
                });
            });
        } });
}
// Handlers of the settings tables, each element wired once.
function setFunToTable(panel) {
    var $p = $(panel);
    $p.find('table.table_users > tbody').each(function () {
        if (!$(this).data('sortable')) { $(this).sortable({ items: 'tr[id^="tr_"]' }); $(this).data('sortable', true); }
        else $(this).sortable('refresh');
    });
    $p.find('.cedit').not('.libWired').addClass('libWired').on('touchstart click', function () { $(this).focus(); });
    $p.find('.onlynumber').not('.libNum').addClass('libNum').on('keypress', function (e) {
        var c = String.fromCharCode(e.which);
        if (e.which && !/[0-9\s]/.test(c)) e.preventDefault();
    });
    $p.find('#t_library tr[id^="tr_"]').each(function () {
        var id = this.id.substring(3);
        var folder = $(this).find('[id="nfo_' + id + '"]'), url = $(this).find('[id="nur_' + id + '"]');
        if (folder.text() === url.text()) url.attr('contenteditable', 'false').removeClass('cedit');
    });
    $p.find('.nthumb').not('.libThumb').addClass('libThumb').on('click', function () { thumbDialog(panel, this.id.substring(4)); });
    $p.find('.delLibrary').not('.libDel').addClass('libDel').on('click', function () {
        var id = this.id.substring('delLibrary_'.length);
        deleteDialog(panel, id, $p.find('[id="nfo_' + id + '"]').text(), false);
    });
    $p.find('.delLink').not('.libDel').addClass('libDel').on('click', function () {
        var id = this.id.substring('delLink_'.length);
        deleteDialog(panel, id, $p.find('[id="txt_' + id + '"]').text(), true);
    });
}
