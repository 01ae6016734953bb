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

} // namespace pagekit
