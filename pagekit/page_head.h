#pragma once
// The parts of every generated page that do not depend on the activity.

#include <QString>
#include <QStringList>

namespace formkit {
class Form;
}

namespace pagekit {

// The page's title: the one the author typed in field, or, left empty, the
// name of the activity's type (its menu caption in the interface language), so
// that no page is announced without a name.
QString PageTitle(const formkit::Form &form, const QString &field = QStringLiteral("EditTitulo"));

// The opening html tag with the interface language's code, e.g.
// "<html lang=\"gl\">"; empty when no interface language is chosen.
QString HtmlLangLine();
// HtmlLangLine, or a bare "<html>" when no interface language is chosen.
QString HtmlOpenTag();
// The language code HtmlLangLine writes for a language letter; empty for none.
QString HtmlLangCode(const QString &letter);
// The head of an activity page and its body's opening tag: the creator and
// marker lines, htmlLine (the opening html tag), the title (as the author
// typed it: it is escaped here), and the page's stylesheet and scripts named
// after stem ("plexon" + stem + ".css", its settings script "CFG.js" and game
// script ".js", the libraries, the scoreboard and SCORM scripts), under
// pageName's resources folder. The body
// calls the SCORM script's load and leave handlers unless bodyHandlers is
// false (a SCORM script that registers them itself). With licenceLines the
// licence and contact texts follow the marker as a two-line comment.
// extraScripts are further libraries of the resources' "js/" folder, loaded
// after jQuery UI Touch Punch. A pageHeight above 0 is declared in the head
// for a frame that shows the page.
QString PageHead(const QString &pageName, const QString &stem, const QString &marker,
                 const QString &title, const QString &htmlLine, bool bodyHandlers = true,
                 bool licenceLines = false, const QStringList &extraScripts = {},
                 int pageHeight = 0);
// The height a page's head declares it needs (PageHead's pageHeight), read
// from the page file; 0 when it declares none or cannot be read.
int DeclaredPageHeight(const QString &pagePath);
// A script element, for the end of a page that holds markup an author pasted (a service's
// embed code): every frame in it left without a title takes the page's own, so that no frame
// is announced without a name.
QString UntitledFramesScriptElement();
// The rules of normalize.css 7.0.0, one rule a line, ending with its end comment.
QStringList NormalizeCss();

} // namespace pagekit
