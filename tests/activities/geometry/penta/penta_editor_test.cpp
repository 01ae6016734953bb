// The pentomino editor as the author uses it: the board designer driven by the
// mouse (stock, drag, snap, turn, mirror, give back, remove), the counts, the
// options that depend on each other, the saved flag, and the project that
// brings the figure back.
#include "formkit/widgets.h"
#include "penta_fixture.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSpinBox>

using testsupport::scriptedDialogs;
using namespace pentatest;

namespace {

class PentaEditorTest : public PentaFixture
{
protected:
    void SetUp() override
    {
        PentaFixture::SetUp();
        m_editor->show();
    }
    QRgb boardPixel(int x, int y) { return part<formkit::ImageView>("Base")->image().pixel(x, y); }
    QStringList pieceRow(int number, int type, const penta::Matrix &m, int left, int top)
    {
        QStringList cells{QString::number(number), QString::number(type)};
        for (int k = 0; k < 25; ++k)
            cells << QString::number(m[k / 5][k % 5]);
        cells << QString::number(left) << QString::number(top) << QString();
        return cells;
    }
};

TEST_F(PentaEditorTest, ANewActivityShowsTheEmptyBoardCountsNothingAndStaysSaved)
{
    EXPECT_EQ(shell::ProjectSaved, 1);
    for (int k = 1; k <= penta::TypeCount; ++k)
        EXPECT_EQ(count(k), 0) << k;
    EXPECT_EQ(part<formkit::ImageView>("Base")->image().size(), QSize(401, 401));
    EXPECT_EQ(boardPixel(0, 10), qRgb(0x80, 0x80, 0x80));
    EXPECT_EQ(boardPixel(10, 10), qRgb(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(penta::PentaSolutionGrid()[0][0], QStringLiteral("N"));
}

// Counts 2, 8 and 12 raised; a press on an empty type adds nothing; a piece
// taken, dragged, snapped, turned; one dropped off the right edge goes back;
// one near the edge stays whole on the board; one removed by its tool.
TEST_F(PentaEditorTest, TheDesignerLaysPiecesFromTheStockAndAcceptRecounts)
{
    setCounts({{2, 2}, {8, 1}, {12, 1}});
    inDesigner([&](activities::TponPentaW &designer) {
        EXPECT_EQ(stockText(designer, 2), QStringLiteral("2"));
        EXPECT_FALSE(designer.find<QLabel>(QStringLiteral("N5"))->isVisible());
        pressStock(designer, 5, {490, 160});
        pressStock(designer, 2, {480, 60}); // white between the squares
        pressStock(designer, 2, {200, 200}); // the board
        EXPECT_EQ(table().cell(0, 0), QString());

        pressStock(designer, 2);
        EXPECT_EQ(row(0), pieceRow(0, 2, penta::BaseMatrix(2), 0, 32));
        EXPECT_EQ(designer.pieceImage(0)->geometry(), QRect(0, 32, 80, 40));
        EXPECT_EQ(stockText(designer, 2), QStringLiteral("1"));
        EXPECT_TRUE(designer.selectedPiece().isEmpty());

        // 47 right, 75 down: a quarter cell back, three quarters on.
        drag(designer, 0, {47, 75});
        EXPECT_EQ(designer.pieceImage(0)->pos(), QPoint(40, 112));
        EXPECT_EQ(table().cell(27, 0), QStringLiteral("40"));
        EXPECT_EQ(table().cell(28, 0), QStringLiteral("112"));
        EXPECT_EQ(designer.selectedPiece(), QStringLiteral("pez0"));
        tool(designer, "brotar");
        EXPECT_EQ(row(0), pieceRow(0, 2, penta::Rotated(penta::BaseMatrix(2)), 40, 112));
        EXPECT_EQ(designer.pieceImage(0)->geometry(), QRect(40, 112, 40, 80));

        // Off the right edge: back to the stock, its number free again.
        pressStock(designer, 8);
        EXPECT_EQ(table().cell(0, 1), QStringLiteral("1"));
        drag(designer, 1, {392, 20});
        EXPECT_EQ(table().cell(0, 1), QString());
        EXPECT_FALSE(designer.pieceImage(1));
        EXPECT_EQ(stockText(designer, 8), QStringLiteral("1"));
        EXPECT_TRUE(designer.selectedPiece().isEmpty());

        // Near the right edge: all five squares stay on the board.
        pressStock(designer, 8);
        drag(designer, 1, {372, 0});
        EXPECT_EQ(table().cell(27, 1), QStringLiteral("340"));
        tool(designer, "bhorizontal");
        EXPECT_EQ(row(1), pieceRow(1, 8, penta::MirroredLeftRight(penta::BaseMatrix(8)), 340, 32));
        // Left of the board: onto its left edge.
        pressStock(designer, 12);
        drag(designer, 2, {-30, 200});
        EXPECT_EQ(table().cell(27, 2), QStringLiteral("0"));
        EXPECT_EQ(table().cell(28, 2), QStringLiteral("232"));
        tool(designer, "bvertical1");
        EXPECT_EQ(table().cell(0, 2), QString());
        EXPECT_EQ(stockText(designer, 12), QStringLiteral("1"));
        // With nothing selected the tools change nothing.
        const QStringList before = row(0);
        tool(designer, "brotar");
        EXPECT_EQ(row(0), before);
        accept(designer);
    });
    EXPECT_EQ(count(2), 1);
    EXPECT_EQ(count(8), 1);
    EXPECT_EQ(count(12), 0);
    const penta::SolutionGrid &grid = penta::PentaSolutionGrid();
    // The turned L at (2, 4): two across at the top, then down its right column.
    EXPECT_EQ(grid[2][4], QStringLiteral("0"));
    EXPECT_EQ(grid[3][4], QStringLiteral("0"));
    EXPECT_EQ(grid[3][7], QStringLiteral("0"));
    EXPECT_EQ(grid[2][5], QStringLiteral("N"));
    // The cross at the right edge, mirrored into its frame's right.
    EXPECT_EQ(grid[18][0], QStringLiteral("1"));
    EXPECT_EQ(grid[19][1], QStringLiteral("1"));
    EXPECT_EQ(grid[17][0], QStringLiteral("N"));
    EXPECT_EQ(shell::ProjectSaved, 0);
}

TEST_F(PentaEditorTest, PlacementNumbersReuseTheLargestFreeOne)
{
    setCounts({{1, 3}, {2, 1}});
    inDesigner([&](activities::TponPentaW &designer) {
        for (int k = 0; k < 3; ++k)
            pressStock(designer, 1);
        EXPECT_EQ(stockText(designer, 1), QStringLiteral("0"));
        EXPECT_FALSE(designer.find<QLabel>(QStringLiteral("N1"))->isVisible());
        pressStock(designer, 1);
        EXPECT_EQ(table().cell(0, 3), QString());
        drag(designer, 2, {400, 0});
        pressStock(designer, 1);
        EXPECT_EQ(table().cell(0, 2), QStringLiteral("2"));
        drag(designer, 0, {0, 400});
        EXPECT_EQ(table().cell(0, 0), QStringLiteral("1"));
        pressStock(designer, 2);
        EXPECT_EQ(table().cell(0, 2), QStringLiteral("3"));
        accept(designer);
    });
}

// The stock counts what is left: pieces already placed lower it when the designer opens.
TEST_F(PentaEditorTest, ReopeningTheDesignerShowsThePlacedPiecesAndTheirStock)
{
    designFigure();
    EXPECT_EQ(count(2), 2);
    setValue("nump2", 3);
    inDesigner([&](activities::TponPentaW &designer) {
        EXPECT_EQ(stockText(designer, 2), QStringLiteral("1"));
        EXPECT_FALSE(designer.find<QLabel>(QStringLiteral("N8"))->isVisible());
        for (int number = 0; number < 5; ++number)
            EXPECT_TRUE(designer.pieceImage(number)) << number;
        EXPECT_EQ(designer.pieceImage(1)->pos(), QPoint(80, 72));
        accept(designer);
    });
    EXPECT_EQ(count(2), 2);
}

TEST_F(PentaEditorTest, OptionsEnableTheirDependentsAndFreeModeHidesTheFigure)
{
    const struct
    {
        const char *click;
        std::vector<std::pair<const char *, bool>> enabled;
    } steps[] = {
        {nullptr, {{"TangraGuia", false}, {"Transparencia", false}, {"cFondoGuia", false},
                   {"cBordeGuia", false}, {"cBordeExemplo", false}, {"corp1", false},
                   {"cFondoExemplo", true}}},
        {"PorSol", {{"TangraGuia", true}, {"Transparencia", true}, {"cFondoGuia", true}}},
        {"TangraGuia", {{"cBordeGuia", true}}},
        {"TangraLinea", {{"cBordeExemplo", true}}},
        {"CheckBox1", {{"corp1", true}, {"corp12", true}}},
        // The miniature's own options stay as they are without it.
        {"Miniatura", {{"cFondoExemplo", true}, {"TangraLinea", true}}},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.click ? step.click : "new");
        if (step.click)
            part<QCheckBox>(step.click)->click();
        for (const auto &[name, on] : step.enabled)
            EXPECT_EQ(part<QWidget>(name)->isEnabled(), on) << name;
    }
    auto *mode = part<formkit::RadioGroup>("TangraRadio");
    mode->button(0)->click();
    for (const char *name : {"Base", "Min", "GroupBox3", "Label7", "EtiquetaTanCli"})
        EXPECT_FALSE(part<QWidget>(name)->isVisible()) << name;
    mode->button(1)->click();
    EXPECT_TRUE(part<QWidget>("Base")->isVisible());
}

// A repaint follows the grid's look at once; the piece colours wait for the next.
TEST_F(PentaEditorTest, GridChangesRepaintAndPieceColoursDoNot)
{
    designFigure();
    const QRgb piece = boardPixel(2 * 20 + 10, 2 * 20 + 10);
    EXPECT_EQ(piece, qRgb(0xFF, 0x80, 0x00));
    scriptedDialogs().answerColor(0x0000FF);
    part<QAbstractButton>("corRejilla")->click();
    EXPECT_EQ(boardPixel(0, 10), qRgb(0xFF, 0x00, 0x00));
    part<QCheckBox>("CheckBox1")->click();
    scriptedDialogs().answerColor(0x00FF00);
    part<QAbstractButton>("corp2")->click();
    EXPECT_EQ(boardPixel(2 * 20 + 10, 2 * 20 + 10), piece);
    part<QRadioButton>("RadioButton2")->click();
    EXPECT_EQ(boardPixel(2 * 20 + 10, 2 * 20 + 10), qRgb(0x00, 0xFF, 0x00));
    // Dots: nothing between the crossings.
    EXPECT_EQ(boardPixel(0, 10), qRgb(0xFF, 0xFF, 0xFF));
}

// Every change the author makes is unsaved work; showing and repainting are not.
TEST_F(PentaEditorTest, AuthorChangesMarkUnsavedAndRepaintsDoNot)
{
    const std::pair<const char *, std::function<void()>> changes[] = {
        {"count", [&] {
             auto *spin = part<QSpinBox>("nump3");
             spin->setFocus();
             QTest::keyClick(spin, Qt::Key_Up);
         }},
        {"one colour", [&] { part<QCheckBox>("CheckBox1")->click(); }},
        {"below", [&] { part<QRadioButton>("posAbaixo")->click(); }},
        {"guide", [&] { part<QCheckBox>("PorSol")->click(); }},
        {"mode", [&] { part<formkit::RadioGroup>("TangraRadio")->button(0)->click(); }},
    };
    for (const auto &[what, change] : changes) {
        SCOPED_TRACE(what);
        shell::ProjectSaved = 1;
        change();
        EXPECT_EQ(shell::ProjectSaved, 0);
    }
    // The designer opened and closed with no piece laid changes nothing.
    shell::ProjectSaved = 1;
    inDesigner([](activities::TponPentaW &) {});
    EXPECT_EQ(shell::ProjectSaved, 1);
    shell::ProjectSaved = 1;
    editor().PaintPentaBoard();
    EXPECT_EQ(shell::ProjectSaved, 1);
}

// Free covering keeps the author's counts through every repaint and a reopening.
TEST_F(PentaEditorTest, FreeModeKeepsTheChosenCounts)
{
    designFigure();
    part<formkit::RadioGroup>("TangraRadio")->button(0)->click();
    setCounts({{4, 3}, {7, 1}});
    setValue("anchoLinea", 2);
    editor().PaintPentaBoard();
    EXPECT_EQ(count(4), 3);
    EXPECT_EQ(count(2), 0);
    const QString project = outside("free.plx");
    scriptedDialogs().answerFile(project, "Gravar");
    penta::SaveProjectMedia(*m_editor, QString());
    ASSERT_TRUE(reopenWithSameValues(project));
    EXPECT_EQ(count(4), 3);
    EXPECT_EQ(row(0)[1], QStringLiteral("2"));
}

TEST_F(PentaEditorTest, SavedAndReopenedTheFigureComesBackAndClosesWithoutAsking)
{
    designFigure();
    part<QCheckBox>("PorSol")->click();
    setValue("NumCol", 24);
    setValue("tamCela", 30);
    const QString sound = file("ok.mp3", "ID3");
    setText("felicitacionAudioMP3", sound);
    std::vector<QStringList> rows;
    for (int r = 0; r < 5; ++r)
        rows.push_back(row(r));
    const QString project = outside("figure.plx");
    scriptedDialogs().answerFile(project, "Gravar");
    penta::SaveProjectMedia(*m_editor, QString());
    ASSERT_TRUE(reopenWithSameValues(project, {"felicitacionAudioMP3"}));
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(row(r), rows[r]) << r;
    EXPECT_EQ(row(5)[0], QString());
    EXPECT_TRUE(text("felicitacionAudioMP3").endsWith("/pentaSon/ok.mp3"));
    EXPECT_EQ(count(2), 2);
    EXPECT_EQ(shell::ProjectSaved, 1);
}

} // namespace
