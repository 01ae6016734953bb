#pragma once
// The script functions that show a page's content in a new window, a pop-up
// window of a given size or a window inside the page (imaWindow, imaPopUp,
// imaUp, audioUp, folderUp, playIt, ...). A page asks for the functions it
// needs by name and gets each once, with the helpers they use before them.
// Pages whose in-page windows look otherwise add their own variant here.

#include <QSet>
#include <QString>
#include <QStringList>

namespace pagekit {

// How the sound, video, embed and folder viewers inside the page look: a
// window with a title bar that can be moved and resized, or a plain white
// box drawn on the overlay (whose folderUp takes no title).
enum class InPageViewer { Window, Box };

struct ViewerLook
{
    // The overlay canvas's stacking level while an in-page window shows.
    int overlayLayer = 5;
    InPageViewer inPage = InPageViewer::Window;
};

// The functions named, in the order given, each written once; the helpers a
// function uses come before it. Throws formkit::Error for a name no viewer has.
QString MediaViewerScript(const QStringList &functions, const ViewerLook &look = {});
// The same for a page that writes its viewers in several places: what an
// earlier call wrote (noted in written) is not written again.
QString MediaViewerScript(const QStringList &functions, const ViewerLook &look, QSet<QString> &written);

// The stylesheet rules of the resize handles the in-page windows get from
// jQuery UI, which the pages load without its theme.
QStringList ResizableHandleRules();

} // namespace pagekit
