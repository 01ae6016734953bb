#include "startup.h"

#include "globals.h"
#include "media.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QIconEngine>
#include <QImageReader>
#include <QPixmap>
#include <QProxyStyle>
#include <QTimer>
#include <QWindow>
#include <functional>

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
    return QPixmap::fromImage(ReadPictureOfFormat(path, "png"));
}

// An icon made the first time it is drawn or measured: the menu bar's
// overflow button is made with every menu bar, and hardly ever shown.
class IconOnFirstUse : public QIconEngine
{
public:
    explicit IconOnFirstUse(std::function<QIcon()> make)
        : m_make(std::move(make))
    {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QIconEngine *clone() const override { return new IconOnFirstUse(*this); }

private:
    const QIcon &icon()
    {
        if (m_make) {
            m_icon = m_make();
            m_make = {};
        }
        return m_icon;
    }

    std::function<QIcon()> m_make;
    QIcon m_icon;
};

class StartupStyle : public QProxyStyle
{
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option,
                       const QWidget *widget) const override
    {
        if (icon != SP_ToolBarHorizontalExtensionButton)
            return QProxyStyle::standardIcon(icon, option, widget);
        const bool rightToLeft = (widget ? widget->layoutDirection()
                                         : QGuiApplication::layoutDirection()) == Qt::RightToLeft;
        return QIcon(new IconOnFirstUse([rightToLeft] {
            // The platform style's own pictures, at its three sizes.
            const QString stem = QStringLiteral(":/qt-project.org/styles/commonstyle/images/") +
                                 (rightToLeft ? QStringLiteral("toolbar-ext-h-rtl-")
                                              : QStringLiteral("toolbar-ext-h-"));
            QIcon arrow;
            for (int size : {8, 16, 32}) {
                const QPixmap picture =
                    pngPixmap(stem + QString::number(size) + QStringLiteral(".png"));
                if (!picture.isNull())
                    arrow.addPixmap(picture);
            }
            return arrow; // Qt's own resources: never missing
        }));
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
