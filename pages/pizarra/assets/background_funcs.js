// The ruled pattern k as an SVG image of the board's size; null when the
// spacing is below 1, which would never end a line.
function ruledPattern(k, w, h, s, colour, t) {
    if (!(s >= 1)) return null;
    var lines = [];
    function line(x1, y1, x2, y2, width) {
        lines.push('<line x1="' + x1 + '" y1="' + y1 + '" x2="' + x2 + '" y2="' + y2 + '" stroke="' + colour + '" stroke-width="' + width + '"/>');
    }
    var x, y, n;
    if (k == 1 || k == 2 || k == 6) {
        for (x = 0, n = 0; x < w; x += s, n++) line(x, 0, x, h, k == 2 && n % 10 == 0 ? 4 * t : t);
        for (y = 0, n = 0; y < h; y += s, n++) line(0, y, w, y, k == 2 && n % 10 == 0 ? 4 * t : t);
        if (k == 6) {
            var vx = Math.round(w / s / 2) * s, hy = Math.round(h / s / 2) * s;
            line(vx, 0, vx, h, 5 * t);
            line(0, hy, w, hy, 5 * t);
            line(Math.ceil(w / s) * s / 2, 0, Math.ceil(w / s) * s / 2, h, t);
        }
    } else if (k == 3) {
        for (y = 0; y < h; y += s) line(0, y, w, y, t);
    } else if (k == 4) {
        for (y = 3 * s; y < h; y += 4 * s) { line(0, y, w, y, t); line(0, y + s, w, y + s, t); }
    } else if (k == 5) {
        for (y = 4 * s; y < h; y += 8 * s) for (n = 0; n < 5; n++) line(0, y + n * s, w, y + n * s, t);
    }
    return '<svg xmlns="http://www.w3.org/2000/svg" width="' + w + '" height="' + h + '">' + lines.join("") + '</svg>';
}
