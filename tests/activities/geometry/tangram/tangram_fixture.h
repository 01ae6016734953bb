#pragma once
// A tangram editor in a test installation, shown as the main window shows
// it, with the designer driven by mouse and key events as an author does.

#include "activities/geometry/tangram/tangram_designer.h"
#include "activities/geometry/tangram/tangram_editor.h"
#include "activities/geometry/tangram/tangram_figure.h"
#include "support/editor_fixture.h"

#include <QAbstractButton>
#include <QRadioButton>
#include <QDialog>
#include <QTest>
#include <functional>

namespace tangramtest {

namespace tangram = activities::tangram;

// A point inside each piece where it waits in the designer's tray.
inline const QPoint trayPoint[tangram::PieceCount] = {{430, 20},  {540, 120}, {430, 250}, {420, 160},
                                                     {480, 210}, {500, 300}, {535, 185}};

// One piece laid by the author: picked from the tray, dragged to target,
// turned there by right presses and then by space bars, dropped.
struct Move
{
    int piece;
    QPoint target;
    int rightTurns = 0;
    int spaceTurns = 0;
};

// The designer's drawing surface.
inline QWidget *designSurface(activities::TponTangramW &designer)
{
    return designer.find<QWidget>(QStringLiteral("Base"));
}

// Lays one piece as the author does, with the mouse and the space bar.
inline void layPiece(activities::TponTangramW &designer, const Move &move)
{
    QWidget *base = designSurface(designer);
    QTest::mousePress(base, Qt::LeftButton, {}, trayPoint[move.piece]);
    QTest::mouseMove(base, (trayPoint[move.piece] + move.target) / 2);
    QTest::mouseMove(base, move.target);
    for (int k = 0; k < move.rightTurns; ++k) {
        QTest::mousePress(base, Qt::RightButton, {}, move.target);
        QTest::mouseRelease(base, Qt::RightButton, {}, move.target);
    }
    for (int k = 0; k < move.spaceTurns; ++k)
        QTest::keyClick(&designer, Qt::Key_Space);
    QTest::mouseRelease(base, Qt::LeftButton, {}, move.target);
}

class TangramFixture : public testsupport::EditorFixture
{
protected:
    TangramFixture()
        : EditorFixture("TANGRAM")
    {}

    activities::TATangramW &editor() { return *qobject_cast<activities::TATangramW *>(m_editor); }
    formkit::StringGrid &grid() { return *editor().puntosTabla(); }

    // Opens the designer with a double click on the preview and runs work in it.
    void inDesigner(const std::function<void(activities::TponTangramW &)> &work)
    {
        testsupport::scriptedDialogs().answerModal([&](QDialog &dialog) {
            dialog.show();
            auto *designer = dialog.findChild<activities::TponTangramW *>();
            EXPECT_TRUE(designer);
            if (designer)
                work(*designer);
            return designer && designer->closeResult() ? *designer->closeResult()
                                                       : int(QDialog::Accepted);
        });
        QTest::mouseDClick(part<QWidget>("Base"), Qt::LeftButton, {}, QPoint(200, 200));
        settle();
    }
    static QWidget *surface(activities::TponTangramW &designer) { return designSurface(designer); }
    static void lay(activities::TponTangramW &designer, const Move &move)
    {
        layPiece(designer, move);
    }
    // Designs the figure in the designer and accepts it.
    void design(const QList<Move> &moves)
    {
        inDesigner([&](activities::TponTangramW &designer) {
            for (const Move &move : moves)
                lay(designer, move);
            QTest::mouseClick(designer.find<QAbstractButton>(QStringLiteral("PalabraAceptar")),
                              Qt::LeftButton);
        });
    }
};

// A figure of all seven pieces at four different angles: a square of the two
// large triangles, the medium triangle turned a quarter below it, the small
// ones and the square at 45 degrees, the parallelogram at 180.
inline const QList<Move> houseFigure = {
    {0, {100, 100}},
    {1, {240, 240}},
    {2, {100, 240}, 2, 0},
    {3, {300, 60}, 1, 0},
    {4, {60, 320}, 0, 5},
    {6, {330, 200}, 0, 1},
    {5, {300, 300}, 2, 2},
};

} // namespace tangramtest
