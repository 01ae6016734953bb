// What a tangram page is made of: the pieces in the author's colours, the
// figure's guide, miniature and target matrix from the one stored figure,
// and a project that publishes the same files again once reopened.
#include "activities/geometry/tangram/tangram_page.h"
#include "project/project_opener.h"
#include "support/archive_listing.h"
#include "tangram_fixture.h"

#include <QRadioButton>
#include <QRegularExpression>

using testsupport::scriptedDialogs;
using namespace tangramtest;

namespace {

// Each test stores or designs a figure, publishes a page below m_outside and reads the written
// files back as text. The save folder set in SetUp has to be the one that publish() builds its
// path from.
class TangramPublishTest : public TangramFixture
{
protected:
    void SetUp() override
    {
        TangramFixture::SetUp();
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(m_outside.path());
    }
    // Lays the figure into the grid as the designer's accept does.
    void store(const tangram::TangramFigure &figure)
    {
        tangram::WriteFigureToGrid(figure, grid());
    }
    // The name becomes both the folder and the stem of the files in it. The returned path ends in
    // a slash, which file() and the callers rely on when they append to it. The checks are EXPECT
    // because a fatal assertion cannot be used in a function that returns a value.
    QString publish(const QString &name)
    {
        setText("Iniciais", name);
        EXPECT_TRUE(tangram::GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
        return m_outside.path() + "/" + name + "/";
    }
    QString file(const QString &folder, const QString &name, const QString &relative)
    {
        return QString::fromUtf8(
            testsupport::readAll(folder + name + "_resources/" + relative));
    }
    // Gives the first line that begins with start, without its line break, or an empty string when
    // there is none, so a missing setting fails the caller's comparison.
    static QString line(const QString &text, const QString &start)
    {
        for (const QString &l : text.split('\n'))
            if (l.startsWith(start))
                return l;
        return {};
    }
};

// Page pieces are numbered differently from the figure's rows, so the pieces laid here have
// distinct shapes and places: a swapped row would show up as wrong corners.
TEST_F(TangramPublishTest, GuideAndMiniatureTakeEachPagePieceFromItsRowOfTheFigure)
{
    tangram::TangramFigure figure = tangram::StartLayout();
    figure[0] = {{{0, 0}, {140, 0}, {0, 140}}, 0};
    // An odd coordinate loses its half in the miniature: 75 gives 37.
    figure[2] = {{{75, 75}, {175, 75}, {75, 175}}, 0};
    figure[5] = {tangram::PlacePiece(5, 0, {200, 200}), 0};
    figure[6] = {tangram::PlacePiece(6, 0, {-20, 300}), 0};
    store(figure);
    part<QCheckBox>("PorSol")->click();
    const QString folder = publish("fig");
    const QString settings = file(folder, "fig", "js/plexonTangramCFG.js");
    const QString guide = line(settings, "var s1=");
    EXPECT_TRUE(guide.startsWith("var s1=\"0,0 140,0 0,140\";")) << guide.toStdString();
    // gt5 is the square (row 6), gt6 the medium triangle (row 2), gt7 the parallelogram (row 5).
    // The square, stored partly left of the area, is shown moved inside it; the pieces left in
    // the tray belong to no figure and show nowhere. The project keeps what it stored.
    EXPECT_TRUE(guide.contains("var s5=\"0,300 70,300 70,370 0,370\";"));
    // gt2, gt3 and gt4 come from rows 1, 3 and 4, which this figure leaves as the start layout has
    // them.
    EXPECT_TRUE(guide.contains("var s2=\"\";var s3=\"\";var s4=\"\";"));
    EXPECT_EQ(grid().cell(0, 6), QStringLiteral("-20"));
    EXPECT_TRUE(guide.contains("var s6=\"75,75 175,75 75,175\";"));
    EXPECT_TRUE(guide.contains("var s7=\"200,200 200,300 150,350 150,250\";"));
    const QString miniature = line(settings, "var f1=");
    // Miniature corners are halved, then moved right by 405: (140, 0) gives 405 + 70 = 475 and 0.
    EXPECT_TRUE(miniature.startsWith("var f1=\"405,0 475,0 405,70\";"));
    EXPECT_TRUE(miniature.contains("var f6=\"442,37 492,37 442,87\";"));
    // The miniature halves the corners already moved inside the area: 370 gives 185, and x starts
    // at 405 + 0, not at 405 - 10.
    EXPECT_TRUE(miniature.contains("var f5=\"405,150 440,150 440,185 405,185\";"));
    EXPECT_EQ(line(settings, "var testMatrix"), "var testMatrix = new Array(41);");
    const QString matrix = line(settings, "var matrix=[");
    EXPECT_EQ(matrix.count('['), 1 + 41);
    // Each of the 41 rows has 40 commas between its numbers, and 40 more part the rows. The
    // triangle's leg from 0 to 140 covers 15 points at steps of 10, hence fifteen ones before the
    // first zero.
    EXPECT_EQ(matrix.count(','), 41 * 40 + 40);
    EXPECT_TRUE(matrix.startsWith("var matrix=[[1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,0,"));
    // The head names the family of the missing activity font.
    EXPECT_EQ(line(settings, "var fActi="), "var fActi=\"fontActi\";");
    EXPECT_EQ(line(settings, "var successes="),
              "var successes=0; successesMax=1; attempts=0; attemptsMax=" +
                  QString::number(value("MaxIntentos")) + ";");
}

// PorSol stays untouched here, so only the time-out can bring the guide in. It takes both the time
// limit and option 2: either one without the other writes no s1. The matrix is written in every
// case, its first row starting with eight ones for the square's side from 0 to 70.
TEST_F(TangramPublishTest, TheGuideIsWrittenForATimeOutThatShowsTheSolutionAlone)
{
    tangram::TangramFigure figure = tangram::StartLayout();
    figure[6] = {tangram::PlacePiece(6, 0, {0, 0}), 0};
    store(figure);
    // The miniature is on by default, as the test above shows, so one click turns it off.
    part<QCheckBox>("Miniatura")->click();
    const struct
    {
        bool timeLimit;
        int option;
        bool guide;
    } cases[] = {{false, 2, false}, {true, 1, false}, {true, 2, true}};
    for (const auto &c : cases) {
        // Comparing addresses picks out the first case. Later cases publish over the same folder
        // "t", so a yes is queued before publishing.
        if (&c != cases)
            scriptedDialogs().answerYes();
        part<QCheckBox>("PanelTempo")->setChecked(c.timeLimit);
        part<formkit::RadioGroup>("PanelOpcionTempo")->setItemIndex(c.option);
        const QString settings = file(publish("t"), "t", "js/plexonTangramCFG.js");
        EXPECT_EQ(settings.contains("var s1="), c.guide) << c.timeLimit << c.option;
        EXPECT_FALSE(settings.contains("var f1="));
        EXPECT_TRUE(settings.contains("var matrix=[[1,1,1,1,1,1,1,1,0,"));
    }
}

TEST_F(TangramPublishTest, ThePageHoldsThePiecesInTheirColoursAndLoadsHammer)
{
    store([] {
        tangram::TangramFigure figure = tangram::StartLayout();
        figure[0] = {{{0, 0}, {140, 0}, {0, 140}}, 0};
        return figure;
    }());
    // The button's colour keeps red in its lowest byte, so 0x0000FF is written to the page as
    // #FF0000.
    part<formkit::ColorButton>("c_gt")->setButtonColor(0x0000FF);
    part<formkit::ColorButton>("c_gt5")->setButtonColor(0x00FF00);
    const QString one = QString::fromUtf8(testsupport::readAll(publish("one") + "one.htm"));
    // Until CheckColor is clicked all seven pieces take the colour of c_gt, and the green set for
    // gt5 has no effect.
    EXPECT_EQ(one.count("fill:#FF0000\"/>"), 7);
    EXPECT_TRUE(one.contains("<polygon id=\"gt7\" class=\"figure\" points=\"590,320 520,390 "
                             "450,390 520,320\" transform=\"matrix(1 0 0 1 0 0)\""));
    part<QCheckBox>("CheckColor")->click();
    const QString each = QString::fromUtf8(testsupport::readAll(publish("each") + "each.htm"));
    EXPECT_TRUE(each.contains("id=\"gt5\" class=\"figure\" points=\"420,310 490,310 490,380 "
                              "420,380\" transform=\"matrix(1 0 0 1 0 0)\" style=\"stroke:black; "
                              "fill:#00FF00\"/>"));
    // With a colour for each piece, gt5 turns green and the other six show their own #FFFF00; the
    // shared red is no longer used for them.
    EXPECT_EQ(each.count("fill:#FFFF00\"/>"), 6);
    // Positions in the page text stand for the order of the script tags, with hammer between the
    // touch script and the settings.
    EXPECT_LT(each.indexOf("js/jquery.ui.touch-punch.min.js"), each.indexOf("js/hammer.min.js"));
    EXPECT_LT(each.indexOf("js/hammer.min.js"), each.indexOf("js/plexonTangramCFG.js"));
    const QString css = file(m_outside.path() + "/each/", "each", "css/plexonTangram.css");
    EXPECT_TRUE(css.contains("\n.figure{cursor: pointer;}\n#testCanvas{position: absolute;top:-500px;}\n"));
    EXPECT_TRUE(css.contains("#plexonTab{width: 70px;height:320px;"));
}

// Saved, reopened and published again: the same files, byte for byte.
TEST_F(TangramPublishTest, SaveReopenAndPublishAgainGiveTheSameFiles)
{
    m_editor->show();
    design(houseFigure);
    part<QCheckBox>("PorSol")->click();
    // These options are changed so that the comparison also covers settings that the project must
    // bring back, not just the figure.
    part<QCheckBox>("TangraGuia")->click();
    setValue("Transparencia", 3);
    part<QRadioButton>("RadioButton2")->click();
    const QString first = publish("same");
    // The bytes are read now because the second publish writes to the same folder.
    const auto before = testsupport::fileBytesBelow(first);
    const QString project = m_outside.path() + "/same.plx";
    // The answer is queued first, since the save is given no path and asks for one under "Gravar".
    scriptedDialogs().answerFile(project, "Gravar");
    tangram::SaveProjectMedia(*m_editor, QString());
    project::OpenProject(project);
    // Opening the project changes which editor m_editor points to; the fatal check stops the test
    // before a null one is used.
    ASSERT_TRUE(m_editor);
    // SetUp gave this folder to the earlier editor, so it is set again for the reopened one.
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(m_outside.path());
    scriptedDialogs().answerYes();
    // The name must stay "same", because it is part of the paths and file names being compared.
    const QString second = publish("same");
    EXPECT_EQ(testsupport::fileBytesBelow(second), before);
}

} // namespace
