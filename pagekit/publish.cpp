/*
 * Builds a complete activity in a hidden folder beside its destination and moves it into place
 * only once every page is written. GeneratePages drives the run: it settles the target, has
 * layoutFor name the folders, then calls layOutResources, writePages and finish in that order. The
 * Layout value ties these steps together, and layOutResources must run before writePages because
 * it fills in the Moodle id the writers receive. Steps report failure by throwing, and the single
 * catch in GeneratePages removes the staging folder and shows the message. PageType supplies the
 * optional callbacks, and SetLineWriters fills four of them from functions that return lines.
 */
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
#include "shell/file_writes.h"
#include "shell/folders.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/long_operation.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/status_notes.h"
#include "tab_script.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <filesystem>

namespace pagekit {

namespace {

using publishing::progress;
using publishing::withoutSlash;
using publishing::writeError;

// Creates one level only, so parents have to be made first; the result is dropped, which lets an
// already existing folder pass.
void makeFolder(const QString &path)
{
    QDir().mkdir(path);
}

} // namespace

void WriteMoodleParameters(const QString &path, const QString &id)
{
    shell::WriteWholeFile(path, QByteArray("PLEXON MODULE FOR MOODLE\n") + id.toUtf8());
}

namespace {

// A font field of the form, or of a frame on it (the statement frame keeps
// its font field FonteEnunciado in its own component list).
QString fontFieldText(const formkit::Form &form, const QString &field)
{
    // A component on the form itself wins over one of the same name inside a frame.
    if (form.findComponent(field))
        return FieldText(form, field);
    // Only frames listed directly on the form are searched, and the first match is taken. Entries
    // that are not frames give a null cast and are passed over.
    for (const formkit::Component &component : form.componentList().components()) {
        auto *frame = qobject_cast<const formkit::Frame *>(component.object.data());
        if (auto *edit = frame ? frame->componentList().findAs<QLineEdit>(field) : nullptr)
            return edit->text();
    }
    // A field found nowhere counts as an empty font name, so a type may list fields that a given
    // form lacks.
    return {};
}

void copyWebFonts(const formkit::Form &form, const PageType &type, const QString &cssFolder)
{
    QStringList fonts;
    for (const QString &field : type.fontFields)
        fonts << fontFieldText(form, field);
    CopyWebFonts(cssFolder, fonts);
}

// Into the fresh staging folder: a plain copy, which the swap puts in place whole.
void copyLibrary(const QString &from, const QString &to)
{
    // The error_code overload keeps a failed copy from throwing, so a library that cannot be
    // copied does not end the generation.
    std::error_code ignored;
    std::filesystem::copy_file(QFile::encodeName(from).toStdString(),
                               QFile::encodeName(to).toStdString(),
                               std::filesystem::copy_options::overwrite_existing, ignored);
}

void copyLibraries(const QString &jsFolder, const PageType &type)
{
    const QString lib = shell::ProgramFolder + QStringLiteral("Arquivos/");
    copyLibrary(lib + QStringLiteral("jquery_3/jquery-3.7.0.min.js"),
                jsFolder + QStringLiteral("jquery.js"));
    copyLibrary(lib + QStringLiteral("jquery-ui-1.13.2/jquery-ui.min.js"),
                jsFolder + QStringLiteral("jquery-ui.min.js"));
    copyLibrary(lib + QStringLiteral("jqueryUITouchPunch/jquery.ui.touch-punch.min.js"),
                jsFolder + QStringLiteral("jquery.ui.touch-punch.min.js"));
    // These come after the shared three and overwrite, so an extra library named "jquery.js" would
    // replace the shared one.
    for (const auto &[from, name] : type.extraLibraries)
        copyLibrary(lib + from, jsFolder + name);
}

// The folders of one generation. The activity is built beside its final
// place under names no page can have (a page name never starts with "."), so
// the rename at the end stays on one disk.
struct Layout
{
    QString staging; // the activity folder being built
    QString aside;   // the old activity while the new one takes its place
    QString resources;
    QString js;
    QString css;
    QString media;
    QString moodleId; // Moodle packages only
};

// For the activity folder "/out/Sopa1/" the parent is "/out/", which gives the staging folder
// "/out/.Sopa1.new/", the aside folder "/out/.Sopa1.old/" and the resources in
// "/out/.Sopa1.new/Sopa1_resources/". The Moodle id stays empty here.
Layout layoutFor(const PublishTarget &target)
{
    // The slash has to go first: path() of "/out/Sopa1/" is "/out/Sopa1", which would put the
    // staging folder inside the activity it is to replace.
    const QString parent = QFileInfo(withoutSlash(target.activityFolder)).path() + QLatin1Char('/');
    Layout layout;
    layout.staging = parent + QLatin1Char('.') + target.pageName + QStringLiteral(".new/");
    layout.aside = parent + QLatin1Char('.') + target.pageName + QStringLiteral(".old/");
    layout.resources = layout.staging + target.pageName + QStringLiteral("_resources/");
    layout.js = layout.resources + QStringLiteral("js/");
    layout.css = layout.resources + QStringLiteral("css/");
    layout.media = layout.resources + QStringLiteral("media/");
    return layout;
}

// The staging folder with its resource folders, the web fonts, the media,
// the Moodle parameters and the script libraries.
void layOutResources(formkit::Form &form, const PageType &type, PublishMode mode,
                     const PublishTarget &target, Layout &layout)
{
    // A run that was killed may have left its staging folder behind; mkdir would fail on it, and
    // its files would mix with the new ones.
    if (QFileInfo::exists(withoutSlash(layout.staging)))
        shell::DeleteFolderTree(withoutSlash(layout.staging));
    // mkdir makes no parents, so the output folder must exist by now. The error names the final
    // folder, which the user knows, and not the hidden one.
    if (!QDir().mkdir(withoutSlash(layout.staging)))
        throw writeError(target.activityFolder);
    makeFolder(layout.resources);
    makeFolder(layout.js);
    makeFolder(layout.css);
    copyWebFonts(form, type, layout.css);
    makeFolder(layout.media);

    // Shared by the two media steps that copy both kinds in one go; AfterLibraries splits them,
    // with the item media following further down.
    auto copyMedia = [&] {
        CopyMessageMedia(form, layout.media, type.traits);
        if (type.copyItemMedia)
            type.copyItemMedia(form, layout.media);
    };
    if (type.mediaStep == MediaStep::BeforeMoodleFiles) {
        progress(form, 20);
        copyMedia();
    }
    if (mode == PublishMode::Moodle) {
        // Made once per generation, so that the parameters file, the page writers and the
        // evaluation report all carry the same id.
        layout.moodleId = target.pageName + TimeStamp(formkit::clock().now());
        makeFolder(layout.staging + QStringLiteral("avalia"));
        makeFolder(layout.staging + QStringLiteral("menuFiles"));
        WriteMoodleParameters(layout.staging + QStringLiteral("menuFiles/parameters.txt"),
                        layout.moodleId);
    }
    if (type.makeExtraFolders)
        type.makeExtraFolders(layout.staging);
    if (type.mediaStep == MediaStep::AfterMessageMedia) {
        progress(form, 20);
        copyMedia();
    }
    copyLibraries(layout.js, type);
    if (type.mediaStep == MediaStep::AfterLibraries) {
        progress(form, 20);
        CopyMessageMedia(form, layout.media, type.traits);
    }
    // With the default steps 30 and 100, a type using AfterLibraries shows 20, copies the message
    // media, shows 30, copies its item media and then shows 100. Such a type needs at least one
    // step in this list, because the item media are copied only when k is 0.
    const QList<int> &afterLibraries = type.progress.afterLibraries;
    for (int k = 0; k < afterLibraries.size(); ++k) {
        progress(form, afterLibraries[k]);
        // The type's own pictures are made after the first step.
        if (k == 0 && type.mediaStep == MediaStep::AfterLibraries && type.copyItemMedia)
            type.copyItemMedia(form, layout.media);
    }
}

void progressSteps(formkit::Form &form, const QList<int> &steps)
{
    for (const int step : steps)
        progress(form, step);
}

// The type's writers, the tab and SCORM scripts every page carries, and the
// evaluation report of a Moodle package or the manifest of a SCORM package.
void writePages(formkit::Form &form, const PageType &type, PublishMode mode,
                const PublishTarget &target, const Layout &layout)
{
    // Preview and folder targets have no package path, so their game script writer receives an
    // empty string.
    const QString packageStem =
        target.packagePath.isEmpty() ? QString() : shell::NameWithoutExtension(target.packagePath);
    // Counted once, so that the html, the stylesheet and the scripts agree on the number.
    const int count = type.count ? type.count(form) : 0;
    // The writers' contexts differ only in the folder, which ends in "/" so that a file name can
    // be appended directly.
    auto context = [&](const QString &folder) {
        return PageContext{form, folder, target.pageName, mode, type.traits, layout.moodleId,
                           count};
    };
    if (type.writePageHtml)
        type.writePageHtml(context(layout.staging));
    if (type.writePageCss)
        type.writePageCss(context(layout.css));
    progressSteps(form, type.progress.afterStylesheet);
    if (type.writeSettingsScript)
        type.writeSettingsScript(context(layout.js));
    if (type.writeGameScript)
        type.writeGameScript(context(layout.js), packageStem);
    progressSteps(form, type.progress.afterGameScript);
    WriteTabScript(context(layout.js));
    progressSteps(form, type.progress.afterTabScript);
    WriteScormScript(context(layout.js));
    progressSteps(form, type.progress.afterScormScript);

    if (mode == PublishMode::Moodle)
        WriteEvaluationReport(form, layout.staging + QStringLiteral("avalia/"), packageStem,
                              layout.moodleId);
    // Written at the top of the staging folder because ZipFolder stores relative names: the entry
    // becomes plain "imsmanifest.xml" at the package root, where SCORM expects it.
    if (mode == PublishMode::Scorm)
        WriteLines(layout.staging + QStringLiteral("imsmanifest.xml"),
                   ScormManifestLines(form, target.pageName));
}

// Puts the finished staging folder in target's place. The old activity is
// moved aside first and restored when the new one cannot take its place.
void swapIn(const QString &staging, const QString &target, const QString &aside)
{
    QDir dir;
    const QString t = withoutSlash(target);
    const bool hadOld = QFileInfo::exists(t);
    if (hadOld) {
        // An old aside folder left by an interrupted run would block the rename below.
        shell::DeleteFolderTree(withoutSlash(aside));
        if (!dir.rename(t, withoutSlash(aside)))
            throw writeError(target);
    }
    // Until this rename succeeds the old activity still exists under the aside name, so it can be
    // renamed back; it is deleted only afterwards.
    if (!dir.rename(withoutSlash(staging), t)) {
        if (hadOld)
            dir.rename(withoutSlash(aside), t);
        throw writeError(target);
    }
    if (hadOld)
        shell::DeleteFolderTree(withoutSlash(aside));
}

// The built activity in its place, then the package zipped and announced or
// the page opened in the browser.
void finish(formkit::Form &form, PublishMode mode, const PublishTarget &target,
            const Layout &layout)
{
    // Has to come first, since both the zipping and the browser address below use the final folder
    // and the staging folder is gone after this.
    swapIn(layout.staging, target.activityFolder, layout.aside);

    if (shell::IsPackage(mode)) {
        progress(form, 192);
        QString error;
        // A failure is thrown on to GeneratePages, which shows the text together with the
        // archive's own reason.
        if (!ZipFolder(target.activityFolder, target.packagePath, &error))
            throw formkit::Error(shell::UiText(QStringLiteral("MErroGravar")) + QLatin1Char(' ') +
                                 target.packagePath + QLatin1Char('\n') + error);
        progress(form, 196);
        if (mode == PublishMode::Moodle)
            formkit::dialogs().information(
                shell::UiText(QStringLiteral("ArquivoMoodle"))
                    .replace(QStringLiteral("xxx"), target.packagePath, Qt::CaseInsensitive));
        else
            formkit::dialogs().information(shell::UiText(QStringLiteral("MCreado01")) +
                                           QLatin1Char('\n') + target.packagePath);
    } else {
        QString address = target.activityFolder + target.pageName + QStringLiteral(".htm");
        // Matches ResolveTarget, which puts a preview under "/TempPlexon" in the server folder
        // when one is set; the page is then opened through the server instead of as a local file.
        if (mode == PublishMode::Preview && !shell::ServerFolder.isEmpty())
            address = QStringLiteral("http://") + shell::ServerHost +
                      QStringLiteral("/TempPlexon/") + target.pageName + QLatin1Char('/') +
                      target.pageName + QStringLiteral(".htm");
        if (mode == PublishMode::Folder)
            shell::NotePublishedPage(address);
        shell::OpenInBrowser(address);
    }
    progress(form, 200);
}

} // namespace

// Only files are collected, hidden ones included, so an empty folder gets no entry of its own.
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
    // Directory iteration has no guaranteed order; sorting by entry name gives the same files the
    // same sequence each time.
    std::sort(inputs.begin(), inputs.end(),
              [](const auto &a, const auto &b) { return a.archiveName < b.archiveName; });
    return project::WriteArchive(packagePath, inputs, error);
}

// For the stem "Sopa" the files are "Sopa.css", "SopaCFG.js" and "Sopa.js", while the html takes
// the page name. All four functions in lines must be set: the wrappers always count as present, so
// an empty one would throw std::bad_function_call when called. The wrappers keep their own copy of
// stem, as they outlive this call.
void SetLineWriters(PageType &type, const QString &stem, PageLines lines)
{
    type.writePageHtml = [html = std::move(lines.html)](const PageContext &context) {
        WriteLines(context.folder + context.pageName + QStringLiteral(".htm"), html(context));
    };
    type.writePageCss = [stem, css = std::move(lines.css)](const PageContext &context) {
        WriteLines(context.folder + stem + QStringLiteral(".css"), css(context));
    };
    type.writeSettingsScript = [stem, settings = std::move(lines.settings)](
                                   const PageContext &context) {
        WriteLines(context.folder + stem + QStringLiteral("CFG.js"), settings(context));
    };
    type.writeGameScript = [stem, game = std::move(lines.game)](const PageContext &context,
                                                                const QString &packagePath) {
        WriteLines(context.folder + stem + QStringLiteral(".js"), game(context, packagePath));
    };
}

bool GeneratePages(formkit::Form &form, const PageType &type, PublishMode mode)
{
    shell::LongOperation operation;
    progress(form, 0);
    ShowProgressPanel(form, true);
    progress(form, 5);
    // Runs ahead of the content check and of ResolveTarget, so both read the fields as this hook
    // leaves them.
    if (type.prepare)
        type.prepare(form);
    // A page with nothing to play would break or report success at once.
    if (mode != PublishMode::Preview && type.hasContent && !type.hasContent(form)) {
        RefuseInput(form, shell::UiText(QStringLiteral("SenContido")), type.contentField);
        return false;
    }

    TargetOptions options;
    // The stem "Sopa" gives "inSopa" followed by the 14 digits of the time stamp, so previews made
    // in different seconds get different folders.
    if (mode == PublishMode::Preview)
        options.previewName =
            (type.previewPrefix.isEmpty() ? QStringLiteral("in") + type.stem : type.previewPrefix) +
            TimeStamp(formkit::clock().now());
    const std::optional<PublishTarget> target = ResolveTarget(form, mode, options);
    // Both calls have already hidden the progress panel when they return a refusal, so a plain
    // return is enough. The order matters too: without a target there is nothing to dereference.
    if (!target || !ConfirmReplacing(form, mode, *target, options))
        return false;
    progress(form, 10);

    Layout layout = layoutFor(*target);
    try {
        // Before anything is created or deleted.
        if (type.checkInputs)
            type.checkInputs(form);
        layOutResources(form, type, mode, *target, layout);
        writePages(form, type, mode, *target, layout);
        finish(form, mode, *target, layout);
    } catch (const std::exception &e) {
        // The folder is missing when checkInputs threw before it was made, or when zipping failed
        // after the swap.
        if (QFileInfo::exists(withoutSlash(layout.staging)))
            shell::DeleteFolderTree(withoutSlash(layout.staging));
        // A refusal tied to a field goes through RefuseInput, which hides the panel and flashes
        // the field; the empty tab name leaves the current tab showing.
        if (const auto *refusal = dynamic_cast<const FieldRefusal *>(&e)) {
            RefuseInput(form, refusal->message(), refusal->field(), QString());
            return false;
        }
        ShowProgressPanel(form, false);
        // formkit::Error carries its text as a QString; for other standard exceptions what() is
        // read as UTF-8.
        const auto *error = dynamic_cast<const formkit::Error *>(&e);
        formkit::dialogs().error(error ? error->message() : QString::fromUtf8(e.what()));
        return false;
    }
    ShowProgressPanel(form, false);
    return true;
}

} // namespace pagekit
