// The time zone of the settings in the published scripts: with "UTC" set, every server type
// publishes scripts that set UTC and name no other zone. Publishes into the web pages folder,
// for the HTTP tests of the dates the scripts store:
//   server/timezone/aula         the users site of class A (coord/c00rd, luis/lu1s and
//                                marta/m4rta teachers, Ana/an4pass, berto/b3rto,
//                                carla/c4rla pupils)
//   server/timezone/<type>       a page of each server type over it (comentarios, poster, ...)

#include "../usuarios/users_fixture.h"
#include "shell/activity_types.h"
#include "shell/globals.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace {

class TimeZonePagesTest : public servertest::ServerFixture
{
public:
    QString root() const { return testsupport::webPagesFolder() + QStringLiteral("server/timezone"); }

    void TearDown() override
    {
        shell::TimeZone = m_zone;
        ServerFixture::TearDown();
    }

    // A page of the type code over the users site, published by its own editor into root().
    QString publishPage(const char *code, const QString &usersSite)
    {
        const shell::TypeDescriptor *type = shell::FindActivityType(QString::fromLatin1(code));
        EXPECT_TRUE(type) << code;
        if (!type)
            return {};
        std::unique_ptr<formkit::Form> page(shell::OperationsOf(*type).createEditor());
        for (const auto &[field, folder] : {std::pair{"DirectorioUsuarios", usersSite}, std::pair{"DirectorioGardar", root()}}) {
            auto *edit = page->find<formkit::DirectoryEdit>(QString::fromLatin1(field));
            EXPECT_TRUE(edit) << code << " " << field;
            if (!edit)
                return {};
            edit->setText(folder);
        }
        const QString name = QString::fromLatin1(code).toLower();
        setText(*page, "Iniciais", name);
        testsupport::DialogScript script;
        shell::OperationsOf(*type).generatePages(*page, shell::PublishMode::Folder, false);
        EXPECT_EQ(script->texts(testsupport::Ask::Error), QStringList()) << code;
        return root() + QLatin1Char('/') + name;
    }

    QString m_zone = shell::TimeZone;
};

TEST_F(TimeZonePagesTest, EveryServerTypeSetsTheZoneOfTheSettings)
{
    QDir(root()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(root()));
    shell::TimeZone = QStringLiteral("UTC");
    fillClass();
    const QString aula = publishUsers(QStringLiteral("aula"), root());
    for (const char *code : {"STICKY", "POLAROID2", "GRAVADORA", "CHAT", "MESSENGER", "TIMELINE", "COMENTARIOS",
                             "XARQUIVOS", "POSTER", "FORMULARIO", "DESKTOP"})
        EXPECT_TRUE(QFileInfo(publishPage(code, aula)).isDir()) << code;

    // Every published script: no zone but the settings' one.
    static const QRegularExpression setting(QStringLiteral("date_default_timezone_set\\(([^)]*)\\)"));
    int set = 0;
    QDirIterator it(root(), {QStringLiteral("*.php")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString text = servertest::readText(file);
        EXPECT_FALSE(text.contains(QStringLiteral("Madrid"))) << file.toStdString();
        for (auto match = setting.globalMatch(text); match.hasNext(); ++set)
            EXPECT_EQ(match.next().captured(1), QStringLiteral("\"UTC\"")) << file.toStdString();
    }
    EXPECT_GT(set, 12);
    EXPECT_EQ(servertest::phpLintFailures(root()), QStringList());
}

} // namespace
