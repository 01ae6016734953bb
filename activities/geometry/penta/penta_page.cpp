/*
 * Turns the editor form into the lines of the published page: its HTML, its style sheet, a
 * settings script holding the data, and the game script. PageType bundles the checks and the four
 * writers for the shared flow, and GeneratePages starts that flow. Each writer reads the form's
 * fields afresh, so no state is kept between them. The figure is computed from the "pezas" table
 * through piecesOf and figureOf wherever it is needed, so the checks and the written solution
 * agree as long as the table stays unchanged.
 */
#include "penta_page.h"

#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pagekit/drawing_page.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "penta_editor.h"
#include "penta_shapes.h"
#include "shell/editor_form.h"
#include "shell/escaping.h"
#include "shell/language.h"
#include "shell/product.h"

#include <QSpinBox>

namespace activities::penta {

namespace {

using pagekit::BoolText;
using pagekit::FieldChecked;
using pagekit::FieldIndex;
using pagekit::FieldText;
using pagekit::PageContext;

// Used both as the page type's marker and in the opening of the written page, so the two can't
// drift apart.
const QString Marker = QStringLiteral("<!--PlexonPenta-->");

// A form without the table counts as one with no pieces laid out; the callers then see an empty
// figure.
std::vector<PieceRow> piecesOf(const formkit::Form &form)
{
    auto *table = form.find<formkit::StringGrid>(QStringLiteral("pezas"));
    return table ? PlacedPieces(*table) : std::vector<PieceRow>{};
}

// The figure as the page gets it: computed from the table, whatever the
// editor's picture last showed.
SolutionGrid figureOf(const formkit::Form &form)
{
    return SolutionFromPieces(piecesOf(form));
}

// Reads the spin box of one type, "nump1" to "nump12". The Latin-1 bytes are a temporary that
// lives until the end of the full expression, so the pointer is good for this call but must not be
// kept in a variable.
int count(const formkit::Form &form, int type)
{
    return pagekit::SpinValue(form, QStringLiteral("nump%1").arg(type).toLatin1().constData());
}

// True as soon as one type has a count above zero.
bool offersPieces(const formkit::Form &form)
{
    for (int k = 1; k <= TypeCount; ++k)
        if (count(form, k) > 0)
            return true;
    return false;
}

// Needs both the time panel switched on and option 2 chosen; the option alone has no effect while
// the panel is off.
bool solutionOnTime(const formkit::Form &form)
{
    return FieldChecked(form, QStringLiteral("PanelTempo")) &&
           FieldIndex(form, QStringLiteral("PanelOpcionTempo")) == 2;
}

QString rgb(const formkit::Form &form, const char *name)
{
    return pagekit::RgbText(pagekit::ButtonColor(form, QString::fromLatin1(name)));
}

} // namespace

// The stored checks take the editor as a parameter instead of capturing form, so they don't depend
// on this reference outliving the call and they judge the form as it is when they run.
pagekit::PageType PageType(const formkit::Form &form)
{
    pagekit::PageType type;
    type.stem = QStringLiteral("Penta");
    type.marker = Marker;
    // Enter on the focused OK button checks, so the game ends without a pointer.
    type.traits.okKeyChecks = true;
    // A message stays above every piece, however often pieces were raised.
    type.traits.messageLayer = 5000000;
    // The page has no check boxes: its colours without their label rules.
    type.traits.ownColourScript = QStringLiteral(":/pagekit/css_colors_plain.js");
    type.fontFields = {QStringLiteral("FonteActividade"), QStringLiteral("FonteMensaxes"),
                       QStringLiteral("chivataFontEnunciado")};
    // Nothing to play: no piece offered, or a figure to rebuild never laid out.
    const bool noFigure = RebuildsFigure(form) && FigureBox(figureOf(form)).isEmpty();
    // Chosen now, while the page type is built, unlike hasContent, which is evaluated later. A
    // missing figure takes precedence: with neither pieces nor a figure the field is "Base", and
    // "GroupBox1" stands for missing counts.
    type.contentField = noFigure ? QStringLiteral("Base") : QStringLiteral("GroupBox1");
    type.hasContent = [](const formkit::Form &editor) {
        return offersPieces(editor) &&
               (!RebuildsFigure(editor) || !FigureBox(figureOf(editor)).isEmpty());
    };
    // A figure larger than the page's board could never be covered.
    type.checkInputs = [](const formkit::Form &editor) {
        // Free covering has no figure to measure, so pieces left in the table can't block
        // publishing.
        if (!RebuildsFigure(editor))
            return;
        // Only the size of the figure's box counts, not where it lies in the designer. A figure in
        // columns 3 to 9 is 7 wide: it passes with NumCol 7 and throws with 6. Width is compared
        // with columns and height with rows, so a figure that would fit only after a turn is
        // refused.
        const QRect box = FigureBox(figureOf(editor));
        if (box.width() > pagekit::SpinValue(editor, "NumCol") ||
            box.height() > pagekit::SpinValue(editor, "NumFil"))
            throw formkit::Error(shell::UiText(QStringLiteral("PentaFiguraGrande")));
    };
    pagekit::SetLineWriters(type, QStringLiteral("plexonPenta"),
                            {PageHtmlLines, PageCssLines, SettingsScriptLines, GameScriptLines});
    return type;
}

// The statement font is stored on the form before the page type is built and the generation reads
// the form.
bool GeneratePages(formkit::Form &form, shell::PublishMode mode)
{
    shell::StoreStatementFont(form);
    return pagekit::GeneratePages(form, PageType(form), mode);
}

// Puts the playing area, an SVG grid and a canvas, between the shared opening and closing of a
// drawing page. The ids are fixed text, so a change here has to be matched wherever a script or
// style rule uses them.
QStringList PageHtmlLines(const PageContext &context)
{
    QStringList lines = pagekit::DrawingPageOpening(context, QStringLiteral("Penta"), Marker);
    lines << QStringLiteral("  <div id=\"plexonAct\">")
          << QStringLiteral("<div id=\"grid\"><svg id=\"svggrid\" "
                            "xmlns=\"http://www.w3.org/2000/svg\" "
                            "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"280px\" "
                            "height=\"300px\"></svg></div>")
          << QStringLiteral("<canvas id=\"plexonActCanvas\" width=\"2px\" height=\"2px\"></canvas>")
          << QStringLiteral("  </div>");
    return lines << pagekit::DrawingPageClosing(context.form, QStringLiteral("  "));
}

// Builds this type's rules from the form's colours and line width and hands them to the shared
// style sheet writer.
QStringList PageCssLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString w = QString::number(pagekit::SpinValue(form, "anchoLinea"));
    // Transparencia is in tenths: 7 becomes "opacity:0.7;", while 10 or more becomes "opacity:1;",
    // since pasting 10 after "0." would read as a tenth. A negative value is raised to 0, which
    // gives "0.0".
    const int opacity = pagekit::SpinValue(form, "Transparencia");
    // The grid colour also borders the pieces and the guide's squares, so changing it recolours
    // all of them.
    const QString grid = rgb(form, "corRejilla");
    pagekit::DrawingPageRules rules;
    rules.faces = {{pagekit::StatementFont(form), QStringLiteral("fontEnun")},
                   {FieldText(form, QStringLiteral("FonteActividade")), QStringLiteral("fontActi")},
                   {FieldText(form, QStringLiteral("FonteMensaxes")), QStringLiteral("fontMens")}};
    rules.typeRules = {
        QStringLiteral("line {stroke:rgb(%1);stroke-width:%2;}").arg(grid, w),
        QStringLiteral("circle {stroke:rgb(%1);stroke-width:%2;}").arg(grid, w),
        QStringLiteral("input{padding: 0px;cursor:pointer;}"),
        QStringLiteral(".c_piece {stroke:rgb(%1);stroke-width:%2;}").arg(grid, w),
        QStringLiteral(".divpiece{position: absolute; cursor: pointer;}"),
        // The piece a learner reaches with Tab stands out whatever the colours.
        QStringLiteral(".divpiece:focus-visible{outline:3px solid black;outline-offset:2px;"
                       "box-shadow:0 0 0 5px white;}"),
        QStringLiteral(".c_sol {fill:rgb(%1);stroke-width:%2;stroke:rgb(%3);%4}")
            .arg(rgb(form, "cFondoGuia"), w, grid,
                 opacity > 9 ? QStringLiteral("opacity:1;")
                             : QStringLiteral("opacity:0.%1;").arg(std::max(0, opacity))),
        QStringLiteral(".c_solline {stroke:rgb(%1);}").arg(rgb(form, "cBordeGuia")),
        QStringLiteral(".c_show {fill:rgb(%1);stroke-width:0.5;stroke:rgba(%2,0.3);}")
            .arg(rgb(form, "cFondoExemplo"), rgb(form, "cBordeGuia")),
        QStringLiteral(".c_showline {stroke:rgb(%1);}").arg(rgb(form, "cBordeExemplo")),
    };
    return pagekit::DrawingPageCss(form, rules);
}

// Writes the data the game starts from as script variables: board size, one matrix for each
// offered piece, an empty board, and the figure to match.
QStringList SettingsScriptLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const int rows = pagekit::SpinValue(form, "NumFil");
    const int columns = pagekit::SpinValue(form, "NumCol");
    QStringList lines =
        pagekit::DrawingSettingsHead(form, FieldText(form, QStringLiteral("FonteActividade")));
    lines << pagekit::DrawingNameAndStacking(context.pageName);
    lines << QStringLiteral("var valueZ=0; var topinitial=0;var leftinitial=0;var fil=%1; var "
                            "col=%2; var celsize=%3;")
                 .arg(rows)
                 .arg(columns)
                 .arg(pagekit::SpinValue(form, "tamCela"));
    // Each copy of a piece gets its own array literal, so a script can turn one copy without
    // changing another. A count of 2 for type 3 writes m3_1 and m3_2; a count of 0 writes nothing.
    // PageMatrixText brings the "=" and the closing semicolon.
    for (int k = 1; k <= TypeCount; ++k) {
        const QString matrix = PageMatrixText(k);
        for (int i = 1; i <= count(form, k); ++i)
            lines << QStringLiteral("var m%1_%2").arg(k).arg(i) + matrix;
    }
    // Up to 2000 x 2000 zeros: one row is built once and repeated.
    QString row = QStringLiteral("[0");
    // The text takes 2 * columns + 1 characters: three columns give "[0,0,0]", which is 7. The
    // loop starts at 1 because the first zero is already there.
    row.reserve(2 * columns + 2);
    for (int c = 1; c < columns; ++c)
        row += QStringLiteral(",0");
    row += QLatin1Char(']');
    QString board;
    // Exact size: 11 characters of opening, 2 of closing, and rows - 1 commas, which together make
    // 12 plus one for each row. This avoids regrowing a text that can reach millions of
    // characters.
    board.reserve(12 + rows * (row.size() + 1));
    board += QStringLiteral("var board=[");
    for (int r = 0; r < rows; ++r) {
        if (r)
            board += QLatin1Char(',');
        board += row;
    }
    board += QStringLiteral("];");
    lines << board;

    const SolutionGrid figure = figureOf(form);
    const QRect box = FigureBox(figure);
    // The empty box is tested here too, so the writer gives a well-formed script even if called
    // without the checks in PageType.
    if (!RebuildsFigure(form) || box.isEmpty()) {
        // Without a figure (free covering) nothing can be matched.
        lines << QStringLiteral("var sol=[];var solw=0;var solh=0;");
        return lines;
    }
    // Only the figure's box is written, so its place in the designer is lost on purpose of the
    // data format: a figure in columns 3 to 5 and rows 2 to 3 gives solw=3 and solh=2.
    QStringList figureRows;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        QStringList cells;
        // The grid is indexed column first, but sol is written row by row, hence y in the outer
        // loop and x in the inner one. Cells of the box that no piece covers are written as an
        // encoded "N"; the others carry their piece's placement number.
        for (int x = box.left(); x <= box.right(); ++x)
            cells << QLatin1Char('"') + shell::EncodeBase64Text(figure[x][y]) + QLatin1Char('"');
        figureRows << QLatin1Char('[') + cells.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    lines << QStringLiteral("var sol=[") + figureRows.join(QLatin1Char(',')) + QStringLiteral("];")
          << QStringLiteral("var solw=%1;var solh=%2;").arg(box.width()).arg(box.height());
    return lines;
}

// Fills the game template with the form's choices and appends the shared scripts for time and
// attempts and for touch. The miniature and the guide are switched off in free covering whatever
// their boxes say, because sol is empty then.
QStringList GameScriptLines(const PageContext &context, const QString &packagePath)
{
    const formkit::Form &form = context.form;
    const bool sound = pagekit::HasStatementSound(form);
    const bool moodle = context.mode == shell::PublishMode::Moodle;
    const bool rebuild = RebuildsFigure(form);
    const bool one = FieldChecked(form, QStringLiteral("CheckBox1"));
    QStringList colours;
    // The list has one entry for each type even when a single colour is used: FondoMostra1 is then
    // repeated, so a script can index it by type in both cases.
    for (int k = 1; k <= TypeCount; ++k)
        colours << QLatin1Char('"') +
                       pagekit::ButtonColor(form, one ? QStringLiteral("FondoMostra1")
                                                      : QStringLiteral("corp%1").arg(k)) +
                       QLatin1Char('"');
    QStringList lines{QStringLiteral("//") + shell::CreditLine};
    lines += pagekit::TextLines(pagekit::FillTemplate(
        QStringLiteral(":/penta/penta_game.js"),
        {{"FREE_MODE", BoolText(!rebuild)},
         {"START_BUTTON", BoolText(FieldChecked(form, QStringLiteral("EComenzar")))},
         {"STATEMENT_SOUND", BoolText(sound)},
         {"ENTER_SOUND", BoolText(sound && FieldChecked(form, QStringLiteral("audioEnter")))},
         {"MOODLE", BoolText(moodle)},
         {"DOT_GRID", BoolText(!FieldChecked(form, QStringLiteral("RadioButton1")))},
         {"PIECES_RIGHT", BoolText(FieldChecked(form, QStringLiteral("posDereita")))},
         {"MINIATURE", BoolText(rebuild && FieldChecked(form, QStringLiteral("Miniatura")))},
         {"MINIATURE_LINES", BoolText(FieldChecked(form, QStringLiteral("TangraLinea")))},
         {"GUIDE", BoolText(rebuild && FieldChecked(form, QStringLiteral("PorSol")))},
         {"GUIDE_LINES", BoolText(FieldChecked(form, QStringLiteral("TangraGuia")))},
         {"SOLUTION_ON_TIME", BoolText(solutionOnTime(form))},
         {"PIECE_COLOURS", colours.join(QLatin1Char(','))}}));
    lines += pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/pagekit/time_attempts.js")));
    lines += pagekit::TouchHandlerScript();
    // The package path and the activity id matter only in Moodle mode; other modes ignore them.
    if (moodle)
        lines += pagekit::MoodleReportScript(packagePath, context.moodleActivityId);
    return lines;
}

} // namespace activities::penta
