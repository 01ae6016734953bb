/*
 * Builds the entry dialog for one gap text and moves a slot's values between it and the editor.
 * Controls are found by name on both sides, those of the editor with the slot number at the end.
 * The caller sets TextNumber, calls loadSlot, then runs the dialog. Leaving the text or one of the
 * two notes runs Memo1Exit, which checks the gaps and refills the answer column through
 * ExtractGaps. No field of the editor is written until PalabraAceptarClick has repeated that check
 * and measured the picture, so cancelling leaves the slot's fields alone.
 */
#include "completar_dialog.h"

#include "activities/common/activity_controls.h"
#include "completar_editor.h"
#include "formkit/guard.h"
#include "formkit/rich_memo.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "shell/escaping.h"
#include "shell/globals.h"
#include "shell/image_edit_dialog.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace activities {

using formkit::Kind;
using completar::SlotName;

// Lays out the controls and connects them, but reads nothing from a slot: the fields hold starting
// values until loadSlot runs. The names given to add are the keys the other methods look the
// controls up by, so a renamed control must be renamed there too.
TponCompletaW::TponCompletaW(TACompletaW &editor)
    : shell::ModalForm(QStringLiteral("ponCompletaW"), editor.window())
    , m_editor(editor)
{
    const auto [panel, grid] = MakeDialogPanel(
        *this, {.bannerName = QStringLiteral("Image2"), .bannerColumns = 6}, editor.window());

    m_text = add<QPlainTextEdit>(QStringLiteral("Memo1"), panel);
    m_text->setMinimumHeight(110);
    m_text->installEventFilter(this);
    // How a gap is written, where the text is written.
    shell::SetHintKey(m_text, QStringLiteral("CompletarComoOco"));
    auto *textColumn = new QVBoxLayout;
    textColumn->setContentsMargins(0, 0, 0, 0);
    QLabel *textCaption = shell::KeyedLabel(QStringLiteral("Texto"), QStringLiteral("Texto"), panel);
    textCaption->setBuddy(m_text);
    textColumn->addWidget(textCaption);
    textColumn->addWidget(m_text, 1);
    grid->addLayout(textColumn, 1, 0, 1, 6);

    auto *divider = add<QLabel>(QStringLiteral("Alternativa"), panel);
    grid->addWidget(divider, 2, 0, 1, 4);
    // The columns' count is named in words: a glyph alone names nothing.
    QLabel *columnsLabel = shell::KeyedLabel(QStringLiteral("LabelColumnas"), QString(), panel);
    grid->addWidget(columnsLabel, 2, 4, Qt::AlignRight);
    auto *columns = add<QSpinBox>(QStringLiteral("nColumnas"), Kind::SpinEdit, panel);
    columns->setRange(1, 10);
    columns->setValue(1);
    grid->addWidget(columns, 2, 5);

    m_grid = add<formkit::StringGrid>(QStringLiteral("PalabrasCompleta"), Kind::StringGrid, panel);
    // The same size as the editor's datos grids, so cells are copied one for one in both
    // directions. Row 0 holds the headings.
    m_grid->setColCount(completar::GridColumns);
    m_grid->setRowCount(completar::GridRows);
    m_grid->setFixedRows(1);
    m_grid->setFixedCols(0);
    m_grid->setEditable(true);
    // One byte per channel, lowest first: 204, 204, 153, the same value the editor gives its slot
    // grids.
    m_grid->setSelectedColor(204 + 204 * 256 + 153 * 65536);
    m_grid->setMinimumHeight(160);
    m_grid->setColumnWidth(0, 110);
    m_grid->setColumnWidth(completar::ColHelp, 110);
    for (int column = 1; column <= completar::FurtherAnswers; ++column)
        m_grid->setColumnWidth(column, 75);
    grid->addWidget(m_grid, 3, 0, 1, 6);

    // A media field with its pick and clear buttons.
    auto mediaRow = [&](int row, int column, const char *field, const char *pick,
                        const char *clear, const char *hint) {
        auto *edit = add<QLineEdit>(QString::fromLatin1(field), panel);
        // The path comes from loadSlot and from the pick and clear buttons, not from typing.
        edit->setReadOnly(true);
        auto *pickButton = add<formkit::SpeedButton>(QString::fromLatin1(pick), panel);
        pickButton->setText(QStringLiteral("…"));
        shell::SetHintKey(pickButton, QString::fromLatin1(hint));
        auto *clearButton = add<formkit::SpeedButton>(QString::fromLatin1(clear), panel);
        clearButton->setText(QStringLiteral("✖"));
        auto *line = new QHBoxLayout;
        line->addWidget(edit, 1);
        line->addWidget(pickButton);
        line->addWidget(clearButton);
        grid->addLayout(line, row, column, 1, 3);
        // The buttons are handed back so that their clicks can be connected further down. A media
        // row takes three of the six grid columns, which lets the mp3 and Ogg rows share row 5.
        return std::pair{pickButton, clearButton};
    };
    auto *soundLabel = add<QLabel>(QStringLiteral("SSonV"), panel);
    grid->addWidget(soundLabel, 4, 0, 1, 6);
    const auto [pickMp3, clearMp3] =
        mediaRow(5, 0, "enunciadoMP3", "ImaxenVEscolle7", "SpeedButton17", "EscollerMP3");
    const auto [pickOgg, clearOgg] =
        mediaRow(5, 3, "enunciadoOgg", "ImaxenVEscolle6", "SpeedButton18", "EscollerOgg");

    auto *pictureLabel = add<QLabel>(QStringLiteral("SImaV"), panel);
    grid->addWidget(pictureLabel, 6, 0, 1, 6);
    const auto [pickPicture, clearPicture] =
        mediaRow(7, 0, "g1", "Alter1Escolle", "PalabraBorrar", "Alter1Escolle");
    auto *edit10 = add<formkit::SpeedButton>(QStringLiteral("Label10"), panel);
    edit10->setText(QStringLiteral("⚙"));
    m_dimensions = add<QLabel>(QStringLiteral("Detalles"), panel);
    m_weight = add<QLabel>(QStringLiteral("peso"), panel);
    m_dimensions->setText(QStringLiteral("0"));
    m_weight->setText(QStringLiteral("0"));
    auto *details = new QHBoxLayout;
    details->addWidget(edit10);
    details->addWidget(m_dimensions, 1);
    details->addWidget(m_weight, 1);
    grid->addLayout(details, 7, 3, 1, 3);

    m_picture = add<formkit::ImageView>(QStringLiteral("Image1"), Kind::Image, panel);
    m_picture->setFixedSize(122, 81);
    grid->addWidget(m_picture, 8, 0, 3, 1);
    auto *width = add<QSpinBox>(QStringLiteral("SpinEdit1"), Kind::SpinEdit, panel);
    auto *height = add<QSpinBox>(QStringLiteral("SpinEdit2"), Kind::SpinEdit, panel);
    for (QSpinBox *spin : {width, height}) {
        // The range has to be set before the values below: a new QSpinBox stops at 99 and would
        // cut 300 and 225 down to that.
        spin->setRange(10, 2000);
        spin->setSingleStep(10);
    }
    shell::SetHintKey(width, QStringLiteral("Ancho"));
    shell::SetHintKey(height, QStringLiteral("alto"));
    width->setValue(300);
    height->setValue(225);
    grid->addWidget(width, 8, 1);
    grid->addWidget(height, 8, 2);
    auto *left = add<formkit::SpeedButton>(QStringLiteral("aliLeft"), panel);
    left->setText(QStringLiteral("⫷"));
    // The raised button is the chosen side and the flat one is not. This look is the only place
    // the dialog keeps the choice, and it is what loadSlot and PalabraAceptarClick copy.
    left->setFlat(false);
    auto *right = add<formkit::SpeedButton>(QStringLiteral("aliRight"), panel);
    right->setText(QStringLiteral("⫸"));
    right->setFlat(true);
    grid->addWidget(left, 8, 3);
    grid->addWidget(right, 8, 4);
    m_alt = add<QPlainTextEdit>(QStringLiteral("AltText"), panel);
    m_alt->setFixedHeight(32);
    shell::SetHintKey(m_alt, QStringLiteral("EncruAltImaxe"));
    m_alt->installEventFilter(this);
    grid->addWidget(m_alt, 9, 1, 1, 5);
    m_info = add<QPlainTextEdit>(QStringLiteral("info"), panel);
    m_info->setFixedHeight(40);
    shell::SetHintKey(m_info, QStringLiteral("Informacion"));
    m_info->installEventFilter(this);
    grid->addWidget(m_info, 10, 1, 1, 5);

    const FootButtons foot = addFootButtons(panel);
    grid->addLayout(foot.row, 11, 0, 1, 6);

    onClick(foot.accept, &TponCompletaW::PalabraAceptarClick);
    onClick(foot.cancel, &TponCompletaW::PalabraCancelarClick);
    onClick(pickPicture, &TponCompletaW::Alter1EscolleClick);
    onClick(clearPicture, &TponCompletaW::PalabraBorrarClick);
    onClick(edit10, &TponCompletaW::Label10Click);
    onClick(pickMp3, &TponCompletaW::ImaxenVEscolle7Click);
    onClick(pickOgg, &TponCompletaW::ImaxenVEscolle6Click);
    // Both side buttons share one handler, which swaps their states.
    onClick(left, &TponCompletaW::aliLeftClick);
    onClick(right, &TponCompletaW::aliLeftClick);
    connect(clearMp3, &QAbstractButton::clicked, find<QLineEdit>(QStringLiteral("enunciadoMP3")),
            &QLineEdit::clear);
    connect(clearOgg, &QAbstractButton::clicked, find<QLineEdit>(QStringLiteral("enunciadoOgg")),
            &QLineEdit::clear);
    // Tied to the text rather than to the buttons, so the size and weight labels follow the path
    // whether loadSlot, the pick button or the clear button changed it. The preview is not part of
    // this and is redrawn by showPicture.
    connect(find<QLineEdit>(QStringLiteral("g1")), &QLineEdit::textChanged, this,
            [this] { formkit::guarded([this] { g1Change(); }); });

    shell::TranslateForms();
    shell::SetHeadingKey(*m_grid, completar::ColAnswer, QStringLiteral("LabelCorrecta"));
    for (int column = 1; column <= completar::FurtherAnswers; ++column)
        m_grid->setCell(column, 0, QString::number(column));
    shell::SetHeadingKey(*m_grid, completar::ColHelp, QStringLiteral("PanelAxuda"));
    divider->setText(shell::UiText(QStringLiteral("LabelAlternativa")));
    m_text->setPlaceholderText(shell::UiText(QStringLiteral("CompletarComoOco")));
    TACompletaW::senImaxe(m_picture);
}

// TextNumber must already name one of the editor's slots, because the controls found by name are
// used directly. For slot 2 the sound path is read from "mp32" and the picture path from "jpg2".
void TponCompletaW::loadSlot()
{
    const int n = TextNumber;
    m_text->setPlainText(completar::SlotText(m_editor, n));
    auto text = [this](const QString &name) { return m_editor.find<QLineEdit>(name)->text(); };
    find<QLineEdit>(QStringLiteral("enunciadoMP3"))->setText(text(SlotName("mp3", n)));
    find<QLineEdit>(QStringLiteral("enunciadoOgg"))->setText(text(SlotName("ogg", n)));
    find<QLineEdit>(QStringLiteral("g1"))->setText(text(SlotName("jpg", n)));
    // Text that is no number converts to 0, which the spin box raises to its minimum: 10 for the
    // sizes, 1 for the columns.
    find<QSpinBox>(QStringLiteral("SpinEdit1"))->setValue(text(SlotName("ancho", n)).toInt());
    find<QSpinBox>(QStringLiteral("SpinEdit2"))->setValue(text(SlotName("alto", n)).toInt());
    find<QSpinBox>(QStringLiteral("nColumnas"))->setValue(text(SlotName("ncolumnas", n)).toInt());
    for (const char *side : {"aliLeft", "aliRight"})
        find<formkit::SpeedButton>(QString::fromLatin1(side))
            ->setFlat(m_editor.find<formkit::SpeedButton>(SlotName(side, n))->isFlat());
    const formkit::StringGrid &answers = *m_editor.datos(n);
    // Starts at row 1 to leave this grid's own headings in place.
    for (int row = 1; row < completar::GridRows; ++row)
        for (int column = 0; column < completar::GridColumns; ++column)
            m_grid->setCell(column, row, answers.cell(column, row));
    m_alt->setPlainText(m_editor.find<QPlainTextEdit>(SlotName("AltText", n))->toPlainText());
    m_info->setPlainText(m_editor.find<QPlainTextEdit>(SlotName("info", n))->toPlainText());
    // Filling g1 has refreshed only the labels, so the preview is drawn here.
    showPicture();
}

// Draws the path in g1 from a copy scaled for the preview. An empty path, or a file that raises
// formkit::Error, shows the crossed placeholder instead, so a lost picture does not stop the
// dialog from opening.
void TponCompletaW::showPicture()
{
    const QString path = find<QLineEdit>(QStringLiteral("g1"))->text();
    if (path.isEmpty()) {
        TACompletaW::senImaxe(m_picture);
        return;
    }
    try {
        const QString scaled = shell::ScaleImageToTemp(path, 122, 74);
        m_picture->setImage(shell::LoadPicture(shell::ProgramFolder + QStringLiteral("Temp/") + scaled));
    } catch (const formkit::Error &) {
        TACompletaW::senImaxe(m_picture);
    }
}

// The answer column is emptied first, so a text that went from three gaps to two leaves no old
// answer in row 3. "The $cat$ on the $mat$" puts cat in row 1 and mat in row 2.
void TponCompletaW::ExtractGaps()
{
    for (int row = 1; row < completar::GridRows; ++row)
        m_grid->setCell(completar::ColAnswer, row, QString());
    const QStringList answers = completar::GapAnswers(m_text->toPlainText());
    // Gap k, counted from 0, goes to row k + 1 because row 0 is the heading; answers past MaxGaps
    // are left out.
    for (int k = 0; k < answers.size() && k < completar::MaxGaps; ++k)
        m_grid->setCell(completar::ColAnswer, k + 1, answers[k]);
}

bool TponCompletaW::Memo1Exit()
{
    // The message box and setFocus below can move the focus and so bring eventFilter back here.
    // The flag makes that inner call return at once instead of showing a second message.
    if (m_checking)
        return false;
    m_checking = true;
    // Blanks and line breaks around the text count for nothing.
    const QString trimmed = m_text->toPlainText().trimmed();
    // Written back only when it differs, because setPlainText also resets the cursor and the undo
    // history.
    if (trimmed != m_text->toPlainText())
        m_text->setPlainText(trimmed);
    QString refusal;
    // "a $b$ c$" has three signs and is refused. This comes before GapAnswers is asked, since an
    // even count is what guarantees that the last gap is closed.
    if (trimmed.count(QLatin1Char('$')) % 2 != 0) {
        refusal = QStringLiteral("MPonPar");
    } else {
        const QStringList answers = completar::GapAnswers(trimmed);
        // A gap without an answer could never be solved, and a gap beyond the
        // grid's rows would have none.
        for (const QString &answer : answers)
            if (answer.trimmed().isEmpty())
                refusal = QStringLiteral("MPonOco");
        if (refusal.isEmpty() && answers.size() > completar::MaxGaps)
            refusal = QStringLiteral("MPonMaxOcos");
    }
    if (!refusal.isEmpty()) {
        formkit::dialogs().error(shell::UiText(refusal));
        m_text->setFocus();
        // Released only after the focus has moved, so that move is still covered by the flag.
        m_checking = false;
        return false;
    }
    ExtractGaps();
    m_checking = false;
    return true;
}

// Checks the gaps when the text, the description or the information loses the focus. The event is
// passed on to the base class either way, so the controls still handle their own loss of focus.
bool TponCompletaW::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut &&
        (watched == m_text || watched == m_alt || watched == m_info))
        formkit::guarded([this] { Memo1Exit(); });
    return shell::ModalForm::eventFilter(watched, event);
}

// Works in a fixed order: check the gaps, refuse a text without one, check the slot number,
// measure the picture, then write the slot. A completely empty text is accepted, which is how a
// slot is emptied.
void TponCompletaW::PalabraAceptarClick()
{
    if (!Memo1Exit())
        return;
    // A text without a gap has nothing to complete: said now, not at publishing.
    if (!m_text->toPlainText().trimmed().isEmpty() &&
        completar::GapAnswers(m_text->toPlainText()).isEmpty()) {
        formkit::dialogs().error(shell::UiText(QStringLiteral("MPonSenOco")));
        m_text->setFocus();
        return;
    }
    const int n = TextNumber;
    if (n < 1 || n > completar::Slots) {
        closeForm(QDialog::Rejected);
        return;
    }
    auto *width = find<QSpinBox>(QStringLiteral("SpinEdit1"));
    auto *height = find<QSpinBox>(QStringLiteral("SpinEdit2"));
    const QString picture = find<QLineEdit>(QStringLiteral("g1"))->text();
    // Done before the first write to the editor, so a picture that raises an error here leaves the
    // slot's fields as they were.
    if (!picture.isEmpty()) {
        // The size kept is the one the picture really gets inside the box.
        const QString scaled = shell::ScaleImageToTemp(picture, width->value(), height->value());
        const shell::ImageFileInfo info =
            shell::ImageInfo(shell::ProgramFolder + QStringLiteral("Temp/") + scaled);
        width->setValue(info.width);
        height->setValue(info.height);
    }
    // Text 1 is kept as typed; the others keep the closing line the text had.
    const QString text = m_text->toPlainText();
    // Memo1Exit has trimmed the text by now, so opening and accepting a slot again leaves one
    // closing line break rather than adding another.
    m_editor.texto(n)->setPlainText(n == 1 ? text : text + QLatin1Char('\n'));
    auto set = [this](const QString &name, const QString &value) {
        m_editor.find<QLineEdit>(name)->setText(value);
    };
    set(SlotName("mp3", n), find<QLineEdit>(QStringLiteral("enunciadoMP3"))->text());
    set(SlotName("ogg", n), find<QLineEdit>(QStringLiteral("enunciadoOgg"))->text());
    set(SlotName("jpg", n), picture);
    set(SlotName("ancho", n), QString::number(width->value()));
    set(SlotName("alto", n), QString::number(height->value()));
    set(SlotName("ncolumnas", n), QString::number(find<QSpinBox>(QStringLiteral("nColumnas"))->value()));
    // The chosen side travels as the flat state of the editor's two buttons for this slot, the
    // reverse of the copy in loadSlot.
    for (const char *side : {"aliLeft", "aliRight"})
        m_editor.find<formkit::SpeedButton>(SlotName(side, n))
            ->setFlat(find<formkit::SpeedButton>(QString::fromLatin1(side))->isFlat());
    formkit::StringGrid &answers = *m_editor.datos(n);
    for (int row = 1; row < completar::GridRows; ++row)
        for (int column = 0; column < completar::GridColumns; ++column)
            answers.setCell(column, row, m_grid->cell(column, row));
    // The description is stored on a single line, while the information text below keeps its line
    // breaks.
    m_editor.find<QPlainTextEdit>(SlotName("AltText", n))
        ->setPlainText(shell::RemoveLineBreaks(m_alt->toPlainText()));
    m_editor.find<QPlainTextEdit>(SlotName("info", n))->setPlainText(m_info->toPlainText());
    // Has to follow the writes above, as it reads the path back from the editor's jpg field. The
    // change of that field updates just its tooltip.
    m_editor.showSlotPicture(n);
    closeForm(QDialog::Accepted);
}

void TponCompletaW::PalabraCancelarClick()
{
    closeForm(QDialog::Rejected);
}

// A changed path refreshes the labels through g1Change; the preview is redrawn when PickMediaFile
// reports success.
void TponCompletaW::Alter1EscolleClick()
{
    if (shell::PickMediaFile(QStringLiteral("AbreJpgPng"), find<QLineEdit>(QStringLiteral("g1"))))
        showPicture();
}

void TponCompletaW::PalabraBorrarClick()
{
    find<QLineEdit>(QStringLiteral("g1"))->clear();
    TACompletaW::senImaxe(m_picture);
}

// Describes the file itself, not the scaled preview. An empty path or an unreadable file shows "0"
// in both labels.
void TponCompletaW::g1Change()
{
    QLineEdit *picture = find<QLineEdit>(QStringLiteral("g1"));
    if (picture->text().isEmpty()) {
        m_dimensions->setText(QStringLiteral("0"));
        m_weight->setText(QStringLiteral("0"));
        return;
    }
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

// The two flat states are exchanged through the old value of the left one. With left raised and
// right flat, a click leaves left flat and right raised.
void TponCompletaW::aliLeftClick()
{
    auto *left = find<formkit::SpeedButton>(QStringLiteral("aliLeft"));
    auto *right = find<formkit::SpeedButton>(QStringLiteral("aliRight"));
    const bool leftWasFlat = left->isFlat();
    left->setFlat(!leftWasFlat);
    right->setFlat(leftWasFlat);
}

// Lends the label texts to the image dialog, shows what comes back and reads the picture's new
// size out of the dimensions text.
void TponCompletaW::Label10Click()
{
    const QString picture = find<QLineEdit>(QStringLiteral("g1"))->text();
    if (picture.isEmpty())
        return;
    QString dimensions = m_dimensions->text();
    QString weight = m_weight->text();
    shell::RunImageEditDialog(picture, dimensions, weight, this);
    m_dimensions->setText(dimensions);
    m_weight->setText(weight);
    // From "640X480px" the part before the X gives 640, and the part after it, less its last two
    // characters, gives 480. A text without an X, such as "0", ends the work here.
    const int x = dimensions.indexOf(QLatin1Char('X'));
    if (x < 0)
        return;
    const int w = dimensions.left(x).trimmed().toInt();
    const int h = dimensions.mid(x + 1).chopped(2).trimmed().toInt();
    auto *width = find<QSpinBox>(QStringLiteral("SpinEdit1"));
    auto *height = find<QSpinBox>(QStringLiteral("SpinEdit2"));
    // A part that is no number converts to 0 and leaves its spin box alone.
    if (w > 0) {
        if (w < width->value())
            width->setValue(w);
        // The picture's size becomes the upper limit: a width box at 800 with a 640 pixel picture
        // drops to 640 and goes no higher. The limit is held at the minimum of 10 or above,
        // because a QSpinBox given a maximum under its minimum would lower the minimum too.
        width->setMaximum(std::max(w, width->minimum()));
    }
    if (h > 0) {
        if (h < height->value())
            height->setValue(h);
        height->setMaximum(std::max(h, height->minimum()));
    }
    // The path in g1 is the same as before, so no change signal announces the edited picture.
    showPicture();
}

void TponCompletaW::ImaxenVEscolle7Click()
{
    shell::PickSoundFile(QStringLiteral("mp3"), find<QLineEdit>(QStringLiteral("enunciadoMP3")));
}

void TponCompletaW::ImaxenVEscolle6Click()
{
    shell::PickSoundFile(QStringLiteral("ogg"), find<QLineEdit>(QStringLiteral("enunciadoOgg")));
}

} // namespace activities
