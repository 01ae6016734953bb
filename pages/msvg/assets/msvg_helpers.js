//# drawTip
function drawTip(txt, posX, posY) {
    var tip = $("<div id=\"plxTip\"></div>").append($("<p></p>").text(txt));
    tip.css({ "z-index": 999, "margin": 0 });
    $("#plexonMain").append(tip);
    aT_W = tip.outerWidth();
    aT_H = tip.outerHeight();
    if ($(window).width() < posX + aT_W + 15) posX = posX - aT_W - 15; else posX = posX + 15;
    if ($(window).height() < posY + aT_H - 15) posY = posY - aT_H - 15; else posY = posY - 15;
    tip.css({ left: posX + "px", top: posY + "px" });
}
//# animationFrame
window.requestAnimationFrame = window.requestAnimationFrame || window.webkitRequestAnimationFrame ||
    window.mozRequestAnimationFrame || function (callback) { window.setTimeout(callback, 10000 / 60); };
//# helpers
// An element of the drawing by its id, whatever characters the id holds.
function svgById(id) {
    return $(document.getElementById(id));
}
// The class attribute of SVG elements, which jQuery's class calls do not reach.
// Whole classes are removed, so the classes of events "a" and "ab" stay apart.
$.fn.removeClassSVG = function (className) {
    return this.each(function () {
        var classes = (this.getAttribute("class") || "").split(/\s+/).filter(function (c) {
            return c !== "" && c !== className;
        });
        this.setAttribute("class", classes.join(" "));
    });
};
$.fn.addClassSVG = function (className) {
    return this.each(function () {
        var current = this.getAttribute("class");
        this.setAttribute("class", current ? current + " " + className : className);
    });
};
function touchHandler(event) {
    var touch = event.changedTouches[0], type = "";
    switch (event.type) {
    case "touchstart": type = "mousedown"; break;
    case "touchmove": type = "mousemove"; break;
    case "touchend": type = "mouseup"; break;
    default: return;
    }
    var simulated = document.createEvent("MouseEvent");
    simulated.initMouseEvent(type, true, true, window, 1, touch.screenX, touch.screenY,
        touch.clientX, touch.clientY, false, false, false, false, 0, null);
    touch.target.dispatchEvent(simulated);
    event.preventDefault();
}
