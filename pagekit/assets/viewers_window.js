//# viewerText
// A text the author typed, made safe for the documents the viewers write.
function viewerText(text) {
    return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
        .replace(/"/g, "&quot;").replace(/'/g, "&#39;");
}
//# viewerDocument: viewerText
// Opens (or reuses) the window called name and writes a whole small document
// into it. The window starts empty, so nothing is fetched for the document itself.
function viewerDocument(name, features, title, style, body) {
    var w = features ? window.open("", name, features) : window.open("", name);
    if (!w)
        return;
    w.document.open("text/html");
    w.document.write("<!DOCTYPE html><html><head><meta charset=\"utf-8\" /><title>" + viewerText(title) +
        "</title><style>" + style + "</style></head><body>" + body + "</body></html>");
    w.document.close();
    w.focus();
}
//# viewerSources: viewerText
// The source lines of a player, the Ogg file first.
function viewerSources(ogg, oggType, other, otherType) {
    var lines = "";
    if (ogg != "")
        lines += "<source src=\"" + viewerText(ogg) + "\" type=\"" + oggType + "\">";
    if (other != "")
        lines += "<source src=\"" + viewerText(other) + "\" type=\"" + otherType + "\">";
    return lines;
}
//# imaWindow: viewerDocument
function imaWindow(imageURL, title, alt) {
    viewerDocument("image", "", title, "body{margin:0;}",
        "<img src=\"" + viewerText(imageURL) + "\" alt=\"" + viewerText(alt) +
        "\" style=\"display:block;margin:auto;\">");
}
//# audioWindow: viewerDocument viewerSources
function audioWindow(audioURLmp3, audioURLogg, eti) {
    viewerDocument("audio", "", eti, "body{padding:10px;}",
        "<p>" + viewerText(eti) + "<br></p><audio controls>" +
        viewerSources(audioURLogg, "audio/ogg", audioURLmp3, "audio/mpeg") + "</audio>");
}
//# videoWindow: viewerDocument viewerSources
function videoWindow(videoURLmp4, videoURLogg, eti) {
    viewerDocument("video", "", eti, "body{margin:0;padding:10px;}",
        "<p>" + viewerText(eti) + "<br></p><video controls>" +
        viewerSources(videoURLogg, "video/ogg", videoURLmp4, "video/mp4") + "</video>");
}
//# embedWindow: viewerDocument
function embedWindow(embedURL, eti) {
    viewerDocument("video", "", eti, "body{margin:0;padding:10px;}",
        "<p>" + viewerText(eti) + "<br></p>" + embedURL);
}
//# fileWindow: viewerDocument
function fileWindow(fileURL, eti) {
    viewerDocument("_blank", "", eti, "body{margin:0;padding:10px;}",
        "<p>" + viewerText(eti) + "<br></p><iframe src=\"" + viewerText(fileURL) +
        "\" width=\"100%\" height=\"100%\" frameborder=\"0\"></iframe>");
}
