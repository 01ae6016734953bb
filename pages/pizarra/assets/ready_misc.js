    $("#ButFul").click(function () { toggleFullScreen(); });
