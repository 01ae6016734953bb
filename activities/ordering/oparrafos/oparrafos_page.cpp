/*
 * Turns the editor's controls into the published page by filling templates from the program's
 * resources. PageType hands the shared generation flow the four line writers along with the checks
 * and adjustments of this activity type, and GeneratePages starts that flow. The writers keep no
 * state and read the form each time they run. The piece width is worked out in one function, so
 * the editor's field and the stylesheet agree.
 */
#include "oparrafos_page.h"

#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "oparrafos_editor.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "pagekit/settings_header.h"
#include "shell/editor_form.h"
#include "shell/escaping.h"
#include "shell/product.h"

#include <QSpinBox>
#include <algorithm>

namespace activities::oparrafos {

namespace {

using pagekit::BoolText;
using pagekit::ButtonColor;
using pagekit::FieldChecked;
using pagekit::FieldText;
using pagekit::LineIf;
using pagekit::PageContext;
using pagekit::QuotedAsIs;

// The type's descriptor lists this same marker among its page markers, so a change here has to be
// made there too.
const QString Marker = QStringLiteral("<!--PlexonOParrafos-->");
const QString Stem = QStringLiteral("Opar");

QString asset(const char *name)
{
    return QStringLiteral(":/oparrafos/") + QLatin1String(name);
}

// The first button found down decides. With none down the result is empty and the stylesheet gets
// no text-align from here.
QString pieceAlignment(const formkit::Form &form)
{
    const std::pair<const char *, const char *> choices[] = {{"aliActXus", "justify"},
                                                             {"aliActLeft", "left"},
                                                             {"aliActCenter", "center"},
                                                             {"aliActRight", "right"}};
    for (const auto &[button, alignment] : choices)
        if (pagekit::ButtonDown(form, button))
            return QStringLiteral("text-align:%1;").arg(QLatin1String(alignment));
    return {};
}

} // namespace

// The result depends on both the activity width and the field, so it must be worked out again when
// either changes. The division is a whole-number one: a width of 601 gives a lower limit of 350,
// as 600 does.
int PieceWidth(const formkit::Form &form)
{
    const int area = pagekit::SpinValue(form, "anchoAct");
    int width = pagekit::SpinValue(form, "anchoIma");
    // With an activity width of 600 the band is 350 to 550: 500 stays, 200 becomes 350 and 580
    // becomes 550. At a width of 200, the least anchoAct takes, both limits are 150. Below that
    // the limits would cross and the upper one, applied last, would win.
    if (width < area / 2 + 50)
        width = area / 2 + 50;
    if (width > area - 50)
        width = area - 50;
    // The field keeps its own range, so a very wide activity keeps its widest piece.
    if (auto *spin = form.find<QSpinBox>(QStringLiteral("anchoIma")))
        width = std::clamp(width, spin->minimum(), spin->maximum());
    // For an activity 2000 wide the band starts at 1050, but the field ends at 1000, so the result
    // is 1000.
    return width;
}

// Collects what the shared flow needs to know of this type. The lambdas capture nothing and take
// the form as an argument, so the returned value does not depend on any one editor staying alive.
pagekit::PageType PageType()
{
    pagekit::PageType type;
    type.stem = Stem;
    type.marker = Marker;
    type.traits.okKeyChecks = true;
    type.traits.scormStopsAnimation = false;
    type.traits.colourExtra = [](const formkit::Form &) {
        return QStringLiteral(
            "\n  $(\".bGame\").css(\"backgroundColor\",colorButton);$(\".bGame\")."
            "css(\"color\",colorBack);");
    };
    type.fontFields = {QStringLiteral("chivataFontEnunciado"), QStringLiteral("FonteActividade"),
                       QStringLiteral("FonteMensaxes")};
    // The piece width the page uses is the one the editor shows afterwards.
    type.prepare = [](formkit::Form &form) {
        // Writing the result back is stable: PieceWidth of an already adjusted value gives the
        // same value, so publishing again does not move the field further.
        if (auto *spin = form.find<QSpinBox>(QStringLiteral("anchoIma")))
            spin->setValue(PieceWidth(form));
    };
    type.contentField = QStringLiteral("Texto1");
    // Looks at all three texts, so an activity with only Texto3 filled has content, although the
    // content field named above is Texto1. A text of nothing but blanks and "|" does not count.
    type.hasContent = [](const formkit::Form &form) { return PlayedTextCount(form) > 0; };
    // The writers go in the order page, stylesheet, settings script, game script.
    pagekit::SetLineWriters(type, QStringLiteral("plexon") + Stem,
                            {PageHtmlLines, PageCssLines, SettingsScriptLines, GameScriptLines});
    return type;
}

// The statement font is stored first, because the stylesheet and settings writers ask the form for
// it during the generation.
bool GeneratePages(formkit::Form &form, shell::PublishMode mode)
{
    shell::StoreStatementFont(form);
    return pagekit::GeneratePages(form, PageType(), mode);
}

QStringList PageHtmlLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString &page = context.pageName;
    const QStringList sounds = pagekit::StatementAndMessageSounds(form, page);
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("oparrafos_page.htm"),
        pagekit::PageBodyFields(context, {.stem = Stem, .marker = Marker}, sounds,
                                {{"SCOREBOARD", LineIf(pagekit::ScoreboardCanvas(form))}})));
}

// The keys are the placeholders of plexonOpar.css, so a renamed key needs the same change in the
// template.
QStringList PageCssLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString r = pagekit::CornerRadiusOf(form);
    const int area = pagekit::SpinValue(form, "anchoAct");
    // Worked out again instead of read from the field, so the stylesheet is right even if the
    // field has not been adjusted. With centraTabla checked, an area of 600 and pieces of 500 give
    // a right margin of 100px.
    const int pieceWidth = PieceWidth(form);
    const QString statementSize = pagekit::StatementSize(form);
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonOpar.css"),
        {{"CSS_OPENING",
          pagekit::PageCssOpening(
              form,
              {{pagekit::StatementFont(form), QStringLiteral("fontEnun")},
               {FieldText(form, QStringLiteral("FonteActividade")), QStringLiteral("fontActi")},
               {FieldText(form, QStringLiteral("FonteMensaxes")), QStringLiteral("fontMens")}},
              r, statementSize)},
         {"R", r},
         {"SCOREBOARD_RULE", pagekit::ScoreboardRule(form, r, QStringLiteral("\n"))},
         {"AREA_BORDER",
          pagekit::AreaBorder(form, r)},
         {"AREA_SHADOW",
          pagekit::AreaShadow(form)},
         {"STATEMENT_SIZE", statementSize},
         {"ALIGNMENT", pieceAlignment(form)},
         {"PIECE_SIZE", QString::number(pagekit::SpinValue(form, "tamaTexto"))},
         {"PIECE_WIDTH", QString::number(pieceWidth)},
         {"COLOR_BUTTON", ButtonColor(form, QStringLiteral("botonMostra"))},
         {"COLOR_BACK", ButtonColor(form, QStringLiteral("FondoMostra"))},
         {"PIECE_SHADOW",
          FieldChecked(form, QStringLiteral("SombraIma")) ? pagekit::InsetBoxShadow : QString()},
         {"LIST_MARGIN", FieldChecked(form, QStringLiteral("centraTabla"))
                             ? QStringLiteral("margin-right:%1px;").arg(area - pieceWidth)
                             : QString()},
         {"CSS_CLOSING", pagekit::PageCssClosing(form)}}));
}

// Each text put in order is one success, so the most successes possible is the number of texts
// that have pieces, not the number of pieces.
QStringList SettingsScriptLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const int count = PlayedTextCount(form);
    pagekit::SettingsHeader header;
    header.successesMax = count;
    header.fonts = {
        {QStringLiteral("fMenssage"), FieldText(form, QStringLiteral("FonteMensaxes")),
         QStringLiteral("fontMens")},
        {QStringLiteral("fActi"), FieldText(form, QStringLiteral("FonteActividade")),
         QStringLiteral("fontActi")},
        {QStringLiteral("fEnun"), pagekit::StatementFont(form), QStringLiteral("fontEnun")}};

    QHash<QString, QString> values{
        {QStringLiteral("HEADER"),
         pagekit::SettingsHeaderLines(form, header).join(QLatin1Char('\n'))},
        {QStringLiteral("WIDTH"), QString::number(pagekit::SpinValue(form, "anchoAct"))},
        {QStringLiteral("HEIGHT"), QString::number(pagekit::SpinValue(form, "altoAct"))},
        {QStringLiteral("MEDIA_FOLDER"),
         pagekit::ScriptString(pagekit::MediaFolderAddress(context.pageName))}};
    // Finds the first text to play, counted from 0 while the memos count from 1. With only Texto2
    // filled, first ends at 1. The loop stops at 2 without looking at the third text, so the index
    // stays in range even when all three are empty.
    int first = 0;
    while (first < TextCount - 1 && PlayedPieces(form, first + 1).isEmpty())
        ++first;
    values.insert(QStringLiteral("FIRST_TEXT"), QString::number(first));
    const QString comma = QStringLiteral(",");
    // The keys for all three texts are set even when a text is empty, in which case both of its
    // lists are empty. Words and lengths are added in pairs, so the same index means the same
    // piece in both.
    for (int text = 1; text <= TextCount; ++text) {
        QStringList words;
        QStringList lengths;
        // Lengths in the page's own string units, so the check covers each
        // whole piece whatever its letters.
        for (const QString &piece : PlayedPieces(form, text)) {
            // Base64 uses only letters, digits, "+", "/" and "=", so a quote or line break in the
            // piece cannot end the script's string early.
            words << QuotedAsIs(shell::EncodeBase64Text(piece));
            // QString and JavaScript both count UTF-16 units: "é" as a single character counts 1,
            // while most emoji count 2 or more.
            lengths << QString::number(piece.size());
        }
        values.insert(QStringLiteral("WORDS%1").arg(text), words.join(comma));
        values.insert(QStringLiteral("LENGTHS%1").arg(text), lengths.join(comma));
    }
    return pagekit::TextLines(pagekit::FillTemplate(asset("plexonOparCFG.js"), values));
}

// The game template comes first, then the shared sorting and attempt scripts, and for Moodle the
// report script at the end. packagePath is used only in that last case.
QStringList GameScriptLines(const PageContext &context, const QString &packagePath)
{
    const formkit::Form &form = context.form;
    QString colouring = QStringLiteral("none");
    // Radial is tested before linear, and with neither button down the colouring stays "none".
    if (pagekit::ButtonDown(form, "Ima_degradadoRadial"))
        colouring = QStringLiteral("radial");
    else if (pagekit::ButtonDown(form, "Ima_degradadoLineal"))
        colouring = QStringLiteral("linear");
    // ENTER_SOUND also depends on this, so a checked audioEnter has no effect without a statement
    // sound.
    const bool sound = pagekit::HasStatementSound(form);
    const bool moodle = context.mode == shell::PublishMode::Moodle;
    QStringList lines{QStringLiteral("//") + shell::CreditLine};
    lines += pagekit::TextLines(pagekit::FillTemplate(
        asset("oparrafos_game.js"),
        {{"START_BUTTON", BoolText(FieldChecked(form, QStringLiteral("EComenzar")))},
         {"STATEMENT_SOUND", BoolText(sound)},
         {"ENTER_SOUND", BoolText(sound && FieldChecked(form, QStringLiteral("audioEnter")))},
         {"COLOURING", colouring},
         {"MOODLE", BoolText(moodle)}}));
    lines += pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/pagekit/sortable_keys.js")));
    lines += pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/pagekit/sortable_tiles.js")));
    lines += pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/pagekit/time_attempts.js")));
    // The MOODLE value in the template and this script hang on the same test, so the page gets
    // both or neither.
    if (moodle)
        lines += pagekit::MoodleReportScript(packagePath, context.moodleActivityId);
    return lines;
}

} // namespace activities::oparrafos
