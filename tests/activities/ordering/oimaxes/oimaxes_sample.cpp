// A small order-the-images activity: three pictures painted for it, the
// sample's text as their descriptions.

#include "activities/ordering/oimaxes/oimaxes_editor.h"
#include "formkit/widgets.h"
#include "shell/globals.h"
#include "support/samples.h"

#include <QDir>
#include <QImage>

namespace {

// Registers, while the test program is still loading, a filler that turns an empty
// order-the-images editor into a small activity. The filler paints three pictures, saves them
// under the program folder and puts each path with the given text into rows 1 to 3.
const bool oimaxesRegistered =
    testsupport::RegisterSample("OIMAXES", [](formkit::Form &form, const QString &text) {
        using namespace activities::oimaxes;
        auto &editor = *qobject_cast<activities::TAOImaxesW *>(&form);
        formkit::StringGrid &grid = *editor.PanelFrases();
        const QString folder = shell::ProgramFolder + QStringLiteral("Temp/sample/");
        // The folder has to exist first, because QImage::save() does not create it.
        QDir().mkpath(folder);
        const Qt::GlobalColor colours[] = {Qt::red, Qt::green, Qt::blue};
        for (int row = 1; row <= 3; ++row) {
            QImage image(30, 20, QImage::Format_RGB32);
            image.fill(colours[row - 1]);
            const QString path = folder + QStringLiteral("picture%1.png").arg(row);
            image.save(path);
            grid.setCell(ColPicture, row, path);
            grid.setCell(ColAlt, row, text);
        }
    });

} // namespace
