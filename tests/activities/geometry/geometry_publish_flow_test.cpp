// The one generation flow of the drawing activities (tangram, pentomino,
// symmetry, line chart), run through each type's own generate operation as
// the shell calls it: the page name written back, the "Reemplazar" answer
// No, a SCORM package with everything at its root, the libraries each type
// loads, and nothing to play refused. One row per type; each row fills the
// least content its type needs.
#include "activities/geometry/tangram/tangram_figure.h"
#include "formkit/form.h"
#include "formkit/widgets.h"
#include "project/archive.h"
#include "shell/activity_types.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "support/archive_listing.h"
#include "support/doubles.h"
#include "support/installation.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <functional>
#include <gtest/gtest.h>

using testsupport::Ask;
using testsupport::scriptedDialogs;

namespace {

// One parameter row. The code picks the type under test, and the remaining fields hold what the
// shared tests expect of that type's page, so another type is covered by adding a row and no new
// test.
struct TypeRow
{
    // Looked up with FindActivityType, set as the current type and reused as the test name suffix,
    // so it must be unique and hold only characters GoogleTest accepts in names.
    const char *code;
    // Spliced into resource names: "Tangram" gives css/plexonTangram.css, js/plexonTangramCFG.js
    // and js/plexonTangram.js.
    const char *stem;
    // Must equal the whole third line of the page, not just occur in it.
    const char *marker;
    // Gives the editor the least it needs to be played.
    std::function<void(formkit::Form &)> fill;
    // The component framed when there is nothing to play.
    const char *content;
    // The page loads hammer.js for its touch gestures.
    bool hammer;
};

const TypeRow typeRows[] = {
    {"TANGRAM", "Tangram", "<!--PlexonTangram-->",
     [](formkit::Form &form) {
         namespace tangram = activities::tangram;
         tangram::TangramFigure figure = tangram::StartLayout();
         figure[6] = {tangram::PlacePiece(6, 0, {100, 100}), 0};
         tangram::WriteFigureToGrid(figure, *form.find<formkit::StringGrid>("puntosTabla"));
     },
     "Base", true},
};

// Each test gets its own editor, program folder and output folder. The installation and the
// current type are global state, so TearDown resets them for the next test.
class PublishFlowTest : public ::testing::TestWithParam<TypeRow>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_program.isValid() && m_out.isValid());
        testsupport::UseInstallation(m_program, QStringLiteral("I"));
        const shell::TypeDescriptor *type =
            shell::FindActivityType(QString::fromLatin1(GetParam().code));
        // Stops before the descriptor is dereferenced; TearDown still runs and then deletes a null
        // editor, which is harmless.
        ASSERT_TRUE(type);
        m_type = type;
        m_editor = shell::OperationsOf(*type).createEditor();
        ASSERT_TRUE(m_editor);
        shell::CurrentActivityType = QString::fromLatin1(GetParam().code);
        m_editor->find<formkit::DirectoryEdit>("DirectorioGardar")->setText(m_out.path());
    }
    void TearDown() override
    {
        delete m_editor.data();
        testsupport::LeaveInstallation();
        shell::CurrentActivityType.clear();
    }
    QStringList generate(const QString &mode)
    {
        // Forgets earlier dialogs, so the returned errors belong to this run alone; an empty list
        // means no error was shown.
        scriptedDialogs().clearAsked();
        shell::OperationsOf(*m_type).generatePages(*m_editor, testsupport::ModeNamed(mode), false);
        return scriptedDialogs().texts(Ask::Error);
    }
    QString out(const QString &relative = {}) const { return m_out.path() + "/" + relative; }
    // Looks in the output folder and in the program's Temp folder, so leftovers of a refused run
    // count too.
    QStringList everythingWritten() const
    {
        return testsupport::filesBelow(m_out.path()) +
               testsupport::filesBelow(m_program.path() + "Temp");
    }

    testsupport::ProgramFolderCopy m_program;
    QTemporaryDir m_out;
    const shell::TypeDescriptor *m_type = nullptr;
    // Turns null once the form is deleted, so TearDown cannot delete it twice.
    QPointer<formkit::Form> m_editor;
};

TEST_P(PublishFlowTest, FolderTakesTheCleanedNameAndWritesItBack)
{
    GetParam().fill(*m_editor);
    // The three trailing underscores expected below are one for the space and two for ñ, which
    // takes two bytes in UTF-8.
    m_editor->find<QLineEdit>("Iniciais")->setText("Mi figura ñ");
    EXPECT_EQ(generate("publica"), QStringList{});
    EXPECT_EQ(m_editor->find<QLineEdit>("Iniciais")->text(), "Mi_figura___");
    const QString page = out("Mi_figura___/Mi_figura___.htm");
    const QString html = QString::fromUtf8(testsupport::readAll(page));
    const QStringList lines = html.split('\n');
    ASSERT_GT(lines.size(), 3);
    EXPECT_EQ(lines[2], GetParam().marker);
    const QString stem = QString::fromLatin1(GetParam().stem);
    // Four underscores: three end the cleaned name and the fourth begins "_resources".
    const QString resources = out("Mi_figura___/Mi_figura____resources/");
    for (const QString &file :
         {"css/plexon" + stem + ".css", "js/plexon" + stem + "CFG.js", "js/plexon" + stem + ".js",
          QString("js/plexonTab.js"), QString("js/plexonScorm.js"), QString("js/jquery.js"),
          QString("js/jquery-ui.min.js"), QString("js/jquery.ui.touch-punch.min.js")})
        EXPECT_TRUE(QFile::exists(resources + file)) << file.toStdString();
    // Compared with the flag instead of just expected, so a type without hammer.js fails if the
    // file is copied anyway.
    EXPECT_EQ(QFile::exists(resources + "js/hammer.min.js"), GetParam().hammer);
    EXPECT_EQ(html.contains("_resources/js/hammer.min.js\"></script>"), GetParam().hammer);
    if (GetParam().hammer) {
        EXPECT_EQ(testsupport::readAll(resources + "js/hammer.min.js"),
                  testsupport::readAll(shell::ProgramFolder + "Arquivos/hammer/hammer.min.js"));
    }
    EXPECT_EQ(testsupport::recordingBrowser().opened().size(), 1);
}

TEST_P(PublishFlowTest, NoToReplacingLeavesTheOldFolderAsItWas)
{
    GetParam().fill(*m_editor);
    m_editor->find<QLineEdit>("Iniciais")->setText("Old");
    ASSERT_TRUE(testsupport::writeFile(out("Old/Old.htm"), "the old page"));
    ASSERT_TRUE(testsupport::writeFile(out("Old/keep.txt"), "kept"));
    const QStringList before = testsupport::filesBelow(out("Old"));
    scriptedDialogs().answerNo();
    EXPECT_EQ(generate("publica"), QStringList{});
    // With no question asked, value(0) is an empty string and the check fails without an
    // out-of-range access. Only the start is compared, since the message may continue after this
    // text.
    EXPECT_EQ(
        scriptedDialogs().texts(Ask::Confirm).value(0).left(shell::UiText("Reemplazar").size()),
        shell::UiText("Reemplazar"));
    // The listing reveals added or removed files; the next check reveals an overwritten page.
    EXPECT_EQ(testsupport::filesBelow(out("Old")), before);
    EXPECT_EQ(testsupport::readAll(out("Old/Old.htm")), "the old page");
}

TEST_P(PublishFlowTest, ScormPackageHoldsPageAndWellFormedManifestAtItsRoot)
{
    GetParam().fill(*m_editor);
    // Iniciais is not filled here: the expected page name Figura_1 matches the chosen zip's name
    // with its space replaced.
    const QString zip = out("Figura 1.zip");
    scriptedDialogs().answerFile(zip, "GardaZIP");
    EXPECT_EQ(generate("scorm"), QStringList{});
    const QStringList entries = testsupport::zipEntries(zip);
    EXPECT_TRUE(entries.contains("Figura_1.htm")) << entries.join(", ").toStdString();
    for (const QString &entry : entries)
        EXPECT_TRUE(entry == "Figura_1.htm" || entry == "imsmanifest.xml" ||
                    entry.startsWith("Figura_1_resources/"))
            << entry.toStdString();
    project::ArchiveReader reader;
    ASSERT_EQ(reader.open(zip), project::ArchiveProblem::None);
    const QByteArray manifest = reader.read("imsmanifest.xml", 1 << 20).value_or(QByteArray());
    ASSERT_FALSE(manifest.isEmpty());
    QXmlStreamReader xml(manifest);
    // atEnd() is also true after a parse error, so the loop ends on malformed XML and hasError()
    // tells the two apart.
    while (!xml.atEnd())
        xml.readNext();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(manifest.contains("href=\"Figura_1.htm\""));
}

// Nothing to play is refused with its message and the warning frame around
// the field, before anything is asked or written; a preview still shows it.
TEST_P(PublishFlowTest, NothingToPlayIsRefusedAndWritesNothing)
{
    for (const char *mode : {"publica", "scorm", "moodle"}) {
        SCOPED_TRACE(mode);
        // A fresh editor for each mode, as a warning frame left showing by the previous refusal
        // would satisfy the check below.
        delete m_editor.data();
        m_editor = shell::OperationsOf(*m_type).createEditor();
        m_editor->find<formkit::DirectoryEdit>("DirectorioGardar")->setText(m_out.path());
        m_editor->find<QLineEdit>("Iniciais")->setText("page");
        auto *frame = m_editor->find<formkit::Shape>("Chivato");
        ASSERT_TRUE(frame);
        EXPECT_EQ(generate(mode), QStringList{shell::UiText("SenContido")});
        // Matters most for scorm, which otherwise asks where to save the zip.
        EXPECT_TRUE(scriptedDialogs().texts(Ask::File).isEmpty());
        EXPECT_EQ(everythingWritten(), QStringList{});
        // The editor is never shown, so isVisible() would be false in any case; isHidden()
        // reflects the frame's own state.
        EXPECT_FALSE(frame->isHidden());
        EXPECT_TRUE(m_editor->find<QWidget>(QString::fromLatin1(GetParam().content)));
    }
    // Runs on the last, still empty editor of the loop.
    EXPECT_EQ(generate("index"), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Types, PublishFlowTest, ::testing::ValuesIn(typeRows),
                         [](const ::testing::TestParamInfo<TypeRow> &info) {
                             // Names tests by type, as in
                             // Types/PublishFlowTest.NothingToPlayIsRefusedAndWritesNothing/TANGRAM,
                             // instead of by row index.
                             return std::string(info.param.code);
                         });

} // namespace
