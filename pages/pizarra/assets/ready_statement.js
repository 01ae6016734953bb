    var isPlayEnu = false;
    $("#plexonEnu").click(function () {
        var sound = document.getElementById("audioEnu");
        if (!isPlayEnu) sound.play(); else sound.pause();
        isPlayEnu = !isPlayEnu;
    });
