// Opening steps of the server pages not built yet, the activity package, the web space and
// the class desktop. None of them has message sounds. Folder choices, which
// the project file cannot hold, come back from their hidden copies.

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "pending_types.h"
#include "project/media_step_table.h"

#include <QComboBox>

namespace activities::pending {

namespace {

using namespace project;
using namespace project::steps;

using PF = PathForm;

// The package reloads its theme's preview without putting the theme's
// colours over those the project stored.
void rememberThemeIndex(Context &context)
{
    if (auto *themes = context.editor.find<QComboBox>(QStringLiteral("ComboTema")))
        CallRefresh(context, QStringLiteral("LastThemeIndex"), themes->currentIndex());
}

// Older packages kept their menus as link, URL and target; such a menu
// becomes entries of the current menu grid when that grid is still empty.
void convertOldMenu(formkit::Form &editor, const char *oldName, const char *newName)
{
    auto *old = editor.find<formkit::StringGrid>(QString::fromLatin1(oldName));
    auto *menu = editor.find<formkit::StringGrid>(QString::fromLatin1(newName));
    if (!old || !menu || old->cell(0, 1).isEmpty() || !menu->cell(1, 1).isEmpty())
        return;
    for (int row = 1; row < old->rowCount(); ++row) {
        if (old->cell(0, row).isEmpty())
            continue;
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

// Menu entries with a text and data: types "2" and "3" name a file, "4" a
// file inside a folder stored whole, "5" a folder.
std::vector<Cell> menuData(int dataColumn, const char *fileKey, const char *folderKey)
{
    return {
        Cell{.column = dataColumn, .key = fileKey, .codeColumn = 2, .codes = "2 3"},
        Cell{.column = dataColumn,
             .key = folderKey,
             .form = PF::FolderMember,
             .codeColumn = 2,
             .codes = "4"},
        Cell{.column = dataColumn,
             .key = folderKey,
             .form = PF::Folder,
             .codeColumn = 2,
             .codes = "5"},
    };
}

std::vector<Step> packageSteps()
{
    const auto menu = [](const char *name) {
        return Step{Grid{.name = name,
                         .rows = Rows::All,
                         .cells = menuData(6, "datMenuFiles", "MenuFol"),
                         .requireFilled = {1, 6}}};
    };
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

std::vector<Step> webSpaceSteps()
{
    std::vector<Cell> graphic = {c(1, "datMGraPic")};
    for (const Cell &cell : menuData(6, "datMGraFiles", "MGraFol"))
        graphic.push_back(cell);
    return {
        edits({"EditArquivoInicio", "EditImaInicio"}, "oIniFiles"),
        edits({"EditCarpetaInicio"}, "iniFol", PF::FolderMember),
        // Saving stores the chosen server folder under its own name in
        // "iniFol", whatever the folder holds, so that this path exists.
        Step{RestoreFolder{.copy = "serIniChivato",
                           .target = "EditServidorIni",
                           .key = "iniFol",
                           .form = PF::Folder}},
        edits({"FondoPaxina", "fondoPrincipal", "EditFondoCabe", "EFondoPe", "EFondoCentro"},
              "oFondoFiles"),
        Step{Grid{.name = "datos",
                  .rows = Rows::All,
                  .cells = menuData(6, "datMenuFiles", "MenuFol"),
                  .requireFilled = {1, 6}}},
        Step{Grid{.name = "DatosMenuG", .rows = Rows::All, .cells = graphic, .requireFilled = {0}}},
        call("RebuildMenuTree"),
        UsersSiteFolder(),
    };
}

std::vector<Step> desktopSteps()
{
    const auto tool = [](const char *copy, const char *target, const char *key) {
        return Step{
            RestoreFolder{.copy = copy, .target = target, .key = key, .form = PF::SanitizedFolder}};
    };
    return {
        UsersSiteFolder(),
        edits({"EditFondo", "EditFondoNote"}, "oBackFiles"),
        edits({"calctxt"}, "FolCal", PF::FolderMember),
        tool("ChivataXestor", "DirectorioXestor", "FolXes"),
        tool("ChivataMessenger", "DirectorioMessenger", "FolMes"),
        tool("ChivataPizarra", "DirectorioPizarra", "FolPiz"),
    };
}

} // namespace

std::vector<CodeSteps> SiteSteps()
{
    return {
        {"PAQUETE", packageSteps()},
        {"EWMENU", webSpaceSteps()},
        {"DESKTOP", desktopSteps()},
    };
}

} // namespace activities::pending
