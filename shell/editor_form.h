#pragma once

// The part every activity editor shares: the controls the shell, the project
// file and the language layer find by name (progress display, publishing
// fields, tabs, page fields, colours, feedback messages, time and attempts,
// SCORM course data), the steps of an editor's creation, and the defaults a
// new editor takes from the settings file.
//
// An editor declares which groups of shared controls it has
// (SharedControlOptions) and BuildSharedControls creates them on its form
// with their names, kinds and design values, registered in one fixed order:
// rows of a control table (control_table.h), as the editor's own content.
// Until a type's own editor exists, its menu command opens the empty editor:
// a form with the shared controls of its family and nothing else.

#include <QList>
#include <QString>

class QWidget;

namespace formkit {
class DirectoryEdit;
class Form;
}

namespace shell {

struct TypeDescriptor;

struct SharedControlOptions
{
    // Tabs of PageControl1. The content tab "Actividade" holds the
    // publishing fields and is always there.
    bool contourTab = false; // "Contorno": colours, messages, time and attempts
    bool pageTab = false;    // "PWeb": statement and page fields
    bool scormTab = false;   // SCORM course data
    QString scormTabName = QStringLiteral("tabScorm");
    // The group of the statement sounds (PWeb); the word search spells it
    // "Sons1" because its content tab has a check box "Sons".
    QString statementSoundsName = QStringLiteral("Sons");

    bool statement = false;  // GroupEnunciado, chivataFontEnunciado (PWeb)
    bool pageFields = false; // title, author, separation, alignment, sounds (PWeb)
    bool colours = false;    // the four colour buttons (Contorno)
    // The feedback messages (Contorno), in the order success, time out,
    // attempts used up, error; 0 for none.
    int messageCount = 0;
    bool timeAndAttempts = false; // time, attempts, score check boxes (Contorno)
    // With timeAndAttempts: the attempt limit group GroupIntentos (the word
    // search has none).
    bool attemptsGroup = true;
    bool score = false;        // points per answer (Actividade)
    bool activityFont = false; // FonteActividade, tamaTexto (Contorno)

    int initialsMaxLength = 30;

    // A shared control a type has under a name of its own, which is also its
    // project-file key, with its own design caption ("caption|item|item" for a
    // radio group); it stands where the shared one stands and the form has no
    // control of the shared name.
    struct OwnControl
    {
        QString shared;
        QString own;
        QString design;
    };
    QList<OwnControl> ownControls;
};

// The shared controls the type's descriptor gives its editor.
SharedControlOptions SharedControlsFor(const TypeDescriptor &type);

// Creates the shared controls on form (which must not have them yet) and
// registers them in their fixed order. GroupEnunciado stays empty: the
// statement frame is created in it by the editor.
void BuildSharedControls(formkit::Form &form, const SharedControlOptions &options);

// The publishing folder of an editor: the directory edit its shared row
// made ("DirectorioGardar", or the name the editor gives it). Null when it has
// none. Its remember button "b_gardaDestino" shows while the folder is not
// empty and differs from the folder the publishing dialog starts in; a click
// makes the folder that default (RememberPublishFolder) and hides the button.
formkit::DirectoryEdit *PublishFolderField(const formkit::Form &form);
void RememberPublishFolderClick(formkit::Form &form);

// The creation steps every editor runs once its controls exist: Panel5 takes
// the size of the main window's base panel and the main window becomes the
// form's parent (a borderless child); the interface texts are applied; the
// form takes the size of the background image and the place top 31, left 1;
// then, for the types that take them, the settings' defaults. Showing the
// form later switches on the package commands of its type. Without a main
// window only the texts and defaults are applied.
void SetUpEditorForm(formkit::Form &form, bool applyEditorDefaults);
// Lays the editor over the main window's base as it stands now: the form takes
// the background image's size at top 31, left 1, its pages fill it and the
// progress display sits at its foot. SetUpEditorForm does it once, and the main
// window whenever it is resized, so the editor follows the window's size and
// its pages scroll what no longer fits. Without a main window only the
// progress display is placed.
void FitEditorToHost(formkit::Form &form);

// The warning frame: the shape "Chivato" outlines the field on its page,
// which comes to the front, and blinks orange and black on the timer "Reloxo"
// for five seconds, hiding at the tenth tick. A second warning restarts it.
// WarningFlashCount counts the ticks of the current flash.
extern int WarningFlashCount;
void StartWarningFlash(formkit::Form &form, QWidget *field);
void StartWarningFlash(formkit::Form &form, const QString &fieldName);

class TKMemoFrame;
// The page colour of the statement (red 249, green 255, blue 225).
inline constexpr int StatementBackground = 14811129;
// Creates the statement frame "KMemoFrame" filling GroupEnunciado, when the
// form has that group and no frame yet; SetUpEditorForm calls it.
TKMemoFrame *EmbedStatementFrame(formkit::Form &form);
// The statement's page font travels in the hidden edit chivataFontEnunciado:
// saving copies it there from the frame, showing copies it back.
void StoreStatementFont(formkit::Form &form);
void ShowStatementFont(formkit::Form &form);

// The empty editor of a type whose own editor does not exist yet: a form named
// after the type's form name with the shared controls of its family, set up
// as above. Throws formkit::Error when a creation step fails; the form is
// then deleted.
formkit::Form *CreateEmptyEditor(const TypeDescriptor &type);

// The defaults of the settings file for a new editor: colour buttons, the
// statement alignment, the SCORM identifier (ID_Curso "PLX" + ddMMyyyyhhmmss
// of the clock service) and version, the start button's text, the fonts, the
// publish folder and the selected-cell colour of the word grids. A component
// takes its default only when both its name (exact case) and its kind match.
// A settings file that cannot be read, or a line without a usable value,
// leaves the components that depend on it at their design values.
void ApplyEditorDefaults(formkit::Form &form);

} // namespace shell
