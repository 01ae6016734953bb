/*
 * Runs WriteEvaluationReport on the fixture's form and checks the folder it fills, first as text
 * and then as a running page. Both tests prepare in the same order: fields on the form, language
 * files on disk, LoadUiKeys and SelectLanguage, then an output folder that exists before the call.
 * The first feeds in quotes and tags and looks for their escaped forms in avalia.htm and
 * avalia.js. The second hands the folder and jQuery to a node driver and searches the text it
 * prints.
 */
#include "fixture.h"
#include "pagekit/evaluation_report.h"
#include "support/node_run.h"

#include <QDir>
#include <QTemporaryDir>

using namespace pagekit;
using pagekittest::PageKitTest;

TEST_F(PageKitTest, EvaluationReportFilesWithAuthorTextsKeptInert)
{
    edit("EditTitulo", "Cats & <dogs>");
    edit("Iniciais", "my\"page");
    // Keys and texts pair up by line: Borrar is fourth here and Del</script> is fourth in
    // english.idi, which is the text expected under del in the script.
    writeLanguage("parametro.idi", {"ActividadeTex", "Intentos", "Puntos", "Borrar"});
    writeLanguage("english.idi", {"Activity \"A\"", "Attempts", "Points", "Del</script>"});
    shell::LoadUiKeys();
    shell::SelectLanguage("I");
    // Pictures the installation provides are copied; missing ones are skipped.
    ASSERT_TRUE(QDir(m_program.file("Arquivos/icons")).removeRecursively());
    // This folder is not created again, so the writer meets a missing folder here and, in icons, a
    // folder holding a single picture.
    ASSERT_TRUE(QDir(m_program.file("Arquivos/statusIcons")).removeRecursively());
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
    // The last part of the package path is used in two forms: the link has its space replaced,
    // giving my_package_resources, while paqName below keeps "my package".
    EXPECT_TRUE(htm.contains("src=\"../my_package_resources/js/jquery.js\""));
    const QString js = QString::fromUtf8(testsupport::readFile(folder + "avalia.js"));
    EXPECT_TRUE(js.contains("var paqName = \"my package\";"));
    EXPECT_TRUE(js.contains("var plexonId = \"mypage16122026221000\";"));
    EXPECT_TRUE(js.contains("var actNames = [\"my\\\"page\"];"));
    EXPECT_TRUE(js.contains("activity: \"Activity \\\"A\\\"\""));
    // In a JavaScript string \/ is read as /, so the text stays the same while the sequence that
    // would close a script element is gone.
    EXPECT_TRUE(js.contains("del: \"Del<\\/script>\""));
    EXPECT_TRUE(QFile::exists(folder + "avalia.css"));
    if (testsupport::HasNode()) {
        // With --check node only parses the script and does not run it, so this finds broken
        // quoting without needing a browser's objects.
        const auto run = testsupport::RunNode({"--check", folder + "avalia.js"});
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    }
}

TEST_F(PageKitTest, EvaluationReportInABrowser)
{
    const QString jquery = testsupport::sourceFolder() + "node_modules/jquery/dist/jquery.min.js";
    if (!testsupport::HasNode() || !QFile::exists("/usr/bin/chromium-headless-shell") || !QFile::exists(jquery))
        GTEST_SKIP() << "node, Chromium or jQuery is missing";
    edit("EditTitulo", "Report");
    edit("Iniciais", "sopa");
    writeLanguage("parametro.idi", {"ActividadeTex", "Intentos", "Puntos", "Estado", "Numero"});
    writeLanguage("english.idi", {"Activity", "Attempts", "Points", "State", "Nº"});
    shell::LoadUiKeys();
    shell::SelectLanguage("I");
    QTemporaryDir out;
    const QString folder = out.path() + "/avalia/";
    ASSERT_TRUE(QDir().mkpath(folder));
    WriteEvaluationReport(*m_form, folder, out.path() + "/sopa", "sopa01022026100000");

    const auto run = testsupport::RunNode(
        {testsupport::sourceFolder() + "tests/pagekit/report_driver.mjs", folder, jquery});
    // Stops when the driver failed; otherwise every fragment below would be reported missing too
    // and bury the driver's own error.
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QString result = run.output.trimmed();
    // Each part is searched for separately, so the order of rows is free, but quotes and spacing
    // must match the output exactly.
    const struct
    {
        const char *part;
        const char *why;
    } expected[] = {
        {"\"title\":\"Course - Sopa\"", "course and activity names"},
        {"\"boldNames\":[\"Cid\",\"<b>Bold</b>\",\"Abad\"]",
         "sorted by group, then surname; as text"},
        {"\"injected\":0", "no markup from the platform"},
        {"\"groups\":[\"B team\",\"Group 1\"]", "one row a group"},
        {"\"1.- 01/02/2026 10:00🗙\",\"2.- 02/02/2026 11:00🗙\"", "numbered attempts"},
        {"\"↺ 2|✅ 1 / 1|➜ ∑ 80\"", "best points of the activity"},
        {"\"images/accept.png\",\"images/exclamation.png\"", "state of the last record"},
        {"\"headers\":[\"Nº\",\"Activity\",\"\",\"State\",\"attempts\",\"points\"]",
         "lower-case headings"},
        {"\"visibleUsers\":1", "a group with a blank toggles its own learners"},
        {"\"afterFailedDelete\":0", "a refused deletion keeps the rows"},
        {"\"alert\":\"\"", "and tells the teacher"},
        {"\"afterDelete\":-1", "a confirmed one removes them"},
        {"{\"action\":\"get_eval\",\"type\":\"ACT\",\"father\":\"none\",\"paq_name\":\"sopa\","
         "\"plexon_id\":\"sopa01022026100000\"}",
         "the report request"},
        {"{\"action\":\"del_job\",\"user_id\":\"7\"", "deletion names the learner"},
    };
    for (const auto &e : expected)
        EXPECT_TRUE(result.contains(QString::fromUtf8(e.part))) << e.why << "\n"
                                                                << result.toStdString();
}
