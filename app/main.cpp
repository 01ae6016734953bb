#include "project/project_opener.h"
#include "shell/globals.h"
#include "shell/main_window.h"
#include "shell/single_instance.h"
#include "shell/startup.h"

#include <QApplication>
#include <QTimer>
#include <memory>
#include <utility>

namespace {

using namespace shell;

// Takes the single-instance lock before anything else (a second start asks the
// running one to bring its window to the front, returns 0 at once and touches
// nothing), creates the main window, shows it and runs the event loop until it
// closes. With the environment variable
// PLEXON_SMOKE_EXIT_MS set to a number of milliseconds, the program closes its
// main window that long after start and returns 0 only when the window was
// shown with its caption and without start-up errors. With
// PLEXON_EXIT_WHEN_SHOWN set, it returns as soon as the main window has been
// painted and no event waits (start-up is timed this way).
int RunProgram(int argc, char **argv)
{
    // Before anything else: a second start ends here and touches nothing but
    // the running one's window, which it brings to the front.
    SingleInstance instance;
    if (!instance.tryAcquire()) {
        const QCoreApplication application(argc, argv);
        if (!instance.askHolderToShowItsWindow())
            qWarning("Plexon is already running (%s) and did not answer.",
                     qPrintable(instance.lockFilePath()));
        return 0;
    }

    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Plexon"));
    InstallStartupStyle();
    ProgramFolder = DetermineProgramFolder();

    // The smoke check: close after a while and tell whether the window showed.
    bool smoke = false;
    const int smokeDelay = qEnvironmentVariable("PLEXON_SMOKE_EXIT_MS").toInt(&smoke);
    bool smokePassed = false;
    bool smokeEnded = false;
    if (smoke) {
        QTimer::singleShot(smokeDelay, &application, [&] {
            smokeEnded = true;
            smokePassed = PrincipalW && PrincipalW->isVisible() &&
                          PrincipalW->windowTitle() == QLatin1String(".:: Plexon ::.") &&
                          PrincipalW->startupErrors().isEmpty();
            if (PrincipalW)
                PrincipalW->close();
            QCoreApplication::exit(0);
        });
    }

    // Only the main window is made at start: the about, settings and Moodle
    // windows are made when first opened (TPrincipalW::shellWindow).
    auto mainWindow = std::make_unique<TPrincipalW>();
    if (smokeEnded)
        return smokePassed ? 0 : 1;
    if (qEnvironmentVariableIsSet("PLEXON_EXIT_WHEN_SHOWN"))
        QuitOnceShown();
    mainWindow->showMaximized();
    // Requests of later starts wait for the event loop, and so for the window.
    instance.listenForLaterStarts(*mainWindow);
    const int result = QApplication::exec();
    if (smoke)
        return smokePassed ? 0 : 1;
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    // Project saving and opening behind the main window's commands.
    project::InstallProjectFile();
    const int result = RunProgram(argc, argv);
    // The interface texts (two lists of some 1,600 lines) are left to the
    // system as the process ends: freed string by string they cost as much as
    // a sixtieth of start-up, and nothing runs after this.
    static const auto *texts = new std::pair(std::move(UiKeys), std::move(UiTexts));
    Q_UNUSED(texts);
    return result;
}
