//{{CREDIT}}
var currentDay, currentMonth, currentYear, activeDay, activeMonth, activeYear, userType;
{{NAMES}}
{{SETTINGS}}
var noteEvents = 'touchstart click';
// The page's token goes with every request, so that the server knows the request comes from this page.
$.ajaxSetup({ headers: { 'X-Plexon-Token': $('meta[name="plexon-token"]').attr('content') || '' } });
{{FILTER}}
// The desktop page around this one: its user type and the teacher's pupils.
function fromDesktop(name) {
    try {
        return window.parent !== window ? window.parent[name] : undefined;
    } catch (e) {
        return undefined;
    }
}
function noteAsk(action, data, done) {
    return $.ajax({ url: 'plexonNotesXML.php', type: 'POST', dataType: 'json', data: $.extend({ action: action }, data),
                    success: done,
                    error: function (request) { if (request.status === 507) noteRefused(request.responseJSON); } });
}
function noteChanged(d) {
    return !!d && d.ok === true;
}
// A note the server has no room for: the writer keeps as many as the site allows, and the disk
// holds what it has room for.
function noteRefused(d) {
    if (!d || (d.refused !== 'full' && d.refused !== 'disk')) return;
    jsPanel.hint.create({ position: 'center-top 0 15 down', contentSize: '330 auto', theme: 'danger filledlight',
                          headerTitle: $('<span>').text(nSet.errorTitle).html(),
                          content: $('<p id="noteRefused">').css('margin', '10px')
                              .text(d.refused === 'disk' ? nSet.diskFull : nSet.notesFull)[0] });
}
function noteColour(colour) {
    return /^#[0-9a-fA-F]{6}$/.test(String(colour)) ? String(colour) : '';
}
function noteButton(id, classes, glyph, title) {
    var b = $('<p>').addClass(classes).text(glyph);
    if (id) b.attr('id', id);
    if (title) b.attr('title', title);
    return b;
}
function two(n) {
    return (n < 10 ? '0' : '') + n;
}
// yyyy-mm-dd of a day, as date fields hold it.
function isoDay(d, m, y) {
    return y + '-' + two(m) + '-' + two(d);
}
function todayIso() {
    return new Date().toISOString().substring(0, 10);
}
// yyyy-mm-dd to dd/mm/yyyy; '' for an empty field.
function isoToNoteDay(value) {
    var parts = String(value || '').split('-');
    return parts.length === 3 ? parts[2] + '/' + parts[1] + '/' + parts[0] : '';
}
// The d/m/y text as a day, or null when it is no date.
function readDay(text) {
    var parts = String(text == null ? '' : text).split('/');
    if (parts.length !== 3 || !parts.every(function (p) { return /^\d{1,4}$/.test(p); })) return null;
    var d = parseInt(parts[0], 10), m = parseInt(parts[1], 10), y = parseInt(parts[2], 10);
    if (m < 1 || m > 12 || d < 1 || d > daysInMonth(m, y)) return null;
    return { d: d, m: m, y: y };
}
function dateField(id, value) {
    var max = new Date(activeYear + 1, activeMonth - 1, activeDay);
    return $('<input type="date">').attr({ id: id, min: isoDay(activeDay, activeMonth, activeYear),
        max: isoDay(max.getDate(), max.getMonth() + 1, max.getFullYear()) }).val(value || '');
}
function sizeToText() {
    this.size = Math.max(this.value.length, (this.placeholder || '').length, 1);
}

$(document).ready(function () {
    userType = fromDesktop('userType');
    var table = $('<table id="tableN">');
    var head = $('<tr>');
    head.append($('<td id="bdownMonth" class="butArrow">').append(noteButton('', 'butfontN', 'A')));
    head.append($('<td id="monthName" colspan="5">').append('<p></p>'));
    head.append($('<td id="bupMonth" class="butArrow">').append(noteButton('', 'butfontN', 'C')));
    table.append(head);
    var initials = $('<tr id="lineDays">');
    nameInitials.forEach(function (t, i) {
        initials.append($('<td>').toggleClass('sunDay', i === 6).text(t));
    });
    table.append(initials);
    for (var r = 1; r <= 6; r++) {
        var row = $('<tr>');
        for (var c = 1; c <= 7; c++) row.append($('<td>').attr('id', 'd' + c + '_' + r));
        table.append(row);
    }
    var foot = $('<tr>');
    foot.append($('<td id="bdownYear" class="butArrow">').append(noteButton('', 'butfontN', 'A')));
    foot.append($('<td id="yearName" colspan="5">').append('<p></p>'));
    foot.append($('<td id="bupYear" class="butArrow">').append(noteButton('', 'butfontN', 'C')));
    table.append(foot);
    $('#plexonMain').append($('<div id="calendarMain">').append($('<div id="calendarClick">').append(table)))
        .append('<div id="headerDay"></div>').append('<div id="notesDay"></div>')
        .append($('<div id="footerNotes">').append(noteButton('butPrevDay', 'butNote bLeft', 'A', nSet.diaAntes))
            .append(noteButton('butNextDay', 'butNote bLeft', 'C', nSet.diaDespois))
            .append(noteButton('addNote', 'butNote green bRight', 'P', nSet.engadirNota)));

    // Bound once for the life of the page: a redraw never adds a handler.
    $('#butPrevDay').on(noteEvents, function (e) { e.preventDefault(); downDay(); });
    $('#butNextDay').on(noteEvents, function (e) { e.preventDefault(); upDay(); });
    function moveMonth(step) {
        currentMonth += step;
        if (currentMonth < 1) { currentMonth = 12; currentYear--; }
        if (currentMonth > 12) { currentMonth = 1; currentYear++; }
    }
    function calendarArrow(id, change) {
        $('#' + id).on(noteEvents, function (e) {
            e.preventDefault();
            change();
            activeDay = 0;
            makeCalendar(1, currentMonth, currentYear);
        });
    }
    calendarArrow('bdownMonth', function () { moveMonth(-1); });
    calendarArrow('bupMonth', function () { moveMonth(1); });
    calendarArrow('bdownYear', function () { currentYear--; });
    calendarArrow('bupYear', function () { currentYear++; });
    $('#tableN').on(noteEvents, 'td.activeDay', function (e) {
        e.preventDefault();
        if (/(^|\s)n_\d+/.test(this.className)) moveMonth(1);
        else if (/(^|\s)p_\d+/.test(this.className)) moveMonth(-1);
        activeDay = parseInt($(this).text(), 10);
        activeMonth = currentMonth;
        activeYear = currentYear;
        makeCalendar(1, currentMonth, currentYear);
        $('#calendarClick').slideToggle('fast');
        $('#butShowCalendar').text('J');
    });
    $('#headerDay').on(noteEvents, '#butShowCalendar', function (e) {
        e.preventDefault();
        $('#calendarClick').slideToggle('fast');
        $(this).text($(this).text() == 'J' ? 'I' : 'J');
    });
    $('#addNote').on(noteEvents, function (e) { e.preventDefault(); newNote(); });
    loadNotes();
});

// Today, with the calendar put away.
function loadNotes() {
    $('#calendarClick').hide();
    var now = new Date();
    currentDay = activeDay = now.getDate();
    currentMonth = activeMonth = now.getMonth() + 1;
    currentYear = activeYear = now.getFullYear();
    makeCalendar(1, currentMonth, currentYear);
}

function makeCalendar(day, m, y) {
    currentMonth = m;
    currentYear = y;
    var first = weekDay('1/' + m + '/' + y);
    if (first === 0) first = 7;
    var days = daysInMonth(m, y);
    var before = daysInMonth(m === 1 ? 12 : m - 1, m === 1 ? y - 1 : y);
    function cell(position, number, classes) {
        var el = document.getElementById('d' + (position % 7 + 1) + '_' + (Math.floor(position / 7) + 1));
        el.className = classes;
        el.innerHTML = '';
        $('<p>').text(number).appendTo(el);
    }
    for (var n = 1; n <= days; n++) {
        var at = first - 2 + n;
        cell(at, n, 'd_' + n + (at % 7 === 6 ? ' sunDay activeDay' : ' monthDay activeDay') + (n == activeDay ? ' selectDay' : ''));
    }
    for (var k = 1, at2 = first - 1 + days; at2 < 42; k++, at2++) cell(at2, k, 'n_' + k + ' otherMonth activeDay');
    for (var p = first - 2, number = before; p >= 0; p--, number--) cell(p, number, 'p_' + number + ' otherMonth activeDay');
    var now = new Date();
    if (m === now.getMonth() + 1 && y === now.getFullYear()) $('#tableN .d_' + now.getDate()).addClass('currentDay');
    $('#yearName p').text(y);
    $('#monthName p').text(nameMonths[m - 1]);
    if (activeDay == 0) {
        $('#headerDay, #footerNotes, #notesDay').hide();
        return;
    }
    $('#headerDay').empty().append(noteButton('butShowCalendar', 'butNote bLeft', 'J', nSet.mostraCalendario))
        .append($('<p id="headerDayDate">').text(nameDays[weekDay(activeDay + '/' + activeMonth + '/' + activeYear)] + ', ' +
                                                activeDay + ' ' + nameMonths[activeMonth - 1] + ' ' + activeYear));
    $('#headerDay, #footerNotes, #notesDay').show();
    showNotes();
}

// 0 Sunday to 6 Saturday of a d/m/y text; null when it has not three parts.
function weekDay(text) {
    var parts = String(text).split('/');
    if (parts.length !== 3) return null;
    var d = parseInt(parts[0], 10), m = parseInt(parts[1], 10), y = parseInt(parts[2], 10);
    var common = [0, 3, 3, 6, 1, 4, 6, 2, 5, 0, 3, 5], leap = [0, 3, 4, 0, 2, 5, 0, 3, 6, 1, 4, 6];
    var isLeap = (y % 4 === 0 && y % 100 !== 0) || y % 400 === 0;
    var b = y - 1;
    var january = (1 + 5 * (b % 4) + 4 * (b % 100) + 6 * (b % 400)) % 7;
    return (january + (isLeap ? leap : common)[m - 1] + d - 1) % 7;
}
function daysInMonth(m, y) {
    return new Date(y, m, 0).getDate();
}
function rgba2hex(colour) {
    var parts = String(colour).match(/^rgba?\(\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)/i);
    if (!parts) return '';
    return '#' + parts.slice(1, 4).map(function (v) { return ('0' + Math.min(255, parseInt(v, 10)).toString(16)).slice(-2); }).join('');
}

function downDay() {
    activeDay--;
    if (activeDay < 1) {
        activeMonth--;
        if (activeMonth < 1) { activeMonth = 12; activeYear--; }
        activeDay = daysInMonth(activeMonth, activeYear);
    }
    makeCalendar(1, activeMonth, activeYear);
}
function upDay() {
    activeDay++;
    if (activeDay > daysInMonth(activeMonth, activeYear)) {
        activeDay = 1;
        activeMonth++;
        if (activeMonth > 12) { activeMonth = 1; activeYear++; }
    }
    makeCalendar(1, activeMonth, activeYear);
}

function newNote() {
    var teacher = userType == 'admin';
    $('#addNote').hide();
    $('#newItem').remove();
    var card = $('<div id="newItem" class="note">').appendTo('#notesDay');
    var picker = $('<input type="color" id="colorNote" class="cNote">');
    var title = $('<input type="text" id="title" class="ctitle">').attr('placeholder', nSet.itemNota1);
    card.append($('<div id="f_head">').append(picker).append($('<label>').text('\u279c ')).append(title));
    card.append('<br>').append($('<textarea id="coment" class="ccoment" rows="4" cols="50">').attr('placeholder', nSet.itemNota2));
    if (teacher) {
        card.append(noteButton('n_users', 'forusers butNote bLeft', 'q')).append('<p id="n_list"></p>');
        card.append($('<p id="p_type" class="ctype">').append($('<label for="type">').text(nSet.itemNota3))
            .append('<input type="checkbox" id="type">'));
    }
    card.append(noteButton('cancelBut', 'bDeleNote butNote bLeft red', 'E'))
        .append(noteButton('okBut', 'bEditNote butNote green', 'g'))
        .append($('<p class="noteDate bRight">').text(nSet.ItemAta + '  ').append(dateField('dateNote', todayIso())))
        .append(noteButton('delBut', 'bDeleNote butNote bLeft ref', 'b', nSet.borrarText).hide())
        .append(noteButton('editBut', 'bEditNote butNote green', 'P').hide());
    card.find('input[type=text]').on('input keyup', sizeToText).each(sizeToText);
    picker.val(rgba2hex(card.css('background-color')) || '#ffffff');
    picker.on('input change', function () { card.css('background-color', this.value); });
    $('#n_users').on(noteEvents, function (e) { e.preventDefault(); recipientsWindow(document.getElementById('n_list')); });
    $('#cancelBut').on(noteEvents, function (e) { e.preventDefault(); card.remove(); $('#addNote').show(); });
    $('#okBut').on(noteEvents, function (e) {
        e.preventDefault();
        var end = $('#dateNote').val() || todayIso();
        var list = $.trim($('#n_list').text());
        var kind = $('#type').is(':checked') ? '1' : (teacher && list !== '' ? '2' : '0');
        noteAsk('saveNote', { text: title.val(), coment: $('#coment').val(), color: picker.val(),
                              start: activeDay + '/' + activeMonth + '/' + activeYear, end: isoToNoteDay(end), to: list,
                              type: kind },
                function (d) {
                    if (!d || !/^P\d+$/.test(String(d.id))) {
                        noteRefused(d);
                        return;
                    }
                    card.find('[id]').addBack().each(function () { this.id = this.id + '_' + d.id; });
                    card.find('input, textarea').prop('readonly', true);
                    card.find('.cNote, .red, .green').not('[id^=editBut]').remove();
                    loadNotes();
                });
        $('#addNote').show();
    });
}

var listing = 0;
function showNotes() {
    var asked = ++listing;
    noteAsk('listNote', { actdate: activeDay + '/' + activeMonth + '/' + activeYear }, function (d) {
        // Only the answer for the day now shown.
        if (asked !== listing || !d || !$.isArray(d.id)) return;
        $('#notesDay').empty();
        $('#addNote').hide();
        for (var i = 0; i < d.id.length; i++) drawNote(d, i);
        $('#addNote').show();
    });
}

function drawNote(d, i) {
    var id = String(d.id[i]);
    if (!/^\d+$/.test(id)) return;
    var teacher = userType == 'admin';
    var own = d.type[i] == 0 || teacher;
    var colour = noteColour(d.color[i]);
    var card = $('<div class="note">').attr('id', 'nI_' + id).appendTo('#notesDay');
    if (colour) card.css('background-color', colour);
    if (own) {
        card.append(noteButton('n_users_' + id, 'forusers butNote bLeft', 'q'))
            .append($('<p>').attr('id', 'n_list_' + id).text(' ' + (d.sendTo[i] || '')))
            .append($('<input type="color" class="cNote">').attr('id', 'colorNote_' + id).val(colour || '#ffffff'));
    }
    var end = readDay(d.end[i]);
    if (own && (end || teacher)) {
        card.append($('<p class="noteDate bRight">').text(nSet.ItemAta + ' ')
            .append(dateField('dateNote_' + id, end ? isoDay(end.d, end.m, end.y) : '')));
    } else if (end) {
        card.append($('<p class="bRight">').text(nSet.ItemAta + ' ' + d.end[i]));
    }
    card.append($('<p class="ctitle" contenteditable="false">').attr('id', 'title_' + id).html(plxNoteHtml(d.text[i])))
        .append($('<p class="ccoment" contenteditable="false">').attr('id', 'coment_' + id).html(plxNoteHtml(d.coment[i])));
    if (teacher) {
        card.append($('<p class="ctype">').append($('<label>').attr('for', 'type_' + id).text(nSet.itemNota3))
            .append($('<input type="checkbox" disabled>').attr('id', 'type_' + id).prop('checked', d.type[i] == 1)));
    }
    if (own) {
        card.append(noteButton('delBut_' + id, 'bDeleNote butNote bLeft ref', 'b', nSet.borrarText)
                        .on(noteEvents, function (e) { e.preventDefault(); fDeleteNote(this); }))
            .append(noteButton('editBut_' + id, 'bEditNote butNote green', 'P')
                        .on(noteEvents, function (e) { e.preventDefault(); fEditNote(this); }));
        // Each recipients button opens the window for its own note.
        $(document.getElementById('n_users_' + id)).on(noteEvents, function (e) {
            e.preventDefault();
            recipientsWindow(document.getElementById('n_list_' + id));
        });
    }
    card.append('<div class="clear"></div>');
}

// The teacher's pupils, by class, to choose the recipients of a note; target is the list paragraph.
function recipientsWindow(target) {
    if (document.getElementById('b_oknote')) return;
    var users = fromDesktop('users') || [], names = fromDesktop('names') || [];
    var curs = fromDesktop('curs') || [], grus = fromDesktop('grus') || [];
    var chosen = $(target).text();
    var content = $('<div>').append($('<p class="ptit">').text(nSet.borrarText2)).append('<br>');
    var table = $('<table style="width:100%;border:none">').appendTo(content);
    var group = null;
    for (var i = 0; i < users.length; i++) {
        var user = String(users[i]), cur = String(curs[i] == null ? '' : curs[i]), gru = String(grus[i] == null ? '' : grus[i]);
        if (group !== cur + '\n' + gru) {
            group = cur + '\n' + gru;
            table.append($('<tr class="tr_group">').attr('id', 'tr_' + cur + '_' + gru)
                .append($('<td colspan="3">').append($('<b>').text(cur + ' ' + gru))));
        }
        table.append($('<tr class="tr_user">').attr('id', 'tr_' + user).addClass(cur + '_' + gru)
            .append($('<td>').text(' \u25a0 ').append($('<b>').text(names[i] == null ? '' : String(names[i])))
                .append(document.createTextNode(' (' + user + ')')))
            .append($('<td>').attr('id', 'check_' + user).append($('<input type="checkbox">').attr('id', 'chk_' + user)
                .prop('checked', chosen.indexOf(' ' + user + ',') >= 0))));
    }
    var footer = $('<div>').append($('<span id="b_closen" class="basic_but butLe b_cancel">').text('\u2716 ' + nSet.sesionClose2))
        .append($('<span id="b_oknote" class="basic_but butRi b_ok">').text('\u2713 ' + nSet.sesionAceptar2));
    jsPanel.modal.create({ theme: 'mdb-elegant', closeOnEscape: true, position: 'center-top 0 10', contentSize: '450 500',
        animateIn: 'jsPanelFadeIn', headerTitle: $('<span>').text(nSet.borrarText1).html(), onwindowresize: false,
        content: content[0], footerToolbar: footer.html(),
        callback: function (panel) {
            jsPanel.setStyles(panel.content, { fontSize: '1rem' });
            $(panel).find('#b_closen').on(jsPanel.pointerup.join(' '), function () { panel.close(); });
            $(panel).find('#b_oknote').on(jsPanel.pointerup.join(' '), function () {
                var list = '';
                $(panel.content).find('input[type=checkbox]:checked').each(function () {
                    if (this.id.indexOf('chk_') === 0) list += ' ' + this.id.substring(4, 44) + ',';
                });
                $(target).text(list);
                panel.close();
            });
        } });
}

function fDeleteNote(button) {
    var id = button.id.substring('delBut_'.length).replace(/^P/, '');
    var title = $(document.getElementById('title_' + id)).html();
    var content = $('<div>').append($('<p>').text('\u00bf ' + nSet.Edit27 + ' ').append($('<b>').html(plxNoteHtml(title)))
        .append(document.createTextNode('?'))).append('<br>');
    var footer = $('<div>').append($('<span id="b_closen" class="basic_but butLe b_cancel">').text('\u2716 ' + nSet.sesionClose1))
        .append($('<span id="b_okn" class="basic_but butRi b_ok">').text('\u2713 ' + nSet.sesionAceptar1));
    jsPanel.modal.create({ theme: 'danger', closeOnEscape: true, position: 'center-top 0 100', contentSize: '350 200',
        animateIn: 'jsPanelFadeIn', headerTitle: $('<span>').text(nSet.Edit23).html(), content: content[0],
        footerToolbar: footer.html(),
        callback: function (panel) {
            $(panel).find('#b_closen').on(jsPanel.pointerup.join(' '), function () { panel.close(); });
            $(panel).find('#b_okn').on(jsPanel.pointerup.join(' '), function () {
                panel.close();
                // The day is shown again once the server has deleted the note.
                noteAsk('deleteNote', { id: id }, function (d) { if (noteChanged(d)) showNotes(); });
            });
        } });
}

function fEditNote(button) {
    var id = button.id.substring('editBut_'.length).replace(/^P/, '');
    var card = $(document.getElementById('nI_' + id));
    var del = $(document.getElementById('delBut_' + id)), edit = $(button);
    var picker = $(document.getElementById('colorNote_' + id));
    var title = $(document.getElementById('title_' + id)), coment = $(document.getElementById('coment_' + id));
    var date = $(document.getElementById('dateNote_' + id)), kind = $(document.getElementById('type_' + id));
    var list = $(document.getElementById('n_list_' + id));
    del.hide();
    edit.hide();
    $('#addNote').hide();
    var cancel = noteButton('cancelButEdit', 'bDeleNote butNote bLeft red', 'E').appendTo(card);
    var ok = noteButton('okButEdit', 'bEditNote butNote green', 'g').appendTo(card);
    var was = { colour: picker.val(), background: card.css('background-color'), title: title.html(), coment: coment.html(),
                date: date.val(), list: list.text(), kind: kind.prop('checked') };
    picker.on('input.edit change.edit', function () { card.css('background-color', this.value); });
    title.attr('contenteditable', 'true');
    coment.attr('contenteditable', 'true');
    kind.prop('disabled', false);
    function done() {
        del.show();
        edit.show();
        $('#addNote').show();
        cancel.remove();
        ok.remove();
        picker.off('.edit');
    }
    cancel.on(noteEvents, function (e) {
        e.preventDefault();
        picker.val(was.colour);
        card.css('background-color', was.background);
        title.html(was.title).attr('contenteditable', 'false');
        coment.html(was.coment).attr('contenteditable', 'false');
        date.val(was.date);
        list.text(was.list);
        kind.prop('checked', was.kind).prop('disabled', true);
        done();
    });
    ok.on(noteEvents, function (e) {
        e.preventDefault();
        var userlist = list.text();
        var type = $.trim(userlist) !== '' ? '2' : (kind.is(':checked') ? '1' : '0');
        noteAsk('editNote', { id: id, text: title.html(), coment: coment.html(), color: picker.val(), type: type,
                              userlist: userlist, end: isoToNoteDay(date.val()) },
                function (d) {
                    if (noteChanged(d)) done();
                    else noteRefused(d);
                });
    });
}
