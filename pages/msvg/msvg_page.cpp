// The SVG page's generation: the page with the drawing inline, its
// stylesheet, the navigation bar's script and the page script that binds the
// events to the drawing's elements and the text's links.

#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "msvg_editor.h"
#include "msvg_script.h"
#include "pagekit/arrow_font.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "pagekit/publish_target.h"
#include "pages/common/multimedia_frame.h"
#include "project/reserved_chars.h"
#include "shell/colors.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/product.h"
#include "shell/rich_text_html.h"
#include "shell/statement_frame.h"
#include "text_links.h"

#include <QPlainTextEdit>
#include <QRegularExpression>

namespace pages::msvg {

namespace {

using pagekit::FieldChecked;
using pagekit::FieldText;
using pagekit::XmlText;

// Cells hold colours as text, and the text "0" means that no colour was chosen. This function
// doesn't know that rule, so callers test for "0" first and leave the CSS property out.
QString colourCell(const QString &text)
{
    return shell::ColorToHtml(shell::TextToColor(text));
}

// The named button must exist on the form and be a ColorButton, because the result of the lookup
// is used without a null test. The same holds for the speed buttons read by raised().
QString buttonColour(const formkit::Form &form, const char *name)
{
    return shell::ColorToHtml(form.find<formkit::ColorButton>(QString::fromLatin1(name))->buttonColor());
}

// An option picked with a speed button is stored only in the button's look: not flat means chosen.
// The generator therefore reads choices such as corners, shadows and alignment from the widgets
// themselves.
bool raised(const formkit::Form &form, const char *name)
{
    return !form.find<formkit::SpeedButton>(QString::fromLatin1(name))->isFlat();
}

QString number(const formkit::Form &form, const char *name)
{
    return QString::number(pagekit::SpinValue(form, name));
}

// The drawing is outside input: no script, no handler attribute and no script
// address is carried into the page.
QStringList withoutScripts(const QStringList &lines)
{
    // The lazy match ends at the nearest end tag, so drawing content between two script elements
    // stays. [\s\S] is used because a dot would not match the line breaks inside a script.
    static const QRegularExpression scripts(QStringLiteral("<script\\b[\\s\\S]*?</script\\s*>|<script\\b[^>]*/>"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression handlers(
        QStringLiteral("\\s+on[a-zA-Z]+\\s*=\\s*(\"[^\"]*\"|'[^']*'|[^\\s>]+)"),
        QRegularExpression::CaseInsensitiveOption);
    // Only the address is replaced, and the attribute and its quote character are put back from
    // the two groups: xlink:href="javascript:go()" becomes xlink:href="#".
    static const QRegularExpression scriptAddresses(
        QStringLiteral("((?:xlink:)?(?:href|src)\\s*=\\s*)([\"'])\\s*javascript:[^\"']*\\2"),
        QRegularExpression::CaseInsensitiveOption);
    // The lines are joined before matching because an element or an attribute list may run over
    // several lines, which a search line by line would miss.
    QString text = lines.join(QLatin1Char('\n'));
    text.remove(scripts);
    text.remove(handlers);
    text.replace(scriptAddresses, QStringLiteral("\\1\\2#\\2"));
    return text.split(QLatin1Char('\n'));
}

// The title rule: the text of each title, on the line before its end tag,
// replaced, kept or removed as the chosen title mode says.
void applyTitles(const formkit::Form &form, const TMSvgW &editor, QStringList &lines)
{
    // Row 0 is the heading, so an empty first cell in row 1 means that the drawing has no listed
    // titles. The drawing then stays as it is, whatever title mode is chosen.
    if (editor.grid("var_tablaTitle").cell(0, 1).isEmpty())
        return;
    const auto &stored = editor.grid("tablaTitle");
    const bool all = FieldChecked(form, QStringLiteral("titleTodo"));
    const bool changedOnly = FieldChecked(form, QStringLiteral("titleModificado"));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (!lines.at(i).contains(QLatin1String("</title>")))
            continue;
        QString &before = lines[i - 1];
        // The title is what follows the last '>' on that line: <title id="t1">Door gives Door. A
        // line without '>' is taken whole, and a line that ends in '>' gives an empty title and is
        // skipped.
        const qsizetype close = before.lastIndexOf(QLatin1Char('>'));
        const QString title = close < 0 ? before : before.mid(close + 1);
        if (title.isEmpty())
            continue;
        bool replaced = false;
        // The first stored row whose column 0 equals the title exactly and whose column 1 is not
        // empty wins. An empty replacement counts as none, so the title falls through to the keep
        // or remove rule below.
        if (all || changedOnly)
            for (int r = 1; r < stored.rowCount() && !replaced; ++r)
                if (stored.cell(0, r) == title && !stored.cell(1, r).isEmpty()) {
                    before.replace(title, XmlText(stored.cell(1, r)));
                    replaced = true;
                }
        // Say Door has the replacement Gate and Wall has none. With titleTodo the page gets Gate
        // and Wall; with titleModificado it gets Gate and Wall is removed; with neither checked no
        // replacement is looked up and both are removed.
        if (!replaced && !all)
            before.remove(title);
    }
}

// The markers in the text become anchors first, and only then can the anchors be moved out of the
// spans. Without a text frame the block is still written, so the id styled by writeStyleSheet
// exists whenever the text option is on.
QString textBlock(const formkit::Form &form, const TMSvgW &editor)
{
    const auto *frame = form.find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame2"));
    const QString html = frame ? shell::RichTextToHtml(*frame->RichEnunciado) : QString();
    const auto &links = editor.grid("tablaTexto");
    return QStringLiteral("<div id=\"plexonTxtSvg\">") +
           MoveAnchorsOutOfSpans(MarkersToAnchors(html, links), links) + QStringLiteral("</div>");
}

// Builds the whole page as a list of lines and writes it once at the end. The form must be a
// TMSvgW, because the cast result is dereferenced at once. The ids and class names used here are
// repeated in writeStyleSheet, so a rename has to be made in both.
void writePage(const formkit::Form &form, const common::PageBuild &page)
{
    const auto &editor = *qobject_cast<const TMSvgW *>(&form);
    const QString &name = page.pageName;
    const QString lang = pagekit::HtmlLangLine();
    QStringList lines{QStringLiteral("<!DOCTYPE html>"), shell::CreatorCommentLine,
                      QStringLiteral("<!--PlexonMSvg-->"),
                      lang.isEmpty() ? QStringLiteral("<html>") : lang,
                      QStringLiteral("<head><meta charset=\"utf-8\" /><title>") +
                          XmlText(pagekit::PageTitle(form)) +
                          QStringLiteral("</title>")};
    const auto css = [](const QString &href) {
        return QStringLiteral("<link href=\"%1\" rel=\"stylesheet\" type=\"text/css\">").arg(href);
    };
    const auto script = [](const QString &src, bool typed) {
        return typed ? QStringLiteral("<script language=\"javascript\" type=\"text/javascript\" src=\"%1\"></script>").arg(src)
                     : QStringLiteral("<script src=\"%1\"></script>").arg(src);
    };
    // Addresses are relative to the page, which lies beside its own _resources folder. The page
    // name is escaped here because it goes straight into href and src attributes.
    const QString resources = XmlText(name) + QStringLiteral("_resources/");
    lines << css(QStringLiteral("plexonFiles/css/normalize.css"))
          << css(resources + QStringLiteral("css/plexonsvgF.css"));
    // The start bar's buttons are drawn with the arrow font.
    if (FieldChecked(form, QStringLiteral("ckbInicio")))
        lines << pagekit::ArrowFontPreload(name + QStringLiteral("_resources/css/"));
    // The order matters: jQuery comes first, then jQuery UI, which extends it. Touch Punch patches
    // the UI mouse widget and so must load after it, and the page's own scripts come after the
    // libraries.
    lines << script(QStringLiteral("plexonFiles/js/jquery.js"), true)
          << script(QStringLiteral("plexonFiles/js/jquery-ui.min.js"), true)
          << script(QStringLiteral("plexonFiles/js/jquery.ui.core.min.js"), false)
          << script(QStringLiteral("plexonFiles/js/jquery.ui.widget.min.js"), false)
          << script(QStringLiteral("plexonFiles/js/jquery.ui.mouse.min.js"), false)
          << script(QStringLiteral("plexonFiles/js/jquery.ui.touch-punch.min.js"), false)
          << script(resources + QStringLiteral("js/plexonNavBar.js"), true)
          << script(resources + QStringLiteral("js/plexonsvgF.js"), true)
          << pagekit::ArrowButtonsScriptElement() << QStringLiteral("</head>") << QStringLiteral("<body>")
          << QStringLiteral("<div id=\"plexonMain\">");
    const auto &events = editor.grid("tablaEventos");
    // The grid has a fixed number of rows, and an empty name marks an unused one. Such rows are
    // skipped and don't end the loop, so gaps between events do no harm.
    for (int r = 0; r < events.rowCount(); ++r) {
        const auto cell = [&](int c) { return events.cell(c, r); };
        if (cell(0).isEmpty() || cell(10) != QLatin1String("1") || cell(11) != QLatin1String("2") ||
            cell(23) != QLatin1String("1"))
            continue;
        // The token names both the element and its files. An event with the token door and the
        // sound file bell.mp3 gives the id audio_door and the media name door_bell.mp3, so events
        // whose sounds share a file name don't collide.
        const QString token = EventToken(cell(0));
        lines << QStringLiteral("<audio id=\"audio_%1\">").arg(token);
        // Either format may be missing. When both are there, the browser plays the first source it
        // supports, so the mp3 file is preferred.
        for (const auto &[column, type] : {std::pair{15, "audio/mp3"}, std::pair{16, "audio/ogg"}})
            if (!cell(column).isEmpty())
                lines << QStringLiteral("<source src=\"%1\" type=\"%2\">")
                             .arg(pagekit::MediaAddress(name, token + QLatin1Char('_') +
                                                                  shell::FileNamePart(cell(column))),
                                  QLatin1String(type));
        lines << QStringLiteral("</audio>");
    }
    lines << pagekit::StatementAndMessageSounds(form, name, {});
    const auto *statement = pagekit::StatementFrame(form);
    // A statement of blanks only writes no element, so the page doesn't get an empty box above the
    // drawing.
    if (statement && !statement->RichEnunciado->toPlainText().trimmed().isEmpty())
        lines << QStringLiteral("<div id=\"plexonEnu\">") + pagekit::StatementHtml(form) +
                     QStringLiteral("</div>");
    lines << QStringLiteral("  <div id=\"plexonAct\">");
    const bool text = FieldChecked(form, QStringLiteral("Texto"));
    // Only textoAbaixo puts the text after the drawing. The left and right positions are made with
    // CSS floats, and a float has to come before the content that is to flow beside it.
    const bool below = FieldChecked(form, QStringLiteral("textoAbaixo"));
    if (text && !below)
        lines << textBlock(form, editor);
    QStringList drawing = pagekit::TextLines(MemoText(form, "arquivoSVG"));
    // Titles are handled first because applyTitles depends on the line breaks of the drawing, and
    // removing a script can merge lines. The script filter runs last, so the replacement titles
    // pass through it too.
    applyTitles(form, editor, drawing);
    lines << withoutScripts(drawing);
    if (text && below)
        lines << textBlock(form, editor);
    lines << QStringLiteral("<canvas id=\"plexonActCanvas\" width=\"2px\" height=\"2px\"></canvas>")
          << QStringLiteral("  </div>") << QStringLiteral("</div>");
    // An event is a link shown inside the page when columns 10, 11 and 12 hold 1, 0 and 2. Column
    // 11 also decides what column 15 means: the link's address here, but the mp3 file when column
    // 11 is 2.
    const auto inPageLink = [&](int k) {
        return events.cell(10, k) == QLatin1String("1") && events.cell(11, k) == QLatin1String("0") &&
               events.cell(12, k) == QLatin1String("2");
    };
    // The number in the id is the event's row, not the row of the assignment: an event in row 3
    // gives urlif3 when an element uses it and urlifTxt3 when a text link does.
    const auto container = [&](const QString &id, int k) {
        return QStringLiteral("<div id=\"%1%2\" title=\"\"><iframe title=\"%3\" src=\"%3\" width=\"100%\" "
                              "height=\"100%\" frameborder=\"0\"></iframe></div>")
            .arg(id)
            .arg(k)
            .arg(XmlText(project::DecodeReservedChars(events.cell(15, k))));
    };
    // Assignments hold the element's id in column 0 and the event's name in column 1. Row 0 is the
    // heading, so the loop starts at 1.
    const auto &assignments = editor.grid("tablaAsigna");
    for (int a = 1; a < assignments.rowCount(); ++a) {
        if (assignments.cell(0, a).isEmpty())
            continue;
        for (int k = 0; k < events.rowCount(); ++k)
            if (!events.cell(0, k).isEmpty() && events.cell(0, k) == assignments.cell(1, a) && inPageLink(k))
                lines << container(QStringLiteral("urlif"), k);
    }
    // This grid has no heading: row 0 is already a link, and the event's name stands in column 3.
    // A link can thus open an event that no element of the drawing uses.
    const auto &links = editor.grid("tablaTexto");
    for (int t = 0; t < links.rowCount(); ++t) {
        if (links.cell(0, t).isEmpty())
            continue;
        for (int k = 0; k < events.rowCount(); ++k)
            if (!events.cell(0, k).isEmpty() && events.cell(0, k) == links.cell(3, t) && inPageLink(k))
                lines << container(QStringLiteral("urlifTxt"), k);
    }
    lines << QStringLiteral("</body></html>");
    pagekit::WriteLines(page.folder + name + QStringLiteral(".htm"), lines);
}

// The position in the list picks the value, so callers must pass the buttons in the order justify,
// left, centre, right, and no more than four. The first raised one wins; with none raised no
// property is written and the inherited alignment applies.
QString alignment(const formkit::Form &form, std::initializer_list<const char *> buttons)
{
    static const char *const values[] = {"justify", "left", "center", "right"};
    int i = 0;
    for (const char *button : buttons) {
        if (raised(form, button))
            return QStringLiteral("text-align:%1;").arg(QLatin1String(values[i]));
        ++i;
    }
    return {};
}

// The opacity field counts in tenths: 7 gives rgba(...,0.7), and 10 or more gives 1. The case of
// 10 needs its own branch because the digit is pasted after "0.", which would turn 10 into 0.10.
QString background(const formkit::Form &form, const char *colour, const char *opacity)
{
    const int value = pagekit::SpinValue(form, opacity);
    const QString rgb = shell::ColorToRgbText(form.find<formkit::ColorButton>(QString::fromLatin1(colour))->buttonColor());
    return value >= 10 ? QStringLiteral("background:rgba(%1,1);").arg(rgb)
                       : QStringLiteral("background:rgba(%1,0.%2);").arg(rgb).arg(value);
}

// Turns the form's look settings and the event and link grids into one stylesheet. The order of
// the rules is part of the result, since CSS lets the later of two rules with equal specificity
// and importance win.
void writeStyleSheet(const formkit::Form &form, const common::PageBuild &page)
{
    const auto &editor = *qobject_cast<const TMSvgW *>(&form);
    const auto *textFrame = form.find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame2"));
    const QString textFont = textFrame ? textFrame->FonteEnunciado->text() : QString();
    const QString labelFont = FieldText(form, QStringLiteral("FonteActividade"));
    const QString infoFont = FieldText(form, QStringLiteral("FonteMensaxes"));
    QStringList lines{QStringLiteral("/*") + shell::CreditLine + QStringLiteral("*/")};
    // Each alias given here, such as fontActi, must be the same one passed to FontFamily further
    // down; otherwise a rule would name a font family that no @font-face declares.
    lines << pagekit::FontFaceRule(pagekit::StatementFont(form), QStringLiteral("fontEnun"))
          << pagekit::FontFaceRule(labelFont, QStringLiteral("fontActi"))
          << pagekit::FontFaceRule(infoFont, QStringLiteral("fontMens"))
          << pagekit::FontFaceRule(textFont, QStringLiteral("fontTxt"));
    lines << QStringLiteral("@font-face {font-family: \"Plexon_arrows\";src: url(\"fonts/plexonArrows/Plexon_arrows.eot\");")
          << QStringLiteral("src: local(\"?\"), url(\"fonts/plexonArrows/Plexon_arrows.woff\") format(\"woff\"), "
                            "url(\"fonts/plexonArrows/Plexon_arrows.ttf\") format(\"truetype\"), "
                            "url(\"fonts/plexonArrows/Plexon_arrows.svg\") format(\"svg\");font-weight: normal;font-style: normal;}");
    // The shared jQuery UI corner class follows the tooltip's corner button but has a fixed radius
    // of 4 or 0 pixels. The radius typed in the form goes only to the tooltip itself.
    const QString radius = raised(form, "esquinaCurva") ? QStringLiteral("4") : QStringLiteral("0");
    lines << QStringLiteral(".ui-corner-all{ -webkit-border-radius: %1px; border-radius: %1px;}").arg(radius);
    const QString page1 = buttonColour(form, "cFondoCabe"), page2 = buttonColour(form, "cFondoCabe1");
    const bool scroll = FieldChecked(form, QStringLiteral("scroll"));
    lines << QStringLiteral("body{background-color:") + page1 + QLatin1Char(';') +
                 (scroll ? QString() : QStringLiteral("overflow: hidden;")) +
                 QStringLiteral("width:100%;height:100%;}");
    QString main = QStringLiteral("#plexonMain{ font-family:") +
                   pagekit::FontFamily(pagekit::StatementFont(form), QStringLiteral("fontEnun")) +
                   QStringLiteral("; padding: 5px; position: absolute;display:table; width:98%; "
                                  "height:98%;top:0;left:0;right:0;bottom:0;");
    if (raised(form, "Ima_degradadoLineal"))
        main += QStringLiteral("background:linear-gradient(to bottom,%1,%2);").arg(page1, page2);
    else if (raised(form, "Ima_degradadoRadial"))
        main += QStringLiteral("background:radial-gradient(ellipse at center,%1,%2);").arg(page1, page2);
    else
        main += QStringLiteral("background-color:") + page1 + QLatin1Char(';');
    // The picture has to follow the background shorthand written above, which would otherwise
    // reset it. A gradient is a background image too, so a chosen picture takes its place. The
    // address starts with ../ because it is resolved from the css folder.
    const QString backgroundPicture = FieldText(form, QStringLiteral("EditFondo"));
    if (!backgroundPicture.isEmpty())
        main += QStringLiteral("background-image: url(\"../media/%1\");background-position:%2;background-repeat:%3;")
                    .arg(pagekit::MediaName(shell::FileNamePart(backgroundPicture)),
                         FieldText(form, QStringLiteral("backPositionCabe")),
                         FieldText(form, QStringLiteral("backRepeatCabe")));
    if (FieldChecked(form, QStringLiteral("centraTabla")))
        main += QStringLiteral("text-align:center;");
    if (!scroll)
        main += QStringLiteral("overflow:hidden;");
    lines << main + QLatin1Char('}');
    lines << common::StatementRule(form);
    // The bar's start button sits over the page's top left corner: the statement starts
    // right of it, where the bar's panel starts.
    if (FieldChecked(form, QStringLiteral("ckbInicio")) && FieldChecked(form, QStringLiteral("RB_TL")))
        lines << QStringLiteral("#plexonEnu{padding-left:35px;}");
    lines << QStringLiteral("#plexonActCanvas{z-index: 0; position: absolute; visibility:hidden;top:0; left:5px;width:100%;}")
          << QStringLiteral("#plexonAct{position:absolute; margin:0px;padding:0px;float:left;width:100%;}");
    const auto &events = editor.grid("tablaEventos");
    for (int r = 0; r < events.rowCount(); ++r) {
        const auto cell = [&](int c) { return events.cell(c, r); };
        if (cell(0).isEmpty())
            continue;
        // The rule belongs to a class made from the event's token, so the page can put an event's
        // look on any element by adding the class. The !important marks let it win over the style
        // attributes in the drawing.
        QString rule = QStringLiteral(".c_") + EventToken(cell(0)) + QLatin1Char('{');
        // "0" means that the drawing's own stroke is kept, so width and dashes are left out as
        // well: they have no effect without a chosen stroke colour.
        if (cell(1) != QLatin1String("0")) {
            rule += QStringLiteral("stroke:%1 !important;stroke-width:%2 !important;")
                        .arg(colourCell(cell(1)))
                        .arg(cell(2).toInt());
            if (cell(3) == QLatin1String("1"))
                rule += QStringLiteral("stroke-dasharray:3,3 !important;");
            else if (cell(3) == QLatin1String("2"))
                rule += QStringLiteral("stroke-dasharray:8,8 !important;");
            else if (cell(3) == QLatin1String("3"))
                rule += QStringLiteral("stroke-dasharray:20,10,5,5,5,10 !important;");
        }
        if (cell(4) != QLatin1String("0")) {
            rule += QStringLiteral("fill:%1 !important;").arg(colourCell(cell(4)));
            // The opacity is stored in tenths: 10 is written as 1, 7 as 0.7. The clamp keeps the
            // pasted part to a single digit, so 12 gives 0.9, and an empty cell gives 0.0.
            rule += cell(5) == QLatin1String("10")
                        ? QStringLiteral("fill-opacity:1 !important;")
                        : QStringLiteral("fill-opacity:0.%1 !important;").arg(std::clamp(cell(5).toInt(), 0, 9));
        }
        if (cell(6) == QLatin1String("1"))
            rule += QStringLiteral("visibility:hidden;");
        else if (cell(6) == QLatin1String("2"))
            rule += QStringLiteral("visibility:visible;");
        else if (cell(6) == QLatin1String("3"))
            rule += QStringLiteral("display: inherit !important;");
        lines << rule + QLatin1Char('}');
    }
    const auto &assignments = editor.grid("tablaAsigna");
    // Only elements assigned to an event with a click action, marked by "1" in column 10, get the
    // hand pointer. The ids come from the drawing and may hold characters with a meaning in CSS,
    // hence the escaping.
    for (int a = 0; a < assignments.rowCount(); ++a) {
        if (assignments.cell(0, a).isEmpty() || a == 0)
            continue;
        for (int r = 0; r < events.rowCount(); ++r)
            if (!events.cell(0, r).isEmpty() && events.cell(0, r) == assignments.cell(1, a) &&
                events.cell(10, r) == QLatin1String("1"))
                lines << QLatin1Char('#') + CssIdentifier(assignments.cell(0, a)) +
                             QStringLiteral("{cursor:pointer;}");
    }
    lines << QStringLiteral(".ui-dialog{z-index:20;background-color:") + page1 +
                 QStringLiteral("; border:1px #666;border-style:solid; box-shadow: 4px 4px 4px 4px rgba(50, 50, 50, 0.5);}");
    lines << pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/msvg/msvg_fixed.css")));

    QString tip = QStringLiteral("#plxTip{position:fixed;font-family:") +
                  pagekit::FontFamily(labelFont, QStringLiteral("fontActi")) + QLatin1Char(';') +
                  QStringLiteral("font-size:%1px;padding:5px 10px 5px 10px;").arg(number(form, "tamaTexto")) +
                  alignment(form, {"aliActXus", "aliActLeft", "aliActCenter", "aliActRight"}) +
                  QStringLiteral("color:%1;border-style:%2;border-width:%3px;border-color:%4;")
                      .arg(buttonColour(form, "FonteMostra"), FieldText(form, QStringLiteral("borderSele")),
                           number(form, "anchoLinea"), buttonColour(form, "colorBorde"));
    // The width limit and the fixed width below are independent options. When both are on, CSS
    // lets max-width win: a fixed width of 300 with a limit of 200 shows 200 pixels.
    if (raised(form, "esquinaCurva"))
        tip += QStringLiteral("border-radius:%1px;").arg(number(form, "rad"));
    if (FieldChecked(form, QStringLiteral("haiAncho")))
        tip += QStringLiteral("max-width:%1px;").arg(number(form, "anchoCelda"));
    if (FieldChecked(form, QStringLiteral("haiAnchoFixo")))
        tip += QStringLiteral("width:%1px;").arg(number(form, "anchoCeldaFixo"));
    // sombra01 is the choice of no shadow and is tested first, so the other two buttons count only
    // when it is not raised.
    if (!raised(form, "sombra01")) {
        if (raised(form, "sombraOut1"))
            tip += QStringLiteral("box-shadow:7px 7px 5px 0px rgba(50, 50, 50, 0.75);");
        else if (raised(form, "sombraIn1"))
            tip += QStringLiteral("box-shadow:inset 7px 7px 5px 0px rgba(50, 50, 50, 0.75);");
    }
    lines << tip + background(form, "colorFondo", "iniTransparencia1") + QLatin1Char('}');
    lines << pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/msvg/msvg_buttons.css")));

    // writeNavBar uses this same test to tell its script whether there is an information box. Keep
    // the two alike, or the bar could offer a box without a style.
    if (FieldChecked(form, QStringLiteral("ckbInfo")) &&
        !FieldText(form, QStringLiteral("Iniciais1")).trimmed().isEmpty()) {
        const QString w = number(form, "anchoLinea1");
        const bool top = FieldChecked(form, QStringLiteral("infoArriba"));
        QString info = QStringLiteral("#plxeInfo{padding: 5px;border-style:") +
                       FieldText(form, QStringLiteral("borderSele1")) + QLatin1Char(';');
        // The side on which the box touches the page's edge gets no border, and only the two
        // corners away from that edge are rounded: a box at the top is open above and rounded
        // below.
        info += top ? QStringLiteral("border-top-width: 0px;border-bottom-width:%1px;border-left-width:%1px;border-right-width:%1px;").arg(w)
                    : QStringLiteral("border-top-width: %1px;border-bottom-width:0px;border-left-width:%1px;border-right-width:%1px;").arg(w);
        if (raised(form, "esquinaCurva1"))
            info += top ? QStringLiteral("border-bottom-left-radius:%1px;border-bottom-right-radius:%1px;").arg(number(form, "rad1"))
                        : QStringLiteral("border-top-left-radius:%1px;border-top-right-radius:%1px;").arg(number(form, "rad1"));
        if (raised(form, "esquinaRecta1"))
            info += QStringLiteral("border-radius:0px;");
        info += QStringLiteral("border-color:%1;color:%2;font-family:%3;font-size:%4px;")
                    .arg(buttonColour(form, "colorBorde1"), buttonColour(form, "FonteMostra1"),
                         pagekit::FontFamily(infoFont, QStringLiteral("fontMens")), number(form, "tamaMensaxe"));
        info += alignment(form, {"aliActXus1", "aliActLeft1", "aliActCenter1", "aliActRight1"});
        if (FieldChecked(form, QStringLiteral("haiAncho1")))
            info += QStringLiteral(" max-width:%1px;").arg(number(form, "anchoCelda1"));
        if (FieldChecked(form, QStringLiteral("haiAnchoFixo1")))
            info += QStringLiteral("width:%1px;").arg(number(form, "anchoCeldaFixo1"));
        if (!raised(form, "sombra2")) {
            if (raised(form, "sombraOut2"))
                info += QStringLiteral("box-shadow:7px 7px 5px 0px rgba(50, 50, 50, 0.5);");
            else if (raised(form, "sombraIn2"))
                info += QStringLiteral("box-shadow:inset 7px 7px 5px 0px rgba(50, 50, 50, 0.5);");
        }
        lines << info + background(form, "colorFondo1", "iniTransparencia2") + QLatin1Char('}');
    }
    const bool text = FieldChecked(form, QStringLiteral("Texto"));
    if (text) {
        const auto &links = editor.grid("tablaTexto");
        for (int t = 0; t < links.rowCount(); ++t) {
            const auto cell = [&](int c) { return links.cell(c, t); };
            // Column 0 is empty for an unused link. Three cells of "0" mean no hover colour, no
            // background and no bold, so an empty rule is not written.
            if (cell(0).isEmpty() ||
                (cell(0) == QLatin1String("0") && cell(1) == QLatin1String("0") && cell(2) == QLatin1String("0")))
                continue;
            // The id carries the link's row counted from 0. The look applies to keyboard focus as
            // well as to the pointer, so links reached with the tab key are marked too.
            QString rule = QStringLiteral("#acc_%1:hover,#acc_%1:focus-visible{").arg(t);
            if (cell(0) != QLatin1String("0"))
                rule += QStringLiteral("color:%1 !important;").arg(colourCell(cell(0)));
            if (cell(1) != QLatin1String("0"))
                rule += QStringLiteral("background-color:%1 !important;").arg(colourCell(cell(1)));
            if (cell(2) != QLatin1String("0"))
                rule += QStringLiteral("font-weight:bold !important;");
            lines << rule + QLatin1Char('}');
        }
    }
    QString block = QStringLiteral("#plexonTxtSvg{line-height:%1px;font-family:%2;")
                        .arg(number(form, "espacioLineas"), pagekit::FontFamily(textFont, QStringLiteral("fontTxt")));
    if (FieldChecked(form, QStringLiteral("Al3")))
        block += QStringLiteral("text-align:justify;");
    else if (FieldChecked(form, QStringLiteral("Al2")))
        block += QStringLiteral("text-align:center;");
    else if (FieldChecked(form, QStringLiteral("Al1")))
        block += QStringLiteral("text-align:right;");
    else if (FieldChecked(form, QStringLiteral("Al0")))
        block += QStringLiteral("text-align:left;");
    // The text gets what the drawing leaves free: a drawing 800 pixels wide gives calc( 100% -
    // 825px ). The width is set only for the left and right positions; elsewhere the block keeps
    // its natural width.
    const int width = pagekit::SpinValue(form, "anchoSVG") + 25;
    if (text && FieldChecked(form, QStringLiteral("textoEsquerda")))
        block += QStringLiteral("width: calc( 100% - %1px ); float: left;").arg(width);
    else if (text && FieldChecked(form, QStringLiteral("textoDereita")))
        block += QStringLiteral("width: calc( 100% - %1px ); float:right;").arg(width);
    lines << block + QLatin1Char('}');
    lines << pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/msvg/msvg_close.css")));
    if (FieldChecked(form, QStringLiteral("autoAdjust")))
        lines << QStringLiteral("svg{width:%1%;}").arg(number(form, "tantoAdjust"));
    pagekit::WriteLines(page.resources + QStringLiteral("css/plexonsvgF.css"), lines);
}

// Fills the script template of the navigation bar. The keys of the table must match the place
// names in the template resource, so a new setting needs a change in both.
void writeNavBar(const formkit::Form &form, const common::PageBuild &page)
{
    const int width = pagekit::SpinValue(form, "anchoSVG");
    const int height = pagekit::SpinValue(form, "altoSVG");
    const int step = pagekit::SpinValue(form, "incrementoLupa");
    const bool vertical = pagekit::FieldIndex(form, QStringLiteral("posOrienta")) == 1;
    QString corner = QStringLiteral("right:0,bottom:0"), panel;
    // The panel starts with one side at 0 and the other at 35. The zero side must be the one named
    // by SIDE: a vertical bar starts with height 0 and SIDE is height, a horizontal one starts
    // with width 0 and SIDE is width.
    const auto place = [&](const char *v, const char *h) {
        panel = QLatin1String(vertical ? v : h);
    };
    // Each branch sets the start button's corner and a panel placed 40 pixels in from the same
    // corner, below or above the button for a vertical bar and beside it for a horizontal one.
    // With no other corner checked, the bottom right one is used.
    if (FieldChecked(form, QStringLiteral("RB_TL"))) {
        corner = QStringLiteral("left:\"2px\",top:\"2px\"");
        place("left:\"2px\",top:\"40px\",width:35,height:0", "left:\"40px\",top:\"2px\",width:0,height:35");
    } else if (FieldChecked(form, QStringLiteral("RB_TR"))) {
        corner = QStringLiteral("right:0,top:\"2px\"");
        place("right:\"0px\",top:\"40px\",width:35,height:0", "right:\"40px\",top:\"2px\",width:0,height:35");
    } else if (FieldChecked(form, QStringLiteral("RB_BL"))) {
        corner = QStringLiteral("left:\"2px\",bottom:0");
        place("left:\"2px\",bottom:\"40px\",width:35,height:0", "left:\"40px\",bottom:\"0px\",width:0,height:35");
    } else {
        corner = QStringLiteral("right:0,bottom:0");
        place("right:0,bottom:\"40px\",width:35,height:0", "right:\"40px\",bottom:\"0px\",width:0,height:35");
    }
    const bool lupa = FieldChecked(form, QStringLiteral("ckbLupa"));
    const bool info = FieldChecked(form, QStringLiteral("ckbInfo")) &&
                      !FieldText(form, QStringLiteral("Iniciais1")).trimmed().isEmpty();
    const bool full = FieldChecked(form, QStringLiteral("ckbFullScreen"));
    // The drawing is centred by script only when it stands alone; with a text block the value is
    // empty and the template gets no centring call.
    const QString centre = FieldChecked(form, QStringLiteral("centraTabla")) &&
                                   !FieldChecked(form, QStringLiteral("Texto"))
                               ? QStringLiteral("centerSvg();")
                               : QString();
    // Texts typed by the user go through Quoted because they become string literals in the script.
    // Numbers and truth values are pasted as they are, so they must already be valid script text.
    const QHash<QString, QString> values{
        {QStringLiteral("CREDIT"), shell::CreditLine},
        {QStringLiteral("WIDTH"), QString::number(width)},
        {QStringLiteral("HEIGHT"), QString::number(height)},
        {QStringLiteral("STEP"), QString::number(step)},
        {QStringLiteral("HEIGHT_STEP"), QString::number(HeightStep(width, height, step))},
        {QStringLiteral("CORNER"), corner},
        {QStringLiteral("PANEL"), panel},
        {QStringLiteral("SIDE"), vertical ? QStringLiteral("height") : QStringLiteral("width")},
        {QStringLiteral("START_TITLE"), pagekit::Quoted(FieldText(form, QStringLiteral("txtInicio")))},
        {QStringLiteral("LUPA"), pagekit::BoolText(lupa)},
        {QStringLiteral("INFO"), pagekit::BoolText(info)},
        {QStringLiteral("FULL"), pagekit::BoolText(full)},
        {QStringLiteral("PLUS_TITLE"), pagekit::Quoted(FieldText(form, QStringLiteral("txtLupaP")))},
        {QStringLiteral("ZERO_TITLE"), pagekit::Quoted(FieldText(form, QStringLiteral("txtLupa")))},
        {QStringLiteral("MINUS_TITLE"), pagekit::Quoted(FieldText(form, QStringLiteral("txtLupaM")))},
        {QStringLiteral("INFO_TITLE"), pagekit::Quoted(FieldText(form, QStringLiteral("txtInfo")))},
        {QStringLiteral("FULL_TITLE"), pagekit::Quoted(FieldText(form, QStringLiteral("txtFullScreen")))},
        {QStringLiteral("INFO_TEXT"), pagekit::Quoted(FieldText(form, QStringLiteral("Iniciais1")))},
        {QStringLiteral("INFO_PLACE"), FieldChecked(form, QStringLiteral("infoAbaixo")) ? QStringLiteral("bottom")
                                                                                         : QStringLiteral("top")},
        {QStringLiteral("INFO_TIME"), number(form, "tempoVal") + QStringLiteral("000")},
        {QStringLiteral("CENTRE"), centre},
    };
    pagekit::WriteLines(page.resources + QStringLiteral("js/plexonNavBar.js"),
                        pagekit::TextLines(pagekit::FillTemplate(QStringLiteral(":/msvg/plexonNavBar.js"), values)));
}

} // namespace

// The result is used in a class name, an element id and media file names, so all of them must get
// it from here. Dots and hyphens left after the sanitizing become underscores: in a selector,
// .c_a.b would mean an element with the two classes c_a and b.
QString EventToken(const QString &name)
{
    QString token = shell::SanitizeFileName(name);
    token.replace(QLatin1Char('.'), QLatin1Char('_')).replace(QLatin1Char('-'), QLatin1Char('_'));
    return token;
}

// Makes an id usable after '#' in a selector. Other ASCII characters become a hexadecimal escape,
// whose closing space keeps the next character out of the number: a.b gives a\2e b. A digit in
// first place is escaped too, since a CSS name can't start with one: 1a gives \31 a.
QString CssIdentifier(const QString &id)
{
    QString escaped;
    for (qsizetype i = 0; i < id.size(); ++i) {
        const QChar c = id.at(i);
        const bool plain = c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-') ||
                           c.unicode() >= 0x80;
        if (plain && !(i == 0 && c.isDigit()))
            escaped += c;
        else
            escaped += QStringLiteral("\\%1 ").arg(c.unicode(), 0, 16);
    }
    return escaped;
}

// Scales the zoom step so that the drawing keeps its proportions: 800 by 600 with a step of 40
// gives 600 * 40 / 800 = 30.
int HeightStep(int width, int height, int step)
{
    // A drawing without width takes the width's step; a step of 0 would never end a shrink.
    if (width <= 0)
        return std::max(1, step);
    // The product is taken in 64 bits because it can exceed an int before the division. A very
    // flat drawing rounds down to 0, as 10 * 40 / 800 does, and is raised to 1.
    return std::max(1, int(qint64(height) * step / width));
}

// Supplies the two parts special to this page, a check of the input and the writing of its files,
// and leaves the rest of the run to GenerateFramePage, whose result is returned.
bool GeneratePages(formkit::Form &form, shell::PublishMode mode)
{
    common::Generation generation;
    // A page without a drawing shows the pupil nothing: refused like any empty activity.
    generation.check = [](formkit::Form &editor) {
        // Both are needed: the name of the chosen file and the drawing's text held in the form.
        // The page is made from the text, so a name alone is not enough, and a text of blanks
        // counts as empty.
        if (!FieldText(editor, QStringLiteral("NomeArquivoSVG")).isEmpty() &&
            !MemoText(editor, "arquivoSVG").trimmed().isEmpty())
            return true;
        pagekit::RefuseInput(editor, shell::UiText(QStringLiteral("EscribaDatos")),
                             QStringLiteral("NomeArquivoSVG"), QStringLiteral("GraficoAccion"));
        return false;
    };
    // The form is captured by reference, so the function must be called while the form exists;
    // here it is handed on within this same call.
    generation.write = [&form](const common::PageBuild &page) {
        const auto *textFrame = form.find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame2"));
        pagekit::CopyWebFonts(page.resources + QStringLiteral("css/"),
                              {FieldText(form, QStringLiteral("FonteActividade")),
                               FieldText(form, QStringLiteral("FonteMensaxes")),
                               textFrame ? textFrame->FonteEnunciado->text() : QString()});
        const QString background = FieldText(form, QStringLiteral("EditFondo"));
        // The picture goes to the media folder, which the stylesheet reaches as ../media/ from its
        // css folder. With no picture chosen nothing is copied and no address is written.
        if (!background.isEmpty())
            shell::CopyFileReplacing(background, page.resources + QStringLiteral("media/") +
                                                     shell::FileNamePart(background));
        writePage(form, page);
        writeStyleSheet(form, page);
        WritePageScript(form, page.resources, page.pageName);
        writeNavBar(form, page);
    };
    return common::GenerateFramePage(form, mode, common::TraitsOf("MSVG"), generation);
}

} // namespace pages::msvg
