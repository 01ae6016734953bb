/*
 * Turns the dictation's form into the published page: HTML, stylesheet, settings script and game
 * script, each made by filling a template from the program's resources. GeneratePages refuses an
 * empty dictation, then hands PageType to the shared flow, which holds the writers, the input
 * check and the media copying. The writers share no state beyond the form and the context, so they
 * have to agree by reading the same things: SentenceRows for the order of sentences and playButton
 * for how recordings are delivered.
 */
#include "ditado_page.h"

#include "activities/common/sound_button.h"
#include "ditado_editor.h"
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
#include <QSpinBox>

namespace activities::ditado {

namespace {

using pagekit::BoolText;
using pagekit::LineIf;
using pagekit::QuotedAsIs;

using pagekit::FieldChecked;
using pagekit::FieldText;
using pagekit::PageContext;

// The activity type's description lists the same text among its page markers, so the two have to
// change together.
const QString Marker = QStringLiteral("<!--PlexonDitados-->");

// The leading ":/" addresses Qt's built-in resources: "plexonDitado.css" becomes
// ":/ditado/plexonDitado.css".
QString asset(const char *name)
{
    return QStringLiteral(":/ditado/") + QLatin1String(name);
}

// A missing grid and an empty cell both give an empty string, so callers need just one test.
QString cell(const formkit::Form &form, int column, int row)
{
    auto *grid = form.find<formkit::StringGrid>(QStringLiteral("tablaDatos"));
    return grid ? grid->cell(column, row) : QString();
}

// The page, the stylesheet and both scripts ask this one question. When it is true the recordings
// are audio elements in the page; when false they are file names in the settings script. A writer
// deciding differently would leave the page without its sounds.
bool playButton(const formkit::Form &form)
{
    return FieldChecked(form, QStringLiteral("haiBotonSon"));
}

// Goes through the 49 rows directly instead of SentenceRows; rows without a recording have two
// empty paths and add nothing. The file name is appended to mediaFolder as it is, so the folder
// has to end in a slash.
void copyItemMedia(const formkit::Form &form, const QString &mediaFolder)
{
    for (int row = 1; row <= LastRow; ++row) {
        for (const int column : {ColMp3, ColOgg}) {
            const QString path = cell(form, column, row);
            if (!path.isEmpty())
                shell::CopyFileReplacing(path, mediaFolder + shell::FileNamePart(path));
        }
    }
    // With or without the play button, as the page may be switched later.
    CopySoundButtonPicture(form, mediaFolder, ButtonPictureName(form));
}

// The score itself is dropped: the call is made for the error it throws when the pass score is not
// a whole number.
void checkInputs(const formkit::Form &form)
{
    pagekit::ScormPassScore(form);
}

// The number of characters (code points) of a text.
int codePoints(const QString &text)
{
    // Counting in UCS-4 makes an emoji 1, where QString::size() would give 2 for its surrogate
    // pair. A letter followed by a separate combining accent still counts as 2.
    return int(text.toUcs4().size());
}

} // namespace

// Both the media copying and the settings script take the name from here, so the page asks for the
// file that was copied. A picture at "/fotos/campana.png" gives "campana.png".
QString ButtonPictureName(const formkit::Form &form)
{
    const QString picture = FieldText(form, QStringLiteral("botonSonsArquivo"));
    return picture.isEmpty() ? QStringLiteral("sound.png") : shell::FileNamePart(picture);
}

// Bundles what the shared flow needs to know about a dictation; a fresh copy is made on each call.
pagekit::PageType PageType()
{
    pagekit::PageType type;
    type.stem = QStringLiteral("Ditado");
    type.marker = Marker;
    type.traits.okKeyChecks = true;
    type.traits.scormStopsAnimation = false;
    type.traits.scormPassedWhenWon = true;
    type.fontFields = {QStringLiteral("FonteActividade"), QStringLiteral("FonteMensaxes"),
                       QStringLiteral("chivataFontEnunciado")};
    type.checkInputs = checkInputs;
    type.copyItemMedia = copyItemMedia;
    // The four writers are given in the order page, stylesheet, settings script, game script.
    pagekit::SetLineWriters(type, QStringLiteral("plexonDitado"),
                            {PageHtmlLines, PageCssLines, SettingsScriptLines, GameScriptLines});
    return type;
}

// Returns false for a dictation with no recording in any row, before anything is written.
bool GeneratePages(formkit::Form &form, pagekit::PublishMode mode)
{
    // A dictation without sentences would report success at once.
    if (SentenceRows(form).isEmpty()) {
        pagekit::RefuseEmptyField(form, QStringLiteral("tablaDatos"));
        return false;
    }
    // Has to come before the shared flow, whose writers read the statement font back from the
    // form.
    shell::StoreStatementFont(form);
    return pagekit::GeneratePages(form, PageType(), mode);
}

// Collects the sounds first, those of statement and messages before those of the sentences, and
// then fills the page template with them.
QStringList PageHtmlLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString &page = context.pageName;
    QStringList sounds = pagekit::StatementAndMessageSounds(form, page);
    // The play button plays "audio" + the sentence's place from 1, the one
    // numbering of the page and its script.
    if (playButton(form)) {
        // The index in rows, not the grid row, makes the name: recordings in rows 1 and 3 become
        // audio1 and audio2. The settings script lists its sentences in the same order.
        const QList<int> rows = SentenceRows(form);
        for (int k = 0; k < rows.size(); ++k)
            sounds +=
                pagekit::AudioElement(page, QStringLiteral("audio") + QString::number(k + 1),
                                      {{cell(form, ColMp3, rows[k]), QStringLiteral("audio/mp3")},
                                       {cell(form, ColOgg, rows[k]), QStringLiteral("audio/ogg")}});
    }
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("ditado_page.htm"),
        pagekit::PageBodyFields(
            context, {.stem = QStringLiteral("Ditado"), .marker = Marker}, sounds,
            {{"SCOREBOARD", LineIf(pagekit::ScoreboardCanvas(form, QStringLiteral("  ")))}})));
}

QStringList PageCssLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString r = pagekit::CornerRadiusOf(form);
    // A height of 0 means there is no scoreboard, and its rule is left out below. Otherwise the
    // first arg() puts the corner radius in each %1 and the second puts this height in %2.
    const int scoreboard = pagekit::ScoreboardHeight(form);
    const int width = pagekit::SpinValue(form, "anchoAct");
    // The answer box leaves room for the play button beside it. With a width of 500 and a button
    // 16 wide it gets 500 - 16 - 20 = 464, without the button 500 - 10 = 490. The spin boxes'
    // limits keep it positive: the narrowest area, 100, with the widest button, 50, still leaves
    // 30.
    const int boxWidth =
        playButton(form) ? width - pagekit::SpinValue(form, "botonSonsAncho") - 20 : width - 10;
    // This shadow belongs to the answer box and stays empty when neither button is down. The
    // shadow around the whole area is a separate choice, taken from haiSombra.
    QString boxShadow;
    if (pagekit::ButtonDown(form, "sombraIn"))
        boxShadow = QStringLiteral("-webkit-box-shadow:inset 4px 4px 4px "
                                   "rgba(50,50,50,0.5);box-shadow:inset 4px 4px 4px "
                                   "rgba(50,50,50,0.5);");
    else if (pagekit::ButtonDown(form, "sombraOut"))
        boxShadow =
            QStringLiteral("-webkit-box-shadow:4px 4px 4px rgba(50,50,50,0.5);box-shadow:4px "
                           "4px 4px rgba(50,50,50,0.5);");
    // The line style of the answer box; the border of the area around it depends on the check box
    // haiBorde.
    auto *border = form.find<QComboBox>(QStringLiteral("borderSele"));
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonDitado.css"),
        {{"CSS_OPENING",
          pagekit::PageCssOpening(
              form,
              {{pagekit::StatementFont(form), QStringLiteral("fontEnun")},
               {FieldText(form, QStringLiteral("FonteActividade")), QStringLiteral("fontActi")},
               {FieldText(form, QStringLiteral("FonteMensaxes")), QStringLiteral("fontMens")}},
              r, pagekit::StatementSize(form))},
         {"R", r},
         {"SCOREBOARD_RULE",
          scoreboard
              ? QStringLiteral("#plexonTabCanvas{width: 70px;border-style: solid;border-width: "
                               "1px;-webkit-border-radius: %1px;-khtml-border-radius: "
                               "%1px;border-radius:%1px;-webkit-box-shadow: 4px 4px 4px "
                               "rgba(50, 50, 50, 0.5);box-shadow: 4px 4px 4px "
                               "rgba(50,50,50,0.5);height:%2px;} \n")
                    .arg(r)
                    .arg(scoreboard)
              : QString()},
         {"AREA_WIDTH", QString::number(width)},
         {"AREA_BORDER",
          FieldChecked(form, QStringLiteral("haiBorde"))
              ? QStringLiteral("border-style: solid; border-width: 1px; -webkit-border-radius: "
                               "%1px; -khtml-border-radius: %1px; border-radius: %1px;\n")
                    .arg(r)
              : QString()},
         {"AREA_SHADOW", FieldChecked(form, QStringLiteral("haiSombra"))
                             ? pagekit::BoxShadow + QLatin1Char('\n')
                             : QString()},
         {"TEXT_SIZE", QString::number(pagekit::SpinValue(form, "tamaTexto"))},
         {"BOX_BORDER", border ? formkit::ChosenValue(*border) : QString()},
         {"BOX_WIDTH", QString::number(boxWidth)},
         {"BOX_SHADOW", boxShadow},
         {"CSS_CLOSING", pagekit::PageCssClosing(form)}}));
}

// Writes the sentences as parallel lists, one entry for each row in use, so that one index finds a
// sentence's text, variants, lengths and recordings.
QStringList SettingsScriptLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QList<int> rows = SentenceRows(form);
    const int count = int(rows.size());
    pagekit::SettingsHeader header;
    // One success for each sentence is the most a learner can reach.
    header.successesMax = count;
    header.fonts = {
        {QStringLiteral("fMenssage"), FieldText(form, QStringLiteral("FonteMensaxes")),
         QStringLiteral("fontMens")},
        {QStringLiteral("fActi"), FieldText(form, QStringLiteral("FonteActividade")),
         QStringLiteral("fontActi")},
        {QStringLiteral("fEnun"), pagekit::StatementFont(form), QStringLiteral("fontEnun")}};

    // Sentences travel as Base64 of the text as typed: Base64 needs no
    // escaping, so a quote, a backslash or two blanks reach the page intact.
    QStringList sentences[1 + Variants];
    // Both arrays are indexed by k: 0 is the sentence, 1 to 4 its variants.
    QStringList lengths[1 + Variants];
    QStringList mp3, ogg;
    for (const int row : rows) {
        // An empty variant still adds an empty text and the length 0. Skipping it would shift the
        // later entries and pair them with the wrong sentences.
        for (int k = 0; k <= Variants; ++k) {
            const QString text = cell(form, ColSentence + k, row);
            sentences[k] << QuotedAsIs(text.isEmpty() ? QString() : shell::EncodeBase64Text(text));
            // The length is that of the typed text, not of its Base64 form: "Sol" gives 3. It goes
            // out as a quoted string.
            lengths[k] << QuotedAsIs(QString::number(codePoints(text)));
        }
        // Both lists get an entry even if the row has just one of the two recordings, which keeps
        // them in step with the sentences.
        mp3 << QuotedAsIs(pagekit::MediaName(cell(form, ColMp3, row)));
        ogg << QuotedAsIs(pagekit::MediaName(cell(form, ColOgg, row)));
    }
    const QString comma = QStringLiteral(",");
    // Stays empty with the play button. The arg() call with two arguments fills both places in one
    // pass, so a file name that itself contains "%2" is left intact; two chained calls would
    // replace it.
    QString playerSounds;
    if (!playButton(form))
        playerSounds =
            QStringLiteral("var auMp3=[%1]\nvar auOgg=[%2]").arg(mp3.join(comma), ogg.join(comma));
    // The number in a key is the array index plus one, as in the grid's headings: VARIANTS_2 comes
    // from sentences[1]. The keys are written out by hand for four variants, so a change of
    // Variants has to be followed here and in the template.
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonDitadoCFG.js"),
        {{"HEADER", pagekit::SettingsHeaderLines(form, header).join(QLatin1Char('\n'))},
         {"SENTENCES", sentences[0].join(comma)},
         {"VARIANTS_2", sentences[1].join(comma)},
         {"VARIANTS_3", sentences[2].join(comma)},
         {"VARIANTS_4", sentences[3].join(comma)},
         {"VARIANTS_5", sentences[4].join(comma)},
         {"LENGTHS", lengths[0].join(comma)},
         {"LENGTHS_2", lengths[1].join(comma)},
         {"LENGTHS_3", lengths[2].join(comma)},
         {"LENGTHS_4", lengths[3].join(comma)},
         {"LENGTHS_5", lengths[4].join(comma)},
         {"WORDS_GAME", shell::EncodeBase64Text(context.pageName)},
         {"BUTTON_PICTURE",
          pagekit::ScriptString(pagekit::MediaAddress(context.pageName, ButtonPictureName(form)))},
         {"MEDIA_FOLDER", pagekit::ScriptString(pagekit::MediaFolderAddress(context.pageName))},
         {"PLAYER_SOUNDS", playerSounds}}));
}

// Fills the game script with the form's choices as script values; the sentences themselves are in
// the settings script.
QStringList GameScriptLines(const PageContext &context, const QString &packagePath)
{
    const formkit::Form &form = context.form;
    const bool sound = pagekit::HasStatementSound(form);
    const bool moodle = context.mode == shell::PublishMode::Moodle;
    // Without the colour button the mistakes fall back to 0xFF, the same red the button starts
    // with.
    const auto *mistakes = form.find<formkit::ColorButton>(QStringLiteral("corFallos"));
    QStringList lines{QStringLiteral("//") + shell::CreditLine};
    lines += pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonDitado.js"),
        {{"STATEMENT_SOUND", BoolText(sound)},
         {"ENTER_SOUND", BoolText(sound && FieldChecked(form, QStringLiteral("audioEnter")))},
         {"START_BUTTON", BoolText(FieldChecked(form, QStringLiteral("EComenzar")))},
         {"MOODLE", BoolText(moodle)},
         {"PLAY_BUTTON", BoolText(playButton(form))},
         {"SAME_CASE", BoolText(FieldChecked(form, QStringLiteral("MayusMin")))},
         {"MARK_MISTAKES", BoolText(FieldChecked(form, QStringLiteral("AmosaFallos")))},
         {"MISTAKE_COLOR", formkit::colorToHexText(mistakes ? mistakes->buttonColor() : 0xFF)},
         {"SHOWS_SOLUTION",
          BoolText(pagekit::FieldIndex(form, QStringLiteral("PanelOpcionTempo")) == 2)}}));
    // The reporting code is added after the game's own lines, and packagePath is used for nothing
    // else.
    if (moodle)
        lines += pagekit::MoodleReportScript(packagePath, context.moodleActivityId);
    return lines;
}

} // namespace activities::ditado
