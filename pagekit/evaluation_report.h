#pragma once
// The evaluation report of a Moodle package: the folder "avalia" beside the
// page, whose page asks the platform for the learners' attempts and shows them.

#include "page_text.h"

namespace pagekit {

// Writes into reportFolder (ending in "/", already created) the folder
// "images" with the report's pictures (a picture that cannot be copied is
// skipped), then "avalia.css", "avalia.htm" and "avalia.js". packageName is
// the package path without its extension; moodleActivityId the id of this
// generation. Throws formkit::Error when a report file cannot be written.
void WriteEvaluationReport(const formkit::Form &form, const QString &reportFolder,
                           const QString &packageName, const QString &moodleActivityId);

// What the report of an activity package does otherwise: it asks for the
// package's records ("PAQ") and names each of its activities.
struct PackageReport
{
    QString title;              // the page title, plain text
    QStringList activityNames;  // in the package's order
    QString libraries;          // folder of jQuery, relative to the report
    // The report of the package's own server ("informe.php", read from
    // "../php/plexonXML.php" once the users site has let the user in),
    // headed by phpHead; else the platform's ("avalia.htm").
    bool server = false;
    QStringList phpHead;
    // The platform's records type of the package: "PAQ" when empty (a web
    // space asks for its packages' records as "EW").
    QString type;
};
void WriteEvaluationReport(const QString &reportFolder, const QString &packageName,
                           const QString &moodleActivityId, const PackageReport &package);

// What every report page shares: the fading box that shows a table of runs
// (showTooltip(content, event), hideTooltip(); jQuery), the stylesheet and
// the pictures of the states and table (copied into imagesFolder, ending in
// "/"; one that cannot be copied is skipped).
QString ReportTooltipScript(int maxWidth);
QStringList ReportCssLines();
void CopyReportPictures(const QString &imagesFolder);

} // namespace pagekit
