#pragma once

// The main window's shared file dialogs ("Abrir", "Gravar", "AbreJPG", ...),
// each with its filter, multi-select and overwrite settings and the state it
// keeps between uses (initial folder, last file name). Editors run them by name.

#include "formkit/services.h"
#include "publish_mode.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace shell {

// The dialog of that name (exact name as the main window declares it), its
// filter in the interface language of the moment. Throws formkit::Error for an unknown name, a programming mistake.
formkit::FileDialog &MainFileDialog(const QString &name);

// Runs the named dialog through the dialog service; false when cancelled.
bool RunMainFileDialog(const QString &name);

// Files one run of a declared open dialog takes besides those of its own kind:
// its first filter entry also lists patterns (a whole name such as "index.php",
// or "*.ext"), and a chosen file they match is taken only when accept takes it;
// one it refuses is refused as a file of another kind.
struct AlsoTaken
{
    QStringList patterns;
    std::function<bool(const QString &file)> accept;
};
bool RunMainFileDialog(const QString &name, const AlsoTaken &also);
// The same, opened for this run on startAt with nothing selected but startAt
// itself: a file that exists is shown in its folder and selected, a folder
// that exists is shown, and otherwise the dialog's own folder is; a cancelled
// run leaves the dialog's own folder and name as they were.
bool RunMainFileDialog(const QString &name, const AlsoTaken &also, const QString &startAt);

// Runs "GardaZIP" for a package of the mode: it proposes pageName + "-scorm.zip"
// or "-moodle.zip", so that one mode never offers the other's package (just
// made) to be replaced; a file that exists is replaced only after the dialog's
// question. False when cancelled; the choice is the dialog's fileName.
bool RunPackageDialog(PublishMode mode, const QString &pageName);

// The folder of a project just opened or saved: the project, save and
// publishing dialogs that have no folder of their own start there.
void NoteProjectFolder(const QString &projectFile);

// Names of the dialogs whose initial folder comes from the settings lines
// "JPG:", "AU:", "PLX:" and "HTML:".
QStringList PictureDialogNames(); // AbreJPG, AbreJPGMulti, AbreJpgPng, AbreJPGpngMulti, AbreVarios
QStringList SoundDialogNames();   // AbreMp3, AbreOgg
QStringList ProjectDialogNames(); // Abrir, Gravar
QStringList PageDialogNames();    // AbreHTM, GravarHtml

// Every dialog name, in the order the main window declares them.
QStringList MainFileDialogNames();

// Makes folder (trimmed) the initial folder of the named dialogs when it is
// not empty and names an existing folder; otherwise the dialogs keep theirs.
// True when the folder was taken.
bool ApplyStartFolder(const QStringList &names, const QString &folder);
// Empties the initial folder of every dialog that takes one from the settings.
void ClearStartFolders();

// A declared filter with its descriptions in the interface language: a
// description that is a word (not a format name) is replaced by its text
// ("Plexon actividades|*.plx" gives "Actividades de Plexon|*.plx" in
// Galician); without a text it stays as declared.
QString LocalisedFilter(const QString &pairs);

// A filter as the main window declares it ("Audio (*.mp3)|*.mp3; *.MP3",
// description and pattern list in turns) as a Qt filter text
// ("Audio (*.mp3 *.MP3)", entries joined by ";;"). "*.*" stands for every file.
QString QtFileFilter(const QString &pairs);

} // namespace shell
