/*
 * Lets the author edit one row of the editor's question grid in a modal dialog. The constructor
 * creates the fields under fixed object names, and the other methods find most of them again by
 * those names. loadRow has to run before the dialog is accepted: it copies the cells into the
 * fields and notes the row number, which PalabraAceptarClick uses to write the same row back. In
 * between, the pick buttons hand their path fields to the shell's file pickers, and a change of
 * the picture path refreshes the size details. The grid is written in PalabraAceptarClick alone,
 * after its checks.
 */
#include "test_question_dialog.h"

#include "activities/common/activity_controls.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/tab_order.h"
#include "formkit/widgets.h"
#include "shell/escaping.h"
#include "shell/globals.h"
#include "shell/image_edit_dialog.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "test_editor.h"

#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace activities {

using formkit::Kind;

namespace {

// Slot 3 gives "Var31" here and "Var32" in wrongName; slot 10 gives "Var101" and "Var102". The
// last digit tells right from wrong, so no two slots share a name. The constructor, loadRow and
// PalabraAceptarClick have to build the names the same way.
QString rightName(int slot)
{
    return QStringLiteral("Var") + QString::number(slot) + QLatin1Char('1');
}

QString wrongName(int slot)
{
    return QStringLiteral("Var") + QString::number(slot) + QLatin1Char('2');
}

} // namespace

// The editor is kept by reference, so it must outlive the dialog. The fields stay empty here; the
// row's contents come with loadRow.
TCompletaTextW::TCompletaTextW(TATestW &editor)
    : shell::ModalForm(QStringLiteral("CompletaTextW"), editor.window())
    , m_editor(editor)
{
    // The dialog is as large as its fields need, whatever the language.
    const auto [panel, grid] = MakeDialogPanel(
        *this, {.bannerName = QStringLiteral("Image1"), .bannerColumns = 6}, editor.window());

    // Most labels start without a caption. The call to TranslateForms comes at the very end, when
    // every named control exists.
    auto label = [&](const char *name, const QString &caption = QString()) {
        auto *text = add<QLabel>(QString::fromLatin1(name), panel);
        text->setText(caption);
        return text;
    };
    grid->addWidget(label("LabelPregunta"), 1, 0);
    m_question = add<QPlainTextEdit>(QStringLiteral("Memo1"), panel);
    m_question->setFixedHeight(48);
    grid->addWidget(m_question, 1, 1, 1, 5);

    grid->addWidget(label("LabelCorrecta"), 2, 1, 1, 2);
    grid->addWidget(label("LabelIncorrectas"), 2, 3, 1, 3);
    // Slot 1 sits in layout row 3, under the question and the two headings, so slot n is in row 2
    // + n. The tab order call below covers the same rows, 3 to 2 + AnswerSlots, and has to follow
    // if the answers move.
    for (int slot = 1; slot <= test::AnswerSlots; ++slot) {
        auto *right = add<QLineEdit>(rightName(slot), panel);
        // QLineEdit applies the limit to text set from code as well, so a longer answer is cut to
        // 250 characters when loadRow fills the field.
        right->setMaxLength(250);
        auto *wrong = add<QLineEdit>(wrongName(slot), panel);
        wrong->setMaxLength(250);
        shell::SetHintKey(right, QStringLiteral("LabelCorrecta"));
        shell::SetHintKey(wrong, QStringLiteral("LabelIncorrectas"));
        auto *number = new QLabel(QString::number(slot), panel);
        number->setBuddy(right);
        grid->addWidget(number, 2 + slot, 0, Qt::AlignRight);
        grid->addWidget(right, 2 + slot, 1, 1, 2);
        grid->addWidget(wrong, 2 + slot, 3, 1, 3);
    }
    // Tab goes down the right answers, then down the wrong ones, as the two
    // headings say: typing them one after the other never puts one in the
    // other column.
    formkit::OrderTabsDownColumns(*grid, 3, 2 + test::AnswerSlots);

    // The first free row under the answers, 13 with ten slots. Each block below raises it by one,
    // so a new row can be put in between without renumbering the rest.
    int at = 3 + test::AnswerSlots;
    grid->addWidget(label("MErro"), at, 0);
    auto *error = add<QLineEdit>(QStringLiteral("MensaxeErro"), panel);
    error->setMaxLength(100);
    grid->addWidget(error, at, 1, 1, 5);

    // A media field with its pick and clear buttons.
    auto mediaRow = [&](int row, int column, const char *field, const char *pick, const char *clear,
                        const char *pickHint) {
        auto *edit = add<QLineEdit>(QString::fromLatin1(field), panel);
        // Typing is blocked, so the path changes only through loadRow, the picker or the clear
        // button.
        edit->setReadOnly(true);
        shell::SetHintKey(edit, QString::fromLatin1(pickHint));
        auto *pickButton = add<formkit::SpeedButton>(QString::fromLatin1(pick), panel);
        pickButton->setText(QStringLiteral("…"));
        shell::SetHintKey(pickButton, QString::fromLatin1(pickHint));
        auto *clearButton = add<formkit::SpeedButton>(QString::fromLatin1(clear), panel);
        clearButton->setText(QStringLiteral("✖"));
        shell::SetHintKey(clearButton, QStringLiteral("QuitarSon"));
        auto *row3 = new QHBoxLayout;
        row3->addWidget(edit, 1);
        row3->addWidget(pickButton);
        row3->addWidget(clearButton);
        // A field in column 1 spans two columns and one in column 3 spans three. A pair of them
        // therefore fills columns 1 to 5 and lines up with the right and wrong answers above.
        grid->addLayout(row3, row, column, 1, column == 1 ? 2 : 3);
        // Clearing is wired here because it concerns this field alone; the pick button is returned
        // so that the constructor can connect it to its own handler.
        connect(clearButton, &QAbstractButton::clicked, edit, &QLineEdit::clear);
        return pickButton;
    };
    ++at;
    grid->addWidget(label("SImaV"), at, 0);
    auto *pickPicture = mediaRow(at, 1, "g1", "Alter1Escolle", "SpeedButton19", "Alter1Escolle");
    auto *edit10 = add<formkit::SpeedButton>(QStringLiteral("Label10"), panel);
    edit10->setText(QStringLiteral("⚙"));
    shell::SetHintKey(edit10, QStringLiteral("SImaV"));
    m_dimensions = add<QLabel>(QStringLiteral("Detalles"), panel);
    m_weight = add<QLabel>(QStringLiteral("peso"), panel);
    // These zeros are needed for a row without a picture: loading an empty path into an empty
    // field changes nothing, so textChanged does not fire and g1Change does not set them.
    m_dimensions->setText(QStringLiteral("0"));
    m_weight->setText(QStringLiteral("0"));
    m_dimensions->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_weight->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *details = new QHBoxLayout;
    details->addWidget(edit10);
    details->addWidget(m_dimensions, 1);
    details->addWidget(m_weight, 1);
    grid->addLayout(details, at, 3, 1, 3);

    ++at;
    grid->addWidget(label("SSonV"), at, 0);
    auto *pickMp3 =
        mediaRow(at, 1, "enunciadoMP3", "ImaxenVEscolle7", "SpeedButton17", "EscollerMP3");
    auto *pickOgg =
        mediaRow(at, 3, "enunciadoOgg", "ImaxenVEscolle6", "SpeedButton18", "EscollerOgg");
    ++at;
    grid->addWidget(label("Video"), at, 0);
    auto *pickMp4 = mediaRow(at, 1, "mp4", "ImaxenVEscolle14", "SpeedButton20", "Video");
    auto *pickOgv = mediaRow(at, 3, "oggVideo", "ImaxenVEscolle15", "SpeedButton21", "Video");

    ++at;
    grid->addWidget(label("AltEti"), at, 0);
    m_alt = add<QPlainTextEdit>(QStringLiteral("AltText"), panel);
    m_alt->setFixedHeight(32);
    grid->addWidget(m_alt, at, 1, 1, 5);
    ++at;
    // The information text is named in words: a glyph alone names nothing.
    QLabel *infoCaption = label("AltEti1", QStringLiteral("🛈"));
    shell::SetTextKey(infoCaption, QStringLiteral("UnirInfo"));
    grid->addWidget(infoCaption, at, 0);
    m_info = add<QPlainTextEdit>(QStringLiteral("infoText"), panel);
    m_info->setFixedHeight(40);
    grid->addWidget(m_info, at, 1, 1, 5);

    // The hidden label carries the row number from loadRow to PalabraAceptarClick. It is empty
    // until a row is loaded.
    m_row = add<QLabel>(QStringLiteral("Chivato"), panel);
    m_row->hide();

    ++at;
    const FootButtons foot = addFootButtons(panel);
    grid->addLayout(foot.row, at, 0, 1, 6);

    onClick(foot.accept, &TCompletaTextW::PalabraAceptarClick);
    onClick(foot.cancel, &TCompletaTextW::PalabraCancelarClick);
    onClick(pickPicture, &TCompletaTextW::Alter1EscolleClick);
    onClick(edit10, &TCompletaTextW::Label10Click);
    onClick(pickMp3, &TCompletaTextW::ImaxenVEscolle7Click);
    onClick(pickOgg, &TCompletaTextW::ImaxenVEscolle6Click);
    onClick(pickMp4, &TCompletaTextW::ImaxenVEscolle14Click);
    onClick(pickOgv, &TCompletaTextW::ImaxenVEscolle15Click);
    // textChanged also fires for setText, so the details follow a picture that is loaded from the
    // grid or cleared, not just one the author picks.
    connect(edit("g1"), &QLineEdit::textChanged, this,
            [this] { formkit::guarded([this] { g1Change(); }); });

    shell::TranslateForms();
}

// The name has to match one given to a QLineEdit in the constructor. The callers use the result
// without a null check, and the compiler cannot notice a misspelt name.
QLineEdit *TCompletaTextW::edit(const char *name) const
{
    return find<QLineEdit>(QString::fromLatin1(name));
}

// The row is not checked here; PalabraAceptarClick refuses one outside the question rows when it
// is about to write.
void TCompletaTextW::loadRow(int row)
{
    const formkit::StringGrid &grid = *m_editor.PanelFrases1();
    m_row->setText(QString::number(row));
    // In the grid "~" stands for a line break, so "One~Two" shows as two lines. replace changes
    // its string in place, hence the copy.
    m_question->setPlainText(
        QString(grid.cell(test::ColQuestion, row)).replace(QLatin1Char('~'), QLatin1Char('\n')));
    // The loop reads an entry for every slot without checking the size, so it relies on the split
    // giving at least AnswerSlots entries, also for an empty cell.
    const QStringList right = test::SplitAnswerSlots(grid.cell(test::ColRight, row));
    const QStringList wrong = test::SplitAnswerSlots(grid.cell(test::ColWrong, row));
    for (int slot = 1; slot <= test::AnswerSlots; ++slot) {
        find<QLineEdit>(rightName(slot))->setText(right[slot - 1]);
        find<QLineEdit>(wrongName(slot))->setText(wrong[slot - 1]);
    }
    edit("MensaxeErro")->setText(grid.cell(test::ColError, row));
    edit("g1")->setText(grid.cell(test::ColPicture, row));
    edit("enunciadoMP3")->setText(grid.cell(test::ColMp3, row));
    edit("enunciadoOgg")->setText(grid.cell(test::ColOgg, row));
    edit("mp4")->setText(grid.cell(test::ColMp4, row));
    edit("oggVideo")->setText(grid.cell(test::ColOgv, row));
    m_alt->setPlainText(grid.cell(test::ColAlt, row));
    m_info->setPlainText(grid.cell(test::ColInfo, row));
}

// Works in a fixed order: collect and check, then test the row, then write. A refused "~" thus
// returns before any field or cell has changed, and the author can correct the text in place.
void TCompletaTextW::PalabraAceptarClick()
{
    // "~" separates the answers and the lines of the question in the grid: a
    // typed one would split an answer and shift the later ones on reopening.
    bool tilde = m_question->toPlainText().contains(QLatin1Char('~'));
    // Empty answers are added too. Slot n must stay at index n - 1, or later answers would move up
    // when the row is opened again.
    QStringList right, wrong;
    for (int slot = 1; slot <= test::AnswerSlots; ++slot) {
        right << find<QLineEdit>(rightName(slot))->text().trimmed();
        wrong << find<QLineEdit>(wrongName(slot))->text().trimmed();
        tilde = tilde || right.last().contains(QLatin1Char('~')) ||
                wrong.last().contains(QLatin1Char('~'));
    }
    if (tilde) {
        formkit::dialogs().error(shell::UiText(QStringLiteral("TestTil")));
        return;
    }
    // An empty label converts to 0, so a dialog that never loaded a row ends as rejected and
    // writes nothing.
    const int row = m_row->text().toInt();
    // Never the heading row.
    if (row < 1 || row > test::LastQuestionRow) {
        closeForm(QDialog::Rejected);
        return;
    }
    for (int slot = 1; slot <= test::AnswerSlots; ++slot) {
        find<QLineEdit>(rightName(slot))->setText(right[slot - 1]);
        find<QLineEdit>(wrongName(slot))->setText(wrong[slot - 1]);
    }
    // This has to come before the cells are written, because the alternative text is read back
    // from the field below.
    m_alt->setPlainText(shell::RemoveLineBreaks(m_alt->toPlainText()));

    formkit::StringGrid &grid = *m_editor.PanelFrases1();
    QString question = m_question->toPlainText();
    // The two-character break goes first. "a\r\nb" becomes "a~b"; with the single characters
    // replaced first it would become "a~~b" and reopen with a blank line.
    question.replace(QStringLiteral("\r\n"), QStringLiteral("~"));
    question.replace(QLatin1Char('\n'), QLatin1Char('~'));
    question.replace(QLatin1Char('\r'), QLatin1Char('~'));
    grid.setCell(test::ColQuestion, row, question);
    grid.setCell(test::ColRight, row, test::JoinAnswerSlots(right));
    grid.setCell(test::ColWrong, row, test::JoinAnswerSlots(wrong));
    // The error, alternative and information texts are not split on loading, so a "~" in them is
    // kept as typed and needs no check.
    grid.setCell(test::ColError, row, edit("MensaxeErro")->text());
    grid.setCell(test::ColPicture, row, edit("g1")->text());
    grid.setCell(test::ColMp3, row, edit("enunciadoMP3")->text());
    grid.setCell(test::ColOgg, row, edit("enunciadoOgg")->text());
    grid.setCell(test::ColMp4, row, edit("mp4")->text());
    grid.setCell(test::ColOgv, row, edit("oggVideo")->text());
    grid.setCell(test::ColAlt, row, m_alt->toPlainText());
    grid.setCell(test::ColInfo, row, m_info->toPlainText());
    closeForm(QDialog::Accepted);
}

void TCompletaTextW::PalabraCancelarClick()
{
    closeForm(QDialog::Rejected);
}

void TCompletaTextW::Alter1EscolleClick()
{
    shell::PickMediaFile(QStringLiteral("AbreJpgPng"), edit("g1"));
}

// Keeps the tooltip and both detail labels in step with the path. An empty path returns early, so
// no attempt is made to read a file.
void TCompletaTextW::g1Change()
{
    QLineEdit *picture = edit("g1");
    if (picture->text().isEmpty()) {
        m_dimensions->setText(QStringLiteral("0"));
        m_weight->setText(QStringLiteral("0"));
        picture->setToolTip(QString());
        return;
    }
    picture->setToolTip(shell::FileNamePart(picture->text()));
    // A picture that can no longer be read shows no details; the row stays editable.
    try {
        const shell::ImageFileInfo info = shell::ImageInfo(picture->text());
        m_dimensions->setText(shell::DimensionText(info.width, info.height));
        // A negative size is shown as 0.
        m_weight->setText(shell::WeightText(std::max<qint64>(0, info.size)));
    } catch (const formkit::Error &) {
        m_dimensions->setText(QStringLiteral("0"));
        m_weight->setText(QStringLiteral("0"));
    }
}

// The path field is not set here, so g1Change does not run after the image dialog. The two texts
// are passed as variables and shown again with whatever they hold afterwards.
void TCompletaTextW::Label10Click()
{
    QString dimensions = m_dimensions->text();
    QString weight = m_weight->text();
    shell::RunImageEditDialog(edit("g1")->text(), dimensions, weight, this);
    m_dimensions->setText(dimensions);
    m_weight->setText(weight);
}

// This handler and the three below differ just in the format and the field they pass. Each format
// has its own field, so picking an MP3 leaves the Ogg path alone.
void TCompletaTextW::ImaxenVEscolle7Click()
{
    shell::PickSoundFile(QStringLiteral("mp3"), edit("enunciadoMP3"));
}

void TCompletaTextW::ImaxenVEscolle6Click()
{
    shell::PickSoundFile(QStringLiteral("ogg"), edit("enunciadoOgg"));
}

void TCompletaTextW::ImaxenVEscolle14Click()
{
    shell::PickVideoFile(QStringLiteral("mp4"), edit("mp4"));
}

void TCompletaTextW::ImaxenVEscolle15Click()
{
    shell::PickVideoFile(QStringLiteral("ogv"), edit("oggVideo"));
}

} // namespace activities
