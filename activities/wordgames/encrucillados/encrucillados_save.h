#pragma once
// Saving a crossword as a project file: the word list brought up to date
// with the grid, the statement, and every sound and clue picture under the
// archive names project opening re-points ("#cwSon#", "#cwIma#").

#include <QString>
#include <QStringList>

namespace formkit {
class Form;
}

namespace activities::encrucillados {

// The media of the editor as parallel lists of source paths and archive
// names, in the order they are archived (statement excluded).
void ListProjectMedia(const formkit::Form &editor, QStringList &sourcePaths,
                      QStringList &archiveNames);

// The save and save-as commands ("S" for save as).
void SaveProjectMedia(formkit::Form &editor, const QString &saveAs);

} // namespace activities::encrucillados
