/*
 * Turns the editor's form into a published page: its HTML, its style sheet, its two scripts and
 * the media files beside them. PageType bundles the input check, the media copying and the four
 * line writers, and GeneratePages hands that bundle to the shared flow in pagekit. The parts pass
 * no data to one another; they read the form again and agree because they go through the same
 * helpers, above all wordRows for the order of the words and SoundIconFile for the name of the
 * play-sound picture. The form is otherwise only read here, but SettingsScriptLines may fill in an
 * empty filler alphabet.
 */
#include "construpal_page.h"

#include "activities/common/activity_controls.h"
#include "activities/common/sound_button.h"
#include "activities/wordgames/common/word_game_pages.h"
#include "construpal_editor.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "pagekit/publish_target.h"
#include "pagekit/settings_header.h"
#include "shell/editor_form.h"
#include "shell/escaping.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/product.h"

#include <QLineEdit>
#include <algorithm>

namespace activities::construpal {

namespace {

using pagekit::BoolText;
using pagekit::ButtonColor;
using pagekit::FieldChecked;
using pagekit::FieldIndex;
using pagekit::FieldText;
using pagekit::FontFamily;
using pagekit::LineIf;
using pagekit::PageContext;
using pagekit::Quoted;
using pagekit::SpinValue;

// Goes into the page through PageHtmlLines and into the descriptor through PageType. The type's
// registration repeats the same text in its pageMarkers, so the two must be changed together.
const QString Marker = QStringLiteral("<!--PlexonConstruPal-->");

QString asset(const char *name)
{
    return QStringLiteral(":/construpal/") + QLatin1String(name);
}

const formkit::StringGrid *wordGrid(const formkit::Form &form)
{
    return form.find<formkit::StringGrid>(QStringLiteral("PanelPalabras"));
}

// Without a grid this gives an empty text, the same as for a blank cell, so callers need no check
// of their own.
QString cell(const formkit::Form &form, int column, int row)
{
    const formkit::StringGrid *grid = wordGrid(form);
    return grid ? grid->cell(column, row) : QString();
}

// The count includes the heading row. A missing grid gives 0, which keeps the loops that start at
// row 1 from running at all.
int gridRows(const formkit::Form &form)
{
    const formkit::StringGrid *grid = wordGrid(form);
    return grid ? grid->rowCount() : 0;
}

// A word of blanks only could never be built, so it does not count.
bool hasWord(const formkit::Form &form, int row)
{
    return !cell(form, ColWord, row).trimmed().isEmpty();
}

// Gives grid row numbers, not word numbers: with words in rows 1 and 3 only, the result is {1, 3}.
// A row's place in this list is the word's index in the page, so audio elements and script arrays
// have to be built by walking this list and not the grid.
QList<int> wordRows(const formkit::Form &form)
{
    QList<int> rows;
    // Row 0 holds the headings and is no word.
    for (int row = 1; row < gridRows(form); ++row)
        if (hasWord(form, row))
            rows << row;
    return rows;
}

// Only index 1 is the definition game; any other index counts as free building.
bool definitionGame(const formkit::Form &form)
{
    return FieldIndex(form, QStringLiteral("TipoXogo")) == 1;
}

// A picture in a row that has no word does not count, because such a row is not published.
bool anyPicture(const formkit::Form &form)
{
    for (const int row : wordRows(form))
        if (!cell(form, ColPicture, row).isEmpty())
            return true;
    return false;
}

bool foundList(const formkit::Form &form)
{
    return FieldChecked(form, QStringLiteral("Acertos"));
}

// The third choice of what happens when time runs out counts only while the time limit itself is
// switched on.
bool solutionOnTimeOut(const formkit::Form &form)
{
    return FieldChecked(form, QStringLiteral("PanelTempo")) &&
           FieldIndex(form, QStringLiteral("PanelOpcionTempo")) == 2;
}

// The shadow a group of three shadow buttons chooses: none, inset or outset.
QString shadowOf(const formkit::Form &form, const char *none, const char *inset)
{
    // The "none" button is asked first and outset is the fallback, so a group with no button down
    // still gets the outset shadow.
    if (pagekit::ButtonDown(form, none))
        return {};
    if (pagekit::ButtonDown(form, inset))
        return pagekit::InsetBoxShadow;
    return pagekit::BoxShadow;
}

// A picture in the page's media folder, shrunk to fit the box.
void copyScaledPicture(const QString &path, int width, int height, const QString &mediaFolder,
                       const QString &name)
{
    // The scaled copy is addressed by its name inside the program's Temp folder, and is then
    // copied to the media folder under the name the caller chose.
    const QString scaled = shell::ScaleImageToTemp(path, width, height);
    shell::CopyFileReplacing(shell::ProgramFolder + QStringLiteral("Temp/") + scaled,
                             mediaFolder + name);
}

// Takes only the rows that hold a word, as the settings script does. File names are added straight
// on to mediaFolder, so it has to end with its separator.
void copyItemMedia(const formkit::Form &form, const QString &mediaFolder)
{
    for (const int row : wordRows(form)) {
        const QString picture = cell(form, ColPicture, row);
        if (!picture.isEmpty()) {
            // Both copies drop the source folder and keep the file name; the enlarged one differs
            // by the prefix "b_". For example, cat.png is published as cat.png in the anchoIma by
            // altoIma box and as b_cat.png in the b_anchoIma by b_altoIma box. SoundIconFile
            // reckons with this prefix, so a change here needs one there.
            const QString name = shell::FileNamePart(picture);
            copyScaledPicture(picture, SpinValue(form, "anchoIma"), SpinValue(form, "altoIma"),
                              mediaFolder, name);
            copyScaledPicture(picture, SpinValue(form, "b_anchoIma"), SpinValue(form, "b_altoIma"),
                              mediaFolder, QStringLiteral("b_") + name);
        }
        for (const int column : {ColMp3, ColOgg}) {
            const QString path = cell(form, column, row);
            if (!path.isEmpty())
                shell::CopyFileReplacing(path, mediaFolder + shell::FileNamePart(path));
        }
    }
    // An empty name means that no word has a sound, and then no button picture is copied.
    if (const QString icon = SoundIconFile(form); !icon.isEmpty())
        CopySoundButtonPicture(form, mediaFolder, icon);
}

// What would stop the generation half-way is refused before anything is
// written: unreadable pictures and a SCORM score that is no whole number.
void checkInputs(const formkit::Form &form)
{
    // The score itself is dropped; the call is made for the error it raises on a bad value. The
    // pictures below are loaded for the same reason and their contents are dropped too.
    pagekit::ScormPassScore(form);
    for (const int row : wordRows(form))
        if (!cell(form, ColPicture, row).isEmpty())
            shell::LoadPicture(cell(form, ColPicture, row));
    // The chosen button picture matters only if a word has a sound. Without one it is not copied,
    // so an unreadable file there must not block the publishing.
    if (activities::wordgames::AnyWordRowSound(form)
        && !FieldText(form, QStringLiteral("botonSonsArquivo")).isEmpty())
        shell::LoadPicture(FieldText(form, QStringLiteral("botonSonsArquivo")));
}

} // namespace

// Used both by copyItemMedia, to name the file, and by GameScriptLines, to refer to it. The result
// must therefore depend on nothing but the form, or the script would ask for a file that was not
// copied.
QString SoundIconFile(const formkit::Form &form)
{
    // Decided from the words' sounds, not from the group being on screen.
    bool sound = false;
    for (const int row : wordRows(form))
        sound = sound || !cell(form, ColMp3, row).isEmpty() || !cell(form, ColOgg, row).isEmpty();
    if (!sound)
        return {};
    const QString picture = FieldText(form, QStringLiteral("botonSonsArquivo"));
    const QString name =
        picture.isEmpty() ? QStringLiteral("sound.png") : shell::FileNamePart(picture);
    // The icon is shrunk to its own size, so it must not share its name with
    // a word's picture (or its enlarged copy) or sound in the media folder.
    for (int row = 1; row < gridRows(form); ++row)
        for (const int column : {ColPicture, ColMp3, ColOgg}) {
            // Rows without a word are compared as well, which at worst adds a prefix that was not
            // needed. With the button picture bell.png and a word picture bell.png the result is
            // icon_bell.png; a button picture b_cat.png beside a word picture cat.png becomes
            // icon_b_cat.png, since b_cat.png is the name of that word's enlarged copy.
            const QString other = shell::FileNamePart(cell(form, column, row));
            if (other == name || (column == ColPicture && QStringLiteral("b_") + other == name))
                return QStringLiteral("icon_") + name;
        }
    return name;
}

pagekit::PageType PageType()
{
    pagekit::PageType type;
    type.stem = QStringLiteral("ConstruPal");
    type.marker = Marker;
    type.traits.okKeyChecks = true;
    type.traits.successesCaption = QStringLiteral("Preguntas");
    type.traits.scormSuccessesLabel = QStringLiteral("Preguntas");
    // The wrong answer's tiles stay in the answer row after the error message.
    type.traits.backActRedraws = false;
    type.fontFields = {QStringLiteral("FonteActividade"), QStringLiteral("FonteAcertos"),
                       QStringLiteral("FontePreguntas"), QStringLiteral("FonteMensaxes"),
                       QStringLiteral("chivataFontEnunciado")};
    // The same control that GeneratePages names when it refuses an activity without words;
    // hasContent applies the same test.
    type.contentField = QStringLiteral("PanelPalabras");
    type.hasContent = [](const formkit::Form &form) { return !wordRows(form).isEmpty(); };
    type.checkInputs = checkInputs;
    type.copyItemMedia = copyItemMedia;
    type.mediaStep = pagekit::MediaStep::AfterLibraries;
    // The writers are told apart by their position: page, style sheet, settings, game. The last
    // one has a signature of its own, as it also takes the package path.
    pagekit::SetLineWriters(type, QStringLiteral("plexonConstruPal"),
                            {PageHtmlLines, PageCssLines, SettingsScriptLines, GameScriptLines});
    return type;
}

// Returns false once the refusal has been shown, and otherwise whatever the shared flow returns.
bool GeneratePages(formkit::Form &form, shell::PublishMode mode)
{
    if (wordRows(form).isEmpty()) {
        // A page without words would report success at once.
        pagekit::RefuseInput(form, shell::UiText(QStringLiteral("SenContido")),
                             QStringLiteral("PanelPalabras"));
        return false;
    }
    // Done before the shared flow starts, because PageCssLines and SettingsScriptLines ask for the
    // statement font while it runs.
    shell::StoreStatementFont(form);
    return pagekit::GeneratePages(form, PageType(), mode);
}

QStringList PageHtmlLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString &page = context.pageName;
    QStringList sounds = pagekit::StatementAndMessageSounds(form, page);
    // The game plays word k (from 0) as "audio" + (k + 1): the words' rows,
    // counted without the rows that hold no word.
    int number = 0;
    // The number goes up for each word, with or without a sound, which keeps it in step with the
    // settings arrays. With words in rows 1 and 3, row 3 becomes audio2 and its entries in the
    // arrays have index 1.
    for (const int row : wordRows(form))
        sounds += pagekit::AudioElement(page, QStringLiteral("audio%1").arg(++number),
                                        {{cell(form, ColMp3, row), QStringLiteral("audio/mp3")},
                                         {cell(form, ColOgg, row), QStringLiteral("audio/ogg")}});
    const bool found = foundList(form);
    // Index 1 puts the list of found words below the playing area and any other index above it.
    // The two template fields exclude each other, so the id words_div is not written twice by
    // them.
    const int position = FieldIndex(form, QStringLiteral("PosicionAcertos"));
    const QString wordsDiv = QStringLiteral("<div id=\"words_div\"></div>");
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("construpal_page.htm"),
        pagekit::PageBodyFields(
            context, {.stem = QStringLiteral("ConstruPal"), .marker = Marker}, sounds,
            {{"HELP", LineIf(definitionGame(form) ? QStringLiteral("<div id=\"help_div\"></div>")
                                                  : QString())},
             {"WORDS_ABOVE", LineIf(found && position != 1 ? wordsDiv : QString())},
             {"SCOREBOARD", LineIf(pagekit::ScoreboardCanvas(form, QStringLiteral("  ")))},
             {"WORDS_BELOW", LineIf(found && position == 1 ? wordsDiv : QString())}})));
}

// The order is the opening with the fonts, the fixed areas, the boxes that only some options need,
// and the shared closing. The font names given to the opening, such as fontActi, are the ones the
// later rules use through FontFamily, so they have to match.
QStringList PageCssLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString r = pagekit::CornerRadiusOf(form);
    const QString activityFont = FieldText(form, QStringLiteral("FonteActividade"));
    const QString foundFont = FieldText(form, QStringLiteral("FonteAcertos"));
    const QString definitionFont = FieldText(form, QStringLiteral("FontePreguntas"));
    QStringList rules = pagekit::TextLines(pagekit::PageCssOpening(
        form,
        {{pagekit::StatementFont(form), QStringLiteral("fontEnun")},
         {activityFont, QStringLiteral("fontActi")},
         {foundFont, QStringLiteral("fontAcertos")},
         {definitionFont, QStringLiteral("fontPreguntas")},
         {FieldText(form, QStringLiteral("FonteMensaxes")), QStringLiteral("fontMens")}},
        r, pagekit::StatementSize(form)));
    rules << QStringLiteral("#buttonOk{ position: absolute; height: 70px; width: 70px; bottom: 0px; "
                            "cursor: pointer;border-style: solid; border-width: 1px;") +
                 pagekit::BorderRadii(r) + pagekit::BoxShadow + QLatin1Char('}');
    // An empty rule means there is no scoreboard to style, and no blank line is added for it.
    if (const QString rule = pagekit::ScoreboardRule(form, r); !rule.isEmpty())
        rules << rule;
    // The tile's box grows with its letter: a tamaTexto of 40 gives a font size of 40px, a height
    // of 45px and a width of 50px.
    const int t = SpinValue(form, "tamaTexto");
    // The literal for plexonAct leaves its brace open so that the optional border and the area's
    // shadow can be added inside the rule; the single closing brace after them ends it. In the
    // tile rule, the call with two texts fills the next two markers, style and colour, so the
    // order of the arg calls has to follow the marker numbers.
    rules << QStringLiteral("#plexonActCanvas{z-index: 0; position: absolute; visibility: hidden; "
                            "top: 0px; left: 5px;}")
          << QStringLiteral("#plexonAct{font-family: %1; position: relative; margin-right: 10px; "
                            "padding: 5px; float: left; width: %2px; height: %3px;")
                     .arg(FontFamily(activityFont, QStringLiteral("fontActi")))
                     .arg(SpinValue(form, "anchoAct"))
                     .arg(SpinValue(form, "altoAct")) +
                 (FieldChecked(form, QStringLiteral("haiBorde"))
                      ? QStringLiteral("border-style: solid; border-width: 1px;") +
                            pagekit::BorderRadii(r)
                      : QString()) +
                 (pagekit::AreaShadow(form)) +
                 QLatin1Char('}')
          << QStringLiteral("#plexonTab{width: 70px; height: 320px; position: relative; "
                            "visibility: visible; padding: 5px; float: left;}")
          << QStringLiteral(".bg, .bg_sol{font-family: %1; float: left; display: table-cell; "
                            "font-size: %2px; height: %3px; width: %4px; text-align: center; "
                            "cursor: pointer; border-width: %5px; border-style: %6; border-color: "
                            "%7; margin-left: 2px; margin-top: 2px; border-radius: %8px;%9}")
                 .arg(FontFamily(activityFont, QStringLiteral("fontActi")))
                 .arg(t)
                 .arg(t + 5)
                 .arg(t + 10)
                 .arg(SpinValue(form, "anchoLinea"))
                 .arg(FieldText(form, QStringLiteral("borderSele")),
                      ButtonColor(form, QStringLiteral("colorBorde")))
                 .arg(SpinValue(form, "redondeado"))
                 .arg(FieldChecked(form, QStringLiteral("SombraIma")) ? pagekit::BoxShadow
                                                                      : QString())
          << QStringLiteral("#contentdiv{float: left; margin-bottom: 2px;}");
    // The list of found words, also the place of the solution shown at a time-out.
    if (foundList(form) || solutionOnTimeOut(form))
        rules << QStringLiteral("#words_div{font-family: %1; font-size: %2px; color: %3; padding: "
                                "5px; width: %4px !important; border-width: %5px; border-style: "
                                "%6; border-color: %7; border-radius: %8px;%9%10%11}")
                     .arg(FontFamily(foundFont, QStringLiteral("fontAcertos")))
                     .arg(SpinValue(form, "tamaAcertos"))
                     .arg(ButtonColor(form, QStringLiteral("colorAcertos")))
                     .arg(SpinValue(form, "anchoAct"))
                     .arg(SpinValue(form, "anchoLineaAcertos"))
                     .arg(FieldText(form, QStringLiteral("borderSeleAcertos")),
                          ButtonColor(form, QStringLiteral("colorBordeAcertos")))
                     .arg(SpinValue(form, "redondeadoAcertos"))
                     .arg(FieldIndex(form, QStringLiteral("PosicionAcertos")) == 1
                              ? QStringLiteral(" float: left; clear: left;")
                              : QString(),
                          shadowOf(form, "sombra01", "sombraIn1"),
                          FieldChecked(form, QStringLiteral("SombraAcertos"))
                              ? QStringLiteral("text-shadow: 2px 2px #cccccc;")
                              : QString());
    if (definitionGame(form)) {
        // Serves as font size and as minimum height, since arg replaces every occurrence of %1.
        // With 20 the box stays at least 20px high, even with no text in it.
        const int size = SpinValue(form, "tamaPreguntas");
        // Qt reads up to two digits after the percent sign, so %10 is the tenth marker and not %1
        // followed by a zero. The last call fills %9 with the box shadow and %10 with the text
        // shadow.
        rules << QStringLiteral("#help_div{text-align: justify; min-height: %1px; margin-bottom: "
                                "3px; font-family: %2; font-size: %1px; color: %3; padding: 5px; "
                                "width: %4px !important; border-width: %5px; border-style: %6; "
                                "border-color: %7; border-radius: %8px;%9%10}")
                     .arg(size)
                     .arg(FontFamily(definitionFont, QStringLiteral("fontPreguntas")))
                     .arg(ButtonColor(form, QStringLiteral("colorPreguntas")))
                     .arg(SpinValue(form, "anchoAct"))
                     .arg(SpinValue(form, "anchoLineaPreguntas"))
                     .arg(FieldText(form, QStringLiteral("borderSelePreguntas")),
                          ButtonColor(form, QStringLiteral("colorBordePreguntas")))
                     .arg(SpinValue(form, "redondeadoPreguntas"))
                     .arg(shadowOf(form, "sombra2", "sombraIn2"),
                          FieldChecked(form, QStringLiteral("SombraPreguntas"))
                              ? QStringLiteral("text-shadow: 2px 2px #cccccc;")
                              : QString())
              << QStringLiteral("#help_div p{float: left; margin: 0;}")
              << QStringLiteral("#help_div img{width: %1px; margin: 0 5px 5px 0; cursor: pointer;}")
                     .arg(SpinValue(form, "botonSonsAncho"));
    }
    // Stays last: between rules of equal weight a browser applies the later one, so moving these
    // lines could change which rule wins.
    rules += pagekit::TextLines(pagekit::PageCssClosing(form));
    return rules;
}

// Writes one script array per column of the grid, plus the word lengths, all in the order of
// wordRows. Index k must mean the same word in all seven arrays, so the loop adds an entry to each
// of them even where a cell is empty.
QStringList SettingsScriptLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QList<int> rows = wordRows(form);
    pagekit::SettingsHeader header;
    // Every word is worth one success, so the maximum is the number of words and not the number of
    // grid rows.
    header.successesMax = int(rows.size());
    header.fonts = {
        {QStringLiteral("fMenssage"), FieldText(form, QStringLiteral("FonteMensaxes")),
         QStringLiteral("fontMens")},
        {QStringLiteral("fActi"), FieldText(form, QStringLiteral("FonteActividade")),
         QStringLiteral("fontActi")},
        {QStringLiteral("fEnun"), pagekit::StatementFont(form), QStringLiteral("fontEnun")}};
    // Made before the filler alphabet is touched, so an error raised here leaves the form as it
    // was.
    const QStringList head = pagekit::SettingsHeaderLines(form, header);

    QStringList words, pictures, mp3s, oggs, definitions, lengths, alts;
    for (const int row : rows) {
        // Blanks around the word are cut before both the encoding and the counting, so that cp_pal
        // and cp_num describe the same letters.
        const QString word = cell(form, ColWord, row).trimmed();
        // Base64 uses only plain letters, digits and a few signs, so quotes, accents and line
        // breaks in a word or definition cannot disturb the script's text.
        words << Quoted(shell::EncodeBase64Text(word));
        pictures << Quoted(pagekit::MediaName(cell(form, ColPicture, row)));
        mp3s << Quoted(pagekit::MediaName(cell(form, ColMp3, row)));
        oggs << Quoted(pagekit::MediaName(cell(form, ColOgg, row)));
        definitions << Quoted(shell::EncodeBase64Text(cell(form, ColDefinition, row)));
        // Counts code points and not UTF-16 units: a letter outside the basic plane takes two
        // units in a QString but counts as one here.
        lengths << QString::number(word.toUcs4().size());
        alts << Quoted(cell(form, ColAlt, row));
    }
    // The items must already be in script form, quoted or numeric, because they are only joined:
    // the lengths 3 and 5 give var cp_num=[3,5];
    auto array = [](const char *name, const QStringList &items) {
        return QStringLiteral("var %1=[%2];").arg(QLatin1String(name), items.join(QLatin1Char(',')));
    };
    // An empty alphabet would give no fillers: the editor gets A to Z.
    if (FieldText(form, QStringLiteral("Recheo")).trimmed().isEmpty())
        if (auto *fill = form.find<QLineEdit>(QStringLiteral("Recheo")))
            fill->setText(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    QStringList lines = head;
    // All three texts go into one arg call, which fills the markers in a single pass. With chained
    // calls, an alphabet containing %3 would have that part replaced by the next value. Recheo is
    // read here, after the default was filled in, so the script gets the alphabet the editor now
    // shows.
    lines << array("cp_pal", words) + array("cp_ima", pictures) + array("cp_mp3", mp3s) +
                 array("cp_ogg", oggs) + array("cp_que", definitions) +
                 array("cp_num", lengths) + array("cp_alt", alts)
          << QStringLiteral("var au=\"\";var cp=[];var letters=[];var posAns=0;var lettersId=[];"
                            "var lettersX=[];var lettersY=[];var answers=[];var indexGame=1;"
                            "var numle=%1; var fillLetter=%2;%3")
                 .arg(QString::number(SpinValue(form, "numLetras")),
                      Quoted(FieldText(form, QStringLiteral("Recheo")).trimmed()),
                      definitionGame(form) ? QStringLiteral("var jobindex=[];") : QString());
    return lines;
}

// Turns the form's options into the switches of the game's template. The words themselves are not
// here but in the arrays of SettingsScriptLines; packagePath is needed only for the Moodle report.
QStringList GameScriptLines(const PageContext &context, const QString &packagePath)
{
    const formkit::Form &form = context.form;
    const bool sound = pagekit::HasStatementSound(form);
    const bool moodle = context.mode == shell::PublishMode::Moodle;
    // Radial is asked before linear, and with neither button down the colouring stays "none".
    QString colouring = QStringLiteral("none");
    if (pagekit::ButtonDown(form, "Ima_degradadoRadial"))
        colouring = QStringLiteral("radial");
    else if (pagekit::ButtonDown(form, "Ima_degradadoLineal"))
        colouring = QStringLiteral("linear");
    // Pictures accompany the definitions, so free building gets false here even if words have
    // pictures. TILES_LEFT follows this value: with an anchoIma of 150 the tiles start at 150 when
    // pictures are shown, and at 0 otherwise.
    const bool pictures = definitionGame(form) && anyPicture(form);
    const QString icon = SoundIconFile(form);
    // The two slashes make the credit a script comment, which works only while CreditLine is a
    // single line.
    QStringList lines{QStringLiteral("//") + shell::CreditLine};
    lines += pagekit::TextLines(pagekit::FillTemplate(
        asset("construpal_game.js"),
        {{"DEFINITION_GAME", BoolText(definitionGame(form))},
         {"RANDOM_ORDER", BoolText(FieldIndex(form, QStringLiteral("aleatorio")) != 1)},
         {"FILLERS", BoolText(FieldChecked(form, QStringLiteral("Engadir")))},
         {"FOUND_LIST", BoolText(foundList(form))},
         {"PICTURES", BoolText(pictures)},
         {"TILES_LEFT", QString::number(pictures ? SpinValue(form, "anchoIma") : 0)},
         {"ACT_WIDTH", QString::number(SpinValue(form, "anchoAct"))},
         {"ACT_HEIGHT", QString::number(SpinValue(form, "altoAct"))},
         {"COLOURING", colouring},
         {"MEDIA", pagekit::ScriptString(pagekit::MediaFolderAddress(context.pageName))},
         {"SOUND_ICON", pagekit::ScriptString(icon.isEmpty() ? QString() : pagekit::MediaName(icon))},
         {"SPACE_NAME", pagekit::ScriptString(shell::UiText(QStringLiteral("NomeEspazo")))},
         {"START_BUTTON", BoolText(FieldChecked(form, QStringLiteral("EComenzar")))},
         {"STATEMENT_SOUND", BoolText(sound)},
         {"ENTER_SOUND", BoolText(sound && FieldChecked(form, QStringLiteral("audioEnter")))},
         {"SOLUTION_ON_TIME_OUT", BoolText(solutionOnTimeOut(form))},
         {"MOODLE", BoolText(moodle)}}));
    lines += pagekit::TouchHandlerScript();
    // Tied to the same value as the MOODLE switch above, so the report script is added exactly
    // when the template is told that it runs in Moodle.
    if (moodle)
        lines += pagekit::MoodleReportScript(packagePath, context.moodleActivityId);
    return lines;
}

} // namespace activities::construpal
