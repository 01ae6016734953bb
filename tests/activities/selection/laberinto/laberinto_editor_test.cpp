// The maze editor driven as an author drives it: the cell fields stored by the
// accept button and the walk to the next cell, the roles the visible grid
// shows, the pictures copied when picked, and the whole maze across save and
// reopen.

#include "../selection_fixture.h"
#include "activities/selection/laberinto/laberinto_editor.h"
#include "activities/selection/laberinto/laberinto_page.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "support/readability.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>

using testsupport::Ask;
using testsupport::scriptedDialogs;
using activities::TALaberintoW;
namespace lab = activities::laberinto;

namespace {

using Base = selectiontest::SelectionFixture<TALaberintoW, QDialog>;

class LaberintoEditorTest : public Base
{
protected:
    LaberintoEditorTest()
        : Base("LABERINTO")
    {}
    // Types the cell fields of (column, row) and accepts; number 0 for a wrong cell.
    void enter(int column, int row, const QString &text, int number,
               const QString &alternative = {})
    {
        editor().PanelPalabrasSelectCell(column, row);
        setText("definicion", text);
        part<QPlainTextEdit>("Alttxt1")->setPlainText(alternative);
        part<QCheckBox>("Ok")->setChecked(number > 0);
        if (number > 0)
            part<QSpinBox>("NumOrde")->setValue(number);
        click("PalabraAceptar");
    }
    QString grid(const char *name, int column, int row)
    {
        return part<formkit::StringGrid>(name)->cell(column, row);
    }
    QString position() { return part<QLabel>("ChivataPos")->text(); }
    // A picture of that size and colour written to path.
    static QString picture(const QString &path, QColor color, int width = 40, int height = 30)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(color);
        EXPECT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        EXPECT_TRUE(image.save(path));
        return path;
    }
};

TEST_F(LaberintoEditorTest, AcceptingWalksOnRowByRowAndWrapsAtTheEnd)
{
    struct Case
    {
        int column, row;
        QString after;
        int nextColumn, nextRow;
    };
    const Case cases[] = {
        {19, 19, "[1,1]", 0, 0}, {19, 4, "[1,6]", 0, 5}, {2, 0, "[4,1]", 3, 0}, {0, 7, "[2,8]", 1, 7}};
    for (const Case &c : cases) {
        enter(c.column, c.row, "t", 1);
        EXPECT_EQ(position(), c.after) << c.column << "," << c.row;
        EXPECT_EQ(std::pair(editor().SelectedCol, editor().SelectedRow),
                  std::pair(c.nextColumn, c.nextRow));
        EXPECT_EQ(std::pair(editor().PanelPalabras()->currentCol(),
                            editor().PanelPalabras()->currentRow()),
                  std::pair(c.nextColumn, c.nextRow));
    }
}

TEST_F(LaberintoEditorTest, TheGridShowsEachRoleAndTheFieldsFollowTheChosenCell)
{
    shell::ProjectSaved = 1;
    enter(0, 0, "  start ", 1, "first\nline");
    EXPECT_EQ(shell::ProjectSaved, 0);
    enter(1, 0, "wrong", 0);
    enter(5, 3, "seven", 7);
    // Ticked as a path cell but with neither text nor picture: no cell at all.
    enter(2, 2, "   ", 3);

    EXPECT_EQ(grid("Palabras", 0, 0), "start");
    EXPECT_EQ(grid("Alternativas", 0, 0), "firstline");
    const QStringList roles = {grid("CorreIncorre", 0, 0), grid("CorreIncorre", 1, 0),
                               grid("CorreIncorre", 5, 3), grid("CorreIncorre", 2, 2)};
    EXPECT_EQ(roles, (QStringList{"1", "-1", "7", ""}));
    const QStringList shown = {grid("PanelPalabras", 0, 0), grid("PanelPalabras", 1, 0),
                               grid("PanelPalabras", 5, 3), grid("PanelPalabras", 2, 2)};
    EXPECT_EQ(shown, (QStringList{"1", "X", "7", ""}));

    // An empty cell is offered the number after the highest; a path cell shows its own.
    shell::ProjectSaved = 1;
    editor().PanelPalabrasSelectCell(9, 9);
    EXPECT_EQ(part<QSpinBox>("NumOrde")->value(), 8);
    EXPECT_FALSE(part<QCheckBox>("Ok")->isChecked());
    EXPECT_FALSE(part<QSpinBox>("NumOrde")->isVisibleTo(m_editor));
    editor().PanelPalabrasSelectCell(5, 3);
    EXPECT_TRUE(part<QCheckBox>("Ok")->isChecked());
    EXPECT_TRUE(part<QSpinBox>("NumOrde")->isVisibleTo(m_editor));
    EXPECT_EQ(part<QSpinBox>("NumOrde")->value(), 7);
    EXPECT_EQ(text("definicion"), "seven");
    EXPECT_EQ(position(), "[6,4]");
    // A wrong cell keeps the number the field had.
    editor().PanelPalabrasSelectCell(1, 0);
    EXPECT_FALSE(part<QCheckBox>("Ok")->isChecked());
    EXPECT_EQ(part<QSpinBox>("NumOrde")->value(), 7);
    // Choosing cells changes nothing of the activity.
    EXPECT_EQ(shell::ProjectSaved, 1);
}

// What the author types into a cell's fields stays with that cell when another one is clicked
// or reached with an arrow key, without its accept button; ticking the cell as on the path
// moves nothing under the pointer.
TEST_F(LaberintoEditorTest, ACellFilledAndLeftByAClickKeepsEverythingTyped)
{
    const auto settle = [] {
        for (int k = 0; k < 3; ++k)
            QCoreApplication::processEvents();
    };
    m_editor->resize(1280, 800);
    m_editor->show();
    QApplication::setActiveWindow(m_editor);
    testsupport::SettleLayouts();
    formkit::StringGrid &cells = *editor().PanelPalabras();
    const auto clickCell = [&](int column, int row) {
        QTest::mouseClick(cells.viewport(), Qt::LeftButton, {},
                          cells.visualRect(cells.model()->index(row, column)).center());
        settle();
    };
    const auto typeInto = [&](const char *name, const QString &keys) {
        auto *field = part<QWidget>(name);
        field->setFocus();
        QTest::keyClicks(field, keys);
        settle();
    };
    const QString photo = picture(m_outside.path() + "/pictures/cat.png", Qt::red);

    clickCell(3, 2);
    EXPECT_EQ(position(), "[4,3]");
    typeInto("definicion", "cat");
    scriptedDialogs().answerFile(photo, "AbreImaxes");
    click("SpeedButton2");
    typeInto("Alttxt1", "a cat");
    auto *accept = part<QWidget>("PalabraAceptar");
    const QPoint acceptAt = accept->mapTo(m_editor, QPoint());
    QTest::mouseClick(part<QCheckBox>("Ok"), Qt::LeftButton);
    testsupport::SettleLayouts();
    EXPECT_TRUE(part<QSpinBox>("NumOrde")->isVisible());
    EXPECT_EQ(accept->mapTo(m_editor, QPoint()), acceptAt)
        << "the accept button stays under the pointer";
    clickCell(4, 2);

    EXPECT_EQ(grid("Palabras", 3, 2), "cat");
    EXPECT_FALSE(grid("Imaxes", 3, 2).isEmpty());
    EXPECT_EQ(grid("Alternativas", 3, 2), "a cat");
    EXPECT_EQ(grid("CorreIncorre", 3, 2), "1");
    EXPECT_EQ(grid("PanelPalabras", 3, 2), "1");
    EXPECT_EQ(position(), "[5,3]");
    EXPECT_TRUE(text("definicion").isEmpty()) << "the clicked cell's own fields";

    // Reached by an arrow key, typed in and left by another arrow key: a wrong cell.
    typeInto("definicion", "dog");
    cells.setFocus();
    QTest::keyClick(&cells, Qt::Key_Down);
    settle();
    EXPECT_EQ(grid("Palabras", 4, 2), "dog");
    EXPECT_EQ(grid("CorreIncorre", 4, 2), lab::WrongRole);

    // Back on the first cell, its fields show what was kept.
    clickCell(3, 2);
    EXPECT_EQ(text("definicion"), "cat");
    EXPECT_TRUE(part<QCheckBox>("Ok")->isChecked());
    EXPECT_EQ(part<QSpinBox>("NumOrde")->value(), 1);
}

TEST_F(LaberintoEditorTest, TheFreeModeHidesTheEndsWhichKeepTheirTicks)
{
    part<QCheckBox>("Inicio")->setChecked(true);
    auto *method = part<formkit::RadioGroup>("MetodoTest");
    method->setItemIndex(1);
    editor().MetodoTestClick();
    EXPECT_FALSE(part<QWidget>("GrupoVer")->isVisibleTo(m_editor));
    method->setItemIndex(0);
    editor().MetodoTestClick();
    EXPECT_TRUE(part<QWidget>("GrupoVer")->isVisibleTo(m_editor));
    EXPECT_TRUE(part<QCheckBox>("Inicio")->isChecked());
}

TEST_F(LaberintoEditorTest, SameNamedPicturesStayApartAndTheMazeComesBackWhole)
{
    const QString red = picture(m_outside.path() + "/a/cat.png", Qt::red);
    const QString blue = picture(m_outside.path() + "/b/cat.png", Qt::blue);
    editor().PanelPalabrasSelectCell(0, 0);
    scriptedDialogs().answerFile(red, "AbreImaxes");
    editor().SpeedButton2Click();
    setText("definicion", "Cat #1 {a} @b 50%");
    part<QCheckBox>("Ok")->setChecked(true);
    part<QSpinBox>("NumOrde")->setValue(1);
    editor().PalabraAceptarClick();
    scriptedDialogs().answerFile(blue, "AbreImaxes");
    editor().SpeedButton2Click();
    part<QCheckBox>("Ok")->setChecked(true);
    part<QSpinBox>("NumOrde")->setValue(2);
    editor().PalabraAceptarClick();
    enter(3, 4, "x", 0, "read \"this\"");
    part<QCheckBox>("Fin")->setChecked(true);
    part<formkit::RadioGroup>("MetodoTest")->setItemIndex(1);
    part<QSpinBox>("anchoAct")->setValue(120);
    part<QComboBox>("borderSele1")->setCurrentIndex(1);

    const QString first = grid("Imaxes", 0, 0);
    const QString second = grid("Imaxes", 1, 0);
    ASSERT_NE(shell::FileNamePart(first), shell::FileNamePart(second));
    EXPECT_EQ(QImage(first).pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(QImage(second).pixelColor(0, 0), QColor(Qt::blue));

    QMap<QString, QString> before;
    for (const char *name : {"Palabras", "Imaxes", "Alternativas", "CorreIncorre"})
        for (int c = 0; c < lab::Columns; ++c)
            for (int r = 0; r < lab::Rows; ++r)
                before[QStringLiteral("%1 %2 %3").arg(name).arg(c).arg(r)] =
                    name == QLatin1String("Imaxes") ? shell::FileNamePart(grid(name, c, r))
                                                   : grid(name, c, r);
    saveAndReopen("maze");

    QMap<QString, QString> after;
    for (const char *name : {"Palabras", "Imaxes", "Alternativas", "CorreIncorre"})
        for (int c = 0; c < lab::Columns; ++c)
            for (int r = 0; r < lab::Rows; ++r)
                after[QStringLiteral("%1 %2 %3").arg(name).arg(c).arg(r)] =
                    name == QLatin1String("Imaxes") ? shell::FileNamePart(grid(name, c, r))
                                                   : grid(name, c, r);
    EXPECT_EQ(after, before);
    EXPECT_EQ(shell::ProjectSaved, 1);
    // The pictures point into the project's own folder and keep their own pixels.
    for (const auto &[c, color] : {std::pair{0, QColor(Qt::red)}, std::pair{1, QColor(Qt::blue)}}) {
        const QString path = grid("Imaxes", c, 0);
        EXPECT_EQ(QFileInfo(path).dir().dirName(), "laberintoIma") << qPrintable(path);
        EXPECT_EQ(QImage(path).pixelColor(0, 0), color);
    }
    const QStringList shown = {grid("PanelPalabras", 0, 0), grid("PanelPalabras", 1, 0),
                               grid("PanelPalabras", 3, 4)};
    EXPECT_EQ(shown, (QStringList{"1", "2", "X"}));
    EXPECT_EQ(position(), "[1,1]");
    EXPECT_EQ(text("definicion"), "Cat #1 {a} @b 50%");
    EXPECT_TRUE(part<QCheckBox>("Fin")->isChecked());
    EXPECT_EQ(part<formkit::RadioGroup>("MetodoTest")->itemIndex(), 1);
    EXPECT_FALSE(part<QWidget>("GrupoVer")->isVisibleTo(m_editor));
    EXPECT_EQ(part<QSpinBox>("anchoAct")->value(), 120);
    EXPECT_EQ(formkit::ChosenValue(*part<QComboBox>("borderSele1")), "dotted");
}

TEST_F(LaberintoEditorTest, ADamagedRoleStopsTheGridWithAMessage)
{
    enter(0, 0, "a", 1);
    part<formkit::StringGrid>("CorreIncorre")->setCell(4, 4, "two");
    EXPECT_THROW(editor().RefreshMazeGrid(), formkit::ConversionError);
    EXPECT_FALSE(formkit::guarded([&] { editor().PanelPalabrasSelectCell(1, 1); }));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error).size(), 1);
}

} // namespace
