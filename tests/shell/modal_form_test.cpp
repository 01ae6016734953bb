// Forms shown as modal windows of their own: a borderless one draws a frame
// that sets it apart from the page behind it, and a run that ends without
// the form's own buttons lets the form undo what it must.

#include "formkit/widgets.h"
#include "shell/modal_form.h"
#include "support/doubles.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <gtest/gtest.h>

namespace {

using testsupport::scriptedDialogs;

class SmallForm : public shell::ModalForm
{
public:
    explicit SmallForm(bool borderless)
        : ModalForm(QStringLiteral("SmallW"), nullptr)
    {
        setFixedSize(200, 120);
        setAutoFillBackground(true);
        QPalette white = palette();
        white.setColor(QPalette::Window, Qt::white);
        setPalette(white);
        if (borderless)
            window()->setWindowFlags(window()->windowFlags() | Qt::FramelessWindowHint);
        window()->setFixedSize(200, 120);
    }

    void closeRequested() override
    {
        ++closeRequests;
        ModalForm::closeRequested();
    }

    int closeRequests = 0;
};

TEST(ModalForm, ABorderlessWindowDrawsAFrameThatStandsOutFromAWhitePage)
{
    const struct
    {
        bool borderless;
        QSize windowSize;
        QPoint formPlace;
    } cases[] = {
        {true, {204, 124}, {2, 2}},
        // The window manager frames the other windows.
        {false, {200, 120}, {0, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.borderless);
        testsupport::AllowModalWindows showing;
        SmallForm form(c.borderless);
        form.window()->show();
        QApplication::processEvents();
        EXPECT_EQ(form.window()->size(), c.windowSize);
        EXPECT_EQ(form.geometry(), QRect(c.formPlace, QSize(200, 120)));
        const QImage drawn = form.window()->grab().toImage();
        const QColor corner = drawn.pixelColor(0, 0);
        const QColor edge = drawn.pixelColor(drawn.width() - 1, drawn.height() / 2);
        if (c.borderless) {
            EXPECT_GE(formkit::ContrastRatio(corner, Qt::white), 3.0);
            EXPECT_GE(formkit::ContrastRatio(edge, Qt::white), 3.0);
        } else {
            EXPECT_EQ(corner, QColor(Qt::white));
        }
        EXPECT_EQ(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2), QColor(Qt::white));
        form.window()->hide();
    }
}

TEST(ModalForm, ARunEndedWithoutTheFormsButtonsIsACloseRequest)
{
    const struct
    {
        const char *how;
        bool byTheFormsButton;
        int closeRequests;
    } cases[] = {
        {"the form's own button", true, 0},
        {"Escape, the window manager or a script", false, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        SmallForm form(true);
        scriptedDialogs().answerModal([&](QDialog &window) {
            window.show();
            if (c.byTheFormsButton)
                form.closeForm(QDialog::Accepted);
            return int(c.byTheFormsButton ? QDialog::Accepted : QDialog::Rejected);
        });
        form.runModal();
        EXPECT_EQ(form.closeRequests, c.closeRequests);
        ASSERT_TRUE(form.closeResult());
        // Nothing stays up, and nothing stays modal, once the run is over.
        EXPECT_FALSE(form.window()->isVisible());
        EXPECT_EQ(form.window()->windowModality(), Qt::NonModal);
    }
}

} // namespace
