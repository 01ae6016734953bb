// The whiteboard inside the class desktop: boards are saved into the user's own folder of the
// file manager and opened from its shared, personal and (for teachers) pupils' folders, and its
// pictures, sounds and videos are placed on the board or made its background. An opened board
// goes through the whiteboard's own loader and its markup filter.
var plxBoard = {
    files: {{FILES}}, work: {{WORK}}, tabs: [{{T1}}, {{T2}}, {{T3}}],
    notABoard: {{txtUp3}}, replace: {{txtUp10}}, folder: {{txtUp11}}, saveAs: {{txtUp12}}, noName: {{txtUp13}},
    folderName: {{txtUp14}}, close: {{sesionClose3}}, ok: {{sesionAceptar3}},
    newFolder: {{Carpeta}}, deleteFolder: {{Borrar}}, deleteQuestion: {{MBorraT}}, insert: {{Abrir1}}, open: {{Abrir1}}, background: {{Fondo}},
    error: {{MErro}}, openFolder: {{DeskAbrirCartafol}}, newFolderHint: {{PaxNovoCartafol}}, deleteFolderHint: {{PaxBorrarCartafol}},
    loading: {{XaCargando}}, refusals: {{REFUSALS}}
};
var actualFile = "";
// The name of the user's own folder, as the server tells its owner (it cannot be built from the login).
var boardOwn = "";
// The file manager's media may stand on a board.
if (typeof boardMediaFolders !== "undefined")
    boardMediaFolders.push("../" + plxBoard.files + "/plexonWorkFiles/" + plxBoard.work + "/");
function boardHtml(text) {
    return $("<div></div>").text(text).html();
}
// The session user, asked anew by every dialog: a teacher ("profe" or "admin") is "admin".
function boardUser() {
    var user = { un: "", type: "" };
    $.ajax({ url: "../php/plexonXML.php", type: "POST", dataType: "json", async: false, data: { action: "getUs" },
             success: function (d) { if (d) { user = { un: String(d.un || ""), type: d.u_type == "profe" || d.u_type == "admin" ? "admin" : String(d.u_type || "") };
                                              boardOwn = String(d.own || ""); } } });
    return user;
}
// The folders as addresses from this page and as roots of the file manager's tree script.
function boardFolders(user) {
    var url = "../" + plxBoard.files + "/plexonWorkFiles/" + plxBoard.work + "/" + plxBoard.work;
    var root = "../plexonWorkFiles/" + plxBoard.work + "/" + plxBoard.work;
    var own = (user.type == "admin" ? "_Profesorado/" : "_Alumnado/") + boardOwn + "/";
    return { compartida: { url: url + "_Shared/", root: root + "_Shared/" }, personal: { url: url + own, root: root + own },
             alumnado: { url: url + "_Alumnado/", root: root + "_Alumnado/" } };
}
function boardTree(holder, root, onFile) {
    holder.fileTree({ root: root, script: "../" + plxBoard.files + "/php/jqueryFileTree.php", expandSpeed: 750,
                      collapseSpeed: 750, multiFolder: false, loadMessage: plxBoard.loading }, onFile, openDir);
}
function boardButton(id, symbol, text, kind) {
    // The page has no stylesheet of the desktop's buttons.
    return '<span id="' + id + '" class="basic_but ' + kind + '" style="display:inline-block;margin:4px;padding:4px;cursor:pointer;' +
        'background-color:white;border:1px solid black;border-radius:4px;"><span style="font-family:Plexon_arrows, sans-serif;">' +
        symbol + "</span> " + boardHtml(text) + "</span>";
}
function boardCancel(id) {
    return boardButton(id, "\u2716", plxBoard.close, "butLe b_cancel");
}
function boardPlace() {
    return '<div id="file_sa"><img src="../' + boardHtml(plxBoard.files) + '/css/images/folder_open.png" width="16" height="16" alt="' + boardHtml(plxBoard.openFolder) + '"><p id="folderNameUser"></p></div>';
}
function boardTabs() {
    var tabs = '<div id="tabs">';
    for (var i = 0; i < 3; i++)
        tabs += '<a id="atab' + (i + 1) + '" class="atab"' + (i == 0 ? ' style="background:#FFFFFF;font-weight:bold"' : "") + ">" + boardHtml(plxBoard.tabs[i]) + "</a>";
    return tabs + '</div><div id="tab1" class="ctab"><div id="carpeta_compartida"></div></div>' +
        '<div id="tab2" class="ctab" style="display:none"><div id="carpeta_personal"></div></div>' +
        '<div id="tab3" class="ctab" style="display:none"><div id="carpeta_alumnado"></div></div>' + boardPlace();
}
// Inside a dialog the chosen place follows the tree instead of standing over it.
// The file dialogs fit above the board's bottom bar: in the desktop's window (440 high) one of
// 450 plus its header and footer put its buttons out of reach.
function boardDialogHeight() {
    return Math.max(180, Math.min(450, window.innerHeight - 170));
}
function boardDialogSize() {
    return Math.min(500, window.innerWidth - 20) + " " + boardDialogHeight();
}
function boardLayout(panel) {
    $(panel).find("#file_sa").css({ position: "static", width: "auto", padding: "4px 0" });
    $(panel).find("#folderNameUser").css({ display: "inline", "margin-left": "6px" });
    $(panel).find(".ctab").css({ height: (boardDialogHeight() - 130) + "px", overflow: "auto" });
}
// The tabs of the open and insert dialogs, with a tree each; a pupil has no pupils' tab.
function boardTabbed(panel, user, onFile) {
    jsPanel.setStyles(panel.content, { fontSize: "1rem", padding: "4px" });
    boardLayout(panel);
    actualFile = "";
    if (user.type != "admin") $(panel).find("#atab3").hide();
    $(panel).find(".atab").on("click", function () {
        $(panel).find(".atab").css({ background: "linear-gradient(to bottom,#FFFFFF,#C0C0C0)", "font-weight": "normal" });
        $(panel).find(".ctab").hide();
        $(panel).find("#tab" + this.id.substring(4)).show();
        $(this).css({ background: "#FFFFFF", "font-weight": "bold" });
    });
    var places = boardFolders(user);
    var tabs = user.type == "admin" ? ["compartida", "personal", "alumnado"] : ["compartida", "personal"];
    tabs.forEach(function (tab) {
        boardTree($(panel).find("#carpeta_" + tab), places[tab].root, function (file) { onFile(file, user.un, user.type, tab); });
    });
}
// The folder of the active tab, as an address.
function boardTabFolder(panel, user) {
    var active = "compartida";
    $(panel).find(".atab").each(function (i) {
        var weight = $(this).css("font-weight");
        if (weight == "bold" || weight == "700") active = ["compartida", "personal", "alumnado"][i];
    });
    return boardFolders(user)[active].url;
}
function boardExtension(name) {
    return name.lastIndexOf(".") < 0 ? "" : name.substring(name.lastIndexOf(".")).toLowerCase();
}
function boardWrite(fn, text, done) {
    $.ajax({ url: "../php/plexonXML.php", type: "POST", dataType: "json", data: { action: "saveFileText", fn: fn, ct: text },
             success: function (d) {
                 // A board the server has no room for is said, and the dialog stays.
                 if (d && d.refused) showalert(plxBoard.refusals[d.refused]);
                 else if (d) done();
             },
             error: function (x) { if (x.status === 507) showalert(plxBoard.refusals.disk); } });
}
function savepiz(filename, text) {
    var user = boardUser();
    var tools = '<p id="bNewFolderPersonal" class="hTool2" title="' + boardHtml(plxBoard.newFolderHint) + '">m</p><p id="bDelFolderPersonal" class="hTool2" title="' + boardHtml(plxBoard.deleteFolderHint) + '">n</p>';
    var content = '<p class="ma_bo">' + boardHtml(plxBoard.folder) + '</p><div id="folders"></div><p class="ma_bo">' +
        boardHtml(plxBoard.saveAs) + ' </p>' + boardPlace().replace("</div>", '<input type="text" id="fname">.piz</div>');
    jsPanel.modal.create({ theme: "light", closeOnEscape: true, animateIn: "jsPanelFadeIn", onwindowresize: false,
        position: "center-top 0 1", contentSize: boardDialogSize(), headerTitle: boardHtml(plxBoard.folder), headerToolbar: tools,
        content: content, footerToolbar: boardCancel("b_c") + boardButton("b_g", "\ud83d\uddab", plxBoard.ok, "butRi b_ok"),
        callback: function (panel) {
            jsPanel.setStyles(panel.content, { fontSize: "1rem" });
            boardLayout(panel);
            $(panel).find("#bNewFolderPersonal").on("touchstart click", function (e) { e.preventDefault(); addNewFolder(user.un, user.type); });
            $(panel).find("#bDelFolderPersonal").on("touchstart click", function (e) { e.preventDefault(); deleFolder(user.un, user.type); }).hide();
            actualFile = "";
            boardTree($(panel).find("#folders"), boardFolders(user).personal.root, function () {});
            $(panel).find("#b_c").on(jsPanel.pointerup.join(" "), function () { panel.close(); });
            $(panel).find("#b_g").on(jsPanel.pointerup.join(" "), function () {
                var field = $(panel).find("#fname");
                field.val(normalize(field.val()));
                if ($.trim(field.val()) == "") { showalert(plxBoard.noName); return; }
                var fn = boardFolders(user).personal.url + $.trim($(panel).find("#folderNameUser").text().substring(1)) + $.trim(field.val()) + ".piz";
                if (!UrlExists(fn)) { boardWrite(fn, text, function () { panel.close(); }); return; }
                panel.close();
                jsPanel.modal.create({ theme: "danger", closeOnEscape: true, headerTitle: boardHtml(plxBoard.error), position: "center 60 60", contentSize: "400 170",
                    content: '<p class="p_panel">' + boardHtml(plxBoard.replace) + "</p>",
                    footerToolbar: boardCancel("b_c2") + boardButton("b_s2", "\u2713", plxBoard.ok, "butRi b_ok"),
                    callback: function (question) {
                        $(question).find("#b_c2").on(jsPanel.pointerup.join(" "), function () { question.close(); });
                        $(question).find("#b_s2").on(jsPanel.pointerup.join(" "), function () { boardWrite(fn, text, function () { question.close(); }); });
                    } });
            });
        } });
}
function openpiz() {
    var user = boardUser();
    jsPanel.modal.create({ theme: "light", closeOnEscape: true, animateIn: "jsPanelFadeIn", onwindowresize: false,
        position: "center-top 0 1", contentSize: boardDialogSize(), headerTitle: boardHtml(plxBoard.open), content: boardTabs(),
        footerToolbar: boardCancel("b_c") + boardButton("b_s", "\u2713", plxBoard.ok, "butRi b_ok"),
        callback: function (panel) {
            $(panel).find("#b_s").hide();
            boardTabbed(panel, user, openPizFile);
            $(panel).find("#b_c").on(jsPanel.pointerup.join(" "), function () { panel.close(); });
            $(panel).find("#b_s").on(jsPanel.pointerup.join(" "), function () {
                var file = $(panel).find("#folderNameUser").text();
                if (boardExtension(file) != ".piz") return;
                loadPizFile(boardTabFolder(panel, user) + file);
                panel.close();
            });
        } });
}
// A board file as the whiteboard reads its own: only a text that begins as a board.
function loadPizFile(url) {
    $.ajax({ url: url, type: "GET", dataType: "text", cache: false, success: function (text) {
        var head = String(text).substring(0, 4);
        if (head != "DIV|" && head != "VAR|") { alert(plxBoard.notABoard); return; }
        if (typeof openBoardText == "function") openBoardText(String(text));
        $("#openPiz, #backeditFlow, #pizOk").hide();
    } });
}
function addNewFolder(un, type) {
    var tit = $("#folderNameUser").text();
    jsPanel.modal.create({ theme: "danger", closeOnEscape: true, animateIn: "jsPanelFadeIn", onwindowresize: false,
        position: "center-top 0 100", contentSize: "350 200", headerTitle: boardHtml(plxBoard.newFolder),
        content: '<div id="modalBody">' + boardHtml(plxBoard.folderName) + " <b>" + boardHtml(tit) + '</b> <input type="text" id="fName" placeholder=""></div>',
        footerToolbar: boardCancel("b_closelib") + boardButton("b_oklib", "\u2713", plxBoard.ok, "butRi b_ok"),
        callback: function (panel) {
            jsPanel.setStyles(panel.content, { fontSize: "1rem", padding: "3px" });
            $(panel).find("#b_closelib").on(jsPanel.pointerup.join(" "), function () { panel.close(); });
            $(panel).find("#b_oklib").on(jsPanel.pointerup.join(" "), function () {
                var typed = $(panel).find("#fName").val();
                if (typed != "") {
                    $.ajax({ url: "../" + plxBoard.files + "/php/plexonFileManager.php", type: "POST", async: false,
                             data: { action: "makeDir", fName: tit.substring(1) + normalize($.trim(typed)), fType: 1 } });
                    refreshFolders(un, type);
                }
                panel.close();
            });
        } });
}
function deleFolder(un, type) {
    var tit = $("#folderNameUser").text();
    jsPanel.modal.create({ theme: "danger", closeOnEscape: true, animateIn: "jsPanelFadeIn", onwindowresize: false,
        position: "center-top 0 100", contentSize: "350 200", headerTitle: boardHtml(plxBoard.deleteFolder),
        content: '<p class="p_panel">' + boardHtml(plxBoard.deleteQuestion) + " <b>" + boardHtml(tit) + "</b>?</p>",
        footerToolbar: boardCancel("b_closelib") + boardButton("b_oklib", "<b></b>", plxBoard.ok, "butRi b_ok"),
        callback: function (panel) {
            jsPanel.setStyles(panel.content, { fontSize: "1rem" });
            $(panel).find("#b_closelib").on(jsPanel.pointerup.join(" "), function () { panel.close(); });
            $(panel).find("#b_oklib").on(jsPanel.pointerup.join(" "), function () {
                panel.close();
                $.ajax({ url: "../" + plxBoard.files + "/php/plexonFileManager.php", type: "POST", async: false,
                         data: { action: "deleteDir", fName: tit.substring(1, tit.length - 1), fType: 1 } });
                refreshFolders(un, type);
            });
        } });
}
function refreshFolders(un, type) {
    $("#folders").empty();
    boardTree($("#folders"), boardFolders({ un: un, type: type }).personal.root, function () {});
    $("#folderNameUser").text("");
}
function openBoardFile() {
    $("#ButFolder").hide();
    var user = boardUser();
    jsPanel.modal.create({ theme: "light", closeOnEscape: true, animateIn: "jsPanelFadeIn", onwindowresize: false,
        position: "center-top 0 1", contentSize: boardDialogSize(), headerTitle: boardHtml(plxBoard.insert), content: boardTabs(),
        footerToolbar: boardCancel("b_c") + boardButton("b_f", "", plxBoard.background, "butRi b_ok") +
            boardButton("b_s", "\u2713", plxBoard.ok, "butRi b_ok"),
        // However the dialog closes, the button comes back.
        onclosed: function () { $("#ButFolder").show(); },
        callback: function (panel) {
            $(panel).find("#b_s, #b_f").hide();
            boardTabbed(panel, user, openNewPizFile);
            $(panel).find("#b_c").on(jsPanel.pointerup.join(" "), function () { panel.close(); });
            $(panel).find("#b_f").on(jsPanel.pointerup.join(" "), function () {
                var file = $(panel).find("#folderNameUser").text();
                if ([".jpg", ".jpeg", ".png"].indexOf(boardExtension(file)) < 0) return;
                $("#pizarra").css("background-image", 'url("' + boardTabFolder(panel, user) + file + '")');
                panel.close();
            });
            $(panel).find("#b_s").on(jsPanel.pointerup.join(" "), function () {
                var file = $(panel).find("#folderNameUser").text(), extension = boardExtension(file);
                var url = boardTabFolder(panel, user) + file, item;
                if ([".jpg", ".jpeg", ".png"].indexOf(extension) >= 0) {
                    counter++;
                    item = $('<div id="clonediv' + counter + '"></div>').append($('<img id="IMGdrag' + counter + '">').attr("src", url));
                } else if ([".mp3", ".ogg"].indexOf(extension) >= 0) {
                    counter++;
                    item = $('<div id="clonediv' + counter + '" class="auddr butLe media" style="width:320px !important;height:50px;padding:5px 0px 0px 5px;"></div>')
                        .append($('<audio id="AUDson' + counter + '" style="width:315px;" controls></audio>').attr("src", url));
                } else if ([".mp4", ".ogv", ".webm"].indexOf(extension) >= 0) {
                    counter++;
                    item = $('<div id="clonediv' + counter + '" class="viddr butLe media" style="width:320px !important;height:250px !important;padding:5px 0px 0px 5px;"></div>')
                        .append($('<video id="VIDvid' + counter + '" style="width:315px;height:220px;" controls></video>').attr("src", url));
                } else {
                    return;
                }
                valueZ++;
                item.css({ position: "absolute", "z-index": valueZ });
                $("#pizarra").append(item);
                boardObject(item);
                panel.close();
            });
        } });
}
function openDir(dir) {
    $("#folderNameUser").text(dir);
    $("#b_s, #b_f").hide();
    if (dir.length > 1) $("#bDelFolderPersonal").show(); else $("#bDelFolderPersonal").hide();
}
// The path of a file inside its tab's folder.
function boardInTab(file, un, type, tab) {
    var root = boardFolders({ un: un, type: type })[tab].root;
    return file.indexOf(root) == 0 ? file.substring(root.length) : file;
}
function openNewPizFile(file, un, type, tab) {
    $("#folderNameUser").text("");
    $("#b_s, #b_f").hide();
    if (/\.(jpg|jpeg|png)/i.test(file)) $("#b_s, #b_f").show();
    else if (/\.(mp3|ogg|mp4|ogv|webm)/i.test(file)) $("#b_s").show();
    else return;
    $("#folderNameUser").text(boardInTab(file, un, type, tab));
}
function openPizFile(file, un, type, tab) {
    $("#folderNameUser").text("");
    $("#b_s, #b_f").hide();
    if (file.indexOf(".piz") < 0) return;
    $("#b_s").show();
    $("#folderNameUser").text(boardInTab(file, un, type, tab));
}
function UrlExists(url) {
    var found = false;
    $.ajax({ url: url, type: "HEAD", async: false, cache: false, complete: function (request) { found = request.status != 404; } });
    return found;
}
function showalert(text) {
    jsPanel.hint.create({ position: "right-top 0 15 down", contentSize: "330 auto", theme: "danger filledlight",
                          headerTitle: boardHtml(plxBoard.error), content: "<br>&nbsp;  " + boardHtml(text) + "<br><br>" });
}
var normalize = (function () {
    var from = "ÃÀÁÄÂÈÉËÊÌÍÏÎÒÓÖÔÙÚÜÛãàáäâèéëêìíïîòóöôùúüûÑñÇç", to = "AAAAAEEEEIIIIOOOOUUUUaaaaaeeeeiiiioooouuuunncc";
    var map = {};
    for (var i = 0; i < from.length; i++) map[from.charAt(i)] = to.charAt(i);
    return function (text) {
        var out = "";
        for (var k = 0; k < String(text).length; k++) out += map[String(text).charAt(k)] || String(text).charAt(k);
        return out.replace(/[^-A-Za-z0-9]+/g, "_");
    };
})();
