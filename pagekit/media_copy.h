#pragma once
// Copies of the statement and feedback-message sounds into a page's media
// folder, where the page's audio elements find them by file name.

#include "page_text.h"

namespace pagekit {

// The sound fields of the messages a type's pages sound and the statement's,
// in copy order (a later file of the same name replaces an earlier one).
QStringList MessageMediaFields(const PageTraits &traits);
// Copies each non-empty sound field's file into mediaFolder (ending in "/")
// under its file-name part, replacing a file of that name. A copy that fails
// is skipped silently: the page then simply has no such sound.
void CopyMessageMedia(const formkit::Form &form, const QString &mediaFolder,
                      const PageTraits &traits = {});
// The same for the statement sound only (multimedia pages).
void CopyStatementSound(const formkit::Form &form, const QString &mediaFolder);

} // namespace pagekit
