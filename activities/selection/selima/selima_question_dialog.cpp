/*
 * Runs the dialog that edits one question: its text, media and notes, and the choices made for the
 * 12 cards. The question's number has to be in its label before Accept, and loadQuestion and
 * setChoices fill the rest. From then on the boxes and toggles keep each card's state in m_cards,
 * and setRight is the one place that changes a right mark. Accept turns that state into rows of
 * the editor's two grids; Cancel leaves them alone. CardThumbnail works apart from the form.
 */
#include "selima_question_dialog.h"

#include "activities/common/activity_controls.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "selima_editor.h"
#include "shell/escaping.h"
#include "shell/file_dialogs.h"
#include "shell/globals.h"
#include "shell/grids.h"
#include "shell/image_edit_dialog.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QVBoxLayout>

namespace activities {

using formkit::Kind;
using namespace selima;

namespace selima {

QImage CardThumbnail(const QString &path)
{
    // An empty path means a card without a picture, so it gives a null image and no error.
    if (path.isEmpty())
        return {};
    // A photograph is decoded at the view's size, never whole.
    const QSize size = shell::PictureFileSize(path);
    // Without a usable size there is no box to fit, so the plain loader takes over.
    if (!size.isValid() || size.isEmpty())
        return shell::LoadPicture(path); // reports the picture it cannot read
    // 150 by 117 is also the fixed size the constructor gives each card's view, which does not
    // stretch its picture; the two must change together.
    return shell::LoadPictureAt(path, shell::FitToBox(size, 150, 117));
}

} // namespace selima

namespace {

// QLineEdit cuts a longer text to this many characters, also when it is set by loadQuestion.
constexpr int QuestionLimit = 600;
const QString Green = QStringLiteral("background-color: #008000;");

// Makes a memo's text fit for a grid cell by turning line breaks into spaces and trimming the
// ends.
QString oneLine(const QString &text)
{
    QString line = text;
    // The pair goes first: "a\r\nb" becomes "a b", where replacing the two characters one by one
    // would leave two spaces.
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return line.trimmed();
}

} // namespace

// Builds every control under a fixed name, because later steps look some of them up by that name
// with find. Signals are connected once the widgets they use exist, and each handler that can fail
// runs inside guarded, since an exception must not escape from a slot into Qt's event loop.
TPonSelImaPreguntasW::TPonSelImaPreguntasW(TASelImaW &editor, QWidget *owner)
    : shell::ModalForm(QStringLiteral("PonSelImaPreguntasW"), owner)
    , m_editor(editor)
{
    const auto [panel, grid] = MakeDialogPanel(
        *this, {.bannerName = QStringLiteral("Cab"), .bannerColumns = 6, .minimumWidth = 1008},
        owner);

    m_heading = add<QLabel>(QStringLiteral("Label4"), panel);
    grid->addWidget(m_heading, 1, 0);
    m_text = add<QLineEdit>(QStringLiteral("Frase1"), Kind::Edit, panel);
    m_text->setMaxLength(QuestionLimit);
    grid->addWidget(m_text, 1, 1, 1, 4);
    // The question's number: a value, never given a language's text.
    m_number = add<QLabel>(QStringLiteral("numero"), Kind::Other, panel);
    QFont big = m_number->font();
    big.setBold(true);
    big.setPixelSize(24);
    m_number->setFont(big);
    m_number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(m_number, 1, 5);

    auto *media = new QGridLayout;
    // Builds one line of the media block: label, path, pick button and clear button. It returns
    // the path field; the pick buttons are connected further down, found by name.
    auto mediaRow = [&](int row, const char *label, const char *caption, const char *field,
                        const char *pick, const char *clear) {
        auto *name = add<QLabel>(QString::fromLatin1(label), panel);
        name->setText(QString::fromLatin1(caption));
        media->addWidget(name, row, 0);
        auto *edit = add<QLineEdit>(QString::fromLatin1(field), Kind::Edit, panel);
        // Read-only, so a path comes from a pick button or from loadQuestion, never from typing.
        edit->setReadOnly(true);
        media->addWidget(edit, row, 1);
        auto *pickButton =
            add<formkit::SpeedButton>(QString::fromLatin1(pick), Kind::SpeedButton, panel);
        pickButton->setText(QStringLiteral("\u2026"));
        media->addWidget(pickButton, row, 2);
        auto *clearButton =
            add<formkit::SpeedButton>(QString::fromLatin1(clear), Kind::SpeedButton, panel);
        clearButton->setText(QStringLiteral("\u2716"));
        media->addWidget(clearButton, row, 3);
        // Clearing also emits textChanged, so emptying the picture field runs DIma1Change and sets
        // the size labels back to 0.
        connect(clearButton, &QAbstractButton::clicked, edit, &QLineEdit::clear);
        // The field holds a whole path, which may not fit its width; the tooltip gives just the
        // file's name.
        connect(edit, &QLineEdit::textChanged, edit,
                [edit](const QString &text) { edit->setToolTip(shell::FileNamePart(text)); });
        return edit;
    };
    m_picture = mediaRow(0, "Label9", "", "DIma1", "bDIma1", "bDQuitaIma1");
    // The caption passed above is empty because this label takes its text from a language key.
    shell::SetTextKey(find<QLabel>(QStringLiteral("Label9")), QStringLiteral("SIma2"));
    m_mp3 = mediaRow(1, "Label24", "mp3", "Dmp1", "bDMp1", "BDQuitaMp1");
    m_ogg = mediaRow(2, "Label25", "ogg", "Dogg1", "bDOgg1", "bDQuitaOgg1");
    auto *edit = add<formkit::SpeedButton>(QStringLiteral("Label10"), Kind::SpeedButton, panel);
    edit->setText(QStringLiteral("\u2699"));
    media->addWidget(edit, 0, 4);
    m_dimensions = add<QLabel>(QStringLiteral("Detalles"), panel);
    m_weight = add<QLabel>(QStringLiteral("peso"), panel);
    for (QLabel *label : {m_dimensions, m_weight}) {
        label->setText(QStringLiteral("0"));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    media->addWidget(m_dimensions, 1, 4);
    media->addWidget(m_weight, 2, 4);
    grid->addLayout(media, 2, 0, 1, 3);

    auto *texts = new QGridLayout;
    auto *altLabel = add<QLabel>(QStringLiteral("Label1"), panel);
    shell::SetTextKey(altLabel, QStringLiteral("EncruAltImaxe"));
    texts->addWidget(altLabel, 0, 0);
    m_alt = add<QPlainTextEdit>(QStringLiteral("TxtAlt1"), Kind::Memo, panel);
    m_alt->setFixedHeight(40);
    texts->addWidget(m_alt, 0, 1);
    auto *infoLabel = add<QLabel>(QStringLiteral("Label2"), panel);
    shell::SetTextKey(infoLabel, QStringLiteral("Informacion"));
    texts->addWidget(infoLabel, 1, 0);
    m_info = add<QPlainTextEdit>(QStringLiteral("Info"), Kind::Memo, panel);
    m_info->setFixedHeight(40);
    texts->addWidget(m_info, 1, 1);
    grid->addLayout(texts, 2, 3, 1, 3);

    // The legend of the right and wrong signs.
    auto *legend = add<QGroupBox>(QStringLiteral("GroupBox1"), Kind::GroupBox, panel);
    auto *legendRow = new QHBoxLayout(legend);
    // The two legend buttons also serve as the source of the signs: setRight and the card loop
    // copy their texts, so they must be created before the cards.
    m_rightSign = add<formkit::SpeedButton>(QStringLiteral("bCo"), Kind::SpeedButton, legend);
    m_rightSign->setText(QStringLiteral("\u2714"));
    m_rightSign->setStyleSheet(Green);
    legendRow->addWidget(m_rightSign);
    legendRow->addWidget(add<QLabel>(QStringLiteral("Correcto"), legend));
    m_wrongSign = add<formkit::SpeedButton>(QStringLiteral("bIn"), Kind::SpeedButton, legend);
    m_wrongSign->setText(QStringLiteral("\u2716"));
    legendRow->addWidget(m_wrongSign);
    legendRow->addWidget(add<QLabel>(QStringLiteral("LabelIncorrectas"), legend));
    grid->addWidget(legend, 3, 0, 1, 6);

    // The 12 cards in two rows of six.
    for (int k = 1; k <= AnswerSlots; ++k) {
        // Cards count from 1 in widget names and in "datos", while m_cards counts from 0. It has
        // 12 entries, so AnswerSlots must not exceed 12.
        const QString n = QString::number(k);
        Card &card = m_cards[k - 1];
        auto *cell = new QVBoxLayout;
        auto *picture = add<formkit::ImageView>(QStringLiteral("Image") + n, Kind::Image, panel);
        picture->setStretch(false);
        picture->setAlignment(Qt::AlignCenter);
        picture->setFixedSize(150, 117);
        // A click on the card's picture marks it right or wrong, as its toggle does.
        picture->setCursor(Qt::PointingHandCursor);
        shell::SetHintKey(picture, QStringLiteral("SelImaMarcaCorrecta"));
        // An ImageView's click arrives through eventFilter, which compares the watched object with
        // card.image.
        picture->installEventFilter(this);
        card.image = picture;
        cell->addWidget(picture);
        auto *word = add<QLineEdit>(QStringLiteral("Texto") + n, Kind::Edit, panel);
        word->setReadOnly(true);
        cell->addWidget(word);
        auto *row = new QHBoxLayout;
        card.group = add<QGroupBox>(QStringLiteral("Ensena") + n, Kind::GroupBox, panel);
        auto *boxes = new QGridLayout(card.group);
        card.text = add<QCheckBox>(QStringLiteral("cTxt") + n, Kind::CheckBox, card.group);
        card.picture = add<QCheckBox>(QStringLiteral("cIma") + n, Kind::CheckBox, card.group);
        card.sound = add<QCheckBox>(QStringLiteral("cAudio") + n, Kind::CheckBox, card.group);
        boxes->addWidget(card.text, 0, 0);
        boxes->addWidget(card.picture, 1, 0);
        boxes->addWidget(card.sound, 2, 0);
        auto *all =
            add<formkit::SpeedButton>(QStringLiteral("engade") + n, Kind::SpeedButton, card.group);
        all->setText(QStringLiteral("\u2714\u2714"));
        boxes->addWidget(all, 0, 1);
        // Only the first card carries the button that copies its ticks to the others.
        if (k == 1) {
            auto *copy = add<formkit::SpeedButton>(QStringLiteral("engade13"), Kind::SpeedButton,
                                                   card.group);
            copy->setText(QStringLiteral("\u21c9"));
            boxes->addWidget(copy, 1, 1);
            onClick(copy, &TPonSelImaPreguntasW::engade13Click);
        }
        row->addWidget(card.group);
        card.toggle =
            add<formkit::SpeedButton>(QStringLiteral("correcto") + n, Kind::SpeedButton, panel);
        // Starts with the wrong sign, in step with Card::right, which starts as false.
        card.toggle->setText(m_wrongSign->text());
        shell::SetHintKey(card.toggle, QStringLiteral("SelImaMarcaCorrecta"));
        row->addWidget(card.toggle);
        cell->addLayout(row);
        // Six cards to a row: card 6 lands in row 4, column 5, and card 7 in row 5, column 0. Two
        // rows end at 5, which leaves row 6 for the foot buttons.
        grid->addLayout(cell, 4 + (k - 1) / 6, (k - 1) % 6);
        // Listening to toggled rather than clicked makes changes from code count too, such as
        // those of engadeClick and engade13Click.
        for (QCheckBox *box : {card.text, card.picture, card.sound})
            connect(box, &QCheckBox::toggled, this,
                    [this, k] { formkit::guarded([this, k] { cTxtChange(k); }); });
        connect(card.toggle, &QAbstractButton::clicked, this,
                [this, k] { formkit::guarded([this, k] { correctoClick(k); }); });
        connect(all, &QAbstractButton::clicked, this,
                [this, k] { formkit::guarded([this, k] { engadeClick(k); }); });
    }

    const FootButtons foot = addFootButtons(panel, Stepping::None);
    grid->addLayout(foot.row, 6, 0, 1, 6);
    onClick(foot.accept, &TPonSelImaPreguntasW::PalabraAceptarClick);
    onClick(foot.cancel, &TPonSelImaPreguntasW::PalabraCancelarClick);
    onClick(find<QAbstractButton>(QStringLiteral("bDIma1")), &TPonSelImaPreguntasW::bDIma1Click);
    onClick(edit, &TPonSelImaPreguntasW::Label10Click);
    connect(find<QAbstractButton>(QStringLiteral("bDMp1")), &QAbstractButton::clicked, this,
            [this] {
                formkit::guarded([this] { shell::PickSoundFile(QStringLiteral("mp3"), m_mp3); });
            });
    connect(find<QAbstractButton>(QStringLiteral("bDOgg1")), &QAbstractButton::clicked, this,
            [this] {
                formkit::guarded([this] { shell::PickSoundFile(QStringLiteral("ogg"), m_ogg); });
            });
    // Any change of the path, whether picked, cleared or loaded, refreshes the size labels through
    // this one connection.
    connect(m_picture, &QLineEdit::textChanged, this,
            [this] { formkit::guarded([this] { DIma1Change(); }); });
    // Only this form: translating the others would reset their choices.
    shell::TranslateForm(*this);
}

// Writes the cards' captions again at every show, after the base class has done its part, so they
// follow the current language and replace what the constructor's translation gave them.
void TPonSelImaPreguntasW::showEvent(QShowEvent *event)
{
    shell::ModalForm::showEvent(event);
    // What the card shows with the question (the maze's "GrupoVer" would read "shown as found").
    for (const Card &card : m_cards) {
        card.group->setTitle(shell::UiText(QStringLiteral("SelImaEnsena")));
        card.text->setText(shell::UiText(QStringLiteral("Texto")));
        card.picture->setText(shell::UiText(QStringLiteral("Imagen")));
        card.sound->setText(shell::UiText(QStringLiteral("Sons")));
    }
}

// Fills the question's own fields. The number is not among them, though Accept depends on it, so
// it has to be set through numero(). A new picture path makes DIma1Change read the file at once.
void TPonSelImaPreguntasW::loadQuestion(const QString &text, const QString &mp3, const QString &ogg,
                                        const QString &picture, const QString &alt,
                                        const QString &info)
{
    m_text->setText(text);
    m_mp3->setText(mp3);
    m_ogg->setText(ogg);
    m_picture->setText(picture);
    m_alt->setPlainText(alt);
    m_info->setPlainText(info);
}

// The boxes come before the right mark, because each change of a box runs cTxtChange, which could
// take the mark away again.
void TPonSelImaPreguntasW::setChoices(int k, bool picture, bool text, bool sound, bool right)
{
    Card &card = m_cards[k - 1];
    card.picture->setChecked(picture);
    card.text->setChecked(text);
    card.sound->setChecked(sound);
    // setChecked emits toggled only when the state changes, so a card whose boxes stay as they
    // were needs this call to have its mark checked.
    cTxtChange(k);
    if (right)
        setRight(k, true);
}

// Changes the flag, the colour and the sign together, so what the toggle shows always agrees with
// what Accept stores.
void TPonSelImaPreguntasW::setRight(int k, bool right)
{
    Card &card = m_cards[k - 1];
    card.right = right;
    card.toggle->setStyleSheet(right ? Green : QString());
    card.toggle->setText(right ? m_rightSign->text() : m_wrongSign->text());
}

bool TPonSelImaPreguntasW::eventFilter(QObject *watched, QEvent *event)
{
    // Reacts to the release of any mouse button. A card whose toggle is hidden ignores the click,
    // and the event goes on to the base class in either case.
    if (event->type() == QEvent::MouseButtonRelease)
        for (int k = 1; k <= AnswerSlots; ++k)
            if (watched == m_cards[k - 1].image && !m_cards[k - 1].toggle->isHidden()) {
                formkit::guarded([this, k] { correctoClick(k); });
                break;
            }
    return shell::ModalForm::eventFilter(watched, event);
}

void TPonSelImaPreguntasW::cTxtChange(int k)
{
    // A card shown with nothing is not offered, so it cannot be right.
    Card &card = m_cards[k - 1];
    // Ticking a box again later does not bring the mark back; the card has to be marked anew.
    if (!(counts(card.text) || counts(card.picture) || counts(card.sound)))
        setRight(k, false);
}

void TPonSelImaPreguntasW::correctoClick(int k)
{
    // A card marked right that shows nothing yet is offered with all it has.
    Card &card = m_cards[k - 1];
    // The boxes are ticked before the mark is set. The other way round, ticking a hidden box first
    // would run cTxtChange while nothing counts yet, and the new mark would be lost.
    if (!card.right && !(counts(card.text) || counts(card.picture) || counts(card.sound)))
        engadeClick(k);
    setRight(k, !card.right);
}

// Ticks hidden boxes as well. They do no harm, since counts leaves them out wherever a choice is
// read.
void TPonSelImaPreguntasW::engadeClick(int k)
{
    Card &card = m_cards[k - 1];
    for (QCheckBox *box : {card.text, card.picture, card.sound})
        box->setChecked(true);
}

// Copies what card 1 shows to cards 2 to 12, but not whether it is right. If card 1 has no ticks,
// the others end with none and lose their right marks through cTxtChange.
void TPonSelImaPreguntasW::engade13Click()
{
    const Card &first = m_cards[0];
    for (int k = 2; k <= AnswerSlots; ++k) {
        Card &card = m_cards[k - 1];
        card.text->setChecked(first.text->isChecked());
        card.picture->setChecked(first.picture->isChecked());
        card.sound->setChecked(first.sound->isChecked());
    }
}

void TPonSelImaPreguntasW::bDIma1Click()
{
    if (!shell::RunMainFileDialog(QStringLiteral("AbreJpgPng")))
        return;
    const QString chosen = shell::MainFileDialog(QStringLiteral("AbreJpgPng")).fileName;
    // Read first: a picture that cannot be read leaves the field as it was.
    shell::ImageInfo(chosen);
    // The field takes the path that CopyToPickedMedia returns, not the one chosen in the dialog.
    // Setting it runs DIma1Change, which measures that file.
    m_picture->setText(shell::CopyToPickedMedia(chosen));
}

void TPonSelImaPreguntasW::DIma1Change()
{
    const QString path = m_picture->text();
    // Both labels go to 0 before the file is read, so a picture that fails to load does not keep
    // the figures of the one before it.
    m_dimensions->setText(QStringLiteral("0"));
    m_weight->setText(QStringLiteral("0"));
    if (path.isEmpty())
        return;
    const shell::ImageFileInfo info = shell::ImageInfo(path);
    m_dimensions->setText(shell::DimensionText(info.width, info.height));
    // A negative size is shown as 0.
    m_weight->setText(shell::WeightText(std::max<qint64>(0, info.size)));
}

// Opens the image editor on the question's picture; with no picture there is nothing to edit.
void TPonSelImaPreguntasW::Label10Click()
{
    if (m_picture->text().isEmpty())
        return;
    // The editor works on copies of the two texts, which are put back afterwards. The path stays
    // the same, so no textChanged would refresh the labels.
    QString dimensions = m_dimensions->text();
    QString weight = m_weight->text();
    shell::RunImageEditDialog(m_picture->text(), dimensions, weight, this);
    m_dimensions->setText(dimensions);
    m_weight->setText(weight);
}

bool TPonSelImaPreguntasW::counts(const QCheckBox *box)
{
    // isHidden tells whether the box itself was hidden, so the answer is right even before the
    // dialog is on screen, when isVisible would be false for all boxes. It does not see a hidden
    // parent, which is why Accept also checks the card's group.
    return box->isChecked() && !box->isHidden();
}

// Replaces the question's links in "datos" and then writes its row in "Preguntas". Nothing is
// refused here: a question without an offered card can be stored, and publishing is what turns it
// down.
void TPonSelImaPreguntasW::PalabraAceptarClick()
{
    const QString s = m_number->text();
    // The number serves twice: as text it is the key in the LQuestion column, as an integer it is
    // the row in "Preguntas". Question 3 has key "3" and row 3.
    const int n = s.toInt();
    formkit::StringGrid &links = *m_editor.datos();
    formkit::StringGrid &questions = *m_editor.Preguntas();
    // The old links are emptied first, so a card no longer offered leaves none behind.
    for (int row = 0; row < links.rowCount(); ++row)
        if (links.cell(LQuestion, row) == s)
            for (int column = 0; column < LinkColumns; ++column)
                links.setCell(column, row, QString());
    // The search below stops at the first empty row, so the gaps must be closed before it. With
    // links of questions 1, 1, 2, 2, 3, accepting question 2 leaves 1, 1, 3 and the new links
    // start at row 3.
    shell::CompactGridRows(links);
    int r = 0;
    while (r < links.rowCount() && !links.cell(LQuestion, r).isEmpty())
        ++r;
    QList<int> offered;
    QList<int> right;
    for (int k = 1; k <= AnswerSlots; ++k) {
        const Card &card = m_cards[k - 1];
        // A card that shows nothing gets no link, and its number enters neither list.
        if (card.group->isHidden() ||
            !(counts(card.text) || counts(card.picture) || counts(card.sound)))
            continue;
        const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
        links.setCell(LQuestion, r, s);
        links.setCell(LAnswer, r, QString::number(k));
        links.setCell(LRight, r, flag(card.right));
        // The stored flags come from counts, so a box that is ticked but hidden is written as "0".
        links.setCell(LPicture, r, flag(counts(card.picture)));
        links.setCell(LText, r, flag(counts(card.text)));
        links.setCell(LSound, r, flag(counts(card.sound)));
        offered << k;
        if (card.right)
            right << k;
        ++r;
    }
    // The two number lists come from the same pass as the links, so row and links agree. Offering
    // cards 1, 4 and 5 with 4 right gives those three numbers in one list and 4 in the other.
    questions.setCell(QText, n, m_text->text());
    questions.setCell(QOffered, n, NumberList(offered));
    questions.setCell(QRight, n, NumberList(right));
    questions.setCell(QMp3, n, m_mp3->text());
    questions.setCell(QOgg, n, m_ogg->text());
    questions.setCell(QPicture, n, m_picture->text());
    // The memos accept line breaks, but the cells are kept to a single line.
    questions.setCell(QAlt, n, oneLine(m_alt->toPlainText()));
    questions.setCell(QInfo, n, oneLine(m_info->toPlainText()));
    closeForm(QDialog::Accepted);
}

void TPonSelImaPreguntasW::PalabraCancelarClick()
{
    // The grids are written only in Accept, so there is nothing in them to restore.
    closeForm(QDialog::Rejected);
}

} // namespace activities
