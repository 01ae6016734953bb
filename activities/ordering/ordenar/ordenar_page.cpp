/*
 * Turns the form of an order-the-words activity into its page, stylesheet, settings script and
 * game script. PageType hands the shared flow in pagekit the four line writers and the hooks for
 * content, input checks and media copying; GeneratePages starts that flow. The form is the one
 * shared state: the writers read its fields and the phrase grid and fill templates with them. The
 * row number ties the results together, as it names a phrase's audio element and fixes its place
 * in the settings lists. SoundIconFile serves both the media copy and the game script, so the
 * icon's file and its address agree.
 */
#include "ordenar_page.h"

#include "activities/common/sound_button.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "ordenar_editor.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "pagekit/settings_header.h"
#include "shell/editor_form.h"
#include "shell/escaping.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/product.h"

#include <QRadioButton>
#include <QSpinBox>

namespace activities::ordenar {

namespace {

using pagekit::BoolText;
using pagekit::LineIf;
using pagekit::QuotedAsIs;

using pagekit::ButtonColor;
using pagekit::FieldChecked;
using pagekit::FieldIndex;
using pagekit::FieldText;
using pagekit::FontFamily;
using pagekit::PageContext;

// The same text stands as the page marker in the type's descriptor in ordenar_type.cpp, so a
// change here needs the same change there.
const QString Marker = QStringLiteral("<!--PlexonOrdenar-->");

QString asset(const char *name)
{
    return QStringLiteral(":/ordenar/") + QLatin1String(name);
}

QString cell(const formkit::Form &form, int column, int row)
{
    // A missing grid or a row past its end reads as empty text, which lets the loops run up to
    // LastPhraseRow on a shorter grid. The column is not checked here.
    auto *grid = form.find<formkit::StringGrid>(QStringLiteral("PanelFrases"));
    return grid && row < grid->rowCount() ? grid->cell(column, row) : QString();
}

bool hasPhrase(const formkit::Form &form, int row)
{
    // A row counts as used by the words PhraseWords finds in it, not by its cell being non-empty.
    return !PhraseWords(cell(form, ColPhrase, row)).isEmpty();
}

bool anyPicture(const formkit::Form &form)
{
    // Rows are counted from 1, as in the other loops here. A picture counts even when its row has
    // no phrase.
    for (int row = 1; row <= LastPhraseRow; ++row)
        if (!cell(form, ColPicture, row).isEmpty())
            return true;
    return false;
}

void progress(const formkit::Form &form, int n)
{
    // The generation hands over the editor itself, whose progress display
    // advances with each row.
    auto &editor = const_cast<formkit::Form &>(form);
    // Both widgets are looked up first, so a form that lacks either of them is still generated,
    // just without a progress display.
    if (editor.find<QWidget>(QStringLiteral("Progreso")) &&
        editor.find<QWidget>(QStringLiteral("labelProgreso")))
        shell::ShowProgress(editor, n);
}

void copyItemMedia(const formkit::Form &form, const QString &mediaFolder)
{
    // The icon goes in under the name SoundIconFile chooses, which differs from all the phrase
    // files copied below. With no phrase sound there is no icon to copy.
    if (AnyPhraseSound(form))
        CopySoundButtonPicture(form, mediaFolder, SoundIconFile(form));
    for (int row = 1; row <= LastPhraseRow; ++row) {
        // Only the file name survives in the media folder. Two rows whose paths end in the same
        // name therefore share one target, and the later row is copied last.
        for (const int column : {ColMp3, ColOgg, ColPicture}) {
            const QString path = cell(form, column, row);
            if (!path.isEmpty())
                shell::CopyFileReplacing(path, mediaFolder + shell::FileNamePart(path));
        }
        // Reported for empty rows too, so the display moves in even steps: row 1 gives 25, row 4
        // gives 40.
        progress(form, 20 + 5 * row);
    }
}

// What would stop the generation half-way is refused before anything is
// written: a SCORM score that is no whole number, an unreadable play button.
void checkInputs(const formkit::Form &form)
{
    // Called just for the error it raises on a bad score; the score itself is dropped.
    pagekit::ScormPassScore(form);
    // The picture is tried only when a phrase has a sound, since otherwise no icon is published
    // and an unreadable file does no harm.
    if (AnyPhraseSound(form) && !FieldText(form, QStringLiteral("botonSonsArquivo")).isEmpty())
        shell::LoadPicture(FieldText(form, QStringLiteral("botonSonsArquivo")));
}

// A picture's description or information text: escaped for the script
// string; the page puts the description into an attribute and shows the
// information text as HTML.
QString entry(const QString &text)
{
    return QuotedAsIs(pagekit::ScriptString(text));
}

} // namespace

QString SoundIconFile(const formkit::Form &form)
{
    if (!AnyPhraseSound(form))
        return {};
    const QString picture = FieldText(form, QStringLiteral("botonSonsArquivo"));
    // Example: with "play.png" chosen as the button and a row 2 picture from another folder also
    // called "play.png", the loop returns "icon_play.png". Without that clash the name stays
    // "play.png".
    const QString name =
        picture.isEmpty() ? QStringLiteral("sound.png") : shell::FileNamePart(picture);
    // The icon is shrunk to its own size, so it must not share its name with
    // a phrase's picture or sound in the media folder.
    for (int row = 1; row <= LastPhraseRow; ++row)
        for (const int column : {ColPicture, ColMp3, ColOgg})
            if (shell::FileNamePart(cell(form, column, row)) == name)
                return QStringLiteral("icon_") + name;
    return name;
}

pagekit::PageType PageType()
{
    pagekit::PageType type;
    type.stem = QStringLiteral("Ordena");
    type.marker = Marker;
    type.traits.okKeyChecks = true;
    type.traits.scormRegistersLoad = true;
    type.traits.scormStopsAnimation = false;
    // The added script lines swap the two page colours on the bGame elements: the button colour
    // becomes the background and the back colour the text. They use the script variables
    // colorButton and colorBack, which must exist where the lines are inserted.
    type.traits.colourExtra = [](const formkit::Form &) {
        return QStringLiteral(
            "\n  $(\".bGame\").css(\"backgroundColor\",colorButton);$(\".bGame\")."
            "css(\"color\",colorBack);");
    };
    type.fontFields = {QStringLiteral("FonteInfo"), QStringLiteral("FonteActividade"),
                       QStringLiteral("FonteMensaxes"), QStringLiteral("chivataFontEnunciado"),
                       QStringLiteral("FontePistas")};
    type.contentField = QStringLiteral("PanelFrases");
    type.hasContent = [](const formkit::Form &form) { return !PhraseRows(form).isEmpty(); };
    type.checkInputs = checkInputs;
    type.copyItemMedia = copyItemMedia;
    // The writers are told apart by position alone: page, stylesheet, settings, game script. The
    // first three have the same signature, so the compiler would accept them in the wrong order.
    pagekit::SetLineWriters(type, QStringLiteral("plexonOrdena"),
                            {PageHtmlLines, PageCssLines, SettingsScriptLines, GameScriptLines});
    return type;
}

bool GeneratePages(formkit::Form &form, shell::PublishMode mode)
{
    // This step may change the form, so it comes before the shared flow, whose writers read the
    // statement font from the same form.
    shell::StoreStatementFont(form);
    return pagekit::GeneratePages(form, PageType(), mode);
}

QStringList PageHtmlLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString &page = context.pageName;
    // Statement and message sounds come first and the phrase sounds follow. A phrase's element is
    // named "audio" plus its encoded row number; SettingsScriptLines writes the same encoded
    // number into SOUNDS, so both places must keep the same encoding.
    QStringList sounds = pagekit::StatementAndMessageSounds(form, page);
    // A row's sound keeps its element even without a phrase.
    for (int row = 1; row <= LastPhraseRow; ++row)
        sounds += pagekit::AudioElement(
            page, QStringLiteral("audio") + shell::EncodeBase64Text(QString::number(row)),
            {{cell(form, ColMp3, row), QStringLiteral("audio/mp3")},
             {cell(form, ColOgg, row), QStringLiteral("audio/ogg")}});
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("ordenar_page.htm"),
        pagekit::PageBodyFields(
            context, {.stem = QStringLiteral("Ordena"), .marker = Marker, .bodyHandlers = false},
            sounds, {{"SCOREBOARD", LineIf(pagekit::ScoreboardCanvas(form))}})));
}

QStringList PageCssLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString r = pagekit::CornerRadiusOf(form);
    const QString hints = FieldText(form, QStringLiteral("FontePistas"));
    const QString info = FieldText(form, QStringLiteral("FonteInfo"));
    // Tested in this order, as a project may hold more than one checked.
    QString alignment = QStringLiteral("text-align:left;");
    // With Al3 and Al1 both checked the text is justified; with none of the three checked it stays
    // left-aligned.
    if (FieldChecked(form, QStringLiteral("Al3")))
        alignment = QStringLiteral("text-align:justify;");
    else if (FieldChecked(form, QStringLiteral("Al2")))
        alignment = QStringLiteral("text-align:center;");
    else if (FieldChecked(form, QStringLiteral("Al1")))
        alignment = QStringLiteral("text-align:right;");
    // The two switches are independent, so the text may hold neither rule, one of them, or both in
    // a row; each therefore ends with its own semicolon.
    QString style;
    if (FieldChecked(form, QStringLiteral("negri")))
        style += QStringLiteral("font-weight: bold;");
    if (FieldChecked(form, QStringLiteral("ita")))
        style += QStringLiteral("font-style: italic;");
    // The box around a word is 12 larger than its text: a size of 20 gives a box of 32.
    const int wordSize = pagekit::SpinValue(form, "tamaTexto");
    // The font names paired with the fields in CSS_OPENING are used again by the FontFamily calls
    // below, so "fontPistas" and "fontInfo" must be spelt alike in both places. The picture height
    // is written as 0 when no row has a picture, whatever the spin box says; the width is written
    // either way.
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonOrdena.css"),
        {{"CSS_OPENING",
          pagekit::PageCssOpening(
              form,
              {{pagekit::StatementFont(form), QStringLiteral("fontEnun")},
               {hints, QStringLiteral("fontPistas")},
               {FieldText(form, QStringLiteral("FonteActividade")), QStringLiteral("fontActi")},
               {FieldText(form, QStringLiteral("FonteMensaxes")), QStringLiteral("fontMens")},
               {info, QStringLiteral("fontInfo")}},
              r, pagekit::StatementSize(form))},
         {"R", r},
         {"SCOREBOARD_RULE", pagekit::ScoreboardRule(form, r, QStringLiteral("\n"))},
         {"AREA_BORDER",
          pagekit::AreaBorder(form, r)},
         {"AREA_SHADOW",
          pagekit::AreaShadow(form)},
         {"QUESTION_SIZE", QString::number(pagekit::SpinValue(form, "tamaPista"))},
         {"QUESTION_FONT", FontFamily(hints, QStringLiteral("fontPistas"))},
         {"QUESTION_ALIGNMENT", alignment},
         {"QUESTION_STYLE", style},
         {"QUESTION_COLOR", ButtonColor(form, QStringLiteral("colorPista"))},
         {"WORD_SIZE", QString::number(wordSize)},
         {"WORD_BOX", QString::number(wordSize + 12)},
         {"WORD_SHADOW",
          FieldChecked(form, QStringLiteral("SombraIma")) ? pagekit::InsetBoxShadow : QString()},
         {"PICTURE_WIDTH", QString::number(pagekit::SpinValue(form, "anchoIma"))},
         {"PICTURE_HEIGHT",
          QString::number(anyPicture(form) ? pagekit::SpinValue(form, "altoIma") : 0)},
         {"CSS_CLOSING", pagekit::PageCssClosing(form)},
         {"INFO_BOX", pagekit::InfoBoxCss(form, FontFamily(info, QStringLiteral("fontInfo")))}}));
}

QStringList SettingsScriptLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    // Only rows with a phrase count towards the highest number of successes, while the lists below
    // cover all the rows.
    const int count = int(PhraseRows(form).size());
    pagekit::SettingsHeader header;
    header.successesMax = count;
    // The last name in each entry is one that PageCssLines declares for the same form field;
    // renaming it in one place alone would break the link.
    header.fonts = {
        {QStringLiteral("fMenssage"), FieldText(form, QStringLiteral("FonteMensaxes")),
         QStringLiteral("fontMens")},
        {QStringLiteral("fActi"), FieldText(form, QStringLiteral("FonteActividade")),
         QStringLiteral("fontActi")},
        {QStringLiteral("fEnun"), pagekit::StatementFont(form), QStringLiteral("fontEnun")}};

    QStringList words, pictures, questions, alts, lengths, infos, sounds;
    // These are parallel lists: each pass adds exactly one entry to all seven, also for an unused
    // row, so entry row - 1 always belongs to the same phrase. Skipping a row in one list would
    // shift its later entries.
    for (int row = 1; row <= LastPhraseRow; ++row) {
        const bool used = hasPhrase(form, row);
        const QString phrase = cell(form, ColPhrase, row);
        words << QuotedAsIs(used ? shell::EncodeBase64Text(phrase) : QString());
        // The length is that of the plain phrase, spaces included and before encoding: "el gato"
        // gives 7. A row without a phrase gives 0 beside its empty word entry.
        lengths << QString::number(used ? phrase.size() : 0);
        pictures << QuotedAsIs(pagekit::MediaName(cell(form, ColPicture, row)));
        questions << entry(cell(form, ColQuestion, row));
        alts << entry(cell(form, ColAlt, row));
        infos << entry(cell(form, ColInfo, row));
        // One format is enough. The entry depends on the sound alone, not on a phrase, which
        // matches the audio elements PageHtmlLines writes.
        const bool sound = !cell(form, ColMp3, row).isEmpty() || !cell(form, ColOgg, row).isEmpty();
        sounds << QuotedAsIs(sound ? shell::EncodeBase64Text(QString::number(row)) : QString());
    }
    const QString comma = QStringLiteral(",");
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonOrdenaCFG.js"),
        {{"HEADER", pagekit::SettingsHeaderLines(form, header).join(QLatin1Char('\n'))},
         {"WORDS", words.join(comma)},
         {"PICTURES", pictures.join(comma)},
         {"QUESTIONS", questions.join(comma)},
         {"ALTS", alts.join(comma)},
         {"LENGTHS", lengths.join(comma)},
         {"INFOS", infos.join(comma)},
         {"SOUNDS", sounds.join(comma)},
         {"WIDTH", QString::number(pagekit::SpinValue(form, "anchoAct"))},
         {"HEIGHT", QString::number(pagekit::SpinValue(form, "altoAct"))},
         {"MEDIA_FOLDER", pagekit::ScriptString(pagekit::MediaFolderAddress(context.pageName))},
         {"NEXT_CAPTION",
          pagekit::ScriptString(FieldText(form, QStringLiteral("TextoSeguinte")))}}));
}

QStringList GameScriptLines(const PageContext &context, const QString &packagePath)
{
    const formkit::Form &form = context.form;
    QString colouring = QStringLiteral("none");
    // Radial is tested first and wins if both buttons are down; with neither down the script gets
    // "none".
    if (pagekit::ButtonDown(form, "Ima_degradadoRadial"))
        colouring = QStringLiteral("radial");
    else if (pagekit::ButtonDown(form, "Ima_degradadoLineal"))
        colouring = QStringLiteral("linear");
    const QString icon = SoundIconFile(form);
    const bool sound = pagekit::HasStatementSound(form);
    const bool moodle = context.mode == shell::PublishMode::Moodle;
    QStringList lines{QStringLiteral("//") + shell::CreditLine};
    // Only index 1 of "aleatorio" switches the random order off; index 0 gives true. The sound on
    // entering also needs a statement sound, so a box left checked after the sound was removed has
    // no effect.
    lines += pagekit::TextLines(pagekit::FillTemplate(
        asset("ordenar_game.js"),
        {{"RANDOM_ORDER", BoolText(FieldIndex(form, QStringLiteral("aleatorio")) != 1)},
         {"NEXT_BUTTON", BoolText(FieldChecked(form, QStringLiteral("BotonSegCheck")))},
         {"NEXT_FONT", QString::number(pagekit::SpinValue(form, "tamaFontBoton"))},
         {"COLOURING", colouring},
         {"START_BUTTON", BoolText(FieldChecked(form, QStringLiteral("EComenzar")))},
         {"STATEMENT_SOUND", BoolText(sound)},
         {"ENTER_SOUND", BoolText(sound && FieldChecked(form, QStringLiteral("audioEnter")))},
         {"SOUND_ICON", icon.isEmpty()
                            ? QString()
                            : pagekit::ScriptString(pagekit::MediaAddress(context.pageName, icon))},
         {"MOODLE", BoolText(moodle)}}));
    // The shared scripts are appended to the same list of lines, so they become part of the one
    // game script.
    lines += pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/pagekit/sortable_keys.js")));
    lines += pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/pagekit/sortable_tiles.js")));
    lines += pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/pagekit/next_button.js")));
    // packagePath and the Moodle activity id are used in this mode alone; in the others the
    // argument has no effect.
    if (moodle)
        lines += pagekit::MoodleReportScript(packagePath, context.moodleActivityId);
    return lines;
}

} // namespace activities::ordenar
