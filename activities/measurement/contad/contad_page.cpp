/*
 * Turns the editor form of the counting activity into the web page it publishes: HTML, style
 * sheet, settings script, game script and the media folder beside them. PageType bundles the input
 * checks, the media copying and the four line writers, and GeneratePages hands that bundle to the
 * shared page generator. The form is the only state, so each writer reads it afresh and the parts
 * agree only because they use the same helpers for names, row lists and order. Money is counted in
 * thousandths of a unit throughout. Bad input is reported by exceptions, which checkInputs raises
 * for the currency, the pieces, the amounts and the pictures.
 */
#include "contad_page.h"

#include "activities/common/sound_button.h"
#include "activities/measurement/common/jpeg_size.h"
#include "contad_editor.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "pagekit/settings_header.h"
#include "shell/editor_form.h"
#include "shell/escaping.h"
#include "shell/globals.h"
#include "shell/image_edit_dialog.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/product.h"

#include <QDir>
#include <QImageReader>
#include <QSet>

namespace activities::contad {

namespace {

using pagekit::BoolText;
using pagekit::FieldChecked;
using pagekit::FieldIndex;
using pagekit::FieldText;
using pagekit::LineIf;
using pagekit::PageContext;
using pagekit::Quoted;
using pagekit::SpinValue;

// Used both as the page type's marker and in the body fields of the HTML, so the two must go on
// sharing this constant.
const QString Marker = QStringLiteral("<!--PlexonCartos-->");

// Builds the resource path of one of this activity's templates, for example
// ":/contad/contad_game.js".
QString asset(const char *name)
{
    return QStringLiteral(":/contad/") + QLatin1String(name);
}

// Finds a grid by its component name and throws when the form has none, so callers can use the
// reference without a null test. The reference points into the form and must not outlive it.
const formkit::StringGrid &grid(const formkit::Form &form, const char *name)
{
    const auto *found = form.find<formkit::StringGrid>(QString::fromLatin1(name));
    if (!found)
        throw formkit::Error(QStringLiteral("The form has no grid %1").arg(QLatin1String(name)));
    return *found;
}

// Takes the column before the row, as the grid's own cell does. Callers mostly pass rows from
// ItemRows, which leaves out the headings.
QString itemCell(const formkit::Form &form, int column, int row)
{
    return grid(form, "PanelPalabras").cell(column, row);
}

// The coin table's rows whose count is above 0.
QList<int> countedRows(const formkit::Form &form)
{
    // A row also needs a picture file name to be listed. An empty or non-numeric count reads as 0
    // and drops the row, and the test against rowCount keeps a grid shorter than TableRows from
    // being read past its end. Rows come in table order, coins before notes, and the tray, the
    // HTML and the settings arrays all follow that order.
    const formkit::StringGrid &table = grid(form, "TablaDatos");
    QList<int> rows;
    for (int row = 0; row < TableRows && row < table.rowCount(); ++row)
        if (table.cell(TabCount, row).toInt() > 0 && !table.cell(TabFile, row).isEmpty())
            rows << row;
    return rows;
}

// The amounts shown: count the money has no page without an answer box, so
// its "none" shows the one total as "one total" does.
int display(const formkit::Form &form)
{
    const int chosen = FieldIndex(form, QStringLiteral("MostraBM"));
    // The result is 0 for one total, 1 for separate boxes for units and hundredths, 2 for both
    // kinds and 3 for none. Writers must ask this function and not the MostraBM field, or counting
    // the money could end up without a box.
    return GameType(form) == 1 && chosen == 3 ? 0 : chosen;
}

bool symbolFirst(const formkit::Form &form)
{
    return FieldChecked(form, QStringLiteral("RadioButton4"));
}

// Anything but a checked RadioButton2 gives the point. Only the game script takes this separator;
// pieceAlt keeps the point whatever is chosen here.
QString separator(const formkit::Form &form)
{
    return FieldChecked(form, QStringLiteral("RadioButton2")) ? QStringLiteral(",")
                                                              : QStringLiteral(".");
}

// A piece's alternative text: its value in units with up to three decimals
// ("0.20", "0.05", "2"), the symbol after or before it.
QString pieceAlt(const formkit::Form &form, int value)
{
    // The value is in thousandths, so 200 gives "0.200" and 5 gives "0.005". Only one closing zero
    // is cut next, which leaves "0.20" with two decimals and "0.005" with three.
    QString text = QString::number(value / 1000.0, 'f', 3);
    if (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    // Whole values lose their decimals: 2000 became "2.000", then "2.00", and ends as "2". A value
    // of 500 stays "0.50", because only a full ".00" is removed.
    if (text.endsWith(QLatin1String(".00")))
        text.chop(3);
    const QString symbol = FieldText(form, QStringLiteral("Edit1"));
    return symbolFirst(form) ? symbol + text : text + symbol;
}

// Gives the folder with its closing slash, so a file name can be appended directly. With no
// currency chosen the result is empty, which copyItemMedia tests before it copies.
QString currencyFolder(const formkit::Form &form)
{
    const Currency *currency = CurrencyAt(FieldIndex(form, QStringLiteral("NomeMoeda")));
    return currency ? shell::ProgramFolder + QStringLiteral("Imaxes/") +
                          QString::fromLatin1(currency->folder) + QLatin1Char('/')
                    : QString();
}

// This name is the image's class in the HTML, the selector of its position rule in the CSS and its
// entry in the settings script, so all three must get it from here. The leading letter matters
// because a CSS class selector cannot start with a plain digit: a file "20.png" gives "c20".
QString pieceName(const QString &file)
{
    return QStringLiteral("c") + shell::NameWithoutExtension(file);
}

// Where each counted denomination's stack sits in the tray: the stacks flow
// from left to right and wrap when the next one would pass the tray's width.
struct Stack
{
    // The row in the coin table, not the position in the list of stacks.
    int row;
    // Pixels from the tray's left edge, written out as the left margin of the pieces.
    int x;
    // Pixels from the tray's top, a multiple of 85 because each line of stacks takes that height.
    int y;
};
// The finished layout: the stacks in table order and the height that holds all their lines. With
// nothing counted the list is empty and the height is that of one line.
struct Tray
{
    QList<Stack> stacks;
    int height = 85;
};

int pictureWidth(const QString &path)
{
    // The reader can usually tell the size from the file's header without decoding the picture.
    // Only when it cannot is the whole picture loaded.
    QImageReader reader(path);
    const QSize size = reader.size();
    // Throws for a picture that cannot be read.
    return size.isValid() ? size.width() : shell::LoadPicture(path).width();
}

// With a width of 300 and three pictures 100 wide, the first two stand at x 0 and 102. The third
// would need 204 + 100 + 2 = 306, so it goes to x 0, y 85. The first stack is put at the corner
// without a width test, so a picture wider than the tray still gets a place.
Tray trayOf(const formkit::Form &form)
{
    const formkit::StringGrid &table = grid(form, "TablaDatos");
    const QString folder = currencyFolder(form);
    const int width = SpinValue(form, "anchoCelda");
    const QList<int> rows = countedRows(form);
    Tray tray;
    int x = 0;
    int y = 0;
    int last = 0;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        tray.stacks << Stack{rows[i], x, y};
        // Remembers the line of the stack just placed, from which the tray's height is worked out
        // after the loop.
        last = y;
        // The extra 2 pixels are the gap to the next stack, and the wrap test below counts the
        // same gap for the stack that follows.
        x += pictureWidth(folder + table.cell(TabFile, rows[i])) + 2;
        // The next stack placed decides the wrap.
        if (i + 1 < rows.size() &&
            x + pictureWidth(folder + table.cell(TabFile, rows[i + 1])) + 2 > width) {
            // The line step must equal the 85 used for the tray's height, or the tray would no
            // longer enclose its last line.
            y += 85;
            x = 0;
        }
    }
    // One line of stacks gives 0 + 85 = 85, two lines give 85 + 85 = 170.
    tray.height = last + 85;
    return tray;
}

// The row number keeps items apart whose pictures have the same file name in different folders:
// "cat.jpg" in row 3 becomes "3_cat.jpg". The copied file and the settings script both take the
// name from here.
QString itemPictureName(int row, const QString &path)
{
    return QString::number(row) + QLatin1Char('_') + shell::FileNamePart(path);
}

// Free counting leaves the item list unused, so its rows may stay filled in the form without being
// checked for pictures or copied.
bool itemsPlayed(const formkit::Form &form)
{
    return GameType(form) != 2;
}

// The names the media folder holds besides the play-sound picture.
QSet<QString> otherMediaNames(const formkit::Form &form)
{
    // Lists every table file, even with a count of 0, because copyItemMedia copies those too. The
    // enlarged "G" names are reserved whether or not enlarging is on. Item sounds are left out, as
    // they go to the "au" subfolder and cannot collide with a file here.
    QSet<QString> names;
    const formkit::StringGrid &table = grid(form, "TablaDatos");
    for (int row = 0; row < TableRows && row < table.rowCount(); ++row)
        names << table.cell(TabFile, row);
    for (const QString &field : FeedbackSoundFields())
        names << shell::FileNamePart(FieldText(form, field));
    if (itemsPlayed(form))
        for (int row : ItemRows(form)) {
            const QString picture = itemCell(form, ColPicture, row);
            if (!picture.isEmpty())
                names << itemPictureName(row, picture)
                      << QStringLiteral("G") + itemPictureName(row, picture);
        }
    return names;
}

// The play-sound picture's name in the media folder: the author's picture or
// the standard icon, kept apart from every other file there.
QString playPicture(const formkit::Form &form)
{
    const QString picture = FieldText(form, QStringLiteral("botonSonsArquivo"));
    QString name = picture.isEmpty() ? QStringLiteral("sound.png") : shell::FileNamePart(picture);
    const QSet<QString> others = otherMediaNames(form);
    // One prefix may not be enough, so the test repeats: if "sound.png" and "icon_sound.png" are
    // both taken, the result is "icon_icon_sound.png". The set is finite and the name grows each
    // time, so the loop ends. The copying and the game script each call this function and get the
    // same name as long as the form has not changed between them.
    while (others.contains(name))
        name.prepend(QStringLiteral("icon_"));
    return name;
}

QStringList creditComment()
{
    return {QStringLiteral("//") + shell::CreditLine, QStringLiteral("//") + shell::LicenceLine,
            QStringLiteral("//") + shell::ContactLine};
}

// The elements go into script arrays as they are, so the callback must already quote any text. No
// rows give an empty string, which leaves an empty array body.
QString joined(const QList<int> &rows, const std::function<QString(int)> &element)
{
    QStringList elements;
    for (int row : rows)
        elements << element(row);
    return elements.join(QLatin1Char(','));
}

// The height of an item's picture as the page shows it, from the copy that
// fits the picture box.
int shownHeight(const formkit::Form &form, const QString &picture)
{
    // The picture is really scaled into the Temp folder and then measured, with the same box size
    // that copyItemMedia uses for the published picture. Changing the box fields in one place only
    // would make the stated height differ from the picture shown.
    const QString copy =
        shell::ProgramFolder + QStringLiteral("Temp/") +
        shell::ScaleImageToTemp(picture, SpinValue(form, "anchoCelda1"), SpinValue(form, "altoCelda1"));
    // Both start at 0 so that a height still at 0 after the call shows that nothing was read. The
    // width is needed only as an argument.
    quint16 width = 0;
    quint16 height = 0;
    JpegSize(copy, width, height);
    // A PNG or a progressive JPEG has no frame header the reader knows.
    if (height == 0)
        height = quint16(shell::ImageInfo(copy).height);
    return height;
}

// Reports the first problem by throwing and changes nothing in the form. The calls whose results
// are dropped are made for the exceptions they can raise.
void checkInputs(const formkit::Form &form)
{
    pagekit::ScormPassScore(form);
    const QString problem = PublishProblem(form);
    if (!problem.isEmpty())
        throw formkit::Error(problem);
    // The layout is discarded; the call makes an unreadable coin or note picture fail here. It
    // runs for every game type because the style sheet lays out the tray in all of them.
    trayOf(form);
    if (itemsPlayed(form))
        for (int row : ItemRows(form))
            if (!itemCell(form, ColPicture, row).isEmpty())
                shell::LoadPicture(itemCell(form, ColPicture, row));
}

// Coin and item pictures go straight into the media folder, item sounds into its "au" subfolder.
// The folder passed in must end in a slash, since file names are appended directly.
void copyItemMedia(const formkit::Form &form, const QString &mediaFolder)
{
    const formkit::StringGrid &table = grid(form, "TablaDatos");
    const QString folder = currencyFolder(form);
    if (!folder.isEmpty())
        for (int row = 0; row < TableRows && row < table.rowCount(); ++row) {
            const QString file = table.cell(TabFile, row);
            if (!file.isEmpty())
                shell::CopyFileReplacing(folder + file, mediaFolder + file);
        }
    const QString sounds = mediaFolder + QStringLiteral("au/");
    // Made even when no item has a sound; an existing folder is no error for mkpath.
    QDir().mkpath(sounds);
    if (itemsPlayed(form)) {
        // The pictures are only collected in the loop, and FitPicturesInto then handles them all
        // in one call.
        QList<shell::PictureFit> pictures;
        for (int row : ItemRows(form)) {
            const QString picture = itemCell(form, ColPicture, row);
            if (!picture.isEmpty()) {
                const QString name = itemPictureName(row, picture);
                pictures << shell::PictureFit{picture, mediaFolder + name,
                                              SpinValue(form, "anchoCelda1"),
                                              SpinValue(form, "altoCelda1")};
                // The enlarged copy is a second file, "G" before the normal name: "3_cat.jpg" gets
                // "G3_cat.jpg". It has its own box size, and the game script adds the enlarging
                // code under this same check box.
                if (FieldChecked(form, QStringLiteral("aumentarImaxe")))
                    pictures << shell::PictureFit{picture, mediaFolder + QStringLiteral("G") + name,
                                                  SpinValue(form, "ancho01"),
                                                  SpinValue(form, "alto01")};
            }
            for (int column : {ColMp3, ColOgg}) {
                const QString sound = itemCell(form, column, row);
                if (!sound.isEmpty())
                    shell::CopyFileReplacing(sound, sounds + shell::FileNamePart(sound));
            }
        }
        shell::FitPicturesInto(pictures);
    }
    CopySoundButtonPicture(form, mediaFolder, playPicture(form));
}

// The background of the chosen button of a group: a gradient from the page's
// background to second, or second plain.
QString boxStyle(const formkit::Form &form, const char *linear, const char *radial,
                 const QString &second)
{
    // The linear button is asked first, then the radial one, and with neither down the second
    // colour is used alone. Each result ends in a semicolon so that callers can join it to further
    // declarations.
    const QString back = pagekit::ButtonColor(form, QStringLiteral("FondoMostra"));
    if (pagekit::ButtonDown(form, linear))
        return QStringLiteral("background:linear-gradient(%1,%2);").arg(back, second);
    if (pagekit::ButtonDown(form, radial))
        return QStringLiteral("background:radial-gradient(ellipse at center,%1,%2);").arg(back, second);
    return QStringLiteral("background-color:%1;").arg(second);
}

// The inner shadow is tested first and wins; with neither button down the empty result adds
// nothing to the rule.
QString shadowStyle(const formkit::Form &form, const char *inset, const char *outer)
{
    if (pagekit::ButtonDown(form, inset))
        return QStringLiteral("box-shadow: inset 4px 4px 4px rgba(50, 50, 50, 0.5);");
    if (pagekit::ButtonDown(form, outer))
        return QStringLiteral("box-shadow: 4px 4px 4px rgba(50, 50, 50, 0.5);");
    return {};
}

} // namespace

// Pairs the value in thousandths with the number of pieces, in table order. Rows with a count of 0
// never get in, so an empty list means the learner has nothing to pay with.
QList<Offered> OfferedPieces(const formkit::Form &form)
{
    const formkit::StringGrid &table = grid(form, "TablaDatos");
    QList<Offered> offered;
    for (int row : countedRows(form))
        offered << Offered{table.cell(TabValue, row).toInt(), table.cell(TabCount, row).toInt()};
    return offered;
}

// Units count 1000 and hundredths 10, the same scale as the coin table's values: 2 units and 50
// hundredths give 2000 + 500 = 2500. An empty or non-numeric cell counts as 0. The hundredths cell
// is a plain number, so "5" means 0.05 and not 0.50.
int ItemAmount(const formkit::Form &form, int row)
{
    return itemCell(form, ColUnits, row).toInt() * 1000 + itemCell(form, ColCents, row).toInt() * 10;
}

// Returns the text of the first problem found, or an empty string when the activity can be
// published. The order matters: the currency comes first, and free counting leaves before the
// items are looked at, since it has none to solve.
QString PublishProblem(const formkit::Form &form)
{
    if (!CurrencyAt(FieldIndex(form, QStringLiteral("NomeMoeda"))))
        return shell::UiText(QStringLiteral("ContaDSenMoeda"));
    const int type = GameType(form);
    const QList<Offered> offered = OfferedPieces(form);
    // Counting the money does not ask the learner to lay out pieces, so the missing pieces are
    // left to the test of each amount below.
    if (type != 1 && offered.isEmpty())
        return shell::UiText(QStringLiteral("ContaDSenPezas"));
    if (type == 2)
        return {};
    const QList<int> rows = ItemRows(form);
    if (rows.isEmpty())
        return shell::UiText(QStringLiteral("SenContido"));
    const bool fewest = FieldIndex(form, QStringLiteral("RespostaMoeda")) == 1;
    for (int row : rows) {
        const int amount = ItemAmount(form, row);
        // The test follows the way the game is won. Counting the money needs the amount laid out
        // exactly from the offered pieces, building with the fewest pieces needs that solution to
        // be reachable, and otherwise some choice of pieces must make the amount.
        const bool winnable = type == 1   ? LaysOutExactly(offered, amount)
                              : fewest    ? FewestPiecesReach(offered, amount)
                                          : SomePiecesMake(offered, amount);
        // The message names the grid row, which equals the item's number because row 0 holds the
        // headings.
        if (!winnable)
            return shell::UiText(QStringLiteral("ContaDImposible")).arg(row);
    }
    return {};
}

// Describes this activity to the shared generator. The callbacks are handed the form at each call,
// so the returned value keeps no reference to any form.
pagekit::PageType PageType()
{
    pagekit::PageType type;
    type.stem = QStringLiteral("ContaD");
    type.marker = Marker;
    type.traits.okKeyChecks = true;
    type.traits.scormStopsAnimation = false;
    type.fontFields = {QStringLiteral("FonteActividade"), QStringLiteral("FonteMensaxes"),
                       QStringLiteral("chivataFontEnunciado"), QStringLiteral("FonteLetreiro")};
    type.contentField = QStringLiteral("PanelPalabras");
    // Free counting counts as having content with an empty item list, while the other games need
    // at least one item.
    type.hasContent = [](const formkit::Form &form) {
        return GameType(form) == 2 || !ItemRows(form).isEmpty();
    };
    type.checkInputs = checkInputs;
    type.count = [](const formkit::Form &form) { return int(ItemRows(form).size()); };
    type.copyItemMedia = copyItemMedia;
    // The writers are given as HTML, CSS, settings, then game; the last one also takes the package
    // path.
    pagekit::SetLineWriters(type, QStringLiteral("plexonContaD"),
                            {PageHtmlLines, PageCssLines, SettingsScriptLines, GameScriptLines});
    return type;
}

bool GeneratePages(formkit::Form &form, shell::PublishMode mode)
{
    // Must come before the generation, because this changes the form that the page writers then
    // read.
    shell::StoreStatementFont(form);
    return pagekit::GeneratePages(form, PageType(), mode);
}

QStringList PageHtmlLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString &page = context.pageName;
    const int type = GameType(form);
    QStringList sounds = pagekit::StatementAndMessageSounds(form, page);
    if (type != 2)
        for (int row : ItemRows(form)) {
            QStringList sources;
            // The mp3 source is written before the ogg one, and a browser plays the first source
            // it supports. The pair's first member is the grid column, its second the MIME type.
            for (const auto &[column, kind] : {std::pair{int(ColMp3), "audio/mp3"},
                                               std::pair{int(ColOgg), "audio/ogg"}}) {
                const QString file = shell::FileNamePart(itemCell(form, column, row));
                if (!file.isEmpty())
                    sources << QStringLiteral("<source src=\"%1\" type=\"%2\">")
                                   .arg(pagekit::XmlText(pagekit::MediaFolderAddress(page) +
                                                         QStringLiteral("au/") +
                                                         pagekit::MediaName(file)),
                                        QLatin1String(kind));
            }
            // An item with neither sound gets no audio element. The settings script makes the same
            // choice by the same two cells and names the element "au" plus the row, so row 4 is
            // "au4" in both.
            if (!sources.isEmpty())
                sounds << QStringLiteral("<audio id=\"au%1\">").arg(row) << sources
                       << QStringLiteral("</audio>");
        }
    const int shown = display(form);
    QString boxes;
    if (type != 2)
        boxes += QStringLiteral("<div id=\"actText\"></div>\n");
    if (shown == 0 || shown == 2)
        boxes += QStringLiteral("<div id=\"score\"><p> </p></div>\n");
    // The boxes float to the right, so the one written first stands furthest right: hundredths
    // come before units here to appear after them on the page.
    if (shown == 1 || shown == 2)
        boxes += QStringLiteral("<div id=\"scoreC\"><p> </p></div><div id=\"scoreU\"><p> </p></div>\n");
    QString tray;
    // Counting the money gets no tray of draggable pieces, only the empty auDiv in its place. The
    // other two games get the tray.
    if (type == 1) {
        tray = QStringLiteral("<div id=\"auDiv\"></div>\n");
    } else {
        tray = QStringLiteral("<div id=\"origin\">\n");
        const formkit::StringGrid &table = grid(form, "TablaDatos");
        for (int row : countedRows(form)) {
            const QString file = table.cell(TabFile, row);
            const QString line =
                QStringLiteral("<img alt=\"%1\" class=\"coin draggable %2\" src=\"%3\">\n")
                    .arg(pagekit::XmlText(pieceAlt(form, table.cell(TabValue, row).toInt())),
                         pieceName(file), pagekit::XmlText(pagekit::MediaAddress(page, file)));
            // Each piece is an image of its own, so a count of 3 writes the line three times. All
            // copies share one class and so one absolute position, which piles them into a stack.
            for (int piece = table.cell(TabCount, row).toInt(); piece > 0; --piece)
                tray += line;
        }
        tray += QStringLiteral("</div>\n");
    }
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("contad_page.htm"),
        pagekit::PageBodyFields(
            context, {.stem = QStringLiteral("ContaD"), .marker = Marker, .licenceLines = true},
            sounds,
            {{"BOXES", boxes},
             {"TRAY", tray},
             {"SCOREBOARD", LineIf(pagekit::ScoreboardCanvas(form))}})));
}

QStringList PageCssLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString r = pagekit::CornerRadiusOf(form);
    const QString rgb = pagekit::RgbText(pagekit::ButtonColor(form, QStringLiteral("SeleccionMostra")));
    const QString back = pagekit::ButtonColor(form, QStringLiteral("FondoMostra"));
    const QString width = QString::number(SpinValue(form, "anchoCelda"));
    // Adds the 10 pixels of padding on each side of the tray and the drop box, so a box 300 wide
    // gets text 320 wide and the edges line up.
    const QString wider = QString::number(SpinValue(form, "anchoCelda") + 20);
    const QString border = FieldText(form, QStringLiteral("borderSele"));
    const QString line = QString::number(SpinValue(form, "anchoLinea"));
    // The names paired with the fonts here are the ones the later rules and the settings header
    // refer to, so a renamed one must change in all of them.
    QStringList lines = pagekit::TextLines(pagekit::PageCssOpening(
        form,
        {{pagekit::StatementFont(form), QStringLiteral("fontEnun")},
         {FieldText(form, QStringLiteral("FonteActividade")), QStringLiteral("fontActi")},
         {FieldText(form, QStringLiteral("FonteMensaxes")), QStringLiteral("fontMens")},
         {FieldText(form, QStringLiteral("FonteLetreiro")), QStringLiteral("fontScore")}},
        r, pagekit::StatementSize(form)));
    lines << QStringLiteral("#buttonOk{ position: absolute; height: 70px; width: 70px; bottom: 0px; "
                            "cursor: pointer;border-style: solid; border-width: 1px;")
          << pagekit::BorderRadii(r)
          << QStringLiteral("-webkit-box-shadow: 4px 4px 4px rgba(50, 50, 50, 0.5); box-shadow: 4px "
                            "4px 4px rgba(50, 50, 50, 0.5);}");
    const QString scoreboard = pagekit::ScoreboardRule(form, r);
    if (!scoreboard.isEmpty())
        lines << scoreboard;
    lines << QStringLiteral(
        "#plexonActCanvas{z-index: 0; position: absolute; visibility:hidden;top:0; left:5px;}");
    // The rule stays open over the next statements so that border and shadow can be added, and is
    // closed by the brace that follows them.
    lines << QStringLiteral("#plexonAct{position: relative; margin-right: 10px; padding: 5px; float: left;");
    if (FieldChecked(form, QStringLiteral("haiBorde")))
        lines << QStringLiteral("border-style: solid; border-width: 1px; ") + pagekit::BorderRadii(r);
    if (FieldChecked(form, QStringLiteral("haiSombra")))
        lines << pagekit::BoxShadow;
    lines << QStringLiteral("}")
          << QStringLiteral("#plexonTab{width: 70px;height:320px; position: relative; visibility: "
                            "visible;padding:5px;float:left;}")
          << QStringLiteral(".rec{margin-left:0px; position: relative;}");
    const Tray tray = trayOf(form);
    const formkit::StringGrid &table = grid(form, "TablaDatos");
    // The positions are absolute, so equal pieces lie on top of each other and take no room in the
    // flow. That is why the tray's rule below needs an explicit height.
    for (const Stack &stack : tray.stacks)
        lines << QStringLiteral(".%1{margin-left:%2px;margin-top:%3px;position:absolute;}")
                     .arg(pieceName(table.cell(TabFile, stack.row)))
                     .arg(stack.x)
                     .arg(stack.y);
    lines << QStringLiteral("#origin{width:%1px;height:%2px;cursor:pointer;margin-top:20px;padding:"
                            "10px;position:absolute;border-radius:%3px;}")
                 .arg(width)
                 .arg(tray.height)
                 .arg(r)
          << QStringLiteral("#origin:hover{background-color:rgba(%1,0.2);}").arg(rgb);
    lines << QStringLiteral("#drop{%1width:%2px;height:%3px;border-style:%4;border-width:%5px;border-"
                            "radius:%6px;padding:10px;}")
                 .arg(shadowStyle(form, "sombraIn1", "sombraOut1") +
                          boxStyle(form, "Ima_degradadoLineal", "Ima_degradadoRadial",
                                   pagekit::ButtonColor(form, QStringLiteral("colorBorde1"))),
                      width, QString::number(SpinValue(form, "altoCelda")), border, line, r);
    // Begins with a background of its own. In boxRule this text comes after the plain background
    // colour and so overrides it, leaving the plain colour for browsers that cannot draw the
    // gradient.
    QString text = boxStyle(form, "Ima_degradadoLineal1", "Ima_degradadoRadial1",
                            pagekit::ButtonColor(form, QStringLiteral("colorBorde3"))) +
                   shadowStyle(form, "sombraIn2", "sombraOut2") + QStringLiteral("color:") +
                   pagekit::ButtonColor(form, QStringLiteral("colorBorde2")) + QLatin1Char(';');
    if (FieldChecked(form, QStringLiteral("SombraScore")))
        text += QStringLiteral("text-shadow: 4px 4px 2px rgba(150, 150, 150, 1);");
    auto boxRule = [&](const char *id) {
        // All nine values go into one arg call, which replaces the placeholders in a single pass.
        // In a chain of calls, a percent sign and digit inside a font name or style would be taken
        // for a placeholder.
        lines << QStringLiteral("#%1{margin-top:-10px;margin-right:20px;background-color:%2;float:"
                                "right;padding:0px 4px 0px 4px; border-style:%3;border-width:%4px;"
                                "border-color:%5;border-radius:%6px; font-family:%7;font-size:%8px;%9}")
                     .arg(QLatin1String(id), back, border, line,
                          pagekit::ButtonColor(form, QStringLiteral("colorBorde")), r,
                          pagekit::FontFamily(FieldText(form, QStringLiteral("FonteLetreiro")),
                                              QStringLiteral("fontScore")),
                          QString::number(SpinValue(form, "tamaTexto1")), text)
              << QStringLiteral("#%1 p{margin:4px;}").arg(QLatin1String(id));
    };
    // Goes through display as the HTML does, so every box the page contains gets its rule.
    const int shown = display(form);
    const int type = GameType(form);
    if (shown == 0 || shown == 2 || (shown == 3 && type != 2))
        boxRule("score");
    if (shown == 1 || shown == 2) {
        boxRule("scoreU");
        boxRule("scoreC");
    }
    lines << QStringLiteral("#actText{color:%1;font-family:%2;font-size:%3px;width:%4px;text-align:"
                            "justify;margin:0 0 15px 0;padding:0;min-height:0;display:flex;}")
                 .arg(pagekit::ButtonColor(form, QStringLiteral("corTextoPrin")),
                      pagekit::FontFamily(FieldText(form, QStringLiteral("FonteActividade")),
                                          QStringLiteral("fontActi")),
                      QString::number(SpinValue(form, "tamaTexto")), wider)
          << QStringLiteral(".imaLeft {margin-bottom:5px;margin-right:5px;float: left;}")
          << QStringLiteral(".buttonAu{position: absolute;right:0px;margin:0 0 0 20px;top:0px;"
                            "padding:5px;background-color:rgba(%1,0.1);border-width:2px;border-"
                            "color:rgba(%1,0.1);;border-style:solid;border-radius:%2px;}")
                 .arg(rgb, r)
          << QStringLiteral(".buttonAu:hover{background-color:%1;cursor: pointer;}").arg(back);
    // Only counting the money has a typed answer, and only there does auDiv replace the tray, so
    // these two rules are left out of the other games.
    if (type == 1)
        lines << QStringLiteral("input{width:%1px;border-width:0;}")
                     .arg(SpinValue(form, "tamaInputText"))
              << QStringLiteral("#auDiv{width:%1px;position: absolute; margin-top: 5px;}").arg(wider);
    lines += pagekit::TextLines(pagekit::PageCssClosing(form));
    return lines;
}

// Writes the game's data as script arrays. Names, values and counts run parallel in the order of
// countedRows, while the item arrays and the heights run parallel in the order of ItemRows.
// Filtering one array alone would shift its entries against the others.
QStringList SettingsScriptLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const int type = GameType(form);
    const QList<int> rows = ItemRows(form);
    const bool items = type != 2;
    pagekit::SettingsHeader header;
    // Free counting has nothing to check, so nothing to succeed at.
    header.successesMax = items ? int(rows.size()) : 0;
    header.fonts = {
        {QStringLiteral("fMenssage"), FieldText(form, QStringLiteral("FonteMensaxes")),
         QStringLiteral("fontMens")},
        {QStringLiteral("fActi"), FieldText(form, QStringLiteral("FonteActividade")),
         QStringLiteral("fontActi")},
        {QStringLiteral("fEnun"), pagekit::StatementFont(form), QStringLiteral("fontEnun")}};
    const formkit::StringGrid &table = grid(form, "TablaDatos");
    const QList<int> counted = countedRows(form);
    QString itemLines;
    // Free counting leaves this block empty. Otherwise every array has one element for each item,
    // and ORDER starts with -1 in every place.
    if (items)
        itemLines = pagekit::FillTemplate(
            asset("contad_items.js"),
            {{"TEXTS", joined(rows, [&](int row) { return Quoted(itemCell(form, ColText, row)); })},
             {"PICTURES", joined(rows,
                                 [&](int row) {
                                     const QString picture = itemCell(form, ColPicture, row);
                                     // An item without a picture still writes an empty string, so
                                     // that the entries after it keep their index.
                                     return Quoted(picture.isEmpty() ? QString()
                                                                     : itemPictureName(row, picture));
                                 })},
             {"SOUNDS", joined(rows,
                               [&](int row) {
                                   const bool sound = !itemCell(form, ColMp3, row).isEmpty() ||
                                                      !itemCell(form, ColOgg, row).isEmpty();
                                   return Quoted(sound ? QStringLiteral("au%1").arg(row) : QString());
                               })},
             {"ALTS", joined(rows, [&](int row) { return Quoted(itemCell(form, ColAlt, row)); })},
             {"CENTS", joined(rows,
                              [&](int row) {
                                  // Hundredths become thousandths, so 50 is written as 500.
                                  // Together with the units array this adds up to what ItemAmount
                                  // checked before publishing.
                                  return QString::number(itemCell(form, ColCents, row).toInt() * 10);
                              })},
             {"UNITS", joined(rows,
                              [&](int row) {
                                  // Units become thousandths, so 2 is written as 2000.
                                  return QString::number(itemCell(form, ColUnits, row).toInt() * 1000);
                              })},
             {"ORDER", joined(rows, [](int) { return QStringLiteral("-1"); })}});
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonContaDCFG.js"),
        {{"HEADER", pagekit::SettingsHeaderLines(form, header).join(QLatin1Char('\n'))},
         {"WORDS_GAME", shell::EncodeBase64Text(context.pageName)},
         {"NAMES", joined(counted, [&](int row) { return Quoted(pieceName(table.cell(TabFile, row))); })},
         {"VALUES", joined(counted,
                           [&](int row) { return QString::number(table.cell(TabValue, row).toInt()); })},
         {"COUNTS", joined(counted,
                           [&](int row) { return QString::number(table.cell(TabCount, row).toInt()); })},
         {"HEIGHTS", items ? joined(rows,
                                    [&](int row) {
                                        const QString picture = itemCell(form, ColPicture, row);
                                        // The height 0 stands for an item without a picture. For
                                        // the others the picture is scaled and measured at this
                                        // point, so a long list takes time here.
                                        return QString::number(
                                            picture.isEmpty() ? 0 : shownHeight(form, picture));
                                    })
                           : QString()},
         {"NAME_UNIT", pagekit::ScriptString(FieldText(form, QStringLiteral("Edit1")))},
         {"NAME_CENT", pagekit::ScriptString(FieldText(form, QStringLiteral("Edit2")))},
         {"ITEMS", itemLines}}));
}

QStringList GameScriptLines(const PageContext &context, const QString &packagePath)
{
    const formkit::Form &form = context.form;
    // The sound on entering needs both a statement sound and its check box, so a box left checked
    // after the sound was removed has no effect.
    const bool sound = pagekit::HasStatementSound(form);
    const bool moodle = context.mode == shell::PublishMode::Moodle;
    const bool enlarge = FieldChecked(form, QStringLiteral("aumentarImaxe"));
    QStringList lines = creditComment();
    // The author's choices go in as literals, so the published script never needs the form. List
    // choices become booleans by comparing their index, which ties these lines to the order of the
    // entries in the editor's lists.
    lines += pagekit::TextLines(pagekit::FillTemplate(
        asset("contad_game.js"),
        {{"GAME_TYPE", QString::number(GameType(form))},
         {"DISPLAY", QString::number(display(form))},
         {"AUTOMATIC", BoolText(FieldIndex(form, QStringLiteral("SimeSol")) == 1)},
         {"FEWEST", BoolText(FieldIndex(form, QStringLiteral("RespostaMoeda")) == 1)},
         {"SHUFFLED", BoolText(FieldIndex(form, QStringLiteral("OrdenMoedas")) == 1)},
         {"IN_ORDER", BoolText(FieldIndex(form, QStringLiteral("aleatorio")) == 1)},
         {"SEPARATOR", separator(form)},
         {"SYMBOL_FIRST", BoolText(symbolFirst(form))},
         {"SYMBOL", pagekit::ScriptString(FieldText(form, QStringLiteral("Edit1")))},
         {"SLIDE", QString::number(SpinValue(form, "altoCelda"))},
         {"ENLARGE", BoolText(enlarge)},
         {"START_BUTTON", BoolText(FieldChecked(form, QStringLiteral("EComenzar")))},
         {"STATEMENT_SOUND", BoolText(sound)},
         {"ENTER_SOUND", BoolText(sound && FieldChecked(form, QStringLiteral("audioEnter")))},
         {"SOLUTION", BoolText(FieldIndex(form, QStringLiteral("PanelOpcionTempo")) == 2)},
         {"MEDIA", pagekit::ScriptString(pagekit::MediaFolderAddress(context.pageName))},
         {"PLAY_PICTURE", pagekit::ScriptString(pagekit::MediaName(playPicture(form)))},
         {"MOODLE", BoolText(moodle)}}));
    // The enlarging code is added under the same check box that makes copyItemMedia write the "G"
    // pictures, so the two must stay on one condition.
    if (enlarge)
        lines += pagekit::TextLines(pagekit::AssetText(asset("contad_picture.js")));
    // The package path and the activity id are used only for the Moodle report; in the other
    // publishing modes both are ignored.
    if (moodle)
        lines += pagekit::MoodleReportScript(packagePath, context.moodleActivityId);
    return lines;
}

} // namespace activities::contad
