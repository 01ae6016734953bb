// Forms shown as modal windows of their own: a borderless one draws a frame
// that sets it apart from the page behind it, and a run that ends without
// the form's own buttons lets the form undo what it must.

#include "formkit/widgets.h"
#include "shell/modal_form.h"
#include "support/doubles.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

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

// An item dialog that steps through its items: after ▲ or ▼, once the
// form's own handler has shown the other item, the cursor stands in the
// first field with its text selected, so the teacher types the item anew
// rather than into the field the last one ended in.
TEST(ModalForm, AStepToAnotherItemStartsAtTheFirstField)
{
    shell::ModalForm form(QStringLiteral("ItemW"), nullptr);
    auto *layout = new QVBoxLayout(&form);
    auto *shown = form.add<QLineEdit>(QStringLiteral("Shown"), &form);
    shown->setReadOnly(true);
    auto *word = form.add<QLineEdit>(QStringLiteral("Word"), &form);
    auto *note = form.add<QLineEdit>(QStringLiteral("Note"), &form);
    for (QWidget *field : {static_cast<QWidget *>(shown), static_cast<QWidget *>(word),
                           static_cast<QWidget *>(note)})
        layout->addWidget(field);
    const shell::ModalForm::FootButtons foot =
        form.addFootButtons(&form, shell::ModalForm::Stepping::UpDown);
    layout->addLayout(foot.row);
    int item = 1;
    for (QAbstractButton *step : {foot.previous, foot.next})
        QObject::connect(step, &QAbstractButton::clicked, &form, [&, step] {
            item += step == foot.next ? 1 : -1;
            word->setText(QStringLiteral("item %1").arg(item));
            note->setFocus(); // what a handler may leave behind
        });
    scriptedDialogs().answerModal([&](QDialog &window) {
        window.setWindowModality(Qt::NonModal);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        for (QAbstractButton *step : {foot.next, foot.previous}) {
            note->setFocus(Qt::MouseFocusReason);
            QTest::mouseClick(step, Qt::LeftButton);
            EXPECT_EQ(window.focusWidget(), word);
            EXPECT_EQ(word->selectedText(), word->text());
        }
        return int(QDialog::Accepted);
    });
    form.runModal();
    EXPECT_EQ(item, 1);
}

// The banner's name is drawn whole, a margin of the banner's colour above and below it, in a
// dialog's 20-pixel strip as in the about window's tall one.
TEST(ModalForm, TheBannersNameIsNeverCutByItsEdges)
{
    // The height of a banner, and the fewest rows its name fills to be read.
    for (const auto &[height, legible] : {std::pair{20, 8}, std::pair{110, 15}}) {
        const QImage banner = shell::BannerPicture(600, height);
        const auto whiteIn = [&banner](int row) {
            for (int x = 0; x < banner.width(); ++x)
                if (qGray(banner.pixel(x, row)) > 200)
                    return true;
            return false;
        };
        int rows = 0;
        for (int y = 0; y < height; ++y)
            rows += whiteIn(y);
        EXPECT_FALSE(whiteIn(0)) << height;
        EXPECT_FALSE(whiteIn(height - 1)) << height;
        EXPECT_GE(rows, legible) << height;
    }
}

// Return accepts a form as its ✔ does, after the first keys replaced a
// field's text; not where the field takes Return itself (a box of lines),
// and on a button of the form that has the focus it presses that one.
TEST(ModalForm, ReturnAcceptsTheFormAsItsAcceptButtonDoes)
{
    shell::ModalForm form(QStringLiteral("ItemW"), nullptr);
    auto *layout = new QVBoxLayout(&form);
    auto *word = form.add<QLineEdit>(QStringLiteral("Word"), &form);
    auto *note = form.add<QPlainTextEdit>(QStringLiteral("Note"), &form);
    layout->addWidget(word);
    layout->addWidget(note);
    const shell::ModalForm::FootButtons foot = form.addFootButtons(&form);
    layout->addLayout(foot.row);
    QStringList pressed;
    QObject::connect(foot.accept, &QAbstractButton::clicked, &form, [&] {
        pressed << QStringLiteral("accept");
        form.closeForm(QDialog::Accepted);
    });
    QObject::connect(foot.cancel, &QAbstractButton::clicked, &form, [&] {
        pressed << QStringLiteral("cancel");
        form.closeForm(QDialog::Rejected);
    });
    // Keys typed into the dialog once it is up; what the word field then holds.
    const auto run = [&](const std::function<void(QDialog &)> &keys) {
        word->setText(QStringLiteral("0"));
        note->clear();
        // Focused while the form was filled, before it shows.
        word->setFocus();
        scriptedDialogs().answerModal([&](QDialog &window) {
            window.setWindowModality(Qt::NonModal);
            window.show();
            window.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
            keys(window);
            const int result = window.result();
            window.hide();
            return result;
        });
        form.runModal();
        return word->text();
    };
    const auto focused = [](QDialog &window) { return window.focusWidget(); };

    EXPECT_EQ(run([&](QDialog &window) {
                  QTest::keyClicks(focused(window), QStringLiteral("34"));
                  QTest::keyClick(focused(window), Qt::Key_Return);
              }),
              QStringLiteral("34"));
    EXPECT_EQ(form.closeResult(), QDialog::Accepted);
    // A new line in the box of lines; Return out of it only from the word.
    run([&](QDialog &window) {
        note->setFocus();
        QTest::keyClicks(note, QStringLiteral("a"));
        QTest::keyClick(note, Qt::Key_Return);
        QTest::keyClicks(note, QStringLiteral("b"));
        EXPECT_TRUE(window.isVisible());
        foot.accept->click();
    });
    EXPECT_EQ(note->toPlainText(), QStringLiteral("a\nb"));
    // On ✖, Return presses ✖.
    run([&](QDialog &) {
        foot.cancel->setFocus();
        QTest::keyClick(foot.cancel, Qt::Key_Return);
    });
    EXPECT_EQ(form.closeResult(), QDialog::Rejected);
    EXPECT_EQ(pressed, (QStringList{"accept", "accept", "cancel"}));
}

} // namespace
