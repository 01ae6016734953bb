// The order of a package's activities, changed with the editor's ▲ and ▼ as a
// teacher clicks them, in every state a package is in over a session: the
// change is unsaved until saved, closing asks first, and the project reopens
// in the new order.

#include "packages/paquete/paquete_activity_dialog.h"
#include "paquete_publish_fixture.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "support/dialog_commands.h"
#include "support/editor_fixture.h"

#include <QAbstractButton>
#include <QCheckBox>

namespace paquetetest {
namespace {

using packages::paquete::ActivityRows;
using packages::paquete::TitleColumn;

// Where the package stands when the teacher moves an activity.
enum class State { New, SavedAs, JustPublished, Reopened };

// Takes one package of three activities through each state. The pages are published once in SetUp
// and picked again for every round, while the package itself is made anew.
class PackageOrderTest : public PackageFixture
{
protected:
    void SetUp() override
    {
        PackageFixture::SetUp();
        const Activity three[] = {
            {"MACORDEON", "tabs"}, {"AFORCADO", "hangman"}, {"TARTAS", "pie"}};
        // The order of m_pages is the order of the rows later: word tabs first, hangman second,
        // pie third.
        for (const Activity &a : three)
            m_pages << publishActivity(a.code, QString::fromLatin1(a.name), outside("pub"));
    }

    // A new package whose three rows come from the row dialog: each page picked with
    // its button, a title typed, shown in sequence.
    void newPackageOfThree()
    {
        newPackage();
        // All three pages answer a single file dialog, so one click on the button of row 1 fills
        // rows 1 to 3.
        scriptedDialogs().answerFiles(m_pages, "AbreHTM");
        const bool opened = testsupport::RunDialog<packages::TPonPaqueteW>(
            [&] { testsupport::DoubleClickCell(*package().TablaArquivos(), 1, TitleColumn); },
            [](packages::TPonPaqueteW &dialog) {
                dialog.find<QAbstractButton>("Alter1Escolle")->click();
                const char *titles[] = {"Tabs", "Hangman", "Pie"};
                for (int row = 1; row <= 3; ++row) {
                    dialog.title(row)->setText(QString::fromLatin1(titles[row - 1]));
                    dialog.flag(row, packages::TPonPaqueteW::Sequence)->click();
                }
                dialog.PalabraAceptarClick();
            });
        ASSERT_TRUE(opened);
        ASSERT_EQ(titles(), (QStringList{"Tabs", "Hangman", "Pie"}));
        // Folder and initials decide where publishing writes: "site" and "course" give
        // site/course/course.htm, which bringTo looks for.
        setText("Directorio", testsupport::ExistingFolder(outside("site")));
        setText("Iniciais", "course");
    }

    // Every state but New starts from a saved project; publishing or reopening comes on top of
    // that. All of them end with ProjectSaved at 1, so a later 0 can only come from the move.
    void bringTo(State state)
    {
        if (state == State::New)
            return;
        {
            // The script lives only in this block, so its answer serves this save and no later
            // dialog.
            DialogScript script;
            script->answerFile(project(), "Gravar");
            choose("Gardarcomo");
        }
        if (state == State::JustPublished) {
            choose("PubAct");
            ASSERT_TRUE(QFileInfo::exists(outside("site/course/course.htm")));
            ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{});
        }
        if (state == State::Reopened)
            reopen();
        ASSERT_EQ(shell::ProjectSaved, 1);
    }

    // Needs a saved project: closing unsaved work asks a question, and no answer is scripted for
    // the close.
    void reopen()
    {
        choose("Pechar");
        DialogScript script;
        script->answerFile(project(), "Abrir");
        choose("Abrir1");
    }

    // The teacher selects row with the mouse and clicks button.
    void move(int row, const char *button)
    {
        testsupport::ClickCell(*package().TablaArquivos(), row, TitleColumn);
        // The arrow buttons act on the current row, so the selection is confirmed before the
        // click.
        ASSERT_EQ(package().TablaArquivos()->currentRow(), row);
        testsupport::ClickAsAPerson(*package().find<QAbstractButton>(QLatin1String(button)));
    }

    QStringList titles()
    {
        QStringList list;
        // Empty rows are skipped wherever they stand, so the list gives the order of the
        // activities and not their row numbers.
        for (int row = 1; row <= ActivityRows; ++row)
            if (const QString title = package().TablaArquivos()->cell(TitleColumn, row);
                !title.isEmpty())
                list << title;
        return list;
    }

    // The same path serves saving and reopening, and the file is removed at the end of each round.
    QString project() const { return outside("course.plx"); }

    QStringList m_pages;
};

TEST_F(PackageOrderTest, AMovedActivityIsUnsavedInEveryStateAndReopensWhereItWasMoved)
{
    struct Case
    {
        State state;
        const char *name;
    };
    const Case states[] = {{State::New, "new"},
                           {State::SavedAs, "saved as"},
                           {State::JustPublished, "just published"},
                           {State::Reopened, "reopened"}};
    struct Move
    {
        int row;
        const char *button;
        QStringList order;
    };
    // Both moves start from Tabs, Hangman, Pie: row 3 up swaps Pie with Hangman, row 1 down swaps
    // Tabs with Hangman.
    const Move moves[] = {{3, "Arriba", {"Tabs", "Pie", "Hangman"}},
                          {1, "Abaixo", {"Hangman", "Tabs", "Pie"}}};
    for (const Case &c : states)
        for (const Move &m : moves) {
            // Names the state and the button in a failure, since eight rounds share the same
            // checks.
            SCOPED_TRACE(std::string(c.name) + ", " + m.button);
            newPackageOfThree();
            bringTo(c.state);
            move(m.row, m.button);
            EXPECT_EQ(titles(), m.order);
            EXPECT_EQ(shell::ProjectSaved, 0);
            // The "* " mark is checked only for a package that already has a project file.
            if (c.state != State::New)
                EXPECT_TRUE(m_window->windowTitle().startsWith(QStringLiteral("* ")))
                    << m_window->windowTitle().toStdString();
            {
                DialogScript script;
                // The answer must keep the editor open with the move in it, because the save below
                // works on that same editor.
                script->answerNo(); // keep the work
                choose("Pechar");
                // Exactly one question is expected, so closing may not ask twice.
                EXPECT_EQ(script->discardingTexts(), QStringList{shell::UiText("MPa9")});
            }
            ASSERT_TRUE(m_window->currentEditor());
            {
                DialogScript script;
                // Only a package that was never saved asks for a file name; the others write to
                // the project they already have.
                if (c.state == State::New)
                    script->answerFile(project(), "Gravar");
                choose("Gardar");
            }
            // The titles now come from the file and not from the open table, which shows that the
            // new order was saved.
            reopen();
            EXPECT_EQ(titles(), m.order);
            EXPECT_EQ(shell::ProjectSaved, 1);
            // Nothing is unsaved here, so the close needs no scripted answer. Removing the project
            // and the published folder lets the next round start without files of this one.
            choose("Pechar");
            QFile::remove(project());
            QDir(outside("site/course")).removeRecursively();
        }
}

} // namespace
} // namespace paquetetest
