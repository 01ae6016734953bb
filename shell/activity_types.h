#pragma once

// The activity types. Each type describes itself in one TypeDescriptor in its
// own folder (`<type>_type.cpp`) and registers it while the program starts.
// The registry checks every registration against the 69 codes it knows, so a
// misspelt or doubled code cannot pass unnoticed.
//
// Nothing else in the program tests a type code: it looks the type up here
// and asks its descriptor.

#include "editor_form.h"
#include "menu_defaults.h"
#include "publish_mode.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace formkit {
class Form;
}
namespace project::steps {
struct MediaSteps;
}

namespace shell {

inline constexpr int ActivityTypeCount = 69;

// Which package commands (SCORM, Moodle) an editor switches on when shown.
enum class PackageCommands { Both, MoodleOnly, None };

enum class TypeFamily { Activity, Multimedia, Server, Site };

// What the main window and project opening ask of a type's editor.
struct TypeOperations
{
    // Creates the editor form, its creation steps done (shared controls,
    // placement in the main window, texts, settings defaults).
    std::function<formkit::Form *()> createEditor;
    // saveAs: "S" for save as, the empty text for save.
    std::function<void(formkit::Form &, const QString &saveAs)> saveProjectMedia;
    // siteFlag is true for the package and web-space editors, which take it
    // as a third argument.
    std::function<void(formkit::Form &, PublishMode mode, bool siteFlag)> generatePages;
    // Run by project opening after the form has been restored.
    std::function<void(formkit::Form &)> refresh;
};

// A comment on line 3 of a published page that names the page's type;
// detectedAs is the code page detection answers when it is not the type's own.
struct PageMarker
{
    const char *comment;
    const char *detectedAs = nullptr;
};

struct TypeDescriptor
{
    const char *code = "";
    const char *editorClass = ""; // "TASopaW"; the form name drops the leading "T"
    const char *menuItem = "";    // the main-menu item whose click creates the type
    TypeFamily family = TypeFamily::Activity;
    PackageCommands package = PackageCommands::Both;
    bool texts = false;                 // the menu command applies the interface texts again
    bool appliesEditorDefaults = true;  // its creation applies the settings' defaults
    bool generateTakesSiteFlag = false; // generatePages gets true as a third argument
    const char *mediaKeys = "";         // archive keys of its media, blank-separated, without "#"
    // The shared controls its editor (or its empty editor) has.
    SharedControlOptions sharedControls;
    // The defaults its menu command gives a new editor, in order.
    std::vector<MenuDefault> menuDefaults;
    // What project opening does once the components are restored (re-pointing
    // media, refreshing previews); null for nothing.
    std::shared_ptr<const project::steps::MediaSteps> mediaSteps;
    // The markers of its published pages, for page detection.
    std::vector<PageMarker> pageMarkers;
    // The editor's controls whose use opens one of its dialogs (a button or
    // menu item clicked, a list double-clicked on its first row), so that
    // every dialog can be walked like the editor.
    std::vector<const char *> dialogCommands;
    // Null members until its editor exists: the menu command then opens the
    // empty editor, and save and generate do nothing.
    TypeOperations operations;

    QString codeText() const { return QString::fromLatin1(code); }
    QString formName() const { return QString::fromLatin1(editorClass + 1); }
    QString menuItemName() const { return QString::fromLatin1(menuItem); }
    int initialsMaxLength() const { return sharedControls.initialsMaxLength; }
    QStringList mediaKeyList() const;
};

// The shared controls of a family: the activity editors have them all; the
// page, server and site editors the content tab with the publishing fields.
SharedControlOptions SharedControlsOfFamily(TypeFamily family);

// A descriptor with its family's defaults: package commands (both for the
// activities, none otherwise) and its family's shared controls.
TypeDescriptor DescribeType(const char *code, const char *editorClass, const char *menuItem,
                            TypeFamily family);

// Registers a type while the program starts. A code the registry does not
// know, a code registered twice or a broken descriptor is refused: it is kept
// in RegistrationProblems() and stops a debug build at once.
bool RegisterType(TypeDescriptor descriptor);
// What registration refused, and the known codes nobody registered.
QStringList RegistrationProblems();

// Every registered type, in the registry's order.
std::span<const TypeDescriptor> ActivityTypes();

// The type of code (exact equality); null for no match.
const TypeDescriptor *FindActivityType(const QString &code);
// By form name ("ASopaW"), ignoring the case of A-Z as component lookups do.
const TypeDescriptor *FindActivityTypeByFormName(const QString &formName);
const TypeDescriptor *FindActivityTypeByMenuItem(const QString &menuItem);

// The type's operations: those set at run time, else its descriptor's.
const TypeOperations &OperationsOf(const TypeDescriptor &type);
// Replaces the operations of a type at run time (a test recording calls,
// project opening supplying the common save). False for an unknown code.
bool SetTypeOperations(const QString &code, TypeOperations operations);
// Back to the descriptor's operations.
void ClearTypeOperations(const QString &code);

} // namespace shell
