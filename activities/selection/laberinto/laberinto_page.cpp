/*
 * Turns the maze editor's form into the four texts of a published page: body markup, stylesheet,
 * settings script and game script. GeneratePages refuses an unusable maze first, then hands
 * pagekit a descriptor whose callbacks and line writers point back here. The writers share no
 * stored state: they read the form anew, mostly through RoleCells, so the form must not change
 * between them. What ties their output together is text, namely the cell ids "c_column_row", the
 * class names and the --look property, so a rename has to reach each of them and the script
 * assets.
 */
#include "laberinto_page.h"

#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "laberinto_editor.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "pagekit/publish_target.h"
#include "pagekit/settings_header.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/escaping.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/product.h"

#include <QImageReader>
#include <QSet>
#include <algorithm>

namespace activities::laberinto {

namespace {

using pagekit::BoolText;
using pagekit::FieldChecked;
using pagekit::FieldText;
using pagekit::LineIf;
using pagekit::PageContext;
using pagekit::QuotedAsIs;

// The same literal is registered as a page marker in laberinto_type.cpp, so both have to change
// together.
const QString Marker = QStringLiteral("<!--PlexonLaberinto-->");

// The ":/" prefix is Qt's resource system: the files are built into the program, not read from
// disk. The name must be plain Latin-1.
QString asset(const char *name)
{
    return QStringLiteral(":/laberinto/") + QLatin1String(name);
}

// The result is a reference into the form, so it must not outlive it. The lookup is dereferenced
// unchecked: the name has to be that of a StringGrid.
const formkit::StringGrid &grid(const formkit::Form &form, const char *name)
{
    return *shell::ControlNamed<formkit::StringGrid>(form, name);
}

// Index 1 alone means the free mode; any other index counts as ordered.
bool orderedMode(const formkit::Form &form)
{
    return pagekit::FieldIndex(form, QStringLiteral("MetodoTest")) != 1;
}

// A tick left in the box from the ordered mode has no effect once the free mode is chosen, which
// is why callers ask here and not the box itself.
bool startShown(const formkit::Form &form)
{
    return orderedMode(form) && FieldChecked(form, QStringLiteral("Inicio"));
}

bool endShown(const formkit::Form &form)
{
    return orderedMode(form) && FieldChecked(form, QStringLiteral("Fin"));
}

// Counting starts at 0, so wrong cells, whose numbers lie below 1, never lower the result; a maze
// without a path gives 0.
int highestNumber(const QList<MazeCell> &cells)
{
    int highest = 0;
    for (const MazeCell &cell : cells)
        highest = std::max(highest, cell.number);
    return highest;
}

// The box of the used cells: its last column and last row (0 for none).
std::pair<int, int> box(const QList<MazeCell> &cells)
{
    int columns = 0;
    int rows = 0;
    for (const MazeCell &cell : cells) {
        columns = std::max(columns, cell.column);
        rows = std::max(rows, cell.row);
    }
    // These are last indexes, not counts. One cell at column 0, row 0 gives the same {0, 0} as an
    // empty maze, and the callers' loops run up to and including both values.
    return {columns, rows};
}

// The cells shown as found from the outset: the start (role "1") and the end
// (the highest number, or 1 when there is none).
bool shownAsFound(const formkit::Form &form, const MazeCell &cell, int highest)
{
    // The start is matched by the role's text, the end by its number. In a path 1 to 5 with both
    // options ticked, the cells 1 and 5 match and three are left to find.
    if (startShown(form) && cell.role == QLatin1String("1"))
        return true;
    return endShown(form) && cell.number == std::max(highest, 1);
}

// The cells' background: "radial", "linear" or "plain".
QString cellLook(const formkit::Form &form)
{
    // The plain button is asked before the linear one; radial is the fallback when neither is
    // down. The words returned here also reach the game script as LOOK, so the script has to know
    // the same three.
    if (pagekit::ButtonDown(form, "Ima_degradadoNon"))
        return QStringLiteral("plain");
    if (pagekit::ButtonDown(form, "Ima_degradadoLineal"))
        return QStringLiteral("linear");
    return QStringLiteral("radial");
}

// What a cell shows, marked or not, as the game script paints it: a gradient from the page's
// background to the second colour, or a plain colour.
QString lookOf(const formkit::Form &form, const QString &look, bool marked)
{
    const QString back = pagekit::ButtonColor(form, QStringLiteral("FondoMostra"));
    const QString button = pagekit::ButtonColor(form, QStringLiteral("botonMostra"));
    const QString selection = pagekit::ButtonColor(form, QStringLiteral("SeleccionMostra"));
    const QString second = marked ? button : selection;
    if (look == QLatin1String("radial"))
        return QStringLiteral("radial-gradient(ellipse at center, %1, %2)").arg(back, second);
    if (look == QLatin1String("linear"))
        return QStringLiteral("linear-gradient(%1, %2)").arg(back, second);
    // Plain cells pair the colours the other way round from the gradients: a marked one takes
    // SeleccionMostra, a resting one botonMostra.
    return marked ? selection : button;
}

// The cells at rest, drawn by the stylesheet as the page is read: the game script sets a cell's
// own --look only when the cell changes, so the start repaints no cell.
QString restLookRules(const formkit::Form &form)
{
    const QString look = cellLook(form);
    // A gradient is an image to CSS and a plain colour is not, so each needs its own property.
    // With the wrong one the browser would drop the value of --look and the cell would stay bare.
    const QString property = look == QLatin1String("plain") ? QStringLiteral("background-color")
                                                            : QStringLiteral("background-image");
    return QStringLiteral("td.not_sel{--look: %1;}\ntd.is_sel, td.correct_cell{--look: %2;}\n"
                          "td.cell, td.correct_cell{%3: var(--look) !important;}\n")
        .arg(lookOf(form, look, false), lookOf(form, look, true), property);
}

// The pictures of the table's cells, each once, as head lines that fetch them beside the
// stylesheet. Without them the table's first style pass asks for the pictures only after every
// script of the head has run, and the table is painted without them and again as they arrive.
QString picturePreloads(const formkit::Form &form, const QString &page, int columns, int rows)
{
    // The bounds are the last used column and row, both included. Pictures beyond them have no
    // table cell on the page, so fetching them early would be wasted.
    QStringList lines;
    QSet<QString> seen;
    const formkit::StringGrid &paths = grid(form, "Imaxes");
    for (int c = 0; c <= columns; ++c)
        for (int row = 0; row <= rows; ++row) {
            const QString path = paths.cell(c, row);
            if (path.isEmpty())
                continue;
            const QString address = pagekit::MediaAddress(page, path);
            // Duplicates are judged by the final address, not the path, so two paths leading to
            // one address also give a single line.
            if (seen.contains(address))
                continue;
            seen.insert(address);
            lines << QStringLiteral("<link rel=\"preload\" href=\"%1\" as=\"image\" />")
                         .arg(pagekit::XmlText(address));
        }
    return lines.join(QLatin1Char('\n'));
}

// Walks the whole grid, as the picture rules in PageCssLines do, so that each rule written there
// finds its file. The target name is appended straight to mediaFolder, which therefore has to end
// in a separator. A picture used in several cells is listed once per cell, with the same target.
void copyItemMedia(const formkit::Form &form, const QString &mediaFolder)
{
    const int width = pagekit::SpinValue(form, "anchoAct");
    const int height = pagekit::SpinValue(form, "altoAct");
    const formkit::StringGrid &pictures = grid(form, "Imaxes");
    QList<shell::PictureFit> fits;
    for (int c = 0; c < Columns; ++c)
        for (int r = 0; r < Rows; ++r)
            if (const QString path = pictures.cell(c, r); !path.isEmpty())
                fits.append({path, mediaFolder + shell::FileNamePart(path), width, height});
    shell::FitPicturesInto(fits);
}

// What would stop the generation half-way is refused before anything is
// written or replaced.
void checkInputs(const formkit::Form &form)
{
    pagekit::ScormPassScore(form);
    // Called for its exception alone: a role that is no number throws here, while the old pages
    // are still untouched.
    RoleCells(form);
    const formkit::StringGrid &pictures = grid(form, "Imaxes");
    for (int c = 0; c < Columns; ++c)
        for (int r = 0; r < Rows; ++r) {
            const QString path = pictures.cell(c, r);
            if (path.isEmpty())
                continue;
            QImageReader reader(path);
            // The format is judged by the file's bytes, so a PNG named .jpg passes. The check
            // looks at whether the data is recognised and does not decode the picture, which keeps
            // it quick for a full grid.
            reader.setDecideFormatFromContent(true);
            if (!reader.canRead())
                throw formkit::Error(shell::UiText(QStringLiteral("MErroImaxe")) +
                                     QLatin1Char('\n') + path);
        }
}

} // namespace

// An empty role means the place lies outside the maze and is left out; wrong cells stay in the
// list with a number below 1, so callers that want the path have to filter. The scan order matters
// to PathPositions, where a later cell replaces an earlier one of the same number.
QList<MazeCell> RoleCells(const formkit::Form &form)
{
    QList<MazeCell> cells;
    const formkit::StringGrid &roles = grid(form, "CorreIncorre");
    for (int c = 0; c < Columns; ++c)
        for (int r = 0; r < Rows; ++r)
            if (const QString role = roles.cell(c, r); !role.isEmpty())
                cells.append({c, r, RoleNumber(role), role});
    return cells;
}

QStringList PathPositions(const formkit::Form &form)
{
    // The map sorts by number, so the result follows the path and not the scan. With 2 at column
    // 0, row 0 and 1 at column 1, row 0 it yields "1plx0", then "0plx0".
    QMap<int, QString> slots;
    for (const MazeCell &cell : RoleCells(form))
        if (cell.number >= 1)
            slots[cell.number] = QStringLiteral("%1plx%2").arg(cell.column).arg(cell.row);
    return slots.values();
}

int SuccessesMax(const formkit::Form &form)
{
    if (!orderedMode(form))
        return 1;
    // The highest number stands for the count of path cells, which holds for the unbroken run
    // PathProblem demands. A path 1 to 6 with start and end shown gives 6 - 1 - 1 = 4.
    return highestNumber(RoleCells(form)) - (startShown(form) ? 1 : 0) - (endShown(form) ? 1 : 0);
}

QString PathProblem(const formkit::Form &form)
{
    const QList<MazeCell> cells = RoleCells(form);
    QList<int> numbers;
    for (const MazeCell &cell : cells)
        if (cell.number >= 1)
            numbers << cell.number;
    // Once sorted, the number at index k has to be k + 1. For 1, 2, 4 the check stops at k = 2 and
    // names the missing 3; for 1, 2, 2 it stops at the same index but names the repeated 2, since
    // that is not above 3. A number in its right place but over the limit is named itself.
    std::sort(numbers.begin(), numbers.end());
    // Each number from 1 on, once: the first that breaks the run is named.
    for (int k = 0; k < numbers.size(); ++k)
        if (numbers[k] != k + 1 || numbers[k] > HighestPathNumber)
            return shell::UiText(QStringLiteral("MLabNumeros")) + QLatin1Char(' ') +
                   QString::number(numbers[k] > k + 1 ? k + 1 : numbers[k]);
    // A path 1, 2 with both start and end shown leaves nothing to click and is refused. A maze
    // without path cells would end in the same message, so GeneratePages does not call this
    // function for one.
    int toClick = 0;
    const int highest = highestNumber(cells);
    for (const MazeCell &cell : cells)
        if (cell.number >= 1 && (!orderedMode(form) || !shownAsFound(form, cell, highest)))
            ++toClick;
    if (toClick == 0)
        return shell::UiText(QStringLiteral("MLabSenClic"));
    return QString();
}

// The callbacks capture nothing and read the form they are given, so a descriptor stays right when
// the editor's options change after it was built.
pagekit::PageType PageType()
{
    pagekit::PageType type;
    type.stem = QStringLiteral("Laberinto");
    type.marker = Marker;
    type.traits.checkButton = [](const formkit::Form &form) { return !orderedMode(form); };
    type.traits.okKeyChecks = true;
    type.fontFields = {QStringLiteral("FonteActividade"), QStringLiteral("FonteMensaxes"),
                       QStringLiteral("chivataFontEnunciado")};
    type.contentField = QStringLiteral("PanelPalabras");
    type.hasContent = [](const formkit::Form &form) { return !PathPositions(form).isEmpty(); };
    type.checkInputs = checkInputs;
    type.copyItemMedia = copyItemMedia;
    // The first three writers have the same signature, so swapping two of them could still compile
    // and put the wrong text into a page file. The order is body, stylesheet, settings, game.
    pagekit::SetLineWriters(type, QStringLiteral("plexonLaberinto"),
                            {PageHtmlLines, PageCssLines, SettingsScriptLines, GameScriptLines});
    return type;
}

bool GeneratePages(formkit::Form &form, pagekit::PublishMode mode)
{
    shell::StoreStatementFont(form);
    // An empty problem means go on. PathPositions stands inside the try because it parses the
    // roles too and may throw before PathProblem is reached. A preview skips the path check, so an
    // unfinished maze can be looked at, but it still parses the roles so that a damaged one is
    // refused.
    QString problem;
    try {
        // Without a path cell the shared empty-content refusal speaks.
        if (mode != pagekit::PublishMode::Preview && !PathPositions(form).isEmpty())
            problem = PathProblem(form);
        else
            RoleCells(form);
    } catch (const formkit::Error &e) {
        problem = e.message();
    }
    // Findings and caught errors end in the same refusal, and the return comes before the shared
    // generation is started.
    if (!problem.isEmpty()) {
        pagekit::RefuseInput(form, problem, QStringLiteral("PanelPalabras"));
        return false;
    }
    pagekit::PageType type = PageType();
    // The OK button shows in the free mode only; without it the scoreboard
    // paints none.
    type.traits.paintOkOnStart = !orderedMode(form);
    return pagekit::GeneratePages(form, type, mode);
}

QStringList PageHtmlLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString &page = context.pageName;
    const QStringList sounds = pagekit::StatementAndMessageSounds(form, page);
    const QList<MazeCell> cells = RoleCells(form);
    const auto [columns, rows] = box(cells);
    const int highest = highestNumber(cells);
    // An index by place: the table is written row by row while the cells come column by column,
    // and a lookup per td saves searching the list each time.
    QHash<std::pair<int, int>, MazeCell> byPlace;
    for (const MazeCell &cell : cells)
        byPlace.insert({cell.column, cell.row}, cell);
    const formkit::StringGrid &texts = grid(form, "Palabras");
    const formkit::StringGrid &alternatives = grid(form, "Alternativas");

    QStringList maze;
    // Both loops include their upper bound: a box of {3, 2} gives 3 rows of 4 cells.
    for (int r = 0; r <= rows; ++r) {
        maze << QStringLiteral("<tr>");
        for (int c = 0; c <= columns; ++c) {
            // A place without a role still gets a td, or the cells after it in the row would slide
            // to the left.
            QString kind = QStringLiteral("out");
            if (const auto found = byPlace.constFind({c, r}); found != byPlace.constEnd())
                kind = orderedMode(form) && shownAsFound(form, *found, highest)
                           ? QStringLiteral("correct_cell")
                           : QStringLiteral("cell not_sel");
            // The id has to match the picture rules in PageCssLines. The two texts go in with one
            // arg call at the end: put in one after the other, a text holding something like "%5"
            // would be taken for a placeholder.
            maze << QStringLiteral("<td class=\"%1\" id=\"c_%2_%3\" aria-label=\"%4\">%5</td>")
                        .arg(kind)
                        .arg(c)
                        .arg(r)
                        .arg(pagekit::XmlText(alternatives.cell(c, r)),
                             pagekit::XmlText(texts.cell(c, r)));
        }
        maze << QStringLiteral("</tr>");
    }
    const QString checkButton =
        orderedMode(form) ? QString()
                          : QStringLiteral("<div id=\"buttonOk\"><canvas id=\"buttonOkCanvas\" "
                                           "width=\"70\" height=\"70\"></canvas></div>");
    QHash<QString, QString> fields =
        pagekit::PageBodyFields(context, {.stem = QStringLiteral("Laberinto"), .marker = Marker},
                                sounds,
                                {{"MAZE", LineIf(maze.join(QLatin1Char('\n')))},
                                 {"SCOREBOARD", LineIf(pagekit::ScoreboardCanvas(form))},
                                 {"CHECK_BUTTON", LineIf(checkButton)}});
    // The pictures' lines go right after the stylesheet's, before the scripts.
    if (const QString preloads = picturePreloads(form, page, columns, rows); !preloads.isEmpty()) {
        // The reference lets the insertion change the template field in place. The searched text
        // includes the line break, so the preloads begin on a line of their own; if the stylesheet
        // line reads differently, the page goes out without them and is otherwise unchanged.
        QString &head = fields[QStringLiteral("HEAD")];
        const QString sheet = QStringLiteral(" rel=\"stylesheet\" />\n");
        const qsizetype at = head.indexOf(sheet);
        if (at >= 0)
            head.insert(at + sheet.size(), preloads + QLatin1Char('\n'));
    }
    return pagekit::TextLines(pagekit::FillTemplate(asset("laberinto_page.htm"), fields));
}

QStringList PageCssLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString r = pagekit::CornerRadiusOf(form);
    const bool shadow = FieldChecked(form, QStringLiteral("SombraIma"));
    // The short name fontActi goes with the FonteActividade font here, in CSS_OPENING below and in
    // SettingsScriptLines, so a rename has to touch all three.
    const QString font = pagekit::FontFamily(FieldText(form, QStringLiteral("FonteActividade")),
                                             QStringLiteral("fontActi"));
    // A picture lies over the cell's gradient (a cell outside the maze has none).
    const QString underPicture = cellLook(form) == QLatin1String("plain")
                                     ? QString()
                                     : QStringLiteral(", var(--look, none)");
    // These id selectors outrank the class rules of restLookRules, as both are !important, so a
    // picture cell has to bring the gradient itself as a second layer. In the plain look --look
    // holds a colour, which is no valid layer, and nothing is added. The address is relative to
    // the stylesheet, not to the page.
    QString pictures;
    const formkit::StringGrid &paths = grid(form, "Imaxes");
    for (int c = 0; c < Columns; ++c)
        for (int row = 0; row < Rows; ++row)
            if (const QString path = paths.cell(c, row); !path.isEmpty())
                pictures += QStringLiteral("#c_%1_%2{background-image: %3%4 !important;}\n")
                                .arg(c)
                                .arg(row)
                                .arg(pagekit::MediaUrl(QStringLiteral("../media/"), path),
                                     underPicture);
    // Used twice, for the found rule and as the base of the template fields, so that found and
    // unfound cells keep the same size, font and rounding.
    const QHash<QString, QString> look = {
        {"WIDTH", QString::number(pagekit::SpinValue(form, "anchoAct"))},
        {"HEIGHT", QString::number(pagekit::SpinValue(form, "altoAct"))},
        {"FONT", font},
        {"SIZE", QString::number(pagekit::SpinValue(form, "tamaTexto"))},
        {"BOLD", FieldChecked(form, QStringLiteral("Grosa")) ? QStringLiteral(" font-weight: bold;")
                                                            : QString()},
        {"LINE", QString::number(pagekit::SpinValue(form, "anchoLinea"))},
        {"ROUNDING", QString::number(pagekit::SpinValue(form, "redondeado"))},
    };
    // Stays empty in the free mode, where PageHtmlLines gives no cell the class correct_cell.
    QString found;
    if (orderedMode(form)) {
        // A found cell looks marked but takes no more clicks.
        found = QStringLiteral(".correct_cell{text-align: center; margin: 1px; width: %1px; "
                               "height: %2px; font-family: %3; font-size: %4px;%5 border-width: "
                               "%6px; border-color: %7; border-style: %8; border-radius: %9px;")
                    .arg(look["WIDTH"], look["HEIGHT"], look["FONT"], look["SIZE"], look["BOLD"],
                         look["LINE"], pagekit::ButtonColor(form, QStringLiteral("colorBordeSele")),
                         FieldText(form, QStringLiteral("borderSele1")), look["ROUNDING"]) +
                (shadow ? QStringLiteral(" box-shadow:inset 4px 4px 4px rgba(50, 50, 50, 0.5);")
                        : QString()) +
                QStringLiteral(" background-repeat: no-repeat; background-position: center;}\n");
    }
    QHash<QString, QString> fields = look;
    fields.insert(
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
         {"BORDER_COLOR", pagekit::ButtonColor(form, QStringLiteral("colorBorde"))},
         {"BORDER_STYLE", FieldText(form, QStringLiteral("borderSele"))},
         {"SHADOW", shadow ? QStringLiteral(" box-shadow: 4px 4px 4px rgba(50, 50, 50, 0.5);")
                           : QString()},
         {"MARKED_COLOR", pagekit::ButtonColor(form, QStringLiteral("colorBordeSele"))},
         {"MARKED_STYLE", FieldText(form, QStringLiteral("borderSele1"))},
         {"MARKED_SHADOW",
          shadow ? QStringLiteral(" box-shadow:inset 4px 4px 4px rgba(50, 50, 50, 0.5);")
                 : QString()},
         {"FOUND_RULE", found},
         {"REST_LOOK", restLookRules(form)},
         {"PICTURE_RULES", pictures},
         {"CSS_CLOSING", pagekit::PageCssClosing(form)}});
    return pagekit::TextLines(pagekit::FillTemplate(asset("plexonLaberinto.css"), fields));
}

QStringList SettingsScriptLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    pagekit::SettingsHeader header;
    header.successesMax = SuccessesMax(form);
    header.timeBonus = 0;
    header.fonts = {
        {QStringLiteral("fMenssage"), FieldText(form, QStringLiteral("FonteMensaxes")),
         QStringLiteral("fontMens")},
        {QStringLiteral("fActi"), FieldText(form, QStringLiteral("FonteActividade")),
         QStringLiteral("fontActi")},
        {QStringLiteral("fEnun"), pagekit::StatementFont(form), QStringLiteral("fontEnun")}};
    // Each position is encoded by itself and the list keeps the path's order. Base64 has no quotes
    // or backslashes, so the items can be quoted without escaping.
    QStringList path;
    for (const QString &position : PathPositions(form))
        path << QuotedAsIs(shell::EncodeBase64Text(position));
    // Last indexes again: a maze five columns wide, starting at column 0, writes COLUMNS as 4.
    const auto [columns, rows] = box(RoleCells(form));
    // indexGame starts at 1 when the start cell is shown as found, matching the one success
    // SuccessesMax takes off for it. The free mode writes no such line.
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonLaberintoCFG.js"),
        {{"HEADER", pagekit::SettingsHeaderLines(form, header).join(QLatin1Char('\n'))},
         {"PAGE_NAME", shell::EncodeBase64Text(context.pageName)},
         {"PATH", path.join(QLatin1Char(','))},
         {"COLUMNS", QString::number(columns)},
         {"ROWS", QString::number(rows)},
         {"INDEX_GAME", orderedMode(form) ? QStringLiteral("var indexGame=%1;")
                                                .arg(startShown(form) ? 1 : 0)
                                          : QString()}}));
}

QStringList GameScriptLines(const PageContext &context, const QString &packagePath)
{
    const formkit::Form &form = context.form;
    const bool sound = pagekit::HasStatementSound(form);
    const bool moodle = context.mode == shell::PublishMode::Moodle;
    QStringList lines{QStringLiteral("//") + shell::CreditLine};
    // LOOK carries the same word restLookRules works from, so what the script paints later agrees
    // with the stylesheet. The chosen is_correct snippet loses its last character, so both snippet
    // files have to end in one line break.
    lines += pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonLaberinto.js"),
        {{"STATEMENT_SOUND", BoolText(sound)},
         {"ENTER_SOUND", BoolText(sound && FieldChecked(form, QStringLiteral("audioEnter")))},
         {"MOODLE", BoolText(moodle)},
         {"ORDERED", BoolText(orderedMode(form))},
         {"END_SHOWN", BoolText(endShown(form))},
         {"SHOW_SOLUTION",
          BoolText(pagekit::FieldIndex(form, QStringLiteral("PanelOpcionTempo")) == 2)},
         {"LOOK", cellLook(form)},
         {"FOCUS_BORDER", pagekit::ButtonColor(form, QStringLiteral("colorBordeSele"))},
         {"IS_CORRECT", pagekit::AssetText(orderedMode(form) ? asset("is_correct_ordered.js")
                                                             : asset("is_correct_free.js"))
                            .chopped(1)}}));
    lines += pagekit::AnswerKeyScript();
    lines += pagekit::TouchHandlerScript();
    // The package path and the activity id go into the report script, which is added in the Moodle
    // mode alone; the other modes ignore both.
    if (moodle)
        lines += pagekit::MoodleReportScript(packagePath, context.moodleActivityId);
    return lines;
}

} // namespace activities::laberinto
