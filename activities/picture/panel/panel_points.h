#pragma once
// A point of the graphic panel as its grid row keeps it: x, y and one text
// cell that holds the answer followed by each alternative as "~ " plus the
// alternative. Joining and splitting live together so that they stay inverse.

#include <QString>
#include <QStringList>

namespace activities::panel {

inline constexpr int MaxPoints = 50;
inline constexpr int MaxAlternatives = 4;
// The character that separates the alternatives in the text cell; the point
// dialog refuses it inside a text.
inline constexpr QChar Separator = QLatin1Char('~');

struct PointText
{
    QString answer;
    QStringList alternatives; // the non-empty ones, at most four
};

// The cell for an answer and its alternatives: each trimmed, the empty
// alternatives left out.
QString JoinPointText(const QString &answer, const QStringList &alternatives);
// The answer and alternatives of a cell, each trimmed; at most four
// alternatives, the fourth taking the rest of the cell.
PointText SplitPointText(const QString &cell);
// What the editor's label and the page show of a point: its answer.
QString LabelText(const QString &cell);

} // namespace activities::panel
