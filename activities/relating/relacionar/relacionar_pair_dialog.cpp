/*
 * Builds a dialog that shows the pairs of a relate activity and edits a copy of them, so the
 * editor's grids change on accept and not before. Helpers turn a pair number into field and button
 * names, and the constructor, loadPairs, the accept step and the click handler all find their
 * widgets through these names. loadPairs has to run after the constructor, because the constructor
 * leaves the fields empty and accept writes every row back. Clicks go by button name through a
 * table that gives the action and the field it works on.
 */
#include "relacionar_pair_dialog.h"

#include "activities/common/activity_controls.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "relacionar_editor.h"
#include "shell/escaping.h"
#include "shell/file_dialogs.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace activities {

using formkit::Kind;
namespace rel = relacionar;

namespace {

// Counted in UTF-16 units, as QString sizes are. It holds for the left and right texts, not for
// the alternative texts.
constexpr int TextLimit = 400;

// Pictures need a left and a right action because several files can run down one side's fields. A
// sound or a clear touches a single field, which the role names.
enum class Action { PickLeftPictures, PickRightPictures, PickMp3, PickOgg, Clear };

// Ties a button's component name to what it does and to the field it acts on. For pictures the
// field is the first one to fill.
struct ButtonRole
{
    QString name;
    Action action;
    QString field;
};

QString numbered(const char *stem, int n)
{
    return QString::fromLatin1(stem) + QString::number(n);
}

// The fields of pair n, side by side.
QString leftText(int n) { return QStringLiteral("Memo%1E").arg(n); }
QString rightText(int n) { return QStringLiteral("Memo%1D").arg(n); }
QString leftAlt(int n) { return numbered("TxtAlt", n); }
QString rightAlt(int n) { return numbered("DeTxtAlt", n); }
QString leftMp3(int n) { return numbered("mp3I_", n); }
QString leftOgg(int n) { return numbered("oggI_", n); }
QString rightMp3(int n) { return numbered("mp3D_", n); }
QString rightOgg(int n) { return numbered("oggD_", n); }

// The pick and clear buttons of pair n with what each does. Their names
// follow no single pattern: they are the names the dialog has always had.
QList<ButtonRole> buttonsOfRow(int n)
{
    // Pair 1 has no number and the later pairs lag by one: pair 2 has Alter1Escolle1 and pair 8
    // has Alter1Escolle7.
    const QString leftPick =
        n == 1 ? QStringLiteral("Alter1Escolle") : numbered("Alter1Escolle", n - 1);
    const QString leftClear = n == 1 ? QStringLiteral("PalabraBorrar") : numbered("PalabraBorrar", n - 1);
    const QString g = numbered("g", n);
    const QString e = numbered("e", n);
    // The sound pickers take four numbers a pair, with the left Ogg lowest: pair 1 has 6 to 9 and
    // pair 2 has 10 to 13, where 10 is the left Ogg and 11 the left MP3.
    QList<ButtonRole> roles = {
        {leftPick, Action::PickLeftPictures, g},
        {leftClear, Action::Clear, g},
        {numbered("EsquerdaEscolle", n), Action::PickRightPictures, e},
        {numbered("EsquerdaBorra", n), Action::Clear, e},
        {numbered("ImaxenVEscolle", 4 * n + 3), Action::PickMp3, leftMp3(n)},
        {numbered("ImaxenVEscolle", 4 * n + 2), Action::PickOgg, leftOgg(n)},
        {numbered("ImaxenVEscolle", 4 * n + 4), Action::PickMp3, rightMp3(n)},
        {numbered("ImaxenVEscolle", 4 * n + 5), Action::PickOgg, rightOgg(n)},
    };
    // The clear buttons of the sounds: pair 1 in the order of its fields,
    // the later pairs with the right Ogg before the right MP3.
    const int first = n == 1 ? 17 : 4 * n + 13;
    // These numbers run on without a gap: pair 1 has 17 to 20, pair 2 has 21 to 24. In pair 2, 23
    // clears the right Ogg and 24 the right MP3, while in pair 1 19 is the MP3 and 20 the Ogg.
    roles << ButtonRole{numbered("SpeedButton", first), Action::Clear, leftMp3(n)}
          << ButtonRole{numbered("SpeedButton", first + 1), Action::Clear, leftOgg(n)};
    if (n == 1)
        roles << ButtonRole{numbered("SpeedButton", first + 2), Action::Clear, rightMp3(n)}
              << ButtonRole{numbered("SpeedButton", first + 3), Action::Clear, rightOgg(n)};
    else
        roles << ButtonRole{numbered("SpeedButton", first + 2), Action::Clear, rightOgg(n)}
              << ButtonRole{numbered("SpeedButton", first + 3), Action::Clear, rightMp3(n)};
    return roles;
}

// Searches the tables of all pairs for the name and gives nothing for a name that is in none of
// them. The constructor uses the same tables, so a button made there is found here.
std::optional<ButtonRole> roleOf(const QString &buttonName)
{
    for (int n = 1; n <= rel::Pairs; ++n)
        for (const ButtonRole &role : buttonsOfRow(n))
            if (role.name == buttonName)
                return role;
    return std::nullopt;
}

// Works for picture fields, whose prefix is one letter: "g4" gives 4. A sound field such as
// "mp3I_4" would give 0, since the rest is no number.
int rowOfField(const QString &field)
{
    return field.mid(1).toInt();
}

} // namespace

// Lays out the headings, then one grid for each side with two grid rows per pair, then the foot
// buttons. The editor is kept by reference and must outlive the dialog.
TPonRFrasesW::TPonRFrasesW(TARFrasesW &editor)
    : shell::ModalForm(QStringLiteral("PonRFrasesW"), editor.window())
    , m_editor(editor)
{
    const auto [panel, grid] = MakeDialogPanel(
        *this, {.bannerName = QStringLiteral("Image1"), .bannerColumns = 3}, editor.window());

    auto *leftTitle = add<QLabel>(QStringLiteral("LabelEsquerda"), panel);
    auto *rightTitle = add<QLabel>(QStringLiteral("LabelDereita"), panel);
    auto *line = add<formkit::Shape>(QStringLiteral("Shape1"), Kind::Shape, panel);
    line->setFixedWidth(2);
    grid->addWidget(leftTitle, 2, 0);
    grid->addWidget(line, 2, 1, 2, 1);
    grid->addWidget(rightTitle, 2, 2);
    // Pairs are made line by line: nothing else on the dialog says so.
    auto *pairing = shell::KeyedLabel(QStringLiteral("RelacionarLinhasPares"),
                                      QStringLiteral("RelacionarLinhasPares"), panel);
    pairing->setWordWrap(true);
    grid->addWidget(pairing, 1, 0, 1, 3);

    // A side's pairs share one grid, so that its headings stand over its columns.
    QGridLayout *sides[2] = {new QGridLayout, new QGridLayout};
    // Grid row 0 takes the headings; the pairs start at row 1.
    for (QGridLayout *sideGrid : sides) {
        sideGrid->setContentsMargins(0, 0, 0, 0);
        sideGrid->addWidget(shell::KeyedLabel(QStringLiteral("Texto"), QStringLiteral("Texto"), panel), 0, 1);
        sideGrid->addWidget(shell::KeyedLabel(QStringLiteral("AltEti"), QStringLiteral("AltEti"), panel), 0, 2);
        sideGrid->setColumnStretch(1, 3);
        sideGrid->setColumnStretch(2, 2);
        sideGrid->setColumnStretch(3, 3);
    }
    grid->addLayout(sides[0], 3, 0);
    grid->addLayout(sides[1], 3, 2);

    // Adds a label and, to its right, a read-only field, so column must be at least 1. The kind
    // comes from the start of the field's name: g or e is a picture, mp3 an MP3, anything else an
    // Ogg.
    auto mediaField = [&](QGridLayout *box, int row, int column, const QString &field) {
        const bool picture = field.startsWith(QLatin1Char('g')) || field.startsWith(QLatin1Char('e'));
        const QString kind = picture ? QStringLiteral("Imagen")
                             : field.startsWith(QLatin1String("mp3")) ? QStringLiteral("MP3")
                                                                      : QStringLiteral("Ogg");
        // The sound formats' names are the same in every language.
        box->addWidget(picture ? shell::KeyedLabel(kind, kind, panel) : new QLabel(kind, panel), row,
                       column - 1);
        auto *fieldEdit = add<QLineEdit>(field, panel);
        fieldEdit->setReadOnly(true);
        fieldEdit->setMinimumWidth(72);
        shell::SetHintKey(fieldEdit, picture ? QStringLiteral("SImaV")
                                     : field.startsWith(QLatin1String("mp3"))
                                         ? QStringLiteral("EscollerMP3")
                                         : QStringLiteral("EscollerOgg"));
        box->addWidget(fieldEdit, row, column);
        return fieldEdit;
    };
    auto button = [&](const QString &name, const QString &text) {
        auto *speed = add<formkit::SpeedButton>(name, panel);
        speed->setText(text);
        return speed;
    };

    for (int n = 1; n <= rel::Pairs; ++n) {
        const QList<ButtonRole> roles = buttonsOfRow(n);
        // Two grid rows a pair below the headings: pair 1 starts at row 1, pair 2 at row 3.
        const int top = 2 * n - 1;
        for (int side = 0; side < 2; ++side) {
            QGridLayout *box = sides[side];
            auto *number = add<QLabel>(numbered(side == 0 ? "LabelI" : "LabelD", n), panel);
            number->setText(QString::number(n));
            box->addWidget(number, top, 0, 2, 1);
            auto *text = add<QPlainTextEdit>(side == 0 ? leftText(n) : rightText(n), panel);
            text->setFixedHeight(44);
            text->installEventFilter(this);
            // setPlainText fires textChanged again, but the text is then exactly at the limit and
            // the second call does nothing. The limit also cuts a longer text that loadPairs puts
            // in.
            connect(text, &QPlainTextEdit::textChanged, text, [text] {
                if (text->toPlainText().size() > TextLimit)
                    text->setPlainText(text->toPlainText().left(TextLimit));
            });
            box->addWidget(text, top, 1, 2, 1);
            // This box has no length limit and no event filter; its line breaks are dealt with on
            // accept.
            auto *alt = add<QPlainTextEdit>(side == 0 ? leftAlt(n) : rightAlt(n), panel);
            alt->setFixedHeight(44);
            shell::SetHintKey(alt, QStringLiteral("AltEti"));
            box->addWidget(alt, top, 2, 2, 1);
            // Picture in row 0, sounds in row 1. The MP3 has its label, field, pick and clear
            // button in columns 0 to 3, the Ogg in columns 4 to 7.
            auto *media = new QGridLayout;
            mediaField(media, 0, 1, numbered(side == 0 ? "g" : "e", n));
            mediaField(media, 1, 1, side == 0 ? leftMp3(n) : rightMp3(n));
            mediaField(media, 1, 5, side == 0 ? leftOgg(n) : rightOgg(n));
            box->addLayout(media, top, 3, 2, 1);
            // The buttons of this side beside their fields.
            for (const ButtonRole &role : roles) {
                // The role list covers both sides of the pair, so those of the other side are
                // passed over. "g2" and "oggI_2" are left, "e2" and "oggD_2" right.
                const bool leftSide = role.field.startsWith(QLatin1Char('g')) ||
                                      role.field.contains(QLatin1String("I_"));
                if (leftSide != (side == 0))
                    continue;
                const bool pick = role.action != Action::Clear;
                auto *speed = button(role.name, pick ? QStringLiteral("…") : QStringLiteral("✖"));
                // Starts from the MP3's place. The clear button of an Ogg goes from column 3 to 7,
                // and a picture's button moves up to row 0.
                int mediaRow = 1, mediaColumn = pick ? 2 : 3;
                if (role.field.startsWith(QLatin1Char('g')) || role.field.startsWith(QLatin1Char('e')))
                    mediaRow = 0;
                else if (role.field.startsWith(QLatin1String("ogg")))
                    mediaColumn += 4;
                media->addWidget(speed, mediaRow, mediaColumn);
                switch (role.action) {
                case Action::PickLeftPictures:
                case Action::PickRightPictures:
                    shell::SetHintKey(speed, QStringLiteral("Alter1Escolle"));
                    break;
                case Action::PickMp3:
                    shell::SetHintKey(speed, QStringLiteral("EscollerMP3"));
                    break;
                case Action::PickOgg:
                    shell::SetHintKey(speed, QStringLiteral("EscollerOgg"));
                    break;
                case Action::Clear:
                    shell::SetHintKey(speed, QStringLiteral("QuitarSon"));
                    break;
                }
                // Copied into the handler, because role refers to a list that is gone once this
                // turn of the loop ends.
                const QString name = role.name;
                connect(speed, &QAbstractButton::clicked, this,
                        [this, name] { formkit::guarded([this, name] { click(name); }); });
            }
        }
    }

    const FootButtons foot = addFootButtons(panel);
    grid->addLayout(foot.row, 4, 0, 1, 3);
    onClick(foot.accept, &TPonRFrasesW::PalabraAceptarClick);
    onClick(foot.cancel, &TPonRFrasesW::PalabraCancelarClick);

    // The two side headings are set after the translation, so the texts from FormActivate are the
    // ones that stay.
    shell::TranslateForms();
    FormActivate();
}

// Callers other than PlaceChosenImages use the result untested, so a name must belong to a field
// the constructor made.
QLineEdit *TPonRFrasesW::edit(const QString &name) const
{
    return find<QLineEdit>(name);
}

QPlainTextEdit *TPonRFrasesW::memo(const QString &name) const
{
    return find<QPlainTextEdit>(name);
}

void TPonRFrasesW::FormActivate()
{
    find<QLabel>(QStringLiteral("LabelDereita"))->setText(shell::UiText(QStringLiteral("Dereita")));
    find<QLabel>(QStringLiteral("LabelEsquerda"))->setText(shell::UiText(QStringLiteral("Esquerda")));
}

// Pair n comes from row n of the three grids: texts and pictures from PanelFrases1, sounds from
// PanelFrases2, alternative texts from PanelAlt. Row 0 is not read. What the user had typed in the
// dialog is overwritten.
void TPonRFrasesW::loadPairs()
{
    const formkit::Form &form = m_editor;
    auto cellOf = [&form](const char *grid, int column, int row) {
        return rel::GridCell(form, grid, column, row);
    };
    for (int n = 1; n <= rel::Pairs; ++n) {
        memo(leftText(n))->setPlainText(cellOf("PanelFrases1", rel::ColLeftText, n));
        edit(numbered("g", n))->setText(cellOf("PanelFrases1", rel::ColLeftPicture, n));
        memo(rightText(n))->setPlainText(cellOf("PanelFrases1", rel::ColRightText, n));
        edit(numbered("e", n))->setText(cellOf("PanelFrases1", rel::ColRightPicture, n));
        edit(leftMp3(n))->setText(cellOf("PanelFrases2", rel::ColLeftMp3, n));
        edit(leftOgg(n))->setText(cellOf("PanelFrases2", rel::ColLeftOgg, n));
        edit(rightMp3(n))->setText(cellOf("PanelFrases2", rel::ColRightMp3, n));
        edit(rightOgg(n))->setText(cellOf("PanelFrases2", rel::ColRightOgg, n));
        memo(leftAlt(n))->setPlainText(cellOf("PanelAlt", rel::ColLeftAlt, n));
        memo(rightAlt(n))->setPlainText(cellOf("PanelAlt", rel::ColRightAlt, n));
    }
}

void TPonRFrasesW::PalabraAceptarClick()
{
    // Done before the check, so the boxes stay without line breaks even when a half-filled pair
    // stops the accept.
    for (int n = 1; n <= rel::Pairs; ++n)
        for (const QString &name : {leftText(n), rightText(n), leftAlt(n), rightAlt(n)})
            memo(name)->setPlainText(shell::RemoveLineBreaks(memo(name)->toPlainText()));

    // A side is filled by a text or a picture; a pair needs both or neither.
    int wrongRow = 0;
    // Blanks alone do not fill a side. Sounds and alternative texts do not count, so a row with
    // nothing but a sound passes.
    for (int n = 1; n <= rel::Pairs; ++n) {
        const bool left = !memo(leftText(n))->toPlainText().trimmed().isEmpty() ||
                          !edit(numbered("g", n))->text().isEmpty();
        const bool right = !memo(rightText(n))->toPlainText().trimmed().isEmpty() ||
                           !edit(numbered("e", n))->text().isEmpty();
        // The loop runs on to the end, so the last half-filled row is the one reported: with rows
        // 2 and 5 wrong, the message names 5.
        if (left != right)
            wrongRow = n;
    }
    if (wrongRow) {
        formkit::dialogs().error(QString::number(wrongRow) + QStringLiteral("-> ") +
                                 shell::UiText(QStringLiteral("MPar")));
        // The dialog stays open with its fields, and no grid has been touched yet.
        return;
    }

    // Writing starts after every row has passed, so the grids never take some rows of a refused
    // dialog. Emptied rows are written too, which is how a pair is removed.
    formkit::StringGrid &pairs = *m_editor.PanelFrases1();
    formkit::StringGrid &sounds = *m_editor.PanelFrases2();
    formkit::StringGrid &alts = *m_editor.PanelAlt();
    for (int n = 1; n <= rel::Pairs; ++n) {
        pairs.setCell(rel::ColLeftText, n, memo(leftText(n))->toPlainText().trimmed());
        pairs.setCell(rel::ColLeftPicture, n, edit(numbered("g", n))->text());
        pairs.setCell(rel::ColRightText, n, memo(rightText(n))->toPlainText().trimmed());
        pairs.setCell(rel::ColRightPicture, n, edit(numbered("e", n))->text());
        sounds.setCell(rel::ColLeftMp3, n, edit(leftMp3(n))->text());
        sounds.setCell(rel::ColLeftOgg, n, edit(leftOgg(n))->text());
        sounds.setCell(rel::ColRightMp3, n, edit(rightMp3(n))->text());
        sounds.setCell(rel::ColRightOgg, n, edit(rightOgg(n))->text());
        // Unlike the item texts, the alternative texts keep blanks at their ends.
        alts.setCell(rel::ColLeftAlt, n, memo(leftAlt(n))->toPlainText());
        alts.setCell(rel::ColRightAlt, n, memo(rightAlt(n))->toPlainText());
    }
    closeForm(QDialog::Accepted);
}

void TPonRFrasesW::PalabraCancelarClick()
{
    closeForm(QDialog::Rejected);
}

// Several files may be chosen at once; they run down from this row. A cancelled file dialog
// changes nothing.
void TPonRFrasesW::pickPictures(int row, const QString &prefix)
{
    formkit::FileDialog &dialog = shell::MainFileDialog(QStringLiteral("AbreJPGpngMulti"));
    if (!formkit::dialogs().runFileDialog(dialog))
        return;
    QStringList files = dialog.files;
    // A single choice may stand in fileName alone, so it is turned into a list of one.
    if (files.isEmpty() && !dialog.fileName.isEmpty())
        files << dialog.fileName;
    if (!files.isEmpty())
        PlaceChosenImages(row, files, prefix);
}

// Fills the fields in the order of the files and replaces what they held. Files left over after
// the last field are dropped: three files from row 7 fill rows 7 and 8, and the third is not
// copied.
void TPonRFrasesW::PlaceChosenImages(int startRow, const QStringList &files, const QString &prefix)
{
    int next = 0;
    for (int row = startRow; row <= 12 && next < files.size(); ++row) {
        // Rows above the last pair have no field. They are skipped without using up a file, since
        // next moves on just where a field was found.
        QLineEdit *field = edit(prefix + QString::number(row));
        if (!field)
            continue;
        // A copy that fails is reported; the field keeps what it had.
        field->setText(shell::CopyToPickedMedia(files[next++]));
    }
}

// Does the work of each pick and clear button. A name without a role is ignored.
void TPonRFrasesW::click(const QString &buttonName)
{
    const std::optional<ButtonRole> role = roleOf(buttonName);
    if (!role)
        return;
    switch (role->action) {
    case Action::PickLeftPictures:
        pickPictures(rowOfField(role->field), QStringLiteral("g"));
        break;
    case Action::PickRightPictures:
        pickPictures(rowOfField(role->field), QStringLiteral("e"));
        break;
    case Action::PickMp3:
        shell::PickSoundFile(QStringLiteral("mp3"), edit(role->field));
        break;
    case Action::PickOgg:
        shell::PickSoundFile(QStringLiteral("ogg"), edit(role->field));
        break;
    case Action::Clear:
        // Empties the field in the dialog; the grid keeps its value until accept.
        edit(role->field)->clear();
        break;
    }
}

bool TPonRFrasesW::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving a text box turns its line breaks into blanks.
    if (event->type() == QEvent::FocusOut)
        if (auto *text = qobject_cast<QPlainTextEdit *>(watched)) {
            QString value = text->toPlainText();
            // The two-character break goes first, so that it leaves one blank and not two.
            value.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
            value.replace(QLatin1Char('\n'), QLatin1Char(' '));
            value.replace(QLatin1Char('\r'), QLatin1Char(' '));
            // Setting the text moves the cursor to the start and drops the undo history, so an
            // unchanged text is left alone.
            if (value != text->toPlainText())
                text->setPlainText(value);
        }
    // The event is passed on, as the box still has to handle losing the focus itself.
    return shell::ModalForm::eventFilter(watched, event);
}

} // namespace activities
