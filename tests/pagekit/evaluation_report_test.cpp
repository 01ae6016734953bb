#include "pagekit/evaluation_report.h"

#include "fixture.h"
#include "golden.h"

#include <QDir>
#include <QTemporaryDir>

using namespace pagekit;
using pagekittest::PageKitTest;

TEST_F(PageKitTest, EvaluationReportFilesWithAuthorTextsKeptInert)
{
    edit("EditTitulo", "Cats & <dogs>");
    edit("Iniciais", "my\"page");
    writeLanguage("parametro.idi", {"ActividadeTex", "Intentos", "Puntos", "Borrar"});
    writeLanguage("english.idi", {"Activity \"A\"", "Attempts", "Points", "Del</script>"});
    shell::LoadUiKeys();
    shell::SelectLanguage("I");
    // Pictures the installation provides are copied; missing ones are skipped.
    ASSERT_TRUE(QDir().mkpath(m_program.file("Arquivos/icons")));
    ASSERT_TRUE(testsupport::writeFile(m_program.file("Arquivos/icons/th_bck.gif"), "gif"));

    QTemporaryDir out;
    const QString folder = out.path() + "/avalia/";
    ASSERT_TRUE(QDir().mkpath(folder));
    WriteEvaluationReport(*m_form, folder, out.path() + "/my package", "mypage16122026221000");

    EXPECT_EQ(QDir(folder + "images").entryList(QDir::Files), QStringList({"th_bck.gif"}));
    const QString htm = QString::fromUtf8(testsupport::readFile(folder + "avalia.htm"));
    EXPECT_TRUE(htm.startsWith("<!DOCTYPE html>\n<!--Created by Plexon - "));
    EXPECT_TRUE(htm.contains("<title>Cats &amp; &lt;dogs&gt;</title>"));
    EXPECT_TRUE(htm.contains("src=\"../my_package_resources/js/jquery.js\""));
    const QString js = QString::fromUtf8(testsupport::readFile(folder + "avalia.js"));
    EXPECT_TRUE(js.contains("var paqName = \"my package\";"));
    EXPECT_TRUE(js.contains("var plexonId = \"mypage16122026221000\";"));
    EXPECT_TRUE(js.contains("var actNames = [\"my\\\"page\"];"));
    EXPECT_TRUE(js.contains("activity: \"Activity \\\"A\\\"\""));
    EXPECT_TRUE(js.contains("del: \"Del<\\/script>\""));
    EXPECT_TRUE(QFile::exists(folder + "avalia.css"));
    if (pagekittest::HasNode()) {
        const auto run = pagekittest::RunNode({"--check", folder + "avalia.js"});
        EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    }
}
