#pragma once

// Copies of media files under names that never replace another file.

#include <QString>

namespace activities::sopa {

// name with "-number" before its extension ("cat.png", 2 gives "cat-2.png").
QString NumberedName(const QString &name, int number);

// True when both files hold the same bytes.
bool SameBytes(const QString &a, const QString &b);

// Copies source into folder (created when missing) as name, or, when a file
// of that name holds other bytes, as the first free NumberedName; a file of
// the same bytes is reused. Returns the copy's path. Throws formkit::Error
// (interface text "MErroCopia" and the path) when no copy could be made.
QString CopyUnderFreeName(const QString &source, const QString &folder, const QString &name);

} // namespace activities::sopa
