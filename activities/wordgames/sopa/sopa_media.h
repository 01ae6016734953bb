#pragma once

// What the word search's project save needs to tell two media files apart.

#include <QString>

namespace activities::sopa {

// True when both files hold the same bytes.
bool SameBytes(const QString &a, const QString &b);

} // namespace activities::sopa
