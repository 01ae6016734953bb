/*
 * Builds the syllable editor's form from a table of control rows, keeps the words in the grid
 * PanelPalabras and opens the word dialog on one of its rows. Row 0 holds the headings and words
 * use rows 1 to LastRow; the grid is compacted after the dialog closes and after a deletion, so
 * the words stay consecutive. The headings are written in the constructor and again on each show,
 * and the dialog takes its field labels from them. WordRows reads the same grid by component name
 * from a plain form, which lets the page writers use it without knowing the editor class.
 */
#include "pconsil_editor.h"

#include "activities/common/activity_controls.h"
#include "activities/common/item_grid.h"
#include "formkit/component_values.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "pconsil_dialog.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/grids.h"
#include "shell/language.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QShowEvent>
#include <QTabWidget>

namespace activities {

using formkit::Kind;

namespace pconsil {

// A row counts only when both its word and its right syllable hold more than blanks; missing wrong
// syllables do not exclude it. Skipped rows leave holes in the result: with rows 1 and 3 complete
// and row 2 lacking its syllable, the list is 1, 3. A form without the grid gives an empty list.
QList<int> WordRows(const formkit::Form &form)
{
    QList<int> rows;
    auto *grid = form.find<formkit::StringGrid>(QStringLiteral("PanelPalabras"));
    if (!grid)
        return rows;
    for (int row = 1; row <= LastRow && row < grid->rowCount(); ++row)
        if (!grid->cell(ColWord, row).trimmed().isEmpty() &&
            !grid->cell(ColRight, row).trimmed().isEmpty())
            rows << row;
    return rows;
}

} // namespace pconsil

namespace {

using enum shell::ControlFlag;
using shell::cell;

// The order matters: the combo box rows below start at an index into this list, 0 for "dashed", 6
// for "solid" and 4 for "none". The page writer accepts the same seven words and falls back to
// those three, so a style added here has to be added there too.
const char *const BorderStyles = "dashed|dotted|double|groove|none|ridge|solid";
const char *const DefaultFont = "Verdana, Geneva, sans-serif";

// The editor's own controls; the font, shadow and corner buttons are shared
// controls it moves into its groups.
// clang-format off
const shell::ControlRow contentRows[] = {
    {"PanelPalabras", Kind::StringGrid, "", "", NoFlag, 0, {}, cell(0, 0, 1, 2)},
    {"PalabraBorrar", Kind::SpeedButton, "", "✖", NoFlag, 0, {}, cell(1, 0, 1, 1, Qt::AlignLeft)},

    {"GroupPun", Kind::GroupBox, "", "Puntos", NoFlag, 0, {}, cell(2, 0)},
    {"LabelPunCorrec", Kind::Label, "GroupPun", "Acerto", NoFlag, 0, {}, cell(0, 0)},
    {"acertosPuntos", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {1, 1000}, cell(0, 1)},
    {"LabelPunInco", Kind::Label, "GroupPun", "Erro", NoFlag, 0, {}, cell(1, 0)},
    {"quitaPun", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {0, 100}, cell(1, 1)},

    // The syllable buttons.
    {"GroupBox1", Kind::GroupBox, "", "", NoFlag, 0, {}, cell(3, 0)},
    {"FonteActividade", Kind::Edit, "GroupBox1", DefaultFont, ReadOnly, 0, {}, cell(0, 1, 1, 3), "Fonte"},
    {"SpeedButton22", Kind::SpeedButton, "GroupBox1", "", Shared, 0, {}, cell(0, 4)},
    {"tamaTexto", Kind::SpinEdit, "GroupBox1", "", NoFlag, 24, {4, 2000}, cell(1, 1), "TamaLetra"},
    {"borderNormal", Kind::ComboBox, "GroupBox1", BorderStyles, NoFlag, 0, {}, cell(2, 1), "haiBorde"},
    {"borderSele", Kind::ComboBox, "GroupBox1", BorderStyles, NoFlag, 6, {}, cell(3, 1), "Seleccion"},

    // The word area.
    {"GroupBox4", Kind::GroupBox, "", "", NoFlag, 0, {}, cell(3, 1)},
    {"FontePalabra", Kind::Edit, "GroupBox4", DefaultFont, ReadOnly, 0, {}, cell(0, 1, 1, 3), "Fonte"},
    {"SpeedButton26", Kind::SpeedButton, "GroupBox4", "", Shared, 0, {}, cell(0, 4)},
    {"tamaTextoAreaG", Kind::SpinEdit, "GroupBox4", "", NoFlag, 48, {4, 2000}, cell(1, 1), "TamaLetra"},
    {"borderPalabra", Kind::ComboBox, "GroupBox4", BorderStyles, NoFlag, 4, {}, cell(2, 1), "haiBorde"},
    {"@shadow", Kind::Panel, "GroupBox4", "", Nested, 0, {}, cell(2, 2, 1, 3)},
    {"sombra01", Kind::SpeedButton, "@shadow", "", Shared, 0, {}, shell::inRow()},
    {"sombraIn1", Kind::SpeedButton, "@shadow", "", Shared, 0, {}, shell::inRow()},
    {"sombraOut1", Kind::SpeedButton, "@shadow", "", Shared, 0, {}, shell::inRow(1)},
    {"anchoIma", Kind::SpinEdit, "GroupBox4", "", NoFlag, 150, {10, 1000, 10}, cell(3, 1), "Ancho"},
    {"altoIma", Kind::SpinEdit, "GroupBox4", "", NoFlag, 100, {10, 1000, 10}, cell(4, 1), "alto"},

    // The activity area.
    {"GroupBox3", Kind::GroupBox, "", "", NoFlag, 0, {}, cell(2, 1)},
    {"anchoAct", Kind::SpinEdit, "GroupBox3", "", NoFlag, 550, {10, 2000, 10}, cell(0, 1), "Ancho"},
    {"@corners", Kind::Panel, "GroupBox3", "", Nested, 0, {}, cell(1, 0, 1, 3)},
    {"esquinaRecta", Kind::SpeedButton, "@corners", "", Shared, 0, {}, shell::inRow()},
    {"esquinaCurva", Kind::SpeedButton, "@corners", "", Shared, 0, {}, shell::inRow(1)},
};
// clang-format on

const int columnWidths[pconsil::GridColumns] = {150, 60, 60, 60, 60, 150, 100, 100, 130, 80};

} // namespace

TACompletaSilabasW::TACompletaSilabasW(QWidget *parent)
    : formkit::Form(QStringLiteral("ACompletaSilabasW"), parent)
{
    // The shared controls come first, because the rows of contentRows flagged Shared move buttons
    // that must already exist.
    BuildActivityControls(*this, pconsil::ControlOptions());
    buildContent();
    shell::SetUpEditorForm(*this, true);
    if (auto *pages = find<QTabWidget>(QStringLiteral("PageControl1")))
        if (auto *tab = find<QWidget>(QStringLiteral("Actividade")))
            pages->setCurrentWidget(tab);
    // The headings hold text from the start, so that no word is ever moved into them.
    writeHeadings();
}

void TACompletaSilabasW::buildContent()
{
    QWidget *content = AddContentArea(*this, QStringLiteral("SilabasContent"));
    auto *contentGrid = new QGridLayout(content);
    shell::BuildControls(*this, contentRows, content);
    contentGrid->setColumnStretch(0, 1);
    contentGrid->setColumnStretch(1, 1);
    // Read after the controls are placed, rowCount() names the row just past the last one used.
    // That empty row takes the spare height and the groups keep together at the top.
    contentGrid->setRowStretch(contentGrid->rowCount(), 1);

    m_grid = shell::ControlNamed<formkit::StringGrid>(*this, "PanelPalabras");
    SetUpItemGrid(m_grid, pconsil::GridRows, columnWidths);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without scroll bars the rows need their room from the start: 18 pixels for each of the 11
    // rows plus 4 makes 202.
    m_grid->setMinimumHeight(18 * pconsil::GridRows + 4);
    m_grid->setMinimumWidth(600);
    // A wrong syllable's blanks show on its button: the project keeps them.
    m_grid->setProperty(formkit::KeepsBlanks, true);

    // The hint uses the same text key as the question PalabraBorrarClick asks.
    shell::SetHintKey(shell::ControlNamed<QWidget>(*this, "PalabraBorrar"),
                      QStringLiteral("EliminarC1"));
    onClick(shell::ControlNamed<QAbstractButton>(*this, "PalabraBorrar"),
            &TACompletaSilabasW::PalabraBorrarClick);
    OnRowDoubleClick(m_grid, [this] { PanelPalabrasDblClick(); });
}

// Spontaneous show events come from the window system, for example when a minimised window is
// restored; only a show asked for by the program runs FormShow. The call goes through guarded
// because exceptions must not pass through Qt's event handling.
void TACompletaSilabasW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    if (!event->spontaneous())
        formkit::guarded([this] { FormShow(); });
}

void TACompletaSilabasW::FormShow()
{
    ShowActivityEditor(*this, pconsil::ControlOptions());
    writeHeadings();
}

// Each column's heading comes from a pair. A null key gives the fixed text, a key alone gives its
// UiText, and both together are joined: column 3 reads UiText("1o") followed by " 2".
void TACompletaSilabasW::writeHeadings()
{
    const QString wrong = shell::UiText(QStringLiteral("1o"));
    // A key, or a text of its own where the key is null.
    const std::pair<const char *, const char *> headings[pconsil::GridColumns] = {
        {"PanelPuntos", nullptr}, {"ok", nullptr},     {"1o", " 1"},      {"1o", " 2"},
        {"1o", " 3"},             {"SImaV", nullptr},  {nullptr, "mp3"},  {nullptr, "ogg"},
        {"MErro", nullptr},       {nullptr, "Alt"},
    };
    for (int column = 0; column < pconsil::GridColumns; ++column) {
        const auto [key, text] = headings[column];
        // The lambda copies two pointers to string literals, which live as long as the program, so
        // it can still be called after this method has returned.
        if (!key)
            m_grid->setCell(column, 0, QString::fromLatin1(text));
        else
            shell::SetComposedHeading(*m_grid, column, [key, text] {
                return shell::UiText(QString::fromLatin1(key)) + QString::fromLatin1(text ? text : "");
            });
    }
    // The word area is titled like column 0, and the group of syllable buttons joins the headings
    // of the right and the wrong syllables.
    if (auto *group = find<QGroupBox>(QStringLiteral("GroupBox4")))
        group->setTitle(shell::UiText(QStringLiteral("PanelPuntos")));
    if (auto *group = find<QGroupBox>(QStringLiteral("GroupBox1")))
        group->setTitle(shell::UiText(QStringLiteral("ok")) + QStringLiteral(" + ") + wrong);
}

// With no current row (-1) or the heading row (0) the search starts at row 1. The test passed to
// RowToOpen checks the range before it reads the grid, so it answers false for rows outside 1 to
// LastRow.
void TACompletaSilabasW::PanelPalabrasDblClick()
{
    const int row = shell::RowToOpen(std::max(1, m_grid->currentRow()), [this](int r) {
        return r >= 1 && r <= pconsil::LastRow && !m_grid->cell(pconsil::ColWord, r).isEmpty();
    });
    {
        // The block ends the dialog's life before the rows are compacted, so no dialog is left
        // holding a row number that has since moved.
        TPonsilabasW dialog(*this);
        // Label1 to Label5 take the headings of columns 0 to 4: the word, the right syllable and
        // the three wrong ones. The dialog must own all five labels, as the lookup is not checked.
        for (int k = 1; k <= 5; ++k)
            dialog.find<QLabel>(QStringLiteral("Label") + QString::number(k))
                ->setText(m_grid->cell(k - 1, 0));
        // ShowRow reads EditedRow, so the row has to be set first.
        dialog.EditedRow = row;
        dialog.ShowRow();
        dialog.runModal();
    }
    // This runs whatever way the dialog was closed, since its step buttons may have stored rows
    // before a cancel.
    shell::CompactGridRows(*m_grid);
}

void TACompletaSilabasW::PalabraBorrarClick()
{
    const int row = m_grid->currentRow();
    if (row < 1 || row > pconsil::LastRow)
        return;
    if (!formkit::dialogs().confirmDiscarding(shell::UiText(QStringLiteral("EliminarC1"))))
        return;
    // Every column is emptied, media paths included, so that nothing of the old word stays behind
    // in the row. Deleting word 2 of 4 leaves words in rows 1, 3 and 4, which the compaction moves
    // to 1, 2 and 3. The media files themselves are not touched here.
    for (int column = 0; column < pconsil::GridColumns; ++column)
        m_grid->setCell(column, row, QString());
    shell::CompactGridRows(*m_grid);
}

} // namespace activities

namespace activities::pconsil {

// The options are built on the first call and the same object is returned from then on, so the
// constructor and FormShow work from equal settings. The component names in it have to match those
// in contentRows.
const ActivityEditorOptions &ControlOptions()
{
    static const ActivityEditorOptions options{
        .typeCode = "PCONSIL",
        .titleLabel = "PconSil",
        .descriptionLabel = "PanelPuntos",
        .ownFontField = "FontePalabra",
        .buttonGroups = {{{QStringLiteral("sombra01"), QStringLiteral("sombraIn1"),
                           QStringLiteral("sombraOut1")},
                          QStringLiteral("sombra01")}},
    };
    return options;
}

} // namespace activities::pconsil
