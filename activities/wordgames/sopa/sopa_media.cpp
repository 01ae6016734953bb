/*
 * Compares the contents of two files block by block.
 */
#include "sopa_media.h"

#include <QFile>

namespace activities::sopa {

bool SameBytes(const QString &a, const QString &b)
{
    QFile first(a);
    QFile second(b);
    // Unequal sizes settle it without reading, and a file that cannot be opened counts as
    // different.
    if (first.size() != second.size() || !first.open(QIODevice::ReadOnly) ||
        !second.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 chunk = 1 << 16;
    while (!first.atEnd())
        if (first.read(chunk) != second.read(chunk))
            return false;
    return true;
}

} // namespace activities::sopa
