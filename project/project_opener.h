#pragma once

// Project opening: a project file back into a new editor of its type.
//
// Opening works in two halves. First everything that can be checked without
// touching the current activity is checked: the archive's whole directory
// (names, links, sizes), "parametros.cfg" and its records, the form name, and
// every stored value and rich text, which are restored into a scratch editor
// of the type. Any failure there ends the opening with a message, and the
// current activity, the working folder and the disk stay as they were. Only
// then does the new editor replace the current activity, the archive is
// unpacked into its own folder of the working folder, the media move into
// their key folders, the values are restored, the interface language of the
// file is chosen, the type's media steps run and the editor is shown as saved.
// While that second half lets the event loop run, the commands that could
// close or replace the editor are off.

#include "form_dump.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

namespace formkit {
class Form;
}

namespace project {

// Opens the project file at path; an empty path asks with the "Abrir" dialog.
void OpenProject(const QString &path);

// The name of the unpack folder of a project file: the file name less its
// last four characters, sanitised; "proxecto" when that leaves nothing usable
// (empty, starting with "."), and followed by "_" when it would be a name the
// working folder uses itself.
QString UnpackFolderName(const QString &projectPath);

// Moves every "#key#file" and "#key#sub#file" file directly in
// <ProgramFolder>Temp/<folderName> to <key>/file or <key>/<sub>/file there.
// Names that are not of that form, or whose parts are empty, "." or "..", stay
// where they are.
void RestoreProjectMedia(const QString &folderName);

// What restoring remembers for the steps that follow.
struct RestoredProject
{
    QString versionText;  // value of "Ver"
    QString packageTheme; // value of "ComboTemaTXT"
    QString webTheme;     // value of "ListaTemasTXT"
    QString languageLetter;
    // Lines (1-based) whose value the control could not take (a word where a
    // number, an index or a colour belongs); the control keeps its value.
    QList<int> skippedLines;
};

// Restores the records of content into editor by component name: every
// stored value, the theme-index rule of version 7 files, the rich texts from
// richTexts (archive name to content; a missing one empties the control whose
// line names it, and one that no line names still goes into its control), the
// names older editors wrote, and the theme texts of the package and web-space
// editors. The language line is only remembered. A value the control cannot
// take is skipped and its line listed; throws formkit::Error naming the record
// that cannot be restored otherwise (a grid cell outside the grid, a rich text
// that is none).
// The edits the type's opening steps re-point (its media fields) take their stored value
// (AsStored), the value re-pointed into an unpack folder that holds the project's files
// (Repointed), or are left as the editor has them (Left: the files are not unpacked yet, and a
// handler of the edit would look for a picture that is not there).
struct MediaEdits
{
    enum class Take { AsStored, Repointed, Left };
    Take take = Take::AsStored;
    QString unpackFolder = {};
};
RestoredProject RestoreValues(formkit::Form &editor, const QString &typeCode,
                              const ProjectFileContent &content,
                              const QMap<QString, QByteArray> &richTexts,
                              const MediaEdits &mediaEdits = {});

// Connects project saving and opening to the program: types without an editor
// of their own save through SaveEditorProject, and the main window's open,
// drop and recent-project commands open through OpenProject (at once when the
// main window exists, else as soon as the event loop runs).
void InstallProjectFile();

} // namespace project
