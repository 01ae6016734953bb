/*
 * Builds the classification editor from a table of controls and keeps the rules of its two grids,
 * groups and items. The grids themselves are the data: an item belongs to a group by carrying that
 * group's row number as text, so the queries read the cells afresh, and deleting a group has to
 * renumber the items. The constructor makes the shared activity controls, then the content, then
 * the headings, because the headings need the grid pointers that building the content sets. A show
 * that the program causes refreshes the controls and reveals the item list once a group is filled.
 * Double clicks open the entry dialogs, which write into the same grids.
 */
#include "clasifi_editor.h"

#include "activities/common/activity_controls.h"
#include "activities/common/item_grid.h"
#include "clasifi_dialogs.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/grids.h"
#include "shell/language.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>

namespace activities {

using formkit::Kind;

namespace clasifi {

namespace {

// Gives null when the form has no such grid, which the row tests below treat as "not filled".
const formkit::StringGrid *grid(const formkit::Form &form, const char *name)
{
    return form.find<formkit::StringGrid>(QString::fromLatin1(name));
}

} // namespace

// A group counts once a cell from GroupName to GroupOgg holds text. The number cell is left out on
// purpose: writeHeadings numbers every group row, so testing it would make empty rows count. The
// range test comes before any cell is read, because ItemsWithoutGroup passes in whatever number an
// item carries, for example 0 or 999.
bool IsGroupRow(const formkit::Form &form, int row)
{
    const formkit::StringGrid *groups = grid(form, "panelCriterios");
    if (!groups || row < 1 || row > LastGroupRow)
        return false;
    for (int column = GroupName; column <= GroupOgg; ++column)
        if (!groups->cell(column, row).isEmpty())
            return true;
    return false;
}

// The filled rows in ascending order, gaps kept: with rows 1 and 3 filled and row 2 empty the
// result is 1, 3. The values are grid rows, which are also the group numbers, not positions in the
// list.
QList<int> GroupRows(const formkit::Form &form)
{
    QList<int> rows;
    for (int row = 1; row <= LastGroupRow; ++row)
        if (IsGroupRow(form, row))
            rows << row;
    return rows;
}

// An item needs both a group cell that isn't empty and some content from ItemText to ItemOgg.
// Whether the group cell names a filled group isn't tested here; ItemsWithoutGroup does that.
bool IsItemRow(const formkit::Form &form, int row)
{
    const formkit::StringGrid *items = grid(form, "PanelPalabras");
    if (!items || row < 1 || row > LastItemRow || items->cell(ItemGroup, row).isEmpty())
        return false;
    for (int column = ItemText; column <= ItemOgg; ++column)
        if (!items->cell(column, row).isEmpty())
            return true;
    return false;
}

QList<int> ItemRows(const formkit::Form &form)
{
    QList<int> rows;
    for (int row = 1; row <= LastItemRow; ++row)
        if (IsItemRow(form, row))
            rows << row;
    return rows;
}

// Lists the filled items whose group cell isn't a number or points at a row that is no filled
// group. With group 3 empty, an item marked "3" is listed, and so is one marked "x".
QList<int> ItemsWithoutGroup(const formkit::Form &form)
{
    // No null test is needed: without the grid IsItemRow is false for each row, so the loop that
    // reads the cells never runs.
    const formkit::StringGrid *items = grid(form, "PanelPalabras");
    QList<int> rows;
    for (const int row : ItemRows(form)) {
        bool ok = false;
        const int group = items->cell(ItemGroup, row).toInt(&ok);
        if (!ok || !IsGroupRow(form, group))
            rows << row;
    }
    return rows;
}

// Removes a group row that no item uses and closes the gap in both grids. It returns false, with
// nothing changed, when the row is out of range or an item still carries its number; both tests
// come before the first write. Deleting row 2 turns an item's "3" into "2" while group row 3 moves
// up to row 2, so the item keeps its group.
bool DeleteGroup(formkit::StringGrid &groups, formkit::StringGrid &items, int row)
{
    if (row < 1 || row > LastGroupRow)
        return false;
    const QString number = groups.cell(GroupNumber, row);
    // Compares with the number cell's text and looks at the group cell alone, so an item row that
    // has a group number but no content yet also blocks the deletion.
    for (int item = 1; item <= LastItemRow; ++item)
        if (!number.isEmpty() && items.cell(ItemGroup, item) == number)
            return false;
    // The items of the later groups follow their group up.
    for (int item = 1; item <= LastItemRow; ++item) {
        // A cell that is empty or no number fails the conversion and stays as it is. Numbers below
        // the deleted row stay too, since those groups don't move.
        bool ok = false;
        const int group = items.cell(ItemGroup, item).toInt(&ok);
        if (ok && group > row)
            items.setCell(ItemGroup, item, QString::number(group - 1));
    }
    // The row leaves the grid and every later row moves up whole, filled or
    // not, so that each group keeps the number its items were given.
    for (int at = row; at < LastGroupRow; ++at)
        for (int column = 0; column < GroupColumns; ++column)
            groups.setCell(column, at, groups.cell(column, at + 1));
    // The last row has no row below it to copy from; without this it would remain as a duplicate
    // of the row now above it.
    for (int column = 0; column < GroupColumns; ++column)
        groups.setCell(column, LastGroupRow, QString());
    // The copying moved the number cells along with the rest, so after deleting row 2 that row
    // would read "3". Writing them again makes each number equal its row once more, which the item
    // cells rely on.
    for (int at = 1; at <= LastGroupRow; ++at)
        groups.setCell(GroupNumber, at, QString::number(at));
    return true;
}

} // namespace clasifi

namespace {

using enum shell::ControlFlag;
using shell::cell;

constexpr int White = 0xFFFFFF;

// clang-format off
const shell::ControlRow contentRows[] = {
    // The groups, then the items.
    {"Label4", Kind::Label, "", "\u2780", NoFlag, 0, {}, cell(0, 0)},
    {"CalPal1", Kind::Label, "", "Grupos", NoFlag, 0, {}, cell(0, 1)},
    {"panelCriterios", Kind::StringGrid, "", "", NoFlag, 0, {}, cell(1, 0, 1, 3)},
    {"PalabraBorrar", Kind::SpeedButton, "", "\u2716", NoFlag, 0, {}, cell(1, 3)},
    {"Label7", Kind::Label, "", "\u2781", Hidden, 0, {}, cell(2, 0)},
    {"OrdenaC", Kind::Label, "", "Elementos", Hidden, 0, {}, cell(2, 1)},
    {"PanelPalabras", Kind::StringGrid, "", "", Hidden, 0, {}, cell(3, 0, 1, 3)},
    {"PalBorr1", Kind::SpeedButton, "", "\u2716", Hidden, 0, {}, cell(3, 3)},

    // Points.
    {"GroupPun", Kind::GroupBox, "", "Puntos", NoFlag, 0, {}, cell(4, 0)},
    {"LabelPunCorrec", Kind::Label, "GroupPun", "Acerto", NoFlag, 0, {}, cell(0, 0)},
    {"acertosPuntos", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {1, 1000}, cell(0, 1)},
    {"LabelPunInco", Kind::Label, "GroupPun", "Erro", NoFlag, 0, {}, cell(1, 0)},
    {"quitaPun", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {0, 100}, cell(1, 1)},

    // The group cells.
    {"LabelGeo1", Kind::GroupBox, "", "Grupos", NoFlag, 0, {}, cell(4, 1, 2, 1)},
    {"anchoAct", Kind::SpinEdit, "LabelGeo1", "", NoFlag, 570, {10, 1000, 10}, cell(0, 1),
     "Ancho"},
    {"FonteActividade", Kind::Edit, "LabelGeo1", "Verdana, Geneva, sans-serif", ReadOnly, 0, {},
     cell(1, 1, 1, 3), "Fonte"},
    {"SpeedButton22", Kind::SpeedButton, "LabelGeo1", "", Shared, 0, {}, cell(1, 4)},
    {"tamaTexto", Kind::SpinEdit, "LabelGeo1", "", NoFlag, 10, {4, 2000}, cell(2, 1),
     "TamaLetra"},
    {"anchoIma", Kind::SpinEdit, "LabelGeo1", "", NoFlag, 150, {10, 1000, 10}, cell(3, 1),
     "TamaImaxes"},
    {"altoIma", Kind::SpinEdit, "LabelGeo1", "", CaptionAsHint, 100, {10, 1000, 10}, cell(3, 2),
     "alto"},
    {"Transparencia", Kind::SpinEdit, "LabelGeo1", "", NoFlag, 6, {0, 10}, cell(4, 1),
     "TestOpacidade"},
    {"borderNormal", Kind::ComboBox, "LabelGeo1",
     "dashed|dotted|double|groove|none|ridge|solid", NoFlag, 0, {}, cell(5, 1), "haiBorde"},
    {"borderSele", Kind::ComboBox, "LabelGeo1",
     "dashed|dotted|double|groove|none|ridge|solid", CaptionAsHint, 6, {}, cell(5, 2), "Seleccion"},
    {"GroupBox1", Kind::GroupBox, "LabelGeo1", "", NoFlag, 0, {}, cell(6, 1, 1, 2)},
    {"esquinaRecta", Kind::SpeedButton, "GroupBox1", "", Shared, 0, {}, cell(0, 0)},
    {"esquinaCurva", Kind::SpeedButton, "GroupBox1", "", Shared, 0, {}, cell(0, 1)},

    // The item block.
    {"Tamano", Kind::GroupBox, "", "Elementos", NoFlag, 0, {}, cell(5, 0)},
    {"FontePregunta", Kind::Edit, "Tamano", "Verdana, Geneva, sans-serif", ReadOnly, 0, {},
     cell(0, 1, 1, 3), "Fonte"},
    {"SpeedButton26", Kind::SpeedButton, "Tamano", "", Shared, 0, {}, cell(0, 4)},
    {"tamaPregunta", Kind::SpinEdit, "Tamano", "", NoFlag, 12, {4, 2000}, cell(1, 1),
     "TamaLetra"},
    {"anchoI", Kind::SpinEdit, "Tamano", "", NoFlag, 150, {10, 1000, 10}, cell(2, 1),
     "TamaImaxes"},
    {"altoI", Kind::SpinEdit, "Tamano", "", CaptionAsHint, 100, {10, 1000, 10}, cell(2, 2),
     "alto"},
    {"borderNormal1", Kind::ComboBox, "Tamano", "dashed|dotted|double|groove|none|ridge|solid",
     NoFlag, 0, {}, cell(3, 1), "haiBorde"},
    {"@shadow", Kind::Panel, "Tamano", "", Nested, 0, {}, cell(4, 1, 1, 3)},
    {"sombra01", Kind::SpeedButton, "@shadow", "\u25a1", Flat, 0, {}, shell::inRow()},
    {"sombraIn1", Kind::SpeedButton, "@shadow", "\u25a3", NoFlag, 0, {}, shell::inRow()},
    {"sombraOut1", Kind::SpeedButton, "@shadow", "\u274f", Flat, 0, {}, shell::inRow(1)},

    // The information text over an enlarged picture.
    {"imaxes", Kind::GroupBox, "", "Imaxes", NoFlag, 0, {}, cell(6, 0, 1, 2)},
    {"FonteInfo", Kind::Edit, "imaxes", "Verdana, Geneva, sans-serif", ReadOnly, 0, {},
     cell(0, 1, 1, 3), "TestFonteInfo"},
    {"SpeedButton24", Kind::SpeedButton, "imaxes", "Aa", NoFlag, 0, {}, cell(0, 4)},
    {"FonteInfoCor", Kind::ColorButton, "imaxes", "", CaptionAsHint, White, {}, cell(1, 1),
     "CorLetra"},
    {"tamaFonteInfo", Kind::SpinEdit, "imaxes", "", NoFlag, 12, {4, 2000}, cell(1, 3),
     "TamaLetra"},
    {"@alignment", Kind::Panel, "imaxes", "", Nested, 0, {}, cell(2, 1, 1, 4)},
    {"aliInfoXus", Kind::SpeedButton, "@alignment", "\u2630", Flat, 0, {}, shell::inRow()},
    {"aliInfoLeft", Kind::SpeedButton, "@alignment", "\u2af7", Flat, 0, {}, shell::inRow()},
    {"aliInfoCenter", Kind::SpeedButton, "@alignment", "\u2261", NoFlag, 0, {}, shell::inRow()},
    {"aliInfoRight", Kind::SpeedButton, "@alignment", "\u2af8", Flat, 0, {}, shell::inRow(1)},
    {"FondoInfoCor", Kind::ColorButton, "imaxes", "", CaptionAsHint, 0, {}, cell(3, 1), "Fondo"},
    {"TransparenciaInfo", Kind::SpinEdit, "imaxes", "", NoFlag, 7, {0, 10}, cell(3, 3),
     "TestOpacidade"},
};
// clang-format on

const int groupWidths[clasifi::GroupColumns] = {24, 200, 195, 143, 139, 134};
// The widths go by column position, so a column added to or moved in the item grid needs its entry
// here changed as well.
const int itemWidths[clasifi::ItemColumns] = {23, 198, 197, 143, 139, 212, 127, 118, 64, 64};

// One of these is chosen at a time, and the choice is held by the buttons: the one that isn't flat
// is chosen. In the table above sombraIn1 starts that way.
const QStringList ShadowButtons = {QStringLiteral("sombra01"), QStringLiteral("sombraIn1"),
                                   QStringLiteral("sombraOut1")};
// Works like the shadow buttons; aliInfoCenter is the one that starts chosen.
const QStringList AlignmentButtons = {QStringLiteral("aliInfoXus"), QStringLiteral("aliInfoLeft"),
                                      QStringLiteral("aliInfoCenter"),
                                      QStringLiteral("aliInfoRight")};

// Creating a dialog applies the interface texts to every form again, which
// resets the combo boxes' items: their choices are kept around it.
class ComboChoicesKept
{
public:
    // Records each combo box with its current index, so the object has to exist before the dialog
    // is created.
    explicit ComboChoicesKept(formkit::Form &form)
    {
        for (const formkit::Component &component : form.components())
            if (auto *combo = component.as<QComboBox>())
                m_kept << std::pair{combo, combo->currentIndex()};
    }
    // Puts the choices back. The guarded pointer skips a combo box destroyed in the meantime, and
    // the count test skips an index that the new items no longer reach. An index of -1 passes the
    // test and restores "nothing chosen".
    ~ComboChoicesKept()
    {
        for (const auto &[combo, index] : m_kept)
            if (combo && index < combo->count())
                combo->setCurrentIndex(index);
    }

private:
    QList<std::pair<QPointer<QComboBox>, int>> m_kept;
};

} // namespace

TAClasifiW::TAClasifiW(QWidget *parent)
    : formkit::Form(QStringLiteral("AClasifiW"), parent)
{
    BuildActivityControls(*this, clasifi::ControlOptions());
    buildContent();
    shell::SetUpEditorForm(*this, true);
    // Opens the editor on its activity page; if either the pages or the tab is missing, the
    // current page stays.
    if (auto *pages = find<QTabWidget>(QStringLiteral("PageControl1")))
        if (auto *tab = find<QWidget>(QStringLiteral("Actividade")))
            pages->setCurrentWidget(tab);
    // The headings hold text from the start, so that emptied rows never move into them.
    writeHeadings();
}

// The pointer carries no length, so widths must have at least as many entries as columns says.
void TAClasifiW::setUpGrid(formkit::StringGrid *grid, int columns, int rows, const int *widths)
{
    SetUpItemGrid(grid, rows, std::span<const int>(widths, columns));
    grid->setMinimumHeight(18 * 8);
    grid->setMinimumWidth(600);
}

void TAClasifiW::buildContent()
{
    QWidget *content = AddContentArea(*this, QStringLiteral("ClasifiContent"));
    auto *contentGrid = new QGridLayout(content);
    shell::BuildControls(*this, contentRows, content);
    contentGrid->setColumnStretch(0, 1);
    contentGrid->setColumnStretch(1, 1);
    // rowCount() is the index just past the last row, so this empty row takes the spare height and
    // the controls stay together at the top.
    contentGrid->setRowStretch(contentGrid->rowCount(), 1);

    // The other methods use these two pointers without a null test, so they have to be set before
    // the headings are written or a handler runs.
    m_groups = shell::ControlNamed<formkit::StringGrid>(*this, "panelCriterios");
    m_items = shell::ControlNamed<formkit::StringGrid>(*this, "PanelPalabras");
    setUpGrid(m_groups, clasifi::GroupColumns, clasifi::GroupGridRows, groupWidths);
    setUpGrid(m_items, clasifi::ItemColumns, clasifi::ItemGridRows, itemWidths);
    // Replaces the 144 pixels that setUpGrid has just set with 130, so it has to follow that call.
    m_groups->setMinimumHeight(18 * 7 + 4);

    shell::SetTextKey(shell::ControlNamed<QWidget>(*this, "GroupBox1"),
                      QStringLiteral("esquinaCurva"));
    // Captions whose component names are no text keys of their own.
    for (const auto &[field, key] : {std::pair{"CalPal1", "Grupos"}, {"LabelGeo1", "Grupos"},
                                     {"OrdenaC", "Clasificar"}, {"imaxes", "Imaxes"}})
        shell::SetTextKey(shell::ControlNamed<QWidget>(*this, field), QString::fromLatin1(key));
    const std::pair<const char *, const char *> hints[] = {
        {"PalabraBorrar", "EliminarC1"},    {"PalBorr1", "EliminarC1"},
        {"SpeedButton24", "EscollerFonte"}, {"aliInfoXus", "TestXustificado"},
        {"aliInfoLeft", "TestEsquerda"},    {"aliInfoCenter", "TestCentro"},
        {"aliInfoRight", "TestDereita"},
    };
    for (const auto &[field, key] : hints)
        shell::SetHintKey(shell::ControlNamed<QWidget>(*this, field), QString::fromLatin1(key));

    auto bind = [this](const char *name, void (TAClasifiW::*handler)()) {
        onClick(shell::ControlNamed<QAbstractButton>(*this, name), handler);
    };
    bind("PalabraBorrar", &TAClasifiW::PalabraBorrarClick);
    bind("PalBorr1", &TAClasifiW::PalBorr1Click);
    // Uses the shared font handling, telling it which field to fill. The handlers are looked up at
    // each click, and when there are none the click does nothing.
    connect(shell::ControlNamed<QAbstractButton>(*this, "SpeedButton24"), &QAbstractButton::clicked,
            this, [this] {
                formkit::guarded([this] {
                    if (auto *handlers = HandlersOf(*this))
                        handlers->fontButtonClick(QStringLiteral("FonteInfo"));
                });
            });
    // Each connection copies the button's name but keeps just a pointer to its list. That holds
    // because both lists are file-level constants that outlive the form.
    for (const QStringList *group : {&ShadowButtons, &AlignmentButtons}) {
        for (const QString &name : *group) {
            connect(shell::ControlNamed<QAbstractButton>(*this, name.toLatin1().constData()),
                    &QAbstractButton::clicked, this,
                    [this, name, group] { chooseButton(name, *group); });
        }
    }
    OnRowDoubleClick(m_groups, [this] { panelCriteriosDblClick(); });
    OnRowDoubleClick(m_items, [this] { PanelPalabrasDblClick(); });
    // The classification's own settings, like the shared ones, make the
    // project unsaved when the author changes them.
}

// Spontaneous show events come from the window system, for example when a minimised window is
// restored. They are passed over so that the editor isn't set up again in the middle of work.
void TAClasifiW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    if (!event->spontaneous())
        formkit::guarded([this] { FormShow(); });
}

// The headings and group numbers are written again at each such show, so they are in place
// whatever was put into the grids since. The item list is revealed here but never hidden.
void TAClasifiW::FormShow()
{
    ShowActivityEditor(*this, clasifi::ControlOptions());
    writeHeadings();
    if (!clasifi::GroupRows(*this).isEmpty())
        ShowItemList(false);
}

// Fills row 0 of both grids and the number column of the group grid. Fixed signs are set as plain
// text, while words are set by key so that they can follow the interface language.
void TAClasifiW::writeHeadings()
{
    // Signs and file kinds as they are; words by their keys, in every language.
    const std::pair<int, QString> groupHeadings[] = {
        {clasifi::GroupNumber, QStringLiteral("N\u00ba")},
        {clasifi::GroupMp3, QStringLiteral("mp3")},
        {clasifi::GroupOgg, QStringLiteral("ogg")},
        {clasifi::GroupAlt, QStringLiteral("Alt")}};
    for (const auto &[column, heading] : groupHeadings)
        m_groups->setCell(column, 0, heading);
    shell::SetHeadingKey(*m_groups, clasifi::GroupName, QStringLiteral("Texto"));
    shell::SetHeadingKey(*m_groups, clasifi::GroupPicture, QStringLiteral("SImaV"));
    const std::pair<int, QString> itemHeadings[] = {
        {clasifi::ItemGroup, QStringLiteral("N\u00ba")},
        {clasifi::ItemMp3, QStringLiteral("mp3")},
        {clasifi::ItemOgg, QStringLiteral("ogg")},
        {clasifi::ItemMp4, QStringLiteral("mp4")},
        {clasifi::ItemOgv, QStringLiteral("ogv")},
        {clasifi::ItemAlt, QStringLiteral("Alt")},
        {clasifi::ItemInfo, QStringLiteral("\U0001F6C8")}};
    for (const auto &[column, heading] : itemHeadings)
        m_items->setCell(column, 0, heading);
    shell::SetHeadingKey(*m_items, clasifi::ItemText, QStringLiteral("Texto"));
    shell::SetHeadingKey(*m_items, clasifi::ItemPicture, QStringLiteral("SImaV"));
    shell::SetHeadingKey(*m_items, clasifi::ItemError, QStringLiteral("MErro"));
    // Empty groups are numbered too, so a row's number is there before its content. DeleteGroup
    // reads this cell to find the items in use and skips that test when the cell is empty.
    for (int row = 1; row <= clasifi::LastGroupRow; ++row)
        m_groups->setCell(clasifi::GroupNumber, row, QString::number(row));
}

// With hideFirst the four item controls are shown or hidden according to whether a group is
// filled. Without it they can be shown but not hidden: if there is no group, they stay as they
// are.
void TAClasifiW::ShowItemList(bool hideFirst)
{
    const bool any = !clasifi::GroupRows(*this).isEmpty();
    for (const char *name : {"Label7", "OrdenaC", "PanelPalabras", "PalBorr1"}) {
        if (auto *widget = find<QWidget>(QString::fromLatin1(name))) {
            if (hideFirst)
                widget->setVisible(any);
            else if (any)
                widget->setVisible(true);
        }
    }
}

// The dialog works on the grid's selected row, so the row isn't passed on but has to be checked
// first. This turns away the heading row 0 and the -1 of an empty selection.
void TAClasifiW::panelCriteriosDblClick()
{
    const int row = m_groups->currentRow();
    if (row < 1 || row > clasifi::LastGroupRow)
        return;
    // Declared before the dialog and therefore destroyed after it: the choices are restored when
    // the dialog has closed and is gone. Swapping the two lines would record them after the reset.
    ComboChoicesKept kept(*this);
    TPonClasifiW dialog(*this);
    dialog.amosadatos();
    dialog.runModal();
}

// Needs no row check, unlike the group grid: open() picks the row itself and falls back to the one
// after the last item that has a group number, so a double click on an empty row starts a new
// item.
void TAClasifiW::PanelPalabrasDblClick()
{
    ComboChoicesKept kept(*this);
    TPonClaImaW dialog(*this);
    dialog.open(m_items->currentRow());
    dialog.runModal();
}

void TAClasifiW::PalabraBorrarClick()
{
    const int row = m_groups->currentRow();
    if (row < 1 || row > clasifi::LastGroupRow)
        return;
    // The row is already known to be in range, so a refusal can only mean that an item still uses
    // the group, and that is what the message is for.
    if (!clasifi::DeleteGroup(*m_groups, *m_items, row))
        formkit::dialogs().error(shell::UiText(QStringLiteral("MEnlace")));
}

void TAClasifiW::PalBorr1Click()
{
    const int row = m_items->currentRow();
    if (row < 1 || row > clasifi::LastItemRow)
        return;
    // Clears the group number as well, so the row no longer counts as an item or holds back the
    // deletion of its group.
    for (int column = 0; column < clasifi::ItemColumns; ++column)
        m_items->setCell(column, row, QString());
    // Items can simply close up, because neither grid refers to an item by its row. Groups can't
    // be compacted like this: dropping the empty rows between them would change the numbers that
    // the items carry.
    shell::CompactGridRows(*m_items);
}

// Makes the chosen button the single raised one by setting the flat state on the whole list, so no
// separate record of the choice is kept. A name that isn't in the list would leave all of them
// flat.
void TAClasifiW::chooseButton(const QString &chosen, const QStringList &group)
{
    for (const QString &name : group)
        if (auto *button = find<formkit::SpeedButton>(name))
            button->setFlat(name != chosen);
}

} // namespace activities

namespace activities::clasifi {

// Built at the first call and shared from then on, so the constructor and FormShow work with the
// same options. The font field named here has to match a control in the content table, and the
// designated initialisers have to keep the order in which the members are declared.
const ActivityEditorOptions &ControlOptions()
{
    static const ActivityEditorOptions options{
        .typeCode = "CLASIFI",
        .titleLabel = "LClasificar",
        .descriptionLabel = "DescribeClasificar",
        .ownFontField = "FontePregunta",
        .ownControls = {{QStringLiteral("PanelOpcionTempo"), QStringLiteral("PanelTempo2"),
                         QStringLiteral("Ao rematar o tempo|Non contin\u00faa|Comeza de novo")}},
    };
    return options;
}

} // namespace activities::clasifi
