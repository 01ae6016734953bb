// Publishing a server page again over its folder: what the users stored stays in the data folder
// the new pages name, for every page that keeps its data in its work folder.
#include "../comentarios/server_page_fixture.h"

#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "shell/file_writes.h"
#include "shell/folders.h"

#include <QCheckBox>
#include <QRegularExpression>

#include <optional>

namespace {

class KeptDataTest : public servertest::ServerPageFixture
{
protected:
    // Publishes a page "otra" (or PLEXON_REPUBLISH_NAME) of the type PLEXON_REPUBLISH_TYPE into
    // the served folder PLEXON_REPUBLISH_INTO, behind the class's users site "aula" there, and
    // again over it when it is there, with the page title PLEXON_REPUBLISH_TITLE when set and the
    // check boxes PLEXON_REPUBLISH_CHECKS names ("LPublic=0,Individual=1") set so; the errors
    // said, or nullopt when not run by a browser test of publishing again over a served site.
    std::optional<QStringList> publishIntoServedFolder()
    {
        const QString into = qEnvironmentVariable("PLEXON_REPUBLISH_INTO");
        const QByteArray code = qgetenv("PLEXON_REPUBLISH_TYPE");
        if (into.isEmpty() || code.isEmpty())
            return std::nullopt;
        newActivity(code.constData());
        setText("DirectorioUsuarios", into + QStringLiteral("/aula"));
        if (auto *mode = m_editor->find<formkit::RadioGroup>(QStringLiteral("tipoGrupo")))
            mode->setItemIndex(1);
        setText("DirectorioGardar", into);
        setText("Iniciais", pageName());
        if (const QString title = qEnvironmentVariable("PLEXON_REPUBLISH_TITLE"); !title.isEmpty())
            setText("Tit_paxinas", title);
        for (const QString &check :
             qEnvironmentVariable("PLEXON_REPUBLISH_CHECKS").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            auto *box = m_editor->find<QCheckBox>(check.section(QLatin1Char('='), 0, 0));
            EXPECT_NE(box, nullptr) << check.toStdString();
            if (box)
                box->setChecked(check.section(QLatin1Char('='), 1) == QLatin1String("1"));
        }
        // Held as it renames the settings into place (PLEXON_REPUBLISH_HOLD, a folder of two
        // pipes): the part's path is written to "held", and the publication goes on once "go" is
        // written and closed.
        std::optional<shell::HeldAtRename> hold;
        if (const QString pipes = qEnvironmentVariable("PLEXON_REPUBLISH_HOLD"); !pipes.isEmpty())
            hold.emplace([pipes](const QString &part, const QString &to) {
                if (!to.endsWith(QStringLiteral("/php/cfg.php")))
                    return;
                QFile held(pipes + QStringLiteral("/held"));
                if (held.open(QIODevice::WriteOnly))
                    held.write(part.toUtf8());
                held.close();
                QFile go(pipes + QStringLiteral("/go"));
                if (go.open(QIODevice::ReadOnly))
                    go.readAll();
            });
        testsupport::DialogScript script;
        const bool refused = !qEnvironmentVariable("PLEXON_REPUBLISH_REFUSED").isEmpty();
        if (!refused && QFileInfo(into + QLatin1Char('/') + pageName()).isDir())
            script->answerConfirm(true);
        // As the publishing command runs it: a failure is shown, and stops it.
        formkit::guarded([&] {
            shell::OperationsOf(*shell::FindActivityType(QString::fromLatin1(code)))
                .generatePages(*m_editor, shell::PublishMode::Folder, false);
        });
        return script->texts(testsupport::Ask::Error);
    }
    static QString pageName() { return qEnvironmentVariable("PLEXON_REPUBLISH_NAME", QStringLiteral("otra")); }
    static QString pageFolder()
    {
        return qEnvironmentVariable("PLEXON_REPUBLISH_INTO") + QLatin1Char('/') + pageName() + QLatin1Char('/');
    }
};

// The server pages that keep what their users send.
const char *const StoringTypes[] = {"CHAT",     "COMENTARIOS", "MESSENGER", "TIMELINE", "XARQUIVOS",
                                    "FORMULARIO", "STICKY",    "POLAROID2", "GRAVADORA"};

TEST_F(KeptDataTest, APublicationOverAPageKeepsItsDataFolderAndEverythingInIt)
{
    for (const char *code : StoringTypes) {
        newActivity(code);
        useUsersFolder();
        const QString name = QString::fromLatin1(code).toLower();
        const QString site = publish(code, name);
        const QString work = site + QStringLiteral("plexonWorkFiles/");
        const auto dataFolders = [&] {
            return QDir(work).entryList(QDir::Dirs | QDir::NoDotAndDotDot).filter(
                QRegularExpression(QLatin1Char('^') + name + QStringLiteral("_[0-9a-f]{32}$")));
        };
        const QStringList first = dataFolders();
        ASSERT_EQ(first.size(), 1) << code << " " << QDir(work).entryList().join(' ').toStdString();
        // What the users stored: a file of their own, and the store the page made (the comments,
        // the events), changed. The messenger's settings file is written again (its texts are the editor's).
        const QString data = work + first.first() + QLatin1Char('/');
        ASSERT_TRUE(testsupport::writeFile(data + QStringLiteral("stored.xml"), "<ana/>")) << code;
        QMap<QString, QString> stored;
        for (const QString &file : servertest::filesBelow(data)) {
            if (!file.endsWith(QStringLiteral(".xml")) || file == QLatin1String("messengercfg.xml"))
                continue;
            const QString changed = servertest::readText(data + file) + QStringLiteral("<!-- ana -->");
            ASSERT_TRUE(testsupport::writeFile(data + file, changed.toUtf8()));
            stored.insert(file, changed);
        }

        publish(code, name, true);
        EXPECT_EQ(dataFolders(), first) << code;
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            EXPECT_EQ(servertest::readText(data + it.key()), it.value()) << code << " " << it.key().toStdString();
        EXPECT_TRUE(QFileInfo(work + first.first() + QStringLiteral("/index.php")).isFile()) << code;
        // The pages name that folder, not another.
        bool named = false;
        for (const QString &file : servertest::filesBelow(site))
            if (!file.startsWith(QStringLiteral("plexonWorkFiles/")) &&
                (file.endsWith(QStringLiteral(".php")) || file.endsWith(QStringLiteral(".js"))))
                named = named || servertest::readText(site + file).contains(first.first());
        EXPECT_TRUE(named) << code;
        closeEditor();
    }
}

// The page published again into an empty folder elsewhere (as from a second computer), which is
// then copied over the site without deleting (as an FTP client uploads): the site holds a second
// data folder, and its scripts name it. The next publication over the site keeps the folder that
// holds what the users stored and the keys that go with it: the site it writes is the one it had,
// byte for byte, but for the other publication's folder, left as it came.
TEST_F(KeptDataTest, APublicationCopiedOverASiteLeavesTheNextKeepingTheDataItHeld)
{
    for (const char *code : StoringTypes) {
        newActivity(code);
        useUsersFolder();
        const QString name = QString::fromLatin1(code).toLower();
        const QString site = publish(code, name);
        const QString work = site + QStringLiteral("plexonWorkFiles/");
        const QRegularExpression store(QStringLiteral("^plexonWorkFiles/") + name + QStringLiteral("_[0-9a-f]{32}/"));
        const auto contents = [&](const QString &without) {
            QMap<QString, QByteArray> files;
            for (const QString &file : servertest::filesBelow(site))
                if (without.isEmpty() || !file.startsWith(QStringLiteral("plexonWorkFiles/") + without + QLatin1Char('/')))
                    files.insert(file, testsupport::readFile(site + file));
            return files;
        };
        QStringList held;
        for (const QString &entry : QDir(work).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (store.match(QStringLiteral("plexonWorkFiles/") + entry + QLatin1Char('/')).hasMatch())
                held << entry;
        ASSERT_EQ(held.size(), 1) << code;
        ASSERT_TRUE(testsupport::writeFile(work + held.first() + QStringLiteral("/stored.xml"), "<ana/>")) << code;
        const QMap<QString, QByteArray> before = contents({});

        const QString elsewhere = testsupport::ExistingFolder(outside(QStringLiteral("home2")));
        setText("DirectorioGardar", elsewhere);
        setText("Iniciais", name);
        {
            testsupport::DialogScript script;
            shell::OperationsOf(*shell::FindActivityType(QString::fromLatin1(code)))
                .generatePages(*m_editor, shell::PublishMode::Folder, false);
            ASSERT_EQ(script->texts(testsupport::Ask::Error), QStringList()) << code;
        }
        shell::CopyFolderContents(elsewhere + QLatin1Char('/') + name, QFileInfo(site.chopped(1)).path());
        QStringList copied;
        for (const QString &entry : QDir(work).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (entry != held.first() && store.match(QStringLiteral("plexonWorkFiles/") + entry + QLatin1Char('/')).hasMatch())
                copied << entry;
        ASSERT_EQ(copied.size(), 1) << code;

        publish(code, name, true);
        EXPECT_EQ(contents(copied.first()), before) << code;
        closeEditor();
    }
}

// What a site's stored data is found by (its data folders, an index's name, the key of its users'
// folder names) is all the site's files hold that could differ between two publications of the
// same page: published again unchanged, every server page is the same site byte for byte. (The
// poster, whose boards need a real users site, is published again by the browser test.)
TEST_F(KeptDataTest, APublicationOfAnUnchangedPageOverItWritesTheSameSite)
{
    for (const char *code : StoringTypes) {
        newActivity(code);
        useUsersFolder();
        const QString name = QString::fromLatin1(code).toLower();
        const QString site = publish(code, name);
        const auto contents = [&] {
            QMap<QString, QByteArray> files;
            for (const QString &file : servertest::filesBelow(site))
                files.insert(file, testsupport::readFile(site + file));
            return files;
        };
        const QMap<QString, QByteArray> first = contents();
        ASSERT_FALSE(first.isEmpty()) << code;
        publish(code, name, true);
        const QMap<QString, QByteArray> again = contents();
        EXPECT_EQ(again.keys(), first.keys()) << code;
        for (auto it = first.cbegin(); it != first.cend(); ++it)
            EXPECT_EQ(again.value(it.key()), it.value()) << code << " " << it.key().toStdString();
        closeEditor();
    }
}

} // namespace

namespace {

// Run by the browser tests of publishing again over a served site: the page is published.
TEST_F(KeptDataTest, PublishesAPageIntoAServedFolder)
{
    const std::optional<QStringList> errors = publishIntoServedFolder();
    if (!errors)
        GTEST_SKIP() << "run by the browser test that publishes a page again";
    EXPECT_EQ(*errors, QStringList());
    EXPECT_TRUE(QFileInfo(pageFolder() + QStringLiteral("index.php")).isFile());
}

// Run by the browser tests of a publication that cannot complete: it is refused in one message
// that names the folder PLEXON_REPUBLISH_REFUSED, and the page served before is still there.
TEST_F(KeptDataTest, RefusesAPublicationIntoAServedFolder)
{
    const QString refused = qEnvironmentVariable("PLEXON_REPUBLISH_REFUSED");
    const std::optional<QStringList> errors = refused.isEmpty() ? std::nullopt : publishIntoServedFolder();
    if (!errors)
        GTEST_SKIP() << "run by the browser test of a publication that cannot complete";
    ASSERT_EQ(errors->size(), 1) << errors->join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(errors->first().contains(QDir::toNativeSeparators(QDir::cleanPath(refused))))
        << errors->first().toStdString();
    EXPECT_TRUE(QFileInfo(pageFolder() + QStringLiteral("index.php")).isFile());
}

} // namespace
