// A small colouring: a drawing of two closed boxes painted for it, two
// palette entries with the sample's text as legends, and one fill with the
// sample's text as its label.

#include "activities/picture/colorea/colorea_editor.h"
#include "formkit/widgets.h"
#include "shell/globals.h"
#include "support/samples.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPainter>

namespace {

// Registers, while the program's static objects are set up, a callback that fills a given COLOREA
// form. The drawing goes to disk first, because LoadPicture works from the path in the LGrafico
// field, and the palette and the record are set before PaintColouringLayer, which paints from
// them.
const bool coloreaRegistered =
    testsupport::RegisterSample("COLOREA", [](formkit::Form &form, const QString &text) {
        auto &editor = *qobject_cast<activities::TAColoreaW *>(&form);
        const QString folder = shell::ProgramFolder + QStringLiteral("Temp/sample/");
        QDir().mkpath(folder);
        QImage image(60, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 2));
        painter.drawRect(4, 4, 20, 20);
        painter.drawRect(34, 4, 20, 20);
        painter.end();
        const QString path = folder + QStringLiteral("boxes.jpg");
        image.save(path, "JPG", 100);
        editor.find<QLineEdit>(QStringLiteral("LGrafico"))->setText(path);
        editor.LoadPicture();
        editor.find<formkit::ColorButton>(QStringLiteral("Cor1"))->setButtonColor(0x0000FF);
        editor.find<formkit::ColorButton>(QStringLiteral("Cor2"))->setButtonColor(0x00FF00);
        editor.find<QLineEdit>(QStringLiteral("tlenda01"))->setText(text);
        editor.find<QLineEdit>(QStringLiteral("tlenda02"))->setText(text);
        // Row 0 of the records reads entry, x, y, label. Entry 0 is the colour of Cor1, red here,
        // since the colour's low byte is red. Point (14,14) is the middle of the box drawn from 4
        // to 24, well clear of its outline.
        editor.Chivata()->setCell(0, 0, QStringLiteral("0"));
        editor.Chivata()->setCell(1, 0, QStringLiteral("14"));
        editor.Chivata()->setCell(2, 0, QStringLiteral("14"));
        editor.Chivata()->setCell(3, 0, text);
        editor.PaintColouringLayer();
    });

} // namespace
