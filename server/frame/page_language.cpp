/*
 * Turns a key of the interface language into text escaped for the spot that reads it, singly or
 * for a whole list of template placeholders.
 */
#include "page_language.h"

#include "pagekit/page_text.h"
#include "server_frame.h"

namespace server {

QString PageText(const QString &key, PageTextForm form)
{
    const QString text = pagekit::PageText(key);
    switch (form) {
    case PageTextForm::ScriptLiteral:
        return pagekit::Quoted(text);
    case PageTextForm::ScriptInside:
        return pagekit::ScriptString(text);
    case PageTextForm::ScriptHtml:
        // HTML first, script second: the script's parser undoes the outer layer and leaves the
        // markup still escaped.
        return pagekit::ScriptString(text.toHtmlEscaped());
    case PageTextForm::PhpHtml:
        return PhpString(text.toHtmlEscaped());
    }
    return text;
}

void AddPageTexts(QHash<QString, QString> &values, std::initializer_list<KeyedText> texts,
                  PageTextForm form)
{
    for (const auto &[name, key] : texts)
        values.insert(QString::fromLatin1(name), PageText(QString::fromLatin1(key), form));
}

} // namespace server
