// A class's users site and the sites published behind it, each with its own copy of it, published
// into the web pages folder for the HTTP tests of publishing the users site again
// (usuarios_copies.test.mjs):
//   server/usuarios_copies/aula        the users site as its teacher types it into its editor:
//                                      coord/c00rd, the teacher luis/lu1s, the pupils Ana/an4pass
//                                      and carla/c4rla; her project aula.plx beside it
//   server/usuarios_copies/troca       a file exchange
//   server/usuarios_copies/paquete     a package published as a PHP page
//   server/usuarios_copies/espazo      a web space behind aula that tracks the package "repaso"
//                                      (resources/repaso/repaso.php)
//   server/usuarios_copies/escritorio  a class desktop with its notes
// and publishes aula again over a served copy, as its teacher would: carla removed, dora/d0rapass
// added, the question about the copies answered as PLEXON_REPUBLISH_ANSWER says ("yes" or "no").

#include "../../packages/paquete/paquete_publish_fixture.h"
#include "../server_files.h"
#include "desktop/desktop_editor.h"
#include "desktop/desktop_site.h"
#include "server/frame/server_frame.h"
#include "server/xarquivos/xarquivos_editor.h"
#include "server/xarquivos/xarquivos_site.h"
#include "shell/language.h"
#include "support/typing.h"
#include "webspace/ewmenu/ewmenu_editor.h"
#include "webspace/ewmenu/ewmenu_tracking.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QDirIterator>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <map>

namespace {

using testsupport::Ask;

class UsersCopiesPagesTest : public paquetetest::PackageFixture
{
protected:
    formkit::Form &editor() { return *m_window->currentEditor(); }

    // Types text in place of what a field of the current editor holds, and leaves it.
    void type(const char *name, const QString &text) { testsupport::TypeIntoFieldAndLeave(editor(), name, text); }
    // A button of the current editor, clicked where it shows (by its click where its tab is not
    // the one in front).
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
        testsupport::DialogScript script;
        script->answerFolder(folder);
        editor().find<formkit::DirectoryEdit>(QLatin1String(field))->button()->click();
    }
    // A tab of the users site's editor, clicked.
    void openUsersTab(int index)
    {
        auto *tabs = editor().find<QTabWidget>(QStringLiteral("PageControl2"));
        ASSERT_TRUE(tabs);
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
        ASSERT_EQ(tabs->currentIndex(), index);
    }
    // A pupil of the first teacher, through the pupils' edit group.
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
    // The pupil of that login picked in the pupils grid and deleted with its button, the question
    // answered yes.
    void removePupil(const QString &login)
    {
        openUsersTab(2);
        auto *pupils = editor().find<formkit::StringGrid>(QStringLiteral("GridAlumnos"));
        int row = 1;
        while (row < pupils->rowCount() && pupils->cell(2, row) != login)
            ++row;
        ASSERT_LT(row, pupils->rowCount()) << login.toStdString();
        pupils->scrollToItem(pupils->item(row, 1));
        QTest::mouseClick(pupils->viewport(), Qt::LeftButton, {}, pupils->visualItemRect(pupils->item(row, 1)).center());
        testsupport::DialogScript script;
        script->answerYes();
        click("SpeedButton5");
        EXPECT_EQ(script->texts(testsupport::Ask::Confirm).size(), 1);
    }

    // Every site of the class, published into into.
    void publishClass(const QString &into)
    {
        shell::ProjectSaved = 1;
        choose(shell::FindActivityType(QStringLiteral("USUARIOS"))->menuItem);
        type("Edit1", QStringLiteral("Coordination"));
        type("Edit2", QStringLiteral("coord"));
        type("Edit3", QStringLiteral("c00rd"));
        openUsersTab(0);
        type("NomeCoProfe", QStringLiteral("Luis Pena"));
        type("NomeUsuProfe", QStringLiteral("luis"));
        type("ContraProfe", QStringLiteral("lu1s"));
        click("PalabraAceptar");
        addPupil(QStringLiteral("Ana Diaz"), QStringLiteral("Ana"), QStringLiteral("an4pass"));
        addPupil(QStringLiteral("Carla Vidal"), QStringLiteral("carla"), QStringLiteral("c4rla"));
        chooseFolder("DirectorioGardar", into);
        type("Iniciais", QStringLiteral("aula"));
        saveAs(into + QStringLiteral("/aula.plx"));
        ASSERT_TRUE(QFileInfo(into + QStringLiteral("/aula.plx")).isFile());
        {
            testsupport::DialogScript script;
            choose("PubAct");
            EXPECT_EQ(script->texts(Ask::Error), QStringList());
        }
        const QString aula = into + QStringLiteral("/aula");
        ASSERT_TRUE(server::IsUsersSiteFolder(aula));

        std::unique_ptr<formkit::Form> exchange(server::xarquivos::CreateEditor());
        exchange->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))->setText(aula);
        exchange->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(into);
        exchange->find<QLineEdit>(QStringLiteral("Iniciais"))->setText(QStringLiteral("troca"));
        for (const char *tab : {"Edit9", "Edit10", "Edit11"})
            exchange->find<QLineEdit>(QLatin1String(tab))->setText(QLatin1String(tab));
        {
            testsupport::DialogScript script;
            server::xarquivos::GeneratePages(*exchange, shell::PublishMode::Folder);
            EXPECT_EQ(script->texts(Ask::Error), QStringList());
        }

        const QString hangman = publishActivity("AFORCADO", QStringLiteral("forca"), outside(QStringLiteral("acts")));
        newPackage();
        activityRow(1, QStringLiteral("A forca"), hangman, {"sequence"});
        setChecked("Autoavaliacion", false);
        {
            testsupport::DialogScript script;
            ASSERT_TRUE(publishPackage(QStringLiteral("repaso")));
        }
        setText("DirectorioUsuarios", aula);
        {
            testsupport::DialogScript script;
            ASSERT_TRUE(publishPackage(QStringLiteral("paquete"), into));
        }

        shell::ProjectSaved = 1;
        choose(shell::FindActivityType(QStringLiteral("EWMENU"))->menuItem);
        auto *space = qobject_cast<webspace::TEWmenuW *>(m_window->currentEditor());
        ASSERT_TRUE(space);
        if (!space->find<QAbstractButton>(QStringLiteral("AmosaMenu"))->isChecked())
            click("AmosaMenu");
        type("MenuTexto", QStringLiteral("Repaso"));
        click("SpeedButton2");
        space->find<formkit::RadioGroup>(QStringLiteral("FacerClicDesplegable"))->button(webspace::ewmenu::KindFolder)->click();
        space->find<formkit::RadioGroup>(QStringLiteral("DestinoIframe"))->button(2)->click();
        {
            testsupport::DialogScript script;
            script->answerFile(packageFolder(QStringLiteral("repaso")) + QStringLiteral("repaso.htm"), QStringLiteral("AbreHTM"));
            click("PalabraBorrar5");
            click("PAceptar1");
            EXPECT_EQ(script->texts(Ask::Error), QStringList());
        }
        chooseFolder("DirectorioUsuarios", aula);
        chooseFolder("DirectorioGardar", into);
        type("textoTitulo", QStringLiteral("Informe"));
        type("Iniciais", QStringLiteral("espazo"));
        {
            testsupport::DialogScript script;
            choose("PubAct");
            EXPECT_EQ(script->texts(Ask::Error), QStringList());
        }
        ASSERT_TRUE(QFileInfo(into + QStringLiteral("/espazo/resources/repaso/repaso.php")).isFile());

        desktop::TDesktopW desk;
        desk.FormShow();
        desk.find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))->setText(aula);
        desk.find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(into);
        desk.find<QLineEdit>(QStringLiteral("Iniciais"))->setText(QStringLiteral("escritorio"));
        for (const char *box : {"haiFerramentas", "HaiReloxo", "HaiCalc", "haiLibreria", "haiLink", "haiMensaxes",
                                "haiCarpetas"})
            desk.find<QCheckBox>(QLatin1String(box))->setChecked(false);
        desk.find<QCheckBox>(QStringLiteral("haiAxenda"))->setChecked(true);
        {
            testsupport::DialogScript script;
            desktop::GeneratePages(desk, shell::PublishMode::Folder);
            EXPECT_EQ(script->texts(Ask::Error), QStringList());
        }
        ASSERT_TRUE(QFileInfo(into + QStringLiteral("/escritorio/index.php")).isFile());
    }

    // The teacher opens her project, removes carla, adds dora and publishes the users site over
    // into, answering update to the question about the copies; the questions of the publication.
    QStringList publishUsersAgain(const QString &into, bool update)
    {
        shell::ProjectSaved = 1;
        {
            testsupport::DialogScript script;
            script->answerFile(into + QStringLiteral("/aula.plx"), QStringLiteral("Abrir"));
            choose("Abrir1");
        }
        removePupil(QStringLiteral("carla"));
        addPupil(QStringLiteral("Dora Rei"), QStringLiteral("dora"), QStringLiteral("d0rapass"));
        chooseFolder("DirectorioGardar", into);
        testsupport::DialogScript script;
        script->answerYes().answerConfirm(update);
        choose("PubAct");
        EXPECT_EQ(script->texts(Ask::Error), QStringList());
        return script->texts(Ask::Confirm);
    }

    // Every file below the sites of into but the users site's own, by its path in into.
    static std::map<QString, QByteArray> sitesFiles(const QString &into)
    {
        std::map<QString, QByteArray> files;
        QDirIterator it(into, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString relative = QDir(into).relativeFilePath(it.next());
            if (!relative.startsWith(QLatin1String("aula/")) && relative != QLatin1String("aula.plx"))
                files[relative] = testsupport::readFile(it.filePath());
        }
        return files;
    }
};

TEST_F(UsersCopiesPagesTest, PublishesTheClass)
{
    const QString root = testsupport::webPagesFolder() + QStringLiteral("server/usuarios_copies");
    QDir(root).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(root));
    publishClass(root);
}

// Run by the browser test of publishing the users site again, which names the served copy
// (PLEXON_REPUBLISH_INTO) and the answer (PLEXON_REPUBLISH_ANSWER).
TEST_F(UsersCopiesPagesTest, PublishesTheUsersSiteAgain)
{
    const QString into = qEnvironmentVariable("PLEXON_REPUBLISH_INTO");
    if (into.isEmpty())
        GTEST_SKIP() << "run by the browser test that publishes the users site again";
    const QStringList asked = publishUsersAgain(into, qEnvironmentVariable("PLEXON_REPUBLISH_ANSWER") == QLatin1String("yes"));
    EXPECT_EQ(asked.size(), 2) << asked.join('|').toStdString();
}

TEST_F(UsersCopiesPagesTest, ANoLeavesEveryCopyAsItWasAndAYesChangesOnlyTheirUsers)
{
    const QString into = outside(QStringLiteral("clase"));
    ASSERT_TRUE(QDir().mkpath(into));
    publishClass(into);
    const std::map<QString, QByteArray> before = sitesFiles(into);
    QStringList sites;
    for (const char *site : {"troca", "paquete", "espazo", "escritorio"})
        sites << QDir::toNativeSeparators(into + QLatin1Char('/') + QLatin1String(site));
    const QString question = shell::UiText(QStringLiteral("UsuCopiasActualizar"))
                                 .replace(QStringLiteral("xxx"), sites.join(QStringLiteral(", "))) +
                             QLatin1Char(' ') + shell::UiText(QStringLiteral("UsuCopiasEscritorio"));

    const QStringList asked = publishUsersAgain(into, false);
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked.last(), question);
    EXPECT_TRUE(servertest::readText(into + QStringLiteral("/aula/aula.php")).contains(QStringLiteral("\"dora\"")));
    EXPECT_TRUE(sitesFiles(into) == before) << "a no changes nothing";

    EXPECT_EQ(publishUsersAgain(into, true).value(1), question);
    const std::map<QString, QByteArray> after = sitesFiles(into);
    const QByteArray list = testsupport::readFile(into + QStringLiteral("/aula/aula.php"));
    QStringList changed;
    for (const auto &[file, bytes] : after) {
        const auto old = before.find(file);
        if (old == before.end() || old->second != bytes)
            changed << file;
    }
    for (const auto &[file, bytes] : before)
        EXPECT_TRUE(after.count(file)) << file.toStdString() << " is gone";
    ASSERT_EQ(changed.size(), 4) << changed.join(' ').toStdString();
    EXPECT_EQ(changed.filter(QRegularExpression(QStringLiteral("^(troca|paquete|espazo)/aula/aula\\.php$"))).size(), 3)
        << changed.join(' ').toStdString();
    for (const QString &file : changed.filter(QStringLiteral("/aula/aula.php")))
        EXPECT_EQ(after.at(file), list) << file.toStdString();
    // The desktop's copy keeps its import; its export of the users is new, for its next request.
    const QStringList exports = changed.filter(QRegularExpression(QStringLiteral("^escritorio/db_[0-9a-f]{32}/aula\\.xml$")));
    ASSERT_EQ(exports.size(), 1) << changed.join(' ').toStdString();
    const QString exported = QString::fromUtf8(after.at(exports.first()));
    EXPECT_TRUE(exported.contains(QStringLiteral("<username>dora</username>")));
    EXPECT_FALSE(exported.contains(QStringLiteral("<username>carla</username>")));
    EXPECT_TRUE(exported.contains(QStringLiteral("<username>Ana</username>")));
}

} // namespace
