#include "colors.h"

#include "formkit/bytes.h"
#include "formkit/guard.h"
#include "globals.h"

#include <QFile>
#include <QGuiApplication>
#include <QPalette>
#include <optional>

namespace shell {

namespace {

struct SystemColorRole
{
    int index;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The library's system colour slots and the palette roles that play their part.
constexpr SystemColorRole systemColorRoles[] = {
    {0, QPalette::Active, QPalette::Mid},              // scroll bar
    {1, QPalette::Active, QPalette::Window},           // desktop
    {2, QPalette::Active, QPalette::Highlight},        // active caption
    {3, QPalette::Inactive, QPalette::Mid},            // inactive caption
    {4, QPalette::Active, QPalette::Window},           // menu
    {5, QPalette::Active, QPalette::Base},             // window
    {6, QPalette::Active, QPalette::WindowText},       // window frame
    {7, QPalette::Active, QPalette::WindowText},       // menu text
    {8, QPalette::Active, QPalette::Text},             // window text
    {9, QPalette::Active, QPalette::HighlightedText},  // caption text
    {10, QPalette::Active, QPalette::Window},          // active border
    {11, QPalette::Inactive, QPalette::Window},        // inactive border
    {12, QPalette::Active, QPalette::Dark},            // application workspace
    {13, QPalette::Active, QPalette::Highlight},       // highlight
    {14, QPalette::Active, QPalette::HighlightedText}, // highlight text
    {15, QPalette::Active, QPalette::Button},          // button face
    {16, QPalette::Active, QPalette::Dark},            // button shadow
    {17, QPalette::Disabled, QPalette::Text},          // grey text
    {18, QPalette::Active, QPalette::ButtonText},      // button text
    {19, QPalette::Inactive, QPalette::WindowText},    // inactive caption text
    {20, QPalette::Active, QPalette::Light},           // button highlight
    {21, QPalette::Active, QPalette::Shadow},          // 3D dark shadow
    {22, QPalette::Active, QPalette::Midlight},        // 3D light
    {23, QPalette::Active, QPalette::ToolTipText},     // info text
    {24, QPalette::Active, QPalette::ToolTipBase},     // info background
    {26, QPalette::Active, QPalette::Link},            // hot light
    {27, QPalette::Active, QPalette::Highlight},       // gradient active caption
    {28, QPalette::Inactive, QPalette::Mid},           // gradient inactive caption
    {29, QPalette::Active, QPalette::Highlight},       // menu highlight
    {30, QPalette::Active, QPalette::Window},          // menu bar
};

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
    const int index = color & 0xFF;
    const QPalette palette = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
                                 ? QGuiApplication::palette()
                                 : QPalette();
    for (const SystemColorRole &slot : systemColorRoles) {
        if (slot.index == index) {
            const QColor c = palette.color(slot.group, slot.role);
            return RgbToColor(c.red(), c.green(), c.blue());
        }
    }
    return clBlack;
}

int RgbToColor(int red, int green, int blue)
{
    return (blue << 16) + (green << 8) + red;
}

QString ColorToHtml(int color)
{
    const int rgb = ColorToRgb(color);
    return QStringLiteral("#%1%2%3")
        .arg(rgb & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((rgb >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((rgb >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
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
    // Byte positions, as the first character is skipped whatever it is.
    const QByteArray bytes = text.toUtf8();
    const QByteArray digits = bytes.mid(5, 2) + bytes.mid(3, 2) + bytes.mid(1, 2);
    const std::optional<int> value =
        formkit::parseInt(QLatin1Char('$') + QString::fromLatin1(digits));
    if (!value)
        throw formkit::ConversionError(
            QStringLiteral("\"%1\" is not a hexadecimal colour").arg(text));
    return *value;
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
