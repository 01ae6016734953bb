// A board file comes from anyone: its markup keeps only text, a few tags and
// the attributes the board writes, its styles only the properties the board sets.
var boardTags = {SPAN: 1, B: 1, I: 1, U: 1, BR: 1, DIV: 1, P: 1, IMG: 1, VIDEO: 1, AUDIO: 1, SOURCE: 1, STRONG: 1, EM: 1};
var boardStyles = /^(position|left|top|right|bottom|width|height|z-index|opacity|filter|-ms-filter|transform|-webkit-transform|-moz-transform|-o-transform|color|background-color|background|font-size|font-weight|font-style|font-family|text-align|border|border-width|border-style|border-color|border-radius|padding|margin|display|cursor|line-height|box-sizing|border-top-width|border-right-width|border-bottom-width|border-left-width|border-top-style|border-right-style|border-bottom-style|border-left-style|border-top-color|border-right-color|border-bottom-color|border-left-color|padding-top|padding-right|padding-bottom|padding-left|border-top-left-radius|border-top-right-radius|border-bottom-left-radius|border-bottom-right-radius|background-image|background-position|background-repeat|background-size|background-attachment|background-origin|background-clip|inset)$/;
// Folders outside the page whose media a board may show (a page that keeps its boards
// elsewhere adds them), as addresses from the page.
var boardMediaFolders = [];
function safeMediaAddress(value, image) {
    var v = $.trim(value || "");
    if (image && /^data:image\/png;base64,[A-Za-z0-9+\/=]*$/.test(v)) return true;
    for (var f = 0; f < boardMediaFolders.length; f++) {
        var rest = v.substring(boardMediaFolders[f].length);
        if (v.indexOf(boardMediaFolders[f]) == 0 && /^[A-Za-z0-9_.\-\/%]+$/.test(rest) && rest.indexOf("..") < 0) return true;
    }
    return /^[A-Za-z0-9_.\-\/%]+$/.test(v) && v.indexOf("_resources/media/") >= 0 && v.indexOf("..") < 0;
}
function safeStyleValue(name, value) {
    var v = String(value).toLowerCase();
    if (v.indexOf("expression") >= 0 || v.indexOf("javascript:") >= 0 || v.indexOf("\\") >= 0) return false;
    return v.indexOf("url(") < 0;
}
function cleanBoardNode(node) {
    for (var child = node.firstChild; child; ) {
        var next = child.nextSibling;
        if (child.nodeType == 1) {
            if (!boardTags[child.tagName]) { node.removeChild(child); child = next; continue; }
            var attributes = Array.prototype.slice.call(child.attributes);
            for (var k = 0; k < attributes.length; k++) {
                var name = attributes[k].name.toLowerCase(), value = attributes[k].value;
                var keep = name == "id" || name == "width" || name == "height" || name == "controls" || name == "type" ||
                    name == "class" && /^[A-Za-z0-9_\- ]*$/.test(value) ||
                    name == "src" && safeMediaAddress(value, child.tagName == "IMG") ||
                    name == "style";
                if (!keep) child.removeAttribute(attributes[k].name);
            }
            if (child.hasAttribute("style")) {
                var kept = [];
                for (var s = 0; s < child.style.length; s++) {
                    var property = child.style[s], propertyValue = child.style.getPropertyValue(property);
                    if (boardStyles.test(property) && safeStyleValue(property, propertyValue)) kept.push(property + ": " + propertyValue);
                }
                child.setAttribute("style", kept.join("; "));
            }
            cleanBoardNode(child);
        } else if (child.nodeType != 3) {
            node.removeChild(child);
        }
        child = next;
    }
}
function cleanBoardMarkup(html) {
    var doc = new DOMParser().parseFromString("<body><div>" + html + "</div></body>", "text/html");
    var root = doc.body.firstChild;
    cleanBoardNode(root);
    return root.innerHTML;
}
function cleanBoardId(id) {
    return /^(clonediv|cloneText|cloneNewText)[0-9]+$/.test(id) ? id : "";
}
// The board's saved background: only ruled patterns of our own (SVG images).
function cleanBoardBackground(value) {
    var urls = value.match(/url\([^)]*\)/g) || [];
    for (var k = 0; k < urls.length; k++)
        if (!/^url\("?data:image\/svg\+xml;base64,[A-Za-z0-9+\/=]+"?\)$/.test(urls[k])) return null;
    return /expression|javascript:/i.test(value) ? null : value;
}
function openBoardText(text) {
    $("#pizarra").children("div").each(function () {
        if (/^(clonediv|cloneText|cloneNewText)/.test(this.id)) $(this).remove();
    });
    hideButtons();
{{OPENFLOW}}
    var records = text.split("|<->");
    for (var r = 0; r < records.length; r++) {
        var fields = records[r].split("|");
        if (fields[0] == "DIV" && fields.length >= 4) {
            var id = cleanBoardId($.trim(fields[1].substring(3)));
            if (id == "" || document.getElementById(id)) continue;
            var object = $('<div></div>').attr("id", id);
            object.html(cleanBoardMarkup(fields[2].substring(5)));
            $("#pizarra").append(object);
            var parts = fields[3].substring(4).split(";");
            for (var p = 0; p < parts.length; p++) {
                var colon = parts[p].indexOf(":");
                if (colon < 0) continue;
                var name = $.trim(parts[p].substring(0, colon)), value = parts[p].substring(colon + 1);
                if (name == "" || !boardStyles.test(name) || !safeStyleValue(name, value)) continue;
                if (name == "z-index") object.css(name, parseInt(value, 10)); else object.css(name, $.trim(value));
            }
            boardObject(object);
        } else if (fields[0] == "VAR" && fields.length >= 2) {
            var eq = fields[1].indexOf("=");
            var varName = fields[1].substring(0, eq), varValue = fields[1].substring(eq + 1);
            if (varName == "counter") counter = parseInt(varValue, 10) || 0;
            else if (varName == "valueZ") valueZ = parseInt(varValue, 10) || 100;
{{OPENFLOWVAR}}
        } else if (fields[0] == "PIZ" && fields.length >= 2) {
            if (fields[1].indexOf("background=") == 0) {
                var background = cleanBoardBackground(fields[1].substring(fields[1].indexOf("=") + 1));
                if (background != null) $("#pizarra").css("background", background);
            } else {
                $("#pizarra").css({"background-image": "", height: "", display: "", "align-content": "", position: "",
                    "background-position": "", "background-repeat": "", "background-color": "", background: ""});
                // A picture of the page's own media, or of a folder added above, as the background.
                var picture = /background-image:\s*url\("?([^")]*)"?\)/.exec(fields[1]);
                if (fields[1].indexOf("style=") == 0 && picture && picture[1] && safeMediaAddress(picture[1], true))
                    $("#pizarra").css({"background-image": 'url("' + picture[1] + '")', "background-position": "center",
                        "background-repeat": "no-repeat"});
            }
        }
    }
{{OPENFLOWEND}}
}
