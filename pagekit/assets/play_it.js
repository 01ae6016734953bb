//# playIt
// Stops every sound of the page, then plays the one with the id given from its start.
function playIt(sound) {
    $("audio").each(function () { this.pause(); });
    var audio = document.getElementById(sound);
    if (!audio)
        return;
    audio.load();
    var playing = audio.play();
    if (playing && playing.catch)
        playing.catch(function () {});
}
