    $("#ButAdd").on("touchstart click", function (e) { e.preventDefault(); newText(); });
