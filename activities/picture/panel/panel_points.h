#pragma once
// A point of the graphic panel as its grid row keeps it: x, y and one text
// cell that holds the answer followed by each alternative as "~ " plus the
// alternative. An empty field before a filled one keeps its "~ ", so every
// alternative opens again in the field it was typed in. Joining and splitting
// live together so that they stay inverse.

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
    // By field, at most four; an empty one stands where the author left a
    // field empty before a filled one, and none follows the last filled one.
    QStringList alternatives;
};

// The cell for an answer and its alternatives by field: each trimmed, the
// empty ones after the last filled one left out.
QString JoinPointText(const QString &answer, const QStringList &alternatives);
// The answer and alternatives of a cell, each trimmed and in its field; at
// most four alternatives, the fourth taking the rest of the cell.
PointText SplitPointText(const QString &cell);
// What the editor's label and the page show of a point: its answer.
QString LabelText(const QString &cell);

} // namespace activities::panel
