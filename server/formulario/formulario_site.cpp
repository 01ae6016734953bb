/*
 * Turns the designed form into a website: index, data-entry and administration pages, their
 * scripts, a PHP answer service, settings, styles and copied assets. GeneratePages drives it: it
 * stores the design geometry in the grids, opens the target folder, copies assets and then calls
 * the Write functions. These read the grids afresh through DesignedControls, so the grids must not
 * change during a run. DataControls narrows that list to the controls that hold an answer, and
 * AnswerName and fieldKind describe them both to the page scripts and to the service, which keeps
 * the two sides in step.
 */
#include "formulario_site.h"

#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "pagekit/arrow_font.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "pagekit/scorm_script.h"
#include "pagekit/tab_script.h"
#include "server/frame/cfg_ckeditor.h"
#include "server/frame/editor_fields.h"
#include "server/frame/server_frame.h"
#include "shell/colors.h"
#include "shell/folders.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/long_operation.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/product.h"
#include "shell/rich_text_html.h"
#include "shell/statement_frame.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <QSpinBox>

namespace server::formulario {

namespace {

using namespace server::fields;

// The same word goes into the pages, the settings files and the calls that write the data-folder
// guards, so a change here reaches them all.
const QString Marker = QStringLiteral("PlexonFormularios");

// Reads one grid cell. A form without a grid for this kind gives an empty string, so callers treat
// a missing grid like an empty cell. Image rows have their own column numbers, in imagecol, and
// must not be read with those of col.
QString cell(const formkit::Form &form, ControlKind kind, int column, int row)
{
    formkit::StringGrid *grid = GridOf(form, kind);
    return grid ? grid->cell(column, row) : QString();
}

// The names the designer gives (prefix and number); a damaged row's name
// never reaches a page, a selector or the data store.
bool designerName(const QString &name)
{
    // One letter, then at most 40 letters or digits: "Input12" passes, while "1a", "a b" and "a_b"
    // fail. As an underscore is refused, the option identifiers that radioOptions builds, such as
    // Radio1_2, cannot equal the name of another control. DesignedControls trims the name before
    // it asks.
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z][A-Za-z0-9]{0,40}$"));
    return valid.match(name).hasMatch();
}

// The statement as ready HTML. headingLines inserts it without escaping, since escaping would show
// its tags as text. Without the frame the result is empty and the heading keeps an empty
// paragraph.
QString statementHtml(const formkit::Form &form)
{
    if (auto *frame = form.find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame")))
        return shell::RichTextToHtml(*frame->RichEnunciado);
    return {};
}

// A paragraph's text for a page: escaped, its line breaks as <br/>.
QString paragraphHtml(const QString &content)
{
    // The text is escaped first and the breaks are added afterwards; in the other order the <br/>
    // tags would be escaped too. A carriage return with line feed is folded into one line feed
    // beforehand, so it gives one <br/> and leaves no stray return.
    return pagekit::XmlText(ParagraphText(content))
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
}

// Text for an attribute value, used for both placeholder and data-caption. The line break becomes
// a character reference after the escaping, because escaping it afterwards would turn its
// ampersand into text.
QString placeholder(const QString &content)
{
    return pagekit::XmlText(content).replace(QLatin1Char('\n'), QStringLiteral("&#10;"));
}

// The attribute brings its own leading space, so callers can append it straight after a closing
// quote. A cell counts as set when it is exactly "1"; other values add nothing.
QString required(const formkit::Form &form, const DesignedControl &c)
{
    return cell(form, c.kind, col::required, c.row) == QStringLiteral("1")
               ? QStringLiteral(" required")
               : QString();
}

QString radioOptions(const formkit::Form &form, const DesignedControl &c, bool withRequired)
{
    // The control's name serves four ways here: "d" plus the name is the group, "l" plus the name
    // its caption, the bare name the shared name of the radio buttons, and name_1, name_2 and so
    // on the options.
    const QString n = c.name;
    // The group is named by its caption and each option by its own text, for a screen reader.
    QString html = QStringLiteral("<div id=\"d") + n + QStringLiteral("\" role=\"radiogroup\" aria-labelledby=\"l") +
                   n + QStringLiteral("\"><label id=\"l") + n + QStringLiteral("\" for=\"") + n +
                   QStringLiteral("_1\">") +
                   pagekit::XmlText(cell(form, c.kind, col::label, c.row)) +
                   QStringLiteral("</label>");
    const QStringList options = OptionsOf(cell(form, c.kind, col::content, c.row));
    // Options count from 1 although the list starts at 0. For Radio1 with "Yes" and "No" the
    // identifiers are Radio1_1 and Radio1_2. The value of a button is that identifier and not the
    // option's text, so an answer points to a position: reordering the options changes what an
    // existing value means.
    for (int k = 1; k <= options.size(); ++k) {
        const QString id = n + QLatin1Char('_') + QString::number(k);
        // The common name makes the browser allow one choice per group. Each button takes its
        // spoken name from the span after it, whose identifier is "t" plus the button's own.
        html += QStringLiteral("<div><input type=\"radio\" name=\"") + n + QStringLiteral("\" id=\"") +
                id + QStringLiteral("\" value=\"") + id + QStringLiteral("\" aria-labelledby=\"t") + id +
                QLatin1Char('"') + (withRequired ? required(form, c) : QString()) +
                QStringLiteral("/><span id=\"t") + id + QStringLiteral("\">") +
                pagekit::XmlText(options.at(k - 1)) + QStringLiteral("</span></div>");
    }
    return html + QStringLiteral("</div>");
}

// The line of a control on the public index page: the fields hold no input,
// the index script shows each answer in them.
QString indexLine(const formkit::Form &form, const DesignedControl &c)
{
    const QString n = c.name;
    // The bare element for a control that needs no caption: a line, or a paragraph of kind "2" or
    // "3".
    const QString empty = QStringLiteral("<div id=\"") + n + QStringLiteral("\"></div>");
    // A field that shows an answer keeps the caption the author gave it while
    // it holds none (before a login, or for an answer left empty).
    const auto captioned = [](const QString &id, const QString &caption) {
        return QStringLiteral("<div id=\"") + id + QStringLiteral("\" data-caption=\"") +
               placeholder(caption) + QStringLiteral("\"></div>");
    };
    const QString content = cell(form, c.kind, col::content, c.row);
    // Identifiers here follow the entry page, so that an answer stored under AnswerName finds its
    // element. The switch has no default, which lets a compiler warn when a new kind of control is
    // added without a case.
    switch (c.kind) {
    case ControlKind::Paragraph:
        // Kind "0" is fixed text and appears in full on both pages. Kind "1" is a text area on the
        // entry page, so its text serves here as a caption.
        if (c.paragraphKind == QStringLiteral("0"))
            return QStringLiteral("<div id=\"") + n + QStringLiteral("\">") + paragraphHtml(content) +
                   QStringLiteral("</div>");
        if (c.paragraphKind == QStringLiteral("1"))
            return captioned(n, ParagraphText(content));
        return empty;
    case ControlKind::Input:
        return captioned(n, content);
    case ControlKind::Line:
        return empty;
    // Unlike the entry page, the box gets no value attribute here.
    case ControlKind::Check:
        return QStringLiteral("<div id=\"d") + n + QStringLiteral("\"><input type=\"checkbox\" name=\"") +
               n + QStringLiteral("\" id=\"") + n + QStringLiteral("\"/><label for=\"") + n +
               QStringLiteral("\">") + pagekit::XmlText(cell(form, c.kind, col::content, c.row)) +
               QStringLiteral("</label></div>");
    case ControlKind::Radio:
        return radioOptions(form, c, true);
    // A combo's element is "d" plus its name, the same form that AnswerName gives and the entry
    // page uses for the select.
    case ControlKind::Combo:
        return captioned(QStringLiteral("d") + n, cell(form, c.kind, col::label, c.row));
    case ControlKind::Image:
        return QStringLiteral("<div id=\"") + n + QStringLiteral("\" title=\"") +
               pagekit::XmlText(cell(form, c.kind, imagecol::title, c.row)) +
               QStringLiteral("\"></div>");
    }
    return {};
}

// The line of a control on the data-entry and administration pages.
QString entryLine(const formkit::Form &form, const DesignedControl &c)
{
    const QString n = c.name;
    const QString content = cell(form, c.kind, col::content, c.row);
    // The limit comes from the constant that scriptConfig and WriteAnswerService also hand on, so
    // browser, script and service work with the same number of characters.
    const QString limit = QStringLiteral(" maxlength=\"") + QString::number(AnswerTextChars) +
                          QLatin1Char('"');
    switch (c.kind) {
    case ControlKind::Paragraph:
        if (c.paragraphKind == QStringLiteral("1"))
            return QStringLiteral("<textarea id=\"") + n + QStringLiteral("\" name=\"") + n +
                   QStringLiteral("\" placeholder=\"") + placeholder(ParagraphText(content)) +
                   QLatin1Char('"') + limit + required(form, c) + QStringLiteral("></textarea>");
        // An editable block is not a form field: it has no name, and neither maxlength nor
        // required would act on it, so neither is written.
        if (c.paragraphKind == QStringLiteral("2"))
            return QStringLiteral("<div id=\"") + n + QStringLiteral("\" contentEditable=\"true\">") +
                   paragraphHtml(content) + QStringLiteral("</div>");
        // The text area starts empty and is the anchor for the editor: editorLines replaces it by
        // this identifier. The div around it, "id_" plus the name, is a separate element with its
        // own identifier.
        if (c.paragraphKind == QStringLiteral("3"))
            return QStringLiteral("<div id=\"id_") + n +
                   QStringLiteral("\"><textarea cols=\"80\" rows=\"20\" id=\"") + n +
                   QStringLiteral("\" name=\"") + n + QStringLiteral("\"></textarea></div>");
        // Kind "0", and a paragraph kind not handled above, becomes fixed text. DataControls
        // leaves the same paragraphs out of the answers.
        return QStringLiteral("<div id=\"") + n + QStringLiteral("\">") + paragraphHtml(content) +
               QStringLiteral("</div>");
    case ControlKind::Input:
        return QStringLiteral("<input type=\"text\" name=\"") + n + QStringLiteral("\" id=\"") + n +
               QStringLiteral("\" placeholder=\"") + placeholder(content) + QLatin1Char('"') + limit +
               required(form, c) + QStringLiteral("/>");
    // The content cell is used twice, as the value of the box and as its visible label.
    case ControlKind::Check:
        return QStringLiteral("<div id=\"d") + n + QStringLiteral("\"><input type=\"checkbox\" name=\"") +
               n + QStringLiteral("\" id=\"") + n + QStringLiteral("\" value=\"") +
               pagekit::XmlText(content) + QLatin1Char('"') + required(form, c) +
               QStringLiteral("/><label for=\"") + n + QStringLiteral("\">") +
               pagekit::XmlText(content) + QStringLiteral("</label></div>");
    case ControlKind::Radio:
        return radioOptions(form, c, true);
    case ControlKind::Combo: {
        // The caption becomes a first option that is selected, disabled and has an empty value.
        // With required set, the browser therefore refuses the form's validity until a real option
        // is chosen. Without a caption this option is left out and the first real option is
        // selected from the start.
        const QString label = cell(form, c.kind, col::label, c.row);
        // Named by its caption, which otherwise shows only while nothing is chosen.
        QString html = QStringLiteral("<select id=\"d") + n + QStringLiteral("\" name=\"d") + n +
                       QLatin1Char('"') +
                       (label.isEmpty() ? QString() : QStringLiteral(" aria-label=\"") + pagekit::XmlText(label) + QLatin1Char('"')) +
                       required(form, c) + QLatin1Char('>');
        if (!label.isEmpty())
            html += QStringLiteral("<option value=\"\" disabled selected>") + pagekit::XmlText(label) +
                    QStringLiteral("</option>");
        // The option's text is its value too, so here an answer holds the text itself, unlike a
        // radio button, whose value is a position.
        for (const QString &option : OptionsOf(content))
            html += QStringLiteral("<option value=\"") + pagekit::XmlText(option) +
                    QStringLiteral("\">") + pagekit::XmlText(option) + QStringLiteral("</option>");
        return html + QStringLiteral("</select>");
    }
    // Images and lines take no input, so both pages show the same element for them.
    case ControlKind::Image:
    case ControlKind::Line:
        return indexLine(form, c);
    }
    return {};
}

// Nothing is escaped here. Callers must pass a title that is already fit for an attribute, as they
// do with html(), or an empty string, which gives an empty title.
QString button(const QString &id, const QString &classes, const QString &title, const char *glyph)
{
    return QStringLiteral("<p id=\"") + id + QStringLiteral("\" class=\"") + classes +
           QStringLiteral("\" title=\"") + title + QStringLiteral("\">") + QLatin1String(glyph) +
           QStringLiteral("</p>");
}

// Builds the start of the head and leaves it open, because both callers add elements of their own
// before they write the closing tag. The prefix leads from the page to the site's root: empty for
// index.php, "../" for the pages in php.
QStringList headLines(const formkit::Form &form, const QString &prefix, const QString &siteName,
                      const QString &script, bool touch)
{
    // The start of a script element, completed by adding a file name: with the prefix "../" and
    // "jquery.js" it loads ../plexonFiles/js/jquery.js.
    const QString js = QStringLiteral("<script src=\"") + prefix + QStringLiteral("plexonFiles/js/");
    QStringList lines{
        QStringLiteral("<head><meta charset=\"utf-8\" /><title>") +
            pagekit::XmlText(pagekit::PageTitle(form, QStringLiteral("Tit_paxinas"))) + QStringLiteral("</title>"),
        QStringLiteral("<link type=\"text/css\" href=\"") + prefix +
            QStringLiteral("plexonFiles/css/normalize.css\" rel=\"stylesheet\" />"),
        QStringLiteral("<link type=\"text/css\" href=\"") + prefix + siteName +
            QStringLiteral("_resources/css/plexonForms.css\" rel=\"stylesheet\" />"),
        js + QStringLiteral("jquery.js\"></script>"),
    };
    // Touch-punch extends jQuery UI's mouse, which must be there before it.
    if (touch)
        for (const char *file : {"jquery-ui.min.js", "jquery.ui.core.min.js",
                                 "jquery.ui.widget.min.js", "jquery.ui.mouse.min.js",
                                 "jquery.ui.touch-punch.min.js"})
            lines.append(js + QLatin1String(file) + QStringLiteral("\"></script>"));
    // The page's own script follows the libraries, so jQuery is already defined when it runs. The
    // file name must be one of those that WritePageScripts writes.
    lines.append(QStringLiteral("<script src=\"") + prefix + QStringLiteral("js/") + script +
                 QStringLiteral("\"></script>"));
    // CKEditor is loaded in the head so that the CKEDITOR object exists when the inline scripts
    // from editorLines run in the body. GeneratePages copies its files under the same condition.
    if (HasRichText(form))
        lines.append(QStringLiteral("<script src=\"") + prefix +
                     QStringLiteral("ckeditor_4_6/ckeditor.js\"></script>"));
    return lines;
}

QStringList headingLines(const formkit::Form &form)
{
    // The title is plain text and gets escaped; the statement is HTML already and does not.
    return {QStringLiteral("<div id=\"cabeceira\">"),
            QStringLiteral("\t<h1>") + pagekit::XmlText(text(form, "Tit").trimmed()) +
                QStringLiteral("</h1>"),
            QStringLiteral("       <p>") + statementHtml(form) + QStringLiteral("</p>"),
            QStringLiteral("</div>")};
}

// The rich-text editors of the paragraphs of kind "3".
QStringList editorLines(const formkit::Form &form)
{
    QStringList lines;
    // The editor settings live in this one grid. Without it no editor is started, and paragraphs
    // of kind "3" stay plain text areas.
    auto *grid = form.find<formkit::StringGrid>(QStringLiteral("CKEditorTabla"));
    if (!grid)
        return lines;
    const QString language = CkEditorLanguage(shell::CurrentLanguageLetter());
    // An editable block is the pupil's own plain block: CKEditor would
    // otherwise make it an inline editor of its own and keep its first text.
    if (HasRichText(form))
        lines.append(QStringLiteral("<script>CKEDITOR.disableAutoInline = true;</script>"));
    for (const DesignedControl &c : DesignedControls(form)) {
        if (c.kind != ControlKind::Paragraph || c.paragraphKind != QStringLiteral("3"))
            continue;
        // Black stands in for a colour cell that cannot be converted. The variable is assigned
        // after both conversions succeed, so the exception leaves the default whole, and one bad
        // cell does not stop the page from being written.
        QString colour = QStringLiteral("#000000");
        try {
            colour = shell::ColorToHtml(
                shell::TextToColor(cell(form, c.kind, col::borderColor, c.row)));
        } catch (const formkit::ConversionError &) {
        }
        // CKEDITOR.replace looks the text area up by its identifier at once, which is why the
        // caller places these lines after the form's fields. The height goes into the shared
        // configuration; as all editors read the same grid, the repeated assignments carry the
        // same value.
        lines.append(QStringLiteral("<script>CKEDITOR.replace(\"") + c.name +
                     QStringLiteral("\", {language: \"") + language + QStringLiteral("\", uiColor: \"") +
                     colour + QStringLiteral("\", ") + CkToolbarConfig(*grid) +
                     QStringLiteral("});CKEDITOR.config.height = \"") +
                     QString::number(CkEditorHeight(*grid)) + QStringLiteral("\";</script>"));
    }
    return lines;
}

// The data-entry page and the administration page: the same page with
// another bar and another script.
void writeEntryPage(const formkit::Form &form, const QString &site, const QString &siteName,
                    bool admin)
{
    const bool full = checked(form, "HaiFullScreen");
    const bool privateForm = checked(form, "Privado");
    // The PHP block must be the very first output: a session sends its cookie in the headers,
    // which is no longer possible once page text has gone out. Inside it para.php comes before the
    // library, because it defines profUname and uName, from which the library's path is built.
    QStringList lines{QStringLiteral("<?php"),
                      QStringLiteral("// Created by Plexon https://") + shell::MakerHost,
                      QStringLiteral("//") + Marker + QStringLiteral("-introdatos"),
                      QStringLiteral("require_once __DIR__ . '/plexonGuard.php';"),
                      QStringLiteral("plx_start_session();"),
                      QStringLiteral("$slogin_noauthpage = 0;"),
                      QStringLiteral("$slogin_pagetitle = \"\";"),
                      QStringLiteral("include_once __DIR__ . '/para.php'; include_once __DIR__ . "
                                     "'/cfg.php'; include __DIR__ . '/../' . profUname . uName . "
                                     "'/' . uName . '_lib.php';"),
                      QStringLiteral("error_reporting(E_ALL^E_NOTICE);")};
    // The role is looked up on each request, when PHP runs the page. Only "admin" and "profe"
    // count as reviewers; the condition opened around the body tests this variable.
    if (admin)
        lines.append(QStringLiteral("$plx_role = trim((string) dameValor($slogin_Username, 'ROL'));"
                                    "$plx_reviewer = $plx_role === 'admin' || $plx_role === 'profe';"));
    lines += {QStringLiteral("?>"), QStringLiteral("<!DOCTYPE html>"), pagekit::HtmlLangLine()};
    lines += headLines(form, QStringLiteral("../"), siteName,
                       admin ? QStringLiteral("plexonFormularioAdmin.js")
                             : QStringLiteral("plexonFormularioEdit.js"),
                       true);
    // PHP prints the token when the page is served, so it belongs to the visitor's session and is
    // not fixed in the generated file. The meta element makes it readable for the page's script.
    lines.append(QStringLiteral("<meta name=\"plexon-token\" content=\"<?php echo "
                                "htmlspecialchars(fslogin_token(), ENT_QUOTES, 'UTF-8'); ?>\" />"));
    lines += {pagekit::ArrowButtonsScriptElement(), QStringLiteral("</head>"), QStringLiteral("<body>")};
    // A pupil who opens the administration page by its address gets an empty body.
    if (admin)
        lines.append(QStringLiteral("<?php if ($plx_reviewer) { ?>"));
    lines += headingLines(form);
    // This element stays open past the form and the bar. The closing tag near the end depends on
    // the same flag, so the two tests must stay equal.
    if (full)
        lines.append(QStringLiteral("<div id=\"divFull\">"));
    // The form never submits by itself: returning false keeps the Enter key in a text field from
    // reloading the page and losing what was typed.
    lines.append(QStringLiteral("<div id=\"plexonMain\"><form id=\"pForm\" action=\"#\" "
                                "onsubmit=\"return false;\"><div id=\"fieldsArea\">"));
    for (const DesignedControl &c : DesignedControls(form))
        lines.append(entryLine(form, c));
    // Closes the fields area, the form and plexonMain. The editor scripts follow, when the text
    // areas they replace are already in the page.
    lines.append(QStringLiteral("</div></form></div>"));
    lines += editorLines(form);

    // The name is filled in by PHP for each request and escaped there, since it is not known when
    // the page is generated.
    const QString user = QStringLiteral("<p id=\"b_user\" class=\"butRi\"><?php echo "
                                        "htmlspecialchars($slogin_Username, ENT_QUOTES, 'UTF-8'); "
                                        "?></p>");
    // A private form gets no close button; its index page is written with an empty body, so there
    // is nothing there to go back to.
    const QString close = privateForm ? QString()
                                      : button(QStringLiteral("b_close"), QStringLiteral("butfont butLe"),
                                               html(form, "e_cancelar"), "E");
    const QString fullButton = button(QStringLiteral("b_fullscreen"), QStringLiteral("butfont butLe"),
                                      html(form, "e_pantalla"), "H");
    // On the administration page the identifier buttonUp already belongs to the menu list, so the
    // delete list takes buttonUpDele. The entry page has no such menu and uses buttonUp for
    // deleting.
    const QString deleteMenu =
        QStringLiteral("<ul class=\"nav\" title=\"") + html(form, "e_borrar") +
        QStringLiteral("\"><li id=\"") +
        (admin ? QStringLiteral("buttonUpDele") : QStringLiteral("buttonUp")) + QStringLiteral("\">") +
        button(QStringLiteral("b_dele"), QStringLiteral("butfont butRi"), QString(), "b") +
        QStringLiteral("<ul><li><b>") + html(form, "m_borrar") +
        QStringLiteral("</b><br/><br/></li><li class=\"submenu\"><a id=\"okDelete\" href=\"#\">") +
        pagekit::XmlText(shell::UiText(QStringLiteral("PalabraAceptar"))) +
        QStringLiteral("</a></li><li class=\"submenu\"><a href=\"\">") +
        pagekit::XmlText(shell::UiText(QStringLiteral("PalabraCancelar"))) +
        QStringLiteral("</a></li></ul></li></ul>");
    // Both bars share the close, full-screen, user and delete parts. The administration bar adds
    // the arrows, the menu list and a place for the name of the user whose answers are shown.
    QString bar = QStringLiteral("<div id=\"bottomBar\">");
    if (admin)
        bar += button(QStringLiteral("goLeftBut"), QStringLiteral("butfont butLe"),
                      html(form, "e_esquerda"), "A") +
               close + fullButton +
               button(QStringLiteral("goRightBut"), QStringLiteral("butfont butRi"),
                      html(form, "e_dereita"), "C") +
               user + QStringLiteral("<ul class=\"nav\" title=\"") + html(form, "e_menu") +
               QStringLiteral("\"><li id=\"buttonUp\"></li></ul>") + deleteMenu +
               button(QStringLiteral("b_save"), QStringLiteral("butfont butLe"),
                      html(form, "e_aceptar"), "g") +
               QStringLiteral("<p id=\"d_userName\"></p>");
    else
        bar += close + fullButton +
               button(QStringLiteral("b_save"), QStringLiteral("butfont butRi"),
                      html(form, "e_aceptar"), "g") +
               user + deleteMenu;
    lines.append(bar + QStringLiteral("</div>"));
    // A status region from the start, so that "Saved" and the refusals reach a screen reader.
    lines.append(QStringLiteral("<p id=\"men\" role=\"status\" aria-live=\"polite\"></p>"));
    if (full)
        lines.append(QStringLiteral("</div>"));
    // Ends the condition opened after the body tag. It must stay inside the body so that the
    // closing tags reach every visitor and the page remains well formed.
    if (admin)
        lines.append(QStringLiteral("<?php } ?>"));
    lines.append(QStringLiteral("</body></html>"));
    // Both pages lie one level below the root, which is why their head was built with the prefix
    // "../".
    pagekit::WriteLines(site + (admin ? QStringLiteral("php/introAdmin.php")
                                      : QStringLiteral("php/introdatos.php")),
                        lines);
}

// The text input the public index is ordered by: the order list's item
// from the third on names an input by its identifier.
QString sortField(const formkit::Form &form)
{
    auto *order = form.find<QComboBox>(QStringLiteral("ComboOrden"));
    auto *index = form.find<QSpinBox>(QStringLiteral("IndexForms"));
    // Positions 0 and 1 are orders that need no field. From 2 on, the spin box value is also the
    // position in the list: 3 takes the text of item 3. A missing control or a value past the end
    // of the list gives an empty name.
    const int chosen = index ? index->value() : 0;
    if (chosen < 2 || !order || chosen >= order->count())
        return {};
    // The list shows the author's identifier, but the result is the designer's name, because
    // answers are stored under that. If two inputs share an identifier, the first row wins.
    const QString wanted = order->itemText(chosen).trimmed();
    for (const DesignedControl &c : DataControls(form))
        if (c.kind == ControlKind::Input &&
            cell(form, c.kind, col::htmlId, c.row).trimmed() == wanted)
            return c.name;
    return {};
}

// Reduces the choice to the three orders that the scripts and the service are given: -1 becomes 0,
// 1 stays 1, and 5 becomes 2. That 2 stands for an order by an input, and sortField tells which
// one.
int orderChoice(const formkit::Form &form)
{
    auto *index = form.find<QSpinBox>(QStringLiteral("IndexForms"));
    const int chosen = index ? index->value() : 0;
    return chosen < 0 ? 0 : (chosen > 2 ? 2 : chosen);
}

// The short code for the kind of an answer, shared by the page scripts and, slightly changed, by
// the service. It expects a control from DataControls: a paragraph that is neither "1" nor "2" is
// reported as "p3", which holds because that list lets no other paragraph kind through.
QString fieldKind(const DesignedControl &c)
{
    switch (c.kind) {
    case ControlKind::Paragraph:
        return c.paragraphKind == QStringLiteral("1")   ? QStringLiteral("p1")
               : c.paragraphKind == QStringLiteral("2") ? QStringLiteral("p2")
                                                        : QStringLiteral("p3");
    case ControlKind::Input:
        return QStringLiteral("input");
    case ControlKind::Check:
        return QStringLiteral("check");
    case ControlKind::Radio:
        return QStringLiteral("radio");
    case ControlKind::Combo:
        return QStringLiteral("combo");
    // Images and lines hold no answer and get an empty code.
    default:
        return {};
    }
}

// The settings the three page scripts start from.
QString scriptConfig(const formkit::Form &form)
{
    // The two names differ only for a combo: for one named Combo1, "n" is Combo1 and "a" is
    // dCombo1.
    QJsonArray fields;
    for (const DesignedControl &c : DataControls(form))
        fields.append(QJsonObject{{QStringLiteral("n"), c.name},
                                  {QStringLiteral("a"), AnswerName(c)},
                                  {QStringLiteral("k"), fieldKind(c)}});
    // An author's empty text for a deletion is replaced by the program's own, so that the message
    // is never written empty when the program has one.
    const QString deleted = text(form, "e_borrado");
    const QJsonObject texts{
        {QStringLiteral("saved"), text(form, "e_gardado")},
        {QStringLiteral("deleted"),
         deleted.isEmpty() ? shell::UiText(QStringLiteral("ProxBorrado")) : deleted},
        {QStringLiteral("failed"), shell::UiText(QStringLiteral("MPa6"))},
        {QStringLiteral("diskFull"), shell::UiText(QStringLiteral("ServidorDiscoCheo"))},
        {QStringLiteral("error"), shell::UiText(QStringLiteral("MErro"))},
        {QStringLiteral("tooLong"), TooLongMessage(AnswerTextChars)}};
    // These values are fixed into the scripts at generation. A changed option reaches the site
    // when the pages are generated again. The two limits are the same constants the service
    // receives.
    const QJsonObject config{
        {QStringLiteral("fields"), fields},
        {QStringLiteral("texts"), texts},
        {QStringLiteral("fullScreen"), checked(form, "HaiFullScreen")},
        {QStringLiteral("menu"), checked(form, "HaiMenu")},
        {QStringLiteral("privateForm"), checked(form, "Privado")},
        {QStringLiteral("order"), orderChoice(form)},
        {QStringLiteral("sideBar"), checked(form, "PosBarEsquerda") || checked(form, "PosBarDereita")},
        {QStringLiteral("textChars"), AnswerTextChars},
        {QStringLiteral("htmlBytes"), AnswerHtmlBytes}};
    // JSON in a script file: "</" and the line separators cannot end or break it.
    return QString::fromUtf8(QJsonDocument(config).toJson(QJsonDocument::Compact))
        .replace(QStringLiteral("</"), QStringLiteral("<\\/"))
        .replace(QChar(0x2028), QStringLiteral("\\u2028"))
        .replace(QChar(0x2029), QStringLiteral("\\u2029"));
}

// The common part with the settings filled in. WritePageScripts puts this one text at the head of
// all three page scripts.
QString commonScript(const formkit::Form &form)
{
    return pagekit::FillTemplate(QStringLiteral(":/server/formulario/plexonFormularioCommon.js"),
                                 {{QStringLiteral("CONFIG"), scriptConfig(form)}});
}

// Copies the picture of one image row into the media folder and returns the path of the copy, or
// an empty string when the row names no existing file.
QString copyImage(const formkit::Form &form, int row, const QString &media)
{
    const QString file = cell(form, ControlKind::Image, imagecol::imageFile, row);
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return {};
    // The row number goes in front of the file name, so two rows showing cat.png give 1cat.png and
    // 2cat.png and do not overwrite each other. References to the picture must build the name the
    // same way.
    const QString target = media + QString::number(row) + shell::FileNamePart(file);
    if (cell(form, ControlKind::Image, imagecol::imageSize, row) == QStringLiteral("size")) {
        const int width = cell(form, ControlKind::Image, imagecol::width, row).toInt();
        const int height = cell(form, ControlKind::Image, imagecol::height, row).toInt();
        // toInt gives 0 for an empty or non-numeric cell, so a row without two usable measures
        // falls through to the plain copy below at its original size.
        if (width > 0 && height > 0) {
            const QString scaled = shell::ScaleImageToTemp(file, width, height);
            shell::CopyFileReplacing(shell::ProgramFolder + QStringLiteral("Temp/") + scaled, target);
            return target;
        }
    }
    shell::CopyFileReplacing(file, target);
    return target;
}

} // namespace

QList<DesignedControl> DesignedControls(const formkit::Form &form)
{
    // Controls come out by kind, in the order of Kinds(), and by row within a kind. The pages list
    // them in this order, whatever their position on the design surface.
    QList<DesignedControl> controls;
    for (const KindInfo &info : Kinds()) {
        formkit::StringGrid *grid = GridOf(form, info.kind);
        if (!grid)
            continue;
        // Row 0 is not a control, so reading starts at 1. Rows with an empty or refused name are
        // skipped without shifting the numbers of the others.
        for (int row = 1; row < grid->rowCount(); ++row) {
            const QString name = grid->cell(0, row).trimmed();
            if (name.isEmpty() || !designerName(name))
                continue;
            // The row number is kept so that later reads go straight to the cells. It is valid
            // only while no row is added or removed, so the list must be used at once and not
            // stored.
            DesignedControl control{info.kind, row, name, {}};
            if (info.kind == ControlKind::Paragraph) {
                // For a paragraph, the column that holds the caption of other kinds holds the
                // paragraph's kind. An empty cell means "0", fixed text.
                control.paragraphKind = grid->cell(col::label, row).trimmed();
                if (control.paragraphKind.isEmpty())
                    control.paragraphKind = QStringLiteral("0");
            }
            controls.append(control);
        }
    }
    return controls;
}

QList<DesignedControl> DataControls(const formkit::Form &form)
{
    QList<DesignedControl> data;
    for (const DesignedControl &c : DesignedControls(form)) {
        if (c.kind == ControlKind::Image || c.kind == ControlKind::Line)
            continue;
        // Fixed text, and paragraphs of an unknown kind, hold no answer. Only "1", "2" and "3"
        // remain, which fieldKind relies on.
        if (c.kind == ControlKind::Paragraph &&
            !QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}.contains(
                c.paragraphKind))
            continue;
        data.append(c);
    }
    return data;
}

// The name an answer is stored under. It must equal the name of the form element: a combo's select
// is called "d" plus the control's name, the others carry the name itself.
QString AnswerName(const DesignedControl &control)
{
    return control.kind == ControlKind::Combo ? QStringLiteral("d") + control.name : control.name;
}

// Three steps depend on this one answer: loading CKEditor in the head, switching off its automatic
// inline editors, and copying its files to the site.
bool HasRichText(const formkit::Form &form)
{
    for (const DesignedControl &c : DesignedControls(form))
        if (c.kind == ControlKind::Paragraph && c.paragraphKind == QStringLiteral("3"))
            return true;
    return false;
}

QString CkEditorLanguage(const QString &letter)
{
    // Several letters may share a code: C, S and T all give "es". A letter not listed falls back
    // to "en".
    static const QHash<QString, QString> codes = {
        {"G", "gl"}, {"C", "es"}, {"S", "es"}, {"T", "es"}, {"A", "ca"},    {"E", "eu"},
        {"P", "pt"}, {"B", "pt-br"}, {"R", "ru"}, {"U", "ro"}, {"F", "fr"}, {"I", "en"}};
    return codes.value(letter, QStringLiteral("en"));
}

void WriteIndexPage(const formkit::Form &form, const QString &site, const QString &siteName)
{
    const bool full = checked(form, "HaiFullScreen");
    // The PHP headers and the doctype share the first line, because anything sent before the
    // headers would make PHP unable to set them.
    QStringList lines{FrameHeadersPhp() + QStringLiteral("<!DOCTYPE html>"), shell::CreatorCommentLine,
                      QStringLiteral("<!--") + Marker + QStringLiteral("-->"),
                      pagekit::HtmlLangLine()};
    lines += headLines(form, QString(), siteName, QStringLiteral("plexonFormularioIndex.js"), true);
    lines += {pagekit::ArrowButtonsScriptElement(), QStringLiteral("</head>"), QStringLiteral("<body>")};
    // A private form still gets the whole head, with its scripts, but an empty body: neither
    // fields nor captions are written to the public page.
    if (!checked(form, "Privado")) {
        lines += headingLines(form);
        if (full)
            lines.append(QStringLiteral("<div id=\"divFull\">"));
        // pForm is a plain div here and a form on the entry page; the identifier stays the same,
        // and nothing can be submitted from the index.
        lines.append(QStringLiteral("<div id=\"plexonMain\"><div id=\"pForm\">"));
        for (const DesignedControl &c : DesignedControls(form))
            lines.append(indexLine(form, c));
        lines.append(QStringLiteral("</div></div>"));
        // The public bar offers moving, editing and full screen. Saving and deleting exist only on
        // the pages in php.
        lines.append(
            QStringLiteral("<div id=\"bottomBar\">") +
            button(QStringLiteral("goLeftBut"), QStringLiteral("butfont butLe"),
                   html(form, "e_esquerda"), "A") +
            QStringLiteral("<ul class=\"nav\" title=\"") + html(form, "e_menu") +
            QStringLiteral("\"><li id=\"buttonUp\"></li></ul>") +
            button(QStringLiteral("b_edit"), QStringLiteral("butfont butLe"),
                   html(form, "e_editar"), "P") +
            button(QStringLiteral("b_fullscreen"), QStringLiteral("butfont butLe"),
                   html(form, "e_pantalla"), "H") +
            button(QStringLiteral("goRightBut"), QStringLiteral("butfont butRi"),
                   html(form, "e_dereita"), "C") +
            QStringLiteral("</div>"));
        if (full)
            lines.append(QStringLiteral("</div>"));
    }
    lines.append(QStringLiteral("</body></html>"));
    pagekit::WriteLines(site + QStringLiteral("index.php"), lines);
}

void WriteDataEntryPage(const formkit::Form &form, const QString &site, const QString &siteName)
{
    writeEntryPage(form, site, siteName, false);
}

void WriteAdminPage(const formkit::Form &form, const QString &site, const QString &siteName)
{
    writeEntryPage(form, site, siteName, true);
}

void WriteAnswerService(const formkit::Form &form, const QString &site, const QString &dataFolder)
{
    Q_UNUSED(dataFolder);
    const QString php = site + QStringLiteral("php/");
    WriteGuardScript(php);
    QStringList fields;
    for (const DesignedControl &c : DataControls(form)) {
        // The service knows the two formatted paragraph kinds as "html2" and "html3": the code
        // drops the "p" and puts "html" before the digit. Other kinds keep the code that the page
        // scripts use, "p1" included.
        QString kind = fieldKind(c);
        if (kind == QStringLiteral("p2") || kind == QStringLiteral("p3"))
            kind = QStringLiteral("html") + kind.mid(1);
        // Name and kind go between PHP quotes without escaping. That works because designerName
        // lets through letters and digits only and the kinds are fixed words; a looser name rule
        // would need escaping here.
        fields.append(QStringLiteral("    ['") + AnswerName(c) + QStringLiteral("', '") + kind +
                      QStringLiteral("'],\n"));
    }
    // PRIVATE is filled with the bare words true or false and the numbers go in as digits, so the
    // template uses them as PHP values. Order and sort field come from the same two helpers that
    // read the author's choice.
    pagekit::WriteLines(
        php + QStringLiteral("plexonXML.php"),
        pagekit::TextLines(pagekit::FillTemplate(
            QStringLiteral(":/server/formulario/plexonXML.php"),
            {{QStringLiteral("HOST"), shell::MakerHost},
             {QStringLiteral("FIELDS"), fields.join(QString())},
             {QStringLiteral("ORDER"), QString::number(orderChoice(form))},
             {QStringLiteral("SORT_FIELD"), sortField(form)},
             {QStringLiteral("PRIVATE"),
              checked(form, "Privado") ? QStringLiteral("true") : QStringLiteral("false")},
             {QStringLiteral("TEXT_CHARS"), QString::number(AnswerTextChars)},
             {QStringLiteral("HTML_BYTES"), QString::number(AnswerHtmlBytes)},
             {QStringLiteral("DOCUMENT_BYTES"), QString::number(AnswerDocumentBytes)}})));
}

void WriteSiteSettings(const formkit::Form &form, const QString &site, const QString &dataFolder)
{
    const QString php = site + QStringLiteral("php/");
    const QString creator = QStringLiteral("// Created by Plexon https://") + shell::MakerHost;
    // The entry pages include this file before they build the library's path from uName and the
    // empty profUname. folderWork ends with a slash, so a file name can be added directly.
    pagekit::WriteLines(
        php + QStringLiteral("para.php"),
        {QStringLiteral("<?php"), creator, QStringLiteral("//") + Marker + QStringLiteral("-para"),
         QString(), QStringLiteral("define(\"profUname\",\"\");"),
         QStringLiteral("define (\"uName\",\"") + PhpString(UsersSiteName(form)) +
             QStringLiteral("\");"),
         QStringLiteral("define(\"folderWork\",\"plexonWorkFiles/") + PhpString(dataFolder) +
             QStringLiteral("/\");"),
         QStringLiteral("?>")});
    // The file defines nothing, yet it must exist, because the entry pages include it.
    pagekit::WriteLines(php + QStringLiteral("cfg.php"),
                        {QStringLiteral("<?php"), creator,
                         QStringLiteral("//") + Marker + QStringLiteral("-cfg"),
                         QStringLiteral("?>")});
    // Prints nothing. Where the server uses index.php as the directory's page, a request for the
    // folder gets an empty answer and not a list of its files.
    pagekit::WriteLines(php + QStringLiteral("index.php"),
                        {QStringLiteral("<?php"), creator, QStringLiteral("?>")});
}

void WritePageScripts(const formkit::Form &form, const QString &site)
{
    // Built once and used for all three scripts, so they start from identical settings.
    const QString common = commonScript(form);
    const QString credit = QStringLiteral("//") + shell::CreditLine + QLatin1Char('\n');
    // The names must match those that the pages pass to headLines and the resources they are read
    // from. The common part is placed before the page's own script, which can then use the
    // settings.
    for (const char *name :
         {"plexonFormularioEdit.js", "plexonFormularioAdmin.js", "plexonFormularioIndex.js"})
        pagekit::WriteLines(site + QStringLiteral("js/") + QLatin1String(name),
                            pagekit::TextLines(credit + common +
                                               pagekit::AssetText(QStringLiteral(":/server/formulario/") +
                                                                  QLatin1String(name))));
}

void WriteResourceScripts(const formkit::Form &form, const QString &jsFolder,
                          const QString &siteName)
{
    const QString credit = QStringLiteral("//") + shell::CreditLine;
    QStringList header{credit, QStringLiteral("//Form site of Plexon"),
                       QStringLiteral("//Loaded by no page of the site")};
    // The site's name is written as Base64 of its UTF-8 bytes, so accents and quotes in it cannot
    // break the script: "ab" becomes "YWI=". giveZindex returns the highest numeric z-index among
    // elements of one tag, or 0; "auto" does not parse as a number and is passed over.
    pagekit::WriteLines(
        jsFolder + QStringLiteral("plexonFormsCFG.js"),
        {credit,
         QStringLiteral("var wordsGame=\"") + QString::fromLatin1(siteName.toUtf8().toBase64()) +
             QStringLiteral("\";var wordsStr=\"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                            "0123456789+/=\";"),
         QStringLiteral("function giveZindex(typeElement){var highest=0;var elements="
                        "document.getElementsByTagName(typeElement);for(var i=0;i<elements.length;"
                        "i++){var z=parseInt(window.getComputedStyle(elements[i]).zIndex,10);"
                        "if(!isNaN(z)&&z>highest)highest=z;}return highest;}")});
    pagekit::WriteLines(jsFolder + QStringLiteral("plexonPosts.js"), header);

    // The traits must be set before the two writers run, since both receive this same context.
    pagekit::PageContext context{form, jsFolder, siteName};
    context.traits.tabHelpers = false;
    context.traits.scormRemovesCheckButton = false;
    context.traits.scormStopsAnimation = false;
    pagekit::WriteTabScript(context);
    pagekit::WriteScormScript(context);
}

namespace {

// The designer's own commands rest while the writers read the grids (the
// event loop turns between progress steps).
class DesignCommandsOff
{
public:
    explicit DesignCommandsOff(formkit::Form &form)
        : m_tab(form.find<QWidget>(QStringLiteral("_00Formulario")))
    {
        // The tab is remembered only if this object disabled it. One that was already disabled, or
        // does not exist, is forgotten, so the destructor does not enable what someone else had
        // switched off.
        if (m_tab && m_tab->isEnabled())
            m_tab->setEnabled(false);
        else
            m_tab = nullptr;
    }
    // Runs on every way out of GeneratePages, early return and exception included, so the commands
    // cannot stay disabled.
    ~DesignCommandsOff()
    {
        if (m_tab)
            m_tab->setEnabled(true);
    }
    // A copy would enable the tab when the first of the two is destroyed, while the writers may
    // still be reading.
    DesignCommandsOff(const DesignCommandsOff &) = delete;
    DesignCommandsOff &operator=(const DesignCommandsOff &) = delete;

private:
    // Events run during generation, so the widget could be destroyed meanwhile; the QPointer then
    // becomes null and the destructor leaves it alone.
    QPointer<QWidget> m_tab;
};

} // namespace

void GeneratePages(formkit::Form &form, shell::PublishMode mode)
{
    // Both objects act through their lifetime and need their names: an unnamed temporary would end
    // at once. They are released in reverse order, so the design commands return before the long
    // operation ends.
    const shell::LongOperation running;
    const DesignCommandsOff resting(form);
    // Writes the geometry of the surface into the grids first, since everything after this reads
    // the grids and not the widgets. Without a surface the stored values are used as they are.
    if (DesignSurface(form))
        StoreDesignGeometry(form);
    const QString preview = PreviewName(QStringLiteral("formulario_"));
    const std::optional<PageFolder> folder = BeginPageGeneration(form, mode, preview);
    // Without a folder nothing is written and the two objects above restore the state.
    if (!folder)
        return;
    // The path is used as a prefix throughout, so it has to end with a slash.
    const QString site = folder->path();
    const QString name = folder->name;
    const QString resources = site + name + QStringLiteral("_resources/");
    const QString data = folder->dataFolderName();
    const QString arquivos = shell::ProgramFolder + QStringLiteral("Arquivos/");
    // The folders are made before any copy or write needs them. mkpath also creates the parents
    // and accepts folders that already exist, so generating into the same place again works.
    for (const QString &sub :
         {QStringLiteral("php"), QStringLiteral("js"), name + QStringLiteral("_resources/js"),
          name + QStringLiteral("_resources/css/fonts"), name + QStringLiteral("_resources/media"),
          QStringLiteral("plexonFiles/js"), QStringLiteral("plexonFiles/css"),
          QStringLiteral("plexonWorkFiles/") + data})
        QDir().mkpath(site + sub);

    shell::ShowProgress(form, 22);
    shell::CopyFolder(arquivos + QStringLiteral("plexonFonts/plexonArrows"),
                      resources + QStringLiteral("css/fonts"));
    // Gathers the fonts of the activity, statement, controls and title, so the stylesheet's folder
    // receives the ones the pages name. The list may hold repeats or empty names.
    QStringList fonts{text(form, "FonteActividade")};
    if (auto *frame = form.find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame")))
        fonts.append(frame->FonteEnunciado->text());
    for (const DesignedControl &c : DesignedControls(form))
        if (c.kind != ControlKind::Image && c.kind != ControlKind::Line)
            fonts.append(cell(form, c.kind, col::fontName, c.row));
    fonts.append(text(form, "TitFont"));
    pagekit::CopyWebFonts(resources + QStringLiteral("css/"), fonts);
    LoginHandOff(form, site, LoginLink::PhpFolder);

    // Answers are reached only through the data store: the folder's name
    // carries a token, and the server answers any request for a script,
    // settings or XML file below it as not found.
    const QString work = site + QStringLiteral("plexonWorkFiles/");
    // The first block stands by itself and ignores case through (?i); it alone covers txt and db
    // files. The rewrite rules sit inside IfModule, because a server without that module would
    // reject the whole file over an unknown directive.
    WriteDataFolderGuardOf(work, Marker,
                        DataFolderRules({}) + QStringList{QStringLiteral("<FilesMatch \"(?i)\\.(php|ini|xml|txt|db)$\">"),
                         QStringLiteral("Require all denied"), QStringLiteral("</FilesMatch>"),
                         QStringLiteral("<IfModule mod_rewrite.c>"),
                         QStringLiteral("RewriteEngine On"),
                         QStringLiteral("RewriteCond %{REQUEST_FILENAME} -f"),
                         QStringLiteral("RewriteCond %{REQUEST_URI} (\\.php|\\.ini|\\.xml) [NC]"),
                         QStringLiteral("RewriteRule .* index.php [R=404,L]"),
                         QStringLiteral("</IfModule>")});
    // The data folder gets a guard of its own as well as the one in its parent.
    WriteDataFolderGuard(work + data, Marker);
    shell::ShowProgress(form, 30);

    shell::CopyFileReplacing(arquivos + QStringLiteral("normalize/normalize.css"),
                             site + QStringLiteral("plexonFiles/css/normalize.css"));
    // The copy drops the version from its name, because headLines asks for plain jquery.js. A new
    // library version therefore changes this line and not the pages.
    shell::CopyFileReplacing(arquivos + QStringLiteral("jquery_3/jquery-3.6.1.min.js"),
                             site + QStringLiteral("plexonFiles/js/jquery.js"));
    // These names, with the touch-punch file below, must match the list in headLines; one missing
    // here would be a failed request on each page.
    for (const char *file : {"jquery-ui.min.js", "jquery.ui.core.min.js", "jquery.ui.widget.min.js",
                             "jquery.ui.mouse.min.js"})
        shell::CopyFileReplacing(arquivos + QStringLiteral("jqueryUI/") + QLatin1String(file),
                                 site + QStringLiteral("plexonFiles/js/") + QLatin1String(file));
    shell::CopyFileReplacing(
        arquivos + QStringLiteral("jqueryUITouchPunch/jquery.ui.touch-punch.min.js"),
        site + QStringLiteral("plexonFiles/js/jquery.ui.touch-punch.min.js"));
    shell::ShowProgress(form, 40);

    const QString media = resources + QStringLiteral("media/");
    // Rows with an empty name are passed over, as no page shows them.
    if (formkit::StringGrid *images = GridOf(form, ControlKind::Image))
        for (int row = 1; row < images->rowCount(); ++row)
            if (!images->cell(imagecol::name, row).isEmpty())
                copyImage(form, row, media);
    // chopped(1) takes the final slash off the site's path. The copy is made only when a paragraph
    // needs the editor, the same test that decides whether the pages load it.
    if (HasRichText(form))
        shell::CopyFolderContents(arquivos + QStringLiteral("ckeditor_4_6"), site.chopped(1));
    // The two background pictures keep their own file names, without the row number that copyImage
    // puts in front.
    for (const char *field : {"EditFondoForm", "EditFondoFormFora"}) {
        const QString picture = text(form, field);
        if (!picture.isEmpty() && QFileInfo(picture).isFile())
            shell::CopyFileReplacing(picture, media + shell::FileNamePart(picture));
    }

    shell::ShowProgress(form, 100);
    // The pages are written once the assets they name are in place. They depend on one another
    // only through names and settings, so each writer reads the grids again and passes nothing to
    // the next.
    WriteIndexPage(form, site, name);
    WriteDataEntryPage(form, site, name);
    WriteAdminPage(form, site, name);
    WriteAnswerService(form, site, data);
    WriteSiteSettings(form, site, data);
    // headLines links this folder's plexonForms.css, so the stylesheet must land in the resources
    // folder that carries the site's name.
    WriteFormStylesheet(form, resources + QStringLiteral("css/"));
    shell::ShowProgress(form, 120);
    WritePageScripts(form, site);
    shell::ShowProgress(form, 140);
    WriteResourceScripts(form, resources + QStringLiteral("js/"), name);
    shell::ShowProgress(form, 190);
    // Comes last, when all files exist, and receives the same mode and folder with which the
    // generation began.
    FinishPageGeneration(form, mode, *folder);
}

} // namespace server::formulario
