// Every registered editor, and every dialog its commands open, as a teacher
// sees it: in each interface language every caption is that language's text
// and never a component name; at the screen sizes teachers use, in English,
// Galician and Russian (the widest texts), nothing is cut, drawn over
// something else or left without a caption; editors open on their first tab.
//
// The cases come from the type registry: a type is held to these checks by
// being registered. Run one type with --gtest_filter='*/<CODE>' (for
// example '*/SOPA').

#include "support/main_window_fixture.h"
#include "support/qt_printers.h"
#include "support/readability.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSize>

namespace {

using testsupport::CaptionFaults;
using testsupport::FirstTabFaults;
using testsupport::ForEachTabState;
using testsupport::LayoutFaults;

// The letters of the 13 interface languages.
QStringList allLanguages()
{
    QStringList letters;
    for (const shell::Language &language : shell::Languages())
        letters << QString(language.letter);
    return letters;
}

// The languages with the widest texts, and the one the program speaks at home.
const QStringList layoutLanguages = {QStringLiteral("I"), QStringLiteral("G"),
                                     QStringLiteral("R")};
const QSize screenSizes[] = {{1280, 800}, {1920, 1080}};

std::vector<std::string> registeredCodes()
{
    std::vector<std::string> codes;
    for (const shell::TypeDescriptor &type : shell::ActivityTypes())
        codes.push_back(type.code);
    return codes;
}

// A list (a word list, say) opens its dialog on a double click on a row: the
// first row under the headings, as a teacher starting a new activity would.
void doubleClickFirstRow(QAbstractItemView &list)
{
    const QAbstractItemModel *model = list.model();
    ASSERT_TRUE(model && model->rowCount() > 0) << list.objectName().toStdString();
    Q_EMIT list.doubleClicked(model->index(std::min(1, model->rowCount() - 1), 0));
}

// A double click inside a text box (a sentence that opens its dialog) or on a
// picture (a figure that opens its designer).
void doubleClickInside(QWidget &widget)
{
    const QPointF at(5, 5);
    QMouseEvent click(QEvent::MouseButtonDblClick, at, widget.mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &click);
}

// The form a dialog shows, when it is one (a dialog that is no form has none).
formkit::Form *formIn(QDialog &dialog)
{
    if (auto *form = qobject_cast<formkit::Form *>(&dialog))
        return form;
    return dialog.findChild<formkit::Form *>();
}

QString report(const QStringList &faults)
{
    return faults.join(QLatin1Char('\n'));
}

class EditorReadability : public testsupport::MainWindowFixture,
                          public ::testing::WithParamInterface<std::string>
{
protected:
    EditorReadability() : MainWindowFixture(testsupport::ProgramFolderCopy::Contents::Interface)
    {
    }

    const shell::TypeDescriptor &type() const
    {
        return *shell::FindActivityType(QString::fromStdString(GetParam()));
    }

    // The type's editor, opened by its menu command in a main window of size.
    formkit::Form *open(QSize size)
    {
        m_window->resize(size);
        shell::ProjectSaved = 1;
        choose(type().menuItem);
        formkit::Form *editor = m_window->currentEditor();
        EXPECT_TRUE(editor) << type().code;
        testsupport::SettleLayouts();
        return editor;
    }

    // Opens each dialog of the editor's dialog commands and hands it to check.
    void forEachDialog(formkit::Form &editor,
                       const std::function<void(const QString &, QDialog &)> &check)
    {
        for (const char *command : type().dialogCommands) {
            const QString name = QString::fromLatin1(command);
            QObject *control = editor.findComponent(name);
            ASSERT_TRUE(control) << command;
            testsupport::DialogScript script;
            script->answerModal([&](QDialog &dialog) {
                // Shown for the checks only: nobody waits on it.
                dialog.setWindowModality(Qt::NonModal);
                dialog.show();
                testsupport::SettleLayouts();
                check(name, dialog);
                dialog.hide();
                return int(QDialog::Rejected);
            });
            if (auto *button = qobject_cast<QAbstractButton *>(control))
                button->click();
            else if (auto *action = qobject_cast<QAction *>(control))
                action->trigger();
            else if (auto *list = qobject_cast<QAbstractItemView *>(control))
                doubleClickFirstRow(*list);
            else if (auto *text = qobject_cast<QPlainTextEdit *>(control))
                doubleClickInside(*text->viewport());
            else if (auto *widget = qobject_cast<QWidget *>(control))
                doubleClickInside(*widget);
            else
                ADD_FAILURE() << command << " is neither a control nor a menu item";
        }
    }
};

TEST_P(EditorReadability, EveryCaptionIsTheInterfaceLanguagesText)
{
    for (const QString &letter : allLanguages()) {
        shell::ChooseLanguage(letter);
        formkit::Form *editor = open(screenSizes[0]);
        ASSERT_TRUE(editor);
        QStringList faults;
        ForEachTabState(editor, [&] { faults += CaptionFaults(editor, editor); });
        forEachDialog(*editor, [&](const QString &command, QDialog &dialog) {
            ForEachTabState(&dialog, [&] {
                for (const QString &fault : CaptionFaults(&dialog, formIn(dialog)))
                    faults << command + QStringLiteral(" dialog: ") + fault;
            });
        });
        faults.removeDuplicates();
        EXPECT_EQ(report(faults), QString()) << type().code << " in language " << letter.toStdString();
    }
}

TEST_P(EditorReadability, NothingIsCutOverlappingOrUncaptioned)
{
    for (const QString &letter : layoutLanguages) {
        shell::ChooseLanguage(letter);
        for (const QSize size : screenSizes) {
            formkit::Form *editor = open(size);
            ASSERT_TRUE(editor);
            EXPECT_EQ(report(FirstTabFaults(editor)), QString()) << type().code;
            QStringList faults;
            ForEachTabState(editor, [&] { faults += LayoutFaults(editor); });
            forEachDialog(*editor, [&](const QString &command, QDialog &dialog) {
                ForEachTabState(&dialog, [&] {
                    for (const QString &fault : LayoutFaults(&dialog))
                        faults << command + QStringLiteral(" dialog: ") + fault;
                });
            });
            faults.removeDuplicates();
            EXPECT_EQ(report(faults), QString())
                << type().code << " in language " << letter.toStdString() << " at " << size.width() << "x"
                << size.height();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Types, EditorReadability, ::testing::ValuesIn(registeredCodes()),
                         [](const auto &info) { return info.param; });

// The main window and the dialogs of its own commands.
class ShellReadability : public testsupport::MainWindowFixture,
                         public ::testing::WithParamInterface<std::string>
{
protected:
    ShellReadability() : MainWindowFixture(testsupport::ProgramFolderCopy::Contents::Interface) {}
};

// The main-window commands that open a window of the shell's own.
const char *const shellDialogCommands[] = {"Configurar", "Acercade"};

TEST_P(ShellReadability, MainWindowAndItsDialogsAreReadable)
{
    const QString letter = QString::fromStdString(GetParam());
    shell::ChooseLanguage(letter);
    const bool checkLayout = layoutLanguages.contains(letter);
    for (const QSize size : screenSizes) {
        m_window->resize(size);
        QStringList faults;
        ForEachTabState(m_window.get(), [&] {
            faults += CaptionFaults(m_window.get(), m_window.get());
            if (checkLayout)
                faults += LayoutFaults(m_window.get());
        });
        for (const char *command : shellDialogCommands) {
            testsupport::DialogScript script;
            script->answerModal([&](QDialog &dialog) {
                dialog.show();
                ForEachTabState(&dialog, [&] {
                    QStringList found = CaptionFaults(&dialog, formIn(dialog));
                    if (checkLayout)
                        found += LayoutFaults(&dialog);
                    for (const QString &fault : found)
                        faults << QString::fromLatin1(command) + QStringLiteral(": ") + fault;
                });
                return int(QDialog::Rejected);
            });
            choose(command);
        }
        faults.removeDuplicates();
        EXPECT_EQ(report(faults), QString())
            << "language " << GetParam() << " at " << size.width() << "x" << size.height();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShellReadability, ::testing::Values("G", "C", "A", "E", "P", "I",
                                                                        "F", "S", "B", "R", "U",
                                                                        "T", "L"));

} // namespace
