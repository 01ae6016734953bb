// The SVG page's script "plexonsvgF.js": the start-up, one line per handler
// of every assignment and text link, the layout functions and the functions
// the handlers call. Names, ids, texts and addresses go into it as script
// strings, and ids are looked up with getElementById.

#include "msvg_script.h"

#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "msvg_editor.h"
#include "pagekit/media_viewers.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_text.h"
#include "project/reserved_chars.h"
#include "shell/folders.h"
#include "shell/globals.h"
#include "shell/escaping.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/product.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPlainTextEdit>

namespace pages::msvg {

namespace {

using pagekit::FieldChecked;
using pagekit::FieldText;
using pagekit::Quoted;

// Returns a script expression as text, not an element, so callers append jQuery calls such as .on(
// or .hide() directly to it. The id is quoted here and must be passed in raw.
QString byId(const QString &id)
{
    return QStringLiteral("svgById(") + Quoted(id) + QLatin1Char(')');
}

// Collects the script while WritePageScript walks the grids. WritePageScript initialises this
// aggregate by position, so a field that is added, removed or moved must be matched there. The
// methods append to lines and never insert, so the order of calls is the order of the script.
struct Writer
{
    // The same object as editor, seen as a general form for its named fields; editor gives access
    // to the grids.
    formkit::Form &form;
    TMSvgW &editor;
    // media is resources plus "media/" and keeps its closing slash, because file names are joined
    // straight on to it.
    QString resources, media, pageName;
    QStringList lines;
    // Script functions the handlers rely on, without duplicates; WritePageScript turns this list
    // into function bodies after the handlers are written.
    QStringList functions;
    QStringList reached; // the triggers that got a handler, for the keyboard

    // Call this whenever a generated handler calls a viewer or the tip, or the script gets the
    // call without the function. Repeated requests add the name once.
    void need(const char *function)
    {
        const QString name = QString::fromLatin1(function);
        if (!functions.contains(name))
            functions << name;
    }

    // Takes the row first, whereas the grid's own cell and setCell take the column first.
    QString cell(int row, int column) const { return editor.grid("tablaEventos").cell(column, row); }

    // The kind of an element: that of the last row of the list with its id.
    QString kindOf(const QString &id) const
    {
        // Starts at row 1 and does not stop at a match, so a later row with the same id wins. An
        // unknown id gives an empty kind, which targetSet treats like a plain shape.
        const auto &elements = editor.grid("var_tablaElementos");
        QString kind;
        for (int r = 1; r < elements.rowCount(); ++r)
            if (elements.cell(0, r) == id)
                kind = elements.cell(1, r);
        return kind;
    }

    // For a group the class has to go on the shapes inside it, so the expression selects those.
    // With withGroup, addBack puts the group itself into the set as well; hover asks for that when
    // the trigger is a text link.
    QString targetSet(const QString &target, bool withGroup) const
    {
        if (kindOf(target) != QLatin1String("g"))
            return byId(target);
        return byId(target) + QStringLiteral(".find(\"path, rect, polygon, ellipse, circle, text, line, polyline\")") +
               (withGroup ? QStringLiteral(".addBack()") : QString());
    }

    // Writes one line holding both the enter and the leave handler. The class and the tip are
    // taken away again on leave, so the two strings must be changed together.
    void hover(const QString &trigger, const QString &target, int row, bool textLink)
    {
        const QString set = targetSet(target, textLink);
        // The class name comes from the event's name, not from the row or the target, so targets
        // that share an event share its style.
        const QString style = Quoted(QStringLiteral("c_") + EventToken(cell(row, 0)));
        // For a text link the visibility column is ignored, and pointing at the link changes just
        // the class and the tip.
        const QString visibility = textLink ? QString() : cell(row, 6).trimmed();
        const QString tip = cell(row, 7).trimmed();
        QString enter = set + QStringLiteral(".addClassSVG(") + style + QStringLiteral(");");
        if (visibility == QLatin1String("1"))
            enter += byId(target) + QStringLiteral(".hide();");
        else if (visibility == QLatin1String("2"))
            enter += byId(target) + QStringLiteral(".show();");
        else if (visibility == QLatin1String("3"))
            enter += byId(target) + QStringLiteral(".toggle();");
        // Leaving undoes mode 3 with a second toggle. Modes 1 and 2 have no counterpart here: a
        // target hidden or shown on enter stays that way.
        QString leave = set + QStringLiteral(".removeClassSVG(") + style + QStringLiteral(");");
        if (visibility == QLatin1String("3"))
            leave += byId(target) + QStringLiteral(".toggle();");
        // touchstart and mouseover share this handler and can both fire for one touch, so the
        // script looks for an existing plxTip before drawing. Leaving removes the element, which
        // lets the next enter draw a new one.
        if (!tip.isEmpty()) {
            need("drawTip");
            enter += QStringLiteral("if(!document.getElementById(\"plxTip\")){drawTip(") + Quoted(tip) +
                     QStringLiteral(",e.clientX,e.clientY);}");
            leave += QStringLiteral("$(\"#plxTip\").remove();");
        }
        lines << byId(trigger) + QStringLiteral(".on(\"touchstart mouseover\",function(e){") + enter +
                     QStringLiteral("}).on(\"touchend mouseout\",function(e){") + leave + QStringLiteral("});");
    }

    // Called for each matching event row without a switch column of its own; column 25 decides.
    // Values other than 1, 2 and 3 return before a line is added, which matters because handlers
    // counts new lines to see whether the trigger reacts to anything.
    void clickVisibility(const QString &trigger, const QString &target, int row)
    {
        // Mode 3 tests for display "block" and sets that value itself when showing, in line with
        // the start-up code, which gives initially hidden elements display block before hiding
        // them.
        const QString action = cell(row, 25);
        QString body;
        if (action == QLatin1String("1"))
            body = byId(target) + QStringLiteral(".hide();");
        else if (action == QLatin1String("2"))
            body = byId(target) + QStringLiteral(".show();");
        else if (action == QLatin1String("3"))
            body = QStringLiteral("var t=") + byId(target) +
                   QStringLiteral(";if(t.css(\"display\")==\"block\"){t.hide();}else{t.css(\"display\",\"block\");t.show();}");
        else
            return;
        lines << byId(trigger) + QStringLiteral(".on(\"touchstart click\",function(e){") + body +
                     QStringLiteral("});");
    }

    // Used for the start-up view and again in the zoom's close button, so closing a zoom returns
    // to the view the page opened with. In a viewBox the third and fourth numbers are width and
    // height, so x2 and y2 act as sizes.
    QString viewBox() const
    {
        return QStringLiteral("%1 %2 %3 %4")
            .arg(pagekit::SpinValue(form, "x1"))
            .arg(pagekit::SpinValue(form, "y1"))
            .arg(pagekit::SpinValue(form, "x2"))
            .arg(pagekit::SpinValue(form, "y2"));
    }

    // Narrows the viewBox to the rectangle in columns 18 to 21 and places a close button in the
    // drawing. The rectangle and the view to return to are written into the script as fixed
    // numbers.
    void zoom(const QString &trigger, int row)
    {
        const int x = cell(row, 18).toInt(), y = cell(row, 19).toInt();
        const int width = cell(row, 20).toInt(), height = cell(row, 21).toInt();
        QString place;
        // The button's corner, clockwise from top left. With x 100, y 50, width 200 and height
        // 120, corner 1 puts it at 105,55, corner 2 at 285,55, corner 3 at 285,155 and corner 4 at
        // 105,155. Other values leave place empty, so the foreignObject gets no position or size.
        const QString corner = cell(row, 22);
        const auto at = [](int px, int py) {
            return QStringLiteral("fo.setAttribute(\"x\",%1);fo.setAttribute(\"y\",%2);"
                                  "fo.setAttribute(\"width\",25);fo.setAttribute(\"height\",25);")
                .arg(px)
                .arg(py);
        };
        if (corner == QLatin1String("1"))
            place = at(x + 5, y + 5);
        else if (corner == QLatin1String("2"))
            place = at(x + width - 15, y + 5);
        else if (corner == QLatin1String("3"))
            place = at(x + width - 15, y + height - 15);
        else if (corner == QLatin1String("4"))
            place = at(x + 5, y + height - 15);
        // An earlier close button is removed first, so zooming from one area to another does not
        // leave two. foreignObject and body are made with createElementNS because a browser draws
        // HTML inside an SVG only when both carry their proper namespace.
        lines << byId(trigger) + QStringLiteral(".on(\"touchstart click\",function(e){$(\"svg\").attr(\"viewBox\",") +
                     Quoted(QStringLiteral("%1 %2 %3 %4").arg(x).arg(y).arg(width).arg(height)) +
                     QStringLiteral(");$(\"#closeZoom\").closest(\"foreignObject\").remove();"
                                    "var fo=document.createElementNS(\"http://www.w3.org/2000/svg\",\"foreignObject\");") +
                     place +
                     QStringLiteral("var body=document.createElementNS(\"http://www.w3.org/1999/xhtml\",\"body\");"
                                    "$(body).append($(\"<p id=\\\"closeZoom\\\" title=\\\"\\\" class=\\\"butfontClose butLe\\\">E</p>\"));"
                                    "fo.appendChild(body);$(\"svg\").first().append(fo);"
                                    "$(\"#closeZoom\").on(\"click\",function(){$(\"svg\").attr(\"viewBox\",") +
                     Quoted(viewBox()) + QStringLiteral(");$(fo).remove();});});");
    }

    QString mediaAddress(const QString &file) const { return Quoted(pagekit::MediaAddress(pageName, file)); }

    // Copies the file into the media folder as a side effect and returns its quoted address. An
    // empty source copies nothing and gives an empty script string, so the argument keeps its
    // place in the call.
    QString copyAs(const QString &source, const QString &name) const
    {
        if (source.isEmpty())
            return QStringLiteral("\"\"");
        shell::CopyFileReplacing(source, media + name);
        return mediaAddress(name);
    }

    // The call of a click action; n numbers its window, its dialog and its copied file.
    void clickAction(const QString &trigger, int row, int n, bool textLink)
    {
        // toInt turns an empty or unreadable cell into 0, so such a row is handled as an address.
        const int kind = cell(row, 11).toInt();
        // Hides the member of the same name within this method. Here it is the way of opening: "0"
        // a window, "1" a window with a given size, "2" a layer or dialog in the page.
        const QString form = cell(row, 12);
        // The detour through toInt guarantees that plain numbers reach the script; text that is
        // not a number becomes 0.
        const QString w = QString::number(cell(row, 13).toInt()), h = QString::number(cell(row, 14).toInt());
        const QString token = EventToken(cell(row, 0));
        const QString value = cell(row, 15);
        QString call;
        // Picks the script function for the way of opening, requests it and builds the call. The
        // size is added last, and not for form "0": with form "1", width 640 and height 480 the
        // result is audioPopUp(args,640,480). An unknown form leaves call empty.
        const auto byForm = [&](const char *window, const char *popUp, const char *up, const QString &args) {
            const char *name = form == QLatin1String("0") ? window : form == QLatin1String("1") ? popUp
                                                                   : form == QLatin1String("2") ? up : nullptr;
            if (!name)
                return;
            need(name);
            call = QString::fromLatin1(name) + QLatin1Char('(') + args +
                   (form == QLatin1String("0") ? QString() : QLatin1Char(',') + w + QLatin1Char(',') + h) +
                   QStringLiteral(");");
        };
        switch (kind) {
        case 0: {
            const QString address = Quoted(project::DecodeReservedChars(value));
            const QString window = Quoted(QStringLiteral("wwsvg%1").arg(n));
            // Built from the event row, not from n, so the page must hold an element with this id,
            // such as #urlif3 for row 3 or #urlifTxt3 when a text link uses that row.
            const QString dialog = QStringLiteral("#%1%2").arg(textLink ? QStringLiteral("urlifTxt") : QStringLiteral("urlif")).arg(row);
            if (form == QLatin1String("0"))
                call = QStringLiteral("window.open(%1,%2);").arg(address, window);
            else if (form == QLatin1String("1"))
                call = QStringLiteral("window.open(%1,%2,\"width=%3,height=%4\");").arg(address, window, w, h);
            else if (form == QLatin1String("2")) {
                call = QStringLiteral("e.preventDefault();$(") + Quoted(dialog) +
                       QStringLiteral(").dialog(\"open\");$(\".ui-widget-overlay\").width($(document).width()).height($(document).height());");
                // The dialog needs its own handler line plus the set-up below it, so both are
                // written here instead of at the end of the method.
                lines << byId(trigger) + QStringLiteral(".on(\"touchstart click\",function(e){") + call +
                             QStringLiteral("});");
                // Runs at start-up with autoOpen false, so the dialog exists but stays closed
                // until the handler opens it. These entries form one script statement and must
                // stay together. While the dialog is open the page behind it cannot scroll;
                // closing restores that.
                lines << QStringLiteral("$(") + Quoted(dialog) +
                             QStringLiteral(").dialog({closeText:\"E\",autoOpen:false,draggable:true,width:%1,height:%2,modal:true,resizable:true,")
                                 .arg(w, h)
                      << QStringLiteral("open:function(){$(\".ui-widget-overlay\").css({position:\"fixed\",top:0});$(\"body\").css(\"overflow\",\"hidden\");},")
                      << QStringLiteral("close:function(){$(\".ui-widget-overlay\").css(\"position\",\"absolute\");$(\"body\").css(\"overflow\",\"visible\");}")
                      << QStringLiteral("});");
                // Leaves the method, not just the switch; otherwise the shared last line would
                // attach the same handler a second time.
                return;
            }
            break;
        }
        case 1: {
            QString name;
            QSize size;
            if (!value.isEmpty()) {
                // Columns 13 and 14 go in as the wanted size. The scaled file is made in the
                // program's Temp folder and then copied to the media folder under a name that
                // starts with the event's token.
                const QString reduced = shell::ScaleImageToTemp(value, cell(row, 13).toInt(), cell(row, 14).toInt());
                const QString scaled = shell::ProgramFolder + QStringLiteral("Temp/") + reduced;
                name = token + reduced;
                shell::CopyFileReplacing(scaled, media + name);
                size = QImageReader(scaled).size();
                // An unreadable picture has no valid size, and the cells then keep their values.
                // Writing them here does not disturb the loop in handlers, which selects rows by
                // column 0.
                if (size.isValid()) {
                    // The page's windows take the picture's real size; the editor keeps it.
                    editor.grid("tablaEventos").setCell(13, row, QString::number(size.width()));
                    editor.grid("tablaEventos").setCell(14, row, QString::number(size.height()));
                }
            }
            const QString address = mediaAddress(name);
            const QString window = Quoted(QStringLiteral("wwsvg%1").arg(n));
            // Uses the measured size rather than w and h, which were read before the picture was
            // scaled. The sized window gets 5 extra pixels each way: a 400 by 300 picture opens in
            // 405 by 305.
            if (form == QLatin1String("0"))
                call = QStringLiteral("window.open(%1,%2);").arg(address, window);
            else if (form == QLatin1String("1"))
                call = QStringLiteral("window.open(%1,%2,\"width=%3,height=%4\");")
                           .arg(address, window)
                           .arg(size.width() + 5)
                           .arg(size.height() + 5);
            else if (form == QLatin1String("2"))
                call = QStringLiteral("imaUp(%1,\"\");").arg(address);
            break;
        }
        case 2: {
            const QString mp3 = copyAs(value, token + QLatin1Char('_') + shell::FileNamePart(value));
            const QString ogg = copyAs(cell(row, 16), token + QLatin1Char('_') + shell::FileNamePart(cell(row, 16)));
            // Plays an audio element of the page instead of opening a viewer. The flag isPlay_
            // plus token is declared by WritePageScript under the same column tests, so a change
            // to this condition must be made there too. Text links always take the viewer.
            if (!textLink && cell(row, 23) == QLatin1String("1")) {
                call = QStringLiteral("var a=document.getElementById(") + Quoted(QStringLiteral("audio_") + token) +
                       QStringLiteral(");if(!isPlay_%1){a.play();isPlay_%1=true;}else{a.pause();isPlay_%1=false;}").arg(token);
                break;
            }
            byForm("audioWindow", "audioPopUp", "audioUp", mp3 + QLatin1Char(',') + ogg + QStringLiteral(",\"\""));
            break;
        }
        case 3: {
            const QString mp4 = copyAs(value, token + QLatin1Char('_') + shell::FileNamePart(value));
            const QString ogg = copyAs(cell(row, 16), token + QLatin1Char('_') + shell::FileNamePart(cell(row, 16)));
            byForm("videoWindow", "videoPopUp", "videoUp", mp4 + QLatin1Char(',') + ogg + QStringLiteral(",\"\""));
            break;
        }
        // The embedded text is decoded and passed on as a string; no file is copied.
        case 4:
            byForm("embedWindow", "embedPopUp", "embedUp", Quoted(project::DecodeReservedChars(value)) + QStringLiteral(",\"\""));
            break;
        case 5: {
            QString address = QStringLiteral("\"\"");
            // The chosen file may depend on its neighbours, so its whole folder is copied. If the
            // value is empty or the folder does not exist, the address stays an empty script
            // string.
            const QString folder = shell::FolderPart(value);
            if (!value.isEmpty() && QFileInfo(folder).isDir()) {
                shell::CopyFolderContents(folder, QDir::cleanPath(media));
                // cleanPath drops the trailing slash, without which fileName would return an empty
                // name. For a file demo/tour/index.html this gives "tour", and the address ends in
                // tour/index.html, apart from changes made by the name functions.
                const QString safe = shell::SanitizeFileName(QFileInfo(QDir::cleanPath(folder)).fileName());
                address = Quoted(pagekit::MediaFolderAddress(pageName) + pagekit::MediaName(safe) +
                                 QLatin1Char('/') + pagekit::MediaName(shell::FileNamePart(value)));
            }
            // In the sized window height comes before width, so h is passed before w; folderUp
            // below takes them the other way round.
            if (form == QLatin1String("0"))
                call = QStringLiteral("window.open(%1,\"_blank\");").arg(address);
            else if (form == QLatin1String("1"))
                call = QStringLiteral("window.open(%1,\"_blank\",\"height=%2,width=%3,toolbar=no,directories=no,status=no,menubar=no,scrollbars=no,resizable=no\");")
                           .arg(address, h, w);
            else if (form == QLatin1String("2")) {
                need("folderUp");
                call = QStringLiteral("folderUp(%1,%2,%3,\"\");").arg(address, w, h);
            }
            break;
        }
        case 6: {
            // The name is numbered with n instead of the token, so files of the same name from
            // different events do not overwrite one another.
            const QString address = copyAs(value, QStringLiteral("ar%1_").arg(n) + shell::FileNamePart(value));
            // Built by hand because folderUp expects width and height before its last text, while
            // byForm puts the size at the end.
            if (form == QLatin1String("2")) {
                need("folderUp");
                call = QStringLiteral("folderUp(%1,%2,%3,\"\");").arg(address, w, h);
            } else {
                byForm("fileWindow", "filePopUp", "folderUp", address + QStringLiteral(",\"\""));
            }
            break;
        }
        default:
            break;
        }
        // Written even when call is empty, as with an unknown kind. The trigger then still counts
        // as reached.
        lines << byId(trigger) + QStringLiteral(".on(\"touchstart click\",function(e){") + call + QStringLiteral("});");
    }

    // Joins a trigger to all event rows with the given name, so one assignment can yield several
    // handlers. Assignments set numberByEvent, so shapes sharing an event share its window name
    // and numbered file; text links pass their own number instead.
    void handlers(const QString &trigger, const QString &eventName, const QString &target, int n, bool textLink,
                  bool numberByEvent)
    {
        const auto &events = editor.grid("tablaEventos");
        // Remembered so that the end of the method can tell whether a row produced a line at all.
        const qsizetype before = lines.size();
        for (int row = 0; row < events.rowCount(); ++row) {
            if (events.cell(0, row).isEmpty() || events.cell(0, row) != eventName)
                continue;
            // Columns 9, 10 and 17 switch hover, click action and zoom on independently of each
            // other, and clickVisibility decides for itself. jQuery runs handlers of one element
            // in the order they were attached, so this order is also the order on the page.
            if (cell(row, 9) == QLatin1String("1"))
                hover(trigger, target, row, textLink);
            if (cell(row, 10) == QLatin1String("1"))
                clickAction(trigger, row, numberByEvent ? row : n, textLink);
            if (cell(row, 17) == QLatin1String("1"))
                zoom(trigger, row);
            clickVisibility(trigger, target, row);
        }
        // A trigger may appear in several assignments but must be listed once for the keyboard.
        if (lines.size() > before && !reached.contains(trigger))
            reached << trigger;
    }
};

// With PC and Tablet ticked this gives device=="PC" || device=="Tablet". With nothing ticked it is
// empty, which WritePageScript takes as a sign to leave out doresponsive altogether.
QString deviceTest(const formkit::Form &form)
{
    QStringList tests;
    if (FieldChecked(form, QStringLiteral("ResPC_in")))
        tests << QStringLiteral("device==\"PC\"");
    if (FieldChecked(form, QStringLiteral("ResMobile_in")))
        tests << QStringLiteral("device==\"Mobile\"");
    if (FieldChecked(form, QStringLiteral("ResTablet_in")))
        tests << QStringLiteral("device==\"Tablet\"");
    return tests.join(QStringLiteral(" || "));
}

} // namespace

// A missing field, or one that is not a QPlainTextEdit, reads as empty text.
QString MemoText(const formkit::Form &form, const char *name)
{
    const auto *memo = form.find<QPlainTextEdit>(QString::fromLatin1(name));
    return memo ? memo->toPlainText() : QString();
}

// Writes in three stages: global variables, the body of the ready handler, then the functions at
// top level. The handlers come before the functions because they determine which functions are
// needed. form must be the TMSvgW editor, and resources must end in a slash.
void WritePageScript(formkit::Form &form, const QString &resources, const QString &pageName)
{
    Writer writer{form, *qobject_cast<TMSvgW *>(&form), resources, resources + QStringLiteral("media/"),
                  pageName, {}, {}, {}};
    // An alias of the writer's list, so lines added here and by the handlers fall into one
    // sequence.
    QStringList &lines = writer.lines;
    const auto &events = writer.editor.grid("tablaEventos");
    // Gathers entries such as isPlay_a=false,isPlay_b=false, whose last comma is chopped off
    // below. They are declared outside the ready handler.
    QString flags;
    for (int r = 0; r < events.rowCount(); ++r)
        if (!events.cell(0, r).isEmpty() && events.cell(10, r) == QLatin1String("1") &&
            events.cell(11, r) == QLatin1String("2") && events.cell(23, r) == QLatin1String("1"))
            flags += QStringLiteral("isPlay_%1=false,").arg(EventToken(events.cell(0, r)));
    const bool sound = pagekit::HasStatementSound(form);
    const bool text = FieldChecked(form, QStringLiteral("Texto"));
    const bool centre = FieldChecked(form, QStringLiteral("centraTabla")) && !text;
    const QString devices = deviceTest(form);

    lines << QStringLiteral("//") + shell::CreditLine;
    if (!flags.isEmpty())
        lines << QStringLiteral("var ") + flags.chopped(1) + QLatin1Char(';');
    lines << QStringLiteral("var popup,aT_W,aT_H;");
    if (sound)
        lines << QStringLiteral("var isPlayEnu=false;");
    // Opens the ready handler. What is appended from here to the closing brackets after the
    // alternative text runs once the page has loaded.
    lines << QStringLiteral("$(document).ready(function(){");
    // A link of the drawing that its author left without any text or title is named after the
    // first shape it holds (its id), so that a screen reader says more than "link".
    lines << QStringLiteral("$(\"svg a\").each(function(){if(!this.getAttribute(\"aria-label\")&&!$.trim(this.textContent)){"
                            "var n=$(this).find(\"[id]\").first().attr(\"id\");if(n){this.setAttribute(\"aria-label\",n);}}});");
    // Display is set to block before hiding because jQuery's hide remembers the earlier value and
    // show restores it. The click toggle can then recognise a shown element by "block".
    const auto &start = writer.editor.grid("tablaInicio");
    for (int r = 0; r < start.rowCount(); ++r)
        if (!start.cell(0, r).isEmpty())
            lines << byId(start.cell(0, r)) + QStringLiteral(".css(\"display\",\"block\").hide();");
    if (sound)
        lines << QStringLiteral("$(\"#plexonEnu\").click(function(){var a=document.getElementById(\"audioEnu\");"
                                "if(!isPlayEnu){a.play();isPlayEnu=true;}else{a.pause();isPlayEnu=false;}});");
    // Not passive, so that the handler may keep the browser from acting on the touch itself.
    lines << QStringLiteral("[\"touchstart\",\"touchmove\",\"touchend\",\"touchcancel\"].forEach(function(type){"
                            "document.addEventListener(type,touchHandler,{capture:true,passive:false});});");
    // The three-argument form of arg replaces all markers in one pass, so a percent sign as a
    // unit, as in "100%", cannot be mistaken for a marker.
    lines << QStringLiteral("$(\"svg\").attr({preserveAspectRatio:\"xMinYMin meet\",viewBox:%1,width:%2,height:%3});")
                 .arg(Quoted(writer.viewBox()),
                      Quoted(QString::number(pagekit::SpinValue(form, "anchoSVG")) + FieldText(form, QStringLiteral("anchoUnit"))),
                      Quoted(QString::number(pagekit::SpinValue(form, "altoSVG")) + FieldText(form, QStringLiteral("altoUnit"))));
    // Columns 0, 1 and 2 are trigger, event and target. Reading starts at row 1.
    const auto &assignments = writer.editor.grid("tablaAsigna");
    for (int a = 1; a < assignments.rowCount(); ++a)
        if (!assignments.cell(0, a).isEmpty())
            writer.handlers(assignments.cell(0, a), assignments.cell(1, a), assignments.cell(2, a), a, false, true);
    if (text) {
        const auto &links = writer.editor.grid("tablaTexto");
        // The trigger id uses the row number, and empty rows are skipped without renumbering: if
        // row 1 is empty, row 2 is still acc_2. The page's links must carry the same ids.
        for (int t = 0; t < links.rowCount(); ++t)
            if (!links.cell(0, t).isEmpty())
                writer.handlers(QStringLiteral("acc_%1").arg(t), links.cell(3, t), links.cell(4, t), t, true, false);
    }
    // Has to follow both loops above, since they fill reached.
    if (!writer.reached.isEmpty()) {
        QStringList ids;
        for (const QString &id : writer.reached)
            ids << Quoted(id);
        lines << QStringLiteral("keyReach([") + ids.join(QLatin1Char(',')) + QStringLiteral("]);");
    }
    // This call and the definition of centerSvg further down depend on the same flag, and
    // doresponsive is paired with devices likewise. Changing one condition without the other would
    // leave a call to an undefined function.
    if (centre)
        lines << QStringLiteral("centerSvg();");
    if (FieldChecked(form, QStringLiteral("ckbInicio")))
        lines << QStringLiteral("createBar();");
    if (!devices.isEmpty())
        lines << QStringLiteral("doresponsive();");
    // The text goes both into a desc element at the start of the drawing and into aria-label. desc
    // must be created in the SVG namespace to count as part of the drawing. The last entry closes
    // the ready handler.
    const QString alt = Quoted(shell::JoinLines(MemoText(form, "TxtAlt")));
    lines << QStringLiteral("$(\"svg\").prepend($(document.createElementNS(\"http://www.w3.org/2000/svg\",\"desc\")).text(%1));").arg(alt)
          << QStringLiteral("$(\"svg\").attr(\"aria-label\",%1);").arg(alt) << QStringLiteral("});");

    // The width step, with e as the height step that goes with it. The loops below change both in
    // the same pass.
    const int d = pagekit::SpinValue(form, "incrementoLupa");
    const int e = HeightStep(pagekit::SpinValue(form, "anchoSVG"), pagekit::SpinValue(form, "altoSVG"), d);
    if (!devices.isEmpty()) {
        const QString centreCall = centre ? QStringLiteral("centerSvg();") : QString();
        // Shrinks or enlarges the drawing until it fits, aiming two steps inside the window. With
        // d 20 and e 15, an 800 by 600 drawing in a window 700 wide takes 7 passes and ends at 660
        // by 495, provided the height fits. Growth stops when either side comes within two steps,
        // so a last pass cannot push it past the edge.
        lines << QStringLiteral("function doresponsive(){")
              << QStringLiteral("var ua=navigator.userAgent;var isMobile=/iPhone|iPad|iPod|Android|webOS|BlackBerry|IEMobile|Opera Mini/i.test(ua);"
                                "var isTablet=/iPad|Android/i.test(ua)&&!/Mobile/i.test(ua);"
                                "var device=(isMobile&&!isTablet)?\"Mobile\":(isTablet?\"Tablet\":\"PC\");")
              << QStringLiteral("if(!(%1)){return;}").arg(devices)
              << QStringLiteral("if(vW>$(window).width()||vH>$(window).height()){")
              << QStringLiteral("while(vW>$(window).width()-%1){vW-=%2;vH-=%3;$(\"svg\").attr({width:vW+\"px\",height:vH+\"px\"});}")
                     .arg(2 * d).arg(d).arg(e)
              << QStringLiteral("while(vH>$(window).height()-%1){vW-=%2;vH-=%3;$(\"svg\").attr({width:vW+\"px\",height:vH+\"px\"});}")
                     .arg(2 * e).arg(d).arg(e)
              << centreCall
              << QStringLiteral("}else if(vW<$(window).width()&&vH<$(window).height()){")
              << QStringLiteral("while(vW<$(window).width()-%1&&vH<$(window).height()-%2){vW+=%3;vH+=%4;$(\"svg\").attr({width:vW+\"px\",height:vH+\"px\"});%5}")
                     .arg(2 * d).arg(2 * e).arg(d).arg(e).arg(centreCall)
              << QStringLiteral("}}");
    }
    // Half of the space left over becomes the margin: a document 1200 wide with content 800 wide
    // gives 200. A negative top margin is replaced by 5. On resize doresponsive runs last, as it
    // centres again after changing the size.
    if (centre) {
        lines << QStringLiteral("function centerSvg(){var act=$(\"#plexonAct\");"
                                "var left=($(document).width()-act.width())/2;var top=($(document).height()-act.height())/2;"
                                "if(top<0){top=5;}act.css({\"margin-left\":left+\"px\",\"margin-top\":top+\"px\"});}")
              << QStringLiteral("$(window).resize(function(){centerSvg();%1});")
                     .arg(devices.isEmpty() ? QString() : QStringLiteral("doresponsive();"));
    }
    // Requested unconditionally, because clickAction writes calls to imaUp without asking for it.
    // It must stay ahead of the loop that sorts the names.
    writer.need("imaUp");
    QStringList viewers;
    QStringList own;
    // drawTip comes from the helper file and all other names go to MediaViewerScript. A new
    // function name passed to need must be known there or get its own branch here.
    for (const QString &name : writer.functions)
        (name == QLatin1String("drawTip") ? own : viewers) << name;
    pagekit::ViewerLook look;
    look.overlayLayer = 15;
    lines << pagekit::TextLines(pagekit::MediaViewerScript(viewers, look));
    const QString helpers = pagekit::AssetText(QStringLiteral(":/msvg/msvg_helpers.js"));
    // Cuts one section out of the helper file: from the line after the marker "//# name" to the
    // next marker, or to the end of the file. The marker must match exactly, with the line break
    // directly after the name.
    const auto part = [&helpers](const QString &name) {
        const qsizetype start = helpers.indexOf(QStringLiteral("//# ") + name + QLatin1Char('\n'));
        const qsizetype body = helpers.indexOf(QLatin1Char('\n'), start) + 1;
        const qsizetype end = helpers.indexOf(QStringLiteral("//# "), body);
        return pagekit::TextLines(helpers.mid(body, end < 0 ? -1 : end - body));
    };
    lines << part(QStringLiteral("animationFrame"));
    if (!own.isEmpty())
        lines << part(QStringLiteral("drawTip"));
    lines << part(QStringLiteral("helpers"));
    // Drops empty entries, including blank lines that came with the viewer and helper texts.
    lines.removeAll(QString());
    pagekit::WriteLines(resources + QStringLiteral("js/plexonsvgF.js"), lines);
}

} // namespace pages::msvg
