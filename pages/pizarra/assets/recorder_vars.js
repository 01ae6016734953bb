var recStream = null, recVoice = null, recorder = null, recChunks = [], recKind = {type: "video/webm", ext: ".webm"};
var recTimer = null, minute = 0, second = 0;
function mergeAudioStreams(screen, voice) {
    var context = new AudioContext();
    var destination = context.createMediaStreamDestination();
    var had = false;
    [screen, voice].forEach(function (stream) {
        if (stream && stream.getAudioTracks().length > 0) {
            var gain = context.createGain();
            gain.gain.value = 0.7;
            context.createMediaStreamSource(stream).connect(gain).connect(destination);
            had = true;
        }
    });
    return had ? destination.stream.getAudioTracks() : [];
}
function makeLink() {
    var blob = new Blob(recChunks, {type: recKind.type});
    var url = URL.createObjectURL(blob);
    var a = document.createElement("a");
    a.style.display = "none";
    a.href = url;
    a.download = "plexonPizarra" + recKind.ext;
    document.body.appendChild(a);
    a.click();
    document.body.removeChild(a);
    setTimeout(function () { URL.revokeObjectURL(url); }, 1000);
    if (recStream && !recVoice) recStream.getTracks().forEach(function (t) { t.stop(); });
    $("#d_rec").remove();
}
function two(n) { return (n < 10 ? "0" : "") + n; }
