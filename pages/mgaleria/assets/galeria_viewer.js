var res = {{RES}};
var titles = {{TITLES}};
var colorOver = "{{COLOR_OVER}}", colorNormal = "{{COLOR_NORMAL}}";
var bubbleSize = {{BUBBLE_SIZE}};
var pageBack = {{PAGE_BACK}};
var thumbGradient = {{THUMB_GRADIENT}};
var hasFull = {{FULL}}, canDrag = {{DRAG}}, hasEnuSound = {{ENU_SOUND}};
var isPlayEnu = false;
var fullNum = 0;
var contentTypes = {".pdf": "application/pdf", ".swf": "application/x-shockwave-flash",
    ".jar": "application/x-java-applet", ".mov": "video/quicktime", ".flv": "image/x-flv",
    ".mp4": "video/mp4", ".mpg": "video/mpeg", ".jpg": "image/jpeg", ".gif": "image/gif",
    ".png": "image/png", ".svg": "image/svg+xml", ".tiff": "image/tiff", ".xml": "image/xml"};

function present(value) { return value !== undefined && value !== null && String(value).trim() !== ""; }
function pictureCount() { return fileIma.length; }
function nextOf(num) { return num >= pictureCount() ? 1 : num + 1; }
function previousOf(num) { return num <= 1 ? pictureCount() : num - 1; }
function hasSound(i) { return present(fileMP3[i]) || present(fileOgg[i]); }

// Every control is reached by the keyboard: any key but Tab clicks it.
function keyClicks(element) {
    $(element).attr("tabindex", 0).on("keydown", function (e) {
        if (e.which != 9) { e.preventDefault(); $(this).trigger("click"); }
    });
}
function focusColours(element) {
    $(element).on("focus", function () { $(this).css("color", colorOver); })
        .on("blur", function () { $(this).css("color", colorNormal); });
}
function control(id, kind, glyph, title, keys) {
    var b = $("<div>", {id: id, "class": kind, title: title, role: "button", "aria-label": title}).text(glyph);
    if (keys) { keyClicks(b); focusColours(b); }
    return b;
}
function soundPlayer(id, i) {
    var player = $("<audio>", {id: id, "class": "playerAudio", controls: "controls"});
    if (present(fileMP3[i])) player.append($("<source>", {src: res + "media/" + fileMP3[i], type: "audio/mp3"}));
    if (present(fileOgg[i])) player.append($("<source>", {src: res + "media/" + fileOgg[i], type: "audio/ogg"}));
    return player;
}
// The content of picture i: an address or a page in an object, embed code as it is, a file in
// an object of its type.
function contentOf(id, i) {
    var kind = String(conType[i]);
    if (kind == "1") return $("<div>", {id: id, "class": "obj"}).html(conLink[i]);
    var type = "text/html";
    if (kind == "2") {
        var link = String(conLink[i]);
        var dot = link.lastIndexOf(".");
        var ending = dot < 0 ? "" : link.substr(dot).toLowerCase();
        if (contentTypes.hasOwnProperty(ending)) type = contentTypes[ending];
    }
    // "data" among jQuery's element properties would be jQuery's own data store.
    return $("<object>", {id: id, "class": "obj", type: type}).attr("data", conLink[i]);
}
function thumbBox(num) {
    var r = document.getElementById("item" + num).getBoundingClientRect();
    return {left: r.left, top: r.top, width: r.width, height: r.height};
}
// The height a picture window grows to: its picture's, or more where its buttons reach further,
// so that a small picture's window still shows every button it has (the text button, at its
// foot, below the others).
function windowHeight(win, i) {
    var padding = parseFloat(win.css("padding-top")) + parseFloat(win.css("padding-bottom"));
    var reach = 0;
    win.children(".bClose, .bNext, .bPrev, .bMus, .bTxt, .bPic, .bFull").each(function () {
        reach = Math.max(reach, parseFloat($(this).css("top")) + $(this).outerHeight() + 5);
    });
    var up = win.children(".bUp");
    if (up.length) reach += up.outerHeight() + 5;
    return Math.max(Number(fileY[i]), reach - padding);
}
function shrinkAndThen(win, num, then) {
    var box = thumbBox(num);
    win.stop(true).animate({left: box.left + box.width / 2, top: box.top + box.height / 2, width: 0, height: 0,
                            padding: 0}, 500, function () { win.remove(); if (then) then(); });
}

function loadPage() {
    if (tiAval && parent && parent.iniciaActividade) parent.iniciaActividade();
    $(".photoContainer").on("mouseover", function () {
        var num = parseInt(this.id.substr(4), 10);
        if (present(itemHelp[num - 1])) paintHelp(this);
    }).on("mouseleave", function () { $("#plexonHelpCanvas").hide(); });
    cssColors();
    if (hasEnuSound)
        $("#plexonEnu").on("click", function () {
            var audio = document.getElementById("audioEnu");
            if (isPlayEnu) audio.pause(); else audio.play();
            isPlayEnu = !isPlayEnu;
        });
    $(".photoContainer").on("click", function () {
        var num = parseInt(this.id.substr(4), 10);
        // An open picture comes to the front rather than opening twice.
        var open = $("#ima" + num);
        if (open.length) open.css("z-index", giveZindex("div") + 1);
        else showIma(num);
    });
    $(".photoContainer").each(function () { keyClicks(this); });
}
function unloadPage() {}

function showIma(num) {
    var i = num - 1;
    var win = $("<div>", {id: "ima" + num, "class": "photoMG"});
    win.append($("<img>", {src: res + "media/imaMG/" + fileIma[i], alt: altIma[i]}));
    $("#plexonMain").append(win);
    if (present(itemHelp[i])) win.append($("<p>", {"class": "titleIma"}).text(itemHelp[i]));
    var close = control("tit" + num, "bClose", "E", titles.close, true);
    var next = control("next" + num, "bNext", "C", titles.next, true);
    var previous = control("prev" + num, "bPrev", "A", titles.previous, true);
    win.append(close, next, previous);
    if (hasSound(i)) audioCreate(num);
    if (present(conType[i])) showCon(num);
    if (hasFull) fullS(num);
    if (present(txt[i])) {
        var up = control("up" + num, "bUp", "I", titles.up, true);
        var panel = $("<div>", {id: "upTxt" + num, "class": "bUpTxt"}).html(txt[i]).hide();
        win.append(up, panel);
        up.on("click", function (e) { e.stopPropagation(); panel.toggle(); });
    }
    next.on("click", function (e) {
        e.stopPropagation();
        shrinkAndThen(win, num, function () { var n = nextOf(num); if (!$("#ima" + n).length) showIma(n); });
    });
    previous.on("click", function (e) {
        e.stopPropagation();
        shrinkAndThen(win, num, function () { var n = previousOf(num); if (!$("#ima" + n).length) showIma(n); });
    });
    close.on("click", function (e) { e.stopPropagation(); shrinkAndThen(win, num, null); });
    var box = thumbBox(num);
    win.css({top: box.top, left: box.left, width: "10px", height: "10px", "z-index": giveZindex("div") + 1,
             "background-color": colorBack});
    win.on("click", function () { win.css("z-index", giveZindex("div") + 1); });
    keyClicks(win);
    var posX = Math.max(0, ($(window).width() - 800) / 2), posY = Math.max(0, ($(window).height() - 600) / 2);
    win.animate({left: posX, top: posY, width: fileX[i] + "px", height: windowHeight(win, i) + "px"}, 500);
    if (canDrag && $.fn.draggable) win.draggable({handle: "img", cursor: "move"});
    cssColors();
}

function audioCreate(num) {
    var i = num - 1;
    var win = $("#ima" + num);
    var sound = control("mus" + num, "bMus", "K", titles.sound, true);
    win.append(sound);
    sound.on("click", function (e) {
        e.stopPropagation();
        var player = $("#player" + num);
        if (player.length) player.remove(); else win.append(soundPlayer("player" + num, i));
    });
}

function showCon(num) {
    var i = num - 1;
    var win = $("#ima" + num);
    var content = control("txt" + num, "bTxt", "N", titles.text, true);
    win.append(content);
    content.on("click", function (e) {
        e.stopPropagation();
        var shown = $("#obj" + num);
        if (shown.length) {
            shown.remove();
            win.prepend($("<img>", {src: res + "media/imaMG/" + fileIma[i], alt: altIma[i]}));
        } else {
            win.children("img").remove();
            win.prepend(contentOf("obj" + num, i));
        }
    });
}

function fullS(num) {
    var full = control("full" + num, "bFull", "H", titles.full, true);
    $("#ima" + num).append(full);
    full.on("click", function (e) { e.stopPropagation(); showImaFull(num); });
}

function fullPicture(i) {
    return $("<img>", {src: res + "media/imaFull/f_" + String(fileIma[i]).substr(2), alt: altIma[i]});
}
function leaveFull() {
    if (document.exitFullscreen) document.exitFullscreen();
    else if (document.mozCancelFullScreen) document.mozCancelFullScreen();
    else if (document.webkitExitFullscreen) document.webkitExitFullscreen();
}
function showImaFull(num) {
    $("#imaFull").remove();
    fullNum = num;
    var view = $("<div>", {id: "imaFull"});
    $("#plexonMain").append(view);
    cssColors();
    view.css({left: "0px", top: "0px", width: "auto", height: "auto"});
    var close = control("titF", "bClose", "E", titles.close, true);
    var next = control("nextF", "bNext", "C", titles.next, true);
    var previous = control("prevF", "bPrev", "A", titles.previous, true);
    var content = control("txtF", "bTxt", "N", titles.text, true);
    view.append(close, next, previous, content);
    close.on("click", leaveFull);
    next.on("click", function () { fullNum = nextOf(fullNum); fullEvents(fullNum); });
    previous.on("click", function () { fullNum = previousOf(fullNum); fullEvents(fullNum); });
    content.on("click", function () {
        var i = fullNum - 1;
        var shown = $("#objF");
        if (shown.length) { shown.remove(); view.prepend(fullPicture(i)); }
        else { view.children("img").remove(); view.prepend(contentOf("objF", i)); }
    });
    fullEvents(num);
    var element = view[0];
    var request = element.requestFullscreen || element.mozRequestFullScreen || element.webkitRequestFullscreen;
    if (request) {
        var asked = request.call(element);
        if (asked && asked.catch) asked.catch(function () {});
    }
    $(document).off(".plexonFull").on("fullscreenchange.plexonFull mozfullscreenchange.plexonFull webkitfullscreenchange.plexonFull",
        function () {
            if (!(document.fullscreenElement || document.mozFullScreenElement || document.webkitFullscreenElement))
                $("#imaFull").remove();
        });
}

function fullEvents(num) {
    var i = num - 1;
    var view = $("#imaFull");
    view.children(".obj, img").remove();
    view.prepend(fullPicture(i));
    $("#titleF, #musF, #playF, #upF, #upTxtF").remove();
    $("#txtF").toggle(present(conType[i]));
    if (hasSound(i)) {
        var sound = control("musF", "bMus", "K", titles.sound, false);
        view.append(sound);
        sound.on("click", function () {
            var player = $("#playF");
            if (player.length) player.remove(); else view.append(soundPlayer("playF", i));
        });
    }
    if (present(itemHelp[i])) view.append($("<p>", {id: "titleF", "class": "titleIma"}).text(itemHelp[i]));
    if (present(txt[i])) {
        var up = control("upF", "bUp", "I", titles.up, false);
        var panel = $("<div>", {id: "upTxtF", "class": "bUpTxt"}).html(txt[i]).hide();
        view.append(up, panel);
        up.on("click", function () { panel.toggle(); });
    }
}

function paintHelp(item) {
    var canvas = document.getElementById("plexonHelpCanvas");
    var contexto = canvas.getContext("2d");
    $(canvas).css("z-index", 3);
    contexto.clearRect(0, 0, canvas.width, canvas.height);
    var num = parseInt(item.id.substr(4), 10);
    var title = String(itemHelp[num - 1]);
    contexto.font = bubbleSize + "px " + fActi;
    var width = contexto.measureText(title).width + 20;
    var height = 20 + bubbleSize + 10;
    canvas.width = width;
    canvas.height = height;
    var place = $(item).position();
    var top = place.top - height;
    var left = place.left + 10 - width / 2;
    var pointer = 0;
    if (left < 5) { left = 5; pointer = place.left + 10 - 5; }
    $(canvas).css({position: "absolute", top: top + "px", left: left + "px"}).show();
    paintBubble(contexto, 0, 0, width - 10, height - 3, pointer, 10);
    contexto.font = bubbleSize + "px " + fActi;
    contexto.shadowColor = "transparent";
    contexto.globalAlpha = 1;
    contexto.fillStyle = colorText;
    contexto.textAlign = "left";
    contexto.fillText(title, 5, 20);
    canvas.setAttribute("aria-label", title);
}

function gradientOf(kind, first, second) {
    if (kind == 1) return "linear-gradient(to bottom, " + first + ", " + second + ")";
    return "radial-gradient(ellipse at center, " + first + ", " + second + ")";
}
function pageBackground(element) {
    if (present(pageBack.image)) {
        element.css({"background-image": "url(\"" + res + "css/" + pageBack.image + "\")",
                     "background-position": pageBack.position, "background-repeat": pageBack.repeat});
    } else if (pageBack.gradient == 0) {
        element.css("background-color", pageBack.first);
    } else if (pageBack.gradient == 1) {
        element.css("background-image", gradientOf(1, pageBack.second, pageBack.first));
    } else {
        element.css("background-image", gradientOf(2, pageBack.first, pageBack.second));
    }
}
function cssColors() {
    pageBackground($("body"));
    if ($("#imaFull").length) pageBackground($("#imaFull"));
    $(".photoContainer, .photoMG").css("background-color", colorSele);
    $("#plexonMain").css("color", colorText);
    if (thumbGradient == 1) $(".photoContainer, .photoMG").css("background-image", gradientOf(1, colorSele, colorBack));
    if (thumbGradient == 2) $(".photoContainer, .photoMG").css("background-image", gradientOf(2, colorBack, colorSele));
    $("#plexonMain").css("font-family", fEnun);
    $(".photoMG").css("font-family", fActi);
}

$(function () { loadPage(); });
