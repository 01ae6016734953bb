/*
 * Turns a finished board into its published page: the table of cells, the style sheet, the
 * settings script and the game script. GeneratePages first brings the form's data up to date and
 * turns down a board that does not compute, then hands over to pagekit with the description from
 * PageType, which names the four line writers. The writers take their data from the form, above
 * all from the grids Chivata and Mostrar, so these must be complete before the writers run. The
 * cell ids written into the table and the array a1Cell in the settings are read back by the game
 * script, so the three have to change together.
 */
#include "numgra_page.h"

#include "activities/calculation/common/calculation_common.h"
#include "formkit/widgets.h"
#include "numgra_editor.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_text.h"
#include "pagekit/publish_target.h"
#include "pagekit/settings_header.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/escaping.h"
#include "shell/language.h"

#include <QLineEdit>
#include <utility>

namespace activities::numgra {

namespace {

using pagekit::BoolText;
using pagekit::FieldChecked;
using pagekit::FieldText;
using pagekit::LineIf;
using pagekit::PageContext;

QString asset(const char *name)
{
    return QStringLiteral(":/numgra/") + QLatin1String(name);
}

// The form must hold a grid of this name, since the result of the lookup is dereferenced at once.
const formkit::StringGrid &grid(const formkit::Form &form, const char *name)
{
    return *shell::ControlNamed<formkit::StringGrid>(form, name);
}

// Links an operator to the check box that offers it and, where there is one, to the field with its
// caption.
struct Sign
{
    const char *sign;
    const char *box;
    const char *label; // the field of its label on the page, or none
};
// The order here is the order of the options in the page's lists.
const Sign signs[] = {{"+", "suma", nullptr},
                      {"-", "resta", nullptr},
                      {"*", "multiplica", "multiplicaText"},
                      {"/", "divide", "divideText"},
                      {"^", "elevado", nullptr}};

// The first rule that applies gives the cell's kind on the page.
enum class PageCell { Blank, Shown, Result, Input, Choice };

// The order of the tests matters. A ":" cell is blank whatever its flag, and the flag "N" wins
// over the place on the board: with n = 6, cell (5, 2) is Shown when flagged "N" and Result
// otherwise.
PageCell pageCellOf(const formkit::Form &form, int c, int r, int n)
{
    const QString s = grid(form, "Chivata").cell(c, r);
    if (s == QLatin1String(":"))
        return PageCell::Blank;
    if (grid(form, "Mostrar").cell(c, r) == QLatin1String("N"))
        return PageCell::Shown;
    if (c == n - 1 || r == n - 1)
        return PageCell::Result;
    // What is left is asked of the learner: any flag other than "N" ends here, the same reading of
    // the flags as in AskedCellCount.
    return IsOperator(s) ? PageCell::Choice : PageCell::Input;
}

// The options of every list: the ticked signs, and every sign an asked cell
// needs even when its box was unticked afterwards, so that no board asks for
// a sign its lists lack.
QString signOptions(const formkit::Form &form)
{
    const int n = BoardSize(form);
    // Only cells of kind Choice count, so an operator that is merely shown does not bring its sign
    // into the lists.
    QStringList needed;
    for (int c = 0; c < n; ++c)
        for (int r = 0; r < n; ++r)
            if (pageCellOf(form, c, r, n) == PageCell::Choice)
                needed << grid(form, "Chivata").cell(c, r);
    QString options;
    for (const Sign &sign : signs) {
        const QString value = QString::fromLatin1(sign.sign);
        if (!FieldChecked(form, QString::fromLatin1(sign.box)) && !needed.contains(value))
            continue;
        // The caption can be the author's wording, but the option's value stays the sign itself,
        // which is what the solution grid holds and what the script selects by.
        const QString label =
            sign.label ? FieldText(form, QString::fromLatin1(sign.label)) : value;
        // Both texts go in through a single arg call, so a "%1" typed in a caption is not taken
        // for a placeholder.
        options += QStringLiteral("<option value=\"%1\">%2</option>")
                       .arg(pagekit::XmlText(value), pagekit::XmlText(label));
    }
    return options;
}

// Writes the table row by row, while the ids name the column first: the cell in column 3 of row 0
// ends in "3_0". The letters before the numbers tell the kinds apart, and the script that shows
// the solution relies on "c" and "sel", and on "ic" and "selc" for the controls inside.
QStringList boardLines(const formkit::Form &form)
{
    const int n = BoardSize(form);
    const formkit::StringGrid &solution = grid(form, "Chivata");
    // The same options serve all the lists, so a list does not reveal which sign its own cell
    // needs.
    const QString options = signOptions(form);
    QStringList lines;
    for (int r = 0; r < n; ++r) {
        lines << QStringLiteral("<tr>");
        for (int c = 0; c < n; ++c) {
            const QString at = QStringLiteral("%1_%2").arg(c).arg(r);
            const QString s = pagekit::XmlText(solution.cell(c, r));
            switch (pageCellOf(form, c, r, n)) {
            case PageCell::Blank:
                lines << QStringLiteral("<td class=\"blackCell\" id=\"b%1\"></td>").arg(at);
                break;
            case PageCell::Shown:
                lines << QStringLiteral("<td id=\"s%1\">%2</td>").arg(at, s);
                break;
            case PageCell::Result:
                lines << QStringLiteral("<td class=\"sol\" id=\"r%1\">%2</td>").arg(at, s);
                break;
            // Asked cells carry no trace of their answer: the input starts empty and the list has
            // no preselected option.
            case PageCell::Input:
                lines << QStringLiteral("<td class=\"ngCell\" id=\"c%1\"><input type=\"text\" "
                                        "class=\"cell\" id=\"ic%1\" name=\"ic%1\" value=\"\"></td>")
                             .arg(at);
                break;
            case PageCell::Choice:
                lines << QStringLiteral("<td class=\"ngCell\" id=\"sel%1\"><select class=\"cell\" "
                                        "type=\"text\" id=\"selc%1\" name=\"selc%1\">%2</select></td>")
                             .arg(at, options);
                break;
            }
        }
        lines << QStringLiteral("</tr>");
    }
    return lines;
}

// Script lines that paint the result cells with a gradient between corSol and the page's
// colorBack, or nothing when neither button is down. Linear wins if both are. colorBack is a
// script variable, so the texts close the script's quote, add the variable and open the quote
// again.
QString gradientBlock(const formkit::Form &form)
{
    const bool linear = pagekit::ButtonDown(form, "Ima_degradadoLineal");
    const bool radial = pagekit::ButtonDown(form, "Ima_degradadoRadial");
    if (!linear && !radial)
        return QString();
    const QString k = pagekit::ButtonColor(form, QStringLiteral("corSol"));
    const QString gradient =
        linear ? QStringLiteral("linear-gradient(to bottom, %1, ' + colorBack + ')").arg(k)
               : QStringLiteral("radial-gradient(ellipse at center, ' + colorBack + ', %1)").arg(k);
    // The prefixed syntax names the side where the gradient starts ("top"), the standard one the
    // direction it runs in ("to bottom"), hence two texts for the same picture.
    const QString prefixed =
        linear ? QStringLiteral("linear-gradient(top, %1, ' + colorBack + ')").arg(k)
               : QStringLiteral("radial-gradient(center, ellipse cover, ' + colorBack + ', %1)")
                     .arg(k);
    // The filter's own quotes are written as \' because the whole value stands inside a
    // single-quoted script string.
    const QString filter =
        linear ? QStringLiteral("progid:DXImageTransform.Microsoft.Alpha(startColorstr=\\'%1\\', "
                                "endColorstr=\\'' + colorBack + '\\')")
                     .arg(k)
               : QStringLiteral("progid:DXImageTransform.Microsoft.gradient(startColorstr=\\'' + "
                                "colorBack + '\\', endColorstr=\\'%1\\')")
                     .arg(k);
    QString block = QStringLiteral("  if ($('.sol').length > 0) {\n");
    for (const char *vendor : {"-webkit-", "-moz-", "-ms-", "-o-"})
        block += QStringLiteral("    $('.sol').css('background', '%1%2');\n")
                     .arg(QLatin1String(vendor), prefixed);
    // The standard form comes after the prefixed ones: a browser ignores the values it does not
    // understand, and of those it does the last one set stays.
    block += QStringLiteral("    $('.sol').css('background', '%1');\n").arg(gradient);
    block += QStringLiteral("    $('.sol').css('filter', '%1');\n  }\n").arg(filter);
    return block;
}

} // namespace

pagekit::PageType PageType()
{
    pagekit::PageType type = calculation::CalculationPageType(QStringLiteral("NUMGRA"));
    type.contentField = QStringLiteral("base");
    // A board left at its zeros has nothing the author made; one without an
    // asked cell would be right at the first check.
    type.hasContent = [](const formkit::Form &form) {
        const int n = BoardSize(form);
        bool numbers = false;
        // Numbers stand at even columns and rows, and stopping at n - 2 leaves out the results.
        // For n = 4 the cells looked at are (0, 0), (0, 2), (2, 0) and (2, 2); one that differs
        // from "0" is enough.
        for (int c = 0; c <= n - 2; c += 2)
            for (int r = 0; r <= n - 2; r += 2)
                numbers = numbers || grid(form, "Chivata").cell(c, r) != QLatin1String("0");
        return numbers && AskedCellCount(form) > 0;
    };
    pagekit::SetLineWriters(type, QStringLiteral("plexonnumGra"),
                            {PageHtmlLines, PageCssLines, SettingsScriptLines, GameScriptLines});
    return type;
}

// The steps build on each other: captions and grids are completed first, then the board is tested,
// and only then are pages written. A board that does not compute gives a message at base and
// false, with no page generated.
bool GeneratePages(formkit::Form &form, pagekit::PublishMode mode)
{
    shell::StoreStatementFont(form);
    // Blank labels would leave their options without a caption.
    for (const auto &[field, sign] : {std::pair{"multiplicaText", "*"}, std::pair{"divideText", "/"}})
        if (auto *edit = form.find<QLineEdit>(QString::fromLatin1(field));
            edit && edit->text().trimmed().isEmpty())
            edit->setText(QString::fromLatin1(sign));
    // The flags and results follow the editor's data, shown or not.
    if (auto *editor = qobject_cast<TANumGraW *>(&form)) {
        // Both calls change the grids that the test below and the line writers read. On a form
        // that is not the editor the cast gives null and the grids are used as they stand.
        editor->SetAskedCells();
        editor->DrawBoard();
    }
    if (!BoardComputes(form)) {
        pagekit::RefuseInput(form, shell::UiText(QStringLiteral("ContaImposible")),
                             QStringLiteral("base"));
        return false;
    }
    return pagekit::GeneratePages(form, PageType(), mode);
}

QStringList PageHtmlLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QStringList sounds = pagekit::StatementAndMessageSounds(form, context.pageName);
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("numgra_page.htm"),
        pagekit::PageBodyFields(
            context, {.stem = QStringLiteral("numGra"), .marker = QStringLiteral("<!--PlexonnumGra-->")},
            sounds,
            {{"BOARD", boardLines(form).join(QLatin1Char('\n')) + QLatin1Char('\n')},
             {"SCOREBOARD", LineIf(pagekit::ScoreboardCanvas(form, QStringLiteral("  ")))}})));
}

QStringList PageCssLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString r = pagekit::CornerRadiusOf(form);
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonnumGra.css"),
        calculation::CalculationCssFields(
            form, r,
            {{"RADII", pagekit::BorderRadii(r)},
             {"SHADOW", pagekit::BoxShadow},
             {"WIDTH", QString::number(pagekit::SpinValue(form, "AnchoPanta"))},
             {"CELL", QString::number(pagekit::SpinValue(form, "anchoCelda"))},
             {"CELL_BACK", pagekit::ButtonColor(form, QStringLiteral("FondoMostra"))},
             {"CELL_TEXT", pagekit::ButtonColor(form, QStringLiteral("FonteMostra"))},
             {"SIZE", QString::number(pagekit::SpinValue(form, "tamaTexto"))},
             {"RESULT", pagekit::ButtonColor(form, QStringLiteral("corSol"))}})));
}

QStringList SettingsScriptLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const int n = BoardSize(form);
    pagekit::SettingsHeader header;
    header.successesMax = 1;
    header.timeBonus = 0;
    header.generalError = false;
    header.fonts = {
        {QStringLiteral("fMenssage"), FieldText(form, QStringLiteral("FonteMensaxes")),
         QStringLiteral("fontMens")},
        {QStringLiteral("fActi"), FieldText(form, QStringLiteral("FonteActividade")),
         QStringLiteral("fontActi")},
        {QStringLiteral("fEnun"), pagekit::StatementFont(form), QStringLiteral("fontEnun")}};
    QString solution;
    // The solution goes into the page only when the time panel is on and its option has index 2;
    // otherwise SOLUTION is empty. GameScriptLines tests the same condition before it reads
    // a1Cell, so the two must stay alike.
    if (FieldChecked(form, QStringLiteral("PanelTempo")) &&
        pagekit::FieldIndex(form, QStringLiteral("PanelOpcionTempo")) == 2) {
        QStringList columns;
        // The outer array runs over columns, so the script reads a1Cell[column][row]. Void and
        // shown cells are included too, which keeps the indices equal to the numbers in the ids.
        for (int c = 0; c < n; ++c) {
            QStringList cells;
            for (int r = 0; r < n; ++r)
                cells << pagekit::QuotedAsIs(
                    shell::EncodeBase64Text(grid(form, "Chivata").cell(c, r)));
            columns << QLatin1Char('[') + cells.join(QLatin1Char(',')) + QLatin1Char(']');
        }
        solution = QStringLiteral("var a1Cell=[") + columns.join(QLatin1Char(',')) +
                   QStringLiteral("];\n");
    }
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonnumGraCFG.js"),
        {{"HEADER", pagekit::SettingsHeaderLines(form, header).join(QLatin1Char('\n'))},
         {"SOLUTION", solution},
         {"SIZE", QString::number(n)}}));
}

QStringList GameScriptLines(const PageContext &context, const QString &packagePath)
{
    const formkit::Form &form = context.form;
    const bool showSolution = FieldChecked(form, QStringLiteral("PanelTempo")) &&
                              pagekit::FieldIndex(form, QStringLiteral("PanelOpcionTempo")) == 2;
    // The solution script strips the letters from a cell's id to find its place: "sel1_2" gives
    // a1Cell[1][2], and the value is set in the list "selc1_2". Ids beginning with "b", "r" or a
    // plain "s" match neither branch, so those cells keep their content.
    return calculation::CalculationGameScript(
        context, packagePath, asset("plexonnumGra.js"),
        {{"GRADIENT", gradientBlock(form)},
         {"SHOW_SOLUTION",
          showSolution
              ? QStringLiteral(
                    "  $('#tableNG td').each(function() {\n"
                    "    var id = this.id;\n"
                    "    var place = id.replace(/^[a-z]+/, '').split('_');\n"
                    "    var value = numGraWords(a1Cell[parseInt(place[0], 10)][parseInt(place[1], 10)]);\n"
                    "    if (id.indexOf('sel') == 0) { $(document.getElementById('selc' + id.substring(3))).val(value); }\n"
                    "    else if (id.indexOf('c') == 0) { $(document.getElementById('ic' + id.substring(1))).val(value); }\n"
                    "  });\n"
                    "  gameOver = true;\n")
              : QString()}},
        calculation::TokenEvaluatorScript());
}

} // namespace activities::numgra
