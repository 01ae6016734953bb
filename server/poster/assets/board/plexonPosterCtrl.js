/*
{{CREDIT}}
plexonPosterCtrl.js: loading the board and keeping it in step with the server, the shared
helpers, and the dialogs that add a background, texts, pictures, sounds, videos and embeds.
*/
function iniArrayObjects() {
    var answer = null;
    $.ajax({ url: "giveXMLBack.php", async: false, dataType: "json", data: { folderG: folderGroup, typeObj: "list" },
        success: function (data) { answer = data; } });
    if (!answer) return false;
    aObjects = String(answer.listId).split("|");
    aDate = String(answer.listDt).split("|");
    aType = String(answer.listType).split("|");
    return true;
}

function applyBack() {
    $.ajax({ url: "giveXMLBack.php", dataType: "json", data: { folderG: folderGroup, typeObj: "back" },
        success: function (data) {
            if (!data) return;
            // A background without a picture names none: the one shown before must not stay.
            $("#pizarra").css("background-image", "");
            aplyStyle("pizarra", data.cssStyle);
        } });
}

// One object of a reply, made on the board under its own id.
function makeObject(type, id, inner, alt, coment, link, css) {
    if (type == "Text") {
        var text = newText(inner, false);
        text.attr("id", three(id) + "_Text").attr("title", link);
        aplyStyle(text.attr("id"), css);
    } else if (type == "Image") createImage(id, alt, coment, inner, link, css);
    else if (type == "Audio" || type == "Video") createMedia(id, inner, css, type);
    else if (type == "Embed") createEmbed(id, recodificaIH(inner), css);
}

function cargaElementos() {
    if (aObjectsOld[0] == "init") {
        applyBack();
        $.ajax({ url: "giveXMLBack.php", dataType: "json", data: { folderG: folderGroup, typeObj: "objects" },
            success: function (data) {
                if (!data) return;
                var ids = String(data.listId).split("~"), types = String(data.listType).split("~");
                var alts = String(data.listAlt).split("~"), coments = String(data.listComent).split("~");
                var inners = String(data.listInnerHtml).split("~"), links = String(data.listLink).split("~");
                var csss = String(data.listCss).split("~");
                for (var i = 0; i < data.num - 1; i++)
                    makeObject(types[i], ids[i], inners[i], alts[i], coments[i], links[i], csss[i]);
            } });
        aObjectsOld = aObjects.slice(); aDateOld = aDate.slice(); aTypeOld = aType.slice();
        return;
    }
    aObjectsOld = aObjects.slice(); aDateOld = aDate.slice(); aTypeOld = aType.slice();
    // A failed listing leaves the board as it is.
    if (!iniArrayObjects()) return;
    if (aDate[0] != aDateOld[0]) applyBack();
    // An object is its id and type together: an id that comes back with another type (the
    // highest was deleted and another made) is a new object, and the old one goes.
    for (var i = 1; i < aObjects.length; i++) {
        if (aObjects[i] === "") continue;
        var z = listedAt(aObjectsOld, aTypeOld, aObjects[i], aType[i]);
        if (z > 0 && aDateOld[z] != aDate[i]) {
            updateObject(aObjects[i], aType[i]);
            aDateOld[z] = aDate[i];
        }
        if (z < 0 && !document.getElementById(three(aObjects[i]) + "_" + aType[i])) fetchObject(aObjects[i]);
    }
    for (var k = 1; k < aObjectsOld.length; k++) {
        if (aObjectsOld[k] === "" || listedAt(aObjects, aType, aObjectsOld[k], aTypeOld[k]) > 0) continue;
        $("#" + three(aObjectsOld[k]) + "_" + aTypeOld[k]).remove();
    }
}

function listedAt(ids, types, id, type) {
    for (var k = 1; k < ids.length; k++) if (ids[k] === id && types[k] === type) return k;
    return -1;
}

function updateObject(id, type) {
    var stored = null;
    $.ajax({ url: "giveXMLBack.php", async: false, dataType: "json", data: { folderG: folderGroup, typeObj: "getParaText", numId: id },
        success: function (data) { stored = data; } });
    var element = $("#" + three(id) + "_" + type);
    if (!stored || !element.length || element[0] === selected) return;
    if (type == "Text") element.html(stored.IH).attr("title", stored.linkValue);
    else if (type == "Image") {
        element.find("img").attr({ src: stored.IH, alt: plain(stored.altValue), longdesc: plain(stored.comentValue) });
        element.attr("title", stored.linkValue);
    }
    element[0].removeAttribute("style");
    aplyStyle(element.attr("id"), stored.cssStyle);
}

function fetchObject(id) {
    $.ajax({ url: "giveXMLBack.php", dataType: "json", data: { folderG: folderGroup, typeObj: "getParaText", numId: id },
        success: function (data) {
            var at = aObjects.indexOf(id, 1);
            if (!data || at < 0 || document.getElementById(three(id) + "_" + aType[at])) return;
            makeObject(aType[at], id, data.IH, data.altValue, data.comentValue, data.linkValue, data.cssStyle);
        } });
}

function doRefresh() {
    if (isRefresh) {
        recharge = setInterval(reFresh, posterSizes.refresh * 1000);
        $("#bRefresh").removeClass("ui-priority-secondary").addClass("ui-priority-primary");
        isRefresh = false;
    } else {
        clearInterval(recharge);
        $("#bRefresh").removeClass("ui-priority-primary").addClass("ui-priority-secondary");
        isRefresh = true;
    }
}

function reFresh() {
    $("#bRefresh").addClass("ui-state-hover");
    cargaElementos();
    $("#bRefresh").removeClass("ui-state-hover");
}

function GoBack() { if (selected === null) window.location.href = "../index.php"; }

function aplyStyle(vecId, vecCss) {
    var element = vecId == "pizarra" ? $("#pizarra") : $("#" + vecId);
    var parts = String(vecCss || "").split("|");
    for (var i = 0; i < parts.length - 1; i++) {
        var pair = parts[i].split(":");
        if (pair.length == 2) element.css(pair[0], pair[1]);
        else if (pair.length > 2) element.css(pair[0], pair[1] + ":" + pair[2]);
    }
    if (vecId != "pizarra") element.css("position", "absolute");
}

function recodificaIH(text) {
    return String(text).split("*;").join("<").split(";*").join(">").split("||").join('"');
}

function editOnTime(dtOpen) {
    var servDate = null;
    $.ajax({ url: "plexonPosterXML.php", async: false, dataType: "json", data: { typeFunc: "giveMeDate" },
        success: function (data) { if (data) servDate = String(data.servDate); } });
    var lock = String(dtOpen);
    if (servDate === null || servDate.substring(0, 10) != lock.substring(0, 10)) { seguir = false; return; }
    var seconds = function (t) {
        return parseInt(t.substr(11, 2), 10) * 3600 + parseInt(t.substr(14, 2), 10) * 60 + parseInt(t.substr(17, 2), 10);
    };
    seguir = seconds(servDate) - seconds(lock) <= maxTmpEdit;
}

function giveZindex() {
    var highest = 0;
    $("#pizarra [id]").each(function () {
        if (this.id.charAt(3) != "_") return;
        var z = parseInt($(this).css("z-index"), 10);
        if (z > highest) highest = z;
    });
    return highest;
}

function colorToHex(color) {
    color = String(color);
    if (color.charAt(0) == "#") return color;
    var digits = /(.*?)rgba?\((\d+),\s*(\d+),\s*(\d+)/.exec(color);
    if (!digits) return color;
    var hex = function (n) { return ("0" + parseInt(n, 10).toString(16)).slice(-2); };
    return digits[1] + "#" + hex(digits[2]) + hex(digits[3]) + hex(digits[4]);
}

// ---- the message timer ----

var secs = 0, timerID = null;
function InitializeTimer() {
    secs = 10;
    StopTheClock();
    StartTheTimer();
}
function StopTheClock() { if (timerID !== null) clearTimeout(timerID); timerID = null; }
function StartTheTimer() {
    if (secs == 0) {
        StopTheClock();
        $("#errorOpen, #errorFileNABack, #errorFileNAImg, #errorFileNA, #errorFileNAPro").css("visibility", "hidden");
        return;
    }
    window.status = secs;
    secs = secs - 1;
    timerID = setTimeout(StartTheTimer, 1000);
}

// The dialog fields within their limits, whenever they change.
function holdLimits() {
    var hold = function (id, low, high, after) {
        $("#" + id).on("change", function () {
            var v = parseFloat(this.value);
            if (isNaN(v)) return;
            if (low !== null && v < low) this.value = low;
            if (high !== null && v > high) this.value = high;
            if (after) after();
        });
    };
    hold("tamano", 6, 99, function () { $("#texto").css("font-size", $("#tamano").val() + "px"); });
    ["xiro", "xiroImg"].forEach(function (id) {
        $("#" + id).on("change", function () {
            var v = parseFloat(this.value);
            if (v < -179) this.value = -180;
            if (v > 180) this.value = 180;
        });
    });
    hold("transparencia", 0, 1); hold("transparenciaImg", 0, 1);
    hold("borde", null, 49); hold("bordeImg", null, 49);
    hold("anchoOriginal", 50, 2000); hold("anchoThumb", 25, 2000);
}

function extensionOf(name) {
    var at = String(name).lastIndexOf(".");
    return at < 0 ? "" : String(name).substring(at + 1).toLowerCase();
}

// A chosen file of an accepted extension enables OK; another shows the message.
function checkFile(panel, input, message, allowed) {
    $(input).on("change", function () {
        var ok = this.files.length > 0 && allowed.indexOf(extensionOf(this.files[0].name)) >= 0;
        $(message).css({ display: ok ? "none" : "block", visibility: "visible" });
        posterEnableOk(panel, ok);
    });
}

// The server's answer to a refused request, said in the page's language; no answer at all is
// told as not stored.
function refusal(message, answer) {
    var reason = answer && posterTexts.refused[answer.refused] ? answer.refused : "failed";
    $(message).empty().append($("<p>").text("\u26A0 " + posterTexts.refused[reason]))
        .css({ display: "block", visibility: "visible" });
}

// A refusal of a change made on the board itself (a drawing, an object saved with its button),
// said at the foot of the board.
function boardRefusal(answer) {
    refusal("#errorOpen", answer);
    InitializeTimer();
}

function upload(url, form, extra, done) {
    var data = new FormData(form);
    $.each(extra, function (k, v) { data.append(k, v); });
    $.ajax({ url: url, type: "POST", data: data, processData: false, contentType: false, dataType: "json",
        success: function (answer) { done(answer); }, error: function (request) { done(request.responseJSON || null); } });
}

// Who holds the lock, by her name, and that the pupil can go on once she has finished.
function lockMessage(holder, turn) {
    var text = turn == "Y" ? posterTexts.lockTurn : posterTexts.lockHeld;
    $("#errorOpen").empty().append($("<p>").text("\u26A0 " + text.split("%1").join(holder)))
        .css("visibility", "visible");
    InitializeTimer();
}

function crearNuevoBack() {
    if (selected !== null) return;
    var lock = null;
    $.ajax({ url: "plexonPosterBack.php", async: false, dataType: "json", data: { folderG: folderGroup, typeObj: "isOpenBack" },
        success: function (data) { lock = data; } });
    if (lock && lock.isOpen == "Y") {
        editOnTime(lock.dtOpen);
        if (seguir) { lockMessage(lock.nameOpen, lock.turn); return; }
    }
    $.post("plexonPosterBack.php", { folderG: folderGroup, typeObj: "0" });
    var hasPicture = $("#pizarra").css("background-image") != "none";
    var content = '<div class="p_panel"><form id="fBack" enctype="multipart/form-data" onsubmit="return false">' +
        '<input type="checkbox" id="haiImaxenBack"' + (hasPicture ? " checked" : "") + "> " +
        '<span id="lImaxenBack">' + posterLabel(posterTexts.backIma, "imaxenBack") +
        '<input type="file" id="imaxenBack" name="imaxenBack" accept=".jpeg,.jpg,.png,.gif"></span>' +
        '<iframe id="estadoUpLoadBack" name="estadoUpLoadBack"></iframe><div id="loadingBack"></div><br>' +
        posterLabel(posterTexts.backCor, "colorBack") + '<input type="color" id="colorBack" value="#ffffff"><br>' +
        posterLabel(posterTexts.backPos, "positionBack") + '<select id="positionBack">' +
        posterOptions(["bottom", "center", "inherit", "left", "right", "top"], "bottom") + "</select> " +
        posterLabel(posterTexts.Edit22, "repeatBack") + '<select id="repeatBack">' +
        posterOptions(["repeat", "no-repeat", "inherit", "repeat-x", "repeat-y"], "repeat") + "</select>" +
        '<div id="errorFileNABack" class="error" style="display:none"></div></form></div>';
    posterDialog("info", 450, 250, posterTexts.backWin, content, function (panel) {
        var query = "plexonPosterBack.php?action=saveBack&indi=0&folderG=" + encodeURIComponent(folderGroup) +
            "&position=" + encodeURIComponent($("#positionBack").val()) + "&repeat=" + encodeURIComponent($("#repeatBack").val()) +
            "&color=" + $("#colorBack").val().replace("#", "") + "&ischk=" + ($("#haiImaxenBack").is(":checked") ? "Y" : "N");
        var data = new FormData();
        var file = document.getElementById("imaxenBack");
        if (file && file.files.length) data.append("imaxenBack", file.files[0]);
        $.ajax({ url: query, type: "POST", data: data, processData: false, contentType: false, dataType: "json",
            success: function (answer) {
                if (!answer || answer.error != "OK") { refusal("#errorFileNABack", answer); return; }
                cargaElementos();
                panel.close();
            },
            error: function (request) { refusal("#errorFileNABack", request.responseJSON || null); } });
    }, function () {
        var shown = function () { $("#lImaxenBack").toggle($("#haiImaxenBack").is(":checked")); };
        $("#haiImaxenBack").on("change", shown);
        shown();
    }, function () {
        $.post("saveXMLBack.php", { folderG: folderGroup, typeSave: "escSaveBack" });
    });
}

function crearNuevoTexto() {
    if (selected !== null) return;
    posterDialog("info", posterSizes.textW, 450, posterTexts.PanelProp, textPanel, function (panel) {
        var text = $.trim($("#texto").val());
        if (newText(text, true, function (answer) { refusal("#errorFileNAText", answer); })) panel.close();
    }, function () {
        $("#texto").css({ "font-size": $("#tamano").val() + "px", "font-family": $("#fontName").val(),
            color: $("#colorLetra").val(), "text-align": $("#fontAli").val() });
        bindTextPreview();
        holdLimits();
    });
}

function crearNuevaImagen() {
    if (selected !== null) return;
    posterDialog("info", 430, 450, posterTexts.PanelPropI, imaPanel, function (panel) {
        upload("plexonPosterBack.php", document.getElementById("entraImaxe"), {
            action: "saveImage", folderG: folderGroup, cBorde: $("#corBordeImg").val().replace("#", ""),
            cFondo: $("#corFondoImg").val().replace("#", ""), iTransparente: $("#transparenteImg").is(":checked") ? "Y" : "N",
            iSombra: $("#sombraBordeImg").is(":checked") ? "Y" : "N" }, function (answer) {
            if (!answer || answer.error != "OK") { refusal("#errorFileNAImg", answer); return; }
            cargaElementos();
            panel.close();
        });
    }, function (panel) {
        posterEnableOk(panel, false);
        checkFile(panel, "#imaxen", "#errorFileNAImg", ["jpeg", "jpg", "png", "gif"]);
        holdLimits();
    });
}

function mediaDialog(allowed) {
    if (selected !== null) return;
    posterDialog("info", posterSizes.mediaW, 150, posterTexts.multimedia, mediaPanel, function (panel) {
        upload("plexonPosterBack.php", document.getElementById("entraMedia"), { action: "saveMedia", folderG: folderGroup },
            function (answer) {
                if (!answer || answer.error != "OK") { refusal("#errorFileNAImg", answer); return; }
                cargaElementos();
                panel.close();
            });
    }, function (panel) {
        posterEnableOk(panel, false);
        checkFile(panel, "#media", "#errorFileNAImg", allowed);
    });
}
function crearNuevoAudio() { mediaDialog(["mp3", "ogg"]); }
function crearNuevoVideo() { mediaDialog(["mp4", "ogv", "webm"]); }

function crearNuevoEmbed() {
    if (selected !== null) return;
    posterDialog("info", posterSizes.embedW, 450, posterTexts.embedCode, embedPanel, function (panel) {
        upload("plexonPosterBack.php", document.getElementById("entraEmbed"), { action: "saveEmbed", folderG: folderGroup },
            function (answer) {
                if (!answer || answer.error != "OK") { refusal("#errorFileNAEmb", answer); return; }
                cargaElementos();
                panel.close();
            });
    });
}

function editProperties() {
    if (selected !== null) return;
    var props = null;
    $.ajax({ url: "giveXMLShow.php", async: false, dataType: "json", data: { folderG: folderGroup, typeObj: "giveMeProperties" },
        success: function (data) { props = data; } });
    if (!props) return;
    posterDialog("info", 400, 350, posterTexts.etPropiedades, editPanel, function (panel) {
        upload("plexonPosterBack.php", document.getElementById("eProperties"), { action: "saveProp", folderG: folderGroup },
            function (answer) {
                if (!answer || answer.error != "OK") { refusal("#errorFileNAPro", answer); return; }
                cargaElementos();
                panel.close();
            });
    }, function (panel) {
        $("#comentaProper").val(plain(props.tit));
        var thumb = $.trim(props.th || "");
        $("#ImgProperties").attr("src", thumb !== "" && thumb != "-" ? thumb : props.fol + "thumb_posterShow.png");
        checkFile(panel, "#imaxenProper", "#errorFileNAPro", ["jpeg", "jpg", "png", "gif"]);
        $("#imaxenProper").on("change", function () { if (!this.files.length) posterEnableOk(panel, true); });
    });
}

$(document).ready(function () {
    aObjectsOld[0] = "init";
    iniArrayObjects();
    cargaElementos();
    $("#bNewText").on("click", crearNuevoTexto);
    $("#bProperties").on("click", editProperties);
    $("#bNewBackGround").on("click", crearNuevoBack);
    $("#bNewImage").on("click", crearNuevaImagen);
    $("#bNewSound").on("click", crearNuevoAudio);
    $("#bNewMovie").on("click", crearNuevoVideo);
    $("#bNewEmbed").on("click", crearNuevoEmbed);
    $("#bNewCanvas").on("click", crearNuevoCanvas);
});
