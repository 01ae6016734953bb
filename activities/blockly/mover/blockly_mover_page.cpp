#include "blockly_mover_page.h"

#include "activities/blockly/common/blockly_editor.h"
#include "activities/blockly/common/blockly_page.h"
#include "activities/blockly/common/blockly_workspace.h"
#include "blockly_mover_editor.h"
#include "formkit/widgets.h"
#include "pagekit/drawing_page.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "pagekit/publish_target.h"
#include "pagekit/settings_header.h"
#include "shell/editor_form.h"
#include "shell/language.h"
#include "shell/product.h"

namespace activities::blockly_mover {

namespace {

using pagekit::BoolText;
using pagekit::FieldChecked;
using pagekit::FieldText;
using pagekit::PageContext;

const QString Marker = QStringLiteral("<!--PlexonBlocklyMover-->");
const QString Stem = QStringLiteral("Blockly_Mover");

const formkit::StringGrid *boardOf(const formkit::Form &form)
{
    return form.find<formkit::StringGrid>(QStringLiteral("tablaDatos"));
}

int countCells(const formkit::StringGrid &board, const QString &text)
{
    int found = 0;
    for (int c = 0; c < board.colCount(); ++c)
        for (int r = 0; r < board.rowCount(); ++r)
            found += board.cell(c, r) == text;
    return found;
}

// The cell borders' width in tenths: 2 gives "0.2", 25 gives "2.5".
QString lineWidth(int tenths)
{
    return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
}

QString dashStyle(const formkit::Form &form)
{
    const std::pair<const char *, const char *> styles[] = {
        {"RB0", "stroke-dasharray:none;"},
        {"RB1", "stroke-dasharray:3,3 !important;"},
        {"RB2", "stroke-dasharray:8,8 !important;"},
        {"RB3", "stroke-dasharray:20,10,5,5,5,10 !important;"}};
    for (const auto &[button, style] : styles)
        if (FieldChecked(form, QString::fromLatin1(button)))
            return QString::fromLatin1(style);
    return {};
}

QString boardLine(const formkit::Form &form)
{
    QString line;
    if (const formkit::StringGrid *board = boardOf(form))
        for (int c = 0; c < BoardSize; ++c)
            for (int r = 0; r < BoardSize; ++r) {
                if (board->cell(c, r) == StartCell)
                    line += QStringLiteral("var posX=%1; var posY=%2;var pos0X=%1; var pos0Y=%2;")
                                .arg(c)
                                .arg(r + 1);
                else if (board->cell(c, r) == EndCell)
                    line += QStringLiteral("var posObX=%1; posObY=%2;").arg(c).arg(r + 1);
            }
    for (int d = 0; d < 4; ++d)
        if (FieldChecked(form, QStringLiteral("D%1").arg(d)))
            line += QStringLiteral("var dire=%1;var dire0=%1;").arg(d);
    return line + QStringLiteral("var col=[\"A\",\"B\",\"C\",\"D\",\"E\",\"F\",\"G\",\"H\",\"I\",\"J\"];"
                                 "var datamove=[];var E=0;var D=1;var godraw=true;var px=-1; "
                                 "var py=-1; dirv=0;");
}

} // namespace

bool BoardIsPlayable(const formkit::Form &form)
{
    const formkit::StringGrid *board = boardOf(form);
    return board && countCells(*board, StartCell) == 1 && countCells(*board, EndCell) == 1;
}

pagekit::PageType PageType()
{
    pagekit::PageType type = blockly::BlocklyPageType(Stem, true);
    type.marker = Marker;
    pagekit::SetLineWriters(type, QStringLiteral("plexonBlockly_Mover"),
                            {PageHtmlLines, PageCssLines, SettingsScriptLines, GameScriptLines});
    // The page's frame shows the workspace written beside the page.
    type.writePageHtml = [html = type.writePageHtml](const PageContext &context) {
        blockly::WriteBlocklyWorkspace(context.form, blockly::MoverVariant(),
                                       context.folder + QStringLiteral("blocks/"));
        html(context);
    };
    return type;
}

bool GeneratePages(formkit::Form &form, shell::PublishMode mode)
{
    shell::StoreStatementFont(form);
    // The figure needs one start and one end to be placed and to win.
    if (!BoardIsPlayable(form)) {
        pagekit::RefuseInput(form, shell::UiText(QStringLiteral("SenContido")),
                             QStringLiteral("tablaDatos"));
        return false;
    }
    if (!blockly::CheckBlocklyInputs(form, blockly::MoverVariant()))
        return false;
    return pagekit::GeneratePages(form, PageType(), mode);
}

QStringList PageHtmlLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const QString &page = context.pageName;
    QString head = pagekit::PageHead(page, Stem, Marker, FieldText(form, QStringLiteral("EditTitulo")),
                                     pagekit::HtmlLangLine());
    head.replace(QStringLiteral("</head>\n"),
                 blockly::FrameBridgeScript() + QStringLiteral("\n</head>\n"));
    QStringList lines = pagekit::TextLines(head);
    if (const QString menu = pagekit::MoodleMenuHtml(context.mode); !menu.isEmpty())
        lines << menu;
    lines << QStringLiteral("<div id=\"plexonMain\">");
    lines << pagekit::StatementAndMessageSounds(form, page);
    lines << QStringLiteral("<div id=\"plexonEnu\">") + pagekit::StatementHtml(form) +
                 QStringLiteral("</div>");
    const int side = 10 * pagekit::SpinValue(form, "anchoCela");
    lines << QStringLiteral("<div id=\"plexonAct\">") << QStringLiteral("<div id=\"grid\">")
          << QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                            "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"%1px\" "
                            "height=\"%1px\" viewBox=\"0 0 100 100\">")
                 .arg(side);
    const formkit::StringGrid *board = boardOf(form);
    const QString obstacle = pagekit::ButtonColor(form, QStringLiteral("fondoExcluir"));
    const QString stroke = pagekit::ButtonColor(form, QStringLiteral("corLinea"));
    const QString width = lineWidth(pagekit::SpinValue(form, "anchoLinea"));
    const QString dashes = dashStyle(form);
    for (int r = 0; r < BoardSize; ++r)
        for (int c = 0; c < BoardSize; ++c) {
            const bool blocked = board && board->cell(c, r) == ObstacleCell;
            lines << QStringLiteral("<rect style=\"opacity:0.9;fill:%1;fill-opacity:1;fill-rule:"
                                    "evenodd;stroke:%2;stroke-width:%3;stroke-linecap:round;"
                                    "stroke-linejoin:round;stroke-miterlimit:4;%4"
                                    "stroke-dashoffset:0;stroke-opacity:1\"")
                         .arg(blocked ? obstacle : QStringLiteral("#FFFFFF"), stroke, width, dashes)
                  << QStringLiteral("id=\"%1%2\"").arg(QChar(u'A' + c)).arg(r + 1)
                  << QStringLiteral("width=\"10\"") << QStringLiteral("height=\"10\"")
                  << QStringLiteral("x=\"%1\"").arg(10 * c) << QStringLiteral("y=\"%1\"").arg(10 * r)
                  << QStringLiteral("rx=\"0\"") << QStringLiteral("ry=\"0\" />");
        }
    lines << QStringLiteral("<circle id=\"obj01\" cx=\"0\" cy=\"0\" r=\"5\" fill=\"#ff0000\" "
                            "stroke=\"#000000\" stroke-width=\"1.88081336\" opacity=\"0.9\" />")
          << QStringLiteral("<circle id=\"obj02\" cx=\"0\" cy=\"0\" r=\"5\" fill=\"#ffffff\" "
                            "stroke=\"#000000\" stroke-width=\"1.7982372\" opacity=\"0.9\" />")
          << QStringLiteral("<rect id=\"tr_obj01\" fill=\"#ffffff\" stroke=\"#ffffff\" "
                            "stroke-width=\"0.14312656\" width=\"5\" height=\"0.6\" x=\"15\" "
                            "y=\"15\" rx=\"0.3\" />")
          << QStringLiteral("</svg>") << QStringLiteral("</div>")
          << QStringLiteral("<canvas id=\"plexonActCanvas\" width=\"2px\" height=\"2px\"></canvas>")
          << QStringLiteral("  </div>")
          << QStringLiteral("<div id=\"blockly_editor\"><iframe id=\"blockly\" "
                            "src=\"blocks/blockly.html\" width=\"100%\"></iframe></div>");
    lines << QStringLiteral("<div id=\"plexonTab\">");
    if (const int h = pagekit::ScoreboardHeight(form))
        lines << QStringLiteral("<canvas id=\"plexonTabCanvas\" width=\"70\" height=\"%1\"></canvas>")
                     .arg(h);
    lines << QStringLiteral("  <div id=\"buttonOk\"><canvas id=\"buttonOkCanvas\" width=\"70\" "
                            "height=\"70\"></canvas></div>")
          << QStringLiteral("</div></div>")
          << QStringLiteral("<div id=\"plexonAlumSCORM\"><p></p></div>");
    if (const QString author = pagekit::AuthorHtml(form); !author.isEmpty())
        lines << author;
    lines << QStringLiteral("</body></html>");
    return lines;
}

QStringList PageCssLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    const int side = 10 * pagekit::SpinValue(form, "anchoCela");
    const QString height = FieldChecked(form, QStringLiteral("altoAuto"))
                               ? QString::number(side + 5)
                               : QString::number(pagekit::SpinValue(form, "ta_alto"));
    pagekit::DrawingPageRules rules;
    rules.faces = {{pagekit::StatementFont(form), QStringLiteral("fontEnun")},
                   {FieldText(form, QStringLiteral("FonteMensaxes")), QStringLiteral("fontMens")}};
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
    return pagekit::DrawingPageCss(form, rules);
}

QStringList SettingsScriptLines(const PageContext &context)
{
    const formkit::Form &form = context.form;
    pagekit::SettingsHeader header;
    // One success, reaching the end, passes the lesson; leaving without it does not.
    header.successesMax = 1;
    header.scoreMax = pagekit::SpinValue(form, "acertosPuntos");
    header.timeOutField = QStringLiteral("PanelTempo2");
    header.timeBonus = 0;
    header.fonts = {{QStringLiteral("fMenssage"), FieldText(form, QStringLiteral("FonteMensaxes")),
                     QStringLiteral("fontMens")},
                    {QStringLiteral("fEnun"), pagekit::StatementFont(form), QStringLiteral("fontEnun")},
                    {QStringLiteral("fActi"), QString(), QStringLiteral("fontActi")}};
    QStringList lines = pagekit::SettingsHeaderLines(form, header);
    lines << pagekit::DrawingNameAndStacking(context.pageName) << QString() << boardLine(form);
    return lines;
}

QStringList GameScriptLines(const PageContext &context, const QString &packagePath)
{
    const formkit::Form &form = context.form;
    const bool sound = pagekit::HasStatementSound(form);
    const bool moodle = context.mode == shell::PublishMode::Moodle;
    QStringList lines{QStringLiteral("//") + shell::CreditLine};
    lines += pagekit::TextLines(pagekit::FillTemplate(
        QStringLiteral(":/blockly_mover/blockly_mover_game.js"),
        {{"START_BUTTON", BoolText(FieldChecked(form, QStringLiteral("EComenzar")))},
         {"STATEMENT_SOUND", BoolText(sound)},
         {"ENTER_SOUND", BoolText(sound && FieldChecked(form, QStringLiteral("audioEnter")))},
         {"MOODLE", BoolText(moodle)},
         {"QUEUE_LIMIT", QString::number(blockly::QueueLimit)}}));
    lines += pagekit::TextLines(pagekit::AssetText(QStringLiteral(":/pagekit/time_attempts.js")));
    lines += pagekit::TouchHandlerScript();
    if (moodle)
        lines += pagekit::MoodleReportScript(packagePath, context.moodleActivityId);
    return lines;
}

} // namespace activities::blockly_mover
