/*
 * Describes how a symmetry activity becomes a web page and publishes it. GeneratePages hands the
 * form and the PageType to the shared flow; the PageType carries the content test, the input check
 * and the writers of HTML, style, settings and game script. The writers read their values from the
 * form and return lines, keeping nothing between calls. The HTML and settings writers both take
 * the cell size from anchoCelda, so canvas and script agree, and the settings writer puts the
 * drawing, its solution and a blank drawing into the page.
 */
#include "simetria_page.h"

#include "formkit/guard.h"
#include "pagekit/drawing_page.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_text.h"
#include "shell/editor_form.h"
#include "shell/language.h"
#include "shell/product.h"
#include "simetria_editor.h"

namespace activities::simetria {

namespace {

using pagekit::BoolText;
using pagekit::FieldChecked;
using pagekit::FieldIndex;
using pagekit::FieldText;
using pagekit::PageContext;

// The same text stands as a literal in the type descriptor's pageMarkers, so the two have to
// change together.
const QString Marker = QStringLiteral("<!--PlexonSimetria-->");

using Table = std::array<std::array<QString, GridSize>, GridSize>;

// "var name=[[...],...];": one inner array per column, from the top row down.
QString tableLine(const char *name, const Table &table)
{
    // The nesting follows Figure's [column][row] order, so the script reads a cell as
    // name[column][row].
    QStringList columns;
    for (const auto &column : table) {
        QStringList values;
        for (const QString &value : column)
            values << pagekit::Quoted(value);
        columns << QLatin1Char('[') + values.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    return QStringLiteral("var %1=[").arg(QLatin1String(name)) +
           columns.join(QLatin1Char(',')) + QStringLiteral("];");
}

Table filled(const QString &value)
{
    Table table;
    for (auto &column : table)
        column.fill(value);
    return table;
}

bool solutionOnTime(const formkit::Form &form)
{
    // The option index counts only while the time panel is checked; a leftover 2 under an
    // unchecked panel gives false.
    return FieldChecked(form, QStringLiteral("PanelTempo")) &&
           FieldIndex(form, QStringLiteral("PanelOpcionTempo")) == 2;
}

// A drawing the page can show: known codes and colour texts only.
void checkDrawing(const formkit::Form &form)
{
    const Figure model = ModelFigure(form);
    for (int c = 0; c < GridSize; ++c)
        for (int r = 0; r < GridSize; ++r) {
            // Called only for its exception; the colour is dropped. Empty cells are checked too,
            // since their colour texts also go into the page.
            ColourOfText(model.colours[c][r]);
            const QString &code = model.codes[c][r];
            // Only whether corners come back matters, so position and side are arbitrary. "0" is
            // excluded first because it has no corners either.
            if (code != EmptyCode && ShapeCorners(code, 0, 0, 1).isEmpty())
                throw formkit::Error(shell::UiText(QStringLiteral("SimetriaCor")).arg(code));
        }
    // The learner paints with the drawing's colours only: a white shape could
    // never be matched, nor a colour past those the palette can lay out.
    if (AnyWhiteShape(model) && !Palette(model).isEmpty())
        throw formkit::Error(shell::UiText(QStringLiteral("SimetriaBranco")));
    // Eleven colours pass, twelve throw. A drawing with white shapes only gets through this
    // function, as its palette is empty; hasContent is what returns false for it.
    if (Palette(model).size() > MaxPaletteColours)
        throw formkit::Error(
            shell::UiText(QStringLiteral("SimetriaCores")).arg(MaxPaletteColours));
}

} // namespace

pagekit::PageType PageType()
{
    pagekit::PageType type;
    type.stem = QStringLiteral("Simetria");
    type.marker = Marker;
    // Enter on the focused OK button checks, so the game ends without a pointer.
    type.traits.okKeyChecks = true;
    type.fontFields = {QStringLiteral("FonteActividade"), QStringLiteral("FonteMensaxes"),
                       QStringLiteral("chivataFontEnunciado")};
    // Nothing drawn, or only white shapes: the empty answer would be right at once.
    type.contentField = QStringLiteral("Base");
    // Both tests read the form's drawing at the time of the call, not a copy taken when the
    // PageType was made.
    type.hasContent = [](const formkit::Form &editor) {
        const Figure model = ModelFigure(editor);
        return AnyShapeDrawn(model) && !Palette(model).isEmpty();
    };
    type.checkInputs = checkDrawing;
    // The order is HTML, style, settings, game. The first three writers share one signature, so
    // swapping them would still compile.
    pagekit::SetLineWriters(type, QStringLiteral("plexonSimetria"),
                            {PageHtmlLines, PageCssLines, SettingsScriptLines, GameScriptLines});
    return type;
}

bool GeneratePages(formkit::Form &form, shell::PublishMode mode)
{
    // Comes before the flow runs, because PageCssLines asks for the statement font while the pages
    // are written.
    shell::StoreStatementFont(form);
    return pagekit::GeneratePages(form, PageType(), mode);
}

QStringList PageHtmlLines(const PageContext &context)
{
    // The canvas is sized in cells: with w = 20 it is 520 by 260 pixels. The label is filled in
    // last, so a percent marker inside the translated text cannot be taken for a place still to
    // fill.
    const int w = pagekit::SpinValue(context.form, "anchoCelda");
    QStringList lines = pagekit::DrawingPageOpening(context, QStringLiteral("Simetria"), Marker);
    // The canvas takes the focus, so the answer can be painted by keys alone.
    lines << QStringLiteral("  <div id=\"plexonAct\">")
          << QStringLiteral("<canvas id=\"plexonCanvasGrid\" width=\"%1px\" height=\"%2px\" "
                            "tabindex=\"0\" aria-label=\"%3\"></canvas>")
                 .arg(26 * w)
                 .arg(13 * w)
                 .arg(pagekit::XmlText(shell::UiText(QStringLiteral("SimetriaTeclas"))))
          << QStringLiteral("<canvas id=\"plexonActCanvas\" width=\"2px\" height=\"2px\"></canvas>")
          << QStringLiteral("  </div>");
    return lines << pagekit::DrawingPageClosing(context.form, QStringLiteral("  "));
}

QStringList PageCssLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    pagekit::DrawingPageRules rules;
    // The activity and message fonts come from the same form fields that PageType lists in
    // fontFields.
    rules.faces = {{pagekit::StatementFont(form), QStringLiteral("fontEnun")},
                   {FieldText(form, QStringLiteral("FonteActividade")), QStringLiteral("fontActi")},
                   {FieldText(form, QStringLiteral("FonteMensaxes")), QStringLiteral("fontMens")}};
    return pagekit::DrawingPageCss(form, rules);
}

QStringList SettingsScriptLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    // The solution is worked out from the drawing now, whatever the editor last showed.
    const Figure model = ModelFigure(form);
    const Figure solution = SolutionFigure(model, TransformationOf(form));
    QStringList lines =
        pagekit::DrawingSettingsHead(form, FieldText(form, QStringLiteral("FonteActividade")));
    // grF and grC hold the drawing, grF1 and grC1 its solution, grF2 and grC2 a blank drawing. The
    // names are plain text to the compiler, so a renaming here has to be matched by hand in the
    // script that uses them.
    lines << tableLine("grF", model.codes) << tableLine("grC", model.colours)
          << QStringLiteral("var wC=%1;").arg(pagekit::SpinValue(form, "anchoCelda"))
          << tableLine("grF1", solution.codes) << tableLine("grC1", solution.colours)
          << tableLine("grF2", filled(EmptyCode)) << tableLine("grC2", filled(WhiteText));
    lines << pagekit::DrawingNameAndStacking(context.pageName);
    // dimGrid repeats GridSize as a literal and has to follow it if the grid size changes.
    lines << QStringLiteral("var dimGrid=10;var butState=[0,0,0,0,0,0];var actualFig=0;var "
                            "actualColor=0;");
    // Keeps Palette's order of first appearance: red in column 0 and blue in column 3 give
    // 255/0/0, then 0/0/255.
    QStringList palette;
    for (const QString &colour : Palette(model))
        palette << pagekit::Quoted(colour);
    lines << QStringLiteral("var colorPalete=[") + palette.join(QLatin1Char(',')) +
                 QStringLiteral("];");
    return lines;
}

QStringList GameScriptLines(const PageContext &context, const QString &packagePath)
{
    const formkit::Form &form = context.form;
    const bool sound = pagekit::HasStatementSound(form);
    // One flag sets both the template's MOODLE value and whether the report script is appended, so
    // the two cannot disagree.
    const bool moodle = context.mode == shell::PublishMode::Moodle;
    QStringList lines{QStringLiteral("//") + shell::CreditLine};
    // ENTER_SOUND needs a statement sound as well as its own check box, so a ticked box without a
    // sound yields false. ROTATION is true for each of the three angles.
    lines += pagekit::TextLines(pagekit::FillTemplate(
        QStringLiteral(":/simetria/simetria_game.js"),
        {{"START_BUTTON", BoolText(FieldChecked(form, QStringLiteral("EComenzar")))},
         {"STATEMENT_SOUND", BoolText(sound)},
         {"ENTER_SOUND", BoolText(sound && FieldChecked(form, QStringLiteral("audioEnter")))},
         {"MOODLE", BoolText(moodle)},
         {"ROTATION", BoolText(IsRotation(TransformationOf(form)))},
         {"CELL_OUTLINES", BoolText(FieldChecked(form, QStringLiteral("haiRejilla")))},
         {"SOLUTION_ON_TIME", BoolText(solutionOnTime(form))}}));
    lines += pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/pagekit/time_attempts.js")));
    // The report script goes last, after the game and the time and attempts code, and only in
    // Moodle mode.
    if (moodle)
        lines += pagekit::MoodleReportScript(packagePath, context.moodleActivityId);
    return lines;
}

} // namespace activities::simetria
