#pragma once
// Copies of the statement and feedback-message sounds and of each item's
// media into a page's media folder, where the page finds them by file name.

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

// One file an item of a page brings into the media folder: a sound or video
// copied as it is, or a picture shrunk to fit maxWidth x maxHeight.
struct ItemMedia
{
    QString source;
    QString target;
    bool picture = false;
    int maxWidth = 0;
    int maxHeight = 0;
};
// Copies them all on all cores, the pictures with shell::FitPicturesInto.
// Where two files have one target, the later one in the list stays. A sound
// that cannot be copied is skipped; a picture that cannot be read or written
// throws formkit::Error once all are done.
void CopyItemMedia(const QList<ItemMedia> &files);

} // namespace pagekit
