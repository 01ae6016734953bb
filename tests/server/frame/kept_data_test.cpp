// Publishing a server page again over its folder: what the users stored stays in the data folder
// the new pages name, for every page that keeps its data in its work folder.
#include "../comentarios/server_page_fixture.h"

#include <QRegularExpression>

namespace {

class KeptDataTest : public servertest::ServerPageFixture
{
};

TEST_F(KeptDataTest, APublicationOverAPageKeepsItsDataFolderAndEverythingInIt)
{
    for (const char *code : {"CHAT", "COMENTARIOS", "MESSENGER", "TIMELINE", "XARQUIVOS", "FORMULARIO", "STICKY", "POLAROID2",
                             "GRAVADORA"}) {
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
        // the events), changed. The messenger's settings are the editor's, and written again.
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

} // namespace
