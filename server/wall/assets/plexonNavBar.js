// The navigation bar of a wall page: a start button in one corner that unfolds a strip of
// buttons (login, add, refresh, full screen, logout), the login dialog and the frame of the
// page's entry dialog. Texts from the editor arrive in plxBar as plain strings and are put into
// the page as text. Every change the page asks of the server carries the session's token.
var isFull = false;
var isLog = false;
var plxToken = '';
// Why the page takes no new entry of the user now, as the server last said ("UpMaxUpload": her
// own limit, "ItemMaxUpload": the page's); '' while it takes one.
var plxFull = '';

// A POST to a server script of the page; done gets the parsed answer, refused the answer of a
// request the server refused (null when it gave none).
function plxPost(script, fields, done, synchronous, refused) {
    $.ajax({ url: script, type: 'POST', data: fields, dataType: 'json', async: !synchronous,
             headers: plxToken ? { 'X-Plexon-Token': plxToken } : {},
             success: function (answer) { if (done) done(answer); },
             error: function (request) { if (refused) refused(request.responseJSON || null); } });
}

// The user the back end's login answer names becomes the page's: her name, her rights and the
// session's token.
function plxTakeUser(answer) {
    userN = answer.usu; userName = answer.nom; userGru = answer.gru; userCur = answer.cur;
    userType = answer.typ; userTeacher = answer.tea === true; plxToken = answer.tok || '';
    isLog = true;
    $('#modal-content').removeClass('widthAuto').addClass('widthFix');
}

// A browser that already holds a session of the site (she logged in before the page was
// reloaded) opens the page logged in. Without one the back end answers with its login page, no
// user. done runs once the answer is in, logged in or not.
function plxResumeSession(done) {
    $.ajax({ url: 'php/plexonXML.php', type: 'GET', data: { action: 'login' }, dataType: 'json',
             success: function (answer) { if (answer && answer.usu) plxTakeUser(answer); },
             complete: done });
}

// The page opens with what the user may see: the entries at once to anybody on a public page,
// else to a user whose session the page resumes. A visitor of a page that is not public is told
// that she must log in, with the login at hand, rather than shown an empty page.
function plxOpenWall() {
    plxResumeSession(function () {
        if (isLog || plxBar.open) getJob();
        else plxLoginNotice();
    });
}

function plxLoginNotice() {
    var notice = $('<div id="plxLoginFirst" role="status"></div>')
        .append($('<p></p>').text(plxBar.loginFirst));
    notice.append($('<button type="button" id="plxLoginFirstBut"></button>').text(plxBar.logIn));
    $('#plexonAct').before(notice);
    plxOn('plxLoginFirstBut', plxLoginDialog);
}

// Called by the login page in the login dialog once the user is logged in: the page takes her
// from the back end and loads what she may see.
function closeIFrame() {
    plxHideDialog();
    $('#plxLoginFirst').remove();
    $.ajax({ url: 'php/plexonXML.php', type: 'GET', data: { action: 'login' }, dataType: 'json', async: false,
             success: plxTakeUser });
    $('#loginBut').hide();
    isLog = true;
    getJob();
}

function plxButton(id, glyph, title, classes) {
    return $('<button type="button"></button>').attr('id', id).attr('title', title || '')
        .addClass(classes || 'butfont butLe').text(glyph);
}

function plxPlace(element, corner, values) {
    var css = { position: 'fixed', 'z-index': 998 };
    var horizontal = corner.indexOf('R') >= 0 ? 'right' : 'left';
    var vertical = corner.indexOf('B') >= 0 ? 'bottom' : 'top';
    css[horizontal] = values[0] + 'px';
    css[vertical] = values[1] + 'px';
    if (values.length > 2) { css.width = values[2] + 'px'; css.height = values[3] + 'px'; }
    element.css(css);
}

function createBar() {
    var bar = $('<div id="plxNavBar"></div>');
    var left = plxBar.corner === 'TL' || plxBar.corner === 'BL';
    var top = plxBar.corner === 'TL' || plxBar.corner === 'TR';
    plxPlace(bar, plxBar.corner, [left ? 2 : 0, top ? 2 : 0]);
    bar.append(plxButton('startBut', 'i', plxBar.start));
    $('#plexonMain').append(bar);
    $('#startBut').on('touchstart click', function (e) { e.preventDefault(); plxToggleStrip(); });
}

function plxFoldStrip(after) {
    var strip = $('#plxNB');
    if (!strip.length) return;
    var size = plxBar.vertical ? { height: 0 } : { width: 0 };
    strip.stop(true).animate(size, 100, function () { strip.remove(); if (after) after(); });
    $('#startBut').text('i');
}

function plxToggleStrip() {
    // At a limit the add button stays and says which; with no answer it goes.
    if (isLog) plxPost('php/plexonXML.php', { action: 'canSave', type: '0', nameUser: '' }, function (a) {
        plxFull = a && a.status !== 'Ok' && plxBar.limits[a.reason] ? a.reason : '';
        if (!a || (a.status !== 'Ok' && !plxFull)) $('#editBut').remove();
    });
    if ($('#plxNB').length) { plxFoldStrip(); return; }
    $('#startBut').text('E');
    var strip = $('<div id="plxNB"></div>');
    var left = plxBar.corner === 'TL' || plxBar.corner === 'BL';
    var top = plxBar.corner === 'TL' || plxBar.corner === 'TR';
    if (plxBar.vertical) plxPlace(strip, plxBar.corner, [left ? 2 : 0, 40, 35, 0]);
    else plxPlace(strip, plxBar.corner, [left ? 40 : 30, top ? 2 : 0, 0, 35]);
    strip.css('overflow', 'hidden');
    if (!isLog) {
        strip.append(plxButton('loginBut', 'U', plxBar.user));
    } else {
        strip.append($('<div id="pusN" class="butfont butLe"></div>')
            .append($('<span id="usN" title=""></span>').text(userN)));
        strip.append(plxButton('editBut', 'P', plxBar.edit));
    }
    strip.append(plxButton('refreshBut', 'Z', plxBar.reload));
    // The recorder's teachers have their table after the refresh button.
    if (isLog && plxBar.teacher !== undefined && typeof userTeacher !== 'undefined' && userTeacher)
        strip.append(plxButton('teacherBut', 'r', plxBar.teacher));
    if (plxBar.full) strip.append(plxButton('fullBut', 'H', plxBar.fullScreen));
    if (isLog) strip.append(plxButton('closeS', 'z', plxBar.close));
    $('#plexonMain').append(strip);
    var length = plxBar.length;
    if (isLog) length = plxBar.vertical ? $('#pusN').outerWidth() + plxBar.length + 40
                                        : $('#pusN').outerWidth() + plxBar.length;
    strip.animate(plxBar.vertical ? { height: length } : { width: length }, 500);
    plxBindStrip();
}

function plxOn(id, handler) {
    $('#' + id).on('touchstart click', function (e) { e.preventDefault(); handler(); });
}

function plxBindStrip() {
    plxOn('loginBut', plxLoginDialog);
    plxOn('refreshBut', plxRefreshClick);
    plxOn('fullBut', plxFullScreen);
    plxOn('closeS', plxLogout);
    plxOn('editBut', function () { if (plxFull) plxLimitDialog(plxFull); else plxNewEntry(); });
    plxOn('teacherBut', function () { plxFoldStrip(); showTeacherTable(); });
}

// Shows the dialog box with what was put into it; a click on the backdrop closes it.
function plxShowDialog() {
    $('#modal-content, #modal-background').addClass('active');
    $('#modal-background').off('click').on('click', plxHideDialog);
}

function plxHideDialog() {
    $('#modal-content, #modal-background').removeClass('active');
}

function plxCentre(top) {
    var box = $('#modal-content');
    var main = $('#plexonMain');
    box.css({ top: (top === undefined ? 50 : top) + 'px',
              left: Math.max(0, (main.width() - box.outerWidth()) / 2) + 'px' });
}

function plxLoginDialog() {
    var box = $('#modal-content').empty().css('height', 'auto').removeClass('widthFix').addClass('widthAuto');
    var login = $('<div id="divLogin"></div>');
    login.append($('<div id="modalTit"></div>').text(plxBar.loginTitle));
    login.append($('<iframe id="if_login" width="640" height="400" frameborder="0" src="php/plexonLogin.php"></iframe>')
        .attr('title', plxBar.loginFrame));
    box.append(login);
    plxShowDialog();
    plxFoldStrip();
    box.draggable();
    plxCentre();
}

function plxRefreshClick() {
    if (!plxBar.refresh) { getJob(); return; }
    if (isRefresh) {
        clearInterval(interval);
        isRefresh = false;
        $('#refreshBut').css('background-color', 'red');
    } else {
        isRefresh = true;
        interval = setInterval(typeof plxPoll === 'function' ? plxPoll : getJob, 5000);
        $('#refreshBut').css('background-color', $('.butfont').first().css('background-color'));
        getJob();
    }
}

function plxFullScreen() {
    var body = document.body;
    if (!isFull) {
        var ask = body.requestFullscreen || body.webkitRequestFullscreen || body.mozRequestFullScreen || body.msRequestFullscreen;
        if (ask) ask.call(body);
        isFull = true;
    } else {
        var leave = document.exitFullscreen || document.webkitExitFullscreen || document.mozCancelFullScreen || document.msExitFullscreen;
        if (leave) leave.call(document);
        isFull = false;
    }
}

function plxLogout() {
    plxPost('php/plexonAjaxLogin.php', { action: 'logout' }, function (answer) {
        if (!answer || answer.status !== 'logout') return;
        isLog = false;
        plxToken = '';
        $('#startBut').click();
        getJob();
        if (plxBar.reopen) window.location.href = 'index.php';
    });
}

// The error box of the entry dialog; at most one shows.
// An entry the server refused: the dialog stays open with what was typed, says so (a disk with no
// room as such) and may be
// sent again.
function plxEntryRefused(answer) {
    $('#oKBut, #editExitB').show();
    plxEntryError(answer && answer.refused === 'disk' ? plxBar.diskFull : plxBar.refused);
}

// What the page says of a limit ("UpMaxUpload", "ItemMaxUpload"): the author's message where the
// page has one, and what the limit is and who can raise it, in the page's language.
function plxLimitTexts(why) {
    var own = typeof plxEntry !== 'undefined' ? plxEntry[why === 'UpMaxUpload' ? 'userFull' : 'wallFull'] : '';
    return own ? [own, plxBar.limits[why]] : [plxBar.limits[why]];
}

// An entry a limit refused: the dialog stays open with what was typed and says why.
function plxEntryLimit(why) {
    plxFull = why;
    $('#oKBut, #editExitB').show();
    plxEntryError(plxLimitTexts(why));
}

// The message box of the dialog: a text, or the lines of a list of texts.
function plxAlert(texts) {
    var message = $('<p id="errorMen"></p>');
    $.each($.isArray(texts) ? texts : [texts], function (i, text) {
        if (i > 0) message.append('<br>');
        message.append(document.createTextNode(text));
    });
    return $('<div id="alertDiv"></div>').append($('<p id="alertIco"></p>').text('a')).append(message);
}

function plxEntryError(texts) {
    $('#alertDiv').remove();
    $('#datos_form').append(plxAlert(texts));
}

// What the add button opens at a limit: why the page takes no entry of hers now.
function plxLimitDialog(why) {
    var box = $('#modal-content').empty().css('height', 'auto');
    box.append($('<div id="modalTit"></div>').text(plxBar.edit));
    box.append($('<div id="datos_form" role="alert"></div>').append(plxAlert(plxLimitTexts(why))));
    box.append('<div class="clear"></div>');
    box.append($('<div id="modalBar"></div>').append(plxButton('cancelBut', 'E', plxBar.dismiss, 'butfont butLe red')));
    plxFoldStrip();
    plxCentre();
    plxShowDialog();
    $('#cancelBut').on('touchstart click', function (e) { e.preventDefault(); plxHideDialog(); });
}

// The frame of the entry dialog: fields (a function that fills the element it gets) and
// accept (called with the title, trimmed, when it is not empty).
function plxEntryDialog(texts, fields, accept) {
    var box = $('#modal-content').empty().css({ height: 'auto', width: texts.width + 'px' });
    box.append($('<div id="modalTit"></div>').text(texts.title));
    var form = $('<form id="entraDatos" class="formLogin" method="post" enctype="multipart/form-data"></form>');
    form.append($('<div id="traballos"></div>').append($('<p></p>').text(texts.intro)));
    var data = $('<div id="datos_form"></div>');
    fields(data);
    form.append(data);
    form.on('submit', function (e) { e.preventDefault(); });
    box.append($('<div id="area_form"></div>').append(form)).append('<div class="clear"></div><div class="clear"></div>');
    var bar = $('<div id="modalBar"></div>');
    bar.append(plxButton(texts.cancelId || 'cancelBut', 'E', texts.cancelTitle, 'butfont butLe red'));
    bar.append(plxButton(texts.acceptId || 'oKBut', 'g', texts.acceptTitle, 'butfont butRi green'));
    box.append(bar);
    if (texts.centre !== false) plxCentre();
    plxShowDialog();
    $('#' + (texts.cancelId || 'cancelBut')).on('touchstart click', function (e) { e.preventDefault(); plxHideDialog(); });
    box.draggable({ handle: '#modalTit' });
    $('#titulo, #descricion, #fileinput').on('touchstart click', function () { $(this).select(); });
    $('#' + (texts.acceptId || 'oKBut')).on('touchstart click', function (e) {
        e.preventDefault();
        $('#alertDiv').remove();
        var title = $('#titulo').val();
        if ($.trim(title) === '') {
            plxEntryError(plxEntry.error);
            $('#titulo').focus();
            return;
        }
        accept(title);
    });
}

// A labelled field of the entry dialog.
function plxField(into, id, name, label, input) {
    into.append($('<label></label>').attr('for', name).text(label));
    into.append(input.attr('id', id).attr('name', id));
    into.append('<div class="clear"></div>');
}
