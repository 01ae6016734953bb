#pragma once
// The feedback-message functions of the activity pages (showMessage and its
// follow-ups, the start button and cssColors), appended to "plexonTab.js".

#include "page_text.h"

namespace pagekit {

// The script lines for the editor's messages in the generation mode.
// Throws formkit::Error when the message size is not a whole number.
QStringList MessageScript(const formkit::Form &form, PublishMode mode,
                          const PageTraits &traits = {});

} // namespace pagekit
