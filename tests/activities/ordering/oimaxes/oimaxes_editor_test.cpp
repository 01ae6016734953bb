// The order-the-images editor and its picture dialog as the author uses them:
// a new editor, the row moves and the delete with their saved flag, the
// preview, where a double click opens the dialog, and the dialog's picks,
// steps, accept and cancel.
#include "oimaxes_fixture.h"
#include "shell/language.h"
#include "shell/media.h"

using testsupport::scriptedDialogs;
namespace oimaxes = activities::oimaxes;

namespace {

class OImaxesEditorTest : public oimaxestest::OImaxesFixture
{
protected:
    // Rows 1 to n hold small pictures "a.png", "b.png", ... described "alt 1", "alt 2", ...
    void fill(int n)
    {
        for (int row = 1; row <= oimaxes::LastRow; ++row) {
            if (row > n) {
                setRow(row, {});
                continue;
            }
            const QString name = QStringLiteral("%1.png").arg(QChar('a' + row - 1));
            if (!m_pictures.contains(name))
                m_pictures.insert(name, picture(name, 8, 6));
            setRow(row, m_pictures.value(name), QStringLiteral("alt %1").arg(row));
        }
    }
    QHash<QString, QString> m_pictures;
    // The letters of the filled rows, "abc".
    QString letters()
    {
        QString found;
        for (const QString &cell : pictureColumn())
            if (!cell.isEmpty())
                found += QFileInfo(cell).baseName();
        return found;
    }
};

TEST_F(OImaxesEditorTest, ANewEditorHasSixteenEmptyRowsUnderItsHeadings)
{
    editor().show();
    EXPECT_EQ(grid().rowCount(), 17);
    EXPECT_EQ(grid().colCount(), 2);
    EXPECT_EQ(grid().cell(0, 0), shell::UiText("SIma2"));
    EXPECT_EQ(grid().cell(1, 0), "Alt");
    EXPECT_EQ(pictureColumn().join(""), "");
    EXPECT_TRUE(part<QWidget>("ImaMostra")->isHidden());
    const std::pair<const char *, int> values[] = {
        {"anchoIma", 150}, {"altoIma", 100}, {"anchoAct", 600}, {"altoAct", 400}};
    for (const auto &[name, value] : values)
        EXPECT_EQ(part<QSpinBox>(name)->value(), value) << name;
    EXPECT_TRUE(part<QCheckBox>("SombraIma")->isChecked());
    EXPECT_FALSE(part<formkit::SpeedButton>("Ima_degradadoRadial")->isFlat());
    EXPECT_FALSE(part<formkit::SpeedButton>("esquinaCurva")->isFlat());
    EXPECT_EQ(shell::ProjectSaved, 1);
}

// The row moves never move a picture past the ends of the list or into its
// empty part; a move or delete marks the project unsaved only when the list
// changes.
TEST_F(OImaxesEditorTest, RowMovesKeepTheListTogetherAndMarkItUnsavedWhenItChanges)
{
    enum Op { Up, Down, Delete };
    struct Case
    {
        const char *label;
        Op op;
        int row;
        const char *order;
        int selectedAfter;
        int saved;
    };
    const Case cases[] = {
        {"row 2 up", Up, 2, "bacd", 1, 0},
        {"row 1 up", Up, 1, "abcd", 1, 1},
        {"an empty row up", Up, 6, "abcd", 6, 1},
        {"row 1 down", Down, 1, "bacd", 2, 0},
        {"the last picture down", Down, 4, "abcd", 4, 1},
        {"row 16 down", Down, 16, "abcd", 16, 1},
        {"delete row 1", Delete, 1, "bcd", 1, 0},
        {"delete row 3", Delete, 3, "abd", 3, 0},
        {"delete row 16", Delete, 16, "abcd", 16, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        fill(4);
        editor().selectRow(c.row);
        shell::ProjectSaved = 1;
        click(c.op == Up ? "arriba" : c.op == Down ? "abaixo" : "PalabraBorrar1");
        EXPECT_EQ(letters(), c.order);
        EXPECT_EQ(editor().selectedRow(), c.selectedAfter);
        EXPECT_EQ(shell::ProjectSaved, c.saved);
        // A row moves with its description.
        for (int row = 1; row <= 4; ++row) {
            const QString name = QFileInfo(grid().cell(0, row)).baseName();
            if (!name.isEmpty()) {
                EXPECT_EQ(grid().cell(1, row),
                          QStringLiteral("alt %1").arg(name[0].unicode() - 'a' + 1));
            }
        }
    }
    // Row 16 deleted from a full list: only it is emptied.
    fill(16);
    editor().selectRow(16);
    editor().PalabraBorrar1Click();
    EXPECT_EQ(letters(), "abcdefghijklmno");
    EXPECT_EQ(grid().cell(1, 16), "");
}

TEST_F(OImaxesEditorTest, ThePreviewKeepsThePicturesProportionsAtWidth105)
{
    editor().show();
    setRow(1, picture("wide.jpg", 400, 300));
    setRow(2, picture("tall.png", 100, 300));
    auto *preview = part<formkit::ImageView>("ImaMostra");
    const struct
    {
        int row;
        QSize shown;
    } cases[] = {{1, {105, 78}}, {2, {105, 315}}};
    for (const auto &c : cases) {
        editor().selectRow(c.row);
        EXPECT_FALSE(preview->isHidden()) << c.row;
        EXPECT_EQ(preview->size(), c.shown) << c.row;
        EXPECT_EQ(preview->image().size(), c.shown) << c.row;
    }
    editor().selectRow(5);
    EXPECT_TRUE(preview->isHidden());
}

// A double click on a filled row opens it; below the list it opens the free
// row after it, empty, on an empty list row 1; the grid's selection follows.
TEST_F(OImaxesEditorTest, ADoubleClickBelowTheListOpensTheFreeRowAfterIt)
{
    const struct
    {
        int filled, clicked, opened;
    } cases[] = {{3, 2, 2}, {3, 9, 4}, {3, 4, 4}, {0, 7, 1}, {16, 16, 16}};
    for (const auto &c : cases) {
        fill(c.filled);
        QString shown;
        runDialog(c.clicked, [&](activities::TPonImaxesW &dialog) {
            shown = dialog.find<QLineEdit>("DIma1")->text();
            return false;
        });
        EXPECT_EQ(shown, grid().cell(0, c.opened)) << c.clicked;
        EXPECT_EQ(editor().selectedRow(), c.opened) << c.clicked;
    }
}

// A choice of several pictures fills the rows from the current one down,
// each copy under a name of its own, with the description being typed; what
// does not fit above row 17 is left out. The rows stay written and the
// activity unsaved when the dialog is cancelled afterwards.
TEST_F(OImaxesEditorTest, PickedPicturesFillTheRowsFromTheCurrentOneAndSurviveCancel)
{
    fill(13);
    QStringList chosen;
    for (int k = 0; k < 5; ++k)
        chosen << picture(QStringLiteral("set%1/photo.png").arg(k), 20 + k, 10,
                          QColor::fromHsv(60 * k, 200, 200));
    runDialog(16, [&](activities::TPonImaxesW &dialog) {
        EXPECT_EQ(editor().selectedRow(), 14);
        dialog.find<QPlainTextEdit>("Alttxt1")->setPlainText("A photo,\nof mine");
        scriptedDialogs().answerFiles(chosen, "AbreJPGpngMulti");
        dialog.bDIma1Click();
        // The fields show the current row again.
        EXPECT_EQ(dialog.find<QLineEdit>("DIma1")->text(), grid().cell(0, 14));
        return false;
    });
    EXPECT_EQ(shell::ProjectSaved, 0);
    EXPECT_EQ(QFileInfo(grid().cell(0, 13)).fileName(), "m.png");
    QSet<QString> copies;
    for (int row = 14; row <= 16; ++row) {
        const QString copy = grid().cell(0, row);
        EXPECT_TRUE(copy.startsWith(shell::PickedMediaFolder())) << copy.toStdString();
        EXPECT_EQ(QImage(copy).size(), QSize(20 + row - 14, 10)) << row;
        EXPECT_EQ(grid().cell(1, row), "A photo,of mine");
        copies << copy;
    }
    EXPECT_EQ(copies.size(), 3) << "same-named pictures keep copies of their own";

    // A cancelled choice writes nothing and leaves the saved flag alone.
    shell::ProjectSaved = 1;
    const QStringList before = pictureColumn();
    runDialog(2, [&](activities::TPonImaxesW &dialog) {
        scriptedDialogs().cancelFile("AbreJPGpngMulti");
        dialog.bDIma1Click();
        return false;
    });
    EXPECT_EQ(pictureColumn(), before);
    EXPECT_EQ(shell::ProjectSaved, 1);
}

// Previous stores a row with a picture and moves up while it can; next does
// nothing without a picture, else stores and moves down while it can; accept
// is next, then marks the project unsaved and closes.
TEST_F(OImaxesEditorTest, PreviousNextAndAcceptStoreAndStep)
{
    enum Step { Previous, Next, Accept };
    struct Case
    {
        const char *label;
        int row;
        Step step;
        const char *picture;
        int rowAfter;
        bool stored;
    };
    const Case cases[] = {
        {"previous on row 3", 3, Previous, "new", 2, true},
        {"previous on row 1", 1, Previous, "new", 1, true},
        {"previous without picture", 3, Previous, "", 2, false},
        {"next on row 2", 2, Next, "new", 3, true},
        {"next without picture", 2, Next, "", 2, false},
        {"accept on row 16", 16, Accept, "new", 16, true},
        {"accept without picture", 2, Accept, "", 2, false},
    };
    const QString fresh = picture("fresh.png", 8, 6, Qt::red);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        fill(16);
        const QString old = grid().cell(0, c.row);
        const QString given = *c.picture ? fresh : QString();
        shell::ProjectSaved = 1;
        runDialog(c.row, [&](activities::TPonImaxesW &dialog) {
            dialog.find<QLineEdit>("DIma1")->setText(given);
            dialog.find<QPlainTextEdit>("Alttxt1")->setPlainText("changed");
            if (c.step == Accept)
                return true;
            if (c.step == Previous)
                dialog.SpeedButton2Click();
            else
                dialog.SpeedButton3Click();
            // Next without a picture leaves the fields as they are.
            EXPECT_EQ(dialog.find<QLineEdit>("DIma1")->text(),
                      c.step == Next && given.isEmpty() ? QString() : grid().cell(0, c.rowAfter));
            return false;
        });
        EXPECT_EQ(editor().selectedRow(), c.rowAfter);
        EXPECT_EQ(grid().cell(0, c.row), c.stored ? given : old);
        EXPECT_EQ(grid().cell(1, c.row),
                  c.stored ? QString("changed") : QString("alt %1").arg(c.row));
        // Stored changes survive the cancel and are unsaved work; a dialog
        // that stored nothing leaves the project saved.
        EXPECT_EQ(shell::ProjectSaved, c.stored ? 0 : 1);
    }
}

TEST_F(OImaxesEditorTest, ClearingThePictureFieldLeavesTheRowToTheDeleteButton)
{
    fill(2);
    runDialog(2, [&](activities::TPonImaxesW &dialog) {
        dialog.bDQuitaIma1Click();
        EXPECT_EQ(dialog.find<QLineEdit>("DIma1")->text(), "");
        return true;
    });
    EXPECT_EQ(letters(), "ab");
}

} // namespace
