// The classification among the activity types.

#include "clasifi_editor.h"
#include "clasifi_page.h"
#include "formkit/widgets.h"
#include "project/media_step_table.h"
#include "shell/activity_types.h"

namespace activities::clasifi {

namespace {

using namespace project::steps;

// A group row that describes anything brings the item list into view.
void showItemListForFilledGroup(Context &context, formkit::StringGrid &grid, int row)
{
    // Columns 1 to 4 are name, picture, MP3 and Ogg. The description in column 5 does not count,
    // which agrees with the rule for a group row. The first filled cell settles it.
    for (int column = 1; column <= 4; ++column) {
        if (!grid.cell(column, row).isEmpty()) {
            for (const char *name : {"Label7", "OrdenaC", "PanelPalabras"})
                MakeVisible(context.editor, QString::fromLatin1(name));
            return;
        }
    }
}

void showItemListWhenItemsExist(Context &context)
{
    // Tests the text in the first item row. The step stands after the one for the item rows, so it
    // looks at the grid once that step is done.
    auto *items = context.editor.find<formkit::StringGrid>(QStringLiteral("PanelPalabras"));
    if (items && !items->cell(1, 1).isEmpty())
        items->setVisible(true);
}

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("CLASIFI", "TAClasifiW", "Clasificar", shell::TypeFamily::Activity);
    // These six keys are the prefixes AppendProjectMedia writes; a new kind of media needs its key
    // there, here and in a step below.
    type.mediaKeys = "clasiAud clasiAudCr clasiImg clasiImgCr clasiSon clasiVid";
    // The column numbers repeat the Group and Item constants of clasifi_editor.h, for example 6
    // and 7 for ItemMp4 and ItemOgv. Moving a grid column means changing both places.
    type.mediaSteps =
        Steps({Step{Grid{.name = "panelCriterios",
                         .cells = {c(2, "clasiImgCr"), c(3, "clasiAudCr"), c(4, "clasiAudCr")},
                         .beforeRow = showItemListForFilledGroup}},
               rows("PanelPalabras", {c(2, "clasiImg"), c(3, "clasiAud"), c(4, "clasiAud"),
                                      c(6, "clasiVid"), c(7, "clasiVid")}),
               Step{Custom{showItemListWhenItemsExist}}, sounds("clasiSon")});
    type.pageMarkers = {{"<!--PlexonClasifi-->"}};
    // A double click on either grid opens its dialog.
    type.dialogCommands = {"panelCriterios", "PanelPalabras"};
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TAClasifiW); };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    // The result is dropped because GeneratePages has already told the user about a refusal.
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        GeneratePages(form, mode);
    };
    return type;
}

// Registration is a side effect of initialising this constant, so nothing calls it by name. The
// order relative to constants in other source files is not fixed, so describe() should not depend
// on theirs.
const bool registered = shell::RegisterType(describe());

} // namespace

} // namespace activities::clasifi
