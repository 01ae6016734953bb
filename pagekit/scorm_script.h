#pragma once
// "plexonScorm.js": the page's load and leave handlers and its SCORM 1.2
// run-time reporting.

#include "page_text.h"

namespace pagekit {

// The script's lines for an editor family, credit line first.
QStringList ScormScriptLines(Family family);
// Writes context.folder + "plexonScorm.js". Throws formkit::Error when the
// file cannot be written.
void WriteScormScript(const PageContext &context);

} // namespace pagekit
