//# viewerPopUpFeatures
// A pop-up of its own size, with nothing of the browser around it.
function viewerPopUpFeatures(width, height) {
    return "height=" + height + ",width=" + width +
        ",toolbar=no,directories=no,status=no,menubar=no,scrollbars=no,resizable=no";
}
//# imaPopUp: viewerDocument viewerPopUpFeatures
function imaPopUp(imageURL, title, imaW, imaH, alt) {
    viewerDocument("image", viewerPopUpFeatures(imaW, imaH), title, "body{margin:0;}",
        "<img src=\"" + viewerText(imageURL) + "\" alt=\"" + viewerText(alt) +
        "\" style=\"display:block;margin:auto;\">");
}
//# audioPopUp: viewerDocument viewerSources viewerPopUpFeatures
function audioPopUp(audioURLmp3, audioURLogg, eti, imaW, imaH) {
    viewerDocument("audio", viewerPopUpFeatures(imaW, imaH), eti, "body{padding:10px;}",
        "<p>" + viewerText(eti) + "<br></p><audio controls>" +
        viewerSources(audioURLogg, "audio/ogg", audioURLmp3, "audio/mpeg") + "</audio>");
}
//# videoPopUp: viewerDocument viewerSources viewerPopUpFeatures
function videoPopUp(videoURLmp4, videoURLogg, eti, imaW, imaH) {
    viewerDocument("video", viewerPopUpFeatures(imaW + 20, imaH + 40), eti, "body{margin:0;padding:10px;}",
        "<p>" + viewerText(eti) + "<br></p><video controls width=\"" + imaW + "\" height=\"" + imaH + "\">" +
        viewerSources(videoURLogg, "video/ogg", videoURLmp4, "video/mp4") + "</video>");
}
//# embedPopUp: viewerDocument viewerPopUpFeatures
function embedPopUp(embedURL, eti, imaW, imaH) {
    viewerDocument("video", viewerPopUpFeatures(imaW + 20, imaH + 40), eti, "body{margin:0;padding:10px;}",
        "<p>" + viewerText(eti) + "<br></p>" + embedURL);
}
//# filePopUp: viewerDocument viewerPopUpFeatures
function filePopUp(fileURL, eti, imaW, imaH) {
    viewerDocument("_blank", viewerPopUpFeatures(imaW + 20, imaH + 40), eti, "body{margin:0;padding:10px;}",
        "<p>" + viewerText(eti) + "<br></p><iframe src=\"" + viewerText(fileURL) +
        "\" width=\"100%\" height=\"100%\" frameborder=\"0\"></iframe>");
}
