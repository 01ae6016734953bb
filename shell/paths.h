#pragma once

// Path and file-name routines on texts only; none touches a file. Paths use
// "/" (PathSeparator); FileNamePart and FolderPart also accept "\" so that
// paths typed on other systems still split.

#include <QChar>
#include <QString>
#include <QStringList>

namespace shell {

// The text after the last "/" or "\"; the whole text when it has none.
QString FileNamePart(const QString &path);
// The text before the last "/" or "\" (separator excluded); empty when none.
QString FolderPart(const QString &path);
// Parent folder name, "/" and file name ("/home/ana/fotos/gato.png" gives
// "fotos/gato.png"). Only "/" counts; a text without "/" comes back whole.
QString LastTwoPathParts(const QString &path);
// The text before the last "." anywhere in it (folder part included); the
// text unchanged when it holds no ".".
QString NameWithoutExtension(const QString &name);
// The text after the last "." anywhere in it, letter case kept; empty when
// it holds no ".".
QString FileExtension(const QString &name);
// Trims bytes up to 32, then replaces every UTF-8 byte that is not an ASCII
// letter, digit, "." or "-" by "_": "año 1.png" gives "a__o_1.png".
QString SanitizeFileName(const QString &text);
// Clears list, then fills it with the parts of text between delimiters.
// Nothing is trimmed; a part that begins with a double quote runs to its
// closing quote (delimiters inside are kept, "" stands for one quote). The
// empty text gives an empty list.
void SplitToList(QChar delimiter, const QString &text, QStringList &list);

} // namespace shell
