// The book's cover tab as a teacher works it in the main window: the boxes stay where the
// pointer found them while the note about an untitled cover comes and goes, and the pictures
// picked for the book show the names they were picked under after the project is reopened.

#include "formkit/widgets.h"
#include "formkit/working_paths.h"
#include "shell/language.h"
#include "support/dialog_commands.h"
#include "support/main_window_fixture.h"
#include "support/readability.h"
#include "support/typing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>

namespace {

class LibroCover : public testsupport::MainWindowFixture
{
protected:
    LibroCover()
        : MainWindowFixture(testsupport::ProgramFolderCopy::Contents::Interface)
    {}

    // A new book in English on a 1366x768 screen, its cover tab shown with covers on.
    formkit::Form *openCoverTab()
    {
        shell::ChooseLanguage(QStringLiteral("I"));
        m_window->resize(1366, 768);
        choose("Libro");
        formkit::Form *editor = m_window->currentEditor();
        EXPECT_TRUE(editor);
        if (!editor)
            return nullptr;
        auto *tabs = editor->find<QTabWidget>(QStringLiteral("PageControl1"));
        tabs->setCurrentWidget(editor->find<QWidget>(QStringLiteral("Tapas3")));
        testsupport::SettleLayouts();
        clickAt(editor->find<QCheckBox>(QStringLiteral("Portada")));
        testsupport::SettleLayouts();
        m_window->activateWindow();
        QApplication::setActiveWindow(m_window.get());
        return editor;
    }

    // Where a widget's middle is on the main window.
    QPoint middleOf(const QWidget *widget) const
    {
        return widget->mapTo(m_window.get(), widget->rect().center());
    }

    // A click at a place of the main window, received by what lies there.
    void clickAt(QPoint place)
    {
        QWidget *target = m_window->childAt(place);
        ASSERT_TRUE(target);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(m_window.get(), place));
    }
    // A button is clicked near its left end, where a check box's square is.
    void clickAt(QWidget *widget)
    {
        if (qobject_cast<QAbstractButton *>(widget))
            clickAt(widget->mapTo(m_window.get(),
                                  QPoint(std::min(8, widget->width() / 2), widget->height() / 2)));
        else
            clickAt(middleOf(widget));
    }
};

TEST_F(LibroCover, TheFooterStaysPutWhileTheTitleNoteComesAndGoes)
{
    formkit::Form *editor = openCoverTab();
    ASSERT_TRUE(editor);
    auto *title = editor->find<QLineEdit>(QStringLiteral("ImaTexto"));
    auto *footer = editor->find<QWidget>(QStringLiteral("GroupBox15"));
    auto *footerText = editor->find<QLineEdit>(QStringLiteral("PeTitulo"));
    auto *note = editor->findChild<QLabel *>(QStringLiteral("coverTitleNote"));
    ASSERT_TRUE(title && footer && footerText && note);
    ASSERT_TRUE(note->isVisible());
    const QRect footerPlace(footer->mapTo(m_window.get(), QPoint()), footer->size());
    const QPoint footerTextMiddle = middleOf(footerText);

    clickAt(title);
    ASSERT_EQ(QApplication::focusWidget(), title);
    testsupport::TypeIntoFocus(QStringLiteral("The sea"));
    testsupport::SettleLayouts();
    EXPECT_EQ(title->text(), QStringLiteral("The sea"));
    EXPECT_FALSE(note->isVisible());
    EXPECT_EQ(QRect(footer->mapTo(m_window.get(), QPoint()), footer->size()), footerPlace);

    // The click aimed at the footer's text before the title was typed lands in it.
    clickAt(footerTextMiddle);
    EXPECT_EQ(QApplication::focusWidget(), footerText);
    testsupport::TypeIntoFocus(QStringLiteral("Year 3"));
    EXPECT_EQ(footerText->text(), QStringLiteral("Year 3"));

    // The title rubbed out again brings the note back in its own room.
    clickAt(title);
    for (int i = 0; i < 7; ++i)
        QTest::keyClick(title, Qt::Key_Backspace);
    testsupport::SettleLayouts();
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(QRect(footer->mapTo(m_window.get(), QPoint()), footer->size()), footerPlace);
}

// The boxes "Cover" shows are hidden from the editor-wide checks, which read an editor as it
// opens: here they are read once shown, in English.
TEST_F(LibroCover, TheBoxesACoverShowsAreCaptionedInTheLanguage)
{
    formkit::Form *editor = openCoverTab();
    ASSERT_TRUE(editor);
    QWidget *tab = editor->find<QWidget>(QStringLiteral("Tapas3"));
    ASSERT_TRUE(editor->find<QWidget>(QStringLiteral("GroupBox14"))->isVisible());
    EXPECT_EQ(testsupport::CaptionFaults(tab, editor), QStringList());
    EXPECT_EQ(testsupport::LayoutFaults(tab), QStringList());

    // The language changed with the book open: its numbered tabs follow.
    shell::ChooseLanguage(QStringLiteral("G"));
    auto *tabs = editor->find<QTabWidget>(QStringLiteral("PageControl1"));
    EXPECT_EQ(tabs->tabText(tabs->indexOf(tab)),
              QStringLiteral("3.- ") + shell::UiText(QStringLiteral("Portada")));
    EXPECT_EQ(testsupport::CaptionFaults(editor, editor), QStringList());
}

// The project keeps a cover picture as "IP_" + its name and a page's first picture as
// "Ima1_" + its name; the teacher picked "scene.png" and "sea.png", and sees those.
TEST_F(LibroCover, PicturesShowTheNamesTheyWerePickedUnderAfterReopening)
{
    formkit::Form *editor = openCoverTab();
    ASSERT_TRUE(editor);
    const QString scene = outside(QStringLiteral("scene.png"));
    const QString sea = outside(QStringLiteral("sea.png"));
    ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(scene));
    ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(sea));
    {
        testsupport::DialogScript script;
        script->answerFile(scene, QStringLiteral("AbreVarios"));
        clickAt(editor->find<QAbstractButton>(QStringLiteral("SpeedButton12")));
    }
    auto *pages = editor->find<formkit::StringGrid>(QStringLiteral("TablaArquivos"));
    const auto fillPageOne = [&](QDialog &dialog) {
        dialog.findChild<QCheckBox *>(QStringLiteral("PaxinaB"))->setChecked(false);
        testsupport::DialogScript picking;
        picking->answerFile(sea, QStringLiteral("AbreJpgPng"));
        dialog.findChild<QAbstractButton *>(QStringLiteral("Alter1Escolle"))->click();
        dialog.findChild<QAbstractButton *>(QStringLiteral("PalabraAceptar"))->click();
        return int(QDialog::Accepted);
    };
    {
        testsupport::DialogScript script;
        script->answerModal(fillPageOne);
        testsupport::DoubleClickCell(*pages, 0, 0);
    }
    const auto shown = [](formkit::Form &form, const char *field) {
        return formkit::ShownPath(form.find<QLineEdit>(QString::fromLatin1(field))->text());
    };
    EXPECT_EQ(shown(*editor, "ImaPortada"), QStringLiteral("scene.png"));

    // Saved and reopened twice: the second save archives the reopened files.
    for (const char *name : {"first.plx", "second.plx"}) {
        SCOPED_TRACE(name);
        const QString project = outside(QString::fromLatin1(name));
        {
            testsupport::DialogScript script;
            script->answerFile(project, QStringLiteral("Gravar"));
            choose("Gardarcomo");
        }
        formkit::Form *reopened = reopenAfter("Sopa", project);
        ASSERT_TRUE(reopened);
        EXPECT_TRUE(reopened->find<QLineEdit>(QStringLiteral("ImaPortada"))
                        ->text()
                        .endsWith(QStringLiteral("IP_scene.png")));
        EXPECT_EQ(shown(*reopened, "ImaPortada"), QStringLiteral("scene.png"));
        QString pagePicture;
        testsupport::DialogScript script;
        script->answerModal([&](QDialog &dialog) {
            pagePicture =
                formkit::ShownPath(dialog.findChild<QLineEdit *>(QStringLiteral("Ima1"))->text());
            return int(QDialog::Rejected);
        });
        testsupport::DoubleClickCell(
            *reopened->find<formkit::StringGrid>(QStringLiteral("TablaArquivos")), 0, 0);
        EXPECT_EQ(pagePicture, QStringLiteral("sea.png"));
    }
}

} // namespace
