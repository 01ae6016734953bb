// A form field: label, input and, for a password, the switch that shows it.
function formField(id, label, type, value, placeholder) {
    var field = $('<div class="formfield">');
    field.append($('<label>').attr('for', id).text(label).append('<span></span>'));
    var input = $('<input class="aweform" required>').attr({ type: type, id: id, name: id, placeholder: placeholder }).val(value || '');
    field.append($('<div class="inputs">').append(input));
    if (type == 'password') field.append($('<p class="seepwd">Q</p>'));
    return field;
}
function formTitle(text, symbol) {
    return $('<div class="formtitle">').text(text).append($('<span class="plexonArr">').text(' ' + symbol));
}
function footerButtons(cancelId, cancel, okId, ok) {
    return '<span id="' + cancelId + '" class="basic_but butLe b_cancel">\u2716 ' + plxHtml(cancel) + '</span>' +
        '<span id="' + okId + '" class="basic_but butRi b_ok">\u2713 ' + plxHtml(ok) + '</span>';
}
function wireSeePassword(panel) {
    $(panel).find('.seepwd').on('click', function () {
        var input = $(this).closest('.formfield').find('input');
        input.attr('type', input.attr('type') == 'password' ? 'text' : 'password');
    });
}
// The rules a password must meet: the items the page shows.
function passwordChecks(value) {
    return { length: value.length >= plxSet.minPassword, letter: /[A-Za-z]/.test(value), capital: /[A-Z]/.test(value), number: /[0-9]/.test(value) };
}
function passwordGood(value) {
    var checks = passwordChecks(value);
    return $('#fpass_info li').toArray().every(function (item) { return checks[item.id] === true; });
}
function set_panel_pwd() {
    $('input[type=password]').off('.pwd').on('keyup.pwd', function () {
        var at = $(this).offset();
        var checks = passwordChecks($(this).val());
        $('#fpass_info li').each(function () { $(this).toggleClass('valid', checks[this.id] === true).toggleClass('invalid', checks[this.id] !== true); });
        $('#fpass_info').css({ top: (at.top + 40) + 'px', left: (at.left - 100) + 'px' }).show();
    }).on('blur.pwd', function () {
        $('#fpass_info').css({ top: '-1000px', left: '0px' }).hide();
    });
}
function tabs(panel, pages) {
    $(panel).find('.hTool').on('click', function () {
        $(panel).find('.hTool').removeClass('active');
        $(this).addClass('active');
        var show = pages[this.id];
        $.each(pages, function (tab, page) { $(panel).find('#' + page).toggle(page == show); });
    });
}
function activeTab(panel) {
    return $(panel).find('.hTool.active').attr('id');
}
function goadminusers() {
    var content = $('<div>');
    content.append($('<div id="d_own">').append(formTitle(userName, 'U'),
        formField('fname', plxSet.NomeCompleto, 'text', userName, plxSet.ph_nomecompleto),
        formField('fpass', plxSet._01Contrasinal, 'password', '', plxSet.ph_01contrasinal),
        formField('fpassold', plxSet.currentPassword, 'password', '', '')));
    var tools = '<p id="set_user" class="hTool active" title="' + plxHtml(plxSet.txtBPD) + '">U</p>';
    var pages = { set_user: 'd_own' };
    if (userType == 'admin') {
        content.append($('<div id="d_stu">').hide().append(create_tableusu()));
        content.append($('<div id="d_new">').hide().append(formTitle(plxSet.tnewUsu, 'o'),
            formField('fusu3', plxSet.tuser, 'text', '', plxSet.ph_nomecompleto),
            formField('fname3', plxSet.tfullname, 'text', '', plxSet.ph_nomecompleto),
            formField('fpass3', plxSet._01Contrasinal, 'password', '', plxSet.ph_01contrasinal),
            formField('fcur3', plxSet.tcur, 'text', '', plxSet.ph_nomecompleto),
            formField('fgru3', plxSet.tgru, 'text', '', plxSet.ph_nomecompleto)));
        tools += '<p id="set_gru" class="hTool" title="' + plxHtml(plxSet.Alumnado) + '">q</p>' +
            '<p id="set_new" class="hTool" title="' + plxHtml(plxSet.tnewUsu) + '">o</p>';
        pages.set_gru = 'd_stu';
        pages.set_new = 'd_new';
    }
    // Short of a small window's height, so that the buttons below stay inside it.
    var height = Math.max(200, Math.min(500, window.innerHeight - 240));
    jsPanel.create({ theme: 'info', closeOnEscape: true, position: 'center-top 0 100', contentSize: '550 ' + height, animateIn: 'jsPanelFadeIn',
        headerTitle: plxHtml(plxSet.txtPersonalData), headerToolbar: tools, content: content[0], onwindowresize: false,
        footerToolbar: footerButtons('b_close1', plxSet.datosClose, 'b_ok1', plxSet.datosAceptar),
        callback: function (panel) {
            jsPanel.setStyles(panel.content, { fontSize: '1rem' });
            tabs(panel, pages);
            wireSeePassword(panel);
            set_panel_pwd();
            set_tr_function(panel);
            $(panel).find('#b_close1').on(jsPanel.pointerup.join(' '), function () { panel.close(); });
            $(panel).find('#b_ok1').on(jsPanel.pointerup.join(' '), function () { ownAccept(panel); });
        } });
}
function ownAccept(panel) {
    var tab = activeTab(panel);
    if (tab == 'set_user') {
        var name = $(panel).find('#fname'), pass = $(panel).find('#fpass');
        if (name.val() != userName) {
            if (name.val() == '') { showalert(plxSet.ph_nomecompleto); name.focus(); return; }
            savefield(actualuser, 'uName', name.val(), userType, 0);
        }
        if (pass.val() != '') {
            if (!passwordGood(pass.val())) { showalert(plxSet.pwd_inicio); pass.focus(); return; }
            // The server changes one's own password only with the current one.
            var current = $(panel).find('#fpassold');
            if (current.val() == '') { showalert(plxSet.ph_nomecompleto); current.focus(); return; }
            savefield(actualuser, 'uPass', pass.val(), userType, 0, current.val());
        }
        panel.close();
    } else if (tab == 'set_new') {
        var ids = ['fusu3', 'fname3', 'fpass3', 'fcur3', 'fgru3'];
        var values = ids.map(function (id) { return $(panel).find('#' + id).val(); });
        if (values.indexOf('') >= 0) {
            showalert(plxSet.alertUsu);
            ids.forEach(function (id, i) { if (values[i] == '') $(panel).find('#' + id).focus(); });
            return;
        }
        if (users.indexOf(values[0]) >= 0) { showalert(plxSet.erAlldata); return; }
        if (!passwordGood(values[2])) { showalert(plxSet.pwd_inicio); $(panel).find('#fpass3').focus(); return; }
        savenewuser(userName, values[0], values[1], values[2], values[3], values[4], panel);
        ids.forEach(function (id) { $(panel).find('#' + id).val(''); });
    }
}
function savenewuser(teacherName, login, name, password, cur, gru, panel) {
    ask('savenewuser', { teacher: teacherName, n_user: login, n_nameuser: name, n_pwd: password, n_cur: cur, n_gru: gru }, function (d) {
        if (d && d.ok === false) { showalert(d.error === 'full' ? plxSet.usersFull : plxSet.pwd_inicio); return; }
        if (!done(d)) return;
        showok('<b>' + plxHtml(login) + '</b> ' + plxHtml(plxSet.okUsu), true);
        users.push(login); names.push(name); curs.push(cur); grus.push(gru);
        refreshStudents(panel);
    });
}
function refreshStudents(panel) {
    $(panel).find('#d_stu').empty().append(create_tableusu());
    set_tr_function(panel);
}
function create_tableusu() {
    var table = $('<table class="table_users">');
    var head = $('<tr>');
    [plxSet.tuser, plxSet.tfullname, plxSet.tcur, plxSet.tgru].forEach(function (t) { head.append($('<th>').text(t)); });
    table.append(head);
    for (var i = 0; i < users.length; i++)
        table.append($('<tr class="tr_usu">').append($('<td>').text(users[i]), $('<td>').text(names[i]), $('<td>').text(curs[i]), $('<td>').text(grus[i])));
    return table;
}
function set_tr_function(panel) {
    $(panel).find('#d_stu tr.tr_usu').on('click', function () {
        var i = users.indexOf($(this).children().first().text());
        if (i >= 0) edituser(i, panel);
    });
}
function edituser(i, owner) {
    var content = $('<div>').append(formTitle(users[i] + ' - ' + names[i], 'U'),
        formField('fname2', plxSet.NomeCompleto, 'text', names[i], plxSet.ph_nomecompleto),
        formField('fpass2', plxSet._01Contrasinal, 'password', '', plxSet.ph_01contrasinal),
        formField('fcur2', plxSet.tcur, 'text', curs[i], plxSet.emptyField),
        formField('fgru2', plxSet.tgru, 'text', grus[i], plxSet.emptyField));
    var footer = '<span id="b_del" class="basic_but butLe b_cancel"><span class="plexonArr">b</span> ' + plxHtml(plxSet.deleusu) + '</span>' +
        footerButtons('b_close2', plxSet.datosClose, 'b_ok2', plxSet.datosAceptar);
    jsPanel.modal.create({ theme: 'info', closeOnEscape: true, position: 'center-top 0 100', panelSize: '550 500', contentSize: '500 275',
        headerTitle: plxHtml(plxSet.Alumnado), content: content[0], footerToolbar: footer,
        callback: function (panel) {
            jsPanel.setStyles(panel.content, { fontSize: '1rem' });
            wireSeePassword(panel);
            set_panel_pwd();
            $(panel).find('#b_close2').on(jsPanel.pointerup.join(' '), function () { panel.close(); });
            $(panel).find('#b_ok2').on(jsPanel.pointerup.join(' '), function () { studentAccept(panel, i, owner); });
            $(panel).find('#b_del').on(jsPanel.pointerup.join(' '), function () {
                deskConfirm(plxSet.deleusu, plxSet.alertUsuPregunta + ' ' + names[i] + '?', plxSet.datosClose, plxSet.datosAceptar,
                    function () { panel.close(); deleteuser(i, owner); });
            });
        } });
}
function studentAccept(panel, i, owner) {
    var login = users[i];
    var fields = [['fname2', 'uName', names, plxSet.ph_nomecompleto], ['fcur2', 'uCur', curs, plxSet.alertUsu1], ['fgru2', 'uGru', grus, plxSet.alertUsu2]];
    for (var f = 0; f < fields.length; f++) {
        var input = $(panel).find('#' + fields[f][0]);
        if (input.val() == fields[f][2][i]) continue;
        if (input.val() == '') { showalert(fields[f][3]); input.focus(); return; }
        savefield(login, fields[f][1], input.val(), userType, 1);
        fields[f][2][i] = input.val();
    }
    var pass = $(panel).find('#fpass2');
    if (pass.val() != '') {
        if (!passwordGood(pass.val())) { showalert(plxSet.ph_01contrasinal); pass.focus(); return; }
        savefield(login, 'uPass', pass.val(), userType, 1);
    }
    refreshStudents(owner);
    panel.close();
}
function deleteuser(i, owner) {
    var login = users[i];
    ask('deleteuser', { user: login }, function (d) {
        if (!done(d)) return;
        showok('<b>' + plxHtml(login) + '</b> ' + plxHtml(plxSet.okUsu1), true);
        var at = users.indexOf(login);
        if (at >= 0) { users.splice(at, 1); names.splice(at, 1); curs.splice(at, 1); grus.splice(at, 1); }
        refreshStudents(owner);
    });
}
// Success is told only once the server has said the change was made.
function savefield(user, field, value, utype, typeUs, current) {
    var data = { user: user, field: field, val: value, utype: utype, typeUs: typeUs };
    if (current !== undefined) data.current = current;
    ask('editField', data, function (d) {
        if (d && d.ok === false) { showalert(d.error == 'current' ? plxSet.wrongPassword : plxSet.pwd_inicio); return; }
        if (!done(d)) return;
        if (field == 'uName') {
            showok('<b>' + plxHtml(value) + '</b> ' + plxHtml(plxSet.okUsu2), true);
            if (typeUs == 0) { userName = value; $('#usuIdName').text(userType == 'alu' ? pupilCaption(value) : value); }
        } else if (field == 'uPass') {
            showok(plxSet.okUsu2);
        }
    });
}
