/*
 * Turns a filled-in hangman form into a published page: HTML, style sheet, settings script, game
 * script and the copied media. GeneratePages turns away a form without words, stores the statement
 * font and hands pagekit a page type whose hooks check the input, copy media, measure the height
 * and write the lines. The writers read the controls by name and fill text templates, and the
 * choice in TipoAforcado switches between the letter game and the tile game. They pass nothing to
 * each other directly; their outputs fit because they work out the same file names, sound ids,
 * font names and sizes from the same fields. Two of them also write to the fill-letter field, so
 * generating a page can change the form.
 */
#include "aforcado_page.h"

#include "activities/common/activity_controls.h"
#include "activities/common/sound_button.h"
#include "activities/wordgames/common/word_game_pages.h"
#include "aforcado_editor.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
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

#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>

namespace activities::aforcado {

namespace {

using pagekit::LineIf;

using pagekit::FieldChecked;
using pagekit::FieldIndex;
using pagekit::FieldText;
using pagekit::PageContext;

using pagekit::ButtonColor;
using pagekit::FontFamily;
using pagekit::PenColor;
using pagekit::StatementFont;
using pagekit::StatementSize;
using wordgames::BoolText;
using wordgames::CornerRadius;
using pagekit::Quoted;

// Used both for the page type and for the body fields of the page, so the two cannot drift apart.
const QString Marker = QStringLiteral("<!--PlexonAforcado-->");

// Builds a Qt resource path: "afor_tiles.css" becomes ":/aforcado/afor_tiles.css".
QString asset(const char *name)
{
    return QStringLiteral(":/aforcado/") + QLatin1String(name);
}

// A template's line that is there only when it has a text.
const formkit::StringGrid *wordGrid(const formkit::Form &form)
{
    return form.find<formkit::StringGrid>(QStringLiteral("PanelPalabras"));
}

// Takes the column first, then the row. A form without the grid gives an empty text, which callers
// treat like an empty cell.
QString cell(const formkit::Form &form, int column, int row)
{
    const formkit::StringGrid *grid = wordGrid(form);
    return grid ? grid->cell(column, row) : QString();
}

// Counts the heading row too, so the loops start at 1. Without a grid the result is 0 and those
// loops do not run at all.
int gridRows(const formkit::Form &form)
{
    const formkit::StringGrid *grid = wordGrid(form);
    return grid ? grid->rowCount() : 0;
}

// The description sits in the hidden grid under the same row number as its word.
QString altText(const formkit::Form &form, int row)
{
    auto *grid = form.find<formkit::StringGrid>(QStringLiteral("PanelAlter"));
    return grid ? grid->cell(0, row) : QString();
}

// A word of blanks only could never be uncovered, so it does not count as a word.
bool hasWord(const formkit::Form &form, int row)
{
    return !cell(form, ColWord, row).trimmed().isEmpty();
}

// Counts the rows that have a word, not the last row used: words in rows 1 and 4 give 2. Empty
// rows in between are allowed, so the result must not serve as a loop limit.
int wordCount(const formkit::Form &form)
{
    int count = 0;
    for (int row = 1; row < gridRows(form); ++row)
        if (hasWord(form, row))
            ++count;
    return count;
}

// Of a group of style buttons the chosen one is the raised one.
bool raised(const formkit::Form &form, const QString &name)
{
    auto *button = form.find<formkit::SpeedButton>(name);
    return button && !button->isFlat();
}

// Only index 1 means tiles. Any other index, including no choice at all, is treated as the letter
// game.
bool letterGame(const formkit::Form &form)
{
    return FieldIndex(form, QStringLiteral("TipoAforcado")) != 1;
}

// Every character of the words that the fill letters lack, appended in the
// order of the words; an empty set starts from A to Z.
QString completedFillLetters(const formkit::Form &form)
{
    // With the letters "ABC" and the word "CASA" only S is missing, so the result is "ABCS"; the
    // second A is found and not added again. The comparison respects case, so a small letter
    // counts as missing even when its capital is there. A blank inside a word is a character like
    // the others and is appended too.
    QString letters = FieldText(form, QStringLiteral("Recheo"));
    if (letters.trimmed().isEmpty())
        letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    for (int row = 1; row < gridRows(form); ++row) {
        if (!hasWord(form, row))
            continue;
        const QString word = cell(form, ColWord, row);
        // Walks whole code points, so a character beyond the basic plane is not split into two
        // surrogate halves that would each become a key. The cast only changes the type, as both
        // are 32-bit units.
        for (const uint code : word.toUcs4()) {
            const QString character =
                QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1);
            if (!letters.contains(character))
                letters += character;
        }
    }
    return letters;
}

// The form is const but the widgets it finds are not, so a writer that gets a const form can still
// change a field through this. A field that does not exist is passed over.
void setFieldText(const formkit::Form &form, const QString &name, const QString &text)
{
    if (auto *edit = form.find<QLineEdit>(name))
        edit->setText(text);
}

// Expects a bare number and adds the unit itself: "8" gives "border-radius: 8px;" and the same
// value in the two prefixed properties.
QString radiusLine(const QString &r)
{
    return QStringLiteral("-webkit-border-radius: %1px;-khtml-border-radius: %1px;border-radius: "
                          "%1px;")
        .arg(r);
}

// Decides whether space is kept for pictures. PageHeight and GameScriptLines both ask it, so the
// measured height and the space in the script agree.
bool anyPicture(const formkit::Form &form)
{
    for (int row = 1; row < gridRows(form); ++row)
        if (!cell(form, ColPicture, row).isEmpty())
            return true;
    return false;
}

// A picture in the page's media folder, shrunk to fit the box; a picture
// that cannot be read ends the generation.
void copyScaledPicture(const QString &path, int width, int height, const QString &mediaFolder,
                       const QString &name)
{
    // Scaling leaves its result in the program's Temp folder under a name of its own. The copy
    // then gets the name the page refers to.
    const QString scaled = shell::ScaleImageToTemp(path, width, height);
    shell::CopyFileReplacing(shell::ProgramFolder + QStringLiteral("Temp/") + scaled,
                             mediaFolder + name);
}

// Gives 0 for a field that is not on the form, so sizes built on it shrink instead of failing.
int spinValue(const formkit::Form &form, const QString &name)
{
    auto *spin = form.find<QSpinBox>(name);
    return spin ? spin->value() : 0;
}

// Copies the play-sound icon, then row by row the sounds and the picture. Sounds go over
// unchanged, while pictures are fitted to the size in anchoIma and altoIma. The files keep the
// names that the writers put into the page.
void copyItemMedia(const formkit::Form &form, const QString &mediaFolder)
{
    if (wordgames::AnyWordRowSound(form)) {
        CopySoundButtonPicture(form, mediaFolder, SoundIconFile(form));
    }
    for (int row = 1; row < gridRows(form); ++row) {
        for (const int column : {ColMp3, ColOgg}) {
            const QString path = cell(form, column, row);
            if (!path.isEmpty())
                shell::CopyFileReplacing(path, mediaFolder + shell::FileNamePart(path));
        }
        const QString picture = cell(form, ColPicture, row);
        if (!picture.isEmpty())
            copyScaledPicture(picture, spinValue(form, QStringLiteral("anchoIma")),
                              spinValue(form, QStringLiteral("altoIma")), mediaFolder,
                              shell::FileNamePart(picture));
        // The generation hands over the editor itself, whose progress display
        // advances with each row.
        auto &editor = const_cast<formkit::Form &>(form);
        // The bar runs from 28 at row 1 to 100 at row 10, so the factor 8 depends on there being
        // ten word rows. A form without both progress controls shows nothing.
        if (editor.find<QWidget>(QStringLiteral("Progreso")) &&
            editor.find<QWidget>(QStringLiteral("labelProgreso")))
            shell::ShowProgress(editor, 20 + 8 * row);
    }
}

// What would stop the generation half-way is refused before anything is
// written: unreadable pictures and a SCORM score that is no whole number.
void checkInputs(const formkit::Form &form)
{
    // The values returned in this function are dropped. The calls are made for the error they
    // raise on input that the later steps would stumble over.
    pagekit::ScormPassScore(form);
    for (int row = 1; row < gridRows(form); ++row)
        if (!cell(form, ColPicture, row).isEmpty())
            shell::LoadPicture(cell(form, ColPicture, row));
    // Follows the same condition as copyItemMedia: an icon chosen earlier does not matter while no
    // word has a sound. An empty field stands for the built-in icon and needs no check.
    if (wordgames::AnyWordRowSound(form) && !FieldText(form, QStringLiteral("botonSonsArquivo")).isEmpty())
        shell::LoadPicture(FieldText(form, QStringLiteral("botonSonsArquivo")));
}

// The height the page needs, from the layout its scripts give it: the
// statement, then the activity box (the tallest question, the picture's
// space, the word's cells and the keys, or the tiles) beside the scoreboard
// column. Texts are laid out by Qt in their fonts; a little over is harmless
// to a frame, a little under makes the pupil scroll.
int PageHeight(const formkit::Form &form)
{
    constexpr int pageWidth = 1280;
    constexpr int scoreboardColumn = 330; // #plexonTab: 320 high, 5 of padding
    constexpr int spare = 16;
    const int cellFont = spinValue(form, QStringLiteral("tamaTexto"));
    const int keyFont = spinValue(form, QStringLiteral("t_letra"));
    // Length is counted in code points after trimming, just as SettingsScriptLines counts the
    // word's cells.
    int longest = 0;
    for (int row = 1; row < gridRows(form); ++row)
        if (hasWord(form, row))
            longest = std::max(longest, int(cell(form, ColWord, row).trimmed().toUcs4().size()));
    // The box grows when the longest word does not fit. At cell size 36 a cell takes 57 pixels, so
    // 9 letters need 513 and the default width of 550 stays, while 12 letters need 684 and widen
    // the box.
    const int width = std::max(spinValue(form, QStringLiteral("anchoAct")), longest * (cellFont + 21));

    // Qt wants a single family here, so only the first name of the list is taken: "Verdana,
    // Geneva, sans-serif" gives "Verdana".
    QFont questionFont(FieldText(form, QStringLiteral("FontePista")).section(QLatin1Char(','), 0, 0).trimmed());
    // Qt does not accept a pixel size of 0 or less, which a missing field would give.
    questionFont.setPixelSize(std::max(1, spinValue(form, QStringLiteral("tamaPista"))));
    questionFont.setBold(FieldChecked(form, QStringLiteral("N_fontePista")));
    questionFont.setItalic(FieldChecked(form, QStringLiteral("I_fontePista")));
    const QFontMetrics metrics(questionFont);
    // Finds the tallest question once it is wrapped to the box less 10 pixels. The rectangle's
    // height of 100000 is only there so that it sets no limit. Questions of rows without a word
    // are not counted.
    int question = 0;
    for (int row = 1; row < gridRows(form); ++row) {
        const QString text = cell(form, ColQuestion, row);
        if (hasWord(form, row) && !text.trimmed().isEmpty())
            question = std::max(question, metrics.boundingRect(QRect(0, 0, width - 10, 100000),
                                                               Qt::TextWordWrap, text).height());
    }
    const bool pictures = anyPicture(form);
    const int pictureHeight = spinValue(form, QStringLiteral("altoIma"));

    int activity = 0;
    if (letterGame(form)) {
        // The keys wrap as afor_game.js lays them: a row ends where the next key would pass the width.
        const int keys = int((completedFillLetters(form).trimmed() + QLatin1Char(' ')).toUcs4().size());
        // The keys are counted from the trimmed letters plus one blank, the same text that
        // SettingsScriptLines writes as FILL_LETTERS. Both places have to treat the letters alike,
        // or the number of key rows comes out wrong.
        const int step = keyFont + 21;
        int left = 0;
        int row = 0;
        int lastRow = 0;
        // With key size 24 a step is 45. In a width of 550 a row ends after 12 keys, since 540 +
        // 45 would pass it, so 27 keys take rows 0 to 2. lastRow is kept apart from row because
        // row has already moved on when the last key exactly fills a line: 24 keys leave row at 2
        // but lastRow at 1.
        for (int key = 0; key < keys; ++key) {
            lastRow = row;
            left += step;
            if (left + step > width) {
                left = 0;
                ++row;
            }
        }
        // For cell size 36, key size 24, 27 keys in a width of 550 and no pictures this is the
        // question's height plus 50 + 45 + 72 + 135 = 302.
        activity = question + (pictures ? pictureHeight : 50) + cellFont + 9 + 2 * (keyFont + 12) +
                   lastRow * step + step;
    } else {
        // The tiles stand in one row under the question and the picture, in a list with its margins.
        activity = question + (pictures ? pictureHeight : 0) + cellFont + 14 + 32;
    }
    const int author = pagekit::HasAuthorLine(form) ? 30 : 0;
    // The activity and the scoreboard stand side by side, so only the taller one counts, while the
    // statement, author line and spare are added. An activity of 302 therefore takes up 330.
    return pagekit::StatementBlockHeight(form, pageWidth) + std::max(activity, scoreboardColumn) + author + spare;
}

} // namespace

// Gives the icon's file name in the media folder, or an empty text when no word has a sound.
// copyItemMedia stores the file under this name and GameScriptLines builds its address from it, so
// both have to ask here instead of working the name out themselves.
QString SoundIconFile(const formkit::Form &form)
{
    if (!wordgames::AnyWordRowSound(form))
        return {};
    const QString picture = FieldText(form, QStringLiteral("botonSonsArquivo"));
    // If the icon is bell.png and a word's picture or sound is called bell.png too, the loop below
    // gives icon_bell.png. Without the prefix one file would overwrite the other.
    const QString name =
        picture.isEmpty() ? QStringLiteral("sound.png") : shell::FileNamePart(picture);
    // The icon is shrunk to its own size, so it must not share its name with
    // a word's picture or sound in the media folder.
    for (int row = 1; row < gridRows(form); ++row)
        for (const int column : {ColPicture, ColMp3, ColOgg})
            if (shell::FileNamePart(cell(form, column, row)) == name)
                return QStringLiteral("icon_") + name;
    return name;
}

// Describes the hangman to pagekit: names, traits, the fonts it uses and the functions to call.
// The lambdas capture nothing and read the form they are given, so a type can be built anew for
// each use.
pagekit::PageType HangmanType()
{
    pagekit::PageType type;
    type.stem = QStringLiteral("Afor");
    type.marker = Marker;
    // Only the tiles game checks with a button; the letters or tiles take the
    // page's colours; the drawing keeps running after a SCORM report.
    type.traits.checkButton = [](const formkit::Form &form) {
        return FieldIndex(form, QStringLiteral("TipoAforcado")) == 1;
    };
    type.traits.paintOkOnStart = false;
    type.traits.pageHeight = PageHeight;
    type.traits.colourExtra = [](const formkit::Form &form) {
        // Unlike letterGame, this looks for exactly 0 or 1. Any other index adds no colour rule.
        const int gameMode = FieldIndex(form, QStringLiteral("TipoAforcado"));
        if (gameMode != 0 && gameMode != 1)
            return QString();
        return QStringLiteral("\n  $('%1').css({'background-color': colorButton, 'color': "
                              "colorBack});")
            .arg(gameMode == 0 ? QStringLiteral(".bLetter") : QStringLiteral(".bGame"));
    };
    // The statement font travels in its hidden copy, which GeneratePages
    // brings up to date first.
    type.fontFields = {QStringLiteral("FontePista"), QStringLiteral("FonteActividade"),
                       QStringLiteral("FonteMensaxes"), QStringLiteral("chivataFontEnunciado")};
    type.checkInputs = checkInputs;
    type.copyItemMedia = copyItemMedia;
    // The writers go in as page, style sheet, settings, game script. The page writer trims the
    // fill letters and the settings writer completes them, so these two work on the same field.
    pagekit::SetLineWriters(type, QStringLiteral("plexonAfor"),
                            {PageHtmlLines, PageCssLines, SettingsScriptLines, GameScriptLines});
    return type;
}

// Returns false without generating anything when no row has a word; otherwise the result is that
// of the shared generator. Rows holding only blanks do not count as words.
bool GeneratePages(formkit::Form &form, shell::PublishMode mode)
{
    if (wordCount(form) == 0) {
        // A page without words would report success at once.
        pagekit::RefuseEmptyField(form, QStringLiteral("PanelPalabras"));
        return false;
    }
    shell::StoreStatementFont(form);
    return pagekit::GeneratePages(form, HangmanType(), mode);
}

QStringList PageHtmlLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString &page = context.pageName;
    // Blanks around the fill letters are removed in the form's field itself, so the editor shows
    // the trimmed text afterwards.
    setFieldText(form, QStringLiteral("Recheo"),
                 FieldText(form, QStringLiteral("Recheo")).trimmed());

    // Each row's audio id is "audio" followed by the encoded row number. SettingsScriptLines
    // writes the same encoded number into its list of sounds, and the two have to stay alike for a
    // word to find its sound.
    QStringList sounds = pagekit::StatementAndMessageSounds(form, page);
    for (int row = 1; row < gridRows(form); ++row)
        sounds += pagekit::AudioElement(
            page, QStringLiteral("audio") + shell::EncodeBase64Text(QString::number(row)),
            {{cell(form, ColMp3, row), QStringLiteral("audio/mp3")},
             {cell(form, ColOgg, row), QStringLiteral("audio/ogg")}});

    // The sorting area and the OK button belong to the tile game only. In the letter game both are
    // passed as empty texts, which leaves their lines out.
    const bool tiles = !letterGame(form);
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("aforcado_page.htm"),
        pagekit::PageBodyFields(
            context, {.stem = QStringLiteral("Afor"), .marker = Marker}, sounds,
            {{"SORT_AREA",
              LineIf(tiles ? QStringLiteral("<div id=\"plexonActSort\"></div>") : QString())},
             {"SCOREBOARD", LineIf(pagekit::ScoreboardCanvas(form, QStringLiteral("  ")))},
             {"OK_BUTTON", LineIf(tiles ? QStringLiteral("  <div id=\"buttonOk\"><canvas "
                                                         "id=\"buttonOkCanvas\" width=\"70\" "
                                                         "height=\"70\"></canvas></div>")
                                        : QString())}})));
}

// Fills the smaller style templates first and sets their text into plexonAfor.css. Parts that do
// not apply, such as the OK button in the letter game, go in as empty text.
QStringList PageCssLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString r = CornerRadius(form);
    const bool shadowed = FieldChecked(form, QStringLiteral("SombraIma"));
    const QString keySize = QString::number(spinValue(form, QStringLiteral("t_letra")));
    // The box is 12 pixels larger than the letter: size 24 gives 36. PageHeight reckons with the
    // same 12, so a change here needs one there.
    const QString keyBox = QString::number(spinValue(form, QStringLiteral("t_letra")) + 12);
    const QString question = FieldText(form, QStringLiteral("FontePista"));
    const QString cellShadow = LineIf(shadowed ? pagekit::InsetBoxShadow : QString());
    // Values that both games' templates use. The letter game copies them and adds the size of its
    // keys.
    const QHash<QString, QString> cells = {
        {"R", r},
        {"CELL_SIZE", QString::number(spinValue(form, QStringLiteral("tamaTexto")))},
        {"CELL_BOX", QString::number(spinValue(form, QStringLiteral("tamaTexto")) + 12)},
        {"CELL_SHADOW", cellShadow}};
    QString gameRules;
    if (letterGame(form)) {
        QHash<QString, QString> values = cells;
        values.insert(QStringLiteral("KEY_SIZE"), keySize);
        values.insert(QStringLiteral("KEY_BOX"), keyBox);
        gameRules = pagekit::FillTemplate(asset("afor_letters.css"), values);
    } else {
        gameRules = pagekit::FillTemplate(asset("afor_tiles.css"), cells);
    }
    // Stays empty when neither bold nor italic is chosen; with both, the two declarations follow
    // each other on one line.
    QString questionStyle;
    if (FieldChecked(form, QStringLiteral("N_fontePista")))
        questionStyle += QStringLiteral("font-weight:bolder;");
    if (FieldChecked(form, QStringLiteral("I_fontePista")))
        questionStyle += QStringLiteral("font-style:italic;");
    // A height of 0 leaves the scoreboard rule out altogether.
    const int scoreboard = pagekit::ScoreboardHeight(form);

    // The names fontEnun, fontPista, fontActi and fontMens link each chosen font to the places
    // that use it. SettingsScriptLines repeats three of them for the scripts, so a name has to be
    // changed in both functions.
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonAfor.css"),
        {{"CSS_OPENING",
          pagekit::PageCssOpening(
              form,
              {{StatementFont(form), QStringLiteral("fontEnun")},
               {question, QStringLiteral("fontPista")},
               {FieldText(form, QStringLiteral("FonteActividade")), QStringLiteral("fontActi")},
               {FieldText(form, QStringLiteral("FonteMensaxes")), QStringLiteral("fontMens")}},
              r, StatementSize(form, QString()))},
         {"OK_BUTTON_RULE", letterGame(form)
                                ? QString()
                                : pagekit::FillTemplate(asset("afor_ok_button.css"), {{"R", r}})},
         {"SCOREBOARD_RULE",
          scoreboard ? pagekit::FillTemplate(asset("afor_scoreboard.css"),
                                             {{"R", r}, {"HEIGHT", QString::number(scoreboard)}})
                     : QString()},
         {"ACTIVITY_BORDER",
          LineIf(FieldChecked(form, QStringLiteral("haiBorde"))
                     ? QStringLiteral("border-style: solid; border-width: 1px;") + radiusLine(r)
                     : QString())},
         {"ACTIVITY_SHADOW",
          LineIf(pagekit::AreaShadow(form))},
         {"KEY_SIZE", keySize},
         {"KEY_BOX", keyBox},
         {"R", r},
         {"KEY_BACKGROUND", ButtonColor(form, QStringLiteral("botonMostra"))},
         {"KEY_COLOR", ButtonColor(form, QStringLiteral("FondoMostra"))},
         {"KEY_SHADOW", LineIf(shadowed ? pagekit::BoxShadow : QString())},
         {"GAME_RULES", pagekit::TextLines(gameRules).join(QLatin1Char('\n'))},
         {"QUESTION_FONT", FontFamily(question, QStringLiteral("fontPista"))},
         {"QUESTION_SIZE", QString::number(spinValue(form, QStringLiteral("tamaPista")))},
         {"QUESTION_COLOR", ButtonColor(form, QStringLiteral("corFontePista"))},
         {"QUESTION_STYLE", questionStyle},
         {"CSS_CLOSING", pagekit::PageCssClosing(form)}}));
}

// Writes the settings the game script reads: scoring, colours, messages, link targets and the
// lists of words. As a side effect it stores the completed fill letters in the form.
QStringList SettingsScriptLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    // Puts the field into the script as it stands, without quotes, which suits numbers. Free text
    // goes through quoted below.
    auto text = [&form](const char *name) { return FieldText(form, QString::fromLatin1(name)); };
    auto quoted = [&form](const char *name) {
        return Quoted(FieldText(form, QString::fromLatin1(name)));
    };
    // A list without a choice has a negative index; it is written as 0, the first entry.
    auto index = [&form](const char *name) {
        return QString::number(std::max(0, FieldIndex(form, QString::fromLatin1(name))));
    };
    // Index 1 opens in the same window and 2 in the parent frame. Any other index, a missing
    // choice included, opens a new window.
    auto target = [&form](const char *combo) {
        const int index = FieldIndex(form, QString::fromLatin1(combo));
        return index == 1   ? QStringLiteral("_self")
               : index == 2 ? QStringLiteral("_parent")
                            : QStringLiteral("_blank");
    };
    const int words = wordCount(form);
    const int points = spinValue(form, QStringLiteral("acertosPuntos"));

    // Six lists that run side by side, one entry for each word row, so the same position in each
    // belongs to the same word. Rows without a word still add entries: with three words the lists
    // have ten places while WORD_COUNT is 3. Leaving a row out of one list would shift its later
    // entries against the others.
    QStringList entries[6]; // words, pictures, questions, lengths, alternative texts, sounds
    for (int row = 1; row < gridRows(form); ++row) {
        const QString word = cell(form, ColWord, row);
        const bool used = hasWord(form, row);
        entries[0] << (used ? Quoted(shell::EncodeBase64Text(word)) : QStringLiteral("\"\""));
        entries[1] << Quoted(pagekit::MediaName(cell(form, ColPicture, row)));
        entries[2] << Quoted(cell(form, ColQuestion, row));
        // Counts code points, so a character made of two UTF-16 units takes one cell. Blanks
        // inside the word count as well: "BO DIA" gives 6.
        entries[3] << (used ? QString::number(word.trimmed().toUcs4().size())
                            : QStringLiteral("\"\""));
        entries[4] << (used ? Quoted(altText(form, row).trimmed()) : QStringLiteral("\"\""));
        // One of the two formats is enough for the row to have a sound.
        const bool sound = !cell(form, ColMp3, row).isEmpty() || !cell(form, ColOgg, row).isEmpty();
        entries[5] << (sound ? Quoted(shell::EncodeBase64Text(QString::number(row)))
                             : QStringLiteral("\"\""));
    }
    auto list = [&entries](int which) { return entries[which].join(QLatin1Char(',')); };
    // Each word found scores its points.
    pagekit::SettingsHeader scoring;
    // Has to be set before ScoreMax reads the header further down.
    scoring.successesMax = words;

    // The completed letters are worked out once, written back so that the editor shows the keys
    // the page will have, and used for FILL_LETTERS. There they are trimmed and end in exactly one
    // blank, as PageHeight assumes.
    const QString fill = completedFillLetters(form);
    setFieldText(form, QStringLiteral("Recheo"), fill);
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonAforCFG.js"),
        {{"CREDIT", shell::CreditLine},
         {"TIME", text("tempoInicial")},
         {"BONUS", text("tempoBonificacion")},
         {"WORD_COUNT", QString::number(words)},
         {"MAX_ATTEMPTS", text("MaxIntentos")},
         {"SCORE_MAX", QString::number(pagekit::ScoreMax(form, scoring))},
         {"POINTS", QString::number(points)},
         {"PENALTY", text("quitaPun")},
         {"TIMING", pagekit::TimingSettings(form)},
         {"COLOR_BACK", ButtonColor(form, QStringLiteral("FondoMostra"))},
         {"COLOR_BUTTON", ButtonColor(form, QStringLiteral("botonMostra"))},
         {"COLOR_TEXT", ButtonColor(form, QStringLiteral("FonteMostra"))},
         {"COLOR_SELECTION", ButtonColor(form, QStringLiteral("SeleccionMostra"))},
         {"SCO_OK", index("FacerSiFeita")},
         {"SCO_WRONG", index("FacerSiErro")},
         {"SCO_OK_DO", index("SCORMBen_ptos")},
         {"SCO_WRONG_DO", index("SCORMMal_ptos")},
         {"SCO_MESSAGE", quoted("scoMensaxe")},
         {"SCO_POINTS", QString::number(pagekit::ScormPassScore(form))},
         {"FONT_MESSAGES", Quoted(FontFamily(text("FonteMensaxes"), QStringLiteral("fontMens")))},
         {"FONT_ACTIVITY", Quoted(FontFamily(text("FonteActividade"), QStringLiteral("fontActi")))},
         {"FONT_STATEMENT", Quoted(FontFamily(StatementFont(form), QStringLiteral("fontEnun")))},
         {"MESSAGE_SECONDS", text("TempoMensaxe")},
         {"MESSAGE_OK", quoted("MensaxeFelicitacion")},
         {"MESSAGE_TIME", quoted("MensaxeTempo")},
         {"MESSAGE_ERROR", quoted("MErro_1")},
         {"MESSAGE_ATTEMPTS", quoted("MensaxeIntentos")},
         {"URL_OK", quoted("URLFelicitacion")},
         {"URL_TIME", quoted("URLTempo")},
         {"URL_ERROR", quoted("URLErro")},
         {"URL_ATTEMPTS", quoted("URLIntentos")},
         {"TARGET_OK", target("ComboFelicitacion")},
         {"TARGET_TIME", target("ComboTempo")},
         {"TARGET_ATTEMPTS", target("ComboIntentos")},
         {"TARGET_ERROR", target("ComboErro")},
         {"BORDER_OK", PenColor(form, QStringLiteral("bordeFeli"))},
         {"BORDER_TIME", PenColor(form, QStringLiteral("bordeTempo"))},
         {"BORDER_ERROR", PenColor(form, QStringLiteral("bordeErro"))},
         {"BORDER_ATTEMPTS", PenColor(form, QStringLiteral("bordeIntentos"))},
         {"WORDS_GAME", shell::EncodeBase64Text(context.pageName)},
         {"WORDS", list(0)},
         {"PICTURES", list(1)},
         {"QUESTIONS", list(2)},
         {"LENGTHS", list(3)},
         {"ALTS", list(4)},
         {"SOUNDS", list(5)},
         {"FILL_LETTERS", Quoted(fill.trimmed() + QLatin1Char(' '))},
         {"ACTIVITY_WIDTH", QString::number(spinValue(form, QStringLiteral("anchoAct")))},
         {"MEDIA_FOLDER", Quoted(pagekit::MediaFolderAddress(context.pageName))},
         {"NEXT_CAPTION", quoted("TextoSeguinte")}}));
}

// Joins the game script from its parts: the common part with its values filled in, then the code
// of the chosen game, the next button and, where needed, the sortable keys and the sending of
// results to Moodle.
QStringList GameScriptLines(const PageContext &context, const QString &packagePath)
{
    const formkit::Form &form = context.form;
    const bool letters = letterGame(form);
    // Stays "none" when neither gradient button is raised, so the button for no gradient needs no
    // test of its own. Radial is asked first and wins if both were raised.
    QString colouring = QStringLiteral("none");
    if (raised(form, QStringLiteral("Ima_degradadoRadial")))
        colouring = QStringLiteral("radial");
    else if (raised(form, QStringLiteral("Ima_degradadoLineal")))
        colouring = QStringLiteral("linear");
    const QString icon = SoundIconFile(form);
    // Kept because the sound on entering depends on it: the check box alone does nothing when the
    // statement has no sound.
    const bool sound = pagekit::HasStatementSound(form);

    QStringList lines{QStringLiteral("//") + shell::CreditLine};
    // PICTURE_SPACE is altoIma when some row has a picture and 50 otherwise. PageHeight adds the
    // same two values for the letter game, so they have to be changed together. SOUND_ICON stays
    // an empty text when no word has a sound.
    lines += pagekit::TextLines(pagekit::FillTemplate(
        QStringLiteral(":/aforcado/afor_game.js"),
        {{"GAME_MODE", letters ? QStringLiteral("1") : QStringLiteral("2")},
         {"CELL_FONT", QString::number(spinValue(form, QStringLiteral("tamaTexto")))},
         {"KEY_FONT", QString::number(spinValue(form, QStringLiteral("t_letra")))},
         {"PICTURE_SPACE",
          QString::number(anyPicture(form) ? spinValue(form, QStringLiteral("altoIma")) : 50)},
         {"NEXT_FONT", QString::number(spinValue(form, QStringLiteral("tamaFontBoton")))},
         {"NEXT_BUTTON", BoolText(FieldChecked(form, QStringLiteral("BotonSeg")))},
         {"COLOURING", colouring},
         {"START_BUTTON", BoolText(FieldChecked(form, QStringLiteral("EComenzar")))},
         {"STATEMENT_SOUND", BoolText(sound)},
         {"ENTER_SOUND", BoolText(sound && FieldChecked(form, QStringLiteral("audioEnter")))},
         {"SOUND_ICON", icon.isEmpty()
                            ? QString()
                            : pagekit::ScriptString(pagekit::MediaAddress(context.pageName, icon))},
         {"MOODLE", BoolText(context.mode == shell::PublishMode::Moodle)}}));
    lines += pagekit::TextLines(
        pagekit::AssetText(letters ? QStringLiteral(":/aforcado/afor_letters.js")
                                   : QStringLiteral(":/aforcado/afor_tiles.js")));
    lines += pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/pagekit/next_button.js")));
    // Only the tile game has pieces to put in order, so the letter game goes without this script.
    if (!letters)
        lines +=
            pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/pagekit/sortable_keys.js")));
    // Added only when publishing for Moodle, the same condition that sets the MOODLE value above.
    // The package is named by its file name alone, without the folder on the author's computer.
    if (context.mode == shell::PublishMode::Moodle)
        lines += pagekit::TextLines(pagekit::FillTemplate(
            QStringLiteral(":/pagekit/moodle_send.js"),
            {{"PACKAGE_NAME", pagekit::ScriptString(shell::FileNamePart(packagePath))},
             {"MOODLE_ID", pagekit::ScriptString(context.moodleActivityId)}}));
    return lines;
}

} // namespace activities::aforcado
