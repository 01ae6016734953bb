/*
 * Flattens a rich text document into one string of HTML. The document is first listed as a flat
 * sequence of runs, paragraph ends and other items, and the output is then written in one pass
 * over that list, where the position of a paragraph end decides whether it yields a line break.
 * The RichMemo overload passes its document to the same code.
 */
#include "rich_text_html.h"

#include "colors.h"
#include "formkit/rich_document.h"
#include "formkit/rich_memo.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <variant>
#include <vector>

namespace shell {

namespace {

struct ParagraphEnd
{
};
// Writes nothing but keeps its place in the list, so it still counts when the position of a
// paragraph end is tested.
struct OtherItem
{
};
using Item = std::variant<QTextFragment, ParagraphEnd, OtherItem>;

std::vector<Item> topLevelItems(const QTextDocument &document)
{
    std::vector<Item> items;
    for (auto it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
        // A child frame is not entered, so the text inside it does not reach the list.
        if (it.currentFrame()) {
            items.emplace_back(OtherItem{});
            continue;
        }
        const QTextBlock block = it.currentBlock();
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().isImageFormat())
                items.emplace_back(OtherItem{});
            else
                items.emplace_back(fragment.fragment());
        }
        items.emplace_back(ParagraphEnd{});
    }
    return items;
}

QString runHtml(const QTextFragment &run, const QFont &defaultFont)
{
    const formkit::TextStyle style = formkit::textStyleOf(run.charFormat(), defaultFont);
    const bool sup = style.script == formkit::ScriptPosition::Superscript;
    const bool sub = style.script == formkit::ScriptPosition::Subscript;
    QString html = QStringLiteral("<SPAN style=\"font-size:") +
                   QString::number(qRound(style.fontSize)) + QStringLiteral("px;color:") +
                   ColorToHtml(style.color) + QStringLiteral("\">");
    if (style.bold)
        html += QLatin1String("<b>");
    if (style.italic)
        html += QLatin1String("<i>");
    if (style.underline)
        html += QLatin1String("<u>");
    if (sup)
        html += QLatin1String("<sup>");
    else if (sub)
        html += QLatin1String("<sub>");
    html += run.text();
    if (sup)
        html += QLatin1String("</sup>");
    else if (sub)
        html += QLatin1String("</sub>");
    if (style.underline)
        html += QLatin1String("</u>");
    if (style.italic)
        html += QLatin1String("</i>");
    if (style.bold)
        html += QLatin1String("</b>");
    html += QLatin1String("</SPAN>");
    return html;
}

} // namespace

QString RichTextToHtml(const QTextDocument &document)
{
    const std::vector<Item> items = topLevelItems(document);
    const int n = static_cast<int>(items.size());
    QString html;
    for (int i = 0; i < n; ++i) {
        if (std::holds_alternative<ParagraphEnd>(items[i])) {
            // Two paragraphs A and B make run, end, run, end: n is 4 and only index 1 gives a
            // break, as the last end is at n - 1. An empty first paragraph has its end at index 0
            // and gives none either.
            if (i > 0 && i < n - 1)
                html += QLatin1String("<br>");
        } else if (const auto *run = std::get_if<QTextFragment>(&items[i])) {
            html += runHtml(*run, document.defaultFont());
        }
    }
    return html;
}

QString RichTextToHtml(const formkit::RichMemo &memo)
{
    return RichTextToHtml(*memo.document());
}

} // namespace shell
