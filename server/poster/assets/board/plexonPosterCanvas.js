/*
{{CREDIT}}
plexonPosterCanvas.js: drawing with a pen and shapes over the board; the drawn part, cut to
its bounding box, is stored as a picture of the board.
*/
{{SHAPES}}
var pizarra_canvas = null, pizarra_context = null, canvasAux = null;
var xMin = 0, xMax = 0, yMin = 0, yMax = 0, xStart = 0, yStart = 0;
var is_touch_device = false;

function hexToRGB(hex) {
    var r = parseInt(hex.slice(1, 3), 16), g = parseInt(hex.slice(3, 5), 16), b = parseInt(hex.slice(5, 7), 16);
    return "rgba(" + r + ", " + g + ", " + b + ",1)";
}
function lineWidth() { return parseInt($("#amount").val(), 10) || 1; }
function fillOn() { return $("#drawFill").text() == "\u25C9"; }

// Every position in canvas pixels, so the tools stay on the pointer however the page scrolls.
function canvasPoint(e) {
    var o = $(pizarra_canvas).offset();
    var ev = e.originalEvent || e;
    var p = ev.changedTouches && ev.changedTouches.length ? ev.changedTouches[0] : ev.touches && ev.touches.length ? ev.touches[0] : e;
    return { x: p.pageX - o.left, y: p.pageY - o.top };
}

function crearNuevoCanvas() {
    if (isOpenCanvas) {
        var saved = saveCanvas();
        // Refused, the drawing stays open as it is, to be changed or cancelled.
        if (saved == "refused") return;
        $(pizarra_canvas).off(".draw");
        $(document).off(".drawMove").off("mouseup.draw");
        isOpenCanvas = false;
        selected = null;
        $(canvasAux).remove();
        canvasAux = null;
        if (saved != "stored") return;
    } else if (selected !== null) return;
    if (!isOpenCanvas) {
        isOpenCanvas = true;
        is_touch_device = "ontouchstart" in document.documentElement;
        var board = $("#pizarra");
        pizarra_canvas = document.getElementById("canvas01");
        var at = board.offset();
        var left = at.left + board[0].clientLeft, top = at.top + board[0].clientTop;
        pizarra_canvas.width = board.width();
        pizarra_canvas.height = board.height();
        $(pizarra_canvas).css({ left: left + "px", top: top + "px" });
        pizarra_context = pizarra_canvas.getContext("2d");
        selected = pizarra_canvas;
        canvasAux = document.createElement("canvas");
        canvasAux.id = "canvasAux";
        canvasAux.width = pizarra_canvas.width;
        canvasAux.height = pizarra_canvas.height;
        // The preview lies over the drawing without taking its presses.
        $(canvasAux).css({ position: "absolute", left: left + "px", top: top + "px", "pointer-events": "none" }).appendTo(board);
        drawCanvasColor = hexToRGB($("#drawColor").val());
        drawUpgrade();
        $("#drawBar").css("visibility", "visible").draggable({ start: function () { $("#amount, #numSides").css("visibility", "hidden"); } });
        initCanvas();
        $("#bNewCanvas").hide();
        $(pizarra_canvas).css("cursor", "crosshair");
    }
    $("#setHeight").off(".draw").on("touchstart.draw click.draw", function () {
        var bar = $("#drawBar"), amount = $("#amount");
        amount.css({ left: bar.offset().left - amount.outerWidth() + bar.outerWidth() + "px",
            top: bar.offset().top + this.offsetTop + 3 + "px", "z-index": 9999999999, visibility: "visible" });
    });
    $("#amount").off(".draw").on("keyup.draw mouseup.draw", function () { $("#setHeight").html("<b>" + lineWidth() + "</b>"); })
        .on("mouseleave.draw", function () { $(this).css("visibility", "hidden"); });
    $("#drawPoly").off(".draw").on("mouseenter.draw", function () {
        var bar = $("#drawBar"), sides = $("#numSides");
        sides.val(drawPoly).css({ left: bar.offset().left - sides.outerWidth() + "px",
            top: bar.offset().top + this.offsetTop + 3 + "px", "z-index": 9999999999, visibility: "visible" });
    });
    $("#numSides").off(".draw").on("mouseleave.draw", function () { $(this).css("visibility", "hidden"); })
        .on("keyup.draw mouseup.draw", function () { drawPoly = parseInt(this.value, 10) || 3; });
    $("#drawColor").off(".draw").on("input.draw", function () { drawCanvasColor = hexToRGB(this.value); });
}

function initCanvas() {
    xMin = pizarra_canvas.width; xMax = 0; yMin = pizarra_canvas.height; yMax = 0;
    $(pizarra_canvas).css("z-index", giveZindex() + 1);
    strokeStyle(pizarra_context, drawCanvasColor, lineWidth(), false);
    if (is_touch_device) {
        $(pizarra_canvas).on("touchstart.draw", empezarPintar).on("touchend.draw", terminarPintar)
            .on("touchmove.draw", function (e) { e.preventDefault(); });
    }
    $(pizarra_canvas).on("mousedown.draw", empezarPintar);
    $(document).off("mouseup.draw").on("mouseup.draw", function (e) { if (isOpenCanvas && dragging) terminarPintar(e); });
}

var dragging = false;
function empezarPintar(e) {
    e.preventDefault();
    var p = canvasPoint(e);
    pizarra_context.beginPath();
    pizarra_context.moveTo(p.x, p.y);
    xStart = p.x; yStart = p.y;
    dragging = true;
    $(document).on("mousemove.drawMove touchmove.drawMove", pintar);
}

function pintar(e) {
    var p = canvasPoint(e), w = lineWidth();
    var aux = canvasAux.getContext("2d");
    aux.clearRect(0, 0, canvasAux.width, canvasAux.height);
    strokeStyle(aux, drawCanvasColor, w, fillOn());
    if (drawTool == "Pen") {
        pizarra_context.lineTo(p.x, p.y);
        pizarra_context.stroke();
        growBox(p.x, p.y, w);
    } else if (drawTool == "Rectangle") paintShape(aux, "rectangle", [xStart, yStart, p.x - xStart, p.y - yStart], drawCanvasColor, w, fillOn());
    else if (drawTool == "Line") {
        aux.beginPath(); aux.moveTo(xStart, yStart); aux.lineTo(p.x, p.y); aux.stroke();
    } else if (drawTool == "Circle") paintShape(aux, "circle", [xStart, yStart, radius(p)], drawCanvasColor, w, fillOn());
    else if (drawTool == "Poly") paintShape(aux, "poly", [xStart, yStart, p.x, p.y, drawPoly], drawCanvasColor, w, fillOn());
    else if (drawTool == "Point") paintArrow(aux, xStart, yStart, p.x, p.y, drawCanvasColor, w);
    reorganizaLimites();
}

function radius(p) { return Math.round(Math.sqrt((p.x - xStart) * (p.x - xStart) + (p.y - yStart) * (p.y - yStart))); }

function growBox(x, y, t) {
    if (x - t < xMin) xMin = x - t - 2;
    if (x + t > xMax) xMax = x + t + 2;
    if (y - t < yMin) yMin = y - t - 2;
    if (y + t > yMax) yMax = y + t + 2;
}

function terminarPintar(e) {
    dragging = false;
    $(document).off(".drawMove");
    if (drawTool != "Pen") {
        var p = canvasPoint(e), t = pizarra_context.lineWidth;
        if (drawTool == "Circle" || drawTool == "Poly") {
            var r = radius(p) + 2;
            xMin = Math.min(xMin, xStart - t - r); xMax = Math.max(xMax, xStart + t + r);
            yMin = Math.min(yMin, yStart - t - r); yMax = Math.max(yMax, yStart + t + r);
        } else {
            growBox(xStart, yStart, t);
            growBox(p.x, p.y, t);
        }
        pizarra_context.globalCompositeOperation = "source-over";
        pizarra_context.drawImage(canvasAux, 0, 0);
        canvasAux.getContext("2d").clearRect(0, 0, canvasAux.width, canvasAux.height);
    }
    reorganizaLimites();
}

function reorganizaLimites() {
    if (xMin < 0) xMin = 0;
    if (yMin < 0) yMin = 0;
    if (xMax > pizarra_canvas.width) xMax = pizarra_canvas.width;
    if (yMax > pizarra_canvas.height) yMax = pizarra_canvas.height;
}

function borrar() {
    var width = pizarra_canvas.width;
    pizarra_canvas.width = width;
    pizarra_context = pizarra_canvas.getContext("2d");
    strokeStyle(pizarra_context, drawCanvasColor, lineWidth(), false);
}

// Stores what was drawn: "stored", "empty" when nothing was drawn, or "refused" when the server
// refused it (the board says why).
function saveCanvas() {
    if (xMin > xMax) { cancelaNuevoCanvas(); return "empty"; }
    var w = Math.round(xMax + 5 - xMin), h = Math.round(yMax + 5 - yMin);
    var cut = document.createElement("canvas");
    cut.id = "canvasRecorte";
    cut.width = w; cut.height = h;
    $(cut).css("display", "none").appendTo("#pizarra");
    cut.getContext("2d").drawImage(pizarra_canvas, xMin, yMin, w, h, 0, 0, w, h);
    var style = { "z-index": (parseInt($(pizarra_canvas).css("z-index"), 10) || 1) - 1,
        left: Math.round(xMin + 5) + "px", top: Math.round(yMin + 5) + "px" };
    $.extend(style, rotation(0));
    var refused = null;
    $.ajax({ url: "saveXMLBack.php", type: "POST", async: false,
        data: { folderG: folderGroup, typeSave: "pngFile", css: styleList(style), imageData: cut.toDataURL("image/png") },
        error: function (request) { refused = request.responseJSON || {}; } });
    $(cut).remove();
    if (refused) {
        boardRefusal(refused);
        return "refused";
    }
    reFresh();
    borrar();
    return "stored";
}

function cancelaNuevoCanvas() {
    if (pizarra_canvas) {
        borrar();
        $(pizarra_canvas).off(".draw").css({ "z-index": 0, cursor: "default" });
        pizarra_canvas.width = 0;
        pizarra_canvas.height = 0;
    }
    $(document).off(".drawMove").off("mouseup.draw");
    isOpenCanvas = false;
    selected = null;
    $("#drawBar, #amount, #numSides, #drawSliderPoly, #drawSliderBar").css("visibility", "hidden");
    $("#bNewCanvas").show();
    $(canvasAux).remove();
    canvasAux = null;
}

function drawUpgrade() {
    var z = giveZindex() + 1;
    $(pizarra_canvas).css("z-index", z);
    strokeStyle(pizarra_context, drawCanvasColor, lineWidth(), false);
    $.each({ Pen: "drawPen", Rectangle: "drawRectangle", Line: "drawLine", Circle: "drawCircle", Poly: "drawPoly", Point: "drawPoint" },
        function (tool, id) { $("#" + id).toggleClass("ui-state-highlight", tool == drawTool); });
    $(canvasAux).css("z-index", drawTool == "Pen" ? 0 : z + 1);
}

function selectTool(tool) { drawTool = tool; if (isOpenCanvas) drawUpgrade(); }
function selectPen() { selectTool("Pen"); }
function selectRectangle() { selectTool("Rectangle"); }
function selectLine() { selectTool("Line"); }
function selectCircle() { selectTool("Circle"); }
function selectPoint() { selectTool("Point"); }
function selectPoly() {
    selectTool("Poly");
    $("#drawSliderBar").css("visibility", "hidden");
    var slider = $("#drawSliderPoly");
    slider.css("visibility", slider.css("visibility") == "visible" ? "hidden" : "visible");
}
function selectFill() {
    var sign = $("#drawFill b").length ? $("#drawFill b") : $("#drawFill");
    sign.text(fillOn() ? "\u25CE" : "\u25C9");
}
function drawDel() {
    if (!pizarra_canvas) return;
    pizarra_context.clearRect(0, 0, pizarra_canvas.width, pizarra_canvas.height);
}
