    $("#back_1, #back_2, #back_3, #back_4, #back_5, #back_6").click(function () {
        var board = $("#pizarra");
        var svg = ruledPattern(parseInt(this.id.substring(5), 10), board.width(), board.height(),
            parseInt($("#numberBack").val(), 10), $("#colorBackline").val(), (parseFloat($("#numberBackline").val()) || 0) / 10);
        if (svg == null) return;
        board.css("background", "url(data:image/svg+xml;base64," + btoa(svg) + ")");
        board.css("background-color", $("#colorBack").val());
    });
