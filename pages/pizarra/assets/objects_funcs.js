// The bearing of (dx, dy up) from the centre: 0 above, 90 right, 180 below, -90 left.
function bearing(dx, dyUp) {
    return Math.round(Math.atan2(dx, dyUp) * 180 / Math.PI);
}
// Whether the pointer is over the tool bar or an open panel, which lie above the board.
function overBar(event) {
    var x = event.clientX, y = event.clientY, over = false;
    $("#bottomBar, #imaBar, #vidBar, #txtBar, #pluBar, #draBar, #draFlow, #imaBack, #imaRec").each(function () {
        var r = this.getBoundingClientRect();
        if (x >= r.left && x <= r.right && y >= r.top && y <= r.bottom) over = true;
    });
    return over;
}
function dropOnBoard(id, offset) {
    var board = $("#pizarra"), origin = board.offset();
    var n, object, source;
    var place = {position: "absolute", left: (offset.left - origin.left) + "px", top: (offset.top - origin.top) + "px"};
    if (/drag\d/.test(id)) {
        n = id.substring(id.indexOf("drag") + 4);
        source = $("#ima" + n);
        counter++;
        valueZ++;
        object = $('<div></div>').attr("id", "clonediv" + counter);
        object.css($.extend({"z-index": valueZ, width: source.attr("width") + "px", height: source.attr("height") + "px"}, place));
        object.append($('<img>').attr({id: "IMGdrag" + counter, src: source.attr("src"), width: source.attr("width"), height: source.attr("height")}));
    } else if (/(viddr|auddr)\d/.test(id)) {
        var video = id.indexOf("viddr") >= 0;
        n = id.substring(id.indexOf(video ? "viddr" : "auddr") + 5);
        source = $((video ? "#vid" : "#son") + n);
        counter++;
        valueZ++;
        object = $('<div class="media"></div>').attr("id", "clonediv" + counter);
        object.css($.extend({"z-index": valueZ}, place));
        var player = $(video ? "<video controls></video>" : "<audio controls></audio>");
        player.attr({id: (video ? "VIDvid" : "AUDson") + counter, width: source.attr("width"), height: source.attr("height")});
        var first = source.find("source").first();
        player.append($("<source>").attr({src: first.attr("src"), type: first.attr("type")}));
        object.append(player);
    } else if (/textA\d/.test(id) && typeof t_color != "undefined") {
        var k = parseInt(id.substring(id.indexOf("textA") + 5), 10);
        counter++;
        object = $('<div></div>').attr("id", "cloneText" + counter);
        object.html($("#" + id).html());
        object.css($.extend({color: t_color[k], "font-size": t_fontSize[k] + "px", "font-weight": t_fontWeight[k],
            "font-style": "normal", "font-family": t_fontFamily[k], "text-align": t_textAlign[k],
            "border": t_borderWidth[k] + "px solid", padding: "10px", width: t_Width[k] + "px", height: t_Height[k] + "px",
            "background-color": t_BackColor[k], "border-radius": t_Radius[k] + "px"}, place));
    } else {
        return;
    }
    board.append(object);
    boardObject(object);
}
function isTextObject(object) {
    return /^(cloneText|cloneNewText)/.test(object.attr("id"));
}
function showButtonsFor(object) {
    if (isTextObject(object)) { hideButtons(); showButtonsText(object); } else showButtons(object);
}
// The behaviours of every board object: selection, dragging inside the board{{HOOKNOTE}}.
function boardObject(object) {
    object.on("mousedown touchstart", function () {
        selected = object;
        showButtonsFor(object);
    });
    object.draggable({
        containment: "#pizarra", cursor: "move", cancel: "input,textarea,select,option",
        start: function () {
            valueZ++;
            object.css("z-index", valueZ);
            hideButtons();
        }
    });
{{HOOKS}}
}
function findPosX(element) {
    var x = 0;
    for (var e = element; e; e = e.offsetParent) x += e.offsetLeft;
    return x;
}
function findPosY(element) {
    var y = 0;
    for (var e = element; e; e = e.offsetParent) y += e.offsetTop;
    return y;
}
function placeHandle(id, left, top) {
    $("#" + id).css({left: left + "px", top: top + "px", "z-index": valueZ, display: "block"});
}
function showButtons(object) {
    hideButtons();
    valueZ++;
    var x = findPosX(object[0]), y = findPosY(object[0]), w = object.outerWidth(), h = object.outerHeight();
    var video = object.find("video").length > 0;
    placeHandle("xira", x + w / 2 - 10, y - 60);
    placeHandle("opaMais", x - 62, y);
    placeHandle("opaMenos", x - 62, y + 40);
    placeHandle("borrar", x + w + 32, y);
    if (!video) placeHandle("restaura", x + w + 32, y + 40);
    placeHandle("fixa", x + w / 2 - 10, y + h);
    $("#fixa").html(object.data("pinned") ? "⬤" : "⦿");
    if (!video) {
        placeHandle("lefttop", x - 20, y - 40);
        placeHandle("leftbottom", x - 20, y + h - 30);
        placeHandle("righttop", x + w - 10, y - 40);
        placeHandle("rightbottom", x + w - 10, y + h - 40);
    }
}
function showButtonsText(object) {
    showButtons(object);
    var x = findPosX(object[0]), y = findPosY(object[0]), w = object.outerWidth(), h = object.outerHeight();
    placeHandle("Agrande", x - 100, y - 20);
    placeHandle("Apeque", x - 100, y + 16);
    placeHandle("bold", x - 132, y - 20);
    placeHandle("italic", x - 132, y + 12);
    placeHandle("fontColor", x - 162, y + 15);
    placeHandle("border1", x, y + h + 22);
    placeHandle("border0", x, y + h + 54);
    placeHandle("backColor", x + 32, y + h + 42);
    placeHandle("backTrans", x + 32, y + h + 54);
}
function hideButtons() {
    $(".buttonIma").hide();
}
