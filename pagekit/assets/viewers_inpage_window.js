//# viewerOverlay
// The page's overlay canvas over the whole window, dimmed with alpha: fixed at the window's
// corner whatever box the page keeps it in, drawn one canvas pixel to one window pixel.
function viewerOverlay(alpha) {
    var canvas = document.getElementById("plexonActCanvas");
    canvas.width = window.innerWidth;
    canvas.height = window.innerHeight;
    $(canvas).css({ "z-index": {{OVERLAY_LAYER}}, "display": "block", "visibility": "visible", "position": "fixed",
                    "left": 0, "top": 0, "width": canvas.width + "px", "height": canvas.height + "px" });
    var context = canvas.getContext("2d");
    context.fillStyle = "rgba(0, 0, 0, " + alpha + ")";
    context.fillRect(0, 0, canvas.width, canvas.height);
    return canvas;
}
//# viewerOverlayIdle
// Back to its idle state: lowered, hidden, cleared and 2 x 2 pixels.
function viewerOverlayIdle(canvas, restoreOverflow) {
    $(canvas).off(".viewer").css({ "z-index": 0, "display": "none", "cursor": "default", "position": "", "left": "",
                                   "top": "", "width": "", "height": "" })
        .removeAttr("tabindex").removeAttr("role").removeAttr("aria-label");
    canvas.getContext("2d").clearRect(0, 0, canvas.width, canvas.height);
    canvas.width = 2;
    canvas.height = 2;
    if (restoreOverflow)
        $("body").css("overflow", "visible");
}
//# viewerInPage: viewerOverlay viewerOverlayIdle
// A window drawn inside the page over the dimmed page: its header shows the
// title, it can be moved and resized, and a click on the overlay closes it.
function viewerInPage(title, content, width, height, hideOverflow) {
    if (hideOverflow)
        $("body").css("overflow", "hidden");
    $("#folderDIV").remove();
    var canvas = viewerOverlay(0.2);
    var box = $("<div id=\"folderDIV\"></div>");
    box.append($("<div class=\"divheader\"></div>").text(title)).append(content);
    box.css({ "position": "absolute", "left": (canvas.width - width) / 2 + 10,
              "top": (canvas.height - height) / 2 + 10, "z-index": 999 });
    $("#plexonMain").append(box);
    box.draggable().resizable();
    box.css({ "width": width + "px", "height": height + "px" });
    $(canvas).css("cursor", "pointer").off(".viewer").on("click.viewer", function () {
        $("#folderDIV").remove();
        viewerOverlayIdle(canvas, hideOverflow);
    });
    return box;
}
//# viewerPlayer
// An audio or video player with controls, the Ogg source first.
function viewerPlayer(tag, ogg, oggType, other, otherType) {
    var player = $("<" + tag + " id=\"player\" controls></" + tag + ">");
    if (ogg != "")
        player.append($("<source>").attr({ src: ogg, type: oggType }));
    if (other != "")
        player.append($("<source>").attr({ src: other, type: otherType }));
    return player;
}
//# urlUp: viewerInPage
function urlUp(url, title, videoW, videoH) {
    videoW += 20;
    videoH += 40;
    var frame = $("<iframe width=\"100%\" height=\"100%\" frameborder=\"0\"></iframe>").attr("src", url);
    viewerInPage(title, frame, videoW, videoH, true).css("overflow", "hidden");
}
//# audioUp: viewerInPage viewerPlayer
function audioUp(audioURLmp3, audioURLogg, title, audioW, audioH) {
    viewerInPage(title, viewerPlayer("audio", audioURLogg, "audio/ogg", audioURLmp3, "audio/mpeg"),
        audioW, audioH, true);
}
//# videoUp: viewerInPage viewerPlayer
function videoUp(videoURLmp4, videoURLogg, title, videoW, videoH) {
    var player = viewerPlayer("video", videoURLogg, "video/ogg", videoURLmp4, "video/mp4")
        .attr({ width: videoW, height: videoH });
    viewerInPage(title, player, videoW + 20, videoH + 40, true);
}
//# embedUp: viewerInPage
function embedUp(embedURL, title, videoW, videoH) {
    viewerInPage(title, $("<div></div>").html(embedURL), videoW + 20, videoH + 40, true);
}
//# folderUp: viewerInPage
function folderUp(folderURL, videoW, videoH, tit) {
    videoW += 20;
    videoH += 40;
    var frame = $("<iframe frameborder=\"0\" allowfullscreen></iframe>")
        .attr({ src: folderURL, width: videoW, height: videoH });
    viewerInPage(tit, frame, videoW, videoH, false);
}
//# imaUp: viewerOverlay viewerOverlayIdle
// The picture in the page, drawn on the overlay: a white frame with a shadow,
// then the picture fading in. A click, or Escape, closes it.
function imaUp(ima, alt) {
    $("body").css("overflow", "hidden");
    var canvas = viewerOverlay(0.25);
    var context = canvas.getContext("2d");
    var picture = new Image();
    picture.onload = function () {
        var x = Math.round((canvas.width - picture.width) / 2);
        var y = Math.round((canvas.height - picture.height) / 2);
        var opacity = 0;
        function frame() {
            if (canvas.width == 2)
                return;
            context.clearRect(0, 0, canvas.width, canvas.height);
            context.globalAlpha = 1;
            context.fillStyle = "rgba(0, 0, 0, 0.25)";
            context.fillRect(0, 0, canvas.width, canvas.height);
            context.save();
            context.shadowColor = "rgba(0, 0, 0, 0.25)";
            context.shadowBlur = 10;
            context.shadowOffsetX = 10;
            context.shadowOffsetY = 10;
            context.fillStyle = "white";
            context.fillRect(x - 5, y - 5, picture.width + 10, picture.height + 10);
            context.restore();
            context.strokeStyle = "black";
            context.strokeRect(x - 5, y - 5, picture.width + 10, picture.height + 10);
            context.globalAlpha = Math.min(opacity, 1);
            context.drawImage(picture, x, y);
            context.globalAlpha = 1;
            opacity += 0.03;
            if (opacity <= 1 + 0.03)
                window.requestAnimationFrame(frame);
        }
        frame();
    };
    picture.src = ima;
    $(canvas).css("cursor", "pointer").attr({ tabindex: 0, role: "img", "aria-label": alt })
        .off(".viewer")
        .on("click.viewer", function () { viewerOverlayIdle(canvas, true); })
        .on("keydown.viewer", function (e) { if (e.which == 27) $(canvas).trigger("click"); });
    canvas.focus();
}
