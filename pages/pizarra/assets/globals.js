var cssLineSty = "{{LINESTYLE}}";
var cssShadow = "{{SHADOW}}";
var counter = 0;
var valueZ = 100;
var selected = null;
var restoredW = null, restoredH = null;
var barSide = "{{SIDE}}";
var marginProp = "margin" + barSide;
function barIsFlat() { return barSide == "Bottom" || barSide == "Top"; }
function barSize() { return barIsFlat() ? $("#bottomBar").outerHeight() : $("#bottomBar").outerWidth(); }
function openBarLook(shadow) { $("#bottomBar").css("border-{{EDGE}}-style", "dashed").css("box-shadow", shadow || "{{OPENSHADOW}}"); }
function closedBarLook() { $("#bottomBar").css("border-{{EDGE}}-style", cssLineSty).css("box-shadow", cssShadow); }
function marginOf(id) { return parseInt($("#" + id).css(marginProp), 10) || 0; }
function setMargin(id, value, animated) {
    var o = {};
    o[marginProp] = value;
    if (animated) $("#" + id).stop(true, true).animate(o, 200); else $("#" + id).stop(true, true).css(o);
}
// Opens the panel when it is hidden, closes it to closedMargin otherwise; true when opened.
function togglePanel(id, closedMargin, shadow) {
    closeAll(id);
    if ($("#" + id).length == 0) return false;
    if (marginOf(id) < 0) {
        openBarLook(shadow);
        setMargin(id, barSize() + "px", true);
        return true;
    }
    closedBarLook();
    setMargin(id, closedMargin, true);
    return false;
}
