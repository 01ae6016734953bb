// Saving a guess-the-word activity as a project and opening it again: every
// value back, and the same pages from the reopened editor.
#include "activities/wordgames/morferi/morferi_page.h"
#include "formkit/component_values.h"
#include "morferi_fixture.h"
#include "project/project_opener.h"
#include "shell/globals.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/doubles.h"

#include <QCheckBox>

using testsupport::archiveEntries;
using testsupport::scriptedDialogs;

namespace {

// Fills the editor, saves it as a project archive and then either lists the archive's entries or
// opens it again. The pageFiles helper joins the HTML, the styles, the settings and the game
// script into one list. The reopening test takes that list before saving and again from the
// reopened editor, and the two must be equal.
class MorFeriSaveTest : public morferitest::MorFeriFixture
{
protected:
    // The answer to the save dialog has to be queued before SaveProjectMedia runs, because that
    // call asks for the file name.
    QString save()
    {
        const QString path = m_outside.path() + "/morferi.plx";
        scriptedDialogs().answerFile(path, "Gravar");
        activities::morferi::SaveProjectMedia(*m_editor, QString());
        return path;
    }
    // The page name is fixed, so a difference between two results comes from the editor's values
    // and not from the context.
    QStringList pageFiles()
    {
        const pagekit::PageContext context{*m_editor, QString(), QStringLiteral("page")};
        return activities::morferi::PageHtmlLines(context) +
               activities::morferi::PageCssLines(context) +
               activities::morferi::SettingsScriptLines(context) +
               activities::morferi::GameScriptLines(context, QString());
    }
};

TEST_F(MorFeriSaveTest, TheStatementComesFirstThenTheSoundsUnderOneKey)
{
    enter({{"CASA", "Onde vivimos"}});
    setText("erroAudioOgg", file("media/err.ogg", "OggS"));
    setText("felicitacionAudioMP3", file("media/ok.mp3", "ID3"));
    setText("enunciadoOgg", file("media/enu.ogg", "OggS enu"));
    const QString path = save();
    // The sounds come out as ok, err, enu although they were set as err, ok, enu: the archive's
    // order does not depend on the order of typing.
    EXPECT_EQ(archiveEntries(path),
              (QStringList{"parametros.cfg", "enunciado.rtf", "#MorFeriSon#ok.mp3",
                           "#MorFeriSon#err.ogg", "#MorFeriSon#enu.ogg"}));
    EXPECT_EQ(shell::ProjectSaved, 1);
}

TEST_F(MorFeriSaveTest, ReopenedProjectHasEveryValueAndGivesTheSamePages)
{
    // Characters that could pass for delimiters or escapes in the project file or the page. The
    // clues add a line break with a character after it, so text cut at the break would show.
    const QString separators = QStringLiteral("#@}{%\"'\\<>&");
    for (int row = 1; row <= activities::morferi::LastWordRow; ++row) {
        words().setCell(0, row, QStringLiteral("ÑANDÚ%1").arg(row));
        words().setCell(1, row, QStringLiteral("Clue %1 ").arg(row) + separators + "\n2");
    }
    choose("aleatorio", 1);
    check("haiMarcador", true);
    // The three bytes of each colour differ, so swapped channels would give another value.
    part<formkit::ColorButton>("bGreen")->setButtonColor(0x123456);
    part<formkit::ColorButton>("FondoCelda")->setButtonColor(0x654321);
    setText("FonteDef", "[woff]_Some Font");
    setValue("tamaTexto", 30);
    setValue("tamaDef", 13);
    setValue("rad", 6);
    setValue("anchoAct", 640);
    setValue("acertosPuntos", 7);
    // Zero has to come back as zero, not as a default taken for a missing value.
    setValue("quitaPun", 0);
    setValue("MaxIntentos", 6);
    part<formkit::SpeedButton>("esquinaRecta")->setFlat(false);
    part<formkit::SpeedButton>("esquinaCurva")->setFlat(true);
    setText("EtiquetaComenzar", "Imos " + separators);
    setText("felicitacionAudioMP3", file("media/bravo.mp3", "ID3 bravo"));
    part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText("Adiviña " + separators);

    const QStringList pages = pageFiles();
    const QString path = save();
    // The sound field is left out of the comparison because its path changes: the reopened project
    // points into the program's Temp folder, as checked below.
    ASSERT_TRUE(reopenWithSameValues(path, {"felicitacionAudioMP3"}));
    EXPECT_EQ(entryAt(20).clue, QStringLiteral("Clue 20 ") + separators + "\n2");
    EXPECT_EQ(text("EtiquetaComenzar"), "Imos " + separators);
    EXPECT_EQ(value("MaxIntentos"), 6);
    EXPECT_EQ(text("felicitacionAudioMP3"),
              shell::ProgramFolder + "Temp/morferi/MorFeriSon/bravo.mp3");
    // The sound now lies in another folder than when the first list was taken, so equal lines also
    // show that its folder does not reach the page.
    EXPECT_EQ(pageFiles(), pages);
}

} // namespace
