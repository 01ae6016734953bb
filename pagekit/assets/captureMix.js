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
