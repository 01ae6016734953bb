// Every registered editor, and every dialog its commands open, as a teacher
// sees it: in each interface language every caption is that language's text
// and never a component name; at the screen sizes teachers use, in English,
// Galician and Russian (the widest texts), nothing is cut, drawn over
// something else or left without a caption, and no dialog is larger than the
// screen whatever is chosen in it; editors open on their first tab; at
// 1280x800, in every language, no editor's page scrolls sideways; an editor
// follows the window as it is resized, every control within reach.
//
// The cases come from the type registry: a type is held to these checks by
// being registered. Run one type with --gtest_filter='*/<CODE>' (for
// example '*/SOPA').

#include "formkit/widgets.h"
#include "shell/editor_form.h"
#include "support/dialog_commands.h"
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
#include <algorithm>
#include <iterator>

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
};

TEST_P(EditorReadability, EveryCaptionIsTheInterfaceLanguagesText)
{
    for (const QString &letter : allLanguages()) {
        shell::ChooseLanguage(letter);
        formkit::Form *editor = open(screenSizes[0]);
        ASSERT_TRUE(editor);
        QStringList faults;
        ForEachTabState(editor, [&] { faults += CaptionFaults(editor, editor); });
        // What a tick or a choice shows only once it is on, read in one language (its keys
        // are the same in all of them).
        if (letter == QLatin1String("I"))
            ForEachTabState(editor, [&] {
                testsupport::ForEachChoice(editor, [&] { faults += CaptionFaults(editor, editor); });
            });
        // A dialog translates every open form as it is made: the editor behind it keeps every
        // caption it showed.
        const QStringList editorCaptions = testsupport::ShownCaptions(editor);
        testsupport::ForEachDialog(*editor, type(), [&](const QString &command, QDialog &dialog) {
            ForEachTabState(&dialog, [&] {
                for (const QString &fault : CaptionFaults(&dialog, formIn(dialog)))
                    faults << command + QStringLiteral(" dialog: ") + fault;
            });
            // A caption gone from a place that is still shown: the dialog reworded the editor
            // (what the dialog's work shows anew is no change of wording).
            const QStringList behind = testsupport::ShownCaptions(editor);
            const auto placeOf = [](const QString &caption) {
                return caption.section(QStringLiteral(": "), 0, 0);
            };
            for (const QString &before : editorCaptions) {
                if (behind.contains(before))
                    continue;
                for (const QString &now : behind)
                    if (placeOf(now) == placeOf(before) && !editorCaptions.contains(now))
                        faults << command + QStringLiteral(" dialog open, the editor shows ") +
                                      now + QStringLiteral(" for ") + before;
            }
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
            testsupport::ForEachDialog(
                *editor, type(), [&](const QString &command, QDialog &dialog) {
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

// Every dialog fits the small screens teachers have, in every state of its
// choices: it is laid out for them, or its form scrolls while its ✔ and ✖
// stay in view; and it lies wholly on the screen the main window fills.
TEST_P(EditorReadability, EveryDialogFitsTheScreenWhateverIsChosen)
{
    const QSize smallScreens[] = {{1366, 768}, {1280, 800}};
    for (const QString &letter : layoutLanguages) {
        shell::ChooseLanguage(letter);
        for (const QSize size : smallScreens) {
            formkit::Form *editor = open(size);
            ASSERT_TRUE(editor);
            QStringList faults;
            testsupport::ForEachDialog(
                *editor, type(), [&](const QString &command, QDialog &dialog) {
                    testsupport::ForEachChoice(&dialog, [&] {
                        for (const QString &fault :
                             testsupport::FitFaults(&dialog, m_window->geometry()))
                            faults << command + QStringLiteral(" dialog: ") + fault;
                    });
                });
            faults.removeDuplicates();
            EXPECT_EQ(report(faults), QString())
                << type().code << " in language " << letter.toStdString() << " at " << size.width()
                << "x" << size.height();
        }
    }
}

// Every editor fits a small screen in every interface language: as it opens, on each of its tabs,
// no page scrolls sideways and the Publish box is wholly in view.
TEST_P(EditorReadability, EveryEditorFitsTheSmallScreenInEveryLanguage)
{
    const QSize small(1280, 800);
    for (const QString &letter : allLanguages()) {
        shell::ChooseLanguage(letter);
        formkit::Form *editor = open(small);
        ASSERT_TRUE(editor);
        QStringList faults;
        ForEachTabState(editor, [&] {
            const QMap<QString, int> overflow = testsupport::SidewaysOverflow(editor);
            for (auto place = overflow.cbegin(); place != overflow.cend(); ++place)
                faults << QStringLiteral("%1: %2 px past the screen").arg(place.key()).arg(place.value());
        });
        faults.removeDuplicates();
        EXPECT_EQ(report(faults), QString())
            << type().code << " in language " << letter.toStdString() << " at " << small.width()
            << "x" << small.height();
    }
}

// Nothing a teacher chooses in an editor widens it past a small screen: a choice or a list's entry
// (a currency chosen shows its pieces) may make a page scroll down, never sideways, nor push the
// Publish box out of view.
TEST_P(EditorReadability, NoChoiceWidensTheEditorPastTheSmallScreen)
{
    const QSize small(1280, 800);
    for (const QString &letter : layoutLanguages) {
        shell::ChooseLanguage(letter);
        formkit::Form *editor = open(small);
        ASSERT_TRUE(editor);
        QStringList faults;
        ForEachTabState(editor, [&] {
            const QMap<QString, int> opened = testsupport::SidewaysOverflow(editor);
            const auto check = [&](const QString &state) {
                const QMap<QString, int> now = testsupport::SidewaysOverflow(editor);
                for (auto place = now.cbegin(); place != now.cend(); ++place)
                    if (place.value() > opened.value(place.key()))
                        faults << QStringLiteral("%1: %2 px past the screen%3")
                                      .arg(place.key())
                                      .arg(place.value())
                                      .arg(state);
            };
            testsupport::ForEachChoice(editor, [&] { check(QString()); });
            testsupport::ForEachListChoice(editor, check);
        });
        faults.removeDuplicates();
        EXPECT_EQ(report(faults), QString())
            << type().code << " in language " << letter.toStdString() << " at " << small.width()
            << "x" << small.height();
    }
}

// A teacher resizes the window with an editor open: maximised on a screen of 1366, made narrower,
// narrower still than the small screen, and maximised again. At each size the editor covers the
// window's base, no control of any tab is out of reach (wholly in the window, or in a page that
// scrolls to it), the Publish box's folder field with its "..." and the button that remembers the
// folder among them, and from the small screen up no page scrolls sideways.
TEST_P(EditorReadability, EveryEditorFollowsTheWindowsSize)
{
    const QSize small(1280, 800);
    const QSize sizes[] = {{1366, 768}, small, {1020, 690}, {1366, 768}};
    shell::ChooseLanguage(QStringLiteral("R"));
    formkit::Form *editor = open(sizes[0]);
    ASSERT_TRUE(editor);
    if (formkit::DirectoryEdit *folder = shell::PublishFolderField(*editor))
        folder->setText(outside(QStringLiteral("web")));
    const QByteArray shots = qgetenv("PLEXON_SCREENSHOTS");
    for (int step = 0; step < int(std::size(sizes)); ++step) {
        const QSize size = sizes[step];
        m_window->resize(size);
        testsupport::SettleLayouts();
        EXPECT_EQ(editor->size(), m_window->editorSize()) << type().code;
        QStringList faults;
        ForEachTabState(editor, [&] {
            // A scrolled view shows or hides its scroll bars in a queued call once its range
            // changed, as the window's event loop runs it.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
            testsupport::SettleLayouts();
            faults += testsupport::ReachFaults(editor);
            if (size.width() < small.width())
                return;
            const QMap<QString, int> overflow = testsupport::SidewaysOverflow(editor);
            for (auto place = overflow.cbegin(); place != overflow.cend(); ++place)
                faults << QStringLiteral("%1: %2 px past the screen")
                              .arg(place.key())
                              .arg(place.value());
        });
        if (!shots.isEmpty())
            m_window->grab().save(QStringLiteral("%1/%2-%3-%4.png")
                                      .arg(QString::fromLocal8Bit(shots), type().codeText())
                                      .arg(step)
                                      .arg(size.width()));
        faults.removeDuplicates();
        EXPECT_EQ(report(faults), QString())
            << type().code << " resized to " << size.width() << "x" << size.height();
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

