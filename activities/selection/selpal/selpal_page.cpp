#include "selpal_page.h"

#include "activities/selection/common/selection_common.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/publish_target.h"
#include "pagekit/page_text.h"
#include "pagekit/settings_header.h"
#include "selpal_editor.h"
#include "shell/editor_form.h"
#include "shell/escaping.h"
#include "shell/language.h"
#include "shell/product.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace activities::selpal {

namespace {

using pagekit::BoolText;
using pagekit::FieldChecked;
using pagekit::FieldIndex;
using pagekit::FieldText;
using pagekit::LineIf;
using pagekit::PageContext;
using pagekit::QuotedAsIs;

const QString Marker = QStringLiteral("<!--PlexonSelPal-->");

QString asset(const char *name)
{
    return QStringLiteral(":/selpal/") + QLatin1String(name);
}

QString memoText(const formkit::Form &form, const char *name)
{
    auto *memo = form.find<QPlainTextEdit>(QString::fromLatin1(name));
    return memo ? memo->toPlainText() : QString();
}

QString kindName(const formkit::Form &form, int kind)
{
    auto *grid = form.find<formkit::StringGrid>(KindGrid(kind));
    return grid ? grid->cell(0, 0) : QString();
}

QString kindColour(const formkit::Form &form, const char *prefix, int kind)
{
    return FieldText(form, QStringLiteral("%1%2Color").arg(QLatin1String(prefix)).arg(kind));
}

// The first named kind whose background is the page's: 0 for none.
int kindOnPageBackground(const formkit::Form &form)
{
    const QString page = pagekit::ButtonColor(form, QStringLiteral("FondoMostra"));
    for (const int kind : NamedKinds(form))
        if (kindColour(form, "M", kind).compare(page, Qt::CaseInsensitive) == 0)
            return kind;
    return 0;
}

} // namespace

pagekit::PageType PageType()
{
    pagekit::PageType type;
    type.stem = QStringLiteral("SelPal");
    type.marker = Marker;
    type.traits.okKeyChecks = true;
    // The words blend into the page and show a border in the selection
    // colour under the pointer.
    type.traits.colourExtra = [](const formkit::Form &) {
        return QStringLiteral(
            "\n  var wordSheet = document.styleSheets[0];"
            "\n  if (wordSheet) { try {"
            "\n    wordSheet.insertRule('.normalWord:hover {border-color: ' + colorSele + '; }', 0);"
            "\n    wordSheet.insertRule('.normalWord {border-color: ' + colorBack + '; }', 0);"
            "\n    wordSheet.insertRule('.normalWord {background-color: ' + colorBack + '; }', 0);"
            "\n  } catch (e) {} }");
    };
    type.fontFields = {QStringLiteral("FonteActividade"), QStringLiteral("FonteMensaxes"),
                       QStringLiteral("chivataFontEnunciado")};
    type.contentField = QStringLiteral("Grupo1");
    type.hasContent = [](const formkit::Form &form) {
        return !NamedKinds(form).isEmpty() && !ListedWords(form).isEmpty();
    };
    pagekit::SetLineWriters(type, QStringLiteral("plexonSelPal"),
                            {PageHtmlLines, PageCssLines, SettingsScriptLines, GameScriptLines});
    return type;
}

bool GeneratePages(formkit::Form &form, pagekit::PublishMode mode)
{
    shell::StoreStatementFont(form);
    if (const int kind = kindOnPageBackground(form)) {
        pagekit::RefuseInput(
            form, shell::UiText(QStringLiteral("MCorFondo")) + QStringLiteral(" %1").arg(kind),
            KindGrid(kind));
        return false;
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
    QStringList words;
    int k = 0;
    for (const QString &word : selection::WordsAtBlanks(memoText(form, "FraseCopia"))) {
        if (word == QLatin1String("~"))
            words << QStringLiteral("<br>");
        else
            words << QStringLiteral(
                         "<span id=\"w%1\" contenteditable=\"false\" class=\"normalWord\">%2</span>")
                         .arg(k++)
                         .arg(pagekit::XmlText(word));
    }
    QStringList buttons;
    for (const int kind : NamedKinds(form))
        buttons << QStringLiteral(
                       "<span id=\"c%1\" contenteditable=\"false\" class=\"buttonType\">%2</span>")
                       .arg(kind)
                       .arg(pagekit::XmlText(kindName(form, kind)));
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("selpal_page.htm"),
        pagekit::PageBodyFields(context, {.stem = QStringLiteral("SelPal"), .marker = Marker},
                                sounds,
                                {{"WORDS", LineIf(words.join(QLatin1Char('\n')))},
                                 {"KIND_BUTTONS", LineIf(buttons.join(QLatin1Char('\n')))},
                                 {"SCOREBOARD", LineIf(pagekit::ScoreboardCanvas(form))}})));
}

QStringList PageCssLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString r = pagekit::CornerRadiusOf(form);
    const int size = pagekit::SpinValue(form, "tamaTexto");
    const QString text = pagekit::ButtonColor(form, QStringLiteral("FonteMostra"));
    QString kindRules;
    for (const int kind : NamedKinds(form))
        kindRules += QStringLiteral("#c%1{color: %2; background-color: %3; border-color: %4;}\n")
                         .arg(kind)
                         .arg(kindColour(form, "S", kind), kindColour(form, "M", kind), text);
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonSelPal.css"),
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
         {"BUTTON_SIZE", QString::number(size - 4)},
         {"IDLE_BORDER", selection::IdleBorderStyle(form)},
         {"BORDER", selection::ChosenBorderStyle(form)},
         {"ROUNDING", r == QLatin1String("0") ? QString() : QStringLiteral("border-radius:6px;")},
         {"WORD_SHADOW", selection::WordShadow(form)},
         {"KIND_RULES", kindRules},
         {"CSS_CLOSING", pagekit::PageCssClosing(form)}}));
}

QStringList SettingsScriptLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    pagekit::SettingsHeader header;
    header.successesMax = 1;
    header.fonts = {
        {QStringLiteral("fMenssage"), FieldText(form, QStringLiteral("FonteMensaxes")),
         QStringLiteral("fontMens")},
        {QStringLiteral("fActi"), FieldText(form, QStringLiteral("FonteActividade")),
         QStringLiteral("fontActi")},
        {QStringLiteral("fEnun"), pagekit::StatementFont(form), QStringLiteral("fontEnun")}};
    QStringList listed, kinds, words;
    for (const auto &[word, kind] : ListedWords(form)) {
        listed << QuotedAsIs(shell::EncodeBase64Text(word));
        kinds << QuotedAsIs(shell::EncodeBase64Text(QString::number(kind)));
    }
    for (const QString &word : selection::WordsAtBlanks(memoText(form, "Frase")))
        words << QuotedAsIs(pagekit::ScriptString(word));
    const QList<int> named = NamedKinds(form);
    const QString comma = QStringLiteral(",");
    return pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonSelPalCFG.js"),
        {{"HEADER", pagekit::SettingsHeaderLines(form, header).join(QLatin1Char('\n'))},
         {"PAGE_NAME", shell::EncodeBase64Text(context.pageName)},
         {"LISTED", listed.join(comma)},
         {"KINDS", kinds.join(comma)},
         {"WORDS", words.join(comma)},
         {"FIRST_KIND", QString::number(named.isEmpty() ? 1 : named.first())}}));
}

QStringList GameScriptLines(const PageContext &context, const QString &packagePath)
{
    const formkit::Form &form = context.form;
    const bool sound = pagekit::HasStatementSound(form);
    const bool moodle = context.mode == shell::PublishMode::Moodle;
    QStringList lines{QStringLiteral("//") + shell::CreditLine};
    lines += pagekit::TextLines(pagekit::FillTemplate(
        asset("plexonSelPal.js"),
        {{"STATEMENT_SOUND", BoolText(sound)},
         {"ENTER_SOUND", BoolText(sound && FieldChecked(form, QStringLiteral("audioEnter")))},
         {"MOODLE", BoolText(moodle)},
         {"SHOW_SOLUTION", BoolText(FieldIndex(form, QStringLiteral("PanelOpcionTempo")) == 2)}}));
    lines += pagekit::AnswerKeyScript();
    if (moodle)
        lines += pagekit::MoodleReportScript(packagePath, context.moodleActivityId);
    return lines;
}

} // namespace activities::selpal
