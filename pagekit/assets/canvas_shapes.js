function penOf(colour) {
    var end = $.trim(colour).slice(-2);
    return end == "0)" ? "eraser" : end == "2)" ? "marker" : end == "9)" ? "ballpen" : "pencil";
}
function strokeStyle(ctx, colour, width, filled) {
    var pen = penOf(colour);
    ctx.globalCompositeOperation = pen == "eraser" ? "destination-out" : "source-over";
    ctx.lineJoin = pen == "marker" ? "bevel" : "round";
    ctx.lineCap = "round";
    ctx.shadowBlur = pen == "ballpen" ? 10 : 0;
    ctx.shadowColor = colour;
    ctx.strokeStyle = colour;
    ctx.fillStyle = colour;
    ctx.lineWidth = width;
}
function paintArrow(ctx, x1, y1, x2, y2, colour, width) {
    var head = (width / 4) * 10 + 10;
    var angle = Math.atan2(y2 - y1, x2 - x1);
    strokeStyle(ctx, colour, 1, true);
    ctx.beginPath();
    ctx.moveTo(x2, y2);
    ctx.lineTo(x2 - head * Math.cos(angle - Math.PI / 6), y2 - head * Math.sin(angle - Math.PI / 6));
    ctx.lineTo(x2 - head * Math.cos(angle + Math.PI / 6), y2 - head * Math.sin(angle + Math.PI / 6));
    ctx.closePath();
    ctx.fill();
    ctx.stroke();
    strokeStyle(ctx, colour, width, false);
    ctx.beginPath();
    ctx.moveTo(x1, y1);
    ctx.lineTo(x2 - head * Math.cos(angle) * Math.cos(Math.PI / 6), y2 - head * Math.sin(angle) * Math.cos(Math.PI / 6));
    ctx.stroke();
}
function polyVertices(cx, cy, ex, ey, sides) {
    var r = Math.round(Math.sqrt((ex - cx) * (ex - cx) + (ey - cy) * (ey - cy)));
    var v = [];
    for (var k = 0; k <= sides; k++)
        v.push([cx + r * Math.cos(k * 2 * Math.PI / sides), cy + r * Math.sin(k * 2 * Math.PI / sides)]);
    return v;
}
function paintShape(ctx, kind, s, colour, width, filled) {
    strokeStyle(ctx, colour, width, filled);
    if (penOf(colour) == "eraser") {
        ctx.beginPath();
        ctx.arc(s[0], s[1], width / 2, 0, 2 * Math.PI);
        ctx.fill();
        return;
    }
    ctx.beginPath();
    if (kind == "rectangle") ctx.rect(s[0], s[1], s[2], s[3]);
    else if (kind == "circle") { ctx.moveTo(s[0] + s[2], s[1]); ctx.arc(s[0], s[1], s[2], 0, 2 * Math.PI); }
    else if (kind == "poly") {
        var v = polyVertices(s[0], s[1], s[2], s[3], s[4]);
        ctx.moveTo(v[0][0], v[0][1]);
        for (var k = 1; k < v.length; k++) ctx.lineTo(v[k][0], v[k][1]);
    }
    ctx.stroke();
    if (filled) ctx.fill();
}
