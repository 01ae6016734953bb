#include "arrow_font.h"

#include "page_text.h"

#include "shell/globals.h"
#include "shell/language.h"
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

QString ArrowFontPreload(const QString &cssAddress)
{
    // A font is fetched in CORS mode; a preload without crossorigin would not be used for it.
    return QStringLiteral("<link rel=\"preload\" href=\"") + XmlText(cssAddress) +
           QStringLiteral("fonts/plexonArrows/Plexon_arrows.woff\" as=\"font\" type=\"font/woff\" crossorigin />");
}

QString ArrowButtonsScript()
{
    // What the pictures of the font mean wherever a button shows one without a title.
    static const struct { const char *glyph, *key; } meanings[] = {
        {"A", "GalAnteriorBoton"}, {"C", "GalSeguinteBoton"}, {"X", "Menu"},
        {"E", "PalabraCancelar"},  {"g", "PalabraAceptar"},   {"b", "Borrar"},
        {"Z", "Recarga"},          {"z", "UsuPechar"},        {"H", "chkPantaComple"},
        {"+", "DeskEngadir"},      {"t", "Texto"},            {"P", "IconaEditar"},
        // The zoom and information buttons of the drawings' bar, the class desktop's bar.
        {"h", "EWAmpliar"},        {"Y", "EWTamanoOrixinal"}, {"j", "EWReducir"},
        {"k", "Informacion"},      {"i", "Inicio"},           {"l", "DeskLibreria"},
        {"x", "DeskNota"},         {"U", "Usuarios"},         {"s", "Messenger"},
        {"f", "CkTools"},          {"N", "CkLinks"},          {"O", "Carpeta"}};
    QStringList names;
    for (const auto &meaning : meanings)
        names << Quoted(QString::fromLatin1(meaning.glyph)) + QLatin1Char(':') +
                     Quoted(shell::UiText(QString::fromLatin1(meaning.key)));
    return FillTemplate(QStringLiteral(":/pagekit/icon_buttons.js"),
                        {{"NAMES", QLatin1Char('{') + names.join(QLatin1Char(',')) + QLatin1Char('}')}});
}

QString ArrowButtonsScriptElement()
{
    // On one line without its comments, so that it adds a single line to the page's head
    // (whose lines some readers count); every statement of the script ends in a semicolon.
    QStringList code;
    for (const QString &line : TextLines(ArrowButtonsScript()))
        if (!line.trimmed().startsWith(QLatin1String("//")))
            code << line.trimmed();
    return QStringLiteral("<script>") + code.join(QLatin1Char(' ')) + QStringLiteral("</script>");
}

} // namespace pagekit
