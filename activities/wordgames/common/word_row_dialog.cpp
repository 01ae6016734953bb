/*
 * Edits one row of a word grid at a time. loadRow copies the row into the fields, and storeRow
 * writes the fields back and hands the description to storeAlt, where the game decides its place.
 * The arrow buttons store the current row, select its neighbour and load that; which row is
 * current is always asked of the game through selectedRow. Picked media files are copied first,
 * and the field takes the path that the copy returns. Nothing reaches the grid until a row is
 * stored.
 */
#include "word_row_dialog.h"

#include "activities/common/activity_controls.h"
#include "formkit/guard.h"
#include "formkit/upper_case.h"
#include "formkit/widgets.h"
#include "shell/dialog_drag.h"
#include "shell/file_dialogs.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"

#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace activities::wordgames {

using formkit::Kind;

// The dialog keeps a reference to the grid, which must outlive it. lastRow is the last row the
// forward button may reach.
TWordRowDialog::TWordRowDialog(const QString &formName, QWidget *editorWindow,
                               formkit::StringGrid &words, int lastRow)
    : shell::ModalForm(formName, editorWindow)
    , m_words(words)
    , m_lastRow(lastRow)
{
    if (window())
        window()->setWindowFlag(Qt::FramelessWindowHint);
    // The design size at least; longer captions of some languages widen it.
    setMinimumSize(522, 263);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *panel = add<QFrame>(QStringLiteral("Panel1"), this);
    panel->setFrameShape(QFrame::Box);
    // Without this the panel would not paint the grey window colour set in its palette.
    panel->setAutoFillBackground(true);
    QPalette grey = panel->palette();
    grey.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    panel->setPalette(grey);
    outer->addWidget(panel);
    auto *grid = new QGridLayout(panel);

    auto *back = add<formkit::SpeedButton>(QStringLiteral("SpeedButton2"), panel);
    back->setText(QStringLiteral("◀"));
    shell::SetHintKey(back, QStringLiteral("PalabraAnterior"));
    m_handle = add<formkit::ImageView>(QStringLiteral("Image2"), Kind::Image, panel);
    MakeDialogBanner(m_handle);
    // The window has no frame and so no title bar to drag; the banner takes over that part.
    new shell::DialogDragHandle(m_handle, window() ? static_cast<QWidget *>(window()) : this,
                                editorWindow);
    auto *forward = add<formkit::SpeedButton>(QStringLiteral("SpeedButton3"), panel);
    forward->setText(QStringLiteral("▶"));
    shell::SetHintKey(forward, QStringLiteral("PalabraSeguinte"));
    grid->addWidget(back, 0, 0);
    grid->addWidget(m_handle, 0, 1, 1, 3);
    grid->addWidget(forward, 0, 4);

    // The label takes column 0 and the field columns 1 and 2, which leaves 3 and 4 free for the
    // buttons of a media row.
    auto row = [&](int at, const QString &labelName, const QString &caption, QWidget *field) {
        auto *label = add<QLabel>(labelName, panel);
        label->setText(caption);
        grid->addWidget(label, at, 0);
        grid->addWidget(field, at, 1, 1, 2);
    };
    m_word = add<QLineEdit>(QStringLiteral("Edit1"), panel);
    // The limit also holds for setText, so a longer word loaded from the grid is cut to 50
    // characters and goes back cut when the row is stored.
    m_word->setMaxLength(50);
    formkit::KeepUpperCase(m_word);
    row(1, QStringLiteral("Label1"), QString(), m_word);
    m_question = add<QLineEdit>(QStringLiteral("Frase1"), panel);
    m_question->setMaxLength(300);
    row(2, QStringLiteral("Label4"), QString(), m_question);

    // A media field with its pick and empty buttons; the buttons' hints are
    // keyed by what they do, as their names serve other controls elsewhere.
    auto mediaRow = [&](int at, const QString &labelName, const QString &caption,
                        const QString &field, const QString &pickName, const QString &clearName,
                        const char *pickHint, const char *clearHint) {
        auto *edit = add<QLineEdit>(field, panel);
        // The path can't be typed; it comes from the grid or a picked file, and the clear button
        // empties it.
        edit->setReadOnly(true);
        row(at, labelName, caption, edit);
        auto *pick = add<formkit::SpeedButton>(pickName, panel);
        pick->setText(QStringLiteral("…"));
        shell::SetHintKey(pick, QString::fromLatin1(pickHint));
        auto *clear = add<formkit::SpeedButton>(clearName, panel);
        clear->setText(QStringLiteral("✖"));
        shell::SetHintKey(clear, QString::fromLatin1(clearHint));
        grid->addWidget(pick, at, 3);
        grid->addWidget(clear, at, 4);
        return std::pair{edit, std::pair{pick, clear}};
    };
    auto [picture, pictureButtons] =
        mediaRow(3, QStringLiteral("Label2"), QString(), QStringLiteral("g1"),
                 QStringLiteral("Alter1Escolle"), QStringLiteral("bDQuitaIma1"), "Alter1Escolle",
                 "PalabraBorrar4");
    auto [mp3, mp3Buttons] = mediaRow(4, QStringLiteral("Label24"), QStringLiteral("mp3"),
                                      QStringLiteral("s1"), QStringLiteral("ImaxenVEscolle"),
                                      QStringLiteral("bDQuitaIma20"), "EscollerMP3", "QuitarSon");
    auto [ogg, oggButtons] = mediaRow(5, QStringLiteral("Label25"), QStringLiteral("ogg"),
                                      QStringLiteral("o1"), QStringLiteral("PonOgg1"),
                                      QStringLiteral("QuitaOgg1"), "EscollerOgg", "QuitarSon");
    m_picture = picture;
    m_mp3 = mp3;
    m_ogg = ogg;

    m_alt = add<QPlainTextEdit>(QStringLiteral("TxtAlt1"), panel);
    m_alt->setFixedHeight(48);
    row(6, QStringLiteral("Label6"), QStringLiteral("Alt"), m_alt);
    // The media labels' names serve other captions elsewhere; their texts
    // say what the fields hold, in words a teacher knows.
    const std::pair<const char *, const char *> mediaCaptions[] = {
        {"Label24", "mp3"}, {"Label25", "ogg"}, {"Label6", "TextoAlt"}};
    // The labels are looked up by name, so this has to follow the rows that create them.
    for (const auto &[label, key] : mediaCaptions)
        shell::SetTextKey(find<QLabel>(QString::fromLatin1(label)), QString::fromLatin1(key));

    auto *cancel = add<formkit::SpeedButton>(QStringLiteral("PalabraCancelar"), panel);
    cancel->setText(QStringLiteral("✖"));
    auto *accept = add<formkit::SpeedButton>(QStringLiteral("PalabraAceptar"), panel);
    accept->setText(QStringLiteral("✔"));
    grid->addWidget(cancel, 7, 0);
    grid->addWidget(accept, 7, 4);

    // The call through the member pointer still respects overrides, so a game's own
    // PalabraAceptarClick runs although the base class's is named below. An error in a handler
    // stays inside formkit::guarded.
    auto bind = [this](QAbstractButton *button, void (TWordRowDialog::*handler)()) {
        connect(button, &QAbstractButton::clicked, this,
                [this, handler] { formkit::guarded([this, handler] { (this->*handler)(); }); });
    };
    bind(back, &TWordRowDialog::SpeedButton2Click);
    bind(forward, &TWordRowDialog::SpeedButton3Click);
    bind(accept, &TWordRowDialog::PalabraAceptarClick);
    bind(cancel, &TWordRowDialog::PalabraCancelarClick);
    bind(pictureButtons.first, &TWordRowDialog::Alter1EscolleClick);
    bind(pictureButtons.second, &TWordRowDialog::bDQuitaIma1Click);
    bind(mp3Buttons.first, &TWordRowDialog::ImaxenVEscolleClick);
    bind(mp3Buttons.second, &TWordRowDialog::bDQuitaIma20Click);
    bind(oggButtons.first, &TWordRowDialog::PonOgg1Click);
    bind(oggButtons.second, &TWordRowDialog::QuitaOgg1Click);

    // Comes last, when the controls and their hint and text keys are all in place.
    shell::TranslateForms();
}

// These three labels are built without text, since their wording depends on the game.
void TWordRowDialog::setCaptions(const QString &word, const QString &picture,
                                const QString &question)
{
    find<QLabel>(QStringLiteral("Label1"))->setText(word);
    find<QLabel>(QStringLiteral("Label2"))->setText(picture);
    find<QLabel>(QStringLiteral("Label4"))->setText(question);
}

// The description field is left alone here; a game that keeps one fills it in its override.
void TWordRowDialog::loadRow(int row)
{
    m_word->setText(m_words.cell(RowColWord, row));
    m_picture->setText(m_words.cell(RowColPicture, row));
    m_mp3->setText(m_words.cell(RowColMp3, row));
    m_ogg->setText(m_words.cell(RowColOgg, row));
    m_question->setText(m_words.cell(RowColQuestion, row));
}

// A word made only of spaces counts as empty.
bool TWordRowDialog::filled() const
{
    return !m_word->text().trimmed().isEmpty();
}

void TWordRowDialog::storeRow(int row, Step step)
{
    // Runs before the fields are read, so a change it makes to them is stored too.
    beforeStore();
    m_words.setCell(RowColWord, row, m_word->text());
    m_words.setCell(RowColPicture, row, m_picture->text());
    m_words.setCell(RowColMp3, row, m_mp3->text());
    m_words.setCell(RowColOgg, row, m_ogg->text());
    m_words.setCell(RowColQuestion, row, m_question->text());
    storeAlt(row, step);
}

// With an empty word nothing is stored and the row keeps its old contents, but the dialog still
// closes as accepted.
void TWordRowDialog::PalabraAceptarClick()
{
    if (filled())
        storeRow(selectedRow(), Step::Accept);
    closeForm(QDialog::Accepted);
}

// Drops only what is in the fields now; rows already stored by the arrow buttons keep their
// changes.
void TWordRowDialog::PalabraCancelarClick()
{
    closeForm(QDialog::Rejected);
}

// Unlike the forward button, this stores the row even when the word is empty, so going back can
// blank a row's word. On row 1 it stores and stays there.
void TWordRowDialog::SpeedButton2Click()
{
    const int row = selectedRow();
    storeRow(row, Step::Back);
    if (row > 1) {
        selectRow(row - 1);
        loadRow(row - 1);
    }
    startOnTheWord();
}

void TWordRowDialog::SpeedButton3Click()
{
    if (!filled())
        return;
    // Read once before selectRow moves the selection, so that storing and the step to the next row
    // start from the same number.
    const int row = selectedRow();
    storeRow(row, Step::Forward);
    // With a last row of 5, row 4 leads on to row 5, while row 5 is stored and stays loaded.
    if (row < m_lastRow) {
        selectRow(row + 1);
        loadRow(row + 1);
    }
    startOnTheWord();
}

void TWordRowDialog::startOnTheWord()
{
    // The next word is typed at once, never into the field the last one ended in.
    m_word->setFocus(Qt::OtherFocusReason);
    // With the whole word selected, the first key typed replaces it.
    m_word->selectAll();
}

void TWordRowDialog::pick(const QString &dialogName, const QString &prefix)
{
    if (!shell::RunMainFileDialog(dialogName))
        return;
    const formkit::FileDialog &dialog = shell::MainFileDialog(dialogName);
    // Numbering starts at 1, so the prefix "g" fills the field "g1". When the dialog lists no
    // files, its single file name is used.
    CopyPickedFiles(prefix, 1,
                    dialog.files.isEmpty() ? QStringList{dialog.fileName} : dialog.files);
}

void TWordRowDialog::Alter1EscolleClick()
{
    pick(QStringLiteral("AbreJPGpngMulti"), QStringLiteral("g"));
}

void TWordRowDialog::ImaxenVEscolleClick()
{
    pick(QStringLiteral("AbreMp3Multi"), QStringLiteral("s"));
}

void TWordRowDialog::PonOgg1Click()
{
    pick(QStringLiteral("AbreOggMulti"), QStringLiteral("o"));
}

// Empties the field only; the grid keeps the old path until the row is stored.
void TWordRowDialog::bDQuitaIma1Click()
{
    m_picture->clear();
}

void TWordRowDialog::bDQuitaIma20Click()
{
    m_mp3->clear();
}

void TWordRowDialog::QuitaOgg1Click()
{
    m_ogg->clear();
}

// Spreads the files over the fields named prefix plus number, up to 10. Where "g1" is the only
// picture field, three picked files put the first there and the other two are neither copied nor
// used, because numbers 2 to 10 find no field.
void TWordRowDialog::CopyPickedFiles(const QString &prefix, int firstNumber,
                                    const QStringList &files)
{
    int next = 0;
    for (int number = firstNumber; number <= 10 && next < files.size(); ++number) {
        auto *field = find<QLineEdit>(prefix + QString::number(number));
        if (!field)
            continue;
        // A copy never replaces another file of the same name (see CopyToPickedMedia).
        field->setText(shell::CopyToPickedMedia(files[next]));
        // Advances only after a field was filled, so a missing number does not use up a file.
        ++next;
    }
}

} // namespace activities::wordgames
