#pragma once
// The one-line form of a multi-line text: each line feed becomes " ~ "
// (space, tilde, space), since the project file joins a text box's lines with
// nothing between them. OneLineToLines turns every " ~ " back into a line
// feed, left to right, so the pair round-trips a text that holds no " ~ " of
// its own.

#include <QString>

namespace shell {

inline const QString LineBreakMark = QStringLiteral(" ~ ");
QString LinesToOneLine(const QString &text);
QString OneLineToLines(const QString &text);

} // namespace shell
