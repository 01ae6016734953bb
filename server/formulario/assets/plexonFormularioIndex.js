// The public index: every stored answer, one user at a time, read-only, for the site's
// logged-in users; a visitor sees the design with its captions.
var indexList = [];
var index = 0;
var indexItems = [];

$(document).ready(function () {
    if (plxSite.privateForm) {
        window.open("php/introdatos.php", "_self");
        return;
    }
    makeIndex();
    $("#goRightBut").on("click", function () { index++; goArrows(); });
    $("#goLeftBut").on("click", function () { index--; goArrows(); });
    $("#b_edit").on("click", function () { window.open("php/introdatos.php", "_self"); });
    if (plxSite.fullScreen) $("#b_fullscreen").on("click", toggleFullScreen);
});

function makeIndex() {
    plxPost("php/plexonXML.php", { action: "indexList" }).always(function (answer) {
        indexList = [];
        indexItems = [];
        // A refusal (a visitor before the login) lists nothing: the design keeps its captions.
        if (answer && typeof answer === "object" && !answer.status) {
            Object.keys(answer).sort(function (a, b) { return a - b; }).forEach(function (key) {
                var entry = answer[key];
                if (plxSite.order >= 2) {
                    if (!entry || entry[0] === "." || entry[0] === "..") return;
                    indexList.push(String(entry[0]).slice(0, -4));
                    indexItems.push(String(entry[1] === null || entry[1] === undefined ? "" : entry[1]));
                } else {
                    if (entry === "." || entry === "..") return;
                    indexList.push(String(entry).slice(0, -4));
                }
            });
        }
        goArrows();
        if (plxSite.menu) makeMenu();
    });
}

function goArrows() {
    $("#goLeftBut, #goRightBut").hide();
    if (!indexList.length) return;
    showItem(indexList[index]);
    if (index > 0) $("#goLeftBut").show();
    if (index < indexList.length - 1) $("#goRightBut").show();
}

function makeMenu() {
    plxMakeMenu(plxSite.order >= 2 ? indexItems : indexList, goItem);
}

function goItem(num) {
    index = num;
    goArrows();
}

function showItem(name) {
    plxPost("php/plexonXML.php", { action: "read", indexKey: name }).done(function (answer) {
        if (!answer || answer.status) return;
        var firstRadio = true;
        var firstCheck = true;
        plxSite.fields.forEach(function (f) {
            var value = answer[f.a] === undefined || answer[f.a] === null ? "" : String(answer[f.a]);
            var element = plxField(f.a);
            if (f.k === "p1") {
                plxSetLines(element, value);
            } else if (f.k === "p2") {
                plxSetHtml(element, value.replace(/\r\n|\n/g, "<br/>"));
            } else if (f.k === "p3") {
                plxSetHtml(element, value);
            } else if (f.k === "input" || f.k === "combo") {
                if (element) element.textContent = value;
            } else if (f.k === "radio") {
                if (firstRadio) $("input[type=radio]").prop("checked", false).prop("disabled", false);
                var chosen = value === "" ? null : plxField(value);
                if (chosen && chosen.type === "radio" && chosen.name === f.n) chosen.checked = true;
                if (firstRadio) $("input[type=radio]:not(:checked)").prop("disabled", true);
                firstRadio = false;
            } else if (f.k === "check") {
                if (firstCheck) $("input[type=checkbox]").prop("checked", false);
                if (element) element.checked = value === "true";
                if (firstCheck) $("input[type=checkbox]").prop("disabled", true);
                firstCheck = false;
            }
        });
    });
}
