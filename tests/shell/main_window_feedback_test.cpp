// What the main window tells the teacher, in the installation's own language
// files: its title names the project, the status bar and the defaults follow
// a change of language at once, the file dialogs speak that language, a save
// says it went through, and a preview or publication never ends in silence.

#include "shell/activity_types.h"
#include "shell/file_dialogs.h"
#include "shell/media.h"
#include "formkit/widgets.h"
#include "support/main_window_fixture.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QToolButton>

namespace {

using testsupport::Ask;
using testsupport::scriptedDialogs;

QString ui(const char *key)
{
    return shell::UiText(QString::fromLatin1(key));
}

class MainWindowFeedback : public testsupport::MainWindowFixture
{
protected:
    QString title() const { return m_window->windowTitle(); }
    QString status(int panel) const { return m_window->statusText(panel); }

    void click(const char *name)
    {
        if (auto *button = m_window->find<QToolButton>(QString::fromLatin1(name)))
            button->click();
        else
            choose(name);
    }

    // A new activity of the type behind the menu item, left unsaved.
    void start(const char *menuItem)
    {
        shell::ProjectSaved = 1;
        choose(menuItem);
    }
};

TEST_F(MainWindowFeedback, TheTitleNamesTheProjectOrTheNewActivity)
{
    const QString product = QStringLiteral(".:: Plexon ::.");
    EXPECT_EQ(title(), product);

    start("Sopa");
    // "Sopa de letras (Actividade sen gardar) - .:: Plexon ::."
    EXPECT_EQ(title(), ui("Sopa") + " (" + ui("SG") + ") - " + product);

    saveAs(outside(QStringLiteral("Mi sopa.plx")));
    EXPECT_EQ(title(), QStringLiteral("Mi_sopa.plx - ") + product);

    choose("Pechar");
    EXPECT_EQ(title(), product);

    // A project opened from a file is named by it, not as a new activity.
    reopenAfter("Aforcado", outside(QStringLiteral("Mi_sopa.plx")));
    EXPECT_EQ(title(), QStringLiteral("Mi_sopa.plx - ") + product);
}

TEST_F(MainWindowFeedback, StatusTitleAndStartTextFollowALanguageSwitchAtOnce)
{
    start("Album");
    auto *startText =
        m_window->currentEditor()->find<QLineEdit>(QStringLiteral("EtiquetaComenzar"));
    ASSERT_TRUE(startText);
    EXPECT_EQ(startText->text(), ui("Comenzar"));
    for (const char *letter : {"R", "I", "G"}) {
        SCOPED_TRACE(letter);
        shell::ChooseLanguage(QString::fromLatin1(letter));
        EXPECT_EQ(status(0), "* " + ui("SG"));
        EXPECT_TRUE(title().startsWith(ui("Album") + " (" + ui("SG") + ")"))
            << title().toStdString();
        // The default of the start button is the interface text of the moment.
        EXPECT_EQ(startText->text(), ui("Comenzar"));
    }
    // A language switch is no change of the author's.
    EXPECT_EQ(shell::ProjectSaved, 0);
    shell::ProjectSaved = 1;
    shell::ChooseLanguage(QStringLiteral("R"));
    EXPECT_EQ(shell::ProjectSaved, 1);

    // What the author typed stays, whatever the language.
    startText->setText(QStringLiteral("Xogar"));
    shell::ChooseLanguage(QStringLiteral("I"));
    EXPECT_EQ(startText->text(), QStringLiteral("Xogar"));

    // Once saved, panel 0 holds the project's path in every language.
    saveAs(outside(QStringLiteral("album.plx")));
    shell::ChooseLanguage(QStringLiteral("G"));
    EXPECT_EQ(status(0), outside(QStringLiteral("album.plx")));
}

TEST_F(MainWindowFeedback, ASaveSaysItWentThroughAndACancelledOneSaysNothing)
{
    start("Sopa");
    {
        testsupport::DialogScript script;
        script->cancelFile(QStringLiteral("Gravar"));
        choose("Gardar");
    }
    EXPECT_EQ(status(1), QString());

    saveAs(outside(QStringLiteral("sopa.plx")));
    // The fixed clock stands at 10:30.
    EXPECT_EQ(status(1), ui("ProxGardado") + QStringLiteral(" 10:30"));
    EXPECT_EQ(status(0), outside(QStringLiteral("sopa.plx")));

    // A new activity has saved nothing yet.
    start("Aforcado");
    EXPECT_EQ(status(1), QString());
}

TEST_F(MainWindowFeedback, GeneratingATypeWithoutPagesSaysSoOnEveryCommand)
{
    // An activity type whose pages are not built yet, whichever that is now.
    const shell::TypeDescriptor *pending = nullptr;
    for (const shell::TypeDescriptor &type : shell::ActivityTypes())
        if (type.family == shell::TypeFamily::Activity &&
            type.package == shell::PackageCommands::Both && !shell::OperationsOf(type).generatePages) {
            pending = &type;
            break;
        }
    if (!pending)
        GTEST_SKIP() << "every activity type publishes its pages";
    start(pending->menuItem);
    for (const char *command : {"BVer", "BPublicar", "VeAct", "PubAct", "buScorm", "MenuScorm",
                                "buMoodle", "MenuMoodle"}) {
        SCOPED_TRACE(command);
        scriptedDialogs().clearAsked();
        click(command);
        EXPECT_EQ(scriptedDialogs().texts(Ask::Information), QStringList{ui("SenPaxinas")});
    }
}

// What acts on the open activity is off while none is open, so that no
// command is clicked in vain; it comes on with an activity and goes off with it.
TEST_F(MainWindowFeedback, CommandsOnTheActivityAreOffWhileNoneIsOpen)
{
    const char *const onTheActivity[] = {"Gardar", "Gardarcomo", "Pechar",    "VeAct", "PubAct",
                                         "BGardar", "BGardarComo", "BPublicar", "BVer"};
    auto enabled = [this](const char *name) {
        if (auto *button = m_window->find<QToolButton>(QString::fromLatin1(name)))
            return button->isEnabled();
        return m_window->find<QAction>(QString::fromLatin1(name))->isEnabled();
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        for (const char *name : onTheActivity)
            EXPECT_FALSE(enabled(name)) << name;
        EXPECT_TRUE(enabled("BAbrir"));
        EXPECT_TRUE(enabled("Abrir1"));
        start("Sopa");
        for (const char *name : onTheActivity)
            EXPECT_TRUE(enabled(name)) << name;
        shell::ProjectSaved = 1;
        choose("Pechar");
    }
}

// A folder publication says in the status bar where the page is; a browser
// that will not show it is named with the page, so the teacher can open it.
TEST_F(MainWindowFeedback, AFolderPublicationSaysWhereThePageIs)
{
    start("Sopa");
    formkit::Form &sopa = *m_window->currentEditor();
    auto *words = sopa.find<formkit::StringGrid>(QStringLiteral("PanelPuntos"));
    const char *const sample[] = {"CASA", "LUA", "MAR"};
    for (int row = 1; row <= 3; ++row)
        words->setCell(0, row, QString::fromLatin1(sample[row - 1]));
    const QString web = outside(QStringLiteral("web/"));
    ASSERT_TRUE(QDir().mkpath(web));
    sopa.find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(web);
    sopa.find<QLineEdit>(QStringLiteral("Iniciais"))->setText(QStringLiteral("animais"));
    const QString page = web + QStringLiteral("animais/animais.htm");
    for (const bool browserFails : {false, true}) {
        SCOPED_TRACE(browserFails);
        testsupport::recordingBrowser().setFailing(browserFails);
        scriptedDialogs().clearAsked();
        if (QFileInfo::exists(web + QStringLiteral("animais")))
            scriptedDialogs().answerConfirm(true); // "Reemplazar"
        click("BPublicar");
        EXPECT_TRUE(QFileInfo(page).isFile());
        EXPECT_EQ(status(1), ui("MCreado01") + QLatin1Char(' ') + page);
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error),
                  browserFails ? QStringList{ui("NavegadorErro") + QLatin1Char('\n') + page}
                               : QStringList{});
    }
    testsupport::recordingBrowser().setFailing(false);
}

TEST_F(MainWindowFeedback, APreviewWhoseBrowserFailsNamesThePage)
{
    const QString page = outside(QStringLiteral("inSopa/inSopa.htm"));
    shell::TypeOperations operations;
    operations.generatePages = [&page](formkit::Form &, shell::PublishMode, bool) {
        shell::OpenInBrowser(page);
    };
    shell::SetTypeOperations(QStringLiteral("SOPA"), operations);
    start("Sopa");
    const struct
    {
        bool browserFails;
        QStringList errors;
    } cases[] = {
        {false, {}},
        {true, {ui("NavegadorErro") + QLatin1Char('\n') + page}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.browserFails);
        testsupport::recordingBrowser().setFailing(c.browserFails);
        scriptedDialogs().clearAsked();
        click("BVer");
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), c.errors);
    }
}

TEST_F(MainWindowFeedback, FileDialogsSpeakTheInterfaceLanguage)
{
    const struct
    {
        const char *letter;
        const char *dialog;
        const char *key; // of the description the filter must show first
        const char *patterns;
    } cases[] = {
        {"G", "Gravar", "FiltroPlexon", "(*.plx)"},
        {"R", "Gravar", "FiltroPlexon", "(*.plx)"},
        {"I", "Abrir", "FiltroPlexon", "(*.plx)"},
        {"R", "AbreVariosAudio", "FiltroAudio", "(*.mp3 *.MP3 *.ogg *.OGG)"},
        {"G", "AbreJPG", "FiltroJPEG", "(*.jpg *.jpeg)"},
        {"R", "GardaZIP", "FiltroZip", "(*.zip)"},
        {"G", "AbreOggVideo", "FiltroVideo", "(*.ogg *.OGG *.ogv *.OGV)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dialog);
        shell::ChooseLanguage(QString::fromLatin1(c.letter));
        scriptedDialogs().cancelFile(QString::fromLatin1(c.dialog));
        shell::RunMainFileDialog(QString::fromLatin1(c.dialog));
        const QString filter = scriptedDialogs().fileDialogs().last().filter;
        EXPECT_EQ(filter.section(QStringLiteral(";;"), 0, 0),
                  ui(c.key) + QLatin1Char(' ') + QLatin1String(c.patterns));
    }
    // "Every file" too, in the entry chosen first.
    shell::ChooseLanguage(QStringLiteral("G"));
    scriptedDialogs().cancelFile(QStringLiteral("AbreDeTodo"));
    shell::RunMainFileDialog(QStringLiteral("AbreDeTodo"));
    const formkit::FileDialog &any = scriptedDialogs().fileDialogs().last();
    EXPECT_EQ(any.filter.split(QStringLiteral(";;")).value(any.filterIndex),
              ui("FiltroTodos") + QStringLiteral(" (*)"));
}

} // namespace
