#include "panel_points.h"

namespace activities::panel {

QString JoinPointText(const QString &answer, const QStringList &alternatives)
{
    QString cell = answer.trimmed();
    for (const QString &alternative : alternatives)
        if (const QString text = alternative.trimmed(); !text.isEmpty())
            cell += Separator + QLatin1Char(' ') + text;
    return cell;
}

PointText SplitPointText(const QString &cell)
{
    const QStringList parts = cell.split(Separator);
    PointText point{parts.first().trimmed(), {}};
    for (qsizetype i = 1; i < parts.size() && point.alternatives.size() < MaxAlternatives; ++i) {
        const bool last = point.alternatives.size() == MaxAlternatives - 1;
        const QString part = last ? parts.mid(i).join(Separator) : parts[i];
        if (const QString text = part.trimmed(); !text.isEmpty())
            point.alternatives << text;
    }
    return point;
}

QString LabelText(const QString &cell)
{
    return SplitPointText(cell).answer;
}

} // namespace activities::panel
