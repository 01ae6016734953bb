/*
 * Writes an evaluation report: pictures, stylesheet, page and script, the last two filled from
 * templates in the resources. Both WriteEvaluationReport overloads only turn their input into a
 * Variant, and writeReport does the writing for both. The variant's stem names the three text
 * files and is also filled into the page, so the names stay in step.
 */
#include "evaluation_report.h"

#include "shell/folders.h"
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
    // In each group the first entry is the source folder and the others are file names, which is
    // why the inner loop starts at mid(1).
    const QStringList pictures[] = {
        {icons, "th_bck.gif", "foot_bck.gif", "tr_bck.gif"},
        {status, "exclamation.png", "accept.png", "clock_delete.png", "cog.png", "help.png"}};
    for (const QStringList &group : pictures) {
        for (const QString &file : group.mid(1)) {
            // This test comes before the removal, so a picture absent from the program's folder
            // leaves an earlier copy in place.
            if (!QFile::exists(group.first() + file))
                continue;
            QFile::remove(imagesFolder + file);
            // Not QFile::copy, which waits for the disk on each file.
            shell::CopyFile(group.first() + file, imagesFolder + file);
        }
    }
}

} // namespace

QString ReportTooltipScript(int maxWidth)
{
    return FillTemplate(QStringLiteral(":/pagekit/report_tooltip.js"),
                        {{"TOOLTIP_WIDTH", QString::number(maxWidth)}});
}

QStringList ReportCssLines()
{
    return TextLines(AssetText(QStringLiteral(":/pagekit/avalia.css")));
}

void CopyReportPictures(const QString &imagesFolder)
{
    CopyPictures(imagesFolder);
}

namespace {

// What differs between the reports. Both overloads fill it by position, so a field added or moved
// here has to be matched in their lists. The title, names and libraries are held as plain text and
// escaped only in writeReport.
struct Variant
{
    QString stem;
    QString type;
    QString title;
    QStringList activityNames;
    QString libraries;
    int tooltipWidth;
    QStringList phpHead;
};

void writeReport(const QString &reportFolder, const QString &packageName,
                 const QString &moodleActivityId, const Variant &v)
{
    const QString packageFile = shell::FileNamePart(packageName);

    // mkpath creates missing parent folders too and succeeds when the folder is already there, so
    // a report can be written again over an earlier one.
    QDir().mkpath(reportFolder + QStringLiteral("images"));
    CopyPictures(reportFolder + QStringLiteral("images/"));

    // Each name becomes a quoted script string: One and Two are joined as "One", "Two", and an
    // empty list gives an empty text.
    QStringList names;
    for (const QString &name : v.activityNames)
        names << QLatin1Char('"') + ScriptString(name) + QLatin1Char('"');
    WriteLines(reportFolder + v.stem + QStringLiteral(".css"), ReportCssLines());
    // Values for the page are escaped as HTML, while the texts for the script below go through
    // ScriptString. The two escapings are not interchangeable, so a value moved from one template
    // to the other needs the other treatment.
    const QStringList page = TextLines(FillTemplate(QStringLiteral(":/pagekit/avalia.htm"),
                                                    {{"MAKER_HOST", shell::MakerHost},
                                                     {"STEM", v.stem},
                                                     {"TITLE", v.title.toHtmlEscaped()},
                                                     {"LIBRARIES", v.libraries.toHtmlEscaped()}}));
    // The PHP head has to stand before the markup, and its presence alone decides the suffix. An
    // empty phpHead gives ".htm" whatever the type is, so a server report needs a non-empty one to
    // become PHP.
    WriteLines(reportFolder + v.stem + (v.phpHead.isEmpty() ? QStringLiteral(".htm") : QStringLiteral(".php")),
               v.phpHead + page);
    WriteLines(reportFolder + v.stem + QStringLiteral(".js"),
               TextLines(FillTemplate(
                   QStringLiteral(":/pagekit/avalia.js"),
                   {{"ACT_NAMES", names.join(QStringLiteral(", "))},
                    {"TYPE", v.type},
                    {"TOOLTIP", ReportTooltipScript(v.tooltipWidth)},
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

} // namespace

void WriteEvaluationReport(const formkit::Form &form, const QString &reportFolder,
                           const QString &packageName, const QString &moodleActivityId)
{
    const QString page = shell::SanitizeFileName(shell::FileNamePart(packageName));
    // The library path climbs out of the report folder into the page's resources: a package named
    // "quiz", if sanitizing leaves that name unchanged, gives "../quiz_resources/js/". The single
    // activity is named by the field Iniciais.
    writeReport(reportFolder, packageName, moodleActivityId,
                {QStringLiteral("avalia"), QStringLiteral("ACT"), FieldText(form, QStringLiteral("EditTitulo")),
                 {FieldText(form, QStringLiteral("Iniciais"))},
                 QStringLiteral("../") + page + QStringLiteral("_resources/js/"), 500, {}});
}

void WriteEvaluationReport(const QString &reportFolder, const QString &packageName,
                           const QString &moodleActivityId, const PackageReport &package)
{
    // The server flag settles three values together. When it is set, package.type is ignored; when
    // it is not, phpHead is dropped, so a head left in the structure cannot turn "avalia.htm" into
    // a PHP page.
    writeReport(reportFolder, packageName, moodleActivityId,
                {package.server ? QStringLiteral("informe") : QStringLiteral("avalia"),
                 package.server ? QStringLiteral("SERVER")
                                 : (package.type.isEmpty() ? QStringLiteral("PAQ") : package.type),
                 package.title,
                 package.activityNames, package.libraries, 510, package.server ? package.phpHead : QStringList()});
}

} // namespace pagekit
