#include "corrpal_page.h"

#include "activities/selection/common/selection_common.h"
#include "corrpal_editor.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "pagekit/settings_header.h"
#include "shell/control_table.h"
#include "shell/editor_form.h"
#include "shell/escaping.h"
#include "shell/language.h"
#include "shell/product.h"

#include <QPlainTextEdit>

namespace activities::corrpal {

namespace {

using pagekit::BoolText;
using pagekit::FieldChecked;
using pagekit::FieldText;
using pagekit::LineIf;
using pagekit::PageContext;
using pagekit::QuotedAsIs;

const QString Marker = QStringLiteral("<!--PlexonCorrPal-->");

QString asset(const char *name)
{
    return QStringLiteral(":/corrpal/") + QLatin1String(name);
}

const formkit::StringGrid &grid(const formkit::Form &form, const char *name)
{
    return *shell::ControlNamed<formkit::StringGrid>(form, name);
}

// What the learner has to type for row's word: its right form, or the word
// itself when it is already right.
QString answerOf(const formkit::StringGrid &words, int row)
{
    const QString right = words.cell(ColRight, row);
    return right.isEmpty() ? words.cell(ColWord, row) : right;
}

// The sentence as the page shows it: per token of Grupo1Copia a line break
// (0) or the row of the word list whose word goes there. The page's word
// spans and the settings' word arrays both come from this one list, so span
// "w" + i always belongs to entry i.
QList<int> pageRows(const formkit::Form &form)
{
    const formkit::StringGrid &tokens = grid(form, "Grupo1Copia");
    const formkit::StringGrid &words = grid(form, "Grupo1");
    QList<int> rows;
    int k = 0;
    for (int row = 1; row < ListRows && row < tokens.rowCount(); ++row) {
        if (tokens.cell(0, row).trimmed() == LineBreakToken) {
            rows << 0;
            continue;
        }
        // Any other token, an empty one too: the rows the sentence leaves
        // free take the words of a longer list.
        ++k;
        if (k < words.rowCount() && !words.cell(ColWord, k).isEmpty())
            rows << k;
    }
    return rows;
}

QList<int> pageWordRows(const formkit::Form &form)
{
    QList<int> rows = pageRows(form);
    rows.removeAll(0);
    return rows;
}

QStringList wordSpans(const formkit::Form &form)
{
    const formkit::StringGrid &words = grid(form, "Grupo1");
    const bool onlyMarked = FieldChecked(form, QStringLiteral("MarcadasCheck"));
    QStringList lines;
    int span = 0;
    for (const int row : pageRows(form)) {
        if (row == 0) {
            lines << QStringLiteral("<br>");
            continue;
        }
        const bool editable = !onlyMarked || !words.cell(ColRight, row).isEmpty();
        lines << QStringLiteral("<span id=\"w%1\" contenteditable=\"%2\" class=\"%3\">%4</span>")
                     .arg(span++)
                     .arg(editable ? QStringLiteral("true") : QStringLiteral("false"),
                          editable ? QStringLiteral("editWord") : QStringLiteral("normalWord"),
                          pagekit::XmlText(words.cell(ColWord, row)));
    }
    return lines;
}

// True when a word the page shows has a right form: without one the
// sentence is right as shown and the page has nothing to play.
bool anyRightForm(const formkit::Form &form)
{
    const formkit::StringGrid &words = grid(form, "Grupo1");
    for (const int row : pageWordRows(form))
        if (!words.cell(ColRight, row).isEmpty())
            return true;
    return false;
}

} // namespace

pagekit::PageType PageType()
{
    pagekit::PageType type;
    type.stem = QStringLiteral("CorrPal");
    type.marker = Marker;
    type.traits.okKeyChecks = true;
    // Editable words show their border in the selection colour under the
    // pointer, in the button colour while typed in, and, unless the wrong
    // words are marked, blend into the page otherwise.
    type.traits.colourExtra = [](const formkit::Form &form) {
        QString rules = QStringLiteral(
            "\n  var wordSheet = document.styleSheets[0];"
            "\n  if (wordSheet) { try {"
            "\n    wordSheet.insertRule('.editWord:hover {border-color: ' + colorSele + '; }', 0);"
            "\n    wordSheet.insertRule('.editWord:focus {border-color: ' + colorButton + '; }', 0);");
        if (!FieldChecked(form, QStringLiteral("MarcadasCheck")))
            rules += QStringLiteral(
                "\n    wordSheet.insertRule('.editWord {border-color: ' + colorBack + '; }', 0);");
        return rules + QStringLiteral("\n  } catch (e) {} }");
    };
    type.fontFields = {QStringLiteral("FonteActividade"), QStringLiteral("FonteMensaxes"),
                       QStringLiteral("chivataFontEnunciado")};
    type.contentField = QStringLiteral("Grupo1");
    // A sentence whose words are all right would be solved at the first check.
    type.hasContent = anyRightForm;
    pagekit::SetLineWriters(type, QStringLiteral("plexonCorrPal"),
                            {PageHtmlLines, PageCssLines, SettingsScriptLines, GameScriptLines});
    return type;
}

bool GeneratePages(formkit::Form &form, pagekit::PublishMode mode)
{
    shell::StoreStatementFont(form);
    // A sentence the dialog would refuse may come in a project made
    // elsewhere: its page would lose words the settings still ask for.
    if (mode != pagekit::PublishMode::Preview) {
        const QString sentence = shell::ControlNamed<QPlainTextEdit>(form, "Frase")->toPlainText();
        if (const QString problem = SentenceProblem(sentence); !problem.isEmpty()) {
            pagekit::RefuseInput(form, problem, QStringLiteral("Frase"));
            return false;
        }
    }
    return pagekit::GeneratePages(form, PageType(), mode);
}

QStringList PageHtmlLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString &page = context.pageName;
    const QStringList sounds = pagekit::StatementAndMessageSounds(
        form, page,
        {QStringLiteral("audioFelicitacion"), QStringLiteral("audioTempo"),
         QStringLiteral("audioIntentos"), QStringLiteral("audioErro")});
    const QStringList words = wordSpans(form);
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("corrpal_page.htm"),
        pagekit::PageBodyFields(context, {.stem = QStringLiteral("CorrPal"), .marker = Marker},
                                sounds,
                                {{"WORDS", LineIf(words.join(QLatin1Char('\n')))},
                                 {"SCOREBOARD", LineIf(pagekit::ScoreboardCanvas(form))}})));
}

QStringList PageCssLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString r = pagekit::CornerRadiusOf(form);
    const int size = pagekit::SpinValue(form, "tamaTexto");
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonCorrPal.css"),
        {{"CSS_OPENING",
          pagekit::PageCssOpening(
              form,
              {{pagekit::StatementFont(form), QStringLiteral("fontEnun")},
               {FieldText(form, QStringLiteral("FonteActividade")), QStringLiteral("fontActi")},
               {FieldText(form, QStringLiteral("FonteMensaxes")), QStringLiteral("fontMens")}},
              r, pagekit::StatementSize(form))},
         {"R", r},
         {"SCOREBOARD_RULE", pagekit::ScoreboardRule(form, r, QStringLiteral("\n"))},
         {"AREA_BORDER",
          pagekit::AreaBorder(form, r)},
         {"AREA_SHADOW",
          pagekit::AreaShadow(form)},
         {"WIDTH", QString::number(pagekit::SpinValue(form, "anchoDef"))},
         {"SIZE", QString::number(size)},
         {"LINE_HEIGHT", QString::number(2 * size)},
         {"IDLE_BORDER", selection::IdleBorderStyle(form)},
         {"BORDER", selection::ChosenBorderStyle(form)},
         {"ROUNDING", r == QLatin1String("0") ? QString() : QStringLiteral("border-radius:6px;")},
         {"WORD_SHADOW", selection::WordShadow(form)},
         {"CSS_CLOSING", pagekit::PageCssClosing(form)}}));
}

QStringList SettingsScriptLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const formkit::StringGrid &words = grid(form, "Grupo1");
    pagekit::SettingsHeader header;
    header.successesMax = 1;
    header.fonts = {
        {QStringLiteral("fMenssage"), FieldText(form, QStringLiteral("FonteMensaxes")),
         QStringLiteral("fontMens")},
        {QStringLiteral("fActi"), FieldText(form, QStringLiteral("FonteActividade")),
         QStringLiteral("fontActi")},
        {QStringLiteral("fEnun"), pagekit::StatementFont(form), QStringLiteral("fontEnun")}};
    QStringList lengths, rightForms, shown;
    for (const int row : pageWordRows(form)) {
        const QString answer = answerOf(words, row);
        lengths << QString::number(answer.toUcs4().size());
        rightForms << QuotedAsIs(shell::EncodeBase64Text(answer));
        shown << QuotedAsIs(pagekit::ScriptString(words.cell(ColWord, row)));
    }
    const QString comma = QStringLiteral(",");
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonCorrPalCFG.js"),
        {{"HEADER", pagekit::SettingsHeaderLines(form, header).join(QLatin1Char('\n'))},
         {"LENGTHS", lengths.join(comma)},
         {"PAGE_NAME", shell::EncodeBase64Text(context.pageName)},
         {"RIGHT_FORMS", rightForms.join(comma)},
         {"SHOWN", shown.join(comma)}}));
}

QStringList GameScriptLines(const PageContext &context, const QString &packagePath)
{
    const formkit::Form &form = context.form;
    const bool sound = pagekit::HasStatementSound(form);
    const bool moodle = context.mode == shell::PublishMode::Moodle;
    QStringList lines{QStringLiteral("//") + shell::CreditLine};
    lines += pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonCorrPal.js"),
        {{"STATEMENT_SOUND", BoolText(sound)},
         {"ENTER_SOUND", BoolText(sound && FieldChecked(form, QStringLiteral("audioEnter")))},
         {"MOODLE", BoolText(moodle)},
         {"IGNORE_CASE", BoolText(FieldChecked(form, QStringLiteral("MayusMin")))},
         {"LOCK_RIGHT", BoolText(FieldChecked(form, QStringLiteral("LabelCorrecta")))}}));
    if (moodle)
        lines += pagekit::MoodleReportScript(packagePath, context.moodleActivityId);
    return lines;
}

} // namespace activities::corrpal
