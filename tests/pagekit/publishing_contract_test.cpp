// What every type that publishes through the page kit must do, whatever its
// content: lay out each mode its package commands offer, write scripts that
// still parse when the author's texts are hostile, show a hostile title as
// typed, name its type on line 3 of the page, refuse an empty activity with the
// warning frame, and write nothing when the teacher cancels. Each type passes by being registered with a
// sample of content (tests/.../<type>_sample.cpp); its own rules stay in its
// own tests. The server pages publish PHP sites with their own flow and are
// tested over HTTP instead. The multimedia pages that registered a sample
// (the Web 2.0 page, the zoom, ...) pass it too; the older ones (the flip
// book, the whiteboard) are tested beside each of them.

#include "formkit/widgets.h"
#include "shell/activity_types.h"
#include "shell/escaping.h"
#include "shell/language.h"
#include "shell/page_type.h"
#include "support/archive_listing.h"
#include "support/main_window_fixture.h"
#include "support/node_run.h"
#include "support/samples.h"

#include <QDir>
#include <algorithm>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

namespace {

using testsupport::Ask;
using testsupport::DialogScript;
using testsupport::scriptedDialogs;

// Quotes, backslashes, line ends, script ends and placeholders of our own.
const QString Hostile = QStringLiteral("a\"b'c\\d\ne\r\u2028f\u2029</script><!--g{{NAME}}%1$h`i");

// A title with every character special to HTML, and an entity and an end tag typed as text.
const QString HostileTitle = QStringLiteral("Huecos: \"listas\" & <ñ> &amp; </title>x");

// The shared text fields an author types into, where the editor has them.
const char *const sharedTexts[] = {
    "EditTitulo",   "MensaxeFelicitacion", "MensaxeTempo",    "MensaxeIntentos",
    "MErro_1",      "URLFelicitacion",     "URLTempo",        "URLIntentos",
    "URLErro",      "EtiquetaComenzar",    "scoMensaxe",      "Tit_Curso",
    "Descri_curso", "SCORMContenedor",     "SCORMActividade",
};

QStringList publishingTypes()
{
    QStringList codes;
    for (const shell::TypeDescriptor &type : shell::ActivityTypes())
        if (type.operations.generatePages &&
            (type.family == shell::TypeFamily::Activity ||
             (type.family == shell::TypeFamily::Multimedia && testsupport::SampleFor(type.codeText()))))
            codes << type.codeText();
    return codes;
}

class PublishingContract : public testsupport::MainWindowFixture,
                           public ::testing::WithParamInterface<QString>
{
protected:
    const shell::TypeDescriptor &type() const { return *shell::FindActivityType(GetParam()); }

    formkit::Form &newActivity()
    {
        shell::ProjectSaved = 1;
        choose(type().menuItem);
        formkit::Form *editor = m_window->currentEditor();
        EXPECT_TRUE(editor);
        return *editor;
    }

    void setText(formkit::Form &editor, const char *name, const QString &text)
    {
        if (auto *edit = editor.find<QLineEdit>(QString::fromLatin1(name)))
            edit->setText(text);
    }

    formkit::Form &sampleActivity(const QString &text)
    {
        formkit::Form &editor = newActivity();
        const testsupport::SampleFill *fill = testsupport::SampleFor(GetParam());
        EXPECT_TRUE(fill) << "no sample registered for " << qPrintable(GetParam());
        if (fill)
            (*fill)(editor, text);
        for (const char *name : sharedTexts)
            setText(editor, name, text);
        return editor;
    }

    void generate(formkit::Form &editor, const char *mode)
    {
        shell::OperationsOf(type()).generatePages(editor,
                                                  testsupport::ModeNamed(QString::fromLatin1(mode)),
                                                  type().generateTakesSiteFlag);
    }

    // Publishes into outside("site")/name; the page's path.
    QString publishFolder(formkit::Form &editor, const QString &name)
    {
        editor.find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))
            ->setText(outside(QStringLiteral("site")));
        setText(editor, "Iniciais", name);
        QDir().mkpath(outside(QStringLiteral("site")));
        generate(editor, "publica");
        const QString page = outside(QStringLiteral("site/%1/%1.htm").arg(name));
        // A site of numbered pages (the text-and-image book) opens its first one.
        const QString first = outside(QStringLiteral("site/%1/%1").arg(name) + QStringLiteral("1.htm"));
        return !QFileInfo::exists(page) && QFileInfo::exists(first) ? first : page;
    }

    void expectOurPage(const QString &path)
    {
        ASSERT_TRUE(QFileInfo(path).isFile()) << qPrintable(path);
        EXPECT_EQ(shell::DetectPageType(path), GetParam()) << qPrintable(path);
    }
};

TEST_P(PublishingContract, EachModeLaysOutItsFolderOrPackage)
{
    formkit::Form &editor = sampleActivity(QStringLiteral("Ola"));

    generate(editor, "index");
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    ASSERT_EQ(testsupport::recordingBrowser().opened().size(), 1);
    const QString preview = testsupport::recordingBrowser().opened().constFirst().toLocalFile();
    EXPECT_TRUE(preview.startsWith(shell::ProgramFolder + QStringLiteral("Temp/")));
    expectOurPage(preview);
    QString previewName = QFileInfo(preview).completeBaseName();
    // Numbered pages share the resources of their folder's name.
    if (previewName == QFileInfo(preview).dir().dirName() + QLatin1Char('1'))
        previewName.chop(1);
    // A multimedia page without a script of its own has no script folder; the flip book keeps its
    // libraries in folders of their own kinds (js, css, booklet) beside its pages.
    const QString folder = QFileInfo(preview).path() + QLatin1Char('/');
    EXPECT_TRUE(QFileInfo(folder + previewName +
                          (type().family == shell::TypeFamily::Activity ? QStringLiteral("_resources/js")
                                                                        : QStringLiteral("_resources")))
                    .isDir() ||
                (type().family == shell::TypeFamily::Multimedia && QFileInfo(folder + QStringLiteral("js")).isDir()));

    expectOurPage(publishFolder(editor, QStringLiteral("unha")));

    if (type().package == shell::PackageCommands::Both) {
        DialogScript script;
        script->answerFile(outside(QStringLiteral("sco.zip")), QStringLiteral("GardaZIP"));
        generate(editor, "scorm");
        const QStringList entries = testsupport::zipEntries(outside(QStringLiteral("sco.zip")));
        EXPECT_TRUE(entries.contains(QStringLiteral("sco.htm"))) << qPrintable(entries.join(' '));
        EXPECT_TRUE(entries.contains(QStringLiteral("imsmanifest.xml")));
        EXPECT_TRUE(entries.contains(QStringLiteral("sco_resources/js/plexonScorm.js")));
    }
    if (type().package != shell::PackageCommands::None) {
        DialogScript script;
        script->answerFile(outside(QStringLiteral("moo.zip")), QStringLiteral("GardaZIP"));
        generate(editor, "moodle");
        const QStringList entries = testsupport::zipEntries(outside(QStringLiteral("moo.zip")));
        EXPECT_TRUE(entries.contains(QStringLiteral("moo.htm"))) << qPrintable(entries.join(' '));
        EXPECT_TRUE(entries.contains(QStringLiteral("menuFiles/parameters.txt")));
        EXPECT_FALSE(entries.filter(QRegularExpression(QStringLiteral("^avalia/.+"))).isEmpty());
    }
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
}

// A node program for the whole test program that answers each line of its standard input with a
// line of its standard output: loading jsdom, or launching the browser, costs more than a page,
// and a program runs several types. Fails the test when node cannot answer.
class NodeLines : public ::testing::Environment
{
public:
    // The titles of the HTML pages of a JSON list, as a browser parses them (jsdom, of the
    // checkout's node_modules, named by its path wherever the test runs): a list of lists.
    static NodeLines &titles()
    {
        static NodeLines &server = add(new NodeLines(
            {QStringLiteral("-e"),
             QStringLiteral(
                 "const { JSDOM } = require(process.argv[1]);\n"
                 "const lines = require('readline').createInterface({ input: process.stdin });\n"
                 "lines.on('line', (line) => {\n"
                 "  const pages = JSON.parse(line);\n"
                 "  const titles = pages.map((html) => [...new JSDOM(html).window.document"
                 ".querySelectorAll('title')].map((t) => t.textContent));\n"
                 "  process.stdout.write(JSON.stringify(titles) + '\\n');\n"
                 "});\n"),
             testsupport::sourceFolder() + QStringLiteral("node_modules/jsdom")}));
        return server;
    }

    // What fails to parse of the scripts of a JSON list [names, sources], as a list of the
    // names each with node's message.
    static NodeLines &scriptErrors()
    {
        static NodeLines &server = add(new NodeLines(
            {QStringLiteral("-e"),
             QStringLiteral(
                 "const vm = require('vm');\n"
                 "const lines = require('readline').createInterface({ input: process.stdin });\n"
                 "lines.on('line', (line) => {\n"
                 "  const [names, sources] = JSON.parse(line);\n"
                 "  const bad = [];\n"
                 "  sources.forEach((s, i) => {\n"
                 "    try { new vm.Script(s); }\n"
                 "    catch (e) { bad.push(names[i] + ': ' + e.message); }\n"
                 "  });\n"
                 "  process.stdout.write(JSON.stringify(bad) + '\\n');\n"
                 "});\n")}));
        return server;
    }

    // The addresses outside its folder that a page opened from the disk asks for, from one
    // Chromium (tests/web/outside_requests.mjs reading a page a line), as a JSON list; 77 in
    // exitCode when Chromium is absent.
    static NodeLines &outsideRequests()
    {
        static NodeLines &server = add(new NodeLines(
            {testsupport::sourceFolder() + QStringLiteral("tests/web/outside_requests.mjs")}));
        return server;
    }

    testsupport::NodeRun ask(const QByteArray &line)
    {
        if (m_node.state() == QProcess::NotRunning) {
            m_node.start(QStringLiteral("node"), m_arguments);
            if (!m_node.waitForStarted(10000))
                return {-1, {}, QStringLiteral("node did not start: ") + m_node.errorString()};
        }
        m_node.write(line + '\n');
        QElapsedTimer waited;
        waited.start();
        while (!m_node.canReadLine() && m_node.state() == QProcess::Running &&
               waited.elapsed() < 60000)
            m_node.waitForReadyRead(1000);
        if (m_node.canReadLine())
            return {0, QString::fromUtf8(m_node.readLine()), {}};
        m_node.waitForFinished(5000);
        const int code = m_node.state() == QProcess::NotRunning &&
                                 m_node.exitStatus() == QProcess::NormalExit
                             ? m_node.exitCode()
                             : -1;
        const QString errors = QString::fromUtf8(m_node.readAllStandardError());
        stop();
        return {code == 0 ? -1 : code, {}, QStringLiteral("no answer from node: ") + errors};
    }

    void TearDown() override { stop(); }

private:
    explicit NodeLines(QStringList arguments) : m_arguments(std::move(arguments)) {}

    static NodeLines &add(NodeLines *server)
    {
        return *static_cast<NodeLines *>(::testing::AddGlobalTestEnvironment(server));
    }

    void stop()
    {
        if (m_node.state() == QProcess::NotRunning)
            return;
        m_node.closeWriteChannel();
        if (!m_node.waitForFinished(10000)) {
            m_node.kill();
            m_node.waitForFinished();
        }
    }

    QStringList m_arguments;
    QProcess m_node;
};

TEST_P(PublishingContract, ScriptsStillParseWhenTheAuthorsTextsAreHostile)
{
    if (!testsupport::HasNode())
        GTEST_SKIP() << "node is not installed";
    formkit::Form &editor = sampleActivity(Hostile);
    const QString page = publishFolder(editor, QStringLiteral("hostile"));
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    ASSERT_TRUE(QFileInfo(page).isFile());

    // Every script file of the page, and every inline script of the page itself.
    QStringList scripts, names;
    QDirIterator files(QFileInfo(page).path(), {QStringLiteral("*.js")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        names << files.next();
        scripts << QString::fromUtf8(testsupport::readAll(names.constLast()));
    }
    static const QRegularExpression inline_(
        QStringLiteral("<script(?![^>]*\\bsrc=)[^>]*>(.*?)</script>"),
        QRegularExpression::DotMatchesEverythingOption);
    for (const auto &match : inline_.globalMatch(QString::fromUtf8(testsupport::readAll(page)))) {
        names << page;
        scripts << match.captured(1);
    }
    ASSERT_FALSE(scripts.isEmpty());

    QJsonArray sources;
    for (const QString &script : scripts)
        sources.append(script);
    const QJsonArray namedSources{QJsonArray::fromStringList(names), sources};
    const testsupport::NodeRun run =
        NodeLines::scriptErrors().ask(QJsonDocument(namedSources).toJson(QJsonDocument::Compact));
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.errors);
    const QJsonArray failed = QJsonDocument::fromJson(run.output.toUtf8()).array();
    EXPECT_EQ(testsupport::JsonStrings(failed), QStringList());
}

// The browser's tab shows the title as the author typed it: the page's title element, parsed as
// a browser parses it (jsdom), holds exactly that text. A title left empty (or blank) reads as the
// type's name, so that no page is announced without a name.
TEST_P(PublishingContract, TheTitleReadsInTheBrowserAsTyped)
{
    if (!testsupport::HasNode())
        GTEST_SKIP() << "node is not installed";
    if (!newActivity().find<QLineEdit>(QStringLiteral("EditTitulo")))
        GTEST_SKIP() << "no title field";
    const QString typeName = shell::RemoveAmpersands(shell::UiText(type().menuItemName())).trimmed();
    ASSERT_FALSE(typeName.isEmpty());
    const struct
    {
        QString typed;
        QString shown;
    } cases[] = {{HostileTitle, HostileTitle}, {QString(), typeName}, {QStringLiteral("  "), typeName}};
    QJsonArray pages;
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.typed));
        formkit::Form &editor = sampleActivity(QStringLiteral("Ola"));
        setText(editor, "EditTitulo", c.typed);
        const QString page = publishFolder(editor, QStringLiteral("title%1").arg(++n));
        ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
        ASSERT_TRUE(QFileInfo(page).isFile());
        pages.append(QString::fromUtf8(testsupport::readAll(page)));
    }
    const testsupport::NodeRun run =
        NodeLines::titles().ask(QJsonDocument(pages).toJson(QJsonDocument::Compact));
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.errors);
    const QJsonArray titles = QJsonDocument::fromJson(run.output.toUtf8()).array();
    ASSERT_EQ(titles.size(), pages.size()) << qPrintable(run.output);
    for (qsizetype i = 0; i < titles.size(); ++i)
        EXPECT_EQ(testsupport::JsonStrings(titles[i].toArray()), QStringList{cases[i].shown})
            << qPrintable(cases[i].typed);
}

// The outside addresses the author typed into the editor: its edits, text boxes
// and tables.
QStringList authorAddresses(const formkit::Form &editor)
{
    static const QRegularExpression address(QStringLiteral("(?:https?:)?//[^\\s\"'<>]+"));
    QStringList texts;
    for (const QLineEdit *edit : editor.findChildren<QLineEdit *>())
        texts << edit->text();
    for (const QPlainTextEdit *edit : editor.findChildren<QPlainTextEdit *>())
        texts << edit->toPlainText();
    for (const formkit::StringGrid *grid : editor.findChildren<formkit::StringGrid *>())
        for (int row = 0; row < grid->rowCount(); ++row)
            for (int column = 0; column < grid->colCount(); ++column)
                texts << grid->cell(column, row);
    QStringList found;
    for (const QString &text : texts)
        for (const auto &match : address.globalMatch(text))
            found << match.captured(0);
    return found;
}

// Opened from the disk, the published page asks for nothing outside its own
// folder (its libraries, fonts and pictures travel with it), unless the author
// named that address.
TEST_P(PublishingContract, ThePageAsksNothingOutsideItsFolder)
{
    if (!testsupport::HasNode())
        GTEST_SKIP() << "node is not installed";
    formkit::Form &editor = sampleActivity(QStringLiteral("Ola"));
    const QString page = publishFolder(editor, QStringLiteral("local"));
    ASSERT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
    ASSERT_TRUE(QFileInfo(page).isFile());
    const testsupport::NodeRun run = NodeLines::outsideRequests().ask(page.toUtf8());
    if (run.exitCode == 77)
        GTEST_SKIP() << "Chromium is not installed";
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.errors);
    const QStringList named = authorAddresses(editor);
    QStringList unasked;
    for (const QString &url : testsupport::JsonStrings(QJsonDocument::fromJson(run.output.toUtf8()).array()))
        if (std::none_of(named.begin(), named.end(), [&url](const QString &a) {
                return url.contains(a.mid(a.indexOf(QStringLiteral("//"))));
            }))
            unasked << url;
    EXPECT_EQ(unasked, QStringList());
}

// A new activity has nothing to play: publishing it is refused, the warning frame shown and nothing
// written; a type that leaves nothing to fill publishes it as it is.
TEST_P(PublishingContract, AnEmptyActivityIsRefusedWithTheWarningFrame)
{
    formkit::Form &editor = newActivity();
    if (testsupport::PublishesWhenNew(GetParam())) {
        expectOurPage(publishFolder(editor, QStringLiteral("new")));
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
        return;
    }
    if (const testsupport::Emptying *empty = testsupport::EmptyingFor(GetParam()))
        (*empty)(editor);
    publishFolder(editor, QStringLiteral("empty"));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error).size(), 1);
    auto *frame = editor.find<formkit::Shape>(QStringLiteral("Chivato"));
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->isVisibleTo(&editor));
    EXPECT_EQ(QDir(outside(QStringLiteral("site")))
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList());
}

TEST_P(PublishingContract, ACancelledSaveWritesNothing)
{
    formkit::Form &editor = sampleActivity(QStringLiteral("Ola"));
    const QString page = publishFolder(editor, QStringLiteral("kept"));
    ASSERT_TRUE(QFileInfo(page).isFile());
    const QByteArray before = testsupport::readAll(page);
    const QStringList temp = testsupport::filesBelow(shell::ProgramFolder + QStringLiteral("Temp"));

    setText(editor, "EditTitulo", QStringLiteral("Another title"));
    {
        DialogScript script;
        script->answerNo(); // replace the published page?
        generate(editor, "publica");
    }
    EXPECT_EQ(testsupport::readAll(page), before);
    EXPECT_EQ(QDir(outside(QStringLiteral("site")))
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("kept")});

    if (type().package != shell::PackageCommands::None) {
        DialogScript script;
        script->cancelFile(QStringLiteral("GardaZIP"));
        generate(editor, "moodle");
    }
    EXPECT_EQ(testsupport::filesBelow(shell::ProgramFolder + QStringLiteral("Temp")), temp);
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList());
}

// A type that publishes pages without a sample would slip past the contract.
TEST(PublishingContractCoverage, EveryPublishingTypeHasASample)
{
    ASSERT_FALSE(publishingTypes().isEmpty());
    for (const QString &code : publishingTypes())
        EXPECT_TRUE(testsupport::SampleFor(code)) << qPrintable(code);
}

INSTANTIATE_TEST_SUITE_P(Types, PublishingContract, ::testing::ValuesIn(publishingTypes()),
                         [](const auto &info) { return info.param.toStdString(); });

} // namespace
