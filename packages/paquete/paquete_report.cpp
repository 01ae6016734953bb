// The learner's report of a visit ("avalia" in the package): a page that
// reads the attempts log of the package page that opened it.

#include "formkit/widgets.h"
#include "pagekit/evaluation_report.h"
#include "pagekit/page_text.h"
#include "paquete_editor.h"
#include "paquete_pages.h"
#include "shell/language.h"
#include "shell/product.h"

namespace packages::paquete {

namespace {

QString script(const QString &key) { return pagekit::ScriptString(shell::UiText(key)); }
QString html(const QString &text) { return text.toHtmlEscaped().replace(QLatin1Char('\''), QStringLiteral("&#39;")); }
QString lower(const QString &key) { return shell::UiText(key).toLower(); }

} // namespace

QStringList WriteReportPage(const TAPaqueteW &editor)
{
    const formkit::StringGrid *table = editor.TablaArquivos();
    QString rows;
    for (const paquete::ActivityRow &a : editor.TitledActivities()) {
        const QString i = QString::number(a.index);
        rows += QStringLiteral("<tr><td>%1</td><td>%2</td><td><span class=\"hotspot\" data-activity=\"%3\"></span></td>"
                               "<td><img id=\"ima%3\" src=\"images/help.png\" alt=\"\"></td><td class=\"intentos\"></td>"
                               "<td class=\"puntos\"></td></tr>\n")
                    .arg(QString::number(a.index + 1), html(table->cell(paquete::TitleColumn, a.row)), i);
    }
    return pagekit::TextLines(pagekit::FillTemplate(
        QStringLiteral(":/paquete/report_local.htm"),
        {{QStringLiteral("CREATOR"), shell::CreatorCommentLine},
         {QStringLiteral("TITLE"), html(pagekit::FieldText(editor, QStringLiteral("AvaliaTextoTitulo")))},
         {QStringLiteral("TEXT_NUMBER"), html(shell::UiText(QStringLiteral("Numero")))},
         {QStringLiteral("TEXT_ACTIVITY"), html(shell::UiText(QStringLiteral("ActividadeTex")))},
         {QStringLiteral("TEXT_RUNS"), html(shell::UiText(QStringLiteral("Execucions")))},
         {QStringLiteral("TEXT_STATE"), html(shell::UiText(QStringLiteral("Estado")))},
         {QStringLiteral("TEXT_ATTEMPTS"), html(lower(QStringLiteral("Intentos")))},
         {QStringLiteral("TEXT_POINTS"), html(lower(QStringLiteral("Puntos")))},
         {QStringLiteral("ROWS"), rows},
         {QStringLiteral("COUNT"), QString::number(editor.TitledActivities().size())}}));
}

QStringList WriteReportScript(const TAPaqueteW &editor)
{
    return pagekit::TextLines(pagekit::FillTemplate(
        QStringLiteral(":/paquete/report_local.js"),
        {{QStringLiteral("COUNT"), QString::number(editor.TitledActivities().size())},
         {QStringLiteral("TEXT_NUMBER"), script(QStringLiteral("Numero"))},
         {QStringLiteral("TEXT_START"), script(QStringLiteral("Inicio"))},
         {QStringLiteral("TEXT_END"), script(QStringLiteral("Fin"))},
         {QStringLiteral("TEXT_STATE"), script(QStringLiteral("Estado"))},
         {QStringLiteral("TEXT_ATTEMPTS"), pagekit::ScriptString(lower(QStringLiteral("Intentos")))},
         {QStringLiteral("TEXT_POINTS"), pagekit::ScriptString(lower(QStringLiteral("Puntos")))},
         {QStringLiteral("TOOLTIP"), pagekit::ReportTooltipScript(510)}}));
}

QStringList WriteReportCss() { return pagekit::ReportCssLines(); }

} // namespace packages::paquete
