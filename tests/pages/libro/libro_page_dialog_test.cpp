// The book's page dialog as a teacher fills a page, on a small screen in the
// languages with the widest texts: with the page no longer blank, every tab
// of its media (pictures, sounds, video, links) lies wholly inside the
// dialog, nothing in it is cut or drawn over, and the dialog fits the screen.

#include "support/dialog_commands.h"
#include "support/main_window_fixture.h"
#include "support/readability.h"

#include <QCheckBox>
#include <QDialog>
#include <QTabWidget>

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
                faults += testsupport::FitFaults(&dialog, screen);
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
