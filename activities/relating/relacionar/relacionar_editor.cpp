/*
 * Builds the relate editor's form and handles its grid actions. The constructor creates the shared
 * controls, then the editor's own from the contentRows table, and only then sets up the form and
 * its headings. The pairs live in the cells of three grids, which the pair dialog, the delete
 * button and the page generator all work on, so there is no separate copy of the data to keep in
 * step. GridCell and PairRows read those cells through any form by control name, without needing
 * the editor class.
 */
#include "relacionar_editor.h"

#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "relacionar_pair_dialog.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/escaping.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/main_window.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QShowEvent>
#include <QTabWidget>

namespace activities {

using formkit::Kind;

namespace relacionar {

QString GridCell(const formkit::Form &form, const char *grid, int column, int row)
{
    auto *found = form.find<formkit::StringGrid>(QString::fromLatin1(grid));
    return found ? found->cell(column, row) : QString();
}

// Gaps between pairs are kept: left sides set in rows 1 and 4 give {1, 4}. A row with content on
// the right side only is left out. Pages number their pairs by position in this list, so row 4
// becomes pair 2 there.
QList<int> PairRows(const formkit::Form &form)
{
    QList<int> rows;
    for (int row = 1; row <= Pairs; ++row)
        if (!GridCell(form, "PanelFrases1", ColLeftText, row).isEmpty() ||
            !GridCell(form, "PanelFrases1", ColLeftPicture, row).isEmpty())
            rows << row;
    return rows;
}

} // namespace relacionar

namespace {

using enum shell::ControlFlag;
using shell::cell;

// The relate editor's own controls, in the order they are registered; the
// font button, the shadow check box and the corner and fill buttons are
// shared controls it moves into its groups.
// clang-format off
const shell::ControlRow contentRows[] = {
    {"PanelFrases1", Kind::StringGrid, "", "", NoFlag, 0, {}, cell(0, 0, 1, 3)},
    {"PanelFrases2", Kind::StringGrid, "", "", Hidden, 0, {}, cell(0, 3)},
    {"PanelAlt", Kind::StringGrid, "", "", Hidden, 0, {}, cell(0, 4)},
    {"@gridButtons", Kind::Panel, "", "", Nested, 0, {}, cell(1, 0, 1, 3)},
    {"PalabraBorrar", Kind::SpeedButton, "@gridButtons", "✖", NoFlag, 0, {}, shell::inRow(1)},

    // Points.
    {"GroupPun", Kind::GroupBox, "", "Puntos", NoFlag, 0, {}, cell(2, 0)},
    {"LabelPunCorrec", Kind::Label, "GroupPun", "Acerto", NoFlag, 0, {}, cell(0, 0)},
    {"acertosPuntos", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {1, 1000}, cell(0, 1)},
    {"LabelPunInco", Kind::Label, "GroupPun", "Erro", NoFlag, 0, {}, cell(1, 0)},
    {"quitaPun", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {0, 100}, cell(1, 1)},

    // The box each item picture is shrunk into.
    {"TamaImaxes", Kind::GroupBox, "", "", NoFlag, 0, {}, cell(2, 1)},
    {"anchoIma", Kind::SpinEdit, "TamaImaxes", "", NoFlag, 250, {50, 1000, 10}, cell(0, 1),
     "Ancho"},
    {"altoIma", Kind::SpinEdit, "TamaImaxes", "", NoFlag, 200, {50, 1000, 10}, cell(1, 1), "alto"},

    // The item boxes and the activity area.
    {"Texto", Kind::GroupBox, "", "Texto", NoFlag, 0, {}, cell(3, 0, 1, 2)},
    {"FonteActividade", Kind::Edit, "Texto", "Verdana, Geneva, sans-serif", ReadOnly, 0, {},
     cell(0, 1, 1, 3), "Fonte"},
    {"SpeedButton22", Kind::SpeedButton, "Texto", "", Shared, 0, {}, cell(0, 4)},
    {"tamaTexto", Kind::SpinEdit, "Texto", "", NoFlag, 12, {4, 2000}, cell(1, 1), "TamaLetra"},
    {"anchoAreaTexto", Kind::SpinEdit, "Texto", "", NoFlag, 260, {50, 3000, 10}, cell(2, 1),
     "RelAnchoCaixa"},
    {"altoActividade", Kind::SpinEdit, "Texto", "", NoFlag, 400, {50, 3000, 10}, cell(3, 1),
     "RelAltoActividade"},
    {"SombraIma", Kind::CheckBox, "Texto", "", Shared, 0, {}, cell(4, 1, 1, 2)},

    // Corners of the page's boxes and the fill of its arrow buttons.
    {"GroupBox1", Kind::GroupBox, "", "", NoFlag, 0, {}, cell(2, 2, 2, 1)},
    {"esquinaRecta", Kind::SpeedButton, "GroupBox1", "", Shared, 0, {}, cell(0, 0)},
    {"esquinaCurva", Kind::SpeedButton, "GroupBox1", "", Shared, 0, {}, cell(0, 1)},
    {"Ima_degradadoNon", Kind::SpeedButton, "GroupBox1", "", Shared, 0, {}, cell(1, 0)},
    {"Ima_degradadoLineal", Kind::SpeedButton, "GroupBox1", "", Shared, 0, {}, cell(1, 1)},
    {"Ima_degradadoRadial", Kind::SpeedButton, "GroupBox1", "", Shared, 0, {}, cell(1, 2)},
};
// clang-format on

const int pairWidths[relacionar::PairColumns] = {260, 215, 5, 260, 215};

// Makes a grid for display only: cells cannot be typed into and a click selects a whole row. With
// both scroll bars off, rows that do not fit cannot be scrolled to, so a visible grid needs a
// minimum height that holds them all.
void setUpGrid(formkit::StringGrid *grid, int columns, bool fixedRow)
{
    grid->setColCount(columns);
    grid->setRowCount(relacionar::GridRows);
    grid->setFixedRows(fixedRow ? 1 : 0);
    grid->setFixedCols(0);
    grid->setEditable(false);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int row = 0; row < relacionar::GridRows; ++row)
        grid->setRowHeightOf(row, 18);
}

} // namespace

// The order matters: buildContent places some of the shared controls in its own groups, so they
// must exist first, and the headings are set through m_pairs, which is null until buildContent has
// run.
TARFrasesW::TARFrasesW(QWidget *parent)
    : formkit::Form(QStringLiteral("ARFrasesW"), parent)
{
    BuildActivityControls(*this, relacionar::ControlOptions());
    buildContent();
    shell::SetUpEditorForm(*this, true);
    // Opens the form on the activity's tab; without the page control or the tab the current page
    // stays as it is.
    if (auto *pages = find<QTabWidget>(QStringLiteral("PageControl1")))
        if (auto *tab = find<QWidget>(QStringLiteral("Actividade")))
            pages->setCurrentWidget(tab);
    for (const int column : {relacionar::ColLeftText, relacionar::ColRightText})
        shell::SetHeadingKey(*m_pairs, column, QStringLiteral("Frases1"));
    for (const int column : {relacionar::ColLeftPicture, relacionar::ColRightPicture})
        shell::SetHeadingKey(*m_pairs, column, QStringLiteral("Ima"));
}

// Creates the controls from the table, then looks the grids up by name for the member pointers.
// The names in contentRows must therefore match the ones used here, and nothing may use the
// pointers before BuildControls has run.
void TARFrasesW::buildContent()
{
    QWidget *content = AddContentArea(*this, QStringLiteral("RelacionarContent"));
    auto *contentGrid = new QGridLayout(content);
    shell::BuildControls(*this, contentRows, content);
    contentGrid->setColumnStretch(0, 1);
    contentGrid->setColumnStretch(1, 1);
    // The stretch goes to the first row after the last one used, so spare height collects below
    // the controls instead of spreading between them.
    contentGrid->setRowStretch(contentGrid->rowCount(), 1);

    m_pairs = shell::ControlNamed<formkit::StringGrid>(*this, "PanelFrases1");
    m_sounds = shell::ControlNamed<formkit::StringGrid>(*this, "PanelFrases2");
    m_alts = shell::ControlNamed<formkit::StringGrid>(*this, "PanelAlt");
    // The column counts must agree with the Col constants, as cells are addressed by those
    // constants everywhere.
    setUpGrid(m_pairs, relacionar::PairColumns, true);
    setUpGrid(m_sounds, relacionar::SoundColumns, true);
    setUpGrid(m_alts, relacionar::AltColumns, true);
    // Three colour bytes packed from the lowest up, 204, 204 and 153, which is 0x99CCCC.
    m_pairs->setSelectedColor(204 + 204 * 256 + 153 * 65536);
    for (int column = 0; column < relacionar::PairColumns; ++column)
        m_pairs->setColumnWidth(column, pairWidths[column]);
    // Nine rows of 18 pixels plus 4 make 166, enough for the heading and all eight pairs, since
    // the grid does not scroll.
    m_pairs->setMinimumHeight(18 * relacionar::GridRows + 4);
    m_pairs->setMinimumWidth(600);

    shell::SetTextKey(shell::ControlNamed<QWidget>(*this, "GroupBox1"),
                      QStringLiteral("esquinaCurva"));
    shell::SetHintKey(shell::ControlNamed<QWidget>(*this, "PalabraBorrar"),
                      QStringLiteral("EliminarC1"));

    connect(shell::ControlNamed<QAbstractButton>(*this, "PalabraBorrar"),
            &QAbstractButton::clicked, this,
            [this] { formkit::guarded([this] { PalabraBorrarClick(); }); });
    // A double click on any of the three grids opens the dialog on every pair.
    for (formkit::StringGrid *grid : {m_pairs, m_sounds, m_alts})
        connect(grid, &QTableWidget::cellDoubleClicked, this,
                [this] { formkit::guarded([this] { PanelFrases1DblClick(); }); });
}

// Moves the current cell, which is what PalabraBorrarClick reads to find its row. The row is not
// checked here; pairs are in rows 1 to 8 and row 0 is the heading.
void TARFrasesW::selectRow(int row)
{
    m_pairs->setCurrentCell(row, 0);
}

// Qt also sends show events that come from the window system, for example when a minimized window
// is restored. Those are spontaneous and skipped, so FormShow runs only when the program itself
// shows the form.
void TARFrasesW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    if (!event->spontaneous())
        formkit::guarded([this] { FormShow(); });
}

// Takes the same options as the constructor and puts the title together again from the two menu
// captions at each showing.
void TARFrasesW::FormShow()
{
    ShowActivityEditor(*this, relacionar::ControlOptions());
    if (auto *title = find<QLabel>(QStringLiteral("LRelacionar")))
        title->setText(shell::RemoveAmpersands(shell::MenuItemCaption(QStringLiteral("Relacionar"))) +
                       QStringLiteral(": ") + shell::MenuItemCaption(QStringLiteral("MenuFraIma")));
}

// The dialog edits all pairs at once, so it does not matter which row or grid was double-clicked.
void TARFrasesW::PanelFrases1DblClick()
{
    // Creating the dialog applies the interface texts to every form again,
    // which resets the combo boxes' items: their choices are kept around it.
    QList<std::pair<QComboBox *, int>> combos;
    for (const char *name : {"ComboFelicitacion", "ComboTempo", "ComboIntentos", "ComboErro"})
        if (auto *combo = find<QComboBox>(QString::fromLatin1(name)))
            combos << std::pair{combo, combo->currentIndex()};
    {
        // The inner block destroys the dialog before the combo boxes get their choices back.
        TPonRFrasesW dialog(*this);
        dialog.loadPairs();
        dialog.runModal();
    }
    // An index is restored only if the list is still long enough: with 3 items, 0 to 2 are put
    // back and 3 is dropped. An index of -1, meaning no choice, passes the test and clears the
    // selection again.
    for (const auto &[combo, index] : combos)
        if (index < combo->count())
            combo->setCurrentIndex(index);
}

void TARFrasesW::PalabraBorrarClick()
{
    // The current row is -1 when no cell is current and 0 on the heading; neither can be deleted.
    const int row = m_pairs->currentRow();
    if (row < 1 || row > relacionar::Pairs)
        return;
    // Nothing has been changed yet at this point, so a refusal leaves the pair whole.
    if (!formkit::dialogs().confirmDiscarding(shell::UiText(QStringLiteral("EliminarC1"))))
        return;
    // The row stays where it is; its sounds and alternative texts stay in
    // the hidden grids and come back in the dialog.
    for (int column = 0; column < relacionar::PairColumns; ++column)
        m_pairs->setCell(column, row, QString());
}

} // namespace activities

namespace activities::relacionar {

// The options are built once, at the first call, and the reference stays valid for the rest of the
// program. The constructor and FormShow therefore work from the same values.
const ActivityEditorOptions &ControlOptions()
{
    static const ActivityEditorOptions options{
        .typeCode = "RELACIONAR",
        .titleLabel = "LRelacionar",
        .descriptionLabel = "DescribeRelacionar",
        .gradients = {QStringLiteral("Ima_degradadoNon"), QStringLiteral("Ima_degradadoLineal"),
                      QStringLiteral("Ima_degradadoRadial")},
        .chosenGradient = QStringLiteral("Ima_degradadoRadial"),
        .decoration = "esquinaRecta1",
    };
    return options;
}

} // namespace activities::relacionar
