// The central frame is as tall as the page it shows (a package, an activity), so that nothing of
// it is cut, and never lower than the central space the author set. A page the browser keeps
// apart (of another site, or opened from the disk) keeps that height.
(function () {
    var least = {{HEIGHT}};
    var watcher = null;
    function shownDocument(frame) {
        try {
            return frame.contentDocument;
        } catch (e) {
            return null;
        }
    }
    function fit() {
        var frame = document.getElementById("showIframe");
        var area = document.getElementById("PlexonIframe");
        if (!frame || !area)
            return;
        var doc = shownDocument(frame);
        var height = least;
        if (doc && doc.body) {
            // Measured at the author's height, so that a shorter page gives the room back.
            area.style.height = least + "px";
            height = Math.max(least, doc.documentElement.scrollHeight, doc.body.scrollHeight);
        }
        area.style.height = height + "px";
    }
    function watch() {
        if (watcher)
            watcher.disconnect();
        watcher = null;
        fit();
        var doc = shownDocument(document.getElementById("showIframe"));
        if (doc && doc.body && window.ResizeObserver) {
            // A package changes its height as it moves from one activity to the next.
            watcher = new ResizeObserver(function () { window.requestAnimationFrame(fit); });
            watcher.observe(doc.body);
        }
    }
    $(function () {
        var frame = document.getElementById("showIframe");
        if (!frame)
            return;
        frame.addEventListener("load", watch);
        watch();
        // After the responsive layout has set the author's height again.
        $(window).on("resize", function () { window.setTimeout(fit, 0); });
    });
})();
