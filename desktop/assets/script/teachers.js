// Logins of teachers are scrambled and may hold characters a selector would read, so rows are
// found by id with getElementById only.
function byId(id) {
    return $(document.getElementById(id));
}
function getTeachers() {
    ask('getTeachers', {}, set_teacher).always(function () { if (vteacher) setAdmin(); });
}
var vteacher = null, vteacherName = [], vtea = [], vteacur = [], vteagru = [];
function set_teacher(d) {
    if (!d || !d.teacher) return;
    teacher = d.teacher; teacherName = d.teacherName; tea = d.tea; teacur = d.cur; teagru = d.gru;
    vteacher = teacher.slice(); vteacherName = teacherName.slice(); vtea = tea.slice(); vteacur = teacur.slice(); vteagru = teagru.slice();
}
function teacherNameOf(login) {
    var at = vteacher.indexOf(login);
    return at < 0 ? login : vteacherName[at];
}
function teacherRow(login, name) {
    return $('<tr>').attr('id', 'tr_' + login).append($('<td class="cedit" contenteditable="true">').attr('id', 'tean_' + login).text(name),
        $('<td class="delTeach">').attr('id', 'delTeach_' + login).append('<p class="basic_but butLe b_cancel plexonArr">b</p>'));
}
function groupRow(id, cells) {
    return $('<tr>').attr('id', id).append(cells[0], $('<td class="cedit">').attr('id', 'tc_' + id.substring(3)).text(cells[1]),
        $('<td class="cedit">').attr('id', 'tg_' + id.substring(3)).text(cells[2]),
        $('<td class="delTeachJoin">').attr('id', 'delTeachJoin_' + id.substring(3)).text('\u2716'));
}
function setAdmin() {
    var content = $('<div>');
    var teachers = $('<table id="t_teacher" class="table_users">').append($('<tr id="trhead">').append($('<th>').text(plxSet.profes), '<th></th>'));
    for (var i = 0; i < vteacher.length; i++) teachers.append(teacherRow(vteacher[i], vteacherName[i]));
    content.append($('<div id="d_teach">').append(teachers));
    content.append($('<div id="d_new">').hide().append(formTitle(plxSet.Engadir, 'o'),
        formField('fusu3', plxSet.tuser, 'text', '', plxSet.ph_nomecompleto),
        formField('fname3', plxSet.NomeCompleto, 'text', '', plxSet.ph_nomecompleto),
        formField('fpass3', plxSet._01Contrasinal, 'password', '', plxSet.ph_01contrasinal)));
    var groups = $('<table id="t_group" class="table_users">').append($('<tr id="tr_head">').append($('<th>').text(plxSet.Profes),
        $('<th>').text(plxSet.Cursos), $('<th>').text(plxSet.Grupos), '<th></th>'));
    for (var j = 0; j < vtea.length; j++)
        groups.append(groupRow('tr_' + vtea[j] + '_' + j, [$('<td class="cedit">').attr('id', 'ttea_' + vtea[j] + '_' + j).text(teacherNameOf(vtea[j])), vteacur[j], vteagru[j]]));
    content.append($('<div id="d_groups">').hide().append(groups, '<p id="but_newgroup" class="butfont butRi">I</p>'));
    var tools = '<p id="set_gru" class="hTool active" title="' + plxHtml(plxSet.Profes) + '">q</p>' +
        '<p id="set_new" class="hTool" title="' + plxHtml(plxSet.Engadir) + '">o</p>' +
        '<p id="set_groups" class="hTool" title="' + plxHtml(plxSet.Grupos) + '">\ud83c\udd30</p>';
    jsPanel.create({ theme: 'info', closeOnEscape: true, position: 'center-top 0 10', contentSize: '550 500', animateIn: 'jsPanelFadeIn',
        headerTitle: plxHtml(plxSet.txtCoordinador), headerToolbar: tools, content: content[0], onwindowresize: false,
        footerToolbar: footerButtons('b_close1', plxSet.sesionClose, 'b_ok1', plxSet.sesionAceptar),
        callback: function (panel) {
            jsPanel.setStyles(panel.content, { fontSize: '1rem' });
            tabs(panel, { set_gru: 'd_teach', set_new: 'd_new', set_groups: 'd_groups' });
            wireSeePassword(panel);
            set_panel_pwd();
            set_teacher_function(panel, $(panel).find('tr'));
            $(panel).find('#but_newgroup').on('click', function () {
                var table = $(panel).find('#t_group');
                var k = table.find('tr').length + 1;
                var last = table.find('tr').last().children();
                var pick = $('<select size="1">').attr('id', 'cb_t' + k);
                for (var t = 0; t < vteacher.length; t++) pick.append($('<option>').attr('value', vteacher[t]).text(vteacherName[t]));
                var row = groupRow('tr_' + k, [$('<td>').append(pick), last.length > 1 ? last.eq(1).text().trim() : '', last.length > 2 ? last.eq(2).text().trim() : '']);
                row.find('#tc_' + k + ', #tg_' + k).attr('contenteditable', 'true');
                row.addClass('newgroup');
                table.append(row);
                set_teacher_function(panel, row);
            });
            $(panel).find('#b_close1').on(jsPanel.pointerup.join(' '), function () { panel.close(); });
            $(panel).find('#b_ok1').on(jsPanel.pointerup.join(' '), function () { teachersAccept(panel); });
        } });
}
// Wires the delete cells of the rows given, once each.
function set_teacher_function(panel, rows) {
    rows.find('.delTeachJoin').on('click', function () { $(this).closest('tr').remove(); });
    rows.find('.delTeach').on('click', function () {
        var login = this.id.substring('delTeach_'.length);
        deskConfirm(plxSet.deleusu, plxSet.alertUsuPregunta + ' ' + teacherNameOf(login) + '?', plxSet.sesionClose, plxSet.sesionAceptar, function () {
            ask('deleteteacher', { user: login }, function (d) { if (done(d)) byId('tr_' + login).remove(); });
        });
    });
}
function teachersAccept(panel) {
    var tab = activeTab(panel);
    if (tab == 'set_gru') {
        var rows = [];
        $(panel).find('#t_teacher td.cedit').each(function () { rows.push([this.id.substring(5), $(this).text().trim()]); });
        if (rows.some(function (r) { return r[1] == ''; })) { showalert(plxSet.erAlldata); return; }
        ask('saveteachers', { ndata: rows }, function (d) { if (done(d)) showok(plxSet.okUsu2); });
        panel.close();
    } else if (tab == 'set_new') {
        var ids = ['fusu3', 'fname3', 'fpass3'];
        var values = ids.map(function (id) { return $(panel).find('#' + id).val(); });
        if (values.indexOf('') >= 0) {
            showalert(plxSet.erAlldata);
            ids.forEach(function (id, i) { if (values[i] == '') $(panel).find('#' + id).focus(); });
            return;
        }
        if (!passwordGood(values[2])) { showalert(plxSet.pwd_inicio); $(panel).find('#fpass3').focus(); return; }
        ask('savenewteacher', { user: values[0], name: values[1], pass: values[2] }, function (d) {
            if (d && d.ok === false) { showalert(d.error === 'full' ? plxSet.usersFull : plxSet.pwd_inicio); return; }
            if (!done(d)) return;
            vteacher.push(d.teacher); vteacherName.push(d.teacherName);
            var row = teacherRow(d.teacher, d.teacherName);
            $(panel).find('#t_teacher').append(row);
            set_teacher_function(panel, row);
            showok('<b>' + plxHtml(values[0]) + '</b> ' + plxHtml(plxSet.okUsu), true);
        });
        ids.forEach(function (id) { $(panel).find('#' + id).val(''); });
    } else {
        var list = [];
        var missing = false;
        $(panel).find('#t_group tr').not('#tr_head').each(function () {
            var cells = $(this).children();
            var login = $(this).hasClass('newgroup') ? cells.eq(0).find('select').val() : this.id.substring(3, this.id.lastIndexOf('_'));
            var row = [login || '', cells.eq(1).text().trim(), cells.eq(2).text().trim()];
            if (row.indexOf('') >= 0) missing = true;
            list.push(row);
        });
        if (missing) { showalert(plxSet.erAlldata); return; }
        ask('saveteachergroup', { ndata: list }, function (d) { if (done(d)) showok(plxSet.okUsu2); });
        panel.close();
    }
}
