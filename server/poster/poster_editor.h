#pragma once

// The poster editor "SPosterW": the pages, viewer, users folder and output
// (tab ContidoInicial), who gets a board (XUser) and the board's tools,
// initial background, limits and dialog texts (aTraballo).

#include <QString>

namespace formkit {
class Form;
}

namespace server::poster {

// Creates the editor form with every component, its creation steps done.
formkit::Form *CreateEditor();
// What the form does each time it is shown (also after a project was opened):
// the page colour from ComodinPaxina, the first tab, the group list from its
// hidden mirror and the group controls of the chosen mode.
void ShowForm(formkit::Form &form);
// The project save: the statement, then FondoPaxina, editFileThumb and
// backImage under "#imaPoster#".
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);

// The work-area background picture chosen: the reduction size is capped at
// the picture's size. An emptied field changes nothing.
void BackImageChange(formkit::Form &form);

// The audience tab entered: the pupils read again from the users site; with
// no users folder the first tab comes back with the message "EscribaDatos".
void ReadPupils(formkit::Form &form);
// The pupil entries of the users site chosen in DirectorioUsuarios (sorted);
// empty when it has none or cannot be read.
QStringList UsersSitePupils(const formkit::Form &form);
// The mode chosen: the group controls are shown in mode 2 only.
void TipoGrupoClick(formkit::Form &form);
// A new group, which becomes the selected one.
void NewGroup(formkit::Form &form);
// The ticked pupils join the selected group (a group "#01" is made for an
// empty list) and are unticked.
void AddTickedPupils(formkit::Form &form);
// A line of the group list clicked: its group becomes the selected one.
void SelectGroupLine(formkit::Form &form);
// The selected line removed: a member at once, a group with its members after
// the author agrees; with nothing selected the message "MPa3".
void RemoveGroupLine(formkit::Form &form);

// The group list's lines (as they stand in the list box).
QStringList GroupLines(const formkit::Form &form);

} // namespace server::poster
