/*
 * Decides whether a drawn zone has any area, by cross products over its corners, and shows an
 * error dialog when it has none.
 */
#include "zones.h"

#include "formkit/services.h"
#include "language.h"

namespace shell {

bool EnclosesSurface(const QList<QPoint> &corners)
{
    for (qsizetype a = 0; a < corners.size(); ++a)
        for (qsizetype b = a + 1; b < corners.size(); ++b) {
            if (corners[b] == corners[a])
                continue;
            const QPoint side = corners[b] - corners[a];
            for (qsizetype c = b + 1; c < corners.size(); ++c) {
                const QPoint other = corners[c] - corners[a];
                // The products are equal when three corners share a line: (0,0), (2,2), (4,4) give
                // 8 and 8. The 64-bit factor keeps large products from overflowing.
                if (qint64(side.x()) * other.y() != qint64(side.y()) * other.x())
                    return true;
            }
        }
    return false;
}

bool AcceptZoneCorners(const QList<QPoint> &corners)
{
    if (EnclosesSurface(corners))
        return true;
    formkit::dialogs().error(UiText(QStringLiteral("ZonaSenSuperficie")));
    return false;
}

} // namespace shell
