#pragma once
// The classification editor: up to six groups (a name, a picture with its
// description, MP3 and Ogg sounds) and up to 49 items, each put in one group
// and shown to the learner as a text, a picture, a sound or a video, with an
// error text of its own and an information text. Everything the project
// keeps lives in the form's components; the two grids' columns are below.

#include "activities/common/activity_controls.h"
#include "formkit/form.h"

#include <QList>
#include <QString>
#include <QStringList>

class QShowEvent;

namespace formkit {
class StringGrid;
}

namespace activities {

namespace clasifi {

// The group grid "panelCriterios": the heading row and six group rows.
inline constexpr int GroupGridRows = 7;
inline constexpr int LastGroupRow = GroupGridRows - 1;
inline constexpr int GroupColumns = 6;
inline constexpr int GroupNumber = 0; // "1" to "6", always written
inline constexpr int GroupName = 1;
inline constexpr int GroupPicture = 2;
inline constexpr int GroupMp3 = 3;
inline constexpr int GroupOgg = 4;
inline constexpr int GroupAlt = 5;

// The item grid "PanelPalabras": the heading row and 49 item rows.
inline constexpr int ItemGridRows = 50;
inline constexpr int LastItemRow = ItemGridRows - 1;
inline constexpr int ItemColumns = 10;
inline constexpr int ItemGroup = 0; // the row of its group in the group grid
inline constexpr int ItemText = 1;
inline constexpr int ItemPicture = 2;
inline constexpr int ItemMp3 = 3;
inline constexpr int ItemOgg = 4;
inline constexpr int ItemError = 5;
inline constexpr int ItemMp4 = 6;
inline constexpr int ItemOgv = 7;
inline constexpr int ItemAlt = 8;
inline constexpr int ItemInfo = 9;

// A group row holds a name, a picture or a sound (a description alone is none).
bool IsGroupRow(const formkit::Form &form, int row);
// The group rows in grid order.
QList<int> GroupRows(const formkit::Form &form);
// An item row of the page: a group number and a text, picture or sound (a
// row with only a video shows nothing and is left out).
bool IsItemRow(const formkit::Form &form, int row);
// The item rows in grid order.
QList<int> ItemRows(const formkit::Form &form);
// The item rows whose group number names no group row: the page could never
// take such an item, so publishing refuses them.
QList<int> ItemsWithoutGroup(const formkit::Form &form);

// Deletes group row of the group grid: refused (false) while an item still
// names it. Otherwise the later groups move up whole, the items of those
// groups follow their group's number, and column 0 is numbered again.
bool DeleteGroup(formkit::StringGrid &groups, formkit::StringGrid &items, int row);

// The media a classification archives with its project, after the statement
// file: the message and statement sounds, the groups' pictures and sounds,
// then every item row's picture, sounds and videos.
void AppendProjectMedia(const formkit::Form &form, QStringList &sourcePaths,
                        QStringList &archiveNames);
// Saves the classification as a project file ("S" for save as).
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);

// What this editor has of the shared editor controls.
const ActivityEditorOptions &ControlOptions();

} // namespace clasifi

class TAClasifiW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TAClasifiW(QWidget *parent = nullptr);

    formkit::StringGrid *panelCriterios() const { return m_groups; }
    formkit::StringGrid *PanelPalabras() const { return m_items; }

    void FormShow();
    // Shows the item grid and its companions when a group exists; with
    // hideFirst they are hidden first (the group dialog's accept).
    void ShowItemList(bool hideFirst);
    void panelCriteriosDblClick();
    void PanelPalabrasDblClick();
    void PalabraBorrarClick();
    void PalBorr1Click();
    // One button of an option group chosen (raised), the others flat.
    void chooseButton(const QString &chosen, const QStringList &group);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildContent();
    // The grids' headings and the group numbers of column 0.
    void writeHeadings();
    void setUpGrid(formkit::StringGrid *grid, int columns, int rows, const int *widths);
    formkit::StringGrid *m_groups = nullptr;
    formkit::StringGrid *m_items = nullptr;
};

} // namespace activities
