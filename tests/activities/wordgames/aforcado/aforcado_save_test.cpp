// Saving a hangman as a project and opening it again.
#include "aforcado_fixture.h"
#include "formkit/component_values.h"
#include "formkit/rich_memo.h"
#include "project/archive.h"
#include "project/project_opener.h"
#include "shell/paths.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"

#include <QFile>
#include <QFileInfo>

using aforcadotest::Word;
using testsupport::archiveEntries;
using testsupport::readAll;
using testsupport::scriptedDialogs;

namespace {

// Follows a hangman's media from the editor into a project archive and back. The fixture fills the
// editor, AppendProjectMedia turns its fields into two parallel lists (source path and archive
// name at the same index), and save() writes the archive that archiveEntries then lists. The last
// test goes the whole way round: it reopens that archive and compares texts, paths and file
// contents with what was set. shell::ProjectSaved is global state, expected to be 1 after a save
// and still 1 after reopening and showing the editor.
class AforcadoSaveTest : public aforcadotest::AforcadoFixture
{
protected:
    // The answer to the "Gravar" dialog is scripted before SaveProjectMedia runs, because that
    // call asks for the file. The base name counts too: a project called hangman.plx is unpacked
    // into Temp/hangman, where the reopening test looks for its media.
    QString save()
    {
        const QString path = m_outside.path() + "/hangman.plx";
        scriptedDialogs().answerFile(path, "Gravar");
        activities::aforcado::SaveProjectMedia(*m_editor, QString());
        return path;
    }
};

TEST_F(AforcadoSaveTest, WithoutMediaOnlyTheStatementIsListed)
{
    QStringList sources, names;
    activities::aforcado::AppendProjectMedia(*m_editor, sources, names);
    EXPECT_TRUE(sources.isEmpty());
    const QString path = save();
    // Comparing whole lists also fixes the order and rules out extra entries, so an empty media
    // field may not leave an entry behind.
    EXPECT_EQ(archiveEntries(path), (QStringList{"parametros.cfg", "enunciado.rtf"}));
    EXPECT_EQ(shell::ProjectSaved, 1);
}

TEST_F(AforcadoSaveTest, MediaAreListedInOrderUnderTheirKeys)
{
    // The error sound is set before the congratulation sound, yet /m/ok.mp3 is expected first: the
    // order belongs to the listing, not to the order in which fields were filled.
    setText("erroAudioOgg", "/m/err.ogg");
    setText("felicitacionAudioMP3", "/m/ok.mp3");
    setText("enunciadoMP3", "/m/enu.mp3");
    setWord(2, {"", "/p/cat.png", "/s/cat.mp3", "", "", ""}); // media without a word stay
    // Word's fields run word, picture, mp3, ogg, question, alt, so this row leaves the mp3 empty
    // and gives an ogg.
    setWord(3, {"DOG", "/p/cat.png", "", "/s/dog.ogg"});
    setText("botonSonsArquivo", "/p/play.png");
    QStringList sources, names;
    activities::aforcado::AppendProjectMedia(*m_editor, sources, names);
    // /p/cat.png is listed once for each row that uses it; repeats are not merged at this stage.
    EXPECT_EQ(sources, (QStringList{"/m/ok.mp3", "/m/err.ogg", "/m/enu.mp3", "/p/cat.png",
                                    "/s/cat.mp3", "/p/cat.png", "/s/dog.ogg", "/p/play.png"}));
    // The key between the # signs depends on the field, not the extension: /m/ok.mp3 goes under
    // aforSon, but the word's /s/cat.mp3 under aforMp3.
    EXPECT_EQ(names, (QStringList{"#aforSon#ok.mp3", "#aforSon#err.ogg", "#aforSon#enu.mp3",
                                  "#aforIma#cat.png", "#aforMp3#cat.mp3", "#aforIma#cat.png",
                                  "#aforOgg#dog.ogg", "#aforIma#play.png"}));
}

TEST_F(AforcadoSaveTest, ReopenedProjectHasEveryValueAndMediaFile)
{
    // Characters that could be mistaken for delimiters, quotes, escapes or markup; added to each
    // text so that a value cut or altered on the way shows up as a difference.
    const QString separators = QStringLiteral("#@}{%\"'\\<>&");
    const QString pic = picture("media/cat.png", 30, 20);
    const QString icon = picture("media/play.png", 12, 12, Qt::yellow);
    const QString mp3 = file("media/cat.mp3", "ID3 cat");
    const QString ogg = file("media/dog.ogg", "OggS dog");
    const QString okSound = file("media/bravo.mp3", "ID3 bravo");
    // The rows cover the combinations: odd rows share one picture, row 3 has a picture and an mp3,
    // row 4 only an ogg, row 2 no media at all.
    for (int row = 1; row <= 10; ++row)
        setWord(row, {QStringLiteral("WORD %1 ").arg(row) + separators, row % 2 ? pic : QString(),
                      row == 3 ? mp3 : QString(), row == 4 ? ogg : QString(),
                      QStringLiteral("Question %1 ").arg(row) + separators,
                      QStringLiteral("alt %1 ").arg(row) + separators});
    setText("botonSonsArquivo", icon);
    setText("felicitacionAudioMP3", okSound);
    setText("MensaxeFelicitacion", "Well done " + separators);
    setText("Recheo", "ABCÑ " + separators);
    setText("TextoSeguinte", "Next " + separators);
    part<formkit::RadioGroup>("TipoAforcado")->setItemIndex(1);
    part<QSpinBox>("t_letra")->setValue(31);
    part<QSpinBox>("anchoAct")->setValue(700);
    part<QSpinBox>("botonSonsAncho")->setValue(20);
    part<QCheckBox>("BotonSeg")->setChecked(true);
    part<QCheckBox>("N_fontePista")->setChecked(true);
    part<formkit::ColorButton>("corFontePista")->setButtonColor(0x123456);
    part<formkit::SpeedButton>("Ima_degradadoLineal")->setFlat(false);
    part<formkit::SpeedButton>("Ima_degradadoRadial")->setFlat(true);
    setText("FontePista", "[woff]_Some Font");
    auto *frame = part<shell::TKMemoFrame>("KMemoFrame");
    frame->RichEnunciado->setPlainText("Guess " + separators);
    frame->FonteEnunciado->setText("Georgia, serif");

    const QString path = save();
    const QStringList names = archiveEntries(path);
    for (const char *expected : {"#aforIma#cat.png", "#aforIma#play.png", "#aforMp3#cat.mp3",
                                 "#aforOgg#dog.ogg", "#aforSon#bravo.mp3", "enunciado.rtf"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(expected))) << expected;
    EXPECT_EQ(names.count("#aforIma#cat.png"), 1) << "one picture for five words";

    // The three named components hold media paths, which change from the source folder to the
    // unpacked one, so they are compared separately below.
    ASSERT_TRUE(
        reopenWithSameValues(path, {"botonSonsArquivo", "felicitacionAudioMP3", "PanelPalabras"}));
    // Each key becomes a subfolder here: #aforIma#cat.png is unpacked as aforIma/cat.png.
    const QString unpacked = shell::ProgramFolder + "Temp/hangman";
    for (int row = 1; row <= 10; ++row) {
        const Word w = wordAt(row);
        EXPECT_EQ(w.word, QStringLiteral("WORD %1 ").arg(row) + separators);
        EXPECT_EQ(w.question, QStringLiteral("Question %1 ").arg(row) + separators);
        EXPECT_EQ(w.alt, QStringLiteral("alt %1 ").arg(row) + separators);
        EXPECT_EQ(w.picture, row % 2 ? unpacked + "/aforIma/cat.png" : QString());
        EXPECT_EQ(w.mp3, row == 3 ? unpacked + "/aforMp3/cat.mp3" : QString());
        EXPECT_EQ(w.ogg, row == 4 ? unpacked + "/aforOgg/dog.ogg" : QString());
    }
    // A right path could still lead to the wrong bytes, so the contents are read as well.
    EXPECT_EQ(readAll(wordAt(3).mp3), "ID3 cat");
    EXPECT_EQ(readAll(wordAt(4).ogg), "OggS dog");
    EXPECT_EQ(text("botonSonsArquivo"), unpacked + "/aforIma/play.png");
    EXPECT_EQ(text("felicitacionAudioMP3"), unpacked + "/aforSon/bravo.mp3");
    EXPECT_EQ(readAll(text("felicitacionAudioMP3")), "ID3 bravo");
    EXPECT_TRUE(part<QWidget>("GroupBox4")->isVisibleTo(m_editor)) << "a word has a sound";
    auto *reopened = part<shell::TKMemoFrame>("KMemoFrame");
    EXPECT_EQ(reopened->RichEnunciado->toPlainText(), "Guess " + separators);

    // Showing the opened editor repaints the play-sound preview without
    // making the project unsaved.
    editor().show();
    EXPECT_EQ(reopened->FonteEnunciado->text(), "Georgia, serif");
    EXPECT_FALSE(part<formkit::ImageView>("imageBotonSons")->image().isNull());
    EXPECT_EQ(shell::ProjectSaved, 1);
}

} // namespace
