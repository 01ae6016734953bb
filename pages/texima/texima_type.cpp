// The text-and-image book among the page types.

#include "formkit/guard.h"
#include "project/media_steps.h"
#include "shell/activity_types.h"
#include "texima_editor.h"

namespace pages::texima {

namespace {

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("MTEXIMA", "TMTexImaW", "TexIma", shell::TypeFamily::Multimedia);
    type.package = shell::PackageCommands::None;
    type.texts = true;
    type.mediaKeys = "butImaText fonImaText imaImaText menuImaText sonImaText texImaText videoImaText";
    // The opening steps of its row stay in activities/pending.
    type.pageMarkers = {{"<!--PlexonTexIma-->"}};
    type.dialogCommands = {"TablaPaxinas"};
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TMTexImaW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

const bool registered = [] {
    project::RegisterRefresh(QStringLiteral("MTexImaW"), QStringLiteral("ShowSoundButtonIcon"),
                             [](formkit::Form &editor) {
                                 // A button picture that cannot be read leaves the
                                 // book open with the built-in preview.
                                 if (auto *book = qobject_cast<TMTexImaW *>(&editor))
                                     try {
                                         book->ShowSoundButtonIcon();
                                     } catch (const formkit::Error &) {
                                     }
                             });
    return shell::RegisterType(describe());
}();

} // namespace

} // namespace pages::texima
