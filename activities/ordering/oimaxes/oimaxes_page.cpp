/*
 * Turns the editor's form into the parts of a web activity: page, style sheet, settings script and
 * game script. PageType hands the shared generation flow a set of hooks and the four writers, and
 * each writer fills a template from the form's controls. They share no state except the form, so
 * agreement between the outputs rests on using the same names: the font aliases in the style sheet
 * are the ones listed in the settings, and PictureRows fixes both the number and the order of the
 * pictures for each part that needs them.
 */
#include "oimaxes_page.h"

#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "oimaxes_editor.h"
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

#include <QImageReader>
#include <QSpinBox>

namespace activities::oimaxes {

namespace {

using pagekit::BoolText;
using pagekit::FieldChecked;
using pagekit::FieldText;
using pagekit::LineIf;
using pagekit::PageContext;
using pagekit::QuotedAsIs;

// The same text is listed under pageMarkers in the type's registration, so the two have to change
// together.
const QString Marker = QStringLiteral("<!--PlexonOImaxes-->");

QString asset(const char *name)
{
    return QStringLiteral(":/oimaxes/") + QLatin1String(name);
}

// A missing grid or a row past its end reads as empty text. Negative rows are not checked for; the
// callers pass rows from PictureRows, which start at 1.
QString cell(const formkit::Form &form, int column, int row)
{
    auto *grid = form.find<formkit::StringGrid>(QStringLiteral("PanelFrases"));
    return grid && row < grid->rowCount() ? grid->cell(column, row) : QString();
}

void progress(const formkit::Form &form, int n)
{
    // The generation hands over the editor itself, whose progress display
    // advances with the pictures.
    auto &editor = const_cast<formkit::Form &>(form);
    // A form without both progress controls is published all the same, only without showing its
    // advance.
    if (editor.find<QWidget>(QStringLiteral("Progreso")) &&
        editor.find<QWidget>(QStringLiteral("labelProgreso")))
        shell::ShowProgress(editor, n);
}

// Every picture shrunk into the box under its own file name; the picture
// dialog gave pictures of one name from different places names of their own.
void copyItemMedia(const formkit::Form &form, const QString &mediaFolder)
{
    const int width = pagekit::SpinValue(form, "anchoIma");
    const int height = pagekit::SpinValue(form, "altoIma");
    const QList<int> rows = PictureRows(form);
    QList<shell::PictureFit> pictures;
    for (const int row : rows) {
        const QString picture = cell(form, ColPicture, row);
        // The target keeps only the file name, so two rows with the same name would share one file
        // in the media folder.
        pictures.append({picture, mediaFolder + shell::FileNamePart(picture), width, height});
    }
    // All pictures are passed in one call, after the list is complete; progress therefore moves
    // only when the whole batch is done.
    shell::FitPicturesInto(pictures);
    for (const int row : rows)
        progress(form, 20 + 5 * row);
}

// What would stop the generation half-way is refused before anything is
// written or replaced: a SCORM score that is no whole number, a picture that
// is missing or no picture at all.
void checkInputs(const formkit::Form &form)
{
    // Called for its exception alone; the score itself is not used here.
    pagekit::ScormPassScore(form);
    for (const int row : PictureRows(form)) {
        const QString picture = cell(form, ColPicture, row);
        QImageReader reader(picture);
        // The format is taken from the file's content and not from its extension, so a PNG picture
        // named as a JPG is accepted. A file that cannot be opened fails canRead too, so missing
        // and damaged pictures end in the same message.
        reader.setDecideFormatFromContent(true);
        if (!reader.canRead())
            throw formkit::Error(shell::UiText(QStringLiteral("MErroImaxe")) + QLatin1Char('\n') +
                                 picture);
    }
}

} // namespace

// Builds a fresh description at each call. Its lambdas capture nothing and read the form they are
// given, so they see the controls as they stand when the flow calls them.
pagekit::PageType PageType()
{
    pagekit::PageType type;
    type.stem = QStringLiteral("OIma");
    type.previewPrefix = QStringLiteral("inOImaxes");
    type.marker = Marker;
    type.traits.okKeyChecks = true;
    type.traits.scormStopsAnimation = false;
    // The game cell's background and text share one colour. The border takes the text colour when
    // the shadow box is ticked, and otherwise blends into the background.
    type.traits.colourExtra = [](const formkit::Form &form) {
        return QStringLiteral("\n  $(\".bGame\").css({\"backgroundColor\": colorBack, \"color\": "
                              "colorBack, \"borderColor\": %1});")
            .arg(FieldChecked(form, QStringLiteral("SombraIma")) ? QStringLiteral("colorText")
                                                                 : QStringLiteral("colorBack"));
    };
    type.fontFields = {QStringLiteral("chivataFontEnunciado"), QStringLiteral("FonteActividade"),
                       QStringLiteral("FonteMensaxes")};
    type.contentField = QStringLiteral("PanelFrases");
    type.hasContent = [](const formkit::Form &form) { return !PictureRows(form).isEmpty(); };
    type.checkInputs = checkInputs;
    type.count = [](const formkit::Form &form) { return int(PictureRows(form).size()); };
    type.copyItemMedia = copyItemMedia;
    type.mediaStep = pagekit::MediaStep::BeforeMoodleFiles;
    // These values carry on from the picture steps, which end at 100 at most, and have to keep
    // rising in the order the files are written.
    type.progress = {.afterLibraries = {130},
                     .afterStylesheet = {140},
                     .afterGameScript = {150, 170},
                     .afterTabScript = {180},
                     .afterScormScript = {190}};
    pagekit::SetLineWriters(type, QStringLiteral("plexonOIma"),
                            {PageHtmlLines, PageCssLines, SettingsScriptLines, GameScriptLines});
    return type;
}

bool GeneratePages(formkit::Form &form, shell::PublishMode mode)
{
    // Done before the shared flow starts, as the writers called from it ask for the statement
    // font.
    shell::StoreStatementFont(form);
    return pagekit::GeneratePages(form, PageType(), mode);
}

QStringList PageHtmlLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString &page = context.pageName;
    const QStringList sounds = pagekit::StatementAndMessageSounds(form, page);
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("oimaxes_page.htm"),
        pagekit::PageBodyFields(
            context, {.stem = QStringLiteral("OIma"), .marker = Marker}, sounds,
            {{"SCOREBOARD", LineIf(pagekit::ScoreboardCanvas(form, QStringLiteral("  ")))}})));
}

// The corner radius is read once and handed to all the rules that need it, so the corners agree
// across the page. Each key in the list names a place in the template, and a key changed here has
// to change there.
QStringList PageCssLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString r = pagekit::CornerRadiusOf(form);
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonOIma.css"),
        {{"CSS_OPENING",
          pagekit::PageCssOpening(
              form,
              {{pagekit::StatementFont(form), QStringLiteral("fontEnun")},
               {FieldText(form, QStringLiteral("FonteActividade")), QStringLiteral("fontActi")},
               {FieldText(form, QStringLiteral("FonteMensaxes")), QStringLiteral("fontMens")}},
              r, pagekit::StatementSize(form))},
         {"R", r},
         {"SCOREBOARD_RULE", pagekit::ScoreboardRule(form, r, QStringLiteral("\n"))},
         {"AREA_BORDER",
          pagekit::AreaBorder(form, r)},
         {"AREA_SHADOW",
          pagekit::AreaShadow(form)},
         {"TEXT_SIZE", QString::number(pagekit::SpinValue(form, "tamaTexto"))},
         {"CELL_WIDTH", QString::number(pagekit::SpinValue(form, "anchoIma") + 10)},
         {"CELL_HEIGHT", QString::number(pagekit::SpinValue(form, "altoIma") + 10)},
         {"CELL_SHADOW",
          FieldChecked(form, QStringLiteral("SombraIma")) ? pagekit::InsetBoxShadow : QString()},
         {"CSS_CLOSING", pagekit::PageCssClosing(form)}}));
}

// The words and the descriptions are two parallel lists filled in the same loop, so position k in
// both belongs to the same picture. Their order is the order of the rows, and so the right answer:
// no separate solution is written.
QStringList SettingsScriptLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QList<int> rows = PictureRows(form);
    pagekit::SettingsHeader header;
    header.successesMax = int(rows.size());
    // One check decides the whole row, worth the points of one success.
    header.scoring = pagekit::SettingsHeader::Scoring::Once;
    header.fonts = {
        {QStringLiteral("fMenssage"), FieldText(form, QStringLiteral("FonteMensaxes")),
         QStringLiteral("fontMens")},
        {QStringLiteral("fActi"), FieldText(form, QStringLiteral("FonteActividade")),
         QStringLiteral("fontActi")},
        {QStringLiteral("fEnun"), pagekit::StatementFont(form), QStringLiteral("fontEnun")}};

    // The names as the page addresses them in its media folder, so that the
    // address it shows is the one it compares.
    QStringList words, alts;
    for (const int row : rows) {
        // The file name is Base64 text inside the script, while the description below is escaped
        // as a script string instead.
        words << QuotedAsIs(
            shell::EncodeBase64Text(pagekit::MediaName(cell(form, ColPicture, row))));
        alts << QuotedAsIs(pagekit::ScriptString(cell(form, ColAlt, row)));
    }
    const QString comma = QStringLiteral(",");
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonOImaCFG.js"),
        {{"HEADER", pagekit::SettingsHeaderLines(form, header).join(QLatin1Char('\n'))},
         {"WORDS", words.join(comma)},
         {"ALTS", alts.join(comma)},
         {"WIDTH", QString::number(pagekit::SpinValue(form, "anchoAct"))},
         {"HEIGHT", QString::number(pagekit::SpinValue(form, "altoAct"))},
         {"MEDIA_FOLDER", pagekit::ScriptString(pagekit::MediaFolderAddress(context.pageName))}}));
}

// Joins the credit line, the filled game template and two shared scripts, in that order. In Moodle
// mode the report script follows, the only part that uses packagePath.
QStringList GameScriptLines(const PageContext &context, const QString &packagePath)
{
    const formkit::Form &form = context.form;
    // Stays so when neither gradient button is down; radial is asked for first and would win if
    // both were.
    QString colouring = QStringLiteral("none");
    if (pagekit::ButtonDown(form, "Ima_degradadoRadial"))
        colouring = QStringLiteral("radial");
    else if (pagekit::ButtonDown(form, "Ima_degradadoLineal"))
        colouring = QStringLiteral("linear");
    const bool sound = pagekit::HasStatementSound(form);
    const bool moodle = context.mode == shell::PublishMode::Moodle;
    QStringList lines{QStringLiteral("//") + shell::CreditLine};
    lines += pagekit::TextLines(pagekit::FillTemplate(
        asset("oimaxes_game.js"),
        {{"COLOURING", colouring},
         {"SHADOW", BoolText(FieldChecked(form, QStringLiteral("SombraIma")))},
         {"START_BUTTON", BoolText(FieldChecked(form, QStringLiteral("EComenzar")))},
         {"STATEMENT_SOUND", BoolText(sound)},
         {"ENTER_SOUND", BoolText(sound && FieldChecked(form, QStringLiteral("audioEnter")))},
         {"MOODLE", BoolText(moodle)}}));
    lines += pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/pagekit/sortable_keys.js")));
    lines += pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/pagekit/time_attempts.js")));
    if (moodle)
        lines += pagekit::MoodleReportScript(packagePath, context.moodleActivityId);
    return lines;
}

} // namespace activities::oimaxes
