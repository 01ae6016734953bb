    colorline = hexToRGB($("#colorDraw").val());
    $("#colorDraw").on("change input", function () { colorline = hexToRGB($(this).val()); });
    $("#b_pencil, #b_ballpen, #b_marker, #b_eraser").click(function () {
        $("#b_pencil, #b_ballpen, #b_marker, #b_eraser").removeClass("pensel");
        $(this).addClass("pensel");
        colorline = hexToRGB($("#colorDraw").val());
    });
    var shapeTools = {b_drawRectangle: "rectangle", b_drawLine: "line", b_drawCircle: "circle", b_drawPoint: "point", b_drawPoly: "poly"};
    $("#b_drawRectangle, #b_drawLine, #b_drawCircle, #b_drawPoint, #b_drawPoly").click(function () {
        var tool = shapeTools[this.id];
        $("#b_drawRectangle, #b_drawLine, #b_drawCircle, #b_drawPoint, #b_drawPoly").removeClass("butpres");
        if (drawTool == tool) drawTool = "";
        else { drawTool = tool; $(this).addClass("butpres"); }
    });
    $("#b_drawFill").click(function () {
        drawFilled = !drawFilled;
        $(this).text(drawFilled ? "◉" : "◎");
    });
    $(".clearcanvas").click(function () { acceptDrawing(); });
    $(".closecanvas").click(function () { endDrawing(); });
