#pragma once
// Publishing the pie chart: its part of the shared generation flow and its
// page writers.

#include "pagekit/publish.h"

#include <QString>
#include <QStringList>

namespace activities::tartas {

pagekit::PageType PageType();
// Publishes in the mode. The names reach the table first; a chart without a
// named sector or with a total of 0, a value off the steps of the increment,
// or (where the learner paints) two sectors of one colour is refused with a
// message and the warning frame.
bool GeneratePages(formkit::Form &form, pagekit::PublishMode mode);

QStringList PageHtmlLines(const pagekit::PageContext &context);
QStringList PageCssLines(const pagekit::PageContext &context);
QStringList SettingsScriptLines(const pagekit::PageContext &context);
QStringList GameScriptLines(const pagekit::PageContext &context, const QString &packagePath);

// The angles where the unit arcs start and end, in radians as the settings
// script writes them: n arcs of step × 360 / total degrees each, summed in
// extended precision.
QStringList ArcAngles(int step, int total, bool ends);

} // namespace activities::tartas
