/*
 * Builds the test editor's form and handles its clicks. The constructor creates the shared
 * controls, then the test's own ones, and every later step works on the question grid found there.
 * Row selection feeds SelectedQuestionRow, which the question dialog reads, while the row buttons
 * work on the grid's current row. Answers are kept in one cell as text with "~" after each slot,
 * and the helpers at the top are the code here that packs and unpacks it. A row counts as a
 * question only while its question cell is not empty, and QuestionRows passes that rule on.
 */
#include "test_editor.h"

#include "activities/common/activity_controls.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "pagekit/page_text.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "test_question_dialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>

namespace activities {

using formkit::Kind;

namespace test {

// Lives outside the form, so it outlasts any single editor. PanelFrases1SelectCell writes it and
// lets through rows 1 to 25 only, and PanelFrases1DblClick reads it.
int SelectedQuestionRow = 0;

QString JoinAnswerSlots(const QStringList &slots)
{
    // QStringList::value returns an empty string past the end of the list, so a short list is
    // padded and entries after the tenth are left out. For example {" a ", "b"} gives "a~b"
    // followed by nine "~".
    QString cell;
    for (int slot = 0; slot < AnswerSlots; ++slot)
        cell += slots.value(slot).trimmed() + QLatin1Char('~');
    return cell;
}

QStringList SplitAnswerSlots(const QString &cell)
{
    // A slot is stored only when its "~" arrives. "a~b" therefore gives "a" and nine empty slots,
    // since "b" is never closed. The result has exactly ten entries, so callers can index it
    // without checking its size.
    QStringList slots;
    QString gathered;
    for (const QChar character : cell) {
        if (character != QLatin1Char('~')) {
            gathered += character;
            continue;
        }
        // Text beyond the tenth slot is still gathered and cleared, just not stored, so long cells
        // do no harm.
        if (slots.size() < AnswerSlots)
            slots << gathered.trimmed();
        gathered.clear();
    }
    // Fills up short or empty cells: an empty cell comes back as ten empty slots.
    while (slots.size() < AnswerSlots)
        slots << QString();
    return slots;
}

QStringList FilledAnswers(const QString &cell)
{
    // Unlike SplitAnswerSlots, this drops empty slots, so an answer's position in the list is not
    // its slot number: "a~~c~~~~~~~~" gives "a" and "c". There is no limit of ten here, but text
    // after the last "~" is dropped in the same way.
    QStringList answers;
    QString gathered;
    for (const QChar character : cell) {
        if (character != QLatin1Char('~')) {
            gathered += character;
            continue;
        }
        if (!gathered.trimmed().isEmpty())
            answers << gathered.trimmed();
        gathered.clear();
    }
    return answers;
}

bool IsQuestionRow(const formkit::Form &form, int row)
{
    // The text is not trimmed, so a cell with a single space still counts as a question. A form
    // without the grid has no questions at all.
    auto *grid = form.find<formkit::StringGrid>(QStringLiteral("PanelFrases1"));
    return grid && !grid->cell(ColQuestion, row).isEmpty();
}

QList<int> QuestionRows(const formkit::Form &form)
{
    // The result may have gaps: with questions in rows 1, 2 and 5 it is {1, 2, 5}. A position in
    // this list is therefore not a grid row.
    QList<int> rows;
    for (int row = 1; row <= LastQuestionRow; ++row)
        if (IsQuestionRow(form, row))
            rows << row;
    return rows;
}

} // namespace test

namespace {

using enum shell::ControlFlag;
using shell::cell;

// All three colour channels are full, so the value is the same whether red or blue comes first.
constexpr int White = 0xFFFFFF;

// The test's own controls, in the order they are registered; the corner and
// font buttons and the shadow check box are shared controls it only moves
// into its groups.
// clang-format off
const shell::ControlRow contentRows[] = {
    {"PanelFrases1", Kind::StringGrid, "", "", NoFlag, 0, {}, cell(0, 0, 1, 3)},
    {"@gridButtons", Kind::Panel, "", "", Nested, 0, {}, cell(1, 0, 1, 3)},
    {"PalabraBorrar", Kind::SpeedButton, "@gridButtons", "✖", NoFlag, 0, {}, shell::inRow()},
    {"SpeedButton9", Kind::SpeedButton, "@gridButtons", "▲", NoFlag, 0, {}, shell::inRow()},
    {"SpeedButton8", Kind::SpeedButton, "@gridButtons", "▼", NoFlag, 0, {}, shell::inRow()},
    {"SpeedButton19", Kind::SpeedButton, "@gridButtons", "⧉", NoFlag, 0, {}, shell::inRow(1)},

    // Points.
    {"GroupPun", Kind::GroupBox, "", "Puntos", NoFlag, 0, {}, cell(2, 0)},
    {"LabelPunCorrec", Kind::Label, "GroupPun", "Acerto", NoFlag, 0, {}, cell(0, 0)},
    {"acertosPuntos", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {1, 1000}, cell(0, 1)},
    {"LabelPunInco", Kind::Label, "GroupPun", "Erro", NoFlag, 0, {}, cell(1, 0)},
    {"quitaPun", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {0, 100}, cell(1, 1)},

    // Questions and answers.
    {"Texto", Kind::GroupBox, "", "Texto", NoFlag, 0, {}, cell(3, 0, 2, 1)},
    {"FonteActividade", Kind::Edit, "Texto", "Verdana, Geneva, sans-serif", ReadOnly, 0, {},
     cell(0, 1, 1, 3), "Fonte"},
    {"SpeedButton22", Kind::SpeedButton, "Texto", "", Shared, 0, {}, cell(0, 4)},
    {"tamaTexto", Kind::SpinEdit, "Texto", "", NoFlag, 14, {4, 2000}, cell(1, 1), "TamaLetra"},
    {"corPregunta", Kind::ColorButton, "Texto", "", CaptionAsHint, 0, {}, cell(1, 2), "CorLetra"},
    {"grosaPregunta", Kind::CheckBox, "Texto", "Negra", NoFlag, 0, {}, cell(1, 3)},
    {"italicaPregunta", Kind::CheckBox, "Texto", "Cursiva", NoFlag, 0, {}, cell(1, 4)},
    {"FonteResposta", Kind::Edit, "Texto", "Verdana, Geneva, sans-serif", ReadOnly, 0, {},
     cell(2, 1, 1, 3), "TestFonteResposta"},
    {"SpeedButton26", Kind::SpeedButton, "Texto", "", Shared, 0, {}, cell(2, 4)},
    {"tamaTexto1", Kind::SpinEdit, "Texto", "", NoFlag, 14, {4, 2000}, cell(3, 1), "TamaLetra"},
    {"anchoAreaTexto", Kind::SpinEdit, "Texto", "", NoFlag, 650, {300, 3000, 10}, cell(4, 1),
     "Ancho"},
    {"checkColumnas", Kind::CheckBox, "Texto", "", NoFlag, 0, {}, cell(5, 0, 1, 2)},
    {"LabelCorMInc", Kind::Label, "Texto", "", NoFlag, 0, {}, cell(5, 2, 1, 2)},
    {"NumCI", Kind::SpinEdit, "Texto", "", NoFlag, 10, {3, 19}, cell(5, 4)},

    // The picture box and the information text shown over an enlarged picture.
    {"imaxes", Kind::GroupBox, "", "Imaxes", NoFlag, 0, {}, cell(2, 1, 2, 1)},
    {"anchoMin", Kind::SpinEdit, "imaxes", "", NoFlag, 200, {10, 2000, 10}, cell(0, 1), "Ancho"},
    {"altoMin", Kind::SpinEdit, "imaxes", "", NoFlag, 200, {10, 2000, 10}, cell(1, 1), "alto"},
    {"FonteInfo", Kind::Edit, "imaxes", "Verdana, Geneva, sans-serif", ReadOnly, 0, {},
     cell(2, 1, 1, 3), "TestFonteInfo"},
    {"SpeedButton24", Kind::SpeedButton, "imaxes", "Aa", NoFlag, 0, {}, cell(2, 4)},
    {"FonteInfoCor", Kind::ColorButton, "imaxes", "", CaptionAsHint, White, {}, cell(3, 1),
     "CorLetra"},
    {"tamaFonteInfo", Kind::SpinEdit, "imaxes", "", NoFlag, 12, {4, 2000}, cell(3, 3),
     "TamaLetra"},
    {"@alignment", Kind::Panel, "imaxes", "", Nested, 0, {}, cell(4, 1, 1, 4)},
    {"aliInfoXus", Kind::SpeedButton, "@alignment", "☰", Flat, 0, {}, shell::inRow()},
    {"aliInfoLeft", Kind::SpeedButton, "@alignment", "⫷", Flat, 0, {}, shell::inRow()},
    {"aliInfoCenter", Kind::SpeedButton, "@alignment", "≡", NoFlag, 0, {}, shell::inRow()},
    {"aliInfoRight", Kind::SpeedButton, "@alignment", "⫸", Flat, 0, {}, shell::inRow(1)},
    {"FondoInfoCor", Kind::ColorButton, "imaxes", "", CaptionAsHint, 0, {}, cell(5, 1), "Fondo"},
    {"TransparenciaInfo", Kind::SpinEdit, "imaxes", "", NoFlag, 7, {0, 10}, cell(5, 3),
     "TestOpacidade"},

    // Corners of the page's boxes.
    {"GroupBox1", Kind::GroupBox, "", "", NoFlag, 0, {}, cell(4, 1)},
    {"esquinaRecta", Kind::SpeedButton, "GroupBox1", "", Shared, 0, {}, cell(0, 0)},
    {"esquinaCurva", Kind::SpeedButton, "GroupBox1", "", Shared, 0, {}, cell(0, 1)},

    // Order of the questions.
    {"aleatorio", Kind::RadioGroup, "", "Orde|Aleatoria|Orde da grella", NoFlag, 1, {},
     cell(5, 0)},

    // Navigation between the questions.
    {"GroupBox3", Kind::GroupBox, "", "", NoFlag, 0, {}, cell(5, 1)},
    {"segAnt", Kind::CheckBox, "GroupBox3", "", NoFlag, 0, {}, cell(0, 0, 1, 3)},
    {"b_fronte", Kind::ColorButton, "GroupBox3", "", CaptionAsHint, 0, {}, cell(1, 1),
     "CorLetra"},
    {"b_fondo", Kind::ColorButton, "GroupBox3", "", CaptionAsHint, White, {}, cell(1, 2), "Fondo"},
    {"SombraIma", Kind::CheckBox, "GroupBox3", "", Shared, 0, {}, cell(1, 3)},
    {"Correcto", Kind::CheckBox, "GroupBox3", "", NoFlag, 0, {}, cell(2, 1)},
    {"numCorrect", Kind::SpinEdit, "GroupBox3", "", CaptionAsHint, 1, {1, 2000}, cell(2, 2),
     "Correcto"},
};
// clang-format on

const int columnWidths[test::GridColumns] = {200, 170, 170, 170, 75, 75, 75, 75, 75, 212, 212};

} // namespace

TATestW::TATestW(QWidget *parent)
    : formkit::Form(QStringLiteral("ATestW"), parent)
{
    // The shared controls must exist before buildContent runs, because the rows marked Shared only
    // place controls made here.
    BuildActivityControls(*this, test::ControlOptions());
    // Sets m_grid, which the heading calls below dereference without a check.
    buildContent();
    shell::SetUpEditorForm(*this, true);
    if (auto *pages = find<QTabWidget>(QStringLiteral("PageControl1")))
        if (auto *tab = find<QWidget>(QStringLiteral("Actividade")))
            pages->setCurrentWidget(tab);
    // The headings of the columns the form shows at once.
    shell::SetHeadingKey(*m_grid, test::ColQuestion, QStringLiteral("LabelPregunta"));
    shell::SetHeadingKey(*m_grid, test::ColRight, QStringLiteral("LabelCorrecta"));
    shell::SetHeadingKey(*m_grid, test::ColWrong, QStringLiteral("LabelIncorrectas"));
    shell::SetHeadingKey(*m_grid, test::ColError, QStringLiteral("MErro"));
    shell::SetHeadingKey(*m_grid, test::ColPicture, QStringLiteral("imaxes"));
    // The media formats have the same name in every language, so their headings are plain text in
    // row 0 instead of text keys.
    m_grid->setCell(test::ColMp3, 0, QStringLiteral("mp3"));
    m_grid->setCell(test::ColOgg, 0, QStringLiteral("ogg"));
    m_grid->setCell(test::ColMp4, 0, QStringLiteral("mp4"));
    m_grid->setCell(test::ColOgv, 0, QStringLiteral("ogv"));
    // The answers are stored as slots joined by "~"; the teacher sees the
    // answers written, one after the other.
    for (const int column : {test::ColRight, test::ColWrong})
        m_grid->setShownText(column, [](const QString &stored) {
            // A stored "a~~c~~~~~~~~" is shown as "a / c". The empty slots vanish from view only,
            // and the cell keeps them for the dialog.
            return test::FilledAnswers(stored).join(QStringLiteral(" / "));
        });
    // The click handler runs only on a click, so the starting state of the navigation controls has
    // to be set by hand.
    segAntClick();
}

void TATestW::buildContent()
{
    QWidget *content = AddContentArea(*this, QStringLiteral("TestContent"));
    auto *contentGrid = new QGridLayout(content);
    // Must come before every ControlNamed lookup below. In contentRows each container stands
    // before the rows that name it as their parent, and new rows should keep that order.
    shell::BuildControls(*this, contentRows, content);
    contentGrid->setColumnStretch(0, 1);
    contentGrid->setColumnStretch(1, 1);
    // Rows are numbered from 0, so rowCount() is the index just past the last one. The stretch
    // goes to this empty row, which takes the spare height and keeps the groups together at the
    // top.
    contentGrid->setRowStretch(contentGrid->rowCount(), 1);

    m_grid = shell::ControlNamed<formkit::StringGrid>(*this, "PanelFrases1");
    // GridRows includes the heading row, and columnWidths needs one entry for each of the 11
    // columns. The widths add up to 1509, far more than the minimum width of 600 set below.
    SetUpItemGrid(m_grid, test::GridRows, columnWidths);
    m_grid->setMinimumHeight(18 * 8);
    m_grid->setMinimumWidth(600);

    // The corner and navigation groups are titled by what they hold.
    shell::SetTextKey(shell::ControlNamed<QWidget>(*this, "GroupBox1"),
                      QStringLiteral("esquinaCurva"));
    shell::SetTextKey(shell::ControlNamed<QWidget>(*this, "GroupBox3"), QStringLiteral("segAnt"));

    auto *order = shell::ControlNamed<formkit::RadioGroup>(*this, "aleatorio");
    for (int item = 0; item < order->count(); ++item) {
        // Works on a copy of the button's own font and clears only the bold setting, so family and
        // size stay as they were.
        QFont plain = order->button(item)->font();
        plain.setBold(false);
        order->button(item)->setFont(plain);
    }

    shell::SetTextKey(shell::ControlNamed<QWidget>(*this, "grosaPregunta"),
                      QStringLiteral("ACFontBold"));
    shell::SetTextKey(shell::ControlNamed<QWidget>(*this, "italicaPregunta"),
                      QStringLiteral("ACFontItalic"));

    const std::pair<const char *, const char *> hints[] = {
        {"PalabraBorrar", "EliminarC1"},    {"SpeedButton9", "TestSubir"},
        {"SpeedButton8", "TestBaixar"},     {"SpeedButton19", "TestDuplicar"},
        {"SpeedButton24", "EscollerFonte"}, {"aliInfoXus", "TestXustificado"},
        {"aliInfoLeft", "TestEsquerda"},    {"aliInfoCenter", "TestCentro"},
        {"aliInfoRight", "TestDereita"},
    };
    for (const auto &[field, key] : hints)
        shell::SetHintKey(shell::ControlNamed<QWidget>(*this, field), QString::fromLatin1(key));

    // Takes only TATestW methods without parameters. Handlers that need an argument, such as the
    // font and alignment buttons, are connected separately below.
    auto bind = [this](const char *name, void (TATestW::*handler)()) {
        onClick(shell::ControlNamed<QAbstractButton>(*this, name), handler);
    };
    bind("PalabraBorrar", &TATestW::PalabraBorrarClick);
    bind("SpeedButton9", &TATestW::SpeedButton9Click);
    bind("SpeedButton8", &TATestW::SpeedButton8Click);
    bind("SpeedButton19", &TATestW::SpeedButton19Click);
    bind("segAnt", &TATestW::segAntClick);
    connect(shell::ControlNamed<QAbstractButton>(*this, "SpeedButton24"), &QAbstractButton::clicked,
            this, [this] {
                formkit::guarded([this] {
                    if (auto *handlers = HandlersOf(*this))
                        handlers->fontButtonClick(QStringLiteral("FonteInfo"));
                });
            });
    for (const char *name : {"aliInfoXus", "aliInfoLeft", "aliInfoCenter", "aliInfoRight"}) {
        // The closure keeps its own copy of the name, so each of the four buttons reports itself
        // to the shared handler.
        const QString chosen = QString::fromLatin1(name);
        connect(shell::ControlNamed<QAbstractButton>(*this, name), &QAbstractButton::clicked, this,
                [this, chosen] { aliInfoClick(chosen); });
    }
    // The signal also carries the column and the previous cell, but the slot takes only the new
    // row. It fires for keyboard moves as well as clicks, and with -1 when no cell is current,
    // which the handler ignores.
    connect(m_grid, &QTableWidget::currentCellChanged, this,
            [this](int row) { PanelFrases1SelectCell(row); });
    // A double click selects the row it lands on before it opens the dialog.
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        formkit::guarded([this, row] {
            PanelFrases1SelectCell(row);
            PanelFrases1DblClick();
        });
    });
    // The test's own settings, like the shared ones, make the project unsaved when the author
    // changes them.
}

int TATestW::currentRow() const
{
    return m_grid->currentRow();
}

void TATestW::selectRow(int row)
{
    // The grid signals a change only if the current cell really changes. The direct call after it
    // makes sure SelectedQuestionRow is updated even when the cell was already current.
    m_grid->setCurrentCell(row, 0);
    PanelFrases1SelectCell(row);
}

void TATestW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. Skipping them means FormShow runs only when the program itself shows the form.
    if (!event->spontaneous())
        formkit::guarded([this] { FormShow(); });
}

void TATestW::FormShow()
{
    // Uses the same options as the constructor. Everything in this method sets a value and adds
    // nothing, so it can run again each time the form is shown.
    ShowActivityEditor(*this, test::ControlOptions());
    // The label joins two interface texts, so no single text key fits it. It is passed as a
    // function, which looks the texts up whenever it is called.
    shell::SetComposedText(shell::ControlNamed<QLabel>(*this, "LabelCorMInc"), [] {
        return shell::UiText(QStringLiteral("LabelCorrecta")) + QStringLiteral(" + ") +
               shell::UiText(QStringLiteral("LabelIncorrectas")) + QStringLiteral(" >");
    });
    shell::SetComposedText(shell::ControlNamed<QCheckBox>(*this, "checkColumnas"), [] {
        return QStringLiteral("2 ") + shell::UiText(QStringLiteral("LabelColumnas"));
    });
    m_grid->setCell(test::ColAlt, 0, QStringLiteral("Alt"));
    m_grid->setCell(test::ColInfo, 0, QStringLiteral("🛈"));
    // Changing a check box from code does not emit clicked, so the controls that depend on segAnt
    // are brought into line again here.
    segAntClick();
}

// A row outside 1 to 25 leaves the old value alone: going from row 4 to the heading keeps
// SelectedQuestionRow at 4.
void TATestW::PanelFrases1SelectCell(int row)
{
    // The heading row is never a question: the dialog keeps the last data row.
    if (row >= 1 && row <= test::LastQuestionRow)
        test::SelectedQuestionRow = row;
}

void TATestW::PanelFrases1DblClick()
{
    // Before any data row was selected there is no question to edit, and the
    // heading row must never receive one.
    const int row = test::SelectedQuestionRow;
    if (row < 1 || row > test::LastQuestionRow)
        return;
    // Creating the dialog applies the interface texts to every form again,
    // which resets the combo boxes' items: their choices are kept around it.
    QList<std::pair<QComboBox *, int>> combos;
    // The combo boxes are looked up by name, and one that the form lacks is simply skipped.
    for (const char *name : {"ComboFelicitacion", "ComboTempo", "ComboIntentos", "ComboErro"})
        if (auto *combo = find<QComboBox>(QString::fromLatin1(name)))
            combos << std::pair{combo, combo->currentIndex()};
    {
        // The inner block destroys the dialog before the choices are put back, so nothing it does
        // to the combo boxes can come after the restore.
        TCompletaTextW dialog(*this);
        dialog.loadRow(row);
        dialog.runModal();
    }
    // An index is restored only if the list is still long enough for it. An index of -1 passes the
    // test too, so a box without a choice goes back to having none.
    for (const auto &[combo, index] : combos)
        if (index < combo->count())
            combo->setCurrentIndex(index);
}

void TATestW::PalabraBorrarClick()
{
    // currentRow gives -1 when nothing is selected, so the range check covers that case as well as
    // the heading row.
    const int row = currentRow();
    if (row < 1 || row > test::LastQuestionRow)
        return;
    // Asked before anything is touched, so a refusal leaves the row exactly as it was.
    if (!formkit::dialogs().confirmDiscarding(shell::UiText(QStringLiteral("EliminarC1"))))
        return;
    // The row stays in its place, empty; the pages skip it.
    for (int column = 0; column < test::GridColumns; ++column)
        m_grid->setCell(column, row, QString());
}

void TATestW::swapRows(int first, int second)
{
    // Exchanges all 11 columns, so answers, media and texts travel with their question. The row
    // numbers are not checked here, and callers must pass data rows.
    for (int column = 0; column < test::GridColumns; ++column) {
        const QString kept = m_grid->cell(column, first);
        m_grid->setCell(column, first, m_grid->cell(column, second));
        m_grid->setCell(column, second, kept);
    }
}

void TATestW::SpeedButton9Click()
{
    // Row 1 cannot move up, because row 0 holds the headings.
    const int row = currentRow();
    if (row <= 1 || row > test::LastQuestionRow)
        return;
    swapRows(row - 1, row);
    // The selection follows the question. Moving up from row 4 swaps rows 3 and 4 and selects 3,
    // so repeated clicks carry the same question on, and the dialog would open that one.
    selectRow(row - 1);
}

void TATestW::SpeedButton8Click()
{
    const int row = currentRow();
    // Rows 1 to 23 move down; the last two rows stay where they are.
    if (row < 1 || row >= m_grid->rowCount() - 2)
        return;
    swapRows(row, row + 1);
    selectRow(row + 1);
}

void TATestW::SpeedButton19Click()
{
    const int row = currentRow();
    if (row < 1 || row > test::LastQuestionRow || m_grid->cell(test::ColQuestion, row).isEmpty())
        return;
    // The copy goes to the first free row from the top, not to the row below the original: with
    // rows 1, 2 and 4 filled, duplicating row 4 fills row 3. The original is never its own target,
    // since its question cell is not empty.
    for (int target = 1; target <= test::LastQuestionRow; ++target) {
        if (!m_grid->cell(test::ColQuestion, target).isEmpty())
            continue;
        for (int column = 0; column < test::GridColumns; ++column)
            m_grid->setCell(column, target, m_grid->cell(column, row));
        // Stops after one copy; without this every free row would be filled.
        return;
    }
    // All 25 rows hold questions: no question is overwritten.
}

void TATestW::segAntClick()
{
    // Runs from the constructor, from FormShow and on each click. It only enables or disables the
    // five controls, so their values survive while navigation is off.
    const bool navigation = pagekit::FieldChecked(*this, QStringLiteral("segAnt"));
    for (const char *name : {"b_fronte", "b_fondo", "SombraIma", "Correcto", "numCorrect"})
        if (auto *control = find<QWidget>(QString::fromLatin1(name)))
            control->setEnabled(navigation);
}

void TATestW::aliInfoClick(const QString &chosen)
{
    // The chosen alignment is the one button that is not flat, and that look is the only record of
    // the choice kept here. At the start it is aliInfoCenter, the only one of the four registered
    // without Flat.
    for (const char *name : {"aliInfoXus", "aliInfoLeft", "aliInfoCenter", "aliInfoRight"})
        if (auto *button = find<formkit::SpeedButton>(QString::fromLatin1(name)))
            button->setFlat(QString::fromLatin1(name) != chosen);
}

} // namespace activities

namespace activities::test {

const ActivityEditorOptions &ControlOptions()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and the constructor and FormShow share one object.
    static const ActivityEditorOptions options{
        .typeCode = "TEST",
        .titleLabel = "Test",
        .descriptionLabel = "DescribeTest",
        .ownFontField = "FonteResposta",
    };
    return options;
}

} // namespace activities::test
