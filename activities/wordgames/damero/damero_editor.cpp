/*
 * Shows the phrase and its pairs as read-only controls and sends changes through the entry dialog,
 * opened by a double click on the phrase, or through the delete button. Controls are created by
 * name from a table, and buildContent then keeps pointers to the ones used later, so nothing may
 * touch those members before it has run. The phrase's length sets the upper limit of the column
 * count, and a hidden one-line copy of the phrase follows each change of its text.
 */
#include "damero_editor.h"

#include "damero_board.h"
#include "damero_dialog.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/grids.h"
#include "shell/language.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <algorithm>

namespace activities {

using formkit::Kind;

namespace {

using enum shell::ControlFlag;
using shell::cell;

// The damero's own controls, in the order they are registered; the style and
// font buttons are shared controls it only moves into its groups.
// clang-format off
const shell::ControlRow contentRows[] = {
    {"Frase", Kind::Memo, "", "", ReadOnly, 0, {}, cell(0, 1, 1, 2), "Frase"},
    {"FrasePlana", Kind::Memo, "", "", Hidden | Free, 0, {}, shell::at(-4000, -4000, 10, 10)},
    {"Grupo1", Kind::StringGrid, "", "", NoFlag, 0, {}, cell(1, 0, 1, 3)},
    {"PalabraBorrar", Kind::SpeedButton, "", "✖", NoFlag, 0, {}, cell(2, 0, 1, 1, Qt::AlignLeft)},

    {"@board", Kind::GroupBox, "", "", Holder, 0, {}, cell(3, 0, 1, 2), "Taboleiro"},
    {"subeColumnas", Kind::SpinEdit, "@board", "", NoFlag, 20, {damero::MinColumns, damero::MaxColumns}, cell(0, 1), "Columnas"},
    {"ParaDefi", Kind::RadioGroup, "@board", "Check|The answers and the phrase|The phrase", NoFlag, 0, {}, cell(1, 0, 1, 3)},
    {"MarcaLetras", Kind::CheckBox, "@board", "Mark wrong letters", NoFlag, 0, {}, cell(2, 0, 1, 2)},
    {"colorMal", Kind::ColorButton, "@board", "", CaptionAsHint, 255, {}, cell(2, 2), "colorMal"},

    {"@fonts", Kind::GroupBox, "", "", Holder, 0, {}, cell(3, 2), "Texto"},
    {"FonteActividade", Kind::Edit, "@fonts", "Verdana, Geneva, sans-serif", ReadOnly, 0, {}, cell(0, 1), "FonteActividadeTitulo"},
    {"SpeedButton22", Kind::SpeedButton, "@fonts", "", Shared, 0, {}, cell(0, 2)},
    {"tamaTexto", Kind::SpinEdit, "@fonts", "", NoFlag, 16, {4, 20000}, cell(1, 1), "TamaLetra"},
    {"FonteDefinicions", Kind::Edit, "@fonts", "Verdana, Geneva, sans-serif", ReadOnly, 0, {}, cell(2, 1), "FonteDefinicions"},
    {"SpeedButton26", Kind::SpeedButton, "@fonts", "", Shared, 0, {}, cell(2, 2)},
    {"tamaTexto1", Kind::SpinEdit, "@fonts", "", NoFlag, 16, {4, 20000}, cell(3, 1), "TamaLetra"},
    {"@style", Kind::Panel, "@fonts", "", Nested, 0, {}, cell(4, 0, 1, 3)},
    {"esquinaRecta", Kind::SpeedButton, "@style", "", Shared, 0, {}, shell::inRow()},
    {"esquinaCurva", Kind::SpeedButton, "@style", "", Shared, 0, {}, shell::inRow(1)},

    {"GroupPun", Kind::GroupBox, "", "Puntos", NoFlag, 0, {}, cell(4, 0, 1, 2)},
    {"LabelPunCorrec", Kind::Label, "GroupPun", "Acerto", NoFlag, 0, {}, cell(0, 0)},
    {"acertosPuntos", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {1, 1000}, cell(0, 1)},
    {"LabelPunInco", Kind::Label, "GroupPun", "Erro", NoFlag, 0, {}, cell(1, 0)},
    {"quitaPun", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {1, 1000}, cell(1, 1)},
};
// clang-format on

} // namespace

// The order matters: the shared controls come first because the content table moves some of them
// into its groups, and the headings come last because m_pairs is null until buildContent has run.
TADameroW::TADameroW(QWidget *parent)
    : formkit::Form(QStringLiteral("ADameroW"), parent)
{
    BuildActivityControls(*this, damero::ControlOptions());
    buildContent();
    shell::SetUpEditorForm(*this, true);
    if (auto *pages = find<QTabWidget>(QStringLiteral("PageControl1")))
        if (auto *tab = find<QWidget>(QStringLiteral("Actividade")))
            pages->setCurrentWidget(tab);
    shell::SetHeadingKey(*m_pairs, damero::ColDefinition, QStringLiteral("Pregunta"));
    shell::SetHeadingKey(*m_pairs, damero::ColAnswer, QStringLiteral("Resposta"));
}

void TADameroW::buildContent()
{
    QWidget *content = AddContentArea(*this, QStringLiteral("DameroContent"));
    auto *contentGrid = new QGridLayout(content);
    shell::BuildControls(*this, contentRows, content);
    // Column 0 holds the phrase's caption; the groups share the width.
    contentGrid->setColumnStretch(1, 1);
    contentGrid->setColumnStretch(2, 1);
    // rowCount() is one past the last row in use, so the spare height goes to an empty row and the
    // groups stay together at the top.
    contentGrid->setRowStretch(contentGrid->rowCount(), 1);

    m_phrase = shell::ControlNamed<QPlainTextEdit>(*this, "Frase");
    m_phrase->setFixedHeight(60);
    // A text edit receives its mouse events on the viewport, so a filter on m_phrase itself would
    // miss the double click.
    m_phrase->viewport()->installEventFilter(this);
    m_phrase->viewport()->setCursor(Qt::PointingHandCursor);
    m_plainPhrase = shell::ControlNamed<QPlainTextEdit>(*this, "FrasePlana");
    m_columns = shell::ControlNamed<QSpinBox>(*this, "subeColumnas");

    m_pairs = shell::ControlNamed<formkit::StringGrid>(*this, "Grupo1");
    m_pairs->setColCount(2);
    // One row more than there are pairs: row 0 is the heading and rows 1 to 20 are the pairs, the
    // numbering the dialog and the delete button rely on.
    m_pairs->setRowCount(damero::PairRows + 1);
    m_pairs->setFixedRows(1);
    m_pairs->setFixedCols(0);
    m_pairs->setEditable(false);
    m_pairs->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pairs->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pairs->setSelectedColor(0xCC + 0xCC * 256 + 0x99 * 65536);
    m_pairs->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pairs->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pairs->setColumnWidth(damero::ColDefinition, 460);
    m_pairs->setColumnWidth(damero::ColAnswer, 220);
    // Includes the heading row, hence the count from 0 up to and including PairRows.
    for (int row = 0; row <= damero::PairRows; ++row)
        m_pairs->setRowHeightOf(row, 18);
    // Room for nine rows of 18 pixels, 162 in all: the heading and eight pairs. The others are
    // reached with the scroll bar.
    m_pairs->setMinimumHeight(18 * 9);
    m_pairs->setMinimumWidth(500);

    // The choices in regular type under their caption.
    auto *rule = shell::ControlNamed<formkit::RadioGroup>(*this, "ParaDefi");
    for (int item = 0; item < rule->count(); ++item) {
        // Starts from the button's own font so that family and size stay and only the weight
        // changes.
        QFont regular = rule->button(item)->font();
        regular.setBold(false);
        rule->button(item)->setFont(regular);
    }
    shell::SetHintKey(shell::ControlNamed<QWidget>(*this, "PalabraBorrar"),
                      QStringLiteral("Borrar"));

    // Connected after m_plainPhrase is set, because FraseChange writes to it.
    connect(m_phrase, &QPlainTextEdit::textChanged, this,
            [this] { formkit::guarded([this] { FraseChange(); }); });
    onClick(shell::ControlNamed<QAbstractButton>(*this, "PalabraBorrar"),
            &TADameroW::PalabraBorrarClick);
}

// The result may lie outside the pairs, for instance on the heading row, so callers check the
// range before using it.
int TADameroW::selectedRow() const
{
    return m_pairs->currentRow();
}

// Column 0 is enough, since the grid selects whole rows.
void TADameroW::selectRow(int row)
{
    m_pairs->setCurrentCell(row, 0);
}

bool TADameroW::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_phrase->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        formkit::guarded([this] { FraseDblClick(); });
        // Swallows the double click, so the text edit does not also select the word under the
        // pointer.
        return true;
    }
    return formkit::Form::eventFilter(watched, event);
}

void TADameroW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; only shows made by the program refresh the form.
    if (!event->spontaneous())
        formkit::guarded([this] { FormShow(); });
}

// Runs again at each such show, so its steps must bear repeating. With an empty phrase the column
// limit is left as it stands.
void TADameroW::FormShow()
{
    // The start caption is left as the author or the project set it.
    ShowActivityEditor(*this, damero::ControlOptions());
    shell::SetHeadingKey(*m_pairs, damero::ColDefinition, QStringLiteral("Pregunta"));
    shell::SetHeadingKey(*m_pairs, damero::ColAnswer, QStringLiteral("Resposta"));
    // The entry dialog opens only when the author asks for it: shown by itself
    // (after publishing, on opening a project) it would take keys meant for
    // something else.
    if (!damero::Phrase(*this).isEmpty())
        FitColumnsToPhrase();
}

// The limit is the phrase's length held between 4 and 60: 3 characters give 4, 35 give 35 and 120
// give 60. Lowering it also lowers a larger current value, so 20 columns become 12 for a phrase of
// 12; a longer phrase later raises the limit but not the value.
void TADameroW::FitColumnsToPhrase()
{
    const int length = damero::CharacterCount(damero::Phrase(*this));
    // Without a phrase every board width stays open; the minimum never moves.
    const int maximum = length == 0 ? damero::MaxColumns
                                    : std::clamp(length, damero::MinColumns, damero::MaxColumns);
    // Keeps a value lowered by the new maximum from being signalled as a change; signals resume on
    // return.
    const QSignalBlocker quiet(m_columns);
    m_columns->setMaximum(maximum);
}

// The inner block destroys the dialog before the grid is compacted and focused. The dialog's
// result is not read, so compacting also follows a cancel; it is needed after an acceptance
// because the dialog lets empty rows stand between filled ones.
void TADameroW::FraseDblClick()
{
    {
        TPonDameroW dialog(*this);
        dialog.MostraDatos();
        dialog.runModal();
    }
    shell::CompactGridFromColumn(*m_pairs, damero::ColDefinition);
    m_pairs->setFocus();
}

// Keeps the hidden copy on one line: "AB", a line break and "CD" become "AB~CD". Phrases from the
// dialog have already had their breaks turned into blanks, so the mark appears only for text set
// in another way.
void TADameroW::FraseChange()
{
    QString plain = m_phrase->toPlainText();
    plain.replace(QLatin1Char('\n'), QLatin1Char('~'));
    m_plainPhrase->setPlainText(plain);
}

void TADameroW::PalabraBorrarClick()
{
    const int row = selectedRow();
    // The range is tested before the cell is read, so the heading row or a missing selection ends
    // here without a question.
    if (row < 1 || row > damero::PairRows ||
        m_pairs->cell(damero::ColDefinition, row).isEmpty())
        return;
    // The answer is put into the question so that the author sees which pair would go.
    if (!formkit::dialogs().confirmDiscarding(
            shell::UiText(QStringLiteral("MPa4")) + QLatin1Char(' ') +
            m_pairs->cell(damero::ColAnswer, row) + QLatin1Char('?')))
        return;
    // Both cells are emptied before compacting, so no answer stays behind without its definition.
    // The phrase and the column limit do not depend on the pairs and stay as they are.
    m_pairs->setCell(damero::ColDefinition, row, QString());
    m_pairs->setCell(damero::ColAnswer, row, QString());
    shell::CompactGridFromColumn(*m_pairs, damero::ColDefinition);
}

} // namespace activities

namespace activities::damero {

const ActivityEditorOptions &ControlOptions()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid; the constructor and FormShow thus work from the same options.
    static const ActivityEditorOptions options{
        .typeCode = "DAMERO",
        .titleLabel = "Damero",
        .descriptionLabel = "DescribeDamero",
        // The time bonus stays hidden: the game is won once.
        .timeBonus = false,
        .ownFontField = "FonteDefinicions",
    };
    return options;
}

} // namespace activities::damero
