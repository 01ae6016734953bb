/*
 * Lets the author edit one pair at a time, moving its ten texts between the dialog's fields and
 * the editor's two grids. loadRow fills the fields from a row and mandaGardar writes them back;
 * accepting saves before closing, and the step buttons save before they move to a neighbouring
 * row. The controls are found again by object name, so the names built by fieldName and altName
 * tie the constructor to all later reading and writing. Picked files are copied first, and the
 * fields then hold what the copying returned.
 */
#include "memoria_pair_dialog.h"

#include "activities/common/activity_controls.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "memoria_editor.h"
#include "shell/dialog_drag.h"
#include "shell/escaping.h"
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
#include <algorithm>

namespace activities {

using formkit::Kind;
namespace memo = memoria;

namespace {

// The fields of a card, in the order of its grid columns: text, picture, MP3,
// Ogg; "D" names card A's, "E" card B's.
QString fieldName(const QString &side, int part)
{
    // part is used as an index and must be 0 to 3: side "D" with part 2 gives "Dmp1". pick reads
    // the side and the kind of file back out of these names, so a changed stem must still fit its
    // tests.
    static const char *const stems[] = {"Pal1", "Ima1", "mp1", "ogg1"};
    return side + QLatin1String(stems[part]);
}

QString altName(const QString &side)
{
    return side == QLatin1String("D") ? QStringLiteral("Alttxt1") : QStringLiteral("Alttxt2");
}

// A side must stay a single letter, since pick recovers it from the first character of the field's
// name.
const QString SideA = QStringLiteral("D");
const QString SideB = QStringLiteral("E");

} // namespace

// Builds both halves of the dialog in one loop, joins the buttons to their actions and loads no
// row; loadRow has to run before anything is saved, as it sets m_row.
TPonXogoMemoriaW::TPonXogoMemoriaW(TAXogoMemoriaW &editor)
    : shell::ModalForm(QStringLiteral("PonXogoMemoriaW"), editor.window())
    , m_editor(editor)
{
    if (window())
        window()->setWindowFlag(Qt::FramelessWindowHint);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSizeConstraint(QLayout::SetMinimumSize);
    auto *strip = add<formkit::ImageView>(QStringLiteral("Image2"), Kind::Image, this);
    MakeDialogBanner(strip);
    outer->addWidget(strip);
    // The window has no frame and so no title bar; the banner is what the author drags instead.
    new shell::DialogDragHandle(strip, window() ? static_cast<QWidget *>(window()) : this,
                                editor.window());
    auto *panel = add<QFrame>(QStringLiteral("Panel1"), this);
    panel->setStyleSheet(QStringLiteral("#Panel1 { background: #F3F3F3; }"));
    outer->addWidget(panel);
    auto *grid = new QGridLayout(panel);

    struct Pick
    {
        const char *pick;
        const char *clear;
        const char *dialog;
        const char *hint;
    };
    // The buttons of each card's picture, MP3 and Ogg, by the names they have always had.
    const Pick cardA[] = {{"bDIma1", "bDQuitaIma1", "AbreJPGpngMulti", "Alter1Escolle"},
                          {"bDMp1", "BDQuitaMp1", "AbreMp3Multi", "EscollerMP3"},
                          {"bDOgg1", "bDQuitaOgg1", "AbreOggMulti", "EscollerOgg"}};
    const Pick cardB[] = {{"bEIma1", "bEQuitaIma1", "AbreJPGpngMulti", "Alter1Escolle"},
                          {"bEMp1", "BEQuitaMp1", "AbreMp3Multi", "EscollerMP3"},
                          {"bEOgg1", "bEQuitaOgg1", "AbreOggMulti", "EscollerOgg"}};
    const char *const partLabels[] = {"", "Imagen", "mp3", "ogg"};

    for (const QString &side : {SideA, SideB}) {
        const bool a = side == SideA;
        // The layout follows the pair grid: columns 0 to 3 for card A, 5 to 8 for card B and 4 for
        // the dividing line. Rows are heading, text, three files and alternative text, with the
        // foot buttons in row 6.
        const int column = a ? 0 : 5;
        auto *heading = add<QLabel>(QString::fromLatin1(a ? "Label1" : "Label4"), panel);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        grid->addWidget(heading, 0, column, 1, 4);
        auto *text = add<QLineEdit>(fieldName(side, memo::Text), panel);
        text->setMaxLength(100);
        grid->addWidget(text, 1, column, 1, 4);
        const Pick *picks = a ? cardA : cardB;
        for (int part = memo::Picture; part <= memo::Ogg; ++part) {
            // The text has no buttons, so the table starts with the picture: part 1 uses entry 0
            // and part 3 entry 2.
            const Pick &buttons = picks[part - 1];
            if (*partLabels[part]) {
                auto *label = new QLabel(panel);
                shell::SetTextKey(label, QString::fromLatin1(partLabels[part]));
                grid->addWidget(label, 1 + part, column);
            }
            auto *field = add<QLineEdit>(fieldName(side, part), panel);
            // Read-only so that a file name comes only from the grid, a pick or the other card;
            // mandaGardar stores the field unchecked and counts on that.
            field->setReadOnly(true);
            if (part == memo::Picture)
                shell::SetHintKey(field, QStringLiteral("SImaV"));
            field->setMinimumWidth(220);
            grid->addWidget(field, 1 + part, column + 1);
            auto *pickButton = add<formkit::SpeedButton>(QString::fromLatin1(buttons.pick), panel);
            pickButton->setText(QStringLiteral("…"));
            shell::SetHintKey(pickButton, QString::fromLatin1(buttons.hint));
            auto *clearButton =
                add<formkit::SpeedButton>(QString::fromLatin1(buttons.clear), panel);
            clearButton->setText(QStringLiteral("✖"));
            shell::SetHintKey(clearButton, QStringLiteral("BaleirarCampo"));
            grid->addWidget(pickButton, 1 + part, column + 2);
            grid->addWidget(clearButton, 1 + part, column + 3);
            // Local copies, captured by value, because the click comes long after this loop has
            // ended.
            const QString dialog = QString::fromLatin1(buttons.dialog);
            const QString name = fieldName(side, part);
            onClick(pickButton, [this, dialog, name] { pick(dialog, name); });
            // Empties the field alone; the grid keeps the old name until the row is saved.
            connect(clearButton, &QAbstractButton::clicked, field, &QLineEdit::clear);
        }
        auto *altLabel = new QLabel(panel);
        shell::SetTextKey(altLabel, QStringLiteral("AltEti"));
        grid->addWidget(altLabel, 5, column);
        auto *alt = add<QPlainTextEdit>(altName(side), panel);
        alt->setFixedHeight(40);
        shell::SetHintKey(alt, QStringLiteral("AltEti"));
        grid->addWidget(alt, 5, column + 1, 1, 3);
    }
    auto *line = new QFrame(panel);
    line->setFrameShape(QFrame::VLine);
    grid->addWidget(line, 0, 4, 6, 1);

    const FootButtons foot = addFootButtons(panel, Stepping::UpDown);
    grid->addLayout(foot.row, 6, 0, 1, 9);
    onClick(foot.accept, &TPonXogoMemoriaW::PalabraAceptarClick);
    onClick(foot.cancel, &TPonXogoMemoriaW::PalabraCancelarClick);
    onClick(foot.previous, &TPonXogoMemoriaW::SpeedButton2Click);
    onClick(foot.next, &TPonXogoMemoriaW::SpeedButton3Click);

    // Comes last, once the labels and buttons have their text and hint keys.
    shell::TranslateForms();
}

QLineEdit *TPonXogoMemoriaW::edit(const QString &name) const
{
    return find<QLineEdit>(name);
}

QPlainTextEdit *TPonXogoMemoriaW::memo(const QString &name) const
{
    return find<QPlainTextEdit>(name);
}

void TPonXogoMemoriaW::setCardHeadings(const QString &cardA, const QString &cardB)
{
    find<QLabel>(QStringLiteral("Label1"))->setText(cardA);
    find<QLabel>(QStringLiteral("Label4"))->setText(cardB);
}

// Replaces what the fields hold without saving it, so callers save first. The row is held to 1 to
// 8, 0 becoming 1 and 12 becoming 8, and the editor's selection moves along with it.
void TPonXogoMemoriaW::loadRow(int row)
{
    m_row = std::clamp(row, 1, memo::Pairs);
    m_editor.selectRow(m_row);
    for (const QString &side : {SideA, SideB}) {
        const int card = side == SideA ? memo::ColCardA : memo::ColCardB;
        for (int part = memo::Text; part <= memo::Ogg; ++part)
            edit(fieldName(side, part))->setText(memo::PairCell(m_editor, card + part, m_row));
        memo(altName(side))
            ->setPlainText(memo::AltCell(m_editor, side == SideA ? memo::ColAltA : memo::ColAltB,
                                         m_row));
    }
}

// Looks at the eight card fields only. A row with nothing but alternative text counts as empty,
// while a single space in a text field counts as filled.
bool TPonXogoMemoriaW::cardsEmpty() const
{
    for (const QString &side : {SideA, SideB})
        for (int part = memo::Text; part <= memo::Ogg; ++part)
            if (!edit(fieldName(side, part))->text().isEmpty())
                return false;
    return true;
}

// Writes the fields to row m_row of both grids. With all fields empty neither copy takes place and
// blanks are stored, which clears the pair but leaves its row in place.
void TPonXogoMemoriaW::mandaGardar()
{
    auto filled = [this](const QString &side) {
        for (int part = memo::Text; part <= memo::Ogg; ++part)
            if (!edit(fieldName(side, part))->text().isEmpty())
                return true;
        return false;
    };
    // A pair entered on one side only becomes two equal cards; the
    // alternative texts stay as they were typed.
    auto copy = [this](const QString &from, const QString &to) {
        for (int part = memo::Text; part <= memo::Ogg; ++part)
            edit(fieldName(to, part))->setText(edit(fieldName(from, part))->text());
    };
    // Copies only when the other side is wholly empty. "cat" on card A alone puts "cat" on both
    // cards, but a text on A and a picture on B are left as they are, since both sides are filled.
    if (filled(SideA) && !filled(SideB))
        copy(SideA, SideB);
    else if (filled(SideB) && !filled(SideA))
        copy(SideB, SideA);

    formkit::StringGrid &pairs = *m_editor.PanelFrases1();
    formkit::StringGrid &alts = *m_editor.TablaAlternativas();
    for (const QString &side : {SideA, SideB}) {
        const int card = side == SideA ? memo::ColCardA : memo::ColCardB;
        // Every file field already names a copy in the picked media folder
        // (or the project's own folder): it is stored as it stands.
        for (int part = memo::Text; part <= memo::Ogg; ++part)
            pairs.setCell(card + part, m_row, edit(fieldName(side, part))->text());
        // The box accepts several lines but the cell is stored without line breaks.
        alts.setCell(side == SideA ? memo::ColAltA : memo::ColAltB, m_row,
                     shell::RemoveLineBreaks(memo(altName(side))->toPlainText()));
    }
}

void TPonXogoMemoriaW::PalabraAceptarClick()
{
    mandaGardar();
    closeForm(QDialog::Accepted);
}

// Drops only what was changed since the last save; rows already stored by the step buttons stay in
// the grids.
void TPonXogoMemoriaW::PalabraCancelarClick()
{
    closeForm(QDialog::Rejected);
}

// Saves even an empty row before going back. On row 1 it saves and stays.
void TPonXogoMemoriaW::SpeedButton2Click()
{
    mandaGardar();
    if (m_row > 1)
        loadRow(m_row - 1);
}

void TPonXogoMemoriaW::SpeedButton3Click()
{
    // Going forward stops at an empty row, and nothing is stored then, not even an alternative
    // text. On row 8 a filled pair is saved and the dialog stays there.
    if (cardsEmpty())
        return;
    mandaGardar();
    if (m_row < memo::Pairs)
        loadRow(m_row + 1);
}

// Does nothing when the file dialog is cancelled, so the field keeps its earlier name.
void TPonXogoMemoriaW::pick(const QString &dialogName, const QString &field)
{
    if (!shell::RunMainFileDialog(dialogName))
        return;
    const formkit::FileDialog &dialog = shell::MainFileDialog(dialogName);
    QStringList files = dialog.files;
    // Falls back to the single file name when the dialog gives no list of files.
    if (files.isEmpty() && !dialog.fileName.isEmpty())
        files << dialog.fileName;
    const QString side = field.left(1);
    // The kind of file is read from the field's name: "DIma1" is a picture, "Emp1" an MP3, and
    // "Dogg1" fits neither test and so falls to Ogg.
    if (field.contains(QLatin1String("Ima")))
        PutImageFiles(files, side);
    else if (field.contains(QLatin1String("mp")))
        PutMp3Files(files, side);
    else
        PutOggFiles(files, side);
}

// Takes the first file and ignores further ones; an empty list leaves the field alone. A side
// other than "D" is treated as card B.
void TPonXogoMemoriaW::PutImageFiles(const QStringList &files, const QString &side)
{
    if (!files.isEmpty())
        edit(fieldName(side == SideA ? SideA : SideB, memo::Picture))
            ->setText(shell::CopyToPickedMedia(files.constFirst()));
}

void TPonXogoMemoriaW::PutMp3Files(const QStringList &files, const QString &side)
{
    // Copied at once like the pictures: a sound left where it lies could be
    // moved, or share its name with another card's.
    if (!files.isEmpty())
        edit(fieldName(side == SideA ? SideA : SideB, memo::Mp3))
            ->setText(shell::CopyToPickedMedia(files.constFirst()));
}

// Works like the MP3 version on the Ogg field. The two formats are picked separately, so a card
// may have either one or both.
void TPonXogoMemoriaW::PutOggFiles(const QStringList &files, const QString &side)
{
    if (!files.isEmpty())
        edit(fieldName(side == SideA ? SideA : SideB, memo::Ogg))
            ->setText(shell::CopyToPickedMedia(files.constFirst()));
}

} // namespace activities
