#pragma once

// The rich-text toolbar of the server pages that offer CKEditor (the form
// designer's paragraphs, the photo wall): a one-column grid "CKEditorTabla"
// of 51 rows owned by the editor, row 0 the editor's height in pixels and
// rows 1 to 50 one toolbar button each ("1" shown, "0" hidden) in the fixed
// order of CkToolbarButtons(); the dialog TcfgCKEditorW that edits it; and
// the toolbar the pages give CKEditor, built from it.

#include "shell/modal_form.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace formkit {
class StringGrid;
}

namespace server {

inline constexpr int CkButtonCount = 50;
inline constexpr int CkGroupCount = 10;

struct CkGroup
{
    const char *box;      // the group box
    const char *check;    // its check box, which sets all of the group's buttons
    const char *toolbar;  // CKEditor's toolbar group
    const char *key;      // caption
};
struct CkButton
{
    const char *check;   // the check box of the button
    int group;           // index into CkGroups()
    const char *item;    // CKEditor's toolbar item
    bool separatorBefore;
    const char *key;     // caption
};
const std::array<CkGroup, CkGroupCount> &CkGroups();
// Row r of the grid (1..50) is CkToolbarButtons()[r - 1].
const std::array<CkButton, CkButtonCount> &CkToolbarButtons();

// Fills a new editor's grid: height "100" and every button shown.
void FillDefaultToolbar(formkit::StringGrid &grid);

// A toolbar group of the pages: its name and its items, a separator "-"
// before the items the table marks. Groups without a shown button are left out.
struct CkToolbarGroup
{
    QString name;
    QStringList items;
};
QList<CkToolbarGroup> CkToolbar(const formkit::StringGrid &grid);
// The toolbar as the configuration of CKEDITOR.replace:
//     toolbar: [{name: "clipboard", items: ["Cut", "-", "Undo"]}, ...],
//     toolbarGroups: [{name: "clipboard"}, ...]
// Only rows that are exactly "1" show their button.
QString CkToolbarConfig(const formkit::StringGrid &grid);
// Row 0 as a height in pixels; 100 when it holds no number in 1..5000.
int CkEditorHeight(const formkit::StringGrid &grid);

// The dialog on an editor's toolbar grid.
class TcfgCKEditorW : public shell::ModalForm
{
    Q_OBJECT
public:
    TcfgCKEditorW(formkit::Form &caller, formkit::StringGrid &grid);

    formkit::Form &CallerForm;
    formkit::StringGrid &TargetGrid;

    // Height and every button box from the grid (a box is unchecked only for
    // a row that is exactly "0"); the group boxes stay checked.
    void LoadFromGrid();
    // Every row "1", row 0 the height, then "0" for every unchecked box; closes.
    void PalabraAceptarClick();
    // Closes; the grid stays as it was.
    void PalabraCancelarClick();
};

// Opens the dialog modally on grid (the caller's "CKEditorTabla").
void OpenToolbarDialog(formkit::Form &caller, formkit::StringGrid &grid);

} // namespace server
