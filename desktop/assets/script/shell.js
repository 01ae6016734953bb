// The page's token goes with every request, so that the server knows the request comes from this page.
$.ajaxSetup({ headers: { 'X-Plexon-Token': $('meta[name="plexon-token"]').attr('content') || '' } });
// A change the disk had no room for (507) comes to done as its refusal.
function ask(action, data, done, url) {
    return $.ajax({ url: url || 'php/plexonXML.php', type: 'POST', dataType: 'json', data: $.extend({ action: action }, data || {}), success: done,
                    error: function (x) { if (x.status === 507 && done) done(x.responseJSON || null); } });
}
// A changing request counts as done only when the server says so.
function done(d) {
    return !!d && d.ok === true;
}
function plxHtml(text) {
    return $('<div>').text(text == null ? '' : String(text)).html();
}
function startButton(e) {
    if (e) e.preventDefault();
    $('#nav').hide();
    $('#libnav').hide();
    var bar = document.getElementById('bottomBar');
    if ($(bar).css('{{BORDER_CSS}}') == '1px') {
        bar.style.{{BORDER}} = '0px';
        bar.style.boxShadow = '0px 0px 0px 0px rgba(40,40,40,0.5)';
        document.getElementById('iniBut').style.border = '1px solid #666';
    } else {
        bar.style.{{BORDER}} = '{{LINE}}';
        bar.style.boxShadow = '{{SHADOW}}';
        document.getElementById('iniBut').style.border = '1px none #666';
    }
    $('.but').toggle('fast');
    $(bar).animate({ {{SIZE}}: $(bar).{{SIZE}}() == 40 ? '100%' : '40px' });
}
function getIdUser() {
    $.ajax({ url: 'php/plexonXML.php', type: 'POST', dataType: 'json', data: { action: 'getIdUser' },
        success: function (d) {
            if (!d) return;
            userName = d.userName; userGru = d.userGru; userCur = d.userCur; actualuser = d.user;
            userType = 'alu';
            if (d.userType == 'admin') {
                $('#buttonCFG, #buttonLnk, #meseBut, #noteBut, #toolsBut, #linkBut, #libBut, #fodBut').remove();
            } else {
                $('#buttonAdmin').remove();
            }
            if (d.userType == 'profe' || d.userType == 'admin') {
                userType = d.userType == 'profe' ? 'admin' : 'coor';
                $('#usuIdName').text(userName);
            } else {
{{NO_OWN_DATA}}                $('#buttonCFG').remove();
                $('#buttonLnk').remove();
                $('#usuIdName').text(pupilCaption(userName));
            }
            if (typeof placeName === 'function') placeName();
        },
        complete: function () { getuserlist(userName); } });
{{PLACE}}}
// A tool window of the desktop; options.frame is the page it shows.
function deskTool(options) {
    if (options.id && document.getElementById(options.id)) return null;
    var frame = document.createElement('iframe');
    frame.id = options.frame.id;
    frame.setAttribute('src', options.frame.src);
    // A screen reader names the frame after its window.
    frame.setAttribute('title', options.title == null ? '' : String(options.title));
    frame.setAttribute('frameborder', '0');
    frame.style.width = '100%';
    frame.style.height = '100%';
    var settings = { theme: 'mdb-elegant', closeOnEscape: true, animateIn: 'jsPanelFadeIn', contentOverflow: 'hidden',
        onwindowresize: false, position: options.position, contentSize: options.width + ' ' + options.height,
        headerTitle: plxHtml(options.title), content: frame, callback: options.callback };
    if (options.id) settings.id = options.id;
    if (options.footer) settings.footerToolbar = options.footer;
    return jsPanel.create(settings);
}
// A confirmation window: its cancel and accept buttons; accept runs then.
function deskConfirm(title, question, cancel, accept, then, width, height) {
    var footer = '<span id="b_close" class="basic_but butLe b_cancel">\u2716 ' + plxHtml(cancel) + '</span>' +
        '<span id="b_ok" class="basic_but butRi b_ok">\u2713 ' + plxHtml(accept) + '</span>';
    return jsPanel.modal.create({ theme: 'danger', closeOnEscape: true, position: 'center-top 0 100', animateIn: 'jsPanelFadeIn',
        contentSize: (width || 350) + ' ' + (height || 200), headerTitle: plxHtml(title),
        content: '<p class="p_panel">' + plxHtml(question) + '</p><br>', footerToolbar: footer,
        callback: function (panel) {
            jsPanel.setStyles(panel.content, { fontSize: '1rem' });
            $(panel).find('#b_close').on(jsPanel.pointerup.join(' '), function () { panel.close(); });
            $(panel).find('#b_ok').on(jsPanel.pointerup.join(' '), function () { panel.close(); then(); });
        } });
}
function logoutDialog() {
    deskConfirm(plxSet.sesionTitulo, plxSet.sesionPregunta, plxSet.sesionClose, plxSet.sesionAceptar, logout, 350, 150);
}
function logout() {
    ask('logout', {}, function (d) { if (d && d.status == 'logout') window.open('index.php', '_self'); });
}
// A hint; html is already safe markup, text is shown as text.
function hint(html, theme, title) {
    jsPanel.hint.create({ position: 'center-top 0 15 down', contentSize: '330 auto', theme: theme, headerTitle: plxHtml(title),
        content: '<br>&nbsp;  ' + html + '<br><br>' });
}
function showalert(text) {
    hint(plxHtml(text), 'danger filledlight', plxSet.errorTitle);
}
function showok(text, isHtml) {
    hint(isHtml ? text : plxHtml(text), 'success filled', plxSet.okUsu2);
}
function getuserlist(teacher) {
    ask('getStudents', { teacher: teacher }, ajaxsetlist);
}
function ajaxsetlist(d) {
    if (!d) return;
    users = (d.user || []).slice(); names = (d.userName || []).slice();
    curs = (d.userCur || []).slice(); grus = (d.userGru || []).slice();
}
function UrlExists(url) {
    var http = new XMLHttpRequest();
    http.open('HEAD', url, false);
    http.send();
    return http.status != 404;
}
function touchHandler(event) {
    var touch = event.changedTouches[0];
    var type = { touchstart: 'mousedown', touchmove: 'mousemove', touchend: 'mouseup' }[event.type];
    if (type) {
        var mouse = new MouseEvent(type, { bubbles: true, cancelable: true, view: window, detail: 1, screenX: touch.screenX,
            screenY: touch.screenY, clientX: touch.clientX, clientY: touch.clientY, button: 0 });
        touch.target.dispatchEvent(mouse);
    }
    event.preventDefault();
}
function toggleFullScreen() {
    var d = document, el = d.documentElement;
    if (!d.fullscreenElement && !d.msFullscreenElement && !d.mozFullScreenElement && !d.webkitFullscreenElement) {
        if (el.requestFullscreen) el.requestFullscreen();
        else if (el.msRequestFullscreen) el.msRequestFullscreen();
        else if (el.mozRequestFullScreen) el.mozRequestFullScreen();
        else if (el.webkitRequestFullscreen) el.webkitRequestFullscreen(Element.ALLOW_KEYBOARD_INPUT);
    } else if (d.exitFullscreen) d.exitFullscreen();
    else if (d.msExitFullscreen) d.msExitFullscreen();
    else if (d.mozCancelFullScreen) d.mozCancelFullScreen();
    else if (d.webkitExitFullscreen) d.webkitExitFullscreen();
}
// A pupil's name on the bar: the full name, the course and the group, each apart.
function pupilCaption(name) {
    return [name, userCur, userGru].filter(function (part) { return part != null && String(part) !== ''; }).join(' ');
}
function normalize(text) {
    var from = '\u00c3\u00c0\u00c1\u00c4\u00c2\u00c8\u00c9\u00cb\u00ca\u00cc\u00cd\u00cf\u00ce\u00d2\u00d3\u00d6\u00d4\u00d9\u00da\u00dc\u00db\u00e3\u00e0\u00e1\u00e4\u00e2\u00e8\u00e9\u00eb\u00ea\u00ec\u00ed\u00ef\u00ee\u00f2\u00f3\u00f6\u00f4\u00f9\u00fa\u00fc\u00fb\u00d1\u00f1\u00c7\u00e7';
    var to = 'AAAAAEEEEIIIIOOOOUUUUaaaaaeeeeiiiioooouuuunncc';
    var out = '';
    for (var i = 0; i < text.length; i++) {
        var at = from.indexOf(text.charAt(i));
        out += at < 0 ? text.charAt(i) : to.charAt(at);
    }
    return out.replace(/[^-A-Za-z0-9]+/g, '_');
}
