// Unsaved work is never dropped without a question, and a project that was
// only looked at is never taken for changed. Every registered editor, opened
// from a saved project of its type's sample, stays saved while the author
// looks through its tabs; then every visible, enabled control that holds data
// of the project file, on every tab, is changed once with a real key or mouse
// event while the project is marked saved, and each change must mark it
// unsaved. An event that changes nothing the project keeps (a cancelled
// dialog, a refused entry) must leave it saved. The cases come from the type
// registry: a type is held to this by being registered. Run one type with
// --gtest_filter='*/<CODE>' (for example '*/SOPA').

#include "formkit/component_values.h"
#include "formkit/rich_memo.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "project/form_dump.h"
#include "shell/author_changes.h"
#include "shell/item_form.h"
#include "support/main_window_fixture.h"
#include "support/readability.h"
#include "support/samples.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>
#include <optional>

namespace {

std::vector<std::string> registeredCodes()
{
    std::vector<std::string> codes;
    for (const shell::TypeDescriptor &type : shell::ActivityTypes())
        codes.push_back(type.code);
    return codes;
}

// The author, who answers every question yes, picks another colour when asked
// for one and cancels every file, folder and other dialog.
class CancellingAuthor : public formkit::Dialogs
{
public:
    QStringList asked;
    bool confirm(const QString &text) override
    {
        asked << text;
        return true;
    }
    void information(const QString &) override {}
    void warning(const QString &) override {}
    void error(const QString &) override {}
    bool runFileDialog(formkit::FileDialog &) override { return false; }
    QString chooseFolder(const QString &, const QString &) override { return {}; }
    std::optional<int> chooseColor(int initial) override { return initial ^ 0x336699; }
    int runModal(QDialog &) override { return QDialog::Rejected; }
};

struct Settle
{
    Settle()
    {
        for (int k = 0; k < 3; ++k)
            QCoreApplication::processEvents();
    }
};

// What the project file would keep of the editor: its dump and its statement.
QString kept(const formkit::Form &editor)
{
    QString text = project::SerializeForm(editor).join(QLatin1Char('\n'));
    for (const auto *memo : editor.findChildren<formkit::RichMemo *>())
        text += memo->toHtml();
    return text;
}

// The components of form that hold data the project file keeps, those of its
// frames included; the editor's named exceptions left out.
void authorControls(const std::vector<formkit::Component> &components,
                    std::vector<formkit::Component> &found)
{
    using formkit::Kind;
    for (const formkit::Component &component : components) {
        QObject *object = component.object.data();
        if (!object || !shell::NotAnAuthorChangeReason(object).isEmpty())
            continue;
        if (auto *frame = qobject_cast<formkit::Frame *>(object)) {
            authorControls(frame->componentList().components(), found);
            continue;
        }
        switch (component.kind) {
        case Kind::Edit:
        case Kind::ColorButton:
        case Kind::RadioGroup:
        case Kind::RadioButton:
        case Kind::CheckBox:
        case Kind::SpeedButton:
        case Kind::UpDown:
        case Kind::SpinEdit:
        case Kind::FloatSpinEdit:
        case Kind::ComboBox:
        case Kind::Memo:
        case Kind::StringGrid:
        case Kind::RichMemo:
            found.push_back(component);
            break;
        default:
            break;
        }
    }
}

bool reachable(QWidget *widget)
{
    return widget && widget->isVisible() && widget->isEnabled() && widget->width() > 0 &&
           widget->height() > 0;
}

// The author at the keyboard and the mouse.
struct EditorSavedFlagAuthor
{
    // Whether the main window's title and status bar show what the flag says.
    static QString shownState()
    {
        const shell::TPrincipalW *window = shell::PrincipalW;
        if (!window)
            return {};
        const bool marked = window->windowTitle().startsWith(QStringLiteral("* ")) ||
                            window->statusText(1).startsWith(QStringLiteral("* "));
        if (marked == (shell::ProjectSaved == 0))
            return {};
        return QStringLiteral("flag %1, title \"%2\", status \"%3\"")
            .arg(int(shell::ProjectSaved))
            .arg(window->windowTitle(), window->statusText(1));
    }

    // One change of component by the author's keys or mouse; false when the
    // control offers none (the chosen option, a read-only field).
    static bool change(const formkit::Component &component)
    {
        QObject *object = component.object.data();
        if (auto *group = qobject_cast<formkit::RadioGroup *>(object)) {
            for (int k = 0; k < group->count(); ++k)
                if (k != group->itemIndex() && reachable(group->button(k))) {
                    QTest::mouseClick(group->button(k), Qt::LeftButton, {},
                                      QPoint(6, group->button(k)->height() / 2));
                    return true;
                }
            return false;
        }
        if (auto *radio = qobject_cast<QRadioButton *>(object)) {
            if (radio->isChecked())
                return false;
            QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
            return true;
        }
        if (auto *box = qobject_cast<QCheckBox *>(object)) {
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
            return true;
        }
        if (auto *button = qobject_cast<QAbstractButton *>(object)) {
            QTest::mouseClick(button, Qt::LeftButton);
            return true;
        }
        if (auto *edit = qobject_cast<QLineEdit *>(object)) {
            if (edit->isReadOnly())
                return false;
            QTest::mouseClick(edit, Qt::LeftButton);
            QTest::keyClick(edit, Qt::Key_End);
            const QString before = edit->text();
            for (const char *keys : {"x", "7"}) {
                QTest::keyClicks(edit, QString::fromLatin1(keys));
                if (edit->text() != before)
                    return true;
            }
            QTest::keyClick(edit, Qt::Key_Backspace);
            return true;
        }
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(object)) {
            if (spin->isReadOnly())
                return false;
            bool atTop = false;
            if (auto *whole = qobject_cast<QSpinBox *>(spin)) {
                if (whole->minimum() == whole->maximum())
                    return false;
                atTop = whole->value() == whole->maximum();
            } else if (auto *real = qobject_cast<QDoubleSpinBox *>(spin)) {
                if (real->minimum() == real->maximum())
                    return false;
                atTop = real->value() == real->maximum();
            }
            QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(4, spin->height() / 2));
            QTest::keyClick(spin, atTop ? Qt::Key_Down : Qt::Key_Up);
            return true;
        }
        if (auto *combo = qobject_cast<QComboBox *>(object)) {
            if (combo->count() < 2)
                return false;
            combo->setFocus();
            QTest::keyClick(combo, combo->currentIndex() == combo->count() - 1 ? Qt::Key_Up
                                                                                : Qt::Key_Down);
            return true;
        }
        if (auto *grid = qobject_cast<formkit::StringGrid *>(object)) {
            if (!grid->isEditable())
                return false;
            for (int row = grid->fixedRows(); row < grid->rowCount(); ++row)
                for (int col = grid->fixedCols(); col < grid->colCount(); ++col) {
                    if (grid->rowHeightOf(row) == 0 || grid->isColumnHidden(col))
                        continue;
                    grid->setFocus();
                    grid->setCurrentCell(row, col);
                    QTest::keyClicks(grid, QStringLiteral("x"));
                    if (QWidget *editor = QApplication::focusWidget(); editor && editor != grid)
                        QTest::keyClick(editor, Qt::Key_Return);
                    return true;
                }
            return false;
        }
        if (auto *text = qobject_cast<QTextEdit *>(object)) {
            if (text->isReadOnly())
                return false;
            QTest::mouseClick(text->viewport(), Qt::LeftButton);
            QTest::keyClicks(text->viewport(), QStringLiteral("x"));
            return true;
        }
        if (auto *text = qobject_cast<QPlainTextEdit *>(object)) {
            if (text->isReadOnly())
                return false;
            QTest::mouseClick(text->viewport(), Qt::LeftButton);
            QTest::keyClicks(text->viewport(), QStringLiteral("x"));
            return true;
        }
        return false;
    }

};

class EditorSavedFlag : public testsupport::MainWindowFixture,
                        public ::testing::WithParamInterface<std::string>
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        m_previous = formkit::setDialogs(std::make_unique<CancellingAuthor>());
    }
    void TearDown() override
    {
        formkit::setDialogs(std::move(m_previous));
        MainWindowFixture::TearDown();
    }

    const shell::TypeDescriptor &type() const
    {
        return *shell::FindActivityType(QString::fromStdString(GetParam()));
    }

    // The type's sample (or a new activity) saved, then opened from its file.
    formkit::Form *openSavedSample()
    {
        choose(type().menuItem);
        formkit::Form *editor = m_window->currentEditor();
        if (!editor)
            return nullptr;
        if (const testsupport::SampleFill *fill = testsupport::SampleFor(type().codeText()))
            (*fill)(*editor, QStringLiteral("Ola"));
        const QString path = outside(QStringLiteral("sample.plx"));
        {
            testsupport::DialogScript script;
            script->answerFile(path, QStringLiteral("Gravar"));
            choose("Gardar");
        }
        if (!QFileInfo::exists(path))
            return nullptr;
        {
            testsupport::DialogScript script;
            script->answerFile(path, QStringLiteral("Abrir"));
            choose("Abrir1");
        }
        Settle settle;
        return m_window->currentEditor();
    }

    QString shownState() const { return EditorSavedFlagAuthor::shownState(); }

    std::unique_ptr<formkit::Dialogs> m_previous;
};

// What the author's changes of every control of an editor did to the flag.
struct Walk
{
    QStringList unmarked; // changed, yet saved; or shown otherwise than the flag says
    QStringList marked;   // nothing changed, yet marked unsaved
    int tried = 0;
};

Walk changeEveryControl(formkit::Form *editor)
{
    Walk walk;
    QSet<QString> tried;
    // What the project keeps as last read, while no event has come since: the next control's
    // "before" is the last one's "after" (reading it is a good part of the walk).
    std::optional<QString> keptNow;
    testsupport::ForEachTabState(editor, [&] {
        keptNow.reset(); // another tab shown
        std::vector<formkit::Component> controls;
        authorControls(editor->components(), controls);
        for (const formkit::Component &component : controls) {
            auto *widget = qobject_cast<QWidget *>(component.object.data());
            if (!reachable(widget) || tried.contains(component.name))
                continue;
            tried.insert(component.name);
            shell::ProjectSaved = 1;
            if (!keptNow)
                keptNow = kept(*editor);
            const QString before = *keptNow;
            const QString value = formkit::storedValue(component);
            if (!EditorSavedFlagAuthor::change(component))
                continue; // no event sent
            keptNow.reset();
            Settle settle;
            if (!editor->isVisible())
                break; // a command closed the editor
            ++walk.tried;
            keptNow = kept(*editor);
            const bool changed = *keptNow != before;
            const QString name = component.name + QStringLiteral(" (") +
                                 QString::fromLatin1(formkit::kindName(component.kind)) +
                                 QStringLiteral(")");
            if (changed && shell::ProjectSaved != 0)
                walk.unmarked << name + QStringLiteral(": changed by the author, the project stays saved");
            else if (!changed && shell::ProjectSaved == 0)
                walk.marked << name + QStringLiteral(": nothing changed, the project is marked unsaved");
            if (const QString shown = EditorSavedFlagAuthor::shownState(); !shown.isEmpty())
                walk.unmarked << name + QStringLiteral(": ") + shown;
            // Values of their own that an event did not change: a walk that
            // reaches nothing proves nothing.
            if (component.kind != formkit::Kind::SpeedButton &&
                formkit::storedValue(component) == value && !changed)
                walk.unmarked << name + QStringLiteral(": the author's change did not take");
        }
    });
    walk.unmarked.removeDuplicates();
    walk.marked.removeDuplicates();
    return walk;
}

TEST_P(EditorSavedFlag, AProjectJustOpenedStaysSavedAndEveryChangeOfTheAuthorMarksIt)
{
    formkit::Form *editor = openSavedSample();
    ASSERT_TRUE(editor) << type().code << ": the sample was not saved and opened";
    EXPECT_EQ(shell::ProjectSaved, 1) << type().code << ": just opened";
    EXPECT_EQ(shownState(), QString()) << type().code;

    // Looking through the tabs changes nothing.
    testsupport::ForEachTabState(editor, [] { Settle settle; });
    EXPECT_EQ(shell::ProjectSaved, 1) << type().code << ": tabs looked through";

    const Walk walk = changeEveryControl(editor);
    EXPECT_EQ(walk.unmarked.join(QLatin1Char('\n')), QString()) << type().code;
    EXPECT_GT(walk.tried, 0) << type().code;
}

// A click whose dialog is cancelled, a delete of nothing, the chosen option
// again: nothing the project keeps changed, and it stays saved.
TEST_P(EditorSavedFlag, AnEventThatChangesNothingLeavesTheProjectSaved)
{
    formkit::Form *editor = openSavedSample();
    ASSERT_TRUE(editor) << type().code;
    // An item form: an item filled (the author's change), then that item and
    // another clicked in turn with nothing typed. The fields show each item,
    // which changes nothing.
    QStringList moved;
    testsupport::ForEachTabState(editor, [&] {
        // An item form is a child of its list, which outlives it.
        QList<std::pair<QPointer<QAbstractItemView>, const shell::ItemForm *>> forms;
        for (QObject *object : editor->findChildren<QObject *>())
            if (const auto *form = dynamic_cast<const shell::ItemForm *>(object))
                forms.append({qobject_cast<QAbstractItemView *>(object->parent()), form});
        for (const auto &[view, form] : forms) {
            if (!reachable(view))
                continue;
            const int column = std::max(0, view->currentIndex().column());
            const auto *grid = qobject_cast<formkit::StringGrid *>(view);
            QList<QPoint> places;
            for (int row = grid ? grid->fixedRows() : 0;
                 row < view->model()->rowCount() && places.size() < 2; ++row) {
                const QRect place = view->visualRect(view->model()->index(row, column));
                if (!place.isEmpty() && view->viewport()->rect().contains(place.center()))
                    places << place.center();
            }
            QWidget *field = nullptr;
            for (QWidget *candidate : form->fields())
                if (reachable(candidate) && (qobject_cast<QLineEdit *>(candidate) ||
                                             qobject_cast<QPlainTextEdit *>(candidate))) {
                    field = candidate;
                    break;
                }
            if (places.size() < 2 || !field)
                continue;
            const auto clickAt = [&](QPoint place) {
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, place);
                Settle settle;
            };
            clickAt(places[0]);
            QTest::mouseClick(field, Qt::LeftButton);
            QTest::keyClicks(field, QStringLiteral("Ola"));
            clickAt(places[1]);
            if (view->visualRect(view->currentIndex()).center() != places[1])
                continue; // refused
            for (const QPoint place : {places[0], places[1]}) {
                shell::ProjectSaved = 1;
                clickAt(place);
                if (shell::ProjectSaved == 0)
                    moved << view->objectName() + QStringLiteral(": another item clicked");
            }
        }
    });
    EXPECT_EQ(moved.join(QLatin1Char('\n')), QString()) << type().code;
    EXPECT_EQ(changeEveryControl(editor).marked.join(QLatin1Char('\n')), QString())
        << type().code;
}

INSTANTIATE_TEST_SUITE_P(Types, EditorSavedFlag, ::testing::ValuesIn(registeredCodes()),
                         [](const auto &info) { return info.param; });

// The main window: closing asks about unsaved work only when there is some,
// and its title and status bar show the flag at every step.
class SavedFlagInTheMainWindow : public testsupport::MainWindowFixture
{
protected:
    QString title() const { return m_window->windowTitle(); }
    QString status() const { return m_window->statusText(1); }
    // A real key typed into the activity's title.
    void typeIntoTheTitle()
    {
        auto *edit = m_window->currentEditor()->find<QLineEdit>(QStringLiteral("EditTitulo"));
        ASSERT_TRUE(edit);
        edit->window()->activateWindow();
        QTest::keyClicks(edit, QStringLiteral("a"));
    }
};

TEST_F(SavedFlagInTheMainWindow, CloseAsksOnlyAfterAChangeAndTheTitleAndStatusBarAgree)
{
    const QString path = outside(QStringLiteral("sopa.plx"));
    choose("Sopa");
    EXPECT_EQ(shell::ProjectSaved, 0);
    saveAs(path);
    ASSERT_EQ(shell::ProjectSaved, 1);
    EXPECT_EQ(title(), QStringLiteral("sopa.plx - .:: Plexon ::."));
    EXPECT_FALSE(status().startsWith(QStringLiteral("* ")));

    typeIntoTheTitle();
    EXPECT_EQ(shell::ProjectSaved, 0);
    EXPECT_EQ(title(), QStringLiteral("* sopa.plx - .:: Plexon ::."));
    EXPECT_TRUE(status().startsWith(QStringLiteral("* "))) << qPrintable(status());
    {
        testsupport::DialogScript script;
        script->answerNo();
        EXPECT_FALSE(m_window->close());
        EXPECT_EQ(script->texts(testsupport::Ask::Confirm),
                  QStringList{shell::UiText(QStringLiteral("MPa7"))});
    }
    ASSERT_TRUE(m_window->currentEditor());

    // Opened again and closed without a change: no question.
    {
        testsupport::DialogScript script;
        script->answerYes(); // the change above is dropped
        script->answerFile(path, QStringLiteral("Abrir"));
        choose("Abrir1");
    }
    Settle settle;
    EXPECT_EQ(shell::ProjectSaved, 1);
    EXPECT_EQ(title(), QStringLiteral("sopa.plx - .:: Plexon ::."));
    EXPECT_FALSE(status().startsWith(QStringLiteral("* ")));
    typeIntoTheTitle();
    EXPECT_EQ(title(), QStringLiteral("* sopa.plx - .:: Plexon ::."));
    choose("Gardar"); // into the file it was opened from
    EXPECT_EQ(shell::ProjectSaved, 1);
    EXPECT_EQ(title(), QStringLiteral("sopa.plx - .:: Plexon ::."));
    EXPECT_FALSE(status().startsWith(QStringLiteral("* ")));
    {
        testsupport::DialogScript script;
        EXPECT_TRUE(m_window->close());
        EXPECT_TRUE(script->asked().isEmpty());
    }
}

} // namespace
