// Publishes the timeline sites that the HTTP and browser tests play, into the web pages folder,
// each with a copy of its class's users site (coord/c00rd admin, luis/lu1s and marta/m4rta
// teachers, Ana/an4pass, berto/b3rto, carla/c4rla and alu01/clave01 ... alu30/clave30 pupils):
//   server/timeline/historia   two bands (decades over centuries), login required, the author
//                              under each event's text, at most 80 events
//   server/timeline/curta      one band in the detailed layout, at most 5 events (room for two)

#include "../usuarios/users_fixture.h"
#include "server/timeline/timeline_editor.h"
#include "server/timeline/timeline_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QSpinBox>

namespace {

class TimelinePagesTest : public servertest::ServerFixture
{
public:
    QString root() const { return testsupport::webPagesFolder() + QStringLiteral("server/timeline"); }

    QString publishTimeline(const QString &usersSite, const QString &name, bool twoBands,
                            int maxEvents)
    {
        std::unique_ptr<formkit::Form> page(server::timeline::CreateEditor());
        page->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))->setText(usersSite);
        page->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(root());
        setText(*page, "Iniciais", name);
        setText(*page, "Tit_paxinas", QStringLiteral("Historia da clase"));
        setText(*page, "Tit", QStringLiteral("A nosa liña do tempo"));
        setText(*page, "Edit4", QStringLiteral("Engade un evento"));
        page->find<QComboBox>(QStringLiteral("ComboBox7"))->setCurrentText(QStringLiteral("DECADE"));
        if (twoBands) {
            page->find<QComboBox>(QStringLiteral("ComboBox8"))->setCurrentText(QStringLiteral("CENTURY"));
            server::timeline::ComboBox8Change(*page);
            page->find<QSpinBox>(QStringLiteral("UpDown23"))->setValue(70);
            server::timeline::UpDown23Change(*page);
            page->find<QCheckBox>(QStringLiteral("PanelAutor"))->setChecked(true);
        } else {
            page->find<QComboBox>(QStringLiteral("aspe1"))->setCurrentText(QStringLiteral("detailed"));
        }
        page->find<QCheckBox>(QStringLiteral("PosiIni"))->setChecked(true);
        page->find<QSpinBox>(QStringLiteral("UpDown18"))->setValue(2000);
        page->find<QSpinBox>(QStringLiteral("MaxPalabras"))->setValue(maxEvents);
        testsupport::DialogScript script;
        server::timeline::GeneratePages(*page, shell::PublishMode::Folder);
        EXPECT_EQ(script->texts(testsupport::Ask::Error), QStringList());
        return root() + QLatin1Char('/') + name;
    }
};

TEST_F(TimelinePagesTest, PublishesTheSitesTheBrowserTestsUse)
{
    QDir(root()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(root()));
    fillClass();
    addClassOfThirty();
    const QString aula = publishUsers(QStringLiteral("aula"), root());
    const QString site = publishTimeline(aula, QStringLiteral("historia"), true, 80);
    EXPECT_TRUE(QFileInfo(site + QStringLiteral("/index.php")).isFile());
    EXPECT_EQ(servertest::phpLintFailures(site), QStringList());
    EXPECT_TRUE(QFileInfo(publishTimeline(aula, QStringLiteral("curta"), false, 5) +
                          QStringLiteral("/index.php"))
                    .isFile());
}

} // namespace
