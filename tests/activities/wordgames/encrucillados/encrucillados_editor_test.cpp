// The crossword editor driven as an author drives it: clicks on the grid,
// keys, the direction toggle, resizing, and the clue dialog opened from the
// grid and from the clue panels.

#include "crossword_fixture.h"
#include "support/dialog_commands.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

using namespace crosswordtest;

class CrosswordEditorTest : public CrosswordFixture
{
protected:
    // The colour inside cell (column, row), away from its border and text.
    static QColor cellColour(const TAEncrucilladosW &cw, int column, int row)
    {
        return cw.gridPicture().pixelColor(TAEncrucilladosW::GridOriginX + 24 * (column - 1) + 3,
                                           TAEncrucilladosW::GridOriginY + 24 * (row - 1) + 3);
    }
    // The dialog's window shown on screen the way the program shows it,
    // without blocking, so that the keys reach whatever has the focus. A
    // dialog counts as active as soon as the main window it belongs to is, so
    // the wait is for the dialog itself to be the active window: its Page Up
    // and Page Down work only then.
    static void showWindow(QDialog &window)
    {
        window.setWindowModality(Qt::NonModal);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; }));
    }
    static bool arrow(const TDefinicionsW &dialog, const char *name)
    {
        return dialog.find<formkit::SpeedButton>(QString::fromLatin1(name))->isEnabled();
    }
    static bool hasColour(const QImage &picture, const QRect &area, const QColor &colour)
    {
        for (int x = area.left(); x <= area.right(); ++x)
            for (int y = area.top(); y <= area.bottom(); ++y)
                if (picture.pixelColor(x, y) == colour)
                    return true;
        return false;
    }
};

TEST_F(CrosswordEditorTest, ANewCrosswordIsAnEmptyTenByTenGridWithTheFirstCellSelected)
{
    TAEncrucilladosW &cw = newCrossword();
    EXPECT_EQ(cw.gridColumns(), 10);
    EXPECT_EQ(cw.gridRows(), 10);
    EXPECT_EQ(cw.selectedColumn(), 1);
    EXPECT_EQ(cw.selectedRow(), 1);
    EXPECT_EQ(cw.writingDirection(), "H");
    EXPECT_EQ(cellColour(cw, 1, 1), QColor(255, 255, 0));
    EXPECT_EQ(cellColour(cw, 2, 1), QColor(Qt::white));
    EXPECT_EQ(cellColour(cw, 10, 10), QColor(Qt::white));
    // No eleventh cell, and the numbers 1 of the selected row and column are red.
    EXPECT_EQ(cw.gridPicture().pixelColor(25 + 24 * 10 + 8, 25 + 8), QColor(Qt::white));
    const QImage picture = cw.gridPicture();
    EXPECT_TRUE(hasColour(picture, QRect(10, 30, 12, 14), QColor(255, 0, 0)));
    EXPECT_FALSE(hasColour(picture, QRect(10, 54, 12, 14), QColor(255, 0, 0)));
    EXPECT_TRUE(hasColour(picture, QRect(10, 54, 12, 14), QColor(Qt::black)));
    EXPECT_EQ(grid(cw, "PanelHorizontais").cell(1, 0), text("H"));
    EXPECT_EQ(grid(cw, "panelVerticais").cell(1, 0), text("V"));
    EXPECT_EQ(grid(cw, "PanelHorizontais").cell(0, 15), "15");
    cw.BSentidoClick();
    EXPECT_EQ(cw.writingDirection(), "V");
    cw.BSentidoClick();
    EXPECT_EQ(cw.writingDirection(), "H");
}

TEST_F(CrosswordEditorTest, KeysWriteCellsAndMoveTheSelectionInTheWritingDirection)
{
    const struct
    {
        const char *name;
        int column, row;
        QString direction;
        QString keys;
        int row1;         // the row whose text is checked
        QString expected; // that row, "." for empty, ":" for black
        int endColumn, endRow;
    } cases[] = {
        {"across from (2,3)", 2, 3, "H", "gato", 3, ".GATO.....", 6, 3},
        {"the last column keeps the selection", 9, 1, "H", "xyz", 1, "........XZ", 10, 1},
        {"a space is a black square", 1, 2, "H", "a b", 2, "A:B.......", 4, 2},
        {"digits and signs write nothing", 1, 4, "H", "a1;b", 4, "AB........", 3, 4},
        {"letters of any alphabet in capitals", 1, 5, "H", "ñçжé", 5, "ÑÇЖÉ......", 5, 5},
        {"down writes the column", 3, 8, "V", "abcd", 8, "..A.......", 3, 10},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TAEncrucilladosW &cw = newCrossword();
        shell::ProjectSaved = 1;
        typeAt(cw, c.column, c.row, c.keys, c.direction);
        EXPECT_EQ(rowText(cw, c.row1), c.expected);
        EXPECT_EQ(cw.selectedColumn(), c.endColumn);
        EXPECT_EQ(cw.selectedRow(), c.endRow);
        // What is painted is mirrored into the saved grid, a change to save.
        for (int col = 0; col < cw.gridColumns(); ++col)
            EXPECT_EQ(grid(cw, "Chivata").cell(col, c.row1 - 1), cw.letters()[col][c.row1 - 1]);
        EXPECT_EQ(shell::ProjectSaved, 0);
    }
    TAEncrucilladosW &cw = newCrossword();
    typeAt(cw, 3, 8, "abc", "V");
    EXPECT_EQ(rowText(cw, 9), "..B.......");
    EXPECT_EQ(rowText(cw, 10), "..C.......");
}

TEST_F(CrosswordEditorTest, BlackSquaresPaintBlackAndDeleteEmptiesACell)
{
    TAEncrucilladosW &cw = newCrossword();
    typeAt(cw, 1, 1, "a b");
    EXPECT_EQ(cellColour(cw, 2, 1), QColor(Qt::black));
    clickCell(cw, 2, 1);
    EXPECT_EQ(cellColour(cw, 2, 1), QColor(128, 0, 0)); // selected black square
    pressKey(cw, Qt::Key_Delete);
    EXPECT_EQ(rowText(cw, 1), "A.B.......");
    clickCell(cw, 5, 5);
    EXPECT_EQ(cellColour(cw, 2, 1), QColor(Qt::white));
}

TEST_F(CrosswordEditorTest, ArrowsMoveTheSelectionAndStopAtTheEdges)
{
    TAEncrucilladosW &cw = newCrossword();
    shell::ProjectSaved = 1;
    pressKey(cw, Qt::Key_Left);
    pressKey(cw, Qt::Key_Up);
    EXPECT_EQ(QPoint(cw.selectedColumn(), cw.selectedRow()), QPoint(1, 1));
    EXPECT_EQ(shell::ProjectSaved, 1) << "moving the selection changes nothing";
    for (int i = 0; i < 12; ++i) {
        pressKey(cw, Qt::Key_Right);
        pressKey(cw, Qt::Key_Down);
    }
    EXPECT_EQ(QPoint(cw.selectedColumn(), cw.selectedRow()), QPoint(10, 10));
    EXPECT_EQ(rowText(cw, 10), "..........");
    // A press outside the grid keeps the selection; on a shared border the later cell wins.
    cw.baseMouseDown(QPoint(400, 390));
    EXPECT_EQ(QPoint(cw.selectedColumn(), cw.selectedRow()), QPoint(10, 10));
    cw.baseMouseDown(QPoint(25 + 24, 25 + 24));
    EXPECT_EQ(QPoint(cw.selectedColumn(), cw.selectedRow()), QPoint(2, 2));
}

TEST_F(CrosswordEditorTest, ShrinkingKeepsTheSelectionInsideAndGrowingBackBringsEmptyCells)
{
    TAEncrucilladosW &cw = newCrossword();
    auto *columns = cw.find<QSpinBox>(QStringLiteral("subeColumnas"));
    auto *rows = cw.find<QSpinBox>(QStringLiteral("subeFilas"));
    columns->setValue(12);
    rows->setValue(12);
    typeAt(cw, 1, 12, "abcdefghijkl");
    EXPECT_EQ(QPoint(cw.selectedColumn(), cw.selectedRow()), QPoint(12, 12));
    shell::ProjectSaved = 1;
    QTest::keyClick(columns, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(columns, QStringLiteral("8"));
    QTest::keyClick(columns, Qt::Key_Return);
    for (int k = 0; k < 3; ++k)
        QCoreApplication::processEvents();
    EXPECT_EQ(columns->value(), 8);
    EXPECT_EQ(shell::ProjectSaved, 0);
    rows->setValue(8);
    EXPECT_EQ(QPoint(cw.selectedColumn(), cw.selectedRow()), QPoint(8, 8));
    typeKeys(cw, "z");
    EXPECT_EQ(cw.letters()[7][7], "Z");
    columns->setValue(12);
    rows->setValue(12);
    EXPECT_EQ(rowText(cw, 12), "............");
    EXPECT_EQ(rowText(cw, 8), ".......Z....");
    EXPECT_EQ(grid(cw, "Chivata").cell(11, 11), QString());
}

TEST_F(CrosswordEditorTest, TheLargestGridIsWhollyOnScreen)
{
    TAEncrucilladosW &cw = newCrossword();
    cw.find<QSpinBox>(QStringLiteral("subeColumnas"))->setValue(15);
    cw.find<QSpinBox>(QStringLiteral("subeFilas"))->setValue(15);
    const int edge = TAEncrucilladosW::GridOriginX + 24 * 15 + 1;
    const QWidget *surface = cw.find<QWidget>(QStringLiteral("base"));
    EXPECT_GE(surface->width(), edge);
    EXPECT_GE(surface->height(), edge);
    // The last cell is there to be clicked.
    clickCell(cw, 15, 15);
    EXPECT_EQ(QPoint(cw.selectedColumn(), cw.selectedRow()), QPoint(15, 15));
}

TEST_F(CrosswordEditorTest, CluesGoToTheLinesOfTheirWordsInTheOrderTheyWereStored)
{
    TAEncrucilladosW &cw = newCrossword();
    typeAt(cw, 1, 2, "sol mar ab");
    typeAt(cw, 1, 2, "sal", "V");
    giveClue(cw, 6, 2, "H", "Auga salgada");
    giveClue(cw, 9, 2, "H", ""); // an entry without a clue yet
    giveClue(cw, 2, 2, "H", "Estrela");
    giveClue(cw, 1, 3, "V", "Condimento");
    // The line reads as the clues do: a slash between two, none after the last.
    EXPECT_EQ(grid(cw, "PanelHorizontais").cell(1, 2), "Auga salgada / Estrela");
    EXPECT_EQ(grid(cw, "panelVerticais").cell(1, 1), "Condimento");
    EXPECT_EQ(
        clueRows(cw),
        (QStringList{"5|2|7|2|MAR||150|150|||Auga salgada|", "9|2|10|2|AB||150|150||||",
                     "1|2|3|2|SOL||150|150|||Estrela|", "1|2|1|4|SAL||150|150|||Condimento|"}));
}

TEST_F(CrosswordEditorTest, StaleCluesGoAtTheNextRefreshAndUnchangedSpansKeepTheirs)
{
    TAEncrucilladosW &cw = newCrossword();
    typeAt(cw, 1, 1, "uno");
    typeAt(cw, 1, 2, "dos");
    typeAt(cw, 1, 3, "tres");
    typeAt(cw, 6, 1, "abc", "V");
    giveClue(cw, 1, 1, "H", "1");
    giveClue(cw, 1, 2, "H", "2");
    giveClue(cw, 6, 1, "V", "down");
    giveClue(cw, 1, 3, "H", "3");
    // Two neighbouring entries become stale: a black square splits the
    // second word and the first is wiped out; the down word stays.
    typeAt(cw, 1, 1, "   ");
    typeAt(cw, 2, 2, " ");
    // Other letters in the third word keep its entry, with its old letters.
    typeAt(cw, 1, 3, "xx");
    cw.RefreshWordLists();
    EXPECT_EQ(clueRows(cw),
              (QStringList{"6|1|6|3|ABC||150|150|||down|", "1|3|4|3|TRES||150|150|||3|"}));
    EXPECT_EQ(grid(cw, "PanelHorizontais").cell(1, 1), QString());
    EXPECT_EQ(grid(cw, "PanelHorizontais").cell(1, 3), "3");
    EXPECT_EQ(cw.writingDirection(), "H");
}

TEST_F(CrosswordEditorTest, ADoubleClickOpensTheWordOfTheCurrentDirectionOnly)
{
    TAEncrucilladosW &cw = newCrossword();
    typeAt(cw, 1, 2, "xyz");
    typeAt(cw, 2, 1, "x", "V");
    typeAt(cw, 5, 5, "q");
    {
        // A lone letter, an empty cell and a letter with no down word open
        // nothing; the author is told why, except on the empty cell.
        DialogScript none;
        for (const QPoint cell : {QPoint(5, 5), QPoint(9, 9), QPoint(1, 2)}) {
            cw.setWritingDirection(cell == QPoint(1, 2) ? "V" : "H");
            clickCell(cw, cell.x(), cell.y());
            cw.baseDblClick();
        }
        EXPECT_EQ(none->texts(Ask::Information),
                  (QStringList{text("EncruLetraSoa"), text("EncruOutroSentido")}));
    }
    EXPECT_TRUE(clueRows(cw).isEmpty());
    // The crossing cell opens the down word while the direction is down.
    cw.setWritingDirection("V");
    clickCell(cw, 2, 2);
    QString shown;
    onClueDialog([&shown](TDefinicionsW &dialog) {
        shown = dialog.gHori->text() + " " + dialog.PalHori->text() + " " + dialog.CooHori->text();
    });
    cw.baseDblClick();
    EXPECT_EQ(shown, text("V") + " XY (2,1) - (2,2)");
}

TEST_F(CrosswordEditorTest, APanelOpensTheFirstWordOfItsDirectionAndTheDialogWalksTheWords)
{
    TAEncrucilladosW &cw = newCrossword();
    typeAt(cw, 1, 1, "ab cd ef");
    QStringList seen;
    onClueDialog(
        [&](TDefinicionsW &dialog) {
            dialog.SpeedButton2Click(); // nothing before the first word
            seen << dialog.PalHori->text();
            dialog.definicion->setText("first");
            dialog.SpeedButton3Click();
            seen << dialog.PalHori->text();
            dialog.definicion->setText("second");
            dialog.SpeedButton3Click();
            seen << dialog.PalHori->text();
            dialog.definicion->setText("third, never stored");
            dialog.SpeedButton3Click(); // nothing after the last word
            seen << dialog.PalHori->text();
        },
        false);
    cw.setWritingDirection("V");
    cw.PanelHorizontaisDblClick();
    EXPECT_EQ(seen, (QStringList{"AB", "CD", "EF", "EF"}));
    EXPECT_EQ(cw.writingDirection(), "H");
    // Cancel dropped only the word shown last.
    EXPECT_EQ(clueRows(cw),
              (QStringList{"1|1|2|1|AB||150|150|||first|", "4|1|5|1|CD||150|150|||second|"}));
    EXPECT_EQ(grid(cw, "PanelHorizontais").cell(1, 1), "first / second");
    // Going back shows the stored clue again.
    QString back;
    onClueDialog([&](TDefinicionsW &dialog) {
        dialog.SpeedButton3Click();
        dialog.SpeedButton2Click();
        back = dialog.definicion->text();
    });
    cw.PanelHorizontaisDblClick();
    EXPECT_EQ(back, "first");
    // The down panel with no down word opens nothing, and says so.
    DialogScript none;
    cw.panelVerticaisDblClick();
    EXPECT_EQ(cw.writingDirection(), "V");
    EXPECT_EQ(none->texts(Ask::Information), QStringList{text("EncruSenPalabrasSentido")});
}

TEST_F(CrosswordEditorTest, TheCluesAreTypedStraightIntoTheDialog)
{
    TAEncrucilladosW &cw = newCrossword();
    typeAt(cw, 1, 1, "sol mar");
    typeAt(cw, 1, 3, "rio");
    // What each word showed: the word, then whether the arrows could be used.
    QStringList shown;
    testsupport::scriptedDialogs().answerModal([&shown](QDialog &window) {
        showWindow(window);
        auto *dialog = window.findChild<TDefinicionsW *>();
        auto note = [&] {
            shown << dialog->PalHori->text() + " " + (arrow(*dialog, "SpeedButton2") ? "<" : "-") +
                         (arrow(*dialog, "SpeedButton3") ? ">" : "-");
        };
        // The keys go wherever the focus is, as the author's would.
        const struct
        {
            const char *typed;
            Qt::Key then;
        } steps[] = {
            {"Estrela", Qt::Key_PageDown}, {"Auga salgada", Qt::Key_PageDown},
            {"Corre", Qt::Key_PageUp}, // stored on the way back too
            {"", Qt::Key_PageDown},        {" ao mar", Qt::Key_Return},
        };
        for (const auto &step : steps) {
            note();
            QTest::keyClicks(window.focusWidget(), QString::fromUtf8(step.typed));
            QTest::keyClick(window.focusWidget(), step.then);
        }
        return dialog->closeResult().value_or(int(QDialog::Rejected));
    });
    cw.PanelHorizontaisDblClick();
    EXPECT_EQ(shown, (QStringList{"SOL ->", "MAR <>", "RIO <-", "MAR <>", "RIO <-"}));
    EXPECT_EQ(clueRows(cw), (QStringList{"1|1|3|1|SOL||150|150|||Estrela|",
                                         "5|1|7|1|MAR||150|150|||Auga salgada|",
                                         "1|3|3|3|RIO||150|150|||Corre ao mar|"}));
    EXPECT_EQ(grid(cw, "PanelHorizontais").cell(1, 1), "Estrela / Auga salgada");
}

TEST_F(CrosswordEditorTest, TheDialogsBannerShowsTheWholeName)
{
    TAEncrucilladosW &cw = newCrossword();
    typeAt(cw, 1, 1, "sol");
    for (const char *language : {"I", "G", "R"}) {
        SCOPED_TRACE(language);
        shell::ChooseLanguage(QString::fromLatin1(language));
        QImage banner;
        testsupport::scriptedDialogs().answerModal([&](QDialog &window) {
            showWindow(window);
            banner = window.findChild<formkit::ImageView *>(QStringLiteral("Image1"))->image();
            return int(QDialog::Rejected);
        });
        cw.PanelHorizontaisDblClick();
        ASSERT_FALSE(banner.isNull());
        // The name on the strip is not cut: its first and last rows are
        // background only, and the middle row holds the lettering.
        const QColor background = banner.pixelColor(0, 0);
        auto plainRow = [&](int y) {
            for (int x = 0; x < banner.width(); ++x)
                if (banner.pixelColor(x, y) != background)
                    return false;
            return true;
        };
        EXPECT_TRUE(plainRow(0));
        EXPECT_TRUE(plainRow(banner.height() - 1));
        EXPECT_FALSE(plainRow(banner.height() / 2));
    }
}

TEST_F(CrosswordEditorTest, TheDialogStoresEveryFieldAndWidensTheClueBoxForPictures)
{
    TAEncrucilladosW &cw = newCrossword();
    typeAt(cw, 1, 1, "gato");
    auto *areaWidth = cw.find<QSpinBox>(QStringLiteral("anchoDef"));
    ASSERT_EQ(areaWidth->value(), 250);
    const QString picture = pickedFile("gato.png", "png");
    shell::ProjectSaved = 1;
    cw.setWritingDirection("H");
    clickCell(cw, 2, 1);
    onClueDialog([&](TDefinicionsW &dialog) {
        dialog.definicion->setText("Mia <b>mia</b> # } @ {");
        dialog.imaxe->setText(picture);
        dialog.anchoImaxe->setValue(400);
        dialog.altoImaxe->setValue(300);
        dialog.mp3->setText("/m/gato.mp3");
        dialog.ogg->setText("/m/gato.ogg");
        dialog.Alttxt1->setPlainText("un gato\nnegro ");
    });
    testsupport::PointAndDoubleClick(*cw.find<QWidget>(QStringLiteral("base")),
                                     QPointF(TAEncrucilladosW::GridOriginX + 12,
                                             TAEncrucilladosW::GridOriginY + 12));
    for (int k = 0; k < 3; ++k)
        QCoreApplication::processEvents();
    EXPECT_EQ(m_lastResult->value_or(-1), QDialog::Accepted);
    EXPECT_EQ(clueRows(cw), QStringList{"1|1|4|1|GATO|" + picture +
                                        "|400|300|/m/gato.mp3|/m/gato.ogg|Mia <b>mia</b> # } @ "
                                        "{|un gatonegro"});
    EXPECT_EQ(areaWidth->value(), 400);
    EXPECT_EQ(areaWidth->minimum(), 400);
    EXPECT_EQ(shell::ProjectSaved, 0);
    // Removing the picture later lowers neither.
    onClueDialog([](TDefinicionsW &dialog) {
        EXPECT_EQ(dialog.anchoImaxe->value(), 400);
        dialog.PalabraBorrarClick();
    });
    cw.baseDblClick();
    EXPECT_EQ(areaWidth->value(), 400);
    EXPECT_EQ(areaWidth->minimum(), 400);
}

TEST_F(CrosswordEditorTest, TheClueAfterTheLastRowIsRefusedWithAMessage)
{
    TAEncrucilladosW &cw = newCrossword();
    typeAt(cw, 1, 1, "ab");
    typeAt(cw, 1, 3, "cd");
    formkit::StringGrid &entries = grid(cw, "Encru");
    // Every row taken by words of another grid the author is drawing down.
    for (int row = 0; row < entries.rowCount(); ++row) {
        for (const auto &[column, value] :
             {std::pair{0, "9"}, {1, "1"}, {2, "9"}, {3, "3"}, {10, "x"}})
            entries.setCell(column, row, QString::fromLatin1(value));
    }
    typeAt(cw, 9, 1, "abc", "V");
    clickCell(cw, 1, 1);
    cw.setWritingDirection("H");
    DialogScript script;
    script->answerModal([](QDialog &window) {
        auto *dialog = window.findChild<TDefinicionsW *>();
        dialog->definicion->setText("no room");
        dialog->PalabraAceptarClick();
        EXPECT_FALSE(dialog->closeResult()); // stays open
        dialog->SpeedButton3Click();
        EXPECT_EQ(dialog->PalHori->text(), "AB"); // nor does it move on
        dialog->PalabraCancelarClick();
        return int(QDialog::Rejected);
    });
    cw.baseDblClick();
    EXPECT_EQ(script->texts(Ask::Warning),
              (QStringList{text("EncruMaxPistas"), text("EncruMaxPistas")}));
    EXPECT_EQ(clueRows(cw).size(), entries.rowCount());
    EXPECT_FALSE(clueRows(cw).join("\n").contains("no room"));
}

} // namespace
