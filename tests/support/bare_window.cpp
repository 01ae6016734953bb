// The reference for timing the program's start-up: a bare Qt window, shown
// maximized with a title, that ends as the program does when started with
// PLEXON_EXIT_WHEN_SHOWN (once exposed, painted and idle).
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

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
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            }
        }
        return false;
    }

private:
    bool m_shown = false;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    application.installEventFilter(new QuitWhenShown(&application));
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare window"));
    window.resize(1020, 690);
    window.showMaximized();
    return QApplication::exec();
}
