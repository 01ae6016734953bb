#include "doubles.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMetaObject>
#include <gtest/gtest.h>

namespace {

// Every test starts with fresh doubles: an empty dialog script, a fixed clock
// and recorders, whatever the previous test left behind.
class FreshDoubles : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo &) override { testsupport::installFreshDoubles(); }
};

// A modal window shown by code under test would wait for a person that never
// comes: fail the test and close the window instead of hanging.
class ModalWindowGuard : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && !testsupport::modalWindowsAllowed()) {
            auto *dialog = qobject_cast<QDialog *>(watched);
            if (dialog && dialog->windowModality() == Qt::ApplicationModal) {
                ADD_FAILURE() << "A modal window was shown outside the dialog service: "
                              << dialog->metaObject()->className() << " \""
                              << dialog->windowTitle().toStdString() << "\"";
                QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
            }
        }
        return false;
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ModalWindowGuard guard;
    app.installEventFilter(&guard);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshDoubles);
    testsupport::installFreshDoubles();
    return RUN_ALL_TESTS();
}
