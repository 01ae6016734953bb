// The behaviour every book page shares; the page's own data is bookPage.
function documentoAccesible() { return document; }
// Any key but Tab does what a click does.
function bookKeyClick(selector, run) {
    $(selector).keydown(function (e) {
        if (e.keyCode != 9) { e.preventDefault(); run.call(this, e); }
    });
}
function bookReadyStart() {
    // Touch listeners that never block scrolling.
    jQuery.event.special.touchstart = { setup: function (_, ns, handle) {
        this.addEventListener("touchstart", handle, { passive: !ns.includes("noPreventDefault") }); } };
    jQuery.event.special.touchmove = { setup: function (_, ns, handle) {
        this.addEventListener("touchmove", handle, { passive: !ns.includes("noPreventDefault") }); } };
    // Tooltips: built from the page's texts, shown over their word.
    $.each(bookPage.tooltips, function (i, tip) {
        var t = tip[0];
        var box = $("<div class=\"tooltip\"></div>").attr("id", "tt_" + t).html(tip[1]);
        box.append("<div class=\"arrow\"></div>");
        $("body").append(box);
        $("#ctt_" + t).on("mouseenter", function (e) {
            var word = $(this), position = word.position();
            word.css("background-color", bookPage.highlight);
            var $tooltip = $("#tt_" + t);
            var posl = e.pageX - $tooltip.width() / 2;
            if (posl < 2) { posl = 2; $tooltip.find(".arrow").css("left", (2 * bookPage.rad) + "px"); }
            else { $tooltip.find(".arrow").css("left", "50%"); }
            var above = position.top - $tooltip.outerHeight() - 13;
            if (above > 2) {
                $tooltip.css({ left: posl, top: above });
                $tooltip.find(".arrow").addClass("arrowup").removeClass("arrowdown");
            } else {
                $tooltip.css({ left: posl, top: position.top + word.outerHeight() + 13 });
                $tooltip.find(".arrow").addClass("arrowdown").removeClass("arrowup");
            }
            $tooltip.addClass("active");
        }).on("mouseleave", function () {
            var word = $(this), $tooltip = $("#tt_" + t);
            $tooltip.addClass("out");
            setTimeout(function () { $tooltip.removeClass("active out"); word.css("background-color", ""); }, 300);
        });
    });
    bookKeyClick(".audioPlay", function () { $(this).click(); });
    // The menu of pages by keys.
    var menuHide = function () { $("#nav li ul").css("margin-left", "-999em"); };
    $("#buttonUp").keydown(function (e) {
        if (e.target !== document.getElementById("menuBut")) { return; }
        if (e.keyCode == 27) { menuHide(); return; }
        if ($.inArray(e.keyCode, [9, 13, 27, 38, 40]) >= 0) { return; }
        $("#nav li ul").css("margin-left", "0");
        $("#sub a").first().focus();
        $("#sub a").last().off("blur.menu").on("blur.menu", menuHide);
    });
    $(".submenu").keydown(function (e) {
        var num = parseInt($(this).find("a").attr("id").substring(2), 10);
        if (e.keyCode == 40 || e.keyCode == 38) {
            e.preventDefault();
            var other = document.getElementById("s_" + (e.keyCode == 40 ? num + 1 : num - 1));
            if (other) { setTimeout(function () { other.focus(); }, 1); }
        } else if (e.keyCode != 9) { menuHide(); }
    });
    // The arrows to the pages beside this one.
    var go = function (page) { window.open(bookPage.stem + page + ".htm", "_self"); };
    if (bookPage.previous) {
        $("#goLeftBut").click(function () { go(bookPage.page - 1); });
        bookKeyClick("#goLeftBut", function () { go(bookPage.page - 1); });
    }
    if (bookPage.next) {
        $("#goRightBut").click(function () { go(bookPage.page + 1); });
        bookKeyClick("#goRightBut", function () { go(bookPage.page + 1); });
    }
    if (bookPage.bold) {
        $("#plexonBody b").addClass("hideB");
        $("#boldBut").click(function () { hideBold(); });
        bookKeyClick("#boldBut", function () { hideBold(); });
    }
}
// The dialog of a web address opened in the page, made the first time it opens: made at the
// start, it would move its frame into the dialog, which loads the address a second time before
// the page is ready.
function bookUrlDialog(id, width, height) {
    var box = $(document.getElementById(id));
    if (!box.dialog("instance")) {
        box.dialog({ autoOpen: false, closeText: "E", draggable: true, width: width, height: height, modal: true,
            resizable: true,
            open: function () { $(".ui-widget-overlay").css("position", "fixed"); $("body").css("overflow", "hidden"); },
            close: function () { $(".ui-widget-overlay").css("position", "absolute"); $("body").css("overflow", "visible"); } });
    }
    return box;
}
// An in-page viewer closed: the canvas back behind the page.
function bookCloseOverlay() {
    $("#audioPlayer,#videoPlayer,#embedDIV,#folderDIV").remove();
    var canvas = document.getElementById("plexonActCanvas");
    $(canvas).off(".viewer").css({ "z-index": 0, "visibility": "hidden", "cursor": "default", "position": "",
                                   "left": "", "top": "", "width": "", "height": "" });
    canvas.getContext("2d").clearRect(0, 0, canvas.width, canvas.height);
    canvas.width = 2;
    canvas.height = 2;
    $("body").css("overflow", "visible");
}
function bookReadyEnd() {
    $(document).keydown(function (e) {
        if (e.keyCode == 27) {
            if ($("#miOverlayDiv").length) { $("#miOverlayDiv").remove(); }
            if ($("#audioPlayer,#videoPlayer,#embedDIV,#folderDIV").length) { bookCloseOverlay(); }
        }
    });
    if (bookPage.enlarge) {
        $.each(bookPage.images, function (i, image) {
            $("#i_" + image[0]).keydown(function (e) {
                if (e.keyCode != 9) { e.preventDefault(); e.stopPropagation(); imaUp(image[1], image[2]); }
            });
        });
    }
    $("iframe").each(function () { fr_ali.push($(this).css("float")); });
    do_responsive();
    $(window).resize(do_responsive);
}
function do_responsive() {
    var room = $(window).width() - bookPage.margin;
    $(".imaCenter img").each(function () { $(this).parent().css("height", $(this).height()); });
    $("video").removeClass("videores");
    $("video").each(function () { if ($(this).width() > $(window).width() - 50) { $(this).addClass("videores"); } });
    $("[id^=plexonEmbed]").css("width", "auto").each(function () {
        if ($(this).width() > room) { $(this).css("width", "100%"); }
    });
    $("iframe").each(function (i) {
        $(this).css({ margin: "10px", "transform-origin": "0 0", transform: "scale(1)", float: fr_ali[i] });
        var w = $(this).width();
        if (w > room) {
            var scale = 1;
            while (w * scale > room && scale > 0.001) { scale -= 0.001; }
            $(this).css({ float: "none", "transform-origin": "0 0", transform: "scale(" + scale + ")", margin: 0 });
        }
    });
    $("img").each(function () {
        $(this).css({ "transform-origin": "0 0", transform: "scale(1)" });
        var align = window[this.id + "_ali"];
        if (align) { $(this).attr("align", align); }
        var w = $(this).width();
        if (w > $(window).width() - 50) {
            var scale = 1;
            while (w * scale > room && scale > 0.001) { scale -= 0.001; }
            $(this).attr("align", "none").css({ "transform-origin": "0 0", transform: "scale(" + scale + ")" });
            if ($(this).parent().hasClass("imaCenter")) { $(this).parent().css("height", $(this).height() * scale); }
        }
    });
}
function hideBold() {
    var words = $("#plexonBody b");
    if (!words.length) { return; }
    var first = words.first();
    if (!first.attr("class") || first.hasClass("showB")) { words.removeClass("showB").addClass("hideB"); }
    else { words.removeClass("hideB").addClass("showB"); }
}
function imaUp(ima, overlayText) {
    if (document.getElementById("miOverlayDiv")) { $("#miOverlayDiv").remove(); return; }
    var scale = 1, w = bookPage.boxW * scale, h = bookPage.boxH * scale;
    while ((w > window.innerWidth || h > window.innerHeight) && scale > 0.1) {
        scale -= 0.1; w = bookPage.boxW * scale; h = bookPage.boxH * scale;
    }
    var overlay = $("<div id=\"miOverlayDiv\"></div>").css({ position: "fixed", top: 0, left: 0, width: "100%",
        height: "100%", "background-color": "rgba(0, 0, 0, 0.5)", display: "flex", "align-items": "center",
        "justify-content": "center", "z-index": 1000 });
    var box = $("<div></div>").css({ width: w + "px", height: h + "px", "background-color": "white", padding: "5px",
        margin: "5px", position: "relative", display: "flex", "align-items": "center", "justify-content": "center" });
    box.append($("<img>").attr("src", ima).css({ "max-width": "100%", "max-height": "100%", "object-fit": "contain" }));
    if ($.trim(overlayText) != "") {
        var info = $("<div class=\"infoText\"></div>").text(overlayText);
        var button = $("<button type=\"button\">\ud83d\udec8</button>").css({ position: "absolute", bottom: "5px",
            right: "5px", background: "transparent", border: "none", color: "black", "font-size": "40px",
            cursor: "pointer" });
        button.click(function () {
            if (info.is(":visible")) { info.hide(); button.css("bottom", "5px"); }
            else { info.show(); button.css("bottom", (5 + info.outerHeight()) + "px"); }
        });
        box.append(info).append(button);
    }
    overlay.click(function (e) { if (e.target === this) { overlay.remove(); } });
    overlay.append(box);
    $("body").append(overlay);
}
function playIt(sound) {
    var player = document.getElementById(sound);
    if (!player) { return; }
    player.load();
    player.currentTime = 0;
    player.play();
}
