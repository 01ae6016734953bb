#pragma once

// What opening a project does per activity type once every component value is
// restored: re-point the editor's media references into the unpack folder,
// re-point the feedback-message and statement sounds, adjust a few components
// and call the editor's refresh routines. Kept as tables, one row per type.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

namespace formkit {
class Form;
}

namespace project {

// Runs the media and refresh steps of typeCode on the restored editor, then
// gives an editor with a users folder (DirectorioUsuarios) the folder its
// hidden copy ChivataDirectorioUsuarios kept, whatever the type.
// unpackFolder has no trailing "/". A code without steps does nothing else.
// The project's version text (the value of its "Ver" line, which decides
// whether an old test project's answer separators are converted) is read from
// the unpack folder's "parametros.cfg". A picture that a step has to read and
// cannot raises formkit::Error, which ends the opening.
void RunTypeMediaSteps(formkit::Form &editor, const QString &typeCode, const QString &unpackFolder);
// The same with the version text given by the caller.
void RunTypeMediaSteps(formkit::Form &editor, const QString &typeCode, const QString &unpackFolder,
                       const QString &versionText);
// The value an edit that typeCode's opening steps re-point takes in the project unpacked into
// unpackFolder, by the steps' own rule, so that opening can give it to the edit at once and no
// handler of the edit ever sees the path the project was saved with; nullopt for an edit no
// step re-points on its own (or one whose value the rule keeps).
std::optional<QString> RepointedEditValue(const QString &typeCode, const QString &name,
                                          const QString &value, const QString &unpackFolder);
// The edits typeCode's opening steps re-point as files under key, in step order: the fields
// whose files the project must hold under that key.
QStringList EditsRepointedUnder(const QString &typeCode, const QString &key);
// Whether typeCode's opening steps re-point the edit of that name on their own.
bool RepointsEdit(const QString &typeCode, const QString &name);

// The users folder the restored editor names when no folder of that path is on this machine (the
// class's folder moved or deleted since the project was saved); empty otherwise.
QString MissingUsersFolder(const formkit::Form &editor);

// Re-points the editor's message-sound and statement-sound edits (found by
// name) into folder, which ends with "/".
void RestoreMessageSounds(formkit::Form &editor, const QString &folder);

// The value of the last "Ver" line of <unpackFolder>/parametros.cfg; empty
// when the file or the line is missing.
QString ProjectVersionText(const QString &unpackFolder);

// True for the types whose descriptor has opening steps.
bool HasTypeMediaSteps(const QString &typeCode);
QStringList TypeCodesWithMediaSteps();

// Refresh routines: routines of an editor that redraw previews and enable
// controls from the restored values. Each editor registers its own under the
// names the opening steps call, for its form name ("APuzleW"). A routine the
// editor has not registered is skipped. A few routines receive a value:
//   "PreviewPicturePath" (APuzleW)  the path of the 240 x 240 preview copy;
//   "LastThemeIndex" (APaqueteW)     the restored ComboTema item index;
//   "PanelFrases1SelectCell" (MGaleriaW) the cell QPoint(column 0, row 1).
using RefreshRoutine = std::function<void(formkit::Form &editor, const QVariant &value)>;
void RegisterRefresh(const QString &formName, const QString &routineName,
                     std::function<void(formkit::Form &editor)> routine);
void RegisterRefreshWithValue(const QString &formName, const QString &routineName,
                              RefreshRoutine routine);
void UnregisterRefresh(const QString &formName, const QString &routineName);
void ClearRefreshRoutines(const QString &formName);

// One refresh call of the last RunTypeMediaSteps, in call order; ran is false
// when the editor had not registered the routine.
struct RefreshCall
{
    QString formName;
    QString routine;
    QVariant value;
    bool ran = false;
};
const std::vector<RefreshCall> &LastRefreshCalls();

} // namespace project
