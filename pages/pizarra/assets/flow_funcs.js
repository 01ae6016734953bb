var pointPlaces = ["leftTop", "centerTop", "rightTop", "leftMiddle", "centerMiddle", "rightMiddle", "leftBot", "centerBot", "rightBot"];
// The connection points of an object: [id, x, y] for each place it has.
function pointPositions(object) {
    var x = findPosX(object[0]), y = findPosY(object[0]), w = object.outerWidth(), h = object.outerHeight();
    var id = object.attr("id"), text = isTextObject(object), list = [];
    if (!text) list.push(["leftTop_" + id, x, y]);
    list.push(["centerTop_" + id, x + w / 2, y]);
    if (!text) list.push(["rightTop_" + id, x + w, y]);
    list.push(["leftMiddle_" + id, x, y + h / 2]);
    if (!text) list.push(["centerMiddle_" + id, x + w / 2, y + h / 2]);
    list.push(["rightMiddle_" + id, x + w, y + h / 2]);
    if (!text) list.push(["leftBot_" + id, x, y + h]);
    list.push(["centerBot_" + id, x + w / 2, y + h]);
    if (!text) list.push(["rightBot_" + id, x + w, y + h]);
    return list;
}
// Shows the points of several objects: every position is read before any
// point moves, so the page lays itself out once, not once per object.
function showAllPointLines(objects) {
    var places = objects.map(pointPositions);
    var made = document.createDocumentFragment();
    places.forEach(function (list) {
        valueZ++;
        list.forEach(function (p) { createPull(p[0], p[1], p[2], made); });
    });
    document.getElementById("pizarra").appendChild(made);
}
function showPointLines(object) {
    showAllPointLines([object]);
}
function hidePointLines(object) {}
// A click on a connection point in connecting mode: the first point is the
// start, a second other point makes the connector from it.
function pointClicked(point) {
    if (!canFlow) return;
    if (initFlow == "pizarra") initFlow = point.id;
    else if (point.id != initFlow) {
        lineFrom.push(initFlow);
        lineTo.push(point.id);
        lineColor.push($("#colorFlow").val());
        lineSize.push(String($("#numberFlow").val()));
        lineDash.push($("#dashFlow").is(":checked") ? "1" : "0");
        lineAnimate.push($("#animateFlow").is(":checked") ? "1" : "0");
        lineStart.push($("#startPlugFlow").val());
        lineEnd.push($("#endPlugFlow").val());
        linePath.push($("#pathFlow").val());
        lineText.push($.trim($("#textFlow").val()));
        lineTextColor.push($("#textcolorFlow").val());
        lineTextSize.push(String($("#textnumberFlow").val()));
        lineTextPosition.push($("#textpositionFlow").val());
        initFlow = "pizarra";
    }
    paintLines();
}
$(document).on("touchstart click", ".pulldiv", function (e) {
    e.preventDefault();
    pointClicked(this);
});
// Places the point id at (px, py), making it when it is new; a new point
// goes into the fragment given, or else straight onto the board.
function createPull(id, px, py, into) {
    var point = document.getElementById(id);
    if (!point) {
        point = document.createElement("div");
        point.className = "pulldiv";
        point.id = id;
        if (barSide == "Bottom" && canFlow) { point.style.width = "20px"; point.style.height = "20px"; }
        (into || document.getElementById("pizarra")).appendChild(point);
    }
    point.style.position = "absolute";
    point.style.zIndex = valueZ;
    point.style.left = px + "px";
    point.style.top = py + "px";
    point.style.opacity = canFlow ? 0.3 : 0;
}
function removeFlow(i) {
    lineArrays.forEach(function (name) { window[name].splice(i, 1); });
}
function delFlows(pointId) {
    for (var i = lineFrom.length - 1; i >= 0; i--) if (lineFrom[i] == pointId) removeFlow(i);
    for (var j = lineTo.length - 1; j >= 0; j--) if (lineTo[j] == pointId) removeFlow(j);
}
function delpulls(objectId) {
    pointPlaces.forEach(function (place) {
        $("#" + place + "_" + objectId).remove();
        delFlows(place + "_" + objectId);
    });
    paintLines();
}
function paintLines() {
    $(".leader-line").remove();
    for (var i = 0; i < lineFrom.length; i++) {
        var from = document.getElementById(lineFrom[i]), to = document.getElementById(lineTo[i]);
        if (!from || !to) continue;
        // Every option in one go: the library draws the line once.
        var options = {size: parseInt(lineSize[i], 10) || 1, color: lineColor[i],
            dash: lineDash[i] == "1" ? (lineAnimate[i] == "1" ? {animation: true} : true) : false,
            startPlug: lineStart[i], endPlug: lineEnd[i], path: linePath[i]};
        if (lineText[i] != "")
            options[lineTextPosition[i] + "Label"] = LeaderLine.pathLabel(lineText[i], {color: lineTextColor[i], fontSize: lineTextSize[i] + "px"});
        var line = new LeaderLine(from, to, options);
        line.name = lineFrom[i] + "_" + lineTo[i];
        var drawn = $(".leader-line").last();
        drawn.on("click", (function (name) { return function (e) { editFlow(name, e); }; })(line.name));
    }
}
function editFlow(name, e) {
    var parts = name.split("_");
    if (parts.length != 4) return;
    var from = parts[0] + "_" + parts[1], to = parts[2] + "_" + parts[3], index = -1;
    for (var i = 0; i < lineFrom.length; i++) if (lineFrom[i] == from && lineTo[i] == to) index = i;
    if (index < 0) return;
    $("#editcolorFlow").val(lineColor[index]);
    $("#editnumberFlow").val(parseInt(lineSize[index], 10));
    $("#editdashFlow").prop("checked", lineDash[index] == "1");
    $("#editanimateFlow").prop("checked", lineAnimate[index] == "1");
    $("#editstartPlugFlow").val(lineStart[index]);
    $("#editendPlugFlow").val(lineEnd[index]);
    $("#editpathFlow").val(linePath[index]);
    $("#edittextFlow").val(lineText[index]);
    $("#edittextcolorFlow").val(lineTextColor[index]);
    $("#edittextnumberFlow").val(parseInt(lineTextSize[index], 10));
    $("#edittextpositionFlow").val(lineTextPosition[index]);
    $("#editIndex").text(index);
    valueZ++;
    $("#backeditFlow").css("z-index", valueZ).show();
    valueZ++;
    var dialog = $("#editFlow");
    dialog.css("z-index", valueZ).show();
    dialog.find("input, select, p").css("z-index", valueZ + 1);
    var left = e.pageX, top = e.pageY;
    if (top + dialog.outerHeight() > $(document).height())
        top = $(document).height() - dialog.outerHeight() - 20 - $("#bottomBar").outerHeight();
    if (left + dialog.outerWidth() > $(document).width()) left = $(document).width() - dialog.outerWidth() - 20;
    dialog.css({left: left + "px", top: top + "px"}).draggable();
}
function startFlow() {
    canFlow = true;
    $("#ButFlow").css({"border-color": "red", color: "red"});
    $(".pulldiv").css("opacity", 0.3);
    if (barSide == "Bottom") $(".pulldiv").css({width: "20px", height: "20px"});
}
function stopFlow() {
    canFlow = false;
    $("#ButFlow").css({"border-color": "black", color: "black"});
    $(".pulldiv").css("opacity", 0);
    if (barSide == "Bottom") $(".pulldiv").css({width: "1px", height: "1px"});
}
