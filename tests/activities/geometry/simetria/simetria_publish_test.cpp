// What a symmetry page is made of: the model, solution and empty answer as
// column-major arrays, the palette in column order, the canvas sized by the
// cell width; the refusals of what could never be painted; and a project
// that publishes the same files again once reopened.
#include "activities/geometry/simetria/simetria_page.h"
#include "shell/language.h"
#include "support/archive_listing.h"
#include "simetria_fixture.h"


using testsupport::scriptedDialogs;
using namespace simetriatest;

namespace {

class SimetriaPublishTest : public SimetriaFixture
{
protected:
    void SetUp() override
    {
        SimetriaFixture::SetUp();
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(m_outside.path());
    }
    // Writes straight into the editor's two tables, past the drawing dialog, so a test can also
    // store shapes and colours that publishing has to refuse.
    void set(int c, int r, const char *code, const char *colour)
    {
        editor().parrilla()->setCell(c, r, QString::fromLatin1(code));
        editor().cores()->setCell(c, r, QString::fromLatin1(colour));
    }
    // Publishes under the given name, which becomes the folder's name and the prefix of its files.
    // The record of earlier dialogs is cleared first, so the errors read afterwards belong to this
    // call alone.
    bool publish(const QString &name, shell::PublishMode mode = shell::PublishMode::Folder)
    {
        setText("Iniciais", name);
        scriptedDialogs().clearAsked();
        return simetria::GeneratePages(*m_editor, mode);
    }
    // For the name "cfg" this reads below cfg/cfg_resources/ in the temporary folder.
    QString file(const QString &name, const QString &relative)
    {
        return QString::fromUtf8(testsupport::readAll(m_outside.path() + "/" + name + "/" + name +
                                                      "_resources/" + relative));
    }
    QStringList lines(const QString &name, const QString &relative)
    {
        return file(name, relative).split('\n');
    }
    // A column-major array line of the page: ten columns of ten quoted values.
    static QString arrayLine(const char *variable, const std::map<std::pair<int, int>, QString> &cells,
                             const QString &otherwise)
    {
        // cells is keyed by (column, row) and names only the exceptions; the other cells get
        // otherwise. The outer loop runs over columns, so the value for (2,3) is the fourth entry
        // of the third inner array.
        QStringList columns;
        for (int c = 0; c < 10; ++c) {
            QStringList values;
            for (int r = 0; r < 10; ++r) {
                const auto found = cells.find({c, r});
                values << '"' + (found != cells.end() ? found->second : otherwise) + '"';
            }
            columns << '[' + values.join(',') + ']';
        }
        // The variable's name is filled in before the values are appended, so a percent sign in a
        // value would not be taken for a placeholder.
        return QStringLiteral("var %1=[").arg(variable) + columns.join(',') + "];";
    }
};

TEST_F(SimetriaPublishTest, TheSettingsCarryModelSolutionAnswerAndPaletteColumnByColumn)
{
    set(2, 3, "T1", "255/0/0");
    set(6, 0, "C", "0/0/255");
    set(1, 9, "T3", "0/0/255");
    set(4, 4, "0", "9/9/9"); // an empty cell's colour travels with it
    set(3, 7, "C", "0/128/0");
    transform(2, 0);
    setValue("anchoCelda", 35);
    ASSERT_TRUE(publish("cfg"));
    const QStringList cfg = lines("cfg", "js/plexonSimetriaCFG.js");
    // Index of the first line that belongs to this activity; the 23 lines before it are not
    // checked here.
    const int head = 23;
    // Stops the test here if the script is too short, as indexing past the end of the list is not
    // allowed.
    ASSERT_GT(cfg.size(), head + 12);
    EXPECT_EQ(cfg[head], arrayLine("grF", {{{2, 3}, "T1"}, {{6, 0}, "C"}, {{1, 9}, "T3"}, {{3, 7}, "C"}}, "0"));
    // The colour table also holds 9/9/9 at (4,4), where the shape table above has "0".
    EXPECT_EQ(cfg[head + 1],
              arrayLine("grC", {{{2, 3}, "255/0/0"}, {{6, 0}, "0/0/255"}, {{1, 9}, "0/0/255"},
                                {{4, 4}, "9/9/9"}, {{3, 7}, "0/128/0"}},
                        "255/255/255"));
    EXPECT_EQ(cfg[head + 2], "var wC=35;");
    // A quarter turn clockwise: (c, r) goes to (9 - r, c).
    EXPECT_EQ(cfg[head + 3], arrayLine("grF1", {{{6, 2}, "T4"}, {{9, 6}, "C"}, {{0, 1}, "T2"}, {{2, 3}, "C"}}, "0"));
    // The colours take the same turn as the shapes: (2,3) goes to (6,2), and the empty cell (4,4)
    // takes its 9/9/9 to (9-4, 4) = (5,4).
    EXPECT_EQ(cfg[head + 4],
              arrayLine("grC1", {{{6, 2}, "255/0/0"}, {{9, 6}, "0/0/255"}, {{0, 1}, "0/0/255"},
                                 {{5, 4}, "9/9/9"}, {{2, 3}, "0/128/0"}},
                        "255/255/255"));
    // The player's answer starts blank: no shapes, all white.
    EXPECT_EQ(cfg[head + 5], arrayLine("grF2", {}, "0"));
    EXPECT_EQ(cfg[head + 6], arrayLine("grC2", {}, "255/255/255"));
    EXPECT_TRUE(cfg[head + 7].startsWith("var wordsGame=\"" + QByteArray("cfg").toBase64() + "\";"));
    EXPECT_TRUE(cfg[head + 8].startsWith("function giveZindex(typeElement)"));
    EXPECT_EQ(cfg[head + 10],
              "var dimGrid=10;var butState=[0,0,0,0,0,0];var actualFig=0;var actualColor=0;");
    // Column by column: blue from (1,9), red from (2,3), green from (3,7), then 9/9/9 from (4,4),
    // so an empty cell's colour counts too. Blue at (6,0) is a repeat. Going row by row would put
    // 9/9/9 before green.
    EXPECT_EQ(cfg[head + 11], R"(var colorPalete=["0/0/255","255/0/0","0/128/0","9/9/9"];)");

    const QStringList page =
        QString::fromUtf8(testsupport::readAll(m_outside.path() + "/cfg/cfg.htm")).split(QLatin1Char(10));
    EXPECT_EQ(page.value(2), "<!--PlexonSimetria-->");
    // With cells 35 pixels wide, 910 is 26 cell widths and 455 is 13.
    EXPECT_TRUE(page.filter("<canvas id=\"plexonCanvasGrid\" width=\"910px\" height=\"455px\"").size() == 1);
    const QString game = file("cfg", "js/plexonSimetria.js");
    EXPECT_TRUE(game.contains("var rotation = true;"));
    EXPECT_FALSE(QFile::exists(m_outside.path() + "/cfg/cfg_resources/js/hammer.min.js"));
    for (const char *library : {"jquery.js", "jquery-ui.min.js", "jquery.ui.touch-punch.min.js"})
        EXPECT_TRUE(QFile::exists(m_outside.path() + "/cfg/cfg_resources/js/" + library)) << library;
}

// What could never be painted is refused, and nothing is written.
TEST_F(SimetriaPublishTest, NothingDrawnWhiteShapesOrUnreadableCellsAreRefused)
{
    struct Case
    {
        const char *what;
        // Runs when the loop reaches the case, not when the table is built. The cases share one
        // editor and nothing is reset between them, so each builds on the cells left by those
        // before it and their order matters.
        std::function<void()> set;
        QString message;
    };
    const QString empty = shell::UiText(QStringLiteral("SenContido"));
    // The white square set by the second case stays at (1,1) and is the white shape that the third
    // case is refused for.
    const Case cases[] = {
        {"nothing drawn", [] {}, empty},
        {"only white shapes", [&] { set(1, 1, "C", "255/255/255"); }, empty},
        {"a white shape among coloured ones", [&] { set(2, 2, "T2", "0/0/255"); },
         shell::UiText(QStringLiteral("SimetriaBranco"))},
        {"twelve colours", [&] {
             set(1, 1, "C", "1/1/1");
             // Eleven colours, 10/0/0 to 20/0/0, fill row 5 and then (0,6). With 1/1/1 and the
             // blue left at (2,2), that exceeds the limit of eleven. The temporary byte array
             // lives until set() returns, so its pointer stays valid during the call.
             for (int k = 0; k < 11; ++k)
                 set(k % 10, 5 + k / 10, "C", QByteArray::number(k + 10).append("/0/0").constData());
         }, shell::UiText(QStringLiteral("SimetriaCores")).arg(11)},
        {"an unreadable colour", [&] {
             // Empties the eleven cells again and whitens them as well, because the colour of an
             // empty cell still counts in the palette. Otherwise the colour limit would still be
             // exceeded.
             for (int k = 0; k < 11; ++k)
                 set(k % 10, 5 + k / 10, "0", "255/255/255");
             set(7, 7, "C", "1/2/\"");
         }, shell::UiText(QStringLiteral("SimetriaCor")).arg("1/2/\"")},
        {"an unknown shape", [&] {
             set(7, 7, "X\");alert(1);//", "1/2/3");
         }, shell::UiText(QStringLiteral("SimetriaCor")).arg("X\");alert(1);//")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.set();
        EXPECT_FALSE(publish("refused"));
        // Exactly one error is shown, with exactly this text.
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{c.message});
        // The same name is used throughout, so a folder left behind by any refusal would be seen
        // here.
        EXPECT_FALSE(QFile::exists(m_outside.path() + "/refused"));
    }
    set(7, 7, "T4", "1/2/3");
    // Only the cell at (7,7) changes, and publishing now succeeds: the refusals before it left the
    // editor usable.
    EXPECT_TRUE(publish("refused"));
}

TEST_F(SimetriaPublishTest, SaveReopenAndPublishAgainGiveTheSameFiles)
{
    m_editor->show();
    draw(SampleDrawing());
    transform(2, 1);
    // An option is switched from its starting state, so the comparison also covers a setting that
    // the project has to bring back.
    part<QCheckBox>("haiRejilla")->click();
    ASSERT_TRUE(publish("same"));
    const QString first = m_outside.path() + "/same/";
    // Taken before the second publishing, which writes to the same folder.
    const auto before = testsupport::fileBytesBelow(first);
    const QString project = outside("same.plx");
    scriptedDialogs().answerFile(project, "Gravar");
    simetria::SaveProjectMedia(*m_editor, QString());
    ASSERT_TRUE(reopenWithSameValues(project));
    // The folder is set again on the reopened editor, so that both publishings go to the same
    // place.
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(m_outside.path());
    // The folder "same" exists by now, so a yes is made ready for the second publishing.
    scriptedDialogs().answerYes();
    ASSERT_TRUE(publish("same"));
    EXPECT_EQ(testsupport::fileBytesBelow(first), before);
}

} // namespace
