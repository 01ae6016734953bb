/*
 * Turns the table held in the editor form into a web page: its HTML, style sheet, settings script
 * and game script, plus the picture and sound files they refer to. GeneratePages turns down a
 * table that cannot be solved, then hands pagekit the description built by PageType, which carries
 * the four line writers and the content and media hooks. The line writers only read the form and
 * return text; the media hook does the copying. They do not call each other but meet in shared
 * names, such as element ids, CSS classes, font aliases and file names, so a name changed in one
 * has to change in the others.
 */
#include "tablas_page.h"

#include "activities/common/sound_button.h"
#include "formkit/widgets.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "pagekit/settings_header.h"
#include "shell/editor_form.h"
#include "shell/escaping.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/product.h"
#include "tablas_editor.h"

#include <QSpinBox>
#include <functional>
#include <tuple>

namespace activities::tablas {

namespace {

using pagekit::BoolText;
using pagekit::ButtonColor;
using pagekit::FieldChecked;
using pagekit::FieldIndex;
using pagekit::FieldText;
using pagekit::PageContext;

// PageType and the page head both take the marker from here, which keeps the two equal.
const QString Marker = QStringLiteral("<!--PlexonTablas-->");
// The name under which copyItemMedia stores the button picture and under which mediaHtml addresses
// it.
const QString ButtonPicture = QStringLiteral("plx_sound.png");

// A cell of the Media grid; empty when the form has none.
QString mediaCell(const formkit::Form &form, int column, int k)
{
    // A form without a Media grid reads like one whose grid is empty, so callers need no check of
    // their own.
    const auto *media = form.find<formkit::StringGrid>(QStringLiteral("Media"));
    return media ? media->cell(column, k) : QString();
}

// The colour chosen on a button at half opacity: 255,0,0 becomes rgba(255,0,0,0.5). The borders
// and heading fills of the table all pass through here.
QString rgba(const formkit::Form &form, const char *button)
{
    return QStringLiteral("rgba(%1,0.5)")
        .arg(pagekit::RgbText(ButtonColor(form, QString::fromLatin1(button))));
}

// The first pressed button in the order justify, right, left decides, and centre is the fallback
// when none of them is down. The result serves the table, the text fields and the lists alike.
QString alignment(const formkit::Form &form)
{
    if (pagekit::ButtonDown(form, "aliActXus"))
        return QStringLiteral("justify");
    if (pagekit::ButtonDown(form, "aliActRight"))
        return QStringLiteral("right");
    if (pagekit::ButtonDown(form, "aliActLeft"))
        return QStringLiteral("left");
    return QStringLiteral("center");
}

// The HTML, the CSS and the game script all ask this one question, so the microphone sign, its
// style and its speech code appear together or not at all.
bool microphone(const formkit::Form &form)
{
    return FieldChecked(form, QStringLiteral("HaiMicro"));
}

// Adds the quotes without escaping anything inside, so callers must pass text that is already fit
// for a script string, such as Base64 or the result of ScriptString.
QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The class of a cell by its place: the corner, the column headings (row 0),
// the row headings (column 0) and the others.
QString cellClass(int column, int row)
{
    // The four class names returned here are the ones PageCssLines writes rules for.
    if (row == 0)
        return column == 0 ? QStringLiteral("tdHeaderSqu") : QStringLiteral("tdHeaderCol");
    return column == 0 ? QStringLiteral("tdHeaderRow") : QStringLiteral("tdCell");
}

// What a shown picture or sound cell holds.
QString mediaHtml(const formkit::Form &form, const QString &page, const QString &kind, int k)
{
    // MediaRowOf gives -1 for a cell without a Media row; such a cell stays empty.
    if (k < 0)
        return {};
    auto media = [&form, k](int column) { return mediaCell(form, column, k); };
    const QString label = pagekit::XmlText(media(MediaLabel));
    // The path stays unescaped here because MediaAddress needs the real one. Escaping comes last,
    // on the finished address, so that a name such as a&b.png is looked up as it is and still fits
    // in an attribute.
    const QString path = media(MediaPath);
    if (kind == PictureKind) {
        if (path.isEmpty())
            return {};
        // All three texts go in one arg call, which fills the places in a single pass. With
        // chained calls, a "%2" typed in a description would be taken for a place to fill.
        return QStringLiteral("<img alt=\"%1\" class=\"ima_but\" src=\"%2\" title=\"%3\">")
            .arg(pagekit::XmlText(media(MediaExtra)),
                 pagekit::XmlText(pagekit::MediaAddress(page, path)), label);
    }
    const QString ogg = media(MediaOgg);
    // One of the two sound files is enough; only a cell with neither is left empty.
    if (path.isEmpty() && ogg.isEmpty())
        return {};
    // The icon plays nothing by itself. Its id ends in the Media row, as does that of the audio
    // element PageHtmlLines writes for the same sound: row 7 gives playaud_7 and aud_7.
    if (media(MediaExtra) == QLatin1String("1"))
        return QStringLiteral("<img class=\"play_but\" id=\"playaud_%1\" src=\"%2\" alt=\"%3\" "
                              "title=\"%3\">")
            .arg(QString::number(k), pagekit::XmlText(pagekit::MediaAddress(page, ButtonPicture)),
                 label);
    // Going through toInt keeps anything but a number out of the style attribute.
    QString html = QStringLiteral("<audio controls style=\"width:%1px;\" title=\"%2\">")
                       .arg(QString::number(media(MediaWidth).toInt()), label);
    // A browser plays the first source it supports, so the MP3 is preferred and the OGG is the
    // fallback.
    if (!path.isEmpty())
        html += QStringLiteral("<source src=\"%1\" type=\"audio/mpeg\">")
                    .arg(pagekit::XmlText(pagekit::MediaAddress(page, path)));
    if (!ogg.isEmpty())
        html += QStringLiteral("<source src=\"%1\" type=\"audio/ogg\">")
                    .arg(pagekit::XmlText(pagekit::MediaAddress(page, ogg)));
    return html + QStringLiteral("</audio>");
}

QString cellLine(const formkit::Form &form, const QString &page, int column, int row)
{
    const QString suffix = QString::number(column) + QString::number(row);
    const QString kind = CellOf(form, "Tipos", column, row);
    // Anything but "0" counts as hidden here, an empty entry included, whereas IsAnswered asks for
    // "1". A cell that was never filled in therefore takes the hidden branch and ends at its last
    // return.
    const bool hidden = CellOf(form, "Oculta", column, row) != QLatin1String("0");
    const QString open =
        QStringLiteral("<td class=\"%1\" id=\"cell%2\">").arg(cellClass(column, row), suffix);
    const QString close = QStringLiteral("</td>");
    if (hidden) {
        // The style sheet hides the native box and draws it on the label, so the label's "for"
        // must equal the input's id for a click to tick it. The div carries the tabindex because a
        // box with display:none cannot take the focus.
        if (kind == CheckKind)
            return open +
                   QStringLiteral("<div class=\"divCB\" tabindex=\"0\"><input type=\"checkbox\" "
                                  "id=\"checkbox%1\" value=\"checkbox\"><label "
                                  "for=\"checkbox%1\"></label></div>")
                       .arg(suffix) +
                   close;
        if (kind == TextKind || kind == CaseFreeTextKind) {
            const bool micro = microphone(form);
            // Typing is blocked only when the microphone offers another way to fill the field.
            // Without a microphone the Editable box has no effect and the field accepts typing.
            const bool readOnly = micro && !FieldChecked(form, QStringLiteral("Editable"));
            QString field =
                QStringLiteral("<input type=\"text\" id=\"input%1\" class=\"plexonInput\"%2>")
                    .arg(suffix, readOnly ? QStringLiteral(" readonly") : QString());
            if (micro)
                field += QStringLiteral("<SPAN id=\"micro%1\" class=\"micro\"> &#127908;</SPAN>")
                             .arg(suffix);
            return open + field + close;
        }
        // The list goes out without options; its texts travel in the settings script, in a1Cell to
        // a3Cell.
        if (kind == ListKind)
            return open +
                   QStringLiteral("<select id=\"select%1\" class=\"plexonSele\"></select>")
                       .arg(suffix) +
                   close;
        // What is left is hidden but of no kind the learner answers. It becomes a bare cell that
        // holds its place in the row without class or id, except for the corner, which keeps both
        // and so its heading style.
        return column == 0 && row == 0 ? open + close : QStringLiteral("<td></td>");
    }
    if (kind == PictureKind || kind == SoundKind)
        return open + mediaHtml(form, page, kind, MediaRowOf(form, column, row)) + close;
    // A shown value is text, whatever characters it holds.
    return open + CellOf(form, "Valores", column, row).toHtmlEscaped() + close;
}

// The picture and sound cells inside the table, with their Media rows.
QList<std::pair<QString, int>> mediaCells(const formkit::Form &form)
{
    // The cell grids can hold more than the table shows, so the walk stops at the current size. A
    // cell whose kind is picture or sound but which has no Media row is left out, so every k
    // returned is a valid row.
    QList<std::pair<QString, int>> cells;
    for (int column = 0; column < ColumnCount(form); ++column)
        for (int row = 0; row < RowCount(form); ++row) {
            const QString kind = CellOf(form, "Tipos", column, row);
            const int k = MediaRowOf(form, column, row);
            if ((kind == PictureKind || kind == SoundKind) && k >= 0)
                cells << std::pair{kind, k};
        }
    return cells;
}

void copyItemMedia(const formkit::Form &form, const QString &mediaFolder)
{
    // Pictures are gathered first and fitted in one call after the loop, while sounds are copied
    // unchanged as they are met.
    QList<shell::PictureFit> pictures;
    const bool enlarged = FieldChecked(form, QStringLiteral("aumentarImaxe"));
    for (const auto &[kind, k] : mediaCells(form)) {
        const QString path = mediaCell(form, MediaPath, k);
        if (kind == PictureKind && !path.isEmpty()) {
            const QString name = shell::FileNamePart(path);
            // An empty or unreadable width turns into 0 through toInt; the maximum raises it to 1,
            // so no picture is asked for at zero or negative width.
            pictures << shell::PictureFit{path, mediaFolder + name,
                                          std::max(1, mediaCell(form, MediaWidth, k).toInt()),
                                          2000};
            // With enlarging on, each picture gets a second copy sized by ancho01 and alto01. The
            // prefix keeps it from overwriting the table's own copy: cat.png is joined by
            // gr_cat.png.
            if (enlarged)
                pictures << shell::PictureFit{path, mediaFolder + QStringLiteral("gr_") + name,
                                              pagekit::SpinValue(form, "ancho01"),
                                              pagekit::SpinValue(form, "alto01")};
        } else if (kind == SoundKind) {
            // Both formats are copied when present, since the audio elements list each of them as
            // a source.
            for (const int column : {MediaPath, MediaOgg})
                if (const QString sound = mediaCell(form, column, k); !sound.isEmpty())
                    shell::CopyFileReplacing(sound, mediaFolder + shell::FileNamePart(sound));
        }
    }
    shell::FitPicturesInto(pictures);
    CopySoundButtonPicture(form, mediaFolder, ButtonPicture);
}

// One cell for the learner to answer is enough. A table whose cells are all shown, or hidden but
// of no answered kind, counts as having no content.
bool hasContent(const formkit::Form &form)
{
    for (int column = 0; column < ColumnCount(form); ++column)
        for (int row = 0; row < RowCount(form); ++row)
            if (IsAnswered(form, column, row))
                return true;
    return false;
}

// A column-major array of the table's cells, each entry made by entry(column, row).
QString cellArray(const formkit::Form &form, const std::function<QString(int, int)> &entry)
{
    // The outer array holds columns and the inner ones rows, so the script reads a cell as
    // name[column][row]. Two columns of three rows come out as [[00,01,02],[10,11,12]], where 12
    // is column 1, row 2. Entries are joined as given, so each must already be a valid script
    // value.
    QStringList columns;
    for (int column = 0; column < ColumnCount(form); ++column) {
        QStringList rows;
        for (int row = 0; row < RowCount(form); ++row)
            rows << entry(column, row);
        columns << QLatin1Char('[') + rows.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    return QLatin1Char('[') + columns.join(QLatin1Char(',')) + QLatin1Char(']');
}

QString base64(const QString &text)
{
    return quoted(shell::EncodeBase64Text(text));
}

QString codePoints(const QString &text)
{
    // Counts whole characters rather than QString's UTF-16 units: a letter followed by an emoji
    // outside the basic plane gives 2, where size() would give 3. The page cuts its texts to these
    // lengths.
    return QString::number(text.toUcs4().size());
}

} // namespace

pagekit::PageType PageType()
{
    pagekit::PageType type;
    type.stem = QStringLiteral("tabla");
    type.marker = Marker;
    type.traits.okKeyChecks = true;
    type.traits.scormStopsAnimation = false;
    type.fontFields = {QStringLiteral("FonteActividade"), QStringLiteral("FonteMensaxes"),
                       QStringLiteral("chivataFontEnunciado")};
    type.contentField = QStringLiteral("base");
    // pagekit receives these two as callbacks, so their signatures are bound to the fields they
    // fill.
    type.hasContent = hasContent;
    type.copyItemMedia = copyItemMedia;
    type.mediaStep = pagekit::MediaStep::BeforeMoodleFiles;
    type.progress.afterLibraries = {40, 100};
    // The writers are given in the order HTML, CSS, settings, game; the last also takes the
    // package path, which its Moodle part needs.
    pagekit::SetLineWriters(type, QStringLiteral("plexontabla"),
                            {PageHtmlLines, PageCssLines, SettingsScriptLines, GameScriptLines});
    return type;
}

// Returns false without storing a font or producing a page when the table is refused; otherwise
// the result is that of the shared generator.
bool GeneratePages(formkit::Form &form, pagekit::PublishMode mode)
{
    // A hidden text or list without an answer would make the table unsolvable.
    if (UnanswerableCell(form)) {
        pagekit::RefuseInput(form, shell::UiText(QStringLiteral("MTablaOculta")),
                             QStringLiteral("base"));
        return false;
    }
    // Has to come before the pages are generated, since the generator works from this same form.
    shell::StoreStatementFont(form);
    return pagekit::GeneratePages(form, PageType(), mode);
}

QStringList PageHtmlLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString &page = context.pageName;
    QStringList lines = pagekit::TextLines(
        pagekit::PageHead(page, QStringLiteral("tabla"), Marker,
                          pagekit::PageTitle(form), pagekit::HtmlLangLine()));
    // Optional parts come back as empty text when they do not apply; the test keeps a blank line
    // out of the page.
    if (const QString menu = pagekit::MoodleMenuHtml(context.mode); !menu.isEmpty())
        lines << menu;
    // This element stays open across the statement, the table and the side column. The double
    // closing tag after the OK button ends plexonTab and then this one, so a block added in
    // between must close itself.
    lines << QStringLiteral("<div id=\"plexonMain\">");
    lines += pagekit::StatementAndMessageSounds(form, page);
    // Only sounds shown as an icon need a separate audio element here; those with a visible player
    // bring theirs inside the cell. The elements stand before the table, and the Media row in
    // their id ties each to its icon.
    for (const auto &[kind, k] : mediaCells(form))
        if (kind == SoundKind && mediaCell(form, MediaExtra, k) == QLatin1String("1"))
            lines += pagekit::AudioElement(
                page, QStringLiteral("aud_") + QString::number(k),
                {{mediaCell(form, MediaPath, k), QStringLiteral("audio/mp3")},
                 {mediaCell(form, MediaOgg, k), QStringLiteral("audio/ogg")}});
    lines << QStringLiteral("<div id=\"plexonEnu\">") + pagekit::StatementHtml(form) +
                 QStringLiteral("</div>");
    lines << QStringLiteral("  <div id=\"plexonAct\">") << QStringLiteral("  <table>");
    // HTML tables are written row by row, so the loops are nested the other way round from the
    // column-first arrays of the settings script.
    for (int row = 0; row < RowCount(form); ++row) {
        lines << QStringLiteral("<tr>");
        for (int column = 0; column < ColumnCount(form); ++column)
            lines << cellLine(form, page, column, row);
        lines << QStringLiteral("</tr>");
    }
    lines << QStringLiteral("</table>")
          << QStringLiteral("<canvas id=\"plexonActCanvas\" width=\"2px\" height=\"2px\"></canvas>")
          << QStringLiteral("  </div>") << QStringLiteral("<div id=\"plexonTab\">");
    if (const QString canvas = pagekit::ScoreboardCanvas(form, QStringLiteral("  "));
        !canvas.isEmpty())
        lines << canvas;
    lines << QStringLiteral("  <div id=\"buttonOk\" tabindex=\"0\"><canvas id=\"buttonOkCanvas\" "
                            "width=\"70\" height=\"70\"></canvas></div>")
          << QStringLiteral("</div></div>")
          << QStringLiteral("<div id=\"plexonAlumSCORM\"><p></p></div>");
    if (const QString author = pagekit::AuthorHtml(form); !author.isEmpty())
        lines << author;
    // The same box decides on these two elements, their CSS rules, the enlarged gr_ copies and the
    // script's ZOOM flag. All four belong together.
    if (FieldChecked(form, QStringLiteral("aumentarImaxe")))
        lines << QStringLiteral(
            "<div id=\"modal-background\"></div><div id=\"modal-content\"></div>");
    lines << QStringLiteral("</body></html>");
    return lines;
}

QStringList PageCssLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString r = pagekit::CornerRadiusOf(form);
    const QString line = QString::number(pagekit::SpinValue(form, "anchoLinea"));
    // The text size also sets the check boxes: with 16, the label and its drawn box are 18 px, the
    // tick is 22 px on a line of 19 px, and the surrounding div is at least 20 px.
    const int t = pagekit::SpinValue(form, "tamaTexto");
    const QString align = alignment(form);
    // The aliases fontEnun, fontActi and fontMens are repeated in SettingsScriptLines with the
    // same font fields; a change to one side must be made on the other.
    QStringList lines = pagekit::TextLines(pagekit::PageCssOpening(
        form,
        {{pagekit::StatementFont(form), QStringLiteral("fontEnun")},
         {FieldText(form, QStringLiteral("FonteActividade")), QStringLiteral("fontActi")},
         {FieldText(form, QStringLiteral("FonteMensaxes")), QStringLiteral("fontMens")}},
        r, pagekit::StatementSize(form)));
    lines << QStringLiteral("#buttonOk{ position: absolute; height: 70px; width: 70px; bottom: "
                            "0px; cursor: pointer;border-style: solid; border-width: 1px;") +
                 pagekit::BorderRadii(r) + pagekit::BoxShadow + QStringLiteral("}");
    if (const QString rule = pagekit::ScoreboardRule(form, r); !rule.isEmpty())
        lines << rule;
    lines << QStringLiteral("#plexonActCanvas{z-index: 0; position: absolute; visibility:hidden; "
                            "top:0px; left:5px;}");
    // The rule is left open here so that the border and the shadow can join it; the closing brace
    // is added once both have been decided.
    QString area =
        QStringLiteral("#plexonAct{position: relative; margin-right: 10px; padding: 5px; "
                       "float: left;");
    if (FieldChecked(form, QStringLiteral("haiBorde")))
        area += QStringLiteral("border-style: solid; border-width: 1px;") + pagekit::BorderRadii(r);
    if (FieldChecked(form, QStringLiteral("haiSombra")))
        area += pagekit::BoxShadow;
    lines << area + QStringLiteral("}");
    lines << QStringLiteral("#plexonTab{width: 70px;height:320px; position: relative; visibility: "
                            "visible;padding:5px;float:left;}");
    // porAncho is the main switch: without it neither width is written, whatever the other two
    // boxes say. With it, the largest and the fixed width are independent and both rules may
    // appear.
    if (FieldChecked(form, QStringLiteral("porAncho"))) {
        if (FieldChecked(form, QStringLiteral("haiAncho")))
            lines << QStringLiteral("table td{max-width:%1px;}")
                         .arg(pagekit::SpinValue(form, "anchoCelda"));
        if (FieldChecked(form, QStringLiteral("haiAnchoFixo")))
            lines << QStringLiteral("table td{width:%1px;}")
                         .arg(pagekit::SpinValue(form, "anchoCeldaFixo"));
    }
    // The line width is shared by the table and all its cells, while style and colour are chosen
    // separately for each kind of cell.
    lines << QStringLiteral("table{border-width:%1px;text-align:%2;font-size:%3px;border-style:%4;"
                            "margin-left:10px;border-color:%5;}")
                 .arg(line, align, QString::number(t),
                      FieldText(form, QStringLiteral("borderSele")), rgba(form, "colorBorde"));
    lines << QStringLiteral(
                 ".tdCell{padding:8px;border-style:%1;border-color:%2;border-width:%3px;}")
                 .arg(FieldText(form, QStringLiteral("borderSele4")), rgba(form, "colorBorde4"),
                      line);
    // Each entry gives the selector, the fields for border style and border colour, the button
    // with the fill colour, and extra padding. The corner has no extra padding, so its last text
    // is empty.
    const std::tuple<const char *, const char *, const char *, const char *, const char *>
        headers[] = {{".tdHeaderCol", "borderSele2", "colorBorde2", "CadroCol", "padding:5px;"},
                     {".tdHeaderRow", "borderSele1", "colorBorde1", "CadroFil", "padding:5px;"},
                     {".tdHeaderSqu", "borderSele3", "colorBorde3", "CadroCel", ""}};
    for (const auto &[rule, style, colour, fill, padding] : headers)
        lines << QStringLiteral("%1{border-style:%2;border-color:%3;border-width:%4px;"
                                "background-color:%5;%6}")
                     .arg(QLatin1String(rule), FieldText(form, QString::fromLatin1(style)),
                          rgba(form, colour), line, rgba(form, fill), QLatin1String(padding));
    // With neither button down this stays empty and the fields are written without a shadow. The
    // inner shadow wins if both are down.
    QString shadow;
    if (pagekit::ButtonDown(form, "sombraIn1"))
        shadow = QStringLiteral("box-shadow: inset 4px 4px 4px rgba(50, 50, 50, 0.5);");
    else if (pagekit::ButtonDown(form, "sombraOut1"))
        shadow = QStringLiteral("box-shadow: 4px 4px 4px rgba(50, 50, 50, 0.5);");
    const QString field =
        QStringLiteral("border-style:solid;border-width:1px;") + pagekit::BorderRadii(r);
    // Each arg call binds to the literal right before it, ahead of the plus signs. That is why %1
    // can mean the width in one piece and the alignment in the next.
    lines << QStringLiteral(".plexonInput{") + field +
                 QStringLiteral("width:%1px;").arg(pagekit::SpinValue(form, "anchoInput")) +
                 shadow + QStringLiteral("text-align:%1;}").arg(align)
          << QStringLiteral(".plexonSele{") + field + shadow +
                 QStringLiteral("text-align:%1;}").arg(align);
    // The label is as big as the box it draws, so that a click anywhere on the box ticks it.
    lines
        << QStringLiteral(".divCB label{display:inline-block;cursor:pointer;position:relative;"
                          "font-size:%1px;width:%1px;height:%1px;}")
               .arg(t + 2)
        << QStringLiteral(".divCB label:before{content:\"\";display:inline-block;width:%1px;"
                          "height:%1px;margin-right:5px;position:absolute;left:0;bottom:1px;"
                          "background-color:black;border:1px solid;box-shadow:inset 0px 2px 3px "
                          "0px rgba(0, 0, 0, .3), 0px 1px 0px 0px rgba(255, 255, 255, .8);}")
               .arg(t + 2)
        << QStringLiteral("input[type=checkbox] {display: none;}")
        << QStringLiteral(".divCB label:before{border-radius:3px;}")
        << QStringLiteral("input[type=checkbox]:checked + label:before{content:\"\\2713\";"
                          "text-shadow:1px 1px 1px rgba(0, 0, 0, .2);font-size:%1px;color:#f3f3f3;"
                          "text-align:center;line-height:%2px;font-weight:bold;}")
               .arg(t + 6)
               .arg(t + 3)
        << QStringLiteral(".divCB{display:inline-block;min-width:%1px;min-height:%1px;}").arg(t + 4)
        << QStringLiteral(".play_but{cursor: pointer;}");
    if (FieldChecked(form, QStringLiteral("aumentarImaxe")))
        lines << QStringLiteral(
                     "#modal-background{display:none;position:fixed;top:0;left:0;width:100%;"
                     "height:100%;background-color:white;opacity:.50;z-index:1000;}")
              << QStringLiteral(
                     "#modal-content{display:none;position:fixed;left:50%;top:50%;"
                     "width:320px;height:240px;background-color:white;border-radius:10px;"
                     "padding:10px;") +
                     pagekit::BoxShadow + QStringLiteral("z-index:1000;}")
              << QStringLiteral("#modal-background.active, #modal-content.active{display:block;}")
              << QStringLiteral(".ima_but{cursor: pointer;}");
    if (microphone(form))
        lines << QStringLiteral(
            ".micro{cursor: pointer;color:#FF8000;font-size:14px;border-style:solid;"
            "border-width:1px;border-radius:4px;margin-left:3px;}");
    // Comes last, so any rule in the closing text wins over an equally specific one above it.
    lines += pagekit::TextLines(pagekit::PageCssClosing(form));
    return lines;
}

// Writes the cells as parallel arrays of one shape, all read as [column][row]: whether a cell is
// answered, its kind, its value and three alternatives, and the length of each text. The script
// has to find the same cell at the same place in each, so they are all built by cellArray.
QStringList SettingsScriptLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    pagekit::SettingsHeader header;
    header.successesMax = 1;
    header.fonts = {
        {QStringLiteral("fMenssage"), FieldText(form, QStringLiteral("FonteMensaxes")),
         QStringLiteral("fontMens")},
        {QStringLiteral("fActi"), FieldText(form, QStringLiteral("FonteActividade")),
         QStringLiteral("fontActi")},
        {QStringLiteral("fEnun"), pagekit::StatementFont(form), QStringLiteral("fontEnun")}};
    QStringList lines = pagekit::SettingsHeaderLines(form, header);

    // Makes a reader for one grid. The inner function keeps the form by reference and the grid
    // name as a pointer, which is fine for string literals used within this function.
    auto cell = [&form](const char *grid) {
        return [&form, grid](int column, int row) { return CellOf(form, grid, column, row); };
    };
    auto kind = cell("Tipos");
    auto value = cell("Valores");
    // The texts go as Base64 of what the author wrote, which no quote or
    // backslash can break; the page cuts each to its length in characters.
    lines << QStringLiteral("var d=") + cellArray(form, [&](int column, int row) {
                 return QString::number(IsAnswered(form, column, row) ? 1 : 0);
             }) + QLatin1Char(';');
    lines << QStringLiteral("var vCell=") + cellArray(form, [&](int column, int row) {
                 const QString k = kind(column, row);
                 // A cell without a kind is sent as "4", a code that is not among the kinds of
                 // tablas_editor.h, so the script can tell it from a real one.
                 return quoted(k.isEmpty() ? QStringLiteral("4") : pagekit::ScriptString(k));
             }) + QLatin1Char(';');
    lines << QStringLiteral("var a0Cell=") + cellArray(form, [&](int column, int row) {
                 // A cell without a kind gets a filler text. Its length in c is 0, so nothing of
                 // it remains once the page has cut it.
                 return base64(kind(column, row).isEmpty() ? QStringLiteral("2")
                                                           : value(column, row));
             }) + QLatin1Char(';');
    // Must measure exactly the text encoded in a0Cell, or the page would cut it at the wrong
    // place.
    lines << QStringLiteral("var c=") + cellArray(form, [&](int column, int row) {
                 return kind(column, row).isEmpty() ? QStringLiteral("0")
                                                    : codePoints(value(column, row));
             }) + QLatin1Char(';');
    const char *const alternatives[] = {"Alternativas1", "Alternativas2", "Alternativas3"};
    for (int n = 1; n <= 3; ++n) {
        auto alternative = cell(alternatives[n - 1]);
        // The number is filled into the short literal before the array is appended, so percent
        // signs in the array could not be mistaken for a place to fill.
        lines << QStringLiteral("var c%1=").arg(n) + cellArray(form, [&](int column, int row) {
                     return kind(column, row).isEmpty() ? QStringLiteral("0")
                                                        : codePoints(alternative(column, row));
                 }) + QLatin1Char(';');
    }
    for (int n = 1; n <= 3; ++n) {
        auto alternative = cell(alternatives[n - 1]);
        lines << QStringLiteral("var a%1Cell=").arg(n) + cellArray(form, [&](int column, int row) {
                     // For a cell without a kind the entry comes from Valores instead of the
                     // alternative; the matching length is 0, so the page drops it either way.
                     return base64(kind(column, row).isEmpty() ? value(column, row)
                                                               : alternative(column, row));
                 }) + QLatin1Char(';');
    }
    // wordsStr is the Base64 alphabet in order of value, with the padding sign at index 64;
    // decoding by position depends on that order. In giveZindex an element whose z-index is "auto"
    // parses to NaN, which fails the comparison and is passed over. cols and rows give the script
    // the bounds of the arrays above.
    lines << QStringLiteral("var wordsGame=%1; wordsStr=\"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmno"
                            "pqrstuvwxyz0123456789+/=\";")
                 .arg(base64(context.pageName))
          << QStringLiteral(
                 "function giveZindex(tagName) { var highest = 0; $(tagName).each(function() {")
          << QStringLiteral("var z = parseInt($(this).css('z-index'), 10); if (z > highest) { "
                            "highest = z; } }); return highest; }")
          << QStringLiteral("var cols=%1; var rows=%2; var showC=%3;")
                 .arg(QString::number(ColumnCount(form)), QString::number(RowCount(form)),
                      BoolText(FieldChecked(form, QStringLiteral("LabelCorrecta"))));
    return lines;
}

QStringList GameScriptLines(const PageContext &context, const QString &packagePath)
{
    const formkit::Form &form = context.form;
    // Also limits ENTER_SOUND: without a statement sound that flag is false even when audioEnter
    // is ticked.
    const bool sound = pagekit::HasStatementSound(form);
    const bool moodle = context.mode == shell::PublishMode::Moodle;
    QStringList lines{QStringLiteral("//") + shell::CreditLine};
    // Each name must match a placeholder in the template. Flags go in as the script's own true or
    // false, and the language passes through ScriptString because it is text.
    lines += pagekit::TextLines(pagekit::FillTemplate(
        QStringLiteral(":/tablas/plexontabla.js"),
        {{"MICROPHONE", BoolText(microphone(form))},
         {"LANGUAGE", pagekit::ScriptString(FieldText(form, QStringLiteral("ComboLang")))},
         {"START_BUTTON", BoolText(FieldChecked(form, QStringLiteral("EComenzar")))},
         {"STATEMENT_SOUND", BoolText(sound)},
         {"ENTER_SOUND", BoolText(sound && FieldChecked(form, QStringLiteral("audioEnter")))},
         {"ZOOM", BoolText(FieldChecked(form, QStringLiteral("aumentarImaxe")))},
         {"MOODLE", BoolText(moodle)},
         {"SOLUTION_ON_TIME",
          BoolText(FieldIndex(form, QStringLiteral("PanelOpcionTempo")) == 2)}}));
    lines += pagekit::AnswerKeyScript();
    // The speech code is added on the same condition as the MICROPHONE flag, so the script is not
    // told of a microphone it has no code for.
    if (microphone(form))
        lines += pagekit::SpeechScript();
    // The package path and the activity id are used only here; in the other publishing modes both
    // are ignored.
    if (moodle)
        lines += pagekit::MoodleReportScript(packagePath, context.moodleActivityId);
    return lines;
}

} // namespace activities::tablas
