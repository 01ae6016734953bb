// Opening steps of the multimedia page editors: unless a row says
// otherwise, the message sounds first, then their media references, then
// their other steps.

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "pending_types.h"
#include "project/media_step_table.h"
#include "shell/grids.h"
#include "shell/media.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPoint>
#include <QSpinBox>
#include <algorithm>

namespace activities::pending {

namespace {

using namespace project;
using namespace project::steps;

using PF = PathForm;

// The gallery shows its first picture in the editing fields.
void selectFirstGalleryPicture(Context &context)
{
    // The point is column 0, row 1, the first row below the heading. The editor's handler is
    // called directly, so it needs no actual change of selection in the grid.
    CallRefresh(context, QStringLiteral("PanelFrases1SelectCell"), QPoint(0, 1));
}

// Menu rows without a text are emptied and the rest moved up over them;
// the walk that follows re-points every remaining row, the moved ones too.
void emptyMenuRowsWithoutText(Context &context)
{
    auto *menu = context.editor.find<formkit::StringGrid>(QStringLiteral("DBMenu"));
    if (!menu)
        return;
    // Records that at least one row had no text, even if the row was wholly blank already. When
    // all rows have a text the grid is not compacted.
    bool emptied = false;
    for (int row = 1; row < menu->rowCount(); ++row) {
        // Column 0 holds the menu text and alone decides: a row with a file in column 4 but no
        // text loses that file too.
        if (!menu->cell(0, row).isEmpty())
            continue;
        // The whole row is cleared, since a path left behind in another column would keep the row
        // from being empty when the rows are moved up.
        for (int column = 0; column < menu->colCount(); ++column)
            menu->setCell(column, row, QString());
        emptied = true;
    }
    if (emptied)
        shell::CompactGridRows(*menu);
}

QVariant valueOf(QObject *component)
{
    // Neither spin box class derives from the other, so each needs its own cast; a cast to
    // QSpinBox gives null for a QDoubleSpinBox. For a combo box the index is noted, not the text.
    if (auto *spin = qobject_cast<QSpinBox *>(component))
        return spin->value();
    if (auto *spin = qobject_cast<QDoubleSpinBox *>(component))
        return spin->value();
    if (auto *combo = qobject_cast<QComboBox *>(component))
        return combo->currentIndex();
    // Other kinds of component, and null, give an invalid value; setValueOf ignores those same
    // kinds, so it is never applied.
    return QVariant();
}

void setValueOf(QObject *component, const QVariant &value)
{
    // Must handle the same kinds as valueOf, or a noted value would be lost without notice. A spin
    // box limits the value to its present range, and a value that differs from the shown one sends
    // the usual change signals.
    if (auto *spin = qobject_cast<QSpinBox *>(component))
        spin->setValue(value.toInt());
    else if (auto *spin = qobject_cast<QDoubleSpinBox *>(component))
        spin->setValue(value.toDouble());
    else if (auto *combo = qobject_cast<QComboBox *>(component))
        combo->setCurrentIndex(value.toInt());
}

// Reading the SVG file again fills the element lists; the position and size
// fields keep the values the project stored, not the file's own.
void parseSvgKeepingProjectSizes(Context &context)
{
    const char *const names[] = {"x1",       "x2",      "y1",        "y2",
                                 "anchoSVG", "altoSVG", "anchoUnit", "altoUnit"};
    // Pairs each field found with its value before the parse; a name the editor lacks is left out.
    // The pointers are used again after the parse, so ParseSvgFile must not destroy these fields.
    std::vector<std::pair<QObject *, QVariant>> noted;
    for (const char *name : names) {
        QObject *component = context.editor.findComponent(QString::fromLatin1(name));
        if (component)
            noted.emplace_back(component, valueOf(component));
    }
    // Has to stand between noting and restoring: the parse may write the file's own sizes into the
    // fields, and the loop below puts the project's values back over them.
    CallRefresh(context, QStringLiteral("ParseSvgFile"));
    for (const auto &[component, value] : noted)
        setValueOf(component, value);
}

void setCurrentRowToFirst(formkit::StringGrid *grid)
{
    // setCurrentCell takes the row first, the reverse of cell(). The current column is kept; when
    // no cell is current, currentCol is -1 and column 0 is used. A null or empty grid is passed
    // over.
    if (grid && grid->rowCount() > 0 && grid->colCount() > 0)
        grid->setCurrentCell(0, std::max(grid->currentCol(), 0));
}

// The list of event names is not stored in the project; it is rebuilt from
// the events.
void rebuildSvgEventNames(Context &context)
{
    auto *names = context.editor.find<formkit::StringGrid>(QStringLiteral("var_tablaNomeEventos"));
    auto *events = context.editor.find<formkit::StringGrid>(QStringLiteral("tablaEventos"));
    if (names) {
        // Cuts the list back to its top row, so opening a second project does not add to the names
        // of the first. Without an events grid the list ends here.
        names->setRowCount(1);
        // Starts at row 0, unlike the menu walk, because the events grid has events from its top
        // row on; its media steps cover all rows too.
        for (int row = 0; events && row < events->rowCount(); ++row) {
            const QString name = events->cell(0, row);
            // An empty name and "0" both count as no event. Names "a", "", "0", "b" fill rows 1
            // and 2 of the list with "a" and "b"; a name used twice is listed twice.
            if (name.isEmpty() || name == QLatin1String("0"))
                continue;
            const int last = names->rowCount();
            names->setRowCount(last + 1);
            names->setCell(0, last, name);
        }
    }
    // Done last, since changing the row count can move or drop the current cell.
    setCurrentRowToFirst(names);
    setCurrentRowToFirst(events);
}

std::vector<Step> gallerySteps()
{
    const char *extras = "arquivosContido";
    // The cells with .grid set are looked up in arquivosContido rather than in PanelFrases1.
    // Column 3 appears twice there, and the code in column 2 picks the entry: "2" treats it as a
    // file under galeriaCon, "3" as a member of a folder under galeriaFol. With another code
    // column 3 is left alone.
    Grid pictures{.name = "PanelFrases1",
                  .cells = {
                      c(0, "galeriaIma"),
                      Cell{.column = 0, .key = "galeriaSon", .grid = extras},
                      Cell{.column = 1, .key = "galeriaSon", .grid = extras},
                      Cell{.column = 3,
                           .key = "galeriaCon",
                           .test = Test::NonBlank,
                           .grid = extras,
                           .codeColumn = 2,
                           .codes = "2"},
                      Cell{.column = 3,
                           .key = "galeriaFol",
                           .form = PF::FolderMember,
                           .test = Test::NonBlank,
                           .grid = extras,
                           .codeColumn = 2,
                           .codes = "3"},
                  }};
    // The first picture is selected at the end, so that the editing fields are filled from rows
    // that are already re-pointed.
    return {
        Step{pictures},
        sounds("galeriaSon"),
        Step{Edits{.names = {"EditFondoNote"}, .key = "GaleriaBac", .test = Test::NonBlank}},
        Step{Custom{selectFirstGalleryPicture}},
    };
}

// Every page field of the flip book is archived with a prefix of its own.
std::vector<Step> bookSteps()
{
    const char *const pictures[] = {"Ima1_", "Ima2_", "Ima3_", "Ima4_", "Ima5_", "Ima6_"};
    const char *const mp3[] = {"mp31_", "mp32_", "mp33_", "mp34_",  "mp35_",  "mp36_",
                               "mp37_", "mp38_", "mp39_", "mp310_", "mp311_", "mp312_"};
    const char *const ogg[] = {"ogg1_", "ogg2_", "ogg3_", "ogg4_",  "ogg5_",  "ogg6_",
                               "ogg7_", "ogg8_", "ogg9_", "ogg10_", "ogg11_", "ogg12_"};
    // All page fields share the key fileLibro, so the prefix is what tells the archived files of
    // different fields apart; no two fields may use the same one.
    const auto prefixed = [](int column, const char *prefix) {
        return Cell{.column = column, .key = "fileLibro", .form = PF::Prefixed, .prefix = prefix};
    };
    Grid pages{.name = "datos", .rows = Rows::All, .cells = {c(0, "fileLibro")}};
    // Pictures stand in every third column: n = 1 gives column 2, n = 6 gives column 17.
    for (int n = 1; n <= 6; ++n)
        pages.cells.push_back(prefixed(3 * n - 1, pictures[n - 1]));
    // The sounds come in pairs, also three columns apart: n = 1 gives mp3 in 35 and ogg in 36, n =
    // 12 gives 68 and 69. That leaves 71 and 72 free for the video pair below.
    for (int n = 1; n <= 12; ++n) {
        pages.cells.push_back(prefixed(3 * n + 32, mp3[n - 1]));
        pages.cells.push_back(prefixed(3 * n + 33, ogg[n - 1]));
    }
    pages.cells.push_back(prefixed(71, "mp4_"));
    pages.cells.push_back(prefixed(72, "ogv_"));
    pages.cells.push_back(prefixed(27, "backPage_"));

    std::vector<Step> steps = {Step{pages}};
    const char *const bookEdits[][2] = {{"FondoPaxina", "backBody_"},
                                        {"WRFondo", "backD_"},
                                        {"WLFondo", "backE_"},
                                        {"FondoPortada", "FP_"},
                                        {"ImaPortada", "IP_"}};
    // A prefix belongs to a whole Edits step, so each field gets a step of its own rather than one
    // step with five names.
    for (const auto &edit : bookEdits) {
        steps.push_back(Step{Edits{
            .names = {edit[0]}, .key = "fileLibro", .form = PF::Prefixed, .prefix = edit[1]}});
    }
    return steps;
}

std::vector<Step> textImageBookSteps()
{
    // The code in column 3 says what column 4 holds: "5" a member of a folder, "1", "2", "3" or
    // "6" a file. Column 5 is used only with the file codes. No code is in both sets, so column 4
    // is handled at most once per row.
    Grid menu{
        .name = "DBMenu",
        .cells = {Cell{.column = 4,
                       .key = "MenuFol",
                       .form = PF::FolderMember,
                       .codeColumn = 3,
                       .codes = "5"},
                  Cell{.column = 4, .key = "menuImaText", .codeColumn = 3, .codes = "1 2 3 6"},
                  Cell{.column = 5, .key = "menuImaText", .codeColumn = 3, .codes = "1 2 3 6"}},
        .requireFilled = {0}};
    // The rows without a text must be emptied before the menu is walked, because that step moves
    // rows and clears paths. The play button's icon is likewise shown only after its picture has
    // been re-pointed.
    return {
        sounds("texImaSon"),
        rows("DBPaxinas", {c(0, "texImaText")}),
        rows("DBImaxes", {c(2, "imaImaText")}),
        edits({"EditFondo"}, "fonImaText"),
        Step{Custom{emptyMenuRowsWithoutText}},
        Step{menu},
        rows("DBSons", {c(2, "sonImaText"), c(3, "sonImaText")}),
        edits({"botonSonsArquivo"}, "butImaText"),
        call("ShowSoundButtonIcon", "botonSonsArquivo"),
        rows("DBVideos", {c(2, "videoImaText"), c(3, "videoImaText")}),
        rows("DBCarpetas", {Cell{.column = 2, .key = "folImaText", .form = PF::FolderMember}}),
    };
}

std::vector<Step> whiteboardSteps()
{
    // PanelVideo's step also covers column 0 of PanelSon, under the same key. The background is
    // loaded last, from the field the edit step before it has re-pointed, and only if that field
    // is in use.
    return {
        sounds("pizSon"),
        rows("PanelFrases1", {c(0, "pizFiles"), Cell{.column = 3, .key = "pizFiles", .keep = "="}}),
        rows("PanelVideo",
             {c(0, "pizFilesMM"), Cell{.column = 0, .key = "pizFilesMM", .grid = "PanelSon"}}),
        edits({"arquivoFondo"}, "pizFiles"),
        Step{LoadPicture{.image = "ImageFondo", .source = "arquivoFondo"}, "arquivoFondo"},
    };
}

std::vector<Step> dashboardSteps()
{
    // The two helpers differ only in the column that holds the code: 6 for what a cell shows, 56
    // for what a click on it opens. The same code can thus stand for different things in one row
    // without a clash.
    const auto byContent = [](int column, const char *key, const char *codes, PF form = PF::File) {
        return Cell{.column = column, .key = key, .form = form, .codeColumn = 6, .codes = codes};
    };
    const auto byClick = [](int column, const char *key, const char *codes, PF form = PF::File) {
        return Cell{.column = column, .key = key, .form = form, .codeColumn = 56, .codes = codes};
    };
    // Columns 26, 32 and 33 depend on no code; the others are used only when theirs matches. A
    // click code of "3", for example, takes columns 57 and 58 as the two video files, while "5"
    // takes column 57 alone as a member of a folder.
    Grid cells{.name = "tablaDatos",
               .rows = Rows::All,
               .cells = {byContent(62, "iniFile", "1 2 3 6"), byContent(63, "iniFile", "1 2 3 6"),
                         byContent(62, "MenuIni", "5", PF::FolderMember), c(26, "clicIma"),
                         c(32, "clicAu"), c(33, "clicAu"), byClick(57, "menuIma", "1"),
                         byClick(57, "menuAu", "2"), byClick(58, "menuAu", "2"),
                         byClick(57, "menuVi", "3"), byClick(58, "menuVi", "3"),
                         byClick(57, "MenuFol", "5", PF::FolderMember), byClick(57, "menuAr", "6")},
               .afterRow = "PaintDashboardPreview"};
    return {sounds("dashbSon"), edits({"EditFondo"}, "dashFondo"), Step{cells}};
}

std::vector<Step> svgSteps()
{
    const auto byKind = [](int column, const char *key, const char *codes, PF form = PF::File) {
        return Cell{.column = column, .key = key, .form = form, .codeColumn = 11, .codes = codes};
    };
    // Column 11 gives the kind: "2" takes columns 15 and 16 as the two sound files, "1" takes
    // column 15 alone as a picture. The codes apply only to rows with "1" in column 10; other rows
    // are passed over.
    Grid events{.name = "tablaEventos",
                .rows = Rows::All,
                .cells = {byKind(15, "svgIma", "1"), byKind(15, "svgAu", "2"),
                          byKind(16, "svgAu", "2"), byKind(15, "svgVi", "3"),
                          byKind(16, "svgVi", "3"), byKind(15, "SvgFolders", "5", PF::FolderMember),
                          byKind(15, "svgAr", "6")},
                .requireColumn = 10,
                .requireValue = "1"};
    // The SVG path must be re-pointed before the file is parsed, as the parse reads it. The event
    // names are rebuilt after the events are walked, and the editor's cancel handler comes last.
    return {
        sounds("svgSon"),
        edits({"NomeArquivoSVG"}, "arSVG"),
        Step{Custom{parseSvgKeepingProjectSizes}},
        edits({"EditFondo"}, "svgFondo"),
        Step{events},
        Step{Custom{rebuildSvgEventNames}},
        call("PalabraCancelarClick"),
    };
}

} // namespace

std::vector<CodeSteps> PageSteps()
{
    // Most entries begin with the message sounds; MGALERIA walks its pictures first and MLIBRO has
    // no message sounds step at all.
    return {
        {"MGALERIA", gallerySteps()},
        {"MLIBRO", bookSteps()},
        {"MWEB2", {sounds("w20Son")}},
        {"MTEXIMA", textImageBookSteps()},
        {"MPIZARRA", whiteboardSteps()},
        {"MRVIDEO",
         {sounds("vidSon"),
          rows("TablaPaxinas", {c(1, "vidFiles"), Cell{.column = 2, .key = "vidFiles", .keep = "="},
                                c(10, "imaFiles")})}},
        {"MRAUDIO",
         {sounds("auSon"),
          rows("TablaPaxinas",
               {c(1, "auFiles"), Cell{.column = 2, .key = "auFiles", .keep = "="}})}},
        {"MDASHBOARD", dashboardSteps()},
        {"MSVG", svgSteps()},
        // The page's save routine archives the statement sounds under this key.
        {"MBLOCKLY", {sounds("blocklySon")}},
    };
}

} // namespace activities::pending
