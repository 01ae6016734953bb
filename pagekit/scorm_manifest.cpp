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
    return codes.value(letter, QStringLiteral("es"));
}

QString ManifestIdentifier(const QString &id)
{
    QString out;
    for (const QChar c : id) {
        const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                          (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
        out += keep ? c : QLatin1Char('_');
    }
    if (out.isEmpty() || !((out[0] >= 'A' && out[0] <= 'Z') || (out[0] >= 'a' && out[0] <= 'z')))
        out.prepend(QStringLiteral("ID_"));
    return out;
}

QStringList ScormManifestLines(const formkit::Form &form, const QString &pageName)
{
    auto converted = [&](const char *name) {
        return shell::HtmlEntities(FieldText(form, QString::fromLatin1(name)));
    };
    QString id = FieldText(form, QStringLiteral("ID_Curso"));
    if (id.isEmpty())
        id = QStringLiteral("PLX123456789");
    QString version = FieldText(form, QStringLiteral("Version_curso"));
    if (version.isEmpty())
        version = QStringLiteral("1");
    QString title = converted("Tit_Curso");
    if (title.isEmpty())
        title = pageName;
    QString organization = converted("SCORMContenedor");
    if (organization.isEmpty())
        organization = shell::UiText(QStringLiteral("Actividade")).remove(QStringLiteral("1.-"));
    QString item = converted("SCORMActividade");
    if (item.isEmpty())
        item = pageName + QStringLiteral(".htm");

    // HtmlEntities has already turned apostrophes into "&#39;"; keep that
    // reference while escaping the rest.
    auto xml = [](const QString &text) {
        return XmlText(text).replace(QStringLiteral("&amp;#39;"), QStringLiteral("&#39;"));
    };
    const QString text =
        FillTemplate(QStringLiteral(":/pagekit/imsmanifest.xml"),
                     {{"MAKER_ADDRESS", QStringLiteral("https://") + shell::MakerHost},
                      {"ID", ManifestIdentifier(id)},
                      {"VERSION", XmlText(version)},
                      {"TITLE", xml(title)},
                      {"LANG", ManifestLangCode(shell::CurrentLanguageLetter())},
                      {"DESCRIPTION", xml(converted("Descri_curso"))},
                      {"KEYWORD", xml(converted("Clave_Curso"))},
                      {"ORGANIZATION_TITLE", xml(organization)},
                      {"ITEM_TITLE", xml(item)},
                      {"PAGE", XmlText(pageName)}});
    return TextLines(text);
}

} // namespace pagekit
