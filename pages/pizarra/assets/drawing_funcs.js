function hexToRGB(hex) {
    var r = parseInt(hex.slice(1, 3), 16), g = parseInt(hex.slice(3, 5), 16), b = parseInt(hex.slice(5, 7), 16);
    var a = "1";
    if ($("#b_marker").hasClass("pensel")) a = "0.2";
    else if ($("#b_eraser").hasClass("pensel")) a = "0";
    else if ($("#b_ballpen").hasClass("pensel")) a = "0.99";
    return "rgba(" + r + ", " + g + ", " + b + ", " + a + ")";
}
function crearLienzo() {
    $("#div_canvas").remove();
    var board = $("#pizarra");
    var w = board.width(), h = Math.max(1, board.height() - 80);
    $("#pizarra").append('<div id="div_canvas"><canvas id="dracanvas" width="' + w + '" height="' + h + '"></canvas></div>');
    var canvas = document.getElementById("dracanvas");
    function pos(e) {
        var o = $(canvas).offset();
        var p = e.originalEvent && e.originalEvent.touches && e.originalEvent.touches.length ? e.originalEvent.touches[0] : e;
        return {x: p.pageX - o.left, y: p.pageY - o.top};
    }
    $(canvas).on("mousedown touchstart", function (e) {
        e.preventDefault();
        var p = pos(e);
        lastfX = p.x; lastfY = p.y;
        if (drawTool != "") { iX = p.x; iY = p.y; pulsado = true; }
        else { pulsado = true; movimientos.push([p.x, p.y, false, colorline, $("#numberDraw").val(), drawTool]); repinta(); }
    });
    $(canvas).on("mousemove touchmove", function (e) {
        e.preventDefault();
        var p = pos(e);
        lastfX = p.x; lastfY = p.y;
        if (drawTool != "") { fX = p.x; fY = p.y; if (pulsado) makeLine("m"); }
        else if (pulsado) { movimientos.push([p.x, p.y, true, colorline, $("#numberDraw").val(), drawTool]); repinta(); }
    });
    $(canvas).on("mouseup touchend", function (e) {
        e.preventDefault();
        if (drawTool != "") {
            if (e.type == "touchend") { fX = lastfX; fY = lastfY; } else { var p = pos(e); fX = p.x; fY = p.y; }
            if (pulsado) makeLine("f");
        }
        pulsado = false;
    });
    $(canvas).on("mouseleave", function () { pulsado = false; });
}
function repinta() {
    var canvas = document.getElementById("dracanvas");
    if (!canvas) return;
    var ctx = canvas.getContext("2d");
    ctx.clearRect(0, 0, canvas.width, canvas.height);
    for (var i = 0; i < movimientos.length; i++) {
        var m = movimientos[i];
        strokeStyle(ctx, m[3], m[4], false);
        if (penOf(m[3]) == "eraser") {
            ctx.beginPath();
            ctx.arc(m[0], m[1], m[4] / 2, 0, 2 * Math.PI);
            ctx.fill();
            continue;
        }
        ctx.beginPath();
        if (m[2] && i > 0) ctx.moveTo(movimientos[i - 1][0], movimientos[i - 1][1]); else ctx.moveTo(m[0], m[1]);
        ctx.lineTo(m[0] + (m[2] ? 0 : 0.1), m[1]);
        ctx.stroke();
    }
    rectangles.forEach(function (r) { paintShape(ctx, "rectangle", r, r[5], r[6], r[7]); });
    circles.forEach(function (c) { paintShape(ctx, "circle", c, c[4], c[5], c[6]); });
    points.forEach(function (p) { paintArrow(ctx, p[0], p[1], p[2], p[3], p[5], p[6]); });
    polys.forEach(function (p) { paintShape(ctx, "poly", p, p[6], p[7], p[8]); });
    ctx.globalCompositeOperation = "source-over";
}
function makeLine(t) {
    var canvas = document.getElementById("dracanvas");
    if (!canvas) return;
    var ctx = canvas.getContext("2d");
    var width = parseInt($("#numberDraw").val(), 10) || 1;
    if (t == "m") {
        repinta();
        ctx.lineJoin = "round";
        if (drawTool == "line") { strokeStyle(ctx, colorline, width, false); ctx.beginPath(); ctx.moveTo(iX, iY); ctx.lineTo(fX, fY); ctx.stroke(); }
        else if (drawTool == "rectangle") paintShape(ctx, "rectangle", [iX, iY, fX - iX, fY - iY], colorline, width, drawFilled);
        else if (drawTool == "circle") paintShape(ctx, "circle", [iX, iY, Math.round(Math.sqrt((fX - iX) * (fX - iX) + (fY - iY) * (fY - iY)))], colorline, width, drawFilled);
        else if (drawTool == "point") paintArrow(ctx, iX, iY, fX, fY, colorline, width);
        else if (drawTool == "poly") paintShape(ctx, "poly", [iX, iY, fX, fY, parseInt($("#numberPoly").val(), 10) || 3], colorline, width, drawFilled);
        ctx.globalCompositeOperation = "source-over";
        return;
    }
    if (drawTool == "line") {
        movimientos.push([iX, iY, false, colorline, width, drawTool]);
        movimientos.push([fX, fY, true, colorline, width, drawTool]);
    } else if (drawTool == "rectangle") rectangles.push([iX, iY, fX - iX, fY - iY, false, colorline, width, drawFilled]);
    else if (drawTool == "circle") circles.push([iX, iY, Math.round(Math.sqrt((fX - iX) * (fX - iX) + (fY - iY) * (fY - iY))), false, colorline, width, drawFilled]);
    else if (drawTool == "point") points.push([iX, iY, fX, fY, false, colorline, width, drawTool]);
    else if (drawTool == "poly") polys.push([iX, iY, fX, fY, parseInt($("#numberPoly").val(), 10) || 3, false, colorline, width, drawFilled]);
    repinta();
}
// The box of everything drawn; null when nothing was drawn.
function drawnBox() {
    var box = {l: Infinity, t: Infinity, r: -Infinity, b: -Infinity};
    function add(x, y) { box.l = Math.min(box.l, x); box.t = Math.min(box.t, y); box.r = Math.max(box.r, x); box.b = Math.max(box.b, y); }
    movimientos.forEach(function (m) { add(m[0], m[1]); });
    rectangles.forEach(function (r) { add(r[0], r[1]); add(r[0] + r[2], r[1] + r[3]); });
    circles.forEach(function (c) { add(c[0] - c[2], c[1] - c[2]); add(c[0] + c[2], c[1] + c[2]); });
    points.forEach(function (p) { add(p[0], p[1]); add(p[2], p[3]); });
    polys.forEach(function (p) { polyVertices(p[0], p[1], p[2], p[3], p[4]).forEach(function (v) { add(v[0], v[1]); }); });
    if (box.l === Infinity) return null;
    box.r += wpen; box.b += wpen;
    return box;
}
function endDrawing() {
    movimientos = [];
    pulsado = false;
    $("#canvasRecorte").remove();
    $("#div_canvas").remove();
    closedBarLook();
    setMargin("draBar", "-70px", false);
    $("#ButDraw").show();
}
function openDrawing() {
    rectangles = []; circles = []; points = []; polys = []; movimientos = [];
    crearLienzo();
    $("#ButDraw").hide();
}
function acceptDrawing() {
    var box = drawnBox();
    var source = document.getElementById("dracanvas");
    // Nothing drawn: nothing to place.
    if (!box || !source) return;
    var w = Math.max(1, Math.round(box.r - box.l)), h = Math.max(1, Math.round(box.b - box.t));
    $("#pizarra").append('<canvas id="canvasRecorte" width="' + w + '" height="' + h + '" style="display:none"></canvas>');
    var crop = document.getElementById("canvasRecorte");
    crop.getContext("2d").drawImage(source, box.l - wpen / 2, box.t - wpen / 2, w, h, 0, 0, w, h);
    counter++;
    valueZ++;
    var o = $(source).position();
    var object = $('<div id="clonediv' + counter + '" class="ui-draggable"></div>');
    object.css({position: "absolute", left: (o.left + box.l - wpen / 2) + "px", top: (o.top + box.t - wpen / 2) + "px",
        "z-index": valueZ, width: w + "px", height: h + "px"});
    var img = $('<img id="IMGdrag' + counter + '">');
    img.attr({src: crop.toDataURL("image/png"), width: w, height: h});
    object.append(img);
    $("#pizarra").append(object);
    boardObject(object);
    endDrawing();
    setMargin("draBar", barSize() + "px", false);
    openBarLook();
    openDrawing();
}
