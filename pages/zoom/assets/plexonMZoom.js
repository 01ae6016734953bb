//{{CREDIT}}
$(document).ready(function () {
    $("body").css("background-color", "{{BACKGROUND}}");
{{STATEMENT_SOUND}}    // The sizes the magnifier is built from are the picture's: it starts once the picture is there.
    var picture = $("#zoomer img")[0];
    if (picture.complete && picture.naturalWidth > 0)
        initZoom();
    else
        $(picture).one("load", initZoom);
});

// The picture at full size in the window "zoomer", and the region on the
// thumbnail that marks the part in view: dragging either, or moving the
// region with the arrow keys, keeps the two in step.
function initZoom() {
    var picture = $("#zoomer img");
    var mask = $("#zoomer");
    var thumb = $("#zoomer_thumb");
    var region = $("#zoomer_region");
    picture.css({ top: 0, left: 0 });
    var maskWidth = mask.width();
    var maskHeight = mask.height();
    var offset = picture.offset();
    var pictureWidth = picture.width();
    var pictureHeight = picture.height();
    var regionWidth = region.width();
    var regionHeight = region.height();

    // The picture always covers the window.
    picture.draggable({
        containment: [offset.left + maskWidth - pictureWidth, offset.top + maskHeight - pictureHeight,
                      offset.left, offset.top],
        cursor: "move",
        drag: followPicture
    });
    region.css({ top: 0, left: 0 });
    region.draggable({ containment: "parent", drag: followRegion });

    // While dragged, an element's new place is the one the drag hands over (the element
    // itself takes it only after the handler), so the other follows without lagging a step.
    function followRegion(e, ui) {
        var areaPos = ui ? { top: ui.position.top, left: ui.position.left } : region.position();
        areaPos.top = -areaPos.top;
        areaPos.left = -areaPos.left;
        picture.css({
            top: parseInt(maskHeight * areaPos.top / regionHeight + 5),
            left: parseInt(maskWidth * areaPos.left / regionWidth + 5)
        });
    }

    function followPicture(e, ui) {
        var areaPos = { top: ui.position.top, left: ui.position.left };
        areaPos.top = -areaPos.top;
        areaPos.left = -areaPos.left;
        region.css({
            top: parseInt(regionHeight * areaPos.top / maskHeight),
            left: parseInt(regionWidth * areaPos.left / maskWidth)
        });
    }

    picture.attr("tabindex", 0);
    region.attr("tabindex", 0);
    region.on("focus", function () { region.css("border", "solid 1px red"); });
    region.on("blur", function () { region.css("border", "none"); });
    region.on("keydown", function (e) {
        var key = e.keyCode;
        if (key == 9 || key < 37 || key > 40)
            return;
        e.preventDefault();
        var top = region.position().top;
        var left = region.position().left;
        if (key == 38 && top - 2 >= 0)
            region.css("top", top - 2);
        if (key == 40 && top + regionHeight + 2 <= thumb.height())
            region.css("top", top + 2);
        if (key == 37 && left - 2 >= 0)
            region.css("left", left - 2);
        if (key == 39 && left + regionWidth + 2 <= thumb.width())
            region.css("left", left + 2);
        followRegion();
    });
}
