    $("#ButSave").on("touchstart click", function (e) {
        e.preventDefault();
        var text = "";
        $("#pizarra").children("div").each(function () {
            if (!/^(clonediv|cloneText|cloneNewText)/.test(this.id)) return;
            // A "|" separates fields: inside the markup it stays as its character reference.
            text += "DIV|id=" + this.id + "|html=" + this.innerHTML.split("|").join("&#124;") +
                "|css=" + (this.getAttribute("style") || "").split("|").join("") + "|<->";
        });
        text += "VAR|counter=" + counter + "|<->";
        text += "VAR|valueZ=" + valueZ + "|<->";
{{SAVEFLOW}}
        var background = $("#pizarra").css("background");
        if (background.indexOf("svg") >= 0) text += "PIZ|background=" + background + "|<->";
        else text += "PIZ|style=" + ($("#pizarra").attr("style") || "") + "|<->";
        savepiz("board_plx.piz", text);
    });
//INI BUTOPEN
    $("#ButOpen").on("touchstart click", function (e) {
        e.preventDefault();
        var boardText = "";
        valueZ++;
        $("#backeditFlow").css("z-index", valueZ).show();
        valueZ++;
        $("#openPiz").css("z-index", valueZ).show().draggable();
        $("#pizOk").hide();
        $("#file-input").val("");
        $("#file-input").off("change").on("change", function (ev) {
            var file = ev.target.files[0];
            if (!file) return;
            var reader = new FileReader();
            reader.onload = function (r) {
                boardText = r.target.result;
                var head = boardText.substring(0, 4);
                if (head != "DIV|" && head != "VAR|") { alert("{{NOTABOARD}}"); return; }
                $("#pizOk").show();
            };
            reader.readAsText(file);
        });
        $("#pizOk").off("touchstart click").on("touchstart click", function (ev) {
            ev.preventDefault();
            openBoardText(boardText);
            $("#openPiz, #backeditFlow, #pizOk").hide();
        });
    });
//END BUTOPEN
    $("#pizCancel").on("touchstart click", function (e) {
        e.preventDefault();
        $("#backeditFlow, #openPiz, #pizOk").hide();
        $("#backeditFlow, #openPiz").css("z-index", 0);
    });
