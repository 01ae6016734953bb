// The panorama page: the picture in its viewport with the image map of the
// hotspots, the stylesheet with every setting written in, the script that
// pans the picture, draws the markers and opens each hotspot's content, and
// the generation that copies the picture and the hotspots' media.

#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pagekit/arrow_font.h"
#include "pagekit/font_face.h"
#include "pagekit/media_viewers.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "pages/common/content_chooser.h"
#include "pages/common/multimedia_frame.h"
#include "panorama_editor.h"
#include "project/reserved_chars.h"
#include "shell/folders.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "pagekit/publish_target.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/product.h"
#include "shell/statement_frame.h"

#include <QFileInfo>
#include <QPlainTextEdit>

namespace pages::panorama {

namespace {

using pagekit::ButtonColor;
using pagekit::FieldChecked;
using pagekit::FieldText;
using pagekit::Quoted;
using pagekit::SpinValue;
using pagekit::XmlText;
using Kind = common::ContentKind;
using Target = common::ContentTarget;

// Looks up the traits under the fixed key MPANORAMA. writePage takes the page's marker line from
// the result and GeneratePages hands the same traits to the frame generator, so both work from one
// entry.
const common::FrameTraits &traits()
{
    return common::TraitsOf("MPANORAMA");
}

// One hotspot as its tables hold it.
struct Hotspot
{
    // The number stays text because it is compared with grid cells as text and joined into element
    // ids, file names and script variables, such as area_3, 3_a.png and embed3.
    QString number;
    // Defaults to NoAction and not to 0, because 0 is a real kind (the address grid).
    int kind = NoAction;
    // Also the column index into viewerOf: 0 is a new window, 1 a pop-up and 2 the page itself.
    int mode = 0;
    // Plain whole numbers in text form, normalised by hotspots(), because callsOf writes them into
    // script calls without quotes.
    QString width, height;
    bool marker = false;
    int x = 0, y = 0;
    QString markerImage;
    QString tooltip; // "~" for a line break
    QString title;   // its label
    bool titleShown = false;

    // The stored number may lie outside the enumeration (NoAction, or whatever a grid cell held),
    // so the enumerator is turned into an int and not the other way round. Such a value matches no
    // kind.
    bool is(Kind k) const { return kind == int(k); }
    bool in(Target t) const { return mode == int(t); }
};

// Reaches a grid of the editor by its name. The form must be a TMPanoramaW: the cast result is
// used directly, so these functions cannot serve another kind of form.
const formkit::StringGrid &table(const formkit::Form &form, const char *name)
{
    return qobject_cast<const TMPanoramaW *>(&form)->grid(name);
}

// The rows of a detail table that belong to hotspot n, in row order.
QList<int> rowsOf(const formkit::StringGrid &grid, const QString &n)
{
    // Row 0 counts here, unlike in the loops over PanelPuntos, whose first row is a heading. An
    // empty number finds nothing, since otherwise it would match the unused rows of the table.
    QList<int> rows;
    for (int row = 0; row < grid.rowCount(); ++row)
        if (!n.isEmpty() && grid.cell(0, row) == n)
            rows << row;
    return rows;
}

// Reads the tables into one list in the row order of datos, which the page, stylesheet, script and
// copies then share. The label and its shown flag come from PanelPuntos, joined by hotspot number;
// a hotspot without a row there keeps an empty, hidden title.
QList<Hotspot> hotspots(const formkit::Form &form)
{
    const auto &data = table(form, "datos");
    const auto &list = table(form, "PanelPuntos");
    QList<Hotspot> found;
    for (int row = 0; row < data.rowCount(); ++row) {
        Hotspot h;
        h.number = data.cell(0, row);
        // Rows without a number are unused and may lie between used ones, so the loop goes on past
        // them.
        if (h.number.isEmpty())
            continue;
        bool ok = false;
        // toInt gives 0 for unreadable text, and 0 would make the hotspot an address. The ok flag
        // tells a stored 0 from a blank cell, which becomes NoAction.
        h.kind = data.cell(2, row).toInt(&ok);
        if (!ok)
            h.kind = NoAction;
        h.mode = data.cell(3, row).toInt();
        // The trip through int leaves nothing but digits and perhaps a sign in the text: "0640"
        // becomes "640", and a blank or "640px" becomes "0". Cell text therefore cannot break the
        // unquoted arguments in the script.
        h.width = QString::number(data.cell(4, row).toInt());
        h.height = QString::number(data.cell(5, row).toInt());
        h.marker = data.cell(6, row) == QLatin1String("1");
        h.x = data.cell(7, row).toInt();
        h.y = data.cell(8, row).toInt();
        h.markerImage = data.cell(9, row);
        h.tooltip = data.cell(10, row);
        // Starts below the heading row. The loop does not stop at a match, so if a number were
        // listed twice the last row would give the title.
        for (int at = 1; at < list.rowCount(); ++at)
            if (list.cell(0, at) == h.number) {
                h.title = list.cell(1, at);
                h.titleShown = list.cell(2, at) == QLatin1String("1");
            }
        found << h;
    }
    return found;
}

// False for an empty list, so a page without hotspots gets none of the optional rules and scripts
// that depend on this test.
bool any(const QList<Hotspot> &all, const std::function<bool(const Hotspot &)> &test)
{
    return std::any_of(all.begin(), all.end(), test);
}

// The alternative text on one line, as the page and the project keep it.
QString cleanAlt(formkit::Form &form)
{
    auto *alt = form.find<QPlainTextEdit>(QStringLiteral("TxtAlt"));
    if (!alt)
        return {};
    QString text = alt->toPlainText();
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    text = text.trimmed();
    // Written back so that the editor shows the same text as the page. The comparison spares the
    // field a change when it already holds the cleaned text.
    if (text != alt->toPlainText())
        alt->setPlainText(text);
    return text;
}

// Used to decide whether the page has a statement at all: a form without a statement frame gives
// an empty text, the same as an empty frame.
QString statementPlainText(const formkit::Form &form)
{
    const shell::TKMemoFrame *frame = pagekit::StatementFrame(form);
    return frame ? frame->RichEnunciado->toPlainText() : QString();
}

// The address of a hotspot's own file. For hotspot 3 and a path ending in a.png it asks for the
// media name 3_a.png, the name copyMedia gives the copy, so the two must change together. The
// number keeps equal file names of different hotspots apart. An empty file gives an empty address,
// not a bare "3_".
QString mediaOf(const QString &pageName, const QString &number, const QString &file)
{
    return file.isEmpty() ? QString()
                          : pagekit::MediaAddress(pageName, number + QLatin1Char('_') + shell::FileNamePart(file));
}

// The copy of a folder hotspot's folder: its safe name and the start page.
QString folderAddress(const QString &pageName, const QString &startPage)
{
    // Backslashes are turned first because the split below looks for forward slashes. With
    // site/index.htm as the last two parts, folder is "site" and the address ends in
    // menuFiles/site/index.htm, each part passed through MediaName on its own so that the slash
    // between them survives.
    const QString parts = shell::LastTwoPathParts(QString(startPage).replace(QLatin1Char('\\'), QLatin1Char('/')));
    // Without a slash indexOf gives -1: the folder part stays empty, and mid(slash + 1) becomes
    // mid(0), which takes the whole text as the page name.
    const qsizetype slash = parts.indexOf(QLatin1Char('/'));
    const QString folder = slash < 0 ? QString() : parts.left(slash);
    return pagekit::MediaFolderAddress(pageName) + QStringLiteral("menuFiles/") +
           (folder.isEmpty() ? QString() : pagekit::MediaName(folder) + QLatin1Char('/')) +
           pagekit::MediaName(parts.mid(slash + 1));
}

// ---- The page.

void writePage(formkit::Form &form, const common::PageBuild &page, const QList<Hotspot> &all)
{
    // Done first because it may also rewrite the editor's field, which is why this function takes
    // the form as non-const, unlike the stylesheet and script writers.
    const QString alt = cleanAlt(form);
    const QString &name = page.pageName;
    const QString resources = name + QStringLiteral("_resources/");
    const QString lang = pagekit::HtmlLangLine();
    // The script order matters: jQuery UI extends jQuery, and the page's own script calls $ as
    // soon as it loads, so jquery.js must come before both.
    QStringList lines{
        QStringLiteral("<!DOCTYPE html>"),
        shell::CreatorCommentLine,
        QString::fromLatin1(traits().marker),
        lang.isEmpty() ? QStringLiteral("<html>") : lang,
        QStringLiteral("<head><meta charset=\"utf-8\" /><title>") + XmlText(pagekit::PageTitle(form)) +
            QStringLiteral("</title>"),
        QStringLiteral("<link type=\"text/css\" href=\"plexonFiles/css/normalize.css\" rel=\"stylesheet\" />"),
        QStringLiteral("<link type=\"text/css\" href=\"") + XmlText(resources) +
            QStringLiteral("css/plexonpanorama.css\" rel=\"stylesheet\" />"),
        QStringLiteral("<script src=\"plexonFiles/js/jquery.js\"></script>"),
        QStringLiteral("<script src=\"plexonFiles/js/jquery-ui.min.js\"></script>"),
        QStringLiteral("<script src=\"") + XmlText(resources) + QStringLiteral("js/plexonpanorama.js\"></script>"),
        pagekit::ArrowButtonsScriptElement(),
        QStringLiteral("</head>"),
        QStringLiteral("<body>"),
        QStringLiteral("<div id=\"plexonMain\">"),
    };
    // The id audioEnu is the one writeScript plays when the statement is clicked.
    lines << pagekit::AudioElement(name, QStringLiteral("audioEnu"),
                                   {{FieldText(form, QStringLiteral("enunciadoOgg")), QStringLiteral("audio/ogg")},
                                    {FieldText(form, QStringLiteral("enunciadoMP3")), QStringLiteral("audio/mp3")}});
    const auto &sounds = table(form, "son");
    for (const Hotspot &h : all) {
        // Sounds opened in a window or pop-up get their files through the call's arguments
        // instead, so they need no element in the page.
        if (!h.is(Kind::Sound) || !h.in(Target::InPage))
            continue;
        // A "0" in column 3 means the sound plays without a window of its own. Its element is
        // named au_ plus the hotspot number, which callsOf hands to playIt. Column 2 holds the ogg
        // file and column 1 the mp3; a blank cell gives an empty name, not a lone number prefix.
        for (int row : rowsOf(sounds, h.number))
            if (sounds.cell(3, row) == QLatin1String("0"))
                lines << pagekit::AudioElement(
                    name, QStringLiteral("au_") + h.number,
                    {{sounds.cell(2, row).isEmpty() ? QString() : h.number + QLatin1Char('_') + shell::FileNamePart(sounds.cell(2, row)),
                      QStringLiteral("audio/ogg")},
                     {sounds.cell(1, row).isEmpty() ? QString() : h.number + QLatin1Char('_') + shell::FileNamePart(sounds.cell(1, row)),
                      QStringLiteral("audio/mp3")}});
    }
    lines << QStringLiteral("<canvas id=\"plexonActCanvas\" width=\"2px\" height=\"2px\"></canvas>");
    // A statement of nothing but spaces and line breaks counts as empty, so no blank box is left
    // above the picture.
    if (!statementPlainText(form).trimmed().isEmpty())
        lines << QStringLiteral("<div id=\"plexonEnu\">") + pagekit::StatementHtml(form) + QStringLiteral("</div>");
    // The viewport stays open past the map and the frames of in-page addresses, so that its
    // hidden overflow keeps them out of sight; the line after them closes it.
    lines << QStringLiteral("<div id=\"plexon_zoom\"><div id=\"zoomer\"><img alt=\"") + XmlText(alt) +
                 QStringLiteral("\" id=\"ima\" src=\"") +
                 XmlText(pagekit::MediaAddress(name, QStringLiteral("i_") +
                                                         shell::FileNamePart(FieldText(form, QStringLiteral("LGrafico"))))) +
                 QStringLiteral("\" usemap=\"#mapPoints\">");
    // The image map: one area per listed hotspot, its polygon's vertices in order.
    lines << QStringLiteral("<map name=\"mapPoints\">");
    const auto &list = table(form, "PanelPuntos");
    const auto &points = table(form, "puntos");
    // The areas follow the order of the visible list, not that of datos. As each area has tabindex
    // 0, this is also the order in which the keyboard reaches them.
    for (int row = 1; row < list.rowCount(); ++row) {
        const QString n = list.cell(0, row);
        if (n.isEmpty())
            continue;
        // The vertex rows of one hotspot need not be adjacent, but their order is the order of the
        // outline. Rows (10, 20, 3), (50, 20, 3) and (30, 60, 3) give hotspot 3 the coords
        // "10,20,50,20,30,60".
        QStringList coords;
        for (int vertex = 0; vertex < points.rowCount(); ++vertex)
            if (points.cell(2, vertex) == n)
                coords << points.cell(0, vertex) << points.cell(1, vertex);
        // The id area_N is what writeScript binds its handlers to. The title attribute is written
        // only when the list marks the label as shown, and an in-page file window reads its
        // heading from this attribute. Both texts are filled in by one arg call, so a percent sign
        // in the first is not taken for a place marker.
        lines << QStringLiteral("<area tabindex=\"0\" alt=\"area %1\" id=\"area_%1\" class=\"ctt_%1\" shape=\"poly\" coords=\"%2\"")
                         .arg(XmlText(n), XmlText(coords.join(QLatin1Char(',')))) +
                     (list.cell(2, row) == QLatin1String("1")
                          ? QStringLiteral(" title=\"") + XmlText(list.cell(1, row)) + QLatin1Char('"')
                          : QString()) +
                     QLatin1Char('>');
    }
    lines << QStringLiteral("</map>");
    const auto &addresses = table(form, "url");
    for (const Hotspot &h : all) {
        // Only in-page addresses are loaded with the page, each in a frame whose id is urlif plus
        // the hotspot number. Addresses for a new window or a pop-up are opened by the script when
        // clicked.
        if (!h.is(Kind::Address) || !h.in(Target::InPage))
            continue;
        // Out of sight in the viewport: the keyboard passes it by, as the pointer cannot reach it.
        for (int row : rowsOf(addresses, h.number))
            lines << QStringLiteral("<div id=\"urlif%1\" title=\"%2\"><iframe src=\"%3\" width=\"100%\" height=\"100%\" "
                                    "frameborder=\"0\" tabindex=\"-1\"></iframe></div>")
                         .arg(XmlText(h.number), XmlText(h.title), XmlText(addresses.cell(1, row)));
    }
    // Closes zoomer, plexon_zoom and plexonMain, in that order. The author line that follows
    // therefore stands outside the main block.
    lines << QStringLiteral("</div></div></div>");
    const QString author = pagekit::AuthorHtml(form);
    if (!author.isEmpty())
        lines << author;
    lines << QStringLiteral("</body></html>");
    pagekit::WriteLines(page.folder + name + QStringLiteral(".htm"), lines);
}

// ---- The stylesheet.

// A background: the picture when there is one, else the colour, the linear
// or the radial gradient the speed buttons choose.
QString background(const formkit::Form &form, const char *picture, const char *position, const char *repeat,
                   const char *first, const char *second, const char *linear, const char *radial)
{
    // A null picture name means that this background has no picture field. In that case position
    // and repeat are not read either, so they may be null too, as in the tooltip's call.
    const QString file = picture ? FieldText(form, QString::fromLatin1(picture)) : QString();
    // A chosen picture wins over the colours and gradients. The address starts with ../media/
    // because the browser resolves it from the css folder, which lies beside media under the
    // page's resources.
    if (!file.isEmpty())
        return QStringLiteral("background-image:") + pagekit::MediaUrl(QStringLiteral("../media/"), file) +
               QStringLiteral(";background-position:") + FieldText(form, QString::fromLatin1(position)) +
               QStringLiteral(";background-repeat:") + FieldText(form, QString::fromLatin1(repeat)) + QLatin1Char(';');
    const QString a = ButtonColor(form, QString::fromLatin1(first));
    const QString b = ButtonColor(form, QString::fromLatin1(second));
    // The linear button is tested first, so it wins if both are down. With neither down the second
    // colour is not used.
    if (pagekit::ButtonDown(form, linear))
        return QStringLiteral("background-image:linear-gradient(") + a + QLatin1Char(',') + b + QStringLiteral(");");
    if (pagekit::ButtonDown(form, radial))
        return QStringLiteral("background-image:radial-gradient(") + a + QLatin1Char(',') + b + QStringLiteral(");");
    return QStringLiteral("background-color:") + a + QLatin1Char(';');
}

QString fontOf(const formkit::Form &form, const char *field)
{
    return FieldText(form, QString::fromLatin1(field));
}

void writeStyleSheet(const formkit::Form &form, const common::PageBuild &page, const QList<Hotspot> &all)
{
    const bool curved = pagekit::ButtonDown(form, "esquinaCurva");
    // One corner radius for the dialogs, the arrow buttons and the close button, in pixels: 4 with
    // the curved corner button down, otherwise 0.
    const QString r = curved ? QStringLiteral("4") : QStringLiteral("0");
    const QString page1 = ButtonColor(form, QStringLiteral("cFondo1"));
    const QString statementFont = pagekit::StatementFont(form);
    QStringList lines{QStringLiteral("/* ") + shell::CreditLine + QStringLiteral(" */")};
    lines << QStringLiteral("@font-face {font-family: \"Plexon_arrows\";")
          << QStringLiteral("src: url(\"fonts/plexonArrows/Plexon_arrows.eot\");")
          << QStringLiteral("src: url(\"fonts/plexonArrows/Plexon_arrows.eot?#iefix\") format(\"embedded-opentype\"), "
                            "url(\"fonts/plexonArrows/Plexon_arrows.woff\") format(\"woff\"), "
                            "url(\"fonts/plexonArrows/Plexon_arrows.ttf\") format(\"truetype\"), "
                            "url(\"fonts/plexonArrows/Plexon_arrows.svg#Plexon_arrows\") format(\"svg\");")
          << QStringLiteral("font-weight: normal; font-style: normal;}");
    // The family names fontEnun, fontModal and fontToolTip must be the ones passed to
    // pagekit::FontFamily further down, as that is how a rule finds the font declared here.
    lines << pagekit::FontFaceRule(statementFont, QStringLiteral("fontEnun"), QStringLiteral("fontEnun+"))
          << pagekit::FontFaceRule(fontOf(form, "modalFont"), QStringLiteral("fontModal"), QStringLiteral("fontTit+"))
          << pagekit::FontFaceRule(fontOf(form, "modalFont1"), QStringLiteral("fontToolTip"), QStringLiteral("fontTit+"));
    lines << QStringLiteral("html{height:100%}")
          << QStringLiteral("#plexonActCanvas{z-index:0;position:absolute;top:0;left:5px;display:none;}")
          << QStringLiteral(".ui-corner-all{ -webkit-border-radius: %1px; border-radius: %1px;}").arg(r)
          << QStringLiteral("body{overflow: hidden;}") << QStringLiteral("#plexonMain{padding: 5px; position: relative;}");
    // The statement's rule names its family first.
    QStringList statement = common::StatementRule(form);
    // Puts the font family in by text replacement, so it depends on the first line of
    // StatementRule containing "#plexonEnu{ " exactly, with the blank. If that text changes, the
    // replacement does nothing and the statement falls back to an inherited font. The list must
    // not be empty, since first() needs an element.
    statement.first().replace(QStringLiteral("#plexonEnu{ "),
                              QStringLiteral("#plexonEnu{ font-family:") +
                                  pagekit::FontFamily(statementFont, QStringLiteral("fontEnun")) + QLatin1Char(';'));
    lines << statement;
    if (pagekit::HasAuthorLine(form))
        lines << QStringLiteral("#plexonAutor{padding-left:5px; clear:both; font-size: %1px; ").arg(SpinValue(form, "tamaFonteAutor")) +
                     (FieldChecked(form, QStringLiteral("CheckSeparaAutor")) ? QStringLiteral("border-top:thin; border-top-style:solid;")
                                                                             : QString()) +
                     QStringLiteral("}");
    lines << QStringLiteral("area{cursor: pointer;}") << QStringLiteral("#plexon_zoom {width:100%;margin:0;height:100%;}")
          << QStringLiteral("a img {border:none;}");
    // The viewport itself: the picture may be larger, and overflow:hidden cuts off the rest. The
    // numbers are filled in one by one, but the two texts come last and together, so nothing in
    // them can be mistaken for a place marker still to be filled.
    lines << QStringLiteral("#zoomer{width:%1px;height:%2px;display:block;overflow:hidden;margin: 0 auto;border:%3px %4;"
                            "border-color:%5; padding: 0px;}")
                 .arg(SpinValue(form, "visibleAncho"))
                 .arg(SpinValue(form, "visibleAlto"))
                 .arg(SpinValue(form, "anchoZoomer"))
                 .arg(FieldText(form, QStringLiteral("borderZoomer")), ButtonColor(form, QStringLiteral("corZoomer")));
    lines << QStringLiteral("#zoomer_image{float:left;position:relative;}")
          << QStringLiteral("#leftB{float:left;position:absolute;left:0;top:45%;width:25px;}")
          << QStringLiteral("#leftB p{margin:0;width:25px;}")
          << QStringLiteral("#rightB{float:right;position:absolute;right:0;top:45%;width:25px;}")
          << QStringLiteral("#rightB p{margin:0;width:25px;}")
          << QStringLiteral(".butfont{height:25px;font-family:\"Plexon_arrows\";font-size:20px;border:1px solid #666;color:black;"
                            "text-shadow:2px 2px 2px rgba(50, 50, 50, 0.5);margin-right:5px;background-color:%1;"
                            "-webkit-border-radius:%2px;border-radius:%2px;}")
                 .arg(page1, r)
          << QStringLiteral(".butfont:hover{color:%1;background-color:black;text-shadow:none;}").arg(page1);
    // The dialog rules are needed as soon as one hotspot opens inside the page. The test looks at
    // the target alone and not at the kind, so it can add the rules for a hotspot that has no
    // action.
    if (any(all, [](const Hotspot &h) { return h.in(Target::InPage); }))
        lines << QStringLiteral(".ui-dialog{z-index:100;position:absolute;padding:0;outline:0;background-color:%1;color:black;"
                                "border:1px solid #666;box-shadow:4px 4px 4px rgba(50, 50, 50, 0.5);}")
                     .arg(page1)
              << QStringLiteral(".ui-dialog .ui-dialog-titlebar{height:35px;opacity:0.5;cursor:move;position:relative;}")
              << QStringLiteral(".ui-dialog .ui-dialog-titlebar-close{position:absolute;right:5px;top:5px;width:25px;height:25px;"
                                "font-family:\"Plexon_arrows\";color:white;border-radius:%1px;}")
                     .arg(r)
              << QStringLiteral(".ui-dialog .ui-dialog-titlebar-close:hover{color:black;}")
              << QStringLiteral(".ui-dialog .ui-dialog-content{position:relative;border:0;padding:0;overflow:auto;}")
              << QStringLiteral(".ui-widget-overlay{position:fixed;top:0;left:0;width:100%;height:100%;background:black;opacity:0.5;}")
              << pagekit::ResizableHandleRules();
    if (any(all, [](const Hotspot &h) { return h.is(Kind::Sound); }))
        lines << QStringLiteral("#audioPlayer p{color:black;}");
    lines << QStringLiteral("iframe{width: 100%;height:100%;}");
    // The in-page window. Its background comes from the same helper as the body and the tooltip;
    // the numbered suffixes of the fields keep the sets apart: none here, 1 for the page and 2 for
    // the tooltip.
    lines << QStringLiteral("#folderDIV{overflow:hidden;") + (curved ? QStringLiteral("border-radius: 5px;") : QString()) +
                 (FieldChecked(form, QStringLiteral("modalSombra1")) ? QStringLiteral("box-shadow: 3px 3px 3px rgba(50, 50, 50, 0.5);")
                                                                     : QString()) +
                 QStringLiteral("border-style:") + FieldText(form, QStringLiteral("borderSele")) +
                 QStringLiteral(";border-width:%1px;border-color:").arg(SpinValue(form, "anchoLinea")) +
                 ButtonColor(form, QStringLiteral("colorBorde")) + QLatin1Char(';') +
                 background(form, "fondoVenta", "backPositionFora", "backRepeatFora", "cFondo", "cSele", "Ima_degradadoLineal",
                            "Ima_degradadoRadial") +
                 QLatin1Char('}');
    // A second body rule beside the one with overflow:hidden. They set different properties, so
    // both apply and their order does not matter.
    lines << QStringLiteral("body{") +
                 background(form, "fondoPrincipal1", "backPositionFora1", "backRepeatFora1", "cFondo1", "cSele1",
                            "Ima_degradadoLineal1", "Ima_degradadoRadial1") +
                 QLatin1Char('}');
    lines << QStringLiteral(".divheader{font-size:16px;height:25px;cursor:all-scroll;margin-bottom:5px;padding:3px 3px 3px 10px;color:") +
                 ButtonColor(form, QStringLiteral("modalFontColor")) + QLatin1Char(';') +
                 (FieldChecked(form, QStringLiteral("modalSombra")) ? QStringLiteral("text-shadow: 2px 2px gray;") : QString()) +
                 QStringLiteral("background-image:linear-gradient(") + ButtonColor(form, QStringLiteral("modalBack1")) +
                 QLatin1Char(',') + ButtonColor(form, QStringLiteral("modalBack2")) + QStringLiteral(");font-family:") +
                 pagekit::FontFamily(fontOf(form, "modalFont"), QStringLiteral("fontModal")) + QStringLiteral(";}");
    lines << QStringLiteral("#player{margin:5px;}");
    const bool shadow = FieldChecked(form, QStringLiteral("sombraToolTip"));
    // The tooltip box and its arrow share one rule for background and border, so that the arrow
    // looks like a part of the box whatever colours are chosen.
    lines << QStringLiteral(".tooltip, .arrow:after {") +
                 background(form, nullptr, nullptr, nullptr, "cFondo2", "cSele2", "Ima_degradadoLineal2", "Ima_degradadoRadial2") +
                 QStringLiteral("border:%1px ").arg(SpinValue(form, "anchoLinea1")) + FieldText(form, QStringLiteral("borderSele1")) +
                 QLatin1Char(' ') + ButtonColor(form, QStringLiteral("colorBorde1")) + QStringLiteral(";}");
    // The tooltip starts invisible and ignores the pointer, so it cannot take the mouse away from
    // the hotspot below it. Each arg call fills just the literal directly before it, not the whole
    // joined text, so the numbering starts again at %1 for the font size.
    lines << QStringLiteral(".tooltip {pointer-events: none;opacity: 0;display: inline-block;position: absolute;padding: 10px 20px;color:") +
                 ButtonColor(form, QStringLiteral("modalFontColor1")) +
                 QStringLiteral(";border-radius:%1px;margin-top: 10px;text-align: center;max-width:%2px;font-stretch: condensed;"
                                "text-decoration: none;")
                     .arg(SpinValue(form, "rad"))
                     .arg(SpinValue(form, "anchotooltip")) +
                 (shadow ? QStringLiteral("box-shadow: 0 0 7px black;") : QString()) + QStringLiteral("font: ") +
                 (FieldChecked(form, QStringLiteral("CheckBox1")) ? QStringLiteral("bold ") : QString()) +
                 QStringLiteral("%1px ").arg(SpinValue(form, "tamaFonteAutor1")) +
                 pagekit::FontFamily(fontOf(form, "modalFont1"), QStringLiteral("fontToolTip")) + QStringLiteral(";}");
    // The arrow is a small square turned by 45 degrees inside a clipping box below the tooltip, so
    // just its lower corner shows as a point. The box is 70 pixels wide, and left:50% with a
    // margin of -35 pixels centres it.
    lines << QStringLiteral(".arrow{width:70px;height:16px;overflow:hidden;position:absolute;left:50%;margin-left:-35px;bottom:-16px;}")
          << QStringLiteral(".arrow:after{content:\"\";position:absolute;left:20px;top:-10px;width:15px;height:15px;"
                            "transform:rotate(45deg);") +
                 (shadow ? QStringLiteral("box-shadow: 6px 5px 9px -9px black,5px 6px 9px -9px black;") : QString()) +
                 QLatin1Char('}');
    // Two classes outweigh the single .tooltip class, so active and out override its opacity and
    // margin wherever these rules stand in the sheet.
    lines << QStringLiteral(".tooltip.active {opacity:1;margin-top:5px;transition: all 0.2s ease;}")
          << QStringLiteral(".tooltip.out{opacity:0;margin-top:-20px;}");
    // Limits the picture to the chosen largest size. writeScript compares the viewport with the
    // same two settings to decide whether the picture has to pan.
    lines << QStringLiteral("#zoomer img{max-width:%1px; max-height:%2px;}")
                 .arg(SpinValue(form, "anchoMax"))
                 .arg(SpinValue(form, "altoMax"));
    pagekit::WriteLines(page.resources + QStringLiteral("css/plexonpanorama.css"), lines);
}

// ---- The script.

// The function each kind opens its content with in each target.
const char *const viewerOf[7][3] = {
    {nullptr, nullptr, "urlUp"},
    {"imaWindow", "imaPopUp", "imaUp"},
    {"audioWindow", "audioPopUp", "audioUp"},
    {"videoWindow", "videoPopUp", "videoUp"},
    {"embedWindow", "embedPopUp", "embedUp"},
    {nullptr, nullptr, "folderUp"},
    {"fileWindow", "filePopUp", "folderUp"},
};

// The calls a click on hotspot h makes, one per content row.
QStringList callsOf(const formkit::Form &form, const QString &pageName, const Hotspot &h)
{
    QStringList calls;
    // NoAction (7) ends here, and so does an unreadable or out-of-range value: DetailGrids is
    // indexed by kind just below, and kind 7 would lie past its end. The hotspot then keeps an
    // empty click handler.
    if (h.kind < 0 || h.kind >= common::ContentKindCount || h.mode < 0 || h.mode > 2)
        return calls;
    const QString &w = h.width, &ht = h.height;
    // Already quoted for the script, so it goes into the calls below without further quotes,
    // unlike w and ht, which are bare numbers.
    const QString title = Quoted(h.title);
    const auto &rows = table(form, DetailGrids[h.kind]);
    // Ends in a comma on purpose, because each pop-up call adds its own scrollbars and resizable
    // settings. A size of 640 by 480 starts the text with height=480,width=640.
    const QString windowFeatures = QStringLiteral("height=") + ht + QStringLiteral(",width=") + w +
                                   QStringLiteral(",toolbar=no,directories=no,status=no,menubar=no,");
    // One call for each content row: a hotspot with two rows opens both with one click, in table
    // order.
    for (int row : rowsOf(rows, h.number)) {
        const QString a = rows.cell(1, row), b = rows.cell(2, row);
        QString call;
        switch (Kind(h.kind)) {
        case Kind::Address:
            // The calls with several arguments fill them in through one arg call. An address may
            // hold escapes such as %2F, and with chained arg calls the %2 in it would be replaced
            // by the next value.
            if (h.in(Target::NewWindow))
                call = QStringLiteral("window.open(%1)").arg(Quoted(a));
            else if (h.in(Target::PopUp))
                call = QStringLiteral("window.open(%1, \"_blank\", %2)")
                           .arg(Quoted(a), Quoted(windowFeatures + QStringLiteral("scrollbars=yes,resizable=yes")));
            else
                call = QStringLiteral("urlUp(%1, %2, %3, %4)").arg(Quoted(a), title, w, ht);
            break;
        // Column 2 is the alternative text. The in-page call passes no size, yet copyMedia scales
        // the picture to the hotspot's width and height for every target.
        case Kind::Picture: {
            const QString image = Quoted(mediaOf(pageName, h.number, a)), alt = Quoted(b);
            if (h.in(Target::NewWindow))
                call = QStringLiteral("imaWindow(%1, %2, %3)").arg(image, title, alt);
            else if (h.in(Target::PopUp))
                call = QStringLiteral("imaPopUp(%1, %2, %3, %4, %5)").arg(image, title, w, ht, alt);
            else
                call = QStringLiteral("imaUp(%1, %2)").arg(image, alt);
            break;
        }
        case Kind::Sound:
        case Kind::Video: {
            const QString first = Quoted(mediaOf(pageName, h.number, a)), second = Quoted(mediaOf(pageName, h.number, b));
            // Sound and video share their call shapes and differ in this stem alone, so the names
            // built here, such as audioWindow or videoPopUp, must match the rows of viewerOf. For
            // sound, column 1 is the mp3 and column 2 the ogg file.
            const QString stem = h.is(Kind::Sound) ? QStringLiteral("audio") : QStringLiteral("video");
            if (h.in(Target::NewWindow))
                call = QStringLiteral("%1Window(%2, %3, %4)").arg(stem, first, second, title);
            else if (h.in(Target::PopUp))
                call = QStringLiteral("%1PopUp(%2, %3, %4, %5, %6)").arg(stem, first, second, title, w, ht);
            else if (h.is(Kind::Sound) && rows.cell(3, row) != QLatin1String("1"))
                call = QStringLiteral("playIt(\"au_%1\")").arg(h.number);
            else
                call = QStringLiteral("%1Up(%2, %3, %4, %5, %6)").arg(stem, first, second, title, w, ht);
            break;
        }
        case Kind::Embed: {
            // The name of the variable that writeScript declares at the top of the script, embed3
            // for hotspot 3. It is passed without quotes, since the call needs the variable's
            // value and not its name.
            const QString variable = QStringLiteral("embed") + h.number;
            if (h.in(Target::NewWindow))
                call = QStringLiteral("embedWindow(%1, %2)").arg(variable, title);
            else if (h.in(Target::PopUp))
                call = QStringLiteral("embedPopUp(%1, %2, %3, %4)").arg(variable, title, w, ht);
            else
                call = QStringLiteral("embedUp(%1, %2, %3, %4)").arg(variable, title, w, ht);
            break;
        }
        case Kind::Folder: {
            // The address is quoted here once. A new window and a pop-up go straight to
            // window.open, which is why the folder row of viewerOf is null in those two columns.
            const QString folder = Quoted(folderAddress(pageName, a));
            if (h.in(Target::NewWindow))
                call = QStringLiteral("window.open(%1, \"_blank\")").arg(folder);
            else if (h.in(Target::PopUp))
                call = QStringLiteral("window.open(%1, \"_blank\", %2)")
                           .arg(folder, Quoted(windowFeatures + QStringLiteral("scrollbars=no,resizable=no")));
            else
                call = QStringLiteral("folderUp(%1, %2, %3, %4)").arg(folder, w, ht, title);
            break;
        }
        case Kind::File: {
            // Files for opening lie in menuFiles without a hotspot number, so hotspots that use
            // the same file share one copy.
            const QString file = Quoted(pagekit::MediaFolderAddress(pageName) + QStringLiteral("menuFiles/") +
                                        pagekit::MediaName(a));
            // In the page, a file opens in the folder window, as viewerOf also records. Its
            // heading is read from the clicked area, which has a title attribute only when the
            // label is shown; otherwise the heading is empty. $(this) works because the call is
            // written inside that area's own handler.
            if (h.in(Target::NewWindow))
                call = QStringLiteral("fileWindow(%1, %2)").arg(file, title);
            else if (h.in(Target::PopUp))
                call = QStringLiteral("filePopUp(%1, %2, %3, %4)").arg(file, title, w, ht);
            else
                call = QStringLiteral("folderUp(%1, %2, %3, $(this).attr(\"title\") || \"\")").arg(file, w, ht);
            break;
        }
        }
        calls << call + QLatin1Char(';');
    }
    return calls;
}

// The viewer functions the hotspots use, in the order the script lists them.
QStringList viewersUsed(const QList<Hotspot> &all)
{
    // Must name each function found in viewerOf: a viewer that is used but missing from this list
    // is dropped without notice, and the click would then call a function the script does not
    // contain.
    static const char *const order[] = {"urlUp",      "imaWindow",   "imaPopUp",   "imaUp",      "audioWindow",
                                        "audioPopUp", "audioUp",     "videoWindow", "videoPopUp", "videoUp",
                                        "embedWindow", "embedPopUp", "embedUp",    "folderUp",   "fileWindow",
                                        "filePopUp"};
    QSet<QString> used;
    for (const Hotspot &h : all)
        if (h.kind >= 0 && h.kind < common::ContentKindCount && h.mode >= 0 && h.mode <= 2)
            if (const char *viewer = viewerOf[h.kind][h.mode])
                used.insert(QString::fromLatin1(viewer));
    QStringList names;
    for (const char *name : order)
        if (used.contains(QString::fromLatin1(name)))
            names << QString::fromLatin1(name);
    // Added for each page, whether or not a hotspot plays a sound in place.
    names << QStringLiteral("playIt");
    return names;
}

void writeScript(const formkit::Form &form, const common::PageBuild &page, const QList<Hotspot> &all)
{
    const int maskWidth = SpinValue(form, "visibleAncho"), maskHeight = SpinValue(form, "visibleAlto");
    // Panning is needed when the viewport is smaller than the largest picture size in either
    // direction: 800 by 500 against 1600 by 500 pans, 800 by 500 against 800 by 500 does not. It
    // compares the settings and not the real picture. The call of initZoom and the
    // panorama_zoom.js text both hang on this flag, so neither is written without the other.
    const bool pans = maskWidth < SpinValue(form, "anchoMax") || maskHeight < SpinValue(form, "altoMax");
    const bool markers = any(all, [](const Hotspot &h) { return h.marker; });
    QStringList lines{QStringLiteral("//") + shell::CreditLine};
    const auto &embeds = table(form, "embed");
    // The embed codes become global variables ahead of the ready block, so the click handlers can
    // reach them. The cell's reserved characters are decoded before the text is escaped for the
    // script; the other way round, decoded quotes could end the string early.
    for (const Hotspot &h : all)
        if (h.is(Kind::Embed))
            for (int row : rowsOf(embeds, h.number))
                lines << QStringLiteral("var embed%1 = '%2';")
                             .arg(h.number, pagekit::ScriptString(project::DecodeReservedChars(embeds.cell(1, row))));
    // A touch that opens a hotspot also makes a click; only the touch counts.
    lines << QStringLiteral("var lastTouch = -1e9;")
          << QStringLiteral("function repeatedTouch(e) {")
          << QStringLiteral("    if (e.type == \"touchstart\") { lastTouch = e.timeStamp; return false; }")
          << QStringLiteral("    return e.originalEvent !== undefined && e.timeStamp - lastTouch < 1000;")
          << QStringLiteral("}");
    if (markers) {
        QStringList points;
        // Lists just the hotspots with a marker. An empty image is passed on as an empty text, not
        // as an address, so the drawing code can tell a marker without a picture from one with a
        // picture.
        for (const Hotspot &h : all)
            if (h.marker)
                points << QStringLiteral("    { n: %1, x: %2, y: %3, image: %4, titled: %5 }")
                              .arg(Quoted(h.number))
                              .arg(h.x)
                              .arg(h.y)
                              .arg(Quoted(h.markerImage.isEmpty() ? QString()
                                                                  : pagekit::MediaAddress(page.pageName, h.markerImage)),
                                   pagekit::BoolText(h.titleShown));
        lines << QStringLiteral("var markers = [") << points.join(QStringLiteral(",\n")) << QStringLiteral("];");
    }
    lines << QStringLiteral("$(document).ready(function () {");
    if (pagekit::HasStatementSound(form))
        lines << QStringLiteral("    $(\"#plexonEnu\").click(function () { document.getElementById(\"audioEnu\").play(); });");
    // A picture from the cache may be complete before this runs, and then its load event will not
    // come again, so initZoom is called at once. The width test keeps a picture that is not
    // decoded, or is broken, from counting as ready.
    if (pans)
        lines << QStringLiteral("    var picture = $(\"#ima\")[0];")
              << QStringLiteral("    if (picture.complete && picture.naturalWidth > 0) initZoom(); else $(picture).one(\"load\", initZoom);");
    for (const Hotspot &h : all) {
        const QString area = QStringLiteral("$(\"#area_") + h.number + QStringLiteral("\")");
        // The guard must come before the calls. A touch at 5000 ms opens the content, and the
        // click it causes at 5300 ms is only 300 ms later and is dropped; a click at 6200 ms
        // counts again. A click triggered by the keydown handler below has no originalEvent, so it
        // gets through whatever the time.
        lines << QStringLiteral("    ") + area + QStringLiteral(".on(\"click touchstart\", function (e) {")
              << QStringLiteral("        if (repeatedTouch(e)) return;");
        for (const QString &call : callsOf(form, page.pageName, h))
            lines << QStringLiteral("        ") + call;
        // Any key but Tab (code 9) acts as a click on the focused area. Tab is left alone so that
        // the keyboard can move on to the next hotspot, and preventDefault stops keys such as the
        // space bar from also scrolling.
        lines << QStringLiteral("    });")
              << QStringLiteral("    ") + area +
                     QStringLiteral(".on(\"keydown\", function (e) { if (e.which != 9) { e.preventDefault(); $(this).trigger(\"click\"); } });");
        // A tooltip needs both a marker and a text. Text stored for a hotspot whose marker is off
        // is not written to the page.
        if (h.marker && !h.tooltip.isEmpty()) {
            // Escaping comes before the line breaks go in, or the <br> itself would be escaped and
            // shown as text. "Old~town" becomes "Old<br>town".
            const QString tip = XmlText(h.tooltip).replace(QLatin1Char('~'), QStringLiteral("<br>"));
            // The element tt_N is appended first and tooltipOf is called after it, so the tooltip
            // already exists in the page when the call runs.
            lines << QStringLiteral("    $(\"body\").append('<div class=\"tooltip\" id=\"tt_%1\">' + %2 + '<div class=\"arrow\"></div></div>');")
                         .arg(h.number, Quoted(tip))
                  << QStringLiteral("    tooltipOf(%1);").arg(Quoted(h.number));
        }
    }
    // Painted again on each resize of the window, because the viewport is centred and its place on
    // the page shifts with the width.
    if (markers)
        lines << QStringLiteral("    paintpoints();") << QStringLiteral("    $(window).resize(paintpoints);");
    // Makes jQuery register touch listeners as passive, which lets the browser scroll without
    // waiting for the handler. A passive listener cannot cancel the event, so a handler that has
    // to do so is bound with the namespace noPreventDefault.
    lines << QStringLiteral("    jQuery.event.special.touchstart = { setup: function (_, ns, handle) { this.addEventListener(\"touchstart\", "
                            "handle, { passive: !ns.includes(\"noPreventDefault\") }); } };")
          << QStringLiteral("    jQuery.event.special.touchmove = { setup: function (_, ns, handle) { this.addEventListener(\"touchmove\", "
                            "handle, { passive: !ns.includes(\"noPreventDefault\") }); } };")
          << QStringLiteral("});");
    // Included under the same flag as the markers array and the paintpoints calls, so the three
    // appear together or not at all. DOT is the diameter: a radius setting of 6 gives 12.
    if (markers)
        lines << pagekit::TextLines(pagekit::FillTemplate(
            QStringLiteral(":/panorama/panorama_points.js"),
            {{QStringLiteral("DOT"), QString::number(2 * SpinValue(form, "RadioPunto"))},
             {QStringLiteral("INNER"), ButtonColor(form, QStringLiteral("SeleccionMostra"))},
             {QStringLiteral("RING"), ButtonColor(form, QStringLiteral("botonMostra"))},
             {QStringLiteral("MASK_WIDTH"), QString::number(maskWidth)},
             {QStringLiteral("MASK_HEIGHT"), QString::number(maskHeight)}}));
    // REPAINT is empty on a page without markers, because paintpoints would then be called without
    // the marker script being there.
    if (pans)
        lines << pagekit::TextLines(pagekit::FillTemplate(
            QStringLiteral(":/panorama/panorama_zoom.js"),
            {{QStringLiteral("REPAINT"), markers ? QStringLiteral("            paintpoints();\n") : QString()}}));
    lines << pagekit::TextLines(pagekit::MediaViewerScript(viewersUsed(all)));
    lines << QStringLiteral("window.requestAnimationFrame = window.requestAnimationFrame || window.webkitRequestAnimationFrame ||")
          << QStringLiteral("    window.mozRequestAnimationFrame || function (callback) { window.setTimeout(callback, 10000 / 60); };");
    pagekit::WriteLines(page.resources + QStringLiteral("js/plexonpanorama.js"), lines);
}

// ---- Copies.

void copyScaled(const QString &source, int width, int height, const QString &target)
{
    // A blank or vanished source is passed over and the generation goes on with the other files.
    if (source.isEmpty() || !QFileInfo(source).isFile())
        return;
    // The scaler writes to the Temp folder and returns the name, from which the copy is made.
    // Sizes are raised to at least 1, since an unreadable width or height has become 0 by now.
    const QString scaled = shell::ScaleImageToTemp(source, std::max(1, width), std::max(1, height));
    shell::CopyFileReplacing(shell::ProgramFolder + QStringLiteral("Temp/") + scaled, target);
}

void copyAs(const QString &source, const QString &target)
{
    if (!source.isEmpty() && QFileInfo(source).isFile())
        shell::CopyFileReplacing(source, target);
}

// Puts the media under the names that the page, the stylesheet and the script refer to. A change
// of prefix or folder here needs the same change in mediaOf, folderAddress, callsOf and writePage.
void copyMedia(formkit::Form &form, const common::PageBuild &page, const QList<Hotspot> &all)
{
    const QString media = page.resources + QStringLiteral("media/");
    pagekit::CopyWebFonts(page.resources + QStringLiteral("css/"), {fontOf(form, "modalFont"), fontOf(form, "modalFont1")});
    // Marker pictures carry no hotspot number. Their size is one setting for the whole page, so
    // hotspots with the same picture simply write the same copy again.
    for (const Hotspot &h : all)
        if (h.marker && !h.markerImage.isEmpty())
            copyScaled(h.markerImage, SpinValue(form, "anchoPunto"), SpinValue(form, "altoPunto"),
                       media + shell::FileNamePart(h.markerImage));
    for (const char *field : {"fondoVenta", "fondoPrincipal1"}) {
        const QString file = FieldText(form, QString::fromLatin1(field));
        copyAs(file, media + shell::FileNamePart(file));
    }
    // The prefix i_ is the one writePage puts into the address of the main picture. It keeps, for
    // example, a panorama map.png apart from a marker picture map.png, which is copied scaled down
    // under its plain name.
    const QString picture = FieldText(form, QStringLiteral("LGrafico"));
    copyAs(picture, media + QStringLiteral("i_") + shell::FileNamePart(picture));
    for (const Hotspot &h : all) {
        // Skips hotspots without an action before their kind is used as an index. Their marker
        // pictures have already been copied by the loop above.
        if (h.kind < 0 || h.kind >= common::ContentKindCount)
            continue;
        const auto &rows = table(form, DetailGrids[h.kind]);
        for (int row : rowsOf(rows, h.number)) {
            const QString file = rows.cell(1, row);
            const QString prefixed = media + h.number + QLatin1Char('_');
            // Addresses and embed codes have no files and fall to the default branch.
            switch (Kind(h.kind)) {
            case Kind::Picture:
                // Each hotspot gets a copy in its own size, so the number in the name matters
                // here: one picture used by hotspots 2 and 5 may be needed in two sizes.
                copyScaled(file, h.width.toInt(), h.height.toInt(), prefixed + shell::FileNamePart(file));
                break;
            case Kind::Sound:
            case Kind::Video:
                // Column 1 and column 2 hold two formats of the same recording. Either may be
                // blank, and copyAs then passes over it.
                for (const QString &each : {file, rows.cell(2, row)})
                    copyAs(each, prefixed + shell::FileNamePart(each));
                break;
            // The cell holds the path of the start page, but the contents of its whole folder are
            // copied, so that files lying beside the page go with it.
            case Kind::Folder: {
                const QString folder = shell::FolderPart(file);
                if (!folder.isEmpty() && QFileInfo(folder).isDir())
                    shell::CopyFolderContents(folder, media + QStringLiteral("menuFiles"));
                break;
            }
            case Kind::File:
                // No hotspot number is added, in keeping with the address callsOf builds for
                // files.
                copyAs(file, media + QStringLiteral("menuFiles/") + shell::FileNamePart(file));
                break;
            default:
                break;
            }
        }
    }
}

} // namespace

// Supplies the two steps that are special to this page, a check of the input and the writing of
// the output, and leaves the course of the generation and its result to GenerateFramePage.
bool GeneratePages(formkit::Form &form, shell::PublishMode mode)
{
    common::Generation generation;
    // Without a picture the page would show nothing but a broken image.
    generation.check = [](formkit::Form &editor) {
        // The picture must be chosen and must still exist as a file, as it may have been moved
        // since the project was saved. Otherwise the input is refused with a message and the check
        // gives false.
        const QString picture = FieldText(editor, QStringLiteral("LGrafico"));
        if (!picture.isEmpty() && QFileInfo(picture).isFile())
            return true;
        pagekit::RefuseInput(editor, shell::UiText(QStringLiteral("EscollaImaxe")), QStringLiteral("LGrafico"),
                             QStringLiteral("Contido"));
        return false;
    };
    // The tables are read once for each build, so the copies and the three written files agree on
    // the hotspots. The form is captured by reference, which holds because generation is a local
    // that is used within this call.
    generation.write = [&form](const common::PageBuild &page) {
        const QList<Hotspot> all = hotspots(form);
        copyMedia(form, page, all);
        writePage(form, page, all);
        writeStyleSheet(form, page, all);
        writeScript(form, page, all);
    };
    return common::GenerateFramePage(form, mode, traits(), generation);
}

} // namespace pages::panorama
