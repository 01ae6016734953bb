/*
 * Turns the form of the test editor into the published test: an HTML page, a stylesheet, a
 * settings script and a game script. PageType bundles the page's traits, its checks and the four
 * writers, and GeneratePages hands that bundle to pagekit once it knows there is at least one
 * question. Each writer reads the form again and fills a template with the values, so nothing is
 * passed from one to the next. What ties their output together is the order of QuestionRows, the
 * segAnt setting and the shared font names. SettingsScriptLines can also lower a value in the
 * form.
 */
#include "test_page.h"

#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pagekit/arrow_font.h"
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
#include "shell/statement_frame.h"
#include "test_editor.h"

#include <QDir>
#include <QRegularExpression>
#include <QSpinBox>

namespace activities::test {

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

// One constant serves both the page type and the page head, so the marker written into a page
// always equals the one the type declares.
const QString Marker = QStringLiteral("<!--PlexonTest-->");

QString asset(const char *name)
{
    // asset("plexonTest.css") gives ":/test/plexonTest.css", a path into the resources compiled
    // into the program.
    return QStringLiteral(":/test/") + QLatin1String(name);
}

const formkit::StringGrid *questionGrid(const formkit::Form &form)
{
    return form.find<formkit::StringGrid>(QStringLiteral("PanelFrases1"));
}

QString cell(const formkit::Form &form, int column, int row)
{
    // Without a grid every cell reads as empty, so the callers need no null check of their own.
    const formkit::StringGrid *grid = questionGrid(form);
    return grid ? grid->cell(column, row) : QString();
}

bool navigation(const formkit::Form &form)
{
    // Every writer asks here. The page's buttons, their style rules, the settings and the script
    // must all follow the same answer, or the script would work with elements the page does not
    // have.
    return FieldChecked(form, QStringLiteral("segAnt"));
}

// A text for a picture or information entry: the characters its numeric
// character references stand for (as the script escapes they are written as
// elsewhere), then escaped for the script string, so that an apostrophe or a
// backslash never breaks or changes the string.
QString pictureText(const QString &text)
{
    // Matches decimal references only; named ones such as "&amp;" and hexadecimal ones stay as
    // they are. Seven digits reach at most 9999999, which always fits the 32-bit number read
    // below.
    static const QRegularExpression reference(QStringLiteral("&#([0-9]{1,7});"));
    QString plain;
    qsizetype from = 0;
    // The variable from marks the end of the last match. In "a&#39;b" the match covers positions 1
    // to 5, so "a" is copied, 39 becomes an apostrophe, from moves to 6 and "b" follows after the
    // loop.
    for (auto match = reference.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        plain += text.mid(from, found.capturedStart() - from);
        const char32_t code = found.captured(1).toUInt();
        // Zero and numbers above 0x10FFFF, such as "&#9999999;", are not Unicode characters, so
        // those references are kept as written.
        plain += code > 0 && code <= 0x10FFFF ? QString::fromUcs4(&code, 1) : found.captured();
        from = found.capturedEnd();
    }
    plain += text.mid(from);
    // Escaping has to come last, because the decoding above can itself produce an apostrophe or a
    // backslash.
    return pagekit::ScriptString(plain);
}

void copyItemMedia(const formkit::Form &form, const QString &mediaFolder)
{
    // Goes through all 25 rows, not just QuestionRows, so media in a row without a question are
    // copied too.
    for (int row = 1; row <= LastQuestionRow; ++row) {
        for (const int column : {ColMp3, ColOgg, ColMp4, ColOgv}) {
            const QString path = cell(form, column, row);
            if (!path.isEmpty())
                shell::CopyFileReplacing(path, mediaFolder + shell::FileNamePart(path));
        }
        // Pictures go as they are; the page shows them in the picture box's size.
        const QString picture = cell(form, ColPicture, row);
        if (!picture.isEmpty())
            shell::CopyFileReplacing(picture, mediaFolder + QStringLiteral("thumb_") +
                                                  shell::FileNamePart(picture));
    }
}

// The arrow font of the previous and next buttons, beside the stylesheet.
void copyArrowFont(const formkit::Form &form, const QString &cssFolder)
{
    // Only the page with free navigation has the two arrow buttons, so the step by step page goes
    // without the font.
    if (navigation(form))
        pagekit::CopyArrowFont(cssFolder);
}

void checkInputs(const formkit::Form &form)
{
    pagekit::ScormPassScore(form);
}

} // namespace

pagekit::PageType PageType()
{
    pagekit::PageType type;
    type.stem = QStringLiteral("Test");
    type.marker = Marker;
    type.traits.scormRegistersLoad = true;
    type.traits.okKeyChecks = true;
    type.traits.scormPassedWhenWon = true;
    type.fontFields = {QStringLiteral("FonteInfo"), QStringLiteral("FonteActividade"),
                       QStringLiteral("FonteResposta"), QStringLiteral("FonteMensaxes"),
                       QStringLiteral("chivataFontEnunciado")};
    type.checkInputs = checkInputs;
    type.copyItemMedia = copyItemMedia;
    // The writers are given by position: page, stylesheet, settings, game script. The stylesheet's
    // writer is wrapped because it must also put the arrow font into the folder it is writing for.
    pagekit::SetLineWriters(type, QStringLiteral("plexonTest"),
                            {PageHtmlLines,
                             [](const PageContext &context) {
                                 copyArrowFont(context.form, context.folder);
                                 return PageCssLines(context);
                             },
                             SettingsScriptLines, GameScriptLines});
    return type;
}

bool GeneratePages(formkit::Form &form, pagekit::PublishMode mode)
{
    // Checked before anything else, so a refused form is left without its statement font being
    // stored.
    if (QuestionRows(form).isEmpty()) {
        // A page without questions would report success at once.
        pagekit::RefuseEmptyField(form, QStringLiteral("PanelFrases1"));
        return false;
    }
    // Done before the pages are generated, since both the stylesheet and the settings ask for the
    // statement font.
    shell::StoreStatementFont(form);
    return pagekit::GeneratePages(form, PageType(), mode);
}

QStringList PageHtmlLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString &page = context.pageName;
    QStringList sounds = pagekit::StatementAndMessageSounds(form, page);
    const QList<int> rows = QuestionRows(form);
    // The audio elements are numbered by position, not by grid row. Questions in rows 2 and 5 get
    // audio0 and audio1, the same positions they have in the lists of the settings script.
    for (int index = 0; index < rows.size(); ++index)
        sounds +=
            pagekit::AudioElement(page, QStringLiteral("audio") + QString::number(index),
                                  {{cell(form, ColMp3, rows[index]), QStringLiteral("audio/mp3")},
                                   {cell(form, ColOgg, rows[index]), QStringLiteral("audio/ogg")}});
    const QString statement = pagekit::StatementHtml(form);
    const shell::TKMemoFrame *frame = pagekit::StatementFrame(form);
    // Judged by the plain text, so a statement of nothing but spaces or blank lines leaves no
    // empty box on the page. A form without the statement frame is treated alike.
    const bool hasStatement = frame && !frame->RichEnunciado->toPlainText().trimmed().isEmpty();
    // The element plexonTag is written in both modes, but only free navigation puts the two
    // buttons and txtTag inside it. The letters A and C carry the class butfont, which goes with
    // the arrow font.
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("test_page.htm"),
        {{"HEAD", pagekit::PageHead(page, QStringLiteral("Test"), Marker,
                                    pagekit::PageTitle(form),
                                    pagekit::HtmlLangLine(), false)},
         {"MOODLE_MENU", LineIf(pagekit::MoodleMenuHtml(context.mode))},
         {"SOUNDS", LineIf(sounds.join(QLatin1Char('\n')))},
         {"STATEMENT", hasStatement ? QStringLiteral("<div id=\"plexonEnu\">") + statement +
                                          QStringLiteral("</div>\n")
                                    : QString()},
         {"TAG", navigation(form)
                     ? QStringLiteral("<div id=\"plexonTag\"><p id=\"goLeftBut\" class=\"butfont "
                                      "butLe\">A</p><p id=\"txtTag\"></p><p id=\"goRightBut\" "
                                      "class=\"butfont butRi\">C</p></div>")
                     : QStringLiteral("<div id=\"plexonTag\"></div>")},
         {"SCOREBOARD", LineIf(pagekit::ScoreboardCanvas(form))},
         {"AUTHOR", LineIf(pagekit::AuthorHtml(form))}}));
}

QStringList PageCssLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString r = pagekit::CornerRadiusOf(form);
    const QString info = FieldText(form, QStringLiteral("FonteInfo"));
    const QString answers = FieldText(form, QStringLiteral("FonteResposta"));
    // Stays empty without free navigation, and the stylesheet then simply has nothing in that
    // place.
    QString navigationRules;
    if (navigation(form)) {
        // With the shadow on, the normal rule offsets it by 2px and the hover rule brings it to
        // 0px. With it off, both places are left empty.
        const bool shadowed = FieldChecked(form, QStringLiteral("SombraIma"));
        navigationRules = pagekit::FillTemplate(
            asset("test_navigation.css"),
            {{"SHADOW", shadowed ? QStringLiteral("box-shadow: 2px 2px 2px rgba(50, 50, 50, 0.5);")
                                 : QString()},
             {"HOVER_SHADOW", shadowed
                                  ? QStringLiteral("box-shadow: 0px 0px 0px rgba(50, 50, 50, 0.5);")
                                  : QString()},
             {"FRONT", ButtonColor(form, QStringLiteral("b_fronte"))},
             {"BACK", ButtonColor(form, QStringLiteral("b_fondo"))}});
    }
    // Each declaration ends with its own semicolon, so none, one or both can be joined without a
    // separator.
    QString questionStyle;
    if (FieldChecked(form, QStringLiteral("grosaPregunta")))
        questionStyle += QStringLiteral("font-weight:bold;");
    if (FieldChecked(form, QStringLiteral("italicaPregunta")))
        questionStyle += QStringLiteral("font-style:italic;");
    // Read once because two rules depend on it: an answer size of 14 gives a check size of 18.
    const int answerSize = pagekit::SpinValue(form, "tamaTexto1");
    // The short font names, such as fontResp, must be the same here, in the FontFamily calls and
    // in the font list of SettingsScriptLines. fontInfo is used in the stylesheet only.
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonTest.css"),
        {{"CSS_OPENING",
          pagekit::PageCssOpening(
              form,
              {{pagekit::StatementFont(form), QStringLiteral("fontEnun")},
               {FieldText(form, QStringLiteral("FonteActividade")), QStringLiteral("fontActi")},
               {answers, QStringLiteral("fontResp")},
               {FieldText(form, QStringLiteral("FonteMensaxes")), QStringLiteral("fontMens")},
               {info, QStringLiteral("fontInfo")}},
              r, pagekit::StatementSize(form))},
         {"NAVIGATION", navigationRules},
         {"R", r},
         {"SCOREBOARD_RULE", pagekit::ScoreboardRule(form, r, QStringLiteral(" \n"))},
         {"AREA_WIDTH", QString::number(pagekit::SpinValue(form, "anchoAreaTexto"))},
         {"AREA_BORDER",
          pagekit::AreaBorder(form, r)},
         {"AREA_SHADOW",
          pagekit::AreaShadow(form)},
         {"QUESTION_STYLE", questionStyle},
         {"QUESTION_COLOR", ButtonColor(form, QStringLiteral("corPregunta"))},
         {"QUESTION_SIZE", QString::number(pagekit::SpinValue(form, "tamaTexto"))},
         {"ANSWER_FAMILY", FontFamily(answers, QStringLiteral("fontResp"))},
         {"ANSWER_SIZE", QString::number(answerSize)},
         {"CHECK_SIZE", QString::number(answerSize + 4)},
         {"CSS_CLOSING", pagekit::PageCssClosing(form)},
         {"INFO_BOX", pagekit::InfoBoxCss(form, FontFamily(info, QStringLiteral("fontInfo")))}}));
}

QStringList SettingsScriptLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QList<int> rows = QuestionRows(form);
    const int count = int(rows.size());
    pagekit::SettingsHeader header;
    // Each question can bring one success, so the maximum is the number of question rows.
    header.successesMax = count;
    header.fonts = {
        {QStringLiteral("fMenssage"), FieldText(form, QStringLiteral("FonteMensaxes")),
         QStringLiteral("fontMens")},
        {QStringLiteral("fActi"), FieldText(form, QStringLiteral("FonteActividade")),
         QStringLiteral("fontActi")},
        {QStringLiteral("fResp"), FieldText(form, QStringLiteral("FonteResposta")),
         QStringLiteral("fontResp")},
        {QStringLiteral("fEnun"), pagekit::StatementFont(form), QStringLiteral("fontEnun")}};

    // Tags, errors, pictures, videos and texts are parallel lists: each row adds exactly one entry
    // to each, an empty one if the cell is empty. Skipping an entry would shift all later
    // questions against each other.
    QStringList tags, answerLines, names, errors, pictures, mp4, ogv, alts, infos;
    for (const int row : rows) {
        // The text is escaped first and the line breaks are put in afterwards, so the inserted tag
        // is not escaped itself. "One~two" becomes "One<br>two".
        QString tag = pagekit::ScriptString(cell(form, ColQuestion, row).trimmed());
        tags << QuotedAsIs(tag.replace(QLatin1Char('~'), QStringLiteral("<br>")));
        // The first character of each entry tells right from wrong: a right "Paris" is encoded as
        // "1Paris", a wrong "Rome" as "0Rome". The right answers come first in the list, so the
        // order alone would also give them away before any mixing.
        QStringList entries;
        for (const QString &answer : FilledAnswers(cell(form, ColRight, row)))
            entries << QuotedAsIs(shell::EncodeBase64Text(QLatin1Char('1') + answer));
        for (const QString &answer : FilledAnswers(cell(form, ColWrong, row)))
            entries << QuotedAsIs(shell::EncodeBase64Text(QLatin1Char('0') + answer));
        // Named after the grid row, which keeps the names unique: rows 2 and 5 give answers2 and
        // answers5. The script finds them through the ANS list, whose order matches the other
        // lists, so gaps in the numbers do not matter.
        const QString name = QStringLiteral("answers") + QString::number(row);
        // Both values go into a single arg call, which replaces them in one pass. A question
        // without answers gives an empty array, so its name in ANS still refers to something.
        answerLines << QStringLiteral("var %1=[%2];").arg(name, entries.join(QLatin1Char(',')));
        names << name;
        errors << QuotedAsIs(pagekit::ScriptString(cell(form, ColError, row).trimmed()));
        pictures << QuotedAsIs(pagekit::MediaName(cell(form, ColPicture, row)));
        mp4 << QuotedAsIs(pagekit::MediaName(cell(form, ColMp4, row)));
        ogv << QuotedAsIs(pagekit::MediaName(cell(form, ColOgv, row)));
        alts << QuotedAsIs(pictureText(cell(form, ColAlt, row)));
        infos << QuotedAsIs(pictureText(cell(form, ColInfo, row)));
    }

    QString navigationLine;
    if (navigation(form)) {
        auto *minimum = form.find<QSpinBox>(QStringLiteral("numCorrect"));
        // Changes the spin box in the editor itself, whether or not Correcto is checked: with 3
        // questions a value of 5 becomes 3. The lower bound of 1 matches the field's own range.
        if (minimum && minimum->value() > count)
            minimum->setValue(std::max(1, count));
        // With Correcto checked, a minimum of 2 out of 3 questions gives 2. Unchecked, or without
        // the spin box, every question has to be right.
        const int needed = FieldChecked(form, QStringLiteral("Correcto")) && minimum
                               ? std::min(minimum->value(), count)
                               : count;
        // Begins with a line break so that it starts its own line, and adds no blank line to the
        // settings when navigation is off.
        navigationLine = QStringLiteral("\nvar r_ans=[];var r_pos=[];var r_checks=[];var "
                                        "minSuccesses=%1;")
                             .arg(needed);
    }
    const QString comma = QStringLiteral(",");
    // The answer arrays are joined line by line and closed with a line break, so whatever follows
    // them in the template starts on a new line. The order is random unless aleatorio has index 1,
    // the value it starts with.
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonTestCFG.js"),
        {{"HEADER", pagekit::SettingsHeaderLines(form, header).join(QLatin1Char('\n'))},
         {"TAGS", tags.join(comma)},
         {"ANSWERS", answerLines.isEmpty()
                         ? QString()
                         : answerLines.join(QLatin1Char('\n')) + QLatin1Char('\n')},
         {"ANS", names.join(comma)},
         {"ERRORS", errors.join(comma)},
         {"PICTURES", pictures.join(comma)},
         {"MP4", mp4.join(comma)},
         {"OGV", ogv.join(comma)},
         {"ALTS", alts.join(comma)},
         {"INFOS", infos.join(comma)},
         {"MEDIA_FOLDER", pagekit::ScriptString(pagekit::MediaFolderAddress(context.pageName))},
         {"RANDOM_ORDER", BoolText(FieldIndex(form, QStringLiteral("aleatorio")) != 1)},
         {"NAVIGATION", navigationLine}}));
}

QStringList GameScriptLines(const PageContext &context, const QString &packagePath)
{
    const formkit::Form &form = context.form;
    // ENTER_SOUND depends on this as well: a checked audioEnter has no effect when the statement
    // has no sound.
    const bool sound = pagekit::HasStatementSound(form);
    const bool moodle = context.mode == shell::PublishMode::Moodle;
    QStringList lines{QStringLiteral("//") + shell::CreditLine};
    lines += pagekit::TextLines(pagekit::FillTemplate(
        asset("test_game.js"),
        {{"NAVIGATION", BoolText(navigation(form))},
         {"START_BUTTON", BoolText(FieldChecked(form, QStringLiteral("EComenzar")))},
         {"STATEMENT_SOUND", BoolText(sound)},
         {"ENTER_SOUND", BoolText(sound && FieldChecked(form, QStringLiteral("audioEnter")))},
         {"TWO_COLUMNS", BoolText(FieldChecked(form, QStringLiteral("checkColumnas")))},
         {"COLUMN_LIMIT", QString::number(pagekit::SpinValue(form, "NumCI"))},
         {"AREA_WIDTH", QString::number(pagekit::SpinValue(form, "anchoAreaTexto"))},
         {"PICTURE_WIDTH", QString::number(pagekit::SpinValue(form, "anchoMin"))},
         {"PICTURE_HEIGHT", QString::number(pagekit::SpinValue(form, "altoMin"))},
         {"BIG_BACKGROUND", ButtonColor(form, QStringLiteral("FondoMostra"))},
         {"MOODLE", BoolText(moodle)}}));
    // Exactly one of the two scripts is added, to match the NAVIGATION value given above. They are
    // taken as they stand, so values from the form can reach them only through the settings or
    // test_game.js.
    lines += pagekit::TextLines(
        pagekit::AssetText(navigation(form) ? asset("test_navigation.js") : asset("test_step.js")));
    lines += pagekit::BigPictureScript();
    if (navigation(form))
        lines += pagekit::TextLines(pagekit::ArrowButtonsScript());
    // packagePath and the activity number are used for Moodle only, and other publish modes ignore
    // them.
    if (moodle)
        lines += pagekit::MoodleReportScript(packagePath, context.moodleActivityId);
    return lines;
}

} // namespace activities::test
