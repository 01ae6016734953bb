// A small gallery: two pictures, the first titled, described and with an
// embedded content holding the sample's text, the second with an address.

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "pages/mgaleria/mgaleria_editor.h"
#include "shell/globals.h"
#include "support/samples.h"

#include <QDir>
#include <QImage>

namespace {

// Registers, while the program's static objects are set up, a function that fills a gallery form
// under the key MGALERIA. It writes two plain pictures into the working folder and sets the cells
// of the list and of its companion grid directly, without dialogs or buttons.
const bool mgaleriaRegistered = testsupport::RegisterSample("MGALERIA", [](formkit::Form &form, const QString &text) {
    auto &editor = *qobject_cast<pages::TMGaleriaW *>(&form);
    const QString folder = shell::ProgramFolder + QStringLiteral("Temp/tmpFiM/");
    QDir().mkpath(folder);
    for (const char *name : {"one.png", "two.png"}) {
        QImage picture(120, 80, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        picture.save(folder + QLatin1String(name), "PNG");
    }
    // Columns count from 0 and rows from 1. Cells beyond the given list keep what they held.
    const auto set = [](formkit::StringGrid &grid, int row, const QStringList &cells) {
        for (int column = 0; column < cells.size(); ++column)
            grid.setCell(column, row, cells[column]);
    };
    set(editor.pictures(), 1, {folder + QStringLiteral("one.png"), text, QString(text).replace('\n', QStringLiteral("<br>"))});
    set(editor.extras(), 1, {QString(), QString(), QStringLiteral("1"), text, QString(text).replace('\n', ' ')});
    set(editor.pictures(), 2, {folder + QStringLiteral("two.png"), QStringLiteral("Two"), QString()});
    set(editor.extras(), 2, {QString(), QString(), QStringLiteral("0"), QStringLiteral("https://example.org/"), text});
    // Comes last, since the entry fields are loaded from the cells when a row is selected.
    editor.selectRow(1);
});

} // namespace
