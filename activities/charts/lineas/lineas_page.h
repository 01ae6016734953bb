#pragma once
// Publishing the line and bar chart: its part of the shared generation flow
// and its page writers.

#include "pagekit/publish.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace activities::lineas {

// What the page shows of the editor: the labelled rows in order (point k is
// the k-th of them), the named series, every value of the table and the top
// of the axis, maxY (the largest of all 36 values, labelled or not, plus the
// axis step). Throws formkit::ConversionError for a value that is no whole
// number (a damaged project).
struct ChartData
{
    QList<int> rows;
    QStringList labels;
    QList<int> series; // the numbers (1 to 3) of the named series
    QStringList names; // the three names, empty when unnamed
    int values[4][13] = {};
    int maxY = 0;
};
ChartData ChartDataOf(const formkit::Form &form);

// Exercises 2 and 4 ("Pick the values", "Move the points and pick the values"): the learner
// picks the values in answer lists of the table, so the chart never prints them.
constexpr bool PicksValues(int exercise)
{
    return exercise == 2 || exercise == 4;
}

pagekit::PageType PageType();
// Publishes in the mode. A chart that could not be played to its end is
// refused with a message and the warning frame: series 1 unnamed, answer
// lists without the table that holds them, a value off the axis's steps,
// answer lists of more than 10,000 values.
bool GeneratePages(formkit::Form &form, pagekit::PublishMode mode);

QStringList PageHtmlLines(const pagekit::PageContext &context);
QStringList PageCssLines(const pagekit::PageContext &context);
// Throws formkit::Error when the SCORM pass score is no whole number.
QStringList SettingsScriptLines(const pagekit::PageContext &context);
QStringList GameScriptLines(const pagekit::PageContext &context, const QString &packagePath);

} // namespace activities::lineas
