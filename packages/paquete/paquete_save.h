#pragma once
// Saving a package as a project: the activities' folders, the background
// picture, the menus' files and folders and the video or sound go into the
// archive beside the editor's values.

#include <QStringList>

namespace formkit {
class Form;
}

namespace packages::paquete {

// The source paths and their archive names, in the order they are stored.
void ListProjectMedia(formkit::Form &form, QStringList &sources, QStringList &names);
// saveAs: "S" for save as, the empty text for save.
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);

} // namespace packages::paquete
