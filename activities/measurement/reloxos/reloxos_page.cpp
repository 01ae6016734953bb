/*
 * Turns the clock editor's form into the published web page: markup, style sheet, settings script
 * and game script. PageType hands the shared generation flow the type's traits, content tests,
 * media copier and four line writers, and GeneratePages starts that flow after storing the
 * statement font. The writers each read the form themselves and agree through shared helpers:
 * analogue and digital decide which clocks appear in markup, styles and script, AnyItemSound
 * decides the sound parts, and ItemRows fixes the item order. Page items are numbered by their
 * place in that list, so an empty row moves the later ones up.
 */
#include "reloxos_page.h"

#include "activities/common/sound_button.h"
#include "formkit/form.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "pagekit/settings_header.h"
#include "reloxos_editor.h"
#include "shell/escaping.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/product.h"

#include <QFile>

namespace activities::reloxos {

namespace {

using pagekit::BoolText;
using pagekit::FieldChecked;
using pagekit::FieldIndex;
using pagekit::FieldText;
using pagekit::LineIf;
using pagekit::PageContext;
using pagekit::Quoted;

// The type descriptor in reloxos_type.cpp repeats this text in pageMarkers, so a change here has
// to be made there too.
const QString Marker = QStringLiteral("<!--PlexonReloxos-->");

QString asset(const char *name)
{
    return QStringLiteral(":/reloxos/") + QLatin1String(name);
}

// Which clocks the page shows.
bool analogue(const formkit::Form &form)
{
    // Index 0 is analogue alone, 1 digital alone and 2 both, so only 1 switches this clock off.
    return FieldIndex(form, QStringLiteral("ReloxosOpcions")) != 1;
}
bool digital(const formkit::Form &form)
{
    const int clocks = FieldIndex(form, QStringLiteral("ReloxosOpcions"));
    // Names its two values instead of testing for "not 0": an index outside 0 to 2 then gives the
    // analogue clock alone, and at least one clock is shown whatever the index.
    return clocks == 1 || clocks == 2;
}

// The play-sound picture's file name in the media folder.
QString playPicture(const formkit::Form &form)
{
    // The media copy and the settings script both take the name from here, so the file that is
    // copied is the one the page asks for.
    const QString picture = FieldText(form, QStringLiteral("botonSonsArquivo"));
    return picture.isEmpty() ? QStringLiteral("sound.png") : shell::FileNamePart(picture);
}

// The credit, licence and contact texts as the comment lines of a script.
QStringList creditComment()
{
    // The slashes are put once before each text, so each has to stay a single line; a line break
    // inside one would leave its rest as script code.
    return {QStringLiteral("//") + shell::CreditLine, QStringLiteral("//") + shell::LicenceLine,
            QStringLiteral("//") + shell::ContactLine};
}

// The item sounds, mp3 then ogg, and the play-sound picture while some item
// has a sound.
void copyItemMedia(const formkit::Form &form, const QString &mediaFolder)
{
    // Both field functions take an item number and return a QString, so one loop serves the two
    // formats. All ten rows are visited, including rows without a text.
    for (auto field : {Mp3Field, OggField})
        for (int item = 1; item <= ItemCount; ++item) {
            const QString path = FieldText(form, field(item));
            // A row may have one format, both or none. The folder and the file name are simply
            // joined, so mediaFolder has to end with a separator.
            if (!path.isEmpty())
                shell::CopyFileReplacing(path, mediaFolder + shell::FileNamePart(path));
        }
    if (AnyItemSound(form))
        CopySoundButtonPicture(form, mediaFolder, playPicture(form));
}

// Builds the inside of a script array, one element per row and no comma after the last: rows 2 and
// 5 with hours 7 and 12 give "7,12". No rows give an empty text.
QString joined(const QList<int> &rows, const std::function<QString(int)> &element)
{
    QStringList elements;
    for (int row : rows)
        elements << element(row);
    return elements.join(QLatin1Char(','));
}

// A clock's two canvases: its background and the clock itself, named for the
// pupil in the interface language.
QString clockCanvases(const char *stem, const char *labelKey)
{
    // The ids made here, such as plexonRelBack and plexonRel, are the ones PageCssLines places and
    // stacks; a new stem needs its rules there.
    const QString canvas =
        QStringLiteral("  <canvas id=\"plexon%1\" role=\"img\" "
                       "aria-label=\"%2\" width=\"2px\" height=\"2px\"></canvas>\n");
    const QString name = QString::fromLatin1(stem);
    // Both values go into one arg call, so a percent sign followed by a digit in a translated
    // label is not taken for a placeholder.
    return canvas.arg(name + QStringLiteral("Back"),
                      pagekit::XmlText(pagekit::PageText(QStringLiteral("ReloxoFondo")))) +
           canvas.arg(name, pagekit::XmlText(pagekit::PageText(QString::fromLatin1(labelKey))));
}

} // namespace

// The shared source of item order and count. With texts in rows 1 and 4 it returns {1, 4}: row 4
// becomes the page's second item, while its fields are still read by row number 4.
QList<int> ItemRows(const formkit::Form &form)
{
    QList<int> rows;
    for (int item = 1; item <= ItemCount; ++item)
        if (!FieldText(form, TextField(item)).isEmpty())
            rows << item;
    return rows;
}

pagekit::PageType PageType()
{
    pagekit::PageType type;
    type.stem = QStringLiteral("Reloxos");
    type.marker = Marker;
    type.traits.okKeyChecks = true;
    type.traits.nextMessage = true;
    // Above the clocks' front canvases (10).
    type.traits.messageLayer = 50;
    type.traits.scormStopsAnimation = false;
    type.fontFields = {QStringLiteral("FonteActividade"), QStringLiteral("FonteMensaxes"),
                       QStringLiteral("chivataFontEnunciado")};
    type.contentField = QStringLiteral("Panel12");
    // Content and count both come from ItemRows, so times or sounds set in a row without a text do
    // not make an activity.
    type.hasContent = [](const formkit::Form &form) { return !ItemRows(form).isEmpty(); };
    type.count = [](const formkit::Form &form) { return int(ItemRows(form).size()); };
    type.copyItemMedia = copyItemMedia;
    // The writers are given in the order markup, styles, settings, game; the last also takes the
    // package path, which it needs for the Moodle report.
    pagekit::SetLineWriters(type, QStringLiteral("plexonReloxos"),
                            {PageHtmlLines, PageCssLines, SettingsScriptLines, GameScriptLines});
    return type;
}

bool GeneratePages(formkit::Form &form, shell::PublishMode mode)
{
    // Comes before the shared flow because the style and settings writers read the statement font.
    // The call below is qualified to reach the shared function and not this one again.
    shell::StoreStatementFont(form);
    return pagekit::GeneratePages(form, PageType(), mode);
}

QStringList PageHtmlLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString &page = context.pageName;
    QStringList sounds = pagekit::StatementAndMessageSounds(
        form, page,
        {QStringLiteral("audioFelicitacion"), QStringLiteral("audioTempo"),
         QStringLiteral("audioIntentos"), QStringLiteral("audioErro")});
    // Numbered by the item's place among the items, as the game plays "audio" + (item + 1).
    if (AnyItemSound(form)) {
        // Rises for each item, with or without a sound, so that the numbers keep matching the item
        // arrays in the settings script. With texts in rows 2 and 5, row 5's sound is audio2.
        int position = 0;
        for (int row : ItemRows(form)) {
            ++position;
            sounds += pagekit::AudioElement(
                page, QStringLiteral("audio%1").arg(position),
                {{shell::FileNamePart(FieldText(form, Mp3Field(row))), QStringLiteral("audio/mp3")},
                 {shell::FileNamePart(FieldText(form, OggField(row))),
                  QStringLiteral("audio/ogg")}});
        }
    }
    // A clock that is not shown puts an empty text in its place, leaving no canvas for it in the
    // page.
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("reloxos_page.htm"),
        pagekit::PageBodyFields(
            context, {.stem = QStringLiteral("Reloxos"), .marker = Marker, .licenceLines = true},
            sounds,
            {{"ANALOGUE", analogue(form) ? clockCanvases("Rel", "ReloxoAnaloxico") : QString()},
             {"DIGITAL", digital(form) ? clockCanvases("Dig", "ReloxoDixital") : QString()},
             {"SCOREBOARD", LineIf(pagekit::ScoreboardCanvas(form, QStringLiteral("  ")))}})));
}

QStringList PageCssLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString r = pagekit::CornerRadiusOf(form);
    // Ends the rule whose selector and opening brace stand before it, so the two parts have to be
    // joined in that order. Each background gets layer 1 and its clock layer 10, both at the same
    // left offset, so the clock is drawn over its background.
    const QString placed =
        QStringLiteral("position: absolute; visibility:visible;top:0; left:%1px;}\n");
    // Rules for a clock or the play picture are written under the same tests as the elements they
    // style. The imaLeft class belongs to the picture built in SettingsScriptLines. The area is 56
    // pixels higher than the clock size: a size of 300 gives 356.
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonReloxos.css"),
        {{"CSS_OPENING",
          pagekit::PageCssOpening(
              form,
              {{pagekit::StatementFont(form), QStringLiteral("fontEnun")},
               {FieldText(form, QStringLiteral("FonteActividade")), QStringLiteral("fontActi")},
               {FieldText(form, QStringLiteral("FonteMensaxes")), QStringLiteral("fontMens")}},
              r, pagekit::StatementSize(form))},
         {"RADII", QStringLiteral("-webkit-border-radius: %1px;-khtml-border-radius: "
                                  "%1px;border-radius: %1px;")
                       .arg(r)},
         {"SCOREBOARD_RULE", pagekit::ScoreboardRule(form, r, QStringLiteral(" \n"))},
         {"AREA_HEIGHT", QString::number(pagekit::SpinValue(form, "radio") + 56)},
         {"AREA_BORDER", LineIf(FieldChecked(form, QStringLiteral("haiBorde"))
                                    ? QStringLiteral("border-style: solid; border-width: 1px; ") +
                                          pagekit::BorderRadii(r)
                                    : QString())},
         {"AREA_SHADOW",
          LineIf(pagekit::AreaShadow(form))},
         {"CLOSING", pagekit::PageCssClosing(form)},
         {"ANALOGUE_RULES", analogue(form)
                                ? QStringLiteral("#plexonRelBack{z-index: 1; ") + placed.arg(5) +
                                      QStringLiteral("#plexonRel{z-index: 10; ") + placed.arg(5)
                                : QString()},
         {"DIGITAL_RULES", digital(form)
                               ? QStringLiteral("#plexonDigBack{z-index: 1; ") + placed.arg(355) +
                                     QStringLiteral("#plexonDig{z-index: 10; ") + placed.arg(355)
                               : QString()},
         {"ACTIVITY_FONT", pagekit::FontFamily(FieldText(form, QStringLiteral("FonteActividade")),
                                               QStringLiteral("fontActi"))},
         {"TEXT_COLOUR", pagekit::ButtonColor(form, QStringLiteral("corHoras"))},
         {"TEXT_SIZE", QString::number(pagekit::SpinValue(form, "tamaTexto"))},
         {"PLAY_RULE",
          LineIf(AnyItemSound(form) ? QStringLiteral(".imaLeft{margin-bottom:5px;margin-right:5px; "
                                                     "cursor: pointer; float: left;}")
                                    : QString())}}));
}

QStringList SettingsScriptLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    // Read once and used for every item array below, so the same index means the same item in
    // texts, hours, minutes and sounds.
    const QList<int> rows = ItemRows(form);
    pagekit::SettingsHeader header;
    header.successesMax = int(rows.size());
    // The last name of each entry is the font alias that PageCssLines also passes to the style
    // sheet; renaming one means renaming both.
    header.fonts = {
        {QStringLiteral("fMenssage"), FieldText(form, QStringLiteral("FonteMensaxes")),
         QStringLiteral("fontMens")},
        {QStringLiteral("fActi"), FieldText(form, QStringLiteral("FonteActividade")),
         QStringLiteral("fontActi")},
        {QStringLiteral("fEnun"), pagekit::StatementFont(form), QStringLiteral("fontEnun")}};
    const QString page = context.pageName;
    auto soundAddress = [&form, &page](const QString &field) {
        const QString path = FieldText(form, field);
        // A missing sound still yields an element, an empty script string, since leaving it out
        // would shift the later sounds to the wrong items.
        return path.isEmpty() ? QStringLiteral("\"\"")
                              : Quoted(pagekit::MediaAddress(page, shell::FileNamePart(path)));
    };
    QString playImage;
    // Without item sounds the variable is not written at all; GameScriptLines sets ITEM_SOUNDS by
    // the same test, so the two must change together.
    if (AnyItemSound(form)) {
        // An HTML text in single quotes, its attribute values escaped for HTML.
        const QString img =
            QStringLiteral("<img id=\"playSound\" class=\"imaLeft\" src=\"%1\" alt=\"%2\"  "
                           "align=\"right\">")
                .arg(pagekit::XmlText(pagekit::MediaAddress(page, playPicture(form))),
                     pagekit::XmlText(pagekit::PageText(QStringLiteral("AltReproducir"))));
        // Script escaping comes last and covers the whole element, whose attribute values are
        // already escaped for HTML; the layers follow the reverse of the order in which the
        // browser undoes them.
        playImage = QStringLiteral("var imaSound='%1';").arg(pagekit::ScriptString(img));
    }
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonReloxosCFG.js"),
        {{"HEADER", pagekit::SettingsHeaderLines(form, header).join(QLatin1Char('\n'))},
         {"NEXT_TEXT", pagekit::ScriptString(FieldText(form, QStringLiteral("TextoSeguinte")))},
         {"WORDS_GAME", shell::EncodeBase64Text(page)},
         {"ORDER", joined(rows, [](int) { return QStringLiteral("-1"); })},
         {"DIAMETER", QString::number(pagekit::SpinValue(form, "radio"))},
         {"MINUTES", joined(rows,
                            [&form](int row) {
                                // The text behind qPrintable lives until the end of this full
                                // expression, long enough for the call but not to be kept. Numbers
                                // get no leading zero: five minutes past is 5, not 05.
                                return QString::number(
                                    pagekit::SpinValue(form, qPrintable(MinuteStepper(row))));
                            })},
         {"TEXTS",
          joined(rows, [&form](int row) { return Quoted(FieldText(form, TextField(row))); })},
         {"HOURS", joined(rows,
                          [&form](int row) {
                              // The hour stays on the 24-hour scale of the stepper, 0 to 23; the
                              // haiAM choice reaches the page separately, as a flag of the game
                              // script.
                              return QString::number(
                                  pagekit::SpinValue(form, qPrintable(HourStepper(row))));
                          })},
         {"MINUTE_HAND", pagekit::ButtonColor(form, QStringLiteral("horaCor"))},
         {"HOUR_HAND", pagekit::ButtonColor(form, QStringLiteral("minCor"))},
         {"MP3", joined(rows, [&](int row) { return soundAddress(Mp3Field(row)); })},
         {"OGG", joined(rows, [&](int row) { return soundAddress(OggField(row)); })},
         {"PLAY_IMAGE", LineIf(playImage)}}));
}

QStringList GameScriptLines(const PageContext &context, const QString &packagePath)
{
    const formkit::Form &form = context.form;
    const bool sound = pagekit::HasStatementSound(form);
    const bool moodle = context.mode == shell::PublishMode::Moodle;
    QStringList lines = creditComment();
    // The choices become true or false words in the script. ENTER_SOUND needs both a statement
    // sound and its check box, so a box left checked after the sound was removed has no effect.
    lines += pagekit::TextLines(pagekit::FillTemplate(
        asset("reloxos_game.js"),
        {{"ANALOGUE", BoolText(analogue(form))},
         {"DIGITAL", BoolText(digital(form))},
         {"AM_PM", BoolText(FieldChecked(form, QStringLiteral("haiAM")))},
         {"NEXT_MESSAGE", BoolText(FieldChecked(form, QStringLiteral("BotonSeg")))},
         {"ITEM_SOUNDS", BoolText(AnyItemSound(form))},
         {"SOLUTION", BoolText(FieldIndex(form, QStringLiteral("PanelOpcionTempo")) == 2)},
         {"START_BUTTON", BoolText(FieldChecked(form, QStringLiteral("EComenzar")))},
         {"STATEMENT_SOUND", BoolText(sound)},
         {"ENTER_SOUND", BoolText(sound && FieldChecked(form, QStringLiteral("audioEnter")))},
         {"MOODLE", BoolText(moodle)}}));
    // Drawing code is added only for the clocks shown, by the same functions that fill the
    // ANALOGUE and DIGITAL flags above. NUMERALS passes the list index as it is, while ROMAN is
    // true for every tiposNum index but 0.
    if (analogue(form))
        lines += pagekit::TextLines(pagekit::FillTemplate(
            asset("reloxos_analogue.js"),
            {{"FACE", BoolText(FieldChecked(form, QStringLiteral("porOllosAna")))},
             {"NUMERALS", QString::number(FieldIndex(form, QStringLiteral("queNum")))},
             {"ROMAN", BoolText(FieldIndex(form, QStringLiteral("tiposNum")) != 0)}}));
    if (digital(form))
        lines += pagekit::TextLines(pagekit::FillTemplate(
            asset("reloxos_digital.js"),
            {{"FACE", BoolText(FieldChecked(form, QStringLiteral("porOllosDix")))}}));
    // The package path and the activity id are used only here, so other publishing modes do not
    // depend on them.
    if (moodle)
        lines += pagekit::MoodleReportScript(packagePath, context.moodleActivityId);
    return lines;
}

} // namespace activities::reloxos
