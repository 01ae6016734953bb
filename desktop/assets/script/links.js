function print_dalink(d) {
    if (!d || !d.id) return;
    link_url = d.n_url_to.map(libText); link_w = d.width.slice(); link_h = d.height.slice();
    link_txt = d.text.map(libText); link_ht = d.ht.slice(); link_pu = d.pu.slice();
    deskItems(d, { icon: 'adlink_', iconClass: 'div_adlink', entry: 'mlink_', entryMark: 'submenulink', group: 'subsub_', groupClass: 'subsubmenulink',
        box: 'ssm_', boxClass: 'ssm', boxLeft: '0', list: '#linkMenu', menuName: function (m) { return libText(m).trim(); }, open: openlink });
}
function openlink(i) {
    if (document.getElementById('link' + i + 'Panel')) return;
    var url = (link_ht[i] == 'Y' ? 'https://' : 'http://') + link_url[i];
    if (link_pu[i] == 'Y') {
        window.open(url, 'pu_' + i, 'width=' + link_w[i] + ',height=' + link_h[i] + ',resizable=1');
        return;
    }
    var frame = document.createElement('iframe');
    frame.setAttribute('src', url);
    frame.setAttribute('title', link_txt[i] == null ? '' : String(link_txt[i]));
    frame.style.width = '100%';
    frame.style.height = '100%';
    frame.setAttribute('frameborder', '0');
    jsPanel.create({ id: 'link' + i + 'Panel', theme: 'light', closeOnEscape: true, position: 'center-top 0 100',
        contentSize: link_w[i] + ' ' + link_h[i], animateIn: 'jsPanelFadeIn', headerTitle: plxHtml(link_txt[i]), content: frame,
        onwindowresize: false, callback: function (panel) { jsPanel.setStyles(panel.content, { fontSize: '1rem' }); } });
}
function getLinks() {
    if (userType != 'admin' || document.getElementById('lnkPanel')) return;
    libAsk('getLinks', {}, dopanel_links);
}
function linkRow(d, i) {
    var id = d.id[i];
    return $('<tr>').attr('id', 'tr_' + id).append(libCell('txt_' + id, d.text[i], '', true), libBox('ht_' + id, d.ht[i]),
        libCell('url_' + id, d.n_u[i], '', true), libBox('act_' + id, d.active[i]), libCell('nth_' + id, d.thumb[i], 'nthumb'),
        libBox('da_' + id, d.da[i]), libCell('wi_' + id, d.width[i], 'onlynumber', true), libCell('he_' + id, d.height[i], 'onlynumber', true),
        libBox('pu_' + id, d.pu[i]), libCell('menu_' + id, d.menu[i], '', true), libDelete('delLink_' + id, 'delLink'));
}
function dopanel_links(d) {
    if (!d || !d.id || document.getElementById('lnkPanel')) return;
    var table = $('<table id="t_link" class="table_users">').append($('<tbody>').append(libHeading([plxSet.txtTexto, 'https://', plxSet.txturl,
        plxSet.txtActivar, plxSet.txtMiniatura, plxSet.txtad, plxSet.txtAncho, plxSet.txtalto, plxSet.popUp, plxSet.txtmenu, '']).attr('id', 'trhead')));
    for (var i = 0; i < d.id.length; i++) table.children('tbody').append(linkRow(d, i));
    var content = $('<div>').append($('<div id="tablelink">').append(table, $('<p id="but_newlink" class="butfont butRi">').text('I')),
        $('<div id="studentlink">'));
    $('#buttonLnk').hide();
    jsPanel.create({ id: 'lnkPanel', theme: 'info', closeOnEscape: true, position: 'center-top 0 100', panelSize: '850 500', contentSize: '500 275',
        animateIn: 'jsPanelFadeIn', headerTitle: plxHtml(plxSet.linksTitle), contentOverflow: 'scroll', onwindowresize: true, content: content[0],
        headerToolbar: '<p id="set_links" class="hTool active" title="' + plxHtml(plxSet.linkSetUp) + '">N</p>' +
            '<p id="set_alulinks" class="hTool" title="' + plxHtml(plxSet.Alumnado) + '">q</p>',
        footerToolbar: '<span id="b_closeCFG" class="basic_but butLe b_cancel">\u2716 ' + plxHtml(plxSet.sesionClose) + '</span>' +
            '<span id="b_okCFG" class="basic_but butRi b_ok">\u2713 ' + plxHtml(plxSet.sesionAceptar) + '</span>',
        onclosed: function () { $('#buttonLnk').show(); },
        callback: function (panel) {
            var $p = $(panel);
            getjoblink(panel, d.id, d.text);
            $p.find('#studentlink').hide();
            libTabs($p, '#set_links', '#set_alulinks', '#tablelink', '#studentlink');
            $p.find('#b_closeCFG').on('click', function () { $('#buttonLnk').show(); panel.close(); });
            $p.find('#b_okCFG').on('click', function () { saveLinksWindow(panel); });
            $p.find('#but_newlink').on('click', function () {
                var top = 0;
                $p.find('#t_link tr[id^="tr_"]').each(function () { var n = parseInt(this.id.substring(3), 10); if (n > top) top = n; });
                var id = top + 1;
                var row = { id: [id], text: [''], ht: ['N'], n_u: [''], active: ['N'], thumb: [''], da: ['N'], width: [plxSet.valAncho],
                    height: [plxSet.valalto], pu: ['N'], menu: [''] };
                $p.find('#t_link > tbody').append(linkRow(row, 0));
                libAddColumn(panel, 't_studentlink', id, String(id));
                setFunToTable(panel);
            });
            setFunToTable(panel);
        } });
}
function getjoblink(panel, ids, headings) {
    libJobTable(panel, 't_studentlink', '#studentlink', ids, headings, 'getjoblink');
}
function saveLinksWindow(panel) {
    var rows = [];
    var blank = 0;
    $(panel).find('#t_link tr[id^="tr_"]').each(function (order) {
        var $r = $(this);
        var id = $r.children().first().attr('id').substring(4);
        var box = function (prefix) { return $r.find('[id="' + prefix + id + '"]').prop('checked') ? 'Y' : 'N'; };
        var row = [id, libRead($r, 'txt_', id), libRead($r, 'url_', id), libRead($r, 'nth_', id), box('act_'),
            libRead($r, 'wi_', id), libRead($r, 'he_', id), String(order), box('da_'), box('ht_'), box('pu_'), libRead($r, 'menu_', id)];
        if (!row[1].trim() || !row[2].trim() || !row[5].trim() || !row[6].trim()) { showalert(plxSet.erAlldata); blank++; }
        rows.push(row);
    });
    if (blank) return;
    var assigned = libAssignments(panel);
    panel.close();
    $('#buttonLnk').show();
    libAsk('saveLinks', { ndata: rows, nstulib: assigned }).always(function () { show_da(); });
}
