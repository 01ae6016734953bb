#pragma once

// The main window: tool bar, menus, status bar and the base panel over which
// the current activity's editor is shown. It keeps the current activity (type
// code, editor form, saved flag), creates editors from the activity-type
// registry and dispatches save, view, publish, SCORM and Moodle to them.
//
// Every window event and command runs guarded: an error is shown in an error
// box and ends that event's remaining steps. Start-up is the exception: each
// of its steps is guarded on its own, so that a missing settings file,
// language file or background picture is reported and the steps that do not
// depend on it still run (the program stays usable and closable).

#include "activity_types.h"
#include "editor_host.h"
#include "formkit/form.h"
#include "status_notes.h"

#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;

namespace formkit {
class ImageView;
class SpeedButton;
} // namespace formkit

namespace shell {

class StatusBar;
struct StartupSettings;

class TPrincipalW : public formkit::Form, public EditorHost
{
    Q_OBJECT
public:
    // Builds the window and runs the start-up steps.
    explicit TPrincipalW(QWidget *parent = nullptr);
    ~TPrincipalW() override;

    // The current activity's editor; null when none is open.
    formkit::Form *currentEditor() const { return m_editor.data(); }
    // Where editor forms live: their parent, with the tool bar's top at 0.
    QWidget *editorHost() const { return m_client; }
    QSize basePanelSize() const;
    QSize baseSize() const;

    QString statusText(int panel) const;
    void setStatusText(int panel, const QString &text);
    // Panel 1: the text of key and what follows it, said again in each
    // language the teacher switches to.
    void setStatusNote(const QString &key, const QString &tail);
    int statusPanelWidth(int panel) const;

    // What went wrong at start-up, one text per failed step (also shown).
    const QStringList &startupErrors() const { return m_startupErrors; }
    // The start picture's timer; null once it has fired.
    QTimer *startPictureTimer() const { return m_startTimer.data(); }

    // Where a project is opened: OpenProject unless replaced (tests).
    void setOpenProjectHandler(std::function<void(const QString &path)> handler) override;

    // What editors, their dialogs and project opening ask of it.
    QWidget *editorParent() const override { return editorHost(); }
    QSize editorSize() const override { return baseSize(); }
    QSize editorPagesSize() const override { return basePanelSize(); }
    QWidget *dialogParent() const override { return const_cast<TPrincipalW *>(this); }
    void newActivity(const TypeDescriptor &type) override { NewActivity(type); }
    QProgressBar *archiveProgress() const override;
    void setViewCommandsOn(bool on) override;

    // Window events.
    void FormShow();
    void FormResize();
    // False when closing was refused (unsaved work and No).
    bool FormClose();
    void FormDropFiles(const QStringList &paths);
    void Timer1Timer();

    // The current activity.
    void NewActivity(const TypeDescriptor &type); // every type's menu command
    void CloseActivityEditor();
    void SaveActivity(const QString &saveAs);
    void GenerateActivity(PublishMode mode);

    // Commands of the tool bar and the menus.
    void BAbrirClick();
    void BGardarClick();
    void BGardarComoClick();
    void BVerClick();
    void BPublicarClick();
    void buScormClick();
    void MenuScormClick();
    void buMoodleClick();
    void PecharClick();
    void SairClick();
    void ConfigurarClick();
    void VeraxudaClick();
    void AcercadeClick();
    void MenuItem3Click();
    void RecentItemClick(int tag);

    // The SCORM and Moodle commands (tool bar buttons and menu items).
    void EnablePackageCommands(PackageCommands commands);
    void DisablePackageCommands();
    // Paints the tiled background into Base; throws when the picture is missing.
    void PaintBackground();
    // Paints the background; a missing picture is reported once, not at every resize.
    void PaintBackgroundReporting();
    void BuildRecentMenu();

protected:
    // The interface language changed: the texts the window composes follow.
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildWindow();
    void buildToolBar();
    void buildMenus(); // main_menu.cpp
    void buildBasePanel();
    void buildStatusBar();
    void FormCreate();
    void runStartupStep(const std::function<void()> &step);
    void applyStartFolders(const StartupSettings &settings);
    bool askToDropUnsavedWork();
    void updateCommandStates();
    void layOutClient();
    template<class Window>
    Window *shellWindow(const char *formName);
    // Status panel 0 of an activity never written ("* " + the text "SG").
    void showNewActivityStatus();
    // The window's title names the open project's file, or the type of a new
    // activity that was never saved.
    void updateWindowTitle();
    // The saved flag as the title and the status bar show it.
    void showSavedState();
    QAction *addMenuItem(QMenu *menu, const char *name, const QString &caption,
                         std::function<void()> handler);
    QMenu *addSubmenu(QMenu *menu, const char *name, const QString &caption);

    QMenuBar *m_menuBar = nullptr;
    QMenu *m_fileMenu = nullptr;
    QWidget *m_client = nullptr;
    QFrame *m_toolBar = nullptr;
    QFrame *m_basePanel = nullptr;
    QFrame *m_bottomStrip = nullptr;
    formkit::ImageView *m_base = nullptr;
    QPointer<formkit::ImageView> m_startPicture;
    QPointer<QTimer> m_startTimer;
    StatusBar *m_statusBar = nullptr;
    QPointer<formkit::Form> m_editor;
    PackageCommands m_packageCommands = PackageCommands::None;
    QStringList m_startupErrors;
    bool m_created = false;
    bool m_shown = false;
    bool m_backgroundFailureShown = false;
    // The tile the background was last laid with: start-up asks for the same
    // background at creation, resize and show.
    QImage m_backgroundTile;
    bool m_statusIsNew = false; // panel 0 shows the never-written text
    // What panel 1 says, as a text key and its tail; no key for other texts.
    QString m_noteKey, m_noteTail;
    bool m_saving = false;
    QString m_recordedProject; // the file a save in progress has written
    std::function<void(const QString &)> m_openProject;
};

// The one main window while it exists.
extern TPrincipalW *PrincipalW;

// The dynamic property an editor sets (true) while its page has no preview: the main window
// then keeps its view command VeAct off.
inline constexpr const char *NoPreviewProperty = "plexonNoPreview";

// The main window's routines, for the rest of the program. Each does nothing
// (or returns an empty value) when there is no main window.
formkit::Form *CurrentEditor();
void CloseActivityEditor();
void SaveActivity(const QString &saveAs);
void GenerateActivity(PublishMode mode);
// Status panel 0: the project file of the current activity ("* " + the text
// "SG" while it has never been written).
QString StatusText();
void SetStatusText(const QString &text);
// Status panel 1: SetStatusNote and NotePublishedPage (status_notes.h).
// The current caption of one of the main window's menu items.
QString MenuItemCaption(const QString &itemName);

// Empties the working folders: "Plantillas/Temp" is removed, "Temp" is
// emptied and re-created, and the server's preview folder "TempPlexon" is
// removed when a server folder is set; the package commands go off.
void ResetWorkFolders();

// Opens a project file into a new editor. The project reader fills this in;
// until then it does nothing.
void OpenProject(const QString &path);

// Sets the mouse cursor back to the default one.
void SetDefaultCursor();

// Sets the default cursor back when it goes out of scope, however the scope ends.
struct DefaultCursorAtEnd
{
    ~DefaultCursorAtEnd() { SetDefaultCursor(); }
};

} // namespace shell
