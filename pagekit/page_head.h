#pragma once
// The parts of every generated page that do not depend on the activity.

#include <QString>
#include <QStringList>

namespace pagekit {

// The opening html tag with the interface language's code, e.g.
// "<html lang=\"gl\">"; empty when no interface language is chosen.
QString HtmlLangLine();
// The language code HtmlLangLine writes for a language letter; empty for none.
QString HtmlLangCode(const QString &letter);
// The rules of normalize.css 7.0.0, one rule a line, ending with its end comment.
QStringList NormalizeCss();

} // namespace pagekit
