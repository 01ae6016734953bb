// The whiteboard's page: a board, hidden media, the tool bar and its panels.
// The page script finds every element by its id, so the ids are the contract
// between this writer and plexonPizarra.js.

#include "pizarra_page.h"

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "pagekit/arrow_font.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "pizarra_editor.h"
#include "shell/language.h"
#include "shell/paths.h"
#include "shell/product.h"

#include <QFileInfo>

namespace pages::pizarra {

using pagekit::FieldChecked;
using pagekit::FieldText;
using pagekit::XmlText;

namespace {

// Answers null when the form holds no string grid of that name, so callers go through cell(),
// which turns that into an empty text. The name must be spelt exactly as in the form, since a
// misspelt one reads as an empty grid instead of stopping anything.
const formkit::StringGrid *grid(const formkit::Form &form, const char *name)
{
    return form.find<formkit::StringGrid>(QString::fromLatin1(name));
}

QString cell(const formkit::Form &form, const char *name, int column, int row)
{
    // Column comes before row here, as in the grid itself. An empty answer covers both a missing
    // grid and an empty cell, and callers treat the two alike, as "nothing chosen".
    const formkit::StringGrid *g = grid(form, name);
    return g ? g->cell(column, row) : QString();
}

QString rowName(const QString &prefix, int row, const QString &path)
{
    // An empty path must give an empty name, not a bare prefix and row: BoardMedia and the page
    // use the empty name as the sign that the row has no file.
    if (path.isEmpty())
        return {};
    // Row 3 with "cat.png" and the prefix "ima" gives "ima3_cat.png" when sanitising leaves the
    // name as it is. The underscore keeps row and name apart: without it row 1 with "2a.png" and
    // row 12 with "a.png" would both become "ima12a.png".
    return prefix + QString::number(row) + QLatin1Char('_') + shell::SanitizeFileName(shell::FileNamePart(path));
}

QString title(const formkit::Form &form, const char *field)
{
    // The field's text goes through XmlText here, once, so callers put the result straight into an
    // attribute or an element and must not escape it again.
    return XmlText(FieldText(form, QString::fromLatin1(field)));
}

// The name a screen reader gives a tool field that shows no caption, in the interface language.
QString named(const char *key)
{
    // The leading space belongs to the result, so it can follow another attribute directly in a
    // tag. The same holds for untitled(), whose empty answer then leaves no stray gap.
    return QStringLiteral(" aria-label=\"%1\"").arg(XmlText(shell::UiText(QString::fromLatin1(key))));
}

// The name of a control whose tooltip field the author left empty; nothing when it has a tooltip,
// which names it already.
QString untitled(const formkit::Form &form, const char *tooltip, const char *name)
{
    // Blanks alone count as no tooltip, because a title made only of spaces would name nothing.
    return title(form, tooltip).trimmed().isEmpty() ? named(name) : QString();
}

// A paragraph button of the page: id, classes, tooltip field, glyph, and the text that names it
// for a screen reader when the author left the tooltip empty (its glyph alone would be read).
QString button(const formkit::Form &form, const char *id, const char *classes, const char *tooltip,
               const QString &glyph, const char *name, bool bold = false)
{
    // One arg() call with all the texts fills the places in a single pass, so a tooltip holding
    // "%4" stays as typed; chained calls could replace it with the glyph. The fifth place, the
    // aria-label, stands inside the opening tag and therefore comes before the fourth. The glyph
    // is written unescaped, so it must not hold markup characters.
    return QStringLiteral("<p id=\"%1\" class=\"%2\" title=\"%3\"%5>%4</p>")
        .arg(QLatin1String(id), QLatin1String(classes), title(form, tooltip),
             bold ? QStringLiteral("<b>") + glyph + QStringLiteral("</b>") : glyph, untitled(form, tooltip, name));
}

QString svgIcon(const QString &body)
{
    // The body is drawn in a square of 20 by 20 units, the viewBox given here. The pens and the
    // background drawings keep their coordinates within it, since what lies outside would be cut
    // off.
    return QStringLiteral("<svg width=\"20\" height=\"20\" viewBox=\"0 0 20 20\" "
                          "xmlns=\"http://www.w3.org/2000/svg\">") +
           body + QStringLiteral("</svg>");
}

// Each pen: its id, the field of its tooltip, its drawing and the name a screen reader gives it
// when the author left the tooltip empty.
const char *const penIcons[][4] = {
    {"b_pencil", "txtPencil",
     "<path d=\"M3 17 L5 12 L14 3 L17 6 L8 15 Z\" fill=\"none\" stroke=\"black\" stroke-width=\"1.5\"/>", "PizLapis"},
    {"b_ballpen", "txtBallpen",
     "<path d=\"M3 17 L4 13 L15 2 L18 5 L7 16 Z\" fill=\"#3050c0\" stroke=\"black\"/>", "PizBoligrafo"},
    {"b_marker", "txtMarker",
     "<rect x=\"6\" y=\"2\" width=\"8\" height=\"12\" fill=\"#f0e040\" stroke=\"black\"/>"
     "<path d=\"M7 14 L13 14 L11 18 L9 18 Z\" fill=\"black\"/>", "PizRotulador"},
    {"b_eraser", "txtEraser",
     "<path d=\"M2 13 L10 5 L17 12 L12 17 L6 17 Z\" fill=\"#f0a0b0\" stroke=\"black\"/>", "SimetriaBorrador"},
};

// Builds only the line elements; the caller wraps them with svgIcon() and may add more before
// closing. The step must be above zero, or k * step would never pass 20 and the loop would not
// end.
QString gridLines(int step, int heavyEvery, bool vertical, bool horizontal)
{
    QString lines;
    // Both edges are drawn when the step divides 20: a step of 4 gives lines at 0, 4, 8, 12, 16
    // and 20, six in each direction asked for.
    for (int k = 0; k * step <= 20; ++k) {
        const int p = k * step;
        // Testing heavyEvery first keeps zero, meaning no heavy lines, away from the modulo. With
        // a step of 2 and heavyEvery 5, k of 0, 5 and 10 are heavy, which puts the thick lines at
        // 0, 10 and 20.
        const QString width = heavyEvery && k % heavyEvery == 0 ? QStringLiteral("1.5") : QStringLiteral("0.5");
        if (vertical)
            lines += QStringLiteral("<line x1=\"%1\" y1=\"0\" x2=\"%1\" y2=\"20\" stroke=\"black\" stroke-width=\"%2\"/>")
                         .arg(p).arg(width);
        if (horizontal)
            lines += QStringLiteral("<line x1=\"0\" y1=\"%1\" x2=\"20\" y2=\"%1\" stroke=\"black\" stroke-width=\"%2\"/>")
                         .arg(p).arg(width);
    }
    return lines;
}

// The number is the one in the ids "back_1" to "back_6" and in the tooltip fields "txtBack1" to
// "txtBack6", so the cases must keep their order. The sixth falls to the default branch, the
// squared grid with axes through its middle.
QString backgroundIcon(int k)
{
    switch (k) {
    case 1:
        return svgIcon(gridLines(4, 0, true, true));
    case 2:
        return svgIcon(gridLines(2, 5, true, true));
    case 3:
        return svgIcon(gridLines(4, 0, false, true));
    case 4:
        // The lines stand in pairs, 6 and 9, then 14 and 17, with a gap of 3 inside a pair and 5
        // between the pairs. gridLines() spaces its lines evenly and cannot draw this.
        return svgIcon(QStringLiteral("<line x1=\"0\" y1=\"6\" x2=\"20\" y2=\"6\" stroke=\"black\"/>"
                                      "<line x1=\"0\" y1=\"9\" x2=\"20\" y2=\"9\" stroke=\"black\"/>"
                                      "<line x1=\"0\" y1=\"14\" x2=\"20\" y2=\"14\" stroke=\"black\"/>"
                                      "<line x1=\"0\" y1=\"17\" x2=\"20\" y2=\"17\" stroke=\"black\"/>"));
    case 5:
        return svgIcon(gridLines(4, 0, false, true) +
                       QStringLiteral("<line x1=\"4\" y1=\"0\" x2=\"4\" y2=\"20\" stroke=\"red\"/>"));
    default:
        return svgIcon(gridLines(4, 0, true, true) +
                       QStringLiteral("<line x1=\"10\" y1=\"0\" x2=\"10\" y2=\"20\" stroke=\"black\" stroke-width=\"2\"/>"
                                      "<line x1=\"0\" y1=\"10\" x2=\"20\" y2=\"10\" stroke=\"black\" stroke-width=\"2\"/>"
                                      // The axes' letters drawn as strokes: as text they would be
                                      // read as the button's name.
                                      "<path d=\"M14 6 L17 9 M17 6 L14 9\" stroke=\"black\" stroke-width=\"0.7\"/>"
                                      "<path d=\"M11 2 L12.5 4.5 M14 2 L12 7\" stroke=\"black\" stroke-width=\"0.7\" fill=\"none\"/>"));
    }
}

// Each value is also the text shown, untranslated and unescaped, so the lists must hold plain
// words. When the chosen word is not in the list no option is marked, and the browser then shows
// the first.
QStringList selectOptions(const QStringList &values, const QString &chosen)
{
    QStringList lines;
    for (const QString &value : values)
        lines << QStringLiteral("<option value=\"%1\"%2>%1</option>")
                     .arg(value, value == chosen ? QStringLiteral(" selected") : QString());
    return lines;
}

// The words are the plug names LeaderLine itself understands, so they can't be translated or
// renamed at will. Their order is the order in both the start and the end menus.
const QStringList plugs = {QStringLiteral("hand"),   QStringLiteral("square"), QStringLiteral("disc"),
                           QStringLiteral("arrow1"), QStringLiteral("arrow2"), QStringLiteral("arrow3"),
                           QStringLiteral("behind")};
// Again LeaderLine's own words, here for the shape of the line between two elements.
const QStringList paths = {QStringLiteral("straight"), QStringLiteral("arc"), QStringLiteral("fluid"),
                           QStringLiteral("magnet"), QStringLiteral("grid")};
const QStringList places = {QStringLiteral("start"), QStringLiteral("middle"), QStringLiteral("end")};

// A picture's text for a screen reader: the author gives the board's pictures none, so its file's
// name without the extension stands for it.
QString pictureText(const formkit::Form &form, int row)
{
    // The name is read from the grid and not from BoardMedia, so the row's prefix isn't read
    // aloud. completeBaseName drops only the last extension: "my.cat.png" gives "my.cat".
    return XmlText(QFileInfo(shell::FileNamePart(cell(form, "PanelFrases1", 0, row))).completeBaseName());
}

// The connector fields, in the bar (prefix "") or in the edit dialog ("edit").
QStringList connectorFields(const QString &prefix)
{
    // The prefix goes in front of every id, which lets the bar and the dialog stand in one page
    // without two elements sharing an id. "colorFlow" in the bar is "editcolorFlow" in the dialog;
    // a field added here appears in both.
    const bool edit = !prefix.isEmpty();
    QStringList lines;
    // The prefix and the label go into one arg() call, so the prefix can fill several places in
    // the line while the label is never searched for places itself.
    lines << QStringLiteral("<input type=\"color\" id=\"%1colorFlow\" name=\"%1colorFlow\" value=\"#000000\"%2>")
                 .arg(prefix, named("ServCorLina"))
          << QStringLiteral("<input type=\"number\" id=\"%1numberFlow\" min=\"1\" max=\"100\" value=\"2\"%2>")
                 .arg(prefix, named("ServGrosor"))
          << QStringLiteral("<div id=\"%1dashdiv\"><input type=\"checkbox\" id=\"%1dashFlow\" value=\"dash\">"
                            "<label for=\"%1dashFlow\">- - - - - -</label>"
                            "<input type=\"checkbox\" id=\"%1animateFlow\" value=\"%2\">"
                            "<label id=\"%1animateLabel\" for=\"%1animateFlow\">animate</label></div>")
                 .arg(prefix, edit ? QStringLiteral("editanimatedash") : QStringLiteral("animatedash"))
          << QStringLiteral("<select id=\"%1startPlugFlow\"%2>").arg(prefix, named("PizInicioLina"));
    // Opening tag, options and closing tag are separate entries of the list, so they must be added
    // in this order. A new connector starts with a square end and finishes with an arrow.
    lines << selectOptions(plugs, QStringLiteral("square")) << QStringLiteral("</select>")
          << QStringLiteral("<select id=\"%1endPlugFlow\"%2>").arg(prefix, named("PizFinLina"));
    lines << selectOptions(plugs, QStringLiteral("arrow1")) << QStringLiteral("</select>")
          << QStringLiteral("<div id=\"%1pathdiv\"><select id=\"%1pathFlow\"%2>").arg(prefix, named("PizCaminoLina"));
    lines << selectOptions(paths, QStringLiteral("straight")) << QStringLiteral("</select></div>")
          << QStringLiteral("<input type=\"text\" id=\"%1textFlow\" size=\"10\" value=\"\"%2>")
                 .arg(prefix, named("PizTextoLina"))
          << QStringLiteral("<input type=\"color\" id=\"%1textcolorFlow\" name=\"textcolorFlow\" value=\"#000000\"%2>")
                 .arg(prefix, named("CorDoTexto"))
          << QStringLiteral("<input type=\"number\" id=\"%1textnumberFlow\" min=\"4\" max=\"100\" value=\"10\"%2>")
                 .arg(prefix, named("TamaLetra"))
          << QStringLiteral("<select id=\"%1textpositionFlow\"%2>").arg(prefix, named("PosicionTexto"));
    lines << selectOptions(places, QStringLiteral("end")) << QStringLiteral("</select>");
    return lines;
}

} // namespace

// The boxes are tried in a fixed order, so if more than one were checked the top would win over
// the left and the left over the right. With none checked the bar is at the bottom.
BarSide BarSideOf(const formkit::Form &form)
{
    if (on(form, "PosBarArriba"))
        return BarSide::Top;
    if (on(form, "PosBarEsquerda"))
        return BarSide::Left;
    if (on(form, "PosBarDereita"))
        return BarSide::Right;
    return BarSide::Bottom;
}

// With a text size of 14 and buttons of 40 the answer is 52, since 3 * 14 = 42 is less than 40 +
// 12. With a text size of 20 the three lines need 60 and they decide.
int NewTextPanelDepth(const formkit::Form &form)
{
    // The button is as high as the bar's buttons; with its border and margins it needs 12 more.
    return std::max(pagekit::SpinValue(form, "tamaTexto1") * 3, pagekit::SpinValue(form, "Tamamenu") + 12);
}

// Goes through the form once and fills two things side by side: the name lists, indexed by grid
// row, and the copy lists, which hold only the rows that have a file. The names depend on nothing
// but the form, so two objects built from the same unchanged form agree, and the page's links
// match the copied files.
BoardMedia::BoardMedia(const formkit::Form &form)
{
    // Decides which side of a thumbnail is bounded by the bar: the width when the bar stands
    // upright, the height when it lies flat.
    const bool sideBar = BarSideOf(form) == BarSide::Left || BarSideOf(form) == BarSide::Right;
    const int across = pagekit::SpinValue(form, "AnchoAlto");
    for (int row = 0; row < PictureRows; ++row) {
        // Row 0 of the grids is never read, but it still puts an empty entry in each list. That
        // keeps index and grid row equal, so picture(3) is row 3 with nothing to subtract.
        const QString path = row == 0 ? QString() : cell(form, "PanelFrases1", 0, row);
        const QString name = rowName(QStringLiteral("ima"), row, path);
        m_pictures << name;
        if (name.isEmpty()) {
            // The empty thumbnail name must be added before leaving the row; without it the
            // following thumbnails would move up by one and be shown for the wrong pictures.
            m_thumbnails << QString();
            continue;
        }
        // A size cell that is empty or not a number becomes 0, which the copy takes as "leave this
        // picture's size as it is".
        originals.append({path, name, cell(form, "PanelFrases1", 1, row).toInt(),
                          cell(form, "PanelFrases1", 2, row).toInt()});
        const QString mini = cell(form, "PanelFrases1", 3, row);
        // The fourth column may name a thumbnail of its own. Left empty or holding "=", it means
        // the picture itself serves as the source.
        const QString thumbSource = mini.isEmpty() || mini == QLatin1String("=") ? path : mini;
        // The name comes from the file really used, so its extension fits its contents: picture
        // "cat.png" with thumbnail "small.jpg" in row 3 gives "mini3_small.jpg".
        const QString thumbName = rowName(QStringLiteral("mini"), row, thumbSource);
        m_thumbnails << thumbName;
        // With AnchoAlto at 60, a bar at the bottom gives 8000 by 60 and a bar at the side gives
        // 60 by 8000, so only the dimension across the bar follows the author's setting.
        thumbnails.append({thumbSource, thumbName, sideBar ? across : 8000, sideBar ? 8000 : across});
    }
    for (int row = 0; row < MediaRows; ++row) {
        const QString video = row == 0 ? QString() : cell(form, "PanelVideo", 0, row);
        const QString sound = row == 0 ? QString() : cell(form, "PanelSon", 0, row);
        // Videos and sounds are copied into the same list and folder, and both may use the same
        // row number. The different prefixes keep "vid2_" and "son2_" apart even when the files
        // have equal names. The names must be added before the copies below, which take them with
        // last().
        m_videos << rowName(QStringLiteral("vid"), row, video);
        m_sounds << rowName(QStringLiteral("son"), row, sound);
        if (!video.isEmpty())
            media.append({video, m_videos.last()});
        if (!sound.isEmpty())
            media.append({sound, m_sounds.last()});
    }
    const QString back = FieldText(form, QStringLiteral("arquivoFondo"));
    if (!back.isEmpty()) {
        m_background = QStringLiteral("back_") + shell::SanitizeFileName(shell::FileNamePart(back));
        // Unlike the statement sounds that follow, the background carries a size, so it can be
        // scaled on its way to the folder. The sounds keep the default of 0 and are copied
        // unchanged.
        mediaFiles.append({back, m_background, pagekit::SpinValue(form, "AnchoFondo"),
                           pagekit::SpinValue(form, "AltoFondo")});
    }
    const QString mp3 = FieldText(form, QStringLiteral("enunciadoMP3"));
    const QString ogg = FieldText(form, QStringLiteral("enunciadoOgg"));
    if (!mp3.isEmpty()) {
        m_mp3 = QStringLiteral("enu_") + shell::SanitizeFileName(shell::FileNamePart(mp3));
        mediaFiles.append({mp3, m_mp3});
    }
    if (!ogg.isEmpty()) {
        m_ogg = QStringLiteral("enu_") + shell::SanitizeFileName(shell::FileNamePart(ogg));
        // Both fields may lead to files of one name, from different folders for instance, and the
        // second copy would then overwrite the first. The other prefix is used only in that case.
        // With no MP3 chosen m_mp3 is empty and can't be equal.
        if (m_ogg == m_mp3)
            m_ogg = QStringLiteral("enu2_") + shell::SanitizeFileName(shell::FileNamePart(ogg));
        mediaFiles.append({ogg, m_ogg});
    }
}

QString BoardMedia::picture(int row) const
{
    // value() gives an empty string for a row outside the list, where operator[] would be an
    // invalid access. Callers therefore test only for an empty name.
    return m_pictures.value(row);
}
QString BoardMedia::thumbnail(int row) const
{
    return m_thumbnails.value(row);
}
QString BoardMedia::video(int row) const
{
    return m_videos.value(row);
}
QString BoardMedia::sound(int row) const
{
    return m_sounds.value(row);
}
QString BoardMedia::background() const
{
    return m_background;
}
QString BoardMedia::statementMp3() const
{
    return m_mp3;
}
QString BoardMedia::statementOgg() const
{
    return m_ogg;
}

// The extension decides first and the flag only where it is ambiguous: "webm" and "ogg" can hold
// either kind, while "mp3" gives "audio/mpeg" even from the videos grid. The case of the extension
// doesn't matter.
QString MediaType(const QString &file, bool video)
{
    const QString extension = shell::FileExtension(file).toLower();
    if (extension == QLatin1String("mp4") || extension == QLatin1String("m4v"))
        return QStringLiteral("video/mp4");
    if (extension == QLatin1String("webm"))
        return video ? QStringLiteral("video/webm") : QStringLiteral("audio/webm");
    if (extension == QLatin1String("mp3"))
        return QStringLiteral("audio/mpeg");
    // This test has to come before the next one, which accepts "ogg" without looking at the flag
    // and would otherwise call an Ogg video a sound.
    if (extension == QLatin1String("ogv") || (video && extension == QLatin1String("ogg")))
        return QStringLiteral("video/ogg");
    if (extension == QLatin1String("ogg") || extension == QLatin1String("oga"))
        return QStringLiteral("audio/ogg");
    // Other extensions are used as the subtype just as they stand, so "wav" from the sounds grid
    // gives "audio/wav".
    return (video ? QStringLiteral("video/") : QStringLiteral("audio/")) + extension;
}

// Writes the page from top to bottom and gathers on the way what the tool bar needs: the number of
// pictures, whether there is media, whether there are texts. The bar must therefore be written
// after the elements. The names come from the media object and the sizes and tooltips from the
// form, so both must describe the same state of the editor.
QStringList PageHtmlLines(const formkit::Form &form, const QString &pageName, const BoardMedia &media)
{
    const QString resources = pageName + QStringLiteral("_resources/");
    const QString mediaFolder = resources + QStringLiteral("media/");
    // The on-screen keyboard serves only the new-text field, so its stylesheet and script are left
    // out when that field is absent, even if its own box is checked.
    const bool keyboard = on(form, "ponTextoNuevo") && on(form, "PTeclado");
    const bool flow = on(form, "haiFlow");
    // The first text row answers for the whole list: the text bar, its button and, when new texts
    // are off, the tools that format texts all depend on this one cell.
    const bool hasTexts = !cell(form, "PanelTextos", 0, 1).isEmpty();
    QStringList lines;
    lines << QStringLiteral("<!DOCTYPE html>") << shell::CreatorCommentLine
          << QStringLiteral("<!--PlexonMPizarra-->");
    const QString lang = pagekit::HtmlLangLine();
    lines << (lang.isEmpty() ? QStringLiteral("<html>") : lang);
    lines << QStringLiteral("<head><meta charset=\"utf-8\" /><title>%1</title>").arg(XmlText(pagekit::PageTitle(form)))
          << QStringLiteral("<link href=\"%1css/plexonPizarra.css\" rel=\"stylesheet\" type=\"text/css\">").arg(resources);
    if (keyboard)
        lines << QStringLiteral("<link href=\"plexonFiles/keyboard/keyboard.css\" rel=\"stylesheet\" type=\"text/css\">");
    const QString library = QStringLiteral("<script language=\"javascript\" type=\"text/javascript\" src=\"%1\"></script>");
    // The order matters: jQuery UI needs jQuery to be loaded already, and Touch Punch changes
    // jQuery UI's mouse handling so that dragging works by touch. The page's own script comes
    // after all three.
    lines << library.arg(QStringLiteral("plexonFiles/js/jquery.js"))
          << library.arg(QStringLiteral("plexonFiles/js/jquery-ui.min.js"))
          << library.arg(QStringLiteral("plexonFiles/js/jquery.ui.touch-punch.min.js"));
    if (keyboard)
        lines << QStringLiteral("<script type=\"text/javascript\" src=\"plexonFiles/keyboard/keyboard.js\" charset=\"UTF-8\"></script>");
    if (flow)
        lines << library.arg(QStringLiteral("plexonFiles/js/leader-line.min.js"));
    lines << QStringLiteral("<script type=\"text/javascript\" src=\"%1js/plexonPizarra.js\"></script>").arg(resources);
    if (on(form, "Foto"))
        lines << QStringLiteral("<script type=\"text/javascript\" src=\"plexonFiles/js/html2canvas.min.js\"></script>");
    lines << pagekit::ArrowButtonsScriptElement() << QStringLiteral("</head>") << QStringLiteral("<body>");

    if (!media.statementMp3().isEmpty() || !media.statementOgg().isEmpty()) {
        lines << QStringLiteral("<audio id=\"audioEnu\">");
        // A browser plays the first source whose type it supports, so the Ogg file is preferred
        // where both are given and the MP3 serves the others.
        if (!media.statementOgg().isEmpty())
            lines << QStringLiteral("<source src=\"%1\" type=\"audio/ogg\">")
                         .arg(mediaFolder + pagekit::MediaName(media.statementOgg()));
        if (!media.statementMp3().isEmpty())
            lines << QStringLiteral("<source src=\"%1\" type=\"audio/mpeg\">")
                         .arg(mediaFolder + pagekit::MediaName(media.statementMp3()));
        lines << QStringLiteral("</audio>");
    }
    // A statement of blanks only writes no element, so the page script can't count on "plexonEnu"
    // being there.
    const QString statement = pagekit::StatementHtml(form);
    if (!statement.trimmed().isEmpty())
        lines << QStringLiteral("<div id=\"plexonEnu\">") + statement + QStringLiteral("</div>");

    // The board's element stays open until after the videos and sounds: the handles, the pop-up
    // tools, the pictures and the media are its children, while the bars and panels come after it
    // as siblings.
    lines << QStringLiteral("<div id=\"pizarra\" class=\"ui-widget-content ui-corner-all\">");
    const char *ima = "buttonIma butfont butfontIma";
    if (on(form, "PonoTiradores"))
        lines << button(form, "lefttop", ima, "TitleEA", QStringLiteral("↖"), "PizRedimensionar", true)
              << button(form, "righttop", ima, "TitleDA", QStringLiteral("↗"), "PizRedimensionar", true)
              << button(form, "leftbottom", ima, "TitleEB", QStringLiteral("↙"), "PizRedimensionar", true)
              << button(form, "rightbottom", ima, "TitleDB", QStringLiteral("↘"), "PizRedimensionar", true);
    // One row for each pop-up button, in the order they appear on the page. The id is what the
    // script looks for and the box is the editor's check box that asks for the button, so a new
    // tool needs a row here and its handling in the script.
    const struct
    {
        const char *box, *id, *tooltip, *glyph, *name;
        bool bold;
    } popups[] = {
        {"ponCerrar", "borrar", "MenuBorra", "b", "Borrar", true},
        {"ponRestaurar", "restaura", "MenuRestaura", "d", "PizTamanoOrixinal", true},
        {"ponRotar", "xira", "MenuDuplica", "Z", "rotar", false},
        {"ponMenos", "opaMenos", "MenuQuita", "-", "PizMenosOpaco", true},
        {"ponMais", "opaMais", "MenuPon", "+", "PizMaisOpaco", true},
        {"ponFixar", "fixa", "MenuFixar", "⦿", "PizFixar", false},
    };
    for (const auto &popup : popups)
        if (on(form, popup.box))
            lines << button(form, popup.id, ima, popup.tooltip, QString::fromUtf8(popup.glyph), popup.name, popup.bold);
    // The formatting tools are needed for texts typed by the visitor as well as for those prepared
    // by the author, so either is enough. Within the group each tool still has its own box.
    if (on(form, "ponTextoNuevo") || hasTexts) {
        const char *small = "buttonIma butfont butfontImaSmall";
        if (on(form, "ponTamaLetra"))
            lines << button(form, "Agrande", small, "Edit19", QStringLiteral("A"), "AccTextoMaior", true)
                  << button(form, "Apeque", "buttonIma butfont butfontImaSmall smallfont", "Edit18",
                            QStringLiteral("A"), "AccTextoMenor", true);
        if (on(form, "ponNegrilla"))
            lines << button(form, "bold", small, "Edit17", QStringLiteral("B"), "ACFontBold", true);
        if (on(form, "ponItalica"))
            lines << button(form, "italic", small, "Edit16", QStringLiteral("i"), "ACFontItalic");
        if (on(form, "ponCor"))
            lines << QStringLiteral("<input type=\"color\" id=\"fontColor\" class=\"buttonIma bcolor butfont "
                                    "butfontImaSmall\" value=\"#000000\" name=\"border_color\" title=\"%1\"%2>")
                         .arg(title(form, "Edit15"), untitled(form, "Edit15", "CorDoTexto"));
        if (on(form, "ponMarco"))
            lines << button(form, "border0", small, "Edit6", QStringLiteral("⌜"), "PizBordoMenor")
                  << button(form, "border1", small, "Edit8", QStringLiteral("⌜"), "PizBordoMaior", true);
        if (on(form, "ponCorFondo"))
            lines << QStringLiteral("<input type=\"color\" id=\"backColor\" class=\"buttonIma bcolor butfont "
                                    "butfontImaSmall\" value=\"#ffffff\" name=\"border_color\" title=\"%1\"%2>")
                         .arg(title(form, "Edit10"), untitled(form, "Edit10", "ServCorFondo"))
                  << button(form, "backTrans", small, "Edit9", QStringLiteral("X"), "PizFondoTransparente", true);
    }
    // Counts the pictures really written. It is used below to leave out the picture bar and its
    // button when the count is zero, and never for numbering.
    int pictures = 0;
    for (int row = 1; row < PictureRows; ++row) {
        if (media.picture(row).isEmpty())
            continue;
        ++pictures;
        // The id carries the grid row, so rows left empty leave gaps: pictures in rows 1 and 3
        // become "ima1" and "ima3". The thumbnails use the same row in "drag1" and "drag3", and
        // that shared number is what pairs the two.
        lines << QStringLiteral("<img id=\"ima%1\" class=\"imageHide\" src=\"%2\" width=\"%3\" height=\"%4\" alt=\"%5\">")
                     .arg(row)
                     .arg(mediaFolder + QStringLiteral("original/") + pagekit::MediaName(media.picture(row)))
                     .arg(cell(form, "PanelFrases1", 1, row).toInt())
                     .arg(cell(form, "PanelFrases1", 2, row).toInt())
                     .arg(pictureText(form, row));
    }
    bool anyMedia = false;
    for (int row = 1; row < MediaRows; ++row) {
        // The video of a row is written before its sound, and each kind keeps its own id prefix,
        // so row 2 can hold both "vid2" and "son2".
        for (const bool video : {true, false}) {
            const QString name = video ? media.video(row) : media.sound(row);
            if (name.isEmpty())
                continue;
            anyMedia = true;
            const char *gridName = video ? "PanelVideo" : "PanelSon";
            const QString tag = video ? QStringLiteral("video") : QStringLiteral("audio");
            lines << QStringLiteral("<%1 id=\"%2%3\" class=\"imageHide\" width=\"%4\" height=\"%5\"controls>"
                                    "<source src=\"%6\" type=\"%7\"></%1>")
                         .arg(tag, video ? QStringLiteral("vid") : QStringLiteral("son"))
                         .arg(row)
                         .arg(cell(form, gridName, 1, row).toInt())
                         .arg(cell(form, gridName, 2, row).toInt())
                         .arg(mediaFolder + QStringLiteral("vid/") + pagekit::MediaName(name),
                              MediaType(name, video));
        }
    }
    lines << QStringLiteral("</div>");

    if (anyMedia) {
        lines << QStringLiteral("<div id=\"vidBar\">");
        // The loops are nested the other way round than on the board, so the bar shows all the
        // videos first and then all the sounds. The row in "viddr2" or "auddr2" still leads to
        // "vid2" or "son2".
        for (const bool video : {true, false})
            for (int row = 1; row < MediaRows; ++row) {
                const QString file = video ? media.video(row) : media.sound(row);
                if (file.isEmpty())
                    continue;
                const QString tip = XmlText(cell(form, video ? "PanelVideo" : "PanelSon", 3, row));
                // An untitled one is named by its file, as the board's pictures are.
                lines << QStringLiteral("<div id=\"%1%2\" class=\"%1 butfont butLe\" title=\"%3\"%5>%4</div>")
                             .arg(video ? QStringLiteral("viddr") : QStringLiteral("auddr"))
                             .arg(row)
                             .arg(tip, video ? QStringLiteral("M") : QStringLiteral("V"),
                                  tip.trimmed().isEmpty()
                                      ? QStringLiteral(" aria-label=\"%1\"")
                                            .arg(XmlText(QFileInfo(shell::FileNamePart(file)).completeBaseName()))
                                      : QString());
            }
        lines << QStringLiteral("</div>");
    }
    if (pictures > 0) {
        lines << QStringLiteral("<div id=\"imaBar\">");
        for (int row = 1; row < PictureRows; ++row)
            if (!media.picture(row).isEmpty())
                lines << QStringLiteral("<div id=\"drag%1\" class=\"drag\"><img src=\"%2\" alt=\"%3\"></div>")
                             .arg(row)
                             .arg(mediaFolder + QStringLiteral("thumbs/") + pagekit::MediaName(media.thumbnail(row)),
                                  pictureText(form, row));
        lines << QStringLiteral("</div>");
    }
    if (on(form, "HaiGravadora"))
        lines << QStringLiteral("<div id=\"imaRec\"></div>");
    if (on(form, "HaiBack")) {
        lines << QStringLiteral("<div id=\"imaBack\">");
        for (int k = 1; k <= 6; ++k) {
            // The byte array made here lasts until the end of the whole statement, and title()
            // turns the pointer into a QString at once, so nothing keeps the pointer afterwards.
            // Storing it in a variable first would leave it dangling.
            QString tip = title(form, QStringLiteral("txtBack%1").arg(k).toLatin1().constData());
            // A background the author left untitled shows only its drawing: its tooltip, which
            // a screen reader reads too, names it by its place among the backgrounds.
            if (tip.trimmed().isEmpty())
                tip = XmlText(shell::UiText(QStringLiteral("Fondo"))) + QLatin1Char(' ') + QString::number(k);
            // The number goes in first and the tooltip and drawing together in the last call, so
            // nothing the author typed in the tooltip is searched for places to fill.
            lines << QStringLiteral("<p id=\"back_%1\" class=\"pen penbutfont butLe\" title=\"%2\">%3</p>")
                         .arg(k)
                         .arg(tip, backgroundIcon(k));
        }
        // Colour and number of a pair share one tooltip, from "txtBack7" for the lines and
        // "txtBack8" for the background; hence the third place is used twice in each line. The
        // values shown at the start are the author's settings.
        lines << QStringLiteral("<div id=\"backLine\"><input type=\"color\" id=\"colorBackline\" name=\"colorBackline\" "
                                "value=\"%1\" class=\"il\" title=\"%3\"><input type=\"number\" id=\"numberBackline\" "
                                "min=\"0\" max=\"100\" value=\"%2\" class=\"il\" title=\"%3\"></div>")
                     .arg(pagekit::ButtonColor(form, QStringLiteral("colorLine")))
                     .arg(pagekit::SpinValue(form, "numLine"))
                     .arg(title(form, "txtBack7"))
              << QStringLiteral("<div id=\"backBack\"><input type=\"color\" id=\"colorBack\" name=\"colorBack\" "
                                "value=\"%1\" class=\"il\" title=\"%3\"><input type=\"number\" id=\"numberBack\" "
                                "min=\"0\" max=\"1000\" value=\"%2\" class=\"il\" title=\"%3\"></div>")
                     .arg(pagekit::ButtonColor(form, QStringLiteral("colorFondo")))
                     .arg(pagekit::SpinValue(form, "numFondo"))
                     .arg(title(form, "txtBack8"))
              << QStringLiteral("</div>");
    }
    if (hasTexts) {
        lines << QStringLiteral("<div id=\"txtBar\">");
        // Empty rows are passed over without renumbering. The ids count from zero, unlike those of
        // pictures and media: the text in row 1 is "textA0" and the one in row 4 is "textA3".
        for (int row = 1; row < TextRows; ++row) {
            const QString text = cell(form, "PanelTextos", 0, row);
            if (!text.isEmpty())
                lines << QStringLiteral("<div id=\"textA%1\" class=\"textDrag\">%2</div>")
                             .arg(row - 1)
                             .arg(XmlText(text).replace(QLatin1Char('\n'), QStringLiteral("<br>")));
        }
        lines << QStringLiteral("</div>");
    }
    const BarSide side = BarSideOf(form);
    if (on(form, "ponTextoNuevo")) {
        // The glyph on the add button follows the side the bar is on. Only this glyph depends on
        // the side here; the structure of the page is the same for all four.
        const char *glyph = side == BarSide::Bottom ? "B" : side == BarSide::Top ? "D" : side == BarSide::Right ? "A" : "C";
        // The class "keyboardInput" is added under the same two conditions that load the
        // keyboard's files, as this block already requires new texts to be allowed.
        lines << QStringLiteral("<div id=\"pluBar\" class=\"panelPlusText ui-corner-all\">")
              << QStringLiteral("<p id=\"ButAdd\" class=\"butfont butUp\"%2>%1</p>").arg(QLatin1String(glyph), named("PizEngadirTexto"))
              << QStringLiteral("<input type=\"text\" id=\"textNew\" value=\"\" class=\"%1ui-widget-content ui-corner-all\"%2>")
                     .arg(on(form, "PTeclado") ? QStringLiteral("keyboardInput ") : QString(), named("PizTextoNovo"))
              << QStringLiteral("<div id=\"addTextNew\" class=\"newTextDrag\"></div>") << QStringLiteral("</div>");
    }
    if (on(form, "HaiDebuxar")) {
        lines << QStringLiteral("<div id=\"draBar\">")
              << button(form, "b_closecanvas", "closecanvas subbutfont butLe", "e_cancelar", QStringLiteral("E"), "PalabraCancelar");
        // Takes each row of the table apart by position, so the order of its four columns is
        // fixed: id, tooltip field, drawing, name key. The loop also gives the pens their order in
        // the bar.
        for (const auto &[id, tooltip, icon, key] : penIcons) {
            // The comparison goes through string_view to compare the letters; comparing the two
            // pointers would depend on where the compiler puts the literals. Only the pencil gets
            // the extra class "pensel".
            lines << QStringLiteral("<p id=\"%1\" class=\"pen penbutfont butLe%2\" title=\"%3\"%5>%4</p>")
                         .arg(QLatin1String(id),
                              std::string_view(id) == "b_pencil" ? QStringLiteral(" pensel") : QString(),
                              title(form, tooltip), svgIcon(QLatin1String(icon)), untitled(form, tooltip, key));
        }
        const char *shape = "pen subbutfont butLe butfontImaDraw";
        lines << button(form, "b_clearcanvas", "clearcanvas subbutfont butRi", "e_aceptar", QStringLiteral("g"), "PalabraAceptar")
              << button(form, "b_drawFill", shape, "txtFill", QStringLiteral("◎"), "PizEncher")
              << QStringLiteral("<div id=\"divline\"><input type=\"color\" id=\"colorDraw\" value=\"%1\"%3>"
                                "<input type=\"number\" id=\"numberDraw\" min=\"1\" max=\"100\" value=\"%2\"%4></div>")
                     .arg(pagekit::ButtonColor(form, QStringLiteral("corini")))
                     .arg(pagekit::SpinValue(form, "n_ancho"))
                     .arg(named("ServCorLina"), named("ServGrosor"))
              << button(form, "b_drawRectangle", shape, "txtRectangle", QStringLiteral("▢"), "PizRectangulo", true)
              << button(form, "b_drawLine", shape, "txtLine", QStringLiteral("|"), "PizLina", true)
              << button(form, "b_drawCircle", shape, "txtCircle", QStringLiteral("◯"), "PizCirculo", true)
              << button(form, "b_drawPoly", shape, "txtPoly", QStringLiteral("△"), "PizPoligono", true)
              << QStringLiteral("<input type=\"number\" id=\"numberPoly\" min=\"3\" max=\"100\" value=\"3\"%1>")
                     .arg(named("CondicionaLados"))
              << button(form, "b_drawPoint", shape, "txtPoint", QStringLiteral("←"), "PizFrecha", true)
              << QStringLiteral("</div>");
    }
    if (flow) {
        lines << QStringLiteral("<div id=\"draFlow\">") << connectorFields(QString()) << QStringLiteral("</div>");
    }

    // The bar is gathered in one string and added as a single line. Its id stays "bottomBar"
    // whichever side it is shown on, so the script finds it under one name.
    QString bar = QStringLiteral("<div id=\"bottomBar\">");
    // Adds a button only when its condition holds, changing the string above through the reference
    // it captures. The order of the calls is the order in the page.
    const auto add = [&](bool condition, const char *id, const char *tooltip, const QString &glyph, const char *name,
                         const char *classes = "butfont butLe") {
        if (condition)
            bar += button(form, id, classes, tooltip, glyph, name);
    };
    // The conditions repeat those that wrote the panels above, so a button that opens a panel
    // never appears without it. Changing one side means changing the other.
    add(pictures > 0, "ButIma", "textoImaxe", QStringLiteral("G"), "FiltroImaxes");
    add(anyMedia, "ButVid", "txtVidAud", QStringLiteral("M"), "PizVideosSons");
    add(hasTexts, "ButTxt", "textoTexto", QStringLiteral("t"), "Texto");
    add(on(form, "ponTextoNuevo"), "ButPlu", "textoPlus", QStringLiteral("u"), "PizEscribirTexto");
    add(on(form, "Foto"), "ButFot", "textoFoto", QStringLiteral("v"), "PizFoto");
    // The glyph is a four-byte UTF-8 sequence, which fromUtf8 turns into the pair of units a
    // QString needs for it.
    add(on(form, "HaiGravadora"), "ButRec", "txtGravadora", QString::fromUtf8("\xF0\x90\xA9\x92"), "Gravadora");
    add(on(form, "HaiDebuxar"), "ButDraw", "txtDebuxar", QStringLiteral("P"), "PoPintar");
    add(flow, "ButFlow", "txtFlow", QStringLiteral("R"), "LabelEsquemas");
    add(on(form, "FullScreen"), "ButFul", "textoFull", QStringLiteral("H"), "chkPantaComple", "butfont butRi");
    add(on(form, "HaiBack"), "ButBack", "txtBack", QStringLiteral("▤"), "Fondo");
    add(on(form, "HaiGardar"), "ButSave", "txtGarda", QStringLiteral("J"), "BGardar");
    add(on(form, "HaiGardar"), "ButOpen", "txtSube", QStringLiteral("I"), "BAbrir");
    lines << bar << QStringLiteral("<!--END BOTTOMBAR-->") << QStringLiteral("</div>");

    // The dialog repeats the connector fields with the prefix "edit", so its values can be changed
    // without touching those set in the bar for the next connector.
    if (flow) {
        lines << QStringLiteral("<div id=\"editFlow\">") << connectorFields(QStringLiteral("edit"))
              << QStringLiteral("<p id=\"editIndex\">99</p>")
              << QStringLiteral("<div id=\"editBar\"><p id=\"editCancel\" class=\"butfont butLe\" title=\"\">E</p>"
                                "<p id=\"editDel\" class=\"butfont butLe\" title=\"\">b</p>"
                                "<p id=\"editOk\" class=\"butfont butLe\" title=\"\">g</p></div>")
              << QStringLiteral("</div>");
    }
    // The file field has no caption of its own and takes its name from the title paragraph by
    // "aria-labelledby", so the two ids must stay in step. The picker offers files ending in
    // ".piz".
    if (on(form, "HaiGardar"))
        lines << QStringLiteral("<div id=\"openPiz\"><p id=\"openPizTitle\">%1</p><br><input type=\"file\" id=\"file-input\" "
                                "accept=\".piz\" aria-labelledby=\"openPizTitle\">"
                                "<div id=\"pizBar\"><p id=\"pizCancel\" class=\"butfont butLe\">E</p>"
                                "<p id=\"pizOk\" class=\"butfont butLe\">g</p></div></div>")
                     .arg(title(form, "txtAbrirArquivo"));
    // One element serves both the connector dialog and the file dialog. It is written once under
    // the joint condition, because writing it in each block would put the same id twice in the
    // page when both features are on.
    if (on(form, "HaiGardar") || flow)
        lines << QStringLiteral("<div id=\"backeditFlow\"></div>");
    lines << QStringLiteral("</body>") << QStringLiteral("</html>");
    return lines;
}

void WritePageHtml(const formkit::Form &form, const QString &folder, const QString &name)
{
    // The table of names lives only for this call. It can be built afresh from the form because
    // the same form gives the same names as the ones used for the copies.
    pagekit::WriteLines(folder + name + QStringLiteral(".htm"), PageHtmlLines(form, name, BoardMedia(form)));
}

bool on(const formkit::Form &form, const char *box)
{
    return FieldChecked(form, QString::fromLatin1(box));
}

} // namespace pages::pizarra
