// The word search among the activity types: its editor, save, pages and refresh.

#include "shell/activity_types.h"
#include "sopa_editor.h"
#include "sopa_page.h"

#include <memory>

namespace activities::sopa {

namespace {

formkit::Form *createEditor()
{
    auto editor = std::make_unique<TASopaW>();
    editor->FormCreate();
    return editor.release();
}

void generatePages(formkit::Form &form, const QString &mode, bool)
{
    GeneratePages(form, mode);
}

void refresh(formkit::Form &form)
{
    if (auto *editor = qobject_cast<TASopaW *>(&form))
        editor->RefreshAfterOpening();
}

[[maybe_unused]] const bool registered = shell::RegisterBuiltInOperations(
    "SOPA", shell::TypeOperations{createEditor, SaveProjectMedia, generatePages, refresh});

} // namespace

} // namespace activities::sopa
