/*
 * Checks the author's inputs and turns a form into the parts of a Blockly activity's page: its
 * HTML, stylesheet, settings head and game script, as lists of lines. CheckBlocklyInputs is the
 * gate that refuses values the writers would otherwise put into a page as they are.
 * BlocklyPageType supplies the folder step that later writing relies on, and the type adds its own
 * drawing, template and fields through parameters. The HTML and the stylesheet share element ids
 * and the drawing's size, so they have to be changed together.
 */
#include "blockly_page.h"

#include "blockly_workspace.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pagekit/drawing_page.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "pagekit/publish_target.h"
#include "pagekit/settings_header.h"
#include "shell/folders.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"
#include "shell/product.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace activities::blockly {

namespace {

using pagekit::FieldChecked;
using pagekit::FieldText;

// Only blocks that go forward count; turning blocks do not, so haiMover2 ticked alone gives false.
// The movement has two such blocks and either is enough, whereas the geometry has no haiMover0 and
// depends on haiMover1.
bool offersMovement(const formkit::Form &form, const BlocklyVariant &variant)
{
    const bool steps = FieldChecked(form, QStringLiteral("haiMover1"));
    return &variant == &MoverVariant() ? steps || FieldChecked(form, QStringLiteral("haiMover0"))
                                       : steps;
}

} // namespace

// Stops at the first input it refuses, so the author sees one message at a time and a later fault
// shows on the next try. The form's values are not changed.
bool CheckBlocklyInputs(formkit::Form &form, const BlocklyVariant &variant)
{
    // At least one digit and nothing else: "50" passes, while an empty field, "-5" and "7.5" are
    // refused. Blanks around the number are trimmed before the test, so " 50 " passes too.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    const QString passScore = FieldText(form, QStringLiteral("SCORMB_puntuacion")).trimmed();
    if (!digits.match(passScore).hasMatch()) {
        pagekit::RefuseInput(form,
                             shell::UiText(QStringLiteral("EscribaDatos")) +
                                 QStringLiteral(": SCORM ") + passScore,
                             QStringLiteral("SCORMB_puntuacion"), QStringLiteral("tabScorm"));
        return false;
    }
    // A learner without a block that moves could never reach anything.
    if (!offersMovement(form, variant)) {
        // The message points at haiMover1 because that box exists in both types.
        pagekit::RefuseInput(form, shell::UiText(QStringLiteral("SenContido")),
                             QStringLiteral("haiMover1"));
        return false;
    }
    // The angle field exists in the geometry alone, so its presence is tested first. The list
    // matters only while the block that shows it is offered: with haiMover2 cleared, a bad list
    // does not stop the author.
    if (form.findComponent(QStringLiteral("eti_grados")) &&
        FieldChecked(form, QStringLiteral("haiMover2")) &&
        !ValidAngleList(FieldText(form, QStringLiteral("eti_grados")))) {
        pagekit::RefuseInput(form, shell::UiText(QStringLiteral("BlocklyGraosErro")),
                             QStringLiteral("eti_grados"));
        return false;
    }
    return true;
}

// The returned object keeps the folder step as a stored function, to be run later with the
// activity's folder.
pagekit::PageType BlocklyPageType(const QString &stem, bool goalPicture)
{
    pagekit::PageType type;
    type.stem = stem;
    type.fontFields = {QStringLiteral("FonteMensaxes"), QStringLiteral("chivataFontEnunciado")};
    type.traits.okKeyChecks = true;
    // The start button's animation may still run when a returning learner's
    // status ends the page at once; the canvas is cleared over it.
    type.traits.scormStopsAnimation = false;
    // goalPicture is captured by value because the function runs after this call has returned.
    type.makeExtraFolders = [goalPicture](const QString &activityFolder) {
        const QString arquivos = shell::ProgramFolder + QStringLiteral("Arquivos/");
        QString folder = activityFolder;
        // activityFolder must end in a slash: the paths below are joined to it directly, and here
        // exactly one character is cut, so ".../act/" becomes ".../act".
        folder.chop(1);
        shell::CopyFolderContents(arquivos + QStringLiteral("blockly/blockly"), folder);
        // mkpath makes missing parents as well, so this one call creates both "blocks" and
        // "blocks/js". WriteBlocklyWorkspace writes into both and does not create them.
        QDir().mkpath(activityFolder + QStringLiteral("blocks/js"));
        if (goalPicture) {
            QDir().mkpath(activityFolder + QStringLiteral("blocks/ima"));
            shell::CopyFileReplacing(arquivos + QStringLiteral("images/fin.jpg"),
                                     activityFolder + QStringLiteral("blocks/ima/fin.jpg"));
        }
    };
    return type;
}

// The loop budget is written into the script as a number, so LoopBudget in the header is the one
// place to change it.
QString FrameBridgeScript()
{
    return QStringLiteral("<script>") +
           pagekit::FillTemplate(QStringLiteral(":/blockly/blockly_bridge.js"),
                                 {{"LOOP_BUDGET", QString::number(LoopBudget)}}) +
           QStringLiteral("</script>");
}

// Produces the page from top to bottom, one list entry after another, so the order of the appends
// is the order of the elements. Elements opened in one statement are closed in a later one; keep
// the pairs in balance when adding to it.
QStringList BlocklyPageLines(const pagekit::PageContext &context, const QString &stem,
                             const QString &marker, const QString &svgId, const QStringList &surface,
                             bool refresh)
{
    const formkit::Form &form = context.form;
    const QString &page = context.pageName;
    QString head = pagekit::PageHead(page, stem, marker, pagekit::PageTitle(form),
                                     pagekit::HtmlLangLine());
    // The bridge goes in just before the end of the head. This depends on the head containing
    // "</head>" followed by a line break: replace does nothing when the text is not found, and the
    // page would then have no bridge.
    head.replace(QStringLiteral("</head>\n"), FrameBridgeScript() + QStringLiteral("\n</head>\n"));
    QStringList lines = pagekit::TextLines(head);
    if (const QString menu = pagekit::MoodleMenuHtml(context.mode); !menu.isEmpty())
        lines << menu;
    lines << QStringLiteral("<div id=\"plexonMain\">");
    lines << pagekit::StatementAndMessageSounds(form, page);
    lines << QStringLiteral("<div id=\"plexonEnu\">") + pagekit::StatementHtml(form) +
                 QStringLiteral("</div>");
    // The drawing is a square of ten times anchoCela, while its viewBox stays at 100 units. With
    // anchoCela 40 it is 400 px wide and one unit is 4 px, so surface is drawn in the same
    // coordinates whatever the size.
    const int side = 10 * pagekit::SpinValue(form, "anchoCela");
    // The first arg fills %1 in both places, width and height; the second fills %2 with either
    // nothing or an id attribute that brings its own leading blank.
    lines << QStringLiteral("<div id=\"plexonAct\">") << QStringLiteral("<div id=\"grid\">")
          << QStringLiteral("<svg%2 xmlns=\"http://www.w3.org/2000/svg\" "
                            "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"%1px\" "
                            "height=\"%1px\" viewBox=\"0 0 100 100\">")
                 .arg(side)
                 .arg(svgId.isEmpty() ? QString() : QStringLiteral(" id=\"%1\"").arg(svgId));
    lines << surface;
    // These closing tags end the svg, then "grid", then "plexonAct" after its canvas. In the
    // iframe's width, "100%" is followed by a quote and not a digit, so arg leaves it alone.
    lines << QStringLiteral("</svg>") << QStringLiteral("</div>")
          << QStringLiteral("<canvas id=\"plexonActCanvas\" width=\"2px\" height=\"2px\"></canvas>")
          << QStringLiteral("  </div>")
          << QStringLiteral("<div id=\"blockly_editor\"><iframe id=\"blockly\" title=\"%1\" "
                            "src=\"blocks/blockly.html\" width=\"100%\"></iframe></div>")
                 .arg(pagekit::XmlText(pagekit::PageTitle(form)));
    // With refresh set the scoreboard is left out, whatever its height. Otherwise a height of 0
    // means no scoreboard canvas at all.
    lines << QStringLiteral("<div id=\"plexonTab\">");
    if (refresh)
        lines << QStringLiteral("<div id=\"buttonRefresh\"><canvas id=\"buttonRefreshCanvas\" "
                                "width=\"70\" height=\"70\"></canvas></div>");
    else if (const int h = pagekit::ScoreboardHeight(form))
        lines << QStringLiteral("<canvas id=\"plexonTabCanvas\" width=\"70\" height=\"%1\"></canvas>")
                     .arg(h);
    // The double closing tag ends "plexonTab" and "plexonMain", so the SCORM line and the author's
    // line stand below the main area and not in it.
    lines << QStringLiteral("  <div id=\"buttonOk\"><canvas id=\"buttonOkCanvas\" width=\"70\" "
                            "height=\"70\"></canvas></div>")
          << QStringLiteral("</div></div>")
          << QStringLiteral("<div id=\"plexonAlumSCORM\"><p></p></div>");
    if (const QString author = pagekit::AuthorHtml(form); !author.isEmpty())
        lines << author;
    lines << QStringLiteral("</body></html>");
    return lines;
}

QStringList BlocklyPageCss(const pagekit::PageContext &context, bool refresh)
{
    const formkit::Form &form = context.form;
    // Must be the same formula as in BlocklyPageLines, since the widths and heights below are
    // fitted to the drawing made there.
    const int side = 10 * pagekit::SpinValue(form, "anchoCela");
    // The automatic height follows the drawing plus 5 px: a side of 400 gives 405. Otherwise
    // ta_alto is used, and the drawing's size plays no part.
    const QString height = FieldChecked(form, QStringLiteral("altoAuto"))
                               ? QString::number(side + 5)
                               : QString::number(pagekit::SpinValue(form, "ta_alto"));
    pagekit::DrawingPageRules rules;
    rules.faces = {{pagekit::StatementFont(form), QStringLiteral("fontEnun")},
                   {FieldText(form, QStringLiteral("FonteMensaxes")), QStringLiteral("fontMens")}};
    // The frame takes the page's width less the drawing and 160 px for the rest of the row: with a
    // side of 400 it is calc(100% - 560px). Drawing and frame both float left, so a smaller
    // allowance could push the scoreboard column onto a new line.
    rules.typeRules = {
        QStringLiteral("#blockly{height: %1px; border-style: solid; border-width: 1px; "
                       "-webkit-box-shadow: 4px 4px 2px 0px rgba(50, 50, 50, 0.55); box-shadow: "
                       "4px 4px 2px 0px rgba(50, 50, 50, 0.55); padding-left: 0px;}")
            .arg(height),
        QStringLiteral("#grid{float: left;}"),
        QStringLiteral("#blockly_editor{width: calc(100% - %1px); float: left; margin-right: 10px;}")
            .arg(side + 160),
        QStringLiteral("svg{border-style: solid; border-width: 1px; -webkit-box-shadow: 4px 4px "
                       "2px 0px rgba(50, 50, 50, 0.55); box-shadow: 4px 4px 2px 0px rgba(50, 50, "
                       "50, 0.55);}")};
    if (refresh)
        rules.typeRules << QStringLiteral(
            "#buttonRefresh{height: 70px; width: 70px; cursor: pointer; border-style: solid; "
            "border-width: 1px; -webkit-border-radius: 4px; border-radius: 4px; "
            "-webkit-box-shadow: 4px 4px 4px rgba(50, 50, 50, 0.5); box-shadow: 4px 4px 4px "
            "rgba(50, 50, 50, 0.5);}");
    return pagekit::DrawingPageCss(form, rules);
}

// Fills in what both types have in common and leaves the maximum of successes and the panels to
// the caller.
QStringList BlocklySettingsHead(const pagekit::PageContext &context, int successesMax, bool panels)
{
    const formkit::Form &form = context.form;
    pagekit::SettingsHeader header;
    header.successesMax = successesMax;
    header.scoring = pagekit::SettingsHeader::Scoring::Once;
    header.timeOutField = QStringLiteral("PanelTempo2");
    header.timeBonus = 0;
    header.panels = panels;
    // The face names fontMens and fontEnun must match those the stylesheet gives to the same two
    // fonts in BlocklyPageCss.
    header.fonts = {{QStringLiteral("fMenssage"), FieldText(form, QStringLiteral("FonteMensaxes")),
                     QStringLiteral("fontMens")},
                    {QStringLiteral("fEnun"), pagekit::StatementFont(form), QStringLiteral("fontEnun")},
                    {QStringLiteral("fActi"), QString(), QStringLiteral("fontActi")}};
    QStringList lines = pagekit::SettingsHeaderLines(form, header);
    lines << pagekit::DrawingNameAndStacking(context.pageName) << QString();
    return lines;
}

// fields is taken by value, so the shared flags can be added without touching the caller's table.
// A flag inserted here replaces an entry the type set under the same key.
QStringList BlocklyGameScript(const pagekit::PageContext &context, const QString &packagePath,
                              const QString &gameTemplate, QHash<QString, QString> fields)
{
    const formkit::Form &form = context.form;
    const bool sound = pagekit::HasStatementSound(form);
    const bool moodle = context.mode == shell::PublishMode::Moodle;
    fields.insert(QStringLiteral("START_BUTTON"),
                  pagekit::BoolText(FieldChecked(form, QStringLiteral("EComenzar"))));
    fields.insert(QStringLiteral("STATEMENT_SOUND"), pagekit::BoolText(sound));
    // The enter sound needs a statement sound to play, so the box audioEnter counts only when
    // there is one.
    fields.insert(QStringLiteral("ENTER_SOUND"),
                  pagekit::BoolText(sound && FieldChecked(form, QStringLiteral("audioEnter"))));
    fields.insert(QStringLiteral("MOODLE"), pagekit::BoolText(moodle));
    fields.insert(QStringLiteral("QUEUE_LIMIT"), QString::number(QueueLimit));
    QStringList lines{QStringLiteral("//") + shell::CreditLine};
    lines += pagekit::TextLines(pagekit::FillTemplate(gameTemplate, fields));
    lines += pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/pagekit/time_attempts.js")));
    lines += pagekit::TouchHandlerScript();
    // packagePath and the Moodle activity id are used in this mode alone; in the others they have
    // no effect on the script.
    if (moodle)
        lines += pagekit::MoodleReportScript(packagePath, context.moodleActivityId);
    return lines;
}

} // namespace activities::blockly
