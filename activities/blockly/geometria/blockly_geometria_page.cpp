/*
 * Turns the editor's form into the published activity: page lines, styles, settings script, game
 * script and the Blockly workspace shown in the page's frame. GeneratePages checks the inputs and
 * passes the PageType description to pagekit, with the line writers below hooked into it. The
 * writers read the form directly and ask ConditionsMode for the mode, so page, styles and scripts
 * agree on it. In conditions mode FigureCheckOf supplies both the JavaScript tests and the names
 * of the measuring functions they call, and GameScriptLines uses the two together.
 */
#include "blockly_geometria_page.h"

#include "activities/blockly/common/blockly_editor.h"
#include "activities/blockly/common/blockly_page.h"
#include "activities/blockly/common/blockly_workspace.h"
#include "blockly_geometria_editor.h"
#include "formkit/widgets.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_text.h"
#include "pagekit/publish_target.h"
#include "shell/editor_form.h"

#include <QComboBox>
#include <QDoubleSpinBox>

namespace activities::blockly_geometria {

namespace {

using pagekit::BoolText;
using pagekit::FieldChecked;
using pagekit::PageContext;

// The same constant goes into the page type and into the page's own lines, so the two cannot drift
// apart.
const QString Marker = QStringLiteral("<!--PlexonBlocklyGeometria-->");
const QString Stem = QStringLiteral("Blockly_Geometria");

// The heading of the start, in degrees clockwise from the right.
int startAngle(const formkit::Form &form)
{
    const std::pair<const char *, int> headings[] = {{"D0", 270}, {"D1", 0}, {"D2", 90}, {"D3", 180}};
    for (const auto &[button, angle] : headings)
        if (FieldChecked(form, QString::fromLatin1(button)))
            return angle;
    // With no heading button ticked the start looks right, the same as D1, which is the one ticked
    // by default.
    return 0;
}

// The area the author asks for: the spin box's text as shown, a decimal
// comma read as a point.
double askedArea(const formkit::Form &form)
{
    const auto *spin = form.find<QDoubleSpinBox>(QStringLiteral("v_area"));
    if (!spin)
        return 0;
    return spin->cleanText().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

int figureKind(const formkit::Form &form)
{
    const auto *combo = form.find<QComboBox>(QStringLiteral("ComboFigura"));
    return combo ? combo->currentIndex() : 0;
}

} // namespace

// Each test can only set correct to false, so the conditions combine as "all must hold" and their
// order does not matter. In drawing mode both lists stay empty. With 5 sides asked for, the first
// test reads "if (numSides() != 5) { correct = false; }".
FigureCheck FigureCheckOf(const formkit::Form &form)
{
    FigureCheck check;
    if (!ConditionsMode(form))
        return check;
    const auto fails = [&check](const QString &test) {
        check.tests << QStringLiteral("if (%1) { correct = false; }").arg(test);
    };
    const int sides = pagekit::SpinValue(form, "NLados");
    if (FieldChecked(form, QStringLiteral("CondicionaLados"))) {
        fails(QStringLiteral("numSides() != %1").arg(sides));
        // The editor hides this option at 4 sides or fewer without clearing its tick, so the
        // number is checked again here. The option counts only together with the side condition.
        if (FieldChecked(form, QStringLiteral("Reg")) && sides > 4) {
            fails(QStringLiteral("!isPoligon(%1)").arg(sides));
            check.functions << QStringLiteral("isPoligon");
        }
    }
    // The range check guards the table below, which has 11 entries read at kind - 1. Item 7, for
    // example, takes entry 6, "!isSquare()". Item 0 and the -1 of an empty selection add no test.
    if (const int kind = figureKind(form); FieldChecked(form, QStringLiteral("CondicionaFigura")) &&
                                           kind >= 1 && kind <= 11) {
        const std::pair<const char *, const char *> tests[] = {
            {"isTriangle", "isTriangle() != 1"},    {"isTriangle", "isTriangle() != 2"},
            {"isTriangle", "isTriangle() != 3"},    {"isTriangleANG", "isTriangleANG() != 2"},
            {"isTriangleANG", "isTriangleANG() != 1"}, {"isTriangleANG", "isTriangleANG() != 3"},
            {"isSquare", "!isSquare()"},            {"isRectangle", "!isRectangle()"},
            {"isRhomboid", "!isRhomboid()"},        {"isDiamond", "!isDiamond()"},
            {"isTrapeze", "!isTrapeze()"}};
        fails(QString::fromLatin1(tests[kind - 1].second));
        check.functions << QString::fromLatin1(tests[kind - 1].first);
    }
    if (FieldChecked(form, QStringLiteral("CondicionaPerimetro"))) {
        fails(QStringLiteral("perimetro() != %1").arg(pagekit::SpinValue(form, "V_perimetro")));
        check.functions << QStringLiteral("perimetro");
    }
    // The margin accepts a difference of 0.05, and the extra 1e-9 absorbs floating-point rounding
    // at its edge. For an asked area of 12.5, a figure of 12.55 passes even if the subtraction
    // gives slightly more than 0.05.
    if (FieldChecked(form, QStringLiteral("CondicionaArea"))) {
        fails(QStringLiteral("Math.abs(area() - %1) > 0.05 + 1e-9")
                  .arg(QString::number(askedArea(form), 'g', 15)));
        check.functions << QStringLiteral("area");
    }
    return check;
}

pagekit::PageType PageType()
{
    pagekit::PageType type = blockly::BlocklyPageType(Stem, false);
    type.marker = Marker;
    pagekit::SetLineWriters(type, QStringLiteral("plexonBlockly_Geometria"),
                            {PageHtmlLines, PageCssLines, SettingsScriptLines, GameScriptLines});
    // The page's frame shows the workspace written beside the page.
    type.writePageHtml = [html = type.writePageHtml](const PageContext &context) {
        blockly::WriteBlocklyWorkspace(context.form, blockly::GeometryVariant(),
                                       context.folder + QStringLiteral("blocks/"));
        html(context);
    };
    return type;
}

bool GeneratePages(formkit::Form &form, shell::PublishMode mode)
{
    shell::StoreStatementFont(form);
    // A failed check returns before any page is generated, though the statement font has already
    // been stored in the form.
    if (!blockly::CheckBlocklyInputs(form, blockly::GeometryVariant()))
        return false;
    return pagekit::GeneratePages(form, PageType(), mode);
}

QStringList PageHtmlLines(const PageContext &context)
{
    const QStringList surface{
        QStringLiteral("<circle id=\"obj01\" cx=\"0\" cy=\"0\" r=\"5\" fill=\"#ff0000\" "
                       "stroke=\"#000000\" stroke-width=\"1.88081336\" opacity=\"0.9\" />"),
        QStringLiteral("<line id=\"tr_obj01\" x1=\"0\" y1=\"0\" x2=\"200\" y2=\"200\" "
                       "style=\"stroke:rgb(255,255,255);stroke-width:1\" />")};
    return blockly::BlocklyPageLines(context, Stem, Marker, QStringLiteral("svgt"), surface, !ConditionsMode(context.form));
}

// Takes the same drawing flag as PageHtmlLines, so the styles match the markup written for the
// mode.
QStringList PageCssLines(const PageContext &context)
{
    return blockly::BlocklyPageCss(context, !ConditionsMode(context.form));
}

QStringList SettingsScriptLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const bool conditions = ConditionsMode(form);
    // In conditions mode one right figure passes the lesson, so leaving
    // without it fails; the drawing mode never times out nor ends.
    QStringList lines = blockly::BlocklySettingsHead(context, conditions ? 1 : 0, conditions);
    // One step of the start boxes is 10 units on the surface: their range of 1 to 9 gives 10 to
    // 90, and the default 2 gives 20.
    const int x = 10 * pagekit::SpinValue(form, "pos0X");
    const int y = 10 * pagekit::SpinValue(form, "pos0Y");
    const int angle = startAngle(form);
    // A repeated place marker is filled everywhere at once, so the current and the initial values
    // start equal. With the start at (2, 3), posX and pos0X are 20, and posY and pos0Y are 30.
    lines << QStringLiteral("var posX=%1; posY=%2; pos0X=%1; pos0Y=%2; datamove=[]; E=0; D=1; "
                            "godraw=true;")
                 .arg(x)
                 .arg(y)
          << QStringLiteral("var step=%1; angle=%2; angle0=%2; pointsX=[]; pointsY=[]; "
                            "indexpoint=-1;")
                 .arg(pagekit::SpinValue(form, "step"))
                 .arg(angle);
    return lines;
}

QStringList GameScriptLines(const PageContext &context, const QString &packagePath)
{
    const formkit::Form &form = context.form;
    const FigureCheck check = FigureCheckOf(form);
    QStringList measures;
    // Repeated names are dropped while the order of first use is kept.
    for (const QString &name : check.functions)
        if (!measures.contains(name))
            measures << name;
    QStringList lines = blockly::BlocklyGameScript(
        context, packagePath, QStringLiteral(":/blockly_geometria/blockly_geometria_game.js"),
        {{QStringLiteral("DRAWING"), BoolText(!ConditionsMode(form))},
         {QStringLiteral("POINT_RGB"), pagekit::RgbText(pagekit::ButtonColor(form, QStringLiteral("CorPunto")))},
         {QStringLiteral("POINT_WIDTH"), QString::number(pagekit::SpinValue(form, "anchoBoton"))},
         {QStringLiteral("LINE_RGB"), pagekit::RgbText(pagekit::ButtonColor(form, QStringLiteral("CorLinea")))},
         {QStringLiteral("CHECKS"), check.tests.join(QLatin1Char(' '))}});
    // The vertex and angle helpers serve every figure test but the side counts.
    for (const QString &name : std::as_const(measures))
        if (name != u"perimetro" && name != u"area" && name != u"isTriangle") {
            measures << QStringLiteral("vertices");
            break;
        }
    // Each measure is written only when a condition calls it.
    const QString measureScript = pagekit::AssetText(
        QStringLiteral(":/blockly_geometria/blockly_geometria_measures.js"));
    // A block starts at a line "//@" followed by its name, and the rest is its code. The marker
    // counts only after a line break, so text before the first one forms a block too, with its
    // first line compared as a name. Blocks come out in the order of the script, not of the
    // conditions.
    for (const QString &block : measureScript.split(QStringLiteral("\n//@"), Qt::SkipEmptyParts)) {
        const QString name = block.section(QLatin1Char('\n'), 0, 0).trimmed();
        if (measures.contains(name))
            lines += pagekit::TextLines(block.section(QLatin1Char('\n'), 1));
    }
    return lines;
}

} // namespace activities::blockly_geometria
