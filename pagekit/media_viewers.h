#pragma once
// The script functions that show a page's content in a new window, a pop-up
// window of a given size or a window inside the page (imaWindow, imaPopUp,
// imaUp, audioUp, folderUp, playIt, ...). A page asks for the functions it
// needs by name and gets each once, with the helpers they use before them.
// Pages whose in-page windows look otherwise add their own variant here.

#include <QString>
#include <QStringList>

namespace pagekit {

struct ViewerLook
{
    // The overlay canvas's stacking level while an in-page window shows.
    int overlayLayer = 5;
};

// The functions named, in the order given, each written once; the helpers a
// function uses come before it. Throws formkit::Error for a name no viewer has.
QString MediaViewerScript(const QStringList &functions, const ViewerLook &look = {});

// The stylesheet rules of the resize handles the in-page windows get from
// jQuery UI, which the pages load without its theme.
QStringList ResizableHandleRules();

} // namespace pagekit
