/*
 * Lets the author edit a sentence and the right forms of its words on the dialog's own widgets,
 * and copies them into the editor on accept. The caller constructs the dialog, calls Fill and then
 * runs it. Each change of the text refreshes the word column, while the full check runs at a
 * word's end, on entering the list and on accept. Accept stores the sentence and the rows first
 * and then has the editor rebuild its token list.
 */
#include "corrpal_dialog.h"

#include "activities/common/activity_controls.h"
#include "activities/selection/common/selection_common.h"
#include "corrpal_editor.h"
#include "formkit/bytes.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/one_line_text.h"

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>

namespace activities {

using formkit::Kind;

namespace {

constexpr int SentenceLimit = 1000;
// This grid has no heading row, so its row r stands for row r + 1 of the editor's Grupo1. Every
// copy between the two shifts by one.
constexpr int ListRows = corrpal::MaxTokens;

} // namespace

// The editor is held by reference and must outlive the dialog.
TPonCorrPalW::TPonCorrPalW(TACorrPalW &editor)
    : shell::ModalForm(QStringLiteral("PonCorrPalW"), editor.window())
    , m_editor(editor)
{
    const auto [panel, grid] = MakeDialogPanel(
        *this, {.bannerName = QStringLiteral("Image1"), .bannerColumns = 2, .fitContents = false},
        editor.window());

    grid->addWidget(add<QLabel>(QStringLiteral("Texto"), panel), 1, 0, 1, 2);
    m_sentence = add<QPlainTextEdit>(QStringLiteral("Frase"), Kind::Memo, panel);
    QFont font = m_sentence->font();
    font.setPixelSize(16);
    m_sentence->setFont(font);
    m_sentence->setFixedSize(425, 200);
    grid->addWidget(m_sentence, 2, 0, 1, 2);
    grid->addWidget(add<QLabel>(QStringLiteral("Label1"), panel), 3, 0);
    grid->addWidget(add<QLabel>(QStringLiteral("Label2"), panel), 3, 1);
    m_list = add<formkit::StringGrid>(QStringLiteral("Lista"), Kind::StringGrid, panel);
    m_list->setColCount(2);
    m_list->setRowCount(ListRows);
    m_list->setFixedRows(0);
    m_list->setFixedCols(1);
    m_list->setEditable(true);
    m_list->setColumnWidth(0, 200);
    m_list->setColumnWidth(1, 200);
    m_list->setMinimumHeight(240);
    grid->addWidget(m_list, 4, 0, 1, 2);

    const FootButtons foot = addFootButtons(panel, Stepping::None);
    grid->addLayout(foot.row, 5, 0, 1, 2);
    onClick(foot.accept, &TPonCorrPalW::PalabraAceptarClick);
    onClick(foot.cancel, &TPonCorrPalW::PalabraCancelarClick);

    // The text box has no length limit of its own. The list shows the words
    // of the sentence as it is typed, a sentence typed anew included.
    connect(m_sentence, &QPlainTextEdit::textChanged, this, [this] {
        // Cutting the text fires textChanged again from inside this handler. With 1001 characters
        // the first run cuts to 1000, and the nested run finds the limit kept and lists the words;
        // the limit test is what ends the recursion.
        const QString text = m_sentence->toPlainText();
        if (text.size() > SentenceLimit)
            m_sentence->setPlainText(text.left(SentenceLimit));
        else
            listWords();
    });
    m_sentence->installEventFilter(this);
    m_list->installEventFilter(this);
    shell::TranslateForms();
}

void TPonCorrPalW::Fill()
{
    // The sentence goes in before the rows, because setting it runs listWords, which rewrites the
    // first column. The loop then puts the editor's own words and right forms over that. Row 0 of
    // the editor's grid holds the headings and goes to the two labels.
    const formkit::StringGrid &words = *m_editor.Grupo1();
    m_sentence->clear();
    m_sentence->setPlainText(m_editor.Frase()->toPlainText());
    find<QLabel>(QStringLiteral("Label1"))->setText(words.cell(corrpal::ColWord, 0));
    find<QLabel>(QStringLiteral("Label2"))->setText(words.cell(corrpal::ColRight, 0));
    for (int row = 1; row <= ListRows; ++row) {
        m_list->setCell(0, row - 1, words.cell(corrpal::ColWord, row));
        m_list->setCell(1, row - 1, words.cell(corrpal::ColRight, row));
    }
}

bool TPonCorrPalW::eventFilter(QObject *watched, QEvent *event)
{
    // The list follows the sentence as the author types a word's end.
    if (watched == m_sentence && event->type() == QEvent::KeyRelease) {
        // The release is used, not the press, because by then the text box already holds the typed
        // character. Period and comma count only from the keypad.
        const int key = static_cast<QKeyEvent *>(event)->key();
        const bool keypad =
            static_cast<QKeyEvent *>(event)->modifiers().testFlag(Qt::KeypadModifier);
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space ||
            (keypad && (key == Qt::Key_Period || key == Qt::Key_Comma)))
            formkit::guarded([this] { ParseSentence(); });
    } else if (watched == m_list && event->type() == QEvent::FocusIn) {
        // Entering the list checks the sentence first; if it is refused, refuse sends the focus
        // back to the text box.
        formkit::guarded([this] { ParseSentence(); });
    }
    // The event is passed on in every case, so typing and focus work as usual.
    return shell::ModalForm::eventFilter(watched, event);
}

void TPonCorrPalW::refuse(const QString &text)
{
    formkit::dialogs().error(text);
    m_sentence->setFocus();
}

void TPonCorrPalW::listWords()
{
    // All rows are written, so words deleted from the sentence vanish from the list, and words
    // past the last row are not shown. The second column is left alone: with a right form beside
    // "can" in row 1 of "O can", typing "Hoxe" in front leaves that form in row 1, now beside "O".
    const QStringList words = selection::WordsAtBlanks(m_sentence->toPlainText());
    for (int row = 0; row < ListRows; ++row)
        m_list->setCell(0, row, row < words.size() ? words[row] : QString());
}

bool TPonCorrPalW::ParseSentence()
{
    const QString text = m_sentence->toPlainText();
    // Listing comes before the checks, so the words are shown even for a sentence that is then
    // refused.
    listWords();
    if (text.isEmpty()) {
        refuse(shell::UiText(QStringLiteral("MFrase")));
        return false;
    }
    if (const QString problem = corrpal::SentenceProblem(text); !problem.isEmpty()) {
        refuse(problem);
        return false;
    }
    return true;
}

void TPonCorrPalW::PalabraAceptarClick()
{
    // A refused sentence leaves the dialog open and the editor untouched, since nothing has been
    // written yet.
    if (!ParseSentence())
        return;
    const QString text = m_sentence->toPlainText();
    m_editor.find<QPlainTextEdit>(QStringLiteral("FraseGarda"))
        ->setPlainText(shell::LinesToOneLine(text));
    formkit::StringGrid &words = *m_editor.Grupo1();
    // All rows are copied, empty ones too, so rows left from a longer earlier sentence are
    // cleared.
    for (int row = 0; row < ListRows; ++row) {
        words.setCell(corrpal::ColWord, row + 1, formkit::trimControl(m_list->cell(0, row)));
        words.setCell(corrpal::ColRight, row + 1, formkit::trimControl(m_list->cell(1, row)));
    }
    m_editor.Frase()->setPlainText(text);
    m_editor.FraseChange();
    // Only the marked words are editable on the page: a right form of two
    // words cannot be typed into one word's box. The last such row is named.
    auto *marked = m_editor.find<QCheckBox>(QStringLiteral("MarcadasCheck"));
    if (marked && marked->isChecked()) {
        // Rows count from 1, so 0 can stand for no such row. If row 3 has "aver" with the right
        // form "a ver", the message ends in "3: aver ==> a ver".
        int found = 0;
        for (int row = 1; row <= ListRows; ++row)
            if (words.cell(corrpal::ColRight, row).contains(QLatin1Char(' ')))
                found = row;
        if (found) {
            formkit::dialogs().error(shell::UiText(QStringLiteral("Mais2")) +
                                     QString::number(found) + QStringLiteral(": ") +
                                     words.cell(corrpal::ColWord, found) + QStringLiteral(" ==> ") +
                                     words.cell(corrpal::ColRight, found));
            // Only the option is switched off. The two-word right form stays in the list, and the
            // dialog still closes as accepted.
            marked->setChecked(false);
        }
    }
    closeForm(QDialog::Accepted);
}

void TPonCorrPalW::PalabraCancelarClick()
{
    closeForm(QDialog::Rejected);
}

} // namespace activities
