var pointPlaces = ["leftTop", "centerTop", "rightTop", "leftMiddle", "centerMiddle", "rightMiddle", "leftBot", "centerBot", "rightBot"];
function showPointLines(object) {
    var x = findPosX(object[0]), y = findPosY(object[0]), w = object.outerWidth(), h = object.outerHeight();
    var id = object.attr("id");
    valueZ++;
    $(".pulldiv").css("opacity", canFlow ? 0.3 : 0);
    var text = isTextObject(object);
    if (!text) createPull("leftTop_" + id, x, y);
    createPull("centerTop_" + id, x + w / 2, y);
    if (!text) createPull("rightTop_" + id, x + w, y);
    createPull("leftMiddle_" + id, x, y + h / 2);
    if (!text) createPull("centerMiddle_" + id, x + w / 2, y + h / 2);
    createPull("rightMiddle_" + id, x + w, y + h / 2);
    if (!text) createPull("leftBot_" + id, x, y + h);
    createPull("centerBot_" + id, x + w / 2, y + h);
    if (!text) createPull("rightBot_" + id, x + w, y + h);
}
function hidePointLines(object) {}
function createPull(id, px, py) {
    var point = document.getElementById(id);
    if (!point) {
        point = $('<div class="pulldiv"></div>').attr("id", id);
        $("#pizarra").append(point);
        point.css("opacity", canFlow ? 0.3 : 0);
        if (barSide == "Bottom" && canFlow) point.css({width: "20px", height: "20px"});
        point.on("touchstart click", function (e) {
            e.preventDefault();
            if (!canFlow) return;
            if (initFlow == "pizarra") initFlow = this.id;
            else if (this.id != initFlow) {
                lineFrom.push(initFlow);
                lineTo.push(this.id);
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
        });
    } else {
        point = $(point);
    }
    point.css({"z-index": valueZ, left: px + "px", top: py + "px", position: "absolute"});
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
        var line;
        if (lineText[i] != "") {
            var options = {};
            options[lineTextPosition[i] + "Label"] = LeaderLine.pathLabel(lineText[i], {color: lineTextColor[i], fontSize: lineTextSize[i] + "px"});
            line = new LeaderLine(from, to, options);
        } else {
            line = new LeaderLine(from, to);
        }
        line.name = lineFrom[i] + "_" + lineTo[i];
        line.size = parseInt(lineSize[i], 10) || 1;
        line.color = lineColor[i];
        if (lineDash[i] == "1") line.setOptions({dash: lineAnimate[i] == "1" ? {animation: true} : true});
        else line.dash = false;
        line.startPlug = lineStart[i];
        line.endPlug = lineEnd[i];
        line.path = linePath[i];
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
