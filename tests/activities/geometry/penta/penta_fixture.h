#pragma once
// A pentomino editor in a test installation, shown as the main window shows
// it, with the board designer driven by mouse events as an author does.

#include "activities/geometry/penta/penta_designer.h"
#include "activities/geometry/penta/penta_editor.h"
#include "activities/geometry/penta/penta_shapes.h"
#include "support/editor_fixture.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QTest>
#include <functional>

namespace pentatest {

namespace penta = activities::penta;

// A point on a square of each type's stock sample.
inline QPoint stockPoint(int type)
{
    const penta::Matrix m = penta::BaseMatrix(type);
    const QRect box = penta::SquaresBox(m);
    for (int c = box.left(); c <= box.right(); ++c)
        for (int r = box.top(); r <= box.bottom(); ++r)
            if (m[r][c])
                return penta::StockOrigin(type) +
                       QPoint(20 * (c - box.left()) + 10, 20 * (r - box.top()) + 10);
    return {};
}

class PentaFixture : public testsupport::EditorFixture
{
protected:
    PentaFixture()
        : EditorFixture("PENTA")
    {}

    activities::TAPentaW &editor() { return *qobject_cast<activities::TAPentaW *>(m_editor); }
    formkit::StringGrid &table() { return *editor().pezas(); }
    QStringList row(int r)
    {
        QStringList cells;
        for (int c = 0; c < penta::TableColumns; ++c)
            cells << table().cell(c, r);
        return cells;
    }

    // Opens the designer with a double click on the board picture and runs work in it.
    void inDesigner(const std::function<void(activities::TponPentaW &)> &work)
    {
        testsupport::scriptedDialogs().answerModal([&](QDialog &dialog) {
            dialog.show();
            auto *designer = dialog.findChild<activities::TponPentaW *>();
            EXPECT_TRUE(designer);
            if (designer)
                work(*designer);
            return int(QDialog::Accepted);
        });
        QTest::mouseDClick(part<QWidget>("Base"), Qt::LeftButton, {}, QPoint(200, 200));
        settle();
    }
    static void pressStock(activities::TponPentaW &designer, int type, QPoint at = {})
    {
        auto *base = designer.find<QWidget>(QStringLiteral("Base"));
        QTest::mouseClick(base, Qt::LeftButton, {}, at.isNull() ? stockPoint(type) : at);
    }
    // Drags the piece by offset with the pointer on its first square, and lets it go.
    static void drag(activities::TponPentaW &designer, int number, QPoint offset)
    {
        QWidget *piece = designer.pieceImage(number);
        ASSERT_TRUE(piece) << number;
        QTest::mousePress(piece, Qt::LeftButton, {}, {5, 5});
        QTest::mouseMove(piece, QPoint(5, 5) + offset / 2);
        QTest::mouseMove(piece, QPoint(5, 5) + offset - offset / 2);
        QTest::mouseRelease(piece, Qt::LeftButton, {}, {5, 5});
    }
    static void tool(activities::TponPentaW &designer, const char *name)
    {
        QTest::mouseClick(designer.find<QAbstractButton>(QString::fromLatin1(name)), Qt::LeftButton);
    }
    static void accept(activities::TponPentaW &designer)
    {
        QTest::mouseClick(designer.find<QAbstractButton>(QStringLiteral("PalabraAceptar")),
                          Qt::LeftButton);
    }
    static QString stockText(activities::TponPentaW &designer, int type)
    {
        return designer.find<QLabel>(QStringLiteral("N%1").arg(type))->text();
    }
    void setCounts(const std::map<int, int> &counts)
    {
        for (int k = 1; k <= penta::TypeCount; ++k)
            setValue(QStringLiteral("nump%1").arg(k), counts.count(k) ? counts.at(k) : 0);
    }
    int count(int type) { return value(QStringLiteral("nump%1").arg(type)); }

    // The figure of five pieces the tests share: two L pieces (one turned a
    // quarter, one mirrored), a cross, a W turned a quarter and a bar, laid
    // edge to edge. Designed in the designer from the stock.
    void designFigure()
    {
        setCounts({{1, 1}, {2, 2}, {8, 1}, {12, 1}});
        inDesigner([&](activities::TponPentaW &designer) {
            pressStock(designer, 2);                 // pez0 at the corner
            drag(designer, 0, {40, 40});             // (2, 2)
            tool(designer, "brotar");
            pressStock(designer, 2);                 // pez1
            drag(designer, 1, {80, 40});             // (4, 2)
            tool(designer, "bhorizontal");
            pressStock(designer, 8);                 // pez2
            drag(designer, 2, {100, 100});           // (5, 5)
            pressStock(designer, 12);                // pez3
            drag(designer, 3, {40, 120});            // (2, 6)
            tool(designer, "brotar");
            pressStock(designer, 1);                 // pez4
            drag(designer, 4, {40, 180});            // (2, 9)
            accept(designer);
        });
    }
};

} // namespace pentatest
