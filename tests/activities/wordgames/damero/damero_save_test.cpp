// Saving a damero as a project and opening it again: every value back, and
// the same pages from the reopened editor.
#include "activities/wordgames/damero/damero_page.h"
#include "damero_fixture.h"
#include "formkit/component_values.h"
#include "project/project_opener.h"
#include "shell/globals.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/doubles.h"

#include <QCheckBox>

using damerotest::Pair;
using testsupport::archiveEntries;
using testsupport::scriptedDialogs;

namespace {

// Saves a filled damero as a project and checks the archive's entries, the values after reopening
// and the pages made from them. save() writes the project and gives its path, and pageFiles()
// gathers the generated page as text. The pages have to be taken before the project is reopened,
// so that both editors' output can be compared.
class DameroSaveTest : public damerotest::DameroFixture
{
protected:
    QString save()
    {
        const QString path = m_outside.path() + "/damero.plx";
        // The answer must be waiting before the save starts, because the save asks for the file.
        scriptedDialogs().answerFile(path, "Gravar");
        activities::damero::SaveProjectMedia(*m_editor, QString());
        return path;
    }
    // Joins the HTML, style, settings and game script lines into one list. The fixed name "page"
    // keeps the name from causing a difference between two calls.
    QStringList pageFiles()
    {
        const pagekit::PageContext context{*m_editor, QString(), QStringLiteral("page")};
        return activities::damero::PageHtmlLines(context) +
               activities::damero::PageCssLines(context) +
               activities::damero::SettingsScriptLines(context) +
               activities::damero::GameScriptLines(context, QString());
    }
};

TEST_F(DameroSaveTest, TheStatementComesFirstThenTheSoundsUnderOneKey)
{
    setText("erroAudioOgg", file("media/err.ogg", "OggS"));
    setText("felicitacionAudioMP3", file("media/ok.mp3", "ID3"));
    setText("enunciadoMP3", file("media/enu.mp3", "ID3 enu"));
    const QString path = save();
    // The sounds are filled in as error, success, statement but stored as success, error,
    // statement, so the archive's order does not depend on the order of entry.
    EXPECT_EQ(archiveEntries(path),
              (QStringList{"parametros.cfg", "enunciado.rtf", "#dameroSon#ok.mp3",
                           "#dameroSon#err.ogg", "#dameroSon#enu.mp3"}));
    EXPECT_EQ(shell::ProjectSaved, 1);
}

TEST_F(DameroSaveTest, ReopenedProjectHasEveryValueAndGivesTheSamePages)
{
    const QString separators = QStringLiteral("#@}{%\"'\\<>&");
    QList<Pair> list;
    // Fills the grid to its last row, so a row lost at the end is noticed. The answers are already
    // in capitals, so the dialog leaves them as they are.
    for (int n = 1; n <= activities::damero::PairRows; ++n)
        list.append({QStringLiteral("Definition %1 ").arg(n) + separators,
                     QStringLiteral("ÑANDÚ %1").arg(n)});
    // 40 characters; 12 columns stay below the phrase's length.
    enter(QStringLiteral("O ÑANDÚ CORRE POLA PAMPA # @ } { % & <>"), list);
    // Set after enter, which adjusts the column limits to the phrase. The board's usual 20 would
    // also fit, so finding 12 later shows that the value was really restored.
    columns().setValue(12);
    choose("ParaDefi", 1);
    check("MarcaLetras", true);
    part<formkit::ColorButton>("colorMal")->setButtonColor(0x123456);
    setText("FonteDefinicions", "[woff]_Some Font");
    setValue("tamaTexto", 21);
    setValue("tamaTexto1", 13);
    setValue("acertosPuntos", 7);
    setValue("quitaPun", 3);
    part<formkit::SpeedButton>("esquinaRecta")->setFlat(false);
    part<formkit::SpeedButton>("esquinaCurva")->setFlat(true);
    setText("EtiquetaComenzar", "Imos " + separators);
    setText("felicitacionAudioMP3", file("media/bravo.mp3", "ID3 bravo"));
    part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText("Enche " + separators);

    const QStringList pages = pageFiles();
    const QString path = save();
    // The sound field is named as an exception because its path changes: the reopened editor
    // points to the copy unpacked under Temp, as checked below.
    ASSERT_TRUE(reopenWithSameValues(path, {"felicitacionAudioMP3"}));
    EXPECT_EQ(phrase(), QStringLiteral("O ÑANDÚ CORRE POLA PAMPA # @ } { % & <>"));
    EXPECT_EQ(pairAt(20).definition, QStringLiteral("Definition 20 ") + separators);
    EXPECT_EQ(columns().value(), 12);
    EXPECT_EQ(text("felicitacionAudioMP3"), shell::ProgramFolder + "Temp/damero/dameroSon/bravo.mp3");
    // The pages must match even though the sound now lies in another folder; its file name,
    // bravo.mp3, is the same.
    EXPECT_EQ(pageFiles(), pages);
}

} // namespace
