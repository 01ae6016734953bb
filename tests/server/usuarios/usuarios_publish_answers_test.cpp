// What the teacher is told and asked when she publishes the users site and the class desktop
// behind it from their editors, and what the status line says after each refusal and each No.

#include "users_fixture.h"
#include "users_editor_steps.h"
#include "server/frame/users_copies.h"
#include "server/messenger/messenger_editor.h"
#include "server/messenger/messenger_page.h"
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
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <array>

namespace {

using testsupport::Ask;
using testsupport::DialogScript;

class PublishAnswersTest : public servertest::UsersEditorSteps<testsupport::MainWindowFixture>
{
protected:
    // A folder that exists, chosen through the field's button.
    void chooseFolder(const char *field, const QString &folder)
    {
        UsersEditorSteps::chooseFolder(field, testsupport::ExistingFolder(folder));
    }
    // A new users site project: the coordinator coord, the teacher luis and the pupils given
    // (name, login, password), to be published as sites()/aula.
    void newClass(std::initializer_list<std::array<const char *, 3>> pupils)
    {
        newUsersSite();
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

// A messenger behind the users site at aula, published by its generator into sites()/mensaxes
// (so that the users site's record lists it); its data folder, ending in "/".
QString publishMessenger(const QString &aula, const QString &into)
{
    std::unique_ptr<formkit::Form> page(server::messenger::CreateEditor());
    page->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))->setText(aula);
    page->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(into);
    page->find<QLineEdit>(QStringLiteral("Iniciais"))->setText(QStringLiteral("mensaxes"));
    DialogScript script;
    server::messenger::GeneratePages(*page, shell::PublishMode::Folder);
    EXPECT_EQ(script->texts(Ask::Error), QStringList());
    const QString work = into + QStringLiteral("/mensaxes/plexonWorkFiles/");
    for (const QString &folder : QDir(work).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QFileInfo(work + folder + QStringLiteral("/media")).isDir())
            return work + folder + QLatin1Char('/');
    ADD_FAILURE() << "no data folder in " << work.toStdString();
    return {};
}

// An earlier version named an attachment by its sender's login with its dots as "_", so two logins
// that differ only by those make one name. A new site, or a pair listed together already, is told
// nothing; a new login listed beside the one holder of such files is asked about once, after the
// Yes to replacing the site, naming the login to change; a file a post shows, or one the
// messenger has given an owner already, stays its owner's and is no reason to ask.
TEST_F(PublishAnswersTest, ANewLoginThatWouldTakeEarlierAttachmentsIsAskedAboutOnceWithTheLoginToChange)
{
    newClass({{"Clara Ruiz", "clara_r", "cl4ra"},
              {"Berto Rei", "berto_r", "b3rto"},
              {"Dora Xil", "dora_x", "d0rax"},
              {"Ana Bo", "a.b", "4nab0"},
              {"Ana Bea", "a_b", "4nabe"}});
    const QList<testsupport::Question> first = publish({});
    EXPECT_EQ(textsOf(first, Ask::Error), QStringList());
    EXPECT_EQ(textsOf(first, Ask::Warning), QStringList()) << "a new site holds nothing stored under earlier names";
    EXPECT_EQ(textsOf(first, Ask::Confirm), QStringList());
    ASSERT_TRUE(server::IsUsersSiteFolder(aula()));
    saveAs(outside(QStringLiteral("aula.plx")));

    const QString data = publishMessenger(aula(), sites());
    ASSERT_FALSE(data.isEmpty());
    const QString hex(32, QLatin1Char('c'));
    // clara_r's file, that no post shows; berto_r's, that his post shows; dora_x's, that the
    // messenger gave her already; a_b's, of a pair listed together from the start.
    for (const char *name : {"clara_r_", "berto_r_", "dora_x_", "a_b_"})
        ASSERT_TRUE(testsupport::writeFile(data + QStringLiteral("media/") + QLatin1String(name) + hex + QStringLiteral(".png"), "png"));
    ASSERT_TRUE(testsupport::writeFile(
        data + QStringLiteral("mensaxes.xml"),
        "<?xml version=\"1.0\"?><mensa><item><id>0</id><text><![CDATA[see file=berto_r_" + hex.toLatin1() +
            ".png]]></text><type>G</type><from>berto_r</from><to>G</to></item></mensa>"));
    ASSERT_TRUE(testsupport::writeFile(data + QStringLiteral(".attachments.php"),
                                       "<?php exit; ?>{\"dora_x_" + hex.toLatin1() + ".png\":\"dora_x\"}"));

    // Unchanged, nothing is asked but the replacing.
    EXPECT_EQ(textsOf(publish({true}), Ask::Confirm), QStringList{replaceQuestion(aula())});

    addPupil(QStringLiteral("Clara Rei"), QStringLiteral("clara.r"), QStringLiteral("cl4rar"));
    addPupil(QStringLiteral("Berto Ruiz"), QStringLiteral("berto.r"), QStringLiteral("b3rtor"));
    addPupil(QStringLiteral("Dora Xan"), QStringLiteral("dora.x"), QStringLiteral("d0raxa"));
    const QString asked = text("UsuLoginsPuntoGuionNovos", QStringLiteral("clara.r (clara_r)"));
    const QStringList before = listedLogins();

    const QList<testsupport::Question> declined = publish({true, false});
    EXPECT_EQ(textsOf(declined, Ask::Warning), QStringList());
    EXPECT_EQ(textsOf(declined, Ask::Confirm), (QStringList{replaceQuestion(aula()), asked}));
    EXPECT_EQ(listedLogins(), before);
    EXPECT_EQ(status(), text("NadaPublicado"));

    // A No to replacing the site asks nothing more.
    EXPECT_EQ(textsOf(publish({false}), Ask::Confirm), QStringList{replaceQuestion(aula())});

    // A yes publishes.
    const QList<testsupport::Question> published = publish({true, true});
    EXPECT_EQ(textsOf(published, Ask::Confirm), (QStringList{replaceQuestion(aula()), asked}));
    EXPECT_EQ(textsOf(published, Ask::Error), QStringList());
    EXPECT_TRUE(listedLogins().contains(QStringLiteral("clara.r")));
    EXPECT_TRUE(status().startsWith(text("MCreado01"))) << status().toStdString();

    // Listed together now: the next publication asks no more about them.
    EXPECT_EQ(textsOf(publish({true}), Ask::Confirm), QStringList{replaceQuestion(aula())});
}

// A second computer, with a copy of the project, deleted Ana and added her again, added Bruno Gil
// (bruno) and Carla Vila (carla) and published over the class's site; a messenger was published
// behind it since. The first computer adds bruno by hand with the same login and name, and carla
// under another name. Publishing asks once whether bruno is the pupil the site holds, never about
// carla, nor about Ana, whom this project published already: a No leads to the
// questions that take the site's bruno for someone else; a Yes gives him the site's identity,
// which the editor keeps (the project unsaved) even when a later question is answered No, and
// the published list and the messenger's copy keep, so that nothing he stored there is forgotten.
TEST_F(PublishAnswersTest, APupilAddedWithTheLoginAndNameAnotherComputerGaveHimIsAskedAboutOnce)
{
    newClass({{"Ana Diaz", "Ana", "an4pass"}});
    ASSERT_EQ(textsOf(publish({}), Ask::Error), QStringList());
    saveAs(outside(QStringLiteral("aula.plx")));
    ASSERT_TRUE(QFile::copy(outside(QStringLiteral("aula.plx")), outside(QStringLiteral("segunda.plx"))));
    const auto open = [this](const char *file) {
        shell::ProjectSaved = 1;
        DialogScript script;
        script->answerFile(outside(QLatin1String(file)), QStringLiteral("Abrir"));
        choose("Abrir1");
    };
    const auto identityOf = [](const QList<server::UserEntry> &entries, const char *login) {
        for (const server::UserEntry &entry : entries)
            if (entry.login == QLatin1String(login))
                return entry.identity;
        return QString();
    };
    const auto served = [this] { return server::ReadUserList(server::UserListFile(aula())); };

    open("segunda.plx");
    openUsersTab(2);
    auto *pupils = editor().find<formkit::StringGrid>(QStringLiteral("GridAlumnos"));
    ASSERT_EQ(pupils->cell(2, 1), QStringLiteral("Ana"));
    QTest::mouseClick(pupils->viewport(), Qt::LeftButton, {}, pupils->visualItemRect(pupils->item(1, 1)).center());
    {
        DialogScript script;
        script->answerYes();
        click("SpeedButton5");
    }
    addPupil(QStringLiteral("Ana Diaz"), QStringLiteral("Ana"), QStringLiteral("an4pass"));
    addPupil(QStringLiteral("Bruno Gil"), QStringLiteral("bruno"), QStringLiteral("br4no"));
    addPupil(QStringLiteral("Carla Vila"), QStringLiteral("carla"), QStringLiteral("c4rla"));
    ASSERT_EQ(textsOf(publish({true}), Ask::Confirm), QStringList{replaceQuestion(aula())});
    const QString brunoThere = identityOf(served(), "bruno");
    const QString carlaThere = identityOf(served(), "carla");
    ASSERT_FALSE(brunoThere.isEmpty());
    ASSERT_FALSE(publishMessenger(aula(), sites()).isEmpty());
    const QString copy = sites() + QStringLiteral("/mensaxes/aula/");
    ASSERT_EQ(identityOf(server::ReadUserList(copy + QStringLiteral("aula.php")), "bruno"), brunoThere);

    open("aula.plx");
    addPupil(QStringLiteral("Bruno Gil"), QStringLiteral("bruno"), QStringLiteral("br4no"));
    addPupil(QStringLiteral("Carla Vidal"), QStringLiteral("carla"), QStringLiteral("c4rla"));
    const QString brunoHere = identityOf(server::UserEntries(editor()), "bruno");
    const QString carlaHere = identityOf(server::UserEntries(editor()), "carla");
    ASSERT_NE(brunoHere, brunoThere);
    ASSERT_NE(identityOf(server::UserEntries(editor()), "Ana"), identityOf(served(), "Ana"));
    const QString same = text("UsuMesmaPersoa", QStringLiteral("Bruno Gil (bruno)"));
    const QByteArray list = testsupport::readFile(server::UserListFile(aula()));

    // No: the site's bruno is someone else, as the questions after it say; a No there publishes
    // nothing.
    QList<testsupport::Question> asked = publish({true, false, false});
    EXPECT_EQ(textsOf(asked, Ask::Confirm),
              (QStringList{replaceQuestion(aula()), same,
                           text("UsuAlleosAoProxecto", QStringLiteral("Ana Diaz (Ana), Bruno Gil (bruno), Carla Vila (carla)"))}));
    EXPECT_EQ(identityOf(server::UserEntries(editor()), "bruno"), brunoHere);
    EXPECT_EQ(testsupport::readFile(server::UserListFile(aula())), list);
    EXPECT_EQ(status(), text("NadaPublicado"));

    // Yes: he takes the site's identity, even though the question about Ana and carla is answered No.
    shell::ProjectSaved = 1;
    asked = publish({true, true, false});
    EXPECT_EQ(textsOf(asked, Ask::Confirm),
              (QStringList{replaceQuestion(aula()), same, text("UsuAlleosAoProxecto", QStringLiteral("Ana Diaz (Ana), Carla Vila (carla)"))}));
    EXPECT_EQ(identityOf(server::UserEntries(editor()), "bruno"), brunoThere);
    EXPECT_EQ(shell::ProjectSaved, 0);
    EXPECT_EQ(testsupport::readFile(server::UserListFile(aula())), list);
    EXPECT_EQ(status(), text("NadaPublicado"));

    // Asked once: the next publication names only Ana and carla, and the messenger's copy takes
    // bruno as the same person and forgets only the Ana and the carla it held.
    asked = publish({true, true, true, true});
    const QStringList questions = textsOf(asked, Ask::Confirm);
    ASSERT_EQ(questions.size(), 4) << questions.join('|').toStdString();
    EXPECT_EQ(questions.mid(0, 2),
              (QStringList{replaceQuestion(aula()), text("UsuAlleosAoProxecto", QStringLiteral("Ana Diaz (Ana), Carla Vila (carla)"))}));
    EXPECT_TRUE(questions[2].contains(text("UsuCopiasDeNovo", QStringLiteral("Ana Diaz (Ana), Carla Vila (carla)"))))
        << questions[2].toStdString();
    EXPECT_EQ(questions[3], text("UsuCopiasBorrarDatos", QStringLiteral("Ana Diaz (Ana), Carla Vila (carla)")));
    EXPECT_TRUE(status().startsWith(text("MCreado01"))) << status().toStdString();
    EXPECT_EQ(identityOf(served(), "bruno"), brunoThere);
    EXPECT_EQ(identityOf(served(), "carla"), carlaHere);
    EXPECT_NE(carlaHere, carlaThere);
    EXPECT_EQ(testsupport::readFile(copy + QStringLiteral("aula.php")),
              testsupport::readFile(server::UserListFile(aula())));
    const QByteArray forget = testsupport::readFile(server::ForgetListFile(copy, QStringLiteral("aula")));
    EXPECT_TRUE(forget.contains("\tcarla\n") && forget.contains("\tAna\n")) << forget.toStdString();
    EXPECT_FALSE(forget.contains("bruno")) << forget.toStdString();

    EXPECT_EQ(textsOf(publish({true}), Ask::Confirm), QStringList{replaceQuestion(aula())});
}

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

// A No to losing what users stored on a site published again (a board of the poster the teacher
// no longer lists) says so in the status line too.
TEST_F(PublishAnswersTest, ANoToDroppingWhatUsersStoredSaysNothingWasPublished)
{
    newClass({{"Ana Diaz", "Ana", "an4pass"}});
    ASSERT_EQ(textsOf(publish({}), Ask::Error), QStringList());
    shell::ProjectSaved = 1;
    choose(shell::FindActivityType(QStringLiteral("POSTER"))->menuItem);
    chooseFolder("DirectorioUsuarios", aula());
    chooseFolder("DirectorioGardar", outside(QStringLiteral("pub")));
    type("Iniciais", QStringLiteral("Vivo"));
    ASSERT_EQ(textsOf(publish({}), Ask::Error), QStringList());
    // The boards' folder: the poster's name and a random part.
    const QStringList boards = QDir(outside(QStringLiteral("pub/Vivo/plexonWorkFiles")))
                                   .entryList({QStringLiteral("Vivo_*")}, QDir::Dirs);
    ASSERT_EQ(boards.size(), 1);
    const QString work = outside(QStringLiteral("pub/Vivo/plexonWorkFiles/")) + boards.first() + QLatin1Char('/');
    ASSERT_TRUE(testsupport::writeFile(work + QStringLiteral("grupo9/img/original/foto.png"), "png"));

    const QList<testsupport::Question> asked = publish({false});
    EXPECT_EQ(textsOf(asked, Ask::Confirm),
              QStringList{shell::UiText(QStringLiteral("PerdeResultados"))
                              .replace(QStringLiteral("xxx"), QStringLiteral("grupo9"), Qt::CaseInsensitive)});
    EXPECT_TRUE(QFileInfo::exists(work + QStringLiteral("grupo9/img/original/foto.png")));
    EXPECT_EQ(status(), text("NadaPublicado"));
}

} // namespace
