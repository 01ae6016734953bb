#pragma once

// The statement as one line of HTML for the generated page.
//
// The document is read as its top-level items in order: each fragment of a
// paragraph is a text run (a hyperlink is a run too; an image is not), each
// paragraph's end is a paragraph end, and each text box is one item that
// writes nothing. A paragraph end at index i of n items writes "<br>" only
// when 0 < i < n-1; a run writes
//   <SPAN style="font-size:Npx;color:#RRGGBB"><b><i><u><sup|sub>text</...></SPAN>
// with its size in points printed as px, the tags it has in the order b, i,
// u, sup/sub, closed in reverse, and its text unchanged: the statement is
// HTML, so tags typed into it work as tags.

#include <QString>

class QTextDocument;

namespace formkit {
class RichMemo;
}

namespace shell {

QString RichTextToHtml(const QTextDocument &document);
QString RichTextToHtml(const formkit::RichMemo &memo);

} // namespace shell
