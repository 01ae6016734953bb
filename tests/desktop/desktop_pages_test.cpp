// Publishes the class desktops that the HTTP and browser tests play, into the
// web pages folder:
//   server/desktop/escritorio   class A of the users site "aula" (coord/c00rd
//                               coordinator, luis/lu1s and marta/m4rta teachers,
//                               Ana/an4pass, berto/b3rto, carla/c4rla and
//                               alu01/clave01 to alu30/clave30 pupils), a bar on
//                               the right, the clock, the notes, a file manager
//                               folder
//   server/desktop/outro        a second desktop of the same users site
//   server/desktop/ficheiros    the file manager (a file exchange page "troca"
//                               from its own generator, linked) and the text
//                               editor
//   server/desktop/aula         the users site itself
// and publishes "escritorio" again over a served copy for the browser test of publishing again.

#include "desktop_peers.h"
#include "desktop/desktop_editor.h"
#include "desktop/desktop_site.h"
#include "server/xarquivos/xarquivos_editor.h"
#include "server/xarquivos/xarquivos_site.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QRadioButton>

namespace {

class DesktopPagesTest : public desktoptest::PeersFixture
{
public:
    QString root() const { return testsupport::webPagesFolder() + QStringLiteral("server/desktop"); }

    QString publishExchange(const QString &usersSite)
    {
        return PeersFixture::publishExchange(usersSite, QStringLiteral("peers"), QStringLiteral("troca"),
                                             {QStringLiteral("Compartidos"), QStringLiteral("Persoais"), QStringLiteral("Alumnado")});
    }

    QString publishDesktop(const QString &usersSite, const QString &name, bool everythingOff,
                           const QString &exchange = {}, const QString &into = {})
    {
        const QString destination = into.isEmpty() ? root() : into;
        desktop::TDesktopW desk;
        desk.FormShow();
        desk.find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))->setText(usersSite);
        desk.find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(destination);
        setText(desk, "Iniciais", name);
        setText(desk, "EditTitulo", QStringLiteral("Aula \"A\" <1>"));
        if (everythingOff) {
            desk.find<QRadioButton>(QStringLiteral("PosBarAbaixo"))->click();
            for (const char *box : {"haiFerramentas", "HaiReloxo", "HaiCalc", "haiLibreria", "haiLink", "haiUsu",
                                    "haiAxenda", "haiMensaxes", "haiCarpetas", "ckbFullScreen"})
                desk.find<QCheckBox>(QString::fromLatin1(box))->setChecked(false);
        } else {
            desk.find<QRadioButton>(QStringLiteral("PosBarDereita"))->click();
            const QString calculator = out(QStringLiteral("Calc ulo"));
            QDir().mkpath(calculator);
            QFile page(calculator + QStringLiteral("/calc1.htm"));
            EXPECT_TRUE(page.open(QIODevice::WriteOnly));
            page.write("<!DOCTYPE html><html><body><p id=\"screen\">0</p></body></html>\n");
            page.close();
            desk.find<QCheckBox>(QStringLiteral("HaiCalc"))->setChecked(true);
            desk.find<QCheckBox>(QStringLiteral("haiAxenda"))->setChecked(true);
            setText(desk, "calctxt", calculator + QStringLiteral("/calc1.htm"));
            setText(desk, "calcLabel", QStringLiteral("Calc <1>"));
        }
        if (!exchange.isEmpty()) {
            desk.find<QCheckBox>(QStringLiteral("haiCarpetas"))->setChecked(true);
            desk.find<formkit::DirectoryEdit>(QStringLiteral("DirectorioXestor"))->setText(exchange);
            EXPECT_EQ(desk.find<formkit::DirectoryEdit>(QStringLiteral("DirectorioXestor"))->text(), exchange);
            desk.find<QCheckBox>(QStringLiteral("haiFerramentas"))->setChecked(true);
            desk.find<QCheckBox>(QStringLiteral("HaiProcesador"))->setChecked(true);
        }
        testsupport::DialogScript script;
        const bool again = QFileInfo::exists(destination + QLatin1Char('/') + name);
        if (again)
            script->answerYes();
        desktop::GeneratePages(desk, shell::PublishMode::Folder);
        EXPECT_EQ(script->texts(testsupport::Ask::Error), QStringList());
        EXPECT_EQ(script->texts(testsupport::Ask::Confirm).size(), again ? 1 : 0);
        return destination + QLatin1Char('/') + name;
    }
};

TEST_F(DesktopPagesTest, PublishesTheDesktopsTheBrowserTestsUse)
{
    QDir(root()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(root()));
    fillClass();
    addClassOfThirty();
    const QString aula = publishUsers(QStringLiteral("aula"), root());
    for (const char *name : {"escritorio", "outro"}) {
        const QString site = publishDesktop(aula, QString::fromLatin1(name), std::string_view(name) == "outro");
        EXPECT_TRUE(QFileInfo(site + QStringLiteral("/index.php")).isFile()) << name;
        EXPECT_EQ(servertest::phpLintFailures(site), QStringList());
    }
    const QString files = publishDesktop(aula, QStringLiteral("ficheiros"), false, publishExchange(aula));
    EXPECT_TRUE(QFileInfo(files + QStringLiteral("/troca/editor/index.htm")).isFile());
    EXPECT_EQ(servertest::phpLintFailures(files), QStringList());
}

// Publishes "escritorio" again over a served copy of the desktops, as its teacher would; run by the
// browser test of publishing again, which names the copy (PLEXON_REPUBLISH_INTO).
TEST_F(DesktopPagesTest, PublishesTheDesktopAgain)
{
    const QString into = qEnvironmentVariable("PLEXON_REPUBLISH_INTO");
    if (into.isEmpty())
        GTEST_SKIP() << "run by the browser test that publishes the desktop again";
    const QString site = publishDesktop(into + QStringLiteral("/aula"), QStringLiteral("escritorio"), false, {}, into);
    EXPECT_EQ(servertest::phpLintFailures(site), QStringList());
}

} // namespace
