/*
 * Turns the puzzle editor's form into a published page. GeneratePages squares a sliding grid,
 * looks for a reason to refuse and hands the callbacks gathered by PageType to pagekit, which runs
 * the shared flow. The media step cuts and copies the pieces, while the writers build the page,
 * the stylesheet and the two scripts from the same form. They share a static table of piece
 * addresses: copyPuzzleMedia resets it, PageHtmlLines fills it and SettingsScriptLines reads it,
 * so they have to run in that order. Sizes come from pieceSize, so the cut pieces and the
 * stylesheet agree as long as the form and the working copy stay unchanged in between.
 */
#include "puzle_page.h"

#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "pagekit/publish_target.h"
#include "pagekit/settings_header.h"
#include "puzle_editor.h"
#include "shell/escaping.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/product.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <algorithm>
#include <optional>

namespace activities::puzle {

namespace {

using pagekit::BoolText;
using pagekit::FieldChecked;
using pagekit::FieldIndex;
using pagekit::FieldText;
using pagekit::LineIf;
using pagekit::PageContext;

// The type descriptor in puzle_type.cpp lists the same text among its pageMarkers; the two have to
// change together.
const QString Marker = QStringLiteral("<!--PlexonPuzle-->");

// One table for the whole program, indexed by row first and then by column. Its size of 9 x 9 is
// not checked where it is indexed by the spin values, so columns and rows must not exceed 9.
PieceTable &pieceTable()
{
    // Until the first reset the entries are null strings, not "0".
    static PieceTable table;
    return table;
}

// The table outlives a publication, so without this a 3 x 3 puzzle made after a 5 x 5 one would
// still hold the old addresses in its outer rows and columns.
void resetPieceTable()
{
    for (auto &row : pieceTable())
        row.fill(QStringLiteral("0"));
}

QString asset(const char *name)
{
    return QStringLiteral(":/puzle/") + QLatin1String(name);
}

// Only the sliding box is read: with it off, the page is the swap kind.
bool sliding(const formkit::Form &form)
{
    return FieldChecked(form, QStringLiteral("Puzle2"));
}

// The check is made with the OK button (item 0), not after every move.
bool checkButton(const formkit::Form &form)
{
    return FieldIndex(form, QStringLiteral("SimeSol")) == 0;
}

// The whole picture is needed by the double click, whose script variable names it, and by the
// cells' see-through background, whose rule loads it. A new use of original.jpg has to be added
// here, or the page would point to a file that was not copied.
bool wholePicture(const formkit::Form &form)
{
    return FieldChecked(form, QStringLiteral("dobleClic")) ||
           FieldChecked(form, QStringLiteral("_01Fondo"));
}

// A null image for a form that is not the puzzle editor. Its size is 0 x 0, so the pieces measured
// on it are 0 x 0 as well.
QImage workingPicture(const formkit::Form &form)
{
    auto *editor = qobject_cast<const TAPuzleW *>(&form);
    return editor ? editor->WorkingPicture() : QImage();
}

// The piece size: the working copy cut into the grid, the remainder at the
// right and bottom edges belonging to no piece.
QSize pieceSize(const formkit::Form &form)
{
    // Whole-number division gives the size: a 400 x 300 copy in 3 columns and 2 rows makes pieces
    // of 133 x 150, and the last pixel column is left out. The lower limit of 1 keeps the
    // divisions from being by zero.
    const QImage picture = workingPicture(form);
    const int columns = std::max(1, pagekit::SpinValue(form, "columnas"));
    const int rows = std::max(1, pagekit::SpinValue(form, "filas"));
    return {picture.width() / columns, picture.height() / rows};
}

void progress(const formkit::Form &form, int n)
{
    // The generation hands over the editor itself, whose progress display
    // advances with each column of pieces.
    auto &editor = const_cast<formkit::Form &>(form);
    // Both parts of the display are looked up first, so a form without them is published with no
    // progress shown.
    if (editor.find<QWidget>(QStringLiteral("Progreso")) &&
        editor.find<QWidget>(QStringLiteral("labelProgreso")))
        shell::ShowProgress(editor, n);
}

void copyOrFail(const QString &from, const QString &to)
{
    // A failed copy ends the media step with an exception whose message closes with the target
    // path.
    if (!shell::CopyFileReplacing(from, to))
        throw formkit::Error(shell::UiText(QStringLiteral("MErroGravar")) + QLatin1Char(' ') + to);
}

// The pieces column by column, the whole picture and the empty cell.
void copyPuzzleMedia(const formkit::Form &form, const QString &mediaFolder)
{
    // The picture and the piece size are taken once, before the loops, so that every piece is cut
    // from the same image to the same measure.
    const QImage picture = workingPicture(form);
    const QSize piece = pieceSize(form);
    const int columns = pagekit::SpinValue(form, "columnas");
    const int rows = pagekit::SpinValue(form, "filas");
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            // The loops count from 0 and the names from 1. The plain name is only the intermediate
            // one in the work folder; the media folder gets the name from PieceMediaName.
            const QString name = QStringLiteral("piece%1_%2.jpg").arg(c + 1).arg(r + 1);
            // With pieces of 133 x 150, the piece at c = 2, r = 1 runs from 266, 150 to 399, 300:
            // the right and bottom values are the start of the next piece.
            const int left = c * piece.width();
            const int top = r * piece.height();
            shell::SaveImagePiece(picture, left, top, left + piece.width(), top + piece.height(),
                                  name);
            copyOrFail(shell::WorkFolder() + QLatin1Char('/') + name,
                       mediaFolder + PieceMediaName(c + 1, r + 1));
        }
        // Three columns report 32, 34 and 36, and nine end at 48.
        progress(form, 30 + 2 * (c + 1));
    }
    if (wholePicture(form)) {
        // The working copy as the picture's own bytes: a PNG stays a PNG.
        auto *editor = qobject_cast<const TAPuzleW *>(&form);
        copyOrFail(editor ? editor->WorkingPicturePath() : QString(),
                   mediaFolder + QStringLiteral("original.jpg"));
    }
    if (sliding(form)) {
        // A new QImage has uninitialised pixels, so the fill must come before the saving. The cell
        // has the size of a piece, to fit the same grid.
        QImage white(piece, QImage::Format_RGB32);
        white.fill(Qt::white);
        shell::SaveImagePiece(white, 0, 0, piece.width(), piece.height(), QStringLiteral("0.jpg"));
        copyOrFail(shell::WorkFolder() + QStringLiteral("/0.jpg"),
                   mediaFolder + QStringLiteral("0.jpg"));
    }
    // Has to be done before PageHtmlLines enters the new addresses; a reset after it would take
    // away what the settings writer reads.
    resetPieceTable();
}

// Rows of quoted texts, "[...],[...]" as the page's arrays are written.
QString boardText(int rows, int columns, const std::function<QString(int, int)> &entry)
{
    // Two rows of three columns of "0" give ["0","0","0"],["0","0","0"]. The outer brackets are
    // not added here, and entry must return text already escaped for a script, since it is only
    // put between quotes.
    QStringList lines;
    for (int r = 0; r < rows; ++r) {
        QStringList entries;
        for (int c = 0; c < columns; ++c)
            entries << QLatin1Char('"') + entry(r, c) + QLatin1Char('"');
        lines << QLatin1Char('[') + entries.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    return lines.join(QLatin1Char(','));
}

// The colours the cells take from the page's colours, unless the whole
// picture shows through them.
QString cellColours(const formkit::Form &form)
{
    // A gradient would cover the picture behind the cells, so this box wins over both gradient
    // buttons.
    if (FieldChecked(form, QStringLiteral("_01Fondo")))
        return {};
    QStringList forms;
    QString first, second;
    if (pagekit::ButtonDown(form, "Ima_degradadoLineal")) {
        // The linear form runs from colorSele to colorBack; the radial one below starts from
        // colorBack at the centre, so the two names change places.
        first = QStringLiteral("colorSele");
        second = QStringLiteral("colorBack");
        forms = {
            QStringLiteral("'-webkit-gradient(linear, left top, left bottom, from(' + c1 + '), "
                           "to(' + c2 + '))'"),
            QStringLiteral("'-webkit-linear-gradient(' + c1 + ', ' + c2 + ')'"),
            QStringLiteral("'-moz-linear-gradient(top, ' + c1 + ', ' + c2 + ')'"),
            QStringLiteral("'-ms-linear-gradient(' + c1 + ', ' + c2 + ')'"),
            QStringLiteral("'-o-linear-gradient(' + c1 + ', ' + c2 + ')'"),
            QStringLiteral("'linear-gradient(' + c1 + ', ' + c2 + ')'")};
    } else if (pagekit::ButtonDown(form, "Ima_degradadoRadial")) {
        first = QStringLiteral("colorBack");
        second = QStringLiteral("colorSele");
        forms = {
            QStringLiteral("'-webkit-radial-gradient(center, ellipse, ' + c1 + ',' + c2 + ')'"),
            QStringLiteral("'-moz-radial-gradient(center,ellipse, ' + c1 + ', ' + c2 + ')'"),
            QStringLiteral("'-ms-radial-gradient(center, ellipse, ' + c1 + ', ' + c2 + ')'"),
            QStringLiteral("'-o-radial-gradient(center, ellipse, ' + c1 + ', ' + c2 + ')'"),
            QStringLiteral("'radial-gradient(ellipse at center, ' + c1 + ', ' + c2 + ')'")};
    } else {
        // Without a gradient no script is added, and the cells keep what the stylesheet gives
        // them.
        return {};
    }
    QString script = QStringLiteral("\n  var c1 = %1; var c2 = %2; var cells = $('.imaCell');")
                         .arg(first, second);
    // A browser ignores a background value it cannot parse, so it ends up with the last form it
    // understands. That is why the unprefixed gradient closes each list.
    for (const QString &background : forms)
        script += QStringLiteral("\n  cells.css('background', %1);").arg(background);
    script += QStringLiteral("\n  cells.css('filter', \"progid:DXImageTransform.Microsoft.gradient("
                             "startColorstr='\" + c1 + \"', endColorstr='\" + c2 + \"')\");");
    return script;
}

// What stops the generation before anything is written: the message and the
// component the warning frame goes round.
struct Refusal
{
    QString message;
    QString field;
};

std::optional<Refusal> refusal(const formkit::Form &form)
{
    // The missing picture is looked for first, since no piece can be measured without one.
    if (FieldText(form, QStringLiteral("LGrafico")).isEmpty())
        return Refusal{shell::UiText(QStringLiteral("SenContido")), QStringLiteral("PanelPaso1")};
    // Measured on the picture the editor shows, before any question is asked.
    const QSize piece = pieceSize(form);
    // A picture 5 pixels wide in 6 columns gives 5 / 6 = 0 and is refused. A null picture also
    // measures 0 x 0, but it is let through here, so that it is not reported as having pieces that
    // are too small; checkPieces measures again after the refresh.
    if (!workingPicture(form).isNull() && (piece.width() < 1 || piece.height() < 1))
        return Refusal{shell::UiText(QStringLiteral("PuzlePezasMiudas")),
                       QStringLiteral("columnas")};
    return std::nullopt;
}

// The working picture is taken afresh only once the publication goes ahead (a refused one writes
// nothing, not even the working copy), and the pieces are measured again on it.
void checkPieces(const formkit::Form &form)
{
    // The callback receives a const form, yet the refresh changes the editor's working copy, hence
    // the cast. For another class the pointer is null and nothing is refreshed.
    if (auto *editor = qobject_cast<TAPuzleW *>(const_cast<formkit::Form *>(&form)))
        editor->RefreshWorkingPicture();
    // Measured after the refresh, because a changed file or activity size can give other
    // dimensions than refusal saw. A picture that is still null is turned down here too. This step
    // returns nothing, so it refuses by throwing.
    const QSize piece = pieceSize(form);
    if (piece.width() < 1 || piece.height() < 1)
        throw pagekit::FieldRefusal(shell::UiText(QStringLiteral("PuzlePezasMiudas")),
                                    QStringLiteral("columnas"));
}

} // namespace

const PieceTable &PuzzlePieceFiles()
{
    return pieceTable();
}

QString PieceMediaName(int column, int row)
{
    // The media step and the page writer both take the name from here, which keeps the copied file
    // and the address in the page the same.
    return shell::EncodeBase64Text(QStringLiteral("piece%1_%2").arg(column).arg(row)) +
           QStringLiteral(".jpg");
}

pagekit::PageType PageType(const formkit::Form &form)
{
    // Some entries are functions called later with the form, but paintOkOnStart is worked out now.
    // The type therefore has to be built from a form whose settings are final, and anew for each
    // publication.
    pagekit::PageType type;
    type.stem = QStringLiteral("Puzle");
    type.marker = Marker;
    type.traits.checkButton = checkButton;
    type.traits.paintOkOnStart = checkButton(form);
    type.traits.okKeyChecks = true;
    type.traits.colourExtra = cellColours;
    type.checkInputs = checkPieces;
    type.fontFields = {QStringLiteral("FonteMensaxes"), QStringLiteral("chivataFontEnunciado")};
    // Puts the picture's text on one line in the editor itself, as GameScriptLines later writes it
    // into a quoted script string.
    type.prepare = [](formkit::Form &editor) {
        if (auto *text = editor.find<QPlainTextEdit>(QStringLiteral("TxtAlt1")))
            text->setPlainText(shell::RemoveLineBreaks(text->toPlainText()));
    };
    type.contentField = QStringLiteral("PanelPaso1");
    type.hasContent = [](const formkit::Form &editor) {
        return !FieldText(editor, QStringLiteral("LGrafico")).isEmpty();
    };
    // One unit for each cell: 3 columns and 4 rows give 12.
    type.count = [](const formkit::Form &editor) {
        return pagekit::SpinValue(editor, "columnas") * pagekit::SpinValue(editor, "filas");
    };
    type.mediaStep = pagekit::MediaStep::AfterLibraries;
    type.copyItemMedia = copyPuzzleMedia;
    // The four writers are passed by position: page, stylesheet, settings script, game script.
    pagekit::SetLineWriters(type, QStringLiteral("plexonPuzle"),
                            {PageHtmlLines, PageCssLines, SettingsScriptLines, GameScriptLines});
    return type;
}

bool GeneratePages(formkit::Form &form, shell::PublishMode mode)
{
    shell::StoreStatementFont(form);
    // The sliding board is square and at least 3 x 3, whatever was drawn last.
    if (sliding(form)) {
        // The columns lead: 2 columns and 5 rows become 3 x 3, and 4 columns and 3 rows become 4 x
        // 4. This comes before the refusal because the piece size depends on the grid, and the new
        // values stay in the editor.
        auto *columns = form.find<QSpinBox>(QStringLiteral("columnas"));
        auto *rows = form.find<QSpinBox>(QStringLiteral("filas"));
        if (columns && rows) {
            columns->setValue(std::max(3, columns->value()));
            rows->setValue(columns->value());
        }
    }
    std::optional<Refusal> refused;
    // Measuring asks the editor for its working picture, and a formkit::Error raised there is
    // shown as a message and ends the attempt with false.
    try {
        refused = refusal(form);
    } catch (const formkit::Error &error) {
        formkit::dialogs().error(error.message());
        return false;
    }
    if (refused) {
        pagekit::RefuseInput(form, refused->message, refused->field);
        return false;
    }
    return pagekit::GeneratePages(form, PageType(form), mode);
}

QStringList PageHtmlLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString &page = context.pageName;
    const QStringList sounds = pagekit::StatementAndMessageSounds(form, page);
    // Column by column, as the keyboard's tab order follows.
    QString cells;
    // The loop counts from 1 for the element names and media names, while the table counts from 0
    // and takes the row first: column 2, row 3 is ima23 on the page and entry [2][1] in the table.
    // With one digit for each number the ids cannot collide.
    for (int c = 1; c <= pagekit::SpinValue(form, "columnas"); ++c) {
        for (int r = 1; r <= pagekit::SpinValue(form, "filas"); ++r) {
            const QString address = pagekit::MediaAddress(page, PieceMediaName(c, r));
            pieceTable()[r - 1][c - 1] = address;
            // The address goes in last, since a percent sign in it could be taken for a place
            // marker by a later arg call.
            cells += QStringLiteral("      <div id=\"ima%1%2\" class=\"imaCell\">\n"
                                    "        <div id=\"ima%1%2_img\" class=\"imaCell_img\"><img "
                                    "src=\"%3\" /></div>\n"
                                    "      </div>\n")
                         .arg(c)
                         .arg(r)
                         .arg(address);
        }
    }
    // The OK button is put on the page exactly when AUTO_CHECK is false in the game script, so the
    // player has one way or the other to get the board checked.
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("puzle_page.htm"),
        pagekit::PageBodyFields(
            context, {.stem = QStringLiteral("Puzle"), .marker = Marker}, sounds,
            {{"CELLS", cells},
             {"SCOREBOARD", LineIf(pagekit::ScoreboardCanvas(form, QStringLiteral("  ")))},
             {"OK_BUTTON",
              LineIf(checkButton(form) ? QStringLiteral("  <div id=\"buttonOk\"><canvas "
                                                        "id=\"buttonOkCanvas\" width=\"70\" "
                                                        "height=\"70\"></canvas></div>")
                                       : QString())}})));
}

QStringList PageCssLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString r = pagekit::CornerRadiusOf(form);
    const QSize piece = pieceSize(form);
    const int columns = pagekit::SpinValue(form, "columnas");
    const int rows = pagekit::SpinValue(form, "filas");
    const bool background = FieldChecked(form, QStringLiteral("_01Fondo"));
    // The opacity is written as one digit after "0.", so 7 gives 0.7. The clamp keeps it to one
    // digit: 10 would otherwise read as 0.10, less than 0.9.
    const QString cellBackground =
        background ? QStringLiteral("background:rgba(%1,0.%2);")
                         .arg(pagekit::RgbText(
                             pagekit::ButtonColor(form, QStringLiteral("SeleccionMostra"))))
                         .arg(std::clamp(pagekit::SpinValue(form, "Transparencia"), 0, 9))
                   : QString();
    // Each cell gets a fixed place, 3 pixels in from the area's top and left. With pieces of 133 x
    // 150, #ima22 stands at top 153 and left 136. The ids must be built as in PageHtmlLines.
    QString cellRules;
    for (int c = 1; c <= columns; ++c)
        for (int row = 1; row <= rows; ++row)
            cellRules += QStringLiteral("#ima%1%2 { top:%3px;left:%4px;%5}\n")
                             .arg(c)
                             .arg(row)
                             .arg((row - 1) * piece.height() + 3)
                             .arg((c - 1) * piece.width() + 3)
                             .arg(cellBackground);
    // The closing the pages share: the author's rule (when the page has an
    // author line) goes before the buttons' rules here, the Moodle menu's
    // rules last.
    QStringList closing = pagekit::TextLines(pagekit::PageCssClosing(form));
    // The rule is removed from the list and not just read, as the rest of the list is joined into
    // MOODLE_RULES below and would repeat it.
    const QString authorRule =
        pagekit::HasAuthorLine(form) ? closing.takeFirst() + QLatin1Char('\n') : QString();
    // The area is measured in whole pieces, so three columns of 133 make 399 even when the picture
    // is 400 wide. AREA_PICTURE counts on the original.jpg that copyPuzzleMedia writes for the
    // same box.
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonPuzle.css"),
        {{"CSS_OPENING",
          pagekit::PageCssOpening(
              form,
              {{pagekit::StatementFont(form), QStringLiteral("fontEnun")},
               {FieldText(form, QStringLiteral("FonteMensaxes")), QStringLiteral("fontMens")}},
              r, pagekit::StatementSize(form))},
         {"AUTHOR_RULE", authorRule},
         {"R", r},
         {"SCOREBOARD_RULE", pagekit::ScoreboardRule(form, r, QStringLiteral("\n"))},
         {"PIECE_WIDTH", QString::number(piece.width())},
         {"PIECE_HEIGHT", QString::number(piece.height())},
         // Swapped pieces are placed as the drag widget places them, so that a raised piece
         // stands over its neighbours before its first drag too.
         {"PIECE_PLACE", sliding(form) ? QString() : QStringLiteral(" position: relative;")},
         {"PIECE_SHADOW",
          FieldChecked(form, QStringLiteral("SombraIma"))
              ? QStringLiteral("-moz-box-shadow: 3px 3px 3px rgba(50, 50, 50, 0.75);"
                               "-webkit-box-shadow: 3px 3px 3px rgba(50, 50, 50, 0.75);"
                               "box-shadow: 3px 3px 3px rgba(50, 50, 50, 0.75);")
              : QString()},
         {"CELL_RULES", cellRules},
         {"AREA_PICTURE",
          background ? QStringLiteral("background-image: url(../media/original.jpg);") : QString()},
         {"AREA_WIDTH", QString::number(columns * piece.width())},
         {"AREA_HEIGHT", QString::number(rows * piece.height())},
         {"AREA_BORDER", LineIf(FieldChecked(form, QStringLiteral("haiBorde"))
                                    ? QStringLiteral("border-style: solid; border-width: 1px;") +
                                          pagekit::BorderRadii(r)
                                    : QString())},
         {"AREA_SHADOW",
          LineIf(pagekit::AreaShadow(form))},
         {"MOODLE_RULES", closing.join(QLatin1Char('\n'))}}));
}

QStringList SettingsScriptLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const int columns = pagekit::SpinValue(form, "columnas");
    const int rows = pagekit::SpinValue(form, "filas");
    pagekit::SettingsHeader header;
    // Scoring is Once for the whole board, although the greatest number of successes is the page's
    // count.
    header.successesMax = context.count;
    header.scoring = pagekit::SettingsHeader::Scoring::Once;
    header.fonts = {
        {QStringLiteral("fMenssage"), FieldText(form, QStringLiteral("FonteMensaxes")),
         QStringLiteral("fontMens")},
        {QStringLiteral("fActi"), QString(), QStringLiteral("fontActi")},
        {QStringLiteral("fEnun"), pagekit::StatementFont(form), QStringLiteral("fontEnun")}};
    // The media folder as the page writer wrote the first piece's address.
    const QString first = pieceTable()[0][0];
    // Everything up to and including the last slash: "media/x.jpg" gives "media/". While the table
    // still holds "0" there is no slash and the folder comes out empty, so PageHtmlLines has to
    // have run before.
    const QString folder = first.left(first.lastIndexOf(QLatin1Char('/')) + 1);
    // BOARD_GAME and BOARD have the same shape, the first filled with "0" and the second with the
    // piece addresses. The variables for the white cell and the whole picture are written under
    // the conditions on which copyPuzzleMedia copies their files.
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonPuzleCFG.js"),
        {{"HEADER", pagekit::SettingsHeaderLines(form, header).join(QLatin1Char('\n'))},
         {"BOARD_GAME", boardText(rows, columns, [](int, int) { return QStringLiteral("0"); })},
         {"WHITE_CELL",
          LineIf(sliding(form) ? QStringLiteral("var whiteCell=\"%1\";")
                                     .arg(pagekit::ScriptString(folder + QStringLiteral("0.jpg")))
                               : QString())},
         {"ORIGINAL",
          LineIf(FieldChecked(form, QStringLiteral("dobleClic"))
                     ? QStringLiteral("var original=\"%1\";")
                           .arg(pagekit::ScriptString(folder + QStringLiteral("original.jpg")))
                     : QString())},
         {"BOARD", boardText(rows, columns, [](int r, int c) {
              return pagekit::ScriptString(pieceTable()[r][c]);
          })}}));
}

QStringList GameScriptLines(const PageContext &context, const QString &packagePath)
{
    const formkit::Form &form = context.form;
    const bool sound = pagekit::HasStatementSound(form);
    const bool moodle = context.mode == shell::PublishMode::Moodle;
    // Stays empty when the form has no such field, and the script then gets an empty string.
    QString text;
    if (auto *memo = form.find<QPlainTextEdit>(QStringLiteral("TxtAlt1")))
        text = memo->toPlainText();
    QStringList lines{QStringLiteral("//") + shell::CreditLine};
    // ENTER_SOUND needs the statement sound as well as its own box, so the script is never told to
    // play a sound that is not there.
    lines += pagekit::TextLines(pagekit::FillTemplate(
        asset("puzle_game.js"),
        {{"SLIDING", BoolText(sliding(form))},
         {"AUTO_CHECK", BoolText(!checkButton(form))},
         {"DOUBLE_CLICK", BoolText(FieldChecked(form, QStringLiteral("dobleClic")))},
         {"SECONDS", QString::number(pagekit::SpinValue(form, "segu"))},
         {"START_BUTTON", BoolText(FieldChecked(form, QStringLiteral("EComenzar")))},
         {"STATEMENT_SOUND", BoolText(sound)},
         {"ENTER_SOUND", BoolText(sound && FieldChecked(form, QStringLiteral("audioEnter")))},
         {"PICTURE_TEXT", pagekit::ScriptString(text)},
         {"MOODLE", BoolText(moodle)},
         {"COLUMNS", QString::number(pagekit::SpinValue(form, "columnas"))},
         {"ROWS", QString::number(pagekit::SpinValue(form, "filas"))}}));
    lines += pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/pagekit/time_attempts.js")));
    // Only the Moodle mode uses packagePath; the report script follows the game and the time and
    // attempts code.
    if (moodle)
        lines += pagekit::MoodleReportScript(packagePath, context.moodleActivityId);
    return lines;
}

} // namespace activities::puzle
