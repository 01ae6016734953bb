function addStartButton() {
    $("#start").remove();
    $("#bottomBar").append($('<button id="start">').text('{{text:Comenzar}} 🔴'));
}
async function connectRecorder() {
    recorder = null;
    recKind = {type: "video/webm", ext: ".webm"};
    var withVoice = $("#micAudioToggle").is(":checked");
    if (withVoice) {
        addStartButton();
        try {
            recStream = await navigator.mediaDevices.getDisplayMedia({video: true, audio: true});
            recVoice = await navigator.mediaDevices.getUserMedia({video: false, audio: true});
        } catch (error) {
            console.log(error);
            $("#start").remove();
            return;
        }
        var tracks = recStream.getVideoTracks().concat(mergeAudioStreams(recStream, recVoice));
        recorder = new MediaRecorder(new MediaStream(tracks), {mimeType: "video/webm;codecs=vp8,opus"});
        recorder.ondataavailable = function (e) { if (e.data && e.data.size > 0) recChunks.push(e.data); };
        recorder.onstop = function () { makeLink(); };
        return;
    }
    recVoice = null;
    try {
        recStream = await navigator.mediaDevices.getDisplayMedia({video: true, audio: true});
    } catch (error) {
        console.log(error);
        return;
    }
    addStartButton();
    recorder = new MediaRecorder(recStream);
    recorder.ondataavailable = function (e) {
        if (e.data && e.data.size > 0) recChunks.push(e.data);
        if (recorder.state == "inactive") makeLink();
    };
}
