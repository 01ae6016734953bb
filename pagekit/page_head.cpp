#include "page_head.h"

#include "page_text.h"
#include "shell/language.h"

namespace pagekit {

QString HtmlLangCode(const QString &letter)
{
    static const QHash<QString, QString> codes = {
        {"G", "gl"}, {"C", "es"}, {"A", "ca"}, {"E", "eu"}, {"P", "pt"},  {"I", "en"}, {"F", "fr"},
        {"S", "an"}, {"B", "BR"}, {"R", "ru"}, {"U", "ro"}, {"T", "ast"}, {"L", "it"}};
    return codes.value(letter);
}

QString HtmlLangLine()
{
    const QString code = HtmlLangCode(shell::CurrentLanguageLetter());
    return code.isEmpty() ? QString() : QStringLiteral("<html lang=\"%1\">").arg(code);
}

QStringList NormalizeCss()
{
    return TextLines(AssetText(QStringLiteral(":/pagekit/normalize.css")));
}

} // namespace pagekit
