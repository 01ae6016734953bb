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
//   server/usuarios_copies/mural       a wall of sticky notes
//   server/usuarios_copies/debate      a comments page that visitors read
//   server/usuarios_copies/mensaxes    a messenger
//   server/usuarios_copies/gravadora/voces  a recorder that visitors hear
//   server/usuarios_copies/charla      a chat
//   server/usuarios_copies/timeline/historia  a timeline that visitors read
//   server/usuarios_copies/enquisa     a form
//   server/usuarios_copies/poster/taboleiro  a poster of two group boards, Ana and carla on both
//   server/usuarios_copies/escritorio  a class desktop with its notes, the file exchange and the
//                                      messenger
// and publishes aula again over a served copy, as its teacher would: carla removed, dora/d0rapass
// added, the question about the copies answered as PLEXON_REPUBLISH_ANSWER says ("yes" or "no").

#include "../../packages/paquete/paquete_publish_fixture.h"
#include "../server_files.h"
#include "users_editor_steps.h"
#include "desktop/desktop_editor.h"
#include "desktop/desktop_site.h"
#include "project/archive.h"
#include "server/comentarios/comentarios_editor.h"
#include "server/comentarios/comentarios_page.h"
#include "server/chat/chat_page.h"
#include "server/formulario/formulario_design.h"
#include "server/formulario/formulario_editor.h"
#include "server/formulario/formulario_site.h"
#include "server/frame/server_frame.h"
#include "server/gravadora/gravadora_editor.h"
#include "server/gravadora/gravadora_page.h"
#include "server/messenger/messenger_editor.h"
#include "server/timeline/timeline_editor.h"
#include "server/timeline/timeline_page.h"
#include "server/messenger/messenger_page.h"
#include "server/poster/poster_editor.h"
#include "server/poster/poster_site.h"
#include "server/frame/users_copies.h"
#include "server/xarquivos/xarquivos_editor.h"
#include "server/xarquivos/xarquivos_site.h"
#include "shell/activity_types.h"
#include "shell/config_dialog.h"
#include "shell/folders.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "support/typing.h"
#include "webspace/ewmenu/ewmenu_editor.h"
#include "webspace/ewmenu/ewmenu_tracking.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QProcess>
#include <QRadioButton>
#include <QDirIterator>
#include <QListWidget>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <map>

namespace {

using testsupport::Ask;

class UsersCopiesPagesTest : public servertest::UsersEditorSteps<paquetetest::PackageFixture>
{
protected:
    // The teacher marta/m4rta, through the teachers' edit group.
    void addTeacherMarta()
    {
        openUsersTab(0);
        type("NomeCoProfe", QStringLiteral("Marta Souto"));
        type("NomeUsuProfe", QStringLiteral("marta"));
        type("ContraProfe", QStringLiteral("m4rta"));
        click("PalabraAceptar");
    }
    // The pupil of that login clicked in the pupils grid.
    void pickPupil(const QString &login)
    {
        openUsersTab(2);
        auto *pupils = editor().find<formkit::StringGrid>(QStringLiteral("GridAlumnos"));
        int row = 1;
        while (row < pupils->rowCount() && pupils->cell(2, row) != login)
            ++row;
        ASSERT_LT(row, pupils->rowCount()) << login.toStdString();
        pupils->scrollToItem(pupils->item(row, 1));
        QTest::mouseClick(pupils->viewport(), Qt::LeftButton, {}, pupils->visualItemRect(pupils->item(row, 1)).center());
    }
    // The pupil of that login picked in the pupils grid and deleted with its button, the question
    // answered yes.
    void removePupil(const QString &login)
    {
        pickPupil(login);
        testsupport::DialogScript script;
        script->answerYes();
        click("SpeedButton5");
        EXPECT_EQ(script->texts(testsupport::Ask::Confirm).size(), 1);
    }

    // The pupil of that login picked in the pupils grid, her login typed over in the edit group
    // and accepted: the same pupil under a corrected login.
    void renamePupil(const QString &login, const QString &corrected)
    {
        pickPupil(login);
        ASSERT_EQ(editor().find<QLineEdit>(QStringLiteral("NomeUsuAlumnos"))->text(), login);
        type("NomeUsuAlumnos", corrected);
        click("SpeedButton6");
    }

    // Every site of the class, published into into.
    void publishClass(const QString &into)
    {
        shell::ProjectSaved = 1;
        newUsersSite();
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

        publishExchange(aula, into);

        publishClassPackage(aula, into);

        publishSpace(aula, into);
        ASSERT_TRUE(QFileInfo(into + QStringLiteral("/espazo/resources/repaso/repaso.php")).isFile());

        publishWall(aula, into);
        ASSERT_TRUE(QFileInfo(into + QStringLiteral("/mural/aula/aula.php")).isFile());

        const auto publishPage = [&](formkit::Form *made, void (*generate)(formkit::Form &, shell::PublishMode),
                                     const QString &path, const std::function<void(formkit::Form &)> &design = {}) {
            publishServerPage(made, generate, into, path, design);
        };
        publishPage(server::comentarios::CreateEditor(), server::comentarios::GeneratePages, QStringLiteral("debate"));
        publishPage(server::messenger::CreateEditor(), server::messenger::GeneratePages, QStringLiteral("mensaxes"));
        // (Where the recorders' HTTP tests find a recorder.)
        publishPage(server::gravadora::CreateEditor(), server::gravadora::GeneratePages, QStringLiteral("gravadora/voces"));
        publishPage(server::CreateChatEditor(), server::GenerateChat, QStringLiteral("charla"));
        publishPage(server::timeline::CreateEditor(), server::timeline::GeneratePages, QStringLiteral("timeline/historia"));
        publishForm(into);
        publishPage(server::poster::CreateEditor(), server::poster::GenerateSite, QStringLiteral("poster/taboleiro"),
                    [](formkit::Form &form) {
                        form.find<formkit::RadioGroup>(QStringLiteral("tipoGrupo"))->setItemIndex(2);
                        form.find<QListWidget>(QStringLiteral("ListaGrupos"))->addItems(
                            {QStringLiteral("#01"), QStringLiteral("Ana - Ana Diaz"), QStringLiteral("carla - Carla Vidal"),
                             QStringLiteral("#02"), QStringLiteral("Ana - Ana Diaz"), QStringLiteral("carla - Carla Vidal")});
                    });
        publishDesktop(aula, into, {});
        ASSERT_TRUE(QFileInfo(into + QStringLiteral("/escritorio/index.php")).isFile());
    }

    // A server page of the class at path in into, behind its users site, published from its
    // editor with its defaults (over the one there, the questions answered in turn).
    void publishServerPage(formkit::Form *made, void (*generate)(formkit::Form &, shell::PublishMode), const QString &into,
                           const QString &path, const std::function<void(formkit::Form &)> &design = {},
                           std::initializer_list<bool> answers = {})
    {
        std::unique_ptr<formkit::Form> page(made);
        if (design)
            design(*page);
        const QString name = QFileInfo(path).fileName();
        QDir().mkpath(QFileInfo(into + QLatin1Char('/') + path).path());
        page->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))->setText(into + QStringLiteral("/aula"));
        page->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(QFileInfo(into + QLatin1Char('/') + path).path());
        page->find<QLineEdit>(QStringLiteral("Iniciais"))->setText(name);
        if (auto *avatars = page->find<QCheckBox>(QStringLiteral("HaiAvatar")))
            avatars->setChecked(true);
        // Visitors read it where the type lets them.
        if (auto *open = page->find<QCheckBox>(QStringLiteral("LPublic")))
            open->setChecked(true);
        testsupport::DialogScript script;
        for (const bool answer : answers)
            script->answerConfirm(answer);
        generate(*page, shell::PublishMode::Folder);
        EXPECT_EQ(script->texts(Ask::Error), QStringList()) << name.toStdString();
        EXPECT_EQ(script->texts(Ask::Confirm).size(), answers.size()) << name.toStdString();
        EXPECT_TRUE(QFileInfo(into + QLatin1Char('/') + path + QStringLiteral("/aula/aula.php")).isFile())
            << path.toStdString();
    }
    // The class's form, one field "nome", as into/enquisa (its page title title when given).
    void publishForm(const QString &into, const QString &title = {}, std::initializer_list<bool> answers = {})
    {
        publishServerPage(server::formulario::CreateEditor(), server::formulario::GeneratePages, into, QStringLiteral("enquisa"),
                          [&title](formkit::Form &form) {
                              server::formulario::AddControl(form, server::formulario::ControlKind::Input);
                              server::formulario::GridOf(form, server::formulario::ControlKind::Input)
                                  ->setCell(server::formulario::col::htmlId, 1, QStringLiteral("nome"));
                              if (!title.isEmpty())
                                  form.find<QLineEdit>(QStringLiteral("Tit_paxinas"))->setText(title);
                          },
                          answers);
    }

    // The package "repaso" (the fixture's, which the web space tracks) built afresh, then the
    // class's package of its hangman behind aula published as into/paquete, the questions of
    // that publication answered in turn; those questions.
    QStringList publishClassPackage(const QString &aula, const QString &into, std::initializer_list<bool> answers = {})
    {
        const QString hangman = publishActivity("AFORCADO", QStringLiteral("forca"), outside(QStringLiteral("acts")));
        newPackage();
        activityRow(1, QStringLiteral("A forca"), hangman, {"sequence"});
        setChecked("Autoavaliacion", false);
        {
            testsupport::DialogScript script;
            EXPECT_TRUE(publishPackage(QStringLiteral("repaso")));
        }
        setText("DirectorioUsuarios", aula);
        testsupport::DialogScript script;
        for (const bool answer : answers)
            script->answerConfirm(answer);
        EXPECT_TRUE(publishPackage(QStringLiteral("paquete"), into));
        EXPECT_EQ(script->texts(Ask::Error), QStringList());
        return script->texts(Ask::Confirm);
    }
    // The class's file exchange behind aula, published from its editor as into/troca (the
    // questions before it replaces one there answered in turn).
    void publishExchange(const QString &aula, const QString &into, std::initializer_list<bool> answers = {})
    {
        std::unique_ptr<formkit::Form> exchange(server::xarquivos::CreateEditor());
        exchange->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))->setText(aula);
        exchange->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(into);
        exchange->find<QLineEdit>(QStringLiteral("Iniciais"))->setText(QStringLiteral("troca"));
        for (const char *tab : {"Edit9", "Edit10", "Edit11"})
            exchange->find<QLineEdit>(QLatin1String(tab))->setText(QLatin1String(tab));
        testsupport::DialogScript script;
        for (const bool answer : answers)
            script->answerConfirm(answer);
        server::xarquivos::GeneratePages(*exchange, shell::PublishMode::Folder);
        EXPECT_EQ(script->texts(Ask::Error), QStringList());
        EXPECT_EQ(script->texts(Ask::Confirm).size(), answers.size());
    }
    // The class's web space, tracking the package "repaso" (the fixture's), built in its editor and
    // published the same way as into/espazo.
    void publishSpace(const QString &aula, const QString &into, std::initializer_list<bool> answers = {})
    {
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
        testsupport::DialogScript script;
        for (const bool answer : answers)
            script->answerConfirm(answer);
        choose("PubAct");
        EXPECT_EQ(script->texts(Ask::Error), QStringList());
        EXPECT_EQ(script->texts(Ask::Confirm).size(), answers.size()) << script->texts(Ask::Confirm).join('|').toStdString();
    }
    // The class's wall of sticky notes, the same way as into/mural.
    void publishWall(const QString &aula, const QString &into, std::initializer_list<bool> answers = {})
    {
        const shell::TypeDescriptor *sticky = shell::FindActivityType(QStringLiteral("STICKY"));
        ASSERT_TRUE(sticky);
        std::unique_ptr<formkit::Form> wall(shell::OperationsOf(*sticky).createEditor());
        wall->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))->setText(aula);
        wall->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(into);
        wall->find<QLineEdit>(QStringLiteral("Iniciais"))->setText(QStringLiteral("mural"));
        testsupport::DialogScript script;
        for (const bool answer : answers)
            script->answerConfirm(answer);
        shell::OperationsOf(*sticky).generatePages(*wall, shell::PublishMode::Folder, false);
        EXPECT_EQ(script->texts(Ask::Error), QStringList());
        EXPECT_EQ(script->texts(Ask::Confirm).size(), answers.size());
    }

    // The class desktop with its notes, the class's file exchange and messenger published behind
    // aula as into/escritorio, the questions answered in turn; the questions asked.
    QStringList publishDesktop(const QString &aula, const QString &into,
                               std::initializer_list<bool> answers)
    {
        desktop::TDesktopW desk;
        desk.FormShow();
        desk.find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))->setText(aula);
        desk.find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(into);
        desk.find<QLineEdit>(QStringLiteral("Iniciais"))->setText(QStringLiteral("escritorio"));
        for (const char *box : {"haiFerramentas", "HaiReloxo", "HaiCalc", "haiLibreria", "haiLink"})
            desk.find<QCheckBox>(QLatin1String(box))->setChecked(false);
        desk.find<QCheckBox>(QStringLiteral("haiAxenda"))->setChecked(true);
        desk.find<QCheckBox>(QStringLiteral("haiCarpetas"))->setChecked(true);
        desk.find<formkit::DirectoryEdit>(QStringLiteral("DirectorioXestor"))
            ->setText(into + QStringLiteral("/troca"));
        desk.find<QCheckBox>(QStringLiteral("haiMensaxes"))->setChecked(true);
        desk.find<formkit::DirectoryEdit>(QStringLiteral("DirectorioMessenger"))
            ->setText(into + QStringLiteral("/mensaxes"));
        desk.find<QLineEdit>(QStringLiteral("mensaxesLabel"))->setText(QStringLiteral("Mensaxes"));
        testsupport::DialogScript script;
        for (const bool answer : answers)
            script->answerConfirm(answer);
        desktop::GeneratePages(desk, shell::PublishMode::Folder);
        EXPECT_EQ(script->texts(Ask::Error), QStringList());
        return script->texts(Ask::Confirm);
    }

    // The teacher opens her project aula.plx (or the project file named) in into.
    void openClassProject(const QString &into, const QString &file = QStringLiteral("aula.plx"))
    {
        shell::ProjectSaved = 1;
        testsupport::DialogScript script;
        script->answerFile(into + QLatin1Char('/') + file, QStringLiteral("Abrir"));
        choose("Abrir1");
    }
    // The users site published from its editor into into, the questions answered in turn; the
    // questions asked.
    QStringList publishUsers(const QString &into, std::initializer_list<bool> answers)
    {
        QStringList told;
        return publishUsers(into, answers, told);
    }
    // The same, the informations the publication gave into told.
    QStringList publishUsers(const QString &into, std::initializer_list<bool> answers, QStringList &told)
    {
        chooseFolder("DirectorioGardar", into);
        testsupport::DialogScript script;
        for (const bool answer : answers)
            script->answerConfirm(answer);
        choose("PubAct");
        EXPECT_EQ(script->texts(Ask::Error), QStringList());
        told = script->texts(Ask::Information);
        return script->texts(Ask::Confirm);
    }
    // The teacher closes the program, and says no to closing it: the questions asked.
    QStringList closeAndStay()
    {
        testsupport::DialogScript script;
        script->answerConfirm(false);
        EXPECT_FALSE(m_window->close());
        return script->texts(Ask::Confirm);
    }
    // Her project file aula.plx in into as a version that kept nothing of its publications saved
    // it, naming folder as its publish folder when given; with identities, as one that kept them
    // and nothing else (its grids without their identity column).
    static void asSavedByAnEarlierVersion(const QString &into, const QString &folder = {}, bool identities = false)
    {
        const QString file = into + QStringLiteral("/aula.plx");
        QTemporaryDir unpacked;
        QList<project::ArchiveInput> entries;
        {
            project::ArchiveReader reader;
            ASSERT_EQ(reader.open(file), project::ArchiveProblem::None);
            ASSERT_EQ(reader.extractAll(unpacked.path()), project::ArchiveProblem::None);
            for (const project::ArchiveEntry &entry : reader.entries())
                if (!entry.directory)
                    entries.append({unpacked.filePath(entry.name), entry.name});
        }
        const QString settings = unpacked.filePath(QStringLiteral("parametros.cfg"));
        QList<QByteArray> lines = testsupport::readFile(settings).split('\n');
        lines.removeIf([identities](const QByteArray &line) {
            if (identities)
                return line.startsWith("chivataIdentidade#");
            return line.startsWith("chivataProxecto#") || line.startsWith("chivataPublicado#") || line.startsWith("chivataRetirados#");
        });
        for (QByteArray &line : lines)
            for (const auto &[grid, columns] : {std::pair{QByteArray("GridProfes#"), server::TeacherIdentityColumn},
                                                std::pair{QByteArray("GridUnions#"), server::PupilIdentityColumn}})
                if (identities && line.startsWith(grid)) {
                    qsizetype end = 0;
                    for (int column = 0; column < columns; ++column)
                        end = line.indexOf('}', end) + 1;
                    line = line.left(end) + '@' + (line.endsWith('\r') ? "\r" : "");
                }
        for (QByteArray &line : lines)
            if (!folder.isEmpty() && line.startsWith("DirectorioGardar#"))
                line = "DirectorioGardar#" + folder.toUtf8() + '@' + (line.endsWith('\r') ? "\r" : "");
        ASSERT_TRUE(testsupport::writeFile(settings, lines.join('\n')));
        QString error;
        ASSERT_TRUE(project::WriteArchive(file, entries, &error)) << error.toStdString();
    }
    // The values a project file keeps, as text.
    static QString savedValues(const QString &file)
    {
        project::ArchiveReader reader;
        EXPECT_EQ(reader.open(file), project::ArchiveProblem::None);
        return QString::fromUtf8(reader.read(QStringLiteral("parametros.cfg"), 1 << 24).value_or(QByteArray()));
    }
    // The teacher opens her project, removes carla, adds dora and publishes the users site over
    // into, answering update to the question about the copies (and to the one before their
    // update deletes what carla stored); the questions of the publication.
    QStringList publishUsersAgain(const QString &into, bool update)
    {
        openClassProject(into);
        removePupil(QStringLiteral("carla"));
        addPupil(QStringLiteral("Dora Rei"), QStringLiteral("dora"), QStringLiteral("d0rapass"));
        return update ? publishUsers(into, {true, true, true}) : publishUsers(into, {true, false});
    }
    // The teacher publishes her class once more, unchanged, and saves her project; the users
    // site's folder is deleted; she opens her project, removes carla, adds dora and publishes the
    // users site again into into, updating the copies and deleting what carla stored; the
    // questions of that publication.
    QStringList publishIntoDeletedFolder(const QString &into)
    {
        openClassProject(into);
        // Every copy is current: only the folder's question.
        EXPECT_EQ(publishUsers(into, {true}).size(), 1);
        choose("Gardar");
        EXPECT_TRUE(QDir(into + QStringLiteral("/aula")).removeRecursively());
        openClassProject(into);
        removePupil(QStringLiteral("carla"));
        addPupil(QStringLiteral("Dora Rei"), QStringLiteral("dora"), QStringLiteral("d0rapass"));
        return publishUsers(into, {true, true});
    }
    // The teacher opens her project, makes the change of publishUsersAgain (again, when that
    // was published: her project was not saved), gives carla's login to Carlos, publishes the
    // users site over into, updating the copies and deleting what carla stored, and saves her
    // project.
    // With unsaved, the dora that publication listed is not in her project: a no to whether the
    // dora added again is the same person, and one more yes, to the question that says so.
    QStringList giveCarlasLoginAgain(const QString &into, bool unsaved = false)
    {
        openClassProject(into);
        removePupil(QStringLiteral("carla"));
        addPupil(QStringLiteral("Dora Rei"), QStringLiteral("dora"), QStringLiteral("d0rapass"));
        addPupil(QStringLiteral("Carlos Pino"), QStringLiteral("carla"), QStringLiteral("c4rlos"));
        const QStringList asked = unsaved ? publishUsers(into, {true, false, true, true, true}) : publishUsers(into, {true, true, true});
        choose("Gardar");
        return asked;
    }
    // A second users project, another coordinator's for course 6B (the coordinator xefa, the
    // teacher rosa and the pupil nico), published with the class's page name into into.
    QStringList publishAnotherClass(const QString &into, std::initializer_list<bool> answers)
    {
        shell::ProjectSaved = 1;
        choose(shell::FindActivityType(QStringLiteral("USUARIOS"))->menuItem);
        type("Edit1", QStringLiteral("Xefatura"));
        type("Edit2", QStringLiteral("xefa"));
        type("Edit3", QStringLiteral("x3fa"));
        openUsersTab(0);
        type("NomeCoProfe", QStringLiteral("Rosa Lema"));
        type("NomeUsuProfe", QStringLiteral("rosa"));
        type("ContraProfe", QStringLiteral("r0sa"));
        click("PalabraAceptar");
        openUsersTab(2);
        type("NomeCoAlumnos", QStringLiteral("Nico Sar"));
        type("NomeUsuAlumnos", QStringLiteral("nico"));
        type("contraAlumnos", QStringLiteral("n1co"));
        auto *teacher = editor().find<QComboBox>(QStringLiteral("ComboProfeEdit"));
        teacher->setFocus();
        QTest::keyClick(teacher, Qt::Key_Down);
        click("SpeedButton6");
        type("Iniciais", QStringLiteral("aula"));
        return publishUsers(into, answers);
    }
    static QString sitesOf(const QString &into)
    {
        QStringList sites;
        for (const char *site :
             {"troca", "paquete", "espazo", "mural", "debate", "mensaxes", "gravadora/voces",
              "charla", "timeline/historia", "enquisa", "poster/taboleiro", "escritorio"})
            sites << QDir::toNativeSeparators(into + QLatin1Char('/') + QLatin1String(site));
        return sites.join(QStringLiteral(", "));
    }
    static QString text(const char *key, const QString &value = {})
    {
        return shell::UiText(QString::fromLatin1(key)).replace(QStringLiteral("xxx"), value);
    }
    // The copies' question when users lose access to them (losing) or their logins went to someone
    // else, who starts empty (anew).
    static QString losingQuestion(const QString &start, const QString &losing, const QString &anew = {})
    {
        QString question = start;
        if (!losing.isEmpty())
            question += QLatin1Char(' ') + text("UsuCopiasSenAcceso", losing);
        if (!anew.isEmpty())
            question += QLatin1Char(' ') + text("UsuCopiasDeNovo", anew);
        return question + QLatin1Char(' ') + text("UsuCopiasEsquecen") + QLatin1Char(' ') + text("UsuCopiasEscritorio");
    }

    // Every file below the sites of into but the users site's own and the project files, by its
    // path in into.
    static std::map<QString, QByteArray> sitesFiles(const QString &into)
    {
        std::map<QString, QByteArray> files;
        QDirIterator it(into, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString relative = QDir(into).relativeFilePath(it.next());
            if (!relative.startsWith(QLatin1String("aula/")) &&
                !(relative.endsWith(QLatin1String(".plx")) && !relative.contains(QLatin1Char('/'))))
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

// Project files an earlier version saved, as their teachers open them in the browser test of
// older projects (usuarios_older.test.mjs): each into a folder of its own, as aula3.plx.
TEST_F(UsersCopiesPagesTest, LaysOutTheOlderProjects)
{
    const QString root = testsupport::webPagesFolder() + QStringLiteral("server/usuarios_older");
    QDir(root).removeRecursively();
    for (const char *project : {"without_identities", "without_project_identity"}) {
        const QString into = root + QLatin1Char('/') + QLatin1String(project);
        ASSERT_TRUE(QDir().mkpath(into));
        ASSERT_TRUE(QFile::copy(testsupport::SourceFolderOf() + QStringLiteral("/older_projects/") + QLatin1String(project) +
                                    QStringLiteral(".plx"),
                                into + QStringLiteral("/aula3.plx")));
        QFile::setPermissions(into + QStringLiteral("/aula3.plx"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                       QFileDevice::ReadGroup | QFileDevice::ReadOther);
    }
}

// Run by the browser test of publishing the users site again, which names the served copy
// (PLEXON_REPUBLISH_INTO) and the answer (PLEXON_REPUBLISH_ANSWER).
TEST_F(UsersCopiesPagesTest, PublishesTheUsersSiteAgain)
{
    const QString into = qEnvironmentVariable("PLEXON_REPUBLISH_INTO");
    if (into.isEmpty())
        GTEST_SKIP() << "run by the browser test that publishes the users site again";
    const QString step = qEnvironmentVariable("PLEXON_REPUBLISH_STEP");
    const bool yes = qEnvironmentVariable("PLEXON_REPUBLISH_ANSWER") == QLatin1String("yes");
    QStringList asked;
    qsizetype expected = 2;
    if (step == QLatin1String("relist") || step == QLatin1String("relistUnpublished")) {
        // Carla removed and her login given again, with a publication between or none: she is
        // dropped all the same, and the question before her data goes is asked.
        // With her removal published first, dora, added again to a project not saved after the
        // publication that listed her, is someone else to the sites now (and a class desktop that
        // has not imported carla's removal yet still lets her in, named as its database names
        // her).
        const bool unsaved = step == QLatin1String("relist");
        asked = giveCarlasLoginAgain(into, unsaved);
        expected = unsaved ? 5 : 3;
        if (unsaved) {
            EXPECT_EQ(asked.value(1), text("UsuMesmaPersoa", QStringLiteral("Dora Rei (dora)")));
            EXPECT_EQ(asked.value(2), text("UsuAlleosAoProxecto", QStringLiteral("Dora Rei (dora)")));
            EXPECT_TRUE(asked.value(3).contains(text("UsuCopiasDeNovo", QStringLiteral("Dora Rei (dora)")).chopped(1))) << asked.value(3).toStdString();
        } else
            EXPECT_EQ(asked.value(1), losingQuestion(text("UsuCopiasActualizarSen", sitesOf(into)), {}, QStringLiteral("Carla Vidal (carla)")));
    } else if (step == QLatin1String("sites")) {
        // Carla removed and her login given to Carlos, the copies updated; then, before any page
        // is visited, the file exchange, the wall, the package and the web space published again
        // from their editors over themselves.
        asked = giveCarlasLoginAgain(into);
        expected = 3;
        const QString aula = into + QStringLiteral("/aula");
        publishExchange(aula, into, {true});
        publishWall(aula, into, {true});
        publishClassPackage(aula, into, {true});
        publishSpace(aula, into, {true});
    } else if (step == QLatin1String("declined")) {
        // Carla removed and her login given to Carlos, the copies' question answered no.
        openClassProject(into);
        removePupil(QStringLiteral("carla"));
        addPupil(QStringLiteral("Dora Rei"), QStringLiteral("dora"), QStringLiteral("d0rapass"));
        addPupil(QStringLiteral("Carlos Pino"), QStringLiteral("carla"), QStringLiteral("c4rlos"));
        asked = publishUsers(into, {true, false});
        choose("Gardar");
        EXPECT_EQ(asked.value(1), losingQuestion(text("UsuCopiasActualizarSen", sitesOf(into)), {}, QStringLiteral("Carla Vidal (carla)")));
    } else if (step == QLatin1String("declinedSites")) {
        // Then the file exchange, the wall, the package, the web space and the class desktop
        // published again from their editors: each takes the list with Carlos and asks before it
        // forgets carla.
        const QString aula = into + QStringLiteral("/aula");
        publishExchange(aula, into, {true, true});
        publishWall(aula, into, {true, true});
        EXPECT_EQ(publishClassPackage(aula, into, {true, true}).value(1), text("UsuPublicarEsquece", QStringLiteral("Carla Vidal (carla)")));
        publishSpace(aula, into, {true, true});
        asked = publishDesktop(aula, into, {true, true});
        EXPECT_EQ(asked.value(0), text("UsuPublicarEsquece", QStringLiteral("Carla Vidal (carla)")));
    } else if (step == QLatin1String("copiesAgain")) {
        // The file exchange and the package published again over themselves from their editors,
        // nothing changed.
        const QString aula = into + QStringLiteral("/aula");
        publishExchange(aula, into, {true});
        publishClassPackage(aula, into, {true});
        expected = 0;
    } else if (step == QLatin1String("form")) {
        // The form published again over itself from its editor, with the page title asked for.
        publishForm(into, qEnvironmentVariable("PLEXON_REPUBLISH_TITLE"), {true});
        expected = 0;
    } else if (step == QLatin1String("desktop")) {
        // The class desktop published again over itself, before it has taken the update: the
        // carla its database holds (under the name the export gave her) is someone the users site
        // gave her login to since, and the teacher is asked before what she stored goes.
        asked = publishDesktop(into + QStringLiteral("/aula"), into, {true, true});
        expected = 2;
        EXPECT_EQ(asked.value(0), text("UsuPublicarEsquece", QStringLiteral("Carlos Pino (carla)")));
    } else if (step == QLatin1String("unchanged")) {
        // Her project as she saved it, published again: every copy is current, nothing is asked
        // of them and nobody is dropped.
        openClassProject(into);
        asked = publishUsers(into, {true});
        expected = 1;
    } else if (step == QLatin1String("another")) {
        // Yes to replacing the class's users site (nothing is asked of the class's sites), the
        // other project saved as outra.plx beside it.
        asked = yes ? publishAnotherClass(into, {true, true}) : publishAnotherClass(into, {false});
        expected = yes ? 2 : 1;
        if (yes)
            saveAs(into + QStringLiteral("/outra.plx"));
    } else if (step == QLatin1String("anotherAgain")) {
        // The other project opened and published again: only the folder's question.
        openClassProject(into, QStringLiteral("outra.plx"));
        asked = publishUsers(into, {true});
        expected = 1;
    } else if (step == QLatin1String("moved")) {
        // Published where it is served first (its project names the folder it was published
        // from, which moved here along with its sites), then to a new folder with dora added.
        openClassProject(into);
        // (Its copies are current: nothing is asked of them.)
        EXPECT_EQ(publishUsers(into, {true}).size(), 1);
        addPupil(QStringLiteral("Dora Rei"), QStringLiteral("dora"), QStringLiteral("d0rapass"));
        EXPECT_TRUE(QDir().mkpath(into + QStringLiteral("/nova")));
        asked = publishUsers(into + QStringLiteral("/nova"), {yes});
        expected = 1;
    } else if (step == QLatin1String("deleted")) {
        // Her class published once more and her project saved, the users site's folder deleted,
        // then carla removed, dora added and the users site published again into the empty
        // folder, updating the copies.
        asked = publishIntoDeletedFolder(into);
        expected = 2;
    } else if (step == QLatin1String("givenAgainSaved")) {
        // Carla removed and her login given to Carlos, the project saved, then published with the
        // copies updated and what carla stored deleted; not saved after.
        openClassProject(into);
        removePupil(QStringLiteral("carla"));
        addPupil(QStringLiteral("Carlos Pino"), QStringLiteral("carla"), QStringLiteral("c4rlos"));
        choose("Gardar");
        asked = publishUsers(into, {true, true, true});
        expected = 3;
    } else if (step == QLatin1String("staleUnchanged")) {
        // The file saved before that publication opened by a fresh program and published
        // unchanged, every question answered with the default: carla's release, done already, is
        // done no more.
        const qsizetype released = server::ReadUsersCopiesRecord(into + QStringLiteral("/aula")).released.size();
        openClassProject(into);
        EXPECT_EQ(editor().find<QLineEdit>(QStringLiteral("chivataRetirados"))->text(), QStringLiteral("carla"));
        chooseFolder("DirectorioGardar", into);
        testsupport::DialogScript script;
        script->answerYes();
        choose("PubAct");
        EXPECT_EQ(script->texts(Ask::Error), QStringList());
        asked = script->texts(Ask::Confirm);
        expected = 1;
        EXPECT_EQ(server::ReadUsersCopiesRecord(into + QStringLiteral("/aula")).released.size(), released);
    } else if (step == QLatin1String("deletedOnly")) {
        // The users site's folder deleted and her saved project published into it again: the
        // copies, whom it takes nothing from, are brought up to date unasked.
        EXPECT_TRUE(QDir(into + QStringLiteral("/aula")).removeRecursively());
        openClassProject(into);
        asked = publishUsers(into, {});
        expected = 0;
    } else if (step == QLatin1String("heldOpen")) {
        // Answered no: Ana and carla removed and carla's login given to Carlos, the project saved
        // after. Answered yes: that project published again unchanged. Either way the copies'
        // question is held open while a pupil's pages ask each copy (the command of
        // PLEXON_REPUBLISH_MEANWHILE, its arguments tab-separated), then answered.
        openClassProject(into);
        if (!yes) {
            removePupil(QStringLiteral("Ana"));
            removePupil(QStringLiteral("carla"));
            addPupil(QStringLiteral("Carlos Pino"), QStringLiteral("carla"), QStringLiteral("c4rlos"));
        }
        chooseFolder("DirectorioGardar", into);
        const QStringList meanwhile = qEnvironmentVariable("PLEXON_REPUBLISH_MEANWHILE").split(QLatin1Char('\t'));
        testsupport::DialogScript script;
        script->answerYes();
        script->answerConfirmAfter(yes, [&meanwhile] {
            EXPECT_EQ(QProcess::execute(meanwhile.value(0), meanwhile.mid(1)), 0) << meanwhile.join(' ').toStdString();
        });
        if (yes)
            script->answerYes();
        choose("PubAct");
        EXPECT_EQ(script->texts(Ask::Error), QStringList());
        asked = script->texts(Ask::Confirm);
        expected = yes ? 3 : 2;
        EXPECT_EQ(asked.value(1), losingQuestion(text("UsuCopiasActualizarSen", sitesOf(into)), QStringLiteral("Ana Diaz (Ana)"),
                                                 QStringLiteral("Carla Vidal (carla)")));
        if (!yes)
            choose("Gardar");
    } else if (step == QLatin1String("inesAdded")) {
        // A second teacher's copy of the project kept beside it (segunda.plx); then ines added to
        // the project and the users site published, the copies updated unasked.
        EXPECT_TRUE(QFile::copy(into + QStringLiteral("/aula.plx"), into + QStringLiteral("/segunda.plx")));
        openClassProject(into);
        addPupil(QStringLiteral("Ines Vila"), QStringLiteral("ines"), QStringLiteral("1nesvila"));
        asked = publishUsers(into, {true});
        expected = 1;
    } else if (step == QLatin1String("secondCopy")) {
        // The second teacher's copy published over it: the question naming whom it takes out
        // answered as PLEXON_REPUBLISH_ANSWER says (and on yes, yes to the copies' questions).
        openClassProject(into, QStringLiteral("segunda.plx"));
        asked = yes ? publishUsers(into, {true, true, true, true}) : publishUsers(into, {true, false});
        expected = yes ? 4 : 2;
        EXPECT_EQ(asked.value(1), text("UsuAlleosAoProxecto", QStringLiteral("Ines Vila (ines)")));
    } else if (step == QLatin1String("olderFirst")) {
        // A project of an earlier version (aula3.plx, naming no publish folder) opened, its users
        // site published where the teacher chooses and its file exchange behind it; the program
        // then ends with the project not saved.
        const QByteArray file = testsupport::readFile(into + QStringLiteral("/aula3.plx"));
        openClassProject(into, QStringLiteral("aula3.plx"));
        asked = publishUsers(into, {});
        expected = 0;
        publishExchange(into + QStringLiteral("/aula3"), into);
        EXPECT_EQ(testsupport::readFile(into + QStringLiteral("/aula3.plx")), file);
    } else if (step == QLatin1String("olderUnchanged")) {
        // The same file opened by a fresh program and published unchanged: the site is its own
        // and its users the same people, so only the folder's question is asked.
        openClassProject(into, QStringLiteral("aula3.plx"));
        asked = publishUsers(into, {true});
        expected = 1;
        EXPECT_EQ(asked, QStringList{testsupport::ReplacingQuestion(into + QStringLiteral("/aula3"), false)});
    } else if (step == QLatin1String("olderRemoved")) {
        // Then clara removed and the project saved before the publication: she alone is named.
        openClassProject(into, QStringLiteral("aula3.plx"));
        removePupil(QStringLiteral("clara"));
        choose("Gardar");
        asked = publishUsers(into, {true, true, true});
        expected = 3;
        const QString clara = QStringLiteral("Clara Rios (clara)");
        EXPECT_EQ(asked, (QStringList{testsupport::ReplacingQuestion(into + QStringLiteral("/aula3"), false),
                                      text("UsuCopiasActualizarSen", QDir::toNativeSeparators(into + QStringLiteral("/troca"))) +
                                          QLatin1Char(' ') + text("UsuCopiasSenAcceso", clara) + QLatin1Char(' ') +
                                          text("UsuCopiasEsquecen"),
                                      text("UsuCopiasBorrarDatos", clara)}));
    } else if (step == QLatin1String("teacherAdded")) {
        // A fresh program opens her project, a teacher is added in the editor and the users site
        // published: "replace?" answered yes, and that is the publication's one question.
        openClassProject(into);
        addTeacherMarta();
        asked = publishUsers(into, {true});
        expected = 1;
    } else if (step == QLatin1String("exchangeOverOlder")) {
        // The file exchange published again from its editor while the users site's folder is an
        // older backup than the list the exchange's copy holds: it is told so, asked nothing, and
        // nothing is published.
        std::unique_ptr<formkit::Form> exchange(server::xarquivos::CreateEditor());
        const QString aula = into + QStringLiteral("/aula");
        exchange->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))->setText(aula);
        exchange->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(into);
        exchange->find<QLineEdit>(QStringLiteral("Iniciais"))->setText(QStringLiteral("troca"));
        for (const char *tab : {"Edit9", "Edit10", "Edit11"})
            exchange->find<QLineEdit>(QLatin1String(tab))->setText(QLatin1String(tab));
        const QString copyList = servertest::readText(into + QStringLiteral("/troca/aula/aula.php"));
        testsupport::DialogScript script;
        server::xarquivos::GeneratePages(*exchange, shell::PublishMode::Folder);
        EXPECT_EQ(script->texts(Ask::Warning), QStringList{text("UsuSitioUsuariosAnterior", QDir::toNativeSeparators(aula))});
        EXPECT_EQ(script->texts(Ask::Error), QStringList());
        EXPECT_EQ(servertest::readText(into + QStringLiteral("/troca/aula/aula.php")), copyList);
        asked = script->texts(Ask::Confirm);
        expected = 0;
    } else if (step == QLatin1String("renamed")) {
        // carla's login corrected to carla.r, the project saved and published: she loses nothing,
        // so the copies are brought up to date unasked.
        openClassProject(into);
        renamePupil(QStringLiteral("carla"), QStringLiteral("carla.r"));
        choose("Gardar");
        asked = publishUsers(into, {true});
        expected = 1;
    } else if (step == QLatin1String("swapped")) {
        // Ana's and carla's logins swapped, the project saved and published: nobody loses
        // anything, so the copies are brought up to date unasked.
        openClassProject(into);
        renamePupil(QStringLiteral("carla"), QStringLiteral("carla.x"));
        renamePupil(QStringLiteral("Ana"), QStringLiteral("carla"));
        renamePupil(QStringLiteral("carla.x"), QStringLiteral("Ana"));
        choose("Gardar");
        asked = publishUsers(into, {true});
        expected = 1;
    } else if (step == QLatin1String("removedAndSwapped")) {
        // dora removed and Ana's and carla's logins swapped, the copies updated and what dora
        // stored deleted; the project saved.
        openClassProject(into);
        removePupil(QStringLiteral("dora"));
        renamePupil(QStringLiteral("carla"), QStringLiteral("carla.x"));
        renamePupil(QStringLiteral("Ana"), QStringLiteral("carla"));
        renamePupil(QStringLiteral("carla.x"), QStringLiteral("Ana"));
        choose("Gardar");
        asked = publishUsers(into, {true, true, true});
        expected = 3;
    } else if (step == QLatin1String("debate")) {
        // The class's comments published from their editor as into/debate, behind into/aula (over
        // the one there, yes to replacing it).
        const bool there = QFileInfo(into + QStringLiteral("/debate")).isDir();
        if (there)
            publishServerPage(server::comentarios::CreateEditor(), server::comentarios::GeneratePages, into,
                              QStringLiteral("debate"), {}, {true});
        else
            publishServerPage(server::comentarios::CreateEditor(), server::comentarios::GeneratePages, into,
                              QStringLiteral("debate"));
        expected = 0;
    } else if (step == QLatin1String("twoMore")) {
        // dora and eva added, the copies updated unasked, her project saved.
        openClassProject(into);
        addPupil(QStringLiteral("Dora Rei"), QStringLiteral("dora"), QStringLiteral("d0rapass"));
        addPupil(QStringLiteral("Eva Mar"), QStringLiteral("eva"), QStringLiteral("3vapass"));
        asked = publishUsers(into, {true});
        expected = 1;
        choose("Gardar");
    } else if (step == QLatin1String("twoRemoved")) {
        // Then carla and dora removed, the copies updated and what they stored deleted.
        openClassProject(into);
        removePupil(QStringLiteral("carla"));
        removePupil(QStringLiteral("dora"));
        asked = publishUsers(into, {true, true, true});
        expected = 3;
        choose("Gardar");
    } else {
        asked = publishUsersAgain(into, yes);
        expected = yes ? 3 : 2;
    }
    EXPECT_EQ(asked.size(), expected) << asked.join('|').toStdString();
}

// A login corrected beside a removal: the question names the removed pupil as one who no longer
// logs in, and the corrected one as a change of login, never as a removal.
TEST_F(UsersCopiesPagesTest, ACorrectedLoginIsAskedAsAChangeOfLogin)
{
    const QString into = outside(QStringLiteral("clase"));
    ASSERT_TRUE(QDir().mkpath(into));
    publishClass(into);
    openClassProject(into);
    renamePupil(QStringLiteral("carla"), QStringLiteral("carla.r"));
    removePupil(QStringLiteral("Ana"));
    const QStringList asked = publishUsers(into, {true, false});
    ASSERT_EQ(asked.size(), 2) << asked.join('|').toStdString();
    EXPECT_EQ(asked.last(), text("UsuCopiasActualizarSen", sitesOf(into)) + QLatin1Char(' ') +
                                text("UsuCopiasSenAcceso", QStringLiteral("Ana Diaz (Ana)")) + QLatin1Char(' ') +
                                text("UsuCopiasNovoLogin", QStringLiteral("Carla Vidal (carla \u2192 carla.r)")) +
                                QLatin1Char(' ') + text("UsuCopiasEsquecen") + QLatin1Char(' ') + text("UsuCopiasEscritorio"));
}

TEST_F(UsersCopiesPagesTest, ANoLeavesEveryCopyAsItWasAndAYesChangesOnlyTheirUsers)
{
    const QString into = outside(QStringLiteral("clase"));
    ASSERT_TRUE(QDir().mkpath(into));
    publishClass(into);
    const std::map<QString, QByteArray> before = sitesFiles(into);
    const QString question = losingQuestion(text("UsuCopiasActualizarSen", sitesOf(into)), QStringLiteral("Carla Vidal (carla)"));

    const QStringList asked = publishUsersAgain(into, false);
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked.last(), question);
    EXPECT_TRUE(servertest::readText(into + QStringLiteral("/aula/aula.php")).contains(QStringLiteral("\"dora\"")));
    EXPECT_TRUE(sitesFiles(into) == before) << "a no changes nothing";

    // Her project was not saved after that publication: the dora it listed is not the one added
    // again unless the teacher says so, and, told no, the publication says so first.
    openClassProject(into);
    removePupil(QStringLiteral("carla"));
    addPupil(QStringLiteral("Dora Rei"), QStringLiteral("dora"), QStringLiteral("d0rapass"));
    EXPECT_EQ(publishUsers(into, {true, false, true, true, true}),
              (QStringList{testsupport::ReplacingQuestion(into + QStringLiteral("/aula"), false),
                           text("UsuMesmaPersoa", QStringLiteral("Dora Rei (dora)")),
                           text("UsuAlleosAoProxecto", QStringLiteral("Dora Rei (dora)")), question,
                           text("UsuCopiasBorrarDatos", QStringLiteral("Carla Vidal (carla)"))}));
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
    ASSERT_EQ(changed.size(), 36) << changed.join(' ').toStdString();
    // Each copy, the desktop's too, says which release of the users site its users are of.
    EXPECT_EQ(changed.filter(QRegularExpression(QStringLiteral("^(troca|paquete|espazo|mural|debate|mensaxes|gravadora/voces|charla|timeline/historia|enquisa|poster/taboleiro|escritorio)/aula/aula_taken\\.php$"))).size(), 12)
        << changed.join(' ').toStdString();
    EXPECT_EQ(changed.filter(QRegularExpression(QStringLiteral("^(troca|paquete|espazo|mural|debate|mensaxes|gravadora/voces|charla|timeline/historia|enquisa|poster/taboleiro)/aula/aula\\.php$"))).size(), 11)
        << changed.join(' ').toStdString();
    // Each copy lists carla for its site's stores to forget.
    const QStringList forgotten = changed.filter(QRegularExpression(QStringLiteral("^(troca|paquete|espazo|mural|debate|mensaxes|gravadora/voces|charla|timeline/historia|enquisa|poster/taboleiro)/aula/aula_forget\\.php$")));
    ASSERT_EQ(forgotten.size(), 11) << changed.join(' ').toStdString();
    for (const QString &file : forgotten)
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^<\\?php exit; \\?>\n[0-9]+\tcarla\n$")).match(QString::fromUtf8(after.at(file))).hasMatch())
            << after.at(file).toStdString();
    for (const QString &file : changed.filter(QStringLiteral("/aula/aula.php")))
        EXPECT_EQ(after.at(file), list) << file.toStdString();
    // The desktop's copy keeps its import; its export of the users is new, for its next request.
    const QStringList exports = changed.filter(QRegularExpression(QStringLiteral("^escritorio/db_[0-9a-f]{32}/aula\\.xml$")));
    ASSERT_EQ(exports.size(), 1) << changed.join(' ').toStdString();
    const QString exported = QString::fromUtf8(after.at(exports.first()));
    EXPECT_TRUE(exported.contains(QStringLiteral("<username>dora</username>")));
    EXPECT_FALSE(exported.contains(QStringLiteral("<username>carla</username>")));
    EXPECT_TRUE(exported.contains(QStringLiteral("<username>Ana</username>")));
    // Beside it, out of the database's folder, whom the export lists and which export it is.
    const QString listed = QString::fromUtf8(after.at(QStringLiteral("escritorio/aula/aula_listed.php")));
    EXPECT_TRUE(listed.startsWith(QStringLiteral("<?php exit; ?>\n") +
                                  QString::fromLatin1(QCryptographicHash::hash(after.at(exports.first()), QCryptographicHash::Sha256).toHex()) +
                                  QLatin1Char('\n')))
        << listed.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("(?m)^dora\t[0-9a-f]{32}$")).match(listed).hasMatch()) << listed.toStdString();
    EXPECT_FALSE(listed.contains(QStringLiteral("carla"))) << listed.toStdString();
}

TEST_F(UsersCopiesPagesTest, ALoginDeletedAndListedAgainBeforeThePublicationIsDroppedThroughTheProjectFile)
{
    const QString into = outside(QStringLiteral("outravez"));
    ASSERT_TRUE(QDir().mkpath(into));
    publishClass(into);
    const std::map<QString, QByteArray> before = sitesFiles(into);
    openClassProject(into);
    removePupil(QStringLiteral("carla"));
    addPupil(QStringLiteral("Carlos Pino"), QStringLiteral("carla"), QStringLiteral("c4rlos"));
    // Saved and opened again, the project still knows carla was deleted.
    choose("Gardar");
    openClassProject(into);
    EXPECT_EQ(editor().find<QLineEdit>(QStringLiteral("chivataRetirados"))->text(), QStringLiteral("carla"));

    // A no changes nothing of the sites; the users site's folder keeps her login as released
    // (the project no longer needs to), for every copy that takes the list later. Carla's login
    // still logs in, for Carlos: it is named as given to someone else.
    const QString question = losingQuestion(text("UsuCopiasActualizarSen", sitesOf(into)), {}, QStringLiteral("Carla Vidal (carla)"));
    EXPECT_EQ(publishUsers(into, {true, false}).value(1), question);
    EXPECT_TRUE(sitesFiles(into) == before);
    EXPECT_EQ(editor().find<QLineEdit>(QStringLiteral("chivataRetirados"))->text(), QString());
    const QList<server::UsersCopiesRecord::Released> released = server::ReadUsersCopiesRecord(into + QStringLiteral("/aula")).released;
    ASSERT_EQ(released.size(), 1);
    EXPECT_EQ(released.first().login, QStringLiteral("carla"));
    EXPECT_EQ(publishUsers(into, {true, true, true}),
              (QStringList{testsupport::ReplacingQuestion(into + QStringLiteral("/aula"), false), question,
                           text("UsuCopiasBorrarDatos", QStringLiteral("Carla Vidal (carla)"))}));
    for (const char *site : {"troca", "paquete", "espazo", "mural", "debate", "mensaxes", "gravadora/voces", "charla", "timeline/historia", "enquisa", "poster/taboleiro"})
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^<\\?php exit; \\?>\n[0-9]+\tcarla\n$"))
                        .match(servertest::readText(into + QLatin1Char('/') + QLatin1String(site) + QStringLiteral("/aula/aula_forget.php")))
                        .hasMatch())
            << site;
    // Taken by the copies, the deletion is no longer pending: the next publication finds every
    // copy current and asks nothing of them.
    EXPECT_EQ(publishUsers(into, {true}), QStringList{testsupport::ReplacingQuestion(into + QStringLiteral("/aula"), false)});
}

TEST_F(UsersCopiesPagesTest, ASecondUsersProjectOfTheSameNameIsToldApartAndDeletesNothingUnasked)
{
    const QString into = outside(QStringLiteral("dous"));
    ASSERT_TRUE(QDir().mkpath(into));
    publishClass(into);
    const std::map<QString, QByteArray> before = sitesFiles(into);
    const QByteArray classList = testsupport::readFile(into + QStringLiteral("/aula/aula.php"));
    const QString other = text("UsuOutroProxecto", QDir::toNativeSeparators(into + QStringLiteral("/aula")));

    EXPECT_EQ(publishAnotherClass(into, {false}), QStringList{other});
    EXPECT_EQ(m_window->statusText(1), text("NadaPublicado"));
    EXPECT_EQ(testsupport::readFile(into + QStringLiteral("/aula/aula.php")), classList);
    EXPECT_TRUE(sitesFiles(into) == before);

    // The class removes carla and declines the copies' update: its record holds her release and
    // every copy it declined.
    openClassProject(into);
    removePupil(QStringLiteral("carla"));
    ASSERT_EQ(publishUsers(into, {true, false}).size(), 2);
    const server::UsersCopiesRecord classRecord =
        server::ReadUsersCopiesRecord(into + QStringLiteral("/aula"));
    ASSERT_FALSE(classRecord.released.isEmpty() || classRecord.declined.isEmpty() ||
                 classRecord.sites.isEmpty());
    const std::map<QString, QByteArray> declined = sitesFiles(into);

    // Replaced, the users site takes nothing of the class's record: no site, no key but its own,
    // no release and nothing declined; nothing is asked of the class's sites and none changes.
    const QString replacing = testsupport::ReplacingQuestion(into + QStringLiteral("/aula"), false);
    EXPECT_EQ(publishAnotherClass(into, {true, true}), (QStringList{other, replacing}));
    EXPECT_TRUE(servertest::readText(into + QStringLiteral("/aula/aula.php")).contains(QStringLiteral("\"nico\"")));
    EXPECT_TRUE(sitesFiles(into) == declined);
    const server::UsersCopiesRecord record =
        server::ReadUsersCopiesRecord(into + QStringLiteral("/aula"));
    EXPECT_NE(record.project, classRecord.project);
    EXPECT_EQ(record.sites.size(), 0);
    EXPECT_EQ(record.keys.size(), 1);
    EXPECT_EQ(record.released.size(), 0);
    EXPECT_EQ(record.declined.size(), 0);
    // Published again, saved and reopened, it offers nothing about the class's sites either.
    EXPECT_EQ(publishUsers(into, {true}), QStringList{replacing});
    saveAs(into + QStringLiteral("/outra.plx"));
    openClassProject(into, QStringLiteral("outra.plx"));
    EXPECT_EQ(publishUsers(into, {true}), QStringList{replacing});
    EXPECT_EQ(server::ReadUsersCopiesRecord(into + QStringLiteral("/aula")).sites.size(), 0);
    EXPECT_TRUE(sitesFiles(into) == declined);

    // For the class's own project, the site now there is the other one's.
    openClassProject(into);
    EXPECT_EQ(publishUsers(into, {false}), QStringList{other});
}

TEST_F(UsersCopiesPagesTest, PublishedToANewFolderTheClassSitesAreOfferedToFollowIt)
{
    const QString into = outside(QStringLiteral("mudanza"));
    ASSERT_TRUE(QDir().mkpath(into));
    publishClass(into);
    openClassProject(into);
    addPupil(QStringLiteral("Dora Rei"), QStringLiteral("dora"), QStringLiteral("d0rapass"));
    const QString nova = into + QStringLiteral("/nova");
    ASSERT_TRUE(QDir().mkpath(nova));
    const QString moving = text("UsuCartafolAnterior", QDir::toNativeSeparators(into + QStringLiteral("/aula"))) +
                           QLatin1Char(' ') + text("UsuCopiasNonSeguen", sitesOf(into)) + QLatin1Char(' ') +
                           text("UsuCopiasEscritorio");
    EXPECT_EQ(publishUsers(nova, {true}), QStringList{moving});
    const QByteArray list = testsupport::readFile(nova + QStringLiteral("/aula/aula.php"));
    ASSERT_TRUE(list.contains("\"dora\""));
    for (const char *site : {"troca", "paquete", "espazo", "mural", "debate", "mensaxes", "gravadora/voces", "charla", "timeline/historia", "enquisa", "poster/taboleiro"})
        EXPECT_EQ(testsupport::readFile(into + QLatin1Char('/') + QLatin1String(site) + QStringLiteral("/aula/aula.php")), list) << site;
    EXPECT_EQ(server::ReadUsersCopiesRecord(nova + QStringLiteral("/aula")).sites.size(), 12);
    EXPECT_TRUE(server::ReadUsersCopiesRecord(into + QStringLiteral("/aula")).sites.isEmpty());

    // From then on they follow the new folder (a pupil added, unasked).
    addPupil(QStringLiteral("Eva Mar"), QStringLiteral("eva"), QStringLiteral("3vapass"));
    EXPECT_EQ(publishUsers(nova, {true}), QStringList{testsupport::ReplacingQuestion(nova + QStringLiteral("/aula"), false)});
    EXPECT_TRUE(servertest::readText(into + QStringLiteral("/troca/aula/aula.php")).contains(QStringLiteral("\"eva\"")));

    // A no leaves them where they were, and says so again next time.
    const QString later = into + QStringLiteral("/later");
    ASSERT_TRUE(QDir().mkpath(later));
    const QString movingAgain = text("UsuCartafolAnterior", QDir::toNativeSeparators(nova + QStringLiteral("/aula"))) +
                                QLatin1Char(' ') + text("UsuCopiasNonSeguen", sitesOf(into)) + QLatin1Char(' ') +
                                text("UsuCopiasEscritorio");
    EXPECT_EQ(publishUsers(later, {false}), QStringList{movingAgain});
    EXPECT_EQ(server::ReadUsersCopiesRecord(nova + QStringLiteral("/aula")).sites.size(), 12);
}

TEST_F(UsersCopiesPagesTest, PublishedIntoItsDeletedFolderTheUsersSiteFindsEveryClassSiteThroughItsProject)
{
    const QString into = outside(QStringLiteral("borrada"));
    ASSERT_TRUE(QDir().mkpath(into));
    publishClass(into);
    EXPECT_EQ(publishIntoDeletedFolder(into),
              (QStringList{losingQuestion(text("UsuCopiasActualizarSen", sitesOf(into)), QStringLiteral("Carla Vidal (carla)")),
                           text("UsuCopiasBorrarDatos", QStringLiteral("Carla Vidal (carla)"))}));
    const QByteArray list = testsupport::readFile(into + QStringLiteral("/aula/aula.php"));
    ASSERT_TRUE(list.contains("\"dora\"") && !list.contains("\"carla\""));
    for (const char *site : {"troca", "paquete", "espazo", "mural", "debate", "mensaxes", "gravadora/voces",
                             "charla", "timeline/historia", "enquisa", "poster/taboleiro"})
        EXPECT_EQ(testsupport::readFile(into + QLatin1Char('/') + QLatin1String(site) + QStringLiteral("/aula/aula.php")), list)
            << site;
    QDirIterator data(into + QStringLiteral("/escritorio"), {QStringLiteral("aula.xml")}, QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(data.hasNext());
    const QString exported = servertest::readText(data.next());
    EXPECT_TRUE(exported.contains(QStringLiteral("<username>dora</username>")));
    EXPECT_FALSE(exported.contains(QStringLiteral("<username>carla</username>")));
    // The new folder's record knows them all again, and the project keeps them.
    EXPECT_EQ(server::ReadUsersCopiesRecord(into + QStringLiteral("/aula")).sites.size(), 12);
    EXPECT_EQ(editor().find<QLineEdit>(QStringLiteral("chivataCopias"))->text(),
              server::UsersCopiesList(into + QStringLiteral("/aula")));
}

TEST_F(UsersCopiesPagesTest, TheZoneSavedInSettingsReachesTheNextPublicationAndTheCopies)
{
    const QString zone = shell::TimeZone;
    const QString into = outside(QStringLiteral("zona"));
    ASSERT_TRUE(QDir().mkpath(into));
    publishClass(into);
    static const QRegularExpression set(QStringLiteral("date_default_timezone_set\\(\"([^\"]*)\"\\)"));
    const auto zoneOf = [](const QString &folder) {
        return set.match(servertest::readText(folder + QStringLiteral("/aula/aula_lib.php"))).captured(1);
    };
    ASSERT_NE(zoneOf(into), QStringLiteral("Atlantic/Canary"));

    shell::TConfigurarW settings;
    settings.FormShow();
    testsupport::TypeIntoFieldAndLeave(settings, "TimeZone", QStringLiteral("Atlantic/Canary"));
    QTest::mouseClick(settings.find<QAbstractButton>(QStringLiteral("BConfigGravar")), Qt::LeftButton);
    EXPECT_EQ(shell::TimeZone, QStringLiteral("Atlantic/Canary"));

    openClassProject(into);
    // (The copies take the zone unasked.)
    EXPECT_EQ(publishUsers(into, {true}).size(), 1);
    EXPECT_EQ(zoneOf(into), QStringLiteral("Atlantic/Canary"));
    // (The class desktop's copy sets none: its own scripts do.)
    for (const char *site : {"troca", "paquete", "espazo", "mural", "debate", "mensaxes", "gravadora/voces", "charla", "timeline/historia", "enquisa", "poster/taboleiro"})
        EXPECT_EQ(zoneOf(into + QLatin1Char('/') + QLatin1String(site)), QStringLiteral("Atlantic/Canary")) << site;
    shell::TimeZone = zone;
}

// A project saved by a version that gave projects no identity is the project of its own site (the
// users site of its name in its publish folder): published over it twice without a save between,
// it is never taken for another project's, and the identity it took reaches its file. One of that
// version whose publish folder holds no site of its own is another project to the class's site.
TEST_F(UsersCopiesPagesTest, AProjectOfAnEarlierVersionIsTheProjectOfItsOwnSite)
{
    const QString into = outside(QStringLiteral("antes"));
    ASSERT_TRUE(QDir().mkpath(into));
    publishClass(into);
    const QString aula = into + QStringLiteral("/aula");
    const QString identity = server::ReadUsersCopiesRecord(aula).project;
    ASSERT_FALSE(identity.isEmpty());
    asSavedByAnEarlierVersion(into);
    openClassProject(into);
    EXPECT_EQ(editor().find<QLineEdit>(QStringLiteral("chivataProxecto"))->text(), identity);
    for (const char *publication : {"first", "second"})
        EXPECT_EQ(publishUsers(into, {true}), QStringList{testsupport::ReplacingQuestion(aula, false)}) << publication;
    EXPECT_EQ(server::ReadUsersCopiesRecord(aula).project, identity);
    // Its file does not hold the identity yet: closing asks to save it.
    EXPECT_EQ(closeAndStay(), QStringList{text("MPa7")});
    choose("Gardar");
    EXPECT_TRUE(savedValues(into + QStringLiteral("/aula.plx")).contains(QStringLiteral("chivataProxecto#") + identity + QLatin1Char('@')));

    asSavedByAnEarlierVersion(into, outside(QStringLiteral("outra")));
    openClassProject(into);
    const QString made = editor().find<QLineEdit>(QStringLiteral("chivataProxecto"))->text();
    EXPECT_FALSE(made.isEmpty());
    EXPECT_NE(made, identity);
    EXPECT_EQ(publishUsers(into, {false}), QStringList{text("UsuOutroProxecto", QDir::toNativeSeparators(aula))});
    EXPECT_EQ(server::ReadUsersCopiesRecord(aula).project, identity);
}

// A project saved before users had identities gains, at opening, the ones its published list gives
// their logins: the same at every opening, with the project left saved, and published unchanged it
// releases no one and asks nothing of the copies.
TEST_F(UsersCopiesPagesTest, AProjectWithoutIdentitiesTakesThoseItsSiteGivesItsUsers)
{
    const QString into = outside(QStringLiteral("identidades"));
    ASSERT_TRUE(QDir().mkpath(into));
    publishClass(into);
    const QString aula = into + QStringLiteral("/aula");
    asSavedByAnEarlierVersion(into, {}, true);
    ASSERT_FALSE(savedValues(into + QStringLiteral("/aula.plx")).contains(QStringLiteral("chivataIdentidade#")));
    const QList<server::UserEntry> published = server::ReadUserList(server::UserListFile(aula));
    ASSERT_EQ(published.size(), 4);
    for (const char *opening : {"first", "second"}) {
        openClassProject(into);
        const QList<server::UserEntry> held = server::UserEntries(editor());
        ASSERT_EQ(held.size(), published.size()) << opening;
        for (qsizetype n = 0; n < held.size(); ++n) {
            EXPECT_EQ(held[n].login, published[n].login) << opening;
            EXPECT_EQ(held[n].identity, published[n].identity) << opening << " " << held[n].login.toStdString();
        }
        EXPECT_EQ(shell::ProjectSaved, 1) << opening;
    }
    EXPECT_EQ(publishUsers(into, {true}), QStringList{testsupport::ReplacingQuestion(aula, false)});
    EXPECT_TRUE(server::ReadUsersCopiesRecord(aula).released.isEmpty());
    EXPECT_EQ(testsupport::readFile(server::UserListFile(aula)).count("slogin_ident"), 4);
}

// What a publication records reaches the project file. The class's folder moved (her project named
// the folder it was published to before); published at the new place, closing asks to save the
// folder it published to now, and a copy of the project saved under another name and published to
// a third folder then offers the sites it left there to follow it.
TEST_F(UsersCopiesPagesTest, APublicationsRecordReachesTheProjectFileAndACopyOfItKnowsTheSitesLeftBehind)
{
    const QString first = outside(QStringLiteral("primeiro"));
    ASSERT_TRUE(QDir().mkpath(first));
    publishClass(first);
    openClassProject(first);
    choose("Gardar");
    ASSERT_TRUE(savedValues(first + QStringLiteral("/aula.plx")).contains(QStringLiteral("chivataPublicado#") + first + QStringLiteral("/aula@")));
    const QString moved = outside(QStringLiteral("movido"));
    ASSERT_TRUE(QDir().rename(first, moved));
    openClassProject(moved);
    chooseFolder("DirectorioGardar", moved);
    choose("Gardar");
    ASSERT_EQ(shell::ProjectSaved, 1);
    // The sites moved along with it are current: nothing is asked of them.
    EXPECT_EQ(publishUsers(moved, {true}), QStringList{testsupport::ReplacingQuestion(moved + QStringLiteral("/aula"), false)});
    EXPECT_EQ(closeAndStay(), QStringList{text("MPa7")});
    choose("Gardar");

    openClassProject(moved);
    {
        testsupport::DialogScript script;
        script->answerFile(outside(QStringLiteral("copia.plx")), QStringLiteral("Gravar"));
        choose("Gardarcomo");
    }
    const QString third = outside(QStringLiteral("terceiro"));
    ASSERT_TRUE(QDir().mkpath(third));
    EXPECT_EQ(publishUsers(third, {false}),
              QStringList{text("UsuCartafolAnterior", QDir::toNativeSeparators(moved + QStringLiteral("/aula"))) + QLatin1Char(' ') +
                          text("UsuCopiasNonSeguen", sitesOf(moved)) + QLatin1Char(' ') + text("UsuCopiasEscritorio")});
}

// The copies are compared with the list being published: a teacher added reaches every copy at
// the publication that adds her, unasked (she takes nothing from anyone), and a publication that
// changes nothing asks nothing and changes no site.
TEST_F(UsersCopiesPagesTest, ATeacherAddedReachesTheCopiesAtThatPublicationAndAnUnchangedOneAsksNothing)
{
    const QString into = outside(QStringLiteral("profe"));
    ASSERT_TRUE(QDir().mkpath(into));
    publishClass(into);
    const QString aula = into + QStringLiteral("/aula");
    openClassProject(into);
    addTeacherMarta();
    EXPECT_EQ(publishUsers(into, {true}), QStringList{testsupport::ReplacingQuestion(aula, false)});
    const QByteArray list = testsupport::readFile(aula + QStringLiteral("/aula.php"));
    ASSERT_TRUE(list.contains("\"marta\""));
    for (const char *site : {"troca", "paquete", "espazo", "mural", "debate", "mensaxes", "gravadora/voces", "charla", "timeline/historia", "enquisa", "poster/taboleiro"})
        EXPECT_EQ(testsupport::readFile(into + QLatin1Char('/') + QLatin1String(site) + QStringLiteral("/aula/aula.php")), list) << site;
    QStringList exports;
    for (QDirIterator it(into + QStringLiteral("/escritorio"), {QStringLiteral("aula.xml")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        exports << servertest::readText(it.next());
    ASSERT_EQ(exports.size(), 1);
    EXPECT_TRUE(exports.first().contains(QStringLiteral("<username>marta</username>")));

    const std::map<QString, QByteArray> before = sitesFiles(into);
    EXPECT_EQ(publishUsers(into, {true}), QStringList{testsupport::ReplacingQuestion(aula, false)});
    EXPECT_TRUE(sitesFiles(into) == before);
}

// A site restored from a backup taken before a publication is the one copy behind: the question
// names it alone, as losing access only the login the users site no longer lists and as starting
// empty the one it gave to someone else. A yes to it and a no to deleting their data update
// nothing, and say so; a second yes brings it up to date.
TEST_F(UsersCopiesPagesTest, ASiteRestoredBehindIsTheOneNamedWithWhoLosesAccessAndWhoseLoginWentToSomeoneElse)
{
    const QString into = outside(QStringLiteral("restaurado"));
    const QString backup = outside(QStringLiteral("backup"));
    ASSERT_TRUE(QDir().mkpath(into) && QDir().mkpath(backup));
    publishClass(into);
    const QString aula = into + QStringLiteral("/aula");
    const QString troca = into + QStringLiteral("/troca");
    shell::CopyFolderContents(troca, backup);
    openClassProject(into);
    removePupil(QStringLiteral("Ana"));
    removePupil(QStringLiteral("carla"));
    addPupil(QStringLiteral("Carlos Pino"), QStringLiteral("carla"), QStringLiteral("c4rlos"));
    EXPECT_EQ(publishUsers(into, {true, true, true}).size(), 3);

    ASSERT_TRUE(QDir(troca).removeRecursively());
    shell::CopyFolderContents(backup + QStringLiteral("/troca"), into);
    const QByteArray restored = testsupport::readFile(troca + QStringLiteral("/aula/aula.php"));
    ASSERT_NE(restored, testsupport::readFile(aula + QStringLiteral("/aula.php")));
    const QStringList asked{testsupport::ReplacingQuestion(aula, false),
                            text("UsuCopiasActualizarSen", QDir::toNativeSeparators(troca)) + QLatin1Char(' ') +
                                text("UsuCopiasSenAcceso", QStringLiteral("Ana Diaz (Ana)")) + QLatin1Char(' ') +
                                text("UsuCopiasDeNovo", QStringLiteral("Carla Vidal (carla)")) + QLatin1Char(' ') + text("UsuCopiasEsquecen"),
                            text("UsuCopiasBorrarDatos", QStringLiteral("Ana Diaz (Ana), Carla Vidal (carla)"))};
    QStringList told;
    EXPECT_EQ(publishUsers(into, {true, true, false}, told), asked);
    EXPECT_TRUE(told.contains(text("UsuCopiasNadaActualizado"))) << told.join('|').toStdString();
    EXPECT_EQ(testsupport::readFile(troca + QStringLiteral("/aula/aula.php")), restored);
    EXPECT_EQ(publishUsers(into, {true, true, true}, told), asked);
    EXPECT_FALSE(told.contains(text("UsuCopiasNadaActualizado")));
    EXPECT_EQ(testsupport::readFile(troca + QStringLiteral("/aula/aula.php")), testsupport::readFile(aula + QStringLiteral("/aula.php")));
    EXPECT_EQ(publishUsers(into, {true}), QStringList{testsupport::ReplacingQuestion(aula, false)});
}


// The class's sites put back from a backup taken before carla was removed (the users site, its
// record and the file exchange with its copy, all equally old): only the project knows she is
// out, so the exchange published from its own editor is told to publish the users site first and
// publishes nothing; once the users site is published, the exchange's copy drops her too.
TEST_F(UsersCopiesPagesTest, ACopyOverARestoredClassWaitsForTheUsersSite)
{
    const QString into = outside(QStringLiteral("restaurada"));
    const QString backup = outside(QStringLiteral("gardada"));
    ASSERT_TRUE(QDir().mkpath(into) && QDir().mkpath(backup));
    publishClass(into);
    const QString aula = into + QStringLiteral("/aula");
    const QString troca = into + QStringLiteral("/troca");
    const QString espazo = into + QStringLiteral("/espazo");
    const QString copyList = troca + QStringLiteral("/aula/aula.php");
    for (const QString &site : {aula, troca, espazo})
        shell::CopyFolderContents(site, backup);
    openClassProject(into);
    removePupil(QStringLiteral("carla"));
    choose("Gardar");
    EXPECT_EQ(publishUsers(into, {true, true, true}).size(), 3);
    ASSERT_FALSE(testsupport::readFile(copyList).contains("\"carla\""));

    for (const QString &site : {aula, troca, espazo}) {
        ASSERT_TRUE(QDir(site).removeRecursively());
        shell::CopyFolderContents(backup + QLatin1Char('/') + QFileInfo(site).fileName(), into);
    }
    ASSERT_TRUE(testsupport::readFile(copyList).contains("\"carla\""));
    const QByteArray restored = testsupport::readFile(copyList);
    {
        std::unique_ptr<formkit::Form> exchange(server::xarquivos::CreateEditor());
        exchange->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))->setText(aula);
        exchange->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(into);
        exchange->find<QLineEdit>(QStringLiteral("Iniciais"))->setText(QStringLiteral("troca"));
        for (const char *tab : {"Edit9", "Edit10", "Edit11"})
            exchange->find<QLineEdit>(QLatin1String(tab))->setText(QLatin1String(tab));
        testsupport::DialogScript script;
        server::xarquivos::GeneratePages(*exchange, shell::PublishMode::Folder);
        EXPECT_EQ(script->texts(Ask::Warning), QStringList{text("UsuSitioUsuariosRestaurado", QDir::toNativeSeparators(aula))});
        EXPECT_EQ(script->texts(Ask::Confirm), QStringList());
        EXPECT_EQ(script->texts(Ask::Error), QStringList());
    }
    EXPECT_EQ(testsupport::readFile(copyList), restored);
    EXPECT_EQ(m_window->statusText(1), text("NadaPublicado"));
    // The web space's publication is held by the same rule once it has built the new site: its
    // copy stays as it was.
    const QByteArray spaceList = testsupport::readFile(espazo + QStringLiteral("/aula/aula.php"));
    ASSERT_TRUE(spaceList.contains("\"carla\""));
    publishSpace(aula, into, {true});
    EXPECT_EQ(testsupport::readFile(espazo + QStringLiteral("/aula/aula.php")), spaceList);
    EXPECT_EQ(m_window->statusText(1), text("NadaPublicado"));

    openClassProject(into);
    EXPECT_FALSE(publishUsers(into, {true, true, true}).isEmpty());
    publishExchange(aula, into, {true});
    EXPECT_FALSE(testsupport::readFile(copyList).contains("\"carla\""));
    EXPECT_EQ(testsupport::readFile(copyList), testsupport::readFile(aula + QStringLiteral("/aula.php")));
}

// A second teacher's copy of the project, taken before the first teacher added ines and published:
// publishing it names whom it takes out of the site as published since from another copy, and a
// no leaves the site and every copy as they were; a yes takes her out as the copies' questions say.
TEST_F(UsersCopiesPagesTest, ACopyOfTheProjectOlderThanTheSiteIsToldWhomItTakesOut)
{
    const QString into = outside(QStringLiteral("copias"));
    ASSERT_TRUE(QDir().mkpath(into));
    publishClass(into);
    const QString aula = into + QStringLiteral("/aula");
    ASSERT_TRUE(QFile::copy(into + QStringLiteral("/aula.plx"), into + QStringLiteral("/segunda.plx")));
    openClassProject(into);
    addPupil(QStringLiteral("Ines Vila"), QStringLiteral("ines"), QStringLiteral("1nesvila"));
    EXPECT_EQ(publishUsers(into, {true}), QStringList{testsupport::ReplacingQuestion(aula, false)});
    const QByteArray list = testsupport::readFile(aula + QStringLiteral("/aula.php"));
    ASSERT_TRUE(list.contains("\"ines\""));
    const std::map<QString, QByteArray> before = sitesFiles(into);

    openClassProject(into, QStringLiteral("segunda.plx"));
    const QString ines = QStringLiteral("Ines Vila (ines)");
    const QString other = text("UsuAlleosAoProxecto", ines);
    EXPECT_EQ(publishUsers(into, {true, false}), (QStringList{testsupport::ReplacingQuestion(aula, false), other}));
    EXPECT_EQ(testsupport::readFile(aula + QStringLiteral("/aula.php")), list);
    EXPECT_TRUE(sitesFiles(into) == before);

    EXPECT_EQ(publishUsers(into, {true, true, true, true}),
              (QStringList{testsupport::ReplacingQuestion(aula, false), other,
                           losingQuestion(text("UsuCopiasActualizarSen", sitesOf(into)), ines),
                           text("UsuCopiasBorrarDatos", ines)}));
    EXPECT_FALSE(testsupport::readFile(aula + QStringLiteral("/aula.php")).contains("\"ines\""));
}

} // namespace
