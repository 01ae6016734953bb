/*
 * Turns the board and the drawing options of the editor's form into the parts of a published page:
 * SVG squares and figures, stylesheet, settings script and game script. GeneratePages is the way
 * in: it checks the form, then hands PageType to pagekit, and the line writers named there read
 * the same form again through the page context. Nothing is kept here between calls; fields are
 * looked up by name each time. Grid cells are addressed by column, then row, from 0, while the
 * page counts rows from 1 and its square ids name columns by letter.
 */
#include "blockly_mover_page.h"

#include "activities/blockly/common/blockly_editor.h"
#include "activities/blockly/common/blockly_page.h"
#include "activities/blockly/common/blockly_workspace.h"
#include "blockly_mover_editor.h"
#include "formkit/widgets.h"
#include "pagekit/drawing_page.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "pagekit/publish_target.h"
#include "pagekit/settings_header.h"
#include "shell/editor_form.h"
#include "shell/language.h"
#include "shell/product.h"

namespace activities::blockly_mover {

namespace {

using pagekit::BoolText;
using pagekit::FieldChecked;
using pagekit::FieldText;
using pagekit::PageContext;

// The same text stands in pageMarkers of this activity's type descriptor, so the two have to
// change together.
const QString Marker = QStringLiteral("<!--PlexonBlocklyMover-->");
const QString Stem = QStringLiteral("Blockly_Mover");

// Gives null when the form has no such grid, so each caller tests the pointer before it reads a
// cell.
const formkit::StringGrid *boardOf(const formkit::Form &form)
{
    return form.find<formkit::StringGrid>(QStringLiteral("tablaDatos"));
}

// Compares the whole cell text, case included; each comparison adds 0 or 1 to the count.
int countCells(const formkit::StringGrid &board, const QString &text)
{
    int found = 0;
    for (int c = 0; c < board.colCount(); ++c)
        for (int r = 0; r < board.rowCount(); ++r)
            found += board.cell(c, r) == text;
    return found;
}

// The cell borders' width in tenths: 2 gives "0.2", 25 gives "2.5".
QString lineWidth(int tenths)
{
    // Built from two integers, so the separator is a point in every locale, as CSS needs.
    return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
}

// The first checked button decides. With none checked the result is empty and the squares' style
// has no dash rule at all. Each entry ends in a semicolon because PageHtmlLines pastes it straight
// in front of the next property.
QString dashStyle(const formkit::Form &form)
{
    const std::pair<const char *, const char *> styles[] = {
        {"RB0", "stroke-dasharray:none;"},
        {"RB1", "stroke-dasharray:3,3 !important;"},
        {"RB2", "stroke-dasharray:8,8 !important;"},
        {"RB3", "stroke-dasharray:20,10,5,5,5,10 !important;"}};
    for (const auto &[button, style] : styles)
        if (FieldChecked(form, QString::fromLatin1(button)))
            return QString::fromLatin1(style);
    return {};
}

// Writes the board as one line of script variables. A start in grid column 2, row 3 gives posX=2
// and posY=4, since the row alone is raised by one, and pos0X and pos0Y get the same values.
// Without a board the positions are left out and the rest is still written.
QString boardLine(const formkit::Form &form)
{
    QString line;
    if (const formkit::StringGrid *board = boardOf(form))
        for (int c = 0; c < BoardSize; ++c)
            for (int r = 0; r < BoardSize; ++r) {
                if (board->cell(c, r) == StartCell)
                    line += QStringLiteral("var posX=%1; var posY=%2;var pos0X=%1; var pos0Y=%2;")
                                .arg(c)
                                .arg(r + 1);
                else if (board->cell(c, r) == EndCell)
                    line += QStringLiteral("var posObX=%1; posObY=%2;").arg(c).arg(r + 1);
            }
    // The number in the button's name is the value written: D2 checked gives "var dire=2;var
    // dire0=2;".
    for (int d = 0; d < 4; ++d)
        if (FieldChecked(form, QStringLiteral("D%1").arg(d)))
            line += QStringLiteral("var dire=%1;var dire0=%1;").arg(d);
    // The letters run in the same order as those PageHtmlLines puts in the square ids, so column 2
    // is "C" in both.
    return line + QStringLiteral("var col=[\"A\",\"B\",\"C\",\"D\",\"E\",\"F\",\"G\",\"H\",\"I\",\"J\"];"
                                 "var datamove=[];var E=0;var D=1;var godraw=true;var px=-1; "
                                 "var py=-1; dirv=0;");
}

} // namespace

// A missing grid counts as unplayable, and the test order keeps the null pointer from being read.
// Obstacles are not looked at, nor whether a way leads from start to end.
bool BoardIsPlayable(const formkit::Form &form)
{
    const formkit::StringGrid *board = boardOf(form);
    return board && countCells(*board, StartCell) == 1 && countCells(*board, EndCell) == 1;
}

pagekit::PageType PageType()
{
    pagekit::PageType type = blockly::BlocklyPageType(Stem, true);
    type.marker = Marker;
    // A program that moves nothing is told so by a message that counts no attempt.
    type.traits.nextMessage = true;
    pagekit::SetLineWriters(type, QStringLiteral("plexonBlockly_Mover"),
                            {PageHtmlLines, PageCssLines, SettingsScriptLines, GameScriptLines});
    // The page's frame shows the workspace written beside the page.
    type.writePageHtml = [html = type.writePageHtml](const PageContext &context) {
        // The lambda holds a copy of the writer taken before the assignment replaces it, so html
        // below is the former writer and not this lambda again. The folder is joined without a
        // separator and so has to end in one.
        blockly::WriteBlocklyWorkspace(context.form, blockly::MoverVariant(),
                                       context.folder + QStringLiteral("blocks/"));
        html(context);
    };
    return type;
}

bool GeneratePages(formkit::Form &form, shell::PublishMode mode)
{
    // Runs before the checks, so it happens for a refused board too.
    shell::StoreStatementFont(form);
    // The figure needs one start and one end to be placed and to win.
    if (!BoardIsPlayable(form)) {
        pagekit::RefuseInput(form, shell::UiText(QStringLiteral("SenContido")),
                             QStringLiteral("tablaDatos"));
        return false;
    }
    // The check gets the same variant as the workspace writer in PageType; the two have to agree
    // on it.
    if (!blockly::CheckBlocklyInputs(form, blockly::MoverVariant()))
        return false;
    return pagekit::GeneratePages(form, PageType(), mode);
}

QStringList PageHtmlLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    QStringList surface;
    const formkit::StringGrid *board = boardOf(form);
    const QString obstacle = pagekit::ButtonColor(form, QStringLiteral("fondoExcluir"));
    const QString stroke = pagekit::ButtonColor(form, QStringLiteral("corLinea"));
    const QString width = lineWidth(pagekit::SpinValue(form, "anchoLinea"));
    const QString dashes = dashStyle(form);
    // Squares are written row by row, ten units apart: column 2, row 3 gets id "C4", x 20 and y
    // 30.
    for (int r = 0; r < BoardSize; ++r)
        for (int c = 0; c < BoardSize; ++c) {
            // Without a board no square is blocked and the whole field comes out white.
            const bool blocked = board && board->cell(c, r) == ObstacleCell;
            surface << QStringLiteral("<rect style=\"opacity:0.9;fill:%1;fill-opacity:1;fill-rule:"
                                      "evenodd;stroke:%2;stroke-width:%3;stroke-linecap:round;"
                                      "stroke-linejoin:round;stroke-miterlimit:4;%4"
                                      "stroke-dashoffset:0;stroke-opacity:1\"")
                           .arg(blocked ? obstacle : QStringLiteral("#FFFFFF"), stroke, width, dashes)
                    << QStringLiteral("id=\"%1%2\"").arg(QChar(u'A' + c)).arg(r + 1)
                    << QStringLiteral("width=\"10\"") << QStringLiteral("height=\"10\"")
                    << QStringLiteral("x=\"%1\"").arg(10 * c) << QStringLiteral("y=\"%1\"").arg(10 * r)
                    << QStringLiteral("rx=\"0\"") << QStringLiteral("ry=\"0\" />");
        }
    // SVG paints in document order, so the figures come after the squares to lie on top of them. A
    // radius of 5 just fills a square of 10 units.
    surface << QStringLiteral("<circle id=\"obj01\" cx=\"0\" cy=\"0\" r=\"5\" fill=\"#ff0000\" "
                              "stroke=\"#000000\" stroke-width=\"1.88081336\" opacity=\"0.9\" />")
            << QStringLiteral("<circle id=\"obj02\" cx=\"0\" cy=\"0\" r=\"5\" fill=\"#ffffff\" "
                              "stroke=\"#000000\" stroke-width=\"1.7982372\" opacity=\"0.9\" />")
            << QStringLiteral("<rect id=\"tr_obj01\" fill=\"#ffffff\" stroke=\"#ffffff\" "
                              "stroke-width=\"0.14312656\" width=\"5\" height=\"0.6\" x=\"15\" "
                              "y=\"15\" rx=\"0.3\" />");
    return blockly::BlocklyPageLines(context, Stem, Marker, QString(), surface, false);
}

QStringList PageCssLines(const PageContext &context)
{
    return blockly::BlocklyPageCss(context, false);
}

QStringList SettingsScriptLines(const PageContext &context)
{
    // One success, reaching the end, passes the lesson; leaving without it does not.
    QStringList lines = blockly::BlocklySettingsHead(context, 1, true);
    // The text is fetched while publishing, so the page keeps the wording of that moment.
    lines << QStringLiteral("var messageNext=") +
                 pagekit::Quoted(shell::UiText(QStringLiteral("BlocklySenPasos"))) + QLatin1Char(';')
          << boardLine(context.form);
    return lines;
}

QStringList GameScriptLines(const PageContext &context, const QString &packagePath)
{
    return blockly::BlocklyGameScript(context, packagePath,
                                      QStringLiteral(":/blockly_mover/blockly_mover_game.js"), {});
}

} // namespace activities::blockly_mover
