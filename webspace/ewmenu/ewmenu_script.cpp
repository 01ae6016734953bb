// The web space's menu script and the place of each generation.

#include "ewmenu_editor.h"
#include "ewmenu_generate.h"
#include "pagekit/page_text.h"
#include "pagekit/publish_target.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "shell/control_table.h"
#include "shell/escaping.h"
#include "shell/file_writes.h"
#include "shell/globals.h"
#include "shell/media.h"
#include "shell/paths.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>

namespace webspace::ewmenu {

namespace {

using field::checked;
using field::folderText;
using field::text;

// The looked-up control is dereferenced at once, so the name has to be that of a QSpinBox the
// editor owns. The callers pass literal names; renaming a control means changing them here as
// well.
int spinNumber(const TEWmenuW &editor, const char *name)
{
    return shell::ControlNamed<QSpinBox>(editor, name)->value();
}

// Turns a number into text for the calls of arg() that take several strings. There a bare number
// in second place would be read as a field width, not as the value for %2.
QString n(int value)
{
    return QString::number(value);
}

// Looks for a row of the server kind, which the grid keeps as the text "5". SettleSite asks this
// of both the tree's grid and the graphic menu's. A grid without rows gives false.
bool anyServerRow(const formkit::StringGrid &grid)
{
    for (int row = 0; row < grid.rowCount(); ++row)
        if (grid.cell(KindColumn, row) == QLatin1String("5"))
            return true;
    return false;
}

// The zoom handlers reopen every open drop-down menu so that it follows the
// new scale, as do the drop-down position helpers.
const QString ReopenMenus = QStringLiteral(
    R"js($(".fg-button").each(function() {var nu=$(this).attr("id").substring(4,12).trim();if ($("#search-engines"+nu).length>0) {$(this).trigger("click");}});)js");
// The second "});" of this text closes the click handler that the zoom line opened, so it has to
// come last in each handler.
const QString ScaleHelpers =
    QStringLiteral(R"js($(".positionHelper").each(function(){$(this).css("transform","scale("+n+")");});});)js");

// Writes the handlers of the full screen and zoom buttons. They go inside the ready function that
// MenuScriptLines has opened. The zoom ones change the script's global n, the same scale the fits
// of appendResponsive work on, so a click steps on from the fitted scale: fitted to 0.8, plus
// gives 0.9.
void appendButtons(QStringList &lines)
{
    lines << QStringLiteral(R"js($("#bfullscreen").on("click touchstart", function () {toggleFullScreen();});)js");
    // Plus and minus differ just in the id and in the statement that changes n. ReopenMenus is
    // joined on after arg() has run, so the markers are looked for in the handler's own text
    // alone.
    const auto zoom = [&](const QString &id, const QString &change) {
        lines << QStringLiteral(R"js($("#%1").on("click touchstart", function () {%2$("#contedorTotal").css("transform","scale("+n+")");)js")
                         .arg(id, change) + ReopenMenus
              << ScaleHelpers;
    };
    zoom(QStringLiteral("plus"), QStringLiteral("n+=0.1;"));
    // Equal breaks its line before the menus, as the page has always had it.
    lines << QStringLiteral(R"js($("#equal").on("click touchstart", function () {n=1;$("#contedorTotal").css("transform","scale("+n+")");)js")
          << ReopenMenus + ScaleHelpers;
    zoom(QStringLiteral("minus"), QStringLiteral("n-=0.1;"));
}

// Ties each tree item that has children to a fly-out menu, whose content is the HTML of the
// element right after its button. This too has to land inside the ready function, since the
// buttons must exist when it runs.
void appendTreeMenus(const TEWmenuW &editor, QStringList &lines)
{
    lines << QStringLiteral(
        R"js($(".fg-button").hover(function(){ $(this).removeClass("ui-state-default").addClass("ui-state-focus"); },function(){ $(this).removeClass("ui-state-focus").addClass("ui-state-default"); });)js");
    const QTreeWidget &tree = *editor.Arbol();
    const int count = TEWmenuW::ItemCount(tree);
    for (int i = 0; i < count; ++i) {
        // An item without children gets no menu but still uses up its number. With children under
        // items 0 and 2 only, the script names #flat0 and #flat2, so the page has to number its
        // buttons by the same index.
        if (TEWmenuW::ItemAt(tree, i)->childCount() == 0)
            continue;
        lines << QStringLiteral(R"js(   $("#flat%1").menu({)js").arg(i)
              << QStringLiteral(R"js(       content: $("#flat%1").next().html(),)js").arg(i)
              << QStringLiteral("       showSpeed: 400,") << QStringLiteral("       flyOut: true")
              << QStringLiteral("   });");
    }
}

// Writes a closed jQuery UI dialog for each row whose target column holds "3". The id is the
// prefix and the row number, so row 4 gives #dialog4 for the tree and #dialogG4 for the graphic
// menu; the two prefixes keep equal row numbers apart.
void appendDialogs(const formkit::StringGrid &grid, const QString &prefix, QStringList &lines)
{
    for (int row = 0; row < grid.rowCount(); ++row) {
        if (grid.cell(TargetColumn, row) != QLatin1String("3"))
            continue;
        // The width and height cells are written as they stand, as bare JavaScript values, so they
        // need to hold numbers. Height is the last option and therefore has no comma.
        lines << QStringLiteral("$(function(){")
              << QStringLiteral(R"js(  var %1%2=$("#%1%2").dialog({)js").arg(prefix).arg(row)
              << QStringLiteral("     autoOpen: false,")
              << QStringLiteral("     width: %1,").arg(grid.cell(WidthColumn, row))
              << QStringLiteral("     height: %1").arg(grid.cell(HeightColumn, row))
              << QStringLiteral("  });") << QStringLiteral("});");
    }
}

// Writes the stacked menu: one icon, #bStart, that spreads the list after it and folds it up
// again. The chosen corner decides which CSS properties are animated. They have to agree with the
// corner and label side that appendGraphic writes into the stylesheet, or the icons would move
// from the wrong edge.
void appendStack(const TEWmenuW &editor, int dropDownIconHeight, QStringList &lines)
{
    const int width = spinNumber(editor, "anchoThumb");
    const int height = spinNumber(editor, "altoThumb");
    const bool top = checked(editor, "PosicionArribaE") || checked(editor, "PosicionArribaD");
    const bool left = checked(editor, "PosicionArribaE") || checked(editor, "PosicionAbaixoE");
    // A stack in a top corner animates "bottom" with negative values, which pushes its icons down
    // the page; one in a bottom corner animates "top" with negative values and so climbs.
    const QString v = top ? QStringLiteral("bottom") : QStringLiteral("top");
    const QString p = top ? QStringLiteral("paddingBottom") : QStringLiteral("paddingTop");
    // An open stack is set in from its side by 10px on the left, or by the icon width plus 10 on
    // the right: icons of 50 give 60px.
    const QString s1 = left ? QStringLiteral(R"js(left: "10px")js")
                            : QStringLiteral(R"js(right: "%1px")js").arg(width + 10);
    const QString s2 = left ? QStringLiteral(R"js(left: "-10px")js")
                            : QStringLiteral(R"js(right: -"%1px")js").arg(width + 10);
    // The margin lies on the stack's own side, so opening it, and the hover further down, push
    // images and labels away from the screen's edge.
    const QString m = left ? QStringLiteral("marginLeft") : QStringLiteral("marginRight");
    // menuState is global and tells the click handler whether to open or fold. The ready function
    // opened next stays open until after the hover handlers. Touch start and move are listened to
    // passively, but touch end and cancel are not, because touchHandler calls preventDefault for
    // those two. When opening, the first icon is offset by the drop-down icon's height less the
    // thumbnail's, and each further one by the width plus 10: heights 80 and 50 with width 50 give
    // 30, 90, 150.
    lines << QStringLiteral("var menuState=false;")
          << QStringLiteral(
                 R"js($(document).ready(function() {var touchOpts = {capture: true, passive: true};document.addEventListener("touchstart", touchHandler, touchOpts);document.addEventListener("touchmove", touchHandler, touchOpts);document.addEventListener("touchend", touchHandler, true);document.addEventListener("touchcancel", touchHandler, true);)js")
          << QStringLiteral("var openspeed = 300;var closespeed = 300;")
          << QStringLiteral(R"js($("#bStart").on("touchstart click", function(event, ui){if (!menuState){)js")
          << QStringLiteral("var vertical = %1;var horizontal = 0;").arg(dropDownIconHeight - height)
          << QStringLiteral("var $el=$(this);") << QStringLiteral("$el.next().children().each(function(){")
          << QStringLiteral("\t$(this).animate({%1: \"-\" + vertical + \"px\", left: horizontal + \"px\"}, openspeed);").arg(v)
          << QStringLiteral("\tvertical = vertical +%1;").arg(width + 10)
          << QStringLiteral("\thorizontal = (horizontal)*2;") << QStringLiteral("});")
          << QStringLiteral(R"js($el.next().animate({%1: "-%2px", %3}, openspeed).addClass("openStack"))js").arg(v, n(width), s1)
          << QStringLiteral(R"js(   .find("li a>img").animate({width: "%1px", %2: "9px"}, openspeed);)js").arg(n(width), m)
          << QStringLiteral(R"js($el.animate({%1: "0"});menuState=true;})js").arg(p)
          << QStringLiteral("else{menuState=false;") << QStringLiteral("var $el=$(this);")
          << QStringLiteral(R"js($el.next().removeClass("openStack").children("li").animate({%1: "%2px", %3}, closespeed);)js")
                 .arg(v, n(2 * width + 5), s2)
          << QStringLiteral(R"js($el.next().find("li a>img").animate({width: "%1px",%2: "0"}, closespeed);)js").arg(n(width), m)
          << QStringLiteral(R"js($el.animate({%1: "35px"});)js").arg(p) << QStringLiteral("}});");
    const formkit::StringGrid &grid = *editor.DatosMenuG();
    // Rows without a label get no handler. For the others a touch on #b and the row number is
    // passed on as a click, so the row number must be the one used in the page's ids.
    for (int row = 0; row < grid.rowCount(); ++row)
        if (!grid.cell(GLabel, row).isEmpty())
            lines << QStringLiteral(R"js($("#b%1").on("touchstart",function(event, ui){$("#b%1").click();});)js").arg(row);
    // Under the mouse an image grows by 5px and its label moves out by 30px; leaving puts both
    // back. The "});" before touchHandler closes the ready function, which makes touchHandler a
    // global function. As a function declaration it can still be named by the listeners written
    // above it.
    lines << QStringLiteral(R"js($(".stack li a").hover(function(){)js")
          << QStringLiteral(R"js($("img",this).animate({width: "%1px"}, 100);)js").arg(width + 5)
          << QStringLiteral(R"js($("span",this).animate({%1: "30px"});)js").arg(m) << QStringLiteral("},function(){")
          << QStringLiteral(R"js($("img",this).animate({width: "%1px"}, 100);)js").arg(width)
          << QStringLiteral(R"js($("span",this).animate({%1: "0"});)js").arg(m) << QStringLiteral("});")
          << QStringLiteral("});")
          << QStringLiteral(
                 R"js(function touchHandler(event) {var touch = event.changedTouches[0];var simulatedEvent = document.createEvent("MouseEvent");)js")
          << QStringLiteral(
                 R"js(simulatedEvent.initMouseEvent({touchstart: "mousedown",touchmove: "mousemove",touchend: "mouseup"}[event.type], true, true, window, 1,touch.screenX, touch.screenY, touch.clientX, touch.clientY, false, false, false, false, 0, null);)js")
          // A browser lets no listener on the document cancel the start or a
          // move of a touch (it says so in the console); ending the touch is
          // cancelled, so that a tap is not taken once more as a click.
          << QStringLiteral(R"js(touch.target.dispatchEvent(simulatedEvent);if (event.type == "touchend" || event.type == "touchcancel") {event.preventDefault();}};)js");
}

// Writes one of two docks: jqDock for a menu at the left or right edge, Fisheye for one along the
// top or bottom. The ids and classes named here, #jqDock, #dock and .dock-container, are the ones
// appendGraphic styles, so both have to change together.
void appendDock(const TEWmenuW &editor, QStringList &lines)
{
    const int width = spinNumber(editor, "anchoThumb");
    // A side position settles the matter and returns, so a page gets one kind of dock. With icons
    // of 50 the size is 50 and the distance 85.
    if (checked(editor, "PosicionEsquerda") || checked(editor, "PosicionDereita")) {
        const QString align = checked(editor, "PosicionEsquerda") ? QStringLiteral("left") : QStringLiteral("right");
        lines << QStringLiteral("$(function(){")
              << QStringLiteral("\tvar jqDockOpts = {align: \"%1\", duration: 200, labels: \"tc\", size: %2, distance: %3};")
                     .arg(align, n(width), n(width + 35))
              << QStringLiteral("\t$(\"#jqDock\").jqDock(jqDockOpts);") << QStringLiteral("});");
        return;
    }
    // The icons swell from the set width to 5px more, once the mouse is within the width plus 10.
    // With 50 that is 55 and 60. Any position but PosicionAbaixo is written as "left".
    lines << QStringLiteral("$(function () {") << QStringLiteral(R"js(     $("#dock").Fisheye({)js")
          << QStringLiteral("     maxWidth: %1,").arg(width + 5)
          << QStringLiteral(R"js(     items: "a", itemsText: "span", container: ".dock-container",)js")
          << QStringLiteral("     itemWidth: %1,").arg(width)
          << QStringLiteral("     proximity: %1,").arg(width + 10)
          << (checked(editor, "PosicionAbaixo") ? QStringLiteral(R"js(     alignment : "right",)js")
                                                : QStringLiteral(R"js(     alignment : "left",)js"))
          << QStringLiteral(R"js(     valign: "bottom", halign : "center"});)js") << QStringLiteral("});");
}

// Writes the behaviour of the report button, #infoMenu. It only switches the class plxAway on and
// off; the stylesheet's appendReportButton does the sliding.
void appendReportButton(const TEWmenuW &editor, const QString &mode, QStringList &lines)
{
    // The button shows from the start and whenever Tab reaches it, so a keyboard or a touch screen
    // finds it; a mouse moving away from its edge slides it out of the way, coming back brings it.
    const bool left = checked(editor, "PLT") || checked(editor, "PLB");
    // The limit of 35 is the button's width in the stylesheet. At the right edge of a window 1000
    // wide the button is put away while the mouse is at 965 or less. Pointers other than a mouse
    // are passed over, so a touch does not hide it. The target name "winfo" makes a second click
    // reuse the same window.
    lines << QStringLiteral(R"js($(document).ready(function() {var info = $("#infoMenu");)js")
          << QStringLiteral(R"js($(document).on("pointermove", function(event) {if (event.originalEvent.pointerType !== "mouse") {return;})js")
          << (left ? QStringLiteral(R"js(info.toggleClass("plxAway", event.clientX >= 35);});)js")
                   : QStringLiteral(R"js(info.toggleClass("plxAway", event.clientX <= $(window).width() - 35);});)js"))
          << QStringLiteral(R"js(info.click(function() {window.open("resources/informe/%1","winfo");});});)js")
                 .arg(mode == QLatin1String("moodle") ? QStringLiteral("informe.htm") : QStringLiteral("informe.php"));
}

// Writes the function that the #bfullscreen handler calls. It stands outside the ready function,
// so it is global. If none of the four spellings of the full screen element is set it asks for
// full screen, otherwise it leaves it, each time with the first method the browser knows.
void appendFullScreen(QStringList &lines)
{
    lines << QStringLiteral(
                 R"js(function toggleFullScreen() {if (!document.fullscreenElement && !document.mozFullScreenElement && !document.webkitFullscreenElement && !document.msFullscreenElement) {)js")
          << QStringLiteral(
                 R"js(if (document.documentElement.requestFullscreen) {document.documentElement.requestFullscreen();} else if (document.documentElement.msRequestFullscreen) {document.documentElement.msRequestFullscreen();)js")
          << QStringLiteral(
                 R"js(} else if (document.documentElement.mozRequestFullScreen) {document.documentElement.mozRequestFullScreen();} else if (document.documentElement.webkitRequestFullscreen) {document.documentElement.webkitRequestFullscreen(Element.ALLOW_KEYBOARD_INPUT);})js")
          << QStringLiteral(
                 R"js(} else {if (document.exitFullscreen) {document.exitFullscreen();} else if (document.msExitFullscreen) {document.msExitFullscreen();} else if (document.mozCancelFullScreen) {document.mozCancelFullScreen();} else if (document.webkitExitFullscreen) {document.webkitExitFullscreen();}}})js");
}

// The fits step the scale by 0.001 and stop at a floor, so that a container
// that cannot fit (a window of no size) does not hang the page.
const QString PortraitFit = QStringLiteral(
    R"js($("#contedorTotal").ready(function() {$("#contedorTotal").css("margin-left","5px");$("#contedorTotal").css("left","0%");while($("#contedorTotal").width()*n>$(window).width()-10 && n>0.01){n=n-0.001;};%1$("#contedorTotal").css("transform-origin", "0 0");$("#contedorTotal").css("transform", "scale("+n.toString()+")");});)js");
// Shrinks until both sides fit in the window less 20px. A container of 1000 by 500 in a window of
// 820 by 700 ends near 0.8. Scaling is done from the top left corner, so a left margin of minus
// half the scaled width, here about -400px, centres it around the left:50% set beforehand.
const QString LandscapeFit = QStringLiteral(
    R"js($("#contedorTotal").ready(function() {$("#areaMenuV").hide();$("#areaMenu").show();while(($("#contedorTotal").width()*n>$(window).width()-20 || $("#contedorTotal").height()*n> $(window).height()-20) && n>0.01){n=n-0.001;};$("#contedorTotal").css("margin-left","-"+$("#contedorTotal").width()*n/2+"px");$("#contedorTotal").css("transform-origin", "0 0");$("#contedorTotal").css("transform", "scale("+n.toString()+")");});)js");
// Grows until one side reaches the window less 20px; the limit of 100 ends the loop for a
// container without size. The text ends with more than its own closing: the last brackets close
// the else branch and the ready call that appendResponsive opened, so it can only stand at that
// place.
const QString EnlargeFit = QStringLiteral(
    R"js($("#contedorTotal").ready(function() {$("#areaMenu").show();while($("#contedorTotal").width()*n < $(window).width() - 20 && $("#contedorTotal").height()*n < $(window).height()-20 && n<100){n=n+0.001;};$("#contedorTotal").css("margin-left","-"+$("#contedorTotal").width()*n/2+"px");$("#contedorTotal").css("transform-origin", "0 0");$("#contedorTotal").css("transform", "scale("+n.toString()+")");});}}))js");

// Writes do_responsive, which picks a function by the kind of device, and the two functions it
// picks from. The _in boxes stand for a window higher than wide, the _out boxes for the rest. With
// none of the six checked nothing is written, and the page keeps the stylesheet's layout.
void appendResponsive(const TEWmenuW &editor, QStringList &lines)
{
    const bool pcIn = checked(editor, "ResPC_in"), pcOut = checked(editor, "ResPC_out");
    const bool mobileIn = checked(editor, "ResMobile_in"), mobileOut = checked(editor, "ResMobile_out");
    const bool tabletIn = checked(editor, "ResTablet_in"), tabletOut = checked(editor, "ResTablet_out");
    if (!(pcIn || pcOut || mobileIn || mobileOut || tabletIn || tabletOut))
        return;
    const int width = spinNumber(editor, "AnchoTotal");
    // The choice runs once the page is ready and again at each change of the window's size, so the
    // functions below have to cope with a page already scaled.
    lines << QStringLiteral(
        R"js($( document ).ready(function() {do_responsive();$(window).on("resize",function(){do_responsive();});});)js");
    // Tablets are told from phones by the word Mobile in the browser's description: Android with
    // it counts as Mobile, Android without it as Tablet. A device that matches neither test is a
    // PC.
    QString choose = QStringLiteral(
        R"js(function do_responsive(){var isMobile = /iPhone|iPad|iPod|Android|webOS|BlackBerry|IEMobile|Opera Mini/i.test(navigator.userAgent);var isTablet = /iPad|Android/i.test(navigator.userAgent) && !/Mobile/i.test(navigator.userAgent);var deviceType = "PC";if (isMobile && !isTablet) {deviceType = "Mobile";} else if (isTablet) {deviceType = "Tablet";})js");
    if (pcIn || pcOut)
        choose += QStringLiteral(R"js(if (deviceType=="PC"){do_responsivePC()})js");
    if (mobileIn || mobileOut)
        choose += QStringLiteral(R"js(if (deviceType=="Mobile"){do_responsiveMobile()})js");
    // Tablets share do_responsiveMobile with phones. That is why the mobile and tablet boxes are
    // joined with "or" below: a fit written for one kind is also run by the other when both are
    // dispatched.
    if (tabletIn || tabletOut)
        choose += QStringLiteral(R"js(if (deviceType=="Tablet"){do_responsiveMobile()})js");
    lines << choose + QLatin1Char('}');
    // The function first puts the page back to scale 1, centred, so that the loops start from n=1
    // on each resize and not from the last result. A width of 1001 gives a margin of -500px, as
    // the halves are dropped.
    lines << QStringLiteral(
                 R"js(function do_responsiveMobile() {$("#contedorTotal").css("transform-origin", "0 0");$("#contedorTotal").css("transform", "scale(1)");$("#contedorTotal").css("margin-left","-%1px");$("#contedorTotal").css("left","50%");n=1;)js")
                 .arg(width / 2)
          << QStringLiteral("if ($(window).height() > $(window).width()) { //V E R T I C A L == M O B I L E");
    // The portrait fit moves the page to the left edge and looks at the width alone: 1000 wide in
    // a window of 410 ends near 0.4. It has to start on a new line, because the line before ends
    // in a // comment that would swallow it.
    if (mobileIn || tabletIn)
        lines << PortraitFit.arg(QStringLiteral(" "));
    lines << QStringLiteral("} else { //H O R I Z O N T A L == M O B I L E");
    if (mobileOut || tabletOut)
        lines << LandscapeFit;
    lines << QStringLiteral("}}");
    // On a PC the width and the centre's height are set again from the editor's numbers before
    // fitting; they are the same two settings the stylesheet uses.
    lines << QStringLiteral(
                 R"js(function do_responsivePC() {$("#contedorTotal").width("%1px");$("#PlexonIframe").height("%2px");$("#contedorTotal").css("transform-origin", "0 0");$("#contedorTotal").css("transform", "scale(1)");)js")
                 .arg(n(width), n(spinNumber(editor, "altoCentro")))
          << QStringLiteral("if ($(window).height() > $(window).width()) { //V E R T I C A L");
    if (pcIn)
        lines << PortraitFit.arg(QString());
    lines << QStringLiteral("} else { //H O R I Z O N T A L");
    // Landscape on a PC goes both ways: a page too large for the window is shrunk and any other is
    // enlarged. n is set to 1 first, so the comparison and both loops start from the true size.
    // The ready call opened here is closed by the end of EnlargeFit.
    if (pcOut)
        lines << QStringLiteral(
                     R"js($("#contedorTotal").ready(function() {n=1;$("#contedorTotal").css("margin-left","-"+$("#contedorTotal").width()*n/2+"px");$("#contedorTotal").css("left","50%");)js")
              << QStringLiteral(
                     R"js(if ($("#contedorTotal").width() >= $(window).width() + 10 || $("#contedorTotal").height() >= $(window).height()) { //R E D U C I R)js")
              << LandscapeFit << QStringLiteral("} else { // A M P L I A R") << EnlargeFit;
    lines << QStringLiteral("}}");
}

} // namespace

// Blank initials give "menus". Anything else is cleaned into a file name, and an empty result
// means that the name still cannot be used; SettleSite then hands back a target without a folder.
QString PublishedSiteName(const QString &initials)
{
    const QString trimmed = initials.trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("menus");
    // A plain name, as the users site's: its address needs no escaping.
    const QString name = shell::SanitizeFileName(trimmed);
    return pagekit::IsSafePageName(name) ? name : QString();
}

// Decides the name, folder and page file of one generation without creating anything. Mode "index"
// is a preview in a temporary folder, "moodle" is staged for an archive, and any other mode goes
// to the publishing folder. A target with an empty folder means there is no place to write to, so
// callers have to check for it.
SiteTarget SettleSite(const TEWmenuW &editor, const QString &mode, const QString &zipPath,
                      const QDateTime &now)
{
    SiteTarget site;
    if (mode == QLatin1String("index")) {
        // The time goes down to the second, which keeps previews apart; two settled within the
        // same second would share a name.
        site.name = QStringLiteral("inMenus") + now.toString(QStringLiteral("ddMMyyyyHHmmss"));
        // ProgramFolder is joined without a slash and so has to end in one, while ServerFolder
        // gets its slash here.
        site.folder = shell::ServerFolder.isEmpty()
                          ? shell::ProgramFolder + QStringLiteral("Temp/") + site.name
                          : shell::ServerFolder + QStringLiteral("/TempPlexon/") + site.name;
        site.pageFile = QStringLiteral("index.htm");
        // The initial content counts only while it is shown; a server kind left chosen behind an
        // unchecked box does not ask for a server preview.
        const bool startServer = checked(editor, "AmosaContidoInicial")
                                 && shell::ControlNamed<formkit::RadioGroup>(editor, "TipoContidoIni")->itemIndex()
                                        == KindServer;
        // One server row, a server page as initial content, a users folder or a configured server
        // folder is each enough to preview through the server.
        site.serverPreview = !shell::ServerFolder.isEmpty() || anyServerRow(*editor.datos())
                             || anyServerRow(*editor.DatosMenuG()) || startServer
                             || !folderText(editor, "DirectorioUsuarios").isEmpty();
        return site;
    }
    if (mode == QLatin1String("moodle")) {
        // The archive's file name gives the site's name: the path is dropped, the rest cleaned,
        // and the extension taken off last.
        site.name = shell::NameWithoutExtension(shell::SanitizeFileName(QFileInfo(zipPath).fileName()));
        site.folder = shell::ArchiveStagingFolder(site.name);
    } else {
        QString publish = folderText(editor, "DirectorioGardar");
        // Slashes of both kinds are taken off the end, so "C:/web//" becomes "C:/web" and the name
        // can be added with a single one. The size test keeps a lone "/" from becoming empty,
        // which would read as no folder chosen.
        while (publish.size() > 1 && (publish.endsWith(QLatin1Char('/')) || publish.endsWith(QLatin1Char('\\'))))
            publish.chop(1);
        site.name = PublishedSiteName(text(editor, "Iniciais"));
        // The name is handed back even though the folder is empty, so a caller can tell a missing
        // publishing folder from a name that was refused.
        if (publish.isEmpty() || site.name.isEmpty())
            return SiteTarget{site.name, QString(), QString(), false};
        site.folder = publish + QLatin1Char('/') + site.name;
    }
    // A folder called ".." would be the parent of the intended one, so it is refused like an empty
    // name.
    if (site.name.isEmpty() || site.name == QLatin1String(".."))
        return SiteTarget{};
    site.pageFile = site.name + QStringLiteral(".htm");
    return site;
}

// Puts the script together in a fixed order. n comes first because the zoom handlers and the fits
// share it; the button and tree handlers sit inside one ready function; what follows it are global
// functions and blocks that bring their own ready calls. Lines must stay separate entries, since
// some end in a // comment.
QStringList MenuScriptLines(const TEWmenuW &editor, const QString &mode, int dropDownIconHeight)
{
    QStringList lines{QStringLiteral("var n=1;"), QStringLiteral("$(function(){")};
    appendButtons(lines);
    if (checked(editor, "AmosaMenu"))
        appendTreeMenus(editor, lines);
    lines << QStringLiteral("});");
    const formkit::StringGrid &tree = *editor.datos();
    const formkit::StringGrid &graphic = *editor.DatosMenuG();
    // abreDialog is written only together with the dialogs it opens. The graphic menu's dialogs
    // depend on that menu being shown, while the tree's rows are taken whatever AmosaMenu says.
    if (AnyDialogRow(editor)) {
        appendDialogs(tree, QStringLiteral("dialog"), lines);
        if (checked(editor, "AmosaMenuG"))
            appendDialogs(graphic, QStringLiteral("dialogG"), lines);
        lines << QStringLiteral("function abreDialog(ide){") << QStringLiteral("   var $dialogA = $(ide).dialog();")
              << QStringLiteral(R"js(   $dialogA.dialog("open");)js") << QStringLiteral("}");
    }
    if (checked(editor, "AmosaMenuG")) {
        // Index 0 is the dock and anything else the stack. appendGraphic makes the same test for
        // the stylesheet, and the two have to stay alike.
        if (shell::ControlNamed<formkit::RadioGroup>(editor, "TipoMenuGrafico")->itemIndex() == 0)
            appendDock(editor, lines);
        else
            appendStack(editor, dropDownIconHeight, lines);
    }
    lines << QStringLiteral("function cargar(url){") << QStringLiteral(R"js(var iframe = document.getElementById("showIframe");)js")
          << QStringLiteral("iframe.src = url;")
          << QStringLiteral(R"js($("#showIframe").on("load",function() {$(this).contents().find("body").css({"text-align":"inherit"});});)js")
          << QStringLiteral("}");
    lines += pagekit::TextLines(pagekit::FillTemplate(
        QStringLiteral(":/ewmenu/central_frame.js"),
        {{QStringLiteral("HEIGHT"), QString::number(spinNumber(editor, "altoCentro"))}}));
    // The report button needs a users folder or the moodle mode. SiteStylesheetLines uses the same
    // condition for its look; with only one of them changed, the button would lose its style or
    // its click.
    if (!folderText(editor, "DirectorioUsuarios").isEmpty() || mode == QLatin1String("moodle"))
        appendReportButton(editor, mode, lines);
    appendFullScreen(lines);
    appendResponsive(editor, lines);
    return lines;
}

// Writes js/plexonEWMenu.js below the site's folder as UTF-8. mkpath also makes missing parent
// folders and is content with a folder that exists. The line break used for joining is needed by
// the script, not just for looks.
void WriteMenuScript(const TEWmenuW &editor, const QString &siteFolder, const QString &mode,
                     int dropDownIconHeight)
{
    const QString folder = siteFolder + QStringLiteral("/js");
    QDir().mkpath(folder);
    shell::WriteWholeFile(folder + QStringLiteral("/plexonEWMenu.js"),
                          MenuScriptLines(editor, mode, dropDownIconHeight).join(QLatin1Char('\n')).toUtf8());
}

} // namespace webspace::ewmenu
