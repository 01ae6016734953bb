#pragma once
// The activity-editor builder every type's editor uses on top of the shell's
// shared controls: the feedback messages, time limit, attempts and colours of
// "Contorno", the statement and page options of "PWeb", the SCORM course
// data, the output group, the corner and gradient buttons, the progress
// display and the blinking warning frame, with their design values and their
// shared handlers. The shared code finds them by name, so their names are
// part of every such editor. What differs between types is one row of
// ActivityEditorOptions per type, never a switch on the type.
//
// Not shared, so left to each editor: its content controls, among them
// FonteActividade, tamaTexto, the points group GroupPun and a font field of
// its own (the hangman's FontePista, the crossword's FonteDefs). The font
// buttons of those fields are shared (they find their field by name when
// clicked); like the corner and gradient buttons and SombraIma they are
// created on the content tab, and an editor may move them into its own groups
// (adding a widget to a layout moves it there). A font button the editor
// leaves where it is gets placed beside its field when the editor is shown.
//
// Every change the author makes to a shared control marks the project
// unsaved; a value set by code (opening a project, the editor's defaults, a
// change of language, showing the editor) does not.

#include "shell/author_changes.h"
#include "shell/editor_form.h"

#include <QBrush>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <span>
#include <utility>

class QAbstractSpinBox;
class QFrame;
class QGridLayout;
class QWidget;

namespace formkit {
class Form;
class ImageView;
class StringGrid;
} // namespace formkit

namespace shell {
class ModalForm;
struct ControlRow;
} // namespace shell

namespace activities {

// A one-of-three background choice (plain, linear, radial gradient) beyond
// the main one, with the editor's own controls that only make sense for a
// gradient (its second colour) or for the plain kind (its transparency).
struct GradientGroup
{
    QStringList buttons; // plain, linear, radial
    QString chosen;      // the one chosen in a new editor
    QStringList withGradient;
    QStringList withPlain;
};

// What one type's editor has of the shared controls: its row of design values.
struct ActivityEditorOptions
{
    const char *typeCode;         // its type, whose descriptor gives the shared controls
    const char *titleLabel;       // the top panel's hidden title label
    const char *descriptionLabel; // and its description label
    // All four feedback messages, or only success and time-out.
    bool fourMessages = true;
    // Of the four, the error message (an editor whose game shows no error
    // has the other three, with their buttons under the same names).
    bool errorMessage = true;
    // The time bonus of the time group.
    bool timeBonus = true;
    // The wrong answers allowed ("MaxIntentos") in a new editor.
    int attemptsAllowed = 1;
    // The group of the statement sounds, named apart where the content tab
    // already has a "Sons".
    const char *statementSoundsGroup = "Sons";
    // A font field of the editor's own, which font button "SpeedButton26" serves.
    const char *ownFontField = nullptr;
    // The gradient buttons after the corner buttons, and the one chosen at first.
    QStringList gradients = {};
    QString chosenGradient = {};
    // The disabled decoration button at the end of the style buttons.
    const char *decoration = "esquinaRecta2";
    // Shared controls the type has under a name and with items of its own
    // (the name is its project-file key), in the shared one's place; each
    // starts on its first item like the shared one.
    QList<shell::SharedControlOptions::OwnControl> ownControls = {};
    // Clear and font buttons named apart from the shared naming: the field a
    // button serves and the button's name (the gap text names its sound clear
    // buttons and its message and activity font buttons its own way).
    QList<std::pair<QString, QString>> renamedButtons = {};
    // Font buttons of further font fields: the button's name and its field
    // ("SpeedButton22" for "fHelp"). They wait with the style buttons until
    // the editor moves them, or go beside their field when it is shown.
    QList<std::pair<QString, QString>> fontButtons = {};
    // Further groups of style buttons that each hold one choice (shadow,
    // activity text alignment, picture information alignment): the buttons
    // and the one chosen at first.
    struct ButtonGroup
    {
        QStringList buttons;
        QString chosen;
    };
    QList<ButtonGroup> buttonGroups = {};
    // The font button of FonteActividade; an editor without that field has none.
    bool activityFontButton = true;
    // The picture editors name the sound clear buttons of their four
    // messages "SpeedButton9" to "SpeedButton16" and their font buttons
    // "SpeedButton20" (messages) and "SpeedButton21" (activity); the word
    // games and ordering editors use "SpeedButton10" to "SpeedButton16",
    // "SpeedButton20", "SpeedButton21" and "SpeedButton22".
    bool pictureButtonNames = false;
    // The editor's controls that show only with a gradient of the main
    // choice, and those that show only with its plain kind.
    QStringList gradientWithGradient = {};
    QStringList gradientWithPlain = {};
    // Further background choices after the main gradient buttons.
    QList<GradientGroup> gradientGroups = {};
};

// The object name of the row of shared buttons (style buttons, the shadow, the
// font buttons of the editor's own fields) that waits on the content tab until
// the editor moves its buttons into its own groups.
inline const char *const StyleButtonsName = "sharedStyleButtons";

// Creates every shared control of an activity editor on form (which must not
// have them yet), with the design values of its type, and connects the shared
// handlers. The editor creates its own content controls around them.
void BuildActivityControls(formkit::Form &form, const ActivityEditorOptions &game);

// The shared steps of the editor's showing (captions of the SCORM tab,
// border colours from their hidden fields, the statement font).
void ShowActivityEditor(formkit::Form &form, const ActivityEditorOptions &game);

// The widget that holds the controls of the tab page named tabName (inside
// the page's scroll area); null when the form has no such page.
QWidget *TabContent(formkit::Form &form, const QString &tabName);

// Adds the editor's own content area, named name, to the tab page of the
// publish group, before it and the rows after it, taking the page's spare
// room. The editor gives it its layout.
QWidget *AddContentArea(formkit::Form &form, const QString &name);

// Shapes grid as an editor's list of items: a heading row over rows of 18
// pixels, chosen whole one at a time in the editors' highlight and never
// edited in place, with one column for each of widths.
void SetUpItemGrid(formkit::StringGrid *grid, int rows, std::span<const int> widths);

// Makes view the strip along the top of a word dialog, by which the author
// drags it: the product's name on its colour, as high as that name needs.
void MakeDialogBanner(formkit::ImageView *view);

// How an item dialog's panel looks: its name, its background (none keeps the
// style's), its least width, whether the window keeps to the size its
// contents need, and the columns of its grid the banner spans.
struct DialogPanelOptions
{
    QString panelName = QStringLiteral("Panel1");
    QString bannerName;
    int bannerColumns = 1;
    QBrush background = Qt::NoBrush;
    int minimumWidth = 0;
    bool fitContents = true;
};

struct DialogPanel
{
    QFrame *panel = nullptr;
    QGridLayout *grid = nullptr;
};

// Lays out dialog as an item dialog without the window manager's frame: one
// boxed panel filling it, with a grid whose first row is the banner the author
// drags the window by, within bounds (the main window) when it is not null.
DialogPanel MakeDialogPanel(shell::ModalForm &dialog, const DialogPanelOptions &options,
                            const QWidget *bounds);

// The shared handlers of an activity editor, a child of the form made by
// BuildActivityControls. Each runs guarded when its control fires; they can
// also be called directly (tests, an editor's own handlers).
class ActivityEditorHandlers : public QObject
{
    Q_OBJECT
public:
    ActivityEditorHandlers(formkit::Form &form, const ActivityEditorOptions &options);

    const ActivityEditorOptions &options() const { return m_options; }

    // Border colour choice of each feedback message.
    void bordeFeliMouseUp();
    void bordeTempoMouseUp();
    void bordeIntentosMouseUp();
    void bordeErroMouseUp();
    void bordeTempoChangeBounds();

    // A sound button: picks a sound of kind ("mp3", "ogg") into the field,
    // or empties the field when kind is empty.
    void soundButtonClick(const QString &field, const QString &kind);
    // A font button: the font picker for the field.
    void fontButtonClick(const QString &field);

    void enunciadoMP3Change();
    void esquinaRectaClick();
    void esquinaCurvaClick();
    void Ima_degradadoNonClick();
    void Ima_degradadoLinealClick();
    void Ima_degradadoRadialClick();
    // A button of one of the further background choices: it becomes the
    // chosen one of its group, whose companions follow.
    void gradientGroupClick(const QString &button);
    void FacerSiErroClick();
    // The button of one of the options' button groups becomes its group's choice.
    void chooseInGroup(const QString &button);
    // "Editable" (typed answers beside spoken ones) shows while "HaiMicro" is ticked.
    void HaiMicroClick();
    // The form is closing: the working folders are reset and the form is
    // released once its close has been handled.
    void FormClose();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void chooseBorderColour(const QString &message);
    void raiseOnly(const QString &chosen, std::initializer_list<const char *> group);
    void mainGradientChosen(const QString &chosen);

    formkit::Form &m_form;
    ActivityEditorOptions m_options;
};

// The handlers of a form built by BuildActivityControls; null otherwise.
ActivityEditorHandlers *HandlersOf(formkit::Form &form);

// The edits of the feedback and statement sounds an activity archives with
// its project.
const QStringList &FeedbackSoundFields();

// Puts widget (a field's button) just after field in the field's layout.
void PlaceBeside(QWidget *widget, QWidget *field);

// Whether the value of a spin edit is changing under the author's hand (the
// author-change watch of the shell).
using shell::ChangedByAuthor;

} // namespace activities
