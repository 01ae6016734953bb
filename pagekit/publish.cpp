#include "publish.h"

#include "evaluation_report.h"
#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "media_copy.h"
#include "page_frame.h"
#include "project/archive.h"
#include "scorm_manifest.h"
#include "scorm_script.h"
#include "shell/folders.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/long_operation.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "tab_script.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

namespace pagekit {

namespace {

void progress(formkit::Form &form, int n)
{
    if (form.find<QWidget>(QStringLiteral("progreso")) &&
        form.find<QWidget>(QStringLiteral("labelProgreso")))
        shell::ShowProgress(form, n);
}

void makeFolder(const QString &path)
{
    QDir().mkdir(path);
}

void writeParameters(const QString &path, const QString &id)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(QByteArray("PLEXON MODULE FOR MOODLE\n") + id.toUtf8()) < 0)
        throw formkit::Error(shell::UiText(QStringLiteral("MErroGravar")) + QLatin1Char(' ') +
                             path);
}

// A font field of the form, or of a frame on it (the statement frame keeps
// its font field FonteEnunciado in its own component list).
QString fontFieldText(const formkit::Form &form, const QString &field)
{
    if (form.findComponent(field))
        return FieldText(form, field);
    for (const formkit::Component &component : form.componentList().components()) {
        auto *frame = qobject_cast<const formkit::Frame *>(component.object.data());
        if (auto *edit = frame ? frame->componentList().findAs<QLineEdit>(field) : nullptr)
            return edit->text();
    }
    return {};
}

void copyWebFonts(const formkit::Form &form, const PageType &type, const QString &cssFolder)
{
    QStringList fonts;
    for (const QString &field : type.fontFields)
        fonts << fontFieldText(form, field);
    CopyWebFonts(cssFolder, fonts);
}

void copyLibraries(const QString &jsFolder)
{
    const QString lib = shell::ProgramFolder + QStringLiteral("Arquivos/");
    shell::CopyFileReplacing(lib + QStringLiteral("jquery_3/jquery-3.7.0.min.js"),
                             jsFolder + QStringLiteral("jquery.js"));
    shell::CopyFileReplacing(lib + QStringLiteral("jquery-ui-1.13.2/jquery-ui.min.js"),
                             jsFolder + QStringLiteral("jquery-ui.min.js"));
    shell::CopyFileReplacing(lib +
                                 QStringLiteral("jqueryUITouchPunch/jquery.ui.touch-punch.min.js"),
                             jsFolder + QStringLiteral("jquery.ui.touch-punch.min.js"));
}

QString withoutSlash(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder.chopped(1) : folder;
}

// Puts the finished staging folder in target's place. The old activity is
// moved aside first and restored when the new one cannot take its place.
void swapIn(const QString &staging, const QString &target, const QString &aside)
{
    QDir dir;
    const QString t = withoutSlash(target);
    const bool hadOld = QFileInfo::exists(t);
    if (hadOld) {
        shell::DeleteFolderTree(withoutSlash(aside));
        if (!dir.rename(t, withoutSlash(aside)))
            throw formkit::Error(shell::UiText(QStringLiteral("MErroGravar")) + QLatin1Char(' ') +
                                 target);
    }
    if (!dir.rename(withoutSlash(staging), t)) {
        if (hadOld)
            dir.rename(withoutSlash(aside), t);
        throw formkit::Error(shell::UiText(QStringLiteral("MErroGravar")) + QLatin1Char(' ') +
                             target);
    }
    if (hadOld)
        shell::DeleteFolderTree(withoutSlash(aside));
}

} // namespace

bool ZipFolder(const QString &folder, const QString &packagePath, QString *error)
{
    QList<project::ArchiveInput> inputs;
    const QDir root(folder);
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        inputs.append({path, root.relativeFilePath(path)});
    }
    std::sort(inputs.begin(), inputs.end(),
              [](const auto &a, const auto &b) { return a.archiveName < b.archiveName; });
    return project::WriteArchive(packagePath, inputs, error);
}

bool GeneratePages(formkit::Form &form, const PageType &type, shell::PublishMode mode)
{
    shell::LongOperation operation;
    progress(form, 0);
    ShowProgressPanel(form, true);
    progress(form, 5);

    const bool package = shell::IsPackage(mode);
    TargetOptions options;
    if (mode == shell::PublishMode::Preview)
        options.previewName = QStringLiteral("in") + type.stem + TimeStamp(formkit::clock().now());
    const std::optional<PublishTarget> target = ResolveTarget(form, mode, options);
    if (!target || !ConfirmReplacing(form, mode, *target, options))
        return false;
    const QString &pageName = target->pageName;
    const QString &activityFolder = target->activityFolder;
    const QString &packagePath = target->packagePath;
    progress(form, 10);

    // Built beside its final place under names no page can have (a page name
    // never starts with "."), so the rename at the end stays on one disk.
    const QString parent = QFileInfo(withoutSlash(activityFolder)).path() + QLatin1Char('/');
    const QString staging = parent + QLatin1Char('.') + pageName + QStringLiteral(".new/");
    const QString aside = parent + QLatin1Char('.') + pageName + QStringLiteral(".old/");
    try {
        if (type.checkInputs)
            type.checkInputs(form);
        if (QFileInfo::exists(withoutSlash(staging)))
            shell::DeleteFolderTree(withoutSlash(staging));
        if (!QDir().mkdir(withoutSlash(staging)))
            throw formkit::Error(shell::UiText(QStringLiteral("MErroGravar")) + QLatin1Char(' ') +
                                 activityFolder);
        const QString resources = staging + pageName + QStringLiteral("_resources/");
        const QString js = resources + QStringLiteral("js/");
        const QString css = resources + QStringLiteral("css/");
        const QString media = resources + QStringLiteral("media/");
        makeFolder(resources);
        makeFolder(js);
        makeFolder(css);
        copyWebFonts(form, type, css);
        makeFolder(media);

        QString moodleId;
        if (mode == shell::PublishMode::Moodle) {
            moodleId = pageName + TimeStamp(formkit::clock().now());
            makeFolder(staging + QStringLiteral("avalia"));
            makeFolder(staging + QStringLiteral("menuFiles"));
            writeParameters(staging + QStringLiteral("menuFiles/parameters.txt"), moodleId);
        }
        if (type.makeExtraFolders)
            type.makeExtraFolders(staging);
        progress(form, 20);
        CopyMessageMedia(form, media, type.traits);
        if (type.copyItemMedia)
            type.copyItemMedia(form, media);
        copyLibraries(js);
        progress(form, 30);
        progress(form, 100);

        const QString packageStem =
            packagePath.isEmpty() ? QString() : shell::NameWithoutExtension(packagePath);
        auto context = [&](const QString &folder) {
            return PageContext{form, folder, pageName, mode, type.traits, moodleId};
        };
        if (type.writePageHtml)
            type.writePageHtml(context(staging));
        if (type.writePageCss)
            type.writePageCss(context(css));
        progress(form, 120);
        if (type.writeSettingsScript)
            type.writeSettingsScript(context(js));
        if (type.writeGameScript)
            type.writeGameScript(context(js), packageStem);
        progress(form, 140);
        progress(form, 170);
        WriteTabScript(context(js));
        progress(form, 180);
        WriteScormScript(context(js));
        progress(form, 190);

        if (mode == shell::PublishMode::Moodle)
            WriteEvaluationReport(form, staging + QStringLiteral("avalia/"), packageStem, moodleId);
        if (mode == shell::PublishMode::Scorm)
            WriteLines(staging + QStringLiteral("imsmanifest.xml"),
                       ScormManifestLines(form, pageName));
        swapIn(staging, activityFolder, aside);

        if (package) {
            progress(form, 192);
            QString error;
            if (!ZipFolder(activityFolder, packagePath, &error))
                throw formkit::Error(shell::UiText(QStringLiteral("MErroGravar")) +
                                     QLatin1Char(' ') + packagePath + QLatin1Char('\n') + error);
            progress(form, 196);
            if (mode == shell::PublishMode::Moodle)
                formkit::dialogs().information(
                    shell::UiText(QStringLiteral("ArquivoMoodle"))
                        .replace(QStringLiteral("xxx"), packagePath, Qt::CaseInsensitive));
            else
                formkit::dialogs().information(shell::UiText(QStringLiteral("MCreado01")) +
                                               QLatin1Char('\n') + packagePath);
        } else {
            QString address = activityFolder + pageName + QStringLiteral(".htm");
            if (mode == shell::PublishMode::Preview && !shell::ServerFolder.isEmpty())
                address = QStringLiteral("http://") + shell::ServerHost +
                          QStringLiteral("/TempPlexon/") + pageName + QLatin1Char('/') + pageName +
                          QStringLiteral(".htm");
            shell::OpenInBrowser(address);
        }
        progress(form, 200);
    } catch (const std::exception &e) {
        if (QFileInfo::exists(withoutSlash(staging)))
            shell::DeleteFolderTree(withoutSlash(staging));
        ShowProgressPanel(form, false);
        const auto *error = dynamic_cast<const formkit::Error *>(&e);
        formkit::dialogs().error(error ? error->message() : QString::fromUtf8(e.what()));
        return false;
    }
    ShowProgressPanel(form, false);
    return true;
}

} // namespace pagekit
