// The photo album among the activity types.

#include "album_editor.h"
#include "album_page.h"
#include "shell/activity_types.h"

namespace activities::album {

namespace {

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("ALBUM", "TAAlbumW", "Album", shell::TypeFamily::Activity);
    type.mediaKeys = "albumIma albumSon";
    type.texts = true;
    type.sharedControls.scormTabName = QStringLiteral("tabSCORM");
    // It keeps the opening steps and menu defaults of its row in activities/pending.
    type.pageMarkers = {{"<!--PlexonAlbum-->"}};
    // A double click on the item list opens the item dialog.
    type.dialogCommands = {"PanelPalabras"};
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TAAlbumW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace activities::album
