// The whiteboard's script "plexonPizarra.js", put together from the
// fragments in assets/: a fragment is written only when its option is on,
// so a tool that is off leaves no trace in the page.

#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pagekit/canvas_shapes.h"
#include "pagekit/capture_mix.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_text.h"
#include "pizarra_colour.h"
#include "pizarra_editor.h"
#include "pizarra_page.h"
#include "shell/colors.h"
#include "shell/language.h"

#include <QHash>

namespace pages::pizarra {

using pagekit::FieldChecked;
using pagekit::FieldText;
using pagekit::ScriptString;
using pagekit::SpinValue;

namespace {

// The fragment with each "{{NAME}}" replaced by its value; a placeholder
// left over is a fault of this writer.
QString fragment(const char *name, const QHash<QString, QString> &values = {})
{
    // The fragments are Qt resources built into the program, not files beside it.
    QString text = pagekit::AssetText(QStringLiteral(":/pizarra/") + QLatin1String(name));
    // QHash has no fixed order, so a value must not count on another placeholder inside it being
    // filled afterwards.
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        text.replace(QStringLiteral("{{") + it.key() + QStringLiteral("}}"), it.value());
    // The finished text is checked, so a "{{" brought in by a value counts as unfilled as well. It
    // also means an option that is off must still pass its key with an empty string, as the flow
    // placeholders below do.
    FORMKIT_ASSERT(!text.contains(QStringLiteral("{{")),
                   throw formkit::Error(QStringLiteral("Unfilled placeholder in ") + QLatin1String(name)));
    return text;
}

QString hexColour(const formkit::Form &form, const char *name)
{
    return pagekit::ButtonColor(form, QString::fromLatin1(name));
}

// The alpha is ready-made text: with RgbText giving "255,0,0" and alpha "0" the result is
// "rgba(255,0,0,0)".
QString rgba(const QString &hex, const char *alpha)
{
    return QStringLiteral("rgba(") + pagekit::RgbText(hex) + QLatin1Char(',') + QLatin1String(alpha) + QLatin1Char(')');
}

// Every value is written as a quoted string, numbers too: t_fontSize with 12 and 14 becomes var
// t_fontSize = ["12","14"]; and the page's code gets text, not numbers. Name and values go through
// a single arg call, so a "%1" typed in a value is not taken for a marker.
QString jsArray(const char *name, const QStringList &values)
{
    QStringList quoted;
    for (const QString &value : values)
        quoted << QLatin1Char('"') + ScriptString(value) + QLatin1Char('"');
    return QStringLiteral("var %1 = [%2];").arg(QLatin1String(name), quoted.join(QLatin1Char(',')));
}

// Turns the rows of the text grid into parallel script arrays, one per property, where index row -
// 1 stands for the same preset in all of them.
QStringList presetArrays(const formkit::Form &form)
{
    const auto *texts = form.find<formkit::StringGrid>(QStringLiteral("PanelTextos"));
    // An empty first row means no presets at all, even if later rows are filled.
    if (!texts || texts->cell(0, 1).isEmpty())
        return {};
    // Finds the last filled row, not the number of filled rows. With rows 1, 2 and 4 filled the
    // arrays get four entries, and blank row 3 keeps index 2. Closing the gap would shift row 4
    // away from its font name font_3, which the stylesheet also counts by row.
    int last = 1;
    for (int row = 1; row < TextRows; ++row)
        if (!texts->cell(0, row).isEmpty())
            last = row;
    // Each list must grow by exactly one entry per round of the loop, or the indexes no longer
    // agree.
    QStringList color, border, size, weight, family, align, width, height, back, radius;
    for (int row = 1; row <= last; ++row) {
        const auto c = [&](int column) { return texts->cell(column, row); };
        color << shell::ColorToHtml(ColourOfText(c(5)));
        // Just the text "1" turns the border on; anything else, blank included, writes "0".
        border << (c(3) == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0"));
        // toInt gives 0 for blank text or text that is not a plain number, so an unfilled cell
        // becomes "0" and not an empty string.
        size << QString::number(c(7).toInt());
        weight << c(6);
        // The same alias as in the @font-face rules of PageCssLines: row 1 is font_0.
        family << pagekit::FontFamily(c(4), QStringLiteral("font_%1").arg(row - 1));
        align << c(8);
        width << QString::number(c(1).toInt());
        height << QString::number(c(2).toInt());
        // The colour is kept when the fill is off and just the alpha drops to 0.
        back << QStringLiteral("rgba(%1,%2)")
                    .arg(pagekit::RgbText(shell::ColorToHtml(ColourOfText(c(10)))),
                         c(9) == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0"));
        radius << QString::number(c(11).toInt());
    }
    return {jsArray("t_color", color),   jsArray("t_borderWidth", border), jsArray("t_fontSize", size),
            jsArray("t_fontWeight", weight), jsArray("t_fontFamily", family), jsArray("t_textAlign", align),
            jsArray("t_Width", width),   jsArray("t_Height", height),       jsArray("t_BackColor", back),
            jsArray("t_Radius", radius)};
}

// The strings the script needs for one bar side. The edge is the side of the bar facing the board,
// so a bar at the top has "bottom". The pointers refer to string literals, which last as long as
// the program, so the struct can be returned and copied freely.
struct SideLook
{
    const char *name, *edge, *openShadow, *flowShadow, *shadow;
};
SideLook lookOf(BarSide side)
{
    switch (side) {
    case BarSide::Top:
        return {"Top", "bottom", "2px 1px 2px 0px rgba(50, 50, 50, 0.3)", "2px 1px 2px 0px rgba(50, 50, 50, 0.3)",
                "0px 0px 20px 0px rgba(50, 50, 50, 0.3)"};
    case BarSide::Left:
        return {"Left", "right", "2px 0px 2px 2px rgba(50, 50, 50, 0.2)", "2px 0px 2px 2px rgba(50, 50, 50, 0.3)",
                "4px 0px 2px 0px rgba(50, 50, 50, 0.3)"};
    case BarSide::Right:
        return {"Right", "left", "-2px 0px 2px 2px rgba(50, 50, 50, 0.2)", "-2px 0px 2px 2px rgba(50, 50, 50, 0.3)",
                "0px 0px 2px 4px rgba(50, 50, 50, 0.3)"};
    // Bottom leaves the switch for the return below it, which also gives the function a result for
    // any value outside the cases.
    case BarSide::Bottom:
        break;
    }
    return {"Bottom", "top", "2px -1px 2px 0px rgba(50, 50, 50, 0.3)", "2px -1px 2px 0px rgba(50, 50, 50, 0.3)",
            "0px -4px 2px 0px rgba(50, 50, 50, 0.3)"};
}

// Where each panel rests while closed: beyond the bar's edge by its own depth.
QString closedMargins(const formkit::Form &form, BarSide side)
{
    // On a bar along the top or bottom the panels are measured by height, on a side bar by width.
    // These figures go with the margins in PageCssLines, where the panels are first parked, so
    // change the two together.
    const bool flat = side == BarSide::Bottom || side == BarSide::Top;
    const int across = SpinValue(form, "AnchoAlto");
    // Three times the letter size plus 20 to clear the window: a size of 14 gives 62. On a side
    // bar a text width of 200 gives 220.
    const int textDepth = flat ? SpinValue(form, "tamaTexto1") * 3 + 20 : SpinValue(form, "AnchoAltoTexto") + 20;
    const int pictureDepth = across + 20;
    // Writes a quoted script string with the minus sign included, so the depths passed in are
    // positive: 62 becomes "-62px".
    const auto px = [](int n) { return QStringLiteral("\"-%1px\"").arg(n); };
    // The 370 is the same fixed parking distance that the stylesheet gives draFlow and pluBar on a
    // side bar.
    const int flow = flat ? textDepth : 370;
    const int plus = flat ? NewTextPanelDepth(form) + 20 : 370;
    // The drawing panel never rests nearer than 70px: with a text depth of 62 txtBar gets "-62px"
    // but draBar "-70px". The picture depth serves imaBar and vidBar alike.
    return QStringLiteral("{imaBar: %1, vidBar: %1, imaRec: \"-70px\", imaBack: \"-70px\", txtBar: %2, "
                          "draBar: %3, draFlow: %4, pluBar: %5}")
        .arg(px(pictureDepth), px(textDepth), px(std::max(70, textDepth)), px(flow), px(plus));
}

// Fills the named fragment with the look chosen for new texts. A placeholder added to that
// fragment needs a key here, or fragment() throws.
QString newTextValues(const formkit::Form &form, const char *name)
{
    const QString font = FieldText(form, QStringLiteral("FontUp"));
    const QString back = hexColour(form, "Panel3");
    // CheckAuto rules both width and height: when it is on, the two numbers are ignored and "auto"
    // is written. fontTxtUp is the face name PageCssLines declares for FontUp. Texts from the form
    // pass through ScriptString, as they end up inside the script.
    const QHash<QString, QString> values = {
        {QStringLiteral("COLOR"), hexColour(form, "Panel2")},
        {QStringLiteral("SIZE"), QString::number(SpinValue(form, "tamaFontUp"))},
        {QStringLiteral("WEIGHT"), ScriptString(FieldText(form, QStringLiteral("ComboBox3")))},
        {QStringLiteral("FAMILY"), ScriptString(pagekit::FontFamily(font, QStringLiteral("fontTxtUp")))},
        {QStringLiteral("ALIGN"), ScriptString(FieldText(form, QStringLiteral("ComboBox4")))},
        {QStringLiteral("BORDER"), on(form, "CheckBox2") ? QStringLiteral("1px") : QStringLiteral("0px")},
        {QStringLiteral("RADIUS"), QString::number(SpinValue(form, "rad1"))},
        {QStringLiteral("WIDTH"), on(form, "CheckAuto") ? QStringLiteral("auto")
                                                        : QStringLiteral("%1px").arg(SpinValue(form, "fUpAncho"))},
        {QStringLiteral("HEIGHT"), on(form, "CheckAuto") ? QStringLiteral("auto")
                                                         : QStringLiteral("%1px").arg(SpinValue(form, "fUpAlto"))},
        {QStringLiteral("BACK"), rgba(back, on(form, "CheckBox1") ? "1" : "0")},
    };
    return fragment(name, values);
}

} // namespace

// Puts the script together in three stretches: variables and the first functions, then the
// document-ready handler, then more functions. The handler may call functions written after it,
// because jQuery runs it once the whole script has been read. An option usually adds pieces to
// more than one stretch, so its conditions must stay the same in each.
QStringList PageScriptLines(const formkit::Form &form)
{
    const BarSide side = BarSideOf(form);
    const SideLook look = lookOf(side);
    const bool flow = on(form, "haiFlow");
    const bool drawing = on(form, "HaiDebuxar");
    const bool sideBar = side == BarSide::Left || side == BarSide::Right;

    QString script;
    script += QStringLiteral("// ") + QStringLiteral("plexonPizarra.js\n");
    if (on(form, "HaiGravadora"))
        script += fragment("recorder_vars.js") + pagekit::CaptureMixScript() + fragment("recorder_link.js") +
                  fragment("recorder_funcs.js");
    for (const QString &line : presetArrays(form))
        script += line + QLatin1Char('\n');
    // With SombraIma off the shadow is a fully transparent one and not an empty value, so the
    // variable still holds a complete box-shadow. The look strings come from the bar's side.
    script += fragment("globals.js", {{QStringLiteral("LINESTYLE"), on(form, "haiLinea") ? QStringLiteral("solid")
                                                                                            : QStringLiteral("none")},
                                      {QStringLiteral("SHADOW"), on(form, "SombraIma")
                                                                     ? QLatin1String(look.shadow)
                                                                     : QStringLiteral("0px 0px 0px 0px rgba(50, 50, 50, 0)")},
                                      {QStringLiteral("SIDE"), QLatin1String(look.name)},
                                      {QStringLiteral("EDGE"), QLatin1String(look.edge)},
                                      {QStringLiteral("OPENSHADOW"), QLatin1String(look.openShadow)}});
    if (drawing)
        script += fragment("drawing_vars.js");
    if (flow)
        script += fragment("flow_vars.js");
    if (on(form, "FullScreen"))
        script += fragment("fullscreen.js");
    if (drawing)
        script += pagekit::CanvasShapesScript() + fragment("drawing_funcs.js");
    // Written for every board, with the resting margins worked out for this bar side.
    script += fragment("panels.js", {{QStringLiteral("CLOSED"), closedMargins(form, side)}});
    if (on(form, "HaiBack"))
        script += fragment("background_funcs.js");

    // From here to the closing "});" everything added lands inside the handler, so a fragment that
    // defines code for the whole page belongs before or after this stretch.
    script += QStringLiteral("$(document).ready(function () {\n");
    if (drawing)
        script += fragment("ready_drawing.js");
    if (on(form, "Foto"))
        script += fragment("ready_capture.js");
    // The first two texts come from the form, while the recording notice is in the language of the
    // program's own interface.
    if (on(form, "HaiGravadora"))
        script += fragment("ready_recorder.js",
                           {{QStringLiteral("CONNECT"), ScriptString(FieldText(form, QStringLiteral("txtConect")))},
                            {QStringLiteral("MICROPHONE"), ScriptString(FieldText(form, QStringLiteral("txtEscoller2")))},
                            {QStringLiteral("RECORDING"), ScriptString(shell::UiText(QStringLiteral("Gravando")))}});
    script += fragment("ready_panels.js");
    if (on(form, "HaiGardar")) {
        // Each connection array is saved as one record: an array named a holding p1 and p2 becomes
        // "VAR|a=p1~p2~|<->". The bars and tildes are removed from the values because they
        // separate records and entries. The reader in openFlowVar counts on the tilde after the
        // last entry.
        QString saveFlow;
        if (flow)
            saveFlow = QStringLiteral("        lineArrays.forEach(function (name) {\n"
                                      "            text += \"VAR|\" + name + \"=\";\n"
                                      "            window[name].forEach(function (v) { text += String(v).split(\"|\").join(\"\").split(\"~\").join(\"\") + \"~\"; });\n"
                                      "            text += \"|<->\";\n"
                                      "        });\n");
        script += fragment("ready_file.js",
                           {{QStringLiteral("SAVEFLOW"), saveFlow},
                            {QStringLiteral("NOTABOARD"), ScriptString(FieldText(form, QStringLiteral("txtEscoller3")))}});
    }
    if (on(form, "HaiBack"))
        script += fragment("ready_background.js");
    if (on(form, "FullScreen"))
        script += fragment("ready_misc.js");
    if (on(form, "ponTextoNuevo"))
        script += fragment("ready_add.js");
    // The same test gives the statement its pointer cursor in the stylesheet.
    if (pagekit::HasStatementSound(form))
        script += fragment("ready_statement.js");
    // The call that takes away the connections of the selected object is written only when the
    // board has them.
    script += fragment("ready_objects.js",
                       {{QStringLiteral("DELFLOW"), flow ? QStringLiteral("        delpulls(selected.attr(\"id\"));")
                                                         : QString()}});
    if (flow)
        script += fragment("ready_flow.js", {{QStringLiteral("FLOWSHADOW"), QLatin1String(look.flowShadow)}});
    // Runs once at the start and again on load and on each resize. The definition of calcW is
    // added after the handler under the same sideBar condition; with one and not the other the
    // page would call a function that does not exist.
    if (sideBar)
        script += QStringLiteral("    calcW();\n    $(window).on(\"load resize\", calcW);\n");
    script += QStringLiteral("});\n");

    // The functions that go with ready_add.js, under the same option.
    if (on(form, "ponTextoNuevo"))
        script += newTextValues(form, "newtext_funcs.js");
    if (flow)
        script += fragment("flow_funcs.js");
    // With connections on, each object shows its points under the mouse. On mouse release the
    // lines are painted again, since the object may have been dragged and its lines must follow.
    script += fragment("objects_funcs.js",
                       {{QStringLiteral("HOOKNOTE"), flow ? QStringLiteral(" and the connection points") : QString()},
                        {QStringLiteral("HOOKS"),
                         flow ? QStringLiteral("    object.on(\"mouseover\", function () { showPointLines(object); });\n"
                                               "    object.on(\"mouseout\", function () { hidePointLines(object); });\n"
                                               "    object.on(\"mouseup\", function () { showPointLines(object); paintLines(); });")
                              : QString()}});
    if (sideBar)
        script += fragment("calcw_funcs.js", {{QStringLiteral("ACROSS"), QString::number(SpinValue(form, "AnchoAlto"))}});
    // The reading side of the board file; ready_file.js goes in under the same option.
    if (on(form, "HaiGardar")) {
        // Clears the board's connections before another board is read. The arrays are emptied
        // through length = 0 and not replaced, so other code holding the same array sees it empty
        // too.
        const QString openFlow = flow ? QStringLiteral("    lineArrays.forEach(function (name) { window[name].length = 0; });\n"
                                                       "    initFlow = \"pizarra\";\n"
                                                       "    if (canFlow) stopFlow();\n"
                                                       "    $(\".pulldiv\").remove();\n"
                                                       "    $(\".leader-line\").remove();")
                                      : QString();
        // Undoes the format of saveFlow. Splitting "p1~p2~" gives "p1", "p2" and an empty piece,
        // and the loop stops one short to drop that last one; an array saved empty comes back
        // empty. The text starts with "else", so its placeholder must follow an if block. Names
        // not listed in lineArrays are not taken here.
        const QString openFlowVar =
            flow ? QStringLiteral("            else if (lineArrays.indexOf(varName) >= 0) {\n"
                                  "                var pieces = varValue.split(\"~\");\n"
                                  "                window[varName].length = 0;\n"
                                  "                for (var q = 0; q < pieces.length - 1; q++) window[varName].push(pieces[q]);\n"
                                  "            }")
                 : QString();
        // Gathers the placed objects by the start of their ids and passes showAllPointLines a
        // plain array of jQuery objects. The lines are painted last, when the points they join are
        // in place.
        const QString openFlowEnd =
            flow ? QStringLiteral("    showAllPointLines($(\"#pizarra\").children(\"div\").filter(function () {\n"
                                  "        return /^(clonediv|cloneText|cloneNewText)/.test(this.id);\n"
                                  "    }).map(function () { return $(this); }).get());\n"
                                  "    paintLines();")
                 : QString();
        script += fragment("board_file.js", {{QStringLiteral("OPENFLOW"), openFlow},
                                             {QStringLiteral("OPENFLOWVAR"), openFlowVar},
                                             {QStringLiteral("OPENFLOWEND"), openFlowEnd}});
        script += fragment("savepiz.js");
    }
    return pagekit::TextLines(script);
}

// The folder must exist already and end in a slash; WriteBoard sees to both.
void WritePageScript(const formkit::Form &form, const QString &jsFolder)
{
    pagekit::WriteLines(jsFolder + QStringLiteral("plexonPizarra.js"), PageScriptLines(form));
}

} // namespace pages::pizarra
