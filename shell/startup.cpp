#include "startup.h"

#include "globals.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QProxyStyle>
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

// A PNG of the program's resources, read without asking the image plugins.
QPixmap pngPixmap(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

class StartupStyle : public QProxyStyle
{
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option,
                       const QWidget *widget) const override
    {
        if (icon != SP_ToolBarHorizontalExtensionButton)
            return QProxyStyle::standardIcon(icon, option, widget);
        // The platform style's own pictures, at its three sizes.
        const bool rightToLeft = (widget ? widget->layoutDirection()
                                         : QGuiApplication::layoutDirection()) == Qt::RightToLeft;
        const QString stem =
            QStringLiteral(":/qt-project.org/styles/commonstyle/images/") +
            (rightToLeft ? QStringLiteral("toolbar-ext-h-rtl-") : QStringLiteral("toolbar-ext-h-"));
        QIcon arrow;
        for (int size : {8, 16, 32}) {
            const QPixmap picture =
                pngPixmap(stem + QString::number(size) + QStringLiteral(".png"));
            if (!picture.isNull())
                arrow.addPixmap(picture);
        }
        return arrow.isNull() ? QProxyStyle::standardIcon(icon, option, widget) : arrow;
    }
};

} // namespace

void InstallStartupStyle()
{
    // Without a base style the proxy takes the one the platform would give.
    QApplication::setStyle(new StartupStyle);
}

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
