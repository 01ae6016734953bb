    $("#ButIma").click(function () { togglePanel("imaBar", closedMargin("imaBar")); });
    $("#ButVid").click(function () { togglePanel("vidBar", closedMargin("vidBar")); });
    $("#ButTxt").click(function () { togglePanel("txtBar", closedMargin("txtBar")); });
    $("#ButPlu").click(function () { togglePanel("pluBar", closedMargin("pluBar")); });
    $("#ButBack").click(function () { togglePanel("imaBack", closedMargin("imaBack")); });
    $("#ButDraw").click(function () { if (togglePanel("draBar", closedMargin("draBar"))) openDrawing(); });
