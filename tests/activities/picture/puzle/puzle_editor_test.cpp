// The puzzle editor: the two kind boxes, the grid drawn over the preview, the
// square board of the sliding kind, and the working copies that keep names of
// their own.
#include "puzle_fixture.h"
#include "shell/media.h"

#include <tuple>
#include <vector>

using testsupport::scriptedDialogs;

namespace {

class PuzleEditorTest : public puzletest::PuzleFixture
{
protected:
    void click(const char *box)
    {
        part<QCheckBox>(box)->click();
    }
    QImage preview() { return part<formkit::ImageView>("ImaMuestra")->image(); }
    // Whether the preview has a grid line through the point.
    static bool dark(const QImage &image, int x, int y)
    {
        const QColor colour = image.pixelColor(x, y);
        return colour.red() + colour.green() + colour.blue() < 60;
    }
};

TEST_F(PuzleEditorTest, ANewEditorIsASwapPuzzleOfThreeByThreeWithAPlaceholder)
{
    EXPECT_TRUE(checked("Puzle1"));
    EXPECT_FALSE(checked("Puzle2"));
    EXPECT_EQ(std::make_tuple(value("columnas"), value("filas"), value("anchoIma1"),
                              value("altoIma1"), value("segu")),
              std::make_tuple(3, 3, 600, 400, 3));
    EXPECT_EQ(part<formkit::RadioGroup>("SimeSol")->itemIndex(), 1);
    EXPECT_TRUE(checked("dobleClic"));
    EXPECT_EQ(value("Transparencia"), 7);
    // The placeholder: white with the frame colour on its diagonal.
    const QImage placeholder = preview();
    ASSERT_EQ(placeholder.size(), QSize(240, 240));
    EXPECT_EQ(placeholder.pixelColor(60, 30), QColor(Qt::white));
    EXPECT_EQ(placeholder.pixelColor(120, 120), QColor(204, 204, 153));
    // The picture editors' names of the clear and font buttons.
    EXPECT_TRUE(m_editor->find<QWidget>("SpeedButton9"));
    EXPECT_TRUE(m_editor->find<QWidget>("SpeedButton20"));
    EXPECT_FALSE(m_editor->find<QWidget>("SpeedButton21"));
}

// Whatever the author clicks, exactly one kind is checked, and the rows show
// in the swap kind only.
TEST_F(PuzleEditorTest, ExactlyOneKindAfterAnyClicks)
{
    const struct
    {
        std::vector<const char *> clicks;
        bool sliding;
    } cases[] = {
        {{"Puzle2"}, true},
        {{"Puzle1"}, true},
        {{"Puzle2", "Puzle2"}, false},
        {{"Puzle2", "Puzle1"}, false},
        {{"Puzle1", "Puzle1", "Puzle2"}, true},
        {{"Puzle2", "Puzle1", "Puzle1"}, true},
    };
    for (const auto &c : cases) {
        part<QCheckBox>("Puzle1")->setChecked(true);
        part<QCheckBox>("Puzle2")->setChecked(false);
        part<QWidget>("filas")->show();
        std::string trace;
        for (const char *box : c.clicks) {
            click(box);
            trace += std::string(box) + " ";
            EXPECT_NE(checked("Puzle1"), checked("Puzle2")) << trace;
        }
        EXPECT_EQ(checked("Puzle2"), c.sliding) << trace;
        EXPECT_EQ(part<QWidget>("filas")->isHidden(), c.sliding) << trace;
        EXPECT_EQ(part<QWidget>("LabelFilas")->isHidden(), c.sliding) << trace;
    }
}

TEST_F(PuzleEditorTest, TheSlidingKindMakesTheGridSquareOnceThereIsAPicture)
{
    // Without a picture only the boxes change.
    setValue("columnas", 2);
    click("Puzle2");
    EXPECT_EQ(std::make_pair(value("columnas"), value("filas")), std::make_pair(2, 3));

    choose(picture("wide.png", 480, 320));
    EXPECT_EQ(std::make_pair(value("columnas"), value("filas")), std::make_pair(3, 3));
    setValue("columnas", 5);
    EXPECT_EQ(value("filas"), 5);
    // Back to the swap kind the rows keep what the sliding kind gave them.
    click("Puzle1");
    EXPECT_EQ(value("filas"), 5);
    EXPECT_FALSE(part<QWidget>("filas")->isHidden());
}

// A 7 x 3 grid over a 240 x 160 preview: cells of 34 x 53, the remainder
// strip at the right and bottom left outside the lines.
TEST_F(PuzleEditorTest, GridLinesFallOnTheCellsOfThePreview)
{
    choose(picture("wide.png", 600, 400));
    setValue("columnas", 7);
    setValue("filas", 3);
    const QImage grid = preview();
    ASSERT_EQ(grid.size(), QSize(240, 160));
    for (int i = 1; i < 7; ++i)
        EXPECT_TRUE(dark(grid, 34 * i, 80)) << i;
    for (int j = 1; j < 3; ++j)
        EXPECT_TRUE(dark(grid, 17, 53 * j)) << j;
    EXPECT_FALSE(dark(grid, 34 * 7, 80));
    EXPECT_FALSE(dark(grid, 17, 53 * 3));
    // Redrawing never piles lines up: one column less leaves no old line.
    setValue("columnas", 6);
    EXPECT_FALSE(dark(preview(), 34, 80));
    EXPECT_TRUE(dark(preview(), 40, 80));
}

// The working copy follows the largest size at once; the preview keeps its
// own file and size; a picture named like a piece file is never overwritten
// by the pieces the working folder receives.
TEST_F(PuzleEditorTest, WorkingCopiesHaveNamesOfTheirOwn)
{
    choose(picture("piece1_1.jpg", 600, 400));
    EXPECT_EQ(editor().WorkingPicture().size(), QSize(600, 400));
    const QString previewPath = editor().PreviewPicturePath();
    EXPECT_NE(QFileInfo(previewPath).fileName(), "piece1_1.jpg");
    setValue("anchoIma1", 300);
    EXPECT_EQ(editor().WorkingPicture().size(), QSize(300, 200));
    // Files the working folder holds under the picture's own name change nothing.
    QImage red(50, 50, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(m_program.path() + "Temp/piece1_1.jpg"));
    editor().DrawPuzzleGrid();
    EXPECT_EQ(preview().size(), QSize(240, 160));
    EXPECT_EQ(QImage(previewPath).size(), QSize(240, 160));
}

// Choosing marks the project unsaved; a cancelled choice changes nothing; a
// second picture of the same name from elsewhere gets a copy of its own.
TEST_F(PuzleEditorTest, ChoosingAPicture)
{
    scriptedDialogs().cancelFile("AbreJpgPng");
    editor().PanelPaso1Click();
    EXPECT_EQ(text("LGrafico"), "");
    EXPECT_EQ(shell::ProjectSaved, 1);

    choose(picture("a/cat.png", 100, 100));
    const QString first = text("LGrafico");
    EXPECT_TRUE(first.startsWith(shell::PickedMediaFolder()));
    EXPECT_EQ(shell::ProjectSaved, 0);
    choose(picture("b/cat.png", 120, 100));
    EXPECT_NE(text("LGrafico"), first);
    EXPECT_EQ(QImage(first).size(), QSize(100, 100));
}

} // namespace
