// The game script of the word-search page: the fixed game with the pieces
// the editor's settings call for, and the words' media as data.

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "pagekit/page_text.h"
#include "shell/paths.h"
#include "shell/product.h"
#include "sopa_page.h"
#include "sopa_page_parts.h"

namespace activities::sopa {

using namespace page;

// Fills one script template with settings, per-word data and optional pieces chosen here. A piece
// that does not apply becomes empty text, and pieces that lean on each other share one condition:
// with help 0 or 1 both the call to paintCheckOnWord and its script go in, with help 2 neither
// does. packagePath is read only in Moodle mode.
void WriteGameScript(const pagekit::PageContext &context, const QString &packagePath)
{
    const formkit::Form &form = context.form;
    const bool moodle = context.mode == shell::PublishMode::Moodle;
    const int help = pagekit::FieldIndex(form, QStringLiteral("SopaMetodo"));
    const bool sounds = pagekit::FieldChecked(form, QStringLiteral("Sons"));
    const bool pictures = pagekit::FieldChecked(form, QStringLiteral("imaxes"));
    const bool media = sounds || pictures;
    const bool statementSound = HasStatementSound(form);
    const auto *gradient = form.find<formkit::SpeedButton>(QStringLiteral("Ima_degradadoLineal"));

    // These lists run in parallel: entry n of each belongs to the same word, so every pass of the
    // loop must add to all four, even if only an empty text. Words in rows 1 and 3 with a picture
    // just on the second give rows 1,3 and, as pictures, an empty string followed by an address.
    QStringList rows, picturePaths, alts, hasSound;
    for (const WordRow &row : WordsInGrid(form)) {
        rows << QString::number(row.row);
        picturePaths << Quoted(pictures && !row.picture.isEmpty()
                                   ? MediaAddress(context.pageName, row.picture)
                                   : QString());
        alts << Quoted(row.alt);
        // Tells only whether the word has a sound file; whether sounds are on at all travels
        // separately as SOUNDS.
        hasSound << BoolText(!row.mp3.isEmpty() || !row.ogg.isEmpty());
    }

    QString statementStart;
    // The lines added here set isPlayEnu, which STATEMENT_SOUND_GLOBAL declares under the same
    // condition. Playing at the start depends on audioEnter, while the ended handler goes in
    // either way, rewinding the sound and clearing the flag.
    if (statementSound) {
        if (pagekit::FieldChecked(form, QStringLiteral("audioEnter")))
            statementStart += QStringLiteral("\n  playSound('audioEnu'); isPlayEnu = true;");
        statementStart += QStringLiteral("\n  $('#audioEnu').on('ended', function() { "
                                         "this.currentTime = 0; isPlayEnu = false; });");
    }

    // Help 0 takes the word list and 1 the definitions. With 2 there is no list, and the squares
    // script goes in only if sounds or pictures are on; otherwise the piece stays empty.
    QString paintList;
    if (help == 0)
        paintList = pagekit::AssetText(Asset(QStringLiteral("list_words.js")));
    else if (help == 1)
        paintList = pagekit::AssetText(Asset(QStringLiteral("list_definitions.js")));
    else if (media)
        paintList = pagekit::AssetText(Asset(QStringLiteral("list_squares.js")));

    // The audio part is nested inside the media piece, so pictures alone give squares without it.
    QString mediaSquares;
    if (media)
        mediaSquares = pagekit::FillTemplate(
            Asset(QStringLiteral("media_squares.js")),
            {{"AUDIO_SQUARES",
              sounds ? pagekit::AssetText(Asset(QStringLiteral("audio_squares.js"))) : QString()}});

    // Goes together with MOODLE_GLOBALS and MOODLE_START, which hang on the same mode test.
    QString sendMoodle;
    if (moodle)
        sendMoodle =
            pagekit::FillTemplate(Asset(QStringLiteral("send_moodle.js")),
                                  {{"PACKAGE_NAME", Quoted(shell::FileNamePart(packagePath))},
                                   {"MOODLE_ID", Quoted(context.moodleActivityId)}});

    const bool helpColumn = help == 0 || help == 1;
    // Optional statements begin with their own line break, so one left out adds no blank line. The
    // gradient counts as on while its button exists and is not flat, and corners are round only
    // for radius 4.
    const QString text = pagekit::FillTemplate(
        Asset(QStringLiteral("plexonSopa.js")),
        {{"CREDIT", shell::CreditLine},
         {"MOODLE_GLOBALS",
          moodle ? QStringLiteral("var serverdate, ti_serverdate = false, horaInicio;\n")
                 : QString()},
         {"STATEMENT_SOUND_GLOBAL",
          statementSound ? QStringLiteral("var isPlayEnu = false;\n") : QString()},
         {"WEB_FONT_GLOBAL", IsWebFont(pagekit::FieldText(form, QStringLiteral("FonteActividade")))
                                 ? QStringLiteral(" var pB;")
                                 : QString()},
         {"LIST_SIZE", QString::number(NumberOf(form, QStringLiteral("tamaDefi")))},
         {"LIST_TITLE", Quoted(pagekit::FieldText(form, QStringLiteral("TxtCabeceira")))},
         {"LIST_HEADER", BoolText(pagekit::FieldChecked(form, QStringLiteral("Cabeceira")))},
         {"ROUND_CORNERS", BoolText(CornerRadius(form) == QLatin1String("4"))},
         {"GRADIENT", BoolText(gradient && !gradient->isFlat())},
         {"SHADOW", BoolText(pagekit::FieldChecked(form, QStringLiteral("SombraIma")))},
         {"LETTER_SIZE", QString::number(NumberOf(form, QStringLiteral("tamaTexto")))},
         {"WEB_FONT",
          BoolText(IsWebFont(pagekit::FieldText(form, QStringLiteral("FonteActividade"))))},
         {"SOUNDS", BoolText(sounds)},
         {"PICTURES", BoolText(pictures)},
         {"PICTURE_WIDTH", QString::number(NumberOf(form, QStringLiteral("anchoIma")))},
         {"PICTURE_HEIGHT", QString::number(NumberOf(form, QStringLiteral("altoIma")))},
         {"WORD_ROWS", rows.join(QLatin1Char(','))},
         {"WORD_PICTURES", picturePaths.join(QLatin1Char(','))},
         {"WORD_ALTS", alts.join(QLatin1Char(','))},
         {"WORD_SOUNDS", hasSound.join(QLatin1Char(','))},
         {"STATEMENT_SOUND_START", statementStart},
         {"START_BUTTON_CALL", pagekit::FieldChecked(form, QStringLiteral("EComenzar"))
                                   ? QStringLiteral("\n  if (tiTime && tiButtonTime) { "
                                                    "paintButtonTime(); }")
                                   : QString()},
         {"MOODLE_START", moodle ? QStringLiteral("\n  startMoodle();") : QString()},
         {"CHECK_ON_WORD_CALL",
          helpColumn ? QStringLiteral("\n  paintCheckOnWord(ctx, answers[indexSolved]);")
                     : QString()},
         {"CHECK_ON_WORD",
          helpColumn ? pagekit::AssetText(Asset(QStringLiteral("check_on_word.js"))) : QString()},
         {"PAINT_LIST", paintList},
         {"MEDIA_SQUARES", mediaSquares},
         {"TICK_COLOR", Quoted(PenColor(form, QStringLiteral("bordeFeli")))},
         {"SEND_MOODLE", sendMoodle}});
    pagekit::WriteLines(context.folder + QStringLiteral("plexonSopa.js"), pagekit::TextLines(text));
}

} // namespace activities::sopa
