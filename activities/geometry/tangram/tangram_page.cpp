/*
 * Turns the tangram editor's form into the activity's pages: the HTML with the seven pieces, the
 * style sheet, a settings script with the figure's data and the game script filled from a
 * template. PageType hands the four writers to the page generator together with the checks of the
 * figure; GeneratePages starts a run. The figure is read from the form's grid and passed through
 * PageFigure, so the check for content and the settings script work on the same corners. The order
 * in pagePieces ties polygon ids, colour buttons and figure rows together.
 */
#include "tangram_page.h"

#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pagekit/drawing_page.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "shell/editor_form.h"
#include "shell/escaping.h"
#include "shell/globals.h"
#include "shell/product.h"
#include "tangram_editor.h"
#include "tangram_figure.h"

#include <algorithm>
#include <functional>

namespace activities::tangram {

namespace {

using pagekit::BoolText;
using pagekit::FieldChecked;
using pagekit::FieldIndex;
using pagekit::FieldText;
using pagekit::LineIf;
using pagekit::PageContext;

const QString Marker = QStringLiteral("<!--PlexonTangram-->");

// The page's pieces gt1 to gt7: their start corners, and the figure's row
// each takes (the square and the medium triangle come before the parallelogram).
struct PagePiece
{
    const char *startPoints;
    int row;
};
// The place in this table is the number on the page: the sixth entry is polygon gt6, colour button
// c_gt6 and figure row 2. pageOrder in tangram_editor.cpp is the inverse and has to change with
// it. The start corners are the page's own, not those of StartLayout.
const PagePiece pagePieces[PieceCount] = {
    {"410,220 550,220 410,360", 0},         {"430,400 570,400 570,260", 1},
    {"470,270 540,270 470,340", 3},         {"480,220 480,290 410,290", 4},
    {"420,310 490,310 490,380 420,380", 6}, {"500,230 600,230 500,330", 2},
    {"590,320 520,390 450,390 520,320", 5},
};

TangramFigure figureOf(const formkit::Form &form)
{
    auto *grid = form.find<formkit::StringGrid>(QStringLiteral("puntosTabla"));
    return grid ? FigureFromGrid(*grid) : StartLayout();
}

// What the page draws and checks; the project keeps the figure as stored.
TangramFigure pageFigureOf(const formkit::Form &form)
{
    return PageFigure(figureOf(form));
}

// Decides both whether the solution's corners are written and the game's SOLUTION_ON_TIME, so the
// flag is not set without the corners being there.
bool solutionOnTime(const formkit::Form &form)
{
    return FieldChecked(form, QStringLiteral("PanelTempo")) &&
           FieldIndex(form, QStringLiteral("PanelOpcionTempo")) == 2;
}

// The corners of each page piece, as the page writes points: "x,y" joined by
// blanks, each coordinate through scale.
QString figureVariables(const TangramFigure &figure, const char *prefix,
                        const std::function<QString(int, bool)> &scale)
{
    QString line;
    // Seven variables come out whatever the figure holds; a piece without corners gives an empty
    // string. For the miniature, a square at (100, 40) with side 70 becomes var f5="455,20 490,20
    // 490,55 455,55"; it is row 6 but page piece 5.
    for (int k = 0; k < PieceCount; ++k) {
        QStringList corners;
        for (const QPoint &p : figure[pagePieces[k].row].points)
            corners << scale(p.x(), true) + QLatin1Char(',') + scale(p.y(), false);
        line += QStringLiteral("var %1%2=\"%3\";").arg(QLatin1String(prefix)).arg(k + 1).arg(
            corners.join(QLatin1Char(' ')));
    }
    return line;
}

QString matrixLine(const TargetMatrix &matrix)
{
    QStringList rows;
    for (const auto &row : matrix) {
        QStringList values;
        for (const int value : row)
            values << QString::number(value);
        rows << QLatin1Char('[') + values.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    return QStringLiteral("var matrix=[") + rows.join(QLatin1Char(',')) + QStringLiteral("];");
}

QString pieceColour(const formkit::Form &form, int k)
{
    return pagekit::ButtonColor(form, FieldChecked(form, QStringLiteral("CheckColor"))
                                          ? QStringLiteral("c_gt%1").arg(k)
                                          : QStringLiteral("c_gt"));
}

} // namespace

pagekit::PageType PageType()
{
    pagekit::PageType type;
    type.stem = QStringLiteral("Tangram");
    type.marker = Marker;
    type.traits.okKeyChecks = true;
    type.fontFields = {QStringLiteral("FonteMensaxes"), QStringLiteral("chivataFontEnunciado")};
    // PageHtmlLines names hammer.min.js again for the page's opening; rename both together.
    type.extraLibraries = {{QStringLiteral("hammer/hammer.min.js"), QStringLiteral("hammer.min.js")}};
    // A figure to rebuild that covers no grid point (never designed, its
    // pieces still in the tray) could never be matched.
    type.contentField = QStringLiteral("Base");
    // Free composition has content without a look at the figure. To rebuild, the figure must cover
    // a grid point after PageFigure has dropped the pieces outside.
    type.hasContent = [](const formkit::Form &editor) {
        try {
            return !RebuildsFigure(editor) || CoversAnyPoint(FigureMatrix(pageFigureOf(editor)));
        } catch (const formkit::Error &) {
            // A damaged figure is reported by the check of the inputs.
            return true;
        }
    };
    // Called for its exception alone: reading the figure throws on a damaged cell, and the result
    // is dropped. It makes no exception for free composition.
    type.checkInputs = [](const formkit::Form &editor) { figureOf(editor); };
    pagekit::SetLineWriters(type, QStringLiteral("plexonTangram"),
                            {PageHtmlLines, PageCssLines, SettingsScriptLines, GameScriptLines});
    return type;
}

bool GeneratePages(formkit::Form &form, shell::PublishMode mode)
{
    // PageCssLines asks for the statement font while the pages are made, so it has to be stored
    // first.
    shell::StoreStatementFont(form);
    return pagekit::GeneratePages(form, PageType(), mode);
}

QStringList PageHtmlLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    QStringList lines = pagekit::DrawingPageOpening(context, QStringLiteral("Tangram"), Marker,
                                                    {QStringLiteral("hammer.min.js")});
    // The drawing is 605 wide, which just holds the miniature: its right edge is 400 / 2 + 405.
    lines << QStringLiteral("  <div id=\"plexonAct\">")
          << QStringLiteral("<svg id=\"playArea\" width=\"605\" height=\"420\">");
    // Later polygons lie over earlier ones. Each starts with the identity matrix, so its points
    // are its real place until the transform changes.
    for (int k = 0; k < PieceCount; ++k)
        lines << QStringLiteral("<polygon id=\"gt%1\" class=\"figure\" points=\"%2\" "
                                "transform=\"matrix(1 0 0 1 0 0)\" style=\"stroke:black; "
                                "fill:%3\"/>")
                     .arg(k + 1)
                     .arg(QLatin1String(pagePieces[k].startPoints))
                     .arg(pieceColour(form, k + 1));
    lines << QStringLiteral("</svg>")
          << QStringLiteral("<canvas id=\"plexonActCanvas\" width=\"2px\" height=\"2px\"></canvas>")
          << QStringLiteral("<canvas id=\"testCanvas\" width=\"420px\" height=\"420px\"></canvas>")
          << QStringLiteral("</div>");
    return lines << pagekit::DrawingPageClosing(form, QString());
}

QStringList PageCssLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    pagekit::DrawingPageRules rules;
    rules.faces = {{pagekit::StatementFont(form), QStringLiteral("fontEnun")},
                   {FieldText(form, QStringLiteral("FonteMensaxes")), QStringLiteral("fontMens")}};
    // The test canvas is 420 high, so 500 above the top it is out of sight yet still laid out and
    // can be drawn on.
    rules.typeRules = {QStringLiteral(".figure{cursor: pointer;}"),
                       QStringLiteral("#testCanvas{position: absolute;top:-500px;}")};
    return pagekit::DrawingPageCss(form, rules);
}

QStringList SettingsScriptLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const TangramFigure figure = pageFigureOf(form);
    // The tangram has no activity font; its pages name the family alone.
    QStringList lines = pagekit::DrawingSettingsHead(form, QStringLiteral("fontActi"));
    lines << pagekit::DrawingNameAndStacking(context.pageName)
          << QStringLiteral("var selectedElement=0;var currentX=0;var currentY=0;var currentMatrix=0;");
    if (FieldChecked(form, QStringLiteral("Miniatura")))
        lines << figureVariables(figure, "f", [](int v, bool x) {
            // Half size, beside the area: the fraction of an odd coordinate dropped.
            return QString::number(v / 2 + (x ? 405 : 0));
        });
    // Full-size corners, written when the guide or the solution on time is chosen.
    if (FieldChecked(form, QStringLiteral("PorSol")) || solutionOnTime(form))
        lines << figureVariables(figure, "s", [](int v, bool) { return QString::number(v); });
    // Written in free composition too. The 41 repeats MatrixSize as text, so it must follow a
    // change of AreaSize or GridStep.
    lines << matrixLine(FigureMatrix(figure)) << QStringLiteral("var testMatrix = new Array(41);");
    return lines;
}

QStringList GameScriptLines(const PageContext &context, const QString &packagePath)
{
    const formkit::Form &form = context.form;
    const bool sound = pagekit::HasStatementSound(form);
    const bool moodle = context.mode == shell::PublishMode::Moodle;
    // Tenths from 0 to 10: 7 becomes 0.7, and 10 needs its own case because 0.10 would read as one
    // tenth.
    const int opacity = pagekit::SpinValue(form, "Transparencia");
    QStringList lines{QStringLiteral("//") + shell::CreditLine};
    // The keys must match the names used in the template. Without TangraLinea the miniature's line
    // takes its fill colour, so no outline shows; the guide instead passes both colour and flag
    // and leaves the choice to the script. ENTER_SOUND needs a statement sound as well as
    // audioEnter.
    lines += pagekit::TextLines(pagekit::FillTemplate(
        QStringLiteral(":/tangram/tangram_game.js"),
        {{"FREE_MODE", BoolText(!RebuildsFigure(form))},
         {"START_BUTTON", BoolText(FieldChecked(form, QStringLiteral("EComenzar")))},
         {"STATEMENT_SOUND", BoolText(sound)},
         {"ENTER_SOUND", BoolText(sound && FieldChecked(form, QStringLiteral("audioEnter")))},
         {"MOODLE", BoolText(moodle)},
         {"DOT_GRID", BoolText(FieldChecked(form, QStringLiteral("RadioButton2")))},
         {"GRID_COLOR", pagekit::ButtonColor(form, QStringLiteral("corRejilla"))},
         {"GRID_WIDTH", QString::number(pagekit::SpinValue(form, "anchoLinea"))},
         {"MINIATURE", BoolText(FieldChecked(form, QStringLiteral("Miniatura")))},
         {"MINIATURE_FILL", pagekit::ButtonColor(form, QStringLiteral("cFondoExemplo"))},
         {"MINIATURE_LINE", pagekit::ButtonColor(form, FieldChecked(form, QStringLiteral("TangraLinea"))
                                                           ? QStringLiteral("cBordeExemplo")
                                                           : QStringLiteral("cFondoExemplo"))},
         {"GUIDE", BoolText(FieldChecked(form, QStringLiteral("PorSol")))},
         {"GUIDE_FILL", pagekit::ButtonColor(form, QStringLiteral("cFondoGuia"))},
         {"GUIDE_LINE", pagekit::ButtonColor(form, QStringLiteral("cBordeGuia"))},
         {"GUIDE_OUTLINES", BoolText(FieldChecked(form, QStringLiteral("TangraGuia")))},
         {"GUIDE_OPACITY",
          opacity < 10 ? QStringLiteral("0.%1").arg(std::max(0, opacity)) : QStringLiteral("1")},
         {"SOLUTION_ON_TIME", BoolText(solutionOnTime(form))}}));
    lines += pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/pagekit/time_attempts.js")));
    if (moodle)
        lines += pagekit::MoodleReportScript(packagePath, context.moodleActivityId);
    return lines;
}

} // namespace activities::tangram
