// A small panorama: a 400 x 200 picture with one hotspot, a triangle opening
// an address, its label the sample's text shown as its title, and a marker
// whose tooltip is that text too.

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "pages/panorama/panorama_editor.h"
#include "shell/globals.h"
#include "support/samples.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

const bool panoramaRegistered = testsupport::RegisterSample("MPANORAMA", [](formkit::Form &form, const QString &text) {
    auto &editor = *qobject_cast<pages::TMPanoramaW *>(&form);
    const QString folder = shell::ProgramFolder + QStringLiteral("Temp/tmpFiM/");
    QDir().mkpath(folder);
    QImage picture(400, 200, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    picture.save(folder + QStringLiteral("sample.png"), "PNG");
    editor.find<QLineEdit>(QStringLiteral("LGrafico"))->setText(folder + QStringLiteral("sample.png"));
    editor.LoadPanoramaImage();
    const auto set = [&editor](const char *grid, int row, const QStringList &cells) {
        for (int column = 0; column < cells.size(); ++column)
            editor.grid(grid).setCell(column, row, cells[column]);
    };
    for (int vertex = 0; vertex < 3; ++vertex)
        set("puntos", vertex, {QString::number(10 + 40 * vertex), QString::number(10 + 30 * (vertex % 2)), "1"});
    set("PanelPuntos", 1, {"1", text, "1"});
    set("datos", 0, {"1", "clRed", "0", "0", "800", "600", "1", "20", "20", "", QString(text).replace('\n', '~')});
    set("url", 0, {"1", "https://example.org/"});
    editor.setNextHotspotId(2);
    editor.find<QPlainTextEdit>(QStringLiteral("TxtAlt"))->setPlainText(text);
});

} // namespace
