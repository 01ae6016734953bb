// The recorder page: the list of recordings as small players, the edit and delete dialogs, the
// viewer of the teacher's answer, the teacher's table, and the two recorders (the pupils' dialog
// and the teacher's answer). Titles, comments, names and dates reach the page as text. Dialogs act
// on the recording they were opened for, whatever a reload of the list does meanwhile.
var userN, userName, userGru, userCur, userType;
var userTeacher = false;
var allJobs = [];
var itemMaxUpload = plxRec.itemMax;
var userMaxUpload = plxRec.userMax;
var userUpload = 0;
var interval = null;
var isRefresh = false;
// The open recorder's state (its streams, recorder and recorded pieces), null while none is open.
var recCurrent = null;

// The page's own buttons: a paragraph whose letter is its icon.
function recButton(id, glyph, classes, title) {
    return $('<p></p>').attr('id', id).addClass(classes).attr('title', title || '').text(glyph);
}

// The address of a stored recording in the page: its path without the leading "../".
function recAddress(path) {
    return $.trim(String(path || '').substring(3, 800));
}

function recAnswered(job) {
    return $.trim(job.tea_name || '') !== '' || $.trim(job.tea_coment || '') !== '';
}

function recOwn(job) {
    return isLog && (job.u === userN || userTeacher);
}

function recVideoKind(kind) {
    return kind === 'video' || kind === 'screen';
}

// A player of a stored recording.
function recPlayer(path, kind, id, attributes) {
    var video = recVideoKind(kind);
    var player = $(video ? '<video controls></video>' : '<audio controls></audio>');
    if (id) player.attr('id', id);
    player.attr(attributes || {});
    player.append($('<source>').attr('src', recAddress(path)).attr('type', video ? 'video/webm' : 'audio/ogg'));
    return player;
}

function getJob() {
    $.ajax({ url: plxRec.ownList ? 'php/plexonXML.php' : 'php/plexonPublic.php', type: 'POST',
             data: { action: 'getJob' }, dataType: 'json', success: function (answer) {
        if (!answer || !$.isArray(answer.jobs)) return;
        var jobs = answer.jobs.map(function (job, k) { return { job: job, k: k }; });
        jobs.sort(function (a, b) { return (Number(a.job.ord) - Number(b.job.ord)) || (a.k - b.k); });
        allJobs = jobs.map(function (entry) { return entry.job; });
        userUpload = allJobs.filter(function (job) { return isLog && job.u === userN; }).length;
        showAllJobs(allJobs);
    } });
}

function showAllJobs(jobs) {
    var list = $('<div></div>');
    $.each(jobs, function (i, job) {
        var own = recOwn(job);
        var answered = recAnswered(job);
        var named = plxRec.author || plxRec.date;
        var picture = $('<div class="pic"></div>').attr('id', 'pic-' + i);
        picture.append(recVideoKind(job.typefile)
            ? recPlayer(job.name, job.typefile, 'media_' + i, { width: 320, height: 240 })
            : recPlayer(job.name, job.typefile, null, { 'class': 'onbottom', width: 320, height: 240 }));
        picture.append($('<a href="#"></a>').attr('id', 'P_' + i).attr('title', job.word).text(plxRec.link));
        var tip = $('<div class="tooltip bottom"></div>').attr('id', 'tt_' + i).text(job.word)
            .append($('<span class="tiptext"></span>').attr('id', 'ttext_' + i).text(job.coment));
        picture.append($('<div class="comment"></div>').attr('id', 'C_' + i).append(tip));
        var bar = null;
        if (own) {
            bar = $('<div class="divNoteBut"></div>');
            bar.append(recButton('del' + i, 'b', 'bdelete butLe butNote'));
            bar.append(recButton('edit' + i, 'P', 'bedit butLe butNote'));
            if (plxRec.download) {
                var address = recAddress(job.name);
                // The file's own name: after the last "/" of an address, or the "=" of one the
                // back end sends it at.
                bar.append($('<a></a>').attr('href', address).attr('download', address.split(/[\/=]/).pop())
                    .append(recButton('down_t_' + i, 'J', 'down_t butLe butNote')));
            }
            if (answered) bar.append(recButton('show_t_' + i, 'r', 'show_t butLe butNote'));
        } else if (!isLog && answered && plxRec.answers) {
            bar = $('<div class="divNoteBut"></div>').append(recButton('show_t_' + i, 'r', 'show_t butLe butNote'));
        }
        var framed = own || (!isLog && answered);
        var block = framed ? $('<div class="marco"></div>').append(picture).append(bar) : $('<div></div>')
            .append(picture).append(bar).children();
        if (named) {
            var line = (plxRec.author ? job.u : '') + (plxRec.author && plxRec.date ? ' - ' : '') +
                       (plxRec.date ? job.datetime : '');
            list.append($('<div class="itc"></div>').append(block)
                .append($('<div class="nameUsu"></div>').text(line)));
        } else {
            list.append(block);
        }
    });
    $('#plexonAct').empty().append(list.children());
    $('#plexonAct .comment').on('touchstart mouseover', function () {
        $(this).find('.tooltip').css({ visibility: 'visible', opacity: 1, 'z-index': 1000 });
        $(this).find('.tiptext').css('visibility', 'visible');
    }).on('mouseout', function () {
        $(this).find('.tiptext').css('visibility', '');
    });
    $('#plexonAct .show_t').on('touchstart click', function (e) {
        e.preventDefault();
        showComentTeacher(Number(this.id.substring('show_t_'.length)));
    });
    if (!isLog) return;
    $('#plexonAct .bedit').on('touchstart click', function (e) {
        e.preventDefault();
        showEdit(Number(this.id.substring('edit'.length)));
    });
    $('#plexonAct .bdelete').on('touchstart click', function (e) {
        e.preventDefault();
        recDeleteDialog(Number(this.id.substring('del'.length)));
    });
}

// ---- the dialog box ----

var recBoxSize = null;
var recOnClose = null;

// Empties the box for a dialog; keep: the dialog gives the box its size back when it closes.
function recOpenBox(width, keep) {
    var box = $('#modal-content');
    recBoxSize = keep ? { width: box[0].style.width, height: box[0].style.height } : null;
    recOnClose = null;
    return box.empty().css({ width: width, height: 'auto' });
}

function recShowBox(left, top) {
    var box = $('#modal-content');
    if (left === undefined) plxCentre(50);
    else box.css({ left: left + 'px', top: top + 'px' });
    plxShowDialog();
    $('#modal-background').off('click').on('click', recCloseBox);
    $('#cancelBut').off().on('touchstart click', function (e) { e.preventDefault(); recCloseBox(); });
    box.draggable();
}

// Closes the open dialog, once, however many were opened before.
function recCloseBox() {
    var box = $('#modal-content');
    if (!box.hasClass('active')) return;
    plxHideDialog();
    if (recBoxSize) box.css(recBoxSize);
    recBoxSize = null;
    box.empty();
    var after = recOnClose;
    recOnClose = null;
    if (after) after();
}

function recBar(accept) {
    var bar = $('<div id="modalBar"></div>');
    bar.append(recButton('cancelBut', 'E', 'butfont butLe red', plxRec.cancel));
    if (accept) bar.append(recButton(accept, 'g', 'butEdit butfont butRi green', plxRec.accept));
    return bar;
}

function recDeleteDialog(i) {
    var job = allJobs[i];
    if (!job) return;
    var box = recOpenBox('450px', false);
    box.append($('<div id="modalTit"></div>').text(plxRec.remove));
    box.append($('<div id="modalBody"></div>').append(document.createTextNode(plxRec.removeQuestion + ' '))
        .append($('<b></b>').text(job.word)).append(document.createTextNode('?')));
    box.append(recBar('okButD'));
    recShowBox();
    $('#okButD').on('touchstart click', function (e) {
        e.preventDefault();
        delItem(job);
        recCloseBox();
    });
}

// Deletes the recording the dialog was opened for (its name and title identify it).
function delItem(job) {
    if (!job || !recOwn(job)) return;
    plxPost('php/plexonXML.php', { action: 'deleteItem', name: job.name, word: job.word }, null, true);
    getJob();
}

function showEdit(i) {
    var job = allJobs[i];
    if (!job) return;
    var box = recOpenBox('450px', true);
    box.append($('<div id="modalTit"></div>').text(plxRec.edit));
    var body = $('<div id="modalBody"></div>');
    body.append(recVideoKind(job.typefile)
        ? recPlayer(job.name, job.typefile, 'media_' + i, { width: 430 })
        : recPlayer(job.name, job.typefile, null, { 'class': 'ontop', width: 430 }));
    body.append('<br>');
    body.append($('<p class="inputMedia"></p>').text(plxRec.word));
    body.append($('<input type="text" id="inputtext" class="inputMedia">').attr('maxlength', plxRec.titleMax).val(job.word));
    body.append($('<p class="inputMedia"></p>').text(plxRec.comment));
    body.append($('<input type="text" id="inputcoment" class="inputMedia c_comen">').attr('maxlength', plxRec.commentMax)
        .val(job.coment));
    body.append('<br class="inputMedia"><br class="inputMedia">');
    box.append(body).append(recBar('okBut_' + i));
    recShowBox();
    $('#okBut_' + i).on('touchstart click', function (e) {
        e.preventDefault();
        var word = $('#inputtext').val();
        var coment = $('#inputcoment').val();
        recCloseBox();
        updateItem(job, word, coment);
    });
}

function updateItem(job, word, coment) {
    if (!recOwn(job)) {
        getJob();
        return;
    }
    $.ajax({ url: 'php/plexonXML.php', type: 'POST', headers: { 'X-Plexon-Token': plxToken },
             data: { action: 'updateItem', name: job.name, u: job.u, word: job.word, coment: job.coment,
                     new_word: word, new_coment: coment },
             complete: function () { getJob(); } });
}

// ---- the floating box ----

function recHidePlayer(top) {
    $('#mediaplayer').empty().css({ top: (top || -400) + 'px' });
}

function showComentTeacher(i) {
    var job = allJobs[i];
    var button = $('#show_t_' + i);
    if (!job || !button.length) return;
    var box = $('#mediaplayer').empty().css({ height: 'auto', width: '320px' });
    if ($.trim(job.tea_name) !== '') {
        box.append(recVideoKind(job.tea_type)
            ? recPlayer(job.tea_name, job.tea_type, 'media_' + i, { width: '100%' })
            : recPlayer(job.tea_name, job.tea_type, null, { 'class': 'ontop', width: '100%' }));
        box.append('<br>');
    }
    box.append($('<p class="inputMedia"></p>').text(job.tea_coment));
    box.append('<br class="inputMedia"><br class="inputMedia">');
    box.append($('<div></div>').append(recButton('cancelButC', 'E', 'butfont butLe red', plxRec.cancel)));
    $('#cancelButC').on('touchstart click', function (e) { e.preventDefault(); recHidePlayer(-800); });
    var place = button.offset();
    var left = place.left + 450 > $(window).width() ? place.left - 450 : place.left;
    var top = place.top + box.outerHeight() + 30 > $('#plexonAct').height() ? place.top - box.outerHeight() - 30
                                                                              : place.top + 30;
    box.css({ left: left + 'px', top: top + 'px' });
}

// ---- the teacher's table ----

function showTeacherTable() {
    if (!userTeacher) return;
    var box = recOpenBox('calc(100% - 20px)', false);
    var table = $('<table id="t_jobs"></table>');
    var head = $('<tr></tr>');
    $.each([plxRec.user, plxRec.media, plxRec.word, plxRec.comments, plxRec.dateHeading, plxRec.teacher,
            plxRec.comments, plxRec.remove], function (k, heading) { head.append($('<th></th>').text(heading)); });
    table.append($('<thead></thead>').append(head));
    var body = $('<tbody></tbody>');
    $.each(allJobs, function (i, job) {
        var row = $('<tr></tr>').attr('data-job', i);
        row.append($('<td class="tdb"></td>').text(job.u));
        row.append($('<td></td>').append(recButton('me_' + i, 'M', 'bmediaalu butfont butLe')));
        row.append($('<td class="tdb cedit" contenteditable="true"></td>').attr('id', 'tdword_' + i).text(job.word));
        row.append($('<td class="tdb cedit" contenteditable="true"></td>').attr('id', 'tdcoment_' + i).text(job.coment));
        row.append($('<td class="tdb"></td>').text(job.datetime));
        row.append($('<td class="gray"></td>').append(recButton('mt_' + i, 'M', 'bmediateacher butfont butRi')));
        row.append($('<td class="tdb cedit gray" contenteditable="true"></td>').attr('id', 'tdtea_coment_' + i)
            .text(job.tea_coment));
        row.append($('<td></td>').append(recButton('del_' + i, 'b', 'bdeljob butfont butLe red')));
        body.append(row);
    });
    table.append(body);
    box.append($('<div id="divTeacher"></div>').append($('<div id="modalTit"></div>').text(plxRec.comments))
        .append($('<div id="idtable"></div>').append(table)));
    box.append(recBar('okButT'));
    recOnClose = function () { recHidePlayer(-400); };
    recShowBox(10, 10);
    box.draggable('destroy');
    body.sortable();
    var jobOf = function (element) { return allJobs[Number($(element).closest('tr').attr('data-job'))]; };
    var below = function (element, dx) {
        var place = $(element).offset();
        return { top: (place.top + 8) + 'px', left: (place.left + dx) + 'px' };
    };
    $('#t_jobs .bmediaalu').on('mouseover touchstart', function () {
        var job = jobOf(this);
        $('#mediaplayer').empty().css($.extend({ width: 'auto' }, below(this, 42)))
            .append(recPlayer(job.name, job.typefile, null, { width: 320, height: 240 }));
    });
    $('#t_jobs .bmediateacher').on('touchstart click', function (e) {
        e.preventDefault();
        var job = jobOf(this);
        var i = Number($(this).closest('tr').attr('data-job'));
        if ($.trim(job.tea_name) === '' && $.trim(job.tea_coment) === '') {
            showRecorderTeacher(i);
            return;
        }
        var player = $('#mediaplayer').empty().css($.extend({ width: 'auto' }, below(this, 42)));
        if ($.trim(job.tea_name) !== '') player.append(recPlayer(job.tea_name, job.tea_type, null, { width: 320, height: 240 }));
        player.append(recButton('dTB_' + i, 'b', 'delTeacherBut butfont butRi red', plxRec.remove));
        $('#dTB_' + i).on('touchstart click', function (ev) {
            ev.preventDefault();
            plxPost('php/plexonXML.php', { action: 'delmediateacher', tname: job.tea_name }, function () {
                recHidePlayer(-400);
                getJob();
            });
        });
    });
    $('#t_jobs .bdeljob').on('touchstart click', function (e) {
        e.preventDefault();
        var job = jobOf(this);
        var place = $(this).offset();
        var ask = $('#mediaplayer').empty().css({ width: '320px', top: (place.top + 8) + 'px', left: (place.left - 320) + 'px' });
        ask.append($('<p></p>').append(document.createTextNode(plxRec.remove + ' ')).append($('<b></b>').text(job.word))
            .append(document.createTextNode('?')));
        ask.append(recButton('cancelButJob', 'E', 'butfont butLe red', plxRec.cancel));
        ask.append(recButton('okButJob', 'g', 'butfont butRi green', plxRec.accept));
        $('#cancelButJob').on('touchstart click', function (ev) { ev.preventDefault(); recHidePlayer(-400); });
        $('#okButJob').on('touchstart click', function (ev) {
            ev.preventDefault();
            recHidePlayer(-400);
            recCloseBox();
            delItem(job);
        });
    });
    $('#t_jobs .cedit').on('touchstart click', function () { recHidePlayer(-400); $(this).focus(); });
    $('#t_jobs .tdb').on('click', function () { recHidePlayer(-400); });
    $('#okButT').on('touchstart click', function (e) {
        e.preventDefault();
        var jobs = [];
        $('#t_jobs tbody tr').each(function () {
            if (!$(this).find('.bmediaalu').length) return;
            var job = jobOf(this);
            var i = $(this).attr('data-job');
            var cell = function (prefix) { return $('#' + prefix + i).text(); };
            var row = [job.name, job.typefile, job.u, cell('tdword_'), job.datetime, cell('tdcoment_'), job.tea_name,
                       cell('tdtea_coment_'), job.tea_type];
            var fields = {};
            $.each(row, function (k, value) { fields[k] = value; });
            jobs.push(fields);
        });
        plxPost('php/plexonXML.php', { action: 'updateAllJob', jobs: jobs }, function () {
            recHidePlayer(-400);
            recCloseBox();
            getJob();
        });
    });
}

// ---- the recorders ----

var recKinds = {
    video: { player: 'video', type: 'video/webm;codecs=vp8,opus', ext: '.webm' },
    audio: { player: 'audio', type: 'audio/ogg;codecs=opus', ext: '.ogg' },
    screen: { player: 'video', type: 'video/webm', ext: '.webm' }
};

// The media type the browser records in: the choice's own when it can, else its default (a
// browser that cannot record a type refuses to make the recorder at all).
function recRecorderOptions(type) {
    return window.MediaRecorder && MediaRecorder.isTypeSupported && MediaRecorder.isTypeSupported(type)
        ? { mimeType: type } : {};
}

// The body of a recorder (the choices, the preview, start and stop, the list and the two boxes).
function recBody() {
    var body = $('<div id="modalBody"></div>');
    var kinds = $('<div id="mediatype"></div>').append(document.createTextNode(plxRec.choose)).append('<br>');
    $.each([['mediaVideo', 'video', plxRec.video], ['mediaAudio', 'audio', plxRec.audio],
            ['mediaScreen', 'screen', plxRec.screen]], function (k, choice) {
        kinds.append($('<input type="radio" name="media">').attr('id', choice[0]).val(choice[1]).prop('checked', k === 0));
        kinds.append($('<label></label>').attr('for', choice[0]).text(choice[2]));
    });
    body.append($('<div id="gUMArea"></div>').append(kinds).append('<br>')
        .append($('<button type="button" id="gUMbtn" class="btn btn-default"></button>').text(plxRec.connect)));
    body.append('<video id="videoShow" autoplay muted></video>');
    body.append($('<div id="btns"></div>')
        .append($('<button type="button" id="start" class="btn btn-default"></button>').text(plxRec.start + ' \uD83D\uDD34'))
        .append($('<button type="button" id="stop" class="btn btn-default"></button>').text(plxRec.stop + ' \u2B1B')));
    body.append($('<div></div>').append('<ul id="ul" class="list-unstyled"></ul>'));
    body.append('<input type="checkbox" id="audioToggle">')
        .append($('<label id="audioLabel" for="audioToggle"></label>').text(plxRec.withSound));
    body.append('<input type="checkbox" id="micAudioToggle">')
        .append($('<label id="micLabel" for="micAudioToggle"></label>').text(plxRec.withMicrophone));
    body.append($('<a id="download" href="#" style="display:none"></a>').text(plxRec.downloadLink)).append('<br><br>');
    return body;
}

// Runs a recorder in its body: teacher false for the pupils' dialog (entries with a title and a
// comment), true for the teacher's answer. upload(entry, blob, kind, done(ok, error)) sends one
// entry. Returns the function that stops every capture.
function recRun(teacher, upload) {
    var state = { streams: [], recorder: null, chunks: [], kind: 'video', count: 1, minutes: 0, seconds: 0,
                  timer: null, mixed: false };
    recCurrent = state;
    var sound = function (on) { $('#audioToggle, #audioLabel').toggle(on); };
    var microphone = function (on) { $('#micAudioToggle, #micLabel').toggle(on); };
    $('#btns').hide();
    microphone(false);
    sound(true);
    $('input[name="media"]').on('change', function () {
        var kind = $('input[name="media"]:checked').val();
        sound(kind === 'video');
        microphone(kind === 'screen');
    });
    var preview = document.getElementById('videoShow');
    var show = function (stream) {
        preview.muted = true;
        preview.srcObject = stream;
    };
    var granted = function (stream, options) {
        state.recorder = new MediaRecorder(stream, options || {});
        show(stream);
        state.recorder.ondataavailable = function (e) { if (e.data && e.data.size) state.chunks.push(e.data); };
        state.recorder.onstop = makeLink;
        console.log('got media successfully');
    };
    var refused = function (error) { console.log(error); };
    $('#gUMbtn').on('click', function () {
        var kind = $('input[name="media"]:checked').val() || 'video';
        var withSound = $('#audioToggle').prop('checked');
        var withMicrophone = $('#micAudioToggle').prop('checked');
        sound(false);
        microphone(false);
        $('#gUMArea').hide();
        $('#btns').show();
        $('#start').prop('disabled', false);
        $('#stop').prop('disabled', true);
        state.kind = kind;
        $('#videoShow').toggle(kind !== 'audio');
        var media = navigator.mediaDevices;
        if (kind === 'screen' && withMicrophone) {
            media.getDisplayMedia({ video: true, audio: withSound }).then(function (display) {
                state.streams.push(display);
                return media.getUserMedia({ audio: true, video: false }).then(function (voice) {
                    state.streams.push(voice);
                    var tracks = display.getVideoTracks().concat(mergeAudioStreams(display, voice));
                    var combined = new MediaStream(tracks);
                    state.streams.push(combined);
                    state.chunks = [];
                    state.mixed = true;
                    state.recorder = new MediaRecorder(combined, recRecorderOptions('video/webm;codecs=vp8,opus'));
                    show(combined);
                    state.recorder.ondataavailable = function (e) { if (e.data && e.data.size) state.chunks.push(e.data); };
                    state.recorder.onstop = function () {
                        var blob = new Blob(state.chunks, { type: 'video/webm' });
                        $('#download').attr('href', URL.createObjectURL(blob));
                        makeLink();
                    };
                });
            }).catch(refused);
        } else if (kind === 'screen') {
            media.getDisplayMedia({ video: true, audio: true }).then(function (stream) {
                state.streams.push(stream);
                granted(stream, recRecorderOptions(recKinds.screen.type));
            }).catch(refused);
        } else {
            media.getUserMedia({ video: kind === 'video', audio: kind === 'audio' || withSound }).then(function (stream) {
                state.streams.push(stream);
                granted(stream, recRecorderOptions(recKinds[kind].type));
            }).catch(refused);
        }
    });
    var two = function (n) { return n < 10 ? '0' + n : String(n); };
    $('#start').on('touchstart click', function (e) {
        e.preventDefault();
        if (!state.recorder || $(this).prop('disabled')) return;
        $('#start').prop('disabled', true);
        $('#btns').append($('<span id="gra"></span>').append($('<a class="blink_me"></a>').text(plxRec.recording + ' '))
            .append('<a id="minute">00</a>').append(document.createTextNode(' : ')).append('<a id="second">00</a>'));
        $('#stop').prop('disabled', false);
        state.minutes = 0;
        state.seconds = 0;
        state.timer = setInterval(function () {
            state.seconds++;
            if (state.seconds === 60) {
                state.minutes++;
                state.seconds = 0;
            }
            $('#minute').text(two(state.minutes));
            $('#second').text(two(state.seconds));
        }, 1000);
        state.chunks = [];
        state.recorder.start();
    });
    $('#stop').on('touchstart click', function (e) {
        e.preventDefault();
        if (!state.recorder || $(this).prop('disabled')) return;
        $('#videoShow').hide();
        $('#stop').prop('disabled', true);
        clearInterval(state.timer);
        state.minutes = 0;
        state.seconds = 0;
        $('#gra').remove();
        $('#start').prop('disabled', false);
        state.recorder.stop();
        preview.srcObject = null;
    });
    function makeLink() {
        var n = state.count;
        var kind = recKinds[state.kind];
        var blob = new Blob(state.chunks, { type: kind.type });
        var entry = $('<li></li>').attr('id', 'li_' + n);
        var player = $('<' + kind.player + ' controls></' + kind.player + '>').addClass('butLe').css('width', '430px');
        if (state.mixed) {
            player = $('<video controls></video>').addClass('butLe').css('width', '430px')
                .append($('<source type="video/webm; codecs=vp8,opus">').attr('src', $('#download').attr('href')));
        } else {
            player.attr('src', URL.createObjectURL(blob));
        }
        entry.append(player);
        if (!teacher) {
            entry.append($('<p class="inputMedia"></p>').text(plxRec.word)).append('<br class="idbr">');
            entry.append($('<input type="text" class="inputMedia">').attr('id', 'input_' + n).attr('maxlength', plxRec.titleMax));
        }
        entry.append(recButton('b_' + n, 'g', 'butfont butRi but bmedia green'));
        entry.append(recButton('c_' + n, 'b', 'butfont butRi but bmedia red'));
        if (!teacher) {
            entry.append('<br class="idbr">');
            entry.append($('<p class="inputMedia"></p>').text(plxRec.comment + ': '));
            entry.append($('<input type="text" class="inputMedia c_comen">').attr('id', 'comen_' + n)
                .attr('maxlength', plxRec.commentMax));
        }
        $('#ul').append(entry);
        state.count++;
        var kindName = state.kind;
        $('#c_' + n).on('touchstart click', function (e) { e.preventDefault(); entry.remove(); });
        $('#b_' + n).on('touchstart click', function (e) {
            e.preventDefault();
            var button = $(this);
            if (button.data('sending')) return;
            button.data('sending', true);
            entry.find('.recError').remove();
            upload(entry, n, blob, kindName, function (ok, error) {
                button.data('sending', false);
                if (!ok) entry.append($('<p class="inputMedia recError"></p>').text(error));
            });
        });
    }
    return function () {
        clearInterval(state.timer);
        if (state.recorder && state.recorder.state !== 'inactive') {
            state.recorder.onstop = null;
            state.recorder.stop();
        }
        state.streams.forEach(function (stream) { stream.getTracks().forEach(function (track) { track.stop(); }); });
        state.streams = [];
        if (recCurrent === state) recCurrent = null;
    };
}

// The reason the server gave for refusing an upload, as the page shows it.
function recRefusal(request) {
    var answer = request && request.responseJSON;
    if (answer && answer.refused === 'disk') return plxRec.diskFull;
    var why = answer && answer.error && plxRec.reasons.hasOwnProperty(answer.error) ? plxRec.reasons[answer.error] : '';
    return why ? plxRec.refused + ': ' + why : plxRec.refused;
}

function recSend(script, fields, done) {
    var form = new FormData();
    $.each(fields, function (key, value) {
        if (value instanceof Blob) form.append(key, value, 'recording' + fields.name);
        else form.append(key, value);
    });
    $.ajax({ url: script, type: 'POST', data: form, processData: false, contentType: false, dataType: 'json',
             headers: { 'X-Plexon-Token': plxToken },
             success: function (answer) { done(!!answer && answer.status === 'Ok', recRefusal(null)); },
             error: function (request) { done(false, recRefusal(request)); } });
}

function showRecorder() {
    var box = recOpenBox('540px', true);
    box.append($('<div id="modalTit"></div>').text(plxRec.recorder));
    box.append(recBody());
    box.append(recBar(null));
    // The list as it stood when the recorder opened, and what it has sent since.
    var listed = allJobs.length;
    var uploads = 0;
    var stop = recRun(false, function (entry, n, blob, kind, done) {
        var title = $.trim($('#input_' + n).val());
        if (title === '') {
            var now = new Date();
            title = now.getHours() + '_' + now.getMinutes() + '_' + now.getSeconds() + '_' + now.getMilliseconds();
        }
        recSend('php/plexonWRCTupload.php', { file: blob, name: recKinds[kind].ext, type: kind, word: title, tpid: '',
                                               coment: $('#comen_' + n).val() }, function (ok, error) {
            done(ok, error);
            if (!ok) return;
            entry.replaceWith($('<p></p>').text($('#input_' + n).val() + ' ' + plxRec.recorded));
            userUpload++;
            uploads++;
            // Sent, it goes onto the list at once; the recorder closes unless it holds another
            // recording not yet sent, or one under way, or no more may be sent.
            var pending = $('#ul > li').length > 0 || (recCurrent && recCurrent.recorder && recCurrent.recorder.state === 'recording');
            if (!pending || userUpload >= userMaxUpload || listed + uploads >= itemMaxUpload) recCloseBox();
            else getJob();
        });
    });
    recShowBox();
    recOnClose = function () {
        stop();
        getJob();
    };
}

function showRecorderTeacher(i) {
    var job = allJobs[i];
    var button = $('#mt_' + i);
    if (!job || !button.length) return;
    var place = button.offset();
    var box = $('#mediaplayer').empty().css({ top: (place.top + 8) + 'px', left: (place.left - 540) + 'px',
                                              width: '540px', height: 'auto' });
    box.append($('<div id="modalTit"></div>').text(plxRec.comment + job.word + ' - ' + job.u));
    box.append(recBody());
    box.append($('<div id="modalBar"></div>').append(recButton('cBut', 'E', 'butfont butLe red', plxRec.cancel)));
    box.draggable();
    var stop;
    var close = function () {
        stop();
        recHidePlayer(-800);
        getJob();
    };
    stop = recRun(true, function (entry, n, blob, kind, done) {
        recSend('php/plexonXML.php', { file: blob, name: recKinds[kind].ext, type: kind, fname: job.name, fusu: job.u },
                function (ok, error) {
            done(ok, error);
            if (ok) close();
        });
    });
    $('#cBut').on('touchstart click', function (e) { e.preventDefault(); close(); });
}

function plxNewEntry() {
    plxFoldStrip();
    showRecorder();
}

function touchHandler(event) {
    var touch = event.changedTouches && event.changedTouches[0];
    var kinds = { touchstart: 'mousedown', touchmove: 'mousemove', touchend: 'mouseup' };
    if (!touch) return;
    event.preventDefault();
    if (event.type === 'touchcancel') return;
    var mouse = new MouseEvent(kinds[event.type], { bubbles: true, cancelable: true, view: window, detail: 1,
        screenX: touch.screenX, screenY: touch.screenY, clientX: touch.clientX, clientY: touch.clientY, button: 0 });
    touch.target.dispatchEvent(mouse);
}

function toggleFullScreen() {
    var doc = document;
    var root = doc.documentElement;
    var current = doc.fullscreenElement || doc.msFullscreenElement || doc.mozFullScreenElement || doc.webkitFullscreenElement;
    if (!current) {
        if (root.requestFullscreen) root.requestFullscreen();
        else if (root.msRequestFullscreen) root.msRequestFullscreen();
        else if (root.mozRequestFullScreen) root.mozRequestFullScreen();
        else if (root.webkitRequestFullscreen) root.webkitRequestFullscreen(Element.ALLOW_KEYBOARD_INPUT);
    } else if (doc.exitFullscreen) doc.exitFullscreen();
    else if (doc.msExitFullscreen) doc.msExitFullscreen();
    else if (doc.mozCancelFullScreen) doc.mozCancelFullScreen();
    else if (doc.webkitExitFullscreen) doc.webkitExitFullscreen();
}

$(document).ready(function () {
    ['touchstart', 'touchmove', 'touchend', 'touchcancel'].forEach(function (kind) {
        document.addEventListener(kind, touchHandler, { capture: true, passive: false });
    });
    createBar();
    plxOpenWall();
});
