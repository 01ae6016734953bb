#include "startup.h"

#include "about_window.h"
#include "config_dialog.h"
#include "globals.h"
#include "main_window.h"
#include "moodle_export.h"
#include "single_instance.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>
#include <memory>

namespace shell {

QString DetermineProgramFolder()
{
    QString folder = qEnvironmentVariable("PLEXON_PROGRAM_FOLDER");
    if (folder.isEmpty())
        folder = QFileInfo(QCoreApplication::applicationFilePath()).canonicalPath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

void InitConstants()
{
    if (ProgramFolder.isEmpty())
        ProgramFolder = DetermineProgramFolder();
}

int RunProgram(int argc, char **argv)
{
    // Before anything else: a second start ends here and touches nothing.
    SingleInstance instance;
    if (!instance.tryAcquire())
        return 0;

    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Plexon"));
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

    // The forms that live for the whole run, in this order.
    auto mainWindow = std::make_unique<TPrincipalW>();
    auto about = std::make_unique<TpresentaW>(mainWindow.get());
    auto configuration = std::make_unique<TConfigurarW>(mainWindow.get());
    auto moodle = std::make_unique<TMoodleExtW>(mainWindow.get());
    if (smokeEnded)
        return smokePassed ? 0 : 1;
    mainWindow->showMaximized();
    const int result = QApplication::exec();
    if (smoke)
        return smokePassed ? 0 : 1;
    return result;
}

} // namespace shell
