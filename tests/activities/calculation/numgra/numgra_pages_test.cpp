// Publishes the number crossword pages the browser tests play into the web
// pages folder, and checks the documents against golden files. A board is
// written as its rows without the results, cells separated by blanks, rows by
// " | "; the boards below are the browser tests' oracle:
//   "mode0": "3 + 4 | * : - | 2 * 5" built through the cell dialog, numbers
//     asked; 2 points, 1 taken a wrong check, "Try again", no attempts limit;
//   "negpow" "-2 ^ 2 | + : + | 0 + 0", "minusneg" "3 - -4 | ...", "sevenths"
//     "7 / 3 | ...", and on 6 x 6 "powdiv" "12 / 2 ^ 2", "powpow" "2 ^ 3 ^ 2",
//     "third" "1 / 3 * 3", "tenseven" "10 * 7 / 3" in row 0, every other
//     number 0 and every other operator "+"; numbers asked;
//   "signs": "3 * 4 | + : - | 5 - 2", operators asked, only +, - and *
//     ticked, "*" shown as "x";
//   "cells": "mode0"'s board asking only (0, 0) and the operator (1, 2),
//     one attempt and the limit on;
//   "time2": "mode0" with 10 seconds and the solution shown at the time-out;
//   "scoreboard": "mode0" with the four scoreboard switches, 5 attempts;
//   "newuser": 6 x 6 "8 / 5 + 1 | - : * : + | 2 ^ 3 - 4 | + : - : * | 6 * 2 + 1"
//     built through the dialog asking (0, 0), (2, 2), (4, 4), (1, 0), (3, 2)
//     and (2, 1), saved and reopened;
//   "scorm.zip" / "moodle.zip": "mode0" with one attempt and the limit on,
//     unpacked; the SCORM one with 150 points, 60 s, a start button and the
//     return visit of a passed learner showing the success message.
#include "activities/calculation/numgra/numgra_dialog.h"
#include "activities/calculation/numgra/numgra_editor.h"
#include "activities/calculation/numgra/numgra_page.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/golden.h"
#include "support/pages_fixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>

using testsupport::Ask;
using testsupport::scriptedDialogs;
namespace ng = activities::numgra;

namespace {

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("numgra/");

class NumGraPagesTest : public testsupport::PagesFixture
{
protected:
    NumGraPagesTest()
        : PagesFixture(QStringLiteral("NUMGRA"), Pages, ng::GeneratePages,
                       QStringLiteral("Fill the board"))
    {}
    activities::TANumGraW &editor() { return editorAs<activities::TANumGraW>(); }
    QString cell(int c, int r) { return editor().Chivata()->cell(c, r); }

    // Sets the board's cells straight into the solution grid.
    void board(int n, const QString &rows)
    {
        setValue("subeFilas", n);
        const QStringList lines = rows.split(" | ");
        for (int r = 0; r < lines.size(); ++r) {
            const QStringList cells = lines[r].split(' ');
            for (int c = 0; c < cells.size(); ++c)
                editor().Chivata()->setCell(c, r, cells[c]);
        }
        editor().SetAskedCells();
        editor().DrawBoard();
    }
    QPoint centre(int c, int r)
    {
        return {activities::TANumGraW::Origin + activities::TANumGraW::Pitch * c + 17,
                activities::TANumGraW::Origin + activities::TANumGraW::Pitch * r + 17};
    }
    // Sets cell (c, r) through the cell dialog; in mode 2 asks it when asked.
    void enter(int c, int r, const QString &text, bool asked = false)
    {
        static const QStringList signs = {"+", "-", "*", "/", "^"};
        ASSERT_TRUE(testsupport::RunDialog<activities::TPonNumGraW>(
            [&] { editor().baseMouseDown(centre(c, r).x(), centre(c, r).y()); },
            [&](activities::TPonNumGraW &dialog) {
                if (signs.contains(text))
                    dialog.RadioGroup1()->setItemIndex(int(signs.indexOf(text)));
                else
                    dialog.Edit1()->setText(text);
                dialog.CeldaOculta()->setChecked(asked);
                dialog.PalabraAceptarClick();
            }));
    }
};

TEST_F(NumGraPagesTest, TheSolvedBoardsPublishedAgainGiveTheSameFiles)
{
    m_editor->show();
    // Built through the dialog: 3 + 4 and 2 * 5, columns * and -.
    enter(0, 0, "3");
    enter(2, 0, "4");
    enter(0, 2, "2");
    enter(1, 2, "*");
    enter(2, 2, "5");
    enter(0, 1, "*");
    enter(2, 1, "-");
    EXPECT_EQ(QStringList({cell(3, 0), cell(3, 2), cell(0, 3), cell(2, 3)}),
              QStringList({"7", "10", "6", "-1"}));
    publish("mode0");
    const auto first = testsupport::fileBytesBelow(Pages + "mode0/");
    scriptedDialogs().answerYes();
    publish("mode0");
    EXPECT_EQ(testsupport::fileBytesBelow(Pages + "mode0/"), first);

    check("PanelTempo", true);
    setValue("tempoInicial", 10);
    choose("PanelOpcionTempo", 2);
    publish("time2");
    EXPECT_TRUE(resource("time2", "js/plexonnumGraCFG.js").contains("var a1Cell=[[\"Mw==\","));
    check("PanelTempo", false);
    EXPECT_FALSE(resource("mode0", "js/plexonnumGraCFG.js").contains("a1Cell"));

    check("PanelTempo", true);
    check("PanelIntentosRematar", true);
    choose("PanelOpcionTempo", 0);
    publish("scoreboard");
    EXPECT_TRUE(page("scoreboard").contains(
        "  <canvas id=\"plexonTabCanvas\" width=\"70\" height=\"235\"></canvas>"));
    EXPECT_TRUE(resource("scoreboard", "js/plexonnumGraCFG.js").contains("scoreMax=2"));
    check("PanelTempo", false);
    setValue("MaxIntentos", 1);
    publish("limit1");

    choose("PNumSol", 2);
    editor().PNumSolClick();
    enter(0, 0, "3", true);
    enter(2, 0, "4", false);
    enter(0, 2, "2", false);
    enter(2, 2, "5", false);
    enter(1, 2, "*", true);
    publish("cells");
    EXPECT_EQ(page("cells").count("<input "), 1);
    EXPECT_EQ(page("cells").count("<select "), 1);
}

TEST_F(NumGraPagesTest, PrecedenceAndFractionBoards)
{
    const std::pair<const char *, const char *> small[] = {
        {"negpow", "-2 ^ 2"}, {"minusneg", "3 - -4"}, {"sevenths", "7 / 3"}};
    for (const auto &[name, row] : small) {
        board(4, QString::fromLatin1(row) + " | + : + | 0 + 0");
        publish(QString::fromLatin1(name));
    }
    const std::pair<const char *, const char *> large[] = {
        {"powdiv", "12 / 2 ^ 2"}, {"powpow", "2 ^ 3 ^ 2"},
        {"third", "1 / 3 * 3"}, {"tenseven", "10 * 7 / 3"}};
    for (const auto &[name, row] : large) {
        board(6, QString::fromLatin1(row) +
                     " | + : + : + | 0 + 0 + 0 | + : + : + | 0 + 0 + 0");
        publish(QString::fromLatin1(name));
    }
    EXPECT_EQ(cell(5, 0), "23.3333333333333");
}

TEST_F(NumGraPagesTest, OperatorsAskedWithTheirOwnSigns)
{
    board(4, "3 * 4 | + : - | 5 - 2");
    choose("PNumSol", 1);
    check("divide", false);
    setText("multiplicaText", "x");
    setText("divideText", "  ");
    publish("signs");
    // A blank label is set back to its sign in the editor.
    EXPECT_EQ(text("divideText"), "/");
    EXPECT_TRUE(page("signs").contains(
        "<select class=\"cell\" type=\"text\" id=\"selc1_0\" name=\"selc1_0\"><option "
        "value=\"+\">+</option><option value=\"-\">-</option><option value=\"*\">x</option>"
        "</select>"));
    // A sign the board asks for is offered even when its box is unticked.
    check("multiplica", false);
    publish("unticked");
    EXPECT_EQ(page("unticked").count("<option value=\"*\">x</option>"), 4);
}

TEST_F(NumGraPagesTest, AFourByFourExampleAndItsFiles)
{
    board(4, "3 + 4 | * : - | 2 * 5");
    choose("PNumSol", 2);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            editor().Mostrar()->setCell(c, r, c % 2 && r % 2 ? ":" : "N");
    for (const QPoint &asked : {QPoint(0, 0), QPoint(2, 1)})
        editor().Mostrar()->setCell(asked.x(), asked.y(), "S");
    for (int k = 0; k < 4; k += 2) {
        editor().Mostrar()->setCell(3, k, QString());
        editor().Mostrar()->setCell(k, 3, QString());
    }
    setText("EditTitulo", "Numbers");
    check("PanelIntentos", false);
    check("PanelPuntuacion", false);
    publish("example");
    testsupport::ExpectGolden("example.htm", testsupport::readAll(Pages + "example/example.htm"));
    testsupport::ExpectGolden("example.css",
                              testsupport::readAll(Pages + "example/example_resources/css/plexonnumGra.css"));
    testsupport::ExpectGolden("exampleCFG.js",
                              testsupport::readAll(Pages + "example/example_resources/js/plexonnumGraCFG.js"));
    testsupport::ExpectGolden("example.js",
                              testsupport::readAll(Pages + "example/example_resources/js/plexonnumGra.js"));
}

TEST_F(NumGraPagesTest, BoardsThatCannotBePlayedAreRefused)
{
    // A divisor edited to 0 after the "/" was set.
    board(4, "3 / 4 | + : + | 0 + 0");
    editor().Chivata()->setCell(2, 0, "0");
    setText("Iniciais", "divzero");
    EXPECT_FALSE(ng::GeneratePages(*m_editor, shell::PublishMode::Folder));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList(shell::UiText("ContaImposible")));
    EXPECT_FALSE(part<formkit::Shape>("Chivato")->isHidden());
    EXPECT_FALSE(QFile::exists(Pages + "divzero"));
    part<QTimer>("Reloxo")->stop();

    // A board left at its zeros.
    board(4, "0 + 0 | + : + | 0 + 0");
    setText("Iniciais", "zeros");
    EXPECT_FALSE(ng::GeneratePages(*m_editor, shell::PublishMode::Folder));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error).last(), shell::UiText("SenContido"));
    EXPECT_FALSE(QFile::exists(Pages + "zeros"));
    part<QTimer>("Reloxo")->stop();

    // Cells chosen one by one, none of them asked.
    board(4, "3 + 4 | + : + | 0 + 0");
    choose("PNumSol", 2);
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            if (!(c % 2 && r % 2))
                editor().Mostrar()->setCell(c, r, "N");
    setText("Iniciais", "noasked");
    EXPECT_FALSE(ng::GeneratePages(*m_editor, shell::PublishMode::Folder));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error).last(), shell::UiText("SenContido"));
    EXPECT_FALSE(QFile::exists(Pages + "noasked"));
    part<QTimer>("Reloxo")->stop();
}

TEST_F(NumGraPagesTest, ANewUsersBoardThroughTheDialogSavedReopenedAndPackaged)
{
    m_editor->show();
    setValue("subeFilas", 6);
    choose("PNumSol", 2);
    editor().PNumSolClick();
    // Numbers first: "/" is refused while the number after it is 0.
    const char *rows[5][5] = {{"8", "/", "5", "+", "1"},
                              {"-", ":", "*", ":", "+"},
                              {"2", "^", "3", "-", "4"},
                              {"+", ":", "-", ":", "*"},
                              {"6", "*", "2", "+", "1"}};
    const QList<QPoint> asked = {{0, 0}, {2, 2}, {4, 4}, {1, 0}, {3, 2}, {2, 1}};
    for (int pass = 0; pass < 2; ++pass)
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c)
                if (!(c % 2 && r % 2) && (pass == 0) == (c % 2 == 0 && r % 2 == 0))
                    enter(c, r, QString::fromLatin1(rows[r][c]), asked.contains(QPoint(c, r)));
    EXPECT_EQ(QStringList({cell(5, 0), cell(5, 2), cell(5, 4), cell(0, 5), cell(2, 5), cell(4, 5)}),
              QStringList({"2.6", "4", "13", "12", "13", "5"}));
    for (const char *box : {"suma", "resta", "multiplica", "divide", "elevado"})
        EXPECT_TRUE(checked(box)) << box;
    const QString project = outside("newuser.plx");
    scriptedDialogs().answerFile(project, "Gravar");
    ng::SaveProjectMedia(*m_editor, QString());
    ASSERT_TRUE(reopenWithSameValues(project));
    m_editor->show();
    part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
    publish("newuser");
    EXPECT_EQ(page("newuser").count("<input "), 3);
    EXPECT_EQ(page("newuser").count("<select "), 3);
}

TEST_F(NumGraPagesTest, PackagesUnpacked)
{
    board(4, "3 + 4 | * : - | 2 * 5");
    check("PanelIntentosRematar", true);
    setValue("MaxIntentos", 1);
    publishPackage("moodle", Pages + "moodle.zip");
    testsupport::unpack(Pages + "moodle.zip", Pages + "lms/moodle/pluginfile/7/mod_plexon/content/");
    check("PanelTempo", true);
    setValue("tempoInicial", 60);
    check("EComenzar", true);
    choose("FacerSiFeita", 1);
    // More points than a SCORM score may hold.
    setValue("acertosPuntos", 150);
    publishPackage("scorm", Pages + "scorm.zip");
    testsupport::unpack(Pages + "scorm.zip", Pages + "scorm/");
}

} // namespace
