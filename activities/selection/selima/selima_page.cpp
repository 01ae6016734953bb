/*
 * Turns the filled-in editor form into the published activity: the page, its style sheet, a
 * settings script, a game script and the media files. MakePlan numbers the used cards and the
 * questions that can be played from 1 and gives each media file its name in the media folder.
 * PageType binds one shared plan to the writers, so it has to be filled by the prepare step before
 * any of them runs. The HTML, settings and copy steps then refer to the same question, card and
 * file by the same number and name. GeneratePages is the entry point: it refuses a form with
 * nothing to play before it hands over to pagekit.
 */
#include "selima_page.h"

#include "activities/common/activity_controls.h"
#include "activities/common/sound_button.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pagekit/media_copy.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "pagekit/settings_header.h"
#include "selima_editor.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/escaping.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/product.h"

#include <QFileInfo>
#include <QImageReader>
#include <QSet>

namespace activities::selima {

namespace {

using pagekit::BoolText;
using pagekit::FieldChecked;
using pagekit::FieldIndex;
using pagekit::FieldText;
using pagekit::LineIf;
using pagekit::PageContext;
using pagekit::QuotedAsIs;

// The page type and the page body both take Marker and Stem from here, so the two cannot drift
// apart.
const QString Marker = QStringLiteral("<!--PlexonSelIma-->");
const QString Stem = QStringLiteral("SelIma");

// The path of a template in the Qt resources built into the program, not on disk.
QString asset(const char *name)
{
    return QStringLiteral(":/selima/") + QLatin1String(name);
}

// The control is dereferenced at once, so name must be that of a StringGrid on this form. The
// reference stays valid only as long as the form keeps the control.
const formkit::StringGrid &grid(const formkit::Form &form, const char *name)
{
    return *shell::ControlNamed<formkit::StringGrid>(form, name);
}

// A picture's size from its header: decoding a photograph for it would cost
// more than copying it. A header that gives no size is read whole, which
// names an unreadable picture.
QSize pictureSize(const QString &path)
{
    QImageReader reader(path);
    // The format is told from the file's bytes and not from its extension, so a JPEG saved as
    // "photo.png" still gives its size.
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    return size.isValid() && !size.isEmpty() ? size : shell::LoadPicture(path).size();
}

// The card rows a question row offers through "datos", used cards only.
QList<int> offeredCards(const formkit::Form &form, int questionRow)
{
    const formkit::StringGrid &answers = grid(form, "PanelPalabras");
    const formkit::StringGrid &links = grid(form, "datos");
    // The question number is compared as text, here and in MakePlan's lookup, so a link counts
    // only when its cell holds exactly the row number, such as "3".
    const QString own = QString::number(questionRow);
    QList<int> cards;
    for (int row = 0; row < links.rowCount(); ++row) {
        if (links.cell(LQuestion, row) != own)
            continue;
        // A cell that is no number, a row outside 1-12, a card since emptied and a card already
        // listed are all passed over. Links "2", "5", "2" with card 5 empty give just card 2.
        bool ok = false;
        const int card = links.cell(LAnswer, row).toInt(&ok);
        if (ok && card >= 1 && card <= AnswerSlots && AnswerUsed(answers, card) &&
            !cards.contains(card))
            cards << card;
    }
    return cards;
}

// Relies on the column order of QuestionColumn: the range runs from the text through both card
// lists and the sounds to the picture. A row with only an alternative text or information is
// therefore no question. A new column placed inside the range would start to count.
bool questionHasContent(const formkit::StringGrid &questions, int row)
{
    return AnyCell(questions, row, QText, QPicture);
}

// A name of its own in the media folder for path: its file name, or that
// name with "-2", "-3", ... before the extension when another file has it.
void nameMedia(QHash<QString, QString> &names, QSet<QString> &taken, const QString &path)
{
    // names is keyed by the full path, so a file used by several cells gets one name and one place
    // in the folder.
    if (path.isEmpty() || names.contains(path))
        return;
    const QString own = shell::FileNamePart(path);
    QString name = own;
    const QFileInfo info(own);
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    // Names are compared in lower case because some file systems treat "Dog.png" and "dog.png" as
    // one file. With "a/dog.png" already named, "b/Dog.png" becomes "Dog-2.png"; a third one
    // becomes "-3". Only the last extension is split off, so "my.cat.png" gives "my.cat-2.png".
    for (int n = 2; taken.contains(name.toLower()); ++n)
        name = base + QStringLiteral("-%1").arg(n) + suffix;
    taken.insert(name.toLower());
    names.insert(path, name);
}

// The name a file has in the media folder, empty for an empty cell. A path the plan did not name
// falls back to its own file name.
QString mediaName(const PagePlan &plan, const QString &path)
{
    return path.isEmpty() ? QString() : plan.mediaNames.value(path, shell::FileNamePart(path));
}

// Adds the quotes itself, so a pattern that takes this value must leave its place bare, as "[%1,"
// does.
QString quotedText(const QString &text)
{
    return QLatin1Char('"') + pagekit::ScriptString(text) + QLatin1Char('"');
}

// Base64 text holds no quote, backslash or line break, so it needs no script escaping.
QString quotedBase64(const QString &text)
{
    return QuotedAsIs(shell::EncodeBase64Text(text));
}

// The form keeps the opacity in tenths: 7 gives "0.7", 0 gives "0.0" and 10 gives "1". Without the
// case for 10 the pattern would write "0.10", which is one tenth.
QString opacity(const formkit::Form &form)
{
    const int tenths = std::clamp(pagekit::SpinValue(form, "Transparencia"), 0, 10);
    return tenths == 10 ? QStringLiteral("1") : QStringLiteral("0.%1").arg(tenths);
}

// Only a listed style reaches the style sheet or the script; an empty or unknown entry gives the
// fallback. "borderNormal" is read for both the style sheet and the game script, so both calls
// must pass the same fallback or a tile would change its border during play.
QString borderStyle(const formkit::Form &form, const char *combo, const char *fallback)
{
    static const QStringList styles = {QStringLiteral("dashed"), QStringLiteral("dotted"),
                                       QStringLiteral("double"), QStringLiteral("groove"),
                                       QStringLiteral("none"),   QStringLiteral("ridge"),
                                       QStringLiteral("solid")};
    const QString chosen = FieldText(form, QString::fromLatin1(combo)).trimmed();
    return styles.contains(chosen) ? chosen : QString::fromLatin1(fallback);
}

// Builds a plan of its own, so it does not depend on the shared plan being filled yet. The sizes
// are thrown away: pictureSize is called only so that a picture that cannot be read is reported.
// Pictures of questions left out of the plan are not looked at.
void checkInputs(const formkit::Form &form)
{
    pagekit::ScormPassScore(form);
    // An unreadable picture stops the generation before anything is replaced.
    const PagePlan plan = MakePlan(form);
    const formkit::StringGrid &answers = grid(form, "PanelPalabras");
    for (const int row : plan.cardRows)
        if (!answers.cell(AnsPicture, row).isEmpty())
            pictureSize(answers.cell(AnsPicture, row));
    const formkit::StringGrid &questions = grid(form, "Preguntas");
    for (const int row : plan.questionRows)
        if (!questions.cell(QPicture, row).isEmpty())
            pictureSize(questions.cell(QPicture, row));
}

// The size a question's picture is shown at: scaled into the question box
// when larger; 0 x 0 without a picture.
QSize questionPictureSize(const formkit::Form &form, const QString &picture)
{
    if (picture.isEmpty())
        return {0, 0};
    const int maxWidth = pagekit::SpinValue(form, "anchoPregunta");
    const int maxHeight = pagekit::SpinValue(form, "altoPregunta");
    const QSize size = pictureSize(picture);
    // Only a picture that exceeds the box on at least one side is scaled; a smaller one keeps its
    // own size and is never enlarged.
    return size.width() > maxWidth || size.height() > maxHeight
               ? shell::FitToBox(size, maxWidth, maxHeight)
               : size;
}

// Walks the same rows and columns as the naming in MakePlan, so a media column added to one must
// be added to the other.
void copyMedia(const formkit::Form &form, const PagePlan &plan, const QString &mediaFolder)
{
    const formkit::StringGrid &answers = grid(form, "PanelPalabras");
    const formkit::StringGrid &questions = grid(form, "Preguntas");
    // The photographs go in as they are, copied several at once.
    QList<pagekit::ItemMedia> files;
    // The folder and the name are joined as they are, so mediaFolder must end with a separator.
    auto copy = [&](const QString &path) {
        if (!path.isEmpty())
            files.append({path, mediaFolder + mediaName(plan, path)});
    };
    for (const int row : plan.cardRows)
        for (const int column : {int(AnsPicture), int(AnsMp3), int(AnsOgg)})
            copy(answers.cell(column, row));
    for (const int row : plan.questionRows)
        for (const int column : {int(QMp3), int(QOgg), int(QPicture)})
            copy(questions.cell(column, row));
    pagekit::CopyItemMedia(files);
    // The play button shows on every question with a sound: always copied.
    CopySoundButtonPicture(form, mediaFolder, plan.soundButtonName);
}

} // namespace

// The first question row that has content but offers no used card. Rows start at 1, so 0 can stand
// for none and GeneratePages can test the result as a condition.
int FirstQuestionWithoutCard(const formkit::Form &form)
{
    const formkit::StringGrid &questions = grid(form, "Preguntas");
    for (int row = 1; row <= QuestionSlots; ++row)
        if (questionHasContent(questions, row) && offeredCards(form, row).isEmpty())
            return row;
    return 0;
}

// Maps the editor's rows, which may have gaps, to the page's unbroken numbering. With cards in
// rows 2 and 5, cardRows is {2, 5} and the page knows them as cards 1 and 2: number n belongs to
// row cardRows[n - 1]. The form is only read, so the plan can be built as often as needed, but it
// goes stale when a grid changes.
PagePlan MakePlan(const formkit::Form &form)
{
    const formkit::StringGrid &answers = grid(form, "PanelPalabras");
    const formkit::StringGrid &questions = grid(form, "Preguntas");
    const formkit::StringGrid &links = grid(form, "datos");
    PagePlan plan;
    QHash<int, int> cardNumber;
    for (int row = 1; row <= AnswerSlots; ++row)
        if (AnswerUsed(answers, row)) {
            plan.cardRows << row;
            cardNumber.insert(row, int(plan.cardRows.size()));
        }
    QHash<QString, int> questionNumber;
    // A question without a used card takes no number, so the ones after it move up by one.
    for (int row = 1; row <= QuestionSlots; ++row)
        if (questionHasContent(questions, row) && !offeredCards(form, row).isEmpty()) {
            plan.questionRows << row;
            questionNumber.insert(QString::number(row), int(plan.questionRows.size()));
        }
    for (int row = 0; row < links.rowCount(); ++row) {
        // A row that is not in the plan, or a cell that holds no number, looks up as 0. Numbers
        // start at 1, so 0 marks a link to drop.
        const int question = questionNumber.value(links.cell(LQuestion, row));
        const int card = cardNumber.value(links.cell(LAnswer, row).toInt());
        if (question == 0 || card == 0)
            continue;
        const auto on = [&](int column) { return links.cell(column, row) == QLatin1String("1"); };
        // Links are stored with the page's numbers, not the grid rows: question row 4 as the third
        // one kept and card row 5 as the second give 3 and 2. A flag is on only when its cell is
        // exactly "1".
        plan.links << PagePlan::Link{question,     card,      on(LRight),
                                     on(LPicture), on(LText), on(LSound)};
    }

    // Names in the media folder, in copy order; the feedback sounds keep theirs.
    QSet<QString> taken;
    // The feedback names are reserved before any card or question is named, so an item's file
    // can't land on one of them. A card that uses the same file as a feedback sound is given a
    // "-2" name too.
    for (const QString &field : FeedbackSoundFields()) {
        const QString path = FieldText(form, field);
        if (!path.isEmpty())
            taken.insert(shell::FileNamePart(path).toLower());
    }
    // Cards come before questions, so on a clash the card's file keeps the plain name and the
    // question's file gets the number.
    for (const int row : plan.cardRows)
        for (const int column : {int(AnsPicture), int(AnsMp3), int(AnsOgg)})
            nameMedia(plan.mediaNames, taken, answers.cell(column, row));
    for (const int row : plan.questionRows)
        for (const int column : {int(QMp3), int(QOgg), int(QPicture)})
            nameMedia(plan.mediaNames, taken, questions.cell(column, row));
    const QString icon = shell::FileNamePart(FieldText(form, QStringLiteral("botonSonsArquivo")));
    plan.soundButtonName = icon.isEmpty() ? QStringLiteral("sound.png") : icon;
    // The button picture gives way to the activity's own files: if a card already uses
    // "sound.png", the button becomes "play-sound.png". The prefix is added again until the name
    // is free.
    while (taken.contains(plan.soundButtonName.toLower()))
        plan.soundButtonName = QStringLiteral("play-") + plan.soundButtonName;

    return plan;
}

// The plan is held by a shared pointer that the lambdas capture by value, so it outlives this
// function and copies of the returned type share it. Each call makes a new, empty plan.
pagekit::PageType PageType()
{
    auto plan = std::make_shared<PagePlan>();
    pagekit::PageType type;
    type.stem = Stem;
    type.marker = Marker;
    type.traits.scormRegistersLoad = true;
    type.traits.okKeyChecks = true;
    type.traits.backActRedraws = false;
    type.fontFields = {QStringLiteral("FonteActividade"), QStringLiteral("FonteInfo"),
                       QStringLiteral("FonteMensaxes"), QStringLiteral("chivataFontEnunciado"),
                       QStringLiteral("FontePregunta")};
    // One numbering for the whole generation, handed to every writer.
    type.prepare = [plan](formkit::Form &form) {
        shell::StoreStatementFont(form);
        *plan = MakePlan(form);
    };
    type.checkInputs = checkInputs;
    // The count is the number of questions kept in the plan, not the number of rows filled in the
    // grid.
    type.count = [plan](const formkit::Form &) { return int(plan->questionRows.size()); };
    type.copyItemMedia = [plan](const formkit::Form &form, const QString &mediaFolder) {
        copyMedia(form, *plan, mediaFolder);
    };
    pagekit::SetLineWriters(
        type, QStringLiteral("plexonSelIma"),
        {[plan](const PageContext &context) { return PageHtmlLines(context, *plan); }, PageCssLines,
         [plan](const PageContext &context) { return SettingsScriptLines(context, *plan); },
         [plan](const PageContext &context, const QString &packagePath) {
             return GameScriptLines(context, *plan, packagePath);
         }});
    return type;
}

// The refusals go from general to particular: no card at all, then a question that offers no used
// card, named by its grid row, then no question. Returns false after a refusal, with nothing
// handed to pagekit.
bool GeneratePages(formkit::Form &form, pagekit::PublishMode mode)
{
    const formkit::StringGrid &answers = grid(form, "PanelPalabras");
    if (!AnyAnswerUsed(answers)) {
        pagekit::RefuseEmptyField(form, QStringLiteral("PanelPalabras"));
        return false;
    }
    // A question the learner could never answer would block the game.
    if (const int row = FirstQuestionWithoutCard(form)) {
        pagekit::RefuseInput(form,
                             shell::UiText(QStringLiteral("MPreguntaSenCartas")) +
                                 QStringLiteral(" %1").arg(row),
                             QStringLiteral("Preguntas"));
        return false;
    }
    // Past the check above, each question with content offers a used card, so an empty list here
    // means that no question was filled in.
    if (MakePlan(form).questionRows.isEmpty()) {
        pagekit::RefuseEmptyField(form, QStringLiteral("Preguntas"));
        return false;
    }
    // PageType() is the function above, with its callbacks set, not an empty pagekit::PageType.
    return pagekit::GeneratePages(form, PageType(), mode);
}

// Collects the audio elements, the statement and message sounds first, and fills the page template
// with them.
QStringList PageHtmlLines(const PageContext &context, const PagePlan &plan)
{
    const formkit::Form &form = context.form;
    const QString &page = context.pageName;
    const formkit::StringGrid &answers = grid(form, "PanelPalabras");
    const formkit::StringGrid &questions = grid(form, "Preguntas");
    QStringList sounds = pagekit::StatementAndMessageSounds(form, page);
    const auto audio = [&](const QString &id, const QString &mp3, const QString &ogg) {
        sounds += pagekit::AudioElement(page, id,
                                        {{mediaName(plan, mp3), QStringLiteral("audio/mp3")},
                                         {mediaName(plan, ogg), QStringLiteral("audio/ogg")}});
    };
    // The ids carry the plan's numbers, not the grid rows: cards in rows 2 and 5 become "auSel1"
    // and "auSel2", the numbers that the settings script also gives them.
    for (int n = 1; n <= plan.questionRows.size(); ++n) {
        const int row = plan.questionRows[n - 1];
        audio(QStringLiteral("auQ%1").arg(n), questions.cell(QMp3, row), questions.cell(QOgg, row));
    }
    for (int n = 1; n <= plan.cardRows.size(); ++n) {
        const int row = plan.cardRows[n - 1];
        audio(QStringLiteral("auSel%1").arg(n), answers.cell(AnsMp3, row),
              answers.cell(AnsOgg, row));
    }
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("selima_page.htm"),
        pagekit::PageBodyFields(
            context, {.stem = Stem, .marker = Marker, .bodyHandlers = false, .licenceLines = true},
            sounds,
            {{"SCOREBOARD", LineIf(pagekit::ScoreboardCanvas(form, QStringLiteral("  ")))}})));
}

QStringList PageCssLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString r = pagekit::CornerRadiusOf(form);
    const QString info = FieldText(form, QStringLiteral("FonteInfo"));
    // Each font goes by a short name, such as "fontPreg", that is given once with the opening
    // rules and again where a family is used. SettingsScriptLines repeats most of these names, so
    // a renamed one has to change in all these places.
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonSelIma.css"),
        {{"CSS_OPENING",
          pagekit::PageCssOpening(
              form,
              {{pagekit::StatementFont(form), QStringLiteral("fontEnun")},
               {FieldText(form, QStringLiteral("FonteActividade")), QStringLiteral("fontActi")},
               {FieldText(form, QStringLiteral("FontePregunta")), QStringLiteral("fontPreg")},
               {info, QStringLiteral("fontInfo")},
               {FieldText(form, QStringLiteral("FonteMensaxes")), QStringLiteral("fontMens")}},
              r, pagekit::StatementSize(form))},
         {"R", r},
         {"SCOREBOARD_RULE", pagekit::ScoreboardRule(form, r, QStringLiteral("\n"))},
         {"AREA_BORDER",
          pagekit::AreaBorder(form, r)},
         {"AREA_SHADOW",
          pagekit::AreaShadow(form)},
         {"ACT_WIDTH", QString::number(pagekit::SpinValue(form, "anchoAct"))},
         {"QUESTION_SIZE", QString::number(pagekit::SpinValue(form, "tamaPregunta"))},
         {"QUESTION_FAMILY", pagekit::FontFamily(FieldText(form, QStringLiteral("FontePregunta")),
                                                 QStringLiteral("fontPreg"))},
         {"TEXT_SIZE", QString::number(pagekit::SpinValue(form, "tamaTexto"))},
         {"ACTIVITY_FAMILY", pagekit::FontFamily(FieldText(form, QStringLiteral("FonteActividade")),
                                                 QStringLiteral("fontActi"))},
         {"TILE_W", QString::number(pagekit::SpinValue(form, "anchoIma"))},
         {"TILE_H", QString::number(pagekit::SpinValue(form, "altoIma"))},
         {"TILE_SHADOW", FieldChecked(form, QStringLiteral("SombraIma"))
                             ? QStringLiteral("-webkit-box-shadow:4px 4px 4px rgba(50, 50, 50, "
                                              "0.5);box-shadow:4px 4px 4px rgba(50, 50, 50, 0.5);")
                             : QString()},
         {"TILE_BORDER", borderStyle(form, "borderNormal", "dashed")},
         {"BAND_OPACITY", opacity(form)},
         {"BAND_W", QString::number(pagekit::SpinValue(form, "anchoIma") - 5)},
         {"INFO_BOX",
          pagekit::InfoBoxCss(form, pagekit::FontFamily(info, QStringLiteral("fontInfo")))},
         {"CSS_CLOSING", pagekit::PageCssClosing(form)}}));
}

// Writes the activity's data as script arrays. The question lists run in step: entry n - 1 of the
// texts, alternative texts, widths, heights and information belongs to question n, so each pass of
// the loop must add exactly one entry to each list, even for an empty cell.
QStringList SettingsScriptLines(const PageContext &context, const PagePlan &plan)
{
    const formkit::Form &form = context.form;
    const formkit::StringGrid &answers = grid(form, "PanelPalabras");
    const formkit::StringGrid &questions = grid(form, "Preguntas");
    const int k = int(plan.questionRows.size());
    pagekit::SettingsHeader header;
    header.successesMax = k;
    header.fonts = {
        {QStringLiteral("fMenssage"), FieldText(form, QStringLiteral("FonteMensaxes")),
         QStringLiteral("fontMens")},
        {QStringLiteral("fActi"), FieldText(form, QStringLiteral("FonteActividade")),
         QStringLiteral("fontActi")},
        {QStringLiteral("fPreg"), FieldText(form, QStringLiteral("FontePregunta")),
         QStringLiteral("fontPreg")},
        {QStringLiteral("fEnun"), pagekit::StatementFont(form), QStringLiteral("fontEnun")}};

    QStringList quest, altQuest, imaW, imaH, info, order;
    for (int n = 1; n <= k; ++n) {
        const int row = plan.questionRows[n - 1];
        const bool sound =
            !questions.cell(QMp3, row).isEmpty() || !questions.cell(QOgg, row).isEmpty();
        // All three values go into one arg call, which fills the places in a single pass. With
        // chained calls, a question text that contains "%2" would have the next value put into it.
        // The "X" tells that the question has at least one of its two sounds.
        quest << QStringLiteral("[%1,\"%2\",%3]")
                     .arg(quotedText(questions.cell(QText, row)),
                          sound ? QStringLiteral("X") : QString(),
                          quotedText(
                              pagekit::MediaName(mediaName(plan, questions.cell(QPicture, row)))));
        altQuest << quotedText(questions.cell(QAlt, row));
        // A question without a picture still adds "0" and "0", which keeps the sizes in step with
        // the questions.
        const QSize size = questionPictureSize(form, questions.cell(QPicture, row));
        imaW << QStringLiteral("\"%1\"").arg(size.width());
        imaH << QStringLiteral("\"%1\"").arg(size.height());
        // The information shows as typed inside the enlarged view's markup.
        info << quotedText(pagekit::XmlText(questions.cell(QInfo, row)));
        order << QString::number(n);
    }
    QStringList media, alt;
    for (int n = 1; n <= plan.cardRows.size(); ++n) {
        const int row = plan.cardRows[n - 1];
        const bool sound =
            !answers.cell(AnsMp3, row).isEmpty() || !answers.cell(AnsOgg, row).isEmpty();
        // The card's text reaches the page as markup that shows it as typed.
        media << QStringLiteral("[%1,%2,%3,\"%4\"]")
                     .arg(quotedBase64(QString::number(n)),
                          quotedBase64(
                              shell::EscapeHtmlText(pagekit::XmlText(answers.cell(AnsText, row)))),
                          quotedText(
                              pagekit::MediaName(mediaName(plan, answers.cell(AnsPicture, row)))),
                          sound ? QStringLiteral("X") : QString());
        alt << quotedText(answers.cell(AnsAlt, row));
    }
    QStringList dat;
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    // Each of the six values is encoded on its own. Question 2, card 1, right, no picture, text
    // shown and no sound gives the texts 2, 1, 1, 0, 1, 0 in that order, the order of
    // PagePlan::Link.
    for (const PagePlan::Link &link : plan.links)
        dat << QStringLiteral("[%1,%2,%3,%4,%5,%6]")
                   .arg(quotedBase64(QString::number(link.question)),
                        quotedBase64(QString::number(link.card)), quotedBase64(flag(link.right)),
                        quotedBase64(flag(link.picture)), quotedBase64(flag(link.text)),
                        quotedBase64(flag(link.sound)));
    const QString comma = QStringLiteral(",");
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonSelImaCFG.js"),
        {{"HEADER", pagekit::SettingsHeaderLines(form, header).join(QLatin1Char('\n'))},
         {"ACT_WIDTH", QString::number(pagekit::SpinValue(form, "anchoAct"))},
         {"MEDIA_FOLDER", pagekit::ScriptString(pagekit::MediaFolderAddress(context.pageName))},
         {"QUEST", quest.join(comma)},
         {"ALT_QUEST", altQuest.join(comma)},
         {"MEDIA", media.join(comma)},
         {"ALT", alt.join(comma)},
         {"DAT", dat.join(comma)},
         {"PAGE_NAME", shell::EncodeBase64Text(context.pageName)},
         {"ORDER", order.join(comma)},
         {"IMA_W", imaW.join(comma)},
         {"IMA_H", imaH.join(comma)},
         {"INFO", info.join(comma)}}));
}

// Joins the credit line, the filled game template and the shared scripts into one file. The report
// script goes in only for Moodle, and only then are packagePath and the activity id used.
QStringList GameScriptLines(const PageContext &context, const PagePlan &plan,
                            const QString &packagePath)
{
    const formkit::Form &form = context.form;
    const bool sound = pagekit::HasStatementSound(form);
    const bool moodle = context.mode == shell::PublishMode::Moodle;
    QStringList lines{QStringLiteral("//") + shell::CreditLine};
    // The sound on entering needs both the option and a statement sound, so a ticked box without a
    // sound has no effect. Random order and the shown solution depend on positions 0 and 2 of
    // their lists in the form, so reordering those entries would change what they do here.
    lines += pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonSelIma.js"),
        {{"STATEMENT_SOUND", BoolText(sound)},
         {"ENTER_SOUND", BoolText(sound && FieldChecked(form, QStringLiteral("audioEnter")))},
         {"MOODLE", BoolText(moodle)},
         {"RANDOM_ORDER", BoolText(FieldIndex(form, QStringLiteral("aleatorio")) == 0)},
         {"SHOW_SOLUTION", BoolText(FieldIndex(form, QStringLiteral("PanelOpcionTempo")) == 2)},
         {"BORDER_SELE", borderStyle(form, "borderSele", "solid")},
         {"BORDER_NORMAL", borderStyle(form, "borderNormal", "dashed")},
         {"SOUND_BUTTON", pagekit::ScriptString(pagekit::MediaName(plan.soundButtonName))}}));
    lines += pagekit::AnswerKeyScript();
    lines += pagekit::BigPictureScript();
    if (moodle)
        lines += pagekit::MoodleReportScript(packagePath, context.moodleActivityId);
    return lines;
}

} // namespace activities::selima
