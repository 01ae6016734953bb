/*
 * Builds the shared parts of the drawing activities' pages as lists of lines: the stylesheet, the
 * HTML around the activity area and the start of the settings script. The HTML comes in two
 * halves: a caller places its activity area between DrawingPageOpening and DrawingPageClosing, and
 * the second half closes a div that the first leaves open. A scoreboard height of 0 drops the
 * score canvas from both the stylesheet and the markup, and the two must keep agreeing on that.
 */
#include "drawing_page.h"

#include "page_head.h"
#include "page_text.h"
#include "settings_header.h"
#include "shell/escaping.h"

namespace pagekit {

QStringList DrawingPageCss(const formkit::Form &form, const DrawingPageRules &rules)
{
    const QString r = CornerRadiusOf(form);
    const int scoreboard = ScoreboardHeight(form);
    QStringList lines = TextLines(PageCssOpening(form, rules.faces, r, StatementSize(form)));
    lines << QStringLiteral("#buttonOk{ position: absolute; height: 70px; width: 70px; bottom: 0px; "
                            "cursor: pointer;border-style: solid; border-width: 1px;") +
                 BorderRadii(r) +
                 QStringLiteral("-webkit-box-shadow: 4px 4px 4px rgba(50, 50, 50, 0.5); "
                                "box-shadow: 4px 4px 4px rgba(50, 50, 50, 0.5);}");
    // QString::arg replaces every %1 at once, so one radius fills the three radius properties, and
    // the height then takes %2.
    if (scoreboard)
        lines << QStringLiteral("#plexonTabCanvas{width: 70px;border-style: solid;border-width: "
                                "1px;-webkit-border-radius: %1px;-khtml-border-radius: "
                                "%1px;border-radius:%1px;-webkit-box-shadow: 4px 4px 4px rgba(50, "
                                "50, 50, 0.5);box-shadow: 4px 4px 4px "
                                "rgba(50,50,50,0.5);height:%2px;} ")
                         .arg(r)
                         .arg(scoreboard);
    lines << rules.actCanvas;
    // The rule stays open while the frame and the shadow are appended, and its brace is added with
    // the line that stores it, so actOpening must not close itself.
    QString area = rules.actOpening;
    if (FieldChecked(form, QStringLiteral("haiBorde")))
        area += QStringLiteral("border-style: solid; border-width: 1px; -webkit-border-radius: "
                               "%1px; -khtml-border-radius: %1px; border-radius: %1px;")
                    .arg(r);
    if (FieldChecked(form, QStringLiteral("haiSombra")))
        area += BoxShadow;
    lines << area + QLatin1Char('}') << rules.tab;
    // The closing: the author line's rule (when the page has one), then the
    // type's rules, then the Moodle menu button's.
    QStringList closing = TextLines(PageCssClosing(form));
    // The first closing line is the author's rule only when the page has an author line. Taking it
    // off in the other case would move one of the remaining rules ahead of typeRules, and between
    // CSS rules of equal specificity the later one wins.
    if (HasAuthorLine(form))
        lines << closing.takeFirst();
    lines << rules.typeRules << closing;
    return lines;
}

QStringList DrawingPageOpening(const PageContext &context, const QString &stem,
                               const QString &marker, const QStringList &extraScripts)
{
    const formkit::Form &form = context.form;
    const QString &page = context.pageName;
    QStringList lines = TextLines(PageHead(page, stem, marker,
                                           pagekit::PageTitle(form),
                                           HtmlLangLine(), true, false, extraScripts));
    if (const QString menu = MoodleMenuHtml(context.mode); !menu.isEmpty())
        lines << menu;
    // This div is still open when the function returns; DrawingPageClosing ends it.
    lines << QStringLiteral("<div id=\"plexonMain\">");
    // These four ids are the ones the message script looks up to play its sounds, so a changed
    // name has to change there too.
    lines << StatementAndMessageSounds(
        form, page,
        {QStringLiteral("audioFelicitacion"), QStringLiteral("audioTempo"),
         QStringLiteral("audioIntentos"), QStringLiteral("audioErro")});
    lines << QStringLiteral("<div id=\"plexonEnu\">") + StatementHtml(form) +
                 QStringLiteral("</div>");
    return lines;
}

QStringList DrawingPageClosing(const formkit::Form &form, const QString &indent)
{
    QStringList lines{QStringLiteral("<div id=\"plexonTab\">")};
    if (const int h = ScoreboardHeight(form))
        lines << indent +
                     QStringLiteral("<canvas id=\"plexonTabCanvas\" width=\"70\" height=\"%1\"></canvas>")
                         .arg(h);
    // The first closing tag ends plexonTab and the second plexonMain, so the activity area must
    // have closed its own divs by now.
    lines << indent + QStringLiteral("<div id=\"buttonOk\"><canvas id=\"buttonOkCanvas\" width=\"70\" "
                                     "height=\"70\"></canvas></div>")
          << QStringLiteral("</div></div>")
          << QStringLiteral("<div id=\"plexonAlumSCORM\"><p></p></div>");
    if (const QString author = AuthorHtml(form); !author.isEmpty())
        lines << author;
    lines << QStringLiteral("</body></html>");
    return lines;
}

QStringList DrawingSettingsHead(const formkit::Form &form, const QString &activityFont)
{
    SettingsHeader header;
    header.successesMax = 1;
    header.fonts = {{QStringLiteral("fMenssage"), FieldText(form, QStringLiteral("FonteMensaxes")),
                     QStringLiteral("fontMens")},
                    {QStringLiteral("fActi"), activityFont, QStringLiteral("fontActi")},
                    {QStringLiteral("fEnun"), StatementFont(form), QStringLiteral("fontEnun")}};
    return SettingsHeaderLines(form, header);
}

// The second string is the Base64 alphabet with its padding sign, which a decoder in the page
// needs in exactly this order. In giveZindex an element without a level reports "auto", which
// parseInt turns into NaN; NaN is never greater than highest, so such elements drop out. Levels of
// auto, 3 and 7 give 7, while no matching elements, or negative levels alone, give 0.
QStringList DrawingNameAndStacking(const QString &pageName)
{
    return {QStringLiteral("var wordsGame=\"%1\"; wordsStr = "
                           "\"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=\";")
                .arg(shell::EncodeBase64Text(pageName)),
            QStringLiteral("function giveZindex(typeElement) { var highest = 0; var elements = "
                           "document.getElementsByTagName(typeElement);"),
            QStringLiteral("  for (var k = 0; k < elements.length; k++) { var z = "
                           "parseInt(window.getComputedStyle(elements[k], "
                           "null).getPropertyValue('z-index'), 10); if (z > highest) { highest = "
                           "z; } } return highest; }")};
}

} // namespace pagekit
