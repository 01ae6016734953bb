/*
 * Builds the guess-the-word editor from a control table laid over the shared activity controls,
 * and keeps its words and clues in a two-column grid whose row 0 holds the headings. A double
 * click opens the modal dialog, which reads and writes the grid and moves its selection through
 * selectedRow and selectRow. Deleting a word shifts the later rows up. The functions at the end
 * supply the options used both when building and when showing the editor, and the word rules the
 * dialog applies.
 */
#include "morferi_editor.h"

#include "morferi_dialog.h"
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
#include <QFont>
#include <QGridLayout>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <algorithm>

namespace activities {

using formkit::Kind;

namespace {

using enum shell::ControlFlag;
using shell::cell;

// Colours as the colour buttons keep them: red in the low byte.
constexpr int White = 0xFFFFFF;
constexpr int Black = 0x000000;
// Read from the low byte up: red C4, green ED, blue 25, the reverse of the web notation.
constexpr int InPlaceGreen = 0x25EDC4; // #C4ED25
// Low byte FF is red, the next FF is green and blue is 00, which gives yellow; read as web
// notation it would be cyan.
constexpr int ElsewhereYellow = 0x00FFFF;
constexpr int AbsentRed = 0x0000FF;

// The editor's own controls, in the order they are registered; the style and
// font buttons are shared controls it only moves into its groups.
// clang-format off
const shell::ControlRow contentRows[] = {
    {"PanelPalabras", Kind::StringGrid, "", "", NoFlag, 0, {}, cell(0, 0, 1, 3)},
    {"PalabraBorrar1", Kind::SpeedButton, "", "✖", NoFlag, 0, {}, cell(1, 0, 1, 1, Qt::AlignLeft)},

    {"aleatorio", Kind::RadioGroup, "", "Order|Random|Grid order", NoFlag, 0, {}, cell(2, 0)},
    {"GroupPun", Kind::GroupBox, "", "Puntos", NoFlag, 0, {}, cell(2, 1)},
    {"LabelPunCorrec", Kind::Label, "GroupPun", "Acerto", NoFlag, 0, {}, cell(0, 0)},
    {"acertosPuntos", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {1, 1000}, cell(0, 1)},
    {"LabelPunInco", Kind::Label, "GroupPun", "Erro", NoFlag, 0, {}, cell(1, 0)},
    {"quitaPun", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {0, 100}, cell(1, 1)},

    {"@cells", Kind::GroupBox, "", "", Holder, 0, {}, cell(3, 0), "Taboleiro"},
    {"FonteActividade", Kind::Edit, "@cells", "Verdana, Geneva, sans-serif", ReadOnly, 0, {}, cell(0, 1), "FonteActividadeTitulo"},
    {"SpeedButton22", Kind::SpeedButton, "@cells", "", Shared, 0, {}, cell(0, 2)},
    {"tamaTexto", Kind::SpinEdit, "@cells", "", NoFlag, 24, {4, 200}, cell(1, 1), "TamaLetra"},
    {"rad", Kind::SpinEdit, "@cells", "", NoFlag, 0, {0, 2000, 2}, cell(2, 1), "Radio"},
    {"esqCurva", Kind::SpeedButton, "@cells", "◠", Flat | Disabled, 0, {}, cell(2, 2)},
    {"FondoCelda", Kind::ColorButton, "@cells", "", NoFlag, White, {}, cell(3, 1), "Fondo"},
    {"bColorCell", Kind::ColorButton, "@cells", "", NoFlag, Black, {}, cell(4, 1), "CorLetra"},
    {"haiMarcador", Kind::CheckBox, "@cells", "Count the letters of each class", NoFlag, 0, {}, cell(5, 0, 1, 3)},
    {"@results", Kind::Panel, "@cells", "", Nested, 0, {}, cell(6, 0, 1, 3)},
    {"bGreen", Kind::ColorButton, "@results", "✓", CaptionAsHint, InPlaceGreen, {}, shell::inRow(), "MorFeriVerde"},
    {"bYellow", Kind::ColorButton, "@results", "✓", CaptionAsHint, ElsewhereYellow, {}, shell::inRow(), "MorFeriAmarelo"},
    {"bRed", Kind::ColorButton, "@results", "✓", CaptionAsHint, AbsentRed, {}, shell::inRow(1), "MorFeriVermello"},

    {"Pistas", Kind::GroupBox, "", "Pistas", NoFlag, 0, {}, cell(3, 1)},
    {"FonteDef", Kind::Edit, "Pistas", "Verdana, Geneva, sans-serif", ReadOnly, 0, {}, cell(0, 1), "FonteDefinicions"},
    {"SpeedButton23", Kind::SpeedButton, "Pistas", "", Shared, 0, {}, cell(0, 2)},
    {"tamaDef", Kind::SpinEdit, "Pistas", "", NoFlag, 16, {4, 200}, cell(1, 1), "TamaLetra"},
    {"bColorDef", Kind::ColorButton, "Pistas", "", NoFlag, Black, {}, cell(2, 1), "CorDoTexto"},
    {"anchoAct", Kind::SpinEdit, "Pistas", "", NoFlag, 500, {100, 2000, 10}, cell(3, 1), "Ancho"},
    {"@style", Kind::Panel, "Pistas", "", Nested, 0, {}, cell(4, 0, 1, 3)},
    {"esquinaRecta", Kind::SpeedButton, "@style", "", Shared, 0, {}, shell::inRow()},
    {"esquinaCurva", Kind::SpeedButton, "@style", "", Shared, 0, {}, shell::inRow(1)},
};
// clang-format on

} // namespace

// The shared controls come first because the table rows marked Shared only move existing buttons
// into their groups. The headings come last, as they need the grid that buildContent creates.
TAMortosFeridosW::TAMortosFeridosW(QWidget *parent)
    : formkit::Form(QStringLiteral("AMortosFeridosW"), parent)
{
    BuildActivityControls(*this, morferi::ControlOptions());
    buildContent();
    shell::SetUpEditorForm(*this, true);
    if (auto *pages = find<QTabWidget>(QStringLiteral("PageControl1")))
        if (auto *tab = find<QWidget>(QStringLiteral("Actividade")))
            pages->setCurrentWidget(tab);
    setHeadings();
}

// Lays out the table's controls, then sets up the word grid and connects its events. It sets
// m_words, which the other methods use without a null check, so it must run before any of them.
void TAMortosFeridosW::buildContent()
{
    QWidget *content = AddContentArea(*this, QStringLiteral("MorFeriContent"));
    auto *contentGrid = new QGridLayout(content);
    shell::BuildControls(*this, contentRows, content);
    contentGrid->setColumnStretch(0, 1);
    contentGrid->setColumnStretch(1, 1);
    // rowCount() is the index just past the last used row, so an empty row takes the spare height
    // and the controls stay at the top. It has to follow BuildControls, which fills the rows.
    contentGrid->setRowStretch(contentGrid->rowCount(), 1);

    m_words = shell::ControlNamed<formkit::StringGrid>(*this, "PanelPalabras");
    m_words->setColCount(2);
    // One row more than the words: row 0 is the heading and words occupy rows 1 to LastWordRow.
    m_words->setRowCount(morferi::LastWordRow + 1);
    m_words->setFixedRows(1);
    m_words->setFixedCols(0);
    // No typing in the cells: words enter through the dialog, whose check would otherwise be
    // bypassed.
    m_words->setEditable(false);
    m_words->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_words->setSelectionMode(QAbstractItemView::SingleSelection);
    m_words->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_words->setColumnWidth(morferi::ColWord, 229);
    m_words->setColumnWidth(morferi::ColClue, 585);
    for (int row = 0; row <= morferi::LastWordRow; ++row)
        m_words->setRowHeightOf(row, 18);
    // Nine rows of 18 pixels, 162 in all: the heading and eight words before scrolling.
    m_words->setMinimumHeight(18 * 9);
    m_words->setMinimumWidth(500);

    // The choices in regular type under their caption.
    auto *order = shell::ControlNamed<formkit::RadioGroup>(*this, "aleatorio");
    for (int item = 0; item < order->count(); ++item) {
        QFont regular = order->button(item)->font();
        regular.setBold(false);
        order->button(item)->setFont(regular);
    }
    shell::SetHintKey(shell::ControlNamed<QWidget>(*this, "PalabraBorrar1"),
                      QStringLiteral("Borrar"));
    // The rounded corner beside the radius only pictures it.
    shell::SetHintKey(shell::ControlNamed<QWidget>(*this, "esqCurva"), QStringLiteral("Radio"));

    // The clicked row and column are ignored; the handler works from the current row, which the
    // click has already set.
    connect(m_words, &QTableWidget::cellDoubleClicked, this,
            [this] { formkit::guarded([this] { PanelPalabrasDblClick(); }); });
    onClick(shell::ControlNamed<QAbstractButton>(*this, "PalabraBorrar1"),
            &TAMortosFeridosW::PalabraBorrar1Click);
}

// Runs at construction and again on each FormShow. The dialog copies these headings as its
// captions.
void TAMortosFeridosW::setHeadings()
{
    shell::SetHeadingKey(*m_words, morferi::ColWord, QStringLiteral("PanelPuntos"));
    shell::SetHeadingKey(*m_words, morferi::ColClue, QStringLiteral("Pistas"));
}

// Gives -1 while no cell is current, so callers that need a word row have to check or clamp the
// result.
int TAMortosFeridosW::selectedRow() const
{
    return m_words->currentRow();
}

// Column 0 is enough, since the grid selects whole rows.
void TAMortosFeridosW::selectRow(int row)
{
    m_words->setCurrentCell(row, 0);
}

void TAMortosFeridosW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored; FormShow runs only when the program itself shows the form.
    if (!event->spontaneous())
        formkit::guarded([this] { FormShow(); });
}

void TAMortosFeridosW::FormShow()
{
    // The start caption is left as the author or the project set it.
    ShowActivityEditor(*this, morferi::ControlOptions());
    setHeadings();
}

// With no selection (-1) or the heading (0) the search starts at row 1. The callback tells
// RowToOpen which rows already hold a word.
void TAMortosFeridosW::PanelPalabrasDblClick()
{
    // A double click below the last word opens a new word, never the last one.
    const int row = shell::RowToOpen(std::max(selectedRow(), 1), [this](int r) {
        return !m_words->cell(morferi::ColWord, r).isEmpty();
    });
    // The selection must be on the opened row before the dialog runs, because the dialog stores
    // into selectedRow rather than into the row given to loadRow.
    selectRow(row);
    {
        // The inner block destroys the dialog before the focus returns to the grid.
        TPonMortosFeridosW dialog(*this);
        dialog.loadRow(row);
        dialog.runModal();
    }
    m_words->setFocus();
}

// Removes the selected word together with its clue and closes the gap. The heading, an empty row
// or no selection does nothing, and the user is asked first.
void TAMortosFeridosW::PalabraBorrar1Click()
{
    const int row = selectedRow();
    if (row < 1 || row > morferi::LastWordRow || m_words->cell(morferi::ColWord, row).isEmpty())
        return;
    if (!formkit::dialogs().confirmDiscarding(shell::UiText(QStringLiteral("EliminarC1"))))
        return;
    // Going downwards, each row is read before it is overwritten: deleting row 3 copies 4 into 3,
    // then 5 into 4, and so on. For the last row the loop does not run at all.
    for (int i = row; i < morferi::LastWordRow; ++i)
        for (int column = 0; column < 2; ++column)
            m_words->setCell(column, i, m_words->cell(column, i + 1));
    // After the shift the last row still holds the values just copied to the row above, so it is
    // cleared to avoid a duplicate.
    m_words->setCell(morferi::ColWord, morferi::LastWordRow, QString());
    m_words->setCell(morferi::ColClue, morferi::LastWordRow, QString());
}

} // namespace activities

namespace activities::morferi {

// One object built on the first call and kept for the rest of the run, so the returned reference
// stays valid and the constructor and FormShow work from the same options.
const ActivityEditorOptions &ControlOptions()
{
    static const ActivityEditorOptions options{
        .typeCode = "MORFERI",
        .titleLabel = "LMortos",
        .descriptionLabel = "DescribeMortos",
        // A word is lost at its limit of wrong rows, so one would end the
        // game at the first wrong guess.
        .attemptsAllowed = 4,
        .fontButtons = {{QStringLiteral("SpeedButton23"), QStringLiteral("FonteDef")}},
    };
    return options;
}

// Returns the text key of the first rule broken, or an empty string when the word is accepted.
// Expects a word already trimmed, as checkWord passes it.
QString WordProblem(const QString &word)
{
    // Length is counted in UTF-8 bytes: SOL has 3 and passes, SI has 2 and is refused, and a
    // letter such as Ñ counts as two. An empty word ends here too.
    if (word.toUtf8().size() < 3)
        return QStringLiteral("MSo1");
    // With the ends already trimmed, a space found here lies between letters, as in "DOS SOL".
    if (word.contains(QLatin1Char(' ')))
        return QStringLiteral("MSo2");
    return QString();
}

} // namespace activities::morferi
