#include "activity_types.h"

#include "formkit/component.h"

#include <algorithm>
#include <map>
#include <string_view>

namespace shell {

namespace {

using P = PackageCommands;
using F = TypeFamily;

constexpr ActivityType row(const char *code, const char *editorClass, const char *menuItem,
                           bool texts, PackageCommands package, TypeFamily family,
                           bool appliesEditorDefaults, int initialsMaxLength,
                           bool generateTakesSiteFlag, const char *mediaKeys)
{
    return ActivityType{code,
                        editorClass,
                        menuItem,
                        texts,
                        package,
                        family,
                        appliesEditorDefaults,
                        initialsMaxLength,
                        generateTakesSiteFlag,
                        mediaKeys,
                        nullptr};
}

constexpr ActivityType registry[] = {
    row("ALBUM", "TAAlbumW", "Album", true, P::Both, F::Activity, true, 30, false,
        "albumIma albumSon"),
    row("PANEL", "TAPanelW", "PanelG", true, P::Both, F::Activity, true, 30, false,
        "panelIma panelSon"),
    row("COMPLETAR", "TACompletaW", "Texto", true, P::Both, F::Activity, true, 30, false,
        "completaIma completaSon"),
    row("PUZLE", "TAPuzleW", "Puzle", true, P::Both, F::Activity, true, 30, false,
        "puzleIma puzleSon"),
    row("SOPA", "TASopaW", "Sopa", true, P::Both, F::Activity, true, 30, false,
        "sopaIma sopaMp3 sopaOgg sopaSon"),
    row("TEST", "TATestW", "Test", false, P::Both, F::Activity, true, 30, false,
        "testIma testMp3 testMp4 testOgg testOgv testSon"),
    row("RELACIONAR", "TARFrasesW", "MenuFraIma", false, P::Both, F::Activity, true, 30, false,
        "relaActSon relaIma relaSon"),
    row("UNIR", "TARVariosW", "RMemoria", false, P::Both, F::Activity, true, 30, false,
        "unirSon variosIma"),
    row("MEMORIA", "TAXogoMemoriaW", "XMemoria", false, P::Both, F::Activity, true, 30, false,
        "memoIma memoMp3 memoOgg memoSon"),
    row("AFORCADO", "TAAforcadoW", "Aforcado", false, P::Both, F::Activity, true, 30, false,
        "aforIma aforMp3 aforOgg aforSon"),
    row("ORDENAR", "TAOrdenaW", "Frases", false, P::Both, F::Activity, true, 30, false,
        "ordeIma ordeMp3 ordeOgg ordeSon"),
    row("OPARRAFOS", "TAOParrafosW", "Parra", false, P::Both, F::Activity, true, 30, false,
        "oparSon"),
    row("OIMAXES", "TAOImaxesW", "Ima", false, P::Both, F::Activity, true, 30, false,
        "oimaIma oimaSon"),
    row("PAINTER", "TAPaInterW", "PaInter", true, P::Both, F::Activity, true, 30, false,
        "paInterFiles paInterIma paInterSon"),
    row("ENCRUCILLADOS", "TAEncrucilladosW", "Encrucillados", false, P::Both, F::Activity, true, 30,
        false, "cwIma cwSon"),
    row("CORRPAL", "TACorrPalW", "PalCorr", false, P::Both, F::Activity, true, 30, false, "cpSon"),
    row("SELPAL", "TASelPalW", "SelPal", false, P::Both, F::Activity, true, 30, false, "spSon"),
    row("SELIMA", "TASelImaW", "imaxesSon", false, P::Both, F::Activity, true, 30, false,
        "siAudio siIma siSon"),
    row("CLASIFI", "TAClasifiW", "Clasificar", false, P::Both, F::Activity, true, 30, false,
        "clasiAud clasiAudCr clasiImg clasiImgCr clasiSon clasiVid"),
    row("DITADO", "TADitadosW", "AutoDi", false, P::Both, F::Activity, true, 30, false,
        "ditASon ditSon ditadoIma"),
    row("PCONSIL", "TACompletaSilabasW", "PconSil", false, P::Both, F::Activity, true, 30, false,
        "silAud silIma silSon"),
    row("TABLAS", "TATablasW", "Tablas", false, P::Both, F::Activity, true, 30, false,
        "tablaMedia tablaSon"),
    row("SIMETRIAS", "TASimetriaW", "Sime1", false, P::Both, F::Activity, true, 30, false,
        "simetriaSon"),
    row("DAMERO", "TADameroW", "Damero", false, P::Both, F::Activity, true, 30, false, "dameroSon"),
    row("CONSTRUPAL", "TAConstruPalW", "Construie", false, P::Both, F::Activity, true, 30, false,
        "conspalIma conspalMp3 conspalOgg conspalSon"),
    row("NUMGRA", "TANumGraW", "CruciNum", false, P::Both, F::Activity, true, 30, false,
        "numGraSon"),
    row("PUZNUM", "TAPuzNumW", "PuzNum", false, P::Both, F::Activity, true, 30, false, "puzNumSon"),
    row("COLOREA", "TAColoreaW", "Color2", true, P::Both, F::Activity, true, 30, false,
        "coloreaIma coloreaSon"),
    row("ESQUEMAS", "TAEsquemasW", "MEsquemas", false, P::Both, F::Activity, true, 30, false,
        "EsquemaSon"),
    row("TARTAS", "TATartasW", "Circulares", false, P::Both, F::Activity, true, 30, false,
        "tartasSon"),
    row("LINEAS", "TALineasW", "LB", false, P::Both, F::Activity, true, 30, false, "LineasSon"),
    row("RELOXOS", "TAReloxosW", "Reloxos", false, P::Both, F::Activity, true, 30, false,
        "ReloxosSon butSon relSon"),
    row("CARTOS", "TAContaDW", "ContaD", false, P::Both, F::Activity, true, 30, false,
        "ContaDIma ContaDSon ContaDSonAct"),
    row("TANGRAM", "TATangramW", "MTangram", false, P::Both, F::Activity, true, 30, false,
        "tangramSon"),
    row("BLOCKLY_MOVER", "TBlockly_moverW", "Movemento", false, P::Both, F::Activity, true, 30,
        false, "Blockly_MoverSon"),
    row("BLOCKLY_GEOMETRIA", "TBlockly_geometriaW", "_01MenuXeometria", false, P::Both, F::Activity,
        true, 30, false, "Blockly_GeometriaSon"),
    row("LABERINTO", "TALaberintoW", "Laberinto", false, P::Both, F::Activity, true, 30, false,
        "laberintoIma laberintoSon"),
    row("CALCULADORA", "TACalculadoraW", "Calculadora", false, P::Both, F::Activity, true, 30,
        false, "calculadoraSon"),
    row("PENTA", "TAPentaW", "MenuPenta", false, P::Both, F::Activity, true, 30, false, "pentaSon"),
    row("MORFERI", "TAMortosFeridosW", "MortosFeridos", false, P::Both, F::Activity, true, 30,
        false, "MorFeriSon"),
    row("MGALERIA", "TMGaleriaW", "GaleriaImaxes", true, P::None, F::Multimedia, true, 30, false,
        "GaleriaBac galeriaCon galeriaIma galeriaSon"),
    row("MCAROUSEL", "TMCarouselW", "Carousel", true, P::None, F::Multimedia, true, 30, false,
        "carouselIma carouselMenu"),
    row("MLIBRO", "TMLibroW", "Libro", false, P::None, F::Multimedia, false, 30, false,
        "fileLibro"),
    row("MWEB2", "TMWeb2W", "Web201", false, P::None, F::Multimedia, false, 30, false, "w20Son"),
    row("MTEXIMA", "TMTexImaW", "TexIma", true, P::None, F::Multimedia, true, 30, false,
        "butImaText fonImaText imaImaText menuImaText sonImaText texImaText videoImaText"),
    row("MZOOM", "TMzoomW", "Zoom1", false, P::None, F::Multimedia, true, 30, false,
        "zoomImg zoomSon"),
    row("MPANORAMA", "TMPanoramaW", "PanoramaInter", true, P::None, F::Multimedia, true, 30, false,
        "arqPanorama imaFonPanorama imaPanorama panoramaSon sonPanorama videoPanorama"),
    row("MACORDEON", "TMAcordeonW", "TabsAcords", true, P::None, F::Multimedia, true, 30, false,
        "pesFiles pesSon"),
    row("MPIZARRA", "TMPizarraW", "Pizarra", true, P::None, F::Multimedia, false, 30, false,
        "pizFiles pizFilesMM pizSon"),
    row("MRVIDEO", "TMRVideoW", "Video", true, P::None, F::Multimedia, true, 30, false,
        "imaFiles vidFiles vidSon"),
    row("MRAUDIO", "TMRAudioW", "SSonV", true, P::None, F::Multimedia, true, 30, false,
        "auFiles auSon"),
    row("MDASHBOARD", "TMDashboardW", "MenuItemDashBoard", true, P::None, F::Multimedia, true, 30,
        false, "clicAu clicIma dashFondo dashbSon iniFile menuAr menuAu menuIma menuVi"),
    row("MSVG", "TMSvgW", "mSVG", true, P::None, F::Multimedia, true, 30, false,
        "arSVG svgAr svgAu svgFondo svgIma svgSon svgVi"),
    row("MBLOCKLY", "TMBlocklyW", "Blockly", true, P::None, F::Multimedia, true, 30, false, ""),
    row("MCALCU", "TMCalcuW", "_01Calculadora", false, P::None, F::Multimedia, true, 30, false,
        "MCalcuSon"),
    row("USUARIOS", "TSusuariosW", "Usuarios", true, P::None, F::Server, false, 30, false,
        "imaUsu"),
    row("STICKY", "TSStickyW", "notas", true, P::None, F::Server, true, 30, false, "imaSticky"),
    row("POLAROID2", "TSPolaroid2W", "AlbumCol", true, P::None, F::Server, true, 30, false,
        "imaPolaroid"),
    row("GRAVADORA", "TSGravadoraW", "Gravadora", true, P::None, F::Server, true, 30, false,
        "imaGravadora"),
    row("CHAT", "TSchatW", "Chat", true, P::None, F::Server, false, 30, false, "imachat"),
    row("MESSENGER", "TSmessengerW", "Messenger", true, P::None, F::Server, false, 30, false,
        "imaMessenger imaMessengerAvatar"),
    row("TIMELINE", "TSTimeLineW", "TimeLine", true, P::None, F::Server, false, 12, false,
        "imaTime"),
    row("COMENTARIOS", "TScomentariosW", "Scomentario", true, P::None, F::Server, false, 30, false,
        "imacoment"),
    row("XARQUIVOS", "TXArquivosW", "XArquivos", true, P::None, F::Server, false, 12, false,
        "imaXAr"),
    row("POSTER", "TSPosterW", "Poster", true, P::None, F::Server, false, 12, false, "imaPoster"),
    row("FORMULARIO", "TSFormularioW", "Formulario", true, P::None, F::Server, true, 12, false,
        "imaForm imaFormIma"),
    row("PAQUETE", "TAPaqueteW", "PaquetePlexon", true, P::Both, F::Site, false, 30, true,
        "datMenuFiles filMultimedia"),
    row("EWMENU", "TEWmenuW", "ConWeb", false, P::MoodleOnly, F::Site, false, 30, true,
        "datMGraFiles datMGraPic datMenuFiles oFondoFiles oIniFiles"),
    row("DESKTOP", "TDesktopW", "mDesktop", false, P::None, F::Site, true, 30, false, "oBackFiles"),
};

static_assert(std::size(registry) == ActivityTypeCount, "the registry holds every activity type");

constexpr bool namesAreUnique()
{
    for (std::size_t i = 0; i < std::size(registry); ++i)
        for (std::size_t j = i + 1; j < std::size(registry); ++j)
            if (std::string_view(registry[i].code) == registry[j].code ||
                std::string_view(registry[i].editorClass) == registry[j].editorClass ||
                std::string_view(registry[i].menuItem) == registry[j].menuItem)
                return false;
    return true;
}
static_assert(namesAreUnique(), "codes, editor classes and menu items are unique");

constexpr bool classNamesStartWithT()
{
    return std::ranges::all_of(registry, [](const ActivityType &type) {
        return type.editorClass[0] == 'T' && type.editorClass[1] != '\0';
    });
}
static_assert(classNamesStartWithT(), "form names are the class names without their leading T");

constexpr std::size_t indexOf(std::string_view code)
{
    for (std::size_t i = 0; i < std::size(registry); ++i)
        if (code == registry[i].code)
            return i;
    return std::size(registry);
}

constexpr TypeOrder registryOrder()
{
    TypeOrder order{};
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = registry[i].code;
    return order;
}

// The registry's order with the codes in front moved right before the code
// they must precede.
constexpr TypeOrder moveBefore(std::initializer_list<const char *> moved, const char *anchor)
{
    TypeOrder order{};
    std::size_t next = 0;
    for (const ActivityType &type : registry) {
        const bool isMoved = std::ranges::any_of(
            moved, [&](const char *code) { return std::string_view(code) == type.code; });
        if (isMoved)
            continue;
        if (std::string_view(type.code) == anchor)
            for (const char *code : moved)
                order[next++] = registry[indexOf(code)].code;
        order[next++] = type.code;
    }
    return order;
}

constexpr TypeOrder saveOrder = registryOrder();
constexpr TypeOrder generateOrder = moveBefore({"PUZLE", "SOPA"}, "COMPLETAR");
constexpr TypeOrder closeOrder = moveBefore({"MCAROUSEL"}, "MGALERIA");

constexpr bool isPermutationOfRegistry(const TypeOrder &order)
{
    for (const ActivityType &type : registry)
        if (std::ranges::count_if(order, [&](const char *code) {
                return code && std::string_view(code) == type.code;
            }) != 1)
            return false;
    return true;
}
static_assert(isPermutationOfRegistry(generateOrder) && isPermutationOfRegistry(closeOrder));
static_assert(std::string_view(generateOrder[2]) == "PUZLE" &&
              std::string_view(generateOrder[3]) == "SOPA" &&
              std::string_view(generateOrder[4]) == "COMPLETAR");

std::map<QString, TypeOperations> &runtimeOperations()
{
    static std::map<QString, TypeOperations> operations;
    return operations;
}

std::map<QString, TypeOperations> &builtInOperations()
{
    static std::map<QString, TypeOperations> operations;
    return operations;
}

} // namespace

QStringList ActivityType::mediaKeyList() const
{
    return QString::fromLatin1(mediaKeys).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

std::span<const ActivityType> ActivityTypes()
{
    return registry;
}

const TypeOrder &SaveOrder()
{
    return saveOrder;
}

const TypeOrder &GenerateOrder()
{
    return generateOrder;
}

const TypeOrder &CloseOrder()
{
    return closeOrder;
}

const ActivityType *FindInOrder(const TypeOrder &order, const QString &code)
{
    for (const char *candidate : order)
        if (code == QLatin1String(candidate))
            return &registry[indexOf(candidate)];
    return nullptr;
}

const ActivityType *FindActivityType(const QString &code)
{
    return FindInOrder(saveOrder, code);
}

const ActivityType *FindActivityTypeByFormName(const QString &formName)
{
    for (const ActivityType &type : registry)
        if (formkit::sameNameIgnoringAsciiCase(type.formName(), formName))
            return &type;
    return nullptr;
}

const ActivityType *FindActivityTypeByMenuItem(const QString &menuItem)
{
    for (const ActivityType &type : registry)
        if (menuItem == QLatin1String(type.menuItem))
            return &type;
    return nullptr;
}

const TypeOperations &OperationsOf(const ActivityType &type)
{
    static const TypeOperations none;
    const auto &operations = runtimeOperations();
    if (const auto found = operations.find(type.codeText()); found != operations.end())
        return found->second;
    const auto &builtIn = builtInOperations();
    if (const auto found = builtIn.find(type.codeText()); found != builtIn.end())
        return found->second;
    return type.operations ? *type.operations : none;
}

bool SetTypeOperations(const QString &code, TypeOperations operations)
{
    if (!FindActivityType(code))
        return false;
    runtimeOperations()[code] = std::move(operations);
    return true;
}

bool RegisterBuiltInOperations(const char *code, TypeOperations operations)
{
    const QString name = QString::fromLatin1(code);
    if (!FindActivityType(name))
        return false;
    builtInOperations()[name] = std::move(operations);
    return true;
}

void ClearTypeOperations(const QString &code)
{
    runtimeOperations().erase(code);
}

} // namespace shell
