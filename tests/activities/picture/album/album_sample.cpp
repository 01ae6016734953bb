// A small album: three pictures painted for it, named and described with the
// sample's text.

#include "activities/picture/album/album_editor.h"
#include "formkit/widgets.h"
#include "shell/globals.h"
#include "support/samples.h"

#include <QDir>
#include <QImage>

namespace {

// Static initialisation registers, under "ALBUM", a callback that fills rows 1 to 3 of the
// editor's two grids with a given text and freshly painted pictures.
const bool albumRegistered =
    testsupport::RegisterSample("ALBUM", [](formkit::Form &form, const QString &text) {
        using namespace activities::album;
        auto &editor = *qobject_cast<activities::TAAlbumW *>(&form);
        const QString folder = shell::ProgramFolder + QStringLiteral("Temp/sample/");
        // QImage::save creates no directories, so the folder has to exist before the loop.
        QDir().mkpath(folder);
        const Qt::GlobalColor colours[] = {Qt::red, Qt::green, Qt::blue};
        for (int row = 1; row <= 3; ++row) {
            QImage image(30, 20, QImage::Format_RGB32);
            // A new QImage holds uninitialised pixels until filled; row 1 takes colours[0], red.
            image.fill(colours[row - 1]);
            const QString path = folder + QStringLiteral("picture%1.png").arg(row);
            image.save(path);
            // The row number keeps the names distinct: "cat" gives cat1, cat2 and cat3, while the
            // answer and description stay "cat" in each row.
            editor.PanelPalabras()->setCell(ColName, row, text + QString::number(row));
            editor.PanelPalabras()->setCell(ColPicture, row, path);
            editor.Alternativas()->setCell(0, row, text);
            editor.Alternativas()->setCell(ColDescription, row, text);
        }
    });

} // namespace
