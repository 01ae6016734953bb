// The tangram editor as the author uses it: the options that depend on each
// other, the free mode, the saved flag, the figure designed in the designer
// by mouse and keys, and the project that brings it all back.
#include "formkit/widgets.h"
#include "project/project_opener.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/main_window_fixture.h"
#include "tangram_fixture.h"

#include <QComboBox>
#include <QFile>
#include <QRadioButton>
#include <QRegularExpression>

using testsupport::scriptedDialogs;
using namespace tangramtest;

namespace {

class TangramEditorTest : public TangramFixture
{
protected:
    void SetUp() override
    {
        TangramFixture::SetUp();
        m_editor->show();
    }
    bool enabled(const char *name) { return part<QWidget>(name)->isEnabled(); }
    QRgb previewPixel(int x, int y)
    {
        return part<formkit::ImageView>("Base")->image().pixel(x, y);
    }
};

TEST_F(TangramEditorTest, ANewActivityShowsTheEmptyGridAndStoresTheStartLayout)
{
    EXPECT_EQ(shell::ProjectSaved, 1);
    EXPECT_EQ(grid().cell(0, 0), QStringLiteral("410"));
    EXPECT_EQ(grid().cell(8, 1), QStringLiteral("180"));
    EXPECT_EQ(grid().cell(8, 4), QStringLiteral("180"));
    EXPECT_EQ(grid().cell(6, 0), QString());
    EXPECT_EQ(grid().cell(7, 6), QStringLiteral("220"));
    EXPECT_EQ(previewPixel(0, 0), qRgb(0x80, 0x80, 0x80));
    EXPECT_EQ(previewPixel(395, 5), qRgb(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(part<formkit::ImageView>("Base")->image().size(), QSize(401, 401));
}

// Each click as the author makes it, and the controls it leaves enabled.
TEST_F(TangramEditorTest, OptionsEnableTheirDependentsAndKeepTheirValues)
{
    const struct
    {
        const char *click;
        std::vector<std::pair<const char *, bool>> enabled;
    } steps[] = {
        {nullptr, {{"TangraGuia", false}, {"Transparencia", false}, {"cFondoGuia", false},
                   {"cBordeGuia", false}, {"cFondoExemplo", true}, {"TangraLinea", true},
                   {"cBordeExemplo", false}, {"c_gt", true}, {"c_gt4", false}}},
        {"PorSol", {{"TangraGuia", true}, {"Transparencia", true}, {"cFondoGuia", true},
                    {"cBordeGuia", false}}},
        {"TangraGuia", {{"cBordeGuia", true}}},
        // The guide's outline option keeps its tick while the guide is off.
        {"PorSol", {{"TangraGuia", false}, {"Transparencia", false}, {"cBordeGuia", true}}},
        {"TangraLinea", {{"cBordeExemplo", true}}},
        // No miniature: its outline option is unticked and off.
        {"Miniatura", {{"cFondoExemplo", false}, {"TangraLinea", false}, {"cBordeExemplo", false}}},
        {"CheckColor", {{"c_gt", false}, {"c_gt1", true}, {"c_gt7", true}}},
        {"CheckColor", {{"c_gt", true}, {"c_gt1", false}}},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.click ? step.click : "new");
        if (step.click)
            part<QCheckBox>(step.click)->click();
        for (const auto &[name, on] : step.enabled)
            EXPECT_EQ(enabled(name), on) << name;
    }
    EXPECT_TRUE(checked("TangraGuia"));
    EXPECT_FALSE(checked("TangraLinea"));
}

TEST_F(TangramEditorTest, FreeModeHidesTheFigureAndItsOptionsWithoutLosingThem)
{
    part<QCheckBox>("PorSol")->click();
    setValue("Transparencia", 4);
    const QString stored = grid().cell(0, 3);
    auto *mode = part<formkit::RadioGroup>("TangraRadio");
    shell::ProjectSaved = 1;
    mode->button(0)->click();
    EXPECT_EQ(shell::ProjectSaved, 0);
    for (const char *name : {"Base", "TangraGuia", "TangraLinea", "Min", "GroupBox1"})
        EXPECT_FALSE(part<QWidget>(name)->isVisible()) << name;
    EXPECT_FALSE(enabled("EtiquetaTanCli"));
    mode->button(1)->click();
    for (const char *name : {"Base", "TangraGuia", "Min", "GroupBox1"})
        EXPECT_TRUE(part<QWidget>(name)->isVisible()) << name;
    EXPECT_TRUE(checked("PorSol"));
    EXPECT_EQ(value("Transparencia"), 4);
    EXPECT_EQ(grid().cell(0, 3), stored);
}

// Every change the author makes is unsaved work, the plain ones included.
TEST_F(TangramEditorTest, EveryAuthorChangeMarksTheProjectUnsaved)
{
    const std::pair<const char *, std::function<void()>> changes[] = {
        {"colours per piece", [&] { part<QCheckBox>("CheckColor")->click(); }},
        {"square corners", [&] { part<QAbstractButton>("esquinaRecta")->click(); }},
        {"dot grid", [&] { part<QRadioButton>("RadioButton2")->click(); }},
        {"points", [&] {
             auto *spin = part<QSpinBox>("acertosPuntos");
             spin->setFocus();
             QTest::keyClick(spin, Qt::Key_Up);
         }},
        {"grid colour", [&] {
             scriptedDialogs().answerColor(0x00FFFF);
             part<QAbstractButton>("corRejilla")->click();
         }},
    };
    for (const auto &[what, change] : changes) {
        SCOPED_TRACE(what);
        shell::ProjectSaved = 1;
        change();
        EXPECT_EQ(shell::ProjectSaved, 0);
    }
    // The designer opened and closed with no piece laid changes nothing.
    shell::ProjectSaved = 1;
    inDesigner([](activities::TponTangramW &) {});
    EXPECT_EQ(shell::ProjectSaved, 1);
}

TEST_F(TangramEditorTest, TheDesignerLaysTheFigureAndAcceptWritesGridAndPreview)
{
    design(houseFigure);
    const tangram::TangramFigure &pieces = tangram::TangramPieces();
    const int angles[tangram::PieceCount] = {0, 180, 90, 45, 45, 180, 45};
    for (const Move &move : houseFigure) {
        SCOPED_TRACE(move.piece);
        EXPECT_EQ(pieces[move.piece].angle, angles[move.piece]);
        const QList<QPoint> corners =
            tangram::PlacePiece(move.piece, angles[move.piece], move.target);
        EXPECT_EQ(pieces[move.piece].points, corners);
        for (int k = 0; k < corners.size(); ++k) {
            EXPECT_EQ(grid().cell(2 * k, move.piece), QString::number(corners[k].x()));
            EXPECT_EQ(grid().cell(2 * k + 1, move.piece), QString::number(corners[k].y()));
        }
        EXPECT_EQ(grid().cell(8, move.piece), QString::number(angles[move.piece]));
    }
    // The two large triangles make one yellow square; the area beside it stays white.
    EXPECT_EQ(previewPixel(170, 125), qRgb(0xFF, 0xFF, 0x00));
    EXPECT_EQ(previewPixel(215, 215), qRgb(0xFF, 0xFF, 0x00));
    EXPECT_EQ(previewPixel(255, 145), qRgb(0xFF, 0xFF, 0xFF));
}

// Turning goes through all eight angles and back, each by the right button or
// the space bar, always about the pointer; a press with nothing selected and
// a press on the grid select nothing, even a grid of a piece's colour.
TEST_F(TangramEditorTest, TurnsGoRoundTheEightAnglesAndTheGridNeverPicksAPiece)
{
    scriptedDialogs().answerColor(0x00FFFF);
    part<QAbstractButton>("corRejilla")->click();
    inDesigner([&](activities::TponTangramW &designer) {
        QWidget *base = surface(designer);
        QTest::mousePress(base, Qt::RightButton, {}, {100, 105});
        EXPECT_EQ(designer.selectedPiece(), activities::TponTangramW::NoPiece);
        QTest::mousePress(base, Qt::LeftButton, {}, {100, 105});
        EXPECT_EQ(designer.selectedPiece(), activities::TponTangramW::NoPiece);
        QTest::mouseRelease(base, Qt::LeftButton, {}, {100, 105});

        QTest::mousePress(base, Qt::LeftButton, {}, trayPoint[6]);
        EXPECT_EQ(designer.selectedPiece(), 6);
        QTest::mouseMove(base, {207, 203});
        for (int turn = 1; turn <= 8; ++turn) {
            if (turn % 2)
                QTest::mousePress(base, Qt::RightButton, {}, {207, 203});
            else
                QTest::keyClick(&designer, Qt::Key_Space);
            SCOPED_TRACE(turn);
            EXPECT_EQ(tangram::TangramPieces()[6].angle, turn * 45 % 360);
            EXPECT_EQ(tangram::TangramPieces()[6].points,
                      tangram::PlacePiece(6, turn * 45 % 360, {200, 200}));
        }
        // Dragged on beyond the surface: the anchor follows, below zero too,
        // and the drop brings the piece back whole into the grid's corner.
        QTest::mouseMove(base, {-3, -15});
        EXPECT_EQ(tangram::TangramPieces()[6].points.first(), QPoint(-10, -20));
        QTest::mouseRelease(base, Qt::LeftButton, {}, {-3, -15});
        EXPECT_EQ(tangram::TangramPieces()[6].points, tangram::PlacePiece(6, 0, {0, 0}));
        QTest::keyClick(&designer, Qt::Key_Space);
        EXPECT_EQ(tangram::TangramPieces()[6].angle, 0);
    });
    EXPECT_EQ(grid().cell(0, 6), QStringLiteral("0"));
}

// A piece dropped partly past an edge of the grid, or far beyond the surface,
// comes to rest whole inside the grid (or whole in the tray when dropped right
// of the grid), moved by whole grid steps and kept at its angle.
TEST_F(TangramEditorTest, APieceDroppedPastTheGridsEdgeRestsWholeInsideIt)
{
    const struct
    {
        Move move;
        int angle;
        QPoint anchor; // where the piece rests
    } drops[] = {
        {{1, {205, 105}}, 180, {200, 140}},  // a large triangle's tip 40 past the top
        {{5, {205, 305}}, 0, {200, 250}},    // the parallelogram 50 past the bottom
        {{0, {-35, 385}}, 0, {0, 260}},      // past the left and the bottom
        {{6, {370, 205}}, 0, {330, 200}},    // across the edge between grid and tray
        {{2, {900, -300}}, 0, {480, 0}},     // beyond the surface right of the grid
        {{3, {455, 305}}, 0, {450, 300}},    // in the tray, where it waits unused
        {{4, {300, 200}, 0, 3}, 315, {300, 200}}, // inside: where it was dropped
    };
    inDesigner([&](activities::TponTangramW &designer) {
        for (const auto &drop : drops) {
            SCOPED_TRACE(drop.move.piece);
            layPiece(designer, drop.move);
            EXPECT_EQ(designer.selectedPiece(), activities::TponTangramW::NoPiece);
            const tangram::TangramPiece &piece = tangram::TangramPieces()[drop.move.piece];
            EXPECT_EQ(piece.angle, drop.angle);
            EXPECT_EQ(piece.points, tangram::PlacePiece(drop.move.piece, drop.angle, drop.anchor));
        }
        QTest::mouseClick(designer.find<QAbstractButton>(QStringLiteral("PalabraAceptar")),
                          Qt::LeftButton);
    });
    // The grid and so the project keep the places the pieces rest at.
    EXPECT_EQ(grid().cell(5, 1), QStringLiteral("0"));
    EXPECT_EQ(grid().cell(5, 5), QStringLiteral("400"));
}

TEST_F(TangramEditorTest, SavedAndReopenedTheFigureAndOptionsComeBackAsSaved)
{
    design(houseFigure);
    part<QCheckBox>("PorSol")->click();
    part<QCheckBox>("CheckColor")->click();
    setText("EtiquetaComenzar", "Go on");
    const QString sound = m_outside.path() + "/ok.mp3";
    QFile file(sound);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("ID3");
    file.close();
    setText("felicitacionAudioMP3", sound);
    // A piece left partly outside, at a negative place.
    tangram::TangramPieces()[3] = {tangram::PlacePiece(3, 90, {-20, -30}), 90};
    editor().PaintTangramFigure();
    QStringList cells;
    for (int row = 0; row < tangram::PieceCount; ++row)
        for (int column = 0; column < tangram::GridColumns; ++column)
            cells << grid().cell(column, row);
    const QImage preview = part<formkit::ImageView>("Base")->image();

    const QString project = m_outside.path() + "/figure.plx";
    scriptedDialogs().answerFile(project, "Gravar");
    tangram::SaveProjectMedia(*m_editor, QString());
    EXPECT_EQ(testsupport::archiveEntries(project).filter(QRegularExpression("^(enunciado|#)")),
              (QStringList{"enunciado.rtf", "#tangramSon#ok.mp3"}));
    tangram::TangramPieces() = tangram::StartLayout();
    project::OpenProject(project);
    ASSERT_TRUE(m_editor);
    QStringList back;
    for (int row = 0; row < tangram::PieceCount; ++row)
        for (int column = 0; column < tangram::GridColumns; ++column)
            back << grid().cell(column, row);
    EXPECT_EQ(back, cells);
    EXPECT_EQ(part<formkit::ImageView>("Base")->image(), preview);
    EXPECT_EQ(tangram::TangramPieces()[3].points.first(), QPoint(-20, -30));
    EXPECT_EQ(shell::ProjectSaved, 1);
    EXPECT_EQ(text("EtiquetaComenzar"), QStringLiteral("Go on"));
    EXPECT_TRUE(checked("PorSol"));
    // The restored options come with their dependents, without a handler run.
    EXPECT_TRUE(enabled("Transparencia"));
    EXPECT_TRUE(enabled("c_gt5"));
    EXPECT_FALSE(enabled("c_gt"));
}

} // namespace

namespace {

// The figure as a teacher keeps it through the program's window: designed
// with the mouse and the keys, saved, closed by another activity, opened
// again, looked at in the designer and published.
class TangramThroughMainWindow : public testsupport::MainWindowFixture
{
protected:
    activities::TATangramW &editor()
    {
        auto *shown = qobject_cast<activities::TATangramW *>(m_window->currentEditor());
        EXPECT_TRUE(shown);
        return *shown;
    }
    QStringList cells()
    {
        QStringList all;
        for (int row = 0; row < tangram::PieceCount; ++row)
            for (int column = 0; column < tangram::GridColumns; ++column)
                all << editor().puntosTabla()->cell(column, row);
        return all;
    }
    QImage preview() { return editor().find<formkit::ImageView>(QStringLiteral("Base"))->image(); }
    // Publishes the activity as a folder into folder through the menu; the
    // target figure its page is played against (the settings script).
    QString publishedFigure(const QString &folder)
    {
        QDir().mkpath(outside(folder));
        auto *name = editor().find<QLineEdit>(QStringLiteral("Iniciais"));
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("house"));
        editor()
            .find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))
            ->setText(outside(folder));
        testsupport::DialogScript script;
        choose("PubAct");
        EXPECT_EQ(script->texts(testsupport::Ask::Error), QStringList());
        return QString::fromUtf8(testsupport::readAll(
            outside(folder + QStringLiteral("/house/house_resources/js/plexonTangramCFG.js"))));
    }
    // A double click on the preview, work done in the designer, then its ✔.
    void inDesigner(const std::function<void(activities::TponTangramW &)> &work)
    {
        testsupport::DialogScript script;
        script->answerModal([&](QDialog &dialog) {
            dialog.show();
            auto *designer = dialog.findChild<activities::TponTangramW *>();
            EXPECT_TRUE(designer);
            if (designer) {
                work(*designer);
                QTest::mouseClick(designer->find<QAbstractButton>(QStringLiteral("PalabraAceptar")),
                                  Qt::LeftButton);
            }
            return int(QDialog::Accepted);
        });
        QTest::mouseDClick(editor().find<QWidget>(QStringLiteral("Base")), Qt::LeftButton, {},
                           QPoint(200, 200));
        QCoreApplication::processEvents();
    }
};

TEST_F(TangramThroughMainWindow, AReopenedFigureIsShownKeptByTheDesignerAndPublished)
{
    choose("MTangram");
    inDesigner([](activities::TponTangramW &designer) {
        for (const Move &move : houseFigure)
            layPiece(designer, move);
    });
    const QStringList designed = cells();
    const QImage drawn = preview();
    ASSERT_NE(designed.first(), QStringLiteral("410")) << "the first piece left the tray";
    const QString before = publishedFigure(QStringLiteral("before"));
    ASSERT_FALSE(before.isEmpty());
    const QString project = outside(QStringLiteral("house.plx"));
    saveAs(project);
    ASSERT_EQ(shell::ProjectSaved, 1);

    reopenAfter("Sopa", project);
    EXPECT_EQ(cells(), designed);
    EXPECT_EQ(preview(), drawn) << "the reopened editor draws the saved figure";
    // The designer opens with the pieces where they were laid: its ✔ keeps them.
    QList<QPoint> firstPoints;
    inDesigner([&](activities::TponTangramW &) {
        for (const tangram::TangramPiece &piece : tangram::TangramPieces())
            firstPoints << piece.points.first();
    });
    EXPECT_EQ(firstPoints.first(), QPoint(designed[0].toInt(), designed[1].toInt()));
    EXPECT_EQ(cells(), designed);
    EXPECT_EQ(preview(), drawn);

    EXPECT_EQ(publishedFigure(QStringLiteral("after")), before)
        << "the page's target figure is the designed one";
}

} // namespace
