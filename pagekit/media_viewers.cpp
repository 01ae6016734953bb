/*
 * Assembles script text from bundled assets, function by function. viewers cuts the assets into
 * named pieces with their helper lists, and add appends the requested pieces with helpers first.
 * The set of written names decides what is skipped: handed in by the caller it works across
 * several calls, otherwise it lasts for one.
 */
#include "media_viewers.h"

#include "formkit/guard.h"
#include "page_text.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace pagekit {

namespace {

// One asset per family of viewers. Each function starts at a line
// "//# name" or "//# name: helper helper", which the page does not get.
const char *const viewerAssets[] = {
    ":/pagekit/viewers_window.js",
    ":/pagekit/viewers_popup.js",
    ":/pagekit/viewers_inpage_window.js",
    ":/pagekit/play_it.js",
};

// The in-page viewers of the boxed look, in place of the window's.
const char *const boxAsset = ":/pagekit/viewers_inpage_box.js";

struct Viewer
{
    QString text;
    QStringList uses;
};

QHash<QString, Viewer> viewers(const ViewerLook &look)
{
    QHash<QString, Viewer> found;
    static const QRegularExpression header(QStringLiteral("^//# (\\w+)(?::(.*))?$"));
    QStringList assets;
    for (const char *asset : viewerAssets)
        assets << QString::fromLatin1(asset);
    // The box asset has to be read last: a function it defines again replaces the window's
    // version, and functions it does not define keep the one already found.
    if (look.inPage == InPageViewer::Box)
        assets << QString::fromLatin1(boxAsset);
    for (const QString &asset : assets) {
        QString text = AssetText(asset);
        text.replace(QStringLiteral("{{OVERLAY_LAYER}}"), QString::number(look.overlayLayer));
        Viewer *current = nullptr;
        for (const QString &line : TextLines(text)) {
            const auto match = header.match(line);
            if (match.hasMatch()) {
                // Inserting into a QHash can move its values, so this pointer is renewed at each
                // header and must not be kept beyond the next one. Clearing the text makes a
                // second definition replace the first instead of being appended to it.
                current = &found[match.captured(1)];
                current->text.clear();
                // A header "//# a: b c" gives the helpers b and c; without a colon the second
                // group is empty, and so is the list.
                current->uses = match.captured(2).split(QLatin1Char(' '), Qt::SkipEmptyParts);
                continue;
            }
            // Lines ahead of an asset's first header belong to no function and are dropped.
            if (current)
                current->text += line + QLatin1Char('\n');
        }
    }
    return found;
}

void add(const QHash<QString, Viewer> &all, const QString &name, QSet<QString> &written, QString &script)
{
    if (written.contains(name))
        return;
    const auto viewer = all.constFind(name);
    if (viewer == all.constEnd())
        throw formkit::Error(QStringLiteral("No viewer function %1").arg(name));
    // The name is noted before its helpers are visited, which ends the recursion when two
    // functions use each other: asking for a, where a and b need one another, writes b and then a.
    written.insert(name);
    for (const QString &helper : viewer->uses)
        add(all, helper, written, script);
    script += viewer->text;
}

} // namespace

QString MediaViewerScript(const QStringList &functions, const ViewerLook &look)
{
    QSet<QString> written;
    return MediaViewerScript(functions, look, written);
}

// The set holds names alone, so a function written by an earlier call keeps the look of that call
// even if look differs now.
QString MediaViewerScript(const QStringList &functions, const ViewerLook &look, QSet<QString> &written)
{
    const QHash<QString, Viewer> all = viewers(look);
    QString script;
    for (const QString &name : functions)
        add(all, name, written, script);
    return script;
}

QStringList ResizableHandleRules()
{
    // The handles are placed against the resizable element, hence its relative position. A side
    // handle is 7px thick and set at -5px, so it reaches 5px outside the edge and 2px inside.
    return {
        QStringLiteral(".ui-resizable{position:relative;}"),
        QStringLiteral(".ui-resizable-handle{position:absolute;font-size:0.1px;display:block;z-index:99999;}"),
        QStringLiteral(".ui-resizable-disabled .ui-resizable-handle, .ui-resizable-autohide .ui-resizable-handle{display:none;}"),
        QStringLiteral(".ui-resizable-n{cursor:n-resize;height:7px;width:100%;top:-5px;left:0;}"),
        QStringLiteral(".ui-resizable-s{cursor:s-resize;height:7px;width:100%;bottom:-5px;left:0;}"),
        QStringLiteral(".ui-resizable-e{cursor:e-resize;width:7px;right:-5px;top:0;height:100%;}"),
        QStringLiteral(".ui-resizable-w{cursor:w-resize;width:7px;left:-5px;top:0;height:100%;}"),
        QStringLiteral(".ui-resizable-se{cursor:se-resize;width:12px;height:12px;right:1px;bottom:1px;}"),
        QStringLiteral(".ui-resizable-sw{cursor:sw-resize;width:9px;height:9px;left:-5px;bottom:-5px;}"),
        QStringLiteral(".ui-resizable-nw{cursor:nw-resize;width:9px;height:9px;left:-5px;top:-5px;}"),
        QStringLiteral(".ui-resizable-ne{cursor:ne-resize;width:9px;height:9px;right:-5px;top:-5px;}"),
    };
}

} // namespace pagekit
