// The photo wall: reads the photos, draws them as framed pictures whose title slides in under the
// pointer, opens one in the viewer, and lets the owner of a photo (and teachers) edit and delete
// it. Titles, descriptions, dates and names reach the page as text; the comment arrives through
// the server's allow-list and is shown as HTML.
var userN, userName, userGru, userCur, userType;
var userTeacher = false;
var allJobs = [];
var zIndex = 0;
var interval = null;
var isRefresh = false;
var idNote;

function plxEscape(text) {
    return String(text === undefined || text === null ? '' : text).replace(/[&<>"']/g, function (c) {
        return { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' }[c];
    });
}

// The sort key of a title: accents folded, "ñ" and "ç" after "n" and "c", case ignored.
function plxFold(text) {
    return String(text).toLowerCase()
        .replace(/[áàâäă]/g, 'a').replace(/[éèêë]/g, 'e').replace(/[íìîï]/g, 'i')
        .replace(/[óòôö]/g, 'o').replace(/[úùûü]/g, 'u')
        .replace(/ñ/g, 'nzz').replace(/ç/g, 'czz');
}

function sortResults(list, key, ascending) {
    list.sort(function (a, b) {
        var x = plxFold(a[key]);
        var y = plxFold(b[key]);
        var order = x > y ? 1 : x < y ? -1 : 0;
        return ascending ? order : -order;
    });
}

function plxMayChange(photo) {
    return isLog && (photo.usu === userN || userTeacher);
}

// done, when given, runs once the answer has arrived or the request has failed.
function getJob(done) {
    $.ajax({ url: 'php/plexonPublic.php', type: 'POST', data: { action: 'getJob' }, dataType: 'json',
             success: plxDrawWall, complete: done });
}

// One tick of the refresh: a large wall can take longer to answer than the period, so a tick asks
// again only once the previous answer has arrived or failed, and polls never pile up.
var plxPolling = false;
function plxPoll() {
    if (plxPolling) return;
    plxPolling = true;
    getJob(function () { plxPolling = false; });
}

function plxDrawWall(answer) {
    if (!$.isArray(answer)) return;
    sortResults(answer, 'tit', true);
    allJobs = answer;
    var wall = $('<div></div>');
    $.each(answer, function (i, photo) {
        var picture = $('<div class="pic"></div>').attr('id', 'pic-' + i)
            .css({ background: photo.ima ? 'url("' + photo.ima + '") no-repeat 50% 50%' : 'none',
                   transform: 'rotate(0deg)' });
        picture.append($('<a href="#"></a>').attr('id', 'P_' + i).attr('title', photo.tit).text(plxPolaroid.link));
        picture.append($('<div class="comment"></div>').text(photo.tit));
        if (!plxMayChange(photo)) {
            wall.append(picture);
            return;
        }
        var buttons = $('<div class="divNoteBut"></div>');
        buttons.append($('<button type="button" class="butLe butNote" title=""></button>').attr('id', 'del' + i).text('b'));
        buttons.append($('<button type="button" class="butLe butNote" title=""></button>').attr('id', 'edit' + i).text('P'));
        wall.append($('<div class="marco"></div>').append(picture).append(buttons));
    });
    $('#plexonAct').empty().append(wall.children());
    $.each(answer, function (i, photo) {
        $('#P_' + i).on('click', function (e) { e.preventDefault(); showJob(i); });
        $('#pic-' + i).on('mouseenter', function () {
            $(this).find('.comment').stop(true).animate({ top: 0 }, 600);
        }).on('mouseleave', function () {
            $(this).find('.comment').stop(true).animate({ top: 400 }, 600);
        });
        if (!plxMayChange(photo)) return;
        $('#del' + i).on('touchstart click', function (e) {
            e.preventDefault();
            idNote = String(i);
            plxDeleteDialog(photo);
        });
        $('#edit' + i).on('touchstart click', function (e) {
            e.preventDefault();
            idNote = String(i);
            plxPhotoDialog(photo);
        });
    });
    $('#plexonAct .pic').draggable({ containment: 'parent', start: function () {
        zIndex++;
        $(this).css('z-index', zIndex);
    } });
}

// The viewer: the title, the picture, the comment and the foot, with the description under it.
function showJob(i) {
    var photo = allJobs[i];
    if (!photo) return;
    $('body').css('overflow', 'hidden');
    var foot = (plxPolaroid.author ? photo.usu : '') + (plxPolaroid.author && plxPolaroid.date ? ' - ' : '') +
               (plxPolaroid.date ? photo.dat : '');
    var content = $('<div id="comentContenDiv"></div>');
    if (photo.ima) content.append($('<img alt="">').attr('src', photo.ima));
    content.append(String(photo.htm || '').replace(/\\"/g, '"'));
    if (foot) content.append($('<div id="foot"></div>').text(foot));
    var box = $('<div id="contenDiv"></div>').append($('<div id="titleContenDiv"></div>').text(photo.tit))
        .append(content);
    var job = $('<div id="job"></div>').append(box)
        .append($('<div id="headerDiv"></div>').append($('<p></p>').text(photo.des)));
    var top = ($(window).height() - plxPolaroid.viewerHeight) / 2 - 50;
    job.css({ position: 'absolute', 'margin-top': Math.max(0, top) + 'px' });
    $('#plexonShowJob').empty().append(job).css({ visibility: 'visible', 'z-index': 5000, width: '100%',
                                                   height: $(document).height() + 'px' });
    $('#plexonShowJob').off('click').on('click', function (e) {
        if ($(e.target).closest('#comentContenDiv').length) return;
        $('#plexonShowJob').css({ visibility: 'hidden', 'z-index': 0 }).empty();
        $('body').css('overflow', '');
    });
}

function plxDeleteDialog(photo) {
    var box = $('#modal-content').empty().css({ width: 'auto', height: 'auto' });
    box.append($('<div id="modalTit"></div>').text(plxPolaroid.deleteTitle));
    box.append($('<div id="modalBody"></div>').append('<br>')
        .append(document.createTextNode(plxPolaroid.deleteText + ' '))
        .append($('<b></b>').text(photo.tit + '?')).append('<br><br>'));
    var bar = $('<div id="modalBar"></div>');
    bar.append(plxButton('cancelBut', 'E', '', 'butfont butLe red'));
    bar.append(plxButton('delBut', 'g', '', 'butfont butRi green'));
    box.append(bar);
    plxCentre();
    plxShowDialog();
    box.draggable({ handle: '#modalTit' });
    $('#cancelBut').on('touchstart click', function (e) { e.preventDefault(); plxHideDialog(); });
    $('#delBut').on('touchstart click', function (e) {
        e.preventDefault();
        plxHideDialog();
        delJob(photo.usu, photo.tit, photo.dat);
    });
}

function delJob(user, title, date) {
    if (user !== userN && !userTeacher) return;
    plxPost('php/plexonXML.php', { action: 'deleteItem', tit: title, nameUser: user, dat: date }, null, true);
    getJob();
}

function updateItem(oldTitle, user, title, description, picture, html, done) {
    if (user !== userN && !userTeacher) return;
    plxPost('php/plexonXML.php', { action: 'updateItem', oldItem: $.trim(oldTitle), tit: title, des: description,
                                   ima: picture, htm: html, usu: user }, done, false,
            // Not stored (a full disk among the reasons): a refusal, with the server's reason.
            function (answer) { done(answer && answer.refused ? answer : { refused: true }); });
}

function touchHandler(event) {
    var touch = event.changedTouches && event.changedTouches[0];
    var kinds = { touchstart: 'mousedown', touchmove: 'mousemove', touchend: 'mouseup' };
    if (event.type === 'touchcancel' || !touch) return;
    var mouse = new MouseEvent(kinds[event.type], { bubbles: true, cancelable: true, view: window, detail: 1,
        screenX: touch.screenX, screenY: touch.screenY, clientX: touch.clientX, clientY: touch.clientY, button: 0 });
    touch.target.dispatchEvent(mouse);
}

$(document).ready(function () {
    ['touchstart', 'touchmove', 'touchend', 'touchcancel'].forEach(function (kind) {
        document.addEventListener(kind, touchHandler, true);
    });
    createBar();
    plxOpenWall();
    if (plxPolaroid.refreshSeconds > 0) {
        isRefresh = true;
        interval = setInterval(plxPoll, plxPolaroid.refreshSeconds * 1000);
    }
});
