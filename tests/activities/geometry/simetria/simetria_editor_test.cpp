// The symmetry editor and its drawing dialog as an author uses them: the
// pictures of a new activity, drawing with each tool and colour, releases
// outside the cells, cancel and accept, the twelfth colour refused, the
// transformation choices repainting, and the saved flag through all of it.
#include "shell/globals.h"
#include "shell/language.h"
#include "simetria_fixture.h"

using testsupport::scriptedDialogs;
using namespace simetriatest;

namespace {

class SimetriaEditorTest : public SimetriaFixture
{
protected:
    void SetUp() override
    {
        SimetriaFixture::SetUp();
        m_editor->show();
        shell::ProjectSaved = 1;
    }
    QImage picture(const char *name) { return part<formkit::ImageView>(name)->image(); }
};

TEST_F(SimetriaEditorTest, ANewActivityShowsTwoEmptyGridsWithoutACross)
{
    const QImage blank = simetria::FigurePicture(simetria::Figure::blank(), false);
    EXPECT_EQ(picture("Base"), blank);
    EXPECT_EQ(picture("BaseSimetria"), blank);
    EXPECT_EQ(simetria::ComputeSolutionFigure(*m_editor), simetria::Figure::blank());
    EXPECT_EQ(part<formkit::RadioGroup>("TipoSimetria")->itemIndex(), 0);
    EXPECT_EQ(part<QComboBox>("Grados")->currentText(), "90");
    EXPECT_EQ(shell::ProjectSaved, 1);
}

TEST_F(SimetriaEditorTest, ToolsAndColoursWriteCodeAndColourTextIntoTheGrids)
{
    inDialog([&](activities::TPonSimetriasW &dialog) {
        // As the dialog opens: the whole square in red.
        drawCell(dialog, 3, 4);
        // Blue chosen with the eraser current leaves the eraser; the triangle takes blue.
        tool(dialog, "SpeedButton7");
        const QImage eraser = dialog.find<formkit::ImageView>("visor")->image();
        colourFor(dialog, 0, 0, 255);
        EXPECT_EQ(dialog.find<formkit::ImageView>("visor")->image(), eraser);
        tool(dialog, "SpeedButton2");
        EXPECT_EQ(dialog.find<formkit::ImageView>("visor")->image().pixelColor(30, 30),
                  QColor(0, 0, 255));
        drawCell(dialog, 5, 1);
        // Erasing an empty cell writes the empty cell again.
        tool(dialog, "SpeedButton7");
        drawCell(dialog, 8, 8);
        // The last one drawn wins, with its own colour.
        colourFor(dialog, 0xAB, 0xCD, 0xEF);
        tool(dialog, "SpeedButton5");
        drawCell(dialog, 3, 4);
        // The dialog's grid shows the drawing as the editor's grids hold it.
        EXPECT_EQ(dialog.find<formkit::ImageView>("Base")->image(),
                  simetria::FigurePicture(simetria::ModelFigure(*m_editor), false));
        accept(dialog);
    });
    EXPECT_EQ(code(3, 4), "T4");
    EXPECT_EQ(colour(3, 4), "171/205/239");
    EXPECT_EQ(code(5, 1), "T1");
    EXPECT_EQ(colour(5, 1), "0/0/255");
    EXPECT_EQ(code(8, 8), "0");
    EXPECT_EQ(colour(8, 8), "255/255/255");
}

TEST_F(SimetriaEditorTest, ReleasesOutsideTheTenCellsDrawNothing)
{
    inDialog([&](activities::TPonSimetriasW &dialog) {
        const std::pair<QPoint, QPoint> releases[] = {
            {{0, 0}, {0, 0}}, {{249, 249}, {9, 9}}, {{250, 10}, {-1, -1}}, {{10, 250}, {-1, -1}},
            {{-3, 10}, {-1, -1}}, {{10, -24}, {-1, -1}}, {{124, 26}, {4, 1}}};
        for (const auto &[at, cell] : releases) {
            const simetria::Figure before = simetria::ModelFigure(*m_editor);
            dialog.BaseMouseUp(at);
            simetria::Figure expected = before;
            if (cell.x() >= 0) {
                expected.codes[cell.x()][cell.y()] = "C";
                expected.colours[cell.x()][cell.y()] = "255/0/0";
            }
            EXPECT_EQ(simetria::ModelFigure(*m_editor), expected) << at.x() << "," << at.y();
        }
        accept(dialog);
    });
}

TEST_F(SimetriaEditorTest, CancelRestoresTheDrawingTheDialogOpenedWith)
{
    draw({{1, 1, "C", 0, 128, 0}});
    shell::ProjectSaved = 1;
    const simetria::Figure opened = simetria::ModelFigure(*m_editor);
    const QImage base = picture("Base"), solution = picture("BaseSimetria");
    inDialog([&](activities::TPonSimetriasW &dialog) {
        drawCell(dialog, 2, 2);
        // The colour dialog takes the focus and gives it back in between.
        colourFor(dialog, 0, 0, 255);
        tool(dialog, "SpeedButton3");
        drawCell(dialog, 4, 4);
        tool(dialog, "SpeedButton7");
        drawCell(dialog, 1, 1);
        EXPECT_NE(simetria::ModelFigure(*m_editor), opened);
        tool(dialog, "PalabraCancelar");
    });
    EXPECT_EQ(simetria::ModelFigure(*m_editor), opened);
    EXPECT_EQ(picture("Base"), base);
    EXPECT_EQ(picture("BaseSimetria"), solution);
    EXPECT_EQ(shell::ProjectSaved, 1);
}

TEST_F(SimetriaEditorTest, AcceptRepaintsBothPicturesFromEitherPictureAndMarksUnsaved)
{
    // Each picture draws a cell of its own: drawing one already drawn would change nothing.
    for (const auto &[picture, row] : {std::pair{"Base", 3}, std::pair{"BaseSimetria", 5}}) {
        SCOPED_TRACE(picture);
        shell::ProjectSaved = 1;
        inDialog(
            [&](activities::TPonSimetriasW &dialog) {
                tool(dialog, "SpeedButton2");
                drawCell(dialog, 2, row);
                accept(dialog);
            },
            picture);
        EXPECT_EQ(shell::ProjectSaved, 0);
    }
    const simetria::Figure model = simetria::ModelFigure(*m_editor);
    EXPECT_EQ(picture("Base"), simetria::FigurePicture(model, false));
    // Reflected: the red triangle's right angle now at the bottom left, in column 7.
    EXPECT_EQ(picture("BaseSimetria"),
              simetria::FigurePicture(simetria::SolutionFigure(model, simetria::Transformation::Reflection), false));
    EXPECT_EQ(picture("BaseSimetria").pixelColor(7 * 25 + 5, 3 * 25 + 20), QColor(255, 0, 0));
}

TEST_F(SimetriaEditorTest, ATwelfthColourIsRefusedAndTheCellKeepsWhatItHeld)
{
    inDialog([&](activities::TPonSimetriasW &dialog) {
        for (int k = 0; k < 11; ++k) {
            colourFor(dialog, 10 * k, 0, 0);
            drawCell(dialog, k % 10, k / 10);
        }
        scriptedDialogs().clearAsked();
        colourFor(dialog, 0, 0, 99);
        drawCell(dialog, 5, 5);
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error),
                  QStringList{shell::UiText("SimetriaCores").arg(11)});
        // Over the only cell of a colour the drawing keeps eleven: allowed.
        drawCell(dialog, 3, 0);
        accept(dialog);
    });
    EXPECT_EQ(code(5, 5), "0");
    EXPECT_EQ(colour(3, 0), "0/0/99");
    EXPECT_EQ(simetria::Palette(simetria::ModelFigure(*m_editor)).size(), 11);
}

TEST_F(SimetriaEditorTest, TheTransformationChoicesRepaintWithTheCrossForARotation)
{
    draw({{0, 0, "C", 255, 0, 0}});
    auto shows = [&](int c, int r) {
        return picture("BaseSimetria").pixelColor(25 * c + 12, 25 * r + 12) == QColor(255, 0, 0);
    };
    const struct
    {
        int type, degrees;
        int c, r;
        bool cross;
    } choices[] = {{2, 0, 9, 0, true}, {2, 1, 9, 9, true}, {2, 2, 0, 9, true},
                   {1, 0, 0, 0, false}, {0, 0, 9, 0, false}};
    for (const auto &choice : choices) {
        shell::ProjectSaved = 1;
        transform(choice.type, choice.degrees);
        EXPECT_TRUE(shows(choice.c, choice.r)) << choice.type << "/" << choice.degrees;
        const bool cross = picture("Base").pixelColor(125, 60) == QColor(Qt::black);
        EXPECT_EQ(cross, choice.cross);
        EXPECT_EQ(picture("BaseSimetria").pixelColor(60, 125) == QColor(Qt::black), choice.cross);
        EXPECT_EQ(shell::ProjectSaved, 0);
    }
}

TEST_F(SimetriaEditorTest, ADrawingSavedAndReopenedKeepsBothGridsAndOpensSaved)
{
    draw(SampleDrawing());
    transform(2, 2);
    part<QCheckBox>("haiRejilla")->click();
    const QString project = outside("drawing.plx");
    scriptedDialogs().answerFile(project, "Gravar");
    simetria::SaveProjectMedia(*m_editor, QString());
    const simetria::Figure model = simetria::ModelFigure(*m_editor);
    ASSERT_TRUE(reopenWithSameValues(project));
    EXPECT_EQ(simetria::ModelFigure(*m_editor), model);
    EXPECT_EQ(simetria::TransformationOf(*m_editor), simetria::Transformation::Rotation270);
    // Shown with its pictures repainted, the opened project is still saved.
    EXPECT_TRUE(m_editor->isVisible());
    EXPECT_EQ(part<formkit::ImageView>("BaseSimetria")->image(),
              simetria::FigurePicture(simetria::ComputeSolutionFigure(*m_editor), true));
    EXPECT_EQ(shell::ProjectSaved, 1);
}

} // namespace
