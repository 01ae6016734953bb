    $("#ButFot").click(function () {
        hideButtons();
        var done = false;
        var download = function (canvas) {
            if (done || !canvas || !canvas.toDataURL) return;
            done = true;
            var a = document.createElement("a");
            a.href = canvas.toDataURL("image/png");
            a.download = "plexonCapture.png";
            document.body.appendChild(a);
            var click;
            try { click = new MouseEvent("click", {bubbles: true, cancelable: true, view: window}); } catch (e) { click = null; }
            if (click) a.dispatchEvent(click); else a.click();
            document.body.removeChild(a);
        };
        // html2canvas 1.x answers with a promise and ignores onrendered; older builds call it.
        var result = html2canvas(document.getElementById("pizarra"), {onrendered: download});
        if (result && typeof result.then == "function") result.then(download);
    });
