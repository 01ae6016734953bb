/*
 * Collects the type descriptors handed in while the program starts and answers later lookups from
 * them. RegisterType checks a descriptor and puts it in the slot of its code; the first lookup
 * closes registration, moves the filled slots into one ordered list and notes the gaps as
 * problems. No lookup may therefore run before the last type has registered. Operations set at run
 * time live in a separate list that OperationsOf consults first, and both routes wrap createEditor
 * so that new editors are watched.
 */
#include "activity_types.h"

#include "author_changes.h"
#include "formkit/component.h"

#include <QtGlobal>
#include <algorithm>
#include <optional>
#include <string_view>

namespace shell {

namespace {

// The codes of every activity type, in the registry's (and the menu's) order.
// This is the only list of codes outside the types' own folders: registration
// is checked against it.
constexpr const char *knownCodes[] = {
    "ALBUM",      "PANEL",       "COMPLETAR",     "PUZLE",
    "SOPA",       "TEST",        "RELACIONAR",    "UNIR",
    "MEMORIA",    "AFORCADO",    "ORDENAR",       "OPARRAFOS",
    "OIMAXES",    "PAINTER",     "ENCRUCILLADOS", "CORRPAL",
    "SELPAL",     "SELIMA",      "CLASIFI",       "DITADO",
    "PCONSIL",    "TABLAS",      "SIMETRIAS",     "DAMERO",
    "CONSTRUPAL", "NUMGRA",      "PUZNUM",        "COLOREA",
    "ESQUEMAS",   "TARTAS",      "LINEAS",        "RELOXOS",
    "CARTOS",     "TANGRAM",     "BLOCKLY_MOVER", "BLOCKLY_GEOMETRIA",
    "LABERINTO",  "CALCULADORA", "PENTA",         "MORFERI",
    "MGALERIA",   "MCAROUSEL",   "MLIBRO",        "MWEB2",
    "MTEXIMA",    "MZOOM",       "MPANORAMA",     "MACORDEON",
    "MPIZARRA",   "MRVIDEO",     "MRAUDIO",       "MDASHBOARD",
    "MSVG",       "MBLOCKLY",    "MCALCU",        "USUARIOS",
    "STICKY",     "POLAROID2",   "GRAVADORA",     "CHAT",
    "MESSENGER",  "TIMELINE",    "COMENTARIOS",   "XARQUIVOS",
    "POSTER",     "FORMULARIO",  "PAQUETE",       "EWMENU",
    "DESKTOP",
};
// Slots are counted by ActivityTypeCount but indexed by position in this array, so a different
// length would leave codes without a slot or slots without a code.
static_assert(std::size(knownCodes) == ActivityTypeCount, "the registry knows every type");

constexpr bool codesAreUnique()
{
    for (std::size_t i = 0; i < std::size(knownCodes); ++i)
        for (std::size_t j = i + 1; j < std::size(knownCodes); ++j)
            if (std::string_view(knownCodes[i]) == knownCodes[j])
                return false;
    return true;
}
static_assert(codesAreUnique());

// The position found is also the type's index in Registry::slots, so the order of registration
// does not affect the order of the list. Case counts: "SOPA" gives 4, "sopa" nothing.
std::optional<std::size_t> indexOfCode(std::string_view code)
{
    for (std::size_t i = 0; i < std::size(knownCodes); ++i)
        if (code == knownCodes[i])
            return i;
    return std::nullopt;
}

// State shared by registration and lookup. Until the freeze the descriptors are in slots;
// afterwards ordered holds them, and the filled slots stay engaged but moved from.
struct Registry
{
    std::vector<std::optional<TypeDescriptor>> slots =
        std::vector<std::optional<TypeDescriptor>>(ActivityTypeCount);
    std::vector<TypeDescriptor> ordered; // filled on first lookup
    bool frozen = false;
    QStringList problems;
    std::vector<std::pair<QString, TypeOperations>> runtimeOperations;
};

// A local static is built on the first call, so types that register from static initialisers in
// other source files find it ready whatever order those run in.
Registry &registry()
{
    static Registry instance;
    return instance;
}

// Records and logs before asserting, because the assertion ends a debug build; a release build
// carries on without the type.
void refuse(Registry &reg, const QString &problem)
{
    reg.problems << problem;
    qCritical("Activity type registry: %s", qPrintable(problem));
    Q_ASSERT_X(false, "RegisterType", qPrintable(problem));
}

// formkit::sameNameIgnoringAsciiCase on the descriptors' own bytes: every
// registration at start is checked against all before it.
bool sameIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; };
    return std::ranges::equal(a, b, {}, upper, upper);
}

// Returns the first problem found, or an empty text for a descriptor that may be registered. Later
// checks rely on earlier ones, so their order matters.
QString describeProblem(const TypeDescriptor &descriptor, const Registry &reg)
{
    const std::string_view code = descriptor.code ? descriptor.code : "";
    const auto index = indexOfCode(code);
    if (!index)
        return QStringLiteral("unknown type code \"%1\"").arg(QLatin1String(code));
    if (reg.slots[*index] || std::ranges::any_of(reg.ordered, [&](const TypeDescriptor &type) {
            return code == type.code;
        }))
        return QStringLiteral("\"%1\" registered twice").arg(QLatin1String(code));
    // Must come before the loop over the slots: once frozen, these are moved from and their page
    // markers are gone, so clashes would be missed there.
    if (reg.frozen)
        return QStringLiteral("\"%1\" registered after the registry was first read")
            .arg(QLatin1String(code));
    // From here on editorClass + 1 is a non-empty form name, which the comparison below and
    // formName() rely on. "TASopaW" passes; "T" and "ASopaW" are refused.
    if (!descriptor.editorClass || descriptor.editorClass[0] != 'T' ||
        descriptor.editorClass[1] == '\0')
        return QStringLiteral("\"%1\": the editor class must be T followed by the form name")
            .arg(QLatin1String(code));
    if (!descriptor.menuItem || !*descriptor.menuItem)
        return QStringLiteral("\"%1\" has no menu item").arg(QLatin1String(code));
    for (const std::optional<TypeDescriptor> &other : reg.slots) {
        if (!other || code == other->code)
            continue;
        // Form names clash even when only the case of their letters differs, because
        // FindActivityTypeByFormName could not tell "TASopaW" from "TASOPAW".
        if (std::string_view(descriptor.menuItem) == other->menuItem ||
            sameIgnoringAsciiCase(descriptor.editorClass + 1, other->editorClass + 1))
            return QStringLiteral("\"%1\" shares its menu item or form name with \"%2\"")
                .arg(QLatin1String(code), other->codeText());
        for (const PageMarker &marker : descriptor.pageMarkers)
            for (const PageMarker &taken : other->pageMarkers)
                if (std::string_view(marker.comment) == taken.comment)
                    return QStringLiteral("\"%1\" shares the page marker %2 with \"%3\"")
                        .arg(QLatin1String(code), QLatin1String(marker.comment), other->codeText());
    }
    return QString();
}

const std::vector<TypeDescriptor> &ordered()
{
    Registry &reg = registry();
    if (!reg.frozen) {
        reg.frozen = true;
        // The list grows only in this one pass, so the pointers and spans the lookups hand out
        // stay valid afterwards.
        for (std::size_t i = 0; i < reg.slots.size(); ++i) {
            if (reg.slots[i])
                reg.ordered.push_back(std::move(*reg.slots[i]));
            else
                reg.problems
                    << QStringLiteral("no descriptor for \"%1\"").arg(QLatin1String(knownCodes[i]));
        }
    }
    return reg.ordered;
}

} // namespace

QStringList TypeDescriptor::mediaKeyList() const
{
    return QString::fromLatin1(mediaKeys).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

SharedControlOptions SharedControlsOfFamily(TypeFamily family)
{
    SharedControlOptions options;
    if (family == TypeFamily::Activity) {
        options.contourTab = options.pageTab = options.scormTab = true;
        options.statement = options.pageFields = options.colours = true;
        options.timeAndAttempts = options.score = options.activityFont = true;
        options.messageCount = 4;
    }
    return options;
}

// Keeps the three pointers without copying their text, so pass string literals or text that lives
// as long as the registry.
TypeDescriptor DescribeType(const char *code, const char *editorClass, const char *menuItem,
                            TypeFamily family)
{
    TypeDescriptor descriptor;
    descriptor.code = code;
    descriptor.editorClass = editorClass;
    descriptor.menuItem = menuItem;
    descriptor.family = family;
    descriptor.package =
        family == TypeFamily::Activity ? PackageCommands::Both : PackageCommands::None;
    descriptor.sharedControls = SharedControlsOfFamily(family);
    return descriptor;
}

namespace {

// Every editor the registry makes is watched for the author's changes once its
// creation steps (and the connections of its own handlers) are done.
void watchEditors(TypeOperations &operations)
{
    // An empty function stays empty: wrapped, it would look as if an editor existed and would
    // throw when called.
    if (!operations.createEditor)
        return;
    operations.createEditor = [create = std::move(operations.createEditor)] {
        formkit::Form *editor = create();
        if (editor)
            WatchAuthorChanges(*editor);
        return editor;
    };
}

} // namespace

bool RegisterType(TypeDescriptor descriptor)
{
    Registry &reg = registry();
    if (const QString problem = describeProblem(descriptor, reg); !problem.isEmpty()) {
        refuse(reg, problem);
        return false;
    }
    watchEditors(descriptor.operations);
    // The code is known by now, so the index exists; std::move is only a cast, so descriptor.code
    // can still be read for it.
    reg.slots[*indexOfCode(descriptor.code)] = std::move(descriptor);
    return true;
}

QStringList RegistrationProblems()
{
    // Called for its effect: the freeze adds the codes without a descriptor to the problems.
    ordered();
    return registry().problems;
}

std::span<const TypeDescriptor> ActivityTypes()
{
    return ordered();
}

const TypeDescriptor *FindActivityType(const QString &code)
{
    for (const TypeDescriptor &type : ordered())
        if (code == QLatin1String(type.code))
            return &type;
    return nullptr;
}

const TypeDescriptor *FindActivityTypeByFormName(const QString &formName)
{
    for (const TypeDescriptor &type : ordered())
        if (formkit::sameNameIgnoringAsciiCase(type.formName(), formName))
            return &type;
    return nullptr;
}

const TypeDescriptor *FindActivityTypeByMenuItem(const QString &menuItem)
{
    for (const TypeDescriptor &type : ordered())
        if (menuItem == QLatin1String(type.menuItem))
            return &type;
    return nullptr;
}

// A run-time entry replaces the whole set, so a member left null there hides the descriptor's. Do
// not hold the reference across SetTypeOperations or ClearTypeOperations, which may move or erase
// the entry.
const TypeOperations &OperationsOf(const TypeDescriptor &type)
{
    for (const auto &[code, operations] : registry().runtimeOperations)
        if (code == QLatin1String(type.code))
            return operations;
    return type.operations;
}

bool SetTypeOperations(const QString &code, TypeOperations operations)
{
    // This lookup freezes the registry, so operations can be set only after all types have
    // registered.
    if (!FindActivityType(code))
        return false;
    // Removing the old entry first keeps at most one for a code; OperationsOf would otherwise go
    // on finding the older one.
    ClearTypeOperations(code);
    watchEditors(operations);
    registry().runtimeOperations.emplace_back(code, std::move(operations));
    return true;
}

void ClearTypeOperations(const QString &code)
{
    std::erase_if(registry().runtimeOperations,
                  [&code](const auto &entry) { return entry.first == code; });
}

} // namespace shell
