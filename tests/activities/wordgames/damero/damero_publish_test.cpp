// Publishing a damero: what is refused before anything is written, and the
// settings script's puzzle lines.
#include "activities/wordgames/damero/damero_page.h"
#include "damero_fixture.h"
#include "support/doubles.h"

#include <QDir>
#include <QFile>

using damerotest::Pair;
using testsupport::Ask;
using testsupport::scriptedDialogs;

namespace {

// Checks the puzzle data that a damero writes into its settings script, and that publishing is
// refused while the phrase or the pairs are missing. The script is tested without writing files:
// settings() builds its lines from the current editor and line() picks one by its beginning. The
// refusal is tested through GeneratePages on a folder that already holds a page of the same name.
class DameroPublishTest : public damerotest::DameroFixture
{
protected:
    QStringList settings()
    {
        const pagekit::PageContext context{*m_editor, QString(), QStringLiteral("page")};
        return activities::damero::SettingsScriptLines(context);
    }
    // Builds the script anew at each call, so it reflects the editor as it is now. A missing line
    // gives an empty string, which fails the comparison in the test.
    QString line(const char *start)
    {
        for (const QString &text : settings())
            if (text.startsWith(QLatin1String(start)))
                return text;
        return {};
    }
};

TEST_F(DameroPublishTest, ThePuzzleLinesKeepEachDefinitionWithItsAnswer)
{
    enter(QStringLiteral("SOL E LUA"), {{"Astro \"rei\"", "SOL"}, {"Satélite", "LUA"},
                                        {"Sal", "SAL"}});
    // A definition without answer from an older project keeps its own place.
    pairs().setCell(0, 4, QStringLiteral("Old"));
    // Quotes inside a definition are escaped for the script. "Old" went straight into the grid,
    // because the dialog refuses a definition without an answer.
    EXPECT_EQ(line("var que="), QStringLiteral("var que=[\"Astro \\\"rei\\\"\",\"Satélite\",\"Sal\",\"Old\"];"));
    EXPECT_EQ(line("var yCell="), QStringLiteral("var yCell=[\"U09M\",\"TFVB\",\"U0FM\",\"\"];"));
    // Positions count from 1 and include blanks: in "SOL E LUA" SOL takes 1 to 3 and LUA 7 to 9.
    // Those two use up the only S and A and both Ls, so SAL gets 0 for its three letters. The pair
    // without an answer keeps an empty list, so the lists stay in step with the definitions.
    EXPECT_EQ(line("var pos="), QStringLiteral("var pos=[[\"1\",\"2\",\"3\"],[\"7\",\"8\",\"9\"],"
                                               "[\"0\",\"0\",\"0\"],[]];"));
    EXPECT_EQ(line("var upos="), QStringLiteral("var upos=[[\"\",\"\",\"\"],[\"\",\"\",\"\"],"
                                                "[\"\",\"\",\"\"],[]];"));
    // Eight commas part nine entries, one for each character of the phrase, blanks included.
    EXPECT_EQ(line("var xCell=").count(QLatin1Char(',')), 8);
    EXPECT_EQ(line("var colCount="), QStringLiteral("var colCount=9;"));
}

TEST_F(DameroPublishTest, WithoutAPhraseOrAPairNothingIsPublished)
{
    const QString folder = m_outside.path() + "/out";
    QDir().mkpath(folder + "/old");
    // Puts an existing page exactly where publishing under the name "old" would write.
    QFile::copy(file("keep.htm", "old"), folder + "/old/old.htm");
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(folder);
    setText("Iniciais", QStringLiteral("old"));
    struct Case
    {
        QString phrase;
        QList<Pair> pairs;
    };
    // A pair without a phrase, then a phrase without a pair; both must give the same single error.
    const Case cases[] = {{QString(), {{"Astro", "SOL"}}}, {QStringLiteral("SOL"), {}}};
    for (const Case &c : cases) {
        // The new editor has to be given the folder and the name again before it can publish to
        // the same place.
        newEditor();
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(folder);
        setText("Iniciais", QStringLiteral("old"));
        enter(c.phrase, c.pairs);
        scriptedDialogs().clearAsked();
        EXPECT_FALSE(activities::damero::GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error),
                  QStringList{shell::UiText(QStringLiteral("SenContido"))});
        EXPECT_TRUE(QFile::exists(folder + "/old/old.htm")) << "the old page stays";
    }
}

} // namespace
