/*
 * Builds the word-correction editor, checks and cuts its sentence, and keeps a token list in step
 * with the text. The author's words and right forms sit in Grupo1, while the hidden Grupo1Copia
 * holds the same sentence with a token for each line break. A change of the sentence leads to
 * FraseChange, which refreshes the hidden copies. Showing the form restores the sentence from
 * FraseGarda, and a double click on the sentence or the list opens the dialog that edits both. The
 * controls must be built before any of this runs, as the methods use their pointers directly.
 */
#include "corrpal_editor.h"

#include "activities/common/activity_controls.h"
#include "activities/selection/common/selection_common.h"
#include "corrpal_dialog.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/one_line_text.h"
#include "shell/globals.h"
#include "shell/grids.h"
#include "shell/language.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QTabWidget>

namespace activities {

using formkit::Kind;

namespace corrpal {

// Unlike WordsAtBlanks, this keeps line breaks: "O can\n\ncome" gives "O", "can", two break tokens
// and "come", five in all. A "\r\n" pair gives one break, because the carriage return only ends
// the word.
QStringList SentenceTokens(const QString &text)
{
    QStringList tokens;
    QString word;
    auto endWord = [&] {
        // Guards against empty tokens, which runs of blanks and a blank before a line break would
        // otherwise add.
        if (!word.isEmpty())
            tokens << word;
        word.clear();
    };
    for (const QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\r')) {
            endWord();
        } else if (c == QLatin1Char('\n')) {
            endWord();
            tokens << LineBreakToken;
        } else {
            word += c;
        }
    }
    endWord();
    return tokens;
}

// Returns the message for the first problem met, or an empty string when there is none; callers
// test for empty.
QString SentenceProblem(const QString &text)
{
    const QStringList words = selection::WordsAtBlanks(text);
    const QString tooMany = QStringLiteral(" ") + shell::UiText(QStringLiteral("MPalabras"));
    // Words are counted before tokens, so a sentence over both limits is reported with its number
    // of words.
    if (words.size() > MaxWords)
        return QString::number(words.size()) + tooMany;
    // Each line break takes a row of the page's token list as well.
    if (const qsizetype tokens = SentenceTokens(text).size(); tokens > MaxTokens)
        return QString::number(tokens) + tooMany;
    // The test runs on the words, not on the tokens: the token list holds the break token for
    // every real line break, so any sentence of two lines would be refused.
    if (words.contains(LineBreakToken))
        return QStringLiteral("\"~\" ") + shell::UiText(QStringLiteral("MTil"));
    return QString();
}

// Gives the numbers of the rows that hold a word, in rising order and without the heading row 0.
// Empty rows are skipped, not counted: words in rows 1, 2 and 4 give 1, 2, 4. Without the grid the
// list is empty.
QList<int> WordRows(const formkit::Form &form)
{
    QList<int> rows;
    if (auto *grid = form.find<formkit::StringGrid>(QStringLiteral("Grupo1")))
        for (int row = 1; row < ListRows && row < grid->rowCount(); ++row)
            if (!grid->cell(ColWord, row).isEmpty())
                rows << row;
    return rows;
}

} // namespace corrpal

namespace {

using enum shell::ControlFlag;
using shell::cell;

// Keep these items equal to the list in ChosenBorderStyle; an item added only here would be
// written as "double". The 2 in the borderSele row, counted from 0, is "double" too.
const char *const BorderStyles = "dashed|dotted|double|groove|none|ridge|solid";
const char *const DefaultFont = "Verdana, Geneva, sans-serif";

// clang-format off
const shell::ControlRow contentRows[] = {
    {"Frase", Kind::Memo, "", "", ReadOnly | CaptionAsHint, 0, {}, cell(0, 0, 1, 2), "Frase"},
    {"FraseGarda", Kind::Memo, "", "", Hidden | ReadOnly, 0, {}, cell(0, 3)},
    {"FraseCopia", Kind::Memo, "", "", Hidden | ReadOnly, 0, {}, cell(0, 3)},
    {"Grupo1", Kind::StringGrid, "", "", NoFlag, 0, {}, cell(0, 2, 3, 1)},
    {"Grupo1Copia", Kind::StringGrid, "", "", Hidden, 0, {}, cell(0, 3)},

    {"GroupOptions", Kind::GroupBox, "", "", Holder, 0, {}, cell(1, 0)},
    {"MayusMin", Kind::CheckBox, "GroupOptions", "", NoFlag, 0, {}, cell(0, 0)},
    {"MarcadasCheck", Kind::CheckBox, "GroupOptions", "", NoFlag, 0, {}, cell(1, 0)},
    {"LabelCorrecta", Kind::CheckBox, "GroupOptions", "", NoFlag, 0, {}, cell(2, 0)},

    {"GroupPun", Kind::GroupBox, "", "Puntos", NoFlag, 0, {}, cell(1, 1)},
    {"LabelPunCorrec", Kind::Label, "GroupPun", "Acerto", NoFlag, 0, {}, cell(0, 0)},
    {"acertosPuntos", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {1, 1000}, cell(0, 1)},
    {"LabelPunInco", Kind::Label, "GroupPun", "Erro", NoFlag, 0, {}, cell(1, 0)},
    {"quitaPun", Kind::SpinEdit, "GroupPun", "", NoFlag, 1, {-99999, 99999}, cell(1, 1)},

    // How the sentence and its editable words look.
    {"GroupLook", Kind::GroupBox, "", "", Holder, 0, {}, cell(2, 0)},
    {"FonteActividade", Kind::Edit, "GroupLook", DefaultFont, ReadOnly, 0, {}, cell(0, 1, 1, 3), "Fonte"},
    {"SpeedButton22", Kind::SpeedButton, "GroupLook", "", Shared, 0, {}, cell(0, 4)},
    {"tamaTexto", Kind::SpinEdit, "GroupLook", "", NoFlag, 18, {4, 2000}, cell(1, 1), "TamaLetra"},
    {"anchoDef", Kind::SpinEdit, "GroupLook", "", NoFlag, 500, {50, 2000, 5}, cell(2, 1), "Ancho"},
    {"borderSele", Kind::ComboBox, "GroupLook", BorderStyles, NoFlag, 2, {}, cell(3, 1), "Seleccion"},
    {"@shadow", Kind::Panel, "GroupLook", "", Nested, 0, {}, cell(4, 1, 1, 3)},
    {"sombra0", Kind::SpeedButton, "@shadow", "", Shared, 0, {}, shell::inRow()},
    {"sombraIn", Kind::SpeedButton, "@shadow", "", Shared, 0, {}, shell::inRow()},
    {"sombraOut", Kind::SpeedButton, "@shadow", "", Shared, 0, {}, shell::inRow(1)},
    {"@corners", Kind::Panel, "GroupLook", "", Nested, 0, {}, cell(5, 1, 1, 3)},
    {"esquinaRecta", Kind::SpeedButton, "@corners", "", Shared, 0, {}, shell::inRow()},
    {"esquinaCurva", Kind::SpeedButton, "@corners", "", Shared, 0, {}, shell::inRow(1)},
};
// clang-format on

void shapeGrid(formkit::StringGrid *grid)
{
    // Both grids get this shape, but their rows do not match once there is a line break. For "O
    // can\ncome", "come" is in row 3 of Grupo1 and in row 4 of Grupo1Copia, after the break token.
    grid->setColCount(2);
    grid->setRowCount(corrpal::ListRows);
    grid->setFixedRows(1);
    grid->setFixedCols(0);
    // Cells are not typed into here; right forms are entered in the dialog, which writes them back
    // by row.
    grid->setEditable(false);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setColumnWidth(0, 138);
    grid->setColumnWidth(1, 143);
    for (int row = 0; row < corrpal::ListRows; ++row)
        grid->setRowHeightOf(row, 18);
}

} // namespace

TACorrPalW::TACorrPalW(QWidget *parent)
    : formkit::Form(QStringLiteral("ACorrPalW"), parent)
{
    BuildActivityControls(*this, selection::CorrectWordsControls());
    // Sets m_sentence, m_words and m_tokens, which the event handlers use without a null test, so
    // it has to run before the form is shown.
    buildContent();
    shell::SetUpEditorForm(*this, true);
    if (auto *pages = find<QTabWidget>(QStringLiteral("PageControl1")))
        if (auto *tab = find<QWidget>(QStringLiteral("Actividade")))
            pages->setCurrentWidget(tab);
}

void TACorrPalW::buildContent()
{
    QWidget *content = AddContentArea(*this, QStringLiteral("CorrPalContent"));
    auto *contentGrid = new QGridLayout(content);
    shell::BuildControls(*this, contentRows, content);
    contentGrid->setColumnStretch(0, 1);
    contentGrid->setColumnStretch(2, 1);

    // Its component's own text ("Right") is a column heading elsewhere; the tick says what it does.
    shell::SetTextKey(shell::ControlNamed<QWidget>(*this, "LabelCorrecta"),
                      QStringLiteral("CorrPalFixarCorrectas"));

    // The pointers are fetched by the names in contentRows, so a control renamed there must be
    // renamed here as well.
    m_sentence = shell::ControlNamed<QPlainTextEdit>(*this, "Frase");
    QFont font = m_sentence->font();
    font.setPixelSize(16);
    m_sentence->setFont(font);
    m_sentence->setMinimumSize(500, 193);
    m_words = shell::ControlNamed<formkit::StringGrid>(*this, "Grupo1");
    m_tokens = shell::ControlNamed<formkit::StringGrid>(*this, "Grupo1Copia");
    shapeGrid(m_words);
    shapeGrid(m_tokens);
    m_words->setSelectedColor(204 + 204 * 256 + 153 * 65536);
    m_words->setMinimumSize(304, 418);

    // Connected once all three pointers are set, because FraseChange writes to m_tokens.
    connect(m_sentence, &QPlainTextEdit::textChanged, this,
            [this] { formkit::guarded([this] { FraseChange(); }); });
    connect(m_words, &QTableWidget::cellDoubleClicked, this,
            [this] { formkit::guarded([this] { Grupo1DblClick(); }); });
    // A read-only memo takes double clicks on its viewport.
    m_sentence->viewport()->installEventFilter(this);
}

bool TACorrPalW::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_sentence->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        // Opens the same dialog as a double click on the word list. Returning true ends the event
        // here, so the memo does not also select the word under the pointer.
        formkit::guarded([this] { Grupo1DblClick(); });
        return true;
    }
    return formkit::Form::eventFilter(watched, event);
}

void TACorrPalW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    // A spontaneous show comes from the window system, for instance when a minimised window is
    // restored. The form is not set up again then; only a show asked for by the program runs
    // FormShow.
    if (!event->spontaneous())
        formkit::guarded([this] { FormShow(); });
}

void TACorrPalW::FormShow()
{
    ShowActivityEditor(*this, selection::CorrectWordsControls());
    ShowSentence();
}

void TACorrPalW::ShowSentence()
{
    // FraseGarda holds the sentence in its one-line form. When it is empty, the visible sentence
    // and the tokens stay as they are.
    const QString oneLine = find<QPlainTextEdit>(QStringLiteral("FraseGarda"))->toPlainText();
    if (oneLine.isEmpty())
        return;
    const QString lines = shell::OneLineToLines(oneLine);
    // A different text reaches FraseChange through textChanged. An equal text is not set again and
    // sends no signal, so FraseChange is called directly to bring the token list up to date.
    if (m_sentence->toPlainText() != lines)
        m_sentence->setPlainText(lines);
    else
        FraseChange();
}

void TACorrPalW::FraseChange()
{
    const QString text = m_sentence->toPlainText();
    // An empty sentence stops here, so FraseCopia and the token list keep their last contents.
    if (text.isEmpty())
        return;
    const QString oneLine = shell::LinesToOneLine(text);
    find<QPlainTextEdit>(QStringLiteral("FraseCopia"))->setPlainText(oneLine);
    // All rows are emptied first, the heading row included, so a shorter sentence leaves no tokens
    // of the longer one behind.
    for (int row = 0; row < corrpal::ListRows; ++row)
        m_tokens->setCell(0, row, QString());
    // Only the first 100 tokens have a row; the dialog refuses a sentence
    // that has more, and publishing one that came from elsewhere.
    const QStringList tokens = corrpal::SentenceTokens(text);
    // Token k goes to row k + 1 because row 0 is the heading row.
    for (int k = 0; k < tokens.size() && k < corrpal::MaxTokens; ++k)
        m_tokens->setCell(0, k + 1, tokens[k]);
}

void TACorrPalW::Grupo1DblClick()
{
    {
        // The inner block destroys the dialog, which refers to this editor and its grids, before
        // the list is compacted and takes the focus.
        TPonCorrPalW dialog(*this);
        dialog.Fill();
        dialog.runModal();
    }
    // The dialog's result is not asked for, so this step runs after cancel as well as after
    // accept.
    shell::CompactGridFromColumn(*m_words, corrpal::ColWord);
    m_words->setFocus();
}

} // namespace activities
