/*
 * Builds the main window, runs its start-up and closing, and forwards a set of free functions to
 * the live window in PrincipalW. The constructor makes the widgets, then connects the listeners,
 * then runs FormCreate, whose steps look those widgets up by name. Two methods turn shared state
 * into what the author sees: updateCommandStates reads LongOperation, m_editor and the package
 * commands, and showSavedState reads ProjectSaved and the text of status panel 0. Menu and tool
 * bar commands run guarded, so an error is shown and ends the command, while start-up steps
 * collect their errors for one message at the end.
 */
#include "main_window.h"

#include "about_window.h"
#include "config_dialog.h"
#include "editor_form.h"
#include "escaping.h"
#include "file_dialogs.h"
#include "folders.h"
#include "formkit/guard.h"
#include "formkit/next_form.h"
#include "formkit/on_demand.h"
#include "formkit/services.h"
#include "formkit/wheel_focus.h"
#include "formkit/widgets.h"
#include "globals.h"
#include "help.h"
#include "icon_font.h"
#include "language.h"
#include "long_operation.h"
#include "media.h"
#include "moodle_export.h"
#include "paths.h"
#include "php_server.h"
#include "settings.h"
#include "startup.h"
#include "window_pictures.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSvgRenderer>
#include <QTimer>
#include <sys/stat.h>

namespace shell {

// The live main window. The constructor sets it and the destructor clears it; the forwarding
// functions at the end of the file test it for null, so they may be called before the window
// exists or after it has gone.
TPrincipalW *PrincipalW = nullptr;

// The status bar: three panels of fixed width, the last one raised.
class StatusBar : public QFrame
{
public:
    explicit StatusBar(QWidget *parent)
        : QFrame(parent)
    {
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 1, 0, 1);
        layout->setSpacing(2);
        // Starting widths only: FormCreate widens the first panel to 700, and setStatusText lets
        // the second one grow with its text.
        for (int width : {350, 150, 100}) {
            auto *panel = new QLabel(this);
            panel->setFrameShape(QFrame::Panel);
            panel->setFrameShadow(QFrame::Sunken);
            panel->setFixedWidth(width);
            layout->addWidget(panel);
            m_panels << panel;
        }
        m_panels[2]->setFrameShadow(QFrame::Raised);
        m_panels[2]->setAlignment(Qt::AlignCenter);
        layout->addStretch(1);
    }

    // value() gives null for an index outside the list, which is why statusText, setStatusText and
    // statusPanelWidth test the label before using it.
    QLabel *panel(int index) const { return m_panels.value(index); }

private:
    QList<QLabel *> m_panels;
};

namespace {

constexpr int ToolBarHeight = 29;
constexpr int BottomStripHeight = 14;
constexpr int StatusBarHeight = 22;

// A picture of the installation drawn from SVG (tool bar glyphs, strips,
// start picture); a null picture when the file is missing. The build has
// rendered the window's own pictures already: those are only copied.
QPixmap svgPicture(const QString &relativePath, QSize size)
{
    // A valid size has to match a rendered picture exactly, while an invalid size asks for the one
    // rendered at its natural size. A 22 by 22 tool button asks for 18 by 18, so a picture
    // rendered at 22 by 22 would not be taken and the SVG would be drawn instead.
    for (int i = 0; i < RenderedPictureCount; ++i) {
        const RenderedPicture &rendered = RenderedPictures[i];
        if (relativePath == QLatin1String(rendered.path) &&
            (size.isValid()
                 ? !rendered.naturalSize && size == QSize(rendered.width, rendered.height)
                 : rendered.naturalSize))
            return QPixmap::fromImage(QImage(reinterpret_cast<const uchar *>(rendered.pixels),
                                             rendered.width, rendered.height,
                                             QImage::Format_ARGB32_Premultiplied));
    }
    // The two parts are joined without a separator, so ProgramFolder has to end with one.
    QSvgRenderer renderer(ProgramFolder + relativePath);
    if (!renderer.isValid())
        return {};
    if (!size.isValid())
        size = renderer.defaultSize();
    QPixmap picture(size);
    // A new QPixmap holds undefined pixels; without this fill they would show through wherever the
    // drawing is transparent.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    renderer.render(&painter);
    return picture;
}

void setPicture(formkit::ImageView *view, const QString &relativePath, QSize size = {})
{
    // A missing picture leaves the view as it is, so an incomplete installation costs a picture
    // and not the window.
    const QPixmap picture = svgPicture(relativePath, size);
    if (!picture.isNull())
        view->setImage(picture.toImage());
}

void setItemEnabled(formkit::Form &form, const char *name, bool enabled)
{
    // The name may belong to a menu item, a submenu or a button. QMenu is itself a QWidget, so it
    // has to be tested before the widget branch: the entry that opens a submenu is greyed through
    // its menuAction. An unknown name fails all three casts and changes nothing.
    QObject *object = form.findComponent(QString::fromLatin1(name));
    if (auto *action = qobject_cast<QAction *>(object))
        action->setEnabled(enabled);
    else if (auto *menu = qobject_cast<QMenu *>(object))
        menu->menuAction()->setEnabled(enabled);
    else if (auto *widget = qobject_cast<QWidget *>(object))
        widget->setEnabled(enabled);
}

// The background tile of the file at path. Start-up asks for it at creation,
// resize and show: a file with the same path, inode, size and modification
// time as the one read last is not read again.
QImage backgroundTile(const QString &path)
{
    // Stamp and picture of the last successful read, kept for the life of the program. There is
    // one slot, so asking for another path replaces it.
    static QByteArray readStamp;
    static QImage readTile;
    const QByteArray file = QFile::encodeName(path);
    struct stat status = {};
    // Stays empty when stat fails; an empty stamp is refused as a match below, so the file is then
    // read anew. The zero byte after the name cannot occur in a path, so name and numbers cannot
    // run together. The nanoseconds tell apart two writes within the same second, where the file
    // system records them.
    QByteArray stamp;
    if (::stat(file.constData(), &status) == 0)
        stamp = file + '\0' + QByteArray::number(qulonglong(status.st_ino)) + ' ' +
                QByteArray::number(qlonglong(status.st_size)) + ' ' +
                QByteArray::number(qlonglong(status.st_mtim.tv_sec)) + ' ' +
                QByteArray::number(qlonglong(status.st_mtim.tv_nsec));
    if (!stamp.isEmpty() && stamp == readStamp)
        return readTile;
    // Read as BMP: left to guess, the reader would load every image plugin first.
    readTile = ReadPictureOfFormat(path, "bmp");
    // A failed read clears the stamp, so the next call tries the file again instead of returning
    // the null picture.
    readStamp = readTile.isNull() ? QByteArray() : stamp;
    return readTile;
}

// Runs a command: an error is shown and ends it.
void run(const std::function<void()> &command)
{
    formkit::guarded(command);
}

// Before the name of a project file with unsaved changes.
const QString UnsavedMark = QStringLiteral("* ");

} // namespace

TPrincipalW::TPrincipalW(QWidget *parent)
    : formkit::Form(QStringLiteral("PrincipalW"), parent)
    , m_openProject([](const QString &path) { OpenProject(path); })
{
    // Set before anything else, because start-up steps reach the window through it:
    // ResetWorkFolders, for one, calls DisablePackageCommands on it.
    PrincipalW = this;
    SetHost(this);
    setWindowTitle(QStringLiteral(".:: Plexon ::."));
    setAcceptDrops(true);
    // Scrolling an editor or dialog never changes the values it passes over.
    if (QCoreApplication *application = QCoreApplication::instance())
        formkit::KeepWheelToFocusedValues(*application);
    // The widgets have to exist before the listeners below are set: updateCommandStates uses
    // several results of find without testing them for null.
    buildWindow();
    // The flag is ignored because updateCommandStates asks LongOperation::running() itself. The
    // depth is changed before the listener is called, so the answer is already the new one.
    LongOperation::setListener([this](bool) { updateCommandStates(); });
    SetRecentListChangedHandler([this] { run([this] { BuildRecentMenu(); }); });
    // Projects recorded while m_saving is false leave m_recordedProject untouched.
    SetProjectRecordedHandler([this](const QString &file) {
        if (m_saving)
            m_recordedProject = file;
    });
    SetSavedFlagListener([this] { showSavedState(); });
    FormCreate();
    // Until this is set, changeEvent, resizeEvent and showEvent hold back the work that relies on
    // a finished start-up.
    m_created = true;
    updateCommandStates();
}

TPrincipalW::~TPrincipalW()
{
    // FormCreate may have left a callback waiting for the next form; an empty one replaces it. The
    // handlers cleared after it capture this window and would otherwise be called on a destroyed
    // object.
    formkit::forms::beforeNextForm({});
    LongOperation::setListener({});
    SetSavedFlagListener({});
    SetRecentListChangedHandler({});
    SetProjectRecordedHandler({});
    StopPhpServer();
    // The editor goes while PrincipalW still points here, so free functions called during its
    // destruction still find a window. With no editor open the pointer is null and delete does
    // nothing.
    delete m_editor.data();
    // If another main window has taken over PrincipalW in the meantime, its pointer and host are
    // left in place.
    if (PrincipalW == this) {
        PrincipalW = nullptr;
        SetHost(nullptr);
    }
}

void TPrincipalW::buildWindow()
{
    resize(1020, 690);
    m_menuBar = new QMenuBar(this);
    // The bar has to be an ordinary child widget, because layOutClient places it by hand and puts
    // the client area directly beneath it.
    m_menuBar->setNativeMenuBar(false);
    registerComponent(m_menuBar, QStringLiteral("MenuPrincipal"), formkit::Kind::Other);
    m_client = new QWidget(this);
    buildMenus();
    buildToolBar();
    buildBasePanel();
    buildStatusBar();

    auto *timer = add<QTimer>(QStringLiteral("Timer1"), formkit::Kind::Timer, this);
    // Fires once, five seconds after the window is built, and Timer1Timer then takes the start
    // picture away.
    timer->setSingleShot(true);
    timer->setInterval(5000);
    connect(timer, &QTimer::timeout, this, [this] { run([this] { Timer1Timer(); }); });
    timer->start();
    m_startTimer = timer;
    auto *animador = add<QTimer>(QStringLiteral("Animador"), formkit::Kind::Timer, this);
    animador->setInterval(1000);
    // Comes last because it places the tool bar, base panel, strip and status bar without testing
    // whether they exist.
    layOutClient();
}

void TPrincipalW::buildToolBar()
{
    m_toolBar = add<QFrame>(QStringLiteral("Panel2"), formkit::Kind::Panel, m_client);
    m_toolBar->setAutoFillBackground(true);
    m_toolBar->setPalette(QPalette(Qt::white));
    m_toolBar->setFrameShape(QFrame::Panel);
    m_toolBar->setFrameShadow(QFrame::Sunken);

    // One row per button: left edge, width, height, picture, hint and the method it runs. The top
    // edge is the same for the whole row and is given where the geometry is set.
    struct Button
    {
        const char *name;
        int left;
        int width;
        int height;
        const char *glyph;
        const char *hint;
        void (TPrincipalW::*handler)();
    };
    const Button buttons[] = {
        {"BSair", 8, 22, 22, "icons/exit.svg", "Sair", &TPrincipalW::SairClick},
        {"BAbrir", 40, 17, 20, "icons/open.svg", "Abrir", &TPrincipalW::BAbrirClick},
        {"BGardar", 72, 22, 22, "icons/save.svg", "", &TPrincipalW::BGardarClick},
        {"BGardarComo", 96, 22, 22, "icons/save_as.svg", "", &TPrincipalW::BGardarComoClick},
        {"buScorm", 136, 22, 22, "icons/scorm.svg", "SCORM", &TPrincipalW::buScormClick},
        {"buMoodle", 160, 24, 22, "icons/moodle.svg", "Moodle", &TPrincipalW::buMoodleClick},
        {"BPublicar", 208, 22, 22, "icons/publish.svg", "", &TPrincipalW::BPublicarClick},
        {"BVer", 240, 22, 22, "icons/view.svg", "", &TPrincipalW::BVerClick},
        {"PanelAxuda", 280, 22, 22, "icons/help.svg", "", &TPrincipalW::VeraxudaClick},
    };
    for (const Button &declared : buttons) {
        auto *button = add<formkit::SpeedButton>(QString::fromLatin1(declared.name),
                                                 formkit::Kind::SpeedButton, m_toolBar);
        button->setFlat(true);
        button->setGeometry(declared.left, 5, declared.width, declared.height);
        button->setCursor(Qt::PointingHandCursor);
        button->setHint(QString::fromLatin1(declared.hint));
        // The glyph is four pixels smaller than its button each way: BAbrir, 17 by 20, gets one of
        // 13 by 16. Changing a size in the table also changes which pre-rendered picture matches
        // in svgPicture.
        const QPixmap glyph = svgPicture(QString::fromLatin1(declared.glyph),
                                         QSize(declared.width - 4, declared.height - 4));
        if (!glyph.isNull()) {
            button->setIcon(glyph);
            button->setIconSize(glyph.size());
        }
        // A copy, because declared refers to the local table, which is gone by the time the button
        // is clicked.
        const auto handler = declared.handler;
        connect(button, &QToolButton::clicked, this,
                [this, handler] { run([this, handler] { (this->*handler)(); }); });
    }
    // The package buttons stay out of sight until updateCommandStates finds an editor type that
    // has packages.
    find<QWidget>(QStringLiteral("buScorm"))->hide();
    find<QWidget>(QStringLiteral("buMoodle"))->hide();

    auto *logo = add<formkit::ImageView>(QStringLiteral("Image5"), formkit::Kind::Image, m_toolBar);
    logo->setAutoSize(true);
    setPicture(logo, QStringLiteral("Imaxes/logo.svg"), QSize(96, 24));
}

void TPrincipalW::buildBasePanel()
{
    m_basePanel = add<QFrame>(QStringLiteral("PanelBase"), formkit::Kind::Panel, m_client);
    m_basePanel->setAutoFillBackground(true);
    m_basePanel->setPalette(QPalette(Qt::white));
    m_basePanel->setFrameShape(QFrame::Panel);
    m_basePanel->setFrameShadow(QFrame::Sunken);

    m_base = add<formkit::ImageView>(QStringLiteral("Base"), formkit::Kind::Image, m_basePanel);
    m_base->setStretch(true);
    // The start picture lies on the background picture.
    auto *start = add<formkit::ImageView>(QStringLiteral("Image3"), formkit::Kind::Image, m_base);
    start->setAutoSize(true);
    setPicture(start, QStringLiteral("Imaxes/inicio.svg"));
    // Timer1Timer deletes this picture and clears the pointer, so later users test it for null
    // first.
    m_startPicture = start;
    // Hidden helpers for other windows, made when first looked up: the text
    // box alone would lay out a document at every start.
    for (const char *name : {"ImageCarga", "baseParaMostra"})
        formkit::addOnDemand(*this, QString::fromLatin1(name), [this, name] {
            // The lambda runs long after this loop, yet its name pointer stays good: it points to
            // a string literal, which lives as long as the program.
            auto *hidden = add<formkit::ImageView>(QString::fromLatin1(name), formkit::Kind::Image,
                                                   m_basePanel);
            hidden->setAutoSize(true);
            hidden->hide();
        });
    formkit::addOnDemand(*this, QStringLiteral("Memo1"), [this] {
        auto *memo = add<QPlainTextEdit>(QStringLiteral("Memo1"), formkit::Kind::Memo, m_basePanel);
        memo->setGeometry(0, 5000, 200, 80);
        memo->hide();
    });
    // Kept hidden here; other code reaches the bar through archiveProgress, which finds it by this
    // name.
    auto *progress =
        add<QProgressBar>(QStringLiteral("ProgresoZIP"), formkit::Kind::Other, m_basePanel);
    progress->hide();

    m_bottomStrip = add<QFrame>(QStringLiteral("Panel1"), formkit::Kind::Panel, m_client);
    m_bottomStrip->setAutoFillBackground(true);
    m_bottomStrip->setPalette(QPalette(Qt::white));
    auto *strip =
        add<formkit::ImageView>(QStringLiteral("Image1"), formkit::Kind::Image, m_bottomStrip);
    strip->setAutoSize(true);
    setPicture(strip, QStringLiteral("Imaxes/faixa.svg"), QSize(180, BottomStripHeight));
}

void TPrincipalW::buildStatusBar()
{
    m_statusBar = new StatusBar(m_client);
    registerComponent(m_statusBar, QStringLiteral("StatusBar1"), formkit::Kind::Other);
}

// Places everything by hand, from the top and from the bottom, and gives the base panel what
// remains. In a window 690 high with a menu bar of 25, the client area is 665: the tool bar takes
// 0 to 29, the status bar starts at 643, the strip at 629, and the base panel gets the 600
// between.
void TPrincipalW::layOutClient()
{
    const int menuHeight = m_menuBar->sizeHint().height();
    m_menuBar->setGeometry(0, 0, width(), menuHeight);
    m_client->setGeometry(0, menuHeight, width(), std::max(0, height() - menuHeight));
    const int w = m_client->width();
    const int h = m_client->height();
    m_toolBar->setGeometry(0, 0, w, ToolBarHeight);
    // Keeps the logo four pixels from the right edge: 96 wide in a client area of 1020, it starts
    // at 920. The lower limit of zero keeps its left part in view when the window is narrower than
    // the picture.
    if (auto *logo = find<QWidget>(QStringLiteral("Image5")))
        logo->move(std::max(0, w - logo->width() - 4), 2);
    m_statusBar->setGeometry(0, h - StatusBarHeight, w, StatusBarHeight);
    m_bottomStrip->setGeometry(0, h - StatusBarHeight - BottomStripHeight, w, BottomStripHeight);
    if (auto *strip = find<QWidget>(QStringLiteral("Image1")))
        strip->move(std::max(0, w - strip->width()), 0);
    m_basePanel->setGeometry(0, ToolBarHeight, w,
                             std::max(0, h - ToolBarHeight - StatusBarHeight - BottomStripHeight));
}

QSize TPrincipalW::basePanelSize() const
{
    return m_basePanel->size();
}

QSize TPrincipalW::baseSize() const
{
    return m_base->size();
}

// Panel 0 is more than a display: updateWindowTitle and showSavedState read its text back to tell
// which project file is open. An unknown index gives an empty string.
QString TPrincipalW::statusText(int panel) const
{
    QLabel *label = m_statusBar->panel(panel);
    return label ? label->text() : QString();
}

void TPrincipalW::setStatusText(int panel, const QString &text)
{
    QLabel *label = m_statusBar->panel(panel);
    if (!label)
        return;
    label->setText(text);
    if (panel == 0) {
        // Text written to panel 0 ends the new activity state. showNewActivityStatus therefore
        // raises the flag again after calling this method. The call to showSavedState may write to
        // panel 1, but that branch does not call back, so there is no loop.
        m_statusIsNew = false;
        showSavedState();
    } else if (panel == 1) {
        // Plain text has no key to translate again. Dropping the old key keeps a later language
        // change from putting an earlier note back over this text.
        m_noteKey.clear();
        // The panel grows for a text longer than its width.
        label->setFixedWidth(std::max(150, label->sizeHint().width()));
    }
}

void TPrincipalW::setStatusNote(const QString &key, const QString &tail)
{
    // Copies first: the key and tail may be this window's own, which the text clears.
    const QString noteKey = key, noteTail = tail;
    // A note is a translatable text plus an optional tail, such as a path, with a space between
    // them.
    setStatusText(1, noteTail.isEmpty() ? UiText(noteKey)
                                        : UiText(noteKey) + QLatin1Char(' ') + noteTail);
    // Stored after setStatusText, which clears the key; stored before it, the note would be
    // forgotten and changeEvent could not translate it.
    m_noteKey = noteKey;
    m_noteTail = noteTail;
}

void TPrincipalW::showNewActivityStatus()
{
    setStatusText(0, QStringLiteral("* ") + UiText(QStringLiteral("SG")));
    // setStatusText has just cleared this flag and run showSavedState as if the text were a file
    // name, which may have put the unsaved mark in panel 1. The second showSavedState, with the
    // flag up, takes that mark away and sets the right title.
    m_statusIsNew = true;
    showSavedState();
}

// Composes the title from the state of the editor. With /work/casa.plx in panel 0 and ProjectSaved
// at 0 it becomes "* casa.plx - .:: Plexon ::."; without an editor it is the product name alone.
void TPrincipalW::updateWindowTitle()
{
    const QString product = QStringLiteral(".:: Plexon ::.");
    QString activity;
    if (m_editor) {
        const QString status = statusText(0);
        if (m_statusIsNew) {
            const TypeDescriptor *type = FindActivityType(CurrentActivityType);
            // Menu captions may carry the ampersand that marks a shortcut letter, which a title
            // would show as it stands. A type that is not found leaves the name empty, and the
            // unsaved text then stands alone instead of in brackets.
            activity = type ? RemoveAmpersands(MenuItemCaption(type->menuItemName())) : QString();
            const QString unsaved = UiText(QStringLiteral("SG"));
            if (!unsaved.isEmpty())
                activity = activity.isEmpty() ? unsaved
                                              : activity + QStringLiteral(" (") + unsaved +
                                                    QLatin1Char(')');
        } else if (!status.isEmpty()) {
            activity = FileNamePart(status);
            if (ProjectSaved == 0)
                activity = UnsavedMark + activity;
        }
    }
    setWindowTitle(activity.isEmpty() ? product : activity + QStringLiteral(" - ") + product);
}

// A project file with changes that are not in it yet: the title marks its name
// and panel 1 says so, in place of the time of the last save.
void TPrincipalW::showSavedState()
{
    QLabel *panel = m_statusBar->panel(1);
    const QString unsaved = UnsavedMark + UiText(QStringLiteral("SG"));
    // True only for an open editor whose project has a file: a new activity is excluded because
    // panel 0 then holds a message and not a path.
    const bool written = m_editor && !m_statusIsNew && !statusText(0).isEmpty();
    // Panel 1 is shared with save times and publishing notes. It is emptied only when it holds
    // exactly the unsaved text, so those other messages survive.
    if (panel && written && ProjectSaved == 0)
        setStatusText(1, unsaved);
    else if (panel && panel->text() == unsaved)
        setStatusText(1, QString());
    updateWindowTitle();
}

void TPrincipalW::changeEvent(QEvent *event)
{
    formkit::Form::changeEvent(event);
    if (event->type() != QEvent::LanguageChange || !m_created)
        return;
    // The new activity message is written again in the new language; a file path in panel 0 needs
    // no translation, so there the mark and title are enough.
    if (m_statusIsNew)
        showNewActivityStatus();
    else
        showSavedState();
    // Has to come last. If showSavedState has put the unsaved mark in panel 1, the key is already
    // cleared and the mark stays; otherwise the note is rebuilt in the new language with its old
    // tail.
    if (!m_noteKey.isEmpty())
        setStatusNote(m_noteKey, m_noteTail);
}

int TPrincipalW::statusPanelWidth(int panel) const
{
    QLabel *label = m_statusBar->panel(panel);
    return label ? label->width() : 0;
}

// Replaces the handler set in the constructor. The open dialog, the recent list and a dropped file
// go through it.
void TPrincipalW::setOpenProjectHandler(std::function<void(const QString &)> handler)
{
    m_openProject = std::move(handler);
}

QProgressBar *TPrincipalW::archiveProgress() const
{
    return find<QProgressBar>(QStringLiteral("ProgresoZIP"));
}

// The button is hidden while the menu item is merely disabled. The next updateCommandStates works
// out the menu item's state again but leaves the button's visibility alone.
void TPrincipalW::setViewCommandsOn(bool on)
{
    if (auto *button = find<QWidget>(QStringLiteral("BVer")))
        button->setVisible(on);
    if (auto *command = find<QAction>(QStringLiteral("VeAct")))
        command->setEnabled(on);
}

// Start-up. Each step runs on its own: a failed step is reported and the steps
// that follow still run, so the window is usable and closable whatever is
// missing from the installation.
void TPrincipalW::FormCreate()
{
    runStartupStep([] { InitConstants(); });
    runStartupStep([] { ResetWorkFolders(); });
    m_statusBar->panel(0)->setFixedWidth(700);
    // ResetWorkFolders ends by making this folder too; repeating it here gives the folder another
    // chance if that step failed early.
    runStartupStep([] { QDir().mkpath(ProgramFolder + QStringLiteral("Temp/")); });
    runStartupStep([] { LoadUiKeys(); });
    // The main window draws nothing from the icon font, and text laid out
    // with it behind the interface font costs about a twentieth of start-up:
    // it is loaded as the next window (an editor, a dialog) is made.
    formkit::forms::beforeNextForm([] { LoadIconFont(); });
    // Shared by the next two steps. It stays empty when reading fails, which is how the language
    // step tells unreadable settings from ones it can use.
    std::optional<QStringList> settings;
    runStartupStep([&settings] {
        settings = LoadSettingsLines();
        if (!settings)
            throw formkit::Error(QStringLiteral("The settings file could not be read: ") +
                                 SettingsFilePath());
    });
    runStartupStep([&settings] {
        // Without settings the interface still needs its texts: Galician, the
        // language of the installation's own settings.
        const QString letter =
            settings ? StartupSettingsFromLines(*settings).languageLetter : QStringLiteral("G");
        SelectLanguage(letter);
    });
    // No activity and nothing to save: the questions about unsaved work need both ProjectSaved at
    // 0 and a non-empty type, so none is asked in this state.
    CurrentActivityType.clear();
    ProjectSaved = 1;
    runStartupStep([this] {
        m_base->setGeometry(1, 1, m_basePanel->width(), m_basePanel->height());
        try {
            PaintBackground();
        } catch (const formkit::Error &) {
            // The flag keeps PaintBackgroundReporting from showing the same failure again at the
            // first show; the rethrow hands the error to runStartupStep, which adds it to the
            // list.
            m_backgroundFailureShown = true; // reported with the start-up errors
            throw;
        }
    });
    runStartupStep([this] { applyStartFolders(ReadStartupSettings()); });
    runStartupStep([] { TranslateForms(); });
    runStartupStep([this] { BuildRecentMenu(); });
    // With the folder empty, later calls of ResetWorkFolders skip the server's TempPlexon folder.
    if (ServerType == QLatin1String("0")) {
        ServerFolder.clear();
        ServerHost.clear();
    }
    runStartupStep([] { QDir().mkpath(ProgramFolder + QStringLiteral("www")); });
    if (ServerType == QLatin1String("1"))
        runStartupStep([] { StartPhpServer(); });
    if (m_startPicture)
        m_startPicture->resize(m_startPicture->width(), 140);
    // Shown after the last step, one error to a line, so a damaged installation gives one dialog
    // and not a row of them.
    if (!m_startupErrors.isEmpty())
        formkit::dialogs().error(m_startupErrors.join(QLatin1Char('\n')));
}

// Keeps the message of a failed step and returns normally, so the caller goes on. Exceptions that
// are neither of these two kinds would leave the constructor through here.
void TPrincipalW::runStartupStep(const std::function<void()> &step)
{
    try {
        step();
    } catch (const formkit::Error &error) {
        m_startupErrors << error.message();
    } catch (const std::exception &error) {
        m_startupErrors << QString::fromUtf8(error.what());
    }
}

void TPrincipalW::applyStartFolders(const StartupSettings &settings)
{
    ApplyStartFolder(PictureDialogNames(), settings.pictureFolder);
    ApplyStartFolder(SoundDialogNames(), settings.soundFolder);
    ApplyStartFolder(ProjectDialogNames(), settings.projectFolder);
    ApplyStartFolder(PageDialogNames(), settings.pageFolder);
}

void TPrincipalW::showEvent(QShowEvent *event)
{
    formkit::Form::showEvent(event);
    // Limits FormShow to the first show. The flag goes up before the call, so a show event
    // arriving while FormShow runs, or one after it failed, does not start it again.
    if (!m_shown && m_created) {
        m_shown = true;
        run([this] { FormShow(); });
    }
}

void TPrincipalW::FormShow()
{
    // The window is shown before any activity exists; a test or a later
    // caller that opened one first keeps it.
    if (!m_editor) {
        CurrentActivityType.clear();
        ProjectSaved = 1;
        MainFileDialog(QStringLiteral("Gravar")).fileName.clear();
        setStatusText(0, QString());
    }
    // The panel now has its real size; contentsRect leaves out its frame, so the picture does not
    // cover the border.
    m_base->setGeometry(m_basePanel->contentsRect());
    PaintBackgroundReporting();
    // Two menu items have captions joined from two texts: "Frases" and "Imaxes" give "Frases,
    // Imaxes". When both texts are empty the caption already there stays.
    const QString phrases = UiText(QStringLiteral("Frases1"));
    const QString pictures = UiText(QStringLiteral("imaxes"));
    if (!phrases.isEmpty() || !pictures.isEmpty())
        find<QAction>(QStringLiteral("MenuFraIma"))
            ->setText(phrases + QStringLiteral(", ") + pictures);
    const QString pictureSet = RemoveAmpersands(UiText(QStringLiteral("ClaImaxes")));
    const QString sounds = UiText(QStringLiteral("Sons"));
    if (!pictureSet.isEmpty() || !sounds.isEmpty())
        find<QAction>(QStringLiteral("imaxesSon"))
            ->setText(pictureSet + QStringLiteral(" / ") + sounds);
    // Centres the picture across the base and keeps its height on it: a base of 1018 and a picture
    // of 400 give 509 - 200 = 309.
    if (m_startPicture)
        m_startPicture->move(m_base->width() / 2 - m_startPicture->width() / 2,
                             m_startPicture->y());
    setStatusText(2, QStringLiteral("Plexon V.") + ProgramVersion);
}

void TPrincipalW::resizeEvent(QResizeEvent *event)
{
    formkit::Form::resizeEvent(event);
    // Has to come before FormResize, which takes the base picture's size from the panel that is
    // placed here.
    layOutClient();
    if (m_created)
        FormResize();
}

void TPrincipalW::FormResize()
{
    m_base->setGeometry(m_basePanel->contentsRect());
    // The open editor is laid out again at the new size: it neither keeps the
    // size it opened at (cut by a narrower window) nor leaves a wider one bare.
    if (m_editor)
        FitEditorToHost(*m_editor);
    PaintBackgroundReporting();
}

void TPrincipalW::PaintBackground()
{
    const QString path =
        ProgramFolder + QStringLiteral("Imaxes") + PathSeparator + QStringLiteral("fondo.bmp");
    const QImage tile = backgroundTile(path);
    // A missing or unreadable file ends in an error for the caller: FormCreate lists it with the
    // start-up errors, PaintBackgroundReporting shows it once.
    if (tile.isNull())
        throw formkit::Error(
            QStringLiteral("Unable to load the background picture \"%1\"").arg(path));
    // The tile is the base's background brush, laid from its corner whatever
    // its size: a picture of the whole base would be two more buffers of the
    // window's size to fill at every start and resize.
    if (tile != m_backgroundTile ||
        m_base->palette().brush(QPalette::Window).textureImage().isNull()) {
        // Reached when the picture has changed or the palette has lost its texture, so an ordinary
        // resize does not set the palette again.
        QPalette palette = m_base->palette();
        palette.setBrush(QPalette::Window, QBrush(tile));
        m_base->setPalette(palette);
        m_base->setAutoFillBackground(true);
        m_backgroundTile = tile;
    }
    // Puts the base beneath its siblings in the base panel, such as the archive progress bar,
    // which it would otherwise cover.
    m_base->lower();
}

void TPrincipalW::closeEvent(QCloseEvent *event)
{
    // An editor's generation or opening is still on the stack: not now.
    if (LongOperation::running()) {
        event->ignore();
        return;
    }
    bool closing = true;
    // A false result means FormClose was cut short by an error. The window then closes all the
    // same, so a failed clean-up cannot keep the author from leaving.
    if (!formkit::guarded([&] { closing = FormClose(); }))
        closing = true;
    if (closing)
        event->accept();
    else
        event->ignore();
}

bool TPrincipalW::FormClose()
{
    // Returning false keeps the window open. The question comes first, so nothing is deleted and
    // the server keeps running until the author has agreed.
    if (ProjectSaved == 0 && !CurrentActivityType.isEmpty() &&
        !formkit::dialogs().confirmDiscarding(UiText(QStringLiteral("MPa7"))))
        return false;
    ResetWorkFolders();
    StopPhpServer();
    return true;
}

void TPrincipalW::dragEnterEvent(QDragEnterEvent *event)
{
    // Accepts a drag of files of whatever kind; the extension is looked at on the drop, in
    // FormDropFiles.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TPrincipalW::dropEvent(QDropEvent *event)
{
    QStringList paths;
    for (const QUrl &url : event->mimeData()->urls())
        paths << url.toLocalFile();
    event->acceptProposedAction();
    run([this, paths] { FormDropFiles(paths); });
}

void TPrincipalW::FormDropFiles(const QStringList &paths)
{
    if (LongOperation::running() || paths.isEmpty() ||
        FileExtension(paths.first()) != QLatin1String("plx"))
        return;
    m_openProject(paths.first());
}

void TPrincipalW::Timer1Timer()
{
    if (m_startPicture) {
        m_startPicture->hide();
        m_startPicture->deleteLater();
        m_startPicture = nullptr;
    }
    if (QTimer *timer = m_startTimer.data()) {
        // This method runs inside the timer's own timeout signal, so the timer must not be deleted
        // on the spot; deleteLater waits until control is back in the event loop.
        m_startTimer = nullptr;
        timer->stop();
        timer->deleteLater();
    }
}

// True means the caller may go on: either there was nothing to lose or the author agreed to lose
// it.
bool TPrincipalW::askToDropUnsavedWork()
{
    if (ProjectSaved == 0 && !CurrentActivityType.isEmpty())
        return formkit::dialogs().confirmDiscarding(UiText(QStringLiteral("MPa9")));
    return true;
}

void TPrincipalW::BAbrirClick()
{
    // The running test comes first, so the dialog does not open over an unfinished operation even
    // if the click arrives by another way than the disabled command.
    if (LongOperation::running() || !RunMainFileDialog(QStringLiteral("Abrir")))
        return;
    m_openProject(MainFileDialog(QStringLiteral("Abrir")).fileName);
}

void TPrincipalW::BGardarClick()
{
    // The empty argument is the plain save; BGardarComoClick passes "S" instead.
    SaveActivity(QString());
}


void TPrincipalW::BGardarComoClick()
{
    SaveActivity(QStringLiteral("S"));
}

void TPrincipalW::BVerClick()
{
    GenerateActivity(PublishMode::Preview);
}

void TPrincipalW::BPublicarClick()
{
    GenerateActivity(PublishMode::Folder);
}

void TPrincipalW::buScormClick()
{
    GenerateActivity(PublishMode::Scorm);
}

void TPrincipalW::MenuScormClick()
{
    GenerateActivity(PublishMode::Scorm);
}

void TPrincipalW::buMoodleClick()
{
    GenerateActivity(PublishMode::Moodle);
}

void TPrincipalW::PaintBackgroundReporting()
{
    try {
        PaintBackground();
    } catch (const formkit::Error &error) {
        // Painting is repeated at every resize, so without this flag a missing picture would open
        // a new dialog for each step of dragging the window's edge.
        if (!m_backgroundFailureShown)
            formkit::dialogs().error(error.message());
        m_backgroundFailureShown = true;
    }
}

void TPrincipalW::PecharClick()
{
    if (LongOperation::running() || !askToDropUnsavedWork())
        return;
    CloseActivityEditor();
}

void TPrincipalW::SairClick()
{
    // Goes through closeEvent, which refuses during a long operation and asks about unsaved work,
    // so neither test is repeated here.
    close();
}

void TPrincipalW::RecentItemClick(int tag)
{
    if (LongOperation::running())
        return;
    // The entry is read before anything is closed, and a tag without an entry ends the command
    // with the current editor untouched.
    const QString entry = RecentEntryForTag(tag);
    if (entry.isEmpty() || !askToDropUnsavedWork())
        return;
    CloseActivityEditor();
    m_openProject(entry);
}

void TPrincipalW::BuildRecentMenu()
{
    // The qualifier reaches the free function; inside the class the bare name means this method.
    // The number is the place in the file menu just before N10.
    shell::BuildRecentMenu(m_fileMenu, 14,
                           [this](int tag) { run([this, tag] { RecentItemClick(tag); }); });
    // The entries are newly made, so their enabled state has to be set to match a running
    // operation.
    updateCommandStates();
}

void TPrincipalW::EnablePackageCommands(PackageCommands commands)
{
    m_packageCommands = commands;
    updateCommandStates();
}

void TPrincipalW::DisablePackageCommands()
{
    m_packageCommands = PackageCommands::None;
    updateCommandStates();
}

// Package commands follow the current editor's type; while a generation or an
// opening runs, every command that could close or replace the editor (or
// start another generation over it) is off.
void TPrincipalW::updateCommandStates()
{
    const bool idle = !LongOperation::running();
    // None offers no package and Both offers the two; a value other than these offers Moodle
    // alone.
    const bool scorm = m_packageCommands == PackageCommands::Both;
    const bool moodle = m_packageCommands != PackageCommands::None;
    // Visibility follows the editor's type, while being enabled also depends on idle. The buttons
    // thus stay in place, greyed, during an operation instead of vanishing and returning.
    find<QWidget>(QStringLiteral("buScorm"))->setVisible(scorm);
    find<QWidget>(QStringLiteral("buMoodle"))->setVisible(moodle);
    find<QAction>(QStringLiteral("MenuScorm"))->setEnabled(scorm && idle);
    find<QAction>(QStringLiteral("MenuMoodle"))->setEnabled(moodle && idle);
    for (const char *name :
         {"NovaA", "PaxinaMultimedia", "PaxServidor", "PaquetePlexon", "ConWeb", "mDesktop",
          "Abrir1", "Sair", "BSair", "BAbrir", "buScorm", "buMoodle"})
        setItemEnabled(*this, name, idle);
    // With no activity open there is nothing to save, close, preview or
    // publish: the commands are off rather than silent.
    const bool open = !m_editor.isNull();
    for (const char *name : {"Gardar", "Gardarcomo", "Pechar", "VeAct", "PubAct", "BGardar",
                             "BGardarComo", "BPublicar", "BVer"})
        setItemEnabled(*this, name, idle && open);
    // An editor whose page has no preview here (a server page without a server folder) keeps
    // the view command off while it is open.
    if (m_editor && m_editor->property(NoPreviewProperty).toBool())
        setItemEnabled(*this, "VeAct", false);
    // The recent entries come and go, so they are picked out by tag; items with a tag of 1 or less
    // keep the state set above.
    for (QAction *action : m_fileMenu->actions())
        if (ActionTag(action) > 1)
            action->setEnabled(idle);
}

// One of the windows the program creates at start beside the main window;
// made here, owned by the main window, when the program was started without
// it.
template<class Window>
Window *TPrincipalW::shellWindow(const char *formName)
{
    // A form of that name but of another class fails the cast, and a new window is made.
    if (auto *window = qobject_cast<Window *>(formkit::forms::find(QString::fromLatin1(formName))))
        return window;
    auto *window = new Window(this);
    // Start-up translated the forms that existed then; a window made later has to be translated
    // here.
    TranslateForm(*window);
    return window;
}

void TPrincipalW::ConfigurarClick()
{
    shellWindow<TConfigurarW>("ConfigurarW")->showModal();
}

void TPrincipalW::VeraxudaClick()
{
    shell::VeraxudaClick();
}

void TPrincipalW::AcercadeClick()
{
    shellWindow<TpresentaW>("presentaW")->showOver(this);
}

void TPrincipalW::MenuItem3Click()
{
    shellWindow<TMoodleExtW>("MoodleExtW")->showModal();
}

formkit::Form *CurrentEditor()
{
    return PrincipalW ? PrincipalW->currentEditor() : nullptr;
}

void CloseActivityEditor()
{
    if (PrincipalW)
        PrincipalW->CloseActivityEditor();
}

void SaveActivity(const QString &saveAs)
{
    if (PrincipalW)
        PrincipalW->SaveActivity(saveAs);
}

void GenerateActivity(PublishMode mode)
{
    if (PrincipalW)
        PrincipalW->GenerateActivity(mode);
}

QString StatusText()
{
    return PrincipalW ? PrincipalW->statusText(0) : QString();
}

void SetStatusText(const QString &text)
{
    // Goes through panel 0, so it also ends the new activity state and refreshes the title.
    if (PrincipalW)
        PrincipalW->setStatusText(0, text);
}

void SetStatusNote(const QString &text)
{
    if (PrincipalW)
        PrincipalW->setStatusText(1, text);
}

void NotePublishedPage(const QString &page)
{
    // Stored as a key and a tail, so a language change translates the message and keeps the path.
    // SetStatusNote passes plain text, which stays in the language it was written in.
    if (PrincipalW)
        PrincipalW->setStatusNote(QStringLiteral("MCreado01"), QDir::toNativeSeparators(page));
}

void NoteNothingPublished()
{
    if (PrincipalW)
        PrincipalW->setStatusNote(QStringLiteral("NadaPublicado"), QString());
}

QString MenuItemCaption(const QString &itemName)
{
    if (!PrincipalW)
        return {};
    // A name may stand for an item or a submenu, which keep their captions in different places.
    // Shortcut ampersands are left in, so updateWindowTitle strips them itself.
    QObject *item = PrincipalW->findComponent(itemName);
    if (auto *action = qobject_cast<QAction *>(item))
        return action->text();
    if (auto *menu = qobject_cast<QMenu *>(item))
        return menu->title();
    return {};
}

void ResetWorkFolders()
{
    // Without a program folder the paths below would be relative to wherever
    // the program was started: touch nothing.
    FORMKIT_ASSERT(!ProgramFolder.isEmpty(), return );
    const QString templatesTemp = ProgramFolder + QStringLiteral("Plantillas/Temp");
    if (QFileInfo(templatesTemp).isDir())
        DeleteFolderTree(templatesTemp);
    DeleteFolderTree(ProgramFolder + QStringLiteral("Temp"));
    // With an empty server folder the path would be the separator and TempPlexon alone, a folder
    // at the root of the file system.
    if (!ServerFolder.isEmpty())
        DeleteFolderTree(ServerFolder + PathSeparator + QStringLiteral("TempPlexon"));
    // The tree was deleted whole, so the empty folder is made again for the work that follows.
    QDir().mkpath(ProgramFolder + QStringLiteral("Temp"));
    if (PrincipalW)
        PrincipalW->DisablePackageCommands();
}

void OpenProject(const QString &path)
{
    // Project opening fills this in.
    Q_UNUSED(path);
}

void SetDefaultCursor()
{
    // Qt keeps override cursors on a stack and one restore removes just the top one, so nested
    // waits need the loop to bring the normal cursor back.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

} // namespace shell
