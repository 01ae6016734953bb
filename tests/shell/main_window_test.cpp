// The main window: start-up, the current activity and its commands, closing,
// drops, the start picture, the recent menu and the language menu.

#include "formkit/bytes.h"
#include "formkit/widgets.h"
#include "shell/about_window.h"
#include "shell/activity_types.h"
#include "shell/config_dialog.h"
#include "shell/editor_form.h"
#include "shell/escaping.h"
#include "shell/file_dialogs.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/long_operation.h"
#include "shell/main_window.h"
#include "shell/moodle_export.h"
#include "shell/php_server.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "support/doubles.h"
#include "support/test_support.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QTcpServer>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

using testsupport::Ask;
using testsupport::recordingLauncher;
using testsupport::scriptedDialogs;

// Interface texts of the test installation: a few keys in Galician and English.
const std::pair<const char *, std::pair<const char *, const char *>> testTexts[] = {
    {"Arquivo", {"&Arquivo", "&File"}},
    {"Sopa", {"Sopa de letras", "Word search"}},
    {"MPa9", {"Perder os cambios?", "Lose the changes?"}},
    {"MPa7", {"Sa\u00edr sen gardar?", "Quit without saving?"}},
    {"SG", {"Sen gardar", "Not saved"}},
    {"BSair", {"Sa\u00edr", "Exit"}},
    {"Frases1", {"Frases", "Sentences"}},
    {"imaxes", {"imaxes", "pictures"}},
    {"ClaImaxes", {"&Imaxes", "&Pictures"}},
    {"Sons", {"sons", "sounds"}},
    {"Clasificar", {"&Clasificar", "&Classify"}},
    {"Texto", {"Texto", "Text"}},
    {"Numero", {"N\u00famero", "Number"}},
    {"Ligazon", {"Ligaz\u00f3n", "Link"}},
    {"Destino", {"Destino", "Target"}},
    {"PLetras", {"Nome", "Name"}},
    {"SenPaxinas", {"Sen p\u00e1xinas", "No pages"}},
};

// Looks the key up at the moment of the call, so the result follows the language in force. With
// "Idioma=I" text("MPa9") gives "Lose the changes?". After a switch to Galician the same call
// gives "Perder os cambios?".
QString text(const char *key)
{
    return shell::UiText(QString::fromLatin1(key));
}

int freePort()
{
    // Listening on port 0 lets the system pick an unused port. The probe is destroyed on return,
    // which releases the number for the caller.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Lists files and folders at any depth, hidden ones included, so an empty result means that not
// even an empty subfolder is left. A folder that does not exist gives an empty list too, so the
// tests that expect an emptied "Temp" also check that it exists.
QStringList entriesBelow(const QString &folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << it.next();
    return entries;
}

// A test installation (a copy of the built one with small language files)
// and a main window built on it on demand.
class MainWindowTest : public ::testing::Test
{
protected:
    // The shell keeps its state in globals that outlive a test, so they are set back here before
    // anything is written. No window is built yet: a test can still change settings or plant files
    // that start-up must find. AFailedStartUpStepIsReportedAndTheLaterStepsStillRun calls this
    // again for each of its cases.
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        shell::ProgramFolder = m_folder.path();
        shell::ServerFolder.clear();
        shell::ServerHost.clear();
        shell::ServerType.clear();
        shell::ServerPort.clear();
        shell::CurrentActivityType.clear();
        // 1 stands for nothing unsaved and 0 for work that would be lost. With 1 the first menu
        // command of a test opens its editor without a question.
        shell::ProjectSaved = 1;
        QStringList keys, galician, english;
        for (const auto &[key, texts] : testTexts) {
            keys << QString::fromLatin1(key);
            galician << QString::fromUtf8(texts.first);
            english << QString::fromUtf8(texts.second);
        }
        // The three lists were filled in one loop, so line n of a language file is the text for
        // the key on line n of this one. A list with one entry more or less would shift the texts
        // after it.
        ASSERT_TRUE(formkit::writeLines(file("BaseConfig/parametro.idi"), keys));
        ASSERT_TRUE(formkit::writeLines(file("BaseConfig/galego.idi"), galician));
        ASSERT_TRUE(formkit::writeLines(file("BaseConfig/english.idi"), english));
        // Settings are addressed by line index: 2 holds the language and 37 the server type. The
        // tests change single entries of this list and write the whole file again.
        m_settings = shell::SettingsFileLines(shell::SettingsValues(), {});
        m_settings[2] = QStringLiteral("Idioma=I");
        m_settings[37] = QStringLiteral("serverType:0");
        writeSettings();
    }

    // The window goes first, while the program folder it was built on is still set. Type
    // operations are registered globally and several tests register lambdas that refer to their
    // local variables, so they must be cleared before another test can call them.
    void TearDown() override
    {
        m_window.reset();
        for (const shell::TypeDescriptor &type : shell::ActivityTypes())
            shell::ClearTypeOperations(type.codeText());
        shell::StopPhpServer();
        shell::ProgramFolder.clear();
    }

    // Joins without a separator, so the folder's path has to end in one and the relative name must
    // not begin with one.
    QString file(const char *relative) const { return m_folder.path() + QLatin1String(relative); }
    // A change to m_settings counts only once it is written here, and only for a window built
    // afterwards. The assertion leaves just this helper, not the calling test.
    void writeSettings() { ASSERT_TRUE(formkit::writeLines(file("plexon.cfg"), m_settings)); }

    // The first call runs the start-up, so the files and settings it should see must be in place
    // before it. After m_window.reset() the next call starts the program's window again from the
    // settings file as it stands then, which several tests use to imitate a second start.
    shell::TPrincipalW &window()
    {
        if (!m_window) {
            m_window = std::make_unique<shell::TPrincipalW>();
            // Child widgets report isVisible() as false while their window is hidden, so the
            // visibility checks on buttons need the window shown.
            m_window->show();
        }
        return *m_window;
    }

    // Builds the window if there is none yet, so even a plain lookup can be what runs the
    // start-up.
    template<class T>
    T *item(const char *name)
    {
        return window().find<T>(QString::fromLatin1(name));
    }

    // Triggers the action as a click in the menu would. An action that was disabled ignores
    // trigger(), so a command that is off does nothing here. A missing name fails the test but
    // returns from this helper only, and the test body goes on.
    void choose(const char *menuItem)
    {
        QAction *action = item<QAction>(menuItem);
        ASSERT_TRUE(action) << menuItem;
        action->trigger();
    }

    // Null while no activity is open, which is how the tests check that an editor was closed.
    formkit::Form *editor() { return window().currentEditor(); }

    // Declared before the window, so that the folder is removed after it even if TearDown did not
    // reset the window.
    testsupport::ProgramFolderCopy m_folder;
    // The lines of plexon.cfg as the next writeSettings() will write them.
    QStringList m_settings;
    std::unique_ptr<shell::TPrincipalW> m_window;
};

// ---------------------------------------------------------------- start-up

TEST_F(MainWindowTest, StartsWithTheStatusBarTextsAndEmptyWorkingFolder)
{
    // Planted before the first window() call, since it is the start-up that has to empty "Temp".
    ASSERT_TRUE(testsupport::writeFile(file("Temp/left-over.txt"), "x"));
    window();
    EXPECT_TRUE(window().startupErrors().isEmpty())
        << window().startupErrors().join('\n').toStdString();
    EXPECT_EQ(window().windowTitle(), QStringLiteral(".:: Plexon ::."));
    EXPECT_EQ(window().statusText(2), QStringLiteral("Plexon V.10.1"));
    EXPECT_EQ(window().statusText(0), QString());
    EXPECT_EQ(window().statusPanelWidth(0), 700);
    EXPECT_EQ(window().statusPanelWidth(1), 150);
    // Both checks are needed: the folder must be there and hold nothing, and the listing alone
    // would also be empty for a missing folder.
    EXPECT_TRUE(QDir(file("Temp")).exists());
    EXPECT_EQ(entriesBelow(file("Temp")), QStringList());
    EXPECT_TRUE(QDir(file("www")).exists());
    EXPECT_EQ(item<QMenu>("Arquivo")->title(), QStringLiteral("&File"));
    EXPECT_EQ(item<formkit::SpeedButton>("BSair")->hint(), QStringLiteral("Exit"));
    // Composed captions: "Sentences" and "pictures" are joined by a comma here. The next one takes
    // "&Pictures" without its mnemonic sign and joins "sounds" with a slash.
    EXPECT_EQ(item<QAction>("MenuFraIma")->text(), QStringLiteral("Sentences, pictures"));
    EXPECT_EQ(item<QAction>("imaxesSon")->text(), QStringLiteral("Pictures / sounds"));
    // With no activity open the package commands are off, the tool buttons by being hidden and the
    // menu items by being disabled.
    EXPECT_FALSE(item<QWidget>("buScorm")->isVisible());
    EXPECT_FALSE(item<QWidget>("buMoodle")->isVisible());
    EXPECT_FALSE(item<QAction>("MenuScorm")->isEnabled());
    EXPECT_FALSE(item<QAction>("MenuMoodle")->isEnabled());
}

// The hidden helpers other windows use are there when looked up by name.
TEST_F(MainWindowTest, TheHiddenHelpersAreFoundByNameInTheBasePanel)
{
    auto *panel = item<QWidget>("PanelBase");
    ASSERT_TRUE(panel);
    for (const char *name : {"ImageCarga", "baseParaMostra"}) {
        auto *view = item<formkit::ImageView>(name);
        ASSERT_TRUE(view) << name;
        EXPECT_EQ(view->parentWidget(), panel) << name;
        EXPECT_FALSE(view->isVisible()) << name;
        // A second lookup must return the same object, not another helper created on demand.
        EXPECT_EQ(item<formkit::ImageView>(name), view) << name;
    }
    auto *memo = item<QPlainTextEdit>("memo1");
    ASSERT_TRUE(memo);
    EXPECT_EQ(memo->parentWidget(), panel);
    EXPECT_FALSE(memo->isVisible());
    EXPECT_EQ(memo->y(), 5000);
}

// The window's pictures come rendered from the build, the same pixels as a
// render of the installation's SVG files: with those files gone, the window
// still shows every picture.
TEST_F(MainWindowTest, ThePicturesAreTheBuildsRendersOfTheSvgFiles)
{
    // Pairs a component with the SVG file its picture must match and the size to render at. Image3
    // leaves the size out, which makes a QSize that is not valid.
    const struct
    {
        const char *name;
        const char *file;
        QSize size; // invalid: the picture's own
    } pictures[] = {
        {"BSair", "icons/exit.svg", {18, 18}},
        {"BAbrir", "icons/open.svg", {13, 16}},
        {"BGardar", "icons/save.svg", {18, 18}},
        {"BGardarComo", "icons/save_as.svg", {18, 18}},
        {"buScorm", "icons/scorm.svg", {18, 18}},
        {"buMoodle", "icons/moodle.svg", {20, 18}},
        {"BPublicar", "icons/publish.svg", {18, 18}},
        {"BVer", "icons/view.svg", {18, 18}},
        {"PanelAxuda", "icons/help.svg", {18, 18}},
        {"Image5", "Imaxes/logo.svg", {96, 24}},
        {"Image1", "Imaxes/faixa.svg", {180, 14}},
        {"Image3", "Imaxes/inicio.svg", {}},
    };
    // The expected pictures are made in a first loop that also deletes the SVG files. The window
    // is not built until the second loop, so it cannot have read any of them.
    std::vector<QImage> renders;
    for (const auto &picture : pictures) {
        QSvgRenderer renderer(file(picture.file));
        ASSERT_TRUE(renderer.isValid()) << picture.file;
        // A valid size is used as given, such as 13 by 16 for BAbrir. For Image3 the size stated
        // in the SVG itself is taken.
        QImage render(picture.size.isValid() ? picture.size : renderer.defaultSize(),
                      QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined memory, so without the fill the untouched pixels could
        // differ from the window's picture at random.
        render.fill(Qt::transparent);
        QPainter painter(&render);
        renderer.render(&painter);
        // Painting has to be finished before the image is copied into the list.
        painter.end();
        renders.push_back(render);
        ASSERT_TRUE(QFile::remove(file(picture.file))) << picture.file;
    }
    for (size_t i = 0; i < std::size(pictures); ++i) {
        // The first round of this loop builds the window, after the last SVG file has gone.
        QObject *shown = window().findComponent(QString::fromLatin1(pictures[i].name));
        QImage image;
        // A button gives its picture through the icon at the button's own icon size, an image view
        // gives it directly. A component of neither kind, or a missing one, leaves the image null
        // and fails the assertion below.
        if (auto *button = qobject_cast<formkit::SpeedButton *>(shown))
            image = button->icon().pixmap(button->iconSize()).toImage();
        else if (auto *view = qobject_cast<formkit::ImageView *>(shown))
            image = view->image();
        ASSERT_FALSE(image.isNull()) << pictures[i].name;
        // QImage's comparison also looks at the format, so the shown picture is brought to the
        // format of the renders first.
        EXPECT_EQ(image.convertToFormat(QImage::Format_ARGB32_Premultiplied), renders[i])
            << pictures[i].name;
    }
}

// The program's style gives the menu bar's overflow button the platform
// style's arrow at its three sizes, read when the arrow is first needed.
TEST_F(MainWindowTest, TheMenuBarsOverflowArrowIsThePlatformStylesOwn)
{
    // The style must be in place before the menu bar is made, because the bar's button takes its
    // arrow from the style.
    shell::InstallStartupStyle();
    QMenuBar bar;
    // This is the object name Qt itself gives the button that shows the menus for which a narrow
    // bar has no room.
    auto *overflow = bar.findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
    ASSERT_TRUE(overflow);
    const QIcon arrow = overflow->icon();
    ASSERT_FALSE(arrow.isNull());
    EXPECT_EQ(arrow.availableSizes(), (QList<QSize>{{8, 5}, {16, 10}, {32, 20}}));
    // The reference is Qt's own 16 pixel wide image from its resources, so the arrow is compared
    // at its middle size, 16 by 10.
    const QImage expected(
        QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-16.png"));
    ASSERT_FALSE(expected.isNull());
    // Both sides are converted to one format so that only the pixels decide.
    EXPECT_EQ(arrow.pixmap(QSize(16, 10)).toImage().convertToFormat(QImage::Format_ARGB32),
              expected.convertToFormat(QImage::Format_ARGB32));
}

// The icon font is loaded as the next window is made, before its controls,
// and goes behind the interface font.
TEST_F(MainWindowTest, TheNextWindowDrawsWithTheIconFontBehindTheInterfaceFont)
{
    // Called for its start-up alone. The form made after it is the next window, whose creation
    // brings in the icon font.
    window();
    formkit::Form next(QStringLiteral("NextWindow"));
    auto *caption = next.add<QLabel>(QStringLiteral("Label1"), formkit::Kind::Label, &next);
    // The font is checked in three places: on the application, on the new form and on a label
    // inside it, which must have received the family list too. The interface font stays first and
    // the icon font second, so ordinary letters still come from the former.
    for (const QFont &font : {QApplication::font(), next.font(), caption->font()}) {
        const QStringList families = font.families();
        ASSERT_EQ(families.size(), 2) << families.join(',').toStdString();
        EXPECT_EQ(families[1], QStringLiteral("Plexon_icons"));
    }
    EXPECT_TRUE(QFontMetrics(caption->font()).inFontUcs4(0x1F6C8)); // information
}

// Each case removes one file from the installation and starts the window. The failure must give
// one entry in startupErrors() and one error dialog, while the status bar, the menus, the "www"
// folder and the time zone are set up as usual.
TEST_F(MainWindowTest, AFailedStartUpStepIsReportedAndTheLaterStepsStillRun)
{
    struct Case
    {
        // The file to delete, relative to the program folder, and below it the part of the message
        // that must name it.
        const char *missing;
        const char *reported;
        QString menuTitle; // the texts were applied (or not, without a language)
    };
    // Without plexon.cfg the language setting is gone and the Galician text appears. Without
    // english.idi there are no texts to apply, and the menu keeps the caption it was built with,
    // "rquivo". A missing picture does not touch the language, so the English "&File" stands.
    const Case cases[] = {
        {"plexon.cfg", "plexon.cfg", QStringLiteral("&Arquivo")},
        {"BaseConfig/english.idi", "english.idi", QStringLiteral("rquivo")},
        {"Imaxes/fondo.bmp", "fondo.bmp", QStringLiteral("&File")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.missing);
        // Gives each round fresh globals, settings and language files. In the first round it
        // repeats what the fixture has just done.
        SetUp();
        ASSERT_TRUE(QFile::remove(file(c.missing)));
        window();
        ASSERT_EQ(window().startupErrors().size(), 1);
        EXPECT_TRUE(window().startupErrors().first().contains(QLatin1String(c.reported)));
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error).size(), 1);
        EXPECT_EQ(item<QMenu>("Arquivo")->title(), c.menuTitle);
        EXPECT_TRUE(item<QAction>("Sopa"));
        EXPECT_EQ(window().statusPanelWidth(0), 700);
        EXPECT_EQ(window().statusText(2), QStringLiteral("Plexon V.10.1"));
        EXPECT_TRUE(QDir(file("www")).exists());
        // This holds in the round without plexon.cfg too, so the time zone does not depend on the
        // file being readable.
        EXPECT_EQ(shell::TimeZone, QStringLiteral("Europe/Madrid"));
        // Still usable and closable.
        choose("Test");
        EXPECT_EQ(shell::CurrentActivityType, QStringLiteral("TEST"));
        // The new test activity counts as unsaved, so closing asks. The answer has to be queued
        // before close() is called.
        scriptedDialogs().answerYes();
        EXPECT_TRUE(window().close());
        // The next round needs a start-up of its own, and window() builds a new window only when
        // there is none.
        m_window.reset();
        scriptedDialogs().clearAsked();
        // Restores the deleted file, since the rounds share one folder. SetUp() then replaces the
        // settings and language files by the test's small ones, but it does not write the picture.
        testsupport::writeFile(file(c.missing),
                               testsupport::readFile(testsupport::installedProgramFolder() +
                                                     QLatin1String(c.missing)));
    }
}

// Type 0 drops the folder and host read from the settings, type 2 keeps them. The folder line has
// the prefix "Serve: ", which is not part of the value, while the host line is the bare name.
TEST_F(MainWindowTest, ServerTypesDecideWhatRemainsOfTheServerSettings)
{
    m_settings[25] = QStringLiteral("Serve: /srv/www");
    m_settings[36] = QStringLiteral("myhost");
    for (const char *type : {"0", "2"}) {
        SCOPED_TRACE(type);
        m_settings[37] = QStringLiteral("serverType:") + QLatin1String(type);
        writeSettings();
        window();
        const bool kept = QLatin1String(type) == QLatin1String("2");
        EXPECT_EQ(shell::ServerFolder, kept ? QStringLiteral("/srv/www") : QString());
        EXPECT_EQ(shell::ServerHost, kept ? QStringLiteral("myhost") : QString());
        // Settings are read at start-up, so the next type needs a new window.
        m_window.reset();
    }
    // Neither of the two types may start the built-in server.
    EXPECT_TRUE(recordingLauncher().launches().isEmpty());
}

// Type 1 replaces the configured server by PHP's own, run through the recording launcher. With
// port 8080 the host becomes "localhost:8080" and the folder the "www" folder of the program.
TEST_F(MainWindowTest, TheBuiltInServerStartsInTheProgramFolderAndStopsOnClose)
{
    const QString port = QString::number(freePort());
    m_settings[37] = QStringLiteral("serverType:1");
    m_settings[38] = QStringLiteral("serverPort:") + port;
    writeSettings();
    window();
    EXPECT_TRUE(window().startupErrors().isEmpty());
    ASSERT_EQ(recordingLauncher().launches().size(), 1);
    // A copy of the record as it was at the launch. The last check reads the list again, because
    // the running flag changes when the window closes.
    const auto launch = recordingLauncher().launches().first();
    EXPECT_EQ(launch.program, QStringLiteral("php"));
    // The web root and the router script are given relative to the program folder, so these
    // arguments work only together with the working directory checked next.
    EXPECT_EQ(launch.arguments,
              (QStringList{"-S", QStringLiteral("localhost:") + port, "-t", "www/", "Arquivos/preview/router.php"}));
    EXPECT_EQ(launch.workingDir, shell::ProgramFolder);
    EXPECT_EQ(shell::ServerFolder, shell::ProgramFolder + QStringLiteral("/www/"));
    EXPECT_EQ(shell::ServerHost, QStringLiteral("localhost:") + port);
    EXPECT_TRUE(window().close());
    EXPECT_FALSE(recordingLauncher().launches().first().running);
}

TEST_F(MainWindowTest, AServerThatCannotStartIsReportedWithoutStoppingStartUp)
{
    m_settings[25] = QStringLiteral("Serve: /srv/www");
    m_settings[37] = QStringLiteral("serverType:1");
    m_settings[38] = QStringLiteral("serverPort:") + QString::number(freePort());
    writeSettings();
    // Must be set before window(), because the server is started during start-up.
    recordingLauncher().setStartError(QStringLiteral("php: No such file or directory"));
    window();
    ASSERT_EQ(window().startupErrors().size(), 1);
    EXPECT_TRUE(window().startupErrors().first().contains(QLatin1String("No such file")));
    // The folder from the settings stays in place. It would be the program's "www" folder only if
    // the server had started.
    EXPECT_EQ(shell::ServerFolder, QStringLiteral("/srv/www"));
    EXPECT_FALSE(shell::PhpServerRunning());
}

TEST_F(MainWindowTest, TheStartPictureGoesWhenItsTimerFires)
{
    QTimer *timer = window().startPictureTimer();
    ASSERT_TRUE(timer);
    // The interval has to be checked before the timer is restarted below, which overwrites it.
    EXPECT_EQ(timer->interval(), 5000);
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_TRUE(timer->isActive());
    ASSERT_TRUE(item<QWidget>("Image3"));
    EXPECT_EQ(item<QWidget>("Image3")->height(), 140);
    // Restarts the timer with one millisecond instead of five seconds, so the test goes through
    // the real timeout without the wait.
    timer->start(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window().findComponent("Image3"); }, 2000));
    // The accessor gives null once the picture has gone, so the pointer held above must not be
    // used from here on.
    EXPECT_EQ(window().startPictureTimer(), nullptr);
}

// ------------------------------------------------------ the 69 menu commands

// One main window for all 69 types: each test starts from a saved state, so
// its menu command asks nothing and replaces the previous editor.
class EveryTypeMenuCommand : public ::testing::TestWithParam<int>
{
protected:
    // Runs once before the first type. The program folder must be set before the window is built,
    // since the start-up reads its files from there. No settings or texts are replaced here, so
    // the window works with those of the copied installation.
    static void SetUpTestSuite()
    {
        s_folder = new testsupport::ProgramFolderCopy;
        shell::ProgramFolder = s_folder->path();
        s_window = new shell::TPrincipalW;
        s_window->show();
    }
    // The window is deleted before the folder it works in, and the global path is cleared last so
    // that no later test picks up a folder that no longer exists.
    static void TearDownTestSuite()
    {
        delete s_window;
        delete s_folder;
        shell::ProgramFolder.clear();
    }

    // Static because the suite's set-up is static and the 69 tests share these objects. They are
    // null outside the suite's run.
    static testsupport::ProgramFolderCopy *s_folder;
    static shell::TPrincipalW *s_window;
};

testsupport::ProgramFolderCopy *EveryTypeMenuCommand::s_folder = nullptr;
shell::TPrincipalW *EveryTypeMenuCommand::s_window = nullptr;

// The parameter is an index into the type registry. The test triggers the type's menu command and
// compares the resulting editor, status text and package commands with what the registry says
// about that type.
TEST_P(EveryTypeMenuCommand, OpensItsEditorInTheBasePanelWithItsPackageCommands)
{
    shell::TPrincipalW &window = *s_window;
    auto item = [&window](const char *name) { return window.findComponent(name); };
    const shell::TypeDescriptor &type = shell::ActivityTypes()[GetParam()];
    // The previous type left its activity unsaved, so without this the command would ask before
    // replacing it.
    shell::ProjectSaved = 1;
    // QPointer turns null when the form is destroyed, which is how the test sees that the old
    // editor went. It is null from the start when no editor was open.
    QPointer<formkit::Form> previous = window.currentEditor();
    auto *command = qobject_cast<QAction *>(item(type.menuItem));
    ASSERT_TRUE(command);
    command->trigger();
    formkit::Form *form = window.currentEditor();
    ASSERT_TRUE(form);
    EXPECT_TRUE(previous.isNull());
    EXPECT_EQ(form->objectName(), type.formName());
    EXPECT_EQ(shell::CurrentActivityType, type.codeText());
    // A new activity counts as unsaved from the moment it opens, before anything is typed, and the
    // status bar marks it with an asterisk.
    EXPECT_EQ(shell::ProjectSaved, 0);
    EXPECT_EQ(window.statusText(0), QStringLiteral("* ") + text("SG"));
    // The editor is a child inside the base panel and not a window of its own, so its geometry is
    // relative to that host.
    EXPECT_EQ(form->parentWidget(), window.editorHost());
    EXPECT_FALSE(form->isWindow());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->geometry(), QRect(QPoint(1, 31), window.baseSize()));
    // The pages fill the editor, inside the base panel's frame: nothing of them is cut off.
    EXPECT_EQ(form->find<QWidget>(QStringLiteral("Panel5"))->geometry(), form->rect());

    // Both gives SCORM and Moodle, None gives neither, and the remaining choice gives Moodle
    // alone. The button is shown and the menu item enabled by the same rule.
    const bool scorm = type.package == shell::PackageCommands::Both;
    const bool moodle = type.package != shell::PackageCommands::None;
    EXPECT_EQ(qobject_cast<QWidget *>(item("buScorm"))->isVisible(), scorm);
    EXPECT_EQ(qobject_cast<QAction *>(item("MenuScorm"))->isEnabled(), scorm);
    EXPECT_EQ(qobject_cast<QWidget *>(item("buMoodle"))->isVisible(), moodle);
    EXPECT_EQ(qobject_cast<QAction *>(item("MenuMoodle"))->isEnabled(), moodle);
    EXPECT_TRUE(scriptedDialogs().asked().isEmpty());
}

// The end of the range is excluded, so the indexes run from 0 to 68 and must fit the registry: a
// shorter one would be read past its end, and entries beyond 69 would not be tested.
INSTANTIATE_TEST_SUITE_P(Registry, EveryTypeMenuCommand, ::testing::Range(0, 69),
                         [](const ::testing::TestParamInfo<int> &info) {
                             // The type's code becomes the test name, so codes must be unique and
                             // made of letters, digits and underscores, as GoogleTest requires.
                             return std::string(shell::ActivityTypes()[info.param].code);
                         });

TEST_F(MainWindowTest, PackageCommandsFollowTheTypeAndGoOffWithTheActivity)
{
    struct Case
    {
        const char *menuItem;
        bool scorm;
        bool moodle;
    };
    // The cases cover the three possibilities: both packages, Moodle alone, and none. They run in
    // one window, so going from Sopa to ConWeb also shows that SCORM is switched off again.
    for (const Case &c : {Case{"Sopa", true, true}, Case{"ConWeb", false, true},
                          Case{"Libro", false, false}, Case{"Chat", false, false}}) {
        SCOPED_TRACE(c.menuItem);
        shell::ProjectSaved = 1;
        choose(c.menuItem);
        EXPECT_EQ(item<QWidget>("buScorm")->isVisible(), c.scorm);
        EXPECT_EQ(item<QWidget>("buMoodle")->isVisible(), c.moodle);
        EXPECT_EQ(item<QAction>("MenuScorm")->isEnabled(), c.scorm);
        EXPECT_EQ(item<QAction>("MenuMoodle")->isEnabled(), c.moodle);
    }
    // Called directly, this closes the editor without the question the menu command would ask.
    window().CloseActivityEditor();
    EXPECT_FALSE(item<QWidget>("buScorm")->isVisible());
    EXPECT_FALSE(item<QWidget>("buMoodle")->isVisible());
    EXPECT_FALSE(item<QAction>("MenuScorm")->isEnabled());
    EXPECT_FALSE(item<QAction>("MenuMoodle")->isEnabled());
}

// Goes through the three outcomes in one window: No leaves editor, type, status and media as they
// were, Yes replaces them, and saved work is replaced without asking.
TEST_F(MainWindowTest, ReplacingUnsavedWorkAsksAndNoChangesNothing)
{
    choose("Sopa");
    QPointer<formkit::Form> first = editor();
    // A media file in the working folder shows whether it was emptied: it must survive a No and be
    // gone after a Yes.
    ASSERT_TRUE(testsupport::writeFile(file("Temp/tmpFiM/son.mp3"), "mp3"));

    scriptedDialogs().answerNo();
    choose("Test");
    EXPECT_EQ(scriptedDialogs().texts(Ask::Confirm), QStringList{text("MPa9")});
    EXPECT_EQ(editor(), first.data());
    EXPECT_EQ(shell::CurrentActivityType, QStringLiteral("SOPA"));
    EXPECT_EQ(shell::ProjectSaved, 0);
    EXPECT_EQ(window().statusText(0), QStringLiteral("* ") + text("SG"));
    EXPECT_TRUE(QFile::exists(file("Temp/tmpFiM/son.mp3")));

    // The same type again, Yes: the old form is gone before the new one exists.
    bool oldFormAliveAtCreation = true;
    // Registered after the first Sopa editor was made, so the factory runs for the replacement
    // only. It looks for a form with the old one's name at the moment the new one is about to be
    // created.
    shell::TypeOperations operations;
    operations.createEditor = [&] {
        oldFormAliveAtCreation = formkit::forms::find(QStringLiteral("ASopaW")) != nullptr;
        // Hands over to the standard empty editor, so apart from the observation the new form is
        // an ordinary one.
        return shell::CreateEmptyEditor(*shell::FindActivityType(QStringLiteral("SOPA")));
    };
    shell::SetTypeOperations(QStringLiteral("SOPA"), operations);
    scriptedDialogs().answerYes();
    choose("Sopa");
    EXPECT_TRUE(first.isNull());
    EXPECT_FALSE(oldFormAliveAtCreation);
    ASSERT_TRUE(editor());
    EXPECT_EQ(shell::CurrentActivityType, QStringLiteral("SOPA"));
    EXPECT_FALSE(QFile::exists(file("Temp/tmpFiM/son.mp3")));

    // Nothing unsaved: no question.
    scriptedDialogs().clearAsked();
    // Marks the new activity as saved, which is enough to let the next command replace it in
    // silence.
    shell::ProjectSaved = 1;
    choose("Test");
    EXPECT_TRUE(scriptedDialogs().asked().isEmpty());
    EXPECT_EQ(shell::CurrentActivityType, QStringLiteral("TEST"));
}

// Defaults are set by component name, so an editor receives those for which it has a component.
// The test uses an empty editor first and then two small hand-made forms, one with the package
// components and one with a single label.
TEST_F(MainWindowTest, TypeDefaultsReachTheComponentsTheEditorHas)
{
    // The empty editors have the time and SCORM fields.
    choose("Album");
    EXPECT_EQ(editor()->find<QSpinBox>(QStringLiteral("tempoInicial"))->value(), 360);
    EXPECT_EQ(editor()->find<QLineEdit>(QStringLiteral("SCORMB_puntuacion"))->text(),
              QStringLiteral("10"));
    EXPECT_EQ(editor()->find<formkit::RadioGroup>(QStringLiteral("SCORMMal_ptos"))->itemIndex(), 0);

    // An editor with the package table, its theme choice and its labels.
    int themeChanges = 0;
    // The factory stands in for the package editor and holds just the components that have
    // defaults. What they contain after the menu command, beyond the values set here, was filled
    // in on opening.
    shell::TypeOperations package;
    package.createEditor = [&themeChanges] {
        auto *form = new formkit::Form(QStringLiteral("APaqueteW"));
        auto *files = form->add<formkit::StringGrid>(QStringLiteral("TablaArquivos"),
                                                     formkit::Kind::StringGrid, form);
        // 31 rows are one heading row and the 30 numbered rows checked below.
        files->setColCount(11);
        files->setRowCount(31);
        for (const char *name : {"TablaMenuPri", "TablaMenuLat"})
            form->add<formkit::StringGrid>(QString::fromLatin1(name), formkit::Kind::StringGrid,
                                           form)
                ->setColCount(3);
        auto *theme =
            form->add<QComboBox>(QStringLiteral("ComboTema"), formkit::Kind::ComboBox, form);
        theme->addItems({QStringLiteral("a"), QStringLiteral("b")});
        // Starts at the second entry so that the default, index 0, is a visible change.
        theme->setCurrentIndex(1);
        // Qt emits activated for a user's choice and not for setCurrentIndex(). A count of 1
        // therefore shows that opening the activity also announces the chosen theme to the editor.
        QObject::connect(theme, &QComboBox::activated, form, [&themeChanges] { ++themeChanges; });
        form->add<QLabel>(QStringLiteral("Cabeceira"), formkit::Kind::Label, form)
            ->setText(QStringLiteral("Cabeceira do paquete"));
        // Left without text, because opening the activity must copy the caption of Cabeceira into
        // it.
        form->add<QLabel>(QStringLiteral("Cabe2"), formkit::Kind::Label, form);
        form->add<QCheckBox>(QStringLiteral("haiFonte"), formkit::Kind::CheckBox, form);
        shell::SetUpEditorForm(*form, false);
        return form;
    };
    shell::SetTypeOperations(QStringLiteral("PAQUETE"), package);
    // The Album activity is still unsaved, so the command asks and needs this answer.
    scriptedDialogs().answerYes();
    choose("PaquetePlexon");
    auto *files = editor()->find<formkit::StringGrid>(QStringLiteral("TablaArquivos"));
    ASSERT_TRUE(files);
    // Cells are addressed by column, then row. The heading is the English text of the key Numero,
    // and column 0 below it counts from 1 to 30.
    EXPECT_EQ(files->cell(0, 0), QStringLiteral("Number"));
    for (int row = 1; row <= 30; ++row)
        EXPECT_EQ(files->cell(0, row), QString::number(row));
    auto *menu = editor()->find<formkit::StringGrid>(QStringLiteral("TablaMenuLat"));
    EXPECT_EQ(menu->cell(0, 0), QStringLiteral("Link"));
    // The other two headings come from the language file, while this one is the same in either
    // language and has no key in the test's texts.
    EXPECT_EQ(menu->cell(1, 0), QStringLiteral("URL"));
    EXPECT_EQ(menu->cell(2, 0), QStringLiteral("Target"));
    EXPECT_EQ(editor()->find<QComboBox>(QStringLiteral("ComboTema"))->currentIndex(), 0);
    EXPECT_EQ(themeChanges, 1);
    EXPECT_EQ(editor()->find<QLabel>(QStringLiteral("Cabe2"))->text(),
              QStringLiteral("Cabeceira do paquete"));
    EXPECT_TRUE(editor()->find<QCheckBox>(QStringLiteral("haiFonte"))->isChecked());

    // A label composed from the menu's current captions.
    shell::TypeOperations completion;
    completion.createEditor = [] {
        auto *form = new formkit::Form(QStringLiteral("ACompletaW"));
        form->add<QLabel>(QStringLiteral("LabelActividade"), formkit::Kind::Label, form);
        shell::SetUpEditorForm(*form, false);
        return form;
    };
    shell::SetTypeOperations(QStringLiteral("COMPLETAR"), completion);
    scriptedDialogs().answerYes();
    choose("Texto");
    // Built from two menu captions, "&Classify" and "Text", joined by a dash and with the mnemonic
    // sign removed.
    EXPECT_EQ(editor()->find<QLabel>(QStringLiteral("LabelActividade"))->text(),
              QStringLiteral("Classify - Text"));
}

// ------------------------------------------------------------ ending work

TEST_F(MainWindowTest, ClosingTheActivityEmptiesEveryWorkingFolder)
{
    QTemporaryDir server;
    // The window must exist before the server folder is set: start-up with server type 0 empties
    // that global again.
    window();
    shell::ServerFolder = server.path();
    choose("Sopa");
    QPointer<formkit::Form> form = editor();
    // Written after start-up, which would have cleared "Temp" itself.
    for (const char *path : {"Temp/a.txt", "Temp/tmpFiM/b.png", "Plantillas/Temp/c.css"})
        ASSERT_TRUE(testsupport::writeFile(file(path), "x"));
    ASSERT_TRUE(
        testsupport::writeFile(server.path() + QStringLiteral("/TempPlexon/p/index.php"), "x"));
    // A neighbour of the temporary folder. It must survive, so the clean-up may not take the whole
    // "Plantillas" folder.
    ASSERT_TRUE(testsupport::writeFile(file("Plantillas/tema/keep.txt"), "x"));
    // The save dialog remembers its last file. If the name stayed, the next activity would be
    // offered the path of the one just closed.
    shell::MainFileDialog(QStringLiteral("Gravar")).fileName = QStringLiteral("/x/old.plx");

    window().CloseActivityEditor();
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(editor(), nullptr);
    // "Temp" is kept as an empty folder, whereas the temporary folders below "Plantillas" and on
    // the server are removed altogether.
    EXPECT_TRUE(QDir(file("Temp")).exists());
    EXPECT_EQ(entriesBelow(file("Temp")), QStringList());
    EXPECT_FALSE(QDir(file("Plantillas/Temp")).exists());
    EXPECT_TRUE(QFile::exists(file("Plantillas/tema/keep.txt")));
    EXPECT_FALSE(QDir(server.path() + QStringLiteral("/TempPlexon")).exists());
    EXPECT_EQ(shell::CurrentActivityType, QString());
    EXPECT_EQ(shell::ProjectSaved, 1);
    EXPECT_EQ(window().statusText(0), QString());
    EXPECT_EQ(shell::MainFileDialog(QStringLiteral("Gravar")).fileName, QString());
}

// Takes the menu command through its three cases: unsaved with No, unsaved with Yes, and saved.
// The question is the same one that replacing an activity asks.
TEST_F(MainWindowTest, CloseActivityAsksOnlyForUnsavedWork)
{
    choose("Sopa");
    scriptedDialogs().answerNo();
    choose("Pechar");
    EXPECT_EQ(scriptedDialogs().texts(Ask::Confirm), QStringList{text("MPa9")});
    EXPECT_TRUE(editor());

    scriptedDialogs().answerYes();
    choose("Pechar");
    EXPECT_FALSE(editor());
    EXPECT_EQ(window().statusText(0), QString());

    scriptedDialogs().clearAsked();
    choose("Test");
    shell::ProjectSaved = 1;
    choose("Pechar");
    EXPECT_FALSE(editor());
    EXPECT_TRUE(scriptedDialogs().asked().isEmpty());
}

TEST_F(MainWindowTest, QuittingAsksOnlyForUnsavedWork)
{
    // With no activity open there is nothing to lose, so the window closes at once. It is then
    // dropped so that the rest of the test starts a new one.
    EXPECT_TRUE(window().close());
    EXPECT_TRUE(scriptedDialogs().asked().isEmpty());
    m_window.reset();

    choose("Sopa");
    // Written once the window is running. It must outlast a refused quit and disappear with a
    // confirmed one.
    ASSERT_TRUE(testsupport::writeFile(file("Temp/work.txt"), "x"));
    scriptedDialogs().answerNo();
    EXPECT_FALSE(window().close());
    // Quitting has its own question, different from the one for closing or replacing an activity.
    EXPECT_EQ(scriptedDialogs().texts(Ask::Confirm), QStringList{text("MPa7")});
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(editor());
    EXPECT_TRUE(QFile::exists(file("Temp/work.txt")));

    scriptedDialogs().answerYes();
    // The second attempt goes through the tool button, which must lead to the same question and
    // clean-up as closing the window.
    item<QToolButton>("BSair")->click();
    EXPECT_FALSE(window().isVisible());
    EXPECT_TRUE(QDir(file("Temp")).exists());
    EXPECT_EQ(entriesBelow(file("Temp")), QStringList());
}

// Return (or Space) on a question that would lose the unsaved work answers with its default
// button, which keeps the work: quitting, a new activity and closing it (opening a project:
// the project opener's tests).
TEST_F(MainWindowTest, ReturnOnEveryQuestionThatLosesTheWorkKeepsIt)
{
    // Three ways to lose the open activity, each with the name shown in a failure. The quit entry
    // also checks that the close was refused.
    const std::pair<const char *, std::function<void()>> commands[] = {
        {"quit", [this] { EXPECT_FALSE(window().close()); }},
        {"new", [this] { choose("Test"); }},
        {"close", [this] { choose("Pechar"); }},
    };
    choose("Sopa");
    QPointer<formkit::Form> work = editor();
    for (const auto &[command, run] : commands) {
        SCOPED_TRACE(command);
        // Sets the state again for each round, so that a command cannot pass unasked because of
        // what an earlier one left behind.
        shell::ProjectSaved = 0;
        scriptedDialogs().clearAsked();
        scriptedDialogs().answerReturn();
        run();
        // Counts the questions put through the routine made for discarding work. Together with the
        // total of one below, it rules out a second dialog of another kind.
        EXPECT_EQ(scriptedDialogs().discardingTexts().size(), 1)
            << "asked through the routine that keeps the work";
        EXPECT_EQ(scriptedDialogs().asked().size(), 1) << "nothing asked after it";
        EXPECT_TRUE(window().isVisible());
        EXPECT_EQ(editor(), work.data());
        EXPECT_EQ(shell::CurrentActivityType, QStringLiteral("SOPA"));
        EXPECT_EQ(shell::ProjectSaved, 0);
    }
}

// ------------------------------------------------------------- dispatch

TEST_F(MainWindowTest, CommandsReachTheCurrentTypesOperations)
{
    // A log with one line for each operation called. Comparing the whole list checks the order and
    // the arguments, and also that nothing was called twice.
    QStringList calls;
    auto record = [&calls](const char *code) {
        shell::TypeOperations operations;
        // The flag tells the two save commands apart: it is empty for Gardar and "S" for
        // Gardarcomo, so the log reads "save ASopaW []" and "save ASopaW [S]".
        operations.saveProjectMedia = [&calls](formkit::Form &form, const QString &flag) {
            calls << QStringLiteral("save %1 [%2]").arg(form.objectName(), flag);
        };
        operations.generatePages = [&calls](formkit::Form &form, shell::PublishMode mode,
                                            bool site) {
            calls << QStringLiteral("generate %1 %2%3")
                         .arg(form.objectName(), testsupport::NameOfMode(mode),
                              site ? QStringLiteral(" site") : QString());
        };
        // The registered lambdas refer to the local log. TearDown clears them, so they are not
        // called in a later test.
        shell::SetTypeOperations(QString::fromLatin1(code), operations);
    };
    record("SOPA");
    record("PAQUETE");

    // No activity: the commands are off, and the dispatchers reached anyway
    // call nothing; generating makes sure "Temp" exists.
    QDir(file("Temp")).removeRecursively();
    EXPECT_FALSE(item<QToolButton>("BGardar")->isEnabled());
    EXPECT_FALSE(item<QToolButton>("BVer")->isEnabled());
    // Calls the handlers directly, because a click on a disabled button would not reach them. With
    // no activity there is no type whose operations could run.
    window().BGardarClick();
    window().BVerClick();
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(QDir(file("Temp")).exists());

    // From here each command is given by its tool button and by its menu item. The expected list
    // below follows the order of these calls, and a pair must log the same line twice.
    choose("Sopa");
    item<QToolButton>("BGardar")->click();
    item<QToolButton>("BGardarComo")->click();
    choose("Gardar");
    choose("Gardarcomo");
    item<QToolButton>("BVer")->click();
    item<QToolButton>("BPublicar")->click();
    choose("VeAct");
    choose("PubAct");
    item<QToolButton>("buScorm")->click();
    choose("MenuScorm");
    item<QToolButton>("buMoodle")->click();
    choose("MenuMoodle");
    EXPECT_EQ(
        calls,
        (QStringList{"save ASopaW []", "save ASopaW [S]", "save ASopaW []", "save ASopaW [S]",
                     "generate ASopaW index", "generate ASopaW publica", "generate ASopaW index",
                     "generate ASopaW publica", "generate ASopaW scorm", "generate ASopaW scorm",
                     "generate ASopaW moodle", "generate ASopaW moodle"}));

    calls.clear();
    shell::ProjectSaved = 1;
    // The package type is generated with the site argument true, which adds " site" to the log.
    // The word search above got false.
    choose("PaquetePlexon");
    item<QToolButton>("BVer")->click();
    EXPECT_EQ(calls, QStringList{"generate APaqueteW index site"});

    // A type whose editor supplies no operations: nothing is called, and
    // publishing says why it cannot.
    const shell::TypeDescriptor *unbuilt = testsupport::TypeNotBuiltYet();
    // Null once no type without operations is left, and then there is nothing more to check.
    if (!unbuilt)
        return;
    calls.clear();
    shell::ProjectSaved = 1;
    choose(unbuilt->menuItem);
    scriptedDialogs().clearAsked();
    item<QToolButton>("BGardar")->click();
    item<QToolButton>("BPublicar")->click();
    EXPECT_TRUE(calls.isEmpty());
    // Saving is silent for such a type. The single message comes from publishing.
    EXPECT_EQ(scriptedDialogs().texts(Ask::Information), QStringList{text("SenPaxinas")});
}

TEST_F(MainWindowTest, WhileGeneratingNothingCanCloseOrReplaceTheEditor)
{
    // The checks sit inside a callback. Without this flag the test would also pass if the callback
    // did not run.
    bool checked = false;
    shell::TypeOperations operations;
    // Runs in the middle of the click on BVer, while the window counts as busy generating. It is
    // the one moment at which the locked state can be seen.
    operations.generatePages = [&](formkit::Form &form, shell::PublishMode, bool) {
        checked = true;
        for (const char *name : {"Pechar", "Abrir1", "Sair", "PaquetePlexon", "MenuScorm"})
            EXPECT_FALSE(item<QAction>(name)->isEnabled()) << name;
        EXPECT_FALSE(item<QMenu>("NovaA")->menuAction()->isEnabled());
        EXPECT_FALSE(item<QWidget>("BAbrir")->isEnabled());
        // Even when reached, the commands leave the editor alone.
        window().PecharClick();
        // Calls the functions themselves, past the disabled menu items, so they must refuse on
        // their own account. The form being generated is passed by reference and would be left
        // dangling if one of them closed it.
        window().NewActivity(*shell::FindActivityType(QStringLiteral("TEST")));
        EXPECT_FALSE(window().close());
        EXPECT_EQ(editor(), &form);
    };
    shell::SetTypeOperations(QStringLiteral("SOPA"), operations);
    choose("Sopa");
    item<QToolButton>("BVer")->click();
    EXPECT_TRUE(checked);
    // The activity is unsaved, yet none of the refused attempts may ask anything, since an answer
    // could not be acted on during the generation.
    EXPECT_TRUE(scriptedDialogs().asked().isEmpty());
    // The lock ends with the generation, and the commands come back for the same open activity.
    EXPECT_TRUE(item<QAction>("Pechar")->isEnabled());
    EXPECT_TRUE(item<QAction>("MenuScorm")->isEnabled());
    EXPECT_TRUE(item<QMenu>("NovaA")->menuAction()->isEnabled());
}

// ------------------------------------------------------- opening projects

TEST_F(MainWindowTest, OnlyAFirstDroppedPathEndingInLowerCasePlxIsOpened)
{
    QStringList opened;
    // The handler takes the place of the real opening, so the test sees the path handed on, and
    // the project files need not exist.
    window().setOpenProjectHandler([&opened](const QString &path) { opened << path; });
    // Pairs of dropped paths and what must be opened. The ending is compared with its case, so
    // "x.PLX" is refused. Just the first path counts: a project in second place is ignored, as is
    // a second file after a project. An empty drop opens nothing.
    const std::pair<QStringList, QStringList> cases[] = {
        {{"/p/x.plx"}, {"/p/x.plx"}},   {{"/p/x.PLX"}, {}},
        {{"/p/x.plx.txt"}, {}},         {{"/p/a.plx", "/p/b.txt"}, {"/p/a.plx"}},
        {{"/p/b.txt", "/p/a.plx"}, {}}, {{}, {}},
    };
    for (const auto &[dropped, expected] : cases) {
        opened.clear();
        window().FormDropFiles(dropped);
        EXPECT_EQ(opened, expected) << dropped.join(',').toStdString();
    }

    // Through a real drop event.
    opened.clear();
    // The same rule reached through Qt's events. The file URL has to arrive as the plain local
    // path.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/p/dropped.plx"))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window(), &enter);
    // Qt delivers a real drop only where the entering drag was accepted, so the window must accept
    // it here.
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window(), &drop);
    EXPECT_EQ(opened, QStringList{"/p/dropped.plx"});
}

TEST_F(MainWindowTest, OpenAsksForTheFileAndHandsItOn)
{
    QStringList opened;
    window().setOpenProjectHandler([&opened](const QString &path) { opened << path; });
    // Answers are scripted by dialog name. Cancelling must not call the handler, not even with an
    // empty path.
    scriptedDialogs().cancelFile(QStringLiteral("Abrir"));
    item<QToolButton>("BAbrir")->click();
    EXPECT_TRUE(opened.isEmpty());
    scriptedDialogs().answerFile(QStringLiteral("/p/chosen.plx"), QStringLiteral("Abrir"));
    // The menu item uses the same dialog as the tool button, so the answer scripted for "Abrir"
    // serves it too.
    choose("Abrir1");
    EXPECT_EQ(opened, QStringList{"/p/chosen.plx"});
}

TEST_F(MainWindowTest, ARecentProjectReplacesUnsavedWorkOnlyAfterYes)
{
    const QString project = file("projects/ola.plx");
    // The project must exist before the window is built, and the settings line that lists it must
    // be written by then as well.
    ASSERT_TRUE(testsupport::writeFile(project, "PK"));
    m_settings[30] = QStringLiteral("TR1:") + project;
    writeSettings();
    QStringList opened;
    window().setOpenProjectHandler([&opened](const QString &path) { opened << path; });
    QAction *recent = nullptr;
    // The recent entry is found by its tag and not by its caption. It shows the file name alone,
    // while the handler receives the full path.
    for (QAction *action : item<QMenu>("Arquivo")->actions())
        if (shell::ActionTag(action) == 2)
            recent = action;
    ASSERT_TRUE(recent);
    EXPECT_EQ(recent->text(), QStringLiteral("ola.plx"));
    EXPECT_EQ(item<QMenu>("Arquivo")->actions().indexOf(recent), 15);

    choose("Sopa");
    scriptedDialogs().answerNo();
    recent->trigger();
    EXPECT_EQ(scriptedDialogs().texts(Ask::Confirm), QStringList{text("MPa9")});
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(editor());

    scriptedDialogs().answerYes();
    recent->trigger();
    // On Yes the open activity is closed and the path handed on. The handler here opens nothing,
    // so no editor follows and the current type stays empty.
    EXPECT_EQ(opened, QStringList{project});
    EXPECT_FALSE(editor());
    EXPECT_EQ(shell::CurrentActivityType, QString());
}

TEST_F(MainWindowTest, UtilityAndHelpItemsOpenTheirWindows)
{
    // The windows the three menu items open are made here and handed the main window. As locals
    // they go at the end of the test body, before TearDown destroys that window.
    shell::TpresentaW about(&window());
    shell::TConfigurarW configuration(&window());
    shell::TMoodleExtW moodle(&window());
    // Queues one answer for each of the three modal windows, which closes them again as if
    // cancelled.
    for (int i = 0; i < 3; ++i)
        scriptedDialogs().answerModal([](QDialog &) { return int(QDialog::Rejected); });
    choose("Acercade");
    choose("Configurar");
    choose("MenuItem3");
    EXPECT_EQ(scriptedDialogs().texts(Ask::Modal).size(), 3);
    item<QToolButton>("PanelAxuda")->click();
    choose("Veraxuda");
    // The help button and the help menu item both go to the browser. The page is the English one
    // because the settings choose "I".
    ASSERT_EQ(testsupport::recordingBrowser().opened().size(), 2);
    EXPECT_TRUE(testsupport::recordingBrowser().opened().first().toString().endsWith(
        QLatin1String("axuda_ing.htm")));
}

// ------------------------------------------------------------ languages

TEST_F(MainWindowTest, TheLanguageMenuListsThirteenLanguagesAndMirrorsTheCurrentOne)
{
    // The object names are compared in menu order, so an entry that is missing, added or out of
    // place fails the test.
    QStringList items;
    for (QAction *action : item<QMenu>("Idioma")->actions())
        items << action->objectName();
    QStringList expected;
    for (const char *name : shell::LanguageMenuOrder)
        expected << QString::fromLatin1(name);
    EXPECT_EQ(items, expected);
    // The tick comes from the settings file here. After the choice below it must move, leaving one
    // language ticked.
    EXPECT_TRUE(item<QAction>("English1")->isChecked());

    choose("Galego1");
    EXPECT_TRUE(item<QAction>("Galego1")->isChecked());
    EXPECT_FALSE(item<QAction>("English1")->isChecked());
    EXPECT_EQ(shell::CurrentLanguageLetter(), QStringLiteral("G"));
    EXPECT_EQ(item<QMenu>("Arquivo")->title(), QStringLiteral("&Arquivo"));
    EXPECT_EQ(item<QAction>("Sopa")->text(), QStringLiteral("Sopa de letras"));
    // The settings file keeps its own language.
    EXPECT_EQ(formkit::readLines(file("plexon.cfg"))->at(2), QStringLiteral("Idioma=I"));
}

// A teacher who switched the interface from the menu and saves the settings for
// another reason (the time zone) keeps the language she works in, now and at the
// next start.
TEST_F(MainWindowTest, SettingsTickTheInterfacesLanguageAndSavingKeepsItForTheNextStart)
{
    m_settings[2] = QStringLiteral("Idioma=G");
    writeSettings();
    // Builds the window from the Galician settings. The switch that follows changes the interface
    // but not the file, so the two now disagree.
    ASSERT_EQ(item<QMenu>("Arquivo")->title(), QStringLiteral("&Arquivo"));
    choose("English1");
    ASSERT_EQ(item<QMenu>("Arquivo")->title(), QStringLiteral("&File"));

    // Starts at a value that is no entry of the group, so the comparison fails if the dialog did
    // not open.
    int ticked = -1;
    // Runs while the dialog is open and works it as the teacher would. The ticked language is read
    // before anything is changed.
    scriptedDialogs().answerModal([&](QDialog &dialog) {
        ticked = dialog.findChild<formkit::RadioGroup *>(QStringLiteral("ConfiIdioma"))->itemIndex();
        auto *zone = dialog.findChild<QLineEdit *>(QStringLiteral("TimeZone"));
        // Selects the present zone so that the typed text replaces it instead of being added to
        // it.
        zone->selectAll();
        QTest::keyClicks(zone, QStringLiteral("Atlantic/Canary"));
        QTest::mouseClick(dialog.findChild<QAbstractButton *>(QStringLiteral("BConfigGravar")),
                          Qt::LeftButton);
        return dialog.result();
    });
    choose("Configurar");
    // The dialog lists the languages in its own order, so the expected index is looked up from the
    // letter.
    EXPECT_EQ(ticked, shell::FindLanguage(QStringLiteral("I"))->dialogIndex);
    const QStringList saved = formkit::readLines(file("plexon.cfg")).value_or(QStringList());
    ASSERT_GT(saved.size(), 35);
    EXPECT_EQ(saved[2], QStringLiteral("Idioma=I"));
    EXPECT_EQ(saved[35], QStringLiteral("Atlantic/Canary"));
    EXPECT_EQ(item<QMenu>("Arquivo")->title(), QStringLiteral("&File"));

    // Dropping the window and looking up an item builds a new one, which reads the saved file.
    // English here can come only from what the dialog wrote, because the file said Galician at
    // first.
    m_window.reset();
    EXPECT_EQ(item<QMenu>("Arquivo")->title(), QStringLiteral("&File"));
    EXPECT_TRUE(item<QAction>("English1")->isChecked());
}

} // namespace
