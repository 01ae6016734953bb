#include "icon_font.h"

#include "globals.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

namespace shell {

namespace {
const QString IconFamily = QStringLiteral("Plexon_icons");
}

void LoadIconFont()
{
    if (!QFontDatabase::families().contains(IconFamily)) {
        // Loaded from memory: the font stays whole whatever becomes of its file.
        QFile file(ProgramFolder + QStringLiteral("icons/Plexon_icons.ttf"));
        if (!file.open(QIODevice::ReadOnly) ||
            QFontDatabase::addApplicationFontFromData(file.readAll()) < 0)
            return;
    }
    QFont font = QApplication::font();
    if (font.families().contains(IconFamily))
        return;
    // Behind the family the interface font really draws with (the default
    // family may be a mere alias that would let the icon font go first):
    // letters stay the system's, only what it lacks comes from the icon font.
    font.setFamilies({QFontInfo(font).family(), IconFamily});
    QApplication::setFont(font);
}

} // namespace shell
