// A small audio player page: two tracks, the first titled and told with the
// sample's text.

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "pages/common/player.h"
#include "shell/globals.h"
#include "support/samples.h"
#include "support/test_support.h"

#include <QDir>

namespace {

// Registers the filler for the MRAUDIO sample during static initialisation. When called, it writes
// two small stand-alone media files into the temporary folder and then fills the editor's grid
// directly with two tracks, without going through the track dialog.
const bool mraudioRegistered = testsupport::RegisterSample("MRAUDIO", [](formkit::Form &form, const QString &text) {
    const QString folder = shell::ProgramFolder + QStringLiteral("Temp/tmpFiM/");
    QDir().mkpath(folder);
    testsupport::writeFile(folder + QStringLiteral("sample.mp3"), QByteArray("sound"));
    testsupport::writeFile(folder + QStringLiteral("second.ogg"), QByteArray("sound"));
    formkit::StringGrid &grid = pages::common::EntryGrid(form);
    const QStringList rows[] = {
        {text, folder + QStringLiteral("sample.mp3"), QString(), pages::common::StoreText(text), QStringLiteral("0"),
         QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")},
        {QStringLiteral("Second"), QString(), folder + QStringLiteral("second.ogg"), QString(), QStringLiteral("0"),
         QStringLiteral("1"), QStringLiteral("0"), QString()},
    };
    // The array counts from 0, but the grid's tracks start at row 1, below the headings. So
    // rows[1][2], the Ogg path, lands in cell(2, 2).
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < rows[row].size(); ++column)
            grid.setCell(column, row + 1, rows[row][column]);
});

} // namespace
