// Panning: the picture, larger than the viewport, is dragged or moved by the
// arrow keys, and always covers the viewport.
function initZoom() {
    var picture = $("#ima");
    var mask = $("#zoomer");
    picture.css({ position: "relative", top: 0, left: 0 });
    var maskWidth = mask.width();
    var maskHeight = mask.height();
    var offset = picture.offset();
    var pictureWidth = picture.width();
    var pictureHeight = picture.height();
    var x1 = offset.left + maskWidth - pictureWidth;
    var y1 = offset.top + maskHeight - pictureHeight;
    var x2 = offset.left;
    var y2 = offset.top;
    picture.draggable({
        containment: [x1, y1, x2, y2],
        // The drag hands over the picture's new place, which the picture itself takes only
        // after this handler: taken at once, the markers are painted where it now stands.
        drag: function (e, ui) {
            picture.css({ cursor: "move", left: ui.position.left, top: ui.position.top });
{{REPAINT}}        },
        stop: function () { picture.css("cursor", "default"); }
    });
    mask.attr("tabindex", 0);
    // A step that would show past the picture's edge is not taken; one that
    // brings the edges together is, so the keys reach every pixel the mouse does.
    mask.on("keydown", function (e) {
        if (e.which == 9)
            return;
        var x = parseInt(picture.css("left"), 10) || 0;
        var y = parseInt(picture.css("top"), 10) || 0;
        if (e.which == 39 && Math.abs(x - 2) + maskWidth <= pictureWidth)
            x -= 2;
        else if (e.which == 37 && x + 2 <= 0)
            x += 2;
        else if (e.which == 40 && Math.abs(y - 2) + maskHeight <= pictureHeight)
            y -= 2;
        else if (e.which == 38 && y + 2 <= 0)
            y += 2;
        picture.css({ left: x, top: y });
        e.preventDefault();
{{REPAINT}}    });
}
