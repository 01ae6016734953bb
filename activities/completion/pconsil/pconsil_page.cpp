/*
 * Turns the editor's form into the four texts of the published activity: the page, the stylesheet,
 * the settings script and the game script. PageType hands the checks, the media copying and the
 * writers to the shared generation flow, which GeneratePages starts. Each writer fills a template
 * from the program's resources with values read from the form by component name, and keeps no
 * state of its own. The page and the settings script both number their items by position in
 * WordRows, so the k-th audio element and the k-th entry of each settings list belong to the same
 * word.
 */
#include "pconsil_page.h"

#include "formkit/bytes.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pagekit/media_copy.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "pagekit/settings_header.h"
#include "pconsil_editor.h"
#include "shell/editor_form.h"
#include "shell/escaping.h"
#include "shell/language.h"
#include "shell/paths.h"
#include "shell/product.h"

#include <QSpinBox>

namespace activities::pconsil {

namespace {

using pagekit::BoolText;
using pagekit::FieldChecked;
using pagekit::FieldIndex;
using pagekit::FieldText;
using pagekit::FontFamily;
using pagekit::LineIf;
using pagekit::PageContext;
using pagekit::QuotedAsIs;

// The type descriptor in pconsil_type.cpp spells the same text in its pageMarkers, so the two have
// to change together.
const QString Marker = QStringLiteral("<!--PlexonSil-->");

// The ":/" prefix makes Qt read from the resources built into the program: "plexonSil.css" becomes
// ":/pconsil/plexonSil.css".
QString asset(const char *name)
{
    return QStringLiteral(":/pconsil/") + QLatin1String(name);
}

// A missing grid or a row past the end gives a null string, which callers treat like an empty
// cell. Negative rows are not caught.
QString cell(const formkit::Form &form, int column, int row)
{
    auto *grid = form.find<formkit::StringGrid>(QStringLiteral("PanelPalabras"));
    return grid && row < grid->rowCount() ? grid->cell(column, row) : QString();
}

// A border style chosen in a combo box, one of the CSS keywords its items are.
QString borderStyle(const formkit::Form &form, const char *name, const char *fallback)
{
    // These are the items of the editor's combo boxes. The comparison is exact after trimming, so
    // "Solid" would give the fallback.
    static const QStringList styles = {QStringLiteral("dashed"), QStringLiteral("dotted"),
                                       QStringLiteral("double"), QStringLiteral("groove"),
                                       QStringLiteral("none"),   QStringLiteral("ridge"),
                                       QStringLiteral("solid")};
    const QString text = FieldText(form, QString::fromLatin1(name)).trimmed();
    return styles.contains(text) ? text : QString::fromLatin1(fallback);
}

bool hasSound(const formkit::Form &form, int row)
{
    return !cell(form, ColMp3, row).isEmpty() || !cell(form, ColOgg, row).isEmpty();
}

// The text is made fit for a script string before the quotes go round it. Values without special
// characters, such as Base64, are handed to QuotedAsIs directly.
QString quoted(const QString &text)
{
    return QuotedAsIs(pagekit::ScriptString(text));
}

// An empty text becomes an empty quoted string rather than being left out, so a word with fewer
// than three wrong syllables still fills its place in each list.
QString base64(const QString &text)
{
    return QuotedAsIs(text.isEmpty() ? QString() : shell::EncodeBase64Text(text));
}

// Each word's picture shrunk into the picture box, its sounds as they are.
void copyItemMedia(const formkit::Form &form, const QString &mediaFolder)
{
    // Width and height belong to the one picture box that all words share, so they are read once.
    const int width = pagekit::SpinValue(form, "anchoIma");
    const int height = pagekit::SpinValue(form, "altoIma");
    QList<pagekit::ItemMedia> files;
    // Only rows that WordRows accepts have their media copied. The target is mediaFolder, which
    // must end in "/", plus the bare file name, so two sources with equal names would meet in one
    // target; the word dialog prevents this by giving media unique names in the working folder.
    for (const int row : WordRows(form)) {
        if (const QString picture = cell(form, ColPicture, row); !picture.isEmpty())
            files.append(
                {picture, mediaFolder + shell::FileNamePart(picture), true, width, height});
        for (const int column : {ColMp3, ColOgg})
            if (const QString sound = cell(form, column, row); !sound.isEmpty())
                files.append({sound, mediaFolder + shell::FileNamePart(sound)});
    }
    pagekit::CopyItemMedia(files);
}

// A SCORM score that is no whole number would stop the generation half-way:
// it is refused before anything is written.
void checkInputs(const formkit::Form &form)
{
    // The returned score is dropped; the call is made for the exception it throws.
    pagekit::ScormPassScore(form);
}

} // namespace

// Describes the activity afresh on each call. The stem and marker set here are repeated by
// PageHtmlLines for the page body and must stay equal.
pagekit::PageType PageType()
{
    pagekit::PageType type;
    type.stem = QStringLiteral("Sil");
    type.marker = Marker;
    // No check button: a syllable answers when it is chosen.
    type.traits.checkButton = [](const formkit::Form &) { return false; };
    type.traits.paintOkOnStart = false;
    type.traits.scormStopsAnimation = false;
    type.fontFields = {QStringLiteral("FonteActividade"), QStringLiteral("FonteMensaxes"),
                       QStringLiteral("chivataFontEnunciado"), QStringLiteral("FontePalabra")};
    type.contentField = QStringLiteral("PanelPalabras");
    // One complete row is enough. A word whose right syllable is blank does not count as content.
    type.hasContent = [](const formkit::Form &form) { return !WordRows(form).isEmpty(); };
    type.checkInputs = checkInputs;
    type.copyItemMedia = copyItemMedia;
    // The order of the writers matters: the first three have the same signature, so the compiler
    // would accept them swapped.
    pagekit::SetLineWriters(type, QStringLiteral("plexonSil"),
                            {PageHtmlLines, PageCssLines, SettingsScriptLines, GameScriptLines});
    return type;
}

bool GeneratePages(formkit::Form &form, pagekit::PublishMode mode)
{
    // The statement font goes into the form before the shared flow starts, because the writers
    // take their fonts from the form.
    shell::StoreStatementFont(form);
    return pagekit::GeneratePages(form, PageType(), mode);
}

QStringList PageHtmlLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString &page = context.pageName;
    QStringList sounds = pagekit::StatementAndMessageSounds(form, page);
    // Item k of the scripts is the k-th word row (row k + 1 of the compacted grid).
    const QList<int> rows = WordRows(form);
    // The id comes from the position in the list and not from the grid row: word rows 1 and 3 give
    // audio0 and audio1. Words without a sound are counted as well, which keeps the ids in step
    // with the lists of SettingsScriptLines.
    for (int k = 0; k < rows.size(); ++k)
        sounds +=
            pagekit::AudioElement(page, QStringLiteral("audio") + QString::number(k),
                                  {{cell(form, ColMp3, rows[k]), QStringLiteral("audio/mp3")},
                                   {cell(form, ColOgg, rows[k]), QStringLiteral("audio/ogg")}});
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("pconsil_page.htm"),
        pagekit::PageBodyFields(context, {.stem = QStringLiteral("Sil"), .marker = Marker}, sounds,
                                {{"SCOREBOARD", LineIf(pagekit::ScoreboardCanvas(form))}})));
}

QStringList PageCssLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString r = pagekit::CornerRadiusOf(form);
    const QString word = FieldText(form, QStringLiteral("FontePalabra"));
    // With neither button pressed the shadow stays empty and the template's place for it is filled
    // with nothing.
    QString wordShadow;
    if (pagekit::ButtonDown(form, "sombraOut1"))
        wordShadow = QStringLiteral("box-shadow: 4px 4px 4px rgba(50, 50, 50, 0.5);");
    else if (pagekit::ButtonDown(form, "sombraIn1"))
        wordShadow = QStringLiteral("box-shadow: inset 4px 4px 4px rgba(50, 50, 50, 0.5);");
    // The short font names are a contract between the writers: "fontPala" is declared in the
    // opening and used again in WORD_FONT, while SettingsScriptLines passes "fontEnun", "fontActi"
    // and "fontMens" to the settings header. The two borders of the syllable buttons are not set
    // here but in the game script.
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonSil.css"),
        {{"CSS_OPENING",
          pagekit::PageCssOpening(
              form,
              {{pagekit::StatementFont(form), QStringLiteral("fontEnun")},
               {word, QStringLiteral("fontPala")},
               {FieldText(form, QStringLiteral("FonteActividade")), QStringLiteral("fontActi")},
               {FieldText(form, QStringLiteral("FonteMensaxes")), QStringLiteral("fontMens")}},
              r, pagekit::StatementSize(form))},
         {"R", r},
         {"SCOREBOARD_RULE", pagekit::ScoreboardRule(form, r, QStringLiteral("\n"))},
         {"AREA_BORDER",
          pagekit::AreaBorder(form, r)},
         {"AREA_SHADOW",
          pagekit::AreaShadow(form)},
         {"WIDTH", QString::number(pagekit::SpinValue(form, "anchoAct"))},
         {"SYLLABLE_SIZE", QString::number(pagekit::SpinValue(form, "tamaTexto"))},
         {"WORD_FONT", FontFamily(word, QStringLiteral("fontPala"))},
         {"WORD_SIZE", QString::number(pagekit::SpinValue(form, "tamaTextoAreaG"))},
         {"WORD_SHADOW", wordShadow},
         {"WORD_BORDER", borderStyle(form, "borderPalabra", "none")},
         {"CSS_CLOSING", pagekit::PageCssClosing(form)}}));
}

QStringList SettingsScriptLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QList<int> rows = WordRows(form);
    const int count = int(rows.size());
    pagekit::SettingsHeader header;
    // Each word can be solved once, so the highest number of successes is the number of words.
    header.successesMax = count;
    header.fonts = {
        {QStringLiteral("fMenssage"), FieldText(form, QStringLiteral("FonteMensaxes")),
         QStringLiteral("fontMens")},
        {QStringLiteral("fActi"), FieldText(form, QStringLiteral("FonteActividade")),
         QStringLiteral("fontActi")},
        {QStringLiteral("fEnun"), pagekit::StatementFont(form), QStringLiteral("fontEnun")}};

    // These lists run in parallel: each row adds exactly one entry to each of them, empty or not,
    // since a skipped entry would shift all later words. For the word "pe-ta" with the right
    // syllable "lo", the entries include the quoted word, "lo" in Base64 and the length 2.
    QStringList words, pictures, sounds, alts, right, wrong[WrongSyllables], lengths, messages,
        slots;
    for (const int row : rows) {
        // The word is shown as text; only its blanks and control characters at the ends go.
        words << quoted(formkit::trimControl(cell(form, ColWord, row)));
        pictures << QuotedAsIs(pagekit::MediaName(cell(form, ColPicture, row)));
        // The settings only tell whether the word has a sound at all; the files are named in the
        // page's audio elements.
        sounds << QuotedAsIs(hasSound(form, row) ? QStringLiteral("1") : QString());
        alts << quoted(cell(form, ColAlt, row));
        // Code and length both come from the trimmed syllable, so blanks typed around it cannot
        // make them disagree.
        const QString syllable = cell(form, ColRight, row).trimmed();
        right << base64(syllable);
        // Wrong syllables keep their blanks.
        for (int k = 0; k < WrongSyllables; ++k)
            wrong[k] << base64(cell(form, ColWrong + k, row));
        // toUcs4 counts code points, where QString::size counts UTF-16 units: a character outside
        // the basic plane is 1 here and not 2. A letter followed by a separate combining accent
        // still counts as 2.
        lengths << QString::number(syllable.toUcs4().size());
        messages << quoted(cell(form, ColMessage, row));
        slots << QStringLiteral("\"-1\"");
    }
    const QString comma = QStringLiteral(",");
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonSilCFG.js"),
        {{"HEADER", pagekit::SettingsHeaderLines(form, header).join(QLatin1Char('\n'))},
         {"WORDS", words.join(comma)},
         {"PICTURES", pictures.join(comma)},
         {"SOUNDS", sounds.join(comma)},
         {"ALTS", alts.join(comma)},
         {"RIGHT", right.join(comma)},
         {"WRONG1", wrong[0].join(comma)},
         {"WRONG2", wrong[1].join(comma)},
         {"WRONG3", wrong[2].join(comma)},
         {"LENGTHS", lengths.join(comma)},
         {"MESSAGES", messages.join(comma)},
         {"MEDIA_FOLDER", pagekit::ScriptString(pagekit::MediaFolderAddress(context.pageName))},
         {"PAGE_NAME", shell::EncodeBase64Text(context.pageName)},
         {"SLOTS", slots.join(comma)}}));
}

QStringList GameScriptLines(const PageContext &context, const QString &packagePath)
{
    const formkit::Form &form = context.form;
    // ENTER_SOUND below needs this as well as the tick in audioEnter, so a tick left on after the
    // statement sound was removed has no effect.
    const bool sound = pagekit::HasStatementSound(form);
    const bool moodle = context.mode == shell::PublishMode::Moodle;
    // The credit line is written as a script comment and has to stay on one line to remain one.
    QStringList lines{QStringLiteral("//") + shell::CreditLine};
    lines += pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonSil.js"),
        {{"BORDER_NORMAL", borderStyle(form, "borderNormal", "dashed")},
         {"BORDER_SELE", borderStyle(form, "borderSele", "solid")},
         {"STATEMENT_SOUND", BoolText(sound)},
         {"ENTER_SOUND", BoolText(sound && FieldChecked(form, QStringLiteral("audioEnter")))},
         {"MOODLE", BoolText(moodle)},
         {"SHOW_SOLUTION", BoolText(FieldIndex(form, QStringLiteral("PanelOpcionTempo")) == 2)}}));
    // The answer key script goes into the file in every mode. The Moodle report follows it only
    // for Moodle, the one case in which packagePath is used.
    lines += pagekit::AnswerKeyScript();
    if (moodle)
        lines += pagekit::MoodleReportScript(packagePath, context.moodleActivityId);
    return lines;
}

} // namespace activities::pconsil
