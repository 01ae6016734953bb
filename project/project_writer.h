#pragma once

// The project writer: the editor's form dump, the files it lists and the
// archive, with the save dialog when the activity has no file yet.

#include <QString>
#include <QStringList>

namespace formkit {
class Form;
}

namespace project {

// Working folder names under the program folder's "Temp".
inline const QString StagingFolderName = QStringLiteral("tmpFilesPLX");

// Writes the project of editor: "parametros.cfg" first, then every listed file
// under its archive name, in list order, each pair of file and name once (a
// file listed under two names is written under both). Asks for a file with the
// "Gravar" dialog when the activity has never been saved or saveAs is not
// empty; the file name part of the choice is sanitised, and when that changes
// the name of a file that exists, the author is asked before it is replaced. A
// listed file that is missing is reported by the name the author knows it by
// before the dialog, and nothing is written.
// The file is replaced only once the new archive is complete. On success the
// saved flag is 1, the status text names the file and it heads the recent
// list; on failure or cancel all of them stay, and a failure is reported. The
// files are staged in the working folder's staging folder, which is removed
// when the save ends, however it ends. True when the file was written.
bool WriteProjectArchive(formkit::Form &editor, const QStringList &sourcePaths,
                         const QStringList &archiveNames, const QString &saveAs);

// The save routine of an editor with no media of its own (the empty editor of
// a type whose editor is not built yet): its rich texts into the working
// folder, then the project.
void SaveEditorProject(formkit::Form &editor, const QString &saveAs);

// The rich-text files of an editor, as the opener loads them: "enunciado.rtf"
// from a statement frame, "richEdit1.rtf" from a second statement frame and
// "T1.rtf" to "T4.rtf" from the rich-text controls Texto1 to Texto4. Writes
// each into folder and returns their paths and archive names.
void WriteRichTexts(const formkit::Form &editor, const QString &folder, QStringList &sourcePaths,
                    QStringList &archiveNames);

// A save looks once a session whether its folder is among published sites. The folders found
// without one are looked at again after this program publishes anything (called as a
// publication starts): that publication may have put a site there.
void ForgetFoldersWithoutSites();

} // namespace project
