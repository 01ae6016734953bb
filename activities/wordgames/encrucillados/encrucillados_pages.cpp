/*
 * Turns the crossword editor's form into the published page: the HTML with its board, the style
 * sheet, the settings script, the game script and the clue media. GeneratePages brings the word
 * lists up to date, refuses a board without words and hands CrosswordPageType to pagekit, which
 * works through the functions stored there. The Write functions are thin: each gets its text from
 * the matching Lines function, which fills templates from the compiled-in assets. What they share
 * is the form itself, with the letters read from the grid "Chivata" and the clues from "Encru". A
 * clue's row number in Encru ties its sound element, its picture name and its settings together,
 * so the list has to stay the same throughout one run.
 */
#include "encrucillados_pages.h"

#include "activities/wordgames/common/word_game_pages.h"
#include "crossword_grid.h"
#include "encrucillados_editor.h"
#include "formkit/bytes.h"
#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "pagekit/media_copy.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "pagekit/settings_header.h"
#include "shell/editor_form.h"
#include "shell/escaping.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/product.h"
#include "shell/rich_text_html.h"
#include "shell/statement_frame.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

// Stands outside the namespaces because Q_INIT_RESOURCE declares the resource's init function
// where it is used; inside a namespace the name would not match the generated global one and
// linking would fail.
static void InitCrosswordAssets()
{
    // Needed when the resource sits in a static library, where the linker may leave out the object
    // that would otherwise register it by itself.
    Q_INIT_RESOURCE(encrucillados);
}

namespace activities::encrucillados {

namespace {

using pagekit::LineIf;

using pagekit::ButtonColor;
using pagekit::FontFamily;
using pagekit::HasStatementSound;
using pagekit::PenColor;
using pagekit::StatementFont;
using pagekit::StatementSize;
using wordgames::BoolText;
using wordgames::CornerRadius;
using pagekit::Quoted;

// Goes into the page type and the page head. The names plexonCW.css, plexonCWCFG.js and
// plexonCW.js are spelled out separately further down, so a change here does not rename them.
const QString Stem = QStringLiteral("CW");
// The page head and the page type both take this one constant, so the mark put in the page and the
// one given to pagekit agree.
const QString Marker = QStringLiteral("<!--PlexonCW-->");
// The crossword's fixed texts are compiled into the activities library.
QString Asset(const QString &name)
{
    // The comma expression runs the registration and yields true. As a function-local static it
    // runs once, at the first asset asked for, so the resource is there before its path is used.
    static const bool registered = (InitCrosswordAssets(), true);
    Q_UNUSED(registered);
    return QStringLiteral(":/encrucillados/") + name;
}

// A template's line that is there only when it has a text.
int spinValue(const formkit::Form &form, const char *name)
{
    // A spin box that is not on the form reads as 0, so a form without the size fields gives a
    // board of 0 by 0 and not a crash.
    auto *box = form.find<QSpinBox>(QString::fromLatin1(name));
    return box ? box->value() : 0;
}

// Height in pixels of the scoreboard canvas: 88 for the time panel and 49 for each of the three
// counters shown. Time and one counter give 88 + 49 = 137, all four give 235. With 0 the page gets
// neither the canvas nor its style rule, so both places must use this function.
int scoreboardHeight(const formkit::Form &form)
{
    int height = 0;
    if (pagekit::FieldChecked(form, QStringLiteral("PanelTempo")))
        height += 88;
    for (const char *name : {"PanelIntentos", "PanelIntentosRematar", "PanelPuntuacion"}) {
        if (pagekit::FieldChecked(form, QString::fromLatin1(name)))
            height += 49;
    }
    return height;
}

// The list of clues, one row per word, or null when the form has none; callers test for null and
// then go on as with no clues.
const formkit::StringGrid *clueList(const formkit::Form &form)
{
    return form.find<formkit::StringGrid>(QStringLiteral("Encru"));
}

// Turns the choice of a link target into the browser's target name. Index 0 and any value other
// than 1 or 2, such as a combo with nothing selected, open a new window.
QString targetOf(const formkit::Form &form, const char *combo)
{
    switch (pagekit::FieldIndex(form, QString::fromLatin1(combo))) {
    case 1:
        return QStringLiteral("_self");
    case 2:
        return QStringLiteral("_parent");
    default:
        return QStringLiteral("_blank");
    }
}

// Read through formkit::toInt and not QString::toInt, in checkInputs as well as for the settings,
// so the text is judged the same way in both.
int fixedScormScore(const formkit::Form &form)
{
    return formkit::toInt(pagekit::FieldText(form, QStringLiteral("SCORMB_puntuacion")));
}

// The size comes from the spin boxes and the letters from the mirror grid, so the mirror must be
// up to date before this is called. Tables are indexed column first: table[2][0] is the third cell
// of the top row. Without the mirror the board keeps its size and stays empty.
LetterTable boardTable(const formkit::Form &form)
{
    const int columns = spinValue(form, "subeColumnas");
    const int rows = spinValue(form, "subeFilas");
    LetterTable table = EmptyTable(columns, rows);
    if (auto *mirror = form.find<formkit::StringGrid>(QStringLiteral("Chivata"))) {
        for (int c = 0; c < columns; ++c) {
            for (int r = 0; r < rows; ++r)
                table[c][r] = mirror->cell(c, r);
        }
    }
    return table;
}

// Every picture of the clue list must be readable before anything is written.
void checkInputs(const formkit::Form &form)
{
    // The number is dropped; the call is here so that a text that cannot be converted shows up now
    // and not while the settings script is being written.
    fixedScormScore(form);
    if (const formkit::StringGrid *entries = clueList(form)) {
        for (int row = 0; row < entries->rowCount(); ++row) {
            // The picture is loaded only to see that it can be; the result is thrown away. The
            // sound files in columns 8 and 9 are not opened here.
            if (!entries->cell(5, row).isEmpty())
                shell::LoadPicture(entries->cell(5, row));
        }
    }
}

// The name of a clue picture in the media folder: its own file name, unless
// an earlier clue already put another picture, or the same one at another
// size, there under that name; then the row tells them apart.
QString pictureMediaName(const formkit::StringGrid &entries, int row)
{
    // The name depends on nothing but the list and the row, which lets copyItemMedia and
    // SettingsScriptLines work it out separately and still agree. With a/cat.png in row 0 and
    // b/cat.png in row 3, row 3 becomes cat_r3.png; a name without an extension just gets _r3 at
    // its end.
    const QString path = entries.cell(5, row);
    const QString name = shell::FileNamePart(path);
    for (int earlier = 0; earlier < row; ++earlier) {
        if (shell::FileNamePart(entries.cell(5, earlier)) != name)
            continue;
        // Path, width and height must all be equal for two rows to share one file. If row 0 has
        // cat.png at 100 by 80 and row 2 the same file at 50 by 40, row 2 gets cat_r2.png, since
        // one file in the folder cannot have both sizes.
        if (entries.cell(5, earlier) != path || entries.cell(6, earlier) != entries.cell(6, row) ||
            entries.cell(7, earlier) != entries.cell(7, row)) {
            const QString extension = shell::FileExtension(name);
            return (extension.isEmpty() ? name : shell::NameWithoutExtension(name)) +
                   QStringLiteral("_r") + QString::number(row) +
                   (extension.isEmpty() ? QString() : QLatin1Char('.') + extension);
        }
    }
    return name;
}

// Collects the sounds and pictures of all the clues and has them copied in one call. The folder is
// joined to the names as it stands, so it must end with a separator.
void copyItemMedia(const formkit::Form &form, const QString &mediaFolder)
{
    const formkit::StringGrid *entries = clueList(form);
    if (!entries)
        return;
    QList<pagekit::ItemMedia> files;
    for (int row = 0; row < entries->rowCount(); ++row) {
        for (int column : {8, 9}) {
            const QString source = entries->cell(column, row);
            if (!source.isEmpty())
                files.append({source, mediaFolder + shell::FileNamePart(source)});
        }
        const QString picture = entries->cell(5, row);
        // Pictures take the name from pictureMediaName, the same one the settings script writes as
        // the address, and carry the width and height of their row. A size that is not a number
        // becomes 0.
        if (!picture.isEmpty())
            files.append({picture, mediaFolder + pictureMediaName(*entries, row), true,
                          entries->cell(6, row).toInt(), entries->cell(7, row).toInt()});
    }
    pagekit::CopyItemMedia(files);
}

} // namespace

// Gives one row of the board from left to right. The table is built again from the form at each
// call, so the result follows the form's present state.
QStringList BoardRow(const formkit::Form &form, int row)
{
    const LetterTable table = boardTable(form);
    QStringList cells;
    for (int c = 0; c < Columns(table); ++c)
        cells << CellAt(table, c, row);
    return cells;
}

// The set of data and functions by which pagekit handles a crossword. Checking, copying and
// writing are separate entries, and the functions take what they need from the form or page
// context passed to them, with no state kept here.
pagekit::PageType CrosswordPageType()
{
    pagekit::PageType type;
    type.stem = Stem;
    type.marker = Marker;
    // Past the start button the pupil writes in the first cell at once: the press on the
    // button must not take the focus off the board again.
    type.traits.startAfter = QStringLiteral(" if (e) { e.preventDefault(); } focusFirstCell();");
    // The font choices the page depends on: activity, messages, statement and clues. A new font
    // field used in the style sheet belongs in this list too.
    type.fontFields = {QStringLiteral("FonteActividade"), QStringLiteral("FonteMensaxes"),
                       QStringLiteral("chivataFontEnunciado"), QStringLiteral("FonteDefs")};
    type.checkInputs = checkInputs;
    type.copyItemMedia = copyItemMedia;
    type.writePageHtml = WritePageHtml;
    type.writePageCss = WritePageCss;
    type.writeSettingsScript = WriteSettingsScript;
    type.writeGameScript = WriteGameScript;
    return type;
}

// Returns false without generating when the board has no word in either direction; otherwise the
// result is pagekit's. The form is changed on the way, since the clue list is brought into line
// with the board first.
bool GeneratePages(formkit::Form &form, shell::PublishMode mode)
{
    if (auto *editor = qobject_cast<TAEncrucilladosW *>(&form)) {
        // Drops clues whose word is no longer on the board, which would otherwise reach the
        // settings script with old positions. A form of another class skips this step and is taken
        // as it is.
        editor->RefreshWordLists();
        shell::StoreStatementFont(form);
    }
    const LetterTable table = boardTable(form);
    // One word in one direction is enough to go on. Single letters do not count, as a word needs
    // at least two in a run.
    if (ScanWords(table, Direction::Across).empty() && ScanWords(table, Direction::Down).empty()) {
        pagekit::RefuseInput(form, shell::UiText(QStringLiteral("EncruSenPalabras")),
                             QStringLiteral("base"));
        return false;
    }
    return pagekit::GeneratePages(form, CrosswordPageType(), mode);
}

// Builds the page's HTML: the audio elements, the table of the board, the scoreboard and the texts
// around them. Only the shape of the board goes in here; the letters are written by
// SettingsScriptLines.
QStringList PageHtmlLines(const formkit::Form &form, const QString &pageName,
                          shell::PublishMode mode)
{
    using pagekit::FieldText;
    QStringList sounds = pagekit::StatementAndMessageSounds(form, pageName);
    if (const formkit::StringGrid *entries = clueList(form)) {
        // The id carries the row number of the clue list, and SettingsScriptLines writes the same
        // "audio" plus row, so the script finds the element. Both must keep counting list rows,
        // not written clues.
        for (int row = 0; row < entries->rowCount(); ++row)
            sounds +=
                pagekit::AudioElement(pageName, QStringLiteral("audio") + QString::number(row),
                                      {{entries->cell(8, row), QStringLiteral("audio/mp3")},
                                       {entries->cell(9, row), QStringLiteral("audio/ogg")}});
    }

    QString board;
    const LetterTable table = boardTable(form);
    // HTML tables are written row by row while the letter table is stored by column, hence rows in
    // the outer loop and table[c][r] inside.
    for (int r = 0; r < Rows(table); ++r) {
        board += QStringLiteral("<tr>\n");
        for (int c = 0; c < Columns(table); ++c) {
            const QString cell = table[c][r];
            // Three kinds of cell: an empty one is hidden, a black square is drawn black, and a
            // letter becomes an input for one character. The input's id is column then row,
            // counted from 0, so the third cell of the top row is C2_0.
            if (cell.isEmpty())
                board += QStringLiteral("<td class=\"hidetd\"></td>\n");
            else if (cell == BlackSquare)
                board += QStringLiteral("<td class=\"blackCell\"></td>\n");
            else
                board += QStringLiteral("<td class=\"activeCell\"><input id=\"C%1_%2\" "
                                        "name=\"C%1_%2\" type=\"text\" class=\"cell\" "
                                        "maxlength=\"1\"></td>\n")
                             .arg(c)
                             .arg(r);
        }
        board += QStringLiteral("</tr>\n");
    }

    const QString lang = pagekit::HtmlLangLine();
    const int scoreboard = scoreboardHeight(form);
    // Optional parts go through LineIf, so an absent one gives an empty text to its place in the
    // template. The statement loses its line breaks and therefore takes up a single line of the
    // page.
    return pagekit::TextLines(pagekit::FillTemplate(
        Asset(QStringLiteral("encrucillados_page.htm")),
        {{"HEAD",
          pagekit::PageHead(pageName, Stem, Marker, pagekit::PageTitle(form),
                            lang.isEmpty() ? QStringLiteral("<html>") : lang)},
         {"MOODLE_MENU", LineIf(pagekit::MoodleMenuHtml(mode))},
         {"SOUNDS", LineIf(sounds.join(QLatin1Char('\n')))},
         {"STATEMENT",
          pagekit::StatementHtml(form).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'))},
         {"BOARD", board},
         {"SCOREBOARD", LineIf(scoreboard > 0 ? QStringLiteral("  <canvas id=\"plexonTabCanvas\" "
                                                               "width=\"70\" height=\"%1\">"
                                                               "</canvas>")
                                                    .arg(scoreboard)
                                              : QString())},
         {"AUTHOR", LineIf(pagekit::AuthorHtml(form))}}));
}

// Builds the style sheet from the template and the form's fields. The corner radius r serves the
// boxes, while the cells have their own radius from the field "rad".
QStringList PageCssLines(const formkit::Form &form)
{
    using pagekit::FieldChecked;
    using pagekit::FieldText;
    const QString r = CornerRadius(form);
    // The cell is derived from the letter size, 4 pixels wider and 9 higher: letters of 20 give
    // cells of 24 by 29.
    const int letterSize = spinValue(form, "tamaTexto");
    const int scoreboard = scoreboardHeight(form);
    // In the border rule a single arg fills all three places marked %1, because QString::arg
    // replaces each occurrence of the lowest-numbered marker.
    return pagekit::TextLines(pagekit::FillTemplate(
        Asset(QStringLiteral("plexonCW.css")),
        {{"CSS_OPENING",
          pagekit::PageCssOpening(
              form,
              {{StatementFont(form), QStringLiteral("fontEnun")},
               {FieldText(form, QStringLiteral("FonteDefs")), QStringLiteral("fontDefs")},
               {FieldText(form, QStringLiteral("FonteActividade")), QStringLiteral("fontActi")},
               {FieldText(form, QStringLiteral("FonteMensaxes")), QStringLiteral("fontMens")}},
              r, StatementSize(form))},
         {"R", r},
         {"SCOREBOARD_RULE",
          scoreboard > 0
              ? pagekit::FillTemplate(Asset(QStringLiteral("cw_scoreboard.css")),
                                      {{"R", r}, {"HEIGHT", QString::number(scoreboard)}})
              : QString()},
         {"ACTIVITY_BORDER",
          LineIf(
              FieldChecked(form, QStringLiteral("haiBorde"))
                  ? QStringLiteral("border-style: solid;border-width: 1px;-webkit-border-radius: "
                                   "%1px;-khtml-border-radius: %1px;border-radius: %1px;")
                        .arg(r)
                  : QString())},
         {"ACTIVITY_SHADOW",
          LineIf(FieldChecked(form, QStringLiteral("haiSombra")) ? pagekit::BoxShadow : QString())},
         {"CELL_RADIUS", QString::number(spinValue(form, "rad"))},
         {"CELL_WIDTH", QString::number(letterSize + 4)},
         {"CELL_HEIGHT", QString::number(letterSize + 9)},
         {"CELL_FONT", FontFamily(FieldText(form, QStringLiteral("FonteActividade")),
                                  QStringLiteral("fontActi"))},
         {"LETTER_SIZE", QString::number(letterSize)},
         {"CELL_COLOR", ButtonColor(form, "FondoMostra")},
         {"CLUE_SIZE", QString::number(spinValue(form, "tamaDef"))},
         {"CLUE_WIDTH", QString::number(spinValue(form, "anchoDef"))},
         {"CLUE_FONT",
          FontFamily(FieldText(form, QStringLiteral("FonteDefs")), QStringLiteral("fontDefs"))},
         {"CLUE_SHADOW",
          LineIf(FieldChecked(form, QStringLiteral("SombraIma"))
                     ? QStringLiteral("box-shadow: inset 3px 3px 3px rgba(50, 50, 50, 0.5);")
                     : QString())},
         {"CSS_CLOSING", pagekit::PageCssClosing(form)}}));
}

// Builds the script that holds the page's data: game limits, texts, colours, the board and the
// clues. Form texts are put in through Quoted, numbers come from spin boxes or conversions, and
// the board's letters are base64 text.
QStringList SettingsScriptLines(const formkit::Form &form, const QString &pageName)
{
    using pagekit::FieldChecked;
    using pagekit::FieldIndex;
    using pagekit::FieldText;
    auto text = [&](const char *name) {
        return Quoted(FieldText(form, QString::fromLatin1(name)));
    };
    // A combo with nothing selected may report a negative index; it is written as 0, the first
    // choice.
    auto index = [&](const char *name) {
        return QString::number(std::max(0, FieldIndex(form, QString::fromLatin1(name))));
    };
    auto number = [&](const char *name) { return QString::number(spinValue(form, name)); };

    // Turns the table around: the script's board is a list of rows, so table[c][r] ends up as item
    // c of row r. Empty cells and black squares are written as well, which keeps the positions in
    // each row right.
    const LetterTable table = boardTable(form);
    QStringList rows;
    for (int r = 0; r < Rows(table); ++r) {
        QStringList cells;
        for (int c = 0; c < Columns(table); ++c)
            cells << QLatin1Char('"') + shell::EncodeBase64Text(table[c][r]) + QLatin1Char('"');
        rows << QLatin1Char('[') + cells.join(QLatin1Char(',')) + QLatin1Char(']');
    }

    // Parallel lists: item n in all eight describes the same word. A clue adds exactly one item to
    // each, an empty text where it has no picture or sound, because leaving one out would shift
    // the later words.
    QStringList x1, y1, x2, y2, images, sounds, clues, alts;
    if (const formkit::StringGrid *entries = clueList(form)) {
        for (int row = 0; row < entries->rowCount(); ++row) {
            // A row without a first coordinate holds no word. It is skipped before anything is
            // added, so the lists stay equally long.
            if (entries->cell(0, row).isEmpty())
                continue;
            // Positions are numbers the editor wrote; anything else would
            // break the script, so it becomes 0.
            auto position = [&](int column) {
                bool ok = false;
                const int value = entries->cell(column, row).toInt(&ok);
                return QString::number(ok ? value : 0);
            };
            x1 << position(0);
            y1 << position(1);
            x2 << position(2);
            y2 << position(3);
            images << Quoted(
                entries->cell(5, row).isEmpty()
                    ? QString()
                    : pagekit::MediaAddress(pageName, pictureMediaName(*entries, row)));
            // One of the two formats is enough for a sound. The id uses the list row even after
            // skipped rows: if row 1 is skipped, row 2 is the second word written but still points
            // to audio2.
            const bool sound = !entries->cell(8, row).isEmpty() || !entries->cell(9, row).isEmpty();
            sounds << Quoted(sound ? QStringLiteral("audio") + QString::number(row) : QString());
            clues << Quoted(entries->cell(10, row));
            alts << Quoted(entries->cell(11, row));
        }
    }

    const QLatin1Char comma(',');
    // The board solved whole is the one success.
    pagekit::SettingsHeader scoring;
    scoring.successesMax = 1;
    scoring.scoring = pagekit::SettingsHeader::Scoring::Once;
    // The lists are joined with commas and have no outer brackets here. The link targets go in
    // without Quoted, being one of three fixed words from targetOf.
    return pagekit::TextLines(pagekit::FillTemplate(
        Asset(QStringLiteral("plexonCWCFG.js")),
        {{"CREDIT", shell::CreditLine},
         {"TIME", number("tempoInicial")},
         {"MAX_ATTEMPTS", number("MaxIntentos")},
         {"POINTS", number("acertosPuntos")},
         {"SCORE_MAX", QString::number(pagekit::ScoreMax(form, scoring))},
         {"PENALTY", number("quitaPun")},
         {"TIMING", pagekit::TimingSettings(form)},
         {"COLOR_BACK", ButtonColor(form, "FondoMostra")},
         {"COLOR_BUTTON", ButtonColor(form, "botonMostra")},
         {"COLOR_TEXT", ButtonColor(form, "FonteMostra")},
         {"COLOR_SELECTION", ButtonColor(form, "SeleccionMostra")},
         {"SCO_OK", index("FacerSiFeita")},
         {"SCO_WRONG", index("FacerSiErro")},
         {"SCO_OK_DO", index("SCORMBen_ptos")},
         {"SCO_WRONG_DO", index("SCORMMal_ptos")},
         {"SCO_MESSAGE", text("scoMensaxe")},
         {"SCO_POINTS", QString::number(fixedScormScore(form))},
         {"FONT_MESSAGES", Quoted(FontFamily(FieldText(form, QStringLiteral("FonteMensaxes")),
                                             QStringLiteral("fontMens")))},
         {"FONT_ACTIVITY", Quoted(FontFamily(FieldText(form, QStringLiteral("FonteActividade")),
                                             QStringLiteral("fontActi")))},
         {"FONT_CLUES", Quoted(FontFamily(FieldText(form, QStringLiteral("FonteDefs")),
                                          QStringLiteral("fontDefs")))},
         {"FONT_STATEMENT", Quoted(FontFamily(StatementFont(form), QStringLiteral("fontEnun")))},
         {"MESSAGE_SECONDS", number("TempoMensaxe")},
         {"MESSAGE_OK", text("MensaxeFelicitacion")},
         {"MESSAGE_TIME", text("MensaxeTempo")},
         {"MESSAGE_ERROR", text("MErro_1")},
         {"MESSAGE_ATTEMPTS", text("MensaxeIntentos")},
         {"URL_OK", text("URLFelicitacion")},
         {"URL_TIME", text("URLTempo")},
         {"URL_ERROR", text("URLErro")},
         {"URL_ATTEMPTS", text("URLIntentos")},
         {"TARGET_OK", targetOf(form, "ComboFelicitacion")},
         {"TARGET_TIME", targetOf(form, "ComboTempo")},
         {"TARGET_ATTEMPTS", targetOf(form, "ComboIntentos")},
         {"TARGET_ERROR", targetOf(form, "ComboErro")},
         {"BORDER_OK", PenColor(form, "bordeFeli")},
         {"BORDER_TIME", PenColor(form, "bordeTempo")},
         {"BORDER_ERROR", PenColor(form, "bordeErro")},
         {"BORDER_ATTEMPTS", PenColor(form, "bordeIntentos")},
         {"WORDS_GAME", shell::EncodeBase64Text(pageName)},
         {"BOARD", rows.join(comma)},
         {"X1", x1.join(comma)},
         {"Y1", y1.join(comma)},
         {"X2", x2.join(comma)},
         {"Y2", y2.join(comma)},
         {"PICTURES", images.join(comma)},
         {"SOUNDS", sounds.join(comma)},
         {"CLUES", clues.join(comma)},
         {"ALTS", alts.join(comma)},
         {"COLUMNS", QString::number(Columns(table))},
         {"ROWS", QString::number(Rows(table))}}));
}

// Builds the game script. What depends on the form or on the publishing mode is decided here, so
// the script holds only the declarations and start steps that apply; conditions such as tiAval are
// left for the page to test when it runs.
QStringList GameScriptLines(const formkit::Form &form, const QString &packagePath,
                            shell::PublishMode mode, const QString &moodleActivityId)
{
    const bool moodle = mode == shell::PublishMode::Moodle;
    // Decides both the declaration of isPlayEnu and the start steps that use it. The two must
    // follow the same condition, or the page would use a variable that is not declared.
    const bool statementSound = HasStatementSound(form);
    QString start;
    if (statementSound && pagekit::FieldChecked(form, QStringLiteral("audioEnter")))
        start += QStringLiteral(
            "\n  playPageSound(document.getElementById('audioEnu')); isPlayEnu = true;");
    // Added whenever there is a statement sound, even if it does not play at the start: when it
    // ends it is rewound and marked as not playing, ready to be played again.
    if (statementSound)
        start += QStringLiteral("\n  $('#audioEnu').on('ended', function() { this.currentTime = "
                                "0; isPlayEnu = false; });");
    start += QStringLiteral("\n  if (tiAval) { packageCall('iniciaActividade'); }");
    if (pagekit::FieldChecked(form, QStringLiteral("EComenzar")))
        start += QStringLiteral("\n  if (tiTime && tiButtonTime) { paintButtonTime(); }");

    QStringList lines{QStringLiteral("//") + shell::CreditLine};
    // The Moodle declarations and start steps are filled with empty text in the other modes.
    // chopped(1) takes the last character off the start asset, so that file must end in one that
    // can go, such as a line break.
    lines += pagekit::TextLines(pagekit::FillTemplate(
        Asset(QStringLiteral("plexonCW.js")),
        {{"MOODLE_DECLARATIONS",
          moodle ? QStringLiteral("var serverdate; var ti_serverdate = false; var horaInicio;\n")
                 : QString()},
         {"STATEMENT_SOUND_DECLARATION",
          statementSound ? QStringLiteral("var isPlayEnu = false;\n") : QString()},
         {"START_STEPS", start},
         {"MOODLE_START",
          moodle ? pagekit::AssetText(Asset(QStringLiteral("cw_moodle_start.js"))).chopped(1)
                 : QString()},
         {"HEADING_ACROSS", pagekit::ScriptString(shell::UiText(QStringLiteral("H")))},
         {"HEADING_DOWN", pagekit::ScriptString(shell::UiText(QStringLiteral("V")))}}));
    // The sending part follows the whole game script and is added only for Moodle. Of the package
    // path only the file name goes in, and it and the activity id are written as script strings.
    if (moodle) {
        lines += pagekit::TextLines(pagekit::FillTemplate(
            Asset(QStringLiteral("cw_moodle_send.js")),
            {{"PACKAGE_NAME", pagekit::ScriptString(shell::FileNamePart(packagePath))},
             {"MOODLE_ID", pagekit::ScriptString(moodleActivityId)}}));
    }
    return lines;
}

// The only one of the four files named after the page. The folder is joined directly to the name,
// here and in the three functions below, so it must end with a separator.
void WritePageHtml(const pagekit::PageContext &context)
{
    pagekit::WriteLines(context.folder + context.pageName + QStringLiteral(".htm"),
                        PageHtmlLines(context.form, context.pageName, context.mode));
}

void WritePageCss(const pagekit::PageContext &context)
{
    pagekit::WriteLines(context.folder + QStringLiteral("plexonCW.css"),
                        PageCssLines(context.form));
}

// Needs the page name besides the form, because the picture addresses and the encoded name of the
// game are built from it.
void WriteSettingsScript(const pagekit::PageContext &context)
{
    pagekit::WriteLines(context.folder + QStringLiteral("plexonCWCFG.js"),
                        SettingsScriptLines(context.form, context.pageName));
}

// The package path comes as a separate argument, not from the context, and has an effect only in
// Moodle mode.
void WriteGameScript(const pagekit::PageContext &context, const QString &packagePath)
{
    pagekit::WriteLines(
        context.folder + QStringLiteral("plexonCW.js"),
        GameScriptLines(context.form, packagePath, context.mode, context.moodleActivityId));
}

} // namespace activities::encrucillados
