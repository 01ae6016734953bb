#pragma once

// The 69 activity types in one table: what the shell needs to create an
// editor, dispatch save and generate to it and name it in a project file.
// Nothing else in the program tests a type code; it looks the type up here.
//
// A type's operations (editor factory, save, generate, refresh) are supplied
// by the type's own folder and reached through OperationsOf(). A type whose
// editor does not exist yet has none: its menu command opens the empty editor
// (the shared controls only) and save and generate do nothing.

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <span>

namespace formkit {
class Form;
}

namespace shell {

inline constexpr int ActivityTypeCount = 69;

// Which package commands (SCORM, Moodle) an editor switches on when shown.
enum class PackageCommands { Both, MoodleOnly, None };

enum class TypeFamily { Activity, Multimedia, Server, Site };

struct TypeOperations
{
    // Creates the editor form, its creation steps done (shared controls,
    // placement in the main window, texts, settings defaults).
    std::function<formkit::Form *()> createEditor;
    // saveAs: "S" for save as, the empty text for save.
    std::function<void(formkit::Form &, const QString &saveAs)> saveProjectMedia;
    // mode: "index", "publica", "scorm" or "moodle"; siteFlag is true for the
    // package and web-space editors, which take it as a third argument.
    std::function<void(formkit::Form &, const QString &mode, bool siteFlag)> generatePages;
    // Run by project opening after the form has been restored.
    std::function<void(formkit::Form &)> refresh;
};

struct ActivityType
{
    const char *code;
    const char *editorClass; // "TASopaW"; the form name drops the leading "T"
    const char *menuItem;    // the main-menu item whose click creates the type
    bool texts;              // the menu command applies the interface texts again
    PackageCommands package;
    TypeFamily family;
    bool appliesEditorDefaults; // its creation applies the settings' defaults
    int initialsMaxLength;      // of the "Iniciais" edit
    bool generateTakesSiteFlag; // GeneratePages gets true as a third argument
    const char *mediaKeys;      // archive keys of its media, blank-separated, without "#"
    // The page stem, preview prefix and marker belong to the type's page
    // writer (its pagekit::ActivityType); the page markers that recognise a
    // published page are in page_type.
    // The operations the type's folder supplies; null until its editor exists.
    const TypeOperations *operations;

    QString codeText() const { return QString::fromLatin1(code); }
    QString formName() const { return QString::fromLatin1(editorClass + 1); }
    QString menuItemName() const { return QString::fromLatin1(menuItem); }
    QStringList mediaKeyList() const;
};

// The registry in its own order, which is also the order in which saving
// tests the codes.
std::span<const ActivityType> ActivityTypes();

// The orders in which the dispatchers test the codes. Since at most one code
// is current, each leads to the same single type; they are kept as data so
// that the lookups below follow them.
using TypeOrder = std::array<const char *, ActivityTypeCount>;
const TypeOrder &SaveOrder();
const TypeOrder &GenerateOrder(); // PUZLE and SOPA before COMPLETAR
const TypeOrder &CloseOrder();    // MCAROUSEL before MGALERIA

// The type of code (exact equality), walking order; null for no match.
const ActivityType *FindInOrder(const TypeOrder &order, const QString &code);
const ActivityType *FindActivityType(const QString &code);
// By form name ("ASopaW"), ignoring the case of A-Z as component lookups do.
const ActivityType *FindActivityTypeByFormName(const QString &formName);
const ActivityType *FindActivityTypeByMenuItem(const QString &menuItem);

// The type's operations: those registered at run time, else its built-in
// ones, else an empty set (every member null).
const TypeOperations &OperationsOf(const ActivityType &type);
// Replaces the operations of a type at run time (a test recording calls).
// Returns false for an unknown code.
bool SetTypeOperations(const QString &code, TypeOperations operations);
// The operations a type's folder supplies, registered once while the program
// starts (a static initialiser in the type's own source file); they are what
// ClearTypeOperations goes back to. Returns false for an unknown code.
bool RegisterBuiltInOperations(const char *code, TypeOperations operations);
// Back to the built-in operations.
void ClearTypeOperations(const QString &code);

} // namespace shell
