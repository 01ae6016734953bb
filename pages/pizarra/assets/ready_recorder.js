    $("#ButRec").click(function () {
        if (marginOf("imaRec") < 0) {
            togglePanel("imaRec", closedMargin("imaRec"));
            $("#imaRec").append('<div id="d_rec"><button id="gUMbtn" class="btn btn-default"></button>' +
                '<input type="checkbox" id="micAudioToggle"><label for="micAudioToggle"></label></div>');
            $("#gUMbtn").text("{{CONNECT}}");
            $("#d_rec label").text("{{MICROPHONE}}");
            $("#gUMbtn").click(connectRecorder);
        } else {
            togglePanel("imaRec", closedMargin("imaRec"));
            $("#d_rec").remove();
        }
    });
    $("#bottomBar").on("touchstart click", "#start", function (e) {
        e.preventDefault();
        closedBarLook();
        setMargin("imaRec", closedMargin("imaRec"), false);
        $("#gra, #stop").remove();
        $("#bottomBar").append('<span id="gra"><span class="blink_me"></span> <span id="minute">00</span> : <span id="second">00</span></span>',
            $('<button id="stop">').text('{{text:GravaParar}} ⬛'));
        $("#gra .blink_me").text("{{RECORDING}}");
        $("#start").remove();
        minute = 0; second = 0;
        recTimer = setInterval(function () {
            second++;
            if (second >= 60) { second = 0; minute++; }
            $("#minute").text(two(minute));
            $("#second").text(two(second));
        }, 1000);
        recChunks = [];
        if (recorder) recorder.start();
    });
    $("#bottomBar").on("touchstart click", "#stop", function (e) {
        e.preventDefault();
        $(this).hide();
        clearInterval(recTimer);
        minute = 0; second = 0;
        if (recorder && recorder.state != "inactive") recorder.stop();
        $("#gra, #stop, #d_rec").remove();
    });
