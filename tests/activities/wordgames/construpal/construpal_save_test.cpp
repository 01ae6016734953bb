// Saving a build-the-word as a project and opening it again: the archive's
// media under their keys, every value back, and the same pages from the
// reopened editor.
#include "activities/wordgames/construpal/construpal_page.h"
#include "construpal_fixture.h"
#include "formkit/component_values.h"
#include "project/project_opener.h"
#include "shell/globals.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"

#include <QCheckBox>
#include <QComboBox>

using construpaltest::Word;
using testsupport::archiveEntries;
using testsupport::scriptedDialogs;

namespace {

class ConstruPalSaveTest : public construpaltest::ConstruPalFixture
{
protected:
    // The file answer is queued before saving, which asks for the path under "Gravar".
    QString save()
    {
        const QString path = m_outside.path() + "/construpal.plx";
        scriptedDialogs().answerFile(path, "Gravar");
        activities::construpal::SaveProjectMedia(*m_editor, QString());
        return path;
    }
    // Joins the page, its styles, the settings and the game script into one list, so a single
    // comparison covers them all. The fixed name "page" keeps lists from different editors
    // comparable.
    QStringList pageFiles()
    {
        const pagekit::PageContext context{*m_editor, QString(), QStringLiteral("page")};
        return activities::construpal::PageHtmlLines(context) +
               activities::construpal::PageCssLines(context) +
               activities::construpal::SettingsScriptLines(context) +
               activities::construpal::GameScriptLines(context, QString());
    }
};

TEST_F(ConstruPalSaveTest, TheArchiveHoldsTheStatementSoundsAndEachRowsMedia)
{
    setText("erroAudioOgg", file("media/err.ogg", "OggS"));
    const QString sol = picture("pics/sol.png", 30, 20);
    setWord(1, {"SOL", sol, file("s/sol.mp3", "ID3"), file("s/sol.ogg", "OggS")});
    // A row whose word was emptied keeps its media; a picture used twice is stored once.
    setWord(2, {{}, sol, {}, file("s/lua.ogg", "OggS")});
    setText("botonSonsArquivo", picture("pics/play.png", 16, 16));
    const QString path = save();
    // Each key holds the kind of media and the bare file name. sol.png is listed once though both
    // rows use it, and the button's picture shares the conspalIma prefix with the words' pictures.
    EXPECT_EQ(archiveEntries(path),
              (QStringList{"parametros.cfg", "enunciado.rtf", "#conspalSon#err.ogg",
                           "#conspalIma#sol.png", "#conspalMp3#sol.mp3", "#conspalOgg#sol.ogg",
                           "#conspalOgg#lua.ogg", "#conspalIma#play.png"}));
    // Saving sets the mark that changes to the words put back to 0.
    EXPECT_EQ(shell::ProjectSaved, 1);
}

TEST_F(ConstruPalSaveTest, ReopenedProjectHasEveryValueAndGivesTheSamePages)
{
    // Quotes, a backslash, markup signs and #, which the archive keys use too: free text must
    // bring them all back unchanged.
    const QString separators = QStringLiteral("#@}{%\"'\\<>&");
    // Fills the grid down to its last row, so a loss at the end would show.
    for (int row = 1; row <= 10; ++row)
        setWord(row, {QStringLiteral("ÑANDÚ %1").arg(row), {}, {}, {},
                      QStringLiteral("Definition %1 ").arg(row) + separators,
                      QStringLiteral("alt ") + separators});
    // Comes after the loop, since it replaces row 1 whole with one that has all its media.
    setWord(1, {"SOL", picture("pics/sol.png", 40, 30), file("s/sol.mp3", "ID3"),
                file("s/sol.ogg", "OggS"), "O astro", "Un sol"});
    // The definition game enables the help tab, which is checked again after reopening.
    choose("TipoXogo", 1);
    choose("aleatorio", 1);
    check("Engadir", true);
    setValue("numLetras", 7);
    setText("Recheo", QStringLiteral("ÁBÇ"));
    check("Acertos", true);
    choose("PosicionAcertos", 1);
    setValue("tamaAcertos", 31);
    part<formkit::SpeedButton>("sombraIn1")->click();
    part<formkit::SpeedButton>("sombraOut2")->click();
    part<formkit::SpeedButton>("Ima_degradadoLineal")->click();
    part<QComboBox>("borderSele")->setCurrentIndex(1);
    setValue("anchoAct", 700);
    setValue("b_anchoIma", 500);
    setValue("quitaPun", 0);
    setText("FontePreguntas", "[woff]_Some Font");
    setText("botonSonsArquivo", picture("pics/play.png", 16, 16));
    setText("EtiquetaComenzar", "Imos " + separators);
    setText("felicitacionAudioMP3", file("media/bravo.mp3", "ID3 bravo"));
    part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText("Constrúe " + separators);

    // Taken before the project is reopened, as the reference for the last check.
    const QStringList pages = pageFiles();
    const QString path = save();
    // The three components named hold media paths, which lead to the unpacked copies after
    // opening; their new values are checked one by one below.
    ASSERT_TRUE(
        reopenWithSameValues(path, {"PanelPalabras", "botonSonsArquivo", "felicitacionAudioMP3"}));
    const QString unpacked = shell::ProgramFolder + "Temp/construpal/";
    // The prefix of an archive key becomes a folder: #conspalIma#sol.png is unpacked as
    // conspalIma/sol.png.
    EXPECT_EQ(wordAt(1), (Word{"SOL", unpacked + "conspalIma/sol.png",
                               unpacked + "conspalMp3/sol.mp3", unpacked + "conspalOgg/sol.ogg",
                               "O astro", "Un sol"}));
    EXPECT_EQ(wordAt(10).definition, QStringLiteral("Definition 10 ") + separators);
    EXPECT_EQ(text("botonSonsArquivo"), unpacked + "conspalIma/play.png");
    EXPECT_EQ(text("felicitacionAudioMP3"), unpacked + "conspalSon/bravo.mp3");
    EXPECT_EQ(text("EtiquetaComenzar"), "Imos " + separators);
    // The enabling rules ran on the restored values.
    EXPECT_TRUE(part<formkit::TabSheet>("FAxuda")->isTabEnabled());
    EXPECT_TRUE(part<QWidget>("numLetras")->isEnabled());
    EXPECT_TRUE(part<QWidget>("tamaAcertos")->isEnabled());
    // The sounds of row 1 are enough to show this group.
    EXPECT_FALSE(part<QWidget>("_01Sons")->isHidden());
    // The pages match although the media now lie in another folder, so no working path may get
    // into them.
    EXPECT_EQ(pageFiles(), pages);
}

} // namespace
