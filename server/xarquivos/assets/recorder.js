// The recorder of the personal tab: camera, microphone or screen (its sound and the microphone
// mixed), each recording listened to, named, commented and saved into the tab's current folder.
var rcStreams = [], rcRecorder = null, rcMixed = null, rcParts = [], rcKind = 'video', rcCount = 1,
    rcMinutes = 0, rcSeconds = 0, rcTimer = null, rcBox = null;

function rcStopStreams() {
    rcStreams.forEach(function (stream) { stream.getTracks().forEach(function (track) { track.stop(); }); });
    rcStreams = [];
}

function rcTwo(n) { return (n < 10 ? '0' : '') + n; }

function showRecorder() {
    var box = $('#modal-content');
    rcBox = { width: box.css('width'), height: box.css('height') };
    box.empty().css({ top: '200px', left: '200px', width: '540px', height: 'auto', margin: 0 });
    box.append(xaText('p', xaTexts.txtGravadora, { id: 'modalTit' }));
    var body = $('<div id="modalBody">');
    var choice = $('<div id="gUMArea">').append(xaText('p', xaTexts.txtEscoller));
    [['mediaVideo', 'video', xaTexts.txtVideo], ['mediaAudio', 'audio', xaTexts.txtAudio],
     ['mediaScreen', 'screen', xaTexts.txtScreen]].forEach(function (kind, i) {
        choice.append($('<input type="radio" name="media">').attr({ id: kind[0], value: kind[1] }).prop('checked', i === 0))
              .append(xaText('label', kind[2], { 'for': kind[0] }));
    });
    choice.append(xaText('button', xaTexts.txtConect, { id: 'gUMbtn', 'class': 'btn btn-default' }));
    body.append(choice);
    body.append('<video id="videoShow" autoplay muted></video>');
    body.append($('<div id="btns">').append(xaText('button', xaTexts.Comenzar + ' \ud83d\udd34', { id: 'start', 'class': 'btn btn-default' }))
        .append(xaText('button', xaTexts.GravarDeter + ' \u2b1b', { id: 'stop', 'class': 'btn btn-default' })));
    body.append('<ul id="ul" class="list-unstyled"></ul>');
    body.append($('<input type="checkbox" id="audioToggle">')).append(xaText('label', xaTexts.txtEscoller1, { 'for': 'audioToggle', id: 'l_audioToggle' }));
    body.append($('<input type="checkbox" id="micAudioToggle">')).append(xaText('label', xaTexts.txtEscoller2, { 'for': 'micAudioToggle', id: 'l_micAudioToggle' }));
    body.append('<a id="download" style="display:none"></a>');
    box.append(body);
    box.append($('<div id="modalBar">').append(xaText('p', 'E', { id: 'cancelBut', 'class': 'butfont butLe red', title: xaTexts.PalabraCancelar })));
    $('#modal-background, #modal-content').addClass('active');
    if (box.draggable) box.draggable({ handle: '#modalTit' });
    $('#btns, #micAudioToggle, #l_micAudioToggle').hide();
    $('#modal-background, .modal-close, #cancelBut').off('click').on('click', function () {
        $('#modal-background, #modal-content').removeClass('active');
        box.css({ width: rcBox.width, height: rcBox.height, top: '', left: '', margin: '' }).empty();
        clearInterval(rcTimer);
        rcStopStreams();
    });
    $('input[name=media]').on('change', function () {
        var kind = $('input[name=media]:checked').val();
        $('#audioToggle, #l_audioToggle').toggle(kind === 'video');
        $('#micAudioToggle, #l_micAudioToggle').toggle(kind === 'screen');
    });
    $('#gUMbtn').on('click', rcConnect);
    $('#start').on('click touchstart', rcStart);
    $('#stop').on('click touchstart', rcStop);
}

function rcRecord(stream, options) {
    var recorder = new MediaRecorder(stream, options);
    recorder.ondataavailable = function (event) { if (event.data && event.data.size > 0) rcParts.push(event.data); };
    recorder.onstop = rcEntry;
    return recorder;
}

async function rcConnect() {
    $('#audioToggle, #l_audioToggle, #micAudioToggle, #l_micAudioToggle, #gUMArea').hide();
    $('#btns').show();
    $('#start').prop('disabled', false);
    $('#stop').prop('disabled', true);
    rcKind = $('input[name=media]:checked').val();
    var preview = document.getElementById('videoShow');
    try {
        if (rcKind === 'screen' && $('#micAudioToggle').is(':checked')) {
            $('#download').hide();
            var screen = await navigator.mediaDevices.getDisplayMedia({ video: true, audio: $('#audioToggle').is(':checked') });
            var voice = await navigator.mediaDevices.getUserMedia({ video: false, audio: true });
            rcStreams = [screen, voice];
            rcMixed = new MediaStream(screen.getVideoTracks().concat(mergeAudioStreams(screen, voice)));
            preview.srcObject = rcMixed;
            $(preview).show();
            rcRecorder = rcRecord(rcMixed, { mimeType: 'video/webm;codecs=vp8,opus' });
            return;
        }
        rcMixed = null;
        var stream = rcKind === 'screen'
            ? await navigator.mediaDevices.getDisplayMedia({ video: true, audio: true })
            : await navigator.mediaDevices.getUserMedia(rcKind === 'audio' ? { audio: true }
                                                         : { audio: $('#audioToggle').is(':checked'), video: true });
        rcStreams = [stream];
        preview.srcObject = stream;
        $(preview).toggle(rcKind !== 'audio');
        rcRecorder = rcRecord(stream);
    } catch (error) {
        console.log(error);
    }
}

function rcStart() {
    if (!rcRecorder || rcRecorder.state === 'recording') return false;
    $('#start').prop('disabled', true);
    $('#stop').prop('disabled', false);
    $('#btns').append($('<p id="gra">').append(xaText('a', xaTexts.Gravando + ': ', { 'class': 'blink_me' }))
        .append(xaText('a', '00', { id: 'minute' })).append(' : ').append(xaText('a', '00', { id: 'second' })));
    rcMinutes = 0;
    rcSeconds = 0;
    rcTimer = setInterval(function () {
        rcSeconds++;
        if (rcSeconds === 60) { rcSeconds = 0; rcMinutes++; }
        $('#minute').text(rcTwo(rcMinutes));
        $('#second').text(rcTwo(rcSeconds));
    }, 1000);
    rcParts = [];
    rcRecorder.start();
    return false;
}

function rcStop() {
    if (!rcRecorder || rcRecorder.state !== 'recording') return false;
    $('#videoShow').hide();
    $('#stop').prop('disabled', true);
    clearInterval(rcTimer);
    rcMinutes = 0;
    rcSeconds = 0;
    $('#gra').remove();
    $('#start').prop('disabled', false);
    rcRecorder.stop();
    document.getElementById('videoShow').srcObject = null;
    return false;
}

function rcEntry() {
    var audio = rcKind === 'audio';
    var type = audio ? 'audio/ogg' : 'video/webm';
    var blob = new Blob(rcParts, { type: rcMixed ? 'video/webm' : type });
    var address = URL.createObjectURL(blob);
    if (rcMixed) $('#download').attr('href', address);
    var n = rcCount++;
    var player = $(audio ? '<audio>' : '<video>').attr({ controls: true, src: address, 'class': 'butLe' }).css('width', '430px');
    if (rcKind === 'screen') player.attr('width', '430');
    var extension = audio ? '.ogg' : '.webm';
    var item = $('<li>').attr('id', 'li_' + n);
    item.append(player).append('<br>')
        .append(xaText('p', xaTexts.GardarComo + ': ' + $('#folderNameUser').text(), { 'class': 'inputMedia' }))
        .append($('<input type="text" class="inputMedia">').attr({ id: 'input_' + n, value: 'm_' + n }))
        .append(xaText('p', extension, { 'class': 'inputMedia' }))
        .append(xaText('p', 'g', { id: 'b_' + n, 'class': 'butfont butRi but bmedia green' }))
        .append(xaText('p', 'b', { id: 'c_' + n, 'class': 'butfont butRi but bmedia red' }))
        .append('<br>')
        .append(xaText('p', xaTexts.Comentario + ': ', { 'class': 'inputMedia' }))
        .append($('<input type="text" class="inputMedia c_comen">').attr('id', 'comen_' + n));
    $('#ul').append(item);
    $('#c_' + n).on('click touchstart', function () { item.remove(); return false; });
    $('#b_' + n).on('click touchstart', function () {
        var name = normalize($.trim($('#input_' + n).val()));
        if (name === '') {
            var now = new Date();
            name = now.getHours() + '_' + now.getMinutes() + '_' + now.getSeconds() + '_' + now.getMilliseconds();
        }
        var data = new FormData();
        data.append('file', blob, name + extension);
        data.append('name', name + extension);
        data.append('type', rcKind);
        data.append('dir', $('#folderNameUser').text());
        data.append('coment', $('#comen_' + n).val());
        data.append('slogin_token', xaToken);
        var folder = $('#folderNameUser').text();
        // Only a recording the server names as stored is said to be recorded; otherwise the row
        // stays, with why, so that the pupil may rename it and send it again.
        var refused = function (reason) {
            item.find('.xaRefusal').remove();
            item.append(xaText('p', folder + name + extension + ': ' + xaRefusalText(reason), { 'class': 'xaRefusal' }).css('color', 'red'));
        };
        $.ajax({ url: 'php/plexonWRCTupload.php', type: 'POST', data: data, processData: false, contentType: false,
                 dataType: 'json' })
            .done(function (reply) {
                if (reply && reply.damaged) xaDamaged();
                else if (reply && Object.prototype.hasOwnProperty.call(reply, name + extension) && !reply.refused)
                    item.empty().append(xaText('p', folder + name + extension + ' ' + xaTexts.Gravado));
                else refused(reply && reply.refused ? String(reply.refused[name + extension]) : 'failed');
            })
            .fail(function () { refused('failed'); });
        return false;
    });
}
