// The chat among the activity types.

#include "chat_page.h"
#include "formkit/form.h"
#include "project/media_step_table.h"
#include "shell/activity_types.h"

namespace server {

namespace {

using namespace project::steps;

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("CHAT", "TSchatW", "Chat", shell::TypeFamily::Server);
    type.texts = true;
    type.appliesEditorDefaults = false;
    type.mediaKeys = "imachat";
    type.mediaSteps = Steps({edits({"FondoPaxina"}, "imachat")});
    type.pageMarkers = {{"<!--PlexonChat-->"}};
    type.operations.createEditor = CreateChatEditor;
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveChatProject(form, saveAs);
    };
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GenerateChat(form, mode);
    };
    return type;
}

const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace server
