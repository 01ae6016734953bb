#pragma once
// "plexonTab.js": the page start, the check button, the statement sound, the
// one-second scoreboard, the shared random order and deal (evenOrder,
// evenShuffle, mixedOrder), then the canvas helpers and the message functions.

#include "page_text.h"

namespace pagekit {

// The script's lines for the editor, credit line first.
QStringList TabScriptLines(const PageContext &context);
// Writes context.folder + "plexonTab.js". Throws formkit::Error when the
// file cannot be written or the editor's message size is not a number.
void WriteTabScript(const PageContext &context);

} // namespace pagekit
