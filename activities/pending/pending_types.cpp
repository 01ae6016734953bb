// A descriptor row for each type. The descriptor a type's own folder
// registers takes the row's place and keeps its opening steps and menu defaults.

#include "pending_types.h"

#include "shell/activity_types.h"

#include <map>
#include <string_view>

namespace activities::pending {

namespace {

using shell::MenuDefault;
using shell::MenuStep;
using F = shell::TypeFamily;
using P = shell::PackageCommands;

// One line of the table below, held as plain pointers and values so that the whole table is a
// compile-time constant, ready before the registration at the end runs. Its fields are filled by
// position, so a new field must take the same place in each row; two neighbouring flags put the
// wrong way round would still compile.
struct Row
{
    // Ties the row to the rest: the steps map, menuDefaults() and adjustSharedControls() are all
    // matched against it, letter case included. A code spelled differently in one of them raises
    // no error; the type is then registered without those steps, defaults or options.
    const char *code;
    // Together with the code, the menu item and the family, this is what DescribeType() starts the
    // descriptor from. The fields after the family are put on it afterwards.
    const char *editorClass;
    const char *menuItem;
    shell::TypeFamily family;
    // Both for the activities and PAQUETE, MoodleOnly for EWMENU, None for the multimedia types
    // and DESKTOP.
    shell::PackageCommands package;
    bool texts;
    bool appliesEditorDefaults;
    // Goes into the shared control options, not onto the descriptor itself; each row gives 30.
    int initialsMaxLength;
    // True for PAQUETE and EWMENU; DESKTOP has false although it belongs to the same family.
    bool generateTakesSiteFlag;
    // Media keys separated by single spaces and handed on as one string, so a key cannot contain a
    // space. They are the keys the opening steps use: "oBackFiles" of DESKTOP is the one its
    // background fields are restored from.
    const char *mediaKeys;
    const char *marker; // on line 3 of its pages; null for the types that write none
};

// clang-format off
constexpr Row rows[] = {
    {"ALBUM", "TAAlbumW", "Album", F::Activity, P::Both, true, true, 30, false, "albumIma albumSon", "<!--PlexonAlbum-->"},
    {"PANEL", "TAPanelW", "PanelG", F::Activity, P::Both, true, true, 30, false, "panelIma panelSon", "<!--PlexonPanel-->"},
    {"COMPLETAR", "TACompletaW", "Texto", F::Activity, P::Both, true, true, 30, false, "completaIma completaSon", "<!--PlexonCompletar-->"},
    {"PUZLE", "TAPuzleW", "Puzle", F::Activity, P::Both, true, true, 30, false, "puzleIma puzleSon", "<!--PlexonPuzle-->"},
    {"TEST", "TATestW", "Test", F::Activity, P::Both, false, true, 30, false, "testIma testMp3 testMp4 testOgg testOgv testSon", "<!--PlexonTest-->"},
    {"RELACIONAR", "TARFrasesW", "MenuFraIma", F::Activity, P::Both, false, true, 30, false, "relaActSon relaIma relaSon", "<!--PlexonRel-->"},
    {"UNIR", "TARVariosW", "RMemoria", F::Activity, P::Both, false, true, 30, false, "unirSon variosIma", "<!--PlexonUnir-->"},
    {"MEMORIA", "TAXogoMemoriaW", "XMemoria", F::Activity, P::Both, false, true, 30, false, "memoIma memoMp3 memoOgg memoSon", "<!--PlexonMemo-->"},
    {"ORDENAR", "TAOrdenaW", "Frases", F::Activity, P::Both, false, true, 30, false, "ordeIma ordeMp3 ordeOgg ordeSon", "<!--PlexonOrdenar-->"},
    {"OPARRAFOS", "TAOParrafosW", "Parra", F::Activity, P::Both, false, true, 30, false, "oparSon", "<!--PlexonOParrafos-->"},
    {"OIMAXES", "TAOImaxesW", "Ima", F::Activity, P::Both, false, true, 30, false, "oimaIma oimaSon", "<!--PlexonOImaxes-->"},
    {"PAINTER", "TAPaInterW", "PaInter", F::Activity, P::Both, true, true, 30, false, "paInterFiles paInterIma paInterSon", "<!--PlexonPainter-->"},
    {"CORRPAL", "TACorrPalW", "PalCorr", F::Activity, P::Both, false, true, 30, false, "cpSon", "<!--PlexonCorrPal-->"},
    {"SELPAL", "TASelPalW", "SelPal", F::Activity, P::Both, false, true, 30, false, "spSon", "<!--PlexonSelPal-->"},
    {"SELIMA", "TASelImaW", "imaxesSon", F::Activity, P::Both, false, true, 30, false, "siAudio siIma siSon", "<!--PlexonSelIma-->"},
    {"CLASIFI", "TAClasifiW", "Clasificar", F::Activity, P::Both, false, true, 30, false, "clasiAud clasiAudCr clasiImg clasiImgCr clasiSon clasiVid", "<!--PlexonClasifi-->"},
    {"DITADO", "TADitadosW", "AutoDi", F::Activity, P::Both, false, true, 30, false, "ditASon ditSon ditadoIma", "<!--PlexonDitados-->"},
    {"PCONSIL", "TACompletaSilabasW", "PconSil", F::Activity, P::Both, false, true, 30, false, "silAud silIma silSon", "<!--PlexonSil-->"},
    {"TABLAS", "TATablasW", "Tablas", F::Activity, P::Both, false, true, 30, false, "tablaMedia tablaSon", "<!--PlexonTablas-->"},
    {"SIMETRIAS", "TASimetriaW", "Sime1", F::Activity, P::Both, false, true, 30, false, "simetriaSon", "<!--PlexonSimetria-->"},
    {"DAMERO", "TADameroW", "Damero", F::Activity, P::Both, false, true, 30, false, "dameroSon", "<!--PlexonDamero-->"},
    {"CONSTRUPAL", "TAConstruPalW", "Construie", F::Activity, P::Both, false, true, 30, false, "conspalIma conspalMp3 conspalOgg conspalSon", "<!--PlexonConstruPal-->"},
    {"NUMGRA", "TANumGraW", "CruciNum", F::Activity, P::Both, false, true, 30, false, "numGraSon", "<!--PlexonnumGra-->"},
    {"PUZNUM", "TAPuzNumW", "PuzNum", F::Activity, P::Both, false, true, 30, false, "puzNumSon", "<!--PlexonpuzNum-->"},
    {"COLOREA", "TAColoreaW", "Color2", F::Activity, P::Both, true, true, 30, false, "coloreaIma coloreaSon", "<!--PlexonColorea-->"},
    {"ESQUEMAS", "TAEsquemasW", "MEsquemas", F::Activity, P::Both, false, true, 30, false, "EsquemaSon", "<!--PlexonEsquema-->"},
    {"TARTAS", "TATartasW", "Circulares", F::Activity, P::Both, false, true, 30, false, "tartasSon", "<!--PlexonTartas-->"},
    {"LINEAS", "TALineasW", "LB", F::Activity, P::Both, false, true, 30, false, "LineasSon", "<!--PlexonLineas-->"},
    {"RELOXOS", "TAReloxosW", "Reloxos", F::Activity, P::Both, false, true, 30, false, "ReloxosSon butSon relSon", "<!--PlexonReloxos-->"},
    {"CARTOS", "TAContaDW", "ContaD", F::Activity, P::Both, false, true, 30, false, "ContaDIma ContaDSon ContaDSonAct", "<!--PlexonCartos-->"},
    {"TANGRAM", "TATangramW", "MTangram", F::Activity, P::Both, false, true, 30, false, "tangramSon", "<!--PlexonTangram-->"},
    {"BLOCKLY_MOVER", "TBlockly_moverW", "Movemento", F::Activity, P::Both, false, true, 30, false, "Blockly_MoverSon", "<!--PlexonBlocklyMover-->"},
    {"BLOCKLY_GEOMETRIA", "TBlockly_geometriaW", "_01MenuXeometria", F::Activity, P::Both, false, true, 30, false, "Blockly_GeometriaSon", "<!--PlexonBlocklyGeometria-->"},
    {"LABERINTO", "TALaberintoW", "Laberinto", F::Activity, P::Both, false, true, 30, false, "laberintoIma laberintoSon", "<!--PlexonLaberinto-->"},
    {"CALCULADORA", "TACalculadoraW", "Calculadora", F::Activity, P::Both, false, true, 30, false, "calculadoraSon", "<!--PlexonCalculadora-->"},
    {"PENTA", "TAPentaW", "MenuPenta", F::Activity, P::Both, false, true, 30, false, "pentaSon", "<!--PlexonPenta-->"},
    {"MORFERI", "TAMortosFeridosW", "MortosFeridos", F::Activity, P::Both, false, true, 30, false, "MorFeriSon", "<!--PlexonMorFeri-->"},
    {"MGALERIA", "TMGaleriaW", "GaleriaImaxes", F::Multimedia, P::None, true, true, 30, false, "GaleriaBac galeriaCon galeriaIma galeriaSon", "<!--PlexonGaleria-->"},
    {"MLIBRO", "TMLibroW", "Libro", F::Multimedia, P::None, false, false, 30, false, "fileLibro", "<!--PlexonLibro-->"},
    {"MWEB2", "TMWeb2W", "Web201", F::Multimedia, P::None, false, false, 30, false, "w20Son", "<!--PlexonMW20-->"},
    {"MTEXIMA", "TMTexImaW", "TexIma", F::Multimedia, P::None, true, true, 30, false, "butImaText fonImaText imaImaText menuImaText sonImaText texImaText videoImaText", "<!--PlexonTexIma-->"},
    {"MZOOM", "TMzoomW", "Zoom1", F::Multimedia, P::None, false, true, 30, false, "zoomImg zoomSon", "<!--PlexonMZoom-->"},
    {"MPANORAMA", "TMPanoramaW", "PanoramaInter", F::Multimedia, P::None, true, true, 30, false, "arqPanorama imaFonPanorama imaPanorama panoramaSon sonPanorama videoPanorama", "<!--PlexonMPanorama-->"},
    {"MACORDEON", "TMAcordeonW", "TabsAcords", F::Multimedia, P::None, true, true, 30, false, "pesFiles pesSon", "<!--PlexonMAcordeon-->"},
    {"MPIZARRA", "TMPizarraW", "Pizarra", F::Multimedia, P::None, true, false, 30, false, "pizFiles pizFilesMM pizSon", "<!--PlexonMPizarra-->"},
    {"MRVIDEO", "TMRVideoW", "Video", F::Multimedia, P::None, true, true, 30, false, "imaFiles vidFiles vidSon", "<!--PlexonMRVideo-->"},
    {"MRAUDIO", "TMRAudioW", "SSonV", F::Multimedia, P::None, true, true, 30, false, "auFiles auSon", "<!--PlexonMRAudio-->"},
    {"MDASHBOARD", "TMDashboardW", "MenuItemDashBoard", F::Multimedia, P::None, true, true, 30, false, "clicAu clicIma dashFondo dashbSon iniFile menuAr menuAu menuIma menuVi", "<!--PlexonMDashboard-->"},
    {"MSVG", "TMSvgW", "mSVG", F::Multimedia, P::None, true, true, 30, false, "arSVG svgAr svgAu svgFondo svgIma svgSon svgVi", "<!--PlexonMSvg-->"},
    {"MBLOCKLY", "TMBlocklyW", "Blockly", F::Multimedia, P::None, true, true, 30, false, "", "<!--PlexonMBlockly-->"},
    {"MCALCU", "TMCalcuW", "_01Calculadora", F::Multimedia, P::None, false, true, 30, false, "MCalcuSon", "<!--PlexonMCalcu-->"},
    {"PAQUETE", "TAPaqueteW", "PaquetePlexon", F::Site, P::Both, true, false, 30, true, "datMenuFiles filMultimedia", nullptr},
    {"EWMENU", "TEWmenuW", "ConWeb", F::Site, P::MoodleOnly, false, false, 30, true, "datMGraFiles datMGraPic datMenuFiles oFondoFiles oIniFiles", nullptr},
    {"DESKTOP", "TDesktopW", "mDesktop", F::Site, P::None, false, true, 30, false, "oBackFiles", nullptr},
};
// clang-format on

std::vector<MenuDefault> packageHeadings()
{
    // Makes 17 headings for three grids of the package. The first eleven go to TablaArquivos,
    // where column++ hands out 0 to 10: "Numero" heads column 0, "Archivo" column 2, whose files
    // the package's opening steps restore, and "alto" column 10. A key inserted in the list shifts
    // the headings after it, while the column numbers in the steps stay as they are.
    std::vector<MenuDefault> steps;
    int column = 0;
    for (const char *key : {"Numero", "SCORMDescri", "Archivo", "Indice", "PanelAxuda", "Segui",
                            "Avance", "MP", "ML", "Recarga", "alto"})
        steps.push_back({MenuStep::Heading, "TablaArquivos", column++, key});
    // Columns 0, 1 and 2 hold link, URL and target, the order in which convertOldMenu() reads
    // these two grids. "URL" is given as a literal text, the other two as keys.
    for (const char *grid : {"TablaMenuPri", "TablaMenuLat"}) {
        steps.push_back({MenuStep::Heading, grid, 0, "Ligazon"});
        steps.push_back({MenuStep::LiteralHeading, grid, 1, "URL"});
        steps.push_back({MenuStep::Heading, grid, 2, "Destino"});
    }
    return steps;
}

// Defaults of the menu commands by type code, for the types that have some of their own. The map's
// keys are views of string literals, which last for the whole run.
const std::map<std::string_view, std::vector<MenuDefault>> &menuDefaults()
{
    using shell::JoinMenuDefaults;
    // Built once, on the first call, which comes from the registration below. An entry is a
    // sequence: ALBUM lists its resets, then FirstChoices(), then the translation and the two
    // headings, and PAQUETE chooses item 0 of ComboTema ahead of RunComboChange, so that the
    // change is run for that theme.
    static const std::map<std::string_view, std::vector<MenuDefault>> table = {
        {"PANEL", JoinMenuDefaults({{{MenuStep::ClearFeedback}}, shell::PlainActivityStart()})},
        {"COMPLETAR", JoinMenuDefaults({{{MenuStep::ClearFeedback},
                                         {MenuStep::MenuCaption, "LabelActividade", 1, "Clasificar",
                                          " - ", "Texto"}},
                                        shell::PlainActivityStart()})},
        {"ALBUM", JoinMenuDefaults({{{MenuStep::ClearFeedback},
                                     {MenuStep::ClearColumns, "PanelPalabras", 1},
                                     {MenuStep::Uncheck, "PanelTempo"},
                                     {MenuStep::Value, "tempoInicial", 360},
                                     {MenuStep::Option, "PanelOpcionTempo", 0},
                                     {MenuStep::Clear, "EditTitulo"},
                                     {MenuStep::Value, "acertosPuntos", 1},
                                     {MenuStep::Text, "SCORMB_puntuacion", 0, "10"}},
                                    shell::FirstChoices(),
                                    {{MenuStep::Translate},
                                     {MenuStep::Heading, "PanelPalabras", 0, "SPal3"},
                                     {MenuStep::Heading, "PanelPalabras", 1, "SIma2"}}})},
        {"MGALERIA", {{MenuStep::Clear, "EditTitulo"}}},
        {"SELIMA", {{MenuStep::MenuCaption, "SelImaAudio", 0, "Sel1", ": ", "imaxesSon"}}},
        {"RELACIONAR",
         {{MenuStep::MenuCaption, "LRelacionar", 1, "Relacionar", ": ", "MenuFraIma"}}},
        {"CORRPAL",
         {{MenuStep::Heading, "Grupo1", 0, "Texto"}, {MenuStep::Heading, "Grupo1", 1, "Correcto"}}},
        {"MORFERI", {{MenuStep::MenuCaption, "LMortos", 0, "MortosFeridos"}}},
        {"PAQUETE", JoinMenuDefaults({{{MenuStep::Translate}},
                                      packageHeadings(),
                                      {{MenuStep::NumberRows, "TablaArquivos"},
                                       {MenuStep::Item, "ComboTema", 0},
                                       {MenuStep::CopyCaption, "Cabe2", 0, "Cabeceira"},
                                       {MenuStep::RunComboChange, "ComboTema"},
                                       {MenuStep::Check, "haiFonte"}}})},
    };
    // Returned by reference, so that the find() and the end() of the registration loop belong to
    // the same map; iterators of two copies could not be compared.
    return table;
}

// The editors whose shared controls differ from the rest of their family.
void adjustSharedControls(shell::TypeDescriptor &type)
{
    // A string_view compares the characters; == between two plain character pointers would compare
    // addresses.
    const std::string_view code = type.code;
    // Bound by reference, so that the changes below land in the descriptor and not in a copy.
    shell::SharedControlOptions &options = type.sharedControls;
    if (code == "MEMORIA")
        options.messageCount = 3;
    // Codes that match neither test leave here unchanged, so the function can be called for each
    // row without asking first.
    if (code == "ALBUM" || code == "PUZLE")
        options.scormTabName = QStringLiteral("tabSCORM");
}

// Registers the whole table as a side effect of initialising this constant, normally before main()
// starts; the value itself is not read. Whatever is called here must therefore work that early:
// the rows are a compile-time constant, and the steps and defaults come from function calls. An
// exception leaving the lambda would end the program through std::terminate.
const bool registered = [] {
    // The keys are views of the characters behind CodeSteps::code, so those characters must
    // outlive the vectors that brought them, as string literals do.
    std::map<std::string_view, std::vector<project::steps::Step>> steps;
    // The braces form an initializer list that keeps the three returned vectors alive until the
    // loop ends. Its elements are const, so the steps are copied out of it, not moved. emplace()
    // leaves an existing key alone: for a repeated code the first list found would stay.
    for (const auto &family : {ActivitySteps(), PageSteps(), SiteSteps()})
        for (const CodeSteps &type : family)
            steps.emplace(type.code, type.steps);
    // The rows decide what is registered, in table order; steps or defaults stored under a code
    // that has no row are not used.
    for (const Row &row : rows) {
        // A fresh descriptor for each row, so nothing carries over from the one before. PAQUETE,
        // for example, passes through with commands for Both, the site flag set, a limit of 30 for
        // the initials, its menu defaults, eight opening steps and no marker.
        shell::TypeDescriptor type =
            shell::DescribeType(row.code, row.editorClass, row.menuItem, row.family);
        type.package = row.package;
        type.texts = row.texts;
        type.appliesEditorDefaults = row.appliesEditorDefaults;
        type.generateTakesSiteFlag = row.generateTakesSiteFlag;
        type.mediaKeys = row.mediaKeys;
        type.sharedControls.initialsMaxLength = row.initialsMaxLength;
        // Comes after the values of the row, so that a special case wins if it ever sets the same
        // option.
        adjustSharedControls(type);
        // A code without an entry, such as TEST, keeps the menu defaults DescribeType() gave it.
        if (const auto found = menuDefaults().find(row.code); found != menuDefaults().end())
            type.menuDefaults = found->second;
        // The same lookup for the opening steps, with the list wrapped in a Steps object. DESKTOP
        // receives the six steps of desktopSteps() here.
        if (const auto found = steps.find(row.code); found != steps.end())
            type.mediaSteps = project::steps::Steps(found->second);
        // Null for the three site types, which add no marker; the other types add one each.
        if (row.marker)
            type.pageMarkers.push_back({row.marker});
        // The descriptor is moved from here, so nothing may read it after this line.
        shell::RegisterPendingType(std::move(type));
    }
    return true;
}();

} // namespace

} // namespace activities::pending
