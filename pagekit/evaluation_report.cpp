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

QString Text(const char *key)
{
    return ScriptString(shell::UiText(QString::fromLatin1(key)));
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
                    {"TEXT_ACTIVITY", Text("ActividadeTex")},
                    {"TEXT_RUNS", Text("Execucions")},
                    {"TEXT_STATE", Text("Estado")},
                    {"TEXT_ATTEMPTS", Text("Intentos")},
                    {"TEXT_POINTS", Text("Puntos")},
                    {"TEXT_TOTAL", Text("Total")},
                    {"TEXT_DELETE", Text("Borrar")},
                    {"TEXT_START", Text("Inicio")},
                    {"TEXT_END", Text("Fin")},
                    {"TEXT_DELETE_ERROR", Text("ErroBorrarExecucion")}})));
}

} // namespace pagekit
