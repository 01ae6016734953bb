/*
 * Packs a point's answer and its alternatives into one grid cell and unpacks them again, position
 * by position.
 */
#include "panel_points.h"

namespace activities::panel {

QString JoinPointText(const QString &answer, const QStringList &alternatives)
{
    // Only blanks at the end are dropped: answer "a" with fields "", "b", "" becomes "a~ ~ b".
    qsizetype filled = alternatives.size();
    while (filled > 0 && alternatives[filled - 1].trimmed().isEmpty())
        --filled;
    QString cell = answer.trimmed();
    for (qsizetype i = 0; i < filled; ++i)
        cell += Separator + QLatin1Char(' ') + alternatives[i].trimmed();
    return cell;
}

PointText SplitPointText(const QString &cell)
{
    const QStringList parts = cell.split(Separator);
    PointText point{parts.first().trimmed(), {}};
    for (qsizetype i = 1; i < parts.size() && point.alternatives.size() < MaxAlternatives; ++i) {
        // The fourth field takes all that is left: "a~b~c~d~e~f" gives b, c, d and "e~f".
        const bool last = point.alternatives.size() == MaxAlternatives - 1;
        const QString part = last ? parts.mid(i).join(Separator) : parts[i];
        point.alternatives << part.trimmed();
    }
    while (!point.alternatives.isEmpty() && point.alternatives.last().isEmpty())
        point.alternatives.removeLast();
    return point;
}

QString LabelText(const QString &cell)
{
    return SplitPointText(cell).answer;
}

} // namespace activities::panel
