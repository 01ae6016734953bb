var drawTool = "", colorline = "rgba(0, 0, 0, 1)", pulsado = false;
var iX = 0, iY = 0, fX = 0, fY = 0, lastfX = 0, lastfY = 0, wpen = 50;
var movimientos = [], rectangles = [], circles = [], points = [], polys = [];
var drawFilled = false;
