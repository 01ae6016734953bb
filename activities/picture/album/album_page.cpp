/*
 * Turns the album form into the page's HTML, style sheet, settings script and game script.
 * PageType hands these writers and the input checks to pagekit, which GeneratePages then runs for
 * the chosen publish mode. The writers share one numbering: itemsOf gives each filled grid row a
 * place on the page, and the element ids, positions and script tables follow from that place.
 * Nothing is kept between the writers, as each reads the form anew, so the form's items must not
 * change while pages are being generated.
 */
#include "album_page.h"

#include "album_editor.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "pagekit/publish_target.h"
#include "pagekit/settings_header.h"
#include "shell/editor_form.h"
#include "shell/escaping.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/product.h"

#include <QComboBox>
#include <algorithm>
#include <QFileInfo>
#include <QImageReader>

namespace activities::album {

namespace {

using pagekit::BoolText;
using pagekit::FieldChecked;
using pagekit::FieldText;
using pagekit::LineIf;
using pagekit::PageContext;

// Used both in the page type and in the page body, so the two stay the same text.
const QString Marker = QStringLiteral("<!--PlexonAlbum-->");

// The ":/" prefix is Qt's resource system: the templates are read from the program itself, not
// from disk.
QString asset(const char *name)
{
    return QStringLiteral(":/album/") + QLatin1String(name);
}

// One item as the page places it.
struct Item
{
    // The row in the editor's grids, from 1. It names the media file, while row and column below
    // decide the place on the page.
    int gridRow = 0;
    int row = 0;    // page row, from 0
    int column = 0; // page column, from 0
    QString name;
    QString picture;
    QStringList alternatives;
    QString description;
    // The suffix of the item's element ids, counted from 1 with the row first: page row 1, column
    // 2 gives "23". Two digits are enough, since twelve items fill at most three rows of four.
    QString rc() const { return QString::number(row + 1) + QString::number(column + 1); }
};

// Lays the items out from left to right and then down. With no items ColumnsFor gives 0, but the
// loop that divides by it does not run then. The grid behind names is sure to exist inside the
// loop, because ItemRows found its rows there.
QList<Item> itemsOf(const formkit::Form &form)
{
    auto *names = form.find<formkit::StringGrid>(QStringLiteral("PanelPalabras"));
    auto *more = form.find<formkit::StringGrid>(QStringLiteral("Alternativas"));
    const QList<int> rows = ItemRows(form);
    const int columns = ColumnsFor(int(rows.size()));
    QList<Item> items;
    for (const int row : rows) {
        Item item;
        // The index counts the items placed so far. Of seven items in four columns, the one with
        // index 5 lands in row 1, column 1, and its rc is "22".
        const int index = int(items.size());
        item.gridRow = row;
        item.row = index / columns;
        item.column = index % columns;
        item.name = names->cell(ColName, row);
        item.picture = names->cell(ColPicture, row);
        // Five entries are added even when the second grid is absent, because CellTables reads
        // them by index.
        for (int k = 0; k < AlternativeCount; ++k)
            item.alternatives << (more ? more->cell(k, row) : QString());
        item.description = more ? more->cell(ColDescription, row) : QString();
        items << item;
    }
    return items;
}

// The clamp keeps the result within the Mode values; a negative index, as for no choice, becomes
// MoveNames.
int mode(const formkit::Form &form)
{
    return std::clamp(pagekit::FieldIndex(form, QStringLiteral("TipoAlbum")), 0, 3);
}

// The picture's name in the media folder: its item number and its own
// extension, letter case kept ("holidays.JPG" of row 3 is "3.JPG").
QString mediaName(const Item &item)
{
    // suffix() returns what follows the last dot, so "summer.2.png" gives "png". A name without an
    // extension becomes the bare number, with no dot after it.
    const QString suffix = QFileInfo(shell::FileNamePart(item.picture)).suffix();
    return QString::number(item.gridRow) + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

// The writers hold the form as const, but ShowProgress needs it mutable, hence the cast. Without
// both progress controls the call does nothing.
void progress(const formkit::Form &form, int n)
{
    auto &editor = const_cast<formkit::Form &>(form);
    if (editor.find<QWidget>(QStringLiteral("Progreso")) &&
        editor.find<QWidget>(QStringLiteral("labelProgreso")))
        shell::ShowProgress(editor, n);
}

// The same width and height go with every picture, and all pictures are handed over in one call.
// The media folder must end in a separator, as the file name is simply appended. CellTables builds
// the page's addresses with the same mediaName, so both must change together.
void copyItemMedia(const formkit::Form &form, const QString &mediaFolder)
{
    const int width = pagekit::SpinValue(form, "anchoIma");
    const int height = pagekit::SpinValue(form, "altoIma");
    QList<shell::PictureFit> pictures;
    for (const Item &item : itemsOf(form))
        pictures.append({item.picture, mediaFolder + mediaName(item), width, height});
    shell::FitPicturesInto(pictures);
    // Runs over all twelve rows however many items there are, so the display goes from 35 to 90 in
    // each case.
    for (int row = 1; row <= LastRow; ++row)
        progress(form, 30 + 5 * row);
}

// What would stop the generation half-way is refused before anything is
// written or replaced: a SCORM score that is no whole number or a picture
// that cannot be read.
void checkInputs(const formkit::Form &form)
{
    // The score itself is not used here; the call is made for the check it performs.
    pagekit::ScormPassScore(form);
    for (const Item &item : itemsOf(form)) {
        QImageReader reader(item.picture);
        // The format is judged from the file's contents, so a JPEG picture named ".png" is still
        // accepted.
        reader.setDecideFormatFromContent(true);
        if (!reader.canRead())
            throw formkit::Error(shell::UiText(QStringLiteral("MErroImaxe")) + QLatin1Char('\n') +
                                 item.picture);
    }
}

// Writes the rows as bracketed lists parted by commas, with no bracket around the whole. Each cell
// is escaped by ScriptString and then quoted, so an unused cell appears as the string "0", not as
// a number.
QString tableText(const AlbumCellTables::Table &table)
{
    QStringList rows;
    for (const auto &row : table) {
        QStringList cells;
        for (const QString &cell : row)
            cells << QLatin1Char('"') + pagekit::ScriptString(cell) + QLatin1Char('"');
        rows << QLatin1Char('[') + cells.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    return rows.join(QLatin1Char(','));
}

// The first pressed button wins. With none pressed the result is empty and the style rules simply
// carry no alignment.
QString alignment(const formkit::Form &form)
{
    if (pagekit::ButtonDown(form, "aliLeft"))
        return QStringLiteral("text-align: left;");
    if (pagekit::ButtonDown(form, "aliCenter"))
        return QStringLiteral("text-align: center;");
    if (pagekit::ButtonDown(form, "aliRight"))
        return QStringLiteral("text-align: right;");
    return {};
}

// The result goes into the style sheet and the game script as it is, so only one of the seven
// known CSS words can come out. A missing box or an unknown value gives solid.
QString borderStyle(const formkit::Form &form, const char *combo)
{
    auto *box = form.find<QComboBox>(QString::fromLatin1(combo));
    const QString style = box ? formkit::ChosenValue(*box) : QString();
    static const QStringList known{"dashed", "dotted", "double", "groove", "none", "ridge", "solid"};
    return known.contains(style) ? style : QStringLiteral("solid");
}

// The prefix is completed to a button name: "Ima_degradado" becomes "Ima_degradadoRadial" and then
// "Ima_degradadoLineal". If neither is down the answer is "none", so the third button need not be
// asked.
QString colouring(const formkit::Form &form, const char *prefix)
{
    const QString base = QString::fromLatin1(prefix);
    if (pagekit::ButtonDown(form, (base + QStringLiteral("Radial")).toLatin1().constData()))
        return QStringLiteral("radial");
    if (pagekit::ButtonDown(form, (base + QStringLiteral("Lineal")).toLatin1().constData()))
        return QStringLiteral("linear");
    return QStringLiteral("none");
}

} // namespace

// The table is indexed by the number of items: 4 gives two rows of two, 5 gives a row of three and
// one of two, and 9 gives three by three. The result for no items is 0, so callers must not divide
// by it in that case.
int ColumnsFor(int n)
{
    static const int columns[] = {0, 1, 2, 3, 2, 3, 3, 4, 4, 3, 4, 4, 4};
    return columns[std::clamp(n, 0, 12)];
}

AlbumCellTables CellTables(const formkit::Form &form, const QString &pageName)
{
    AlbumCellTables tables;
    // Every cell starts as "0", and cells without an item keep that value, so the tables have the
    // same shape for any number of items.
    for (AlbumCellTables::Table *table : {&tables.board, &tables.answers, &tables.balt})
        for (auto &row : *table)
            row.fill(QStringLiteral("0"));
    for (auto &table : tables.alternatives)
        for (auto &row : table)
            row.fill(QStringLiteral("0"));
    // The further answers are filled in only where names are typed. In that mode an answer left
    // blank replaces the "0" with an empty text; in the others all five tables stay at "0".
    const bool typing = mode(form) == TypeNames;
    for (const Item &item : itemsOf(form)) {
        tables.board[item.row][item.column] =
            pagekit::MediaFolderAddress(pageName) + mediaName(item);
        tables.answers[item.row][item.column] = item.name;
        tables.balt[item.row][item.column] = item.description;
        if (typing)
            for (int k = 0; k < AlternativeCount; ++k)
                tables.alternatives[k][item.row][item.column] = item.alternatives[k];
    }
    return tables;
}

// Describes the album to pagekit: what counts as content, what is checked first, how pictures are
// copied and who writes each file. Content and count both rest on ItemRows, so one picture is
// enough for a page, with or without a name.
pagekit::PageType PageType()
{
    pagekit::PageType type;
    type.stem = QStringLiteral("Album");
    type.marker = Marker;
    type.traits.okKeyChecks = true;
    type.traits.scormRegistersLoad = true;
    type.traits.scormStopsAnimation = false;
    type.traits.ownColourScript = asset("album_colors.js");
    type.fontFields = {QStringLiteral("FonteActividade"), QStringLiteral("FonteMensaxes"),
                       QStringLiteral("chivataFontEnunciado")};
    type.contentField = QStringLiteral("PanelPalabras");
    type.hasContent = [](const formkit::Form &form) { return !ItemRows(form).isEmpty(); };
    type.checkInputs = checkInputs;
    type.count = [](const formkit::Form &form) { return int(ItemRows(form).size()); };
    type.copyItemMedia = copyItemMedia;
    type.mediaStep = pagekit::MediaStep::AfterLibraries;
    // The writers are given by position: page, style sheet, settings, game script.
    pagekit::SetLineWriters(type, QStringLiteral("plexonAlbum"),
                            {PageHtmlLines, PageCssLines, SettingsScriptLines, GameScriptLines});
    return type;
}

// The statement font is stored first because the style sheet and settings writers read it from the
// form.
bool GeneratePages(formkit::Form &form, shell::PublishMode mode)
{
    shell::StoreStatementFont(form);
    return pagekit::GeneratePages(form, PageType(), mode);
}

// Writes each page row as its picture cells followed by its name cells. When names are typed, the
// name cell holds an empty input labelled with the picture's description, and the expected name
// does not appear in this part of the page.
QStringList PageHtmlLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString &page = context.pageName;
    const AlbumCellTables tables = CellTables(form, page);
    const QList<Item> items = itemsOf(form);
    const int columns = ColumnsFor(int(items.size()));
    const bool typing = mode(form) == TypeNames;
    QStringList cells;
    QStringList texts;
    for (const Item &item : items) {
        const QString rc = item.rc();
        cells << QStringLiteral("      <div id=\"ima%1\" class=\"imaCell\">").arg(rc)
              << QStringLiteral("        <div id=\"ima%1_img\" class=\"imaCell_img\"><img src=\"%2\" "
                                "alt=\"%3\" /></div>")
                     .arg(rc, pagekit::XmlText(tables.board[item.row][item.column]),
                          pagekit::XmlText(item.description))
              << QStringLiteral("      </div>");
        // The names go in as text: "<", "&" and quotes show as typed.
        if (typing)
            texts << QStringLiteral("<div id=\"txt%1\" class=\"txtCell\">").arg(rc)
                  << QStringLiteral("<input type=\"text\" name=\"inputTxt%1\" id=\"inputTxt%1\" "
                                    "class=\"txtCell_input\" aria-label=\"%2\"/></div>")
                         .arg(rc, pagekit::XmlText(item.description));
        else
            texts << QStringLiteral("      <div id=\"txt%1\" class=\"txtCell\">").arg(rc)
                  << QStringLiteral("        <div id=\"txt%1_txt\" class=\"txtCell_txt\"><p>").arg(rc)
                  << pagekit::XmlText(item.name) + QStringLiteral("</p>")
                  << QStringLiteral("      </div></div>");
        // The name cells are held back until the row is full or the items end. With five items in
        // three columns they are written after the third and the fifth. Comparing addresses works
        // because the loop goes through the list itself by reference and not through copies.
        if (item.column == columns - 1 || &item == &items.last()) {
            cells += texts;
            texts.clear();
        }
    }
    const QStringList sounds = pagekit::StatementAndMessageSounds(
        form, page,
        {QStringLiteral("audioFelicitacion"), QStringLiteral("audioTempo"),
         QStringLiteral("audioIntentos"), QStringLiteral("audioErro")});
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("album_page.htm"),
        pagekit::PageBodyFields(
            context, {.stem = QStringLiteral("Album"), .marker = Marker, .bodyHandlers = false},
            sounds,
            {{"CELLS", LineIf(cells.join(QLatin1Char('\n')))},
             {"SCOREBOARD", LineIf(pagekit::ScoreboardCanvas(form, QStringLiteral("  ")))}})));
}

// Places every cell with absolute coordinates worked out from the picture size and the text size.
// Some rules are spread over several list entries, with the closing brace in a later one, so the
// order of the entries must be kept.
QStringList PageCssLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString r = pagekit::CornerRadiusOf(form);
    const int width = pagekit::SpinValue(form, "anchoIma");
    const int height = pagekit::SpinValue(form, "altoIma");
    const int textSize = pagekit::SpinValue(form, "tamaTexto");
    const int scoreboard = pagekit::ScoreboardHeight(form);
    const int gameMode = mode(form);
    const QString shadow = QStringLiteral("box-shadow: 3px 3px 3px rgba(50, 50, 50, 0.75);");
    const QList<Item> items = itemsOf(form);

    // The three short font names are the ones SettingsScriptLines gives to the script, so both
    // files refer to the same fonts.
    QStringList rules = pagekit::TextLines(pagekit::PageCssOpening(
        form,
        {{pagekit::StatementFont(form), QStringLiteral("fontEnun")},
         {FieldText(form, QStringLiteral("FonteActividade")), QStringLiteral("fontActi")},
         {FieldText(form, QStringLiteral("FonteMensaxes")), QStringLiteral("fontMens")}},
        r, pagekit::StatementSize(form)));
    rules << QStringLiteral("#buttonOk{ position: absolute; height: 70px; width: 70px; bottom: 0px; "
                            "cursor: pointer;border-style: solid; border-width: 1px;") +
                 pagekit::BorderRadii(r) + pagekit::BoxShadow + QLatin1Char('}');
    if (scoreboard)
        rules << pagekit::ScoreboardRule(form, r, QStringLiteral(" "));
    // The text values are filled in by one arg call and the number by a second. This rule stays
    // open here and is closed by the next entry, which adds the size.
    rules << QStringLiteral(".imaCell{display:flex; text-align: center;border-radius: %1px;position:  "
                            "absolute; border-color:%2; border-style:%3;border-width:%4px;")
                 .arg(r, pagekit::ButtonColor(form, QStringLiteral("Ima_borderColor")),
                      borderStyle(form, "Ima_tipoBorde"))
                 .arg(pagekit::SpinValue(form, "Ima_anchoBorde"))
          << QStringLiteral("width:%1px; height: %2px;}").arg(width).arg(height)
          << QStringLiteral("#plexonActCanvas{z-index: 0; position: absolute; visibility:hidden;}")
          << QStringLiteral(".imaCell img{ z-index:0;")
                 + (FieldChecked(form, QStringLiteral("SombraIma")) ? shadow : QString())
                 + QLatin1Char('}');
    // The distance between picture rows: the picture, the text size and 30 for spacing. With a
    // height of 115 and text of 14 it is 159, so the rows start at 5 and 164. Columns are the
    // picture width plus 10 apart.
    const int rowStep = height + textSize + 30;
    for (const Item &item : items)
        rules << QStringLiteral("#ima%1 { top:%2px;left:%3px;}")
                     .arg(item.rc())
                     .arg(5 + item.row * rowStep)
                     .arg(5 + item.column * (width + 10));
    // In MoveNames the pictures stay put, so they get no pointer cursor; the other three modes
    // give them one.
    rules << QStringLiteral(".imaCell_img{ display: table-cell; vertical-align: middle;%1width: 100%; "
                            "height: 100%;}")
                 .arg(gameMode == MoveNames ? QString() : QStringLiteral("cursor: pointer;"))
          << QStringLiteral(".imaCell_img img {width: 100%;height: 100%;object-fit:contain !important;}")
          << QStringLiteral(".txtCell{ font-family:%1; position:  absolute; width:%2px; font-size:%3px; "
                            "padding:0px; margin: 0px;%4}")
                 .arg(pagekit::FontFamily(FieldText(form, QStringLiteral("FonteActividade")),
                                          QStringLiteral("fontActi")))
                 .arg(width)
                 .arg(textSize)
                 .arg(alignment(form));
    const QString textBorder = QStringLiteral("border-style:%1;border-width:%2px;border-color:%3;")
                                   .arg(borderStyle(form, "txt_tipoBorde"))
                                   .arg(pagekit::SpinValue(form, "txt_anchoBorde"))
                                   .arg(pagekit::ButtonColor(form, QStringLiteral("txt_borderColor")));
    const QString textShadow = FieldChecked(form, QStringLiteral("SombraText")) ? shadow : QString();
    // The class has to match what PageHtmlLines wrote: inputs when names are typed, text boxes
    // otherwise.
    if (gameMode == TypeNames)
        rules << QStringLiteral(".txtCell_input{border-radius: %1px;").arg(r) + alignment(form) +
                     textBorder + QStringLiteral("width:%1px;").arg(width) + textShadow +
                     QLatin1Char('}');
    else
        rules << QStringLiteral(".txtCell_txt{border-radius:%1px;").arg(r) + textBorder +
                     QStringLiteral("background-color:black;") + textShadow + QLatin1Char('}');
    // Names show a pointer except where only the pictures are moved. When names are typed no
    // element has the txtCell_txt class, so that rule has no effect there.
    rules << QStringLiteral(".txtCell p{margin: 0px;padding: 2px;}")
          << (gameMode == MovePictures
                  ? QStringLiteral(".txtCell_txt p{margin: 0px; padding: 2px;}")
                  : QStringLiteral(".txtCell_txt p{margin: 0px; padding: 2px;cursor: pointer;}"));
    // The name cells lie furthest down, so their largest left and top values give the size of the
    // whole area. Each starts 10 below its picture, which itself begins at 5.
    int largestX = 0;
    int largestY = 0;
    for (const Item &item : items) {
        const int x = 5 + item.column * (width + 10);
        const int y = height + 15 + item.row * rowStep;
        largestX = std::max(largestX, x);
        largestY = std::max(largestY, y);
        rules << QStringLiteral("#txt%1 { top:%2px;left:%3px;}").arg(item.rc()).arg(y).arg(x);
    }
    // Four items of 150 by 115 with text of 14 give a largest left of 165 and a largest top of
    // 289, so the area becomes 315 wide and 313 high.
    rules << QStringLiteral("#plexonAct{ width:%1px; height:%2px;position: relative; margin-right: "
                            "10px; padding: 5px; float: left;")
                     .arg(largestX + width)
                     .arg(largestY + textSize + 10) +
                 (FieldChecked(form, QStringLiteral("haiBorde"))
                      ? QStringLiteral("border-style: solid; border-width: 1px; ") + pagekit::BorderRadii(r)
                      : QString()) +
                 (pagekit::AreaShadow(form)) +
                 QLatin1Char('}');
    // The side column follows the height of the area unless that is too low for its contents, when
    // it becomes 320. One row of 115 high pictures with text of 14 compares 224 with 110 plus the
    // scoreboard; without a scoreboard the column is 154 high.
    const int needed = 110 + scoreboard;
    const int tabHeight = largestY + textSize + 80 < needed ? 320 : largestY + textSize + 10;
    rules << QStringLiteral("#plexonTab{width: 70px;height:%1px; position: relative; visibility: "
                            "visible;padding:5px;float:left;}")
                 .arg(tabHeight);
    // A moved name or picture shows up gently in its new place.
    rules << QStringLiteral("@keyframes albumFadeIn{from{opacity:0.2;}to{opacity:1;}}")
          << QStringLiteral(".albumSwap{animation: albumFadeIn 0.6s;}");
    rules += pagekit::TextLines(pagekit::PageCssClosing(form));
    return rules;
}

// Writes the data the game script works with. The tables come from CellTables just as for the
// HTML, so the entry at a given row and column belongs to the element whose id carries that row
// and column plus one.
QStringList SettingsScriptLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const AlbumCellTables tables = CellTables(form, context.pageName);
    pagekit::SettingsHeader header;
    // One success for each item, counted in the same way as the cells on the page.
    header.successesMax = int(ItemRows(form).size());
    header.scoring = pagekit::SettingsHeader::Scoring::Once;
    header.generalError = false;
    header.timeBonus = 20;
    header.typeGame = mode(form);
    header.fonts = {
        {QStringLiteral("fMenssage"), FieldText(form, QStringLiteral("FonteMensaxes")),
         QStringLiteral("fontMens")},
        {QStringLiteral("fActi"), FieldText(form, QStringLiteral("FonteActividade")),
         QStringLiteral("fontActi")},
        {QStringLiteral("fEnun"), pagekit::StatementFont(form), QStringLiteral("fontEnun")}};
    // ALT1 to ALT5 follow columns 0 to 4 of the second grid. The line declaring tiUD is written
    // only when names are typed, so script code for the other modes must not rely on that
    // variable.
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonAlbumCFG.js"),
        {{"HEADER", pagekit::SettingsHeaderLines(form, header).join(QLatin1Char('\n'))},
         {"BOARD", tableText(tables.board)},
         {"BALT", tableText(tables.balt)},
         {"ANSWERS", tableText(tables.answers)},
         {"ALT1", tableText(tables.alternatives[0])},
         {"ALT2", tableText(tables.alternatives[1])},
         {"ALT3", tableText(tables.alternatives[2])},
         {"ALT4", tableText(tables.alternatives[3])},
         {"ALT5", tableText(tables.alternatives[4])},
         {"PAGE_NAME_BASE64", shell::EncodeBase64Text(context.pageName)},
         {"CASE", mode(form) == TypeNames
                      ? LineIf(QStringLiteral("var tiUD=%1;")
                                   .arg(BoolText(FieldChecked(form, QStringLiteral("MayusMin")))))
                      : QString()}}));
}

// Joins the game script from its parts in a fixed order: the credit line as a script comment, the
// answer key code, the filled-in game template, the time and attempts code and, for Moodle alone,
// the reporting code.
QStringList GameScriptLines(const PageContext &context, const QString &packagePath)
{
    const formkit::Form &form = context.form;
    const bool sound = pagekit::HasStatementSound(form);
    const bool moodle = context.mode == shell::PublishMode::Moodle;
    QStringList lines{QStringLiteral("//") + shell::CreditLine};
    lines += pagekit::AnswerKeyScript();
    // A missing choice of order counts as the first option, since a negative index is raised to 0.
    // The entry sound is switched on only if there is a statement sound as well, whatever its box
    // says.
    lines += pagekit::TextLines(pagekit::FillTemplate(
        asset("album_game.js"),
        {{"ORDER_OPTION", QString::number(std::max(0, pagekit::FieldIndex(form, QStringLiteral("aleatorio"))))},
         {"LOCK_RIGHT", BoolText(FieldChecked(form, QStringLiteral("LabelCorrecta")))},
         {"TEXT_BORDER_WIDTH", QString::number(pagekit::SpinValue(form, "txt_anchoBorde"))},
         {"TEXT_BORDER_STYLE", borderStyle(form, "txt_tipoBorde")},
         {"PICTURE_COLOURING", colouring(form, "Ima_degradado")},
         {"NAME_COLOURING", colouring(form, "Text_degradado")},
         {"START_BUTTON", BoolText(FieldChecked(form, QStringLiteral("EComenzar")))},
         {"STATEMENT_SOUND", BoolText(sound)},
         {"ENTER_SOUND", BoolText(sound && FieldChecked(form, QStringLiteral("audioEnter")))},
         {"MOODLE", BoolText(moodle)}}));
    lines += pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/pagekit/time_attempts.js")));
    // The package path and the activity's id are needed only here; the other publish modes leave
    // packagePath unused.
    if (moodle)
        lines += pagekit::MoodleReportScript(packagePath, context.moodleActivityId);
    return lines;
}

} // namespace activities::album
