#pragma once

#include <QStringList>

namespace formkit {
class Form;
}

namespace pages::libro {

// Every file the book uses with its archive name "#fileLibro#" + the slot's
// prefix + the file name (no prefix twice), in page order, then the book's
// own pictures. Two different files that would share an archive name are
// told apart by a copy under a free name, which the editor then points at.
void AppendProjectMedia(formkit::Form &form, QStringList &sourcePaths, QStringList &archiveNames);
// Saves the book as a project file ("S" for save as).
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);

} // namespace pages::libro
