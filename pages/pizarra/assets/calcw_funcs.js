function calcW() {
    var panel = $("#imaBar");
    if (panel.length == 0) return;
    var open = marginOf("imaBar") >= 0;
    panel.css({"overflow-y": "scroll", width: "{{ACROSS}}px"});
    var width = {{ACROSS}};
    while (panel[0].scrollHeight > panel[0].clientHeight && width < 100 * {{ACROSS}}) {
        width += {{ACROSS}};
        panel.css("width", width + "px");
    }
    panel.css("overflow-y", "hidden");
    if (!open) setMargin("imaBar", closedMargin("imaBar"), false);
}
