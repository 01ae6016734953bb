// The package's stylesheet: its own web fonts, the theme's "baseCSS.txt" with
// the author's background and shadows, and the rules of the report button,
// the confirmation dialog, the font menu, the translation box and the player.

#include "formkit/bytes.h"
#include "formkit/guard.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_text.h"
#include "paquete_editor.h"
#include "paquete_pages.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/paths.h"

#include <QFileInfo>

namespace packages::paquete {

using pagekit::FieldChecked;
using pagekit::FieldText;

namespace {

using field::on;
using field::text;

// The face a font setting is written as: its own family list, or the web face.
QString familyDeclaration(const QString &font, const QString &face, const char *separator = "")
{
    return pagekit::IsWebFont(font)
               ? QStringLiteral("font-family:") + QLatin1String(separator) + face + QLatin1Char(';')
               : QStringLiteral("font-family:") + font + QLatin1Char(';');
}

QStringList readThemeFile(const QString &path)
{
    const std::optional<QStringList> lines = formkit::readLines(path);
    if (!lines)
        throw formkit::Error(shell::UiText(QStringLiteral("MErro")) + QLatin1Char(' ') + path);
    return *lines;
}

} // namespace

QStringList PackageFontFace(const QString &face, const QString &font, const QString &prefix)
{
    const QString name = pagekit::WebFontName(font);
    if (name.isEmpty())
        return {};
    const QString stored = shell::ProgramFolder + QStringLiteral("Arquivos/woff/") + name + QLatin1Char('/') + name;
    const QString address = prefix + name + QLatin1Char('/') + name;
    const bool eot = QFileInfo::exists(stored + QStringLiteral(".eot"));
    QStringList lines{QStringLiteral("@font-face { font-family: \"%1\";").arg(face)};
    if (eot)
        lines << QStringLiteral("src: url(\"%1.eot\");").arg(address);
    QStringList sources;
    if (eot)
        sources << QStringLiteral("url(\"%1.eot?#iefix\") format(\"embedded-opentype\")").arg(address);
    if (QFileInfo::exists(stored + QStringLiteral(".woff")))
        sources << QStringLiteral("url(\"%1.woff\") format(\"woff\")").arg(address);
    if (QFileInfo::exists(stored + QStringLiteral(".ttf")))
        sources << QStringLiteral("url(\"%1.ttf\") format(\"truetype\")").arg(address);
    if (QFileInfo::exists(stored + QStringLiteral(".svg")))
        sources << QStringLiteral("url(\"%1.svg#fontActi+\") format(\"svg\")").arg(address);
    lines << QStringLiteral("src: ") + sources.join(QStringLiteral(", ")) + QLatin1Char(';');
    lines << QStringLiteral("}");
    return lines + pagekit::FontSubsetRules(font, face, prefix);
}

QStringList WritePackageCss(const TAPaqueteW &editor)
{
    QStringList css;
    const QString pageFont = text(editor, "FonteActividade");
    if (on(editor, "Fonte"))
        css += PackageFontFace(QStringLiteral("fontPaquet"), pageFont, QStringLiteral("fonts/"));
    if (on(editor, "haiMedia")) {
        css += PackageFontFace(QStringLiteral("fontMedia1"), text(editor, "FonteMedia1"), QStringLiteral("fonts/"));
        css += PackageFontFace(QStringLiteral("fontMedia2"), text(editor, "FonteMedia2"), QStringLiteral("fonts/"));
    }

    const QString folder = ThemeFolder(editor);
    if (folder.isEmpty())
        throw formkit::Error(shell::UiText(QStringLiteral("MErro")) + QLatin1Char(' ') + text(editor, "ComboTema"));
    const QStringList parameters = readThemeFile(folder + QStringLiteral("parametros.txt"));
    // Shadows count when the theme offers them and the author kept them on.
    const bool shadows = Theme().shadows && on(editor, "SombraIma");
    const bool ownBackground = on(editor, "HaiFondo");
    for (const QString &line : readThemeFile(folder + QStringLiteral("baseCSS.txt"))) {
        if (line.startsWith(QLatin1String("*A"))) {
            const QString code = line.mid(2, 2);
            if (code == QLatin1String("01") || code == QLatin1String("02") || code == QLatin1String("03") ||
                code == QLatin1String("04"))
                css << ReplaceFirst(TemplateValue(parameters, QStringLiteral("1024*A") + code + QLatin1Char('=')),
                                    QLatin1Char('A') + code, line.mid(5));
            continue;
        }
        const QString t = line.trimmed();
        if (t.startsWith(QLatin1String("*FFA"))) {
            css << (on(editor, "Fonte") ? familyDeclaration(pageFont, QStringLiteral("fontPaquet"))
                                        : QStringLiteral("font-family:") + Theme().fontFamily + QLatin1Char(';'));
        } else if (t.startsWith(QLatin1String("*SHA"))) {
            if (shadows)
                css << QStringLiteral("-webkit-box-shadow: 4px 4px 4px rgba(50, 50, 50, 0.5); box-shadow: 4px 4px 4px "
                                      "rgba(50, 50, 50, 0.5);");
        } else if (t.startsWith(QLatin1String("*BAC="))) {
            const QString picture = ownBackground ? shell::FileNamePart(text(editor, "FondoPaxina").trimmed())
                                                  : t.mid(5, 500);
            if (!picture.isEmpty())
                css << QStringLiteral("background-image:") +
                           pagekit::MediaUrl(QStringLiteral("images/"), picture) + QLatin1Char(';');
        } else if (t.startsWith(QLatin1String("*BACPos"))) {
            css << QStringLiteral("background-position:") +
                       (ownBackground ? text(editor, "backPositionPaxina") : t.mid(8, 500)) + QLatin1Char(';');
        } else if (t.startsWith(QLatin1String("*BACRep"))) {
            css << QStringLiteral("background-repeat:") +
                       (ownBackground ? text(editor, "backRepeatPaxina") : t.mid(8, 500)) + QLatin1Char(';');
        } else if (t.startsWith(QLatin1String("*BACCol"))) {
            css << QStringLiteral("background-color:") +
                       (ownBackground ? pagekit::ButtonColor(editor, QStringLiteral("ColorPaxina")) : t.mid(8, 500)) +
                       QLatin1Char(';');
        } else if (t.startsWith(QLatin1String("*SHT"))) {
            if (shadows)
                css << QStringLiteral("text-shadow: 4px 4px 2px rgba(150, 150, 150, 1);");
        } else {
            css << line;
        }
    }

    if (on(editor, "Autoavaliacion") || !text(editor, "DirectorioUsuarios").isEmpty()) {
        struct Corner
        {
            const char *button, *position, *picture;
        };
        static const Corner corners[] = {{"RadioButton1", "top:0;left:0;", "bAvaliaSE"},
                                         {"RadioButton3", "bottom:0;right:0;", "bAvaliaID"},
                                         {"RadioButton4", "bottom:0;left:0;", "bAvaliaIE"},
                                         {"RadioButton2", "top:0;right:0;", "bAvaliaSD"}};
        const Corner *corner = &corners[3];
        for (const Corner &c : corners)
            if (on(editor, c.button)) {
                corner = &c;
                break;
            }
        const QString picture = QLatin1String(corner->picture);
        css << QStringLiteral("#suggestPost{") << QLatin1String(corner->position)
            << QStringLiteral("position: fixed;height:25px;width:25px;}") << QStringLiteral("#suggestPost a:hover{")
            << QStringLiteral("background-image:url(images/%1%2.png);").arg(picture, QStringLiteral("2"))
            << QStringLiteral("height:25px;width:25px;}") << QStringLiteral("#suggestPost a{cursor: pointer;")
            << QStringLiteral("background-image:url(images/%1.png);").arg(picture)
            << QStringLiteral("display:block;height:25px;width:25px;}");
    }

    css += pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/paquete/dialog.css")));
    if (on(editor, "b_acctype"))
        css += pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/paquete/font_menu.css")));
    if (on(editor, "b_acctrans"))
        css << QStringLiteral("#google_translate_element{position: fixed; top: 0px; right: 0px; z-index: "
                              "1000;display: none;}");
    if (on(editor, "haiMedia")) {
        css += pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/paquete/player.css")));
        const auto textRule = [&editor](const char *font, const char *face, const char *size, const char *bold,
                                        const char *colour) {
            return familyDeclaration(text(editor, font), QLatin1String(face), " ") +
                   QStringLiteral("font-size:") + text(editor, size) + QStringLiteral("px;") +
                   (on(editor, bold) ? QStringLiteral("font-weight: bold;") : QString()) + QStringLiteral("color:") +
                   pagekit::ButtonColor(editor, QLatin1String(colour)) + QLatin1Char(';');
        };
        css << QStringLiteral("#nameact{width: inherit;text-align: center;") +
                   textRule("FonteMedia1", "fontMedia1", "tamaMedia1", "negMedia1", "corMedia1") + QLatin1Char('}');
        css << QStringLiteral("#plexonenuMedia{padding:10px;") +
                   textRule("FonteMedia2", "fontMedia2", "tamaMedia2", "negMedia2", "corMedia2") + QLatin1Char('}');
        const QString selection = pagekit::ButtonColor(editor, QStringLiteral("SeleccionCor"));
        const QString button = pagekit::ButtonColor(editor, QStringLiteral("botonCor"));
        if (pagekit::FieldIndex(editor, QStringLiteral("rtipo")) == 2)
            css << QStringLiteral("#arc1{fill:none;stroke:%1;stroke-width:10;filter:url(#dropshadow);}").arg(selection)
                << QStringLiteral("#base{fill:url(#plx_grad);stroke:gray;stroke-width:2;}")
                << QStringLiteral("#triangle{fill:%1;cursor: pointer;stroke-width: "
                                  "1;stroke:black;filter:url(#dropshadow);}")
                       .arg(selection)
                << QStringLiteral("#triangle:hover{fill:%1;filter: none;}").arg(button)
                << QStringLiteral("#pause{fill:%1;cursor: pointer;stroke-width: 1;stroke:black; "
                                  "visibility:hidden;filter:url(#dropshadow);}")
                       .arg(selection)
                << QStringLiteral("#pause:hover{fill:%1;filter: none;}").arg(button)
                << QStringLiteral("#areaContido{z-index:2;}");
        if (on(editor, "VolverAver")) {
            const QString size = text(editor, "tamaVV");
            const QString d = QString::number(size.toInt() + 12);
            const QString textColour = pagekit::ButtonColor(editor, QStringLiteral("fonteCor"));
            css << QStringLiteral("#p_review{margin-top: 0;cursor:pointer;position: "
                                  "absolute;z-index:2;padding:0;display:block;width:%1px;height:%1px;line-"
                                  "height:%1px;border: 2px solid %2;border-radius: 50%;color:%2;text-align:"
                                  "center;text-decoration:none;background: %3;box-shadow: 2px 0 5px "
                                  "gray;font-size:%4px;font-weight:bold;}")
                       .arg(d, textColour, pagekit::ButtonColor(editor, QStringLiteral("FondoCor")), size)
                << QStringLiteral("#p_review:hover{color:%1;box-shadow:inset 2px 0 5px gray;}").arg(selection);
        }
    }
    return css;
}

} // namespace packages::paquete
