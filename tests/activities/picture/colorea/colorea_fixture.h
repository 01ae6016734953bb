#pragma once
// A colouring editor in a test installation, a drawing of closed shapes to
// colour, and helpers to choose it, set the palette and fill as the author does.

#include "activities/picture/colorea/colorea_dialog.h"
#include "activities/picture/colorea/colorea_editor.h"
#include "formkit/widgets.h"
#include "support/editor_fixture.h"

#include <QLineEdit>
#include <QPainter>

namespace colorea = activities::colorea;

namespace coloreatest {

inline constexpr int Red = 0x0000FF;
inline constexpr int Blue = 0xFF0000;
inline constexpr int Green = 0x008000;

// 300 x 200, white, with two closed boxes A (20,20)-(120,120) and B
// (160,20)-(280,120) drawn 3 pixels wide in black, and a line from (20,160)
// to (280,160) under them.
inline QImage drawing(int width = 300, int height = 200)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const auto box = [&](int left, int top, int right, int bottom) {
        painter.drawRect(left, top, right - left + 1, 3);
        painter.drawRect(left, bottom - 2, right - left + 1, 3);
        painter.drawRect(left, top, 3, bottom - top + 1);
        painter.drawRect(right - 2, top, 3, bottom - top + 1);
    };
    box(20, 20, 120, 120);
    box(160, 20, 280, 120);
    painter.drawRect(20, 160, 261, 3);
    return image;
}

class ColoreaFixture : public testsupport::EditorFixture
{
protected:
    ColoreaFixture()
        : EditorFixture(QStringLiteral("COLOREA"))
    {}

    activities::TAColoreaW &editor() { return editorAs<activities::TAColoreaW>(); }

    QString drawingFile(const QString &name = QStringLiteral("boxes.jpg"), int width = 300,
                        int height = 200)
    {
        return picture(name, drawing(width, height), "JPG", 100);
    }
    // Chooses the picture as the author does, through the picture dialog.
    void choose(const QString &path)
    {
        testsupport::scriptedDialogs().answerFile(path, QStringLiteral("AbreJPG"));
        click(QStringLiteral("PanelPaso1"));
    }
    void colour(int button, int value)
    {
        part<formkit::ColorButton>(QStringLiteral("Cor%1").arg(button))->setButtonColor(value);
    }
    // A press on the paint layer with palette entry `entry` selected.
    void fill(int entry, int x, int y)
    {
        editor().tlendaClick(entry + 1);
        pressAt(part<QWidget>("CapaPintura"), QPoint(x, y));
    }
    QRgb layerAt(int x, int y) { return editor().Layer().pixel(x, y) & 0xFFFFFF; }
    static QRgb rgb(int colorValue) { return colorea::ToRgb(colorValue) & 0xFFFFFF; }
    // Row's record, its cells joined by "|".
    QString record(int row)
    {
        QStringList cells;
        for (int column = 0; column < 4; ++column)
            cells << editor().Chivata()->cell(column, row);
        return cells.join('|');
    }
    int recordCount() { return int(colorea::Records(editor()).size()); }
};

} // namespace coloreatest
