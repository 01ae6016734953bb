// Saving a word search through the main window's save command and opening
// it again through the open command: every value back, the media in the
// project and re-pointed, and saves that are cancelled or fail.

#include "project/archive.h"
#include "shell/editor_form.h"
#include "shell/statement_frame.h"
#include "sopa_fixture.h"
#include "support/archive_listing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace {

using namespace sopatest;
using activities::TASopaW;
using activities::TSopaPalW;

using testsupport::archiveEntries;

// Runs the main window's save and open commands with scripted dialogs, then checks the form, the
// archive and the unpacked media. A test fills a new word search through the words dialog or
// straight in the grid, saves it, and either lists the archive or reopens it after a different
// activity, so the values read back come from the project file. The tests share the shell's state:
// ProjectSaved is 1 after a save or an open, and status text 0 holds the project's path. Grid
// columns are word, definition, MP3, Ogg, picture and picture description, from 0 to 5.
class SopaSaveTest : public SopaFixture
{
protected:
    // The save command; the file dialog answers path (or is cancelled when
    // path is empty), when it is asked.
    void save(const QString &path, bool asked = true)
    {
        // A real path is left to saveAs. What remains below is a save whose dialog is cancelled,
        // or one with asked false, which gets a script with no file answer.
        if (asked && !path.isEmpty())
            return saveAs(path);
        DialogScript script;
        if (asked)
            script->cancelFile(QStringLiteral("Gravar"));
        choose("Gardar");
    }

    // Another activity in between, then the project through the open command.
    TASopaW &reopen(const QString &path) { return reopenAs<TASopaW>("Texto", path); }
};

// The round trip: values are snapshotted before saving and compared after reopening. Media paths
// are the exception, since they must change from the picked files to the project's own folder.
TEST_F(SopaSaveTest, AWordSearchComesBackWithEveryValueAndItsMediaReachable)
{
    TASopaW &sopa = newWordSearch();
    const QString picture = pickedFile(QStringLiteral("i1_gato.png"), "gato png");
    const QString mp3 = pickedFile(QStringLiteral("gato.mp3"), "gato mp3");
    const QString ogg = pickedFile(QStringLiteral("gato.ogg"), "gato ogg");
    const QString picture3 = pickedFile(QStringLiteral("i3_rato.jpg"), "rato jpg");
    const QString statementSound = pickedFile(QStringLiteral("enunciado.mp3"), "statement");
    const QString successSound = pickedFile(QStringLiteral("ben.ogg"), "well done");
    // Dialog slots count from 0 and grid rows from 1, so slots 0, 2 and 5 become rows 1, 3 and 6.
    // The slots between stay empty to show that gaps survive the save.
    editWords(sopa, [&](TSopaPalW &dialog) {
        dialog.Pal[0]->setText(QStringLiteral("GATO"));
        // Punctuation that must come back unchanged. The # also encloses the folder in archive
        // entry names such as #sopaIma#i1_gato.png, so text holding it must not be confused with
        // an entry.
        dialog.Def[0]->setText(QStringLiteral("Mia # @ } { % |\u00ac \"ok\""));
        dialog.s[0]->setText(mp3);
        dialog.o[0]->setText(ogg);
        dialog.i[0]->setText(picture);
        dialog.Alttxt[0]->setPlainText(QStringLiteral("Un gato & <negro>"));
        dialog.Pal[2]->setText(QStringLiteral("\u00d1AND\u00da"));
        dialog.i[2]->setText(picture3);
        // Cyrillic letters lie outside Latin-1, so a save that narrowed the text to it would not
        // give this word back.
        dialog.Pal[5]->setText(QStringLiteral("\u0421\u041b\u041e\u0412\u041e"));
    });
    sopa.SopaMetodo->setItemIndex(1);
    sopa.filas->setValue(12);
    sopa.columnas->setValue(15);
    sopa.tamaTexto->setValue(22);
    sopa.FonteActividade->setText(QStringLiteral("[woff]_Roboto"));
    sopa.Recheo->setText(QStringLiteral("xyz\u00f1"));
    // The ticks are flipped rather than set, so these three differ from the new form's state
    // whatever that is, and a save that dropped them would be noticed.
    for (int k : {0, 3, 6})
        sopa.directions[k]->setChecked(!sopa.directions[k]->isChecked());
    sopa.anchoDef->setValue(505);
    sopa.tamaDefi->setValue(17);
    sopa.Cabeceira->setChecked(false);
    sopa.TxtCabeceira->setText(QStringLiteral("Pistas # @ } {"));
    sopa.acertosPuntos->setValue(7);
    sopa.Sons->setChecked(true);
    sopa.imaxes->setChecked(true);
    sopa.anchoIma->setValue(321);
    sopa.altoIma->setValue(123);
    sopa.find<QLineEdit>(QStringLiteral("enunciadoMP3"))->setText(statementSound);
    sopa.find<QLineEdit>(QStringLiteral("felicitacionAudioOgg"))->setText(successSound);
    sopa.find<QLineEdit>(QStringLiteral("MensaxeFelicitacion"))->setText(QStringLiteral("Ben!"));
    sopa.find<QComboBox>(QStringLiteral("ComboTempo"))->setCurrentIndex(2);
    auto *frame = sopa.find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame"));
    ASSERT_TRUE(frame);
    frame->RichEnunciado->setPlainText(QStringLiteral("Atopa os animais"));
    frame->FonteEnunciado->setText(QStringLiteral("Georgia, serif"));
    // Runs before the snapshot, so anything it changes in the form's stored values is already part
    // of what the reopened form is compared with.
    shell::StoreStatementFont(sopa);
    const auto saved = storedValues(sopa);

    const QString path = outside(QStringLiteral("animais.plx"));
    save(path);
    ASSERT_TRUE(QFileInfo(path).isFile());
    EXPECT_EQ(shell::ProjectSaved, 1);
    EXPECT_EQ(m_window->statusText(0), path);
    // The word media row by row (picture, Ogg, MP3), then the statement,
    // then the message and statement sounds.
    EXPECT_EQ(archiveEntries(path),
              (QStringList{QStringLiteral("parametros.cfg"), QStringLiteral("#sopaIma#i1_gato.png"),
                           QStringLiteral("#sopaOgg#gato.ogg"), QStringLiteral("#sopaMp3#gato.mp3"),
                           QStringLiteral("#sopaIma#i3_rato.jpg"), QStringLiteral("enunciado.rtf"),
                           QStringLiteral("#sopaSon#ben.ogg"),
                           QStringLiteral("#sopaSon#enunciado.mp3")}));

    TASopaW &opened = reopen(path);
    EXPECT_EQ(shell::CurrentActivityType, QStringLiteral("SOPA"));
    EXPECT_EQ(shell::ProjectSaved, 1);
    EXPECT_EQ(m_window->statusText(0), path);
    const QString folder = unpacked(QStringLiteral("animais"));
    // The grid has no expected value here because its cells mix texts with media paths. It is
    // listed only to be left out of the map comparison, and its cells are checked one by one
    // further down.
    const std::pair<QString, QString> repointed[] = {
        {QStringLiteral("PanelPuntos"), {}},
        {QStringLiteral("enunciadoMP3"), folder + QStringLiteral("sopaSon/enunciado.mp3")},
        {QStringLiteral("felicitacionAudioOgg"), folder + QStringLiteral("sopaSon/ben.ogg")},
    };
    auto values = storedValues(opened);
    auto expected = saved;
    // Each name is erased from both maps, so the comparison after the loop covers all the other
    // values exactly. For example, enunciadoMP3 held the picked path when saved and now holds the
    // one under sopaSon.
    for (const auto &[name, value] : repointed) {
        if (name != QLatin1String("PanelPuntos")) {
            EXPECT_EQ(opened.find<QLineEdit>(name)->text(), value);
        }
        values.erase(name);
        expected.erase(name);
    }
    EXPECT_EQ(values, expected);

    // The list: texts as typed, media in the project's folders.
    const QStringList words = {QStringLiteral("GATO"),
                               {},
                               QStringLiteral("\u00d1AND\u00da"),
                               {},
                               {},
                               QStringLiteral("\u0421\u041b\u041e\u0412\u041e")};
    // The column starts at row 1, below the heading, so list positions 0, 2 and 5 match the dialog
    // slots that were filled.
    EXPECT_EQ(column(opened, 0).mid(0, 6), words);
    EXPECT_EQ(opened.PanelPuntos->cell(1, 1), QStringLiteral("Mia # @ } { % |\u00ac \"ok\""));
    EXPECT_EQ(opened.PanelPuntos->cell(5, 1), QStringLiteral("Un gato & <negro>"));
    // Each entry is column, row, file below the project's folder, and content. The second picture
    // was typed in slot 2 and is therefore expected in row 3.
    const std::tuple<int, int, QString, QByteArray> media[] = {
        {4, 1, QStringLiteral("sopaIma/i1_gato.png"), "gato png"},
        {3, 1, QStringLiteral("sopaOgg/gato.ogg"), "gato ogg"},
        {2, 1, QStringLiteral("sopaMp3/gato.mp3"), "gato mp3"},
        {4, 3, QStringLiteral("sopaIma/i3_rato.jpg"), "rato jpg"},
    };
    // Both the cell and the bytes are checked, because a correct path could still lead to a
    // missing file or to another file's content.
    for (const auto &[col, row, file, bytes] : media) {
        EXPECT_EQ(opened.PanelPuntos->cell(col, row), folder + file);
        EXPECT_EQ(testsupport::readFile(folder + file), bytes) << file.toStdString();
    }
    EXPECT_EQ(testsupport::readFile(folder + QStringLiteral("sopaSon/enunciado.mp3")), "statement");
    // What showing does from the values: headings, the definition width.
    EXPECT_EQ(opened.PanelPuntos->cell(0, 0), text("palabras"));
    EXPECT_TRUE(opened.anchoDef->isEnabled());
    auto *openedFrame = opened.find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame"));
    EXPECT_EQ(openedFrame->RichEnunciado->toPlainText(), QStringLiteral("Atopa os animais"));
    EXPECT_EQ(openedFrame->FonteEnunciado->text(), QStringLiteral("Georgia, serif"));
}

TEST_F(SopaSaveTest, WhatTheProjectListsFollowsTheCellsNotTheWords)
{
    struct Case
    {
        const char *what;
        // Writes to the grid directly, without the words dialog, so a case can build rows such as
        // a picture with no word.
        std::function<void(TASopaW &)> fill;
        QStringList entries;
    };
    const Case cases[] = {
        {"no media: the statement only",
         [](TASopaW &) {},
         {QStringLiteral("parametros.cfg"), QStringLiteral("enunciado.rtf")}},
        {"a row whose word was emptied keeps its picture",
         [](TASopaW &sopa) {
             sopa.PanelPuntos->setCell(4, 2, pickedFile(QStringLiteral("i2_x.png"), "x"));
         },
         {QStringLiteral("parametros.cfg"), QStringLiteral("#sopaIma#i2_x.png"),
          QStringLiteral("enunciado.rtf")}},
        {"one sound for two words is stored once",
         [](TASopaW &sopa) {
             const QString sound = pickedFile(QStringLiteral("son.mp3"), "s");
             sopa.PanelPuntos->setCell(0, 1, QStringLiteral("GATO"));
             sopa.PanelPuntos->setCell(2, 1, sound);
             sopa.PanelPuntos->setCell(0, 2, QStringLiteral("RATO"));
             sopa.PanelPuntos->setCell(2, 2, sound);
         },
         {QStringLiteral("parametros.cfg"), QStringLiteral("#sopaMp3#son.mp3"),
          QStringLiteral("enunciado.rtf")}},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from a new word search. Otherwise the picture set in row 2 by the
        // second case would also appear in the third case's list.
        TASopaW &sopa = newWordSearch();
        c.fill(sopa);
        // The counter gives p1.plx, p2.plx and p3.plx, so no case can pass by reading an archive
        // that an earlier one wrote.
        const QString path = outside(QStringLiteral("p%1.plx").arg(++n));
        save(path);
        EXPECT_EQ(archiveEntries(path), c.entries);
    }
}

// A file name alone does not identify a sound. Three rows use audio.mp3 from three places, two
// with the same bytes, and after a second save each row must still reach its own content.
TEST_F(SopaSaveTest, TwoDifferentFilesOfOneNameStayApartAcrossSaves)
{
    TASopaW &sopa = newWordSearch();
    sopa.PanelPuntos->setCell(0, 1, QStringLiteral("GATO"));
    sopa.PanelPuntos->setCell(2, 1, pickedFile(QStringLiteral("audio.mp3"), "first"));
    const QString path = outside(QStringLiteral("sons.plx"));
    save(path);

    // After opening, the word's sound lives in the project's folder; a new
    // sound of the same name is picked for another word.
    TASopaW &opened = reopen(path);
    const QString folder = unpacked(QStringLiteral("sons"));
    // Stops the test here on failure, since the name clash below needs row 1 to point at the
    // project's own audio.mp3.
    ASSERT_EQ(opened.PanelPuntos->cell(2, 1), folder + QStringLiteral("sopaMp3/audio.mp3"));
    opened.PanelPuntos->setCell(0, 2, QStringLiteral("RATO"));
    opened.PanelPuntos->setCell(2, 2, pickedFile(QStringLiteral("audio.mp3"), "second"));
    opened.PanelPuntos->setCell(0, 3, QStringLiteral("CAN"));
    // The subfolder allows the same file name again, this time with row 1's bytes, so only the
    // content shows that rows 1 and 3 can share a file.
    opened.PanelPuntos->setCell(2, 3, pickedFile(QStringLiteral("copia/audio.mp3"), "first"));
    // Opening left ProjectSaved at 1. Clearing it first means that the 1 expected below can only
    // come from this save.
    shell::MarkProjectUnsaved();
    {
        DialogScript script; // the project has its file: nothing is asked
        choose("Gardar");
        EXPECT_TRUE(script->asked().isEmpty());
    }
    EXPECT_EQ(shell::ProjectSaved, 1);

    TASopaW &again = reopen(path);
    QList<QByteArray> sounds;
    // Names are compared only with each other, which leaves the save free to choose how it renames
    // the clashing file.
    QStringList names;
    for (int row = 1; row <= 3; ++row) {
        sounds << testsupport::readFile(again.PanelPuntos->cell(2, row));
        names << QFileInfo(again.PanelPuntos->cell(2, row)).fileName();
    }
    EXPECT_EQ(sounds, (QList<QByteArray>{"first", "second", "first"}));
    EXPECT_EQ(names[0], names[2]); // the same bytes are kept once
    EXPECT_NE(names[0], names[1]);
}

// An unsuccessful save must leave the unsaved flag, the status text and the disk as they were.
// Cancelling is not an error, so that case expects no message while the other two expect one each.
TEST_F(SopaSaveTest, ACancelledOrFailedSaveLeavesTheActivityUnsaved)
{
    struct Case
    {
        const char *what;
        QString target; // empty: the dialog is cancelled
        bool missingMedia;
        int errors;
    };
    const Case cases[] = {
        {"cancelled", {}, false, 0},
        {"a folder that does not exist", QStringLiteral("/nonexistent-folder/x/sopa.plx"), false,
         1},
        {"a word sound that is gone", outside(QStringLiteral("gone.plx")), true, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TASopaW &sopa = newWordSearch();
        sopa.PanelPuntos->setCell(0, 1, QStringLiteral("GATO"));
        // The path lies in the folder of picked files, but this test never creates the file.
        if (c.missingMedia)
            sopa.PanelPuntos->setCell(2, 1, picked() + QStringLiteral("gone.mp3"));
        const QString status = m_window->statusText(0);
        DialogScript script;
        // The missing sound case gets no file answer: its one error is expected without a target
        // having been chosen, and its path serves only to check that nothing was written there.
        if (c.target.isEmpty())
            script->cancelFile(QStringLiteral("Gravar"));
        else if (!c.missingMedia)
            script->answerFile(c.target, QStringLiteral("Gravar"));
        choose("Gardar");
        EXPECT_EQ(script->texts(Ask::Error).size(), c.errors);
        EXPECT_EQ(shell::ProjectSaved, 0);
        EXPECT_EQ(m_window->statusText(0), status);
        if (!c.target.isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(c.target));
        }
    }
}

// A cancelled Save As must leave the first file and the project's link to it alone, while a
// completed one moves the project to the new file.
TEST_F(SopaSaveTest, SaveAsAsksForAFileEvenWhenTheProjectHasOne)
{
    TASopaW &sopa = newWordSearch();
    sopa.PanelPuntos->setCell(0, 1, QStringLiteral("GATO"));
    const QString first = outside(QStringLiteral("first.plx"));
    save(first);
    // Kept so that the file can be compared byte for byte after the cancelled command.
    const QByteArray written = testsupport::readFile(first);

    sopa.PanelPuntos->setCell(0, 1, QStringLiteral("RATO"));
    shell::MarkProjectUnsaved();
    {
        DialogScript script;
        script->cancelFile(QStringLiteral("Gravar"));
        choose("Gardarcomo");
    }
    EXPECT_EQ(testsupport::readFile(first), written);
    // The edit to RATO is still unsaved, and the status still names the first file as the
    // project's.
    EXPECT_EQ(shell::ProjectSaved, 0);
    EXPECT_EQ(m_window->statusText(0), first);

    const QString second = outside(QStringLiteral("second.plx"));
    {
        DialogScript script;
        script->answerFile(second, QStringLiteral("Gravar"));
        choose("Gardarcomo");
    }
    EXPECT_EQ(m_window->statusText(0), second);
    // The edit went only into the second file: it opens with RATO, while the first still opens
    // with GATO.
    EXPECT_EQ(column(reopen(second), 0).first(), QStringLiteral("RATO"));
    EXPECT_EQ(column(reopen(first), 0).first(), QStringLiteral("GATO"));
}

} // namespace
