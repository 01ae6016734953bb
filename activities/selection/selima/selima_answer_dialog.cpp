/*
 * Builds the form that edits one answer card and moves its values between the input fields and the
 * editor's card grid. The grid's current row is the shared state: loadRow fills the fields from a
 * row, and the arrows and accept write them back to whichever row is current. Whoever calls
 * loadRow therefore has to select the same row first, or the values land on another card. Picked
 * media files are copied before their path reaches a field.
 */
#include "selima_answer_dialog.h"

#include "activities/common/activity_controls.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "selima_editor.h"
#include "shell/escaping.h"
#include "shell/file_dialogs.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace activities {

using formkit::Kind;
using namespace selima;

namespace {

// QLineEdit applies this limit to setText as well as to typing, so a longer word coming from the
// grid shows its first 100 characters.
constexpr int WordLimit = 100;

} // namespace

TPonSelImaW::TPonSelImaW(TASelImaW &editor, QWidget *owner)
    : shell::ModalForm(QStringLiteral("PonSelImaW"), owner)
    , m_editor(editor)
{
    const auto [panel, grid] = MakeDialogPanel(
        *this, {.bannerName = QStringLiteral("Image2"), .bannerColumns = 5, .minimumWidth = 500},
        owner);
    grid->addWidget(add<QLabel>(QStringLiteral("Label1"), panel), 1, 0);
    m_word = add<QLineEdit>(QStringLiteral("DPal1"), Kind::Edit, panel);
    m_word->setMaxLength(WordLimit);
    grid->addWidget(m_word, 1, 1, 1, 4);

    // Lays out one media row and returns its edit; the pick button is looked up by name further
    // down. A null caption leaves the label's text alone, as for "Label2", which loadRow fills
    // from the grid's heading.
    auto mediaRow = [&](int row, const char *label, const char *caption, const char *field,
                        const char *pick, const char *clear) {
        auto *name = add<QLabel>(QString::fromLatin1(label), panel);
        if (caption)
            name->setText(QString::fromLatin1(caption));
        grid->addWidget(name, row, 0);
        auto *edit = add<QLineEdit>(QString::fromLatin1(field), Kind::Edit, panel);
        // Read-only stops typing, not code: the path still changes through setText when a file is
        // picked or a card loaded, and through the clear button.
        edit->setReadOnly(true);
        grid->addWidget(edit, row, 1, 1, 2);
        auto *pickButton =
            add<formkit::SpeedButton>(QString::fromLatin1(pick), Kind::SpeedButton, panel);
        pickButton->setText(QStringLiteral("\u2026"));
        grid->addWidget(pickButton, row, 3);
        auto *clearButton =
            add<formkit::SpeedButton>(QString::fromLatin1(clear), Kind::SpeedButton, panel);
        clearButton->setText(QStringLiteral("\u2716"));
        grid->addWidget(clearButton, row, 4);
        connect(clearButton, &QAbstractButton::clicked, edit, &QLineEdit::clear);
        return edit;
    };
    m_picture = mediaRow(2, "Label2", nullptr, "DIma1", "bDIma1", "bDQuitaIma1");
    // textChanged also fires for setText, so the tooltip follows loaded cards as well as picked
    // and cleared pictures.
    connect(m_picture, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_picture->setToolTip(shell::FileNamePart(text)); });
    m_mp3 = mediaRow(3, "Label24", "mp3", "Dmp1", "bDMp1", "BDQuitaMp1");
    m_ogg = mediaRow(4, "Label25", "ogg", "Dogg1", "bDOgg1", "bDQuitaOgg1");
    auto *altLabel = add<QLabel>(QStringLiteral("Label6"), panel);
    shell::SetTextKey(altLabel, QStringLiteral("EncruAltImaxe"));
    grid->addWidget(altLabel, 5, 0);
    m_alt = add<QPlainTextEdit>(QStringLiteral("TxtAlt1"), Kind::Memo, panel);
    m_alt->setFixedHeight(48);
    grid->addWidget(m_alt, 5, 1, 1, 4);

    const FootButtons foot = addFootButtons(panel, Stepping::UpDown);
    grid->addLayout(foot.row, 6, 0, 1, 5);
    onClick(foot.accept, &TPonSelImaW::PalabraAceptarClick);
    onClick(foot.cancel, &TPonSelImaW::PalabraCancelarClick);
    onClick(foot.previous, &TPonSelImaW::SpeedButton2Click);
    onClick(foot.next, &TPonSelImaW::SpeedButton3Click);
    // These names have to match the pick names passed to mediaRow above.
    onClick(find<QAbstractButton>(QStringLiteral("bDIma1")), &TPonSelImaW::bDIma1Click);
    onClick(find<QAbstractButton>(QStringLiteral("bDMp1")), &TPonSelImaW::bDMp1Click);
    onClick(find<QAbstractButton>(QStringLiteral("bDOgg1")), &TPonSelImaW::bDOgg1Click);
    // Only this form: translating the others would reset their choices.
    shell::TranslateForm(*this);
}

// Row 0 holds the headings, which label the word and the picture here. The current row is not
// touched, so the arrows select the new row before they call this.
void TPonSelImaW::loadRow(int row)
{
    const formkit::StringGrid &answers = *m_editor.PanelPalabras();
    find<QLabel>(QStringLiteral("Label1"))->setText(answers.cell(AnsText, 0));
    find<QLabel>(QStringLiteral("Label2"))->setText(answers.cell(AnsPicture, 0));
    m_word->setText(answers.cell(AnsText, row));
    m_picture->setText(answers.cell(AnsPicture, row));
    m_mp3->setText(answers.cell(AnsMp3, row));
    m_ogg->setText(answers.cell(AnsOgg, row));
    m_alt->setPlainText(answers.cell(AnsAlt, row));
}

void TPonSelImaW::fillPickedFile(const QString &dialogName, QLineEdit *edit)
{
    // A dismissed dialog or an empty choice leaves the field with its earlier path.
    if (!shell::RunMainFileDialog(dialogName))
        return;
    const formkit::FileDialog &chosen = shell::MainFileDialog(dialogName);
    const QString first = chosen.files.isEmpty() ? chosen.fileName : chosen.files.first();
    // For "cat.png" the name asked for is "0_cat.png"; the field takes the path that the copy call
    // returns, which can differ from it.
    if (first.isEmpty())
        return;
    // The copy is named after its place in the choice ("0_"), and never
    // replaces another file of that name: it gets a free name of its own.
    const QString copy = shell::CopyToFolderUnder(first, shell::PickedMediaFolder(),
                                                  QStringLiteral("0_") + shell::FileNamePart(first));
    edit->setText(copy);
}

void TPonSelImaW::bDIma1Click()
{
    fillPickedFile(QStringLiteral("AbreJPGpngMulti"), m_picture);
}

void TPonSelImaW::bDMp1Click()
{
    fillPickedFile(QStringLiteral("AbreMp3Multi"), m_mp3);
}

void TPonSelImaW::bDOgg1Click()
{
    fillPickedFile(QStringLiteral("AbreOggMulti"), m_ogg);
}

// The alternative text is left out, so a card with nothing else counts as empty. Blanks count as
// nothing too.
bool TPonSelImaW::anyField() const
{
    for (const QLineEdit *edit : {m_word, m_picture, m_mp3, m_ogg})
        if (!edit->text().trimmed().isEmpty())
            return true;
    return false;
}

void TPonSelImaW::storeRow(int row)
{
    formkit::StringGrid &answers = *m_editor.PanelPalabras();
    answers.setCell(AnsText, row, m_word->text());
    answers.setCell(AnsPicture, row, m_picture->text());
    answers.setCell(AnsMp3, row, m_mp3->text());
    answers.setCell(AnsOgg, row, m_ogg->text());
    // The memo can hold several lines, but the cell gets the text without line breaks.
    answers.setCell(AnsAlt, row, shell::RemoveLineBreaks(m_alt->toPlainText()));
}

// The arrows store the shown card.
void TPonSelImaW::storeStepRow(int row)
{
    storeRow(row);
}

// At row 1 the card is stored and stays shown. The max turns the heading row, or no selection
// (below 1), into row 1.
void TPonSelImaW::SpeedButton2Click()
{
    formkit::StringGrid &answers = *m_editor.PanelPalabras();
    const int row = std::max(1, answers.currentRow());
    storeStepRow(row);
    if (row > 1) {
        answers.setCurrentCell(row - 1, 0);
        loadRow(row - 1);
    }
}

// An empty card stops the step forward, so the arrow cannot run on through blank cards. At the
// last slot the card is stored and stays shown.
void TPonSelImaW::SpeedButton3Click()
{
    if (!anyField())
        return;
    formkit::StringGrid &answers = *m_editor.PanelPalabras();
    const int row = std::max(1, answers.currentRow());
    storeStepRow(row);
    if (row < AnswerSlots) {
        answers.setCurrentCell(row + 1, 0);
        loadRow(row + 1);
    }
}

void TPonSelImaW::PalabraAceptarClick()
{
    formkit::StringGrid &answers = *m_editor.PanelPalabras();
    // With the four main fields blank nothing is written and the row keeps its contents.
    if (anyField())
        storeRow(std::max(1, answers.currentRow()));
    // Hiding first makes the question controls match the cards as they are now, whether or not one
    // was just stored.
    m_editor.ShowQuestionsWhenAnswers(true);
    closeForm(QDialog::Accepted);
}

// Drops just the edits of the card on show; cards already stored by the arrows stay in the grid.
void TPonSelImaW::PalabraCancelarClick()
{
    closeForm(QDialog::Rejected);
}

} // namespace activities
