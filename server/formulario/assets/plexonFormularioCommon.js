// What the three pages of the form share: the design's data controls, the requests to the data
// store, filling the form from an answer and reading it back.
var plxSite = {{CONFIG}};
var idNum = 1;
var plxTimer = null;

function plxToken() {
    var meta = document.querySelector('meta[name="plexon-token"]');
    return meta ? meta.getAttribute("content") : "";
}

// A POST to the data store; answers JSON (null for an empty answer).
function plxPost(url, data) {
    return $.ajax({ url: url, type: "POST", data: data, dataType: "json",
                    headers: { "X-Plexon-Token": plxToken() } });
}

function plxField(id) {
    return document.getElementById(id);
}

// Stored markup as nodes without scripts, frames, event handlers or script addresses (the data
// store filters it already; this holds for anything older).
function plxSafeNodes(html) {
    var doc = new DOMParser().parseFromString("<body>" + html + "</body>", "text/html");
    var bad = doc.body.querySelectorAll("script,style,iframe,frame,object,embed,link,meta,base,form,svg,math,template");
    for (var i = 0; i < bad.length; i++) bad[i].remove();
    var all = doc.body.querySelectorAll("*");
    for (var j = 0; j < all.length; j++) {
        var names = [];
        for (var k = 0; k < all[j].attributes.length; k++) names.push(all[j].attributes[k].name);
        names.forEach(function (name) {
            var value = all[j].getAttribute(name) || "";
            if (/^on/i.test(name) || (/^(href|src|action|formaction|xlink:href)$/i.test(name) &&
                                     /^\s*(javascript|vbscript|data):/i.test(value.replace(/[\s\u0000-\u001f]+/g, "")) &&
                                     !/^data:image\/(png|jpeg|gif|webp);/i.test(value)))
                all[j].removeAttribute(name);
        });
    }
    return doc.body.childNodes;
}

function plxSetHtml(element, html) {
    if (!element) return;
    element.textContent = "";
    var nodes = plxSafeNodes(html || "");
    while (nodes.length) element.appendChild(nodes[0]);
}

// Text with its line ends as line breaks, never read as markup.
function plxSetLines(element, text) {
    if (!element) return;
    element.textContent = "";
    String(text || "").split(/\r\n|\n/).forEach(function (line, i) {
        if (i) element.appendChild(document.createElement("br"));
        element.appendChild(document.createTextNode(line));
    });
}

// A rich-text paragraph's editor takes a value only once it is ready.
function plxSetEditor(name, value) {
    if (typeof CKEDITOR === "undefined" || !CKEDITOR.instances[name]) {
        var area = plxField(name);
        if (area) area.value = value;
        return;
    }
    var editor = CKEDITOR.instances[name];
    if (editor.status === "ready") editor.setData(value);
    else editor.on("instanceReady", function () { editor.setData(value); });
}

// The form of the data-entry and administration pages filled from an answer.
function plxFillForm(answer) {
    plxSite.fields.forEach(function (f) {
        var value = answer[f.a] === undefined || answer[f.a] === null ? "" : String(answer[f.a]);
        var element = plxField(f.n);
        if (f.k === "p1" || f.k === "input") {
            if (element) element.value = value;
        } else if (f.k === "p2") {
            plxSetHtml(element, value);
        } else if (f.k === "p3") {
            plxSetEditor(f.n, value);
        } else if (f.k === "radio") {
            $("#pForm input[type=radio][name='" + f.n + "']").prop("checked", false);
            var chosen = value === "" ? null : plxField(value);
            if (chosen && chosen.type === "radio" && chosen.name === f.n) chosen.checked = true;
        } else if (f.k === "check") {
            if (element) element.checked = value === "true";
        } else if (f.k === "combo") {
            var select = plxField(f.a);
            if (!select) return;
            for (var i = 0; i < select.options.length; i++)
                if (select.options[i].text === value) { select.selectedIndex = i; break; }
        }
    });
}

// What the form holds, keyed by answer element name; a text over its limit gives null.
function plxFormValues() {
    var values = {};
    var tooLong = false;
    plxSite.fields.forEach(function (f) {
        var element = plxField(f.n);
        var value = "";
        if (f.k === "p1" || f.k === "input") value = element ? element.value : "";
        else if (f.k === "p2") value = element ? element.innerHTML : "";
        else if (f.k === "p3")
            value = typeof CKEDITOR !== "undefined" && CKEDITOR.instances[f.n]
                ? CKEDITOR.instances[f.n].getData() : (element ? element.value : "");
        else if (f.k === "check") value = element && element.checked ? "true" : "false";
        else if (f.k === "radio") {
            var chosen = document.querySelector("#pForm input[type=radio][name='" + f.n + "']:checked");
            value = chosen ? chosen.value : "";
        } else if (f.k === "combo") {
            var select = plxField(f.a);
            value = select && select.selectedIndex >= 0 ? select.options[select.selectedIndex].text : "";
        }
        if ((f.k === "p2" || f.k === "p3") ? new Blob([value]).size > plxSite.htmlBytes
                                           : value.length > plxSite.textChars)
            tooLong = true;
        values[f.a] = value;
    });
    return tooLong ? null : values;
}

function plxSay(text, ok) {
    var men = plxField("men");
    if (men) {
        men.style.color = ok ? "green" : "red";
        men.textContent = text;
    }
    clearTimeout(plxTimer);
    plxTimer = setTimeout(hideMen, 3000);
}

function hideMen() {
    var men = plxField("men");
    if (men) men.textContent = "";
    clearTimeout(plxTimer);
    plxTimer = null;
}

// The save of the data-entry and administration pages: only a valid form is sent.
function plxSave(url, type, nameUser, after) {
    var form = plxField("pForm");
    if (type === "0" && form && form.reportValidity && !form.reportValidity()) return;
    var values = plxFormValues();
    if (values === null) {
        plxSay(plxSite.texts.tooLong, false);
        return;
    }
    var data = { action: "new", type: type, nameUser: nameUser, idNum: String(idNum) };
    for (var key in values) data[key] = values[key];
    plxPost(url, data).done(function (answer) {
        if (answer && answer.status === "Ok") {
            plxSay(plxSite.texts.saved, true);
            $("#buttonUp").css("visibility", "visible").show();
            if (after) after();
        } else {
            plxSay(answer && answer.reason === "size" ? plxSite.texts.tooLong : plxSite.texts.failed, false);
        }
    }).fail(function (request) {
        plxSay(request.status === 507 ? plxSite.texts.diskFull : plxSite.texts.failed, false);
    });
}

function toggleFullScreen() {
    if (!document.fullscreenElement && !document.mozFullScreenElement &&
        !document.webkitFullscreenElement && !document.msFullscreenElement) {
        var root = document.documentElement;
        if (root.requestFullscreen) root.requestFullscreen();
        else if (root.msRequestFullscreen) root.msRequestFullscreen();
        else if (root.mozRequestFullScreen) root.mozRequestFullScreen();
        else if (root.webkitRequestFullscreen) root.webkitRequestFullscreen(Element.ALLOW_KEYBOARD_INPUT);
    } else {
        if (document.exitFullscreen) document.exitFullscreen();
        else if (document.msExitFullscreen) document.msExitFullscreen();
        else if (document.mozCancelFullScreen) document.mozCancelFullScreen();
        else if (document.webkitExitFullscreen) document.webkitExitFullscreen();
    }
}

// The menu of answers in #buttonUp: one link per entry, showing its caption.
function plxMakeMenu(captions, go) {
    var holder = $("#buttonUp");
    holder.empty();
    if (!captions.length) return false;
    holder.append($("<p>", { id: "menuBut", "class": "butfont butLe" }).text("X"));
    var list = $("<ul>");
    captions.forEach(function (caption, i) {
        var link = $("<a>", { href: "#" }).text(caption).on("click", function (e) {
            e.preventDefault();
            go(i);
        });
        list.append($("<li>", { "class": "submenu" }).append(link));
    });
    holder.append(list);
    return true;
}
