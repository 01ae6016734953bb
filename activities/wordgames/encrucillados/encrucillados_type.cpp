// The crossword's operations, registered while the program starts.
#include "encrucillados_editor.h"
#include "encrucillados_pages.h"
#include "encrucillados_save.h"
#include "shell/activity_types.h"

namespace activities::encrucillados {

namespace {

formkit::Form *createEditor()
{
    return new TAEncrucilladosW;
}

void generatePages(formkit::Form &form, const QString &mode, bool)
{
    GeneratePages(form, mode);
}

// After project opening has restored the components: the letter table is
// rebuilt from Chivata, since the editor may already be on screen.
void refresh(formkit::Form &form)
{
    if (auto *editor = qobject_cast<TAEncrucilladosW *>(&form))
        editor->PrepareGrid();
}

const bool registered = shell::RegisterBuiltInOperations(
    "ENCRUCILLADOS", shell::TypeOperations{createEditor, SaveProjectMedia, generatePages, refresh});

} // namespace

} // namespace activities::encrucillados
