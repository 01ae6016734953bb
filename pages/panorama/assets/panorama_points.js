// The point markers, rebuilt from nothing at every call: each sits where its
// point is on the picture, and none shows while its point is out of the viewport.
function paintpoints() {
    var picture = $("#ima").offset();
    var mask = $("#zoomer").offset();
    $.each(markers, function (i, point) {
        $("#pt_" + point.n).remove();
        var marker;
        if (point.image != "") {
            marker = $("<img>").attr({ id: "pt_" + point.n, src: point.image });
            if (point.titled)
                marker.attr("title", $("#area_" + point.n).attr("title"));
            $("#zoomer").append(marker);
            marker.addClass("ctt_" + point.n);
        } else {
            marker = $("<svg xmlns=\"http://www.w3.org/2000/svg\" role=\"img\" id=\"pt_" + point.n + "\" class=\"ctt_" + point.n + "\" width=\"{{DOT}}px\" height=\"{{DOT}}px\"" +
                " viewBox=\"0 0 5.292 5.292\"><circle cx=\"2.646\" cy=\"2.646\" r=\"2.185\" opacity=\"0.923\"" +
                " fill=\"{{INNER}}\" stroke=\"{{INNER}}\" stroke-width=\"0.237\"/><circle cx=\"2.646\" cy=\"2.646\"" +
                " r=\"2.51\" opacity=\"0.923\" fill=\"none\" stroke=\"{{RING}}\" stroke-width=\"0.272\"/></svg>");
            marker.attr("aria-label", "{{text:PanoPunto}} " + point.n);
            $("#zoomer").append(marker);
        }
        var left = picture.left + point.x;
        var top = picture.top + point.y;
        marker.css({ position: "fixed", top: top, left: left, cursor: "pointer" }).attr("alt", "");
        if (left < mask.left || left > mask.left + {{MASK_WIDTH}} || top < mask.top || top > mask.top + {{MASK_HEIGHT}}) {
            marker.remove();
            return;
        }
        marker.attr("tabindex", 0);
        marker.on("click touchstart", function (e) {
            if (!repeatedTouch(e))
                $("#area_" + point.n).trigger("click");
        });
        marker.on("keydown", function (e) {
            if (e.which != 9) {
                e.preventDefault();
                $("#area_" + point.n).trigger("click");
            }
        });
    });
}

// The tooltip of hotspot n shows over its marker while the pointer is over
// the marker or the area, or the area has the focus.
function tooltipOf(n) {
    var tip = $("#tt_" + n);
    function show() {
        var marker = $("#pt_" + n);
        if (!marker.length)
            return;
        var at = marker.position();
        tip.css({ top: at.top - tip.outerHeight() - 13, left: at.left - tip.width() / 2 });
        tip.addClass("active");
    }
    $(document).on("mouseenter", ".ctt_" + n, show);
    $(document).on("mouseleave", ".ctt_" + n, function () {
        tip.addClass("out");
        setTimeout(function () { tip.removeClass("active out"); }, 300);
    });
    $("#area_" + n).on("focus", function () {
        $(".tooltip").removeClass("active out");
        show();
    }).on("blur", function () { tip.addClass("out"); });
}
