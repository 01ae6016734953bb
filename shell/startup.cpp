#include "startup.h"

#include "globals.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <QWindow>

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

} // namespace

void QuitOnceShown()
{
    qApp->installEventFilter(new QuitWhenShown(qApp));
}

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

} // namespace shell
