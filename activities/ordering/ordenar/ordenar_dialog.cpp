/*
 * Shows all phrase rows of the editor's grid in one modal form and writes them back on accept. The
 * constructor builds each row's fields under names made of a stem and the row number; loadRows,
 * PalabraAceptarClick and fillEdits find them again by those names, so a stem changed in one place
 * must change in all. The constructor leaves the fields empty, so loadRows has to run before the
 * form is shown. Until accept, edits and picks live only in the widgets, and the grid keeps its
 * old cells.
 */
#include "ordenar_dialog.h"

#include "activities/common/activity_controls.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "ordenar_editor.h"
#include "shell/control_table.h"
#include "shell/escaping.h"
#include "shell/file_dialogs.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"

#include <QDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace activities {

using formkit::Kind;

namespace {

// Ties a widget to its row by name: stem "Edit" and row 3 give "Edit3". Rows count from 1 as in
// the grid, where row 0 is the heading.
QString named(const char *stem, int row)
{
    return QString::fromLatin1(stem) + QString::number(row);
}

// The buttons of each row: picks from this row on, and clears.
const char *const picturePicks[] = {"Alter1Escolle", "SpeedButton1", "SpeedButton5", "SpeedButton7",
                                    "SpeedButton9"};
const char *const mp3Picks[] = {"ImaxenVEscolle", "SpeedButton4", "SpeedButton6", "SpeedButton8",
                                "SpeedButton10"};
const char *const oggPicks[] = {"PonOgg1", "PonOgg2", "PonOgg3", "PonOgg4", "PonOgg5"};
const char *const pictureClears[] = {"bDQuitaIma1", "bDQuitaIma2", "bDQuitaIma3", "bDQuitaIma4",
                                     "bDQuitaIma5"};
// These names count downwards: row 1 has bDQuitaIma20 and row 5 has bDQuitaIma16. The constructor
// takes entry row - 1, so the position in the list, not the number in the name, decides which row
// a button clears.
const char *const mp3Clears[] = {"bDQuitaIma20", "bDQuitaIma19", "bDQuitaIma18", "bDQuitaIma17",
                                 "bDQuitaIma16"};
const char *const oggClears[] = {"QuitaOgg1", "QuitaOgg2", "QuitaOgg3", "QuitaOgg4", "QuitaOgg5"};

// The text without what a phrase cannot start or end with: blanks and
// control characters.
QString trimmedPhrase(const QString &text)
{
    // Both ends move inwards and blanks between words stay: " a b" plus a tab has size 5, from
    // stops at 1 and to at 4, which leaves "a b". In a text of blanks only, from reaches the end
    // and the result is empty. Characters above U+0020, such as a no-break space, are kept.
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text[from].unicode() <= ' ')
        ++from;
    while (to > from && text[to - 1].unicode() <= ' ')
        --to;
    return text.mid(from, to - from);
}

} // namespace

TPonOrdenaFrasesW::TPonOrdenaFrasesW(TAOrdenaW &editor)
    : shell::ModalForm(QStringLiteral("PonOrdenaFrasesW"), editor.window())
    , m_editor(editor)
{
    const auto [panel, grid] = MakeDialogPanel(
        *this, {.bannerName = QStringLiteral("Image3"), .bannerColumns = 4}, editor.window());

    // The headings name the three lines of every phrase, in their order:
    // phrase and question, picture and sounds, description and information
    // text.
    auto heading = [&](QLabel *label) {
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        return label;
    };
    // These labels are registered by name because loadRows looks them up to fill in their text.
    // The keyed headings get theirs from a language key and are not looked up again.
    auto component = [&](const char *name) {
        return heading(add<QLabel>(QString::fromLatin1(name), panel));
    };
    auto keyed = [&](const char *key) {
        return heading(shell::KeyedLabel(QString::fromLatin1(key), QString(), panel));
    };
    grid->addWidget(component("Label1"), 1, 1);
    grid->addWidget(component("Label4"), 1, 2, 1, 2);
    grid->addWidget(component("Label2"), 2, 1);
    grid->addWidget(keyed("SonMP3"), 2, 2);
    grid->addWidget(keyed("SonOgg"), 2, 3);
    grid->addWidget(keyed("AltEti"), 3, 1);
    grid->addWidget(keyed("UnirInfo"), 3, 2, 1, 2);

    // A media field with its pick and clear buttons.
    auto mediaField = [&](const QString &field, const char *pick, const char *clear,
                          const char *hint) {
        auto *box = new QHBoxLayout;
        auto *edit = add<QLineEdit>(field, panel);
        // Read-only stops typing, so a path gets in only through a pick or loadRows; setText and
        // clear still work from code.
        edit->setReadOnly(true);
        shell::KeepCharacters(edit, 14);
        shell::SetHintKey(edit, QString::fromLatin1(hint));
        auto *pickButton = add<formkit::SpeedButton>(QString::fromLatin1(pick), panel);
        pickButton->setText(QStringLiteral("…"));
        shell::SetHintKey(pickButton, QString::fromLatin1(hint));
        auto *clearButton = add<formkit::SpeedButton>(QString::fromLatin1(clear), panel);
        clearButton->setText(QStringLiteral("✖"));
        shell::SetHintKey(clearButton, QStringLiteral("BaleirarCampo"));
        connect(clearButton, &QAbstractButton::clicked, edit, &QLineEdit::clear);
        box->addWidget(edit, 1);
        box->addWidget(pickButton);
        box->addWidget(clearButton);
        // The pick button goes back to the caller, which knows the row and the kind of media to
        // connect it to. The clear button needs neither and is already connected to its own field.
        return std::pair{box, pickButton};
    };

    for (int row = 1; row <= ordenar::LastPhraseRow; ++row) {
        const int at = 4 + 3 * (row - 1);
        auto *number = new QLabel(QString::number(row), panel);
        grid->addWidget(number, at, 0, Qt::AlignRight);
        auto *phrase = add<QLineEdit>(named("Edit", row), panel);
        // The limit also holds for setText, so a longer text coming from the grid is cut to 300
        // characters.
        phrase->setMaxLength(300);
        phrase->setMinimumWidth(320);
        shell::SetHintKey(phrase, QStringLiteral("Frase"));
        // The buddy makes the row number the label of the phrase field for assistive tools.
        number->setBuddy(phrase);
        grid->addWidget(phrase, at, 1);
        auto *hint = add<QLineEdit>(named("Frase", row), panel);
        hint->setMaxLength(300);
        hint->setMinimumWidth(240);
        shell::SetHintKey(hint, QStringLiteral("Pistas"));
        grid->addWidget(hint, at, 2, 1, 2);

        auto [pictureBox, pickPicture] =
            mediaField(named("g", row), picturePicks[row - 1], pictureClears[row - 1], "SIma2");
        auto [mp3Box, pickMp3] =
            mediaField(named("s", row), mp3Picks[row - 1], mp3Clears[row - 1], "SonMP3");
        auto [oggBox, pickOgg] =
            mediaField(named("o", row), oggPicks[row - 1], oggClears[row - 1], "SonOgg");
        grid->addLayout(pictureBox, at + 1, 1);
        grid->addLayout(mp3Box, at + 1, 2);
        grid->addLayout(oggBox, at + 1, 3);
        // The row is captured by value, since the loop variable is gone by the time a button is
        // clicked.
        onClick(pickPicture, [this, row] { pickPictures(row); });
        onClick(pickMp3, [this, row] { pickSounds(row, QStringLiteral("s")); });
        onClick(pickOgg, [this, row] { pickSounds(row, QStringLiteral("o")); });

        auto *alt = add<QPlainTextEdit>(named("Alttxt", row), panel);
        alt->setFixedHeight(30);
        shell::SetHintKey(alt, QStringLiteral("AltEti"));
        grid->addWidget(alt, at + 2, 1);
        auto *info = add<QPlainTextEdit>(named("infotxt", row), panel);
        info->setFixedHeight(30);
        shell::SetHintKey(info, QStringLiteral("UnirInfo")); // in words: a glyph names nothing
        grid->addWidget(info, at + 2, 2, 1, 2);
    }

    const int last = 4 + 3 * ordenar::LastPhraseRow;
    const FootButtons foot = addFootButtons(panel);
    grid->addLayout(foot.row, last, 0, 1, 4);
    onClick(foot.accept, [this] { PalabraAceptarClick(); });
    onClick(foot.cancel, [this] { PalabraCancelarClick(); });

    // Comes last, when the labels, fields and hint keys above are all in place.
    shell::TranslateForms();
}

// Copies the grid into the widgets, overwriting whatever they hold. The stems must match those in
// the constructor and in PalabraAceptarClick.
void TPonOrdenaFrasesW::loadRows()
{
    const formkit::StringGrid &grid = *m_editor.PanelFrases();
    for (int row = 1; row <= ordenar::LastPhraseRow; ++row) {
        find<QLineEdit>(named("Edit", row))->setText(grid.cell(ordenar::ColPhrase, row));
        find<QLineEdit>(named("g", row))->setText(grid.cell(ordenar::ColPicture, row));
        find<QLineEdit>(named("s", row))->setText(grid.cell(ordenar::ColMp3, row));
        find<QLineEdit>(named("o", row))->setText(grid.cell(ordenar::ColOgg, row));
        find<QLineEdit>(named("Frase", row))->setText(grid.cell(ordenar::ColQuestion, row));
        find<QPlainTextEdit>(named("Alttxt", row))->setPlainText(grid.cell(ordenar::ColAlt, row));
        find<QPlainTextEdit>(named("infotxt", row))->setPlainText(grid.cell(ordenar::ColInfo, row));
    }
    // Three headings repeat the grid's own heading row, so the editor must have set row 0 before.
    // The numbers do not follow the lines: Label4 heads the question, beside Label1 in the first
    // line.
    find<QLabel>(QStringLiteral("Label1"))->setText(grid.cell(ordenar::ColPhrase, 0));
    find<QLabel>(QStringLiteral("Label2"))->setText(grid.cell(ordenar::ColPicture, 0));
    find<QLabel>(QStringLiteral("Label4"))->setText(grid.cell(ordenar::ColQuestion, 0));
}

// Writes every phrase row, also the blank ones, so a phrase emptied here is emptied in the grid.
// Row 0 is left alone. The cells must be written before MakeThumbnails, which reads the picture
// paths from the grid.
void TPonOrdenaFrasesW::PalabraAceptarClick()
{
    formkit::StringGrid &grid = *m_editor.PanelFrases();
    for (int row = 1; row <= ordenar::LastPhraseRow; ++row) {
        grid.setCell(ordenar::ColPhrase, row,
                     trimmedPhrase(find<QLineEdit>(named("Edit", row))->text()));
        grid.setCell(ordenar::ColPicture, row, find<QLineEdit>(named("g", row))->text());
        grid.setCell(ordenar::ColMp3, row, find<QLineEdit>(named("s", row))->text());
        grid.setCell(ordenar::ColOgg, row, find<QLineEdit>(named("o", row))->text());
        grid.setCell(ordenar::ColQuestion, row, find<QLineEdit>(named("Frase", row))->text());
        // The two multi-line fields can contain line breaks, which the single-line fields cannot,
        // so only their text goes through RemoveLineBreaks.
        grid.setCell(
            ordenar::ColAlt, row,
            shell::RemoveLineBreaks(find<QPlainTextEdit>(named("Alttxt", row))->toPlainText()));
        grid.setCell(
            ordenar::ColInfo, row,
            shell::RemoveLineBreaks(find<QPlainTextEdit>(named("infotxt", row))->toPlainText()));
    }
    // A picture that cannot be read gets no preview; the rows stay written.
    try {
        ordenar::MakeThumbnails(m_editor);
    } catch (const formkit::Error &) {
    }
    closeForm(QDialog::Accepted);
}

// Needs no undo, because nothing but accept writes to the grid.
void TPonOrdenaFrasesW::PalabraCancelarClick()
{
    closeForm(QDialog::Rejected);
}

void TPonOrdenaFrasesW::pickPictures(int row)
{
    if (!shell::RunMainFileDialog(QStringLiteral("AbreJPGpngMulti")))
        return;
    // The files are read from the same named dialog that was just run. The prefix "g" is the stem
    // of the picture fields.
    FillImageEdits(row, shell::MainFileDialog(QStringLiteral("AbreJPGpngMulti")).files,
                   QStringLiteral("g"));
}

// The prefix does two jobs: it selects the file dialog, with "o" for Ogg and anything else for
// MP3, and it is the stem of the fields to fill.
void TPonOrdenaFrasesW::pickSounds(int row, const QString &prefix)
{
    const QString dialog = prefix == QLatin1String("o") ? QStringLiteral("AbreOggMulti")
                                                        : QStringLiteral("AbreMp3Multi");
    if (!shell::RunMainFileDialog(dialog))
        return;
    FillSoundEdits(row, shell::MainFileDialog(dialog).files, prefix);
}

void TPonOrdenaFrasesW::FillImageEdits(int row, const QStringList &files, const QString &prefix)
{
    fillEdits(row, files, prefix);
}

void TPonOrdenaFrasesW::FillSoundEdits(int row, const QStringList &files, const QString &prefix)
{
    // Copied like the pictures: a sound that lies elsewhere could be moved or
    // share its name with another row's.
    fillEdits(row, files, prefix);
}

// Spreads the files downwards from the given row, replacing what those fields held. Three files
// started on row 4 fill rows 4 and 5, and the third is dropped. With fewer files than rows, the
// remaining rows keep their media.
void TPonOrdenaFrasesW::fillEdits(int row, const QStringList &files, const QString &prefix)
{
    qsizetype used = 0;
    for (int n = row; n <= ordenar::LastPhraseRow && used < files.size(); ++n) {
        auto *edit = find<QLineEdit>(prefix + QString::number(n));
        if (!edit)
            continue;
        edit->setText(shell::CopyToPickedMedia(files[used]));
        // Counted only after a field was filled, so a row without such a field does not use up a
        // file.
        ++used;
    }
}

} // namespace activities
