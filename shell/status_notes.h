#pragma once

// Panel 1 of the main window's status bar, for code that knows no main window
// (publishing, saving): what the last command did. Nothing happens while there
// is no main window.

#include <QString>

namespace shell {

// What the last command did (a save's time, where a page was published).
void SetStatusNote(const QString &text);
// A page published into a folder: the panel says where it is ("MCreado01" and
// the page's path), whether or not a browser shows it.
void NotePublishedPage(const QString &page);
// A publication the teacher declined: the panel says that nothing was
// published, in place of what an earlier publication made.
void NoteNothingPublished();

} // namespace shell
