// Publishes the tangram pages that the browser tests play into the web pages
// folder. "rebuild" (the figure of all seven pieces designed in the designer,
// three attempts, 10 points, 2 taken a failure, with a miniature) and
// "limit" (one attempt) carry "figure.json", the designed corners of each
// page piece; "free" is composed freely; "guide" shows the guide at 7 tenths
// and the solution at a time-out of 10 seconds; "parity0" to "parity7" lay
// every piece at every angle; "edge" and "earlier" have pieces laid past the
// area's edges; the SCORM and Moodle packages are unpacked as a platform
// serves them; "touch" is a new user's figure saved, reopened and published.
#include "activities/geometry/tangram/tangram_page.h"
#include "project/project_opener.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/play_messages.h"
#include "tangram_fixture.h"

#include <QJsonArray>
#include <QRadioButton>
#include <QJsonDocument>
#include <QJsonObject>

using testsupport::scriptedDialogs;
using testsupport::unpack;
using namespace tangramtest;

namespace {

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("tangram/");

// The figure's row of each page piece gt1 to gt7.
const int rowOfPiece[tangram::PieceCount] = {0, 1, 3, 4, 6, 2, 5};

class TangramPagesTest : public TangramFixture
{
protected:
    void SetUp() override
    {
        TangramFixture::SetUp();
        ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
        m_editor->show();
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
        testsupport::SetPlayMessages(*m_editor);
        setValue("MaxIntentos", 3);
        setValue("TempoMensaxe", 2);
        setValue("acertosPuntos", 10);
        setValue("quitaPun", 2);
        part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText("Build the house");
    }
    void publish(const QString &name)
    {
        setText("Iniciais", name);
        EXPECT_TRUE(tangram::GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
        EXPECT_TRUE(QFile::exists(Pages + name + "/" + name + ".htm"));
    }
    // The designed corners of each page piece, for the test to rebuild.
    void writeFigure(const QString &name)
    {
        const tangram::TangramFigure figure = tangram::FigureFromGrid(grid());
        QJsonObject pieces;
        for (int k = 0; k < tangram::PieceCount; ++k) {
            QJsonArray corners;
            for (const QPoint &p : figure[rowOfPiece[k]].points)
                corners.append(QJsonArray{p.x(), p.y()});
            pieces.insert(QStringLiteral("gt%1").arg(k + 1), corners);
        }
        ASSERT_TRUE(testsupport::writeFile(Pages + name + "/figure.json",
                                           QJsonDocument(pieces).toJson()));
    }
    void publishPackage(const QString &mode, const QString &zip)
    {
        scriptedDialogs().answerFile(zip, QStringLiteral("GardaZIP"));
        EXPECT_TRUE(tangram::GeneratePages(*m_editor, testsupport::ModeNamed(mode)));
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
    }
};

TEST_F(TangramPagesTest, PlayedPages)
{
    design(houseFigure);
    publish("rebuild");
    writeFigure("rebuild");
    setValue("MaxIntentos", 1);
    publish("limit");
    writeFigure("limit");
    part<formkit::RadioGroup>("TangraRadio")->button(0)->click();
    publish("free");
    part<formkit::RadioGroup>("TangraRadio")->button(1)->click();
    part<QCheckBox>("PorSol")->click();
    setValue("Transparencia", 7);
    part<QCheckBox>("PanelTempo")->setChecked(true);
    setValue("tempoInicial", 10);
    part<formkit::RadioGroup>("PanelOpcionTempo")->setItemIndex(2);
    publish("guide");
}

// "edge": a figure whose pieces were dropped past the grid's top, bottom and right edges in the
// designer; "earlier": a figure stored as an earlier designer left it, one piece partly above
// the area and one wholly above it. Both show their guide.
TEST_F(TangramPagesTest, PiecesDroppedOrStoredPastTheEdges)
{
    part<QCheckBox>("PorSol")->click();
    design({
        {1, {145, 105}}, // its tip 40 past the top
        {5, {305, 305}}, // 50 past the bottom
        {0, {205, 5}},
        {2, {5, 205}},
        {3, {155, 205}},
        {4, {105, 395}},
        {6, {355, 155}}, // across into the tray
    });
    publish("edge");
    writeFigure("edge");

    tangram::TangramFigure stored;
    // The second large triangle partly above, a small one wholly above, the parallelogram
    // partly below.
    const QPoint anchors[tangram::PieceCount] = {{100, 100}, {380, 100}, {100, 240}, {300, -100},
                                                 {380, 400}, {220, 300}, {330, 200}};
    const int angles[tangram::PieceCount] = {0, 180, 90, 0, 180, 0, 45};
    for (int piece = 0; piece < tangram::PieceCount; ++piece)
        stored[piece] = {tangram::PlacePiece(piece, angles[piece], anchors[piece]), angles[piece]};
    tangram::WriteFigureToGrid(stored, grid());
    QStringList cells;
    for (int row = 0; row < tangram::PieceCount; ++row)
        for (int column = 0; column < tangram::GridColumns; ++column)
            cells << grid().cell(column, row);
    publish("earlier");
    QStringList after;
    for (int row = 0; row < tangram::PieceCount; ++row)
        for (int column = 0; column < tangram::GridColumns; ++column)
            after << grid().cell(column, row);
    EXPECT_EQ(after, cells);
}

// Every piece at every angle across eight figures, each piece at its own place.
TEST_F(TangramPagesTest, ParityPages)
{
    const QPoint anchors[tangram::PieceCount] = {{70, 70},   {250, 70},  {70, 250}, {250, 250},
                                                 {160, 160}, {330, 170}, {170, 330}};
    part<QCheckBox>("PorSol")->click();
    for (int k = 0; k < 8; ++k) {
        tangram::TangramFigure figure;
        for (int piece = 0; piece < tangram::PieceCount; ++piece) {
            const int angle = 45 * ((piece + k) % 8);
            figure[piece] = {tangram::PlacePiece(piece, angle, anchors[piece]), angle};
        }
        tangram::WriteFigureToGrid(figure, grid());
        publish(QStringLiteral("parity%1").arg(k));
    }
}

TEST_F(TangramPagesTest, ScormAndMoodlePackagesUnpacked)
{
    design(houseFigure);
    publishPackage("scorm", Pages + "scorm.zip");
    unpack(Pages + "scorm.zip", Pages + "scorm/");
    publishPackage("moodle", Pages + "moodle.zip");
    unpack(Pages + "moodle.zip", Pages + "lms/moodle/pluginfile/7/mod_plexon/content/");
    writeFigure("scorm");
}

// A new user's figure: designed, saved, reopened unchanged and published.
TEST_F(TangramPagesTest, ANewUsersFigureSavedReopenedAndPublished)
{
    design(houseFigure);
    QStringList cells;
    for (int row = 0; row < tangram::PieceCount; ++row)
        for (int column = 0; column < tangram::GridColumns; ++column)
            cells << grid().cell(column, row);
    const QString project = m_outside.path() + "/house.plx";
    scriptedDialogs().answerFile(project, "Gravar");
    tangram::SaveProjectMedia(*m_editor, QString());
    project::OpenProject(project);
    ASSERT_TRUE(m_editor);
    QStringList back;
    for (int row = 0; row < tangram::PieceCount; ++row)
        for (int column = 0; column < tangram::GridColumns; ++column)
            back << grid().cell(column, row);
    EXPECT_EQ(back, cells);
    EXPECT_EQ(shell::ProjectSaved, 1);
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
    publish("touch");
    writeFigure("touch");
}

} // namespace
