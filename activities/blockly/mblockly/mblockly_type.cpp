// The free Blockly page among the page types.

#include "mblockly_editor.h"
#include "mblockly_page.h"
#include "project/media_step_table.h"
#include "shell/activity_types.h"

namespace activities::mblockly {

namespace {

using namespace project::steps;

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("MBLOCKLY", "TMBlocklyW", "Blockly", shell::TypeFamily::Multimedia);
    type.package = shell::PackageCommands::None;
    type.texts = true;
    type.appliesEditorDefaults = true;
    type.generateTakesSiteFlag = false;
    type.mediaKeys = "blocklySon";
    type.sharedControls.initialsMaxLength = 30;
    // Two tabs: the content with the publishing fields, and the page's
    // statement, title and author.
    type.sharedControls.pageTab = true;
    type.sharedControls.statement = true;
    type.sharedControls.pageFields = true;
    type.sharedControls.ownControls = {
        {QStringLiteral("Actividade"), QStringLiteral("Contido"), QStringLiteral("Contido")},
        {QStringLiteral("PWeb"), QStringLiteral("PaxinaWeb"), QStringLiteral("P\u00e1xina web")}};
    // The page's save routine archives the statement sounds under this key.
    type.mediaSteps = Steps({sounds("blocklySon")});
    type.pageMarkers = {{"<!--PlexonMBlockly-->"}};
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TMBlocklyW); };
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

} // namespace activities::mblockly
