#pragma once
// "plexonScorm.js": the page's load and leave handlers and its SCORM 1.2
// run-time reporting.

#include "page_text.h"

namespace pagekit {

// The script's lines for a type's pages, credit line first.
QStringList ScormScriptLines(const PageTraits &traits);
// Writes context.folder + "plexonScorm.js". Throws formkit::Error when the
// file cannot be written.
void WriteScormScript(const PageContext &context);

} // namespace pagekit
