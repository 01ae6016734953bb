#include "evaluation_report.h"

#include "shell/globals.h"
#include "shell/language.h"
#include "shell/paths.h"
#include "shell/product.h"

#include <QDir>
#include <QFile>

namespace pagekit {

namespace {

void CopyPictures(const QString &imagesFolder)
{
    const QString icons = shell::ProgramFolder + QStringLiteral("Arquivos/icons/");
    const QString status = shell::ProgramFolder + QStringLiteral("Arquivos/statusIcons/");
    const QStringList pictures[] = {
        {icons, "th_bck.gif", "foot_bck.gif", "tr_bck.gif"},
        {status, "exclamation.png", "accept.png", "clock_delete.png", "cog.png", "help.png"}};
    for (const QStringList &group : pictures) {
        for (const QString &file : group.mid(1)) {
            if (!QFile::exists(group.first() + file))
                continue;
            QFile::remove(imagesFolder + file);
            QFile::copy(group.first() + file, imagesFolder + file);
        }
    }
}

} // namespace

void WriteEvaluationReport(const formkit::Form &form, const QString &reportFolder,
                           const QString &packageName, const QString &moodleActivityId)
{
    const QString packageFile = shell::FileNamePart(packageName);
    const QString page = shell::SanitizeFileName(packageFile);
    const QString title = FieldText(form, QStringLiteral("EditTitulo")).toHtmlEscaped();

    QDir().mkpath(reportFolder + QStringLiteral("images"));
    CopyPictures(reportFolder + QStringLiteral("images/"));

    WriteLines(reportFolder + QStringLiteral("avalia.css"),
               TextLines(AssetText(QStringLiteral(":/pagekit/avalia.css"))));
    WriteLines(
        reportFolder + QStringLiteral("avalia.htm"),
        TextLines(FillTemplate(
            QStringLiteral(":/pagekit/avalia.htm"),
            {{"MAKER_HOST", shell::MakerHost}, {"TITLE", title}, {"PAGE", page.toHtmlEscaped()}})));
    WriteLines(reportFolder + QStringLiteral("avalia.js"),
               TextLines(FillTemplate(
                   QStringLiteral(":/pagekit/avalia.js"),
                   {{"INICIAIS", ScriptString(FieldText(form, QStringLiteral("Iniciais")))},
                    {"PLEXON_ID", ScriptString(moodleActivityId)},
                    {"PAQ_NAME", ScriptString(packageFile)},
                    {"TEXT_ACTIVITY", ScriptString(shell::UiText(QStringLiteral("ActividadeTex")))},
                    {"TEXT_RUNS", ScriptString(shell::UiText(QStringLiteral("Execucions")))},
                    {"TEXT_STATE", ScriptString(shell::UiText(QStringLiteral("Estado")))},
                    {"TEXT_ATTEMPTS", ScriptString(shell::UiText(QStringLiteral("Intentos")))},
                    {"TEXT_POINTS", ScriptString(shell::UiText(QStringLiteral("Puntos")))},
                    {"TEXT_TOTAL", ScriptString(shell::UiText(QStringLiteral("Total")))},
                    {"TEXT_DELETE", ScriptString(shell::UiText(QStringLiteral("Borrar")))},
                    {"TEXT_START", ScriptString(shell::UiText(QStringLiteral("Inicio")))},
                    {"TEXT_END", ScriptString(shell::UiText(QStringLiteral("Fin")))},
                    {"TEXT_DELETE_ERROR",
                     ScriptString(shell::UiText(QStringLiteral("ErroBorrarExecucion")))}})));
}

} // namespace pagekit
