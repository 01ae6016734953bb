{{COMMENT_LINES}}
// Script of the show page: the menu of boards, one board shown as it stands (no editing), its
// players, enlarged pictures and links, the periodic reload, full screen and the way into a
// board. Stored paths are relative to the folder "php"; the page lies one folder above it.
var father = [];
var seleJob = "N";
var isRefresh = true;
var recharge;
var pathFolder = "";
var aId = [];
var a_dtObjects = [];
var n_Id = [];
var n_dtObjects = [];
var haiRecargaShow = {{RELOAD}};
var tempoRecargaShow = {{RELOAD_SECONDS}};
var txtLogout = {{LOGOUT_TITLE}};
var posterTemplates = '<div id="addTextNew" title="http://"></div>' +
    '<div id="addEmbedNew" title="http://"></div>' +
    '<div id="addImageNew" title="http://"><span style="display:inline-block;height:0;width:1px;visibility:hidden"></span></div>' +
    '<div id="addMediaNew" title=""></div>' +
    '<div id="addImgShow"></div>';
var posterTypes = ["Text", "Image", "Audio", "Video", "Embed"];

function byId(id) {
    return $(document.getElementById(id));
}

function elementId(number, type) {
    var digits = String(number);
    while (digits.length < 3) digits = "0" + digits;
    return digits + "_" + type;
}

// A stored path as the page uses it.
function pagePath(path) {
    return String(path).replace("../plexonWorkFiles", "plexonWorkFiles");
}

function isLink(link) {
    return !!link && link !== "http://" && link !== "-";
}

// The stored comments and alternative texts are HTML text; attributes take them as plain text.
function plainText(text) {
    var doc = new DOMParser().parseFromString("<body>" + String(text), "text/html");
    return doc.body.textContent;
}

function openLink(link) {
    window.open(link, "ww", "width=1000,height=700,scrollbars=YES");
}

function extension(path) {
    path = String(path);
    return path.substring(path.lastIndexOf(".")).toLowerCase();
}

function imageSource(source) {
    return String(source).indexOf("data:") === 0 ? source : pagePath(source);
}

// The large copy of a stored picture; a drawing is its own large copy.
function largeSource(source) {
    source = String(source);
    return source.indexOf("..") === 0 ? pagePath(source.replace("/img/thumbs/", "/img/original/")) : source;
}

function recodificaIH(code) {
    return String(code).split("*;").join("<").split(";*").join(">").split("||").join('"');
}

function giveZindex() {
    var highest = 0;
    $("div").each(function () {
        if (!this.id || this.id.charAt(3) !== "_") return;
        var z = parseInt($(this).css("z-index"), 10);
        if (!isNaN(z) && z > highest) highest = z;
    });
    return highest;
}

function doStyle(id, css, type) {
    var element = byId(id);
    var parts = String(css).split("|");
    for (var i = 0; i < parts.length - 1; i++) {
        var pair = parts[i].split(":");
        if (pair.length === 2) element.css(pair[0], pair[1]);
        else if (pair.length > 2) element.css(pair[0], pair[1] + ":" + pair[2]);
    }
    if (type === "Text") {
        var link = element.attr("title");
        element.off("click.link");
        if (isLink(link)) {
            element.css("cursor", "pointer");
            element.on("click.link", function () { openLink(link); });
        } else {
            element.attr("title", "");
            element.css("cursor", "");
        }
    }
    if (id !== "pizarraShow") element.css("position", "absolute");
}

function splitLists(answer) {
    var list = function (name) { return String(answer[name] === undefined ? "" : answer[name]).split("~"); };
    return { id: list("listId"), type: list("listType"), alt: list("listAlt"), coment: list("listComent"),
             inner: list("listInnerHtml"), link: list("listLink"), css: list("listCss"), dt: list("listDt") };
}

function newShowText(text, number) {
    var element = $("#addTextNew").clone().attr("id", "cloneNewText" + number).html(text);
    $("#pizarraShow").append(element);
    element.attr("id", elementId(number, "Text"));
    return element;
}

function bindImageClick(element, link, source) {
    element.off("click.show");
    element.css("cursor", isLink(link) ? "pointer" : "");
    element.on("click.show", function () {
        if (isLink(link)) openLink(link);
        else openImg(largeSource(source));
    });
}

function newShowImage(number, alt, comment, source, link, style) {
    var element = $("#addImageNew").clone().attr("id", "cloneNewImage" + number);
    element.attr("title", plainText(comment));
    bindImageClick(element, link, source);
    var picture = $("<img>").attr({ id: "IMG_drag" + number, alt: plainText(alt), longdesc: plainText(comment) })
        .css({ display: "table-cell", "vertical-align": "middle" }).attr("src", imageSource(source));
    element.append(picture);
    $("#pizarraShow").append(element);
    element.attr("id", elementId(number, "Image"));
    doStyle(elementId(number, "Image"), style, "Image");
}

function newShowEmbed(number, code, style) {
    var element = $("#addEmbedNew").clone().attr("id", "cloneNewEmbed" + number).html(code);
    $("#pizarraShow").append(element);
    element.attr("id", elementId(number, "Embed"));
    doStyle(elementId(number, "Embed"), style, "Embed");
}

function newShowMedia(number, path, style, type) {
    var element = $("#addMediaNew").clone().attr("id", "cloneNewMedia" + number);
    element.append('<div id="aButton_' + number + '" class="buttonTop"><span class="butfont" style="padding:2px">' +
                   (type === "Audio" ? "K" : "M") + "</span></div>");
    $("#pizarraShow").append(element);
    element.attr("id", elementId(number, type));
    doStyle(elementId(number, type), style, type);
    element.css("border", "none");
    element.on("click", function () {
        if (type === "Audio") openAudioPlayer(path, this.offsetTop, this.offsetLeft);
        else openVideoPlayer(path, this.offsetTop, this.offsetLeft);
    });
}

function closePlayer() {
    if ($("#player").length === 0) return false;
    $("#player").remove();
    return true;
}

function playerAt(top, left) {
    var board = $("#pizarraShow");
    var x = left + 25;
    if (x + 350 > board.width()) x = board.width() - 330;
    var y = top + 20;
    if (y + 48 > board.height()) y = board.height() - 48;
    return $('<div id="player"></div>').css({ left: x + "px", top: y + "px", width: "300px", "z-index": giveZindex() });
}

function openAudioPlayer(path, top, left) {
    if (closePlayer()) return;
    var type = { ".mp3": "audio/mpeg", ".oga": "audio/ogg", ".ogg": "audio/ogg" }[extension(path)];
    var audio = $("<audio controls></audio>");
    if (type) audio.append($("<source>").attr({ src: path, type: type }));
    playerAt(top, left).append(audio).appendTo("#pizarraShow");
}

function openVideoPlayer(path, top, left) {
    if (closePlayer()) return;
    // The board accepts WebM videos: they play here too.
    var type = { ".ogv": "video/ogg", ".ogg": "video/ogg", ".mp4": "video/mp4", ".m4v": "video/mp4",
                 ".webm": "video/webm" }[extension(path)];
    if (!type) return;
    var video = $('<video width="290" height="215" controls></video>').append($("<source>").attr({ src: path, type: type }));
    playerAt(top, left).append(video).appendTo("#pizarraShow");
}

function openImg(source) {
    $("#cloneNewImgShow").remove();
    var view = $("#addImgShow").clone().attr("id", "cloneNewImgShow").css("z-index", giveZindex() + 1);
    var picture = $('<img id="IMG_show">').css({ display: "table-cell", "vertical-align": "middle",
                                                 "background-color": "black", position: "absolute" });
    view.append(picture);
    $("#pizarraShow").append(view);
    picture.on("load", function () {
        picture.css({ left: (Math.floor(view.width() / 2) - Math.floor(picture.width() / 2)) + "px",
                      top: (Math.floor(view.height() / 2) - Math.floor(picture.height() / 2)) + "px" });
    });
    picture.attr("src", source);
    view.on("click", function () { view.remove(); });
}

// The object at index i of a listing, made on the board as object number `number`.
function makeObject(lists, i, number) {
    var type = lists.type[i];
    var inner = lists.inner[i];
    if (type === "Text") {
        newShowText(inner, number).attr("title", lists.link[i]);
        doStyle(elementId(number, "Text"), lists.css[i], "Text");
    } else if (type === "Image") {
        if (String(inner).indexOf("..") === 0) $('<img class="hiddenpic">').attr("src", largeSource(inner));
        newShowImage(number, lists.alt[i], lists.coment[i], inner, lists.link[i], lists.css[i]);
    } else if (type === "Audio" || type === "Video") {
        newShowMedia(number, pagePath(inner), lists.css[i], type);
    } else if (type === "Embed") {
        newShowEmbed(number, recodificaIH(inner), lists.css[i]);
    }
}

function showBackground(path) {
    $.getJSON("php/giveXMLShow.php", { typeObj: "back", path: path }, function (answer) {
        if (path !== pathFolder || !answer) return;
        // A background without a picture names none: the last board's must not stay.
        $("#pizarraShow").attr("style", "");
        doStyle("pizarraShow", pagePath(answer.cssStyle), "back");
    });
}

function logout(event) {
    event.preventDefault();
    $.post("php/plexonAjaxLogin.php", { action: "logout" }, function (answer) {
        if (answer && answer.status === "logout") $("#buserDataText").empty();
    }, "json");
}

function showUser(name) {
    var bar = $("#buserDataText");
    if (name === undefined || name === "x") {
        bar.empty();
        return;
    }
    // The name comes escaped; it is drawn in the page's font, not as glyphs of the icon font.
    bar.html('<span class="plexonArr">U <span style="font-family:initial">' + name + '</span> ' +
             '<button id="closeS" class="butfont">z</button></span>');
    $("#closeS").attr("title", txtLogout).on("touchstart click", logout);
}

function jobShow(num) {
    var board = $("#pizarraShow");
    board.empty().append(posterTemplates);
    $("#jobTitle").html("");
    pathFolder = "";
    $.ajax({ url: "php/giveXMLShow.php", data: { typeObj: "getPathShow", num: num }, dataType: "json",
             async: false, cache: false,
             success: function (answer) {
                 $("#jobTitle").html($.trim(answer.tit));
                 pathFolder = $.trim(answer.fN);
             } });
    aId = [];
    a_dtObjects = [];
    var path = pathFolder;
    if (path === "") return;
    showBackground(path);
    $.getJSON("php/giveXMLShow.php", { typeObj: "objects", path: path }, function (answer) {
        if (path !== pathFolder || !answer) return;
        var lists = splitLists(answer);
        aId = lists.id;
        a_dtObjects = lists.dt;
        showUser(answer.us);
        for (var i = 0; i < answer.num; i++) makeObject(lists, i, lists.id[i]);
    });
}

function openJob(num) {
    window.location.href = "php/openPoster.php?num=" + num;
}

function scrollMove(direction) {
    var menu = $("div.sc_menu");
    var left = menu.scrollLeft() + (direction === "R" ? 100 : -100);
    menu.animate({ scrollLeft: Math.max(0, left) }, "fast");
}

function hideSC() {
    var menu = $("div.sc_menu");
    var buttons = $("#bMoveSC_R, #bMoveSC_L");
    if (menu.is(":hidden")) {
        $("#bShowSC").text("B");
        $("#scScroll").animate({ height: "115px" }, 500, function () { menu.show(); buttons.show(); });
    } else {
        $("#bShowSC").text("D");
        $("#scScroll").animate({ height: "0px" }, 500, function () { menu.hide(); buttons.hide(); });
    }
}

function toggleFullScreen() {
    var doc = document;
    var root = doc.documentElement;
    var on = doc.fullscreenElement || doc.webkitFullscreenElement || doc.mozFullScreenElement || doc.msFullscreenElement;
    var call = on ? (doc.exitFullscreen || doc.webkitExitFullscreen || doc.mozCancelFullScreen || doc.msExitFullscreen)
                  : (root.requestFullscreen || root.webkitRequestFullscreen || root.mozRequestFullScreen || root.msRequestFullscreen);
    if (!call) return;
    var result = call.call(on ? doc : root);
    if (result && result.catch) result.catch(function () {});
}

function doRefresh() {
    if (isRefresh) {
        recharge = setInterval(reFresh, tempoRecargaShow * 1000);
        isRefresh = false;
        $("#bRefresh").css("color", "black");
    } else {
        clearInterval(recharge);
        isRefresh = true;
        $("#bRefresh").css("color", "red");
    }
}

function reFresh() {
    checkObjects();
}

function updateObject(lists, z) {
    var number = lists.id[z];
    var type = lists.type[z];
    var id = elementId(number, type);
    var element = byId(id);
    if (type === "Text") {
        element.html(lists.inner[z]).attr("title", lists.link[z]);
    } else if (type === "Image") {
        // As when first shown: the comment as tooltip, a click for the new link or picture.
        byId("IMG_drag" + number).attr({ src: imageSource(lists.inner[z]), alt: plainText(lists.alt[z]),
                                          longdesc: plainText(lists.coment[z]) });
        element.attr("title", plainText(lists.coment[z]));
        bindImageClick(element, lists.link[z], lists.inner[z]);
    }
    doStyle(id, lists.css[z], type);
}

function checkObjects() {
    var path = pathFolder;
    if (path === "") return;
    $.getJSON("php/giveXMLShow.php", { typeObj: "objects", path: path }, function (answer) {
        if (path !== pathFolder || !answer) return;
        var lists = splitLists(answer);
        n_Id = lists.id;
        n_dtObjects = lists.dt;
        if (n_dtObjects[0] !== a_dtObjects[0]) showBackground(path);
        for (var i = 1; i < aId.length; i++) {
            if (aId[i] === "") continue;
            var z = n_Id.indexOf(aId[i], 1);
            // An object is its id and type together: an id that comes back with another type (the
            // highest was deleted and another made) is a new object, and the old one goes.
            if (z > 0 && byId(elementId(aId[i], lists.type[z])).length) {
                if (n_dtObjects[z] !== a_dtObjects[i]) updateObject(lists, z);
            } else {
                for (var k = 0; k < posterTypes.length; k++) byId(elementId(aId[i], posterTypes[k])).remove();
            }
        }
        if (answer.num > 1) {
            for (var n = 1; n < n_Id.length; n++) {
                if (n_Id[n] === "" || byId(elementId(n_Id[n], lists.type[n])).length) continue;
                $.getJSON("php/giveXMLShow.php", { typeObj: "giveMeObject", path: path, numId: n_Id[n] }, function (one) {
                    if (path !== pathFolder || !one || byId(elementId(one.numId, one.listType.split("~")[0])).length) return;
                    makeObject(splitLists(one), 0, one.numId);
                });
            }
        }
        aId = n_Id;
        a_dtObjects = n_dtObjects;
    });
}

$(function () {
    if (haiRecargaShow) doRefresh();
    $("#bFullW").on("touchstart click", function (event) { event.preventDefault(); toggleFullScreen(); });
    $("#bNewText").on("touchstart click", function (event) { event.preventDefault(); openJob(seleJob); });
    $("#bShowSC").on("touchstart click", function (event) { event.preventDefault(); hideSC(); });
    $("#bMoveSC_R").on("touchstart click", function (event) { event.preventDefault(); scrollMove("R"); });
    $("#bMoveSC_L").on("touchstart click", function (event) { event.preventDefault(); scrollMove("L"); });
    var boards = $("#scMenu a").filter(function () { return this.id.indexOf("openJ") === 0; });
    boards.on("click", function (event) {
        event.preventDefault();
        seleJob = this.id.substring(5);
        jobShow(seleJob);
    });
    if (boards.length > 0) {
        seleJob = boards[0].id.substring(5);
        jobShow(seleJob);
    }
    $("#botBarShow").on("mouseenter", function () { $(this).animate({ height: "25px" }, 500); });
    var menu = $("div.sc_menu");
    var width = menu.width();
    menu.on("mousemove", function (event) {
        var last = menu.find("ul.sc_menu li").last();
        if (last.length === 0 || width <= 0) return;
        var listWidth = last[0].offsetLeft + last.outerWidth() + 15;
        menu.scrollLeft((event.pageX - menu.offset().left) * (listWidth - width) / width);
    });
});
