// The photo album among the activity types.

#include "album_editor.h"
#include "album_page.h"
#include "project/media_step_table.h"
#include "shell/activity_types.h"

namespace activities::album {

namespace {

using namespace project::steps;
using shell::MenuStep;

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("ALBUM", "TAAlbumW", "Album", shell::TypeFamily::Activity);
    type.mediaKeys = "albumIma albumSon";
    type.texts = true;
    type.sharedControls.scormTabName = QStringLiteral("tabSCORM");
    // The keys must stay the same as those AppendPictures and AppendSounds put into the archive
    // names.
    type.mediaSteps = Steps({rows("PanelPalabras", {c(1, "albumIma")}), sounds("albumSon")});
    // The list has three parts: the album's own starting values, the first choices shared between
    // types, and last the translation with the two grid headings. The headings follow the
    // Translate step and name grid columns 0 and 1.
    type.menuDefaults =
        shell::JoinMenuDefaults({{{MenuStep::ClearFeedback},
                                  {MenuStep::ClearColumns, "PanelPalabras", 1},
                                  {MenuStep::Uncheck, "PanelTempo"},
                                  {MenuStep::Value, "tempoInicial", 360},
                                  {MenuStep::Option, "PanelOpcionTempo", 0},
                                  {MenuStep::Clear, "EditTitulo"},
                                  {MenuStep::Value, "acertosPuntos", 1},
                                  {MenuStep::Text, "SCORMB_puntuacion", 0, "10"}},
                                 shell::FirstChoices(),
                                 {{MenuStep::Translate},
                                  {MenuStep::Heading, "PanelPalabras", 0, "SPal3"},
                                  {MenuStep::Heading, "PanelPalabras", 1, "SIma2"}}});
    type.pageMarkers = {{"<!--PlexonAlbum-->"}};
    // A double click on the item list opens the item dialog.
    type.dialogCommands = {"PanelPalabras"};
    // The caller receives a new editor through its base type.
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TAAlbumW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    // The album makes no use of the unnamed bool, and the result of GeneratePages is not passed
    // on.
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

// Initialising this constant runs the registration at program start, before main, so RegisterType
// must not depend on anything main sets up. The constant itself is not read here.
const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace activities::album
