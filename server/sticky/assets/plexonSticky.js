// The sticky-notes wall: reads the notes, draws them as free notes or under tabs by the first
// letter of their titles, lets the author of a note (and teachers) change and delete it.
// Stored texts reach the page as text only.
var userN, userName, userGru, userCur, userType;
var userTeacher = false;
var allJobs = [];
var zIndex = 0;
var interval = null;
var isRefresh = false;
var vecTab = [];
var selTab = '';

function plxEscape(text) {
    return String(text === undefined || text === null ? '' : text).replace(/[&<>"']/g, function (c) {
        return { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' }[c];
    });
}

function plxFold(text, full) {
    var folded = String(text).toLowerCase()
        .replace(/[áàâă]/g, 'a').replace(/[éèêë]/g, 'e').replace(/[íìîï]/g, 'i')
        .replace(/[óòô]/g, 'o').replace(/[úùûü]/g, 'u');
    return full ? folded.replace(/ñ/g, 'nzz').replace(/ç/g, 'czz') : folded;
}

function normalize(text) {
    return plxFold(text, false);
}

// A note's date ("d-m-Y H:i:s" when made, "d/m/Y H:i:s" once edited; walls written before
// the time was kept hold the day alone) as a text that sorts in time order.
function plxDateKey(text) {
    var parts = String(text === undefined || text === null ? '' : text)
        .match(/^\s*(\d{1,2})[-\/](\d{1,2})[-\/](\d{4})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?)?/);
    if (!parts) return '';
    var two = function (n) { return ('0' + (n || '0')).slice(-2); };
    return parts[3] + two(parts[2]) + two(parts[1]) + two(parts[4]) + two(parts[5]) + two(parts[6]);
}

// The day a note shows: its date without the time.
function plxShownDate(text) {
    return String(text === undefined || text === null ? '' : text).split(/\s+/)[0];
}

function sortResults(list, key, ascending) {
    list.sort(function (a, b) {
        var x = key === 'dat' ? plxDateKey(a[key]) : plxFold(a[key], true);
        var y = key === 'dat' ? plxDateKey(b[key]) : plxFold(b[key], true);
        var order = x > y ? 1 : x < y ? -1 : 0;
        return ascending ? order : -order;
    });
}

// The tab of a title: its first letter without its accent, upper case; every title that does
// not begin with a letter shares the tab "#".
function plxTabLetter(title) {
    var first = normalize(String(title).charAt(0)).toUpperCase();
    return /^\p{L}$/u.test(first) ? first : '#';
}

// The class of a tab's notes, made only of safe characters.
function plxTabClass(letter) {
    if (letter === 'Ñ') return 'N1_tab';
    if (letter === 'Ç') return 'C1_tab';
    if (letter === '#') return 'X0_tab';
    return /^[A-Z]$/.test(letter) ? letter + '_tab' : 'U' + letter.codePointAt(0) + '_tab';
}

function plxMayChange(note) {
    return isLog && (note.usu === userN || userTeacher);
}

function showTabs() {
    $('#plexonAct .note, #plexonAct .marco').hide();
    $('#plexonAct .' + plxTabClass(selTab)).show();
    $('#tabs li').removeAttr('id');
    $('#tabs a').each(function () {
        if ($(this).data('letter') === selTab) $(this).parent().attr('id', 'current');
    });
}

function plxNoteHtml(note, i) {
    var footer = plxSticky.tabs ? plxSticky.tabDate || plxSticky.tabAuthor
                                : plxSticky.date || plxSticky.author;
    var withDate = plxSticky.tabs ? plxSticky.tabDate : plxSticky.date;
    var withAuthor = plxSticky.tabs ? plxSticky.tabAuthor : plxSticky.author;
    var foot = (withDate ? plxEscape(plxShownDate(note.dat)) : '') + (withDate && withAuthor ? ' - ' : '') +
               (withAuthor ? plxEscape(note.usu) : '');
    if (plxSticky.tabs) {
        return '<div id="note' + i + '" class="note ' + plxTabClass(plxTabLetter(note.tit)) +
               '" style="z-index:1"><span id="pal' + i + '" class="palabra"><b>' + plxEscape(note.tit) +
               ':</b> ' + plxEscape(note.des) + '</span>' +
               (footer ? '<span id="aut' + i + '" class="author">' + foot + '</span>' : '') + '</div>';
    }
    return '<div id="note' + i + '" class="note" style="z-index:1;background-color:' + plxEscape(note.cBa) +
           ';border:1px solid ' + plxEscape(note.cBo) + '"><div id="pal' + i + '" class="palabra">' +
           plxEscape(note.tit) + '</div><div id="descri' + i + '" class="descri">' + plxEscape(note.des) +
           '</div>' + (footer ? '<div id="aut' + i + '" class="author">' + foot + '</div>' : '') + '</div>';
}

function getJob(synchronous) {
    $.ajax({ url: 'php/plexonPublic.php', type: 'POST', data: { action: 'getJob' }, dataType: 'json',
             async: !synchronous, success: plxDrawWall });
}

function plxDrawWall(answer) {
    if (!$.isArray(answer)) return;
    var act = $('#plexonAct').empty();
    sortResults(answer, plxSticky.order, true);
    if (answer.length) allJobs = answer;
    var html = '';
    if (plxSticky.tabs) {
        vecTab = [];
        $.each(answer, function (i, note) {
            var letter = plxTabLetter(note.tit);
            if (vecTab.indexOf(letter) < 0) vecTab.push(letter);
        });
        html += '<ul id="tabs">';
        $.each(vecTab, function (i, letter) {
            html += '<li><a href="#" class="atab" id="' + plxTabClass(letter).replace('_tab', '_atab') +
                    '" data-letter="' + plxEscape(letter) + '">' + plxEscape(letter) + '</a></li>';
        });
        html += '</ul>';
    }
    $.each(answer, function (i, note) {
        var framed = plxMayChange(note);
        var tabClass = plxSticky.tabs ? ' ' + plxTabClass(plxTabLetter(note.tit)) : '';
        if (framed) html += '<div class="marco' + tabClass + '">';
        html += plxNoteHtml(note, i);
        if (framed)
            html += '<div class="divNoteBut"><button type="button" id="del' + i +
                    '" class="butLe butNote" title="">b</button><button type="button" id="edit' + i +
                    '" class="butLe butNote" title="">P</button></div></div>';
    });
    act.html(html);
    if (plxSticky.tabs && answer.length) {
        if (selTab === '' || vecTab.indexOf(selTab) < 0) selTab = vecTab[0];
        showTabs();
        $('#tabs a').on('touchstart click', function (e) {
            e.preventDefault();
            selTab = $(this).data('letter');
            showTabs();
        });
    }
    $.each(answer, function (i, note) {
        if (!plxMayChange(note)) return;
        $('#del' + i).on('touchstart click', function (e) { e.preventDefault(); plxDeleteDialog(allJobs[i]); });
        $('#edit' + i).on('touchstart click', function (e) { e.preventDefault(); plxEditDialog(allJobs[i]); });
    });
    $('#plexonAct .note').each(function () {
        zIndex = Math.max(zIndex, parseInt($(this).css('z-index'), 10) || 0);
    });
    make_draggable($('#plexonAct .note'));
}

function make_draggable(elements) {
    elements.draggable({ containment: 'parent', start: function () { zIndex++; $(this).css('z-index', zIndex); } });
}

function plxDeleteDialog(note) {
    var box = $('#modal-content').empty().css({ width: 'auto', height: 'auto' });
    box.append($('<div id="modalTit"></div>').text(plxSticky.deleteTitle));
    box.append($('<div id="modalBody"></div>').append('<br>').append(document.createTextNode(plxSticky.deleteText + ' '))
        .append($('<b></b>').text(note.tit + '?')).append('<br><br>'));
    var bar = $('<div id="modalBar"></div>');
    bar.append(plxButton('cancelBut', 'E', plxEntry.cancel, 'butfont butLe red'));
    bar.append(plxButton('delBut', 'g', plxEntry.accept, 'butfont butRi green'));
    box.append(bar);
    plxShowDialog();
    box.draggable({ handle: '#modalTit' });
    $('#cancelBut').on('touchstart click', function (e) { e.preventDefault(); plxHideDialog(); });
    $('#delBut').on('touchstart click', function (e) {
        e.preventDefault();
        delJob(note.usu, note.tit, note.dat);
        plxHideDialog();
    });
}

function plxEditDialog(note) {
    plxEntryDialog({ title: plxEntry.title, intro: plxEntry.intro, width: 600, centre: false,
                     cancelId: 'editCancelBut', acceptId: 'editExitB',
                     acceptTitle: plxEntry.accept, cancelTitle: plxEntry.cancel },
                   function (data) { plxNoteFields(data, note); },
                   function (title) {
        var colours = plxNoteColours();
        var refused = updateItem(note.tit, note.usu, title, $('#descricion').val(), colours.back, colours.border);
        getJob();
        if (refused) plxEntryRefused();
        else plxHideDialog();
    });
}

function delJob(user, title, date) {
    if (user !== userN && !userTeacher) return;
    plxPost('php/plexonXML.php', { action: 'deleteItem', tit: title, nameUser: user, dat: date }, null, true);
    getJob();
}

// Whether the server refused the change.
function updateItem(oldTitle, user, title, description, back, border) {
    if (user !== userN && !userTeacher) return false;
    var refused = false;
    plxPost('php/plexonXML.php', { action: 'updateItem', oldItem: $.trim(oldTitle), item: title, com: description,
                                   cBack: back, cBorder: border, nameUser: user },
            function (answer) { refused = !!answer && answer.status === 'Error'; }, true,
            function () { refused = true; });
    return refused;
}

function touchHandler(event) {
    var touch = event.changedTouches && event.changedTouches[0];
    var kinds = { touchstart: 'mousedown', touchmove: 'mousemove', touchend: 'mouseup' };
    if (event.type === 'touchcancel' || !touch) { event.preventDefault(); return; }
    var mouse = new MouseEvent(kinds[event.type], { bubbles: true, cancelable: true, view: window, detail: 1,
        screenX: touch.screenX, screenY: touch.screenY, clientX: touch.clientX, clientY: touch.clientY, button: 0 });
    touch.target.dispatchEvent(mouse);
    event.preventDefault();
}

$(document).ready(function () {
    ['touchstart', 'touchmove', 'touchend', 'touchcancel'].forEach(function (kind) {
        document.addEventListener(kind, touchHandler, true);
    });
    createBar();
    plxOpenWall();
    if (plxSticky.refreshSeconds > 0) {
        isRefresh = true;
        interval = setInterval(getJob, plxSticky.refreshSeconds * 1000);
    }
});
