/*
{{CREDIT}}
plexonPoster.js: the board's objects, the edit lock, the handles and buttons of the selected
object, saving, cancelling and deleting, and the dialogs of texts and images.
*/
var posterTexts = {{TEXTS}};
var posterSizes = {{SIZES}};
var counter = 0;
var valueZ = 10;
var selected = null;
var father = [];
var maxTmpEdit = {{MAXTMPEDIT}};
var isOpenCanvas = false;
var seguir = true;
var adiante = false;
var isRefresh = {{ISREFRESH}};
var recharge;
var aObjects = [], aDate = [], aType = [];
var aObjectsOld = [], aDateOld = [], aTypeOld = [];
var folderGroup = "";
var drawTool = "Pen";
var drawCanvasColor = "#000";
var drawPoly = 3;

// Every request carries the session's token, which the server asks of every change.
$.ajaxSetup({ headers: { "X-Plexon-Token": $('meta[name="plexon-token"]').attr("content") || "" }, cache: false });

var posterFonts = ["Arial, Helvetica, sans-serif", "'Arial Black', Gadget, sans-serif", "'Arial Narrow', sans-serif",
    "Century Gothic, sans-serif", "Copperplate, Copperplate Gothic Light, sans-serif", "'Courier New', Courier, monospace",
    "Georgia, serif", "Gill Sans, Gill Sans MT, sans-serif", "Impact, Charcoal, sans-serif",
    "'Lucida Console', Monaco, monospace", "'Lucida Sans Unicode', 'Lucida Grande', sans-serif",
    "'Palatino Linotype', 'Book Antiqua', Palatino, serif", "Tahoma, Geneva, sans-serif",
    "'Times New Roman', Times, serif", "'Trebuchet MS', Helvetica, sans-serif", "Verdana, Geneva, sans-serif"];

// The options of a list: each value shown in its word when it has one (a stylesheet value), else as
// it stands (a font).
function posterOptions(values, chosen) {
    return values.map(function (v) {
        var quoted = v.replace(/'/g, "&apos;");
        var shown = Object.prototype.hasOwnProperty.call(posterTexts.words, v) ? posterTexts.words[v] : quoted;
        return '<option value="' + quoted + '"' + (v == chosen ? " selected" : "") + ">" + shown + "</option>";
    }).join("");
}
function posterLabel(text, field) { return '<label for="' + field + '">' + text + "</label> "; }

var textPanel = '<div class="p_panel"><form id="editarTexto" onsubmit="return false">' +
    '<textarea id="texto" name="texto" rows="4" style="width:95%"></textarea><br>' +
    posterLabel(posterTexts.Tamano, "textoAncho") + '<input type="number" id="textoAncho" name="textoAncho" value="200" style="width:60px"> X  ' +
    '<input type="number" id="textoAlto" name="textoAlto" value="25" style="width:60px"> ' +
    '<input type="checkbox" id="autoW" name="autoW"> ' + posterLabel(posterTexts.autoaxustar, "autoW") + "<br>" +
    posterLabel(posterTexts.Fonte, "fontName") + '<select id="fontName" name="fontName">' +
    posterOptions(posterFonts, "Verdana, Geneva, sans-serif") + "</select> " +
    posterLabel(posterTexts.Tamano, "tamano") + '<input type="number" id="tamano" name="tamano" value="18" style="width:50px"><br>' +
    '<b>' + posterTexts.bold + ': </b><input type="checkbox" id="negrilla" name="negrilla"> <i>' + posterTexts.italic +
    ': </i><input type="checkbox" id="italica" name="italica"> ' +
    '<input type="color" id="colorLetra" name="colorLetra" value="#000000"> ' +
    posterLabel(posterTexts.textXiro, "xiro") + '<input type="number" id="xiro" name="xiro" step="5" min="-360" max="360" value="0" style="width:55px"><br>' +
    posterLabel(posterTexts.posicion, "fontAli") + '<select id="fontAli" name="fontAli">' +
    posterOptions(["left", "right", "center", "justify"], "justify") + "</select> " +
    posterLabel(posterTexts.sombra, "sombraTexto") + '<input type="checkbox" id="sombraTexto" name="sombraTexto"><br>' +
    posterLabel(posterTexts.transparencia, "transparencia") + '<input type="number" id="transparencia" name="transparencia" step="0.1" min="0.0" max="1.0" value="1" style="width:50px"> ' +
    posterLabel(posterTexts.borde, "borde") + '<input type="number" id="borde" name="borde" min="0" value="0" style="width:50px"><br>' +
    posterLabel(posterTexts.backCor, "corFondo") + '<input type="color" id="corFondo" name="corFondo" value="#ffffff"> ' +
    posterLabel(posterTexts.transparente, "transparente") + '<input type="checkbox" id="transparente" name="transparente"> ' +
    posterLabel(posterTexts.sombra, "sombraBorde") + '<input type="checkbox" id="sombraBorde" name="sombraBorde"><br>' +
    posterLabel(posterTexts.ligazon, "url") + '<input type="url" id="url" name="url" placeholder="http://" style="width:70%">' +
    '<div id="errorFileNAText" class="error" style="display:none"></div></form></div>';

var imaPanel = '<div class="p_panel"><form id="entraImaxe" enctype="multipart/form-data" onsubmit="return false">' +
    '<div id="aImaxen">' + '<label id="lImaxen" for="imaxen">' + posterTexts.SImaV + "</label> " +
    '<input type="file" id="imaxen" name="imaxen" accept=".jpeg,.jpg,.png,.gif">' +
    '<iframe id="estadoUpLoad" name="estadoUpLoad"></iframe><div id="loading"></div>' +
    '<div id="errorFileNAImg" style="display:none">\u26A0  ' + posterTexts.Edit17 + "</div>" +
    '<label id="lOriginal" for="anchoOriginal">' + posterTexts.original + '</label> <input type="text" id="anchoOriginal" name="anchoOriginal" value="500" style="width:50px"> ' +
    '<label id="lThumb" for="anchoThumb">' + posterTexts.thumb + '</label> <input type="text" id="anchoThumb" name="anchoThumb" value="200" style="width:50px"></div>' +
    posterLabel(posterTexts.Comentario, "comentaImaxen") + '<input type="text" id="comentaImaxen" name="comentaImaxen"><br>' +
    posterLabel(posterTexts.alt, "altImaxen") + '<input type="text" id="altImaxen" name="altImaxen"><br>' +
    posterLabel(posterTexts.backPos, "fontAliImg") + '<select id="fontAliImg" name="fontAliImg">' +
    posterOptions(["left", "right", "center"], "center") + "</select> " +
    posterLabel(posterTexts.textXiro, "xiroImg") + '<input type="number" id="xiroImg" name="xiroImg" step="5" min="-360" max="360" value="0" style="width:55px"><br>' +
    posterLabel(posterTexts.transparencia, "transparenciaImg") + '<input type="number" id="transparenciaImg" name="transparenciaImg" step="0.1" min="0.0" max="1.0" value="1" style="width:50px"> ' +
    posterLabel(posterTexts.borde, "bordeImg") + '<input type="number" id="bordeImg" name="bordeImg" min="0" value="1" style="width:50px"> ' +
    '<input type="color" id="corBordeImg" name="corBordeImg" value="#000000"><br>' +
    posterLabel(posterTexts.backCor, "corFondoImg") + '<input type="color" id="corFondoImg" name="corFondoImg" value="#ffffff"> ' +
    posterLabel(posterTexts.transparente, "transparenteImg") + '<input type="checkbox" id="transparenteImg" name="transparenteImg" checked> ' +
    posterLabel(posterTexts.sombra, "sombraBordeImg") + '<input type="checkbox" id="sombraBordeImg" name="sombraBordeImg" checked><br>' +
    posterLabel(posterTexts.ligazon, "urlImaxen") + '<input type="url" id="urlImaxen" name="urlImaxen" placeholder="http://" style="width:70%">' +
    '<div id="errorFileNAEdit" class="error" style="display:none"></div></form></div>';

var mediaPanel = '<div class="p_panel"><form id="entraMedia" enctype="multipart/form-data" onsubmit="return false"><div id="aMedia">' +
    posterLabel(posterTexts.multimediaFile, "media") + '<input type="file" id="media" name="media">' +
    '<iframe id="estadoUpLoadMedia" name="estadoUpLoadMedia"></iframe><div id="loadingMedia"></div>' +
    '<div id="errorFileNAImg" style="display:none">\u26A0  ' + escapeText(posterTexts.refused.type) + "</div></div></form></div>";

var embedPanel = '<div class="p_panel"><form id="entraEmbed" onsubmit="return false">' +
    posterLabel(posterTexts.Codigo, "codigoEmbed") + '<br><textarea id="codigoEmbed" name="codigoEmbed" rows="8" style="width:95%"></textarea>' +
    '<div id="errorFileNAEmb" class="error" style="display:none"></div></form></div>';

var editPanel = '<div class="p_panel"><form id="eProperties" enctype="multipart/form-data" onsubmit="return false">' +
    posterLabel(posterTexts.PanelPropI, "imaxenProper") + '<input type="file" id="imaxenProper" name="imaxenProper" accept=".jpeg,.jpg,.png,.gif">' +
    '<iframe id="estadoUpLoadPro" name="estadoUpLoadPro"></iframe><div id="loadingPro"></div>' +
    '<img id="ImgProperties" alt="" style="max-height:75px"><br>' +
    posterLabel(posterTexts.Comentario, "comentaProper") + '<input type="text" id="comentaProper" name="comentaProper" maxlength="20">' +
    '<div id="errorFileNAPro" style="display:none">\u26A0  ' + posterTexts.Edit17 + "</div>" +
    "</form></div>";

// A modal dialog of the board: Escape closes it, Cancel closes it, OK calls onOk(panel);
// onOpen(panel) fills it once it is shown, onClose(panel) follows every close.
function posterDialog(theme, width, height, title, content, onOk, onOpen, onClose) {
    // A message at the foot of the board speaks of what came before: the new form takes its place.
    StopTheClock();
    $("#errorOpen").css("visibility", "hidden");
    var footer = '<span id="b_closelib" class="basic_but butLe b_cancel">\u2716 ' + posterTexts.backCancel + "</span>" +
        '<span id="b_oklib" class="basic_but butRi b_ok">\u2713 ' + posterTexts.backOk + "</span>";
    var options = {
        theme: theme, closeOnEscape: true, position: "center-top 0 100", animateIn: "jsPanelFadeIn",
        onwindowresize: false, panelSize: { width: width, height: height }, headerTitle: title,
        content: content, footerToolbar: footer,
        callback: function (panel) {
            panel.content.style.fontSize = "1rem";
            jsPanel.pointerup.forEach(function (name) {
                panel.footer.querySelector("#b_closelib").addEventListener(name, function () { panel.close(); });
                panel.footer.querySelector("#b_oklib").addEventListener(name, function () {
                    if (!$(this).hasClass("disabled")) onOk(panel);
                });
            });
            if (onOpen) onOpen(panel);
        }
    };
    if (onClose) options.onclosed = function (panel) { onClose(panel); };
    return jsPanel.modal.create(options);
}

function posterEnableOk(panel, on) {
    $(panel.footer).find("#b_oklib").toggleClass("disabled", !on).css("opacity", on ? "" : "0.4");
}

function three(n) { return ("00" + n).slice(-3); }
function objectNumber(element) { return parseInt(String($(element).attr("id")).substring(0, 3), 10); }
function objectKind(element) {
    var id = String($(element).attr("id"));
    if (id.substr(4, 4) == "Text") return "Text";
    var kind = id.substr(4, 5);
    return ["Image", "Audio", "Video", "Embed"].indexOf(kind) >= 0 ? kind : "";
}
function escapeText(text) { return $("<div>").text(text).html(); }
function rotation(deg) {
    var v = "rotate(" + deg + "deg)";
    return { transform: v, "-ms-transform": v, "-webkit-transform": v, "-moz-transform": v, "-o-transform": v };
}
function styleList(style) {
    var list = "";
    $.each(style, function (name, value) { list += name + ":" + value + "|"; });
    return list;
}
// The angle of an element's computed rotation, in whole degrees.
function angleOf(element) {
    var m = window.getComputedStyle(element).transform;
    if (!m || m == "none") return 0;
    var v = m.split("(")[1].split(")")[0].split(",");
    return Math.round(Math.atan2(parseFloat(v[1]), parseFloat(v[0])) * 180 / Math.PI);
}

function findPosX(obj) {
    var left = 0;
    if (obj.offsetParent) { while (obj) { left += obj.offsetLeft; obj = obj.offsetParent; } }
    else if (obj.x) left += obj.x;
    return left;
}
function findPosY(obj) {
    var top = 0;
    if (obj.offsetParent) { while (obj) { top += obj.offsetTop; obj = obj.offsetParent; } }
    else if (obj.y) top += obj.y;
    return top;
}

// ---- creating elements ----

function newElement(template, name) {
    counter++;
    father[counter] = template;
    var element = $("#" + template).clone().attr("id", name + counter).removeClass().appendTo("#pizarra");
    return element;
}

function textStyle(includePlace) {
    var area = $("#texto");
    var style = { position: "absolute", color: area.css("color") };
    if (includePlace) { style.left = "100px"; style.top = "100px"; }
    style["font-size"] = area.css("font-size");
    style["font-weight"] = area.css("font-weight");
    style["font-style"] = area.css("font-style");
    style["font-family"] = area.css("font-family");
    style["text-align"] = area.css("text-align");
    style["background-color"] = area.css("background-color");
    style["border-style"] = "solid";
    style["border-width"] = ($("#borde").val() || 0) + "px";
    style.padding = "4px";
    valueZ = giveZindex() + 1;
    style["z-index"] = valueZ;
    if ($("#autoW").is(":checked")) { style.width = "auto"; style.height = "auto"; }
    else { style.width = $("#textoAncho").val() + "px"; style.height = $("#textoAlto").val() + "px"; }
    $.extend(style, rotation($("#xiro").val() || 0));
    style.background = $("#transparente").is(":checked") ? "transparent" : area.css("background-color");
    style["text-shadow"] = $("#sombraTexto").is(":checked") ? "3px 3px 2px rgba(150,150,150,0.9)" : "none";
    var box = $("#sombraBorde").is(":checked") ? "0 0 5px #888" : "none";
    style["-moz-box-shadow"] = box;
    style["-webkit-box-shadow"] = box;
    style["box-shadow"] = box;
    style.opacity = $("#transparencia").val();
    return style;
}

// Stored styles hold no quotes: a quoted family name is written bare, which CSS reads alike.
function storable(style) {
    if (style["font-family"]) style["font-family"] = String(style["font-family"]).replace(/["']/g, "");
    return style;
}

// What the server keeps of a text: a new or edited text shows only once the server has passed
// it through its allow-list, so nothing typed runs on the page.
function showStoredText(element) {
    $.ajax({ url: "giveXMLBack.php", dataType: "json", data: { folderG: folderGroup, typeObj: "getParaText", numId: $(element).attr("id") },
        success: function (data) { if (data) $(element).html(data.IH); } });
}

// A text on the board; a new one (isNew) is stored first, and when the server refuses it nothing
// is placed, refused(answer) says why and null is returned.
function newText(textAdd, isNew, refused) {
    var element = newElement("addTextNew", "cloneNewText");
    if (!isNew) element.html(textAdd);
    if ($("#texto").length) {
        element.css(textStyle(true));
        element.attr("title", $("#url").val());
    }
    bindObject(element);
    if (!isNew) return element;
    var answer = null;
    $.ajax({ url: "saveXMLBack.php", type: "POST", async: false, dataType: "json",
        data: { folderG: folderGroup, typeSave: "saveNewText", css: styleList(storable(textStyle(true))),
                url: $("#url").val(), txt: textAdd },
        success: function (data) { answer = data; }, error: function (request) { answer = request.responseJSON || null; } });
    if (answer && answer.id) {
        element.attr("id", three(answer.id) + "_Text");
        // Where the board placed it: over no other object.
        aplyStyle(element.attr("id"), answer.css);
        showStoredText(element);
        aObjects.splice(aObjects.length - 1, 0, String(answer.id));
        aDate.splice(aDate.length - 1, 0, answer.vDate);
        aType.splice(aType.length - 1, 0, "Text");
        return element;
    }
    element.remove();
    if (refused) refused(answer);
    return null;
}

function createEmbed(vecId, codigo, vecCss) {
    var element = newElement("addEmbedNew", "cloneNewEmbed");
    element.html(codigo);
    valueZ = giveZindex() + 1;
    element.css($.extend({ position: "absolute", left: "10px", top: "10px", "border-style": "solid", "border-width": "2px",
        padding: "5px", width: "auto", height: "auto", "z-index": valueZ }, rotation(0)));
    element.attr("id", three(vecId) + "_Embed");
    aplyStyle(element.attr("id"), vecCss);
    bindObject(element);
    return element;
}

function createImage(vecId, vecAlt, vecCom, vecIH, vecLink, vecCss) {
    var element = newElement("addImageNew", "cloneNewImage").empty();
    element.attr("title", vecLink);
    $("<img>").attr({ id: "IMG_drag" + counter, alt: plain(vecAlt), longdesc: plain(vecCom), src: vecIH, draggable: "false" })
        .css({ display: "table-cell", "vertical-align": "middle", width: "100%", height: "100%" }).appendTo(element);
    element.attr("id", three(vecId) + "_Image");
    element.attr("title", vecLink);
    aplyStyle(element.attr("id"), vecCss);
    bindObject(element);
    return element;
}

function createMedia(vecId, vecIH, vecCss, typeMedia) {
    var element = newElement("addMediaNew", "cloneNewMedia");
    element.empty().css($.extend({ position: "absolute", "border-style": "dotted", "border-width": "0px", padding: "2px",
        width: "18px", height: "18px", top: "10px", left: "10px", "z-index": valueZ }, rotation(0)));
    $("<h6>").attr("id", typeMedia + "_" + counter).css({ width: 0, height: 0, margin: 0, overflow: "hidden", visibility: "hidden" })
        .text(vecIH).appendTo(element);
    $("<p>").attr("id", "aButton_" + counter).addClass("buttonIma butfont butfontIma")
        .css({ top: 0, position: "absolute", visibility: "visible", padding: "4px 4px 0 2px", margin: "0px" })
        .append($("<span>").append($("<b>").text(typeMedia == "Audio" ? "K" : "M"))).appendTo(element);
    element.attr("id", three(vecId) + "_" + typeMedia);
    aplyStyle(element.attr("id"), vecCss);
    bindObject(element);
    return element;
}

// ---- selecting under the lock ----

function buttonsOf(element) {
    var kind = objectKind(element);
    return kind == "Text" ? showButtonsText : kind == "Image" ? showButtons
        : kind == "Embed" ? showButtonsEmbed : kind ? showButtonsMedia : null;
}

// The lock request of the last selection: what frees or deletes the object goes after it, so
// that a quick save cannot arrive first and leave the lock held.
var lockTaken = $.Deferred().resolve();

function pressObject(element) {
    var show = buttonsOf(element);
    if (!show) return;
    if (selected === null) {
        var numId = objectNumber(element);
        var lock = null;
        $.ajax({ url: "giveXMLBack.php", async: false, dataType: "json",
            data: { folderG: folderGroup, typeObj: "isOpen", numId: numId },
            success: function (data) { lock = data; } });
        if (lock === null) return;
        adiante = true;
        if (lock.isOpen != "N" && lock.isOpen !== "") {
            editOnTime(lock.dtOpen);
            if (seguir) {
                lockMessage(lock.nameOpen, lock.turn);
                adiante = false;
            }
        }
        if (adiante) {
            lockTaken = $.post("openEditXML.php", { folderG: folderGroup, typeObj: "obj", numId: numId });
            // Taken by another since it was read: the server keeps it hers, and says whose it is.
            lockTaken.fail(function (request) {
                var answer = request.responseJSON;
                if (!answer || answer.refused != "lock" || selected !== element) return;
                hideButtons();
                selected = null;
                lockMessage(answer.nameOpen, answer.turn);
            });
            $(element).css("z-index", giveZindex() + 1);
            hideButtons();
            selected = element;
            show(element);
        }
    } else if (selected === element) {
        $(element).css("z-index", giveZindex() + 1);
        show(element);
    }
}

function bindObject(element) {
    element.on("mousedown", function () { pressObject(this); });
    element.draggable({
        cursor: "move",
        start: function () {
            if (selected !== this) return false;
            $(this).css("z-index", giveZindex() + 1);
            hideButtons();
        },
        drag: function () {
            var kind = objectKind(this);
            if (kind == "Text" || kind == "Embed") $(this).css("z-index", giveZindex() + 1);
        },
        stop: function () {
            if (selected === this) buttonsOf(this)(this);
        }
    });
}

// ---- the handles and buttons ----

var allButtons = ["xira", "lefttop", "leftbottom", "righttop", "rightbottom", "cancela", "borrar", "edita", "grava",
    "opaMais", "opaMenos", "border1", "border0", "backColor", "backTrans", "Agrande", "Apeque", "bold", "italic",
    "fontColor", "text_l", "text_r", "text_c", "text_j"];

function placeButtons(element, names) {
    var x = findPosX(element), y = findPosY(element), w = $(element).outerWidth(), h = $(element).outerHeight();
    var z = giveZindex() + 1;
    // Near the window's right edge the save button goes to the left, above the opacity and
    // font buttons that share its row there.
    var onLeft = x + 134 + w > window.innerWidth;
    var g = onLeft ? x - 58 : x + 94 + w, gy = onLeft ? y - 54 : y - 22;
    var at = {
        xira: [x + w / 2 - 10, y - 42], lefttop: [x - 18, y - 20], leftbottom: [x - 18, y + h + 12],
        righttop: [x + 12 + w, y - 20], rightbottom: [x + 12 + w, y + h + 12], cancela: [x + w + 52, y - 42],
        borrar: [x + w + 52, y], edita: [x + w + 52, y + 42], grava: [g, gy], opaMais: [x - 52, y - 20],
        opaMenos: [x - 52, y + 12], border1: [x, y + h + 72], border0: [x, y + h + 104], backColor: [x + 32, y + h + 72],
        backTrans: [x + 32, y + h + 104], Agrande: [x - 100, y - 20], Apeque: [x - 100, y + 12], bold: [x - 132, y - 20],
        italic: [x - 132, y + 12], fontColor: [x - 162, y], text_l: [x - 100, y + 50], text_r: [x - 100, y + 82],
        text_c: [x - 132, y + 50], text_j: [x - 132, y + 82]
    };
    names.forEach(function (name) {
        var b = $("#" + name).css({ left: at[name][0] + "px", top: at[name][1] + "px", "z-index": z, visibility: "visible" });
        if (name == "grava") b.css("width", "30px");
    });
}
var boxButtons = ["xira", "lefttop", "leftbottom", "righttop", "rightbottom", "cancela", "borrar", "edita", "grava",
    "opaMais", "opaMenos", "border1", "border0", "backColor", "backTrans"];
function showButtons(element) { placeButtons(element, boxButtons); }
function showButtonsText(element) {
    placeButtons(element, boxButtons.concat(["Agrande", "Apeque", "bold", "italic", "fontColor", "text_l", "text_r", "text_c", "text_j"]));
}
function showButtonsMedia(element) { placeButtons(element, ["cancela", "borrar", "grava"]); }
function showButtonsEmbed(element) { placeButtons(element, ["xira", "cancela", "borrar", "grava"]); }
function hideButtons() { allButtons.forEach(function (name) { $("#" + name).css("visibility", "hidden"); }); }
function hideButtonsBut(keep) {
    allButtons.forEach(function (name) { if (name != keep) $("#" + name).css("visibility", "hidden"); });
}

// ---- rotating and resizing ----

var rotCentre = null, rotAngle = 0;
function angleFrom(x0, y0, x2, y2, last) {
    var dx = x2 - x0, dy = y2 - y0, deg = 180 / Math.PI;
    if (dx == 0 && dy == 0) return last;
    if (dx == 0) return dy > 0 ? 0 : 180;
    if (dy == 0) return dx > 0 ? 90 : -90;
    if (dx > 0 && dy > 0) return 90 - Math.atan(dy / dx) * deg;
    if (dx > 0 && dy < 0) return 90 + Math.atan(-dy / dx) * deg;
    if (dx < 0 && dy < 0) return -90 - Math.atan(dy / dx) * deg;
    return -Math.atan(-dx / dy) * deg;
}

// The dragged corner follows its handle (at the distance the handle keeps from it) and the
// opposite corner stays where it was.
var resizeBox = null;
var cornerGap = { lefttop: [-18, -20], righttop: [12, -20], leftbottom: [-18, 12], rightbottom: [12, 12] };
function startResize() {
    var el = $(selected), x = findPosX(selected), y = findPosY(selected);
    resizeBox = { left: x, top: y, right: x + el.outerWidth(), bottom: y + el.outerHeight(),
        padX: el.outerWidth() - el.width(), padY: el.outerHeight() - el.height() };
}
function resizeTo(handle, hx, hy) {
    var b = $.extend({}, resizeBox), gap = cornerGap[handle];
    if (handle == "lefttop" || handle == "leftbottom") b.left = Math.min(hx - gap[0], b.right - 10);
    else b.right = Math.max(hx - gap[0], b.left + 10);
    if (handle == "lefttop" || handle == "righttop") b.top = Math.min(hy - gap[1], b.bottom - 10);
    else b.bottom = Math.max(hy - gap[1], b.top + 10);
    $(selected).css({ left: b.left + "px", top: b.top + "px", width: Math.max(0, b.right - b.left - b.padX) + "px",
        height: Math.max(0, b.bottom - b.top - b.padY) + "px" });
}

function showAgain() { if (selected && objectKind(selected) == "Text") showButtonsText(selected); }

// ---- saving, cancelling, deleting ----

// A plain text of a reply (a comment, an alternative text, a title) as typed.
function plain(text) { return $("<textarea>").html(text || "").val(); }

// Stores the selected object; newHtml, when given, is a text's new content. Once stored the
// object is let go and stored() follows; refused, it stays selected, still locked for her, and
// refused(answer) says why (the board's own message when not given).
function saveSelected(newHtml, stored, refused) {
    if (!selected || selected.tagName == "CANVAS") return;
    var el = selected, cs = window.getComputedStyle(el);
    var angle = angleOf(el);
    var style = { position: "absolute", color: cs.color, left: cs.left, top: cs.top, "font-size": cs.fontSize,
        "font-weight": cs.fontWeight, "font-style": cs.fontStyle, "font-family": cs.fontFamily, "text-align": cs.textAlign,
        "border-color": cs.borderBottomColor, "border-style": "solid", "border-width": cs.borderBottomWidth,
        padding: cs.padding, "z-index": cs.zIndex, width: cs.width, height: cs.height };
    $.extend(style, rotation(angle));
    style["background-color"] = cs.backgroundColor;
    style["text-shadow"] = cs.textShadow;
    style["-moz-box-shadow"] = cs.boxShadow;
    style["-webkit-box-shadow"] = cs.boxShadow;
    style["box-shadow"] = cs.boxShadow;
    style.opacity = cs.opacity;
    var kind = objectKind(el), numId = objectNumber(el);
    var data = { folderG: folderGroup, numId: numId, css: styleList(storable(style)) };
    if (kind == "Embed") data.typeSave = "actNewEmbed";
    else {
        data.typeSave = "actNewText";
        data.url = $(el).attr("title") || "";
        if (kind == "Image") {
            var img = $(el).find("img");
            data.comen = img.attr("longdesc") || ""; data.alter = img.attr("alt") || ""; data.txt = img.attr("src");
        } else if (kind == "Text") { data.comen = "-"; data.alter = "-"; data.txt = newHtml !== undefined ? newHtml : $(el).html(); }
        else { data.comen = "-"; data.alter = "-"; data.txt = $(el).find("h6").text(); }
    }
    lockTaken.always(function () {
        $.ajax({ url: "saveXMLBack.php", type: "POST", async: false, data: data,
            success: function () {
                if (selected === el) { hideButtons(); selected = null; }
                if (kind == "Text" && newHtml !== undefined) showStoredText(el);
                if (stored) stored();
            },
            error: function (request) { (refused || boardRefusal)(request.responseJSON || null); } });
    });
}

function cancelSelected() {
    if (!selected || selected.tagName == "CANVAS") return;
    var id = $(selected).attr("id");
    var stored = null;
    $.ajax({ url: "giveXMLBack.php", async: false, dataType: "json",
        data: { folderG: folderGroup, typeObj: "getParaText", numId: id },
        success: function (data) { stored = data; } });
    if (stored) {
        // Only the stored style returns: what the handles and buttons changed goes.
        selected.removeAttribute("style");
        aplyStyle(id, stored.cssStyle);
    }
    lockTaken.always(function () {
        $.ajax({ url: "saveXMLBack.php", type: "POST", async: false, data: { folderG: folderGroup, typeSave: "escActNewText", numId: id } });
    });
    hideButtons();
    selected = null;
}

function deleteSelected() {
    if (!selected || selected.tagName == "CANVAS") return;
    var element = selected;
    var footer = '<span id="b_close" class="basic_but butLe b_cancel">\u2716 ' + posterTexts.No + "</span>" +
        '<span id="b_ok" class="basic_but butRi b_ok">\u2713 ' + posterTexts.Yes + "</span>";
    jsPanel.modal.create({
        theme: "danger", closeOnEscape: true, position: "center-top 0 100", animateIn: "jsPanelFadeIn", onwindowresize: false,
        panelSize: { width: posterSizes.deleteW, height: posterSizes.deleteH }, headerTitle: posterTexts.titDeleteObj,
        content: '<p class="p_panel">' + posterTexts.MBorraT + "<br></p>", footerToolbar: footer,
        callback: function (panel) {
            panel.content.style.fontSize = "1rem";
            jsPanel.pointerup.forEach(function (name) {
                panel.footer.querySelector("#b_close").addEventListener(name, function () { panel.close(); });
                panel.footer.querySelector("#b_ok").addEventListener(name, function () {
                    hideButtons();
                    var numId = objectNumber(element);
                    lockTaken.always(function () { $.post("openEditXML.php", { folderG: folderGroup, typeObj: "deleteOBJ", numId: numId }); });
                    $(element).remove();
                    // Gone from the listing too: its id may come back as another object.
                    var at = aObjects.indexOf(String(objectNumber(element)), 1);
                    if (at > 0) { aObjects.splice(at, 1); aDate.splice(at, 1); aType.splice(at, 1); }
                    selected = null;
                    panel.close();
                });
            });
        }
    });
}

// ---- the edit dialogs ----

function previewText() {
    var area = $("#texto");
    area.css({ "font-size": $("#tamano").val() + "px", "font-family": $("#fontName").val(), color: $("#colorLetra").val(),
        "background-color": $("#corFondo").val(), "text-align": $("#fontAli").val(),
        "font-weight": $("#negrilla").is(":checked") ? "bold" : "normal",
        "font-style": $("#italica").is(":checked") ? "italic" : "normal",
        "text-shadow": $("#sombraTexto").is(":checked") ? "2px 2px #D5D0D0" : "none" });
}
function bindTextPreview() {
    $("#tamano, #fontName, #colorLetra, #corFondo, #fontAli, #negrilla, #italica, #sombraTexto").on("input change", previewText);
}
function sameFamily(a, b) { return String(a).replace(/["'\s]/g, "") == String(b).replace(/["'\s]/g, ""); }
function hexBackground(colour) {
    return colour == "transparent" || String(colour).indexOf("rgba") == 0 ? "#ffffff" : colorToHex(colour);
}

function editTextDialog(element) {
    posterDialog("info", posterSizes.textW, 450, posterTexts.PanelProp, textPanel, function (panel) {
        $("#texto").val($.trim($("#texto").val()));
        var style = textStyle(false);
        delete style.position; delete style["-moz-box-shadow"]; delete style["-webkit-box-shadow"];
        $(element).css(style).attr("title", $("#url").val());
        saveSelected($("#texto").val(), function () { panel.close(); },
                     function (answer) { refusal("#errorFileNAText", answer); });
    }, function () {
        var el = $(element), cs = window.getComputedStyle(element);
        $("#texto").val(el.html()).css({ "font-family": cs.fontFamily, "font-size": cs.fontSize, "font-weight": cs.fontWeight,
            "font-style": cs.fontStyle, color: cs.color, "text-align": cs.textAlign, "background-color": cs.backgroundColor });
        $("#textoAncho").val(parseInt(cs.width, 10));
        $("#textoAlto").val(parseInt(cs.height, 10));
        $("#tamano").val(parseInt(cs.fontSize, 10));
        $("#fontName option").each(function () { if (sameFamily(this.value, cs.fontFamily)) $(this).prop("selected", true); });
        $("#xiro").val(angleOf(element));
        $("#sombraTexto").prop("checked", cs.textShadow != "none");
        $("#sombraBorde").prop("checked", cs.boxShadow != "none");
        $("#negrilla").prop("checked", cs.fontWeight == "bold" || cs.fontWeight == "700");
        $("#italica").prop("checked", cs.fontStyle == "italic");
        $("#colorLetra").val(colorToHex(cs.color));
        $("#fontAli").val(cs.textAlign);
        $("#transparencia").val(parseFloat(cs.opacity));
        $("#borde").val(parseInt(cs.borderBottomWidth, 10));
        $("#corFondo").val(hexBackground(cs.backgroundColor));
        $("#url").val(el.attr("title"));
        bindTextPreview();
        holdLimits();
    });
}

function editImageDialog(element) {
    posterDialog("info", posterSizes.imageW, 380, posterTexts.PanelPropI, imaPanel, function (panel) {
        valueZ = giveZindex() + 1;
        var style = $.extend({ "text-align": $("#fontAliImg").val() }, rotation($("#xiroImg").val() || 0));
        style.opacity = $("#transparenciaImg").val();
        style["border-color"] = $("#corBordeImg").val();
        style["border-width"] = ($("#bordeImg").val() || 0) + "px";
        style["z-index"] = valueZ;
        style["background-color"] = $("#transparenteImg").is(":checked") ? "transparent" : $("#corFondoImg").val();
        style["box-shadow"] = $("#sombraBordeImg").is(":checked") ? "0 0 5px #888" : "none";
        $(element).css(style).attr("title", $("#urlImaxen").val());
        $(element).find("img").attr({ longdesc: $("#comentaImaxen").val(), alt: $("#altImaxen").val() });
        saveSelected(undefined, function () { panel.close(); },
                     function (answer) { refusal("#errorFileNAEdit", answer); });
    }, function () {
        $("#aImaxen, #imaxen, #lImaxen, #estadoUpLoad, #anchoOriginal, #anchoThumb, #lOriginal, #lThumb").remove();
        var el = $(element), cs = window.getComputedStyle(element), img = el.find("img");
        $("#comentaImaxen").val(img.attr("longdesc") || "");
        $("#altImaxen").val(img.attr("alt") || "");
        $("#fontAliImg").val(cs.textAlign);
        $("#bordeImg").val(parseInt(cs.borderBottomWidth, 10));
        $("#transparenciaImg").val(parseFloat(cs.opacity));
        var border = cs.borderBottomColor ? colorToHex(cs.borderBottomColor) : "#000000";
        $("#corBordeImg").val(border.charAt(0) == "#" && border.length == 7 ? border : "#000000");
        $("#corFondoImg").val(hexBackground(cs.backgroundColor));
        $("#transparenteImg").prop("checked", cs.backgroundColor == "transparent" || cs.backgroundColor == "rgba(0, 0, 0, 0)");
        $("#sombraBordeImg").prop("checked", cs.boxShadow != "none");
        $("#urlImaxen").val(el.attr("title"));
        $("#xiroImg").val(angleOf(element));
        holdLimits();
    });
}

// ---- page ready ----

$(document).ready(function () {
    folderGroup = $("#path").text();
    $.ajax({ url: "giveXMLShow.php", dataType: "json", data: { folderG: folderGroup, typeObj: "giveMeProperties" },
        success: function (data) { if (data) $("#jobTitle").text(plain(data.tit)); } });
    if (isRefresh) doRefresh();
    hideButtons();

    $("#xira").draggable({
        start: function () {
            if (!selected) return false;
            hideButtonsBut("xira");
            var el = $(selected), x = findPosX(selected), y = findPosY(selected);
            rotCentre = [x + el.outerWidth() / 2, -(y + el.outerHeight() / 2)];
            rotAngle = angleOf(selected);
        },
        drag: function (event, ui) {
            var p = ui.offset;
            rotAngle = angleFrom(rotCentre[0], rotCentre[1], p.left + 10, -(p.top + 10), rotAngle);
            $(selected).css(rotation(rotAngle));
        },
        stop: showAgain
    });
    ["lefttop", "righttop", "leftbottom", "rightbottom"].forEach(function (handle) {
        $("#" + handle).draggable({
            start: function () { if (!selected) return false; hideButtonsBut(handle); startResize(); },
            drag: function (event, ui) { resizeTo(handle, ui.offset.left, ui.offset.top); },
            stop: showAgain
        });
    });
    $("#grava").on("touchstart click", function (e) { e.preventDefault(); saveSelected(); });
    $("#cancela").on("mousedown", cancelSelected);
    $("#borrar").on("touchstart click", function (e) { e.preventDefault(); deleteSelected(); });
    $("#edita").on("touchstart click", function (e) {
        e.preventDefault();
        if (!selected) return;
        var kind = objectKind(selected);
        if (kind == "Text") editTextDialog(selected);
        else if (kind == "Image") editImageDialog(selected);
    });
    var align = { text_l: "left", text_r: "right", text_c: "center", text_j: "justify" };
    $.each(align, function (id, value) { $("#" + id).on("mousedown", function () { if (selected) $(selected).css("text-align", value); }); });
    $("#opaMais").on("mousedown", function () {
        var o = Math.round((parseFloat($(selected).css("opacity")) + 0.1) * 10) / 10;
        if (selected && o <= 1) $(selected).css("opacity", o);
    });
    $("#opaMenos").on("mousedown", function () {
        var o = Math.round((parseFloat($(selected).css("opacity")) - 0.1) * 10) / 10;
        if (selected && o > 0.1) $(selected).css("opacity", o);
    });
    $("#Agrande").on("mousedown", function () { if (selected) $(selected).css("font-size", (parseFloat($(selected).css("font-size")) + 1) + "px"); });
    $("#Apeque").on("mousedown", function () {
        var size = parseFloat($(selected).css("font-size"));
        if (selected && size > 5) $(selected).css("font-size", (size - 1) + "px");
    });
    $("#bold").on("mousedown", function () {
        if (selected) $(selected).css("font-weight", $(selected).css("font-weight") == "700" ? "400" : "700");
    });
    $("#italic").on("mousedown", function () {
        if (selected) $(selected).css("font-style", $(selected).css("font-style") == "italic" ? "normal" : "italic");
    });
    $("#border1").on("mousedown", function () {
        if (selected) $(selected).css({ "border-width": (parseInt($(selected).css("border-bottom-width"), 10) + 1) + "px", "border-style": "solid" });
    });
    $("#border0").on("mousedown", function () {
        var width = parseInt($(selected).css("border-bottom-width"), 10);
        if (selected && width > 0) $(selected).css("border-width", (width - 1) + "px");
    });
    $("#backTrans").on("mousedown", function () {
        if (!selected) return;
        $(selected).css("background", "");
        $("#backColor").val("#ffffff");
    });
    $("#fontColor").on("input", function () { if (selected) $(selected).css("color", this.value); });
    $("#backColor").on("input", function () { if (selected) $(selected).css("background", this.value); });
});
