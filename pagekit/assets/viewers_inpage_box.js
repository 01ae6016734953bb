//# viewerBox: viewerOverlay viewerOverlayIdle
// The in-page viewers of a page that draws them as a plain white box on the
// dimmed overlay: the box reaches 5 pixels beyond the content, with a black
// outline and a shadow. The content element stands over it at the content's
// corner, placed in the window as the overlay is, so that it stands on its
// box wherever the page keeps its main block; a click on the backdrop closes
// the viewer.
function viewerBox(id, content, width, height) {
    $("body").css("overflow", "hidden");
    $("#" + id).remove();
    var canvas = viewerOverlay(0.2);
    var context = canvas.getContext("2d");
    var x = Math.round((canvas.width - width) / 2);
    var y = Math.round((canvas.height - height) / 2);
    context.save();
    context.shadowColor = "rgba(0, 0, 0, 0.25)";
    context.shadowBlur = 10;
    context.shadowOffsetX = 10;
    context.shadowOffsetY = 10;
    context.fillStyle = "white";
    context.fillRect(x - 5, y - 5, width + 10, height + 10);
    context.restore();
    context.strokeStyle = "black";
    context.strokeRect(x - 5, y - 5, width + 10, height + 10);
    var box = $("<div></div>").attr("id", id).append(content)
        .css({ "position": "fixed", "left": x, "top": y, "z-index": 999 });
    $("#plexonMain").append(box);
    $(canvas).css("cursor", "pointer").off(".viewer").on("click.viewer", function () {
        $("#" + id).remove();
        viewerOverlayIdle(canvas, true);
    });
    return box;
}
//# viewerBoxSources
// The sources of a player, the Ogg file first, each only when given.
function viewerBoxSources(player, ogg, oggType, other, otherType) {
    if (ogg != "")
        player.append($("<source>").attr({ src: ogg, type: oggType }));
    if (other != "")
        player.append($("<source>").attr({ src: other, type: otherType }));
    return player;
}
//# audioUp: viewerBox viewerBoxSources
function audioUp(audioURLmp3, audioURLogg, title, audioW, audioH) {
    var player = viewerBoxSources($("<audio controls></audio>"), audioURLogg, "audio/ogg", audioURLmp3, "audio/mpeg");
    var caption = $("<p></p>").css("width", (audioW - 10) + "px").text(title).append("<br>").append(player);
    viewerBox("audioPlayer", caption, audioW, audioH);
}
//# videoUp: viewerBox viewerBoxSources
function videoUp(videoURLmp4, videoURLogg, title, videoW, videoH) {
    var player = viewerBoxSources($("<video controls></video>").attr({ width: videoW, height: videoH }),
        videoURLogg, "video/ogg", videoURLmp4, "video/mp4");
    viewerBox("videoPlayer", player, videoW + 20, videoH + 40);
}
//# embedUp: viewerBox
function embedUp(embedURL, title, videoW, videoH) {
    var caption = $("<p></p>").text(title).append("<br>");
    viewerBox("embedDIV", caption.add($("<div></div>").html(embedURL)), videoW + 20, videoH + 40);
}
//# folderUp: viewerBox
function folderUp(folderURL, videoW, videoH) {
    var frame = $("<iframe frameborder=\"0\" allowfullscreen></iframe>")
        .attr({ src: folderURL, width: videoW + 20, height: videoH + 40 });
    viewerBox("folderDIV", frame, videoW + 20, videoH + 40);
}
