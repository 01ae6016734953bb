// The activity package among the types.

#include "formkit/widgets.h"
#include "paquete_editor.h"
#include "paquete_pages.h"
#include "paquete_save.h"
#include "project/media_step_table.h"
#include "project/media_steps.h"
#include "shell/activity_types.h"

#include <QComboBox>

namespace packages::paquete {

namespace {

using namespace project::steps;
using PF = project::PathForm;
using shell::MenuStep;

// The package reloads its theme's preview without putting the theme's
// colours over those the project stored.
void rememberThemeIndex(Context &context)
{
    // Goes through the refresh registered below under the same name, which sets the editor's
    // applied index. The theme reload then finds equal indexes and skips the colour buttons.
    if (auto *themes = context.editor.find<QComboBox>(QStringLiteral("ComboTema")))
        CallRefresh(context, QStringLiteral("LastThemeIndex"), themes->currentIndex());
}

// Older packages kept their menus as link, URL and target; such a menu
// becomes entries of the current menu grid when that grid is still empty.
void convertOldMenu(formkit::Form &editor, const char *oldName, const char *newName)
{
    // The first data row decides for the whole grid: an empty first link in the old menu, or a
    // filled first entry in the current one, means nothing is converted. Running it twice is
    // therefore harmless to entries already there.
    auto *old = editor.find<formkit::StringGrid>(QString::fromLatin1(oldName));
    auto *menu = editor.find<formkit::StringGrid>(QString::fromLatin1(newName));
    if (!old || !menu || old->cell(0, 1).isEmpty() || !menu->cell(1, 1).isEmpty())
        return;
    for (int row = 1; row < old->rowCount(); ++row) {
        // A blank row is skipped but not closed up: links in rows 1 and 3 stay in rows 1 and 3 and
        // keep those numbers.
        if (old->cell(0, row).isEmpty())
            continue;
        // The values follow the current grid's columns 0 to 7. Row 1 with link "Home", URL "a.htm"
        // and target "_blank" becomes 1, Home, 0, _blank, 800, 600, a.htm, 0.
        const QString entry[] = {QString::number(row), old->cell(0, row),     QStringLiteral("0"),
                                 old->cell(2, row),    QStringLiteral("800"), QStringLiteral("600"),
                                 old->cell(1, row),    QStringLiteral("0")};
        for (int column = 0; column < 8; ++column)
            menu->setCell(column, row, entry[column]);
    }
}

void convertOldPackageMenus(Context &context)
{
    convertOldMenu(context.editor, "TablaMenuPri", "DatosMenuPrincipal");
    convertOldMenu(context.editor, "TablaMenuLat", "DatosMenuLateral");
}

// No message sounds; the folders of the activities are stored whole.
std::vector<Step> openingSteps()
{
    // Columns 1 and 6 are where convertOldMenu puts the link and the URL, so a change to the
    // column layout has to be made in both places.
    const auto menu = [](const char *name) {
        return Step{Grid{.name = name,
                         .rows = Rows::All,
                         .cells = MenuEntryData(6, "datMenuFiles", "MenuFol"),
                         .requireFilled = {1, 6}}};
    };
    // The order matters. The theme index is set before the theme reloads, or the reload would
    // overwrite the stored colours, and old menus are converted before the two menu steps, so that
    // converted entries pass through them as well.
    return {
        rows("TablaArquivos", {Cell{.column = 2, .key = "paqueteFol", .form = PF::FolderMember}}),
        Step{Custom{rememberThemeIndex}},
        call("ComboTemaChange"),
        edits({"FondoPaxina"}, "paqueteIma"),
        Step{Custom{convertOldPackageMenus}},
        menu("DatosMenuPrincipal"),
        menu("DatosMenuLateral"),
        edits({"mp4", "oggVideo", "mp3Text", "oggText"}, "filMultimedia"),
    };
}

// The headings of the activity list and of the two old menu grids.
std::vector<shell::MenuDefault> fileHeadings()
{
    std::vector<shell::MenuDefault> steps;
    // Column numbers come from the order of the keys, 0 for Numero up to 10 for alto; inserting a
    // key shifts those after it.
    int column = 0;
    for (const char *key : {"Numero", "SCORMDescri", "Archivo", "Indice", "PanelAxuda", "Segui",
                            "Avance", "MP", "ML", "Recarga", "alto"})
        steps.push_back({MenuStep::Heading, "TablaArquivos", column++, key});
    // These three columns are the ones convertOldMenu reads as link, URL and target.
    for (const char *grid : {"TablaMenuPri", "TablaMenuLat"}) {
        steps.push_back({MenuStep::Heading, grid, 0, "Ligazon"});
        steps.push_back({MenuStep::LiteralHeading, grid, 1, "URL"});
        steps.push_back({MenuStep::Heading, grid, 2, "Destino"});
    }
    return steps;
}

shell::TypeDescriptor describe()
{
    shell::TypeDescriptor type =
        shell::DescribeType("PAQUETE", "TAPaqueteW", "PaquetePlexon", shell::TypeFamily::Site);
    // A package also goes to a learning platform, as SCORM or for Moodle.
    type.package = shell::PackageCommands::Both;
    type.texts = true;
    type.appliesEditorDefaults = false;
    type.generateTakesSiteFlag = true;
    // The two names are the keys the menu steps and the multimedia edits use in openingSteps,
    // parted by a space.
    type.mediaKeys = "datMenuFiles filMultimedia";
    type.mediaSteps = Steps(openingSteps());
    type.menuDefaults = shell::JoinMenuDefaults({{{MenuStep::Translate}},
                                                 fileHeadings(),
                                                 {{MenuStep::NumberRows, "TablaArquivos"},
                                                  {MenuStep::Item, "ComboTema", 0},
                                                  {MenuStep::CopyCaption, "Cabe2", 0, "Cabeceira"},
                                                  {MenuStep::RunComboChange, "ComboTema"},
                                                  {MenuStep::Check, "haiFonte"}}});
    type.sharedControls.ownControls = {
        {QStringLiteral("Actividade"), QStringLiteral("TabXera"), QStringLiteral("1.- Actividades")},
        {QStringLiteral("DirectorioGardar"), QStringLiteral("Directorio"), QString()},
    };
    type.dialogCommands = {"TablaArquivos", "TablaMenuPri", "TablaMenuLat"};
    // The cast gives the lambda the base pointer as its return type; the new editor goes to the
    // caller with no parent set here.
    type.operations.createEditor = [] { return static_cast<formkit::Form *>(new TAPaqueteW); };
    // A form of another class fails the cast and is left as it is.
    type.operations.refresh = [](formkit::Form &form) {
        if (auto *editor = qobject_cast<TAPaqueteW *>(&form))
            editor->ApplyRestoredState();
    };
    type.operations.saveProjectMedia = [](formkit::Form &form, const QString &saveAs) {
        SaveProjectMedia(form, saveAs);
    };
    type.operations.generatePages = [](formkit::Form &form, shell::PublishMode mode, bool) {
        if (auto *editor = qobject_cast<TAPaqueteW *>(&form))
            GeneratePages(*editor, mode);
    };
    return type;
}

// Registration happens during static initialisation, as the initialiser of a constant whose value
// is not read here.
const bool registered = shell::RegisterType(describe());

// Project opening hands over the restored theme before it reloads the
// theme, so that the reload keeps the colours the project stored.
const bool themeIndexRegistered = [] {
    // The names registered here must match the strings used in rememberThemeIndex and
    // openingSteps, as they are what ties a step to its action. A value that does not convert to a
    // number arrives as index 0.
    project::RegisterRefreshWithValue(
        QStringLiteral("APaqueteW"), QStringLiteral("LastThemeIndex"),
        [](formkit::Form &editor, const QVariant &value) {
            if (auto *package = qobject_cast<TAPaqueteW *>(&editor))
                package->SetAppliedThemeIndex(value.toInt());
        });
    project::RegisterRefresh(QStringLiteral("APaqueteW"), QStringLiteral("ComboTemaChange"),
                             [](formkit::Form &editor) {
                                 if (auto *package = qobject_cast<TAPaqueteW *>(&editor))
                                     package->ComboTemaChange();
                             });
    return true;
}();

} // namespace

} // namespace packages::paquete
