// What the teacher is told and asked when she publishes the users site and the class desktop
// behind it from their editors, and what the status line says after each refusal and each No.

#include "users_fixture.h"
#include "desktop/desktop_editor.h"
#include "server/usuarios/users_site.h"
#include "shell/activity_types.h"
#include "shell/language.h"
#include "support/main_window_fixture.h"
#include "support/typing.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <array>

namespace {

using testsupport::Ask;
using testsupport::DialogScript;

class PublishAnswersTest : public testsupport::MainWindowFixture
{
protected:
    formkit::Form &editor() { return *m_window->currentEditor(); }
    void type(const char *name, const QString &text) { testsupport::TypeIntoFieldAndLeave(editor(), name, text); }
    void click(const char *name)
    {
        auto *button = editor().find<QAbstractButton>(QLatin1String(name));
        ASSERT_TRUE(button) << name;
        if (button->isVisible())
            QTest::mouseClick(button, Qt::LeftButton);
        else
            button->click();
        QCoreApplication::processEvents();
    }
    void chooseFolder(const char *field, const QString &folder)
    {
        DialogScript script;
        script->answerFolder(testsupport::ExistingFolder(folder));
        editor().find<formkit::DirectoryEdit>(QLatin1String(field))->button()->click();
    }
    void openUsersTab(int index)
    {
        auto *tabs = editor().find<QTabWidget>(QStringLiteral("PageControl2"));
        ASSERT_TRUE(tabs);
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
        ASSERT_EQ(tabs->currentIndex(), index);
    }
    // A pupil of the teacher Luis Pena, through the pupils' edit group.
    void addPupil(const QString &name, const QString &login, const QString &password)
    {
        openUsersTab(2);
        type("NomeCoAlumnos", name);
        type("NomeUsuAlumnos", login);
        type("contraAlumnos", password);
        auto *teacher = editor().find<QComboBox>(QStringLiteral("ComboProfeEdit"));
        teacher->setFocus();
        QTest::keyClick(teacher, Qt::Key_Down);
        ASSERT_EQ(teacher->currentText(), QStringLiteral("Luis Pena"));
        click("SpeedButton6");
    }
    // A new users site project: the coordinator coord, the teacher luis and the pupils given
    // (name, login, password), to be published as sites()/aula.
    void newClass(std::initializer_list<std::array<const char *, 3>> pupils)
    {
        choose(shell::FindActivityType(QStringLiteral("USUARIOS"))->menuItem);
        type("Edit1", QStringLiteral("Coordination"));
        type("Edit2", QStringLiteral("coord"));
        type("Edit3", QStringLiteral("c00rd"));
        openUsersTab(0);
        type("NomeCoProfe", QStringLiteral("Luis Pena"));
        type("NomeUsuProfe", QStringLiteral("luis"));
        type("ContraProfe", QStringLiteral("lu1s"));
        click("PalabraAceptar");
        for (const auto &[name, login, password] : pupils)
            addPupil(QString::fromUtf8(name), QString::fromUtf8(login), QString::fromUtf8(password));
        chooseFolder("DirectorioGardar", sites());
        type("Iniciais", QStringLiteral("aula"));
    }
    // The current editor published with its button, the questions answered in turn; every
    // question and message of the publication.
    QList<testsupport::Question> publish(std::initializer_list<bool> answers)
    {
        DialogScript script;
        for (const bool answer : answers)
            script->answerConfirm(answer);
        choose("PubAct");
        EXPECT_EQ(script->pendingAnswers(), 0);
        return script->asked();
    }
    static QStringList textsOf(const QList<testsupport::Question> &asked, Ask kind)
    {
        QStringList texts;
        for (const testsupport::Question &question : asked)
            if (question.kind == kind)
                texts << question.text;
        return texts;
    }
    QString sites() const { return outside(QStringLiteral("sites")); }
    QString aula() const { return sites() + QStringLiteral("/aula"); }
    QString status() const { return m_window->statusText(1); }
    static QString text(const char *key, const QString &value = {})
    {
        return shell::UiText(QString::fromLatin1(key)).replace(QStringLiteral("xxx"), value);
    }
    static QString replaceQuestion(const QString &folder)
    {
        return shell::UiText(QStringLiteral("ReemplazarPaxinas"))
            .replace(QStringLiteral("xxx"), QDir::toNativeSeparators(folder), Qt::CaseInsensitive);
    }
    QStringList listedLogins() const
    {
        QStringList logins;
        for (const server::UserEntry &entry : server::ReadUserList(server::UserListFile(aula())))
            logins << entry.login;
        return logins;
    }
};

// Passwords too short refuse the publication in one message naming every pupil, and the status
// line no longer shows the last publication's page.
TEST_F(PublishAnswersTest, ShortPasswordsAreRefusedInOneMessageThatNamesEveryPupil)
{
    newClass({{"Ana Diaz", "Ana", "an4pass"}});
    EXPECT_EQ(textsOf(publish({}), Ask::Error), QStringList());
    ASSERT_TRUE(status().startsWith(text("MCreado01"))) << status().toStdString();
    for (const char *login : {"eva", "ines", "olga", "uxia"})
        addPupil(QString::fromLatin1(login).toUpper(), QString::fromLatin1(login), QStringLiteral("abc"));

    const QList<testsupport::Question> asked = publish({});
    EXPECT_EQ(textsOf(asked, Ask::Error),
              QStringList{QStringLiteral("eva, ines, olga, uxia: ") + text("UsuContrasinalCurto") + QStringLiteral(" ") +
                          QString::number(server::MinPasswordLength)});
    EXPECT_EQ(textsOf(asked, Ask::Confirm), QStringList());
    EXPECT_EQ(status(), text("NadaPublicado"));
    EXPECT_FALSE(listedLogins().contains(QStringLiteral("eva")));
}

// A No to the class desktop's question about the users the users site no longer lists publishes
// nothing, and says so in the status line as every other No does.
TEST_F(PublishAnswersTest, ANoToTheDesktopsQuestionAboutRemovedUsersSaysNothingWasPublished)
{
    if (!servertest::phpAvailable())
        GTEST_SKIP() << "php is not installed";
    newClass({{"Ana Diaz", "Ana", "an4pass"}, {"Berto Gil", "berto", "b3rto"}});
    ASSERT_EQ(textsOf(publish({}), Ask::Error), QStringList());
    saveAs(outside(QStringLiteral("aula.plx")));

    shell::ProjectSaved = 1;
    choose(shell::FindActivityType(QStringLiteral("DESKTOP"))->menuItem);
    chooseFolder("DirectorioUsuarios", aula());
    chooseFolder("DirectorioGardar", outside(QStringLiteral("pub")));
    type("Iniciais", QStringLiteral("clase"));
    for (const char *box : {"haiFerramentas", "haiLibreria", "haiLink", "HaiReloxo"})
        if (auto *check = editor().find<QCheckBox>(QLatin1String(box)); check && check->isChecked())
            check->click();
    ASSERT_EQ(textsOf(publish({}), Ask::Error), QStringList());
    const QString root = outside(QStringLiteral("pub/clase"));
    ASSERT_TRUE(QFileInfo(root + QStringLiteral("/index.php")).isFile());
    saveAs(outside(QStringLiteral("clase.plx")));
    // berto keeps a note on the desktop.
    ASSERT_EQ(servertest::runPhp({QStringLiteral("-r"),
                                  QStringLiteral("require 'php/plexonDesktop.php'; desk_import(); $db = desk_db(); "
                                                 "$db->exec('CREATE TABLE IF NOT EXISTS notes (id INTEGER PRIMARY KEY "
                                                 "AUTOINCREMENT, user TEXT,color TEXT,start TEXT,finish TEXT,type STRING,txt "
                                                 "TEXT, coment TEXT)'); echo desk_write('INSERT INTO notes (user, txt) "
                                                 "VALUES (?, ?)', [desk_key('berto'), desk_key('nota')]);")},
                                 root),
              QStringLiteral("1"));

    // The teacher removes berto from the users site and publishes it, leaving its copies as they
    // were.
    shell::ProjectSaved = 1;
    {
        DialogScript script;
        script->answerFile(outside(QStringLiteral("aula.plx")), QStringLiteral("Abrir"));
        choose("Abrir1");
    }
    openUsersTab(2);
    auto *pupils = editor().find<formkit::StringGrid>(QStringLiteral("GridAlumnos"));
    int row = 1;
    while (row < pupils->rowCount() && pupils->cell(2, row) != QStringLiteral("berto"))
        ++row;
    ASSERT_LT(row, pupils->rowCount());
    QTest::mouseClick(pupils->viewport(), Qt::LeftButton, {}, pupils->visualItemRect(pupils->item(row, 1)).center());
    {
        DialogScript script;
        script->answerYes();
        click("SpeedButton5");
    }
    ASSERT_EQ(textsOf(publish({true, false}), Ask::Error), QStringList());
    ASSERT_FALSE(listedLogins().contains(QStringLiteral("berto")));

    shell::ProjectSaved = 1;
    {
        DialogScript script;
        script->answerFile(outside(QStringLiteral("clase.plx")), QStringLiteral("Abrir"));
        choose("Abrir1");
    }
    const QByteArray index = testsupport::readFile(root + QStringLiteral("/index.php"));
    const QList<testsupport::Question> asked = publish({false});
    EXPECT_EQ(textsOf(asked, Ask::Confirm),
              QStringList{text("EscritorioBorraUsuarios", QStringLiteral("Berto Gil (berto)"))});
    EXPECT_EQ(testsupport::readFile(root + QStringLiteral("/index.php")), index);
    EXPECT_EQ(status(), text("NadaPublicado"));
}

} // namespace
