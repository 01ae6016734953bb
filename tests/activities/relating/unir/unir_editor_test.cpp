// The join editor: joins are made by clicking boxes of neighbouring columns
// in "Une" and drawn behind the boxes; anything else cancels; an emptied box
// loses its joins; deleting a join closes the gap; the mode shows and hides
// the boxes; the picture's size limits; and a project comes back whole, with
// the showing of the editor leaving it saved.
#include "formkit/component_values.h"
#include "formkit/rich_memo.h"
#include "project/project_opener.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "unir_fixture.h"

#include <QLabel>
#include <QPlainTextEdit>

using testsupport::scriptedDialogs;
namespace un = activities::unir;

namespace {

// Drives the editor through its own handlers and mouse presses, then reads the result in four
// places: the list of box names, the list of texts, the boxes' colours and the picture drawn
// behind them.
class UnirEditorTest : public unirtype::UnirFixture
{
protected:
    void joinMode()
    {
        // Item 1 is "Une" and 0 is "Escribe". The handler is called here after the index is set,
        // so that it works on the new mode.
        part<formkit::RadioGroup>("EscribirUnir")->setItemIndex(1);
        editor().EscribirUnirClick();
    }
    QColor boxColour(const QString &name) { return box(name)->palette().color(QPalette::Base); }
    // The colour of the picture behind the boxes halfway along the line
    // between two boxes' facing edges, 10 pixels below their tops.
    QColor lineColourBetween(const QString &left, const QString &right)
    {
        // The left box's right edge and the right box's left edge; the first argument must be the
        // box further left. For neighbouring columns the midpoint falls in the gap between them.
        const QPoint from(box(left)->x() + box(left)->width(), box(left)->y() + 10);
        const QPoint to(box(right)->x(), box(right)->y() + 10);
        const QImage &picture = editor().lienzo()->image();
        // The line's pixels lie within a pixel of the exact midpoint.
        const QPoint middle = (from + to) / 2;
        // Looks at nine pixels to allow for rounding and returns the first that is not white.
        // White therefore means no line there, and any other line crossing this spot would be
        // reported as well.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (picture.pixelColor(middle + QPoint(dx, dy)) != QColor(Qt::white))
                    return picture.pixelColor(middle + QPoint(dx, dy));
        return QColor(Qt::white);
    }
};

TEST_F(UnirEditorTest, TwoBoxesOfNeighbouringColumnsAreJoinedLeftFirstAndDrawn)
{
    fill({"A07=seven", "B03=  three ", "C01=one", "A01=first"});
    joinMode();
    // Set after the texts and the mode, so that only the clicks below can account for the change
    // to 0.
    shell::ProjectSaved = 1;
    // The right-hand box is clicked first, yet the join is stored with A07 on the left: the
    // columns decide the order, not the clicks.
    pressAt(box("B03"), QPoint(3, 3));
    EXPECT_EQ(un::JoinSelection, "B03");
    EXPECT_EQ(boxColour("B03"), QColor(0xCC, 0xCC, 0x99));
    EXPECT_EQ(boxColour("A07"), QColor(0xF9, 0xFF, 0xE1));
    pressAt(box("A07"), QPoint(3, 3));
    EXPECT_EQ(unionRow(0), (QStringList{"A07", "B03"}));
    EXPECT_EQ(textRow(0), (QStringList{"seven", "three"})) << "the texts, trimmed";
    EXPECT_EQ(box("B03")->text(), "three");
    // "XXX" means that no first box is waiting; otherwise JoinSelection holds that box's name.
    EXPECT_EQ(un::JoinSelection, "XXX");
    EXPECT_EQ(lineColourBetween("A07", "B03"), QColor(0xCC, 0xCC, 0x99));
    EXPECT_EQ(lineColourBetween("A01", "B03"), QColor(Qt::white)) << "no other line";
    EXPECT_EQ(shell::ProjectSaved, 0) << "a join is the author's work";

    // Not neighbours, or the same box: cancelled, every edit white, nothing stored.
    for (const auto &[first, second] : {std::pair{"A01", "C01"}, std::pair{"A01", "A01"}}) {
        // A01 and C01 have column B between them, and the second case clicks one box twice. Both
        // must end the selection, so that the next click starts a new one.
        pressAt(box(first), QPoint(3, 3));
        pressAt(box(second), QPoint(3, 3));
        EXPECT_EQ(un::JoinSelection, "XXX");
        EXPECT_EQ(boxColour("A01"), QColor(Qt::white));
        // The title is no box of the grid, but cancelling turns it white too.
        EXPECT_EQ(part<QLineEdit>("EditTitulo")->palette().color(QPalette::Base), QColor(Qt::white));
        // Row 0 keeps the join made above, so a wrongly stored one would show up in row 1.
        EXPECT_TRUE(unionRow(1).join("").isEmpty());
    }
    // In "Escribe" a click does nothing.
    part<formkit::RadioGroup>("EscribirUnir")->setItemIndex(0);
    editor().EscribirUnirClick();
    pressAt(box("C01"), QPoint(3, 3));
    EXPECT_EQ(un::JoinSelection, "XXX");
}

TEST_F(UnirEditorTest, AFullListKeepsTheFirstEndPicked)
{
    fill({"A01=a", "B01=b"});
    // Takes rows 0 to 49 with the same join. Repeated joins count as separate rows, so the list is
    // full.
    for (int row = 0; row < 50; ++row) {
        editor().Unions()->setCell(0, row, "A01");
        editor().Unions()->setCell(1, row, "B01");
    }
    joinMode();
    pressAt(box("A01"), QPoint(3, 3));
    pressAt(box("B01"), QPoint(3, 3));
    // With no free row the second click stores nothing and does not cancel: A01 stays picked
    // instead of going back to "XXX".
    EXPECT_EQ(un::JoinSelection, "A01");
}

TEST_F(UnirEditorTest, AnEmptiedBoxLosesItsJoinsAndTheOthersKeepTheirRows)
{
    fill({"A01=a", "B01=b", "B02=bb", "C02=cc", "D05=", "E05="});
    join({{"A01", "B01"}, {"B02", "C02"}, {"A01", "B02"}, {"D05", "E05"}});
    // Draws the joins first, so that row 1 has texts and a line to lose.
    editor().DrawJoinPreview();
    box("C02")->setText("");
    // Setting a text from code does not leave the box, so the handler is called by hand. Despite
    // its name it also deals with C02.
    editor().A01Exit();
    EXPECT_EQ(unionRow(0), (QStringList{"A01", "B01"}));
    // The row is blanked where it stands and the later joins do not move up, unlike a deletion
    // with the button.
    EXPECT_EQ(unionRow(1), (QStringList{"", ""}));
    EXPECT_EQ(textRow(1), (QStringList{"", ""}));
    EXPECT_EQ(unionRow(2), (QStringList{"A01", "B02"}));
    EXPECT_EQ(unionRow(3), (QStringList{"D05", "E05"})) << "both ends empty: the join stays";
    EXPECT_EQ(lineColourBetween("A01", "B01"), QColor(0xCC, 0xCC, 0x99));
    EXPECT_EQ(lineColourBetween("B02", "C02"), QColor(Qt::white));
    // Of the four rows, the blanked one and the one with two empty boxes give no pair, which
    // leaves rows 0 and 2.
    EXPECT_EQ(un::JoinPairs(*m_editor),
              (QList<std::pair<QString, QString>>{{"a", "b"}, {"a", "bb"}}));
}

TEST_F(UnirEditorTest, DeletingAJoinAsksThenMovesTheLaterJoinsUp)
{
    fill({"A01=one", "B01=two", "B02=three", "C02=four", "C03=five", "D03=six"});
    join({{"A01", "B01"}, {"B02", "C02"}, {"C03", "D03"}});
    editor().DrawJoinPreview();
    // The row comes first here, whereas cell and setCell take the column first: this is the join
    // B02 - C02.
    editor().PanelFrases1()->setCurrentCell(1, 0);
    scriptedDialogs().answerNo();
    shell::ProjectSaved = 1;
    click("PalabraBorrar");
    // After a "no" both the join and the saved mark must be as they were.
    EXPECT_EQ(unionRow(1), (QStringList{"B02", "C02"}));
    EXPECT_EQ(shell::ProjectSaved, 1);
    scriptedDialogs().answerYes();
    click("PalabraBorrar");
    // The question names the join by its texts, not by its box names.
    EXPECT_TRUE(scriptedDialogs().texts(testsupport::Ask::Confirm).last().endsWith(" three - four ?"));
    EXPECT_EQ(unionRow(0), (QStringList{"A01", "B01"}));
    EXPECT_EQ(unionRow(1), (QStringList{"C03", "D03"}));
    // Both lists must move together, since a row number stands for the same join in each.
    EXPECT_EQ(textRow(1), (QStringList{"five", "six"}));
    EXPECT_EQ(shell::ProjectSaved, 0);
}

TEST_F(UnirEditorTest, JoinModeHidesEmptyBoxesAndLocksFilledOnes)
{
    fill({"A01=a", "C04=  "});
    joinMode();
    // isVisibleTo asks whether the box would show if the editor did, so the test need not open the
    // window.
    EXPECT_FALSE(box("A02")->isVisibleTo(m_editor));
    EXPECT_TRUE(box("A01")->isVisibleTo(m_editor));
    EXPECT_TRUE(box("A01")->isReadOnly());
    EXPECT_TRUE(box("C04")->isVisibleTo(m_editor)) << "blanks are text";
    EXPECT_FALSE(part<QLineEdit>("EditTitulo")->isHidden());
    EXPECT_FALSE(part<QLineEdit>("EditTitulo")->isReadOnly());
    part<formkit::RadioGroup>("EscribirUnir")->setItemIndex(0);
    editor().EscribirUnirClick();
    // A01 had been locked and A02 hidden, so both effects of the join mode are seen to be undone.
    for (const char *name : {"A01", "A02", "E10"}) {
        EXPECT_TRUE(box(name)->isVisibleTo(m_editor)) << name;
        EXPECT_FALSE(box(name)->isReadOnly()) << name;
    }
}

TEST_F(UnirEditorTest, APictureLimitsItsSizesAndItsRemovalFreesThem)
{
    scriptedDialogs().answerFile(picture("small.png", 100, 80), "AbreJpgPng");
    editor().Alter1EscolleClick();
    EXPECT_EQ(part<QSpinBox>("imaW")->value(), 100);
    EXPECT_EQ(part<QSpinBox>("imaH")->value(), 80);
    // The picture's own size is the upper limit, so the boxes can make it smaller but not larger.
    EXPECT_EQ(part<QSpinBox>("imaW")->maximum(), 100);
    EXPECT_EQ(part<QLabel>("Detalles")->text(), "100 X 80 px");
    editor().PalabraBorrar4Click();
    EXPECT_EQ(text("imaIz"), "");
    EXPECT_EQ(part<QSpinBox>("imaW")->maximum(), 50000);
    // Raising the maximum leaves the value alone, so the last width stays after the picture has
    // gone.
    EXPECT_EQ(part<QSpinBox>("imaW")->value(), 100);
    EXPECT_EQ(part<QLabel>("peso")->text(), "0");
}

TEST_F(UnirEditorTest, AProjectComesBackWholeAndShowingItLeavesItSaved)
{
    const QString odd = QStringLiteral("#@}{%\"'\\<>&|¬ ñ");
    fill({"A01=H<sub>2</sub>O " + odd, "B01=water", "B05=fire", "C02=hot"});
    join({{"A01", "B01"}, {"B05", "C02"}});
    editor().DrawJoinPreview();
    scriptedDialogs().answerFile(picture("side.png", 60, 40), "AbreJpgPng");
    editor().Alter1EscolleClick();
    setText("felicitacionAudioOgg", file("ok.ogg", "OggS ok"));
    setText("EtiquetaComenzar", "Let's go");
    part<QPlainTextEdit>("AltText1")->setPlainText("alt " + odd);
    part<formkit::RadioGroup>("aleatorio")->setItemIndex(1);
    const QString path = m_outside.path() + "/joins.plx";
    scriptedDialogs().answerFile(path, "Gravar");
    un::SaveProjectMedia(*m_editor, QString());
    // The order of the entries counts as well. The part between the # signs is the folder the file
    // gets on opening: #variosIma#side.png comes back as variosIma/side.png.
    EXPECT_EQ(testsupport::archiveEntries(path),
              (QStringList{"parametros.cfg", "enunciado.rtf", "#unirSon#ok.ogg",
                           "#variosIma#side.png"}));
    // Copies the values as text before the project is opened, so the comparison does not depend on
    // the earlier editor.
    QMap<QString, QString> before;
    for (const auto &component : m_editor->components())
        before.insert(component.name, formkit::storedValue(component));

    project::OpenProject(path);
    ASSERT_TRUE(m_editor);
    // Showing the editor draws the joins, as the line colour below proves, and that drawing must
    // not mark the project as changed.
    editor().show();
    EXPECT_EQ(shell::ProjectSaved, 1) << "showing and drawing change nothing of the author's";
    for (const auto &component : m_editor->components()) {
        // imaIz cannot match: it held the path of the picked file and now points into the
        // program's Temp folder, which is checked on its own below.
        if (!before.contains(component.name) || component.name == "imaIz" ||
            component.name == "Detalles" || component.name == "peso" ||
            component.name == "felicitacionAudioOgg")
            continue;
        EXPECT_EQ(formkit::storedValue(component), before.value(component.name))
            << qPrintable(component.name);
    }
    EXPECT_EQ(text("imaIz"), shell::ProgramFolder + "Temp/joins/variosIma/side.png");
    EXPECT_EQ(lineColourBetween("B05", "C02"), QColor(0xCC, 0xCC, 0x99)) << "drawn on showing";
    EXPECT_EQ(part<formkit::RadioGroup>("EscribirUnir")->itemIndex(), 0);
}

} // namespace
