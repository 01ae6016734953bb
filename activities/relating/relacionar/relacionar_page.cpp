/*
 * Turns the relate editor's form into the published page: HTML, style sheet, settings script and
 * game script. GeneratePages checks and adjusts the form, then hands pagekit a PageType whose line
 * writers each fill one template from the form's fields. The writers share no state and call
 * PairRows anew, so the form must not change between them: sound ids, item arrays and answers
 * agree only because all of them count the same rows in the same order. The random source is
 * passed in from outside and reaches only the settings script, where the right column is shuffled.
 */
#include "relacionar_page.h"

#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/publish_target.h"
#include "pagekit/settings_header.h"
#include "relacionar_editor.h"
#include "shell/editor_form.h"
#include "shell/escaping.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/product.h"

#include <QRandomGenerator>
#include <QSpinBox>

namespace activities::relacionar {

namespace {

using pagekit::BoolText;
using pagekit::LineIf;
using pagekit::QuotedAsIs;

using pagekit::ButtonColor;
using pagekit::FieldChecked;
using pagekit::FieldText;
using pagekit::PageContext;

// Used both for the page type and for the page body, which have to name the same marker.
const QString Marker = QStringLiteral("<!--PlexonRel-->");

// The prefix ":/" addresses Qt resources built into the program, so the templates are not looked
// for on disk.
QString asset(const char *name)
{
    return QStringLiteral(":/relacionar/") + QLatin1String(name);
}

QString cell(const formkit::Form &form, const char *grid, int column, int row)
{
    return GridCell(form, grid, column, row);
}

// A text for an HTML attribute in single quotes inside a script string.
QString attributeText(const QString &text)
{
    // The layers are escaped from the inside out: first for the HTML attribute, then for the
    // script string around it. The browser undoes them in the opposite order.
    return pagekit::ScriptString(pagekit::XmlText(text));
}

// The item entries of a side of pair row: "<p>text</p>" and the picture
// block, each empty when the side has none.
QString textEntry(const QString &text)
{
    // A side without text still gives a quoted empty string, because the script's arrays need one
    // entry for each pair to stay aligned.
    return QuotedAsIs(text.isEmpty() ? QString()
                                     : QStringLiteral("<p>") + pagekit::ScriptString(text) +
                                           QStringLiteral("</p>"));
}

QString pictureEntry(const QString &pageName, const QString &picture, const QString &alt)
{
    // Without a picture the alternative text is dropped too, and the empty entry keeps its place
    // in the array.
    if (picture.isEmpty())
        return QuotedAsIs(QString());
    return QuotedAsIs(QStringLiteral("<div  align='center'><img alt='") + attributeText(alt) +
                      QStringLiteral("' src='") +
                      pagekit::ScriptString(pagekit::MediaAddress(pageName, picture)) +
                      QStringLiteral("'></div>"));
}

// Sounds are copied as they are, while pictures are listed first and then fitted in one call to
// the size set in anchoIma and altoIma. The folder is joined to the file names without a
// separator, so mediaFolder has to end in one.
void copyItemMedia(const formkit::Form &form, const QString &mediaFolder)
{
    // Every row's media, those of emptied rows included.
    for (int row = 1; row <= Pairs; ++row)
        for (int column = 0; column < SoundColumns; ++column) {
            const QString sound = cell(form, "PanelFrases2", column, row);
            if (!sound.isEmpty())
                shell::CopyFileReplacing(sound, mediaFolder + shell::FileNamePart(sound));
        }
    const int width = pagekit::SpinValue(form, "anchoIma");
    const int height = pagekit::SpinValue(form, "altoIma");
    QList<shell::PictureFit> pictures;
    for (int row = 1; row <= Pairs; ++row)
        for (const int column : {ColLeftPicture, ColRightPicture}) {
            const QString picture = cell(form, "PanelFrases1", column, row);
            if (!picture.isEmpty())
                pictures.append(
                    {picture, mediaFolder + shell::FileNamePart(picture), width, height});
        }
    shell::FitPicturesInto(pictures);
}

} // namespace

// Gives numbers from 0 up to bound - 1. The bound must be positive, which ShuffleRightColumn
// ensures by not drawing for a single pair. Another function with the same contract, such as a
// fixed sequence, can take its place.
RandomSource ProgramRandom()
{
    return [](int bound) { return int(QRandomGenerator::global()->bounded(bound)); };
}

// Gives each pair its own slot in the right column and records the result in both directions. A
// pair whose drawn slot is taken moves on to the next free one, wrapping at the end. With n = 3
// and draws 1, 1, 0, pair 0 takes slot 1, pair 1 finds it taken and gets slot 2, and pair 2 gets
// slot 0: pairInSlot is {2, 0, 1} and slotOfPair is {1, 2, 0}. For n = 0 both lists stay empty.
RightShuffle ShuffleRightColumn(int n, const RandomSource &random)
{
    RightShuffle shuffle;
    shuffle.pairInSlot = QList<int>(n, -1);
    for (int pair = 0; pair < n; ++pair) {
        int slot = n > 1 ? random(n - 1) : 0;
        // The search always ends: when a pair is placed, fewer than n slots are taken. The value
        // -1 marks a free slot, as 0 is a valid pair.
        while (shuffle.pairInSlot[slot] >= 0)
            slot = (slot + 1) % n;
        shuffle.pairInSlot[slot] = pair;
        shuffle.slotOfPair << slot;
    }
    return shuffle;
}

// Describes the page for pagekit. The settings writer needs a random source that the other writers
// do not take, so a lambda holds its own copy of it and stays usable after this function has
// returned.
pagekit::PageType PageType(const RandomSource &random)
{
    pagekit::PageType type;
    type.stem = QStringLiteral("Rel");
    type.marker = Marker;
    type.traits.okKeyChecks = true;
    type.traits.scormPassedWhenWon = true;
    type.fontFields = {QStringLiteral("FonteActividade"), QStringLiteral("FonteMensaxes"),
                       QStringLiteral("chivataFontEnunciado")};
    type.copyItemMedia = copyItemMedia;
    pagekit::SetLineWriters(
        type, QStringLiteral("plexonRel"),
        {PageHtmlLines, PageCssLines,
         [random](const PageContext &context) { return SettingsScriptLines(context, random); },
         GameScriptLines});
    return type;
}

// Returns false without writing anything when no pair is in use. All changes to the form come
// before the pages are generated, because the line writers read the fields directly.
bool GeneratePages(formkit::Form &form, pagekit::PublishMode mode, const RandomSource &random)
{
    if (PairRows(form).isEmpty()) {
        // A page without pairs would have nothing to play.
        pagekit::RefuseEmptyField(form, QStringLiteral("PanelFrases1"));
        return false;
    }
    // The item boxes are never narrower than the pictures in them.
    auto *boxWidth = form.find<QSpinBox>(QStringLiteral("anchoAreaTexto"));
    const int pictureWidth = pagekit::SpinValue(form, "anchoIma");
    // A picture width of 250 with a box width of 200 sets the box to 260; a box of 250 or more is
    // left alone. The new value goes into the editor's own field, so it stays there after
    // publishing, and both the HTML and the style sheet read it.
    if (boxWidth && boxWidth->value() < pictureWidth)
        boxWidth->setValue(pictureWidth + 10);
    shell::StoreStatementFont(form);
    return pagekit::GeneratePages(form, PageType(random), mode);
}

// Collects the audio elements first, since the page template takes them as one block: statement,
// then pairs, then messages.
QStringList PageHtmlLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString &page = context.pageName;
    const QString mp3 = QStringLiteral("audio/mp3");
    const QString ogg = QStringLiteral("audio/ogg");
    QStringList sounds = pagekit::StatementAndMessageSounds(form, page, {});
    const QList<int> rows = PairRows(form);
    // The ids count used pairs, not grid rows: pairs in rows 2 and 5 become auI1, auD1 and auI2,
    // auD2. The settings script numbers its right-hand sounds the same way, so both have to walk
    // PairRows in order.
    for (int k = 1; k <= rows.size(); ++k) {
        const int row = rows[k - 1];
        sounds += pagekit::AudioElement(page, QStringLiteral("auI") + QString::number(k),
                                        {{cell(form, "PanelFrases2", ColLeftMp3, row), mp3},
                                         {cell(form, "PanelFrases2", ColLeftOgg, row), ogg}});
        sounds += pagekit::AudioElement(page, QStringLiteral("auD") + QString::number(k),
                                        {{cell(form, "PanelFrases2", ColRightMp3, row), mp3},
                                         {cell(form, "PanelFrases2", ColRightOgg, row), ogg}});
    }
    // The field names are spelled exactly as the controls are named, uneven capitals included,
    // because the fields are looked up by these strings.
    const std::pair<const char *, std::pair<const char *, const char *>> messages[] = {
        {"audioFelicitacion", {"felicitacionAudioMP3", "felicitacionAudioOgg"}},
        {"audioTempo", {"tempoAudioMP3", "tempoAudioOgg"}},
        {"audioIntentos", {"IntentosAudioMP3", "intentosAudioOgg"}},
        {"audioErro", {"erroAudioMP3", "erroAudioOgg"}}};
    for (const auto &[id, fields] : messages)
        sounds +=
            pagekit::AudioElement(page, QString::fromLatin1(id),
                                  {{FieldText(form, QString::fromLatin1(fields.first)), mp3},
                                   {FieldText(form, QString::fromLatin1(fields.second)), ogg}});
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("relacionar_page.htm"),
        pagekit::PageBodyFields(
            context, {.stem = QStringLiteral("Rel"), .marker = Marker}, sounds,
            {{"W", QString::number(pagekit::SpinValue(form, "anchoAreaTexto"))},
             {"SCOREBOARD", LineIf(pagekit::ScoreboardCanvas(form, QStringLiteral("  ")))}})));
}

// Fills the style sheet template. Optional rules are passed as empty strings when their check box
// is off, so their places in the template vanish instead of showing the field name.
QStringList PageCssLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString r = pagekit::CornerRadiusOf(form);
    // Ends right after the last colon on purpose of its use below, where the radius and "px" are
    // appended to complete the rule.
    const QString radii =
        QStringLiteral("-webkit-border-radius: %1px;-khtml-border-radius: %1px;border-radius:")
            .arg(r);
    const QString shadow = QStringLiteral("-webkit-box-shadow: 4px 4px 4px rgba(50, 50, 50, "
                                          "0.5);box-shadow: 4px 4px 4px rgba(50, 50, 50, 0.5);");
    // A height of 0 means there is no scoreboard, and its whole rule is left out. In that rule the
    // height is filled into the last piece of text only, since the call to arg binds tighter than
    // the plus signs before it.
    const int scoreboard = pagekit::ScoreboardHeight(form);
    // The area is made wide enough for two boxes side by side plus 60 pixels: a box width of 260
    // gives 580.
    const int width = pagekit::SpinValue(form, "anchoAreaTexto");
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonRel.css"),
        {{"CSS_OPENING",
          pagekit::PageCssOpening(
              form,
              {{pagekit::StatementFont(form), QStringLiteral("fontEnun")},
               {FieldText(form, QStringLiteral("FonteActividade")), QStringLiteral("fontActi")},
               {FieldText(form, QStringLiteral("FonteMensaxes")), QStringLiteral("fontMens")}},
              r, pagekit::StatementSize(form), false)},
         {"R", r},
         {"SCOREBOARD_RULE",
          scoreboard
              ? QStringLiteral("#plexonTabCanvas{width: 70px;border-style: solid;border-width: "
                               "1px;") +
                    radii + r +
                    QStringLiteral("px;-webkit-box-shadow: 4px 4px 4px rgba(50, 50, 50, "
                                   "0.5);box-shadow: 4px 4px 4px "
                                   "rgba(50,50,50,0.5);height:%1px;} \n")
                        .arg(scoreboard)
              : QString()},
         {"AREA_BORDER",
          FieldChecked(form, QStringLiteral("haiBorde"))
              ? QStringLiteral("border-style: solid; border-width: 1px; -webkit-border-radius: "
                               "%1px; -khtml-border-radius: %1px; border-radius: %1px;\n")
                    .arg(r)
              : QString()},
         {"AREA_SHADOW",
          FieldChecked(form, QStringLiteral("haiSombra")) ? shadow + QLatin1Char('\n') : QString()},
         {"AREA_WIDTH", QString::number(2 * width + 60)},
         {"AREA_HEIGHT", QString::number(pagekit::SpinValue(form, "altoActividade"))},
         {"W", QString::number(width)},
         {"BOX_BACKGROUND", ButtonColor(form, QStringLiteral("FondoMostra"))},
         {"TEXT_SIZE", QString::number(pagekit::SpinValue(form, "tamaTexto"))},
         {"BOX_SHADOW",
          FieldChecked(form, QStringLiteral("SombraIma"))
              ? QStringLiteral("-webkit-box-shadow: inset 4px 4px 4px 1px rgba(10, 10, 10, "
                               "0.4);box-shadow: inset 4px 4px 4px 1px rgba(10, 10, 10, 0.4);\n")
              : QString()},
         {"CSS_CLOSING", pagekit::PageCssClosing(form)}}));
}

// Writes the pairs as parallel arrays. The left arrays keep the row order, the right ones follow
// the shuffled slots, and the answers link the two. The number of successes to reach is the number
// of pairs in use.
QStringList SettingsScriptLines(const PageContext &context, const RandomSource &random)
{
    const formkit::Form &form = context.form;
    const QList<int> rows = PairRows(form);
    const int n = int(rows.size());
    pagekit::SettingsHeader header;
    header.successesMax = n;
    header.fonts = {
        {QStringLiteral("fMenssage"), FieldText(form, QStringLiteral("FonteMensaxes")),
         QStringLiteral("fontMens")},
        {QStringLiteral("fActi"), FieldText(form, QStringLiteral("FonteActividade")),
         QStringLiteral("fontActi")},
        {QStringLiteral("fEnun"), pagekit::StatementFont(form), QStringLiteral("fontEnun")}};

    // The right sides wait in rights, still in pair order, until the shuffle decides their slots.
    QStringList cL, iL, order;
    QList<std::pair<QString, QString>> rights;
    for (const int row : rows) {
        cL << textEntry(cell(form, "PanelFrases1", ColLeftText, row));
        iL << pictureEntry(context.pageName, cell(form, "PanelFrases1", ColLeftPicture, row),
                           cell(form, "PanelAlt", ColLeftAlt, row));
        order << QuotedAsIs(QString());
        rights.append(
            {textEntry(cell(form, "PanelFrases1", ColRightText, row)),
             pictureEntry(context.pageName, cell(form, "PanelFrases1", ColRightPicture, row),
                          cell(form, "PanelAlt", ColRightAlt, row))});
    }
    // One shuffle serves both loops below; a second call would give answers that do not match the
    // displayed column.
    const RightShuffle shuffle = ShuffleRightColumn(n, random);
    QStringList cR, iR, auR, ansRL;
    // Walks the slots from first to last. With pairInSlot {2, 0, 1} the sound numbers are 3, 1, 2:
    // each is the pair's position counted from 1, as in the auD ids of PageHtmlLines.
    for (int slot = 0; slot < n; ++slot) {
        const int pair = shuffle.pairInSlot[slot];
        cR << rights[pair].first;
        iR << rights[pair].second;
        auR << QString::number(pair + 1);
    }
    // Walks the pairs instead, so entry i tells where the partner of left item i ended up, counted
    // from 0. The shuffle above gives 1, 2, 0 before encoding.
    for (int pair = 0; pair < n; ++pair)
        ansRL << QuotedAsIs(shell::EncodeBase64Text(QString::number(shuffle.slotOfPair[pair])));

    const QString comma = QStringLiteral(",");
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonRelCFG.js"),
        {{"HEADER", pagekit::SettingsHeaderLines(form, header).join(QLatin1Char('\n'))},
         {"WORDS_GAME", shell::EncodeBase64Text(context.pageName)},
         {"CL", cL.join(comma)},
         {"IL", iL.join(comma)},
         {"ORDER", order.join(comma)},
         {"CR", cR.join(comma)},
         {"ANSRL", ansRL.join(comma)},
         {"IR", iR.join(comma)},
         {"AUR", auR.join(comma)}}));
}

// Puts the credit line first as a script comment, then the game script with its switches filled
// in.
QStringList GameScriptLines(const PageContext &context, const QString &packagePath)
{
    const formkit::Form &form = context.form;
    const bool sound = pagekit::HasStatementSound(form);
    const bool moodle = context.mode == shell::PublishMode::Moodle;
    // The kind is 0 for no gradient, 1 for linear and 2 for radial; 0 also stands when none of the
    // buttons is down.
    int fill = 0;
    if (pagekit::ButtonDown(form, "Ima_degradadoLineal"))
        fill = 1;
    if (pagekit::ButtonDown(form, "Ima_degradadoRadial"))
        fill = 2;
    QStringList lines{QStringLiteral("//") + shell::CreditLine};
    lines += pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonRel.js"),
        {{"FILL_KIND", QString::number(fill)},
         {"START_BUTTON", BoolText(FieldChecked(form, QStringLiteral("EComenzar")))},
         {"STATEMENT_SOUND", BoolText(sound)},
         {"ENTER_SOUND", BoolText(sound && FieldChecked(form, QStringLiteral("audioEnter")))},
         {"MOODLE", BoolText(moodle)}}));
    // The reporting script is added only for Moodle pages, after the game script; packagePath has
    // no use in the other modes.
    if (moodle)
        lines += pagekit::MoodleReportScript(packagePath, context.moodleActivityId);
    return lines;
}

} // namespace activities::relacionar
