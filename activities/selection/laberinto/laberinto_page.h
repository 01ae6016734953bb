#pragma once
// Publishing the maze: its part of the shared generation flow and its page
// writers.

#include "pagekit/publish.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace activities::laberinto {

// One cell of the maze with a role, as the page shows it.
struct MazeCell
{
    int column = 0;
    int row = 0;
    int number = 0; // the order number, or below 1 for a wrong cell
    QString role;
};

// The cells with a role, column by column (rows within a column). Throws
// formkit::ConversionError for a role that is no number.
QList<MazeCell> RoleCells(const formkit::Form &form);
// The path: for each order number 1 to the highest, the position "c" +
// "plx" + "r" of the last cell in the scan with that number (numbers
// without a cell left out).
QStringList PathPositions(const formkit::Form &form);
// The number of path cells the learner has to find: in the ordered mode those
// not shown as found from the outset; in the free mode one check.
int SuccessesMax(const formkit::Form &form);
// Why the maze could never be finished, or empty when it can: the path must
// be numbered 1 to H, each number on one cell, H below 400, and leave at
// least one cell to click. Throws formkit::ConversionError for a role that
// is no number.
QString PathProblem(const formkit::Form &form);

pagekit::PageType PageType();
// Publishes in the mode. A maze without a path cell, with a path that could
// never be finished, or with a damaged role is refused with a message and
// the warning frame on the grid, before anything is written.
bool GeneratePages(formkit::Form &form, pagekit::PublishMode mode);

QStringList PageHtmlLines(const pagekit::PageContext &context);
QStringList PageCssLines(const pagekit::PageContext &context);
QStringList SettingsScriptLines(const pagekit::PageContext &context);
QStringList GameScriptLines(const pagekit::PageContext &context, const QString &packagePath);

} // namespace activities::laberinto
