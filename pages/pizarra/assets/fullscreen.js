function toggleFullScreen() {
    var d = document, e = d.documentElement;
    if (!d.fullscreenElement && !d.webkitFullscreenElement && !d.mozFullScreenElement && !d.msFullscreenElement) {
        var req = e.requestFullscreen || e.webkitRequestFullscreen || e.mozRequestFullScreen || e.msRequestFullscreen;
        if (req) { var r = req.call(e); if (r && r.catch) r.catch(function () {}); }
    } else {
        var exit = d.exitFullscreen || d.webkitExitFullscreen || d.mozCancelFullScreen || d.msExitFullscreen;
        if (exit) { var x = exit.call(d); if (x && x.catch) x.catch(function () {}); }
    }
}
