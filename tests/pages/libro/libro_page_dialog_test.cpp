// The book's page dialog as a teacher fills a page, on a small screen in the
// languages with the widest texts: with the page no longer blank, every tab
// of its media (pictures, sounds, video, links) lies wholly inside the
// dialog, nothing in it is cut or drawn over, and the dialog fits the screen.

#include "formkit/widgets.h"
#include "shell/language.h"
#include "support/dialog_commands.h"
#include "support/main_window_fixture.h"
#include "support/readability.h"
#include "support/typing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

namespace {

class LibroPageDialogOnScreen : public testsupport::MainWindowFixture
{
protected:
    LibroPageDialogOnScreen() : MainWindowFixture(testsupport::ProgramFolderCopy::Contents::Interface)
    {
    }
};

TEST_F(LibroPageDialogOnScreen, APageWithContentShowsEveryTabInsideTheDialog)
{
    const QSize screen(1280, 800);
    const shell::TypeDescriptor &type = *shell::FindActivityType(QStringLiteral("MLIBRO"));
    for (const char *letter : {"I", "G", "R"}) {
        shell::ChooseLanguage(QString::fromLatin1(letter));
        m_window->resize(screen);
        shell::ProjectSaved = 1;
        choose(type.menuItem);
        formkit::Form *editor = m_window->currentEditor();
        ASSERT_TRUE(editor);
        testsupport::SettleLayouts();
        QStringList faults;
        testsupport::ForEachDialog(*editor, type, [&](const QString &, QDialog &dialog) {
            auto *blank = dialog.findChild<QCheckBox *>(QStringLiteral("PaxinaB"));
            ASSERT_TRUE(blank);
            blank->setChecked(false);
            testsupport::SettleLayouts();
            auto *tabs = dialog.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
            ASSERT_TRUE(tabs && tabs->isVisible());
            testsupport::ForEachTabState(&dialog, [&] {
                faults += testsupport::LayoutFaults(&dialog);
                faults += testsupport::FitFaults(&dialog, m_window->geometry());
                // Each tab's own fields, not only the tab widget, within the dialog.
                QWidget *page = tabs->currentWidget();
                for (QWidget *field : page->findChildren<QWidget *>()) {
                    if (!field->isVisible())
                        continue;
                    const QRect shown(field->mapTo(&dialog, QPoint()), field->size());
                    if (!dialog.rect().contains(shown))
                        faults << QStringLiteral("%1: %2 reaches outside the dialog")
                                      .arg(tabs->tabText(tabs->currentIndex()), field->objectName());
                }
            });
        });
        faults.removeDuplicates();
        EXPECT_EQ(faults.join(QLatin1Char('\n')), QString()) << "language " << letter;
    }
}

} // namespace

namespace {

// On a 1366x768 screen a teacher types a page's first words on its row of the
// page grid: the dialog opens wholly on the screen, its text box holding the
// first key and then the others; ticked blank and unticked again it stays on
// the screen; its ✔ keeps the text through a save, a reopening and a publish.
TEST_F(LibroPageDialogOnScreen, TheKeysTypedOnAPagesRowAreItsTextInADialogOnTheScreen)
{
    shell::ChooseLanguage(QStringLiteral("I"));
    m_window->resize(1366, 768);
    choose(shell::FindActivityType(QStringLiteral("MLIBRO"))->menuItem);
    formkit::Form *editor = m_window->currentEditor();
    ASSERT_TRUE(editor);
    auto *tabs = editor->find<QTabWidget>(QStringLiteral("PageControl1"));
    tabs->setCurrentWidget(editor->find<QWidget>(QStringLiteral("Paxinas2")));
    auto *pagesGrid = editor->find<formkit::StringGrid>(QStringLiteral("TablaArquivos"));
    testsupport::SettleLayouts();
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window.get());
    pagesGrid->setFocus();
    pagesGrid->setCurrentCell(1, 1);

    QStringList faults;
    bool opened = false;
    testsupport::DialogScript script;
    script->answerModal([&](QDialog &dialog) {
        opened = true;
        dialog.show();
        dialog.activateWindow();
        QApplication::setActiveWindow(&dialog);
        QCoreApplication::processEvents();
        faults += testsupport::FitFaults(&dialog, m_window->geometry());
        auto *blank = dialog.findChild<QCheckBox *>(QStringLiteral("PaxinaB"));
        EXPECT_FALSE(blank->isChecked()) << "a new page opens with its text box";
        testsupport::TypeIntoFocus(QStringLiteral("ur trip"));
        auto *text = dialog.findChild<QTextEdit *>(QStringLiteral("RichEnunciado"));
        EXPECT_EQ(text ? text->toPlainText() : QString(), QStringLiteral("Our trip"));
        for (int k = 0; k < 2; ++k) {
            QTest::mouseClick(blank, Qt::LeftButton, {}, QPoint(6, blank->height() / 2));
            testsupport::SettleLayouts();
            faults += testsupport::FitFaults(&dialog, m_window->geometry());
        }
        EXPECT_FALSE(blank->isChecked());
        QTest::mouseClick(dialog.findChild<QAbstractButton *>(QStringLiteral("PalabraAceptar")),
                          Qt::LeftButton);
        return int(QDialog::Accepted);
    });
    QTest::keyClick(pagesGrid, 'O');
    EXPECT_TRUE(opened);
    faults.removeDuplicates();
    EXPECT_EQ(faults.join(QLatin1Char('\n')), QString());
    EXPECT_EQ(pagesGrid->cell(1, 1), QStringLiteral("Our trip"));

    const QString project = outside(QStringLiteral("trip.plx"));
    saveAs(project);
    formkit::Form *reopened = reopenAfter("Sopa", project);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->find<formkit::StringGrid>(QStringLiteral("TablaArquivos"))->cell(1, 1),
              QStringLiteral("Our trip"));
    QDir().mkpath(outside(QStringLiteral("out")));
    reopened->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))
        ->setText(outside(QStringLiteral("out")));
    reopened->find<QLineEdit>(QStringLiteral("Iniciais"))->setText(QStringLiteral("trip"));
    {
        testsupport::DialogScript publishing;
        choose("PubAct");
        EXPECT_EQ(publishing->texts(testsupport::Ask::Error), QStringList());
    }
    const QString book =
        QString::fromUtf8(testsupport::readFile(outside(QStringLiteral("out/trip/trip.htm"))));
    EXPECT_TRUE(book.contains(QStringLiteral("Our trip"))) << qPrintable(book.left(3000));
}

} // namespace
