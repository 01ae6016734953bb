var closedMargins = {{CLOSED}};
function closedMargin(id) {
    if (id == "imaBar" && !barIsFlat())
        return "-" + ($("#imaBar").outerWidth() + (barSide == "Right" ? 10 : 0)) + "px";
    return closedMargins[id];
}
function closeAll(name) {
    $("#d_rec").remove();
    ["imaRec", "imaBar", "txtBar", "vidBar", "pluBar", "draBar", "imaBack"].forEach(function (id) {
        if (id == name || $("#" + id).length == 0) return;
        if (id == "draBar" && $("#div_canvas").length && typeof endDrawing == "function") { endDrawing(); return; }
        setMargin(id, closedMargin(id), false);
    });
}
