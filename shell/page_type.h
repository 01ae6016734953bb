#pragma once

// Recognises a page written by this program: line 2 is CreatorCommentLine and
// line 3 the page marker that names the activity type.

#include <QString>

namespace shell {

// The activity type code named by the page's marker, or "???" when the file
// is not one of our pages or names no known type (too few lines, another
// creator line, an unknown or altered marker). Lines end at LF, CR LF or CR
// and are compared byte for byte. Throws formkit::Error when the file cannot
// be read.
QString DetectPageType(const QString &path);

} // namespace shell
