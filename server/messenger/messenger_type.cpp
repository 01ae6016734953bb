#include "formkit/form.h"
#include "messenger_editor.h"
#include "messenger_page.h"
#include "shell/activity_types.h"

namespace server::messenger {
namespace {

const bool registered = shell::RegisterBuiltInOperations(
    "MESSENGER",
    shell::TypeOperations{
        [] { return CreateEditor(); },
        [](formkit::Form &form, const QString &saveAs) { SaveProjectMedia(form, saveAs); },
        [](formkit::Form &form, const QString &mode, bool) { GeneratePages(form, mode); },
        [](formkit::Form &form) {
            ShowAvatarImage(form);
            ShowGroupAvatarImage(form);
        }});

} // namespace
} // namespace server::messenger
