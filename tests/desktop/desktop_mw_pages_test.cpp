// Publishes the class desktop whose messenger and whiteboard the HTTP and
// browser tests play, into the web pages folder:
//   server/desktop_mw/mw     class A of the users site "aula" (coord/c00rd
//                            coordinator, luis/lu1s and marta/m4rta teachers,
//                            Ana/an4pass, berto/b3rto, carla/c4rla and
//                            alu01/clave01 to alu30/clave30 pupils) with the
//                            messenger page "Mese 1" linked (published by the
//                            messenger's own generator, then used: a post, an
//                            avatar, an attachment), the file manager (the file
//                            exchange page "troca" from its own generator) and
//                            the whiteboard page "pizarra" (from its own
//                            generator: saving, new texts and connectors on),
//                            and the text editor
//   server/desktop_mw/ro, it the same desktop, with the notes, published in Romanian and in
//                            Italian: what its windows say is in that language
//   server/desktop_mw/aula   the users site itself
//   server/desktop_mw_peers  the linked pages
// and publishes "mw" again over a served copy for the browser test of a pupil the teacher lets go.

#include "desktop/desktop_editor.h"
#include "desktop/desktop_site.h"
#include "desktop_peers.h"
#include "server/messenger/messenger_editor.h"
#include "server/messenger/messenger_page.h"
#include "server/xarquivos/xarquivos_editor.h"
#include "server/xarquivos/xarquivos_site.h"
#include "shell/activity_types.h"

#include <QCheckBox>
#include <QHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

class DesktopMwPagesTest : public desktoptest::PeersFixture
{
public:
    QString root() const { return testsupport::webPagesFolder() + QStringLiteral("server/desktop_mw"); }
    // The pages the desktop links, kept for its publication again.
    QString peers() const { return root() + QStringLiteral("_peers"); }

    // The messenger page, published by its own generator and then used.
    QString publishMessenger(const QString &usersSite)
    {
        std::unique_ptr<formkit::Form> page(server::messenger::CreateEditor());
        page->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))->setText(usersSite);
        page->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(peers());
        QDir().mkpath(peers());
        setText(*page, "Iniciais", QStringLiteral("Mese 1"));
        setText(*page, "txt1", QStringLiteral("Pechado"));
        setText(*page, "txt2", QStringLiteral("Volve máis tarde"));
        setText(*page, "txt3", QStringLiteral("O mestre abrirao"));
        for (int i = 1; i <= 8; ++i)
            page->find<QCheckBox>(QStringLiteral("CheckBox%1").arg(i))->setChecked(true);
        testsupport::DialogScript script;
        server::messenger::GeneratePages(*page, shell::PublishMode::Folder);
        EXPECT_EQ(script->texts(testsupport::Ask::Error), QStringList());
        const QString folder = peers() + QLatin1Char('/') + shell::SanitizeFileName(QStringLiteral("Mese 1"));
        const QString data = folder + QStringLiteral("/plexonWorkFiles/");
        for (const QString &sub : QDir(data).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (sub.startsWith(QLatin1String("Mese"))) {
                writeFile(data + sub + QStringLiteral("/Mese_1.xml"),
                          "<?xml version=\"1.0\"?><mensa><item><id>0</id><start>01:01:2026</start><hour>9:00</hour>"
                          "<text><![CDATA[old]]></text><type>G</type><from>Ana</from><to>G</to></item></mensa>");
                writeFile(data + sub + QStringLiteral("/media/Ana_0123456789abcdef0123456789abcdef.pdf"), "old");
            }
        writeFile(data + QStringLiteral("avatars/avatar_Ana.jpg"), "old");
        return folder;
    }

    QString publishExchange(const QString &usersSite)
    {
        return PeersFixture::publishExchange(usersSite, peers(), QStringLiteral("troca"),
                                             {QStringLiteral("Compartidos"), QStringLiteral("Persoais"), QStringLiteral("Alumnado")});
    }

    QString publishWhiteboard()
    {
        const shell::TypeDescriptor *type = shell::FindActivityType(QStringLiteral("MPIZARRA"));
        EXPECT_TRUE(type);
        std::unique_ptr<formkit::Form> page(shell::OperationsOf(*type).createEditor());
        page->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(peers());
        setText(*page, "Iniciais", QStringLiteral("pizarra"));
        for (const char *box : {"HaiGardar", "ponTextoNuevo", "haiFlow"})
            page->find<QCheckBox>(QString::fromLatin1(box))->setChecked(true);
        testsupport::DialogScript script;
        shell::OperationsOf(*type).generatePages(*page, shell::PublishMode::Folder, false);
        EXPECT_EQ(script->texts(testsupport::Ask::Error), QStringList());
        return peers() + QStringLiteral("/pizarra");
    }

    void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
    }

    // The desktop name ("mw" unless given) into destination (root() when empty), with the notes
    // when asked; the questions of the users who lose what they stored are answered as losing
    // says, in turn, and that of replacing it, once they are all yes, yes; the questions are kept
    // in m_asked.
    QString publishDesktop(const QString &usersSite, const QString &messenger, const QString &exchange,
                           const QString &board, const QString &destination = {}, bool notes = false,
                           const QList<bool> &losing = {}, const QString &name = QStringLiteral("mw"))
    {
        const QString into = destination.isEmpty() ? root() : destination;
        desktop::TDesktopW desk;
        desk.FormShow();
        desk.find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))->setText(usersSite);
        desk.find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(into);
        desk.find<QCheckBox>(QStringLiteral("haiAxenda"))->setChecked(notes);
        desk.find<formkit::DirectoryEdit>(QStringLiteral("DirectorioMessenger"))->setText(messenger);
        desk.find<QCheckBox>(QStringLiteral("haiMensaxes"))->setChecked(true);
        setText(desk, "Iniciais", name);
        setText(desk, "mensaxesLabel", QStringLiteral("Mensaxes"));
        desk.find<QCheckBox>(QStringLiteral("haiCarpetas"))->setChecked(true);
        desk.find<formkit::DirectoryEdit>(QStringLiteral("DirectorioXestor"))->setText(exchange);
        desk.find<QCheckBox>(QStringLiteral("haiFerramentas"))->setChecked(true);
        desk.find<QCheckBox>(QStringLiteral("HaiPizarra"))->setChecked(true);
        desk.find<QCheckBox>(QStringLiteral("HaiProcesador"))->setChecked(true);
        desk.find<formkit::DirectoryEdit>(QStringLiteral("DirectorioPizarra"))->setText(board);
        testsupport::DialogScript script;
        for (const bool yes : losing)
            script->answerConfirm(yes);
        if (!losing.contains(false) && QFileInfo::exists(into + QLatin1Char('/') + name))
            script->answerYes();
        desktop::GeneratePages(desk, shell::PublishMode::Folder);
        EXPECT_EQ(script->texts(testsupport::Ask::Error), QStringList());
        m_asked = script->texts(testsupport::Ask::Confirm);
        return into + QLatin1Char('/') + name;
    }

    QStringList m_asked;
};

TEST_F(DesktopMwPagesTest, PublishesTheDesktopWithAMessengerAndAWhiteboard)
{
    QDir(root()).removeRecursively();
    QDir(peers()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(root()));
    fillClass();
    addClassOfThirty();
    const QString aula = publishUsers(QStringLiteral("aula"), root());
    const QString site = publishDesktop(aula, publishMessenger(aula), publishExchange(aula), publishWhiteboard());
    EXPECT_TRUE(QFileInfo(site + QStringLiteral("/Mese_1/index.php")).isFile());
    EXPECT_TRUE(QFileInfo(site + QStringLiteral("/pizarra/pizarra.htm")).isFile());
    EXPECT_TRUE(QFileInfo(site + QStringLiteral("/troca/editor/index.htm")).isFile());
    EXPECT_EQ(servertest::phpLintFailures(site), QStringList());

    // In Romanian and in Italian: the desktop's scripts (its own, the calendar's and the
    // whiteboard's) say in that language what they say of their own, and nothing in another.
    const char *const foreign[] = {
        "Teacher management", "You really want to log out?", "title: 'Pizarra'", "'Ligaz\\u00f3ns'", "'Pop-up'",
        "Open folder", "New folder", "Delete folder", "Este campo debe de ter un valor", "Debes de cubrir",
        "'Aceptar'", "text('Alumnado')", "placeholder=\"T\u00edtulo\"", "placeholder=\"Comentario\"", "'Fin  '",
        "\"Abrir\"", "\"Error\"", "'Error'", "Send everyone", "Delete note", "Unsaved file", "'Ma', 'Mi'",
        "\"Lunes\"", "\"Ene\"", "Loading..."};
    const struct
    {
        const char *letter, *name;
        std::vector<const char *> shown;
    } languages[] = {
        {"U", "ro", {"Gestionarea profesorilor", "Doriți să vă deconectați?", "boardTitle: \"Tablă\"",
                     "linksTitle: \"Legături\"", "Fereastră pop-up", "openFolder: \"Deschide dosarul\"",
                     "Dosar nou", "Ștergeți dosarul", "Acest câmp trebuie să aibă o valoare", "Trimite tuturor",
                     "Ștergeți nota", "errorTitle: \"Eroare\"", "error: \"Eroare\"", "\"Luni\"",
                     "treeLoading: \"Se încarcă...\"", "loading: \"Se încarcă...\""}},
        {"L", "it", {"Gestione dei docenti", "Vuoi davvero uscire?", "boardTitle: \"Lavagna\"",
                     "linksTitle: \"Collegamenti\"", "openFolder: \"Apri cartella\"", "Nuova cartella",
                     "Elimina la cartella", "Questo campo deve avere un valore", "Invia a tutti", "Elimina la nota",
                     "errorTitle: \"Errore\"", "\"Lunedì\"", "\"Giu\"", "nameInitials=[\"L\",\"Ma\",\"Me\",\"G\""}},
    };
    for (const auto &language : languages) {
        shell::SelectLanguage(QString::fromLatin1(language.letter));
        const QString folder = publishDesktop(aula, peers() + QStringLiteral("/Mese_1"), peers() + QStringLiteral("/troca"),
                                              peers() + QStringLiteral("/pizarra"), {}, true, {},
                                              QString::fromLatin1(language.name));
        QString scripts;
        for (const char *script : {"/js/plexonDesktop.js", "/js/plexonnotes.js",
                                   "/pizarra/pizarra_resources/js/plexonPizarra.js"})
            scripts += servertest::readText(folder + QLatin1String(script));
        for (const char *text : language.shown)
            EXPECT_TRUE(scripts.contains(QString::fromUtf8(text))) << language.name << ": " << text;
        for (const char *text : foreign)
            EXPECT_FALSE(scripts.contains(QString::fromUtf8(text))) << language.name << ": " << text;
    }
    shell::SelectLanguage(QStringLiteral("I"));
}

// Publishes "mw" again over a served copy of the desktops (PLEXON_REPUBLISH_INTO; or into another
// computer's folder, given a copy of the users site published last, "republished"), with the notes,
// linking the same pages, its users site listing everybody, the pupils of 1A PLEXON_REPUBLISH_EXTRA
// names too (logins apart by blanks, each with its login and "P4ss" as password), but the pupils
// PLEXON_REPUBLISH_WITHOUT names (apart by ", "): the teacher says yes to losing what those pupils
// stored, and to nothing else. The users project is the teacher's own, reopened: each user keeps
// the identity the users site the desktop was last published with gives her login (a user added
// since has a new one). PLEXON_REPUBLISH_IDENTITIES ("login=identity", apart by blanks) gives a
// user another identity in the editor; "login=" publishes her with none, as a users site published
// before users had identities lists her. The users site is published into a folder of its own,
// whose record knows none of the desktop's copies: the desktop asks itself about the logins it now
// gives to someone else, PLEXON_REPUBLISH_GIVEN (apart by ", "), after those it drops; the teacher
// says yes, or no to that question when PLEXON_REPUBLISH_KEEP is set (nothing is published).
TEST_F(DesktopMwPagesTest, PublishesTheDesktopAgain)
{
    const QString into = qEnvironmentVariable("PLEXON_REPUBLISH_INTO");
    if (into.isEmpty())
        GTEST_SKIP() << "run by the browser test that publishes the desktop again";
    const QString without = qEnvironmentVariable("PLEXON_REPUBLISH_WITHOUT");
    const QStringList dropped = without.split(QStringLiteral(", "), Qt::SkipEmptyParts);
    fillClass();
    addClassOfThirty(dropped.value(0));
    for (const QString &login :
         qEnvironmentVariable("PLEXON_REPUBLISH_EXTRA").split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (!dropped.contains(login))
            addPupil(QStringLiteral("Extra ") + login, login, login + QStringLiteral("P4ss"), 1, 0,
                     1);
    // Where the teacher's users site stands: the served one until the first publication again.
    const QString usersFolder = into + QStringLiteral("/republished");
    const QString last = usersFolder + QStringLiteral("/aula");
    samePeopleAs(QFileInfo::exists(last) ? last : into + QStringLiteral("/aula"));
    // The people as the desktop knows them, for the question that names those who go.
    QHash<QString, QString> names;
    for (const server::UserEntry &entry :
         server::ReadUserList(server::UserListFile(QFileInfo::exists(last) ? last : into + QStringLiteral("/aula"))))
        names.insert(entry.login, entry.name);
    ASSERT_TRUE(QDir(last).removeRecursively());
    QStringList listedWithout;
    for (const QString &pair : qEnvironmentVariable("PLEXON_REPUBLISH_IDENTITIES")
                                   .split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString login = pair.section(QLatin1Char('='), 0, 0);
        const QString identity = pair.section(QLatin1Char('='), 1);
        if (identity.isEmpty()) {
            listedWithout << login;
            continue;
        }
        formkit::StringGrid &records = grid("GridUnions");
        int row = 1;
        while (row < records.rowCount() && records.cell(2, row) != login)
            ++row;
        ASSERT_LT(row, records.rowCount()) << login.toStdString();
        records.setCell(server::PupilIdentityColumn, row, identity);
    }
    const QString aula =
        publishUsers(QStringLiteral("aula"), testsupport::ExistingFolder(usersFolder));
    if (!listedWithout.isEmpty()) {
        const QString file = aula + QStringLiteral("/aula.php");
        QString list = servertest::readText(file);
        for (const QString &login : listedWithout) {
            const QRegularExpressionMatch entry =
                QRegularExpression(QStringLiteral("\\$slogin_user\\[(\\d+)\\]=\"") +
                                   QRegularExpression::escape(login) + QStringLiteral("\";"))
                    .match(list);
            ASSERT_TRUE(entry.hasMatch()) << login.toStdString();
            const QRegularExpression line(
                QStringLiteral("\\$slogin_ident\\[%1\\]=\"[0-9a-f]{32}\";\\n")
                    .arg(entry.captured(1)));
            ASSERT_TRUE(line.match(list).hasMatch()) << login.toStdString();
            list.remove(line);
        }
        ASSERT_TRUE(testsupport::writeFile(file, list.toUtf8()));
    }
    // Pupils PLEXON_REPUBLISH_MOVED says are listed again by their identity under another login
    // lose nothing: nobody is asked about them.
    const bool asks = !without.isEmpty() && qEnvironmentVariable("PLEXON_REPUBLISH_MOVED").isEmpty();
    const QStringList given = qEnvironmentVariable("PLEXON_REPUBLISH_GIVEN").split(QStringLiteral(", "), Qt::SkipEmptyParts);
    const bool keeps = !qEnvironmentVariable("PLEXON_REPUBLISH_KEEP").isEmpty();
    QList<bool> losing;
    if (asks)
        losing << true;
    if (!given.isEmpty())
        losing << !keeps;
    // Into a folder of its own (another computer's), nothing is replaced.
    const bool replaces = QFileInfo::exists(into + QStringLiteral("/mw"));
    const QString site = publishDesktop(aula, peers() + QStringLiteral("/Mese_1"), peers() + QStringLiteral("/troca"),
                                        peers() + QStringLiteral("/pizarra"), into, true, losing);
    EXPECT_EQ(m_asked.size(), losing.size() + (keeps || !replaces ? 0 : 1)) << m_asked.join(QLatin1Char('|')).toStdString();
    // Each question names each of its people once, by name and login, in the database's order.
    const auto expectNamed = [&](const char *key, const QString &asked, const QStringList &logins) {
        const QString question = shell::UiText(QString::fromLatin1(key));
        const qsizetype at = question.indexOf(QStringLiteral("xxx"));
        ASSERT_TRUE(asked.startsWith(question.left(at)) && asked.endsWith(question.mid(at + 3))) << asked.toStdString();
        QStringList named = asked.mid(at, asked.size() - question.size() + 3).split(QStringLiteral(", "));
        QStringList expected;
        for (const QString &login : logins)
            expected << names.value(login) + QStringLiteral(" (") + login + QLatin1Char(')');
        named.sort();
        expected.sort();
        EXPECT_EQ(named, expected) << asked.toStdString();
    };
    if (asks)
        expectNamed("EscritorioBorraUsuarios", m_asked.value(0), dropped);
    if (!given.isEmpty())
        expectNamed("EscritorioLoginsOutros", m_asked.value(asks ? 1 : 0), given);
    if (keeps)
        return;
    EXPECT_EQ(servertest::phpLintFailures(site), QStringList());
}

} // namespace
