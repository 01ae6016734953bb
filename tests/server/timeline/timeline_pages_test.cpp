// Publishes the timeline sites that the HTTP and browser tests play, into the web pages folder,
// each with a copy of its class's users site (coord/c00rd admin, luis/lu1s and marta/m4rta
// teachers, Ana/an4pass, berto/b3rto, carla/c4rla and alu01/clave01 ... alu30/clave30 pupils):
//   server/timeline/historia   two bands (decades over centuries), login required, the author
//                              under each event's text, at most 80 events
//   server/timeline/curta      one band in the detailed layout, at most 5 events (room for two)
//   server/timeline/orixes     the editor's start texts and no date shown first, one band of
//                              decades

#include "../usuarios/users_fixture.h"
#include "formkit/widgets.h"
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

    enum class Kind { TwoBands, Detailed, Defaults };

    static void choose(formkit::Form &page, const char *combo, const char *value)
    {
        auto *box = page.find<QComboBox>(QString::fromLatin1(combo));
        ASSERT_TRUE(formkit::ChooseValue(*box, QString::fromLatin1(value))) << combo << ' ' << value;
    }

    QString publishTimeline(const QString &usersSite, const QString &name, Kind kind,
                            int maxEvents = 80)
    {
        std::unique_ptr<formkit::Form> page(server::timeline::CreateEditor());
        page->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))->setText(usersSite);
        page->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(root());
        setText(*page, "Iniciais", name);
        setText(*page, "Tit_paxinas", QStringLiteral("Historia da clase"));
        setText(*page, "Tit", QStringLiteral("A nosa liña do tempo"));
        choose(*page, "ComboBox7", "DECADE");
        if (kind != Kind::Defaults) {
            setText(*page, "Edit4", QStringLiteral("Engade un evento"));
            page->find<QCheckBox>(QStringLiteral("PosiIni"))->setChecked(true);
            page->find<QSpinBox>(QStringLiteral("UpDown18"))->setValue(2000);
        }
        if (kind == Kind::TwoBands) {
            choose(*page, "ComboBox8", "CENTURY");
            server::timeline::ComboBox8Change(*page);
            page->find<QSpinBox>(QStringLiteral("UpDown23"))->setValue(70);
            server::timeline::UpDown23Change(*page);
            page->find<QCheckBox>(QStringLiteral("PanelAutor"))->setChecked(true);
        } else if (kind == Kind::Detailed) {
            choose(*page, "aspe1", "detailed");
        }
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
    const QString site = publishTimeline(aula, QStringLiteral("historia"), Kind::TwoBands);
    EXPECT_TRUE(QFileInfo(site + QStringLiteral("/index.php")).isFile());
    EXPECT_EQ(servertest::phpLintFailures(site), QStringList());
    for (const auto &[name, kind, most] : {std::tuple{"curta", Kind::Detailed, 5},
                                          std::tuple{"orixes", Kind::Defaults, 80}})
        EXPECT_TRUE(QFileInfo(publishTimeline(aula, QString::fromLatin1(name), kind, most) +
                              QStringLiteral("/index.php"))
                        .isFile())
            << name;
}

} // namespace
