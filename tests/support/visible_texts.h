#pragma once

// What a published page's own scripts, server pages and markup show as written: the texts in
// words that no language key gives, found the same way in every asset of the program.

#include <QList>
#include <QString>
#include <QStringList>

namespace testsupport {

enum class SourceKind { Script, Php, Markup };

// The kind of the asset at path by its extension (.js, .php, .htm/.html).
SourceKind SourceKindOf(const QString &path);

struct VisibleText
{
    int line; // from 1
    QString text;
    bool operator==(const VisibleText &) const = default;
};

// The texts in words source shows of its own: attribute values a user hears or sees (alt,
// title, aria-label, placeholder, longdesc, the value of a button or a field), texts written
// into the page or set as an element's content, alerts and questions, words between tags (in
// markup, or in markup a script builds in a string), sentences and capitalised words a script
// holds outside any code that reads them as names, and what a server page answers. Comments,
// texts filled in at publication ({{...}}) and escapes or entities are no words, but the words
// beside them are. A script is read by ScriptAsLiterals, so a template literal's texts are seen.
QList<VisibleText> VisibleTexts(const QString &source, SourceKind kind);

// A script as its tokenizer reads it, line for line: comments blank, regular expressions as
// "/re/", and each template literal written as the double-quoted literals of its texts and the
// expressions of its ${...} (read the same way) joined by " + ".
QString ScriptAsLiterals(const QString &source);

// The texts alone of VisibleTexts, each once, in the order they are found.
QStringList VisibleTextsOf(const QString &source, SourceKind kind);

// The roots of the program whose asset folders a publication copies into a page or a site.
const QStringList &PublishedAssetRoots();

// Every file below a folder named assets of those roots, as a path from the source folder,
// sorted.
QStringList PublishedAssetFiles();

} // namespace testsupport
