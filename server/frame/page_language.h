#pragma once

// The fixed texts a published page's own script, HTML or PHP shows (button labels, titles,
// alerts, the lines a page writes into what its users read): each comes from a key of the
// interface language, taken when the page is published and passed to the page the way its
// other settings are (a template's placeholders or a settings line).

#include <QHash>
#include <QString>
#include <initializer_list>
#include <utility>

namespace server {

// How a text is written where the page reads it.
enum class PageTextForm {
    // As a double-quoted script string literal, quotes included.
    ScriptLiteral,
    // As the inside of a quoted script string.
    ScriptInside,
    // As HTML text or attribute value inside a quoted script string (markup a script writes).
    ScriptHtml,
    // As HTML text inside a double-quoted PHP string (a line PHP writes into a page).
    PhpHtml,
};

// The text of key in the interface language (pagekit::PageText), written in form.
QString PageText(const QString &key, PageTextForm form);

// A template placeholder and the key whose text fills it.
using KeyedText = std::pair<const char *, const char *>;
// Adds to a template's values each placeholder with its key's text, written in form.
void AddPageTexts(QHash<QString, QString> &values, std::initializer_list<KeyedText> texts,
                  PageTextForm form);

} // namespace server
