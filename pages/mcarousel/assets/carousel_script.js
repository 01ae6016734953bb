$( document ).ready(function() {
    // Every slide a full-window background of its picture.
    var slides = $(".carousel-item");
    slides.first().addClass("active");
    slides.css("height", window.innerHeight + "px").addClass("full-screen");
    $("#carouselPlexon img").each(function () {
        var parent = $(this).parent();
        // The picture becomes the slide's background: the slide is the picture a screen reader
        // names, or, without a description, a decoration it passes over.
        var alt = $.trim($(this).attr("alt") || "");
        if (alt != "") parent.attr({ "role": "img", "aria-label": alt });
        parent.css("background-image", "url(\"" + $(this).attr("src") + "\")");
        $(this).remove();
    });
    $(window).on("resize", function () {
        $(".carousel-item").css("height", window.innerHeight + "px");
    });
    // The same options the element's data attributes give, whichever start comes first.
    $("#carouselPlexon").carousel({ touch: true, wrap: true, keyboard: true, pause: "hover", interval: {{INTERVAL}} });
    if (!{{ADVANCE}})
        $("#carouselPlexon").carousel("pause");
    $("#goRightBut").click(function () { $("#carouselPlexon").carousel("next"); });
    $("#goLeftBut").click(function () { $("#carouselPlexon").carousel("prev"); });
    $(".carousel-caption h5, .carousel-caption p").hide();
    $("#upText").click(function () {
        $(".carousel-caption h5, .carousel-caption p").toggle();
        $(this).text($(this).text() == "B" ? "D" : "B");
    });
    // Any key presses a button but Tab and the modifiers alone, so that Shift+Tab moves back
    // past a button without pressing it.
    function pressOnKey(e) {
        if (e.which != 9 && ["Shift", "Control", "Alt", "Meta"].indexOf(e.key) < 0)
            $(this).click();
    }
    $("#goRightBut, #goLeftBut, #upText").attr("tabindex", 0).on("keydown", pressOnKey);
    {{ISTITLE}}
    {{DATASLIDE}}
    $("#carouselPlexon").on("slide.bs.carousel", function (e) {
        $(".addbut").remove();
        var numslide = $(e.relatedTarget).index();
        if (istitle[numslide] == 1)
            $("#upText").show();
        else
            $("#upText").hide();
        dobar(numslide);
    });
    $("#modal-background").click(function () {
        $("#modal-content, #modal-background").toggleClass("active");
    });
    // Without a pointer the frame over the page closes with Escape.
    $(document).on("keydown", function (e) {
        if (e.key == "Escape" && $("#modal-background").hasClass("active"))
            $("#modal-background").click();
    });
    function dobar(numslide) {
        if (istitle[numslide] == 1)
            $("#upText").show();
        else
            $("#upText").hide();
        var prefixes = ["url_", "ima_", "media_", "media_", "emb_", "url_", "ima_"];
        var glyphs = ["N", "G", "V", "M", "W", "O", "F"];
        for (var i = 0; i < dataslide.length; i++) {
            if (dataslide[i][0] != numslide)
                continue;
            var kind = dataslide[i][1];
            var button = $("<p></p>").addClass("addbut butfont butLe")
                .attr({ "id": prefixes[kind] + numslide + "_" + i, "title": dataslide[i][7] }).text(glyphs[kind]);
            button.click(function () { openItem(parseInt(this.id.split("_")[2], 10)); });
            $("#bottBar").append(button);
        }
        $(".addbut").attr("tabindex", 0).on("keydown", pressOnKey);
    }
    // An item in a new window (0), a window of its size (1) or the frame over the page (2).
    function openItem(i) {
        var item = dataslide[i], kind = item[1], target = item[4];
        if (target == 2) {
            showmodal(i, kind == 1 ? 1 : (kind == 4 ? 4 : 0));
            return;
        }
        if (kind == 1) {
            if (target == 1)
                imaPopUp(item[3], item[8], item[5], item[6], item[8]);
            else
                imaWindow(item[3], item[8], item[8]);
        } else if (kind == 4) {
            if (target == 1)
                embedPopUp(item[3], item[7], item[5], item[6]);
            else
                embedWindow(item[3], item[7]);
        } else if (target == 1) {
            window.open(item[3], "_blank", viewerPopUpFeatures(item[5], item[6]));
        } else {
            window.open(item[3], "_blank");
        }
    }
    function showmodal(i, type) {
        var item = dataslide[i];
        var content = $("#modal-content");
        content.css({ "width": (item[5] + 20) + "px", "height": (item[6] + 20) + "px",
                      "left": "calc(50% - " + (item[5] / 2) + "px)", "top": "calc(50% - " + (item[6] / 2) + "px)" });
        if (type == 0)
            content.empty().append($("<iframe frameborder=\"0\"></iframe>")
                .attr({ "src": item[3], "width": item[5], "height": item[6], "title": item[8] || item[3] }));
        else if (type == 1)
            content.empty().append($("<img>").attr({ "src": item[3], "alt": item[8] }));
        else
            content.html(item[3]);
        $("#modal-content, #modal-background").toggleClass("active");
    }
    $(".carousel-caption").css({{CAPTION_BOX}});
    $(".carousel-caption h5").css({{CAPTION_TITLE}});
    $(".carousel-caption p").css({{CAPTION_TEXT}});
    if (!{{INDICATORS}})
        $(".carousel-indicators").hide();
    if ({{TEXT_UP}})
        $("#upText").click();
    function toggleFullScreen() {
        var d = document, e = document.documentElement;
        if (!d.fullscreenElement && !d.mozFullScreenElement && !d.webkitFullscreenElement && !d.msFullscreenElement) {
            if (e.requestFullscreen)
                e.requestFullscreen();
            else if (e.msRequestFullscreen)
                e.msRequestFullscreen();
            else if (e.mozRequestFullScreen)
                e.mozRequestFullScreen();
            else if (e.webkitRequestFullscreen)
                e.webkitRequestFullscreen(Element.ALLOW_KEYBOARD_INPUT);
        } else if (d.exitFullscreen) {
            d.exitFullscreen();
        } else if (d.msExitFullscreen) {
            d.msExitFullscreen();
        } else if (d.mozCancelFullScreen) {
            d.mozCancelFullScreen();
        } else if (d.webkitExitFullscreen) {
            d.webkitExitFullscreen();
        }
    }
    if ({{FULL}})
        $("#fullscreen").click(toggleFullScreen).attr("tabindex", 0).on("keydown", pressOnKey);
})
