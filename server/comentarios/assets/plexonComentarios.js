// {{CREDIT}}
// Script of the comments page: draws the threads, logs users in through the login frame and
// lets them write, answer, edit, delete and change avatars. Texts and names are inserted as
// text; only the comments themselves, filtered by the server, are inserted as HTML.
var plxTexts = {
    TxtUsuarios: '{{TxtUsuarios}}', loginFrame: '{{loginFrame}}', editarText: '{{editarText}}', recargarText: '{{recargarText}}',
    logoutText: '{{logoutText}}', editPantaComple: '{{editPantaComple}}', logoutText1: '{{logoutText1}}',
    borrarText: '{{borrarText}}', borrarPregunta: '{{borrarPregunta}}', aceptarText: '{{aceptarText}}',
    CancelarText: '{{CancelarText}}', PlaceHolder: '{{PlaceHolder}}',
    textoCambiarAvatar: '{{textoCambiarAvatar}}', ArquivoText: '{{ArquivoText}}',
    debesdesubirarquivo: '{{debesdesubirarquivo}}', debedeserjpg: '{{debedeserjpg}}',
    tooLong: '{{tooLong}}', pageFull: '{{pageFull}}', removed: '{{removed}}', shareFull: '{{shareFull}}',
    diskFull: '{{diskFull}}', notSaved: '{{notSaved}}'
};
// The server refuses a longer comment (bytes of its markup, pictures included).
var plxCommentBytes = {{COMMENT_BYTES}};
var plxLang = '{{LANG}}';
var plxPrivate = {{PRIVATE}};
var plxAvatars = {{AVATARS}};
var isLog = false, act_User = '', act_Name = '', act_Cur = '', act_Gru = '', act_Type = '';
var parentD = '', userDEL = '';
var plxAvatarVersion = Date.now();
var plxLastTouch = 0;

// "click" means click and touchstart; the click that follows a touch is not counted twice.
function tap(elements, handler) {
    $(elements).on('click touchstart', function (event) {
        if (event.type === 'touchstart') plxLastTouch = Date.now();
        else if (Date.now() - plxLastTouch < 800) return false;
        return handler.call(this, event);
    });
}

$(document).ready(function () {
    getposts();
    tap('#bedit', function () { loginDialog(); return false; });
    tap('#brecarga', function () { getposts(); return false; });
    if ($('#bfullscreen').length) tap('#bfullscreen', function () { toggleFullScreen(); return false; });
    tap('#modal-background', function () { closeDialog(); return false; });
});

function loginDialog() {
    var content = $('#modal-content').empty();
    var box = $('<div id="divLogin"></div>');
    box.append($('<div id="modalTit" class="ui-widget-header"></div>').text(plxTexts.TxtUsuarios));
    box.append($('<iframe id="if_login" width="640" height="400" frameborder="0"></iframe>')
        .attr({'src': 'php/plexonLogin.php', 'title': plxTexts.loginFrame}));
    content.append(box);
    showDialog();
}

function showDialog() {
    var content = $('#modal-content');
    $('#modal-content, #modal-background').addClass('active');
    var main = $('#main');
    var left = Math.max(0, main.offset().left + (main.outerWidth() - content.outerWidth()) / 2);
    content.css({ top: '50px', left: left + 'px' });
    if ($.fn.draggable) content.draggable({ handle: '#modalTit' });
    if ($.fn.resizable && !content.find('#divLogin').length) content.resizable();
}

function closeDialog() {
    var editor = $('#summernote');
    if (editor.length && editor.data('summernote')) editor.summernote('destroy');
    $('#modal-content, #modal-background').removeClass('active');
    $('#modal-content').empty();
}

// The common dialog: title, body, and a bar with cancel and accept.
function openDialog(title, body, onAccept, acceptId) {
    var content = $('#modal-content').empty();
    var box = $('<div class="ui-widget-content"></div>');
    box.append($('<div id="modalTit" class="ui-widget-header"></div>').text(title));
    box.append(body);
    var bar = $('<div id="modalBar"></div>');
    var cancel = $('<p id="cancelB" class="butfont butLe red">E</p>').attr('title', plxTexts.CancelarText);
    var accept = $('<p class="butfont butRi green">g</p>').attr('id', acceptId || 'oKB')
        .attr('title', plxTexts.aceptarText);
    bar.append(cancel, accept);
    box.append(bar);
    content.append(box);
    tap(cancel, function () { closeDialog(); return false; });
    tap(accept, function () { onAccept.call(this); return false; });
    showDialog();
}

function startEditor(html) {
    var editor = $('#summernote');
    editor.summernote({
        lang: plxLang, placeholder: plxTexts.PlaceHolder, tabsize: 2, height: 350, focus: true,
        dialogsInBody: true,
        toolbar: [
            ['style', ['style']],
            ['font', ['fontsize', 'bold', 'italic', 'underline', 'strikethrough', 'clear', 'superscript', 'subscript']],
            ['color', ['color']],
            ['misc', ['undo', 'redo']],
            ['para', ['ul', 'ol', 'paragraph']],
            ['table', ['hr', 'table']],
            ['insert', ['link', 'picture', 'video']],
            ['view', ['help']]
        ]
    });
    if (html !== undefined) editor.summernote('code', html);
}

function getposts() {
    if (plxPrivate && !isLog) return;
    $.ajax({ url: 'php/plexonAjax.php', type: 'POST', data: { action: 'all' }, dataType: 'json',
             success: function (data) { if ($.isArray(data)) drawScreen(data); } });
}

// The stored comment, already filtered by the server, parsed without running anything and
// stripped once more of what could run.
function commentNodes(html) {
    var doc = new DOMParser().parseFromString('<body>' + String(html) + '</body>', 'text/html');
    $(doc.body).find('script,style,object,embed,form,base,meta,link').remove();
    $(doc.body).find('*').each(function () {
        for (var i = this.attributes.length - 1; i >= 0; i--) {
            var a = this.attributes[i];
            var value = a.value.replace(/[\u0000-\u0020\u007f]+/g, '').toLowerCase();
            if (/^on/i.test(a.name) || value.indexOf('javascript:') === 0 || a.name === 'srcdoc')
                this.removeAttribute(a.name);
        }
    });
    return Array.prototype.slice.call(doc.body.childNodes).map(function (n) {
        return document.importNode(n, true);
    });
}

function mayChange(entry) {
    return (entry.usr !== '' && entry.usr === act_User) || act_Type === 'profe' || act_Type === 'admin';
}

// What is left of a removed user's comment that others answered: nothing of hers, only its place
// above the answers.
function isPlaceholder(entry) {
    return entry.usr === '' && entry.comment === '' && entry.dt === '';
}

function buildEntry(entry, top) {
    var wrap = $('<div class="waveComment"></div>')
        .attr('id', (top ? 'parent_' : 'son_') + entry.id)
        .addClass('com-' + entry.id).addClass(top ? 'p_0' : 'son_' + entry.father);
    var box = $('<div class="comment"></div>').addClass(top ? 'parent' : 'son');
    var placeholder = isPlaceholder(entry);
    if (plxAvatars && !placeholder) {
        var img = $('<img class="c_ava">').attr('alt', entry.usr);
        img.on('error', function () {
            $(this).off('error');
            this.src = 'plexonWorkFiles/avatars/avatar.png';
        });
        img.attr('src', 'plexonWorkFiles/avatars/' + encodeURIComponent(entry.usr) + '.jpg?v=' + plxAvatarVersion);
        box.append($('<div class="commentAvatar"></div>').attr('id', 'avatar_' + entry.usr).append(img));
    }
    var text = $('<div class="commentText"></div>');
    if (placeholder) text.append($('<p class="removed"></p>').text(plxTexts.removed));
    else {
        text.append($('<span class="name"></span>').text(entry.usr + ' - ' + entry.dt));
        text.append(commentNodes(entry.comment));
    }
    box.append(text);
    if (isLog) {
        var tools = $('<div style="float:right"></div>');
        if (mayChange(entry)) {
            tools.append($('<p class="delpost butfontlite butRi">b</p>')
                .attr('id', 'delpost_' + entry.id + '_' + entry.father));
            if (!placeholder)
                tools.append($('<p class="editpost butfontlite butRi">P</p>')
                    .attr('id', 'editpost_' + entry.id + '_' + entry.father));
        }
        tools.append($('<p class="replyLink butfontlite butRi">+</p>').attr('id', 'pluspost_' + entry.id));
        box.append(tools);
    }
    box.append($('<div class="clear"></div>').attr('id', 'pull_' + entry.id));
    wrap.append(box);
    return wrap;
}

function drawScreen(data) {
    var area = $('#commentArea').empty();
    var pending = data.slice();
    var placed = true;
    while (placed && pending.length) {
        placed = false;
        var rest = [];
        for (var i = 0; i < pending.length; i++) {
            var entry = pending[i];
            var father = String(entry.father);
            var parentBox = document.getElementById('parent_' + father);
            var sonBox = document.getElementById('son_' + father);
            if (father === '0') {
                area.append(buildEntry(entry, true));
            } else if (parentBox) {
                $(parentBox).append(buildEntry(entry, false));
                $(document.getElementById('pull_' + father)).text('B');
            } else if (sonBox) {
                $(sonBox).append(buildEntry(entry, false));
            } else {
                rest.push(entry);
                continue;
            }
            placed = true;
        }
        pending = rest;
    }
    bindEntries();
}

function idAfter(element, prefix) {
    return element.id.substring(prefix.length);
}

function toggleAnswers(box, duration) {
    var id = idAfter($(box).closest('.waveComment')[0], 'parent_');
    var answers = $('#commentArea').find('.son_' + id);
    if (duration) answers.toggle(duration); else answers.toggle();
    var pull = $(document.getElementById('pull_' + id));
    if (pull.text() === 'B') pull.text('D');
    else if (pull.text() === 'D') pull.text('B');
}

function bindEntries() {
    tap('#commentArea .comment.parent', function () { toggleAnswers(this, 500); });
    $('#bCloseSesion').off('click touchstart');
    tap('#bCloseSesion', function () {
        $.ajax({ url: 'php/plexonAjaxLogin.php', type: 'POST', data: { action: 'logout' }, dataType: 'json',
                 success: function (answer) {
                     if (answer && answer.status === 'logout') window.location.href = 'index.php';
                 } });
        return false;
    });
    tap('#commentArea .commentAvatar', function () {
        if (!isLog) return;
        var user = this.id.substring(this.id.indexOf('_') + 1);
        if (user !== '' && (user === act_User || act_Type === 'profe' || act_Type === 'admin')) addAvatar(user);
        return false;
    });
    if (isLog) {
        $('#bCloseSesion').show();
        $('#n_user').text(act_Name).show();
        $('#bedit').remove();
        var plus = $('<p id="plusNew" class="butfontlite butRi">+</p>');
        $('#commentArea').append($('<div></div>').append(plus));
        tap(plus, function () { addNew(0, '0', act_User); return false; });
        $('.commentAvatar').css('cursor', 'pointer');
        tap('#commentArea .replyLink', function () {
            addNew(0, idAfter(this, 'pluspost_'), act_User);
            return false;
        });
        tap('#commentArea .editpost', function () {
            var parts = this.id.split('_');
            editComment(parts[2], parts[1], act_User);
            return false;
        });
        tap('#commentArea .delpost', function () {
            var parts = this.id.split('_');
            delComment(parts[2], parts[1], act_User);
            return false;
        });
    } else {
        $('#n_user').hide();
        $('#bCloseSesion').hide();
        $('#commentArea .comment.parent').each(function () { toggleAnswers(this, 0); });
        $('.commentAvatar').css('cursor', 'default');
    }
}

function closeIFrame() {
    closeDialog();
    $.ajax({ url: 'php/plexonAjaxLogin.php', type: 'GET', data: { action: 'login' }, dataType: 'json',
             success: function (user) {
                 if (!user || typeof user.usu !== 'string' || user.usu === '') return;
                 act_User = user.usu; act_Name = user.nom || ''; act_Cur = user.cur || '';
                 act_Gru = user.gru || ''; act_Type = user.typ || '';
                 // Every later request that changes data carries the session's token.
                 if (typeof user.tok === 'string') $.ajaxSetup({ headers: { 'X-Plexon-Token': user.tok } });
                 isLog = true;
                 getposts();
             } });
}

function afterWrite() {
    getposts();
    closeDialog();
}

// The editor's markup, or null (with the message shown in the dialog) when it is too long.
function editorCode() {
    var html = $('#summernote').summernote('code');
    if (new TextEncoder().encode(html).length <= plxCommentBytes) return html;
    refusal(plxTexts.tooLong);
    return null;
}

function refusal(text) {
    $('#modal-content .plx-limit').remove();
    $('#modalBar').before($('<div class="plx-limit" role="alert"></div>').text(text));
}

// A write the server refused by a bound, or could not store (a full disk said as such): its
// reason in the dialog.
function refused(request) {
    if (request.status === 403) written(request.responseText);
    else if (request.status === 507) refusal(plxTexts.diskFull);
    else refusal(plxTexts.notSaved);
}

// After a write: the server's refusal in the dialog, or the page drawn again.
function written(answer) {
    if (answer === 'long') refusal(plxTexts.tooLong);
    else if (answer === 'full') refusal(plxTexts.pageFull);
    else if (answer === 'share') refusal(plxTexts.shareFull);
    else afterWrite();
}

function addNew(where, parent, user) {
    parentD = String(parent);
    userDEL = user;
    openDialog(plxTexts.logoutText1, $('<div id="summernote"></div>'), function () {
        var code = editorCode();
        if (code === null) return;
        $.ajax({ url: 'php/plexonAjax.php', type: 'POST', dataType: 'text',
                 data: { action: 'saveComment', comment: code, parent: parentD, user: userDEL },
                 success: written, error: refused });
    });
    startEditor();
}

function editComment(father, id, user) {
    var holder = document.getElementById('son_' + id) || document.getElementById('parent_' + id);
    var text = $(holder).find('.commentText').first().clone();
    text.find('span.name').first().remove();
    openDialog(plxTexts.editarText, $('<div id="summernote"></div>'), function () {
        var code = editorCode();
        if (code === null) return;
        $.ajax({ url: 'php/plexonAjax.php', type: 'POST', dataType: 'text',
                 data: { action: 'editComment', comment: code, id: id, parent: father, user: user },
                 success: written, error: refused });
    });
    startEditor(text.html());
}

function delComment(father, id, user) {
    openDialog(plxTexts.borrarText, $('<div class="modaltext"></div>').text(plxTexts.borrarPregunta), function () {
        $.ajax({ url: 'php/plexonAjax.php', type: 'POST', dataType: 'text',
                 data: { action: 'deleComment', id: id, user: user }, success: afterWrite, error: refused });
    });
}

function addAvatar(user) {
    var body = $('<div></div>');
    var img = $('<img id="avatarCambio" width="40" height="40">').attr('alt', user);
    img.on('error', function () { $(this).off('error'); this.src = 'plexonWorkFiles/avatars/avatar.png'; });
    img.attr('src', 'plexonWorkFiles/avatars/' + encodeURIComponent(user) + '.jpg?v=' + plxAvatarVersion);
    var form = $('<form id="form1" enctype="multipart/form-data"></form>');
    form.append($('<label for="fileattach"></label>').text(plxTexts.ArquivoText));
    form.append('<input type="file" id="fileattach" name="file" accept="image/jpeg">');
    form.append('<div id="fattach"></div>');
    form.on('submit', function () { return false; });
    body.append(img, form);
    openDialog(plxTexts.textoCambiarAvatar, body, function () {
        var target = this.id.substring(this.id.indexOf('_') + 1);
        var input = document.getElementById('fileattach');
        var alertBox = function (text) {
            $('#fattach').append('<br>', $('<div class="alert alert-danger" role="alert"></div>').text(text));
        };
        if (!input.files || !input.files.length) { alertBox(plxTexts.debesdesubirarquivo); return; }
        var name = input.files[0].name;
        var extension = name.substring(name.lastIndexOf('.') + 1).toLowerCase();
        if (extension !== 'jpg' && extension !== 'jpeg') { alertBox(plxTexts.debedeserjpg); return; }
        $('#fattach').empty();
        var data = new FormData();
        data.append('action', 'saveAvatar');
        data.append('file', input.files[0]);
        data.append('user', target);
        $.ajax({ url: 'php/plexonAjax.php',
                 type: 'POST', data: data, processData: false, contentType: false, dataType: 'json',
                 success: function () { plxAvatarVersion = Date.now(); afterWrite(); } });
    }, 'oKB_' + user);
    $('#modal-content').css('width', '400px');
}

function toggleFullScreen() {
    var d = document, e = d.documentElement;
    if (!d.fullscreenElement && !d.webkitFullscreenElement && !d.mozFullScreenElement && !d.msFullscreenElement) {
        if (e.requestFullscreen) e.requestFullscreen();
        else if (e.webkitRequestFullscreen) e.webkitRequestFullscreen();
        else if (e.mozRequestFullScreen) e.mozRequestFullScreen();
        else if (e.msRequestFullscreen) e.msRequestFullscreen();
    } else {
        if (d.exitFullscreen) d.exitFullscreen();
        else if (d.webkitExitFullscreen) d.webkitExitFullscreen();
        else if (d.mozCancelFullScreen) d.mozCancelFullScreen();
        else if (d.msExitFullscreen) d.msExitFullscreen();
    }
}
