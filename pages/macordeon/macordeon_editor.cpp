/*
 * Builds the editing form of a tabs or accordion page and keeps its two grids in step. The
 * constructor creates the controls from one table, then sizes the grids, fills the theme list and
 * connects the buttons, so the names in that table are the keys by which later code finds its
 * controls. A panel's number links its row in the visible list to its content in "datos", so
 * moving or deleting a panel changes both grids. A double click hands a panel to the content
 * dialog. The page generation reads its input from the same controls and grids.
 */
#include "macordeon_editor.h"

#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "macordeon_dialog.h"
#include "pages/common/multimedia_frame.h"
#include "shell/control_table.h"
#include "shell/folders.h"
#include "shell/font_picker.h"
#include "shell/globals.h"
#include "shell/grids.h"
#include "shell/language.h"
#include "shell/media.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QToolTip>

namespace pages {

namespace {

using shell::ControlNamed;
using formkit::Kind;
using enum shell::ControlFlag;
using shell::cell;
using namespace macordeon;

constexpr int White = 0xFFFFFF;
constexpr const char *DefaultFont = "Verdana, Geneva, sans-serif";
// The designer page of jQuery UI themes, opened by the theme button.
constexpr const char *ThemeDesigner = "https://jqueryui.com/themeroller/";

// clang-format off
const shell::ControlRow contentRows[] = {
    {"GroupPaneis", Kind::GroupBox, "Contido", "", Holder, 0, {}, {}, "Etiqueta"},
    {"panelPuntos", Kind::StringGrid, "GroupPaneis", "", NoFlag, 0, {}, cell(0, 0, 1, 5)},
    {"SpeedButton1", Kind::SpeedButton, "GroupPaneis", "?", NoFlag, 0, {}, cell(1, 0)},
    {"SpeedButton2", Kind::SpeedButton, "GroupPaneis", "\u25b2", NoFlag, 0, {}, cell(1, 1)},
    {"SpeedButton8", Kind::SpeedButton, "GroupPaneis", "\u25bc", NoFlag, 0, {}, cell(1, 2)},
    {"SpeedButton6", Kind::SpeedButton, "GroupPaneis", "\u2716", NoFlag, 0, {}, cell(1, 3)},
    {"datos", Kind::StringGrid, "Contido", "", Hidden | Free},
    {"GroupTipo", Kind::GroupBox, "Contido", "", Holder, 0, {}, {}, "MuroPestanas"},
    {"TiposTabs", Kind::RadioGroup, "GroupTipo", "Tipo|Tabulador horizontal|Tabulador vertical|Acordeon", NoFlag, 0, {}, cell(0, 0)},
    {"posicion", Kind::GroupBox, "GroupTipo", "Posici\u00f3n", NoFlag, 0, {}, cell(1, 0)},
    {"PosBarArriba", Kind::CheckBox, "posicion", "Arriba", Checked, 0, {}, cell(0, 0)},
    {"PosBarAbaixo", Kind::CheckBox, "posicion", "Abaixo", NoFlag, 0, {}, cell(0, 1)},
    {"Ancho", Kind::GroupBox, "GroupTipo", "Ancho", Hidden, 0, {}, cell(2, 0)},
    {"anchoTab", Kind::SpinEdit, "Ancho", "", NoFlag, 100, {10, 1000}, cell(0, 0)},
    {"altAco", Kind::RadioGroup, "GroupTipo", "alto|auto|100%|content", Hidden, 1, {}, cell(3, 0)},
    {"GroupAspecto", Kind::GroupBox, "Contido", "", Holder, 0, {}, {}, "TemaUI"},
    {"ListaTemas", Kind::ComboBox, "GroupAspecto", "", NoFlag, 0, {}, {}, "TemaUI"},
    {"Button1", Kind::SpeedButton, "GroupAspecto", "Deseno"},
    {"FonteActividade", Kind::Edit, "GroupAspecto", DefaultFont, ReadOnly, 0, {}, {}, "Fonte"},
    {"SpeedButton22", Kind::SpeedButton, "GroupAspecto", "\u2026"},
    {"tamaTexto", Kind::SpinEdit, "GroupAspecto", "", NoFlag, 12, {4, 2000}, {}, "tamaFonte"},
    {"cFondoCabe", Kind::ColorButton, "GroupAspecto", "", NoFlag, White, {}, {}, "Fondo"},
    {"esquinaRecta", Kind::SpeedButton, "GroupAspecto", "\u25a1", Flat},
    {"esquinaCurva", Kind::SpeedButton, "GroupAspecto", "\u25a2"},
    {"GroupOpcions", Kind::GroupBox, "Contido", "", Holder, 0, {}, {}, "AcordeonOpcions"},
    {"Ordeno", Kind::CheckBox, "GroupOpcions", "Ordeno"},
    {"subo", Kind::CheckBox, "GroupOpcions", "Subo"},
    {"pasoRato", Kind::CheckBox, "GroupOpcions", "Paso rato"},
    {"Scroll", Kind::CheckBox, "GroupOpcions", "Scroll"},
};
// clang-format on

void choose(formkit::Form &form, const char *chosen, const char *other)
{
    // The raised button of the pair is the chosen one. The flat state is the record of the choice:
    // the stylesheet reads it back from "esquinaCurva". Both names must belong to a
    // formkit::SpeedButton, since the cast gives null for another class of button.
    qobject_cast<formkit::SpeedButton *>(ControlNamed<QAbstractButton>(form, chosen))->setFlat(false);
    qobject_cast<formkit::SpeedButton *>(ControlNamed<QAbstractButton>(form, other))->setFlat(true);
}

} // namespace

TMAcordeonW::TMAcordeonW(QWidget *parent)
    : formkit::Form(QStringLiteral("MAcordeonW"), parent)
{
    // The frame has to be built first: panels(), data() and the ControlNamed calls below find the
    // controls by the names given in contentRows.
    common::BuildFrame(*this, common::TraitsOf("MACORDEON"), contentRows);
    auto &list = panels();
    list.setFixedCols(0);
    list.setFixedRows(1);
    list.setColCount(2);
    // One row more than PanelRows, because row 0 is the heading: panels take rows 1 to 50.
    list.setRowCount(PanelRows + 1);
    list.setEditable(false);
    list.setSelectionBehavior(QAbstractItemView::SelectRows);
    list.setColumnWidth(0, 30);
    list.setColumnWidth(1, 240);
    list.setMinimumSize(300, 220);
    list.setCell(0, 0, QStringLiteral("N\u00ba"));
    shell::SetHeadingKey(list, 1, QStringLiteral("Etiqueta"));
    // This grid has no heading, so content starts at row 0 while the list starts at row 1; the two
    // are matched by panel number, not by row index. The seven columns are those of DataColumn,
    // from NumberColumn (0) to AltColumn (6).
    auto &rows = data();
    rows.setFixedCols(0);
    rows.setFixedRows(0);
    rows.setColCount(7);
    rows.setRowCount(PanelRows);
    rows.setEditable(false);

    // The folder names serve as theme names: the chosen text later becomes part of the page's
    // stylesheet address and names the folder to copy. With no theme installed the index is -1,
    // which selects nothing.
    QStringList themes = shell::ListSubfolders(shell::ProgramFolder + QStringLiteral("Arquivos/ui-themes/"));
    themes.sort();
    auto *themeList = ControlNamed<QComboBox>(*this, "ListaTemas");
    themeList->clear();
    themeList->addItems(themes);
    themeList->setCurrentIndex(themes.isEmpty() ? -1 : 0);
    themeList->setMinimumWidth(140);

    shell::SetTextKey(ControlNamed<QWidget>(*this, "TiposTabs"), QStringLiteral("AcordeonTipos"));
    shell::SetTextKey(ControlNamed<QWidget>(*this, "posicion"), QStringLiteral("AcordeonBarra"));
    shell::SetTextKey(ControlNamed<QWidget>(*this, "PosBarArriba"), QStringLiteral("PlayerTop"));
    shell::SetTextKey(ControlNamed<QWidget>(*this, "PosBarAbaixo"), QStringLiteral("PlayerBottom"));
    shell::SetTextKey(ControlNamed<QWidget>(*this, "Ancho"), QStringLiteral("Ancho"));
    shell::SetTextKey(ControlNamed<QWidget>(*this, "altAco"), QStringLiteral("alto"), 0);
    shell::SetTextKey(ControlNamed<QWidget>(*this, "Button1"), QStringLiteral("ChatDesenador"));
    shell::SetTextKey(ControlNamed<QWidget>(*this, "Ordeno"), QStringLiteral("AcordeonOrdeno"));
    shell::SetTextKey(ControlNamed<QWidget>(*this, "subo"), QStringLiteral("AcordeonSubo"));
    shell::SetTextKey(ControlNamed<QWidget>(*this, "pasoRato"), QStringLiteral("AcordeonPasoRato"));
    shell::SetTextKey(ControlNamed<QWidget>(*this, "Scroll"), QStringLiteral("AcordeonScroll"));
    shell::SetHintKey(ControlNamed<QWidget>(*this, "SpeedButton1"), QStringLiteral("AcordeonAxuda"));
    shell::SetHintKey(ControlNamed<QWidget>(*this, "SpeedButton2"), QStringLiteral("ComenSubeFila"));
    shell::SetHintKey(ControlNamed<QWidget>(*this, "SpeedButton8"), QStringLiteral("ComenBaixaFila"));
    shell::SetHintKey(ControlNamed<QWidget>(*this, "SpeedButton6"), QStringLiteral("Borrar"));
    shell::SetHintKey(ControlNamed<QWidget>(*this, "SpeedButton22"), QStringLiteral("EscollerFonte"));
    shell::SetHintKey(ControlNamed<QWidget>(*this, "esquinaRecta"), QStringLiteral("esquinaRecta"));
    shell::SetHintKey(ControlNamed<QWidget>(*this, "esquinaCurva"), QStringLiteral("esquinaCurva"));
    shell::SetHintKey(ControlNamed<QWidget>(*this, "anchoTab"), QStringLiteral("Ancho"));

    // The callable is taken by value and moved into the connection, so it outlives this
    // constructor. Every handler connected here runs through formkit::guarded.
    const auto onClick = [this](const char *button, std::function<void()> run) {
        connect(ControlNamed<QAbstractButton>(*this, button), &QAbstractButton::clicked, this,
                [run = std::move(run)] { formkit::guarded(run); });
    };
    // The "?" holds the list's help alone: a click shows it where hovering would.
    onClick("SpeedButton1", [this] {
        auto *help = ControlNamed<QWidget>(*this, "SpeedButton1");
        QToolTip::showText(help->mapToGlobal(QPoint(0, help->height())), help->toolTip(), help);
    });
    onClick("SpeedButton2", [this] { SpeedButton2Click(); });
    onClick("SpeedButton8", [this] { SpeedButton8Click(); });
    onClick("SpeedButton6", [this] { SpeedButton6Click(); });
    onClick("esquinaRecta", [this] { choose(*this, "esquinaRecta", "esquinaCurva"); });
    onClick("esquinaCurva", [this] { choose(*this, "esquinaCurva", "esquinaRecta"); });
    onClick("Button1", [] { shell::OpenInBrowser(QString::fromLatin1(ThemeDesigner)); });
    onClick("SpeedButton22", [this] {
        auto *edit = ControlNamed<QLineEdit>(*this, "FonteActividade");
        // An empty answer or the bare "[woff]_" prefix carries no font name, so the present font
        // stays.
        const QString font = shell::PickFont(edit->text(), window());
        if (!font.isEmpty() && font != QLatin1String("[woff]_"))
            edit->setText(font);
    });
    // Exactly one of the two places of the tab bar is ticked.
    onClick("PosBarArriba", [this] {
        // setChecked() does not emit clicked(), so the two handlers do not set each other off.
        // With "Arriba" ticked at the start, a click on it clears it and ticks "Abaixo"; the pair
        // is not left with both or neither ticked.
        ControlNamed<QAbstractButton>(*this, "PosBarAbaixo")
            ->setChecked(!ControlNamed<QAbstractButton>(*this, "PosBarArriba")->isChecked());
    });
    onClick("PosBarAbaixo", [this] {
        ControlNamed<QAbstractButton>(*this, "PosBarArriba")
            ->setChecked(!ControlNamed<QAbstractButton>(*this, "PosBarAbaixo")->isChecked());
    });
    // A project being opened sets the layout by code: the groups follow it.
    connect(ControlNamed<formkit::RadioGroup>(*this, "TiposTabs"), &formkit::RadioGroup::clicked,
            this, [this] { TiposTabsClick(); });
    // The cell of the signal is dropped because the handler reads the list's current row, which
    // the mouse press has already set.
    connect(&list, &QTableWidget::cellDoubleClicked, this,
            [this](int, int) { formkit::guarded([this] { panelPuntosDblClick(); }); });
    // Brings the groups into line with the layout the form starts with, before any click arrives.
    TiposTabsClick();
}

// A const method that still gives a grid open to change: the grid is a child control looked up on
// each call, not a member. That lets const code such as highestNumber() use it.
formkit::StringGrid &TMAcordeonW::panels() const
{
    return *ControlNamed<formkit::StringGrid>(*this, "panelPuntos");
}

formkit::StringGrid &TMAcordeonW::data() const
{
    return *ControlNamed<formkit::StringGrid>(*this, "datos");
}

// Index 0, horizontal tabs, offers the place of the tab bar; index 1, vertical tabs, offers the
// bar's width; the accordion, index 2, hides both groups. Hiding leaves their values as they were,
// so code that reads them has to test the layout too.
void TMAcordeonW::TiposTabsClick()
{
    const int layout = ControlNamed<formkit::RadioGroup>(*this, "TiposTabs")->itemIndex();
    ControlNamed<QWidget>(*this, "posicion")->setVisible(layout == 0);
    ControlNamed<QWidget>(*this, "Ancho")->setVisible(layout == 1);
}

int TMAcordeonW::highestNumber() const
{
    // Starts at 0 so that an empty list gives 0 and its first panel becomes number 1. Blank rows
    // do no harm, as toInt() turns an empty text into 0.
    int highest = 0;
    const auto &list = panels();
    for (int row = 1; row < list.rowCount(); ++row)
        highest = std::max(highest, list.cell(0, row).toInt());
    return highest;
}

void TMAcordeonW::panelPuntosDblClick()
{
    const auto &list = panels();
    // A blank row, or no current row (-1), means a new panel. With panels 1 to 3 listed, a double
    // click on a blank row starts panel 4.
    const int row = list.currentRow();
    TPonMAcordeonW dialog(*this);
    if (row >= 1 && !list.cell(0, row).isEmpty())
        dialog.fillFromPanel(row);
    else
        dialog.startPanel(highestNumber() + 1);
    dialog.runModal();
}

// Exchanges two panels while the number column of the list stays as it is: the labels trade places
// and the content rows take each other's number. Both rows must hold a panel, because an empty
// number would match the unused rows of "datos" and number them.
void TMAcordeonW::swapWith(int row, int otherRow)
{
    auto &list = panels();
    auto &rows = data();
    const QString number = list.cell(0, row), other = list.cell(0, otherRow);
    const auto renumber = [&rows](const QString &from, const QString &to) {
        for (int r = 0; r < rows.rowCount(); ++r)
            if (rows.cell(NumberColumn, r) == from)
                rows.setCell(NumberColumn, r, to);
    };
    // The third value keeps the two sets apart during the exchange. For panels 2 and 3, "2"
    // becomes "00", "3" becomes "2", then "00" becomes "3"; without the detour both would end up
    // with one number. The comparison is by text, so "00" does not match a number written without
    // leading zeros.
    renumber(number, QStringLiteral("00"));
    renumber(other, number);
    renumber(QStringLiteral("00"), other);
    const QString label = list.cell(1, row);
    list.setCell(1, row, list.cell(1, otherRow));
    list.setCell(1, otherRow, label);
    // The selection follows the moved panel, so pressing the same button again carries it one row
    // further.
    list.setCurrentCell(otherRow, 0);
}

void TMAcordeonW::SpeedButton2Click()
{
    const auto &list = panels();
    const int row = list.currentRow();
    // Row 1 has only the heading above it. The row above is not tested for a panel, so this relies
    // on the list having no gaps between its panels.
    if (row <= 1 || list.cell(0, row).isEmpty())
        return;
    swapWith(row, row - 1);
}

void TMAcordeonW::SpeedButton8Click()
{
    const auto &list = panels();
    const int row = list.currentRow();
    // The row below must exist and hold a panel: the last panel has either the end of the grid or
    // a blank row beneath it, and stays in place.
    if (row < 1 || row + 1 >= list.rowCount() || list.cell(0, row).isEmpty() ||
        list.cell(0, row + 1).isEmpty())
        return;
    swapWith(row, row + 1);
}

void TMAcordeonW::SpeedButton6Click()
{
    auto &list = panels();
    const int row = list.currentRow();
    if (row < 1 || list.cell(0, row).isEmpty())
        return;
    // The number is copied before anything is cleared, as it is needed both for the question and
    // for matching the content rows. The question ends, for example, in "2.-Label?".
    const QString number = list.cell(0, row);
    const int n = number.toInt();
    if (!formkit::dialogs().confirmDiscarding(shell::UiText(QStringLiteral("MBorraT")) +
                                              QLatin1Char(' ') + number + QStringLiteral(".-") +
                                              list.cell(1, row) + QLatin1Char('?')))
        return;
    auto &rows = data();
    // Removes the panel's content and closes the numbering. Deleting 2 out of 1 to 4 clears the
    // row numbered 2 and turns 3 into 2 and 4 into 3. Each row is handled once and by one branch,
    // so a row that has just become 2 is not cleared as well.
    for (int r = 0; r < rows.rowCount(); ++r) {
        if (rows.cell(NumberColumn, r) == number)
            for (int c = 0; c < rows.colCount(); ++c)
                rows.setCell(c, r, {});
        else if (!rows.cell(NumberColumn, r).isEmpty() && rows.cell(NumberColumn, r).toInt() > n)
            rows.setCell(NumberColumn, r, QString::number(rows.cell(NumberColumn, r).toInt() - 1));
    }
    shell::CompactGridRows(rows);
    // The list gets the same renumbering as "datos", or labels and content would no longer match.
    // The deleted row equals n and so is left alone by the loop, then blanked below.
    for (int r = 1; r < list.rowCount(); ++r)
        if (!list.cell(0, r).isEmpty() && list.cell(0, r).toInt() > n)
            list.setCell(0, r, QString::number(list.cell(0, r).toInt() - 1));
    list.setCell(0, row, {});
    list.setCell(1, row, {});
    shell::CompactGridRows(list);
}

} // namespace pages
