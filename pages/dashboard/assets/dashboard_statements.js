//# statementSound
    $("#plexonEnu").click(function () {
        var sound = document.getElementById("audioEnu");
        if (sound.paused) sound.play(); else sound.pause();
    });
//# ariaLabels
    $.each({ {{LABELS}} }, function (id, label) {
        var cell = document.getElementById(id);
        if (cell) cell.setAttribute("aria-label", label);
    });
//# hideTexts
    // A cell's own focus, not a focus inside it, hides its text, as the pointer over it does
    // (only the cells named here: a picture cell's text stays).
    var textHides = { {{KEYS}} };
    $("#plexonAct").on("mouseenter focusin", "td.cell", function (e) {
        if (textHides.hasOwnProperty(this.id) && (e.type != "focusin" || e.target === this))
            $("#txt" + this.id.substring(1)).css("visibility", "hidden");
    });
    $("#plexonAct").on("mouseleave focusout", "td.cell", function () {
        if (textHides.hasOwnProperty(this.id)) $("#txt" + this.id.substring(1)).css("visibility", "visible");
    });
//# fitHeight
    $("#txt{{KEY}}").height($("#txt{{KEY}}").closest("td").height());
//# clickStart
    $("#c{{KEY}}").click(function (event) {
//# clickPictures
        var cssStyles = { backgroundImage: {{PICTURE}}, backgroundSize: {{SIZE}}, backgroundRepeat: {{REPEAT}}, backgroundPosition: {{POSITION}} };
        var cssStylesOld = {{OLD}};
//# showText
        $("#txt{{KEY}} p").html({{TEXT}});
//# boxBackground
        $("#txt{{KEY}} p").css("background-color", "rgba({{RGB}},{{ALPHA}})");
//# boxColour
        $("#txt{{KEY}}").css("color", {{COLOUR}});
//# boxSize
        $("#txt{{KEY}}").css("font-size", "{{SIZE}}px");
//# boxShadow
        $("#txt{{KEY}}").css("text-shadow", {{SHADOW}});
//# cellBackground
        $("#c{{KEY}}").css("background", {{BACKGROUND}});
//# showPicture
        $("#c{{KEY}}").css({{STYLES}});
//# textStateStart
        // The state as the pupil sees it: the shown text and colour.
        if ($("<p>").html({{INITIAL}}).text() == $("#txt{{KEY}} p").text() &&
            ({{INITIAL_COLOUR}} == "" || getHexColor($("#txt{{KEY}}").css("color")) == {{INITIAL_COLOUR}})) {
//# stateElse
        } else {
//# stateEnd
        }
//# pictureStateStart
        var shown = $("#c{{KEY}}").css("background-image");
        shown = decodeURIComponent(shown.substring(shown.lastIndexOf("/") + 1).replace("url(", "").replace(")", "").replace(/"/g, ""));
        if (shown.substring(0, {{LENGTH}}) == {{NAME}}) {
            $("#c{{KEY}}").css(cssStylesOld).attr("aria-label", {{ALT}});
        } else {
            $("#c{{KEY}}").css(cssStyles).attr("aria-label", {{ALT_CLICK}});
        }
//# clickSound
        var sound = document.getElementById("audio_{{KEY}}");
        if (sound.paused) sound.play(); else sound.pause();
//# openWindow
        window.open({{URL}}, "_blank");
//# openPopUp
        window.open({{URL}}, "_blank", "height={{HEIGHT}},width={{WIDTH}},toolbar=no,directories=no,status=no,menubar=no,scrollbars=no,resizable=no");
//# openDialog
        event.preventDefault();
        $("#urlif{{INDEX}}").dialog("open");
        $(".ui-widget-overlay").css({ width: $(document).width(), height: $(document).height() });
//# callViewer
        {{CALL}};
//# clickEnd
    });
//# dialogSetUp
    $("#urlif{{INDEX}}").dialog({
        closeText: "E", autoOpen: false, draggable: true, width: {{WIDTH}}, height: {{HEIGHT}}, modal: true, resizable: true,
        open: function () { $(".ui-widget-overlay").css("position", "fixed"); $("body").css("overflow", "hidden"); },
        close: function () { $(".ui-widget-overlay").css("position", "absolute"); $("body").css("overflow", "visible"); }
    });
//# keyClick
    $("#c{{KEY}}").keydown(function (e) { if (e.which != 9) $(this).trigger("click"); });
//# getHexColor
function getHexColor(rgbColor) {
    var parts = /^rgb\((\d+),\s*(\d+),\s*(\d+)\)$/.exec(rgbColor);
    if (!parts)
        return rgbColor;
    var hex = "#";
    for (var i = 1; i <= 3; ++i)
        hex += ("0" + parseInt(parts[i], 10).toString(16)).slice(-2);
    return hex;
}
