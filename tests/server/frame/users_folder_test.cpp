// The users-folder field of every editor that has one, driven with the keys and its
// folder button: what is typed stays, a folder that is no users site is told in words
// when the field is left, and publishing with it is refused in the same words before
// anything is written.

#include "formkit/services.h"
#include "shell/activity_types.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "support/editor_fixture.h"
#include "support/main_window_fixture.h"
#include "support/readability.h"

#include <QApplication>
#include <QMenu>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace {

using testsupport::Ask;
using testsupport::DialogScript;

struct EditorCase
{
    const char *code;
    // The blink timer of the field's outline.
    const char *timer;
    // The field publishing writes into.
    const char *publishFolder;
    // Fields publishing needs before it looks at the users folder.
    std::vector<std::pair<const char *, const char *>> filled;
    // A users site whose folder name the editor refuses on its own, with its reason.
    const char *ownRuleName = nullptr;
    const char *ownRuleKey = nullptr;
};

void PrintTo(const EditorCase &c, std::ostream *out) { *out << c.code; }

class UsersFolderTest : public testsupport::EditorFixture,
                        public ::testing::WithParamInterface<EditorCase>
{
protected:
    UsersFolderTest()
        : EditorFixture(QString::fromLatin1(GetParam().code))
    {}

    void SetUp() override
    {
        EditorFixture::SetUp();
        m_editor->resize(1280, 900);
        m_editor->show();
        QApplication::setActiveWindow(m_editor);
        m_field = part<formkit::DirectoryEdit>("DirectorioUsuarios");
    }

    // A users site at name, without the files of leaveOut.
    QString site(const QString &name, const QStringList &leaveOut = {})
    {
        const QString folder = outside(name);
        const QString stem = QFileInfo(folder).fileName();
        for (const QString &file : {QStringLiteral("index.php"), stem + ".php", stem + "_lib.php",
                                    stem + "_para.php", stem + "_slogin.php"})
            if (!leaveOut.contains(file))
                EXPECT_TRUE(testsupport::writeFile(folder + "/" + file, "<?php"));
        return folder;
    }
    // Types path over what the field holds, key by key, and checks that each key kept it.
    void type(const QString &path)
    {
        QLineEdit *line = m_field->lineEdit();
        line->setFocus();
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Backspace);
        for (const QChar c : path) {
            QTest::keyClicks(line, QString(c));
            ASSERT_TRUE(path.startsWith(line->text())) << qPrintable(line->text());
        }
        EXPECT_EQ(line->text(), path);
        if (auto *copy = m_editor->find<QLineEdit>(QStringLiteral("ChivataDirectorioUsuarios")))
            EXPECT_EQ(copy->text(), path);
        settle();
    }
    void leaveWith(Qt::Key key)
    {
        QTest::keyClick(m_field->lineEdit(), key);
        settle();
    }
    void chooseWithButton(const QString &folder)
    {
        auto *button = m_field->findChild<QToolButton *>();
        ASSERT_TRUE(button);
        testsupport::scriptedDialogs().answerFolder(folder);
        button->click();
        settle();
    }
    bool blinking()
    {
        return !part<formkit::Shape>("bordeUsuarios")->isHidden() &&
               part<QTimer>(GetParam().timer)->isActive();
    }
    // Publishes into an empty folder; returns what the publication wrote there.
    QStringList publish()
    {
        const QString target = outside("published");
        QDir().mkpath(target);
        part<formkit::DirectoryEdit>(GetParam().publishFolder)->setText(target);
        for (const auto &[name, value] : GetParam().filled)
            setText(name, QString::fromUtf8(value));
        const shell::TypeDescriptor *type = shell::FindActivityType(QString::fromLatin1(GetParam().code));
        shell::OperationsOf(*type).generatePages(*m_editor, shell::PublishMode::Folder, false);
        settle();
        return QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    formkit::DirectoryEdit *m_field = nullptr;
};

TEST_P(UsersFolderTest, TypedTextStaysAndABadFolderIsToldWhenLeftAndWhenPublished)
{
    const QString lacking = site("sites/clase", {"clase_slogin.php"});
    const QString lackingWords = lacking + "\n" + shell::UiText("UsuCartafolNonSitio") + " clase_slogin.php";
    {
        DialogScript script;
        type(lacking);
        EXPECT_EQ(script->texts(Ask::Error), QStringList()) << "nothing is said while typing";
        leaveWith(Qt::Key_Tab);
        EXPECT_EQ(script->texts(Ask::Error), QStringList{lackingWords});
    }
    EXPECT_EQ(m_field->text(), lacking);
    EXPECT_TRUE(blinking());
    {
        DialogScript script;
        EXPECT_EQ(publish(), QStringList());
        EXPECT_EQ(script->texts(Ask::Error), QStringList{lackingWords});
    }
    EXPECT_EQ(m_field->text(), lacking);
    EXPECT_TRUE(m_field->lineEdit()->hasFocus());

    const QString missing = outside("sites/nowhere");
    {
        DialogScript script;
        type(missing);
        leaveWith(Qt::Key_Return);
        EXPECT_EQ(script->texts(Ask::Error), QStringList{shell::UiText("MPa6") + "\n" + missing});
    }

    const QString good = site("sites/aula");
    {
        DialogScript script;
        chooseWithButton(good);
        EXPECT_EQ(script->texts(Ask::Error), QStringList());
    }
    EXPECT_EQ(m_field->text(), good);
    EXPECT_FALSE(blinking());

    // Emptied again, the field stops blinking: an empty folder is no error while editing.
    {
        DialogScript script;
        type(lacking);
        leaveWith(Qt::Key_Tab);
        type(QString());
        EXPECT_FALSE(blinking());
        EXPECT_EQ(script->texts(Ask::Error), QStringList{lackingWords});
    }

    if (!GetParam().ownRuleName)
        return;
    const QString refused = site(QStringLiteral("sites/") + QString::fromUtf8(GetParam().ownRuleName));
    const QString refusedWords = refused + "\n" + shell::UiText(QString::fromLatin1(GetParam().ownRuleKey));
    {
        DialogScript script;
        chooseWithButton(refused);
        EXPECT_EQ(script->texts(Ask::Error), QStringList{refusedWords});
        EXPECT_EQ(publish(), QStringList());
        EXPECT_EQ(script->texts(Ask::Error), (QStringList{refusedWords, refusedWords}));
    }
    EXPECT_EQ(m_field->text(), refused);
}

// A message box closes any menu that is open and takes the focus from the field it speaks of, as
// the real one does when it shows: a field the teacher typed in and did not leave finishes its
// editing then.
class FocusTakingDialogs : public testsupport::ScriptedDialogs
{
public:
    void error(const QString &text) override
    {
        QWidget *before = QApplication::activeWindow();
        if (QWidget *menu = QApplication::activePopupWidget())
            menu->close();
        QCoreApplication::processEvents();
        QWidget box;
        box.show();
        QApplication::setActiveWindow(&box);
        QCoreApplication::processEvents();
        ScriptedDialogs::error(text);
        box.hide();
        if (before)
            QApplication::setActiveWindow(before);
        QCoreApplication::processEvents();
    }
};

// A folder typed and, before the field is left, published at once or left for a menu: the one
// message is said once, though its box takes the focus from the field and so finishes the typing
// again.
TEST_P(UsersFolderTest, AFolderTypedAndLeftForAMenuOrPublishedAtOnceIsToldOnce)
{
    const QString missing = outside("sites/nowhere");
    const struct
    {
        const char *way;
        std::function<QStringList()> act;
    } ways[] = {
        {"published", [this] { return publish(); }},
        {"menu",
         [this] {
             QMenu menu;
             menu.addAction(QStringLiteral("Abrir"));
             menu.popup(m_field->mapToGlobal(QPoint(0, m_field->height())));
             settle();
             menu.close();
             return QStringList();
         }},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.way);
        {
            DialogScript script;
            type(QString());
            type(missing);
        }
        ASSERT_TRUE(m_field->lineEdit()->hasFocus());
        auto *dialogs = new FocusTakingDialogs;
        std::unique_ptr<formkit::Dialogs> previous = formkit::setDialogs(std::unique_ptr<formkit::Dialogs>(dialogs));
        const QStringList written = way.act();
        const QStringList said = dialogs->texts(Ask::Error);
        const qsizetype asked = dialogs->asked().size();
        formkit::setDialogs(std::move(previous));
        EXPECT_EQ(written, QStringList());
        EXPECT_EQ(said, QStringList{shell::UiText("MPa6") + "\n" + missing});
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(m_field->text(), missing);
        // Left afterwards, the field says nothing more until its text changes.
        DialogScript script;
        m_field->lineEdit()->setFocus();
        leaveWith(Qt::Key_Tab);
        EXPECT_EQ(script->texts(Ask::Error), QStringList());
    }
}

const EditorCase everyEditorWithAUsersFolder[] = {
    EditorCase{"CHAT", "Timer2", "DirectorioGardar", {{"Iniciais", "sala"}}},
    EditorCase{"COMENTARIOS", "Timer2", "DirectorioGardar", {{"Iniciais", "debate"}}},
    EditorCase{"MESSENGER", "Timer2", "DirectorioGardar", {{"Iniciais", "correo"}}},
    EditorCase{"TIMELINE", "Timer2", "DirectorioGardar", {{"Iniciais", "linha"}}},
    EditorCase{"XARQUIVOS", "Timer2", "DirectorioGardar", {{"Iniciais", "arquivos"}}},
    EditorCase{"GRAVADORA", "Timer2", "DirectorioGardar", {{"Iniciais", "gravacion"}}},
    EditorCase{"POLAROID2", "Timer2", "DirectorioGardar", {{"Iniciais", "fotos"}}},
    EditorCase{"FORMULARIO", "Timer2", "DirectorioGardar", {{"Iniciais", "enquisa"}}},
    EditorCase{"STICKY", "Timer2", "DirectorioGardar", {{"Iniciais", "muro"}}},
    EditorCase{"POSTER", "Timer2", "DirectorioGardar", {{"Iniciais", "cartel"}}},
    EditorCase{"PAQUETE", "Timer2", "Directorio", {{"Iniciais", "paquete"}}},
    EditorCase{"EWMENU", "Timer3", "DirectorioGardar", {{"Iniciais", "espazo"}}},
    EditorCase{"DESKTOP",
               "Timer3",
               "DirectorioGardar",
               {{"Iniciais", "aula"}},
               "my class",
               "UsuCartafolNomeSeguro"},
};

std::string codeOf(const ::testing::TestParamInfo<EditorCase> &info)
{
    return info.param.code;
}

INSTANTIATE_TEST_SUITE_P(EveryEditorWithAUsersFolder, UsersFolderTest,
                         ::testing::ValuesIn(everyEditorWithAUsersFolder), codeOf);

// The outline blinking round the field after publishing without a users site is a mark only:
// a click in the box reaches the box, and a click on its button the button, as the teacher
// clicks them at their places in the main window.
class BlinkingUsersFolderTest : public testsupport::MainWindowFixture,
                                public ::testing::WithParamInterface<EditorCase>
{
protected:
    BlinkingUsersFolderTest()
        : MainWindowFixture(testsupport::ProgramFolderCopy::Contents::Interface)
    {}

    // A click of the left button at the middle of target, delivered where the window finds it.
    void clickAt(QWidget *target)
    {
        QWidget *window = m_window.get();
        const QPoint at = target->mapTo(window, target->rect().center());
        QWidget *hit = window->childAt(at);
        EXPECT_EQ(hit, target) << "covered by "
                               << (hit ? qPrintable(hit->objectName()) : "nothing");
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    }
};

TEST_P(BlinkingUsersFolderTest, ClicksReachTheFieldAndItsButtonWhileTheOutlineBlinks)
{
    const shell::TypeDescriptor *type =
        shell::FindActivityType(QString::fromLatin1(GetParam().code));
    ASSERT_TRUE(type);
    m_window->resize(1280, 800);
    choose(type->menuItem);
    formkit::Form *editor = m_window->currentEditor();
    ASSERT_TRUE(editor);
    QApplication::setActiveWindow(m_window.get());
    testsupport::SettleLayouts();
    const QString target = outside("published");
    QDir().mkpath(target);
    editor->find<formkit::DirectoryEdit>(QString::fromLatin1(GetParam().publishFolder))
        ->setText(target);
    for (const auto &[name, value] : GetParam().filled)
        editor->find<QLineEdit>(QString::fromLatin1(name))->setText(QString::fromUtf8(value));
    auto *outline = editor->find<formkit::Shape>(QStringLiteral("bordeUsuarios"));
    auto *field = editor->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"));
    ASSERT_TRUE(outline && field);
    {
        DialogScript script;
        shell::OperationsOf(*type).generatePages(*editor, shell::PublishMode::Folder, false);
        // Where a users site is optional, a folder that is none blinks the field once left.
        if (outline->isHidden()) {
            field->lineEdit()->setFocus();
            QTest::keyClicks(field->lineEdit(), outside("nowhere"));
            QTest::keyClick(field->lineEdit(), Qt::Key_Tab);
        }
        EXPECT_FALSE(script->texts(Ask::Error).isEmpty()) << "the field's data is asked for";
    }
    testsupport::SettleLayouts();
    ASSERT_TRUE(!outline->isHidden() &&
                editor->find<QTimer>(QString::fromLatin1(GetParam().timer))->isActive());
    // The teacher brings the field into sight: its tab chosen, its page scrolled to it.
    for (QWidget *page = field; page; page = page->parentWidget())
        if (auto *tabs = qobject_cast<QTabWidget *>(
                page->parentWidget() ? page->parentWidget()->parentWidget() : nullptr))
            tabs->setCurrentWidget(page);
    for (QWidget *up = field->parentWidget(); up; up = up->parentWidget())
        if (auto *scroll = qobject_cast<QScrollArea *>(up))
            scroll->ensureWidgetVisible(field);
    testsupport::SettleLayouts();
    ASSERT_TRUE(outline->isVisible());
    ASSERT_TRUE(outline->geometry().contains(outline->parentWidget()->mapFrom(
        m_window.get(), field->mapTo(m_window.get(), field->rect().center()))));

    editor->find<QLineEdit>(QStringLiteral("Iniciais"))->setFocus();
    clickAt(field->lineEdit());
    EXPECT_TRUE(field->lineEdit()->hasFocus());

    auto *button = field->findChild<QToolButton *>();
    ASSERT_TRUE(button);
    const QString site = outside("sites/aula");
    for (const QString &file :
         {"index.php", "aula.php", "aula_lib.php", "aula_para.php", "aula_slogin.php"})
        EXPECT_TRUE(testsupport::writeFile(site + "/" + file, "<?php"));
    {
        DialogScript script;
        script->answerFolder(site);
        clickAt(button);
    }
    EXPECT_EQ(field->text(), site);
    EXPECT_TRUE(outline->isHidden()) << "a users site chosen";
}

INSTANTIATE_TEST_SUITE_P(EveryEditorWithAUsersFolder, BlinkingUsersFolderTest,
                         ::testing::ValuesIn(everyEditorWithAUsersFolder), codeOf);

// The types whose editor has a users folder, found by making each type's editor.
QList<const shell::TypeDescriptor *> typesWithAUsersFolder()
{
    QList<const shell::TypeDescriptor *> found;
    for (const shell::TypeDescriptor &type : shell::ActivityTypes()) {
        const auto &create = shell::OperationsOf(type).createEditor;
        if (!create)
            continue;
        const std::unique_ptr<formkit::Form> editor(create());
        if (editor && editor->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios")))
            found << &type;
    }
    return found;
}

class UsersFolderProjectTest : public testsupport::MainWindowFixture
{
protected:
    // The project at path through the open command, after another activity closed the one shown;
    // the warnings the opening gave.
    QStringList reopen(const QString &path)
    {
        QStringList warnings;
        reopenAfter("Sopa", path, &warnings);
        return warnings;
    }
    formkit::DirectoryEdit *usersField()
    {
        return m_window->currentEditor()->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"));
    }
};

// Every editor with a users folder keeps it through its project: chosen with the field's button,
// saved, closed and opened again, the folder is back in the box. Opened after the class's folder
// moved, the project says so once and keeps the path in the box; publishing it then says the
// folder is missing and stops, asking nothing and writing nothing.
TEST_F(UsersFolderProjectTest, EveryUsersFolderComesBackWithItsProjectAndAMovedOneIsSaidAndRefused)
{
    const QList<const shell::TypeDescriptor *> types = typesWithAUsersFolder();
    QStringList codes;
    for (const shell::TypeDescriptor *type : types)
        codes << type->codeText();
    // The check has types to read: the server pages, the web space, the package and the desktop.
    for (const char *code : {"CHAT", "XARQUIVOS", "EWMENU", "PAQUETE", "DESKTOP"})
        ASSERT_TRUE(codes.contains(QLatin1String(code))) << code << " " << codes.join(' ').toStdString();
    // The table the field's own tests run over holds every one of them.
    QStringList tabled;
    for (const EditorCase &c : everyEditorWithAUsersFolder)
        tabled << QString::fromLatin1(c.code);
    tabled.sort();
    QStringList sorted = codes;
    sorted.sort();
    EXPECT_EQ(tabled, sorted);
    for (const shell::TypeDescriptor *type : types) {
        const QString code = type->codeText();
        SCOPED_TRACE(code.toStdString());
        shell::ProjectSaved = 1;
        choose(type->menuItem);
        ASSERT_TRUE(usersField());
        const QString users = outside(code + "/aula");
        for (const QString &file : {QStringLiteral("index.php"), QStringLiteral("aula.php"), QStringLiteral("aula_lib.php"),
                                    QStringLiteral("aula_para.php"), QStringLiteral("aula_slogin.php")})
            ASSERT_TRUE(testsupport::writeFile(users + "/" + file, "<?php"));
        {
            DialogScript script;
            script->answerFolder(users);
            usersField()->button()->click();
            EXPECT_EQ(script->texts(Ask::Error), QStringList());
        }
        const QString published = testsupport::ExistingFolder(outside(code + "-pub"));
        shell::PublishFolderField(*m_window->currentEditor())->setText(published);
        m_window->currentEditor()->find<QLineEdit>(QStringLiteral("Iniciais"))->setText(QStringLiteral("pagina"));
        const QString project = outside(code + ".plx");
        saveAs(project);

        EXPECT_EQ(reopen(project), QStringList());
        ASSERT_TRUE(usersField());
        EXPECT_EQ(usersField()->text(), users);

        ASSERT_TRUE(QDir().rename(outside(code), outside(code + "-moved")));
        EXPECT_EQ(reopen(project), QStringList{shell::UiText("UsuCartafolGardadoNon") + "\n" + users});
        ASSERT_TRUE(usersField());
        EXPECT_EQ(usersField()->text(), users);
        {
            DialogScript script;
            shell::OperationsOf(*type).generatePages(*m_window->currentEditor(), shell::PublishMode::Folder,
                                                      type->generateTakesSiteFlag);
            EXPECT_EQ(script->texts(Ask::Error), QStringList{shell::UiText("MPa6") + "\n" + users});
            EXPECT_EQ(script->asked().size(), 1) << "nothing asked";
        }
        EXPECT_EQ(QDir(published).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        EXPECT_EQ(usersField()->text(), users);
    }
}
} // namespace
