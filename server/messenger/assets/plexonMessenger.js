// {{CREDIT}}
// Script of the messenger page: contact list, group and personal conversations polled every
// 3 seconds, messages, attachments, avatars, unread marks and the teachers' settings form.
// Names, dates and typed texts are inserted as text; a post's own markup goes through
// filterPost, which keeps only the forms this script writes.
var plxTexts = {
    avatar3: '{{avatar3}}', avatar4: '{{avatar4}}', avatar7: '{{avatar7}}',
    ConfiguracionText: '{{ConfiguracionText}}', activada1: '{{activada1}}', activada2: '{{activada2}}',
    Tit1: '{{Tit1}}', Tit2: '{{Tit2}}', Tit3: '{{Tit3}}', tit4: '{{tit4}}',
    tooLong: '{{tooLong}}', settingTooLong: '{{settingTooLong}}', notSaved: '{{notSaved}}', refused: '{{refused}}',
    attachmentsFull: '{{attachmentsFull}}',
    shareFull: '{{shareFull}}', diskFull: '{{diskFull}}',
    showContacts: '{{showContacts}}', hideContacts: '{{hideContacts}}', settings: '{{settings}}',
    logOut: '{{logOut}}', fullScreen: '{{fullScreen}}', remove: '{{remove}}', newMessages: '{{newMessages}}',
    cancel: '{{cancel}}', save: '{{save}}', group: '{{group}}', sessionClosed: '{{sessionClosed}}',
    dateFormat: '{{dateFormat}}'
};
// The server refuses longer texts too.
var plxLimits = { post: {{POST_CHARS}}, setting: {{SETTING_CHARS}} };
var plxAllowed = {{ALLOWED}};
var userName = '', userGru = '', userCur = '', userType = 'alu', userId = '';
var typeChat = 'G', userTo = 'G', oldId = 0, lastId = 0, isOpen = false;
var txt1 = '', txt2 = '', txt3 = '';
var inter_val = null;
var lastmessageid = {}, newlastmid = [], newlastmto = [], newlastmessageid = {};
var plxServer = 'php/plexonMessenger.php';
var plxTouch = 'ontouchstart' in document.documentElement;
// The session's token, sent back with every request so that the server knows it comes from this page.
var plxToken = $('meta[name="plexon-token"]').attr('content') || '';
$.ajaxSetup({ headers: { 'X-Plexon-Token': plxToken } });

// An answer that says why nothing was stored: a refusal (403), a disk with no room (507) or a
// write that failed (500), each with its reason.
function refusal(request) {
    return [403, 500, 507].indexOf(request.status) >= 0 && request.responseJSON ? request.responseJSON : null;
}

// A request to the server script; a refusal comes to done too, with its reason.
function ask(action, data, done, async) {
    return $.ajax({ url: plxServer, type: 'POST', data: $.extend({ action: action }, data || {}),
                    dataType: 'json', async: async !== false, success: done,
                    error: function (request) { if (refusal(request) && done) done(refusal(request)); } });
}

// What a refusal of a store says, or '' for none of these.
function storeRefusal(answer) {
    if (!answer) return '';
    if (answer.refused === 'disk') return plxTexts.diskFull;
    if (answer.error === 'size') return plxTexts.tooLong;
    if (answer.error === 'share') return plxTexts.shareFull;
    if (answer.error === 'failed') return plxTexts.notSaved;
    return '';
}

function pictureWidths() {
    var limit = $('.content').width() * 0.8;
    if (limit < 400) $('.imamessa').css({ 'max-width': limit + 'px', 'min-width': (limit - 100) + 'px' });
}

$(document).ready(function () {
    pictureWidths();
    $(window).on('resize', pictureWidths);
    $('#attach').on('click', function () {
        $('#m_attach').css('z-index', 2000).modal('show');
        return false;
    });
    if (plxAllowed.length) $('#b_fileok').on('click', uploadAttachment);
    $('#button2id, #button3id').on('click', function (event) {
        event.preventDefault();
        $('#status-options').removeClass('active');
        $('#m_attach').modal('hide');
    });
    ask('isOpen', {}, function (answer) {
        txt1 = answer.txt1 || ''; txt2 = answer.txt2 || ''; txt3 = answer.txt3 || '';
        userId = answer.iduser || '';
        if (answer.is_o === 'Y') {
            isOpen = true;
            getactualuser();
            getgroupusers();
            setchattogroup();
            startPolling('G');
            $('.content, #sidepanel').css('width', '100%');
            $('#sidepanel').hide();
            $('#profile-img').on('click', function () { $('#status-options').toggleClass('active'); });
            $('#b_avaok').on('click', uploadAvatar);
            $(window).on('beforeunload', leavePage);
        } else {
            isOpen = false;
            userType = answer.userType === 'profe' || answer.userType === 'admin' ? 'admin' : 'alu';
            showClosedNotice();
        }
        layout();
    });
    $(document).on('keydown', function (event) {
        // Enter sends the message wherever it is typed, but a button takes it as its own press.
        if (event.which === 13 && !$(event.target).is('button, a[href], .plxPress')) {
            newMessage();
            return false;
        }
    });
    $('.submit').on('click', function () { newMessage(); });
    $('.message-input input[type=text]').attr('maxlength', plxLimits.post)
        .on('input', function () { showLimit(this, plxLimits.post, plxTexts.tooLong); });
    $('.messages').scrollTop($('.messages').prop('scrollHeight') || 0);
});

function layout() {
    if (plxTouch) {
        $('.messages').css('font-size', window.innerWidth > window.innerHeight ? '1.4vw' : '3vw');
        $('#back').attr('aria-label', plxTexts.showContacts).off('click').on('click', function () {
            $('.content').hide(); $('#sidepanel').show(); $('.messages').empty();
        });
        $('#return').off('click').on('click', function () { $('.content').show(); $('#sidepanel').hide(); });
    } else {
        $('.content').css({ width: '80%', float: 'right' }).show();
        $('#sidepanel').css('width', '20%').show();
        $('#return').remove();
        $('#profile').css('border-right', '1px dashed grey');
        $('#back').off('click').on('click', function () {
            if ($('#sidepanel').is(':visible')) {
                $('#sidepanel').hide('fast');
                $('.content').css('width', '100%');
                $('#back p').text('C');
                $('#back').attr('aria-label', plxTexts.showContacts);
            } else {
                $('#sidepanel').show('fast');
                $('.content').css('width', '80%');
                $('#back p').text('A');
                $('#back').attr('aria-label', plxTexts.hideContacts);
            }
        });
    }
}

function startPolling(kind) {
    if (inter_val) clearInterval(inter_val);
    inter_val = setInterval(function () { sendRequest(kind); }, 3000);
}

function stopPolling() {
    if (inter_val) clearInterval(inter_val);
    inter_val = null;
}

function showClosedNotice() {
    $('#notconect').remove();
    var notice = $('<div id="notconect"></div>');
    var box = $('<div id="notconect_m"></div>');
    box.append($('<h1></h1>').text(txt1), $('<h2></h2>').text(txt2), $('<p></p>').text(txt3));
    notice.append(box);
    if (userType === 'admin') {
        var settings = $('<div id="divcfg" class="plxPress">f</div>').attr('aria-label', plxTexts.settings);
        settings.on('click', function () { docontrolcfg(txt1, txt2, txt3); });
        notice.append(settings);
    }
    $('body').append(notice);
}

function getactualuser() {
    ask('getIdUser', {}, function (answer) {
        userName = answer.userName || ''; userGru = answer.userGru || ''; userCur = answer.userCur || '';
        userId = answer.iduser || '';
        userType = answer.userType === 'profe' || answer.userType === 'admin' ? 'admin' : 'alu';
        $('#b_top').append('<div id="closeSesion">z</div>');
        $('#closeSesion').addClass('plxPress').attr('aria-label', plxTexts.logOut);
        $('#b_top').append($('<div id="divfulls" class="plxPress">H</div>').attr('aria-label', plxTexts.fullScreen));
        if (userType === 'admin') {
            var settings = $('<div id="divcfgchat" class="plxPress">f</div>').attr('aria-label', plxTexts.settings);
            settings.on('click', function () {
                $('#notconect').remove();
                $('body').append('<div id="notconect"><div id="notconect_m"></div></div>');
                docontrolcfg(txt1, txt2, txt3);
            });
            $('#b_top').append(settings);
        }
        if (!answer.iduser) {
            ask('logout', {}, null, false);
            window.location.href = 'index.php';
            return;
        }
        $('#divfulls').on('click', toggleFullScreen);
        $('#closeSesion').on('click', function () {
            close_sesion();
            $('body').append($('<div id="notconect"></div>').append(
                $('<div id="notconect_m"></div>').append($('<p></p>').text(plxTexts.sessionClosed))));
        });
        $('#user_name').text(userName + ' ' + userCur + ' ' + userGru);
        var own = 'plexonWorkFiles/avatars/avatar_' + encodeURIComponent(userId) + '.jpg';
        $.ajax({ url: own, type: 'GET', cache: false,
                 success: function () { $('#profile-img').attr('src', own + '?' + Date.now()); },
                 error: function () { $('#profile-img').attr('src', 'plexonWorkFiles/avatars/avatar.png'); } });
    });
}

function imgError(image) {
    image.onerror = null;
    image.src = 'plexonWorkFiles/avatars/avatar.png';
}

function getgroupusers() {
    ask('getuserlist', {}, ajaxgroupusers);
}

function ajaxgroupusers(answer) {
    var list = $('<ul></ul>');
    var group = $('<li class="contact" id="b_group"></li>').append(
        $('<div class="wrap plxPress"></div>').append('<img src="plexonWorkFiles/avatars/gavatar.png" alt="">',
            $('<div class="meta"></div>').append($('<p class="name"></p>').text(plxTexts.group))));
    list.append(group);
    var names = answer.listusername || [], ids = answer.listuserid || [];
    lastmessageid = {};
    newlastmessageid = {};
    for (var i = 0; i < ids.length; i++) {
        var picture = $('<img alt="">').attr('id', 'av_' + i);
        picture.on('error', function () { imgError(this); });
        picture.attr('src', 'plexonWorkFiles/avatars/avatar_' + encodeURIComponent(ids[i]) + '.jpg');
        var item = $('<li class="contact"></li>').attr('id', 'contact_' + ids[i]).append(
            $('<div class="wrap plxPress"></div>').append(picture, $('<div class="meta"></div>').append(
                $('<p class="name"></p>').text(names[i]), $('<p class="preview"></p>').text(ids[i]))));
        list.append(item);
        lastmessageid[ids[i]] = 0;
        newlastmessageid[ids[i]] = 0;
    }
    var to = answer.lasmessageto || [], mids = answer.lasmessageid || [];
    for (var j = 0; j < to.length; j++)
        if (lastmessageid[to[j]] !== undefined) lastmessageid[to[j]] = Math.max(lastmessageid[to[j]], parseInt(mids[j], 10) || 0);
    $('#contacts').empty().append(list);
    $('#contacts .contact').on('click', function () {
        stopPolling();
        if (this.id === 'b_group') {
            setchattogroup();
            startPolling('G');
        } else {
            $('#p_touser').text($(this).find('.name').text());
            $('#img_touser').attr('src', $(this).find('img').attr('src'));
            $(this).find('.times').remove();
            userTo = this.id.substring('contact_'.length);
            typeChat = 'P';
            setchattopersonal();
            startPolling('P');
        }
        if (plxTouch) { $('.content').show(); $('#sidepanel').hide(); }
    });
}

function setchattogroup() {
    userTo = 'G';
    typeChat = 'G';
    $('#img_touser').attr('src', 'plexonWorkFiles/avatars/gavatar.png');
    $('#p_touser').text(plxTexts.group);
    fetchConversation('G');
}

function setchattopersonal() {
    fetchConversation(userTo);
}

function fetchConversation(to) {
    oldId = lastId;
    ask('getPosts', { from: userId, to: to }, function (answer) {
        if (to !== userTo) return;
        ajaxsetchat(answer);
        alertmessage();
        if (lastId !== oldId) $('.messages').animate({ scrollTop: $('.messages').prop('scrollHeight') }, 1000);
    });
}

function sendRequest(kind) {
    if (kind === 'P' || kind === 'G') typeChat = kind;
    if (typeChat === 'G') fetchConversation('G'); else fetchConversation(userTo);
}

// Keeps of a post's markup only what this script writes: text, line breaks, a link to an
// http(s) address or an attachment, an attachment picture, the comment span and the icons.
var plxMedia = /^php\/plexonMessenger\.php\?file=([A-Za-z0-9_.@\-]{1,32}_)?[0-9a-f]{32}\.(jpg|png|pdf|mp3|ogg|mp4|ogv|webm)$/;
var plxSvgAttributes = ['width', 'height', 'viewBox', 'fill', 'stroke', 'stroke-width', 'd', 'x', 'y', 'rx',
                        'cx', 'cy', 'r', 'points', 'x1', 'y1', 'x2', 'y2'];
var plxPostTags = {
    BR: [], A: ['href', 'target'], IMG: ['src', 'class'], SPAN: ['class'],
    svg: plxSvgAttributes, path: plxSvgAttributes, rect: plxSvgAttributes, circle: plxSvgAttributes,
    polygon: plxSvgAttributes, line: plxSvgAttributes, g: plxSvgAttributes
};
function filterPost(html) {
    var doc = new DOMParser().parseFromString('<body>' + String(html) + '</body>', 'text/html');
    function clean(node) {
        var children = Array.prototype.slice.call(node.childNodes);
        for (var i = 0; i < children.length; i++) {
            var child = children[i];
            if (child.nodeType === 3) continue;
            if (child.nodeType !== 1) { node.removeChild(child); continue; }
            var allowed = plxPostTags[child.tagName];
            if (!allowed) {
                if (/^(SCRIPT|STYLE|IFRAME|OBJECT|EMBED|TEMPLATE|NOSCRIPT|foreignObject|use|image)$/.test(child.tagName)) {
                    node.removeChild(child);
                    continue;
                }
                clean(child);
                while (child.firstChild) node.insertBefore(child.firstChild, child);
                node.removeChild(child);
                continue;
            }
            clean(child);
            var names = Array.prototype.map.call(child.attributes, function (a) { return a.name; });
            for (var k = 0; k < names.length; k++) {
                var name = names[k], value = child.getAttribute(name);
                var keep = allowed.indexOf(name) >= 0;
                if (keep && name === 'href') keep = /^https?:\/\//i.test(value) || plxMedia.test(value);
                if (keep && name === 'src') keep = plxMedia.test(value);
                if (keep && name === 'target') keep = value === '_blank';
                if (keep && name === 'class') keep = /^(imamessa|a_clear)$/.test(value);
                if (!keep) child.removeAttribute(name);
            }
            if (child.tagName === 'A' && child.hasAttribute('href')) child.setAttribute('rel', 'noopener noreferrer');
            if (child.tagName === 'IMG' && !child.hasAttribute('src')) node.removeChild(child);
        }
    }
    clean(doc.body);
    return Array.prototype.slice.call(doc.body.childNodes).map(function (n) { return document.importNode(n, true); });
}

function ajaxsetchat(answer) {
    lastId = answer.lastid || 0;
    newlastmid = answer.lasmessageid || [];
    newlastmto = answer.lasmessageto || [];
    var from = answer.listfrom || [''];
    if (from.length && from[0] === '') return;
    // A poll every 3 seconds brings the same posts again: drawing them afresh would take the
    // focus from a post's delete mark under a keyboard user's hands.
    var posts = JSON.stringify([from, answer.listid, answer.listtext, answer.liststart, answer.listhour]);
    var shown = $('.messages > ul');
    if (shown.length && shown.data('posts') === posts) return;
    var focused = $(document.activeElement).closest('.messages [id]').attr('id');
    var list = $('<ul></ul>').data('posts', posts);
    for (var i = 0; i < from.length; i++) {
        var id = answer.listid[i];
        var item = $('<li></li>').attr('id', 'li_' + id);
        var bubble = $('<p></p>');
        var mark = $('<span class="b_del plxPress">\u274C</span>').attr({ id: 'del_' + id, 'aria-label': plxTexts.remove });
        if (from[i] === userId) {
            item.addClass('sent');
            bubble.append(mark, '<br>', '<br>');
        } else {
            item.addClass('replies');
            if (userType === 'admin') bubble.append(mark, '<br>');
            bubble.append($('<span class="cusu_name"></span>').text(from[i]), '<br>');
        }
        bubble.append(filterPost(answer.listtext[i]), '<br>',
                      $('<span class="cusu_date"></span>').text(answer.liststart[i] + ' - ' + answer.listhour[i]));
        item.append(bubble);
        list.append(item);
    }
    $('.messages').empty().append(list);
    // A new post arrived while a control of the list had the focus: it keeps it, once the
    // shared button script has made the new marks focusable (its observer runs first).
    if (focused) Promise.resolve().then(function () { $(document.getElementById(focused)).trigger('focus'); });
    pictureWidths();
    $('.messages .imamessa').on('click', function () {
        var picture = $('<img class="imafull">').attr('src', $(this).attr('src'));
        picture.on('click', function () { window.open($(this).attr('src'), '_blank', 'noopener'); });
        $('#visor').empty().append(picture);
        var width = $('.content').width();
        var dialog = $('#ima_visor .modal-dialog');
        dialog.css('max-width', (width < this.naturalWidth + 40 ? width - 20 : this.naturalWidth + 40) + 'px');
        picture.css('max-width', (width - 40) + 'px');
        $('#ima_visor').css('z-index', 2000).modal('show');
    });
    $('.messages .b_del').on('click', function () { dele_post(this.id.substring(4, 19)); });
}

function alertmessage() {
    $('#contacts .preview').each(function () {
        var contact = $(this).text();
        for (var i = 0; i < newlastmid.length; i++) {
            var id = parseInt(newlastmid[i], 10) || 0;
            if (newlastmto[i] === contact && id > (newlastmessageid[contact] || 0)) newlastmessageid[contact] = id;
        }
        if ((newlastmessageid[contact] || 0) > (lastmessageid[contact] || 0)) {
            lastmessageid[contact] = newlastmessageid[contact];
            var item = document.getElementById('contact_' + contact);
            if (item) $(item).children('.wrap').append($('<p class="times" role="img">s</p>').attr('aria-label', plxTexts.newMessages));
        }
    });
}

function dele_post(num) {
    var post = $(document.getElementById('li_' + num));
    var file = post.find('img').attr('src') || '';
    if (!file && post.find('svg').length) file = post.find('a').first().attr('href') || '';
    ask('delPosts', { id: num, from: userId, delefile: file, userty: userType }, function () {
        if (typeChat === 'G') fetchConversation('G'); else fetchConversation(userTo);
    });
}

function twoDigits(n) {
    return (n < 10 ? '0' : '') + n;
}

function escapeText(text) {
    return String(text).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;')
        .replace(/"/g, '&quot;').replace(/'/g, '&#39;');
}

// A message under a text box when its text has reached the limit; none below it.
function showLimit(input, limit, message) {
    var holder = $(input).parent();
    holder.find('.plx-limit').remove();
    if (String($(input).val() || '').length >= limit)
        holder.append($('<div class="alert alert-danger plx-limit" role="alert"></div>').text(message));
}

// The server dates the post. A refusal says why under the text box, which gets back what was
// typed (when nothing else has been typed since).
function sendPost(html, typed) {
    ask('savePost', { text: html, from: userId, to: userTo, type: typeChat }, function (answer) {
        if (storeRefusal(answer)) {
            var input = $('.message-input input[type=text]');
            if (typed && input.val() === '') input.val(typed);
            input.parent().find('.plx-limit').remove();
            input.parent().append($('<div class="alert alert-danger plx-limit" role="alert"></div>')
                .text(storeRefusal(answer)));
        } else if (answer && answer.id === 'N') {
            stopPolling();
            showClosedNotice();
        } else if (typeChat === 'G') {
            fetchConversation('G');
        } else {
            fetchConversation(userTo);
        }
    });
    $('.messages').animate({ scrollTop: $('.messages').prop('scrollHeight') }, 'fast');
}

// The typed text as text, with its first http(s) link made an anchor.
function newMessage() {
    var input = $('.message-input input[type=text]');
    var typed = String(input.val() || '');
    if ($.trim(typed) === '') return false;
    if (typed.length > plxLimits.post) {
        showLimit(input, plxLimits.post, plxTexts.tooLong);
        return false;
    }
    input.parent().find('.plx-limit').remove();
    var html = escapeText(typed);
    var at = typed.indexOf('https://');
    if (at < 0) at = typed.indexOf('http://');
    if (at >= 0) {
        var end = typed.indexOf(' ', at);
        var link = end < 0 ? typed.substring(at) : typed.substring(at, end);
        var escaped = escapeText(link);
        html = html.replace(escaped, '<a href="' + escaped + '" target="_blank" rel="noopener">' + escaped + '</a>');
    }
    sendPost(html, typed);
    input.val('');
    return false;
}

function alertInto(holder, text) {
    $(holder).append('<br>', $('<div class="alert alert-danger" role="alert"></div>').text(text));
}

function uploadAttachment(event) {
    event.preventDefault();
    var input = document.getElementById('fileattach');
    if (!input.files || !input.files.length) { alertInto('#fattach', plxTexts.avatar3); return false; }
    var name = input.files[0].name;
    var extension = name.substring(name.lastIndexOf('.') + 1).toLowerCase();
    if (plxAllowed.indexOf(extension) < 0) { alertInto('#fattach', plxTexts.avatar7); return false; }
    var data = new FormData();
    data.append('action', 'saveFile');
    data.append('file', input.files[0]);
    var stored = function (answer) {
        if (answer && answer.error === 'quota') alertInto('#fattach', plxTexts.attachmentsFull);
        else if (storeRefusal(answer)) alertInto('#fattach', storeRefusal(answer));
        if (answer && answer.error === 'closed') {
            $('#m_attach').modal('hide');
            stopPolling();
            showClosedNotice();
        }
        if (!answer || !answer.namefile || answer.namefile === 'X') return;
        var comment = escapeText($('#textattach').val() || '');
        var address = answer.namefile;
        var kind = address.substring(address.lastIndexOf('.') + 1).toLowerCase();
        var html = attachmentHtml(kind, escapeText(address), comment);
        if (!html) return;
        sendPost(html);
        $('#m_attach').modal('hide');
        $('.message-input input[type=text]').val('');
        $('#textattach').val('');
        $(input).val('');
    };
    $.ajax({ url: plxServer, type: 'POST', data: data, processData: false, contentType: false,
             dataType: 'json', success: stored,
             error: function (request) { if (refusal(request)) stored(refusal(request)); } });
    return false;
}

function attachmentHtml(kind, path, comment) {
{{ATTACHMENT_BRANCHES}}    return '';
}

function uploadAvatar(event) {
    event.preventDefault();
    var input = document.getElementById('fileAva');
    if (!input.files || !input.files.length) { alertInto('#fava', plxTexts.avatar3); return false; }
    var name = input.files[0].name;
    var extension = name.substring(name.lastIndexOf('.') + 1).toLowerCase();
    if (extension !== 'jpg' && extension !== 'jpeg') { alertInto('#fava', plxTexts.avatar4); return false; }
    var data = new FormData();
    data.append('action', 'changeAvatar');
    data.append('file', input.files[0]);
    $.ajax({ url: plxServer, type: 'POST', data: data, processData: false,
             contentType: false, complete: function () {
                 $('#profile-img').attr('src', 'plexonWorkFiles/avatars/avatar_' + encodeURIComponent(userId) + '.jpg?timestamp=' + Date.now());
                 $('#status-options').removeClass('active');
             } });
    return false;
}

function docontrolcfg(t1, t2, t3) {
    var form = $('<form id="formcfg" method="post" action="index.php"></form>');
    var fields = $('<fieldset></fieldset>');
    fields.append($('<legend></legend>').append('<span id="icoard" aria-hidden="true">f</span>', ' ', document.createTextNode(plxTexts.ConfiguracionText)));
    var toggle = $('<div class="custom-control custom-switch"></div>');
    var box = $('<input type="checkbox" class="custom-control-input" id="is_open">').prop('checked', isOpen);
    // The switch is drawn beside its label, so an empty label would hide it.
    var caption = function (on) { return (on ? plxTexts.activada1 : plxTexts.activada2) || '\u00a0'; };
    var label = $('<label class="custom-control-label" for="is_open"></label>').text(caption(isOpen));
    box.on('click', function () { label.text(caption(this.checked)); });
    fields.append(toggle.append(box, label));
    var texts = [[plxTexts.Tit1, 'txt1', t1], [plxTexts.Tit2, 'txt2', t2], [plxTexts.Tit3, 'txt3', t3]];
    for (var i = 0; i < texts.length; i++)
        fields.append($('<div class="form-group"></div>').append(
            $('<label></label>').attr('for', texts[i][1]).text(texts[i][0]),
            $('<input type="text" class="form-control">').attr({ id: texts[i][1], maxlength: plxLimits.setting })
                .val(texts[i][2]).on('input', function () {
                    showLimit(this, plxLimits.setting, plxTexts.settingTooLong);
                })));
    var today = new Date();
    fields.append($('<div class="form-group"></div>').append(
        $('<label for="bdeldate"></label>').text(plxTexts.tit4),
        '<input type="checkbox" id="d_date"> ',
        $('<input type="date" id="bdeldate">').attr('placeholder', plxTexts.dateFormat)
            .val(today.getFullYear() + '-' + twoDigits(today.getMonth() + 1) + '-' + twoDigits(today.getDate()))));
    var cancel = $('<button id="bcancel" class="btn btn-secondary"></button>').text(plxTexts.cancel);
    var save = $('<button id="bsave" class="btn btn-primary"></button>').text(plxTexts.save);
    fields.append(cancel, ' ', save);
    form.append(fields);
    $('#notconect_m').empty().append(form);
    save.on('click', function (event) {
        event.preventDefault();
        stopPolling();
        isOpen = document.getElementById('is_open').checked;
        var value = String($('#bdeldate').val() || '');
        var date = '01/01/1900';
        if (value !== '') {
            var parts = value.indexOf('-', 1) > 0 ? value.split('-') : value.split('/');
            date = parts.reverse().join('/');
        }
        var told = function (text) {
            $('#formcfg .plx-limit').remove();
            $('#bsave').after($('<div class="alert alert-danger plx-limit" role="alert"></div>').text(text));
        };
        // Reloaded only once saved (1 to 4); a refusal or a failure says why and keeps the form.
        ask('saveCFG', { is_o: isOpen ? 'Y' : 'N', txt1: $('#txt1').val(), txt2: $('#txt2').val(), txt3: $('#txt3').val(),
                         delmes: document.getElementById('d_date').checked ? 'Y' : 'N', bdeldate: date },
            function (answer) {
                var outcome = answer ? answer.profundidade : undefined;
                if (outcome === -1) told(plxTexts.refused);
                else if (answer && answer.refused === 'disk') told(plxTexts.diskFull);
                else if (outcome === 0 && answer.error === 'size') told(plxTexts.settingTooLong);
                else if (!(outcome >= 1)) told(plxTexts.notSaved);
                else window.location.href = 'index.php';
            }).fail(function (request) { if (!refusal(request)) told(plxTexts.notSaved); });
    });
}

// Leaving the page logs out; a beacon still reaches the server while the page goes away.
function leavePage() {
    var data = new FormData();
    data.append('action', 'logout');
    data.append('slogin_token', plxToken);
    if (navigator.sendBeacon) navigator.sendBeacon(plxServer, data);
}

function close_sesion() {
    ask('logout', {}, function (answer) {
        if (answer && answer.status === 'logout') window.location.href = 'index.php';
    }, false);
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
