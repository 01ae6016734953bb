/*
 * Turns link markers in a text into HTML anchors and closes the gap in their numbers when a link
 * is removed. MarkersToAnchors swaps the markers of stored links for tags, and
 * MoveAnchorsOutOfSpans searches for exactly the form AnchorTag builds, so the two must agree on
 * it. RemoveLinkMarkers works on the live document instead of on HTML.
 */
#include "text_links.h"

#include "formkit/widgets.h"

#include <QTextCursor>
#include <QTextDocument>

namespace pages::msvg {

namespace {

QString trimmedControls(const QString &text)
{
    qsizetype first = 0, last = text.size();
    while (first < last && text.at(first).unicode() <= 32)
        ++first;
    while (last > first && text.at(last - 1).unicode() <= 32)
        --last;
    return text.mid(first, last - first);
}

void replaceEverywhere(QTextDocument &text, const QString &from, const QString &to)
{
    // Each search resumes behind the inserted text, so a replacement is not matched again.
    QTextCursor found = text.find(from, 0, QTextDocument::FindCaseSensitively);
    while (!found.isNull()) {
        found.insertText(to);
        found = text.find(from, found.position(), QTextDocument::FindCaseSensitively);
    }
}

} // namespace

QString OpeningMarker(int link)
{
    return QStringLiteral("[*A%1]").arg(link);
}

QString ClosingMarker(int link)
{
    return QStringLiteral("[*/A%1]").arg(link);
}

QString AnchorTag(int row)
{
    return QStringLiteral("<a id=\"acc_%1\">").arg(row);
}

QString MarkersToAnchors(const QString &html, const formkit::StringGrid &links)
{
    QString text = html;
    for (int r = 0; r < TextLinkRows && r < links.rowCount(); ++r) {
        if (links.cell(0, r).isEmpty())
            continue;
        text.replace(OpeningMarker(r + 1), AnchorTag(r));
        text.replace(ClosingMarker(r + 1), QStringLiteral("</a>"));
    }
    return text;
}

QString MoveAnchorsOutOfSpans(const QString &html, const formkit::StringGrid &links)
{
    const QString spanEnd = QStringLiteral("</SPAN>");
    const QString afterTag = QStringLiteral("\"><a id=");
    QString rest = html;
    QString joined;
    for (qsizetype end = rest.indexOf(spanEnd); end >= 0; end = rest.indexOf(spanEnd)) {
        QString piece = rest.left(end + spanEnd.size());
        rest = trimmedControls(rest.mid(end + spanEnd.size()));
        // Each move takes the anchor to an earlier place, so the loop ends; the
        // bound keeps it so for any input.
        for (qsizetype guard = piece.size(); guard > 0; --guard) {
            const qsizetype h = piece.indexOf(afterTag);
            if (h < 0)
                break;
            // h is at the quote ending the span's attributes and h + 2 at the anchor's first
            // character; searching from h + 3 passes over the span's own closing bracket. A run
            // start followed by the tag of acc_0 and some text becomes the tag of acc_0, the run
            // start, the text.
            const qsizetype close = piece.indexOf(QLatin1Char('>'), h + 3);
            if (close < 0)
                break;
            const QString anchor = piece.mid(h + 2, close - h - 1);
            const qsizetype j = piece.lastIndexOf(QLatin1String("<SPAN"), h);
            piece.remove(anchor);
            piece.insert(j < 0 ? 0 : j, anchor);
            if (j < 0)
                break;
        }
        joined += piece;
    }
    for (int r = 0; r < TextLinkRows && r < links.rowCount(); ++r)
        if (!links.cell(3, r).isEmpty())
            joined.replace(AnchorTag(r) + spanEnd, spanEnd + AnchorTag(r));
    return joined;
}

void RemoveLinkMarkers(QTextDocument &text, int c, int n)
{
    replaceEverywhere(text, OpeningMarker(c), QString());
    replaceEverywhere(text, ClosingMarker(c), QString());
    // Rising order matters: with c = 2 and n = 4, 3 becomes 2, then 4 becomes 3, then 5 becomes 4.
    // In falling order 5 would become 4, then 3, then 2, merging the links.
    for (int k = c; k <= n; ++k) {
        replaceEverywhere(text, OpeningMarker(k + 1), OpeningMarker(k));
        replaceEverywhere(text, ClosingMarker(k + 1), ClosingMarker(k));
    }
}

} // namespace pages::msvg
