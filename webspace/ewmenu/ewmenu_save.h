#pragma once
// Saving a web space as a project: the start content's files and folders,
// the backgrounds, and the files, pages and server pages of both menus go
// into the archive beside the editor's values, under the names project
// opening re-points the editor's paths from.

#include <QStringList>

namespace formkit {
class Form;
}

namespace webspace::ewmenu {

// The name under which a linked folder is copied, everywhere it is copied
// (the project, the site) and addressed: for a page of a copied folder
// (kind 4) the sanitised name of the folder that holds it, for a server page
// (kind 5) the folder's own last part. Empty for anything else.
QString CopiedFolderName(int kind, const QString &content);
// The folder a kind-4 or kind-5 content names.
QString LinkedFolder(int kind, const QString &content);

// The source paths and their archive names, in the order they are stored.
void ListProjectMedia(formkit::Form &form, QStringList &sources, QStringList &names);
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);

} // namespace webspace::ewmenu
