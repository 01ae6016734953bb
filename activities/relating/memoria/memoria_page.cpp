/*
 * Turns the filled rows of the pair grid into the memory game's page, stylesheet, settings script
 * and game script. GeneratePages refuses an empty grid and then hands the callbacks gathered by
 * PageType to pagekit, which runs the shared generation with them. The writers share nothing but
 * the form: each asks PairRows and BoardOf afresh, so the cells, their positions and the script's
 * board agree only while the form stays unchanged during a run. Cards and sounds are tied together
 * by numbers, 10 to 17 for card A and 20 to 27 for card B, which the page and the settings script
 * must build alike.
 */
#include "memoria_page.h"

#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "memoria_editor.h"
#include "pagekit/canvas_draw.h"
#include "pagekit/media_copy.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/publish_target.h"
#include "pagekit/settings_header.h"
#include "shell/editor_form.h"
#include "shell/escaping.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/product.h"

#include <QRandomGenerator>
#include <QSpinBox>

namespace activities::memoria {

namespace {

using pagekit::BoolText;
using pagekit::ButtonColor;
using pagekit::FieldChecked;
using pagekit::FieldText;
using pagekit::PageContext;
using pagekit::QuotedAsIs;

// Goes both into the page head and into type.marker, so the text written and the text the page
// type declares stay the same.
const QString Marker = QStringLiteral("<!--PlexonMemo-->");

// The scoreboard's boxes: time, successes, attempts (the game has no score box).
int scoreboardHeight(const formkit::Form &form)
{
    // The time box counts 88 and each of the other two 49, so all three give 88 + 49 + 49 = 186.
    // With 0 the page gets no scoreboard canvas and the stylesheet no rule for one.
    int height = FieldChecked(form, QStringLiteral("PanelTempo")) ? 88 : 0;
    for (const char *panel : {"PanelIntentos", "PanelIntentosRematar"})
        if (FieldChecked(form, QString::fromLatin1(panel)))
            height += 49;
    return height;
}

// For text typed by the author: it passes through ScriptString before it is quoted, while number
// and pictureEntry quote their values directly.
QString quoted(const QString &text)
{
    return QuotedAsIs(pagekit::ScriptString(text));
}

// A card number as the page carries it.
QString number(int n)
{
    return QuotedAsIs(shell::EncodeBase64Text(QString::number(n)));
}

// One format is enough, because both files of a card become sources of the same audio element.
bool hasSound(const formkit::Form &form, int card, int row)
{
    return !PairCell(form, card + Mp3, row).isEmpty() || !PairCell(form, card + Ogg, row).isEmpty();
}

// The picture of a card as the page names it in the media folder.
QString pictureEntry(const formkit::Form &form, int card, int row)
{
    const QString picture = PairCell(form, card + Picture, row);
    return QuotedAsIs(picture.isEmpty() ? QString() : pagekit::MediaName(picture));
}

// Entries must arrive already quoted, as they are only joined; no entries give "[]".
QString list(const QStringList &entries)
{
    return QLatin1Char('[') + entries.join(QLatin1Char(',')) + QLatin1Char(']');
}

// Gathers the files of all eight rows first and copies them in one call. The order of the list
// matters, since of two files with the same name the later one stays. Only pictures carry the
// card's width and height.
void copyItemMedia(const formkit::Form &form, const QString &mediaFolder)
{
    const int width = pagekit::SpinValue(form, "anchoIma");
    const int height = pagekit::SpinValue(form, "altoIma");
    // Each row's sounds, then its pictures shrunk into the card box; a later
    // file of the same name replaces an earlier one.
    QList<pagekit::ItemMedia> files;
    for (int row = 1; row <= Pairs; ++row) {
        for (const int column : {ColCardA + Mp3, ColCardA + Ogg, ColCardB + Mp3, ColCardB + Ogg})
            if (const QString sound = PairCell(form, column, row); !sound.isEmpty())
                files.append({sound, mediaFolder + shell::FileNamePart(sound)});
        for (const int column : {ColCardA + Picture, ColCardB + Picture})
            if (const QString picture = PairCell(form, column, row); !picture.isEmpty())
                files.append(
                    {picture, mediaFolder + shell::FileNamePart(picture), true, width, height});
    }
    // All at once, the pictures on every core: large photographs would keep
    // the author waiting one by one.
    pagekit::CopyItemMedia(files);
    // The generation hands over the editor itself, whose progress display
    // advances by the rows.
    auto &editor = const_cast<formkit::Form &>(form);
    // Progress is shown only when the form has both the bar and its label. The steps run from 20 +
    // 8 * 1 = 28 to 20 + 8 * 8 = 84, for empty rows as well, and come after the copying has
    // returned.
    if (editor.find<QWidget>(QStringLiteral("Progreso")) &&
        editor.find<QWidget>(QStringLiteral("labelProgreso")))
        for (int row = 1; row <= Pairs; ++row)
            shell::ShowProgress(editor, 20 + 8 * row);
}

// The card backs in the style chosen in the editor, and the author line in
// the statement's font.
QString colourExtra(const formkit::Form &form)
{
    // Holds a piece of script, not finished CSS: colorBack and colorSele stay names that the page
    // resolves when it runs. The radial button is asked first, then the linear one, and with
    // neither down the back is plain colorSele.
    QString back;
    if (pagekit::ButtonDown(form, "Ima_degradadoRadial"))
        back = QStringLiteral("'background': 'radial-gradient(ellipse at center, ' + colorBack + "
                              "' 0%, ' + colorSele + ' 100%)'");
    else if (pagekit::ButtonDown(form, "Ima_degradadoLineal"))
        back = QStringLiteral("'background': 'linear-gradient(to bottom, ' + colorSele + ' 0%, ' "
                              "+ colorBack + ' 100%)'");
    else
        back = QStringLiteral("'background': colorSele");
    // Closes the css call opened around the chosen background. The author rule is added only when
    // "EditAutor" has text; its fEnun is one of the font names that SettingsScriptLines puts into
    // the settings header.
    QString extra = QStringLiteral("\n  $('.imaCell_img').css({") + back + QStringLiteral("});");
    if (!FieldText(form, QStringLiteral("EditAutor")).isEmpty())
        extra += QStringLiteral(" $('#plexonAutor').css('font-family', fEnun);");
    return extra;
}

// The score itself is dropped here; the call matters only for the error it can raise on a bad
// value, before SettingsScriptLines builds its header from the same form.
void checkInputs(const formkit::Form &form)
{
    pagekit::ScormPassScore(form);
}

// The cells of the board in page order: board row and column, from 1.
QList<std::pair<int, int>> boardCells(int pairs)
{
    // Cells run along each row before the next begins. Seven pairs use a board of 5 by 3, so k =
    // 13, the last of 14 cards, lands on row 13 / 5 + 1 = 3, column 13 % 5 + 1 = 4, and the
    // fifteenth place stays unused. No pairs means no pass through the loop, so the zero columns
    // of that board are never divided by.
    const BoardSize board = BoardOf(pairs);
    QList<std::pair<int, int>> cells;
    for (int k = 0; k < 2 * pairs; ++k)
        cells.append({k / board.cols + 1, k % board.cols + 1});
    return cells;
}

} // namespace

// Wraps Qt's global generator. A caller can pass another source to get repeatable slots, provided
// it keeps to 0 to bound - 1, since CardBSlots uses the number as an index.
RandomSource ProgramRandom()
{
    return [](int bound) { return int(QRandomGenerator::global()->bounded(bound)); };
}

// The table is indexed by the number of pairs and needs one entry for each count from 0 to Pairs,
// so raising Pairs means extending it. Each board has at least two places per pair: 5 by 3 for
// seven pairs has 15 places for 14 cards.
BoardSize BoardOf(int pairs)
{
    static const BoardSize sizes[] = {{0, 0}, {2, 1}, {2, 2}, {3, 2}, {4, 2},
                                      {5, 2}, {4, 3}, {5, 3}, {4, 4}};
    return pairs >= 0 && pairs <= Pairs ? sizes[pairs] : BoardSize{};
}

// Returns one entry per grid row, at index row - 1. If rows 1 and 2 both draw 7, row 1 takes slot
// 7 and row 2 finds it taken, moves to (7 + 1) % 8 = 0 and takes that.
QList<int> CardBSlots(const formkit::Form &form, const RandomSource &random)
{
    const QList<int> rows = PairRows(form);
    QList<int> slotOfRow(Pairs, -1);
    QList<bool> taken(Pairs, false);
    for (int row = 1; row <= Pairs; ++row) {
        // Drawn before the row is tested, so each call uses eight numbers whatever rows are
        // filled, and a row's draw does not shift when another row is cleared.
        int slot = random(Pairs);
        // A row without a pair leaves its slot free for a later one.
        if (!rows.contains(row))
            continue;
        // Ends for certain: there are as many slots as rows and each row takes at most one, so a
        // free slot is left whenever a row looks for it.
        while (taken[slot])
            slot = (slot + 1) % Pairs;
        taken[slot] = true;
        slotOfRow[row - 1] = slot;
    }
    return slotOfRow;
}

// Gathers what the shared generation needs to know about this game. The random source is copied
// into the settings writer, because the returned value outlives the argument, which may be a
// temporary made from the default.
pagekit::PageType PageType(const RandomSource &random)
{
    pagekit::PageType type;
    type.stem = QStringLiteral("Memo");
    type.marker = Marker;
    // A pair is judged by itself once its second card is turned: no check button.
    type.traits.checkButton = [](const formkit::Form &) { return false; };
    type.traits.paintOkOnStart = false;
    type.traits.scormRemovesCheckButton = false;
    type.traits.scormStopsAnimation = false;
    // The game shows no error message.
    type.traits.messageSounds = {QStringLiteral("Ok"), QStringLiteral("Time"),
                                 QStringLiteral("Attempts")};
    // The page's extra script lines come from the function of the same name above; it runs when
    // the page is generated, so it sees the form as it is then.
    type.traits.colourExtra = colourExtra;
    type.fontFields = {QStringLiteral("FonteActividade"), QStringLiteral("FonteMensaxes"),
                       QStringLiteral("chivataFontEnunciado")};
    type.contentField = QStringLiteral("PanelFrases1");
    // Counts a pair as soon as one cell of either card is set, the same test GeneratePages makes
    // before it starts.
    type.hasContent = [](const formkit::Form &form) { return !PairRows(form).isEmpty(); };
    type.checkInputs = checkInputs;
    type.copyItemMedia = copyItemMedia;
    type.count = [](const formkit::Form &form) { return int(PairRows(form).size()); };
    type.progress.afterLibraries = {100};
    type.progress.afterGameScript = {140};
    // Must come before the wrapping of writeGameScript below, which takes over the writer that is
    // set at that moment.
    pagekit::SetLineWriters(
        type, QStringLiteral("plexonMemo"),
        {PageHtmlLines, PageCssLines,
         [random](const PageContext &context) { return SettingsScriptLines(context, random); },
         GameScriptLines});
    // The canvas helpers go beside the game script in a file of their own.
    type.writeGameScript = [game = type.writeGameScript](const PageContext &context,
                                                         const QString &packagePath) {
        // Calls the writer captured by value. Reading type.writeGameScript here instead would find
        // this very function and call itself without end.
        game(context, packagePath);
        pagekit::WriteCanvasDrawFile(context.folder);
    };
    return type;
}

// Returns false without writing anything when no row holds a pair; otherwise the result is that of
// the shared generation.
bool GeneratePages(formkit::Form &form, pagekit::PublishMode mode, const RandomSource &random)
{
    // A board without cards has no size; even a preview of it would show nothing.
    if (PairRows(form).isEmpty()) {
        pagekit::RefuseInput(form, shell::UiText(QStringLiteral("SenContido")),
                             QStringLiteral("PanelFrases1"));
        return false;
    }
    // Done before the writers run, since the page, the stylesheet and the settings script each ask
    // for the statement's font.
    shell::StoreStatementFont(form);
    return pagekit::GeneratePages(form, PageType(random), mode);
}

// Builds the page from top to bottom; the order of the lines is the nesting of the elements, so a
// line moved across a closing tag changes which box it belongs to.
QStringList PageHtmlLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString &page = context.pageName;
    QStringList lines = pagekit::TextLines(
        pagekit::PageHead(page, QStringLiteral("Memo"), Marker,
                          pagekit::PageTitle(form), pagekit::HtmlLangLine()));
    if (const QString menu = pagekit::MoodleMenuHtml(context.mode); !menu.isEmpty())
        lines << menu;
    lines << QStringLiteral("<div id=\"plexonMain\">");
    lines += pagekit::StatementAndMessageSounds(form, page,
                                                {QStringLiteral("audioFelicitacion"),
                                                 QStringLiteral("audioTempo"),
                                                 QStringLiteral("audioIntentos")});
    const QString mp3 = QStringLiteral("audio/mp3");
    const QString ogg = QStringLiteral("audio/ogg");
    // The id is "au" followed by the encoded number, 9 + row for card A and 19 + row for card B:
    // row 3 gives 12 and 22. SettingsScriptLines puts the same numbers into mp31 and mp32, so both
    // places must change together.
    for (int row = 1; row <= Pairs; ++row)
        for (const auto &[card, first] : {std::pair{ColCardA, 9}, std::pair{ColCardB, 19}})
            lines += pagekit::AudioElement(
                page, QStringLiteral("au") + shell::EncodeBase64Text(QString::number(first + row)),
                {{PairCell(form, card + Mp3, row), mp3}, {PairCell(form, card + Ogg, row), ogg}});
    lines << QStringLiteral("<div id=\"plexonEnu\">") + pagekit::StatementHtml(form) +
                 QStringLiteral("</div>");
    lines << QStringLiteral("<div id=\"plexonAct\">");
    for (const auto &[i, j] : boardCells(int(PairRows(form).size()))) {
        // Row and column are written side by side without a separator, which stays unambiguous
        // because no board has more than five columns or four rows: "ima23" is row 2, column 3.
        // The stylesheet places the cells by these ids.
        const QString id = QStringLiteral("ima%1%2").arg(i).arg(j);
        lines << QStringLiteral("<div id=\"%1\" class=\"imaCell\">").arg(id)
              << QStringLiteral("<div id=\"%1_img\" class=\"imaCell_img\"></div>").arg(id)
              << QStringLiteral("</div>");
    }
    // The canvas comes last inside the board's box and the next closing tag ends that box; the
    // scoreboard's box opens after it.
    lines << QStringLiteral("<canvas id=\"plexonActCanvas\" width=\"2px\" height=\"2px\"></canvas>")
          << QStringLiteral("</div>") << QStringLiteral("<div id=\"plexonTab\">");
    if (const int h = scoreboardHeight(form))
        lines << QStringLiteral(
                     "<canvas id=\"plexonTabCanvas\" width=\"70\" height=\"%1\"></canvas>")
                     .arg(h);
    // The first tag closes the scoreboard's box and the second "plexonMain", so the SCORM line and
    // the author stand outside the game's main box.
    lines << QStringLiteral("</div></div>")
          << QStringLiteral("<div id=\"plexonAlumSCORM\"><p></p></div>");
    if (const QString author = pagekit::AuthorHtml(form); !author.isEmpty())
        lines << author;
    lines << QStringLiteral("</body></html>");
    return lines;
}

// Computes fixed pixel positions for the cards from the card size and the number of pairs, so the
// stylesheet has to be written again whenever either changes.
QStringList PageCssLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString r = pagekit::CornerRadiusOf(form);
    const int w = pagekit::SpinValue(form, "anchoIma");
    const int h = pagekit::SpinValue(form, "altoIma");
    const int pairs = int(PairRows(form).size());
    const BoardSize board = BoardOf(pairs);
    const QString shadow = QStringLiteral("-webkit-box-shadow: 4px 4px 4px rgba(50, 50, 50, 0.5);"
                                          "box-shadow: 4px 4px 4px rgba(50, 50, 50, 0.5);");
    // arg replaces each occurrence of %1, so one radius fills all three declarations.
    const QString radii = QStringLiteral("-webkit-border-radius: %1px;-khtml-border-radius: %1px;"
                                         "border-radius: %1px;")
                              .arg(r);
    // Used in both rules for the board's box below. The rounded corners come with the border only;
    // the shadow has its own tick.
    QString areaLook;
    if (FieldChecked(form, QStringLiteral("haiBorde")))
        areaLook += QStringLiteral("border-style: solid;border-width: 1px;") + radii;
    if (FieldChecked(form, QStringLiteral("haiSombra")))
        areaLook += shadow;

    QStringList lines = pagekit::TextLines(pagekit::PageCssOpening(
        form,
        {{pagekit::StatementFont(form), QStringLiteral("fontEnun")},
         {FieldText(form, QStringLiteral("FonteActividade")), QStringLiteral("fontActi")},
         {FieldText(form, QStringLiteral("FonteMensaxes")), QStringLiteral("fontMens")}},
        r, pagekit::StatementSize(form)));
    // Uses the same height as the canvas element in the page; with different values the browser
    // would stretch the drawing.
    if (const int tab = scoreboardHeight(form))
        lines << QStringLiteral("#plexonTabCanvas{width: 70px;border-style: solid;border-width: "
                                "1px;") +
                     radii + shadow + QStringLiteral("height:%1px;}").arg(tab);
    lines << QStringLiteral("#plexonActCanvas{z-index: 0; position: absolute; visibility:hidden; "
                            "top:0px; left:5px;}")
          << QStringLiteral("#plexonAct{position: relative; margin-right: 10px; padding: 5px; "
                            "float: left; opacity: 0;") +
                 areaLook + QStringLiteral("}")
          << QStringLiteral("#plexonTab{width: 70px;height:320px; position: relative; visibility: "
                            "visible;padding:5px;float:left;}");
    // Cards are spaced 2 pixels apart from a margin of 3. With cards of 160 by 120, the one in row
    // 2, column 3 gets top 1 * 122 + 3 = 125 and left 2 * 162 + 3 = 327.
    for (const auto &[i, j] : boardCells(pairs))
        lines << QStringLiteral("#ima%1%2{top:%3px;left:%4px;}")
                     .arg(i)
                     .arg(j)
                     .arg((i - 1) * (h + 2) + 3)
                     .arg((j - 1) * (w + 2) + 3);
    // This second rule for the board's box adds the size, 480 by 240 for a 3 by 2 board of 160 by
    // 120 cards. It leaves opacity out, so the 0 of the earlier rule still holds. The caption's
    // width is w - 3 because it starts 3 pixels from the left, which ends it at the card's right
    // edge.
    lines << QStringLiteral(".imaCell_img{display: table-cell; vertical-align: middle; cursor: "
                            "pointer; width: 100%; height: 100%;}")
          << QStringLiteral("#plexonAct{width:%1px; height:%2px; position: relative; margin-right: "
                            "10px; padding: 5px; float: left;")
                     .arg(board.cols * w)
                     .arg(board.rows * h) +
                 areaLook + QStringLiteral("}")
          << QStringLiteral(".imaCell{display: table; text-align: center;") + radii +
                 QStringLiteral("position: absolute; border-style: dotted; border-width: 1px; "
                                "border-color: black; width:%1px; height:%2px; "
                                "background-position: center; background-repeat: no-repeat;")
                     .arg(w)
                     .arg(h) +
                 (FieldChecked(form, QStringLiteral("SombraIma"))
                      ? QStringLiteral("-moz-box-shadow: 3px 3px 3px rgba(50, 50, 50, 0.75);"
                                       "-webkit-box-shadow: 3px 3px 3px rgba(50, 50, 50, 0.75);"
                                       "box-shadow: 3px 3px 3px rgba(50, 50, 50, 0.75);")
                      : QString()) +
                 QStringLiteral("}")
          << QStringLiteral(".imaCell p{position: absolute; bottom: 0px; left: 3px; width:%1px; "
                            "z-index: 0; opacity: 0; cursor: pointer; font-size:%2px; margin: 0px; "
                            "background: rgba(%3,0.7);}")
                 .arg(w - 3)
                 .arg(pagekit::SpinValue(form, "tamaTexto"))
                 .arg(pagekit::RgbText(ButtonColor(form, QStringLiteral("FondoMostra"))));
    lines += pagekit::TextLines(pagekit::PageCssClosing(form));
    return lines;
}

// Writes the lists the game plays from. Card A's lists, itp and pos go by grid row, card B's lists
// by slot, and pos is the link between the two orders. All of them keep eight entries, blank ones
// included, so an index means the same in each list.
QStringList SettingsScriptLines(const PageContext &context, const RandomSource &random)
{
    const formkit::Form &form = context.form;
    const QList<int> rows = PairRows(form);
    const int pairs = int(rows.size());
    const BoardSize board = BoardOf(pairs);

    // The header is told that there is no general error, in line with the message sounds chosen in
    // PageType, and one success per pair is the most that can be reached.
    pagekit::SettingsHeader header;
    header.successesMax = pairs;
    header.scoring = pagekit::SettingsHeader::Scoring::Once;
    header.generalError = false;
    header.fonts = {
        {QStringLiteral("fMenssage"), FieldText(form, QStringLiteral("FonteMensaxes")),
         QStringLiteral("fontMens")},
        {QStringLiteral("fActi"), FieldText(form, QStringLiteral("FonteActividade")),
         QStringLiteral("fontActi")},
        {QStringLiteral("fEnun"), pagekit::StatementFont(form), QStringLiteral("fontEnun")}};
    QStringList lines = pagekit::SettingsHeaderLines(form, header);

    // Card A by row; card B by a slot drawn at random.
    QStringList wo1, im1, mp31, alt1;
    // Card B's lists start with eight quoted blanks because slots are filled out of order, and a
    // slot that no row takes must still hold an entry.
    QStringList wo2(Pairs, QuotedAsIs({})), im2 = wo2, mp32 = wo2, alt2 = wo2, pos, itp;
    const QList<int> slots = CardBSlots(form, random);
    for (int row = 1; row <= Pairs; ++row) {
        wo1 << quoted(PairCell(form, ColCardA + Text, row));
        im1 << pictureEntry(form, ColCardA, row);
        mp31 << (hasSound(form, ColCardA, row) ? number(9 + row) : QuotedAsIs({}));
        alt1 << quoted(AltCell(form, ColAltA, row));
        itp << number(9 + row);
        // If row 3 has slot 5, its itp entry is 12 and its pos entry 25, its text goes to wo2[5],
        // and mp32[5] is 22: the sound keeps the number of the row, as in the page's audio ids,
        // while pos carries that of the slot.
        const int slot = slots[row - 1];
        if (slot < 0) {
            // Row without a pair: there is no slot to write to, so the lists of card B are left
            // alone and pos alone gets an entry to stay in step with the rows.
            pos << QuotedAsIs(shell::EncodeBase64Text(QStringLiteral("-1")));
            continue;
        }
        wo2[slot] = quoted(PairCell(form, ColCardB + Text, row));
        im2[slot] = pictureEntry(form, ColCardB, row);
        mp32[slot] = hasSound(form, ColCardB, row) ? number(19 + row) : QuotedAsIs({});
        alt2[slot] = quoted(AltCell(form, ColAltB, row));
        pos << number(20 + slot);
    }
    QStringList boardRows;
    for (int k = 0; k < board.rows; ++k) {
        // The last row may be shorter than the others: seven pairs give rows of 5, 5 and min(5, 14
        // - 10) = 4 blanks, matching the cells the page contains.
        const int cells = std::min(board.cols, 2 * pairs - k * board.cols);
        boardRows << list(QStringList(cells, QuotedAsIs({})));
    }
    // The lists are passed to one arg call, which fills all places in a single pass; chained calls
    // would take a "%2" inside a picture's name for a place to fill. Only the first name on a line
    // follows var, the others become globals by assignment, so this script relies on running
    // outside strict mode.
    lines << QStringLiteral("var wo1=%1; im1=%2; mp31=%3; alt1=%4;")
                 .arg(list(wo1), list(im1), list(mp31), list(alt1))
          << QStringLiteral("var wo2=%1; im2=%2; mp32=%3; alt2=%4;")
                 .arg(list(wo2), list(im2), list(mp32), list(alt2))
          << QStringLiteral("var cols=%1; rows=%2; items=%3; itp=%4; pos=%5;")
                 .arg(board.cols)
                 .arg(board.rows)
                 .arg(pairs)
                 .arg(list(itp), list(pos))
          << QStringLiteral("var boardGame=%1; dirMedia=%2")
                 .arg(list(boardRows), quoted(pagekit::MediaFolderAddress(context.pageName)))
          << QStringLiteral("var open1R=\"\", open1C=\"\", open2R=\"\", open2C=\"\", ansDo=0, a;");
    return lines;
}

// Fills the game script's template with the form's settings, then appends the answer key script
// and, for Moodle alone, the reporting script, which needs the package path and the activity's id.
QStringList GameScriptLines(const PageContext &context, const QString &packagePath)
{
    const formkit::Form &form = context.form;
    const bool sound = pagekit::HasStatementSound(form);
    const bool moodle = context.mode == shell::PublishMode::Moodle;
    QStringList lines{QStringLiteral("//") + shell::CreditLine};
    // The names on the left must match the places in the template. The sound on entering is on
    // only when the statement has a sound as well as the tick.
    lines += pagekit::TextLines(pagekit::FillTemplate(
        QStringLiteral(":/memoria/plexonMemo.js"),
        {{"START_BUTTON", BoolText(FieldChecked(form, QStringLiteral("EComenzar")))},
         {"STATEMENT_SOUND", BoolText(sound)},
         {"ENTER_SOUND", BoolText(sound && FieldChecked(form, QStringLiteral("audioEnter")))},
         {"MOODLE", BoolText(moodle)},
         {"CARD_WIDTH", QString::number(pagekit::SpinValue(form, "anchoIma"))},
         {"DELAY", QString::number(pagekit::SpinValue(form, "RetardoSegundos"))}}));
    lines += pagekit::AnswerKeyScript();
    if (moodle)
        lines += pagekit::MoodleReportScript(packagePath, context.moodleActivityId);
    return lines;
}

} // namespace activities::memoria
