#pragma once

// The file manager tool of the class desktop: a published file exchange page
// copied into the site as R/X and adapted to the desktop's users (its
// handlers take the session user from the desktop's database), with the
// text editor page inside it when that tool is on.

#include <QString>

namespace formkit {
class Form;
}

namespace desktop {

// X: the file manager's folder in the site; empty without a linked page.
QString FileManagerFolder(const formkit::Form &form);
// W: the name of the linked page's work folder below plexonWorkFiles, as its
// php/cfg.php names it (the file exchange gives it a token, so it is not X);
// X when the page names none.
QString FileManagerWork(const formkit::Form &form);
// The text editor's locale for the interface language ("gl-ES", ...).
QString EditorLocale();

// A script object of the texts that say why the server stored no text file of
// the text editor or the whiteboard, by the reason it answers ("quota",
// "entries", "full", "damaged").
QString TextRefusalsScript();

// Copies and adapts the linked file exchange page into root (ending in "/");
// nothing without the file manager option or a linked page.
void WriteFileManager(const formkit::Form &form, const QString &root);

} // namespace desktop
