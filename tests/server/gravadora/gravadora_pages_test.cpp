// Publishes the recorders that the HTTP and browser tests play, into the web pages folder, each
// with a copy of the class's users site (coord/c00rd admin, luis/lu1s and marta/m4rta teachers,
// Ana/an4pass, berto/b3rto, carla/c4rla and alu01/clave01 ... alu30/clave30 pupils):
//   server/gravadora/voces    public list with the teachers' answers for visitors, author and
//                             date under each recording, 3 recordings a pupil, 100 on the page
//   server/gravadora/privado  private list in which each pupil sees only their own recordings
//   server/gravadora/unha     public, 1 recording a pupil and 2 on the page

#include "../usuarios/users_fixture.h"
#include "server/gravadora/gravadora_editor.h"
#include "server/gravadora/gravadora_page.h"
#include "shell/statement_frame.h"

#include <QCheckBox>
#include <QSpinBox>

namespace {

struct Recorder
{
    const char *name;
    bool open;
    bool own;
    int perPupil;
    int total;
};

class GravadoraPagesTest : public servertest::ServerFixture
{
public:
    QString root() const { return testsupport::webPagesFolder() + QStringLiteral("server/gravadora"); }

    QString publish(const QString &usersSite, const Recorder &recorder)
    {
        std::unique_ptr<formkit::Form> page(server::gravadora::CreateEditor());
        page->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))->setText(usersSite);
        page->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(root());
        setText(*page, "Iniciais", QString::fromLatin1(recorder.name));
        setText(*page, "Tit_paxinas", QStringLiteral("As voces da clase"));
        setText(*page, "Tit", QStringLiteral("Gravacións de Ana & compañía"));
        page->find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame"))
            ->RichEnunciado->setPlainText(QStringLiteral("Grava a túa voz"));
        page->find<QCheckBox>(QStringLiteral("LPublic"))->setChecked(recorder.open);
        page->find<QCheckBox>(QStringLiteral("Individual"))->setChecked(recorder.own);
        page->find<QCheckBox>(QStringLiteral("panelautor"))->setChecked(true);
        page->find<QCheckBox>(QStringLiteral("fecha"))->setChecked(true);
        page->find<QSpinBox>(QStringLiteral("MaxUsuario"))->setValue(recorder.perPupil);
        page->find<QSpinBox>(QStringLiteral("MaxPalabras"))->setValue(recorder.total);
        setText(*page, "txtProfesorado", QStringLiteral("Mestra </script>"));
        setText(*page, "txtPalabra", QStringLiteral("Título \"da\" gravación"));
        testsupport::DialogScript script;
        server::gravadora::GeneratePages(*page, shell::PublishMode::Folder);
        EXPECT_EQ(script->texts(testsupport::Ask::Error), QStringList());
        return root() + QLatin1Char('/') + QString::fromLatin1(recorder.name);
    }
};

TEST_F(GravadoraPagesTest, PublishesTheRecordersTheBrowserTestsUse)
{
    QDir(root()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(root()));
    fillClass();
    addClassOfThirty();
    const QString aula = publishUsers(QStringLiteral("aula"), root());
    const Recorder recorders[] = {{"voces", true, false, 3, 100}, {"privado", false, true, 10, 100},
                                  {"unha", true, false, 1, 2}};
    for (const Recorder &recorder : recorders) {
        const QString site = publish(aula, recorder);
        for (const char *file : {"index.php", "js/plexonGravadora.js", "css/plexonGravadora.css",
                                 "php/plexonXML.php", "php/plexonWRCTupload.php", "php/plexonRecorder.php",
                                 "php/plexonPublic.php", "php/plexonAjaxLogin.php", "php/cfgUsu.php"})
            EXPECT_TRUE(QFileInfo(site + QLatin1Char('/') + QString::fromLatin1(file)).isFile())
                << recorder.name << " " << file;
        EXPECT_EQ(servertest::phpLintFailures(site), QStringList()) << recorder.name;
        // The data file's name holds its token; the data folder's is in the recordings' addresses
        // of a list all read.
        const QString settings = servertest::readText(site + QStringLiteral("/php/cfgUsu.php"));
        EXPECT_TRUE(QRegularExpression(QStringLiteral("define\\(\"xmlFile\",\"plexonWorkFiles/%1_[0-9a-f]{32}/%1_[0-9a-f]{32}\\.xml\"\\);")
                                           .arg(QString::fromLatin1(recorder.name)))
                        .match(settings)
                        .hasMatch())
            << settings.toStdString();
    }
}

} // namespace
