// Themes: the theme folder's parameters, the placeholder helpers the three
// templates share and the loader behind the theme list.

#include "formkit/bytes.h"
#include "formkit/widgets.h"
#include "pagekit/page_text.h"
#include "pagekit/publish_target.h"
#include "paquete_editor.h"
#include "paquete_pages.h"
#include "shell/colors.h"
#include "shell/escaping.h"
#include "shell/globals.h"

#include <QComboBox>
#include <QFileInfo>

namespace packages::paquete {

namespace {

// Trims characters up to code 32 at both ends, as the templates' readers do.
QString trimControls(const QString &text)
{
    qsizetype start = 0, end = text.size();
    while (start < end && text.at(start).unicode() <= 32)
        ++start;
    while (end > start && text.at(end - 1).unicode() <= 32)
        --end;
    return text.mid(start, end - start);
}

// The channel is the column in the colour matrix below; the row comes from the key's place in the
// table, three keys to a colour, so the order of the entries matters.
struct ColourKey
{
    const char *name;
    int channel; // 0 red, 1 green, 2 blue
};

} // namespace

ThemeState &Theme()
{
    static ThemeState state;
    return state;
}

QString ThemeFolder(const formkit::Form &form)
{
    const QString name = pagekit::FieldText(form, QStringLiteral("ComboTema"));
    // A theme is a folder of Plantillas: a name that would leave it names none.
    if (!pagekit::IsSafePageName(name))
        return {};
    return shell::ProgramFolder + QStringLiteral("Plantillas/") + name + QLatin1Char('/');
}

// Collects the text between key and endMark, wherever the key stands in a line. The state carries
// over line ends, so a value spread over lines is joined without a separator, and a key found
// again appends to the same value. With key "FonteR=" and mark ";", the line "FonteR=12;" jumps
// from position 0 to 7, takes "12" and stops at 9.
QString TemplateValue(const QStringList &lines, const QString &key, const QString &endMark)
{
    QString value;
    bool inside = false;
    for (const QString &line : lines) {
        const QString l = trimControls(line);
        for (qsizetype k = 0; k < l.size(); ++k) {
            if (!key.isEmpty() && QStringView(l).mid(k, key.size()) == key) {
                k += key.size();
                inside = true;
            }
            if (QStringView(l).mid(k, endMark.size()) == endMark)
                inside = false;
            // A key that ends its line leaves k equal to the size, and the test keeps at() within
            // range.
            if (inside && k < l.size())
                value += l.at(k);
        }
    }
    return shell::HtmlEntities(value);
}

QString ReplaceFirst(const QString &value, const QString &marker, const QString &source)
{
    QString text = trimControls(source);
    const qsizetype at = marker.isEmpty() ? -1 : text.indexOf(marker);
    if (at >= 0)
        text.replace(at, marker.size(), value);
    return text;
}

// A missing folder, an unreadable parameter file or a broken colour returns false with the shared
// theme and the applied index untouched, though the preview may have changed by then.
bool ComboTemaChange(TAPaqueteW &editor)
{
    const QString folder = ThemeFolder(editor);
    if (folder.isEmpty())
        return false;
    if (auto *preview = editor.find<formkit::ImageView>(QStringLiteral("mostraImaxe"))) {
        try {
            preview->loadFromFile(folder + QStringLiteral("exemplo.jpg"));
        } catch (const std::exception &) {
            preview->clearImage(); // a theme without a preview is still a theme
        }
    }
    const std::optional<QStringList> read = formkit::readLines(folder + QStringLiteral("parametros.txt"));
    if (!read)
        return false;
    const QStringList &lines = *read;

    static const ColourKey keys[] = {
        {"FonteR", 0},     {"FonteG", 1},     {"FonteB", 2},     {"FondoR", 0},
        {"FondoG", 1},     {"FondoB", 2},     {"BotonR", 0},     {"BotonG", 1},
        {"BotonB", 2},     {"SeleccionR", 0}, {"SeleccionG", 1}, {"SeleccionB", 2},
    };
    // The rows are text, background, button and selection. BotonG is entry 7, so it goes to row 7
    // / 3 = 2, channel 1. A channel the file leaves out stays 0.
    int rgb[4][3] = {};
    // Working on a copy keeps a failure further down from leaving half a theme. A font the file
    // does not name carries over from the last theme; shadows are cleared because a line can only
    // turn them on.
    ThemeState next = Theme();
    next.shadows = false;
    for (const QString &line : lines) {
        // Skips the three letters and one separator: "FFA=Arial" gives "Arial".
        if (line.startsWith(QLatin1String("FFA")))
            next.fontFamily = line.mid(4, 500).trimmed();
        else if (line.startsWith(QLatin1String("SHA")))
            next.shadows = true;
        for (int k = 0; k < 12; ++k) {
            const QString name = QLatin1String(keys[k].name);
            if (!line.startsWith(name))
                continue;
            const std::optional<int> value =
                formkit::parseInt(TemplateValue(lines, name + QLatin1Char('=')));
            if (!value)
                return false; // a broken colour leaves the last theme's values
            rgb[k / 3][keys[k].channel] = *value;
        }
    }
    const auto colour = [&rgb](int n) {
        return shell::ColorToHtml(shell::RgbToColor(rgb[n][0], rgb[n][1], rgb[n][2]));
    };
    next.textColor = colour(0);
    next.backColor = colour(1);
    next.buttonColor = colour(2);
    next.selectionColor = colour(3);
    Theme() = next;
    if (auto *shadow = editor.find<QWidget>(QStringLiteral("SombraIma")))
        shadow->setVisible(next.shadows);

    // A reload at the index already applied leaves the colour buttons alone, so colours set in the
    // editor survive it.
    const int index = pagekit::FieldIndex(editor, QStringLiteral("ComboTema"));
    if (index != editor.AppliedThemeIndex()) {
        const auto set = [&editor](const char *button, const QString &html) {
            if (auto *b = editor.find<formkit::ColorButton>(QLatin1String(button)))
                b->setButtonColor(shell::HtmlToColor(html));
        };
        set("ColorPaxina", next.backColor);
        set("FondoCor", next.backColor);
        set("SeleccionCor", next.selectionColor);
        set("botonCor", next.buttonColor);
        set("fonteCor", next.textColor);
    }
    editor.SetAppliedThemeIndex(index);
    return true;
}

namespace {
// The constant exists for its initialiser, which hands the loader to the editor class during
// static initialisation.
const bool themeLoaderSet = [] {
    TAPaqueteW::SetThemeLoader([](TAPaqueteW &editor) { ComboTemaChange(editor); });
    return true;
}();
} // namespace

} // namespace packages::paquete
