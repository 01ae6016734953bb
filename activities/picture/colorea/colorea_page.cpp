/*
 * Generates the web page of a colouring from the editor's form: the line art as a media file, the
 * HTML, the style sheet, and a settings and a game script. GeneratePages hands the page kit a
 * PageType, whose callbacks check the input, write the line art and produce the lines of each file
 * by filling templates from the resources. The writers keep no state between them; they agree
 * because each reads the same form fields through the same helpers. The one result passed on
 * through the disk is the line art, which the settings script embeds.
 */
#include "colorea_page.h"

#include "colorea_editor.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "pagekit/settings_header.h"
#include "shell/colors.h"
#include "shell/editor_form.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/product.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace activities::colorea {

namespace {

using pagekit::BoolText;
using pagekit::FieldChecked;
using pagekit::FieldIndex;
using pagekit::FieldText;
using pagekit::LineIf;
using pagekit::PageContext;
using pagekit::Quoted;

// Both the page type and the page body take the marker from here, so the two cannot differ.
const QString Marker = QStringLiteral("<!--PlexonColorea-->");

// Line art is written at full quality: the noise a lower one leaves beside
// the lines is what the page's fill tolerance and its exact-colour check of
// the solution points would have to live with.
constexpr int LineArtQuality = 100;

// Indexed by palette entry, so the order has to follow the rows of the palette grid: entry 3 takes
// its text from tlenda04.
const char *const legendEdits[PaletteSize] = {"tlenda01", "tlenda02", "tlenda03", "tlenda04",
                                              "tlenda05", "tlenda06", "tlenda07", "tlenda08",
                                              "tlenda09", "tlenda10"};

QString asset(const char *name)
{
    return QStringLiteral(":/colorea/") + QLatin1String(name);
}

// A colouring with a solution to check (item 1), not a free one.
bool withSolution(const formkit::Form &form)
{
    return FieldIndex(form, QStringLiteral("groupColorea")) == 1;
}

QString picturePath(const formkit::Form &form)
{
    return FieldText(form, QStringLiteral("LGrafico"));
}

// The line art's name in the media folder: the author's file name.
QString mediaName(const formkit::Form &form)
{
    // The writer, the MIME type and the read-back in SettingsScriptLines all go through this name;
    // a change in one place alone would leave the settings script without its picture.
    return shell::FileNamePart(picturePath(form));
}

// "#rrggbb" of a library colour value.
QString htmlColour(int colorValue)
{
    // Swatch rules, palette and solution points all get their colours here, so equal colours are
    // also equal as text. FillColor comes out as "#ccccff".
    return shell::ColorToHtml(shell::ColorToRgb(colorValue)).toLower();
}

void checkInputs(const formkit::Form &form)
{
    // Both calls are made for their checks alone and their results are dropped. LineArtOf throws
    // formkit::Error through PictureAsUsed when the picture cannot be read; a form without a
    // picture passes.
    pagekit::ScormPassScore(form);
    // An unreadable picture stops the generation before anything is replaced.
    if (!picturePath(form).isEmpty())
        LineArtOf(form);
}

void writeLineArt(const formkit::Form &form, const QString &mediaFolder)
{
    if (picturePath(form).isEmpty())
        return;
    const QImage art = LineArtOf(form);
    const QString target = mediaFolder + mediaName(form);
    // The suffix of the author's file name picks the format, in lower case so that "CASA.PNG" is
    // written as png. Where that format cannot be written, the file keeps its name but holds JPEG
    // data, the type mimeType falls back to.
    const QByteArray suffix = QFileInfo(target).suffix().toLower().toLatin1();
    if (!shell::SavePicture(art, target, shell::CanWritePictureFormat(suffix) ? suffix : "jpg",
                            LineArtQuality))
        throw formkit::Error(shell::UiText(QStringLiteral("MErroGravar")) + QLatin1Char(' ') +
                             target);
}

// The MIME type of the line art for its data address.
QString mimeType(const QString &file)
{
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return QStringLiteral("image/png");
    if (suffix == QLatin1String("gif"))
        return QStringLiteral("image/gif");
    if (suffix == QLatin1String("bmp"))
        return QStringLiteral("image/bmp");
    return QStringLiteral("image/jpeg");
}

// The solution points, only in a colouring with a solution.
QString solutionLines(const formkit::Form &form)
{
    // Fill records left in the grid of a free colouring are ignored here, so they do not reach the
    // page.
    const QList<FillRecord> records = withSolution(form) ? Records(form) : QList<FillRecord>();
    // The four arrays are declared even when there is nothing to put in them, so the names exist
    // in the script either way.
    if (records.isEmpty())
        return QStringLiteral("var c=[]; var x=[]; var y=[]; var t=[];");
    QStringList colours, xs, ys, labels;
    for (const FillRecord &record : records) {
        // The colour itself is written, not the entry number, so the points do not depend on how
        // the palette is numbered on the page. The four lists grow together: position i in each of
        // them belongs to the same record.
        colours << Quoted(htmlColour(PaletteColorOf(form, record.entry)));
        xs << Quoted(QString::number(record.x));
        ys << Quoted(QString::number(record.y));
        labels << Quoted(record.label);
    }
    // All four lists go into a single arg() call, which replaces the places in one pass. With
    // chained calls a label containing "%1" would be taken for a place to fill.
    return QStringLiteral("var c=[%1];\nvar x=[%2];\nvar y=[%3];\nvar t=[%4];")
        .arg(colours.join(QLatin1Char(',')), xs.join(QLatin1Char(',')), ys.join(QLatin1Char(',')),
             labels.join(QLatin1Char(',')));
}

QString okButton(const formkit::Form &form)
{
    // PageCssLines writes the rule for buttonOk under the same condition; the two have to change
    // together.
    return withSolution(form) ? QStringLiteral("<div id=\"buttonOk\"><canvas id=\"buttonOkCanvas\" "
                                               "width=\"70\" height=\"70\"></canvas></div>")
                              : QString();
}

} // namespace

// The fill records hold points in pixels of the picture as used, so the art must have that same
// size and threshold; at another scale a point could land on a line or in a neighbouring area.
// Each call reads and converts the picture anew.
QImage LineArtOf(const formkit::Form &form)
{
    return LineArt(PictureAsUsed(picturePath(form), pagekit::SpinValue(form, "anchoIma1"),
                                 pagekit::SpinValue(form, "altoIma1")),
                   Threshold(form));
}

pagekit::PageType PageType(const formkit::Form &form)
{
    pagekit::PageType type;
    type.stem = QStringLiteral("Colorea");
    type.marker = Marker;
    // This trait takes the function itself, to be asked later with a form, while the next one
    // takes the answer for the present form.
    type.traits.checkButton = withSolution;
    type.traits.paintOkOnStart = withSolution(form);
    type.traits.okKeyChecks = true;
    type.fontFields = {QStringLiteral("FonteActividade"), QStringLiteral("FonteMensaxes"),
                       QStringLiteral("chivataFontEnunciado"), QStringLiteral("FonteLenda")};
    type.contentField = QStringLiteral("PanelPaso1");
    // The lambda works on the form it is given and captures nothing, so the returned type does not
    // hang on to the form passed in here.
    type.hasContent = [](const formkit::Form &editor) { return !picturePath(editor).isEmpty(); };
    type.checkInputs = checkInputs;
    // The line art has to be on disk before SettingsScriptLines runs, because that function opens
    // the file to embed it.
    type.copyItemMedia = writeLineArt;
    type.mediaStep = pagekit::MediaStep::AfterLibraries;
    pagekit::SetLineWriters(type, QStringLiteral("plexonColorea"),
                            {PageHtmlLines, PageCssLines, SettingsScriptLines, GameScriptLines});
    return type;
}

bool GeneratePages(formkit::Form &form, shell::PublishMode mode)
{
    // Has to come before the generation, whose writers ask for the statement font several times.
    shell::StoreStatementFont(form);
    return pagekit::GeneratePages(form, PageType(form), mode);
}

QStringList PageHtmlLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString &page = context.pageName;
    QString swatches;
    // Swatches are numbered without gaps, not by palette entry: with entries 0, 3 and 7 in use the
    // ids are c0, c1 and c2. PageCssLines and the palette in SettingsScriptLines walk the same
    // list in the same order, so number k means the same colour in all three. Skipping an entry in
    // only one of them would shift the rest.
    int k = 0;
    for (const int entry : EntriesInUse(form)) {
        // The legend text goes in last, so a percent sign typed by the author is not read as a
        // place to fill.
        swatches += QStringLiteral("<li><span class=\"bColor\" id=\"c%1\"></span><p id=\"p%1\">%2</p></li>\n")
                        .arg(k)
                        .arg(pagekit::XmlText(FieldText(form, QString::fromLatin1(legendEdits[entry]))));
        ++k;
    }
    // A browser loads a web font only once some text uses it. This blank element uses fontActi,
    // the family GameScriptLines names for the labels, and is needed only when labels are shown
    // and their font is a web font.
    const QString fontLoader =
        FieldChecked(form, QStringLiteral("CheckLenda")) &&
                pagekit::IsWebFont(FieldText(form, QStringLiteral("FonteActividade")))
            ? QStringLiteral("<div style=\"font-family:fontActi\"> </div>")
            : QString();
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("colorea_page.htm"),
        pagekit::PageBodyFields(
            context, {.stem = QStringLiteral("Colorea"), .marker = Marker},
            pagekit::StatementAndMessageSounds(form, page),
            {{"W", QString::number(pagekit::SpinValue(form, "anchoIma1"))},
             {"H", QString::number(pagekit::SpinValue(form, "altoIma1"))},
             {"POINTER", pagekit::KeyboardCross(pagekit::SpinValue(form, "anchoIma1"),
                                                pagekit::SpinValue(form, "altoIma1"))},
             {"SWATCHES", swatches},
             {"SCOREBOARD", LineIf(pagekit::ScoreboardCanvas(form, QStringLiteral("  ")))},
             {"OK_BUTTON", LineIf(okButton(form))},
             {"FONT_LOADER", LineIf(fontLoader)}})));
}

QStringList PageCssLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString r = pagekit::CornerRadiusOf(form);
    const QString background = pagekit::ButtonColor(form, QStringLiteral("FondoMostra"));
    QString swatchRules;
    // Counts like the swatch ids in PageHtmlLines, so rule #ck meets its own list item.
    int k = 0;
    for (const int entry : EntriesInUse(form)) {
        const QString colour = htmlColour(PaletteColorOf(form, entry));
        // If both gradient buttons were down, the linear one would win. It runs from the entry's
        // colour to the background, the radial one from the background at the centre out to the
        // colour; hovering swaps the two ends. With neither, the swatch is plain and has no hover
        // rule.
        if (pagekit::ButtonDown(form, "Ima_degradadoLineal"))
            swatchRules += QStringLiteral("#c%1{background: linear-gradient(%2,%3);}\n"
                                          "#c%1:hover{background: linear-gradient(%3,%2);}\n")
                               .arg(k)
                               .arg(colour, background);
        else if (pagekit::ButtonDown(form, "Ima_degradadoRadial"))
            swatchRules +=
                QStringLiteral("#c%1{background: radial-gradient(ellipse at center,%2,%3);}\n"
                               "#c%1:hover{background: radial-gradient(ellipse at center,%3,%2);}\n")
                    .arg(k)
                    .arg(background, colour);
        else
            swatchRules += QStringLiteral("#c%1{background: %2;}\n").arg(k).arg(colour);
        ++k;
    }
    const QString okRule =
        withSolution(form)
            ? QStringLiteral("#buttonOk{ position: absolute; height: 70px; width: 70px; bottom: 0px; "
                             "cursor: pointer;border-style: solid; border-width: 1px;") +
                  pagekit::BorderRadii(r) + pagekit::BoxShadow + QStringLiteral("}\n")
            : QString();
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonColorea.css"),
        {{"CSS_OPENING",
          pagekit::PageCssOpening(
              form,
              {{pagekit::StatementFont(form), QStringLiteral("fontEnun")},
               {FieldText(form, QStringLiteral("FonteActividade")), QStringLiteral("fontActi")},
               {FieldText(form, QStringLiteral("FonteMensaxes")), QStringLiteral("fontMens")},
               {FieldText(form, QStringLiteral("FonteLenda")), QStringLiteral("fontLen")}},
              r, pagekit::StatementSize(form))},
         {"OK_RULE", okRule},
         {"SCOREBOARD_RULE", pagekit::ScoreboardRule(form, r, QStringLiteral("\n"))},
         {"AREA_BORDER", FieldChecked(form, QStringLiteral("haiBorde"))
                             ? QStringLiteral("border-style: solid; border-width: 1px;") +
                                   pagekit::BorderRadii(r)
                             : QString()},
         {"AREA_SHADOW",
          pagekit::AreaShadow(form)},
         {"R", r},
         {"TEXT_COLOR", pagekit::ButtonColor(form, QStringLiteral("FonteMostra"))},
         {"LEGEND_SIZE", QString::number(pagekit::SpinValue(form, "tamaTexto"))},
         {"LEGEND_WIDTH", QString::number(pagekit::SpinValue(form, "anchoLenda"))},
         {"LEGEND_FAMILY", pagekit::FontFamily(FieldText(form, QStringLiteral("FonteLenda")),
                                               QStringLiteral("fontLen"))},
         {"LEGEND_COLOR", pagekit::ButtonColor(form, QStringLiteral("corFonteLenda"))},
         {"SWATCH_RULES", swatchRules},
         {"CSS_CLOSING", pagekit::PageCssClosing(form)}}));
}

QStringList SettingsScriptLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    pagekit::SettingsHeader header;
    // One right check ends a colouring with a solution; a free one has
    // nothing to reach.
    header.successesMax = withSolution(form) ? 1 : 0;
    header.scoring = pagekit::SettingsHeader::Scoring::Once;
    header.generalError = false;
    header.timeBonus = 0;
    header.fonts = {
        {QStringLiteral("fMenssage"), FieldText(form, QStringLiteral("FonteMensaxes")),
         QStringLiteral("fontMens")},
        {QStringLiteral("fActi"), FieldText(form, QStringLiteral("FonteActividade")),
         QStringLiteral("fontActi")},
        {QStringLiteral("fEnun"), pagekit::StatementFont(form), QStringLiteral("fontEnun")}};
    // The position in this list is the number of the swatch, so unused entries are left out here
    // as well.
    QStringList palette;
    for (const int entry : EntriesInUse(form))
        palette << Quoted(htmlColour(PaletteColorOf(form, entry)));
    // The line art as a data address, read back from the media folder the
    // generation wrote it into.
    QString lineArt;
    // Stays empty without a picture, and also when the file cannot be opened; no error is raised
    // here.
    if (!picturePath(form).isEmpty()) {
        // The path is put together as plain text, so context.folder has to end with a separator.
        // Base64 makes four characters of every three bytes: a line art of 30000 bytes adds 40000
        // characters to the script.
        QFile file(context.folder + QStringLiteral("../media/") + mediaName(form));
        if (file.open(QIODevice::ReadOnly))
            lineArt = QStringLiteral("data:") + mimeType(mediaName(form)) +
                      QStringLiteral(";base64,") + QString::fromLatin1(file.readAll().toBase64());
    }
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonColoreaCFG.js"),
        {{"HEADER", pagekit::SettingsHeaderLines(form, header).join(QLatin1Char('\n'))},
         {"SOLUTION", solutionLines(form)},
         {"PALETTE", palette.join(QLatin1Char(','))},
         {"LINE_ART", lineArt}}));
}

QStringList GameScriptLines(const PageContext &context, const QString &packagePath)
{
    const formkit::Form &form = context.form;
    const bool sound = pagekit::HasStatementSound(form);
    const bool moodle = context.mode == shell::PublishMode::Moodle;
    // The credit line sits behind a script comment mark, so it must stay a single line.
    QStringList lines{QStringLiteral("//") + shell::CreditLine};
    lines += pagekit::TextLines(pagekit::FillTemplate(
        asset("colorea_game.js"),
        {{"SHOW_LABELS", BoolText(FieldChecked(form, QStringLiteral("CheckLenda")))},
         {"LABEL_SIZE", QString::number(pagekit::SpinValue(form, "tamaTextoEnIma"))},
         {"LABEL_FAMILY",
          pagekit::ScriptString(pagekit::FontFamily(FieldText(form, QStringLiteral("FonteActividade")),
                                                    QStringLiteral("fontActi")))},
         {"START_BUTTON", BoolText(FieldChecked(form, QStringLiteral("EComenzar")))},
         {"STATEMENT_SOUND", BoolText(sound)},
         {"ENTER_SOUND", BoolText(sound && FieldChecked(form, QStringLiteral("audioEnter")))},
         {"SOLUTION_ON_TIME", BoolText(FieldIndex(form, QStringLiteral("PanelOpcionTempo")) == 2)},
         {"MOODLE", BoolText(moodle)}}));
    // The pieces are joined into one script in this order: the game, the time and attempts code,
    // then the Moodle report. packagePath is used only for that last piece, so in other modes it
    // has no effect.
    lines += pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/pagekit/time_attempts.js")));
    if (moodle)
        lines += pagekit::MoodleReportScript(packagePath, context.moodleActivityId);
    return lines;
}

} // namespace activities::colorea
