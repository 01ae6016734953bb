// The media strip of the package script: the segment of the package's video
// or sound that belongs to each activity.

#include "formkit/widgets.h"
#include "pagekit/page_text.h"
#include "pagekit/web_services.h"
#include "paquete_editor.h"
#include "paquete_pages.h"
#include "shell/colors.h"
#include "shell/paths.h"

#include <QUrl>

namespace packages::paquete {

namespace {

using pagekit::FieldChecked;
using pagekit::FieldText;
using pagekit::Quoted;

// "m:ss" as seconds: the whole minutes before the colon and the at most two
// characters after it; -1 for a cell that holds no such time.
int seconds(const QString &cell)
{
    // The colon splits the cell: "2:05" gives colon 1, minutes 2 and rest 5, so 125. Without a
    // colon indexOf() gives -1 and left(-1) returns the whole text, so a plain "30" would still
    // parse twice; the colon > 0 test at the end is what refuses it, and ":30" too.
    const int colon = cell.indexOf(QLatin1Char(':'));
    bool minutesOk = false, secondsOk = false;
    const int minutes = cell.left(colon).trimmed().toInt(&minutesOk);
    // Characters after the second one are not read, so "1:05.8" still counts as 65.
    const int rest = cell.mid(colon + 1, 2).trimmed().toInt(&secondsOk);
    return colon > 0 && minutesOk && secondsOk && minutes >= 0 && rest >= 0 ? minutes * 60 + rest : -1;
}

} // namespace

// The three arrays run in parallel, one entry per titled activity in the order of
// TitledActivities(), so one position gives start, end and text. An activity without a segment
// keeps its place with -1, -1 and an empty text; leaving it out would shift those after it.
QString MediaStripArrays(const TAPaqueteW &editor)
{
    const formkit::StringGrid *media = editor.TablaMedia();
    QStringList starts, ends, texts;
    for (const paquete::ActivityRow &a : editor.TitledActivities()) {
        const bool segment = !media->cell(1, a.row).trimmed().isEmpty();
        const int start = segment ? seconds(media->cell(1, a.row)) : -1;
        const int end = segment ? seconds(media->cell(2, a.row)) : -1;
        // One unreadable time voids the whole segment: both times become -1 and the text is
        // dropped.
        const bool whole = start >= 0 && end >= 0;
        starts << QString::number(whole ? start : -1);
        ends << QString::number(whole ? end : -1);
        texts << (whole ? Quoted(media->cell(3, a.row).trimmed()) : QStringLiteral("\"\""));
    }
    // The three-string arg() fills its places in one pass, so a "%1" typed in a text is not taken
    // for a place.
    return QStringLiteral("time_startYT=[%1];time_endYT=[%2];text_YT=[%3];\n")
        .arg(starts.join(QLatin1Char(',')), ends.join(QLatin1Char(',')), texts.join(QLatin1Char(',')));
}

QString MediaStripFunctions(const TAPaqueteW &editor)
{
    const int kind = pagekit::FieldIndex(editor, QStringLiteral("rtipo"));
    QString sources;
    // An empty field adds no tag. Quotes and "&" are not in the list of kept characters, so they
    // are percent-encoded and cannot end the src attribute.
    const auto source = [&](const char *field, const char *type) {
        const QString file = FieldText(editor, QLatin1String(field));
        if (!file.isEmpty())
            sources += QStringLiteral("<source src=\"%1\" type=\"%2\">")
                           .arg(QString::fromLatin1(QUrl::toPercentEncoding(shell::FileNamePart(file), "!$()*+,;=@")),
                                QLatin1String(type));
    };
    // Any kind but 1 or 2 leaves the sources empty.
    if (kind == 1) {
        source("mp4", "video/mp4");
        source("oggVideo", "video/ogg");
    } else if (kind == 2) {
        source("mp3Text", "audio/mpeg");
        source("oggText", "audio/ogg");
    }
    // Stays empty when the box is not checked, so the template's REVIEW place is filled with
    // nothing.
    QString review;
    if (FieldChecked(editor, QStringLiteral("VolverAver")))
        review = QStringLiteral(
                     "var review=$('<div id=\"p_review\">&#8630;</div>').attr(\"title\",%1);\n"
                     "$(area).append(review);\n"
                     "review.offset({top:$(area).offset().top+200,left:$(area).offset().left});\n"
                     "if(review.draggable){review.draggable();}\n"
                     "review.on(\"click touchstart\",function(){area.style.visibility=\"hidden\";$(\"#areaMedia\").show();"
                     "if(mediaKind==2){$(\"#triangle\").show();}rew_top();});\n")
                     .arg(Quoted(FieldText(editor, QStringLiteral("txtVolverVer"))));
    const auto colour = [&](const char *button) {
        const auto *b = editor.find<formkit::ColorButton>(QLatin1String(button));
        return b ? shell::ColorToHtml(b->buttonColor()) : QStringLiteral("#000000");
    };
    // The sizes pass through toInt(), so a text that is not a number comes out as 0.
    return pagekit::FillTemplate(
        QStringLiteral(":/paquete/media_strip.js"),
        {{QStringLiteral("KIND"), QString::number(kind)},
         {QStringLiteral("WIDTH"), QString::number(FieldText(editor, QStringLiteral("AnchoVideo")).toInt())},
         {QStringLiteral("HEIGHT"), QString::number(FieldText(editor, QStringLiteral("AltoVideo")).toInt())},
         {QStringLiteral("REVIEW"), review},
         {QStringLiteral("SOURCES"), pagekit::ScriptString(sources)},
         {QStringLiteral("BUTTON_COLOR"), colour("botonCor")},
         {QStringLiteral("SELECTION_COLOR"), colour("SeleccionCor")},
         {QStringLiteral("YT_API"), pagekit::ScriptString(pagekit::YouTubeApiAddress)},
         {QStringLiteral("IDYT"), Quoted(FieldText(editor, QStringLiteral("idYT")).trimmed())}});
}

} // namespace packages::paquete
