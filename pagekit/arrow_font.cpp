#include "arrow_font.h"

#include "shell/globals.h"
#include "shell/media.h"

#include <QDir>

namespace pagekit {

void CopyArrowFont(const QString &cssFolder)
{
    const QString target = cssFolder + QStringLiteral("fonts/plexonArrows/");
    const QString source =
        shell::ProgramFolder + QStringLiteral("Arquivos/plexonFonts/plexonArrows/");
    QDir().mkpath(target);
    for (const QString &file : QDir(source).entryList(QDir::Files))
        shell::CopyFileReplacing(source + file, target + file);
}

QStringList ArrowFontFace()
{
    return {QStringLiteral("@font-face {font-family: \"Plexon_arrows\";"),
            QStringLiteral("src: url(\"fonts/plexonArrows/Plexon_arrows.eot\");"),
            QStringLiteral("src: local(\"?\"), url(\"fonts/plexonArrows/Plexon_arrows.woff\") "
                           "format(\"woff\"), url(\"fonts/plexonArrows/Plexon_arrows.ttf\") "
                           "format(\"truetype\"), url(\"fonts/plexonArrows/Plexon_arrows.svg\") "
                           "format(\"svg\");"),
            QStringLiteral("font-weight: normal; font-style: normal;}")};
}

} // namespace pagekit
