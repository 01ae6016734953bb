/*
 * Builds the lines of a SCORM manifest by filling an XML template. The overload that takes the
 * form gathers the course fields, replaces the empty ones that need a value with defaults, and
 * hands a ScormManifest to the other overload, which does the XML escaping. Texts must therefore
 * reach the struct not yet escaped for XML, or they would be escaped twice.
 */
#include "scorm_manifest.h"

#include "page_text.h"
#include "shell/escaping.h"
#include "shell/language.h"
#include "shell/product.h"

namespace pagekit {

QString ManifestLangCode(const QString &letter)
{
    static const QHash<QString, QString> codes = {
        {"I", "en"}, {"G", "ga"}, {"C", "es"}, {"S", "es"}, {"T", "es"},
        {"L", "es"}, {"A", "ca"}, {"E", "eu"}, {"P", "pt"}, {"B", "pt-BR"},
        {"R", "ru"}, {"U", "ro"}, {"F", "fr"}};
    // The match is exact: "G" gives "ga", while "g", an empty letter or an unknown one falls back
    // to "es".
    return codes.value(letter, QStringLiteral("es"));
}

QString ManifestIdentifier(const QString &id)
{
    QString out;
    for (const QChar c : id) {
        // The ranges are spelled out because QChar::isLetter would also accept letters such as
        // "ñ", which have to become "_" here.
        const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                          (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
        out += keep ? c : QLatin1Char('_');
    }
    // Tested on the cleaned text: "3 año" has become "3_a_o" and leaves as "ID_3_a_o", and an
    // empty id leaves as "ID_". isEmpty comes first so that out[0] is not read from an empty
    // string.
    if (out.isEmpty() || !((out[0] >= 'A' && out[0] <= 'Z') || (out[0] >= 'a' && out[0] <= 'z')))
        out.prepend(QStringLiteral("ID_"));
    return out;
}

QStringList ScormManifestLines(const ScormManifest &m)
{
    // HtmlEntities has already turned apostrophes into "&#39;"; keep that
    // reference while escaping the rest.
    auto xml = [](const QString &text) {
        return XmlText(text).replace(QStringLiteral("&amp;#39;"), QStringLiteral("&#39;"));
    };
    // PREFIX goes in unescaped, so it has to be text that XML takes as it stands. ID needs no
    // escaping after ManifestIdentifier.
    const QString text =
        FillTemplate(QStringLiteral(":/pagekit/imsmanifest.xml"),
                     {{"MAKER_ADDRESS", QStringLiteral("https://") + shell::MakerHost},
                      {"ID", ManifestIdentifier(m.identifier)},
                      {"PREFIX", m.prefix},
                      {"VERSION", XmlText(m.version)},
                      {"TITLE", xml(m.title)},
                      {"LANG", XmlText(m.language)},
                      {"DESCRIPTION", xml(m.description)},
                      {"KEYWORD", xml(m.keyword)},
                      {"ORGANIZATION_TITLE", xml(m.organizationTitle)},
                      {"ITEM_TITLE", xml(m.itemTitle)},
                      {"PAGE", XmlText(m.pageName)}});
    return TextLines(text);
}

QStringList ScormManifestLines(const formkit::Form &form, const QString &pageName)
{
    auto converted = [&](const char *name) {
        return shell::HtmlEntities(FieldText(form, QString::fromLatin1(name)));
    };
    ScormManifest m;
    m.identifier = FieldText(form, QStringLiteral("ID_Curso"));
    if (m.identifier.isEmpty())
        m.identifier = QStringLiteral("PLX123456789");
    m.version = FieldText(form, QStringLiteral("Version_curso"));
    if (m.version.isEmpty())
        m.version = QStringLiteral("1");
    m.title = converted("Tit_Curso");
    // The page name has not been through HtmlEntities; the XML escaping in the other overload
    // still covers it.
    if (m.title.isEmpty())
        m.title = pageName;
    m.organizationTitle = converted("SCORMContenedor");
    if (m.organizationTitle.isEmpty())
        m.organizationTitle =
            shell::UiText(QStringLiteral("Actividade")).remove(QStringLiteral("1.-"));
    m.itemTitle = converted("SCORMActividade");
    if (m.itemTitle.isEmpty())
        m.itemTitle = pageName + QStringLiteral(".htm");
    m.language = ManifestLangCode(shell::CurrentLanguageLetter());
    m.description = converted("Descri_curso");
    m.keyword = converted("Clave_Curso");
    m.pageName = pageName;
    m.prefix = QStringLiteral("Plexon_");
    return ScormManifestLines(m);
}

} // namespace pagekit
