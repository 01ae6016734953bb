#include "colors.h"

#include "formkit/bytes.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "globals.h"

#include <QFile>
#include <optional>

namespace shell {

namespace {

// ".ui-state-default,.ui-widget-content.ui-state-default", the rule whose
// first colours are the default state's border, background and text.
const QString themeDefaultSelector =
    QStringLiteral(".ui-state-default,.ui-widget-content.ui-state-default");

// A file's lines with each byte as one character, so that cuts fall on bytes.
std::optional<QStringList> readByteLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return formkit::splitLines(QString::fromLatin1(file.readAll()));
}

} // namespace

int ColorToRgb(int color)
{
    if ((color & SystemColorBase) == 0)
        return color;
    return formkit::colorToRgb(color);
}

int RgbToColor(int red, int green, int blue)
{
    return (blue << 16) + (green << 8) + red;
}

QString ColorToHtml(int color)
{
    return formkit::colorToHexText(color);
}

QString ColorToRgbText(int color)
{
    const int rgb = ColorToRgb(color);
    return QStringLiteral("%1,%2,%3")
        .arg(rgb & 0xFF)
        .arg((rgb >> 8) & 0xFF)
        .arg((rgb >> 16) & 0xFF);
}

int HtmlToColor(const QString &text)
{
    return formkit::hexTextToColor(text);
}

int ParseInBase(const QString &text, int base)
{
    static const QByteArray digitSet = QByteArrayLiteral("0123456789ABCDEFGHIO");
    const quint32 radix = quint32(base) & 0xFF;
    quint32 result = 0;
    for (char c : text.toUtf8()) {
        if (c >= 'a' && c <= 'z')
            c = char(c - 32);
        result = result * radix + quint32(int(digitSet.indexOf(c)));
    }
    return int(result);
}

QString ThemeDefaultColor(const QString &themeName, int n)
{
    const QString folder = ProgramFolder + QStringLiteral("Arquivos") + PathSeparator +
                           QStringLiteral("ui-themes") + PathSeparator + themeName + PathSeparator;
    // The newer file name wins when both are installed.
    std::optional<QStringList> lines =
        readByteLines(folder + QStringLiteral("jquery-ui.theme.css"));
    if (!lines)
        lines = readByteLines(folder + QStringLiteral("ui.theme.css"));
    if (!lines)
        return {};
    const QString selector = QString::fromLatin1(themeDefaultSelector.toUtf8());
    for (QString line : *lines) {
        line.remove(QLatin1Char(' '));
        if (!line.startsWith(selector))
            continue;
        int count = 0;
        for (qsizetype i = 0; i < line.size(); ++i) {
            if (line[i] == QLatin1Char('#') && ++count == n)
                return QString::fromUtf8(line.mid(i, 7).toLatin1());
        }
    }
    return {};
}

} // namespace shell
