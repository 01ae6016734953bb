/*
 * Builds the editor from shared activity controls and a table of its own, then keeps the picture
 * list in the grid itself, with no second model beside it. The move and delete buttons rewrite
 * grid cells, the dialog writes into the same cells, and PictureRows reads them back for
 * publishing. Row 0 holds the headings, so each operation checks its row before touching a cell.
 * Moving and deleting both keep the filled rows together at the top, which lets the row order
 * serve as the solution. The preview follows the selection, and is refreshed by hand where cells
 * change under a selection that stays put.
 */
#include "oimaxes_editor.h"

#include "activities/common/item_grid.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "oimaxes_dialog.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/grids.h"
#include "shell/language.h"
#include "shell/media.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QImageReader>
#include <QShowEvent>
#include <QTabWidget>

namespace activities {

using formkit::Kind;

namespace oimaxes {

// Finds the grid by name, so it works on a plain Form without knowing the editor class; a form
// without that grid gives an empty list. The bound on rowCount protects against a grid shorter
// than LastRow. With pictures in rows 1 to 3 the result is 1, 2, 3, and a row that has only a
// description is left out.
QList<int> PictureRows(const formkit::Form &form)
{
    QList<int> rows;
    if (auto *grid = form.find<formkit::StringGrid>(QStringLiteral("PanelFrases")))
        for (int row = 1; row <= LastRow && row < grid->rowCount(); ++row)
            if (!grid->cell(ColPicture, row).isEmpty())
                rows << row;
    return rows;
}

} // namespace oimaxes

namespace {

using enum shell::ControlFlag;
using shell::cell;

// The editor's own controls, in the order they are registered; the style
// buttons, the activity font button and the shadow check box are shared
// controls it only moves into its groups.
// clang-format off
const shell::ControlRow contentRows[] = {
    {"PanelFrases", Kind::StringGrid, "", "", NoFlag, 0, {}, cell(0, 0, 1, 2)},
    {"@rows", Kind::Panel, "", "", Nested, 0, {}, cell(1, 0, 1, 1, Qt::AlignLeft)},
    {"arriba", Kind::SpeedButton, "@rows", "▲", NoFlag, 0, {}, shell::inRow()},
    {"abaixo", Kind::SpeedButton, "@rows", "▼", NoFlag, 0, {}, shell::inRow()},
    {"PalabraBorrar1", Kind::SpeedButton, "@rows", "✖", NoFlag, 0, {}, shell::inRow(1)},
    {"ImaMostra", Kind::Image, "", "", Hidden, 0, {}, cell(0, 2, 1, 1, Qt::AlignTop)},

    // Points.
    {"GroupPun", Kind::GroupBox, "", "Puntos", NoFlag, 0, {}, cell(2, 0)},
    {"LabelPunCorrec", Kind::Label, "GroupPun", "Acerto", NoFlag, 0, {}, cell(0, 0)},
    {"acertosPuntos", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {1, 1000}, cell(0, 1)},
    {"LabelPunInco", Kind::Label, "GroupPun", "Erro", NoFlag, 0, {}, cell(1, 0)},
    {"quitaPun", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {0, 1000}, cell(1, 1)},

    // The box every picture is shrunk into, and the look of its cell.
    {"@pictures", Kind::GroupBox, "", "", Holder, 0, {}, cell(2, 1), "TamaImaxes"},
    {"anchoIma", Kind::SpinEdit, "@pictures", "", NoFlag, 150, {50, 1000, 10}, cell(0, 1), "Ancho"},
    {"altoIma", Kind::SpinEdit, "@pictures", "", NoFlag, 100, {50, 1000, 10}, cell(1, 1), "alto"},
    {"SombraIma", Kind::CheckBox, "@pictures", "", Shared, 0, {}, cell(2, 0, 1, 2)},
    {"@style", Kind::Panel, "@pictures", "", Nested, 0, {}, cell(3, 0, 1, 2)},
    {"esquinaRecta", Kind::SpeedButton, "@style", "", Shared, 0, {}, shell::inRow()},
    {"esquinaCurva", Kind::SpeedButton, "@style", "", Shared, 0, {}, shell::inRow()},
    {"Ima_degradadoNon", Kind::SpeedButton, "@style", "", Shared, 0, {}, shell::inRow()},
    {"Ima_degradadoLineal", Kind::SpeedButton, "@style", "", Shared, 0, {}, shell::inRow()},
    {"Ima_degradadoRadial", Kind::SpeedButton, "@style", "", Shared, 0, {}, shell::inRow(1)},

    // The activity area. The activity font and size are kept with the
    // project but play no part in a row of pictures.
    {"@area", Kind::GroupBox, "", "", Holder, 0, {}, cell(3, 0), "Texto"},
    {"anchoAct", Kind::SpinEdit, "@area", "", NoFlag, 600, {200, 2000}, cell(0, 1), "Ancho"},
    {"altoAct", Kind::SpinEdit, "@area", "", NoFlag, 400, {100, 2000}, cell(1, 1), "alto"},
    {"FonteActividade", Kind::Edit, "@area", "Verdana, Geneva, sans-serif", ReadOnly | Hidden, 0,
     {}, cell(2, 1)},
    {"SpeedButton22", Kind::SpeedButton, "@area", "", Shared, 0, {}, cell(2, 2)},
    {"tamaTexto", Kind::SpinEdit, "@area", "", Hidden, 12, {4, 2000}, cell(3, 1)},
};
// clang-format on

const int columnWidths[oimaxes::GridColumns] = {350, 400};

// The preview's width; its height keeps the picture's proportions.
constexpr int PreviewWidth = 105;

} // namespace

// The shared controls have to exist before buildContent, whose table moves some of them into its
// own groups. The headings come last because m_grid is set only in buildContent.
TAOImaxesW::TAOImaxesW(QWidget *parent)
    : formkit::Form(QStringLiteral("AOImaxesW"), parent)
{
    BuildActivityControls(*this, oimaxes::ControlOptions());
    buildContent();
    shell::SetUpEditorForm(*this, true);
    // The editor opens on the activity page; if the page control or that page is missing, the
    // current page is left alone.
    if (auto *pages = find<QTabWidget>(QStringLiteral("PageControl1")))
        if (auto *tab = find<QWidget>(QStringLiteral("Actividade")))
            pages->setCurrentWidget(tab);
    shell::SetHeadingKey(*m_grid, oimaxes::ColPicture, QStringLiteral("SIma2"));
    m_grid->setCell(oimaxes::ColAlt, 0, QStringLiteral("Alt"));
}

void TAOImaxesW::buildContent()
{
    QWidget *content = AddContentArea(*this, QStringLiteral("OImaxesContent"));
    auto *contentGrid = new QGridLayout(content);
    shell::BuildControls(*this, contentRows, content);
    contentGrid->setColumnStretch(0, 1);
    contentGrid->setColumnStretch(1, 1);
    // The row after the last used one takes all spare height, so the groups stay together at the
    // top when the window grows.
    contentGrid->setRowStretch(contentGrid->rowCount(), 1);

    // Can only be looked up after BuildControls has created it; the other methods use m_grid
    // without a null check.
    m_grid = shell::ControlNamed<formkit::StringGrid>(*this, "PanelFrases");
    SetUpItemGrid(m_grid, oimaxes::GridRows, columnWidths);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setMinimumHeight(18 * 9);
    m_grid->setMinimumWidth(600);
    auto *preview = shell::ControlNamed<formkit::ImageView>(*this, "ImaMostra");
    preview->setStretch(true);
    preview->setFixedWidth(PreviewWidth);

    const std::pair<const char *, const char *> hints[] = {
        {"arriba", "ComenSubeFila"},
        {"abaixo", "ComenBaixaFila"},
        {"PalabraBorrar1", "Borrar"},
    };
    for (const auto &[field, key] : hints)
        shell::SetHintKey(shell::ControlNamed<QWidget>(*this, field), QString::fromLatin1(key));
    // A row of pictures has no text of its own to set a font for.
    shell::ControlNamed<QWidget>(*this, "SpeedButton22")->hide();

    onClick(shell::ControlNamed<QAbstractButton>(*this, "arriba"), &TAOImaxesW::arribaClick);
    onClick(shell::ControlNamed<QAbstractButton>(*this, "abaixo"), &TAOImaxesW::abaixoClick);
    onClick(shell::ControlNamed<QAbstractButton>(*this, "PalabraBorrar1"),
            &TAOImaxesW::PalabraBorrar1Click);
    // Keyboard and mouse moves of the selection both have to update the preview, so it hangs on
    // the selection and not on a click.
    OnSelectionMove(m_grid, [this] { PanelFrasesClick(); });
    OnRowDoubleClick(m_grid, [this] { PanelFrasesDblClick(); });
}

// The heading row and a grid without a selection both give 1, so the dialog can read and write the
// returned row without checking it. The button handlers use the grid's own current row instead,
// since they must do nothing when no picture row is selected.
int TAOImaxesW::selectedRow() const
{
    const int row = m_grid->currentRow();
    return row >= 1 && row <= oimaxes::LastRow ? row : 1;
}

void TAOImaxesW::selectRow(int row)
{
    m_grid->setCurrentCell(row, 0);
}

// The range is tested before the cell is read, so callers may pass a neighbouring row or a current
// row of -1 and simply get false.
bool TAOImaxesW::holdsPicture(int row) const
{
    return row >= 1 && row <= oimaxes::LastRow && !m_grid->cell(oimaxes::ColPicture, row).isEmpty();
}

// Exchanges all columns, so that a description travels with its picture. Both rows must be valid,
// which the callers check.
void TAOImaxesW::swapRows(int a, int b)
{
    for (int column = 0; column < oimaxes::GridColumns; ++column) {
        const QString kept = m_grid->cell(column, a);
        m_grid->setCell(column, a, m_grid->cell(column, b));
        m_grid->setCell(column, b, kept);
    }
}

void TAOImaxesW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored; they must not set the editor up again.
    if (!event->spontaneous())
        formkit::guarded([this] { FormShow(); });
}

void TAOImaxesW::FormShow()
{
    // The start caption is left as the author or the project set it.
    ShowActivityEditor(*this, oimaxes::ControlOptions());
    shell::SetHeadingKey(*m_grid, oimaxes::ColPicture, QStringLiteral("SIma2"));
    m_grid->setCell(oimaxes::ColAlt, 0, QStringLiteral("Alt"));
}

void TAOImaxesW::arribaClick()
{
    const int row = m_grid->currentRow();
    // Row 1 is already the top, and moving it up would swap it with the headings.
    if (row < 2 || row > oimaxes::LastRow)
        return;
    if (holdsPicture(row)) {
        swapRows(row, row - 1);
        // The selection follows the picture, so pressing the button again carries the same picture
        // further.
        selectRow(row - 1);
    }
}

void TAOImaxesW::abaixoClick()
{
    const int row = m_grid->currentRow();
    if (row < 1 || row >= oimaxes::LastRow)
        return;
    // A picture never moves into the empty part of the list.
    if (holdsPicture(row) && holdsPicture(row + 1)) {
        swapRows(row, row + 1);
        selectRow(row + 1);
    }
}

void TAOImaxesW::PalabraBorrar1Click()
{
    const int row = m_grid->currentRow();
    if (row < 1 || row > oimaxes::LastRow)
        return;
    // Closes the gap by copying each row from the one below. Deleting row 2 of four puts row 3
    // into 2, row 4 into 3 and the empty row 5 into 4. The upward order matters: going from the
    // bottom up would spread the last row over all the others.
    for (int i = row; i < oimaxes::LastRow; ++i)
        for (int column = 0; column < oimaxes::GridColumns; ++column)
            m_grid->setCell(column, i, m_grid->cell(column, i + 1));
    // Nothing lies below the last row to copy from, so it is blanked; otherwise a full list would
    // end with its last picture twice.
    for (int column = 0; column < oimaxes::GridColumns; ++column)
        m_grid->setCell(column, oimaxes::LastRow, QString());
    // The selection has not moved, yet another picture may now stand in that row.
    PanelFrasesClick();
}

void TAOImaxesW::PanelFrasesClick()
{
    auto *preview = shell::ControlNamed<formkit::ImageView>(*this, "ImaMostra");
    const int row = m_grid->currentRow();
    if (!holdsPicture(row)) {
        preview->hide();
        return;
    }
    const QString picture = m_grid->cell(oimaxes::ColPicture, row);
    // Only the preview's size is decoded: a photograph of many megapixels
    // shows as quickly as a small picture.
    const QSize natural = shell::PictureFileSize(picture);
    // A missing or unreadable file ends here with a message naming it, and a width of zero never
    // reaches the division below.
    if (!natural.isValid() || natural.width() < 1)
        throw formkit::Error(shell::UiText(QStringLiteral("MErroImaxe")) + QLatin1Char('\n') +
                             picture);
    // Integer arithmetic rounds down: a picture of 4000 by 3000 gives 3000 * 105 / 4000 = 78. A
    // very flat one of 3000 by 10 would give 0, which the lower limit raises to 1.
    const QSize shown(PreviewWidth, std::max(1, natural.height() * PreviewWidth / natural.width()));
    const QImage image = shell::LoadPictureAt(picture, shown);
    preview->setFixedSize(shown);
    preview->setImage(image);
    preview->show();
}

void TAOImaxesW::PanelFrasesDblClick()
{
    // A double click below the list opens a new picture, never the last one.
    selectRow(shell::RowToOpen(std::max(selectedRow(), 1),
                               [this](int row) { return holdsPicture(row); }));
    TPonImaxesW dialog(*this);
    dialog.loadEntry();
    dialog.runModal();
    // Needed after cancel as well, since rows stored while stepping through the dialog stay
    // changed.
    PanelFrasesClick();
}

} // namespace activities

namespace activities::oimaxes {

// Built at the first call and shared afterwards, so the returned reference stays valid for the
// life of the program. The gradient names have to match the buttons in contentRows and those
// GameScriptLines asks for.
const ActivityEditorOptions &ControlOptions()
{
    static const ActivityEditorOptions options{
        .typeCode = "OIMAXES",
        .titleLabel = "Ordenar",
        .descriptionLabel = "DescribeOImaxes",
        .timeBonus = false,
        .gradients = {QStringLiteral("Ima_degradadoNon"), QStringLiteral("Ima_degradadoLineal"),
                      QStringLiteral("Ima_degradadoRadial")},
        .chosenGradient = QStringLiteral("Ima_degradadoRadial"),
    };
    return options;
}

} // namespace activities::oimaxes
