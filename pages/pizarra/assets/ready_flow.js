    $("#ButFlow").click(function () {
        closeAll("draFlow");
        if (marginOf("draFlow") < 0) {
            openBarLook("{{FLOWSHADOW}}");
            setMargin("draFlow", barSize() + "px", true);
            startFlow();
        } else {
            closedBarLook();
            setMargin("draFlow", closedMargin("draFlow"), true);
            stopFlow();
        }
    });
    $("#dashFlow").click(function () {
        if ($(this).is(":checked")) $("#animateFlow, #animateLabel").show(); else $("#animateFlow, #animateLabel").hide();
    });
    $("#editCancel").on("touchstart click", function (e) {
        e.preventDefault();
        $("#backeditFlow, #editFlow").hide().css("z-index", 0);
        paintLines();
    });
    $("#editDel").on("touchstart click", function (e) {
        e.preventDefault();
        if (!(parseInt($("#backeditFlow").css("z-index"), 10) > 0)) return;
        removeFlow(parseInt($("#editIndex").text(), 10));
        $("#editCancel").trigger("click");
    });
    $("#editOk").on("touchstart click", function (e) {
        e.preventDefault();
        if (!(parseInt($("#backeditFlow").css("z-index"), 10) > 0)) return;
        var i = parseInt($("#editIndex").text(), 10);
        lineColor[i] = $("#editcolorFlow").val();
        lineSize[i] = String($("#editnumberFlow").val());
        lineDash[i] = $("#editdashFlow").is(":checked") ? "1" : "0";
        lineAnimate[i] = $("#editanimateFlow").is(":checked") ? "1" : "0";
        lineStart[i] = $("#editstartPlugFlow").val();
        lineEnd[i] = $("#editendPlugFlow").val();
        linePath[i] = $("#editpathFlow").val();
        lineText[i] = $("#edittextFlow").val();
        lineTextColor[i] = $("#edittextcolorFlow").val();
        lineTextSize[i] = String($("#edittextnumberFlow").val());
        lineTextPosition[i] = $("#edittextpositionFlow").val();
        $("#editCancel").trigger("click");
    });
