// A small video player page: two videos, the first labelled and told with
// the sample's text.

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "pages/common/player.h"
#include "shell/globals.h"
#include "support/samples.h"
#include "support/test_support.h"

#include <QDir>

namespace {

// Registers a filler for MRVIDEO while the program's globals are being initialised; the lambda
// itself runs later, with the form to fill and the text to use. It writes two stand-alone media
// files and then copies two rows of cells into the entry grid. The files hold only the word
// "video", so they exist but cannot be played.
const bool mrvideoRegistered = testsupport::RegisterSample("MRVIDEO", [](formkit::Form &form, const QString &text) {
    const QString folder = shell::ProgramFolder + QStringLiteral("Temp/tmpFiM/");
    QDir().mkpath(folder);
    testsupport::writeFile(folder + QStringLiteral("sample.mp4"), QByteArray("video"));
    testsupport::writeFile(folder + QStringLiteral("second.ogv"), QByteArray("video"));
    formkit::StringGrid &grid = pages::common::EntryGrid(form);
    const QString o = QStringLiteral("0");
    // The position in each list is the grid column, so a value added or dropped in the middle
    // shifts all those after it.
    const QStringList rows[] = {
        {text, folder + QStringLiteral("sample.mp4"), QString(), pages::common::StoreText(text), QStringLiteral("320"),
         QStringLiteral("240"), QString(), QStringLiteral("1"), QStringLiteral("1"), o, QString(), QStringLiteral("1"),
         QStringLiteral("3")},
        {QStringLiteral("Second"), QString(), folder + QStringLiteral("second.ogv"), QString(), QStringLiteral("600"),
         QStringLiteral("400"), QString(), o, o, QStringLiteral("1"), QString(), o, QString()},
    };
    // Entries start at grid row 1, hence row + 1.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < rows[row].size(); ++column)
            grid.setCell(column, row + 1, rows[row][column]);
});

} // namespace
