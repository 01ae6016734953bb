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
// The keyboard's way into the drawing: the elements that carry an event and
// the text's links take the focus in document order, Enter or Space runs
// their click, and a focus from the keyboard shows what pointing at their
// middle shows. Escape closes an open viewer or zoom and gives the focus back.
var keyedElement = null;
function keyReach(ids) {
    ids.forEach(function (id) {
        var element = document.getElementById(id);
        if (!element)
            return;
        element.setAttribute("tabindex", "0");
        $(element).on("keydown", function (e) {
            if (e.key !== "Enter" && e.key !== " ")
                return;
            e.preventDefault();
            keyedElement = this;
            $(this).trigger("click");
        }).on("focus", function () {
            // A click focuses too: its pointer has already shown the hover.
            if (!this.matches(":focus-visible"))
                return;
            var r = this.getBoundingClientRect();
            $(this).data("keyHover", true)
                .trigger($.Event("mouseover", { clientX: r.left + r.width / 2, clientY: r.top + r.height / 2 }));
        }).on("blur", function () {
            if ($(this).data("keyHover"))
                $(this).removeData("keyHover").trigger("mouseout");
        });
    });
    $(document).on("keydown", function (e) {
        // A dialog closes itself on Escape and says so by preventing the default.
        if (e.key !== "Escape" || e.isDefaultPrevented())
            return;
        var canvas = document.getElementById("plexonActCanvas");
        if (e.target === canvas) {
            // The picture closed itself.
        } else if ($("#folderDIV").length) {
            $(canvas).trigger("click");
        } else if ($("#closeZoom").length) {
            $("#closeZoom").trigger("click");
        } else {
            return;
        }
        if (keyedElement && document.contains(keyedElement))
            keyedElement.focus();
    });
}
