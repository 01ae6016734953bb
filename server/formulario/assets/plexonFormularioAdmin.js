// The administration page: a reviewer walks through every user's answers, corrects and
// deletes them.
var index = 0;
var indexList = [];
var indexNames = [];

$(document).ready(function () {
    initUser();
    $("#okDelete").on("click", function (e) {
        e.preventDefault();
        if (!indexList.length) return;
        plxPost("plexonXML.php", { action: "deleteJob", nameUser: indexList[index] }).always(function (answer) {
            var ok = answer && answer.status === "Ok";
            plxSay(ok ? plxSite.texts.deleted : plxSite.texts.error, ok);
            if (!ok) return;
            if (index > 0) {
                index = 0;
                indexList = [];
                indexNames = [];
                initUser();
            } else {
                window.open("../index.php", "_self");
            }
        });
    });
    $("#b_close").on("click", function () { window.open("../index.php", "_self"); });
    if (plxSite.fullScreen) $("#b_fullscreen").on("click", toggleFullScreen);
    $("#b_save").on("click", function () {
        if (indexList.length) plxSave("plexonXML.php", "1", indexList[index]);
    });
    $("#goRightBut").on("click", function () { index++; goArrows(); });
    $("#goLeftBut").on("click", function () { index--; goArrows(); });
});

function initUser() {
    plxPost("plexonXML.php", { action: "getUser" }).done(function (answer) {
        var type = answer ? String(answer.userType || "").trim() : "";
        if (type !== "profe" && type !== "admin") {
            $("body").empty();
            return;
        }
        plxPost("plexonXML.php", { action: "indexUsers" }).done(function (users) {
            indexList = [];
            indexNames = [];
            if (users) Object.keys(users).sort(function (a, b) { return a - b; }).forEach(function (key) {
                var pair = users[key];
                if (!pair || pair[0] === "." || pair[0] === "..") return;
                indexList.push(String(pair[0]).slice(0, -4));
                indexNames.push(String(pair[1] || ""));
            });
            if (index > indexList.length - 1) index = 0;
            goArrows();
            makeMenu();
        });
    });
}

function goItem(num) {
    index = num;
    goArrows();
}

function goArrows() {
    $("#goLeftBut, #goRightBut").hide();
    if (!indexList.length) return;
    showItem(indexList[index], indexNames[index]);
    if (index > 0) $("#goLeftBut").show();
    if (index < indexList.length - 1) $("#goRightBut").show();
}

function makeMenu() {
    if (!plxMakeMenu(indexList, goItem)) {
        $("#pForm, #buttonUpDele, #b_save").remove();
    }
}

function showItem(name, fullName) {
    plxPost("plexonXML.php", { action: "getUserData", nameUser: name }).done(function (answer) {
        if (answer && String(answer.tiUser || "").trim() === "1") {
            var line = $("#d_userName").empty();
            line.append($("<b>").text("\u21d2" + (plxSite.sideBar ? "" : " ") + fullName));
            plxFillForm(answer);
            $("#buttonUp").show();
        } else {
            $("#buttonUp").hide();
        }
    });
}
