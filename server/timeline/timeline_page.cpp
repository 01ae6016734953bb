/*
 * Turns the choices held by the timeline editor form into a complete site folder of PHP pages,
 * scripts, stylesheets and data folders. GeneratePages drives the work: it obtains the target
 * folder, copies the libraries and the widget into it, patches the copied widget, then calls the
 * Write functions, which fill templates with values read from the form. DisplayScript differs from
 * them in composing its JavaScript line by line and returning it to be written by the caller.
 * Nothing is kept between calls; the functions share the form, the site path ending in a slash,
 * and file and placeholder names that have to agree. Folders and copied files come first, because
 * the later steps write into them or change them.
 */
#include "timeline_page.h"

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "server/frame/editor_fields.h"
#include "server/frame/server_frame.h"
#include "shell/file_writes.h"
#include "shell/folders.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/product.h"
#include "shell/rich_text_html.h"
#include "shell/statement_frame.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSpinBox>

namespace server::timeline {

namespace {

using namespace server::fields;

// Index 0 is the combo's "no band" entry and -1 means nothing is selected, so both count as not
// chosen, as does a combo that is not on the form.
bool bandChosen(const formkit::Form &form, const char *combo)
{
    auto *box = form.find<QComboBox>(QString::fromLatin1(combo));
    return box && box->currentIndex() > 0;
}

// Joined into one string because a template placeholder takes a single value, even when that value
// covers several lines.
QString commentLines()
{
    return PhpCommentLines().join(QLatin1Char('\n'));
}

// The placeholders are filled before the text is cut into lines. Values such as COMMENT_LINES or
// STRIP carry line breaks of their own, and cutting first would leave these inside a single list
// entry.
void writeTemplate(const QString &asset, const QString &path, QHash<QString, QString> values)
{
    pagekit::WriteLines(path, pagekit::TextLines(pagekit::FillTemplate(asset, values)));
}

// Reads the statement of the pupils' entry page, kept in the second memo frame. A form without
// that frame gives an empty statement instead of an error.
QString secondStatementHtml(const formkit::Form &form)
{
    auto *frame = form.find<shell::TKMemoFr2>(QStringLiteral("KMemoFrame2"));
    return frame ? shell::RichTextToHtml(*frame->RichEnunciado) : QString();
}

// The normal case is written out too, so it overrides a bold set by a more general CSS rule. The
// closing semicolon lets callers append further declarations directly, as the WIKI and TIME values
// do.
QString weight(bool bold)
{
    return bold ? QStringLiteral("font-weight: bold;") : QStringLiteral("font-weight: normal;");
}

// Same contract as weight: a complete declaration for either choice, ending in a semicolon.
QString style(bool italic)
{
    return italic ? QStringLiteral("font-style:italic;") : QStringLiteral("font-style:normal;");
}

// A speed button that is not flat is the pressed one. Gives 4 for curved corners and 0 for square
// ones or a missing button; both stylesheets take their radius from here, so their corners agree.
int radius(const formkit::Form &form)
{
    auto *curved = form.find<formkit::SpeedButton>(QStringLiteral("esquinaCurva"));
    return curved && !curved->isFlat() ? 4 : 0;
}

// Builds the background declaration of one band, counted from 0. Linear is tested before radial,
// so it wins if both buttons are down; with neither down the band gets a plain fill in its first
// colour and the second colour goes unused.
QString bandBackground(const formkit::Form &form, int band)
{
    // The gradient buttons of band 0 have no number in their names, while the colour buttons do.
    // Band 0 reads Text_degradadoLineal with cBand0 and cBand0_2; band 1 reads
    // Text_degradadoLineal1 with cBand1 and cBand1_2.
    const QString suffix = band == 0 ? QString() : QString::number(band);
    const auto chosen = [&](const char *stem) {
        auto *button = form.find<formkit::SpeedButton>(QString::fromLatin1(stem) + suffix);
        return button && !button->isFlat();
    };
    const QString first = pagekit::ButtonColor(form, QStringLiteral("cBand%1").arg(band));
    const QString second = pagekit::ButtonColor(form, QStringLiteral("cBand%1_2").arg(band));
    if (chosen("Text_degradadoLineal"))
        return QStringLiteral("background-image: linear-gradient(to bottom, ") + first +
               QStringLiteral(" 0%, ") + second + QStringLiteral(" 100%);");
    if (chosen("Text_degradadoRadial"))
        return QStringLiteral("background:radial-gradient(ellipse at center,") + first +
               QStringLiteral(" 0%,") + second + QStringLiteral(" 100%);");
    return QStringLiteral("background-color:") + first + QLatin1Char(';');
}

// Replaces every line that, trimmed, equals from; returns whether one did.
bool patchLines(const QString &path, const QString &from, const QString &to, bool firstOnly)
{
    // A false result means either that the file could not be opened or that no line matched, and
    // in both cases the file is left as it was. The callers here do not look at the result, so a
    // widget file whose text has changed simply stays unpatched.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // Closed before the same path is written again further down.
    file.close();
    bool changed = false;
    for (QString &line : lines) {
        // The whole line has to match, not a part of it. Since the line is trimmed first, from
        // must have no blanks at its ends or it can never match; a carriage return at the end of
        // the line does not prevent a match. The replacement is put in as given, without the old
        // indentation.
        if (line.trimmed() == from) {
            line = to;
            changed = true;
            if (firstOnly)
                break;
        }
    }
    if (!changed)
        return false;
    shell::WriteWholeFile(path, lines.join(QLatin1Char('\n')).toUtf8());
    return true;
}

// Pads with a zero on the left: 7 becomes "07" and 12 stays "12". A longer number is not cut.
QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

// Gives the widget's locale code for a program language letter. A letter that is not in the table,
// such as F or L, gives an empty string, which the callers read as "leave the widget's locale
// alone": DisplayScript then writes no label line and GeneratePages does not patch the locale.
QString TimelineLocale(const QString &letter)
{
    static const QHash<QString, QString> codes = {
        {"G", "gz"}, {"C", "es"}, {"A", "ca"}, {"E", "eu"}, {"P", "pt"}, {"B", "pt"}, {"I", "en"},
        {"S", "es"}, {"T", "es"}, {"R", "ru"}, {"U", "rm"}};
    return codes.value(letter);
}

// Unlike TimelineLocale this always names a file, because the grid's locale script is copied in
// any case: an unknown letter falls back to English. The codes also differ between the two tables,
// so they cannot be merged: A gives "grid.locale-cat.js" here but "ca" there.
QString GridLocaleFile(const QString &letter)
{
    static const QHash<QString, QString> files = {
        {"G", "gl"}, {"C", "es"}, {"A", "cat"}, {"E", "es"}, {"P", "pt"},  {"B", "pt-br"}, {"I", "en"},
        {"F", "fr"}, {"S", "es"}, {"T", "es"},  {"R", "ru"}, {"U", "ro"},  {"L", "en"}};
    return QStringLiteral("grid.locale-") + files.value(letter, QStringLiteral("en")) +
           QStringLiteral(".js");
}

// Composes the display page's script in the order in which it has to run: inside onLoad come the
// theme, the start date, the bands, the widget, the limits and the loading of the data; after it
// come the helper functions. Form choices decide which lines exist at all, so an option left off
// leaves no trace in the script.
QStringList DisplayScript(const formkit::Form &form)
{
    QStringList lines{PhpCommentLines().value(0), QStringLiteral("//plexonTimeLine.js"),
                      QStringLiteral("var tl;var isFull=false;"), QStringLiteral("function onLoad() {")};
    // Needs two partners under the same check box: the ButFull link that WriteIndexPage puts in
    // the page, and the toggleFullScreen function added near the end of this script. A JavaScript
    // function declaration is known before its own line is reached, so the later position does no
    // harm.
    if (checked(form, "chkPantaComple"))
        lines.append(
            QStringLiteral("$(\"#ButFull\").click(function (){toggleFullScreen()})"));
    // The label of the link in the event bubble is stored under the locale that GeneratePages
    // forces in timeline-api.js. Both take the code from TimelineLocale; under a different code
    // the widget would not find the label.
    const QString locale = TimelineLocale(shell::CurrentLanguageLetter());
    if (!locale.isEmpty())
        lines.append(QStringLiteral("Timeline.strings[\"") + locale +
                     QStringLiteral("\"] = {wikiLinkLabel:  ") + quoted(form, "Edit34") +
                     QStringLiteral("};"));
    lines += {QStringLiteral("   var eventSource = new Timeline.DefaultEventSource();"),
              QStringLiteral("   var themeC = Timeline.ClassicTheme.create();"),
              QStringLiteral("   themeC.event.bubble.width = ") + num(form, "UpDown21") +
                  QLatin1Char(';')};
    // With an author's date the bands start there, and showEvents will later leave out its own
    // search for a place to open.
    if (checked(form, "PosiIni")) {
        // The sign is set apart before padding, because Qt may put the zeros in front of the
        // minus. Year -44 gives "-0044" and year 800 gives "0800". With the other fields the text
        // becomes, for instance, "2010-03-07T09:05:00+01:00"; the offset is fixed, and the month
        // is written as the form shows it, counted from 1.
        const int year = number(form, "UpDown18");
        const QString yearText = year < 0 ? QLatin1Char('-') + QStringLiteral("%1").arg(-year, 4, 10, QLatin1Char('0'))
                                          : QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
        lines.append(QStringLiteral("   var d = Timeline.DateTime.parseIso8601DateTime(\"") + yearText +
                     QLatin1Char('-') + twoDigits(number(form, "UpDown19")) + QLatin1Char('-') +
                     twoDigits(number(form, "UpDown20")) + QLatin1Char('T') +
                     twoDigits(number(form, "UpDown15")) + QLatin1Char(':') +
                     twoDigits(number(form, "UpDown16")) + QLatin1Char(':') +
                     twoDigits(number(form, "UpDown17")) + QStringLiteral("+01:00\");"));
    } else {
        // Until the events are in, today; then the bands move to them (showEvents).
        lines.append(QStringLiteral("   var d = new Date();"));
    }
    lines.append(QStringLiteral("   var bandInfos = ["));
    // Writes one createBandInfo call but leaves it open after intervalPixels. The code below
    // closes it with "})," when another band follows and with "})" after the last one, so the
    // generated array never ends in a stray comma.
    const auto band = [&](const char *height, const char *layout, const char *high,
                          const char *unit, const char *pixels) {
        // The percentage goes into the widget's "width" option although the form field holds the
        // band's height: in a horizontal timeline, width is the band's thickness. The editor keeps
        // the visible bands' heights adding up to 100.
        lines += {QStringLiteral("      Timeline.createBandInfo({"),
                  QStringLiteral("         eventSource:    eventSource,"),
                  QStringLiteral("         theme:\t  themeC,"),
                  QStringLiteral("         date:           d,"),
                  QStringLiteral("         width:          \"") + num(form, height) +
                      QStringLiteral("%\","),
                  QStringLiteral("         layout:         \"") + text(form, layout) +
                      QStringLiteral("\",")};
        if (checked(form, high))
            lines.append(QStringLiteral("         highlight:      true,"));
        // The unit goes into the script unquoted, as a member of Timeline.DateTime, so the text of
        // the chosen combo entry has to be exactly the name of that constant. No comma follows
        // intervalPixels, as it is the last property.
        lines += {QStringLiteral("         intervalUnit:   Timeline.DateTime.") + text(form, unit) +
                      QLatin1Char(','),
                  QStringLiteral("         intervalPixels: ") + num(form, pixels)};
    };
    band("UpDown23", "aspe1", "high1", "ComboBox7", "UpDown28");
    // These two flags decide both which bands are written and which are linked below, so the index
    // used in bandInfos[...] exists whenever a line refers to it.
    const bool second = bandChosen(form, "ComboBox8");
    // A third band counts only when there is a second one, since it is linked to the band with
    // index 1. A choice left over in ComboBox9 is ignored while ComboBox8 has none.
    const bool third = second && bandChosen(form, "ComboBox9");
    if (second) {
        lines.append(QStringLiteral("      }),"));
        band("UpDown24", "aspe2", "high2", "ComboBox8", "UpDown27");
        if (third) {
            lines.append(QStringLiteral("      }),"));
            band("UpDown25", "aspe3", "high3", "ComboBox9", "UpDown26");
        }
    }
    // Closes whichever band was written last, then the array.
    lines += {QStringLiteral("      })"), QStringLiteral("   ];")};
    // The links form a chain: band 1 follows band 0 and band 2 follows band 1, so scrolling one
    // moves the others. They have to be set before Timeline.create receives the array. The
    // highlight is switched on here for the second and third band whatever their own check boxes
    // say.
    if (second)
        lines += {QStringLiteral("   bandInfos[1].syncWith = 0;"),
                  QStringLiteral("   bandInfos[1].highlight = true;")};
    if (third)
        lines += {QStringLiteral("   bandInfos[2].syncWith = 1;"),
                  QStringLiteral("   bandInfos[2].highlight = true;")};
    // The page must hold an element with the id "tl". The variable itself is declared outside
    // onLoad, because showEvents and onResize use it as well.
    lines.append(
        QStringLiteral("   tl = Timeline.create(document.getElementById(\"tl\"), bandInfos);"));
    // The widget gives each band a text box of its own, with no name, to take the arrow keys
    // that move the band: a screen reader names it after its band.
    lines += {QStringLiteral("   var bandKeys = document.querySelectorAll(\"#tl .timeline-band-input input\");"),
              QStringLiteral("   for (var k = 0; k < bandKeys.length; k++) bandKeys[k].setAttribute("
                             "\"aria-label\", \"") +
                  pagekit::ScriptString(shell::UiText(QStringLiteral("TimelineBanda"))) +
                  QStringLiteral("\".replace(\"%1\", k + 1));")};
    // JavaScript counts months from 0, hence the minus one: a 3 in UpDown7 is written as 2, which
    // is March. The limits are properties of the finished widget, so these lines come after
    // Timeline.create.
    if (checked(form, "Iniciar"))
        lines.append(QStringLiteral("   tl.timeline_start = new Date(Date.UTC(") +
                     num(form, "UpDown6") + QLatin1Char(',') +
                     QString::number(number(form, "UpDown7") - 1) + QLatin1Char(',') +
                     num(form, "UpDown8") + QStringLiteral("));"));
    // The end limit is written only together with a start limit, the same rule the editor applies
    // to its controls. WriteEntryPage repeats the pair of conditions for the year field, so a
    // change here belongs there too.
    if (checked(form, "Iniciar") && checked(form, "PanelIntentosRematar"))
        lines.append(QStringLiteral("   tl.timeline_stop = new Date(Date.UTC(") +
                     num(form, "UpDown12") + QLatin1Char(',') +
                     QString::number(number(form, "UpDown13") - 1) + QLatin1Char(',') +
                     num(form, "UpDown14") + QStringLiteral("));"));
    // The data file's address comes from the page, which has it after the login.
    lines.append(
        QStringLiteral("   Timeline.loadXML(plexonDataFile, function(xml, url) { "
                       "eventSource.loadXML(xml, url); showEvents(eventSource, xml); });"));
    // Ends onLoad. The data arrives later through the callback, which calls the showEvents
    // function declared next.
    lines.append(QStringLiteral("}"));
    // After a save the first band opens on the pupil's event, named in the address the save leads
    // to. Otherwise the author's date holds when she gave one; with none the band opens on the
    // events: all of them when they fit in its width, else the one a pupil saved last (the data
    // file keeps the events in the order they were saved).
    lines += {QStringLiteral("function showEvents(source, xml) {"),
              QStringLiteral("   var band = tl.getBand(0);"),
              QStringLiteral(
                  "   var saved = new URLSearchParams(window.location.search).get(\"event\");"),
              QStringLiteral("   var own = saved ? source.getEvent(saved) : null;"),
              QStringLiteral("   if (own) { band.setCenterVisibleDate(own.getStart()); return; }")};
    // Left out when the author gave a date, so that only a just-saved event can move the band.
    // With no events the band stays on today. The pixel distance between the earliest and latest
    // date is compared with 80 percent of the view: in a view of 1000 pixels, events spread over
    // 700 are centred on the middle of their span, while a spread of 900 opens the band on the
    // last event in the file.
    if (!checked(form, "PosiIni"))
        lines +=
            {QStringLiteral(
                 "   var first = source.getEarliestDate(), last = source.getLatestDate();"),
             QStringLiteral("   if (!first || !last) return;"),
             QStringLiteral("   if (band.dateToPixelOffset(last) - band.dateToPixelOffset(first) "
                            "<= band.getViewLength() * 0.8) {"),
             QStringLiteral("      band.setCenterVisibleDate(new Date((first.getTime() + "
                            "last.getTime()) / 2));"),
             QStringLiteral("      return;"),
             QStringLiteral("   }"),
             QStringLiteral("   var events = xml.documentElement.getElementsByTagName(\"event\");"),
             QStringLiteral("   var newest = events.length ? source.getEvent(events[events.length "
                            "- 1].getAttribute(\"id\")) : null;"),
             QStringLiteral("   if (newest) band.setCenterVisibleDate(newest.getStart());")};
    lines.append(QStringLiteral("}"));
    // A browser fires many resize events during one drag. The first starts a timer of half a
    // second and the others are ignored until it has run, so the layout is redone at most once per
    // interval and always after the event that started it.
    lines += {QStringLiteral("var resizeTimerID = null;"),
              QStringLiteral("function onResize() {"),
              QStringLiteral("   if (resizeTimerID == null) {"),
              QStringLiteral("      resizeTimerID = window.setTimeout(function() {"),
              QStringLiteral("         resizeTimerID = null;"),
              QStringLiteral("         tl.layout();"), QStringLiteral("      }, 500);"),
              QStringLiteral("   }"), QStringLiteral("}")};
    // The standard call is tried first and the prefixed names stand in for browsers that lack it.
    // The test at the top asks the same families of names whether an element already fills the
    // screen, which is what makes one button serve for entering and leaving.
    if (checked(form, "chkPantaComple"))
        lines += {
            QStringLiteral("function toggleFullScreen() {"),
            QStringLiteral("   var e = document.documentElement;"),
            QStringLiteral("   if (!document.fullscreenElement && !document.mozFullScreenElement && "
                           "!document.webkitFullscreenElement && !document.msFullscreenElement) {"),
            QStringLiteral("      if (e.requestFullscreen) e.requestFullscreen();"),
            QStringLiteral("      else if (e.msRequestFullscreen) e.msRequestFullscreen();"),
            QStringLiteral("      else if (e.mozRequestFullScreen) e.mozRequestFullScreen();"),
            QStringLiteral("      else if (e.webkitRequestFullscreen) "
                           "e.webkitRequestFullscreen(Element.ALLOW_KEYBOARD_INPUT);"),
            QStringLiteral("   } else {"),
            QStringLiteral("      if (document.exitFullscreen) document.exitFullscreen();"),
            QStringLiteral("      else if (document.msExitFullscreen) document.msExitFullscreen();"),
            QStringLiteral("      else if (document.mozCancelFullScreen) document.mozCancelFullScreen();"),
            QStringLiteral("      else if (document.webkitExitFullscreen) document.webkitExitFullscreen();"),
            QStringLiteral("   }"),
            QStringLiteral("}")};
    return lines;
}

// Fills the public page. Text typed by the author passes through XmlText or html on its way into
// the markup, while the statement comes from StatementHtml as ready markup and is inserted as it
// is.
void WriteIndexPage(const formkit::Form &form, const QString &site)
{
    // One flag drives the opening wrapper, the closing wrapper and the button. Testing them
    // separately could leave an unclosed div in the page.
    const bool full = checked(form, "chkPantaComple");
    QString box = QStringLiteral("height: ") + num(form, "upDown2") + QStringLiteral("px; ");
    // Only the first choice of the radio group fixes a width in pixels; any other leaves the width
    // out of the style. With a height of 400 and a width of 900 the box gets "height: 400px;
    // width:900px; border: 1px solid #aaa".
    if (pagekit::FieldIndex(form, QStringLiteral("RadioGroup1")) == 0)
        box += QStringLiteral("width:") + num(form, "upDown3") + QStringLiteral("px; ");
    box += QStringLiteral("border: 1px solid #aaa");
    // The order inside LOGIN matters: the guard script is loaded before its session function is
    // called, the two slogin variables are set before the login library is included, and para.php
    // comes before that include because the library's path is put together from constants.
    writeTemplate(
        QStringLiteral(":/server/timeline/index.php"), site + QStringLiteral("index.php"),
        {{QStringLiteral("CREATOR"), PhpCommentLines().value(0)},
         // A public timeline asks visitors for no login but loads the login library and the
         // events' script all the same: the events of users the teacher removed are gone before
         // any reader's page reads the data file.
         {QStringLiteral("LOGIN"),
          QStringLiteral("require_once __DIR__ . \"/php/plexonGuard.php\";plx_start_session();"
                         "$slogin_noauthpage = %1;$slogin_pagetitle = \"\";"
                         "include_once __DIR__ . \"/php/para.php\";"
                         "include_once __DIR__ . \"/\" . profUname . uName . \"/\" . uName . "
                         "\"_lib.php\";\ninclude_once __DIR__ . \"/php/plexonAjaxJson.php\";\n")
              .arg(checked(form, "LPublic") ? 1 : 0)},
         {QStringLiteral("HTML_LANG"), pagekit::HtmlLangLine()},
         {QStringLiteral("TITLE"),
          pagekit::XmlText(pagekit::PageTitle(form, QStringLiteral("Tit_paxinas")).trimmed())},
         {QStringLiteral("THEME"), pagekit::XmlText(text(form, "ListaTemas"))},
         {QStringLiteral("Tit"), pagekit::XmlText(text(form, "Tit").trimmed())},
         {QStringLiteral("STATEMENT"), pagekit::StatementHtml(form)},
         {QStringLiteral("STRIP"),
          checked(form, "PorLinea")
              ? QStringLiteral("<div class=\"fg-toolbar ui-widget-header ui-corner-all "
                               "ui-helper-clearfix\"></div>\n")
              : QString()},
         {QStringLiteral("FULL_OPEN"), full ? QStringLiteral("<div id=\"divFull\">\n") : QString()},
         {QStringLiteral("FULL_CLOSE"), full ? QStringLiteral("</div>\n") : QString()},
         {QStringLiteral("BOX_STYLE"), box},
         {QStringLiteral("editarText"), html(form, "editarText")},
         {QStringLiteral("recargarText"), html(form, "recargarText")},
         {QStringLiteral("ADD_WORD"),
          pagekit::XmlText(shell::UiText(QStringLiteral("DeskEngadir")))},
         {QStringLiteral("RELOAD_WORD"),
          pagekit::XmlText(shell::UiText(QStringLiteral("MuroRecargar")))},
         {QStringLiteral("FULL_BUTTON"),
          full ? QStringLiteral("<a id=\"ButFull\" class=\"fg-button ui-state-default "
                                "fg-button-icon-solo ui-corner-all\" title=\"") +
                     html(form, "editPantaComple") +
                     QStringLiteral("\"><span class=\"ui-icon ui-icon-extlink\"></span>") +
                     html(form, "editPantaComple") + QStringLiteral("</a>\n")
               : QString()}});
}

// The page lands in the php folder, so GeneratePages has to create that folder first. Title and
// theme come from the same fields as on the public page, which keeps the two alike.
void WriteTeacherTablePage(const formkit::Form &form, const QString &site)
{
    writeTemplate(QStringLiteral(":/server/timeline/taboaAlumnado.php"),
                  site + QStringLiteral("php/taboaAlumnado.php"),
                  {{QStringLiteral("COMMENT_LINES"), commentLines()},
                   {QStringLiteral("HTML_LANG"), pagekit::HtmlLangLine()},
                   {QStringLiteral("TITLE"), pagekit::XmlText(pagekit::PageTitle(form, QStringLiteral("Tit_paxinas")).trimmed())},
                   {QStringLiteral("THEME"), pagekit::XmlText(text(form, "ListaTemas"))}});
}

// The values go in as complete script strings, quote marks included, so the template must not put
// quotes around these placeholders.
void WriteTeacherScript(const formkit::Form &form, const QString &site)
{
    QHash<QString, QString> values{{QStringLiteral("COMMENT_LINES"), commentLines()},
                                   {QStringLiteral("textoProfe"), quoted(form, "textoProfe")},
                                   {QStringLiteral("DISK_FULL"),
                                    pagekit::Quoted(shell::UiText(QStringLiteral("ServidorDiscoCheo")))}};
    // Each name serves twice, as the key of the program's text and as the placeholder in the
    // template; renaming one means renaming the other.
    for (const char *key :
         {"Numero", "PanelAlumnos", "NomeUsu", "Cursos", "Grupos", "PanelPuntos", "Texto"})
        values.insert(QString::fromLatin1(key),
                      pagekit::Quoted(shell::UiText(QString::fromLatin1(key))));
    writeTemplate(QStringLiteral(":/server/timeline/plexonTimeLineProfe.js"),
                  site + QStringLiteral("js/plexonTimeLineProfe.js"), values);
}

// Writes the PHP that stores and serves the events. Its messages are fixed in the program's
// language at the moment of generation and go in as single-quoted PHP literals, whereas the two
// numeric limits go in bare.
void WriteServerScript(const formkit::Form &form, const QString &site)
{
    WriteGuardScript(site + QStringLiteral("php/"));
    writeTemplate(QStringLiteral(":/server/timeline/plexonTimelineStore.php"),
                  site + QStringLiteral("php/plexonTimelineStore.php"), {{QStringLiteral("COMMENT_LINES"), commentLines()}});
    // CommentChars and MaxPalabras are also the source of the limits on the entry page. Taking
    // them from the same place keeps the numbers a pupil meets in the form equal to those of the
    // script that receives it.
    writeTemplate(QStringLiteral(":/server/timeline/plexonAjaxJson.php"),
                  site + QStringLiteral("php/plexonAjaxJson.php"),
                  {{QStringLiteral("COMMENT_LINES"), commentLines()},
                   {QStringLiteral("COMMENT_CHARS"), QString::number(CommentChars)},
                   {QStringLiteral("MAX_EVENTS"), num(form, "MaxPalabras")},
                   {QStringLiteral("DAMAGED"),
                    PhpSingleQuoted(shell::UiText(QStringLiteral("MDatosDanados")))},
                   {QStringLiteral("NO_FOLDER"),
                    PhpSingleQuoted(shell::UiText(QStringLiteral("TlErroCartafol")))},
                   {QStringLiteral("BAD_PHOTO"),
                    PhpSingleQuoted(shell::UiText(QStringLiteral("TlFotoNonValida")))},
                   {QStringLiteral("NOT_CREATED"),
                    PhpSingleQuoted(shell::UiText(QStringLiteral("TlNonCreado")))},
                   {QStringLiteral("SHARE_FULL"),
                    PhpSingleQuoted(shell::UiText(QStringLiteral("TlCotaChea")))},
                   {QStringLiteral("DISK_FULL"),
                    PhpSingleQuoted(shell::UiText(QStringLiteral("ServidorDiscoCheo")))}});
}

// Fills the page on which pupils enter an event. The names of the circle marks are escaped twice,
// and in this order: first as markup, since they end up in the page, then as a PHP literal, since
// the template holds them inside PHP code.
void WriteEntryPage(const formkit::Form &form, const QString &site)
{
    const int size = number(form, "DatosFonteTama");
    QString limits;
    // Only the year of each limit becomes an attribute; month and day are not expressed here.
    // Limits of 1900 and 2000 give ' min="1900" max="2000"', each with a leading blank so it can
    // follow another attribute. Without a start limit the string stays empty, even if an end limit
    // is ticked.
    if (checked(form, "Iniciar"))
        limits += QStringLiteral(" min=\"") + num(form, "UpDown6") + QLatin1Char('"');
    if (checked(form, "Iniciar") && checked(form, "PanelIntentosRematar"))
        limits += QStringLiteral(" max=\"") + num(form, "UpDown12") + QLatin1Char('"');
    // The field widths grow with the font, from 80 and 50 pixels at size 14. The product is taken
    // before the division because these are whole numbers: size 16 gives 1280 / 14 = 91 and 800 /
    // 14 = 57, while dividing first would treat every size from 14 to 27 alike.
    QHash<QString, QString> values{
        {QStringLiteral("COMMENT_LINES"), commentLines()},
        {QStringLiteral("HTML_LANG"), pagekit::HtmlLangLine()},
        {QStringLiteral("TITLE"), pagekit::XmlText(pagekit::PageTitle(form, QStringLiteral("Tit_paxinas")).trimmed())},
        {QStringLiteral("THEME"), pagekit::XmlText(text(form, "ListaTemas"))},
        {QStringLiteral("STATEMENT"), secondStatementHtml(form)},
        {QStringLiteral("YEAR_WIDTH"), QString::number(size * 80 / 14)},
        {QStringLiteral("PART_WIDTH"), QString::number(size * 50 / 14)},
        {QStringLiteral("YEAR_LIMITS"), limits},
        {QStringLiteral("COMMENT_CHARS"), QString::number(CommentChars)},
        {QStringLiteral("MAX_EVENTS"), num(form, "MaxPalabras")},
        {QStringLiteral("LINE_COLOUR"), pagekit::XmlText(shell::UiText(QStringLiteral("ServCorLina")))},
        {QStringLiteral("PICTURE"), pagekit::XmlText(shell::UiText(QStringLiteral("ServImaxe")))},
        {QStringLiteral("SHARE_FULL"), pagekit::XmlText(shell::UiText(QStringLiteral("TlCotaChea")))}};
    // The event's mark in the timeline: each choice named for a screen reader, in a PHP literal.
    for (const auto &[placeholder, key] :
         {std::pair{"CIRCLE_RED", "TlCirculoVermello"}, std::pair{"CIRCLE_GREEN", "TlCirculoVerde"},
          std::pair{"CIRCLE_BLUE", "TlCirculoAzul"}, std::pair{"CIRCLE_NONE", "TlSenCirculo"}})
        values.insert(QString::fromLatin1(placeholder),
                      PhpSingleQuoted(pagekit::XmlText(shell::UiText(QString::fromLatin1(key)))));
    // The placeholders are named after the form's fields, so renaming a field in the editor also
    // means changing the template.
    for (const char *name :
         {"aceptarText", "aceptarPregunta", "borrarText", "borrarPregunta", "profeText", "editDatos",
          "editTraballos", "editData", "editDescri", "editComenta", "editInicio", "editBorderColor",
          "Edit5", "Edit11", "Edit30", "Edit9", "Edit10", "Edit29", "Edit3", "recargarText", "Edit4"})
        values.insert(QString::fromLatin1(name), html(form, name));
    // These values are trimmed before being escaped, so a field holding only blanks comes out
    // empty.
    for (const char *name : {"editTitulo", "editTituloRequired", "editDescriRequired",
                             "editComentaRequired"})
        values.insert(QString::fromLatin1(name), pagekit::XmlText(text(form, name).trimmed()));
    writeTemplate(QStringLiteral(":/server/timeline/introDatos.php"),
                  site + QStringLiteral("php/introDatos.php"), values);
}

// Fills the script of the entry page. Texts from the form and from the program's language both
// arrive as complete quoted strings.
void WriteEntryScript(const formkit::Form &form, const QString &site)
{
    QString hide;
    // When times are not asked for, a line is written for each time field that hides it together
    // with its label; for horaI it is $('label[for="horaI"], #horaI').hide(); since arg replaces
    // both marks. The fields stay in the page, merely unseen. When times are wanted the
    // placeholder is left empty.
    if (!checked(form, "haiHora"))
        for (const char *field : {"horaI", "minutoI", "segundoI", "horaF", "minutoF", "segundoF"})
            hide += QStringLiteral("    $('label[for=\"%1\"], #%1').hide();\n")
                        .arg(QString::fromLatin1(field));
    writeTemplate(QStringLiteral(":/server/timeline/plexonIntroDatos.js"),
                  site + QStringLiteral("js/plexonIntroDatos.js"),
                  {{QStringLiteral("COMMENT_LINES"), commentLines()},
                   {QStringLiteral("HIDE_TIME"), hide},
                   {QStringLiteral("SiText"), quoted(form, "SiText")},
                   {QStringLiteral("NonText"), quoted(form, "NonText")},
                   {QStringLiteral("textAlert"), quoted(form, "textAlert")},
                   {QStringLiteral("Edit1"), quoted(form, "Edit1")},
                   {QStringLiteral("NUMBER_TEXT"),
                    pagekit::Quoted(shell::UiText(QStringLiteral("TlNumero")))},
                   {QStringLiteral("TITLE_TEXT"),
                    pagekit::Quoted(shell::UiText(QStringLiteral("TlPonTitulo")))},
                   {QStringLiteral("DISK_FULL"),
                    pagekit::Quoted(shell::UiText(QStringLiteral("ServidorDiscoCheo")))}});
}

// Writes the stylesheet shared by the texts of the site. Colours, sizes and fonts come from the
// form, and a decoration that is switched off becomes an empty value, so its rule simply lacks
// that declaration.
void WriteStylesheet(const formkit::Form &form, const QString &site)
{
    const QString statementFont = pagekit::StatementFont(form);
    // GeneratePages copies this font from the second memo frame into the field before anything is
    // written. Without that step the field would still hold whatever it had before.
    const QString entryFont = text(form, "chivataFontComentario");
    // Pairs each chosen font with the family name its web version gets in the stylesheet. The same
    // names are repeated in the family calls below; if the two differ, the text falls back to a
    // font installed on the reader's machine. A font added here also belongs in the CopyWebFonts
    // list in GeneratePages.
    const QList<pagekit::FontFace> faces = {
        {text(form, "TitFont"), QStringLiteral("fontTit")},
        {statementFont, QStringLiteral("fontEnun")},
        {text(form, "fonteItems"), QStringLiteral("fontItems")},
        {text(form, "FonteItems1"), QStringLiteral("fontItems1")},
        {text(form, "fonteForm"), QStringLiteral("fontForm")},
        {text(form, "fonteAutor"), QStringLiteral("fontAutor")},
        {text(form, "introTitFont"), QStringLiteral("fontIntroTit")},
        {entryFont, QStringLiteral("fontIntroCom")}};
    // The ownership texts stand inside one CSS comment at the head of the file, so none of them
    // may contain the mark that closes it.
    QStringList lines{QStringLiteral("/*")};
    lines += CommentTexts();
    lines.append(QStringLiteral("*/"));
    lines += pagekit::FontFaceRules(faces);
    const auto family = [&](const QString &font, const char *webFamily) {
        return pagekit::FontFamily(font, QString::fromLatin1(webFamily));
    };
    const QString shadow = QStringLiteral("text-shadow: 2px 2px 2px rgba(150, 150, 150, 1);");
    const QString background = text(form, "FondoPaxina");
    // One check box governs both the shadow around the entry fields and the one on their
    // placeholder text.
    const bool fieldShadow = checked(form, "TitSombra2");
    // Some values are derived. Labels are two pixels smaller than the entered data, so 14 gives
    // 12, and the picture starts 15 below the title's size, so a title of 12 gives 27. The
    // background address begins with ../img/ because CSS resolves it from the stylesheet's own
    // folder, css. The link and date lines are switched off with visibility:hidden, which keeps
    // their space in the bubble; display:none would close the gap.
    QHash<QString, QString> values{
        {QStringLiteral("F_TitFont"), family(text(form, "TitFont"), "fontTit")},
        {QStringLiteral("F_Enun"), family(statementFont, "fontEnun")},
        {QStringLiteral("F_fonteItems"), family(text(form, "fonteItems"), "fontItems")},
        {QStringLiteral("F_FonteItems1"), family(text(form, "FonteItems1"), "fontItems1")},
        {QStringLiteral("F_fonteForm"), family(text(form, "fonteForm"), "fontForm")},
        {QStringLiteral("F_fonteAutor"), family(text(form, "fonteAutor"), "fontAutor")},
        {QStringLiteral("F_introTitFont"), family(text(form, "introTitFont"), "fontIntroTit")},
        {QStringLiteral("F_Comentario"), family(entryFont, "fontIntroCom")},
        {QStringLiteral("ColorPaxina"), colour(form, "ColorPaxina")},
        {QStringLiteral("BACKGROUND"),
         background.isEmpty()
             ? QString()
             : QStringLiteral("background-image:") +
                   pagekit::MediaUrl(QStringLiteral("../img/"), background) +
                   QStringLiteral(";background-position:") + text(form, "backPositionPaxina") +
                   QStringLiteral(";background-repeat:") + text(form, "backRepeatPaxina") +
                   QLatin1Char(';')},
        {QStringLiteral("titTama"), num(form, "titTama")},
        {QStringLiteral("TitColor"), colour(form, "TitColor")},
        {QStringLiteral("TitSombra"), checked(form, "TitSombra") ? shadow : QString()},
        {QStringLiteral("TitLinea"),
         checked(form, "TitLinea") ? QStringLiteral("border-bottom-style: solid; border-bottom-width: "
                                               "1px; border-bottom-color: black;")
                              : QString()},
        {QStringLiteral("tamaEnunciado"), pagekit::StatementSize(form)},
        {QStringLiteral("upDown2"), num(form, "upDown2")},
        {QStringLiteral("LABEL_SIZE"), QString::number(number(form, "DatosFonteTama") - 2)},
        {QStringLiteral("introTitTama"), num(form, "introTitTama")},
        {QStringLiteral("introTitColor"), colour(form, "introTitColor")},
        {QStringLiteral("introTitSombra"), checked(form, "introTitSombra") ? shadow : QString()},
        {QStringLiteral("DatosFonteTama"), num(form, "DatosFonteTama")},
        {QStringLiteral("BOX_SHADOW"),
         fieldShadow ? QStringLiteral("box-shadow:2px 2px 10px 0px rgba(50, 50, 50, 0.75);")
                     : QString()},
        {QStringLiteral("PLACEHOLDER_SHADOW"),
         fieldShadow ? QStringLiteral("text-shadow: 0 1px 0 rgba(255,255,255,0.15);") : QString()},
        {QStringLiteral("DatosCor1"), colour(form, "DatosCor1")},
        {QStringLiteral("DatosCor2"), colour(form, "DatosCor2")},
        {QStringLiteral("DatosFondoCor"), colour(form, "DatosFondoCor")},
        {QStringLiteral("R"), QString::number(radius(form))},
        {QStringLiteral("CheckBox5"), weight(checked(form, "CheckBox5"))},
        {QStringLiteral("CheckBox6"), style(checked(form, "CheckBox6"))},
        {QStringLiteral("tamaItems"), num(form, "tamaItems")},
        {QStringLiteral("corTit"), colour(form, "corTit")},
        {QStringLiteral("corTit_a"), colour(form, "corTit_a")},
        {QStringLiteral("NegritaCorpo"), weight(checked(form, "NegritaCorpo"))},
        {QStringLiteral("ItalicaCorpo"), style(checked(form, "ItalicaCorpo"))},
        {QStringLiteral("tamaForm"), num(form, "tamaForm")},
        {QStringLiteral("corForm"), colour(form, "corForm")},
        {QStringLiteral("corForm2"), colour(form, "corForm2")},
        {QStringLiteral("F_fonteAutor"), family(text(form, "fonteAutor"), "fontAutor")},
        {QStringLiteral("WIKI"),
         checked(form, "ponDiscute")
             ? QStringLiteral("font-family:") + family(text(form, "fonteAutor"), "fontAutor") +
                   QStringLiteral(";margin:0.5em;text-align:right;") +
                   weight(checked(form, "CheckBox9")) + QStringLiteral("font-size:") +
                   num(form, "tamaForm2") + QStringLiteral("px;") + style(checked(form, "CheckBox10")) +
                   QStringLiteral("color:") + colour(form, "corForm2") + QLatin1Char(';')
             : QStringLiteral("visibility:hidden;")},
        {QStringLiteral("TIME"),
         checked(form, "ponData")
             ? QStringLiteral("font-family:") + family(text(form, "fonteAutor"), "fontAutor") +
                   QLatin1Char(';') + weight(checked(form, "CheckBox7")) + QStringLiteral("font-size:") +
                   num(form, "tamaForm1") + QStringLiteral("px;") + style(checked(form, "CheckBox8")) +
                   QStringLiteral("color:") + colour(form, "corForm1") + QLatin1Char(';')
             : QStringLiteral("visibility:hidden;")},
        {QStringLiteral("IMAGE_TOP"), QString::number(number(form, "tamaItems") + 15)}};
    // The template's lines go after the font rules, and the whole list is written in one go.
    lines += pagekit::TextLines(
        pagekit::FillTemplate(QStringLiteral(":/server/timeline/plexonTimeLine.css"), values));
    pagekit::WriteLines(site + QStringLiteral("css/plexonTimeLine.css"), lines);
}

// Writes the widget's own stylesheet with the bands' colours and backgrounds. Its target lies
// inside the widget's folder, so GeneratePages calls it after the widget has been copied there.
void WriteBundleStylesheet(const formkit::Form &form, const QString &site)
{
    QStringList lines{QStringLiteral("/*")};
    lines += CommentTexts();
    lines.append(QStringLiteral("*/"));
    lines += pagekit::TextLines(pagekit::FillTemplate(
        QStringLiteral(":/server/timeline/timeline-bundle.css"),
        {{QStringLiteral("cFondoHL"), colour(form, "cFondoHL")},
         {QStringLiteral("R"), QString::number(radius(form))},
         {QStringLiteral("cB0_txt1"), colour(form, "cB0_txt1")},
         {QStringLiteral("cB0_txt2"), colour(form, "cB0_txt2")},
         {QStringLiteral("BAND0"), bandBackground(form, 0)},
         {QStringLiteral("BAND1"), bandBackground(form, 1)},
         {QStringLiteral("BAND2"), bandBackground(form, 2)}}));
    pagekit::WriteLines(site + QStringLiteral("timeline/timeline_js/timeline-bundle.css"), lines);
}

// Runs the whole generation, for a preview or for publishing according to mode. The order is a
// chain of dependencies: fonts noted, folder obtained, folders made, libraries copied, widget
// patched, pages written, guards and constants added, and the finish last.
void GeneratePages(formkit::Form &form, shell::PublishMode mode)
{
    // Has to come before the files are written: WriteStylesheet and the font copying read the font
    // from this plain field and not from the frame. If either component is missing, the field
    // keeps its value.
    if (auto *frame = form.find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame2")))
        if (auto *copy = form.find<QLineEdit>(QStringLiteral("chivataFontComentario")))
            copy->setText(frame->FonteEnunciado->text());
    // An empty result means there is no folder to write to, and the generation ends without
    // touching anything further.
    const std::optional<PageFolder> folder = BeginPageGeneration(
        form, mode,
        PreviewName(QStringLiteral("timeline")));
    if (!folder)
        return;
    const QString site = folder->path();
    // The data folder's name carries a token, so no address reaches the event files unless the
    // timeline page hands it out.
    const QString data = folder->dataFolderName();
    // The same name is used for the folder and for the data file in it: a name of "abc" gives
    // plexonWorkFiles/abc/abc.xml.
    const QString work = site + QStringLiteral("plexonWorkFiles/") + data + QLatin1Char('/');
    const QString arquivos = shell::ProgramFolder + QStringLiteral("Arquivos/");
    // mkpath creates missing parents and accepts folders that already exist, so publishing again
    // over an earlier site leaves the pictures in them alone.
    for (const QString &sub :
         {QStringLiteral("img"), QStringLiteral("img/thumbs"), QStringLiteral("img/original"),
          QStringLiteral("images")})
        QDir().mkpath(work + sub);
    // The coloured circles are copied into the data folder's images, beside the data file whose
    // events can carry them as marks.
    const QString circles = arquivos + QStringLiteral("timeline/timeline_js/images/");
    for (const char *circle : {"blue-circle.png", "green-circle.png", "red-circle.png"})
        shell::CopyFileReplacing(circles + QString::fromLatin1(circle),
                                 work + QStringLiteral("images/") + QString::fromLatin1(circle));
    shell::ShowProgress(form, 20);
    // The copies and the Write calls below put their files in these folders, so they are made up
    // front.
    for (const char *sub : {"js", "css", "img", "php", "plexonFiles/ui-themes", "plexonFiles/js",
                            "plexonFiles/ui"})
        QDir().mkpath(site + QString::fromLatin1(sub));
    shell::ShowProgress(form, 34);
    // The name becomes part of a path, so it must denote one folder directly under ui-themes. An
    // empty name would copy all the themes, and one with a slash or a leading dot could lead
    // elsewhere; in those cases no theme is copied.
    const QString theme = text(form, "ListaTemas");
    if (!theme.isEmpty() && !theme.contains(QLatin1Char('/')) && !theme.startsWith(QLatin1Char('.')))
        shell::CopyFolderContents(arquivos + QStringLiteral("ui-themes/") + theme,
                                  site + QStringLiteral("plexonFiles/ui-themes"));
    shell::CopyFileReplacing(arquivos + QStringLiteral("jqGrid/ui.jqgrid.css"),
                             site + QStringLiteral("css/ui.jqgrid.css"));
    shell::CopyFileReplacing(arquivos + QStringLiteral("jqGrid/jquery.jqGrid.min.js"),
                             site + QStringLiteral("js/jquery.jqGrid.min.js"));
    // The path loses its final slash for this call. The copy has to precede the patches below,
    // which edit the site's files and leave the program's own widget as it is.
    shell::CopyFolderContents(arquivos + QStringLiteral("timeline"), site.chopped(1));
    shell::ShowProgress(form, 40);
    // The first patch makes the link in a bubble lead to the address typed in Edit35, in place of
    // one the widget would build from its wiki settings and the event's title.
    const QString bundle = site + QStringLiteral("timeline/timeline_js/timeline-bundle.js");
    // The link's address stands in a script string of the widget.
    patchLines(bundle,
               QStringLiteral("var B=this._wikiURL+this._wikiSection.replace(/\\s/g,\"_\")+\"/\"+C;"),
               QStringLiteral("var B=") + pagekit::Quoted(text(form, "Edit35")) + QLatin1Char(';'),
               false);
    // Adds a second line to the bubble's description with the part of the event's id that stands
    // before the first underscore: "u5_17" shows "u5". The display therefore depends on how the
    // ids are formed when events are stored.
    if (checked(form, "PanelAutor"))
        patchLines(bundle,
                   QStringLiteral("},fillDescription:function(A){A.innerHTML=this._description;"),
                   QStringLiteral("},fillDescription:function(A){A.innerHTML=this._description+"
                                  "\"<br>\"+this._id.split(\"_\")[0];"),
                   false);
    shell::ShowProgress(form, 50);
    const QString locale = TimelineLocale(shell::CurrentLanguageLetter());
    // Replaces the line in which the widget settles its language, so that it uses the program's
    // language and not the browser's. With "es" all three settings become "es"; the second
    // argument is merely a blank after the equals sign and does not change the meaning.
    if (!locale.isEmpty())
        patchLines(site + QStringLiteral("timeline/timeline_js/timeline-api.js"),
                   QStringLiteral("var desiredLocales = [ \"en\" ], defaultServerLocale = \"en\", "
                                  "forceLocale = null;"),
                   QStringLiteral("var desiredLocales = [ \"%1\" ], defaultServerLocale = \"%1\", "
                                  "forceLocale =%2\"%1\";")
                       .arg(locale, locale == QLatin1String("pt") ? QString() : QStringLiteral(" ")),
                   false);
    // Whatever the language, the file is stored under one fixed name, so the page that loads it
    // does not depend on the language chosen.
    shell::CopyFileReplacing(arquivos + QStringLiteral("jqGrid/i18n/") +
                                 GridLocaleFile(shell::CurrentLanguageLetter()),
                             site + QStringLiteral("js/grid.locale.js"));
    shell::ShowProgress(form, 70);
    // The copy drops the version from its name, so moving to another release changes this line and
    // not the address on the site.
    shell::CopyFileReplacing(arquivos + QStringLiteral("jquery_3/jquery-3.6.1.min.js"),
                             site + QStringLiteral("plexonFiles/js/jquery.js"));
    shell::CopyFileReplacing(arquivos + QStringLiteral("jquery-ui-1.13.2/jquery-ui.min.js"),
                             site + QStringLiteral("plexonFiles/js/jquery-ui.min.js"));
    shell::CopyFileReplacing(arquivos + QStringLiteral("jquery-ui-1.13.2/jquery-ui.min.css"),
                             site + QStringLiteral("plexonFiles/js/jquery-ui.min.css"));
    shell::ShowProgress(form, 80);
    CopyBackgroundPicture(form, site);
    LoginHandOff(form, site, LoginLink::PageFolder);
    shell::ShowProgress(form, 90);
    // The font files go beside the stylesheet. The list has to cover the same fonts as the faces
    // in WriteStylesheet; one missing here would leave a rule pointing to a font that was never
    // copied.
    pagekit::CopyWebFonts(site + QStringLiteral("css/"),
                          {text(form, "TitFont"), pagekit::StatementFont(form),
                           text(form, "fonteItems"), text(form, "introTitFont"),
                           text(form, "chivataFontComentario"), text(form, "fonteForm"),
                           text(form, "fonteAutor"), text(form, "FonteItems1")});
    shell::ShowProgress(form, 100);
    WriteIndexPage(form, site);
    WriteBundleStylesheet(form, site);
    shell::ShowProgress(form, 110);
    WriteTeacherTablePage(form, site);
    WriteTeacherScript(form, site);
    shell::ShowProgress(form, 120);
    WriteServerScript(form, site);
    shell::ShowProgress(form, 130);
    WriteStylesheet(form, site);
    shell::ShowProgress(form, 140);
    WriteEntryPage(form, site);
    WriteEntryScript(form, site);
    shell::ShowProgress(form, 160);
    // DisplayScript only composes the lines, so the writing happens here.
    pagekit::WriteLines(site + QStringLiteral("js/plexonTimeLine.js"), DisplayScript(form));
    // The events of a timeline published before stay.
    if (!QFileInfo::exists(work + data + QStringLiteral(".xml")))
        pagekit::WriteLines(work + data + QStringLiteral(".xml"),
                            {QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><data "
                                            "wiki-url=\"\" wiki-section=\"\"></data>")});
    shell::ShowProgress(form, 198);
    // The widget reads the data file by address; the event files are denied.
    WriteDataFolderGuard(site + QStringLiteral("plexonWorkFiles"), QStringLiteral("TIMELINE"), {});
    // The data file with extension xml sits in this same folder and must stay readable, which is
    // why the denial names the txt extension and does not close the whole folder.
    WriteDataFolderGuard(work, QStringLiteral("TIMELINE"), {QStringLiteral("txt")});
    // The picture folders below it get guards of their own, with no extension denied.
    WriteDataFolderGuard(work + QStringLiteral("img/original"), QStringLiteral("TIMELINE"), {});
    WriteDataFolderGuard(work + QStringLiteral("img/thumbs"), QStringLiteral("TIMELINE"), {});
    WritePlaceholderPage(site + QStringLiteral("php"), QStringLiteral("TIMELINE"));
    // QFile::rename does not overwrite an existing file. Without removing the cfg.php of an
    // earlier publication, the rename would fail and the placeholder page would remain as
    // index.php.
    QFile::remove(site + QStringLiteral("php/cfg.php"));
    QFile::rename(site + QStringLiteral("php/index.php"), site + QStringLiteral("php/cfg.php"));
    // Hands the data folder's name to the PHP side as the constant xmlName, so the scripts find
    // the folder whatever token its name carries. PhpString prepares the name for the
    // double-quoted literal around it.
    WriteSiteConstantsFile(site + QStringLiteral("php/para.php"), UsersSiteName(form),
                           QStringLiteral("TIMELINE-para php"),
                           {QStringLiteral("define(\"xmlName\",\"") + PhpString(data) +
                            QStringLiteral("\");")});
    shell::ShowProgress(form, 200);
    // Comes last, when the folder holds all its files.
    FinishPageGeneration(form, mode, *folder);
}

} // namespace server::timeline
