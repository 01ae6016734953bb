// The data-entry page: the logged-in user's own answers, saved, reloaded and deleted.
$(document).ready(function () {
    initUser();
    $("#okDelete").on("click", function (e) {
        e.preventDefault();
        plxPost("../php/plexonXML.php", { action: "delete" }).always(function (answer) {
            var ok = answer && answer.status === "Ok";
            plxSay(ok ? plxSite.texts.deleted : plxSite.texts.error, ok);
            // A failed delete stays on the page with its message.
            if (ok) window.open("../index.php", "_self");
        });
    });
    $("#b_close").on("click", function () { window.open("../index.php", "_self"); });
    if (plxSite.fullScreen) $("#b_fullscreen").on("click", toggleFullScreen);
    $("#b_save").on("click", function () { plxSave("../php/plexonXML.php", "0", ""); });
});

function initUser() {
    plxPost("plexonXML.php", { action: "getUser" }).done(function (answer) {
        if (!answer) return;
        var type = String(answer.userType || "").trim();
        // Reviewers always land on the administration page.
        if (type === "profe" || type === "admin") {
            window.open("introAdmin.php", "_self");
            return;
        }
        if (String(answer.tiUser || "").trim() === "1") plxFillForm(answer);
        else $("#buttonUp").hide();
    });
}
