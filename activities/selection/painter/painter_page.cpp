/*
 * Publishes the painter activity: from the filled-in form it produces the HTML page, its style
 * sheet, a settings script with the zones and a game script, and copies the pictures and sounds
 * they refer to. GeneratePages tidies and checks the form, then hands pagekit a page type whose
 * callbacks are the other public functions and the two helpers checkInputs and copyMedia. The
 * writers keep no state between them: each reads the form's controls by name and fills a template
 * from the resources. They therefore agree only because sizes, file names and zone order are
 * worked out by the same rules in each place.
 */
#include "painter_page.h"

#include "activities/common/sound_button.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "pagekit/publish_target.h"
#include "pagekit/settings_header.h"
#include "painter_editor.h"
#include "shell/colors.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/escaping.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/product.h"
#include "shell/statement_frame.h"

#include <QFile>
#include <QImageReader>
#include <QPlainTextEdit>
#include <algorithm>

namespace activities::painter {

namespace {

using pagekit::BoolText;
using pagekit::FieldChecked;
using pagekit::FieldIndex;
using pagekit::FieldText;
using pagekit::LineIf;
using pagekit::PageContext;
using pagekit::QuotedAsIs;

// The same constant goes into the page type and into the body fields of the HTML page, so the two
// cannot drift apart.
const QString Marker = QStringLiteral("<!--PlexonPainter-->");

// The ":/" prefix means Qt's compiled-in resources, so the templates are not looked up on disk.
QString asset(const char *name)
{
    return QStringLiteral(":/painter/") + QLatin1String(name);
}

// name must be that of a StringGrid on the form, since the result is dereferenced at once.
const formkit::StringGrid &grid(const formkit::Form &form, const char *name)
{
    return *shell::ControlNamed<formkit::StringGrid>(form, name);
}

// Empty when no picture is chosen, which callers test before they open the file.
QString picturePath(const formkit::Form &form)
{
    return FieldText(form, QStringLiteral("LGrafico"));
}

// The name without its folder. The media copy is saved under it and the settings script points to
// it, so both must take it from here.
QString pictureName(const formkit::Form &form)
{
    return shell::FileNamePart(picturePath(form));
}

// The play button's picture in the media folder: never the name of the base
// picture, which it would replace.
QString iconName(const formkit::Form &form)
{
    // Without a picture of its own the button uses "sound.png". The comparison ignores case
    // because some file systems do: a base picture called "Sound.PNG" turns the button's name into
    // "play-sound.png".
    const QString own = shell::FileNamePart(FieldText(form, QStringLiteral("botonSonsArquivo")));
    const QString name = own.isEmpty() ? QStringLiteral("sound.png") : own;
    return name.compare(pictureName(form), Qt::CaseInsensitive) == 0
               ? QStringLiteral("play-") + name
               : name;
}

// A picture's size from its header: decoding a large photograph for it
// would cost a publication more than all its copies. A header that gives
// no size is read whole, which names an unreadable picture.
QSize pictureSize(const QString &path)
{
    QImageReader reader(path);
    // The content decides the format, not the extension, so a PNG file named .jpg still gives its
    // size.
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    return size.isValid() && !size.isEmpty() ? size : shell::LoadPicture(path).size();
}

// The working size: the canvas, the editor's surface and the copied picture.
QSize workingSize(const formkit::Form &form)
{
    if (picturePath(form).isEmpty())
        return {};
    const QSize size = pictureSize(picturePath(form));
    // The two spin values are limits, not a target. With 600 x 400, a picture of 500 x 450 is
    // fitted because one side is too long, while one of 300 x 200 keeps its size and is not
    // enlarged. copyMedia makes the same test; if the two differed, the canvas would not match the
    // copied picture.
    const int maxWidth = pagekit::SpinValue(form, "anchoIma1");
    const int maxHeight = pagekit::SpinValue(form, "altoIma1");
    return size.width() > maxWidth || size.height() > maxHeight
               ? shell::FitToBox(size, maxWidth, maxHeight)
               : size;
}

// The picture's alternative text (a memo).
QString altText(const formkit::Form &form)
{
    auto *memo = form.find<QPlainTextEdit>(QStringLiteral("TxtAlt1"));
    return memo ? memo->toPlainText() : QString();
}

// For text that stays readable in the script, such as group keys and file names: ScriptString
// escapes it before the quotes go round it.
QString quotedText(const QString &text)
{
    return QLatin1Char('"') + pagekit::ScriptString(text) + QLatin1Char('"');
}

// The Base64 alphabet has no quote or backslash, so the encoded text can be quoted without
// escaping.
QString quotedBase64(const QString &text)
{
    return QuotedAsIs(shell::EncodeBase64Text(text));
}

QString opacity(const formkit::Form &form)
{
    // The field counts tenths and is held to 0 to 10 before it becomes a decimal: 7 gives "0.7"
    // and 0 gives "0.0". Ten needs its own case, because pasted after the point it would read
    // "0.10", a tenth instead of full opacity.
    const int tenths = std::clamp(pagekit::SpinValue(form, "Transparencia"), 0, 10);
    return tenths == 10 ? QStringLiteral("1") : QStringLiteral("0.%1").arg(tenths);
}

// Row 0 of the table holds no zone and zone 0 sits in row 1. As zones are numbered without gaps,
// that one cell tells whether there are any.
bool hasZone(const formkit::Form &form)
{
    return !grid(form, "PanelPuntos").cell(0, 1).isEmpty();
}

// The results of both calls are dropped; they are made for the error they raise on a bad value.
// For a picture the header is enough if it gives a size, so this stays quick with large files.
void checkInputs(const formkit::Form &form)
{
    pagekit::ScormPassScore(form);
    // An unreadable picture stops the generation before anything is replaced.
    if (!picturePath(form).isEmpty())
        pictureSize(picturePath(form));
}

// Copies go by file name alone, without the source folder, which matches the names that
// SettingsScriptLines writes.
void copyMedia(const formkit::Form &form, const QString &mediaFolder)
{
    const formkit::StringGrid &records = grid(form, "datos");
    for (int row = 0; row < records.rowCount(); ++row) {
        if (records.cell(ColNumber, row).isEmpty())
            continue;
        // Either format may be missing from a record, so each path is tested by itself.
        for (const int column : {ColMp3, ColOgg}) {
            const QString path = records.cell(column, row);
            if (!path.isEmpty())
                shell::CopyFileReplacing(path, mediaFolder + shell::FileNamePart(path));
        }
    }
    const QString picture = picturePath(form);
    if (!picture.isEmpty()) {
        const QSize size = pictureSize(picture);
        const int maxWidth = pagekit::SpinValue(form, "anchoIma1");
        const int maxHeight = pagekit::SpinValue(form, "altoIma1");
        // A picture over the limits is first scaled into the program's Temp folder, and that
        // smaller file becomes the source; otherwise the author's file is copied as it is.
        const QString source = size.width() > maxWidth || size.height() > maxHeight
                                   ? shell::ProgramFolder + QStringLiteral("Temp/") +
                                         shell::ScaleImageToTemp(picture, maxWidth, maxHeight)
                                   : picture;
        // The target keeps the original picture's name even when the source is the scaled file,
        // because BACK_SRC in the settings script refers to that name.
        shell::CopyFileReplacing(source, mediaFolder + pictureName(form));
    }
    // SettingsScriptLines writes the play button under this same condition and with the same
    // iconName, so the picture is there whenever the page asks for it.
    if (AnyZoneSound(form))
        CopySoundButtonPicture(form, mediaFolder, iconName(form));
}

} // namespace

pagekit::PageType PageType()
{
    pagekit::PageType type;
    type.stem = QStringLiteral("PaInter");
    type.marker = Marker;
    // The learner answers by clicking the picture: no check button.
    type.traits.checkButton = [](const formkit::Form &) { return false; };
    type.traits.paintOkOnStart = false;
    type.fontFields = {QStringLiteral("FonteActividade"), QStringLiteral("FonteMensaxes"),
                       QStringLiteral("chivataFontEnunciado"), QStringLiteral("FonteAxuda")};
    type.checkInputs = checkInputs;
    type.copyItemMedia = copyMedia;
    // The first three writers have the same signature, so the compiler would not notice if two of
    // them changed places.
    pagekit::SetLineWriters(type, QStringLiteral("plexonPaInter"),
                            {PageHtmlLines, PageCssLines, SettingsScriptLines, GameScriptLines});
    return type;
}

// Returns false when the input is refused, before pagekit is called. The form itself may be
// changed here; the writers get it only as const.
bool GeneratePages(formkit::Form &form, pagekit::PublishMode mode)
{
    shell::StoreStatementFont(form);
    // The memo is rewritten only when it holds a line break, since setPlainText also clears its
    // undo history.
    if (auto *alt = form.find<QPlainTextEdit>(QStringLiteral("TxtAlt1")))
        if (alt->toPlainText().contains(QLatin1Char('\n')))
            alt->setPlainText(shell::RemoveLineBreaks(alt->toPlainText()));
    // This test has to come first: with no zones at all FirstUnclickableZone finds nothing wrong
    // and returns -1.
    if (!hasZone(form)) {
        pagekit::RefuseInput(form, shell::UiText(QStringLiteral("Clic")),
                             QStringLiteral("PanelPuntos"));
        return false;
    }
    // A zone the learner could never hit would leave the game unfinishable.
    if (const int zone = FirstUnclickableZone(form); zone >= 0) {
        // The number in brackets is the zone number as kept in "datos", counted from 0, so the
        // first zone is shown as "(0)".
        pagekit::RefuseInput(
            form, shell::UiText(QStringLiteral("MZonaPuntos")) + QStringLiteral(" (%1)").arg(zone),
            QStringLiteral("PanelPuntos"));
        return false;
    }
    return pagekit::GeneratePages(form, PageType(), mode);
}

QStringList PageHtmlLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString &page = context.pageName;
    const QSize size = workingSize(form);
    QStringList sounds = pagekit::StatementAndMessageSounds(form, page);
    const formkit::StringGrid &records = grid(form, "datos");
    // Each recorded zone gets an audio element named after its number, "audio3" for zone 3, after
    // the sounds of the statement and the messages.
    for (int row = 0; row < records.rowCount(); ++row)
        if (!records.cell(ColNumber, row).isEmpty())
            sounds +=
                pagekit::AudioElement(page, QStringLiteral("audio") + records.cell(ColNumber, row),
                                      {{records.cell(ColMp3, row), QStringLiteral("audio/mp3")},
                                       {records.cell(ColOgg, row), QStringLiteral("audio/ogg")}});
    const shell::TKMemoFrame *statement = pagekit::StatementFrame(form);
    // A statement of nothing but spaces or line breaks counts as none, and so does a form without
    // a statement frame.
    const bool statementShown =
        statement && !statement->RichEnunciado->toPlainText().trimmed().isEmpty();
    const bool above = FieldChecked(form, QStringLiteral("PosArriba"));
    // The same element goes either above or below the picture, never both, so the id "help" occurs
    // once.
    const QString help = QStringLiteral("<div id=\"help\"></div>");
    // A blank alternative text is replaced by the page title. Line breaks are removed from either,
    // so the attribute stays on one line.
    QHash<QString, QString> fields = pagekit::PageBodyFields(
        context, {.stem = QStringLiteral("PaInter"), .marker = Marker}, sounds,
        {{"W", QString::number(size.width())},
         {"H", QString::number(size.height())},
         {"ALT", pagekit::XmlText(shell::RemoveLineBreaks(altText(form).trimmed().isEmpty() ? pagekit::PageTitle(form)
                                                                                        : altText(form)))},
         {"HELP_ABOVE", LineIf(above ? help : QString())},
         {"HELP_BELOW", LineIf(above ? QString() : help)},
         {"POINTER", pagekit::KeyboardCross(size.width(), size.height())},
         {"SCOREBOARD", LineIf(pagekit::ScoreboardCanvas(form))}});
    // The statement is wrapped in its box only when there is one to show, so that no empty box
    // appears. Its text must be read from the fields before the next statement removes the plain
    // STATEMENT entry.
    fields.insert(QStringLiteral("STATEMENT_BOX"),
                  statementShown ? QStringLiteral("<div id=\"plexonEnu\">%1</div>\n")
                                       .arg(fields.value(QStringLiteral("STATEMENT")))
                                 : QString());
    fields.remove(QStringLiteral("STATEMENT"));
    return pagekit::TextLines(pagekit::FillTemplate(asset("painter_page.htm"), fields));
}

QStringList PageCssLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString r = pagekit::CornerRadiusOf(form);
    // If both buttons are down the inner shadow wins; with neither the field stays empty. The
    // leading space separates the declaration from the text before it in the template.
    QString shadow;
    if (pagekit::ButtonDown(form, "sombraIn1"))
        shadow = QStringLiteral(" box-shadow: inset 4px 4px 4px rgba(50, 50, 50, 0.5);");
    else if (pagekit::ButtonDown(form, "sombraOut1"))
        shadow = QStringLiteral(" box-shadow: 4px 4px 4px rgba(50, 50, 50, 0.5);");
    static const QStringList styles = {QStringLiteral("dashed"), QStringLiteral("dotted"),
                                       QStringLiteral("double"), QStringLiteral("groove"),
                                       QStringLiteral("none"),   QStringLiteral("ridge"),
                                       QStringLiteral("solid")};
    // Only the listed styles reach the style sheet, and the comparison is case-sensitive: " solid
    // " passes after trimming, but "Solid" or an empty field becomes "none".
    const QString border = FieldText(form, QStringLiteral("borderNormal1")).trimmed();
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonPaInter.css"),
        {{"CSS_OPENING",
          pagekit::PageCssOpening(
              form,
              {{pagekit::StatementFont(form), QStringLiteral("fontEnun")},
               {FieldText(form, QStringLiteral("FonteActividade")), QStringLiteral("fontActi")},
               {FieldText(form, QStringLiteral("FonteAxuda")), QStringLiteral("fontAxu")},
               {FieldText(form, QStringLiteral("FonteMensaxes")), QStringLiteral("fontMens")}},
              r, pagekit::StatementSize(form))},
         {"R", r},
         {"SCOREBOARD_RULE", pagekit::ScoreboardRule(form, r, QStringLiteral("\n"))},
         {"AREA_BORDER",
          pagekit::AreaBorder(form, r)},
         {"AREA_SHADOW",
          pagekit::AreaShadow(form)},
         {"W", QString::number(workingSize(form).width())},
         {"HELP_COLOR", pagekit::ButtonColor(form, QStringLiteral("corHelp"))},
         {"HELP_FAMILY", pagekit::FontFamily(FieldText(form, QStringLiteral("FonteAxuda")),
                                             QStringLiteral("fontAxu"))},
         {"HELP_SIZE", QString::number(pagekit::SpinValue(form, "fontAxu"))},
         {"HELP_BOLD", FieldChecked(form, QStringLiteral("axudaNegrilla"))
                           ? QStringLiteral(" font-weight: bold;")
                           : QString()},
         {"HELP_SHADOW", shadow},
         {"HELP_BORDER", styles.contains(border) ? border : QStringLiteral("none")},
         {"HELP_BORDER_WIDTH", QString::number(pagekit::SpinValue(form, "anchoLinea1"))},
         {"HELP_BORDER_COLOR", pagekit::ButtonColor(form, QStringLiteral("corHelp1"))},
         {"HELP_RADIUS",
          pagekit::ButtonDown(form, "esquinaCurva1")
              ? QStringLiteral(" border-radius: %1px;").arg(pagekit::SpinValue(form, "rad"))
              : QString()},
         {"CSS_CLOSING", pagekit::PageCssClosing(form)}}));
}

QStringList SettingsScriptLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const formkit::StringGrid &points = grid(form, "puntos");
    const formkit::StringGrid &records = grid(form, "datos");
    const QList<int> zones = RecordedZones(form);
    pagekit::SettingsHeader header;
    // One success is needed for each recorded zone.
    header.successesMax = int(zones.size());
    header.fonts = {
        {QStringLiteral("fMenssage"), FieldText(form, QStringLiteral("FonteMensaxes")),
         QStringLiteral("fontMens")},
        {QStringLiteral("fActi"), FieldText(form, QStringLiteral("FonteActividade")),
         QStringLiteral("fontActi")},
        {QStringLiteral("fEnun"), pagekit::StatementFont(form), QStringLiteral("fontEnun")}};

    // The points are written in two shapes: pointEntries is a flat list with the zone and group of
    // each point, polygons holds one list of corners per zone.
    QStringList pointEntries;
    QStringList polygons;
    QStringList polygon;
    int polygonZone = -1;
    for (int row = 0; row < points.rowCount(); ++row) {
        if (points.cell(0, row).isEmpty())
            continue;
        bool ok = false;
        // The zone number becomes a row index into "datos" below, so text that is no number stops
        // the publication with an error instead of passing as zone 0.
        const int zone = points.cell(2, row).toInt(&ok);
        if (!ok)
            throw formkit::Error(
                QStringLiteral("\"%1\" is not a zone number").arg(points.cell(2, row)));
        // A zone without a group key forms a group of its own under its number: zone 3 gets "3",
        // while zones 1 and 4 that share the key "a" both get "a".
        const QString group = records.cell(ColGroup, zone).isEmpty() ? QString::number(zone)
                                                                     : records.cell(ColGroup, zone);
        const int x = points.cell(0, row).toInt();
        const int y = points.cell(1, row).toInt();
        // The group is inserted last, so a percent sign in it cannot be taken for a placeholder by
        // a later arg call. A point at 120, 45 of zone 2 without a key gives ["120","45","2","2"].
        pointEntries << QStringLiteral("[\"%1\",\"%2\",\"%3\",%4]")
                            .arg(x)
                            .arg(y)
                            .arg(zone)
                            .arg(quotedText(group));
        // A change of zone number closes the polygon in progress, which works only because a
        // zone's points are in consecutive rows. With zones 0, 0, 0, 1, 1, 1 the first polygon is
        // stored on reaching the fourth row.
        if (zone != polygonZone && !polygon.isEmpty()) {
            polygons << QLatin1Char('[') + polygon.join(QLatin1Char(',')) + QLatin1Char(']');
            polygon.clear();
        }
        polygonZone = zone;
        polygon << QStringLiteral("new Point(%1,%2)").arg(x).arg(y);
    }
    // No change of zone follows the last polygon, so it is stored here.
    if (!polygon.isEmpty())
        polygons << QLatin1Char('[') + polygon.join(QLatin1Char(',')) + QLatin1Char(']');

    // These lists run in parallel: entry i of each belongs to the same zone. Every recorded row
    // must therefore add exactly one entry to each list, even an empty one, and a skipped row adds
    // to none.
    QStringList area, solved, words, helps, wrongs, wordX, wordY, colours, mp3, ogg;
    for (int row = 0; row < records.rowCount(); ++row) {
        if (records.cell(ColNumber, row).isEmpty())
            continue;
        area << quotedText(records.cell(ColGroup, row));
        solved << QStringLiteral("\"N\"");
        words << quotedBase64(records.cell(ColWord, row));
        helps << quotedBase64(records.cell(ColHelp, row));
        wrongs << quotedBase64(records.cell(ColWrong, row));
        // An empty or unreadable position becomes 0, so the script still gets a number.
        wordX << QStringLiteral("\"%1\"").arg(records.cell(ColWordX, row).toInt());
        wordY << QStringLiteral("\"%1\"").arg(records.cell(ColWordY, row).toInt());
        colours << QLatin1Char('"') +
                       shell::ColorToHtml(ZoneColourRgb(records.cell(ColColour, row))) +
                       QLatin1Char('"');
        // Only the file name is written, as the media folder goes out separately in PATH_MEDIA.
        mp3 << quotedText(shell::FileNamePart(records.cell(ColMp3, row)));
        ogg << quotedText(shell::FileNamePart(records.cell(ColOgg, row)));
    }
    const QString comma = QStringLiteral(",");
    const QString media = pagekit::MediaFolderAddress(context.pageName);
    // The address is escaped for the HTML attribute first and for the script string second, the
    // reverse of the order in which the browser undoes them. Both values go into a single arg
    // call, so a "%2F" in the address is not mistaken for the second placeholder. Without zone
    // sounds the field is empty and leaves no line behind.
    const QString imaSound =
        AnyZoneSound(form)
            ? QStringLiteral("var imaSound='<img id=\"playSound\" class=\"imaRight\" src=\"%1\" "
                             "alt=\"%2\" align=\"right\">';\n")
                  .arg(pagekit::ScriptString(pagekit::XmlText(
                           pagekit::MediaAddress(context.pageName, iconName(form)))),
                       pagekit::ScriptString(
                           pagekit::XmlText(pagekit::PageText(QStringLiteral("AltReproducir")))))
            : QString();
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonPaInterCFG.js"),
        {{"HEADER", pagekit::SettingsHeaderLines(form, header).join(QLatin1Char('\n'))},
         {"PAGE_NAME", shell::EncodeBase64Text(context.pageName)},
         {"POINTS", pointEntries.join(comma)},
         {"BACK_SRC",
          pagekit::ScriptString(pagekit::MediaAddress(context.pageName, pictureName(form)))},
         {"POLYGONS", polygons.join(comma)},
         {"AREA", area.join(comma)},
         {"SOLVED", solved.join(comma)},
         {"WORDS", words.join(comma)},
         {"HELPS", helps.join(comma)},
         {"WRONGS", wrongs.join(comma)},
         {"INIT_ERROR", pagekit::ScriptString(FieldText(form, QStringLiteral("MErro_1")))},
         {"WORD_X", wordX.join(comma)},
         {"WORD_Y", wordY.join(comma)},
         {"COLOURS", colours.join(comma)},
         {"IMA_SOUND", imaSound},
         {"PATH_MEDIA", pagekit::ScriptString(media)},
         {"MP3", mp3.join(comma)},
         {"OGG", ogg.join(comma)},
         {"WORD_COLOUR", pagekit::ButtonColor(form, QStringLiteral("corHelp2"))}}));
}

// Turns the form's options into literals in the game script. packagePath is used only for Moodle.
QStringList GameScriptLines(const PageContext &context, const QString &packagePath)
{
    const formkit::Form &form = context.form;
    const bool sound = pagekit::HasStatementSound(form);
    const bool moodle = context.mode == shell::PublishMode::Moodle;
    const QString family = pagekit::FontFamily(FieldText(form, QStringLiteral("FonteActividade")),
                                               QStringLiteral("fontActi"));
    // The parts follow the order of a CSS font value, weight, size and then family, as in "bold
    // 18px" followed by the family; another order would not be valid.
    const QString font =
        (FieldChecked(form, QStringLiteral("NegritaIma")) ? QStringLiteral("bold ") : QString()) +
        QString::number(pagekit::SpinValue(form, "fontIma")) + QStringLiteral("px ") + family;
    QStringList lines{QStringLiteral("//") + shell::CreditLine};
    // ENTER_SOUND needs both the option and a statement sound, so a ticked box without a sound
    // still gives false.
    lines += pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonPaInter.js"),
        {{"STATEMENT_SOUND", BoolText(sound)},
         {"ENTER_SOUND", BoolText(sound && FieldChecked(form, QStringLiteral("audioEnter")))},
         {"MOODLE", BoolText(moodle)},
         {"RANDOM_ORDER", BoolText(FieldIndex(form, QStringLiteral("MetodoTest")) == 1)},
         {"MARK_ZONE", BoolText(FieldChecked(form, QStringLiteral("MarcaZona")))},
         {"LINE_WIDTH", QString::number(pagekit::SpinValue(form, "anchoL2"))},
         {"DASHED", BoolText(FieldChecked(form, QStringLiteral("Dotted")))},
         {"DASH_LENGTH", QString::number(pagekit::SpinValue(form, "anchoDotted"))},
         {"SHOW_WORD", BoolText(FieldChecked(form, QStringLiteral("PanelVer")))},
         {"LABEL_FONT", pagekit::ScriptString(font)},
         {"OPACITY", opacity(form)}}));
    // The reporting script goes after the whole game script, and only in Moodle mode.
    if (moodle)
        lines += pagekit::MoodleReportScript(packagePath, context.moodleActivityId);
    return lines;
}

} // namespace activities::painter
