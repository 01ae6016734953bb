// Publishing build-the-word: what is refused before anything is written, the
// settings script's word arrays, and the word media in the page's folder.
#include "activities/wordgames/construpal/construpal_page.h"
#include "construpal_fixture.h"
#include "support/doubles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

using construpaltest::Word;
using testsupport::Ask;
using testsupport::scriptedDialogs;

namespace {

class ConstruPalPublishTest : public construpaltest::ConstruPalFixture
{
protected:
    // Built afresh from the editor's present values at each call, so a test can change a control
    // and ask again.
    QStringList settings()
    {
        const pagekit::PageContext context{*m_editor, QString(), QStringLiteral("page")};
        return activities::construpal::SettingsScriptLines(context);
    }
    // Gives the first settings line with this beginning, or an empty string, which then fails the
    // caller's comparison.
    QString line(const char *start)
    {
        for (const QString &text : settings())
            if (text.startsWith(QLatin1String(start)))
                return text;
        return {};
    }
    QString html()
    {
        const pagekit::PageContext context{*m_editor, QString(), QStringLiteral("page")};
        return activities::construpal::PageHtmlLines(context).join('\n');
    }
    // Publishes to a folder and returns the media folder with its closing slash: "sound" gives
    // out/sound/sound_resources/media/. A fresh name gives a fresh folder, so files of an earlier
    // publication can't be mistaken for new ones.
    QString publish(const QString &name)
    {
        const QString folder = m_outside.path() + "/out";
        QDir().mkpath(folder);
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(folder);
        setText("Iniciais", name);
        EXPECT_TRUE(activities::construpal::GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
        return folder + "/" + name + "/" + name + "_resources/media/";
    }
};

TEST_F(ConstruPalPublishTest, EveryWordArrayHasOneEntryPerWord)
{
    // The fifth row holds a sound but no word: it is no word of the game.
    setWord(1, {"CASA", "/x/casa.png", {}, {}, "Onde \"vivo\"", "Unha casa"});
    // The blank counts as a character of the word, so cp_num has 6 here, and it becomes %20 in the
    // file name.
    setWord(2, {"BO DIA", {}, "/x/bo dia.mp3", {}, {}, {}});
    // Ñ is one character though two bytes in UTF-8, so the length is 2. The quote in the
    // description must come out escaped to keep the script valid.
    setWord(3, {"ÑO", {}, {}, "/x/ño.ogg", "Ñ", "a\"b"});
    setWord(4, {{}, {}, "/x/lost.mp3"});
    // The arrays run in parallel: entry k of each belongs to the same word, and a missing picture,
    // sound or definition leaves "" to hold its place. Words and definitions are written encoded,
    // media as bare file names without their folder. Four rows are filled but each array has three
    // entries.
    EXPECT_EQ(line("var cp_pal="),
              QStringLiteral("var cp_pal=[\"Q0FTQQ==\",\"Qk8gRElB\",\"w5FP\"];"
                             "var cp_ima=[\"casa.png\",\"\",\"\"];"
                             "var cp_mp3=[\"\",\"bo%20dia.mp3\",\"\"];"
                             "var cp_ogg=[\"\",\"\",\"%C3%B1o.ogg\"];"
                             "var cp_que=[\"T25kZSAidml2byI=\",\"\",\"w5E=\"];"
                             "var cp_num=[4,6,2];"
                             "var cp_alt=[\"Unha casa\",\"\",\"a\\\"b\"];"));
    // The number of successes to reach is the number of words, not of filled rows.
    EXPECT_TRUE(settings().join('\n').contains("successesMax=3;"));
    // The game plays word k as "audio" + (k + 1).
    EXPECT_TRUE(html().contains("<audio id=\"audio2\">"));
    // audio2 belongs to the second word, BO DIA; lost.mp3 in row 4 would have been audio4.
    EXPECT_FALSE(html().contains("<audio id=\"audio4\">"));
}

TEST_F(ConstruPalPublishTest, TheGameStateLineFollowsTheGameAndTheFillerLetters)
{
    setWord(1, {"SOL"});
    // Blanks alone count as no filler letters, so the plain alphabet takes their place.
    setText("Recheo", QStringLiteral("  "));
    setValue("numLetras", 3);
    // The whole line is compared, which also shows that the game without help declares no
    // jobindex.
    EXPECT_EQ(line("var au="),
              QStringLiteral("var au=\"\";var cp=[];var letters=[];var posAns=0;var lettersId=[];"
                             "var lettersX=[];var lettersY=[];var answers=[];var indexGame=1;"
                             "var numle=3; var fillLetter=\"ABCDEFGHIJKLMNOPQRSTUVWXYZ\";"));
    // Building the settings writes the replacement back into the field, so this check has to come
    // after the line was asked for.
    EXPECT_EQ(text("Recheo"), "ABCDEFGHIJKLMNOPQRSTUVWXYZ") << "the editor keeps the letters";
    EXPECT_FALSE(html().contains("help_div"));
    choose("TipoXogo", 1);
    // A quote and a backslash would each break the script's string; both must appear with a
    // backslash before them.
    setText("Recheo", QStringLiteral("\"\\"));
    EXPECT_TRUE(line("var au=").endsWith("var fillLetter=\"\\\"\\\\\";var jobindex=[];"));
    EXPECT_TRUE(html().contains("<div id=\"help_div\"></div>"));
}

TEST_F(ConstruPalPublishTest, WithoutAWordNothingIsPublished)
{
    const QString folder = m_outside.path() + "/out";
    QDir().mkpath(folder + "/page");
    // Stands for an earlier publication. Its folder is made first because QFile::copy doesn't
    // create one.
    QFile::copy(file("keep.htm", "old"), folder + "/page/page.htm");
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(folder);
    setText("Iniciais", QStringLiteral("page"));
    // A word of blanks is as good as empty, and a definition doesn't make up for it.
    setWord(1, {"   ", {}, {}, {}, "a definition alone"});
    EXPECT_FALSE(activities::construpal::GeneratePages(*m_editor, shell::PublishMode::Folder));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error),
              QStringList{shell::UiText(QStringLiteral("SenContido"))});
    EXPECT_TRUE(QFile::exists(folder + "/page/page.htm")) << "the old page stays";
}

TEST_F(ConstruPalPublishTest, PicturesGoInTwoSizesAndTheSoundButtonOnlyWithSounds)
{
    // Pictures are fitted into these boxes with their proportions kept. The 400x200 one shrinks to
    // a quarter for 100x100, giving 100x50, and to three quarters for 300x200, giving 300x150.
    setValue("anchoIma", 100);
    setValue("altoIma", 100);
    setValue("b_anchoIma", 300);
    setValue("b_altoIma", 200);
    setWord(1, {"SOL", picture("pics/sol.png", 400, 200)});
    setWord(2, {"LUA", picture("pics/lua.png", 20, 10)});
    QString media = publish("pictures");
    EXPECT_EQ(QImage(media + "sol.png").size(), QSize(100, 50));
    EXPECT_EQ(QImage(media + "b_sol.png").size(), QSize(300, 150));
    EXPECT_EQ(QImage(media + "lua.png").size(), QSize(20, 10)) << "a small picture stays";
    EXPECT_EQ(QImage(media + "b_lua.png").size(), QSize(20, 10));
    EXPECT_FALSE(QFile::exists(media + "sound.png"));

    // Replaces the whole row: LUA loses its picture and gets a sound, the first of this game.
    setWord(2, {"LUA", {}, {}, file("s/lua.ogg", "OggS lua")});
    media = publish("sound");
    EXPECT_TRUE(QFile::exists(media + "sound.png"));
    EXPECT_TRUE(QFile::exists(media + "lua.ogg"));
    setText("botonSonsArquivo", picture("pics/play.png", 40, 40));
    setValue("botonSonsAncho", 20);
    setValue("botonSonsAlto", 20);
    media = publish("button");
    // The author's own button picture is scaled from 40x40 to the size set and takes the place of
    // sound.png.
    EXPECT_EQ(QImage(media + "play.png").size(), QSize(20, 20));
    EXPECT_FALSE(QFile::exists(media + "sound.png"));
}

// Both sizes of a word's picture show it as its file holds it now.
TEST_F(ConstruPalPublishTest, APictureRewrittenOrReplacedUnderItsNameIsPublishedAsItIsNow)
{
    setValue("anchoIma", 100);
    setValue("altoIma", 100);
    expectPublishedPictureFollowsItsFile(
        [&](const QString &path) {
            // Goes through the dialog rather than setWord, because choosing the file there is the
            // step that takes the picture in.
            openDialog(1, [&](activities::TPonConstruPalW &d) {
                field(d, "Edit1")->setText("SOL");
                scriptedDialogs().answerFiles({path}, "AbreJPGpngMulti");
                d.Alter1EscolleClick();
                d.PalabraAceptarClick();
            });
        },
        [&] { return wordAt(1).picture; },
        [&]() -> std::vector<std::pair<QString, QPoint>> {
            // Publishing again over the first publication.
            if (QFileInfo::exists(m_outside.path() + "/out/again"))
                scriptedDialogs().answerYes();
            const QString media = publish("again");
            // Taken from the grid after the choice, so it is the name the editor really stored;
            // the larger copy has the same name with b_ before it.
            const QString name = QFileInfo(wordAt(1).picture).fileName();
            return {{media + name, {50, 30}}, {media + "b_" + name, {150, 100}}};
        });
}

} // namespace
