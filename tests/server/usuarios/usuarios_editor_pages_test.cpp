// A teacher fills the users site editor with the keyboard and the mouse, with logins and
// passwords longer than 8 characters, saves, reopens and publishes it into the web pages folder
// for the HTTP tests to log in with (usuarios_editor.test.mjs):
//   server/usuarios_editor/longos   coordinadora/Coordina2026, teach1234/teach1234 (a teacher),
//                                   uxia.souto.2026/Os-dias-de-choiva-lemos-contos-1 (a pupil)

#include "project/project_host.h"
#include "project/project_opener.h"
#include "users_fixture.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using testsupport::Ask;
using testsupport::DialogScript;

namespace {

// Types and clicks through one whole session of the users editor: the coordinator, a teacher and a
// pupil are entered, over-long and repeated logins are refused, and the project is saved, reopened
// and published. The helpers send mouse and key events to widgets found by name and compare
// messages with the interface texts. They look each widget up again at every call, so they also
// work on the reopened form once m_users holds it. The stages build on one another in order, and
// the count of errors told so far runs on through them.
class UsersEditorAsATeacherTest : public servertest::ServerFixture
{
public:
    // The folder name is appended directly, so webPagesFolder() has to end in a separator.
    QString root() const
    {
        return testsupport::webPagesFolder() + QStringLiteral("server/usuarios_editor");
    }
    QLineEdit *field(const char *name)
    {
        return users().find<QLineEdit>(QString::fromLatin1(name));
    }
    // Clicks into a field, selects what it holds and types text in its place, a key event
    // per character (those beyond ASCII as the key of their text).
    void type(const char *name, const QString &text)
    {
        QLineEdit *line = field(name);
        QTest::mouseClick(line, Qt::LeftButton);
        QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(line, Qt::Key_Delete);
        for (const QChar c : text) {
            // The char overload takes its key from the character. The "ó" of Coordinación (code
            // 243) goes the other way, where the text carried by the event is what gets inserted.
            if (c.unicode() < 128)
                QTest::keyClick(line, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, line, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    // The visibility check fails for a button on a tab that is not open. ASSERT_TRUE leaves this
    // helper alone: the test records the failure and goes on.
    void click(const char *button)
    {
        auto *widget = users().find<QAbstractButton>(QString::fromLatin1(button));
        ASSERT_TRUE(widget && widget->isVisible()) << button;
        QTest::mouseClick(widget, Qt::LeftButton);
    }
    void openTab(int index)
    {
        auto *tabs = users().find<QTabWidget>(QStringLiteral("PageControl2"));
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                          tabs->tabBar()->tabRect(index).center());
        ASSERT_EQ(tabs->currentIndex(), index);
    }
    // Puts the expected message together from the interface texts, so it holds in whatever
    // language they are: tooLong("NomeUsu", 32) is the text of NomeUsu, ": ", the text of
    // ServTextoLongo and " 32".
    QString tooLong(const char *key, int most)
    {
        return shell::UiText(QString::fromLatin1(key)) + QStringLiteral(": ") +
               shell::UiText(QStringLiteral("ServTextoLongo")) + QLatin1Char(' ') +
               QString::number(most);
    }
};

TEST_F(UsersEditorAsATeacherTest, LongLoginsAndPasswordsAreKeptAsTypedThroughSaveReopenAndPublish)
{
    // Emptied first, so that a list left by an earlier run can't satisfy the checks at the end.
    QDir(root()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(root()));
    // Belongs to the first form, so it must not be used after m_users.reset() below.
    QWidget &window = *users().window();
    window.resize(1366, 768);
    window.show();

    DialogScript script;
    type("Edit1", QStringLiteral("Coordinación"));
    type("Edit2", QStringLiteral("coordinadora"));
    type("Edit3", QStringLiteral("Coordina2026"));

    openTab(0);
    type("NomeCoProfe", QStringLiteral("Teresa Lema"));
    type("NomeUsuProfe", QStringLiteral("teach1234"));
    type("ContraProfe", QStringLiteral("teach1234"));
    click("PalabraAceptar");
    // Row 1 is the first entry; column 2 holds the login and column 3 the password.
    EXPECT_EQ(grid("GridProfes").cell(2, 1), QStringLiteral("teach1234"));
    EXPECT_EQ(grid("GridProfes").cell(3, 1), QStringLiteral("teach1234"));

    // A login or password past what the sites keep is told when entered, and never cut.
    const QString login33 = QStringLiteral("a-login-of-thirty-three-letters-x");
    // One character past the limit of 64, as login33 is one past 32.
    const QString password65 = QString(65, QLatin1Char('p'));
    type("NomeUsuProfe", login33);
    // Return ends the editing of the field, which is when its length is checked, before any accept
    // button.
    QTest::keyClick(field("NomeUsuProfe"), Qt::Key_Return);
    type("ContraProfe", password65);
    QTest::keyClick(field("ContraProfe"), Qt::Key_Return);
    EXPECT_EQ(script->texts(Ask::Error),
              (QStringList{tooLong("NomeUsu", 32), tooLong("Contrasinal", 64)}));
    EXPECT_EQ(field("NomeUsuProfe")->text(), login33);
    EXPECT_EQ(field("ContraProfe")->text(), password65);
    type("NomeCoProfe", QStringLiteral("Outra Mestra"));
    click("PalabraAceptar");
    // Both fields are still too long, yet accepting adds one message, the login's: two errors
    // become three.
    EXPECT_EQ(script->texts(Ask::Error).size(), 3);
    EXPECT_EQ(script->texts(Ask::Error).last(), tooLong("NomeUsu", 32));
    EXPECT_TRUE(grid("GridProfes").cell(2, 2).isEmpty()) << "nothing stored";

    // A login that differs from a listed one only in letter case is refused, naming it.
    type("NomeUsuProfe", QStringLiteral("TEACH1234"));
    // A password of allowed length again, so that the login is the one thing left to refuse.
    type("ContraProfe", QStringLiteral("outra1234"));
    click("PalabraAceptar");
    EXPECT_EQ(script->texts(Ask::Error).last(),
              QStringLiteral("TEACH1234: ") + shell::UiText(QStringLiteral("UsuarioRepe")) +
                  QStringLiteral(" (teach1234)"));
    EXPECT_TRUE(grid("GridProfes").cell(2, 2).isEmpty());
    click("PalabraCancelar");
    // The coordinator shares the same set of logins: hers is refused against a teacher's, as the
    // fifth error.
    type("Edit2", QStringLiteral("Teach1234"));
    QTest::keyClick(field("Edit2"), Qt::Key_Return);
    EXPECT_EQ(script->texts(Ask::Error).last(),
              QStringLiteral("Teach1234: ") + shell::UiText(QStringLiteral("UsuarioRepe")) +
                  QStringLiteral(" (teach1234)"));
    // A free login again, without a new message; the reopened project and the published list are
    // checked for it.
    type("Edit2", QStringLiteral("coordinadora"));
    QTest::keyClick(field("Edit2"), Qt::Key_Return);

    // A pupil of hers, with a password of 32 characters.
    openTab(2);
    type("NomeCoAlumnos", QStringLiteral("Uxía Souto"));
    type("NomeUsuAlumnos", QStringLiteral("uxia.souto.2026"));
    type("contraAlumnos", QStringLiteral("Os-dias-de-choiva-lemos-contos-1"));
    // Item 0 stands for no teacher, so one Down reaches the first teacher.
    QTest::keyClick(&list("ComboProfeEdit"), Qt::Key_Down);
    EXPECT_EQ(list("ComboProfeEdit").currentText(), QStringLiteral("Teresa Lema"));
    click("SpeedButton6");
    // Two errors on Return, one on accepting the long login, two for letter case. Reopening must
    // not add to them.
    const int errors = script->texts(Ask::Error).size();
    EXPECT_EQ(errors, 5) << script->texts(Ask::Error).join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(grid("GridUnions").cell(2, 1), QStringLiteral("uxia.souto.2026"));
    EXPECT_EQ(grid("GridUnions").cell(3, 1), QStringLiteral("Os-dias-de-choiva-lemos-contos-1"));
    if (const QByteArray shots = qgetenv("PLEXON_SCREENSHOTS"); !shots.isEmpty())
        window.grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/usuarios-editor.png"));

    // Saved, closed and opened again: every character is back.
    QPointer<formkit::Form> opened;
    project::ProjectHost host;
    QString status;
    host.statusText = [&] { return status; };
    host.setStatusText = [&](const QString &text) { status = text; };
    // Opening a project calls this for a new editor. The QPointer is null until the first call,
    // and deleting null does nothing.
    host.replaceEditor = [&](const shell::TypeDescriptor &kind) {
        delete opened.data();
        opened = shell::OperationsOf(kind).createEditor();
        shell::CurrentActivityType = kind.codeText();
        return opened.data();
    };
    project::SetHost(host);
    const QString path = out(QStringLiteral("longos.plx"));
    // The answer has to be in place before the save asks for a file name.
    script->answerFile(path, QStringLiteral("Gravar"));
    shell::CurrentActivityType = QStringLiteral("USUARIOS");
    shell::OperationsOf(*shell::FindActivityType(QStringLiteral("USUARIOS")))
        .saveProjectMedia(users(), QString());
    ASSERT_TRUE(QFileInfo(path).isFile());
    // The filled form is destroyed before the project is opened, so the values checked next can
    // come from the file alone.
    m_users.reset();
    project::OpenProject(path);
    ASSERT_TRUE(opened);
    EXPECT_EQ(script->texts(Ask::Error).size(), errors);
    // The fixture takes the reopened form over; field(), grid() and the publication work on it
    // from here.
    m_users.reset(opened.data());
    EXPECT_EQ(field("Edit2")->text(), QStringLiteral("coordinadora"));
    EXPECT_EQ(field("Edit3")->text(), QStringLiteral("Coordina2026"));
    EXPECT_EQ(grid("GridProfes").cell(2, 1), QStringLiteral("teach1234"));
    EXPECT_EQ(grid("GridUnions").cell(3, 1), QStringLiteral("Os-dias-de-choiva-lemos-contos-1"));

    const QString site = publishUsers(QStringLiteral("longos"), root());
    const QString list = servertest::readText(site + QStringLiteral("/longos.php"));
    // The quotes on both sides make the match exact: a login cut to "teach123" would not give
    // ="teach1234";.
    for (const char *login : {"coordinadora", "teach1234", "uxia.souto.2026"})
        EXPECT_TRUE(list.contains(QStringLiteral("=\"%1\";").arg(QString::fromLatin1(login)))) << login;
}

} // namespace
