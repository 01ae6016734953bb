// The chat's operations, registered while the program starts.

#include "chat_page.h"
#include "formkit/form.h"
#include "shell/activity_types.h"

namespace server {

namespace {

[[maybe_unused]] const bool registered = shell::RegisterBuiltInOperations(
    "CHAT",
    shell::TypeOperations{
        CreateChatEditor,
        [](formkit::Form &form, const QString &saveAs) { SaveChatProject(form, saveAs); },
        [](formkit::Form &form, const QString &mode, bool) { GenerateChat(form, mode); }, nullptr});

} // namespace

} // namespace server
