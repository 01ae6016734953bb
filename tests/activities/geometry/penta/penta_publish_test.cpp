// What a pentomino page is made of: one matrix per piece offered, the empty
// board, the figure over its bounding box, the stylesheet's grid and guide
// rules, the message layer above every piece; the refusals of what could not
// be played; and a project that publishes the same files again once reopened.
#include "activities/geometry/penta/penta_page.h"
#include "project/project_opener.h"
#include "shell/language.h"
#include "support/archive_listing.h"
#include "penta_fixture.h"

#include <QRadioButton>

using testsupport::scriptedDialogs;
using namespace pentatest;

namespace {

// Drives the pentomino editor's publishing and checks the files and messages that come out of it.
// The tests put pieces into the editor's piece table, set the counts and options, publish under a
// short name into the fixture's outside folder, and read the generated scripts, stylesheet and
// page back as text. Settings stay in the one editor for the whole of a test, so a later
// publication starts from what the earlier steps left.
class PentaPublishTest : public PentaFixture
{
protected:
    void SetUp() override
    {
        PentaFixture::SetUp();
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(m_outside.path());
    }
    // The cell is the top left corner of the piece's squares, not of its 5 x 5 matrix, whose empty
    // rows do not shift it. Cells are 20 pixels and the board starts 32 down, so cell {2, 5} is
    // stored as left 40, top 132.
    void place(int row, int number, int type, const penta::Matrix &m, QPoint cell)
    {
        penta::WritePieceRow(table(), row, {number, type, m, 20 * cell.x(), 32 + 20 * cell.y()});
    }
    bool publish(const QString &name)
    {
        setText("Iniciais", name);
        // Emptied before each publication, so the messages a test reads afterwards belong to that
        // publication alone.
        scriptedDialogs().clearAsked();
        return penta::GeneratePages(*m_editor, shell::PublishMode::Folder);
    }
    QString file(const QString &name, const QString &relative)
    {
        return QString::fromUtf8(testsupport::readAll(m_outside.path() + "/" + name + "/" + name +
                                                      "_resources/" + relative));
    }
    // Keeps file order and matches from the first character of a line, so comparing the whole list
    // also catches an extra or repeated declaration.
    static QStringList linesStarting(const QString &text, const QString &start)
    {
        QStringList found;
        for (const QString &l : text.split('\n'))
            if (l.startsWith(start))
                found << l;
        return found;
    }
    static QString b64(const char *text) { return QString::fromLatin1(QByteArray(text).toBase64()); }
};

TEST_F(PentaPublishTest, TheSettingsHoldThePiecesOfferedTheBoardAndTheFigureBox)
{
    // A cross with its left square at column 2, row 5, and a bar below it from column 2.
    place(0, 3, 8, penta::BaseMatrix(8), {2, 5});
    place(1, 6, 1, penta::BaseMatrix(1), {3, 8});
    // Pieces offered are counted apart from those that form the figure: type 4 gives three
    // matrices though none is placed, and the placed bar of type 1 gives none.
    setCounts({{4, 3}, {8, 1}});
    // The figure lies in rows 5 to 8, yet four rows are enough: the size of its box, 6 x 4, has to
    // fit, not its position in the designer.
    setValue("NumFil", 4);
    setValue("NumCol", 12);
    setValue("tamCela", 25);
    ASSERT_TRUE(publish("cfg"));
    const QString cfg = file("cfg", "js/plexonPentaCFG.js");
    EXPECT_EQ(linesStarting(cfg, "var m"),
              (QStringList{"var m4_1=[[1,0,0,0,0],[1,1,0,0,0],[1,1,0,0,0],[0,0,0,0,0],[0,0,0,0,0]];",
                           "var m4_2=[[1,0,0,0,0],[1,1,0,0,0],[1,1,0,0,0],[0,0,0,0,0],[0,0,0,0,0]];",
                           "var m4_3=[[1,0,0,0,0],[1,1,0,0,0],[1,1,0,0,0],[0,0,0,0,0],[0,0,0,0,0]];",
                           "var m8_1=[[0,1,0,0,0],[1,1,1,0,0],[0,1,0,0,0],[0,0,0,0,0],[0,0,0,0,0]];"}));
    EXPECT_EQ(linesStarting(cfg, "var valueZ"),
              QStringList{"var valueZ=0; var topinitial=0;var leftinitial=0;var fil=4; var col=12; "
                          "var celsize=25;"});
    EXPECT_EQ(linesStarting(cfg, "var board"),
              QStringList{"var board=[[0,0,0,0,0,0,0,0,0,0,0,0],[0,0,0,0,0,0,0,0,0,0,0,0],"
                          "[0,0,0,0,0,0,0,0,0,0,0,0],[0,0,0,0,0,0,0,0,0,0,0,0]];"});
    // Columns 2 to 7, rows 5 to 8: the box's empty cells are "N".
    const char *figure[] = {"N3NNNN", "333NNN", "N3NNNN", "N66666"};
    QStringList rows;
    for (const char *cells : figure) {
        QStringList row;
        // Each cell is encoded as a text of its own: "N" becomes "Tg==" and "3" becomes "Mw==".
        for (const char *c = cells; *c; ++c)
            row << '"' + b64(QByteArray(1, *c).constData()) + '"';
        rows << '[' + row.join(',') + ']';
    }
    EXPECT_EQ(linesStarting(cfg, "var sol"),
              (QStringList{"var sol=[" + rows.join(',') + "];", "var solw=6;var solh=4;"}));
}

TEST_F(PentaPublishTest, FreeCoveringWritesNoFigureAndHidesTheScoreboard)
{
    // The table still holds a cross here, so the empty solution below comes from the free mode and
    // not from a missing figure.
    place(0, 0, 8, penta::BaseMatrix(8), {2, 5});
    setCounts({{2, 1}});
    choose("TangraRadio", 0);
    ASSERT_TRUE(publish("free"));
    const QString cfg = file("free", "js/plexonPentaCFG.js");
    EXPECT_EQ(linesStarting(cfg, "var sol"), QStringList{"var sol=[];var solw=0;var solh=0;"});
    EXPECT_EQ(linesStarting(cfg, "var m").size(), 1);
    EXPECT_TRUE(file("free", "js/plexonPenta.js").contains("var freeMode = true;"));
}

TEST_F(PentaPublishTest, TheStylesheetDrawsGridGuideAndMiniatureInTheAuthorsColours)
{
    place(0, 0, 8, penta::BaseMatrix(8), {2, 5});
    setCounts({{8, 1}});
    // The setting counts tenths, and the expected text is exact: 10 gives "1" without decimals,
    // while 0 gives "0.0".
    const std::pair<int, const char *> opacities[] = {{10, "opacity:1;"}, {7, "opacity:0.7;"},
                                                      {0, "opacity:0.0;"}};
    for (const auto &[tenths, rule] : opacities) {
        setValue("Transparencia", tenths);
        setValue("anchoLinea", 3);
        ASSERT_TRUE(publish("css"));
        // Queued for the next round, which publishes under the same name into a folder that now
        // exists.
        scriptedDialogs().answerYes();
        const QString css = file("css", "css/plexonPenta.css");
        EXPECT_TRUE(css.contains("line {stroke:rgb(128,128,128);stroke-width:3;}"));
        EXPECT_TRUE(css.contains(".c_sol {fill:rgb(212,212,212);stroke-width:3;stroke:rgb(128,128,"
                                 "128);" +
                                 QString::fromLatin1(rule) + "}"))
            << rule;
        // The stroke here stays at 0.5 although the line width is set to 3.
        EXPECT_TRUE(css.contains(".c_show {fill:rgb(255,255,0);stroke-width:0.5;stroke:rgba(0,0,0,0.3);}"));
    }
    const QString tab = file("css", "js/plexonTab.js");
    // A message shows above every piece, and no check box labels are styled.
    EXPECT_TRUE(tab.contains("'z-index': 5000000"));
    EXPECT_FALSE(tab.contains("label:before"));
    const QString page = testsupport::readAll(m_outside.path() + "/css/css.htm");
    // value() gives an empty string when the page has fewer than three lines, so a short page
    // fails the comparison instead of stopping the run.
    EXPECT_EQ(page.split('\n').value(2), QStringLiteral("<!--PlexonPenta-->"));
    EXPECT_TRUE(page.contains("<div id=\"grid\"><svg id=\"svggrid\""));
    EXPECT_FALSE(page.contains("hammer"));
}

// What could never be played is refused, and nothing is written.
TEST_F(PentaPublishTest, NothingToPlayOrAFigureLargerThanTheBoardIsRefused)
{
    const QString empty = shell::UiText(QStringLiteral("SenContido"));
    const QString large = shell::UiText(QStringLiteral("PentaFiguraGrande"));
    struct Case
    {
        const char *what;
        std::function<void()> set;
        QString message;
    };
    // The order matters, since each step changes what the one before left. "free and no piece"
    // relies on the counts emptied just above it, and the next case has to switch back to
    // rebuilding.
    const Case cases[] = {
        {"no figure", [&] { setCounts({{2, 1}}); }, empty},
        {"no piece offered", [&] {
             place(0, 0, 8, penta::BaseMatrix(8), {2, 5});
             setCounts({});
         }, empty},
        {"free and no piece", [&] { choose("TangraRadio", 0); }, empty},
        {"wider than the board", [&] {
             choose("TangraRadio", 1);
             place(0, 0, 1, penta::BaseMatrix(1), {0, 0});
             // Two bars of five end to end span columns 0 to 9, ten in all, against a board of
             // nine.
             place(1, 1, 1, penta::BaseMatrix(1), {5, 0});
             setCounts({{1, 2}});
             setValue("NumCol", 9);
         }, large},
        {"taller than the board", [&] {
             setValue("NumCol", 10);
             // Row 1 of the table is overwritten: the second bar now stands in rows 1 to 5 under
             // the first in row 0, a figure six high on five rows. Ten columns rule out the width
             // as the cause.
             place(1, 1, 1, penta::Rotated(penta::BaseMatrix(1)), {0, 1});
             setValue("NumFil", 5);
         }, large},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.set();
        EXPECT_FALSE(publish("refused"));
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{c.message});
        EXPECT_FALSE(QFile::exists(m_outside.path() + "/refused"));
    }
    // One more row makes the same figure fit exactly, which shows that a box equal to the board is
    // accepted.
    setValue("NumFil", 6);
    EXPECT_TRUE(publish("refused"));
}

TEST_F(PentaPublishTest, SaveReopenAndPublishAgainGiveTheSameFiles)
{
    m_editor->show();
    designFigure();
    part<QCheckBox>("PorSol")->click();
    part<QCheckBox>("TangraGuia")->click();
    part<QRadioButton>("RadioButton2")->click();
    setValue("NumCol", 24);
    setValue("NumFil", 16);
    ASSERT_TRUE(publish("same"));
    const QString first = m_outside.path() + "/same/";
    // Read into memory now, because the second publication writes to the same folder.
    const auto before = testsupport::fileBytesBelow(first);
    const QString project = outside("same.plx");
    scriptedDialogs().answerFile(project, "Gravar");
    penta::SaveProjectMedia(*m_editor, QString());
    ASSERT_TRUE(reopenWithSameValues(project));
    // Set again after reopening so that the second publication lands in the folder being compared.
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(m_outside.path());
    scriptedDialogs().answerYes();
    ASSERT_TRUE(publish("same"));
    EXPECT_EQ(testsupport::fileBytesBelow(first), before);
}

} // namespace
