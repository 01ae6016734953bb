#pragma once
// A symmetry editor in a test installation, shown as the main window shows
// it, with the drawing dialog driven by clicks and releases as an author
// draws: tools, the colour dialog answered by the dialog service, releases
// at cell centres.

#include "activities/geometry/simetria/simetria_dialog.h"
#include "activities/geometry/simetria/simetria_editor.h"
#include "activities/geometry/simetria/simetria_figure.h"
#include "shell/colors.h"
#include "support/editor_fixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <vector>

namespace simetriatest {

namespace simetria = activities::simetria;

// One cell the author draws: where, which shape, in which colour (r, g, b).
struct DrawnCell
{
    int column;
    int row;
    const char *code;
    int red, green, blue;
};

// The drawing the tests share: twelve cells with all five shapes in three colours.
inline const std::vector<DrawnCell> &SampleDrawing()
{
    static const std::vector<DrawnCell> cells = {
        {0, 0, "C", 200, 30, 30},   {1, 0, "T1", 200, 30, 30},  {2, 3, "T2", 30, 90, 200},
        {3, 3, "C", 30, 90, 200},   {4, 5, "T3", 20, 150, 60},  {5, 5, "T4", 20, 150, 60},
        {6, 2, "T1", 30, 90, 200},  {7, 8, "T2", 200, 30, 30},  {8, 9, "T3", 30, 90, 200},
        {9, 1, "T4", 20, 150, 60},  {2, 7, "C", 20, 150, 60},   {5, 8, "T1", 200, 30, 30},
    };
    return cells;
}

// What an author does in the drawing dialog, on any symmetry editor.
struct DrawingHand
{
    formkit::Form &editor;

    // Opens the dialog with a double click on picture and runs work in it;
    // the dialog closes with what work's last button chose.
    void inDialog(const std::function<void(activities::TPonSimetriasW &)> &work,
                  const char *picture = "Base") const
    {
        QWidget *target = editor.find<QWidget>(QString::fromLatin1(picture));
        const bool opened = testsupport::RunDialog<activities::TPonSimetriasW>(
            [&] { QTest::mouseDClick(target, Qt::LeftButton, {}, QPoint(100, 100)); }, work);
        for (int k = 0; k < 3; ++k)
            QCoreApplication::processEvents();
        EXPECT_TRUE(opened);
    }
    static void tool(activities::TPonSimetriasW &dialog, const char *name)
    {
        QTest::mouseClick(dialog.find<QAbstractButton>(QString::fromLatin1(name)), Qt::LeftButton);
    }
    static void colourFor(activities::TPonSimetriasW &dialog, int red, int green, int blue)
    {
        testsupport::scriptedDialogs().answerColor(shell::RgbToColor(red, green, blue));
        tool(dialog, "SpeedButton6");
    }
    static void releaseAt(activities::TPonSimetriasW &dialog, QPoint at)
    {
        QWidget *base = dialog.find<QWidget>(QStringLiteral("Base"));
        QTest::mousePress(base, Qt::LeftButton, {}, at);
        QTest::mouseRelease(base, Qt::LeftButton, {}, at);
    }
    static void drawCell(activities::TPonSimetriasW &dialog, int column, int row)
    {
        releaseAt(dialog, QPoint(25 * column + 12, 25 * row + 12));
    }
    static const char *toolFor(const QString &code)
    {
        static const std::pair<const char *, const char *> tools[] = {
            {"C", "SpeedButton1"},  {"T1", "SpeedButton2"}, {"T2", "SpeedButton3"},
            {"T3", "SpeedButton4"}, {"T4", "SpeedButton5"}, {"0", "SpeedButton7"}};
        for (const auto &[c, name] : tools)
            if (code == QLatin1String(c))
                return name;
        return "SpeedButton7";
    }
    static void accept(activities::TPonSimetriasW &dialog) { tool(dialog, "PalabraAceptar"); }
    // Draws cells in the dialog, tool by tool and colour by colour, and accepts.
    void draw(const std::vector<DrawnCell> &cells) const
    {
        inDialog([&](activities::TPonSimetriasW &dialog) {
            for (const DrawnCell &cell : cells) {
                colourFor(dialog, cell.red, cell.green, cell.blue);
                tool(dialog, toolFor(QString::fromLatin1(cell.code)));
                drawCell(dialog, cell.column, cell.row);
            }
            accept(dialog);
        });
    }
    // Chooses the transformation as the author does: a click on its option
    // and, for a rotation, the angle picked from the list.
    void transform(int type, int degrees = 0) const
    {
        editor.find<formkit::RadioGroup>(QStringLiteral("TipoSimetria"))->button(type)->click();
        if (type != 2)
            return;
        auto *grados = editor.find<QComboBox>(QStringLiteral("Grados"));
        grados->setCurrentIndex(degrees);
        Q_EMIT grados->activated(degrees);
    }
};

class SimetriaFixture : public testsupport::EditorFixture
{
protected:
    SimetriaFixture()
        : EditorFixture("SIMETRIAS")
    {}

    activities::TASimetriaW &editor() { return *qobject_cast<activities::TASimetriaW *>(m_editor); }
    QString code(int c, int r) { return editor().parrilla()->cell(c, r); }
    QString colour(int c, int r) { return editor().cores()->cell(c, r); }
    DrawingHand hand() { return {*m_editor}; }

    void inDialog(const std::function<void(activities::TPonSimetriasW &)> &work,
                  const char *picture = "Base")
    {
        hand().inDialog(work, picture);
    }
    void draw(const std::vector<DrawnCell> &cells) { hand().draw(cells); }
    void transform(int type, int degrees = 0) { hand().transform(type, degrees); }
    static void tool(activities::TPonSimetriasW &dialog, const char *name)
    {
        DrawingHand::tool(dialog, name);
    }
    static void colourFor(activities::TPonSimetriasW &dialog, int red, int green, int blue)
    {
        DrawingHand::colourFor(dialog, red, green, blue);
    }
    static void releaseAt(activities::TPonSimetriasW &dialog, QPoint at)
    {
        DrawingHand::releaseAt(dialog, at);
    }
    static void drawCell(activities::TPonSimetriasW &dialog, int column, int row)
    {
        DrawingHand::drawCell(dialog, column, row);
    }
    static void accept(activities::TPonSimetriasW &dialog) { DrawingHand::accept(dialog); }
};

} // namespace simetriatest
