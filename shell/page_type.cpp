#include "page_type.h"

#include "activity_types.h"
#include "formkit/bytes.h"
#include "formkit/guard.h"
#include "product.h"

#include <QFile>

namespace shell {

QString DetectPageType(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw formkit::Error(
            QStringLiteral("Cannot open the file \"%1\": %2").arg(path, file.errorString()));
    // One character per byte, so lines compare byte for byte.
    const QStringList lines = formkit::splitLines(QString::fromLatin1(file.readAll()));
    if (lines.size() < 3 || lines[1] != QString::fromLatin1(CreatorCommentLine.toUtf8()))
        return QStringLiteral("???");
    for (const TypeDescriptor &type : ActivityTypes())
        for (const PageMarker &marker : type.pageMarkers)
            if (lines[2] == QLatin1String(marker.comment))
                return QLatin1String(marker.detectedAs ? marker.detectedAs : type.code);
    return QStringLiteral("???");
}

} // namespace shell
