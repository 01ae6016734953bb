#include "startup.h"

#include "globals.h"
#include "main_window.h"
#include "single_instance.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>
#include <QWindow>
#include <memory>

namespace shell {

namespace {

// Ends the event loop once the first window has been exposed, painted and no
// event waits: how start-up is timed.
class QuitWhenShown : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && !m_shown) {
            auto *window = qobject_cast<QWindow *>(watched);
            if (window && window->isExposed()) {
                m_shown = true;
                // Posted now, it runs after this exposure has been painted.
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            }
        }
        return false;
    }

private:
    bool m_shown = false;
};

void QuitOnceShown()
{
    qApp->installEventFilter(new QuitWhenShown(qApp));
}

} // namespace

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

    // Only the main window is made at start: the about, settings and Moodle
    // windows are made when first opened (TPrincipalW::shellWindow).
    auto mainWindow = std::make_unique<TPrincipalW>();
    if (smokeEnded)
        return smokePassed ? 0 : 1;
    if (qEnvironmentVariableIsSet("PLEXON_EXIT_WHEN_SHOWN"))
        QuitOnceShown();
    mainWindow->showMaximized();
    const int result = QApplication::exec();
    if (smoke)
        return smokePassed ? 0 : 1;
    return result;
}

} // namespace shell
