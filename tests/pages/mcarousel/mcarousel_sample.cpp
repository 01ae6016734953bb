// A small carousel: two slides, the first titled with the sample's text, and
// two items on it, embed code holding that text and an address.

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "pages/mcarousel/mcarousel_editor.h"
#include "shell/globals.h"
#include "support/samples.h"

#include <QDir>
#include <QImage>

namespace {

// Registers, while the program's static objects are set up, a function that fills a carousel form
// with a given text. It saves two plain pictures in the program's temporary folder and then writes
// the slide and item cells directly, without the dialog.
const bool mcarouselRegistered = testsupport::RegisterSample("MCAROUSEL", [](formkit::Form &form, const QString &text) {
    auto &editor = *qobject_cast<pages::TMCarouselW *>(&form);
    const QString folder = shell::ProgramFolder + QStringLiteral("Temp/tmpFiM/");
    QDir().mkpath(folder);
    for (const char *name : {"one.png", "two.png"}) {
        QImage picture(120, 80, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        picture.save(folder + QLatin1String(name), "PNG");
    }
    // Cells are written from column 0 on. Slides start at row 1 and items at row 0, where the
    // first cell, 1, names the slide's row. Line breaks become spaces in the alternative text and
    // the label.
    const auto set = [](formkit::StringGrid &grid, int row, const QStringList &cells) {
        for (int column = 0; column < cells.size(); ++column)
            grid.setCell(column, row, cells[column]);
    };
    set(editor.slides(), 1, {folder + QStringLiteral("one.png"), text, text, QString(text).replace('\n', ' ')});
    set(editor.slides(), 2, {folder + QStringLiteral("two.png"), QStringLiteral("Two"), QString(), QString()});
    set(editor.items(), 0, {"1", "4", "", text, "2", "300", "200", QString(text).replace('\n', ' '), ""});
    set(editor.items(), 1, {"1", "0", "", "https://example.org/", "0", "800", "600", "Web", text});
});

} // namespace
