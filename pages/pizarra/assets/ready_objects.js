    var paletteDrag = {helper: "clone", appendTo: "body", zIndex: 2147483645, revert: "invalid", cursor: "move"};
    $(".drag").draggable(paletteDrag);
    $(".viddr, .auddr, .textDrag").draggable(paletteDrag);
    $("#pizarra").droppable({
        accept: ".drag, .viddr, .auddr, .textDrag",
        drop: function (event, ui) { if (!overBar(event)) dropOnBoard(ui.draggable.attr("id"), ui.offset); }
    });
    $("#borrar").on("mousedown touchstart", function (e) {
        e.preventDefault();
        if (!selected) return;
{{DELFLOW}}
        selected.remove();
        selected = null;
        hideButtons();
    });
    $("#restaura").on("mousedown touchstart", function (e) {
        e.preventDefault();
        if (!selected) return;
        hideButtons();
        var img = selected.children("img").first();
        if (img.length) {
            var natural = new Image();
            natural.src = img.attr("src");
            var w = natural.naturalWidth || img.width(), h = natural.naturalHeight || img.height();
            img.attr({width: w, height: h}).css({width: w + "px", height: h + "px"});
            selected.css({width: w + "px", height: h + "px"});
            restoredW = w; restoredH = h;
        } else if (/^cloneText|^cloneNewText/.test(selected.attr("id")) && restoredW != null) {
            selected.css({width: restoredW + "px", height: restoredH + "px"});
        }
        if (selected.find("audio").length == 0) showButtonsFor(selected);
    });
    $("#fixa").on("mousedown touchstart", function (e) {
        e.preventDefault();
        if (!selected) return;
        if (!selected.data("pinned")) {
            selected.data("pinned", true);
            selected.draggable("option", "disabled", true);
            $("#fixa").html("⬤");
            hideButtons();
        } else {
            selected.data("pinned", false);
            selected.draggable("option", "disabled", false);
            $("#fixa").html("⦿");
        }
    });
    function setOpacity(o, value) {
        o.css({opacity: value, filter: "alpha(opacity=" + Math.round(value * 100) + ")"});
    }
    $("#opaMais").on("mousedown touchstart", function (e) {
        e.preventDefault();
        if (!selected) return;
        var value = Math.round((parseFloat(selected.css("opacity")) + 0.1) * 10) / 10;
        if (value <= 1) setOpacity(selected, value);
    });
    $("#opaMenos").on("mousedown touchstart", function (e) {
        e.preventDefault();
        if (!selected) return;
        var value = Math.round((parseFloat(selected.css("opacity")) - 0.1) * 10) / 10;
        if (value > 0.1) setOpacity(selected, value);
    });
    $("#Agrande").on("mousedown touchstart", function (e) {
        e.preventDefault();
        if (selected) selected.css("font-size", (parseInt(selected.css("font-size"), 10) + 1) + "px");
    });
    $("#Apeque").on("mousedown touchstart", function (e) {
        e.preventDefault();
        var size = selected ? parseInt(selected.css("font-size"), 10) : 0;
        if (selected && size > 5) selected.css("font-size", (size - 1) + "px");
    });
    $("#bold").on("mousedown touchstart", function (e) {
        e.preventDefault();
        if (!selected) return;
        var w = selected.css("font-weight");
        selected.css("font-weight", w == "bold" || w == "700" ? "normal" : "bold");
    });
    $("#italic").on("mousedown touchstart", function (e) {
        e.preventDefault();
        if (selected) selected.css("font-style", selected.css("font-style") == "italic" ? "normal" : "italic");
    });
    $("#border1").on("mousedown touchstart", function (e) {
        e.preventDefault();
        if (selected) selected.css({"border-width": (parseInt(selected.css("border-bottom-width"), 10) + 1) + "px", "border-style": "solid"});
    });
    $("#border0").on("mousedown touchstart", function (e) {
        e.preventDefault();
        var width = selected ? parseInt(selected.css("border-bottom-width"), 10) : 0;
        if (selected && width > 0) selected.css("border-width", (width - 1) + "px");
    });
    $("#fontColor").on("input change", function () { if (selected) selected.css("color", $(this).val()); });
    $("#backColor").on("input change", function () { if (selected) selected.css("background-color", $(this).val()); });
    $("#backTrans").on("mousedown touchstart", function (e) {
        e.preventDefault();
        if (selected) selected.css("background-color", "transparent");
    });
    var centreX = 0, centreY = 0;
    $("#xira").draggable({
        start: function () {
            if (!selected) return false;
            hideButtons();
            $("#xira").show();
            centreX = findPosX(selected[0]) + selected.outerWidth() / 2;
            centreY = findPosY(selected[0]) + selected.outerHeight() / 2;
        },
        drag: function (event, ui) {
            var angle = bearing(ui.offset.left + 10 - centreX, centreY - (ui.offset.top + 10));
            var turn = "rotate(" + angle + "deg)";
            selected.css({"-webkit-transform": turn, "-moz-transform": turn, "-o-transform": turn, transform: turn});
        },
        stop: function () { hideButtons(); }
    });
    var corners = {};
    $("#lefttop, #righttop, #leftbottom, #rightbottom").draggable({
        start: function () {
            if (!selected) return false;
            ["lefttop", "righttop", "leftbottom", "rightbottom"].forEach(function (id) {
                var o = $("#" + id).offset();
                corners[id] = {x: o.left, y: o.top};
            });
            hideButtons();
            $(this).show();
        },
        drag: function (event, ui) {
            var p = {x: ui.offset.left, y: ui.offset.top}, w, h, left, top;
            var board = $("#pizarra").offset();
            if (this.id == "lefttop") { w = Math.abs(corners.rightbottom.x - p.x + 20); h = Math.abs(corners.leftbottom.y - p.y + 20); left = p.x + 20; top = p.y + 20; }
            else if (this.id == "righttop") { w = Math.abs(p.x + 20 - corners.lefttop.x); h = Math.abs(corners.leftbottom.y - p.y + 20); left = p.x + 20 - w; top = p.y + 20; }
            else if (this.id == "leftbottom") { w = Math.abs(corners.rightbottom.x - p.x + 20); h = Math.abs(p.y - 20 - corners.lefttop.y); left = p.x + 20; top = p.y - 20 - h; }
            else { w = Math.abs(p.x + 20 - corners.lefttop.x); h = Math.abs(p.y - 20 - corners.righttop.y); left = p.x - w; top = p.y - h; }
            selected.css({width: w + "px", height: h + "px", left: (left - board.left) + "px", top: (top - board.top) + "px"});
            if (/^clonediv/.test(selected.attr("id"))) selected.children("img, video, audio").attr({width: w, height: h}).css({width: w + "px", height: h + "px"});
        },
        stop: function () { hideButtons(); }
    });
