// The one generation flow of the activities on the page kit's publishing
// stages, run through each type's own generate operation as the shell calls
// it: the page name written back, the "Reemplazar" answer No, a SCORM package
// with everything at its root, the libraries each type loads, and the
// refusals, which write nothing. One row per type; each row fills the least
// content its type needs.
#include "activities/geometry/penta/penta_shapes.h"
#include "activities/geometry/tangram/tangram_figure.h"
#include "formkit/form.h"
#include "formkit/widgets.h"
#include "project/archive.h"
#include "shell/activity_types.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "support/archive_listing.h"
#include "support/doubles.h"
#include "support/installation.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <functional>
#include <gtest/gtest.h>

using testsupport::Ask;
using testsupport::scriptedDialogs;

namespace {

// What one activity type needs for the shared tests: how to find it, what its published page must
// contain, and how to give its editor just enough content. The last two members have defaults, so
// a row names them only where its type differs.
struct TypeRow
{
    // Finds the type's descriptor and is set as CurrentActivityType. It also names the test
    // instance, so it must be unique and hold only letters, digits or underscores.
    const char *code;
    // Middle part of the resource file names: "Ordena" leads to css/plexonOrdena.css,
    // js/plexonOrdenaCFG.js and js/plexonOrdena.js.
    const char *stem;
    // Must equal the third line of the published page exactly, with no spaces around it.
    const char *marker;
    // Gives the editor the least it needs to be played.
    std::function<void(formkit::Form &)> fill;
    // The component framed when there is nothing to play.
    const char *content;
    // The page loads hammer.js for its touch gestures.
    bool hammer = false;
    // The preview shows the activity before it has anything to play.
    bool previewsEmpty = true;
};

// A picture outside the installation and the output folder, made once.
QString samplePicture()
{
    // Static, so the folder is made on the first call and stays until the program ends; a path
    // handed to one test's editor never points into a folder already removed.
    static QTemporaryDir folder;
    const QString path = folder.path() + "/sample.png";
    if (!QFile::exists(path)) {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        image.save(path);
    }
    return path;
}

// The fill functions run inside the tests, after SetUp has put the installation in place, so they
// may use shell::ProgramFolder. Values that depend on the installation must not be computed while
// this table is being built.
const TypeRow typeRows[] = {
    {"ORDENAR", "Ordena", "<!--PlexonOrdenar-->",
     [](formkit::Form &form) {
         // setCell takes the column first: this is column 0, row 2.
         form.find<formkit::StringGrid>("PanelFrases")->setCell(0, 2, "the words in order");
     },
     "PanelFrases"},
    {"PUZLE", "Puzle", "<!--PlexonPuzle-->",
     [](formkit::Form &form) {
         QImage picture(90, 60, QImage::Format_RGB32);
         picture.fill(Qt::darkCyan);
         // The picture lies in the program folder itself, while everythingWritten() looks below
         // Temp and the output folder, so it does not count as something published.
         const QString path = shell::ProgramFolder + "flowPuzzle.png";
         picture.save(path);
         // The picture as a project opens it, read where it lies, so that
         // filling writes nothing of its own.
         form.find<QLineEdit>("LGrafico")->setText(path);
         form.find<formkit::ImageView>("ImaComodin")->setImage(picture);
     },
     "PanelPaso1", false, false},
    {"OIMAXES", "OIma", "<!--PlexonOImaxes-->",
     [](formkit::Form &form) {
         // The cell holds a path to a file outside both folders that everythingWritten() lists.
         form.find<formkit::StringGrid>("PanelFrases")->setCell(0, 1, samplePicture());
     },
     "PanelFrases"},
    {"OPARRAFOS", "Opar", "<!--PlexonOParrafos-->",
     [](formkit::Form &form) {
         // The text goes into Texto2, although the component framed when it is missing is Texto1.
         form.find<QPlainTextEdit>("Texto2")->setPlainText("first piece|second piece|");
     },
     "Texto1"},
    {"TANGRAM", "Tangram", "<!--PlexonTangram-->",
     [](formkit::Form &form) {
         namespace tangram = activities::tangram;
         tangram::TangramFigure figure = tangram::StartLayout();
         // Entry 6 alone is replaced; the others stay as StartLayout() gave them.
         figure[6] = {tangram::PlacePiece(6, 0, {100, 100}), 0};
         tangram::WriteFigureToGrid(figure, *form.find<formkit::StringGrid>("puntosTabla"));
     },
     "Base", true},
    {"PENTA", "Penta", "<!--PlexonPenta-->",
     [](formkit::Form &form) {
         namespace penta = activities::penta;
         penta::WritePieceRow(*form.find<formkit::StringGrid>("pezas"), 0,
                              {0, 8, penta::BaseMatrix(8), 40, penta::BoardTop + 40});
     },
     "Base"},
    {"LINEAS", "Lineas", "<!--PlexonLineas-->",
     [](formkit::Form &form) {
         form.find<QLineEdit>("X1")->setText("Mon");
         form.find<QLineEdit>("item1")->setText("Rain");
         form.find<formkit::StringGrid>("TablaDatos")->setCell(1, 1, "120");
     },
     "TablaDatos"},
    {"SIMETRIAS", "Simetria", "<!--PlexonSimetria-->",
     [](formkit::Form &form) {
         // Both grids are filled at the same cell, column 2 and row 3: one takes the shape's code,
         // the other its colour.
         form.find<formkit::StringGrid>("parrilla")->setCell(2, 3, "T1");
         form.find<formkit::StringGrid>("cores")->setCell(2, 3, "0/0/255");
     },
     "Base"},
    {"PUZNUM", "puzNum", "<!--PlexonpuzNum-->",
     [](formkit::Form &form) {
         form.find<QLineEdit>("po1")->setText("5");
         form.find<QLineEdit>("so1")->setText("3");
     },
     "PanelCantidades"},
};

// Runs each test once per row of typeRows. SetUp builds an installation and an editor of the row's
// type, a test fills the editor and calls generate(), and the result is read from the returned
// error texts, the scripted dialogs and the files in m_out.
class PublishFlowTest : public ::testing::TestWithParam<TypeRow>
{
protected:
    void SetUp() override
    {
        // A fatal failure here skips the test body but not TearDown, which therefore has to cope
        // with an editor that was never made.
        ASSERT_TRUE(m_program.isValid() && m_out.isValid());
        // The installation comes first: the editor is created inside it, and TearDown undoes the
        // two in the opposite order.
        testsupport::UseInstallation(m_program, QStringLiteral("I"));
        const shell::TypeDescriptor *type =
            shell::FindActivityType(QString::fromLatin1(GetParam().code));
        ASSERT_TRUE(type);
        m_type = type;
        m_editor = shell::OperationsOf(*type).createEditor();
        ASSERT_TRUE(m_editor);
        shell::CurrentActivityType = QString::fromLatin1(GetParam().code);
        // Publishing goes to the temporary output folder unless a test changes this field.
        m_editor->find<formkit::DirectoryEdit>("DirectorioGardar")->setText(m_out.path());
    }
    void TearDown() override
    {
        // Deleting a null pointer does nothing, so this also holds when SetUp stopped early. The
        // editor goes before the installation it was created in.
        delete m_editor.data();
        testsupport::LeaveInstallation();
        shell::CurrentActivityType.clear();
    }
    // Runs the type's own generate operation and returns the error messages it showed; an empty
    // list means that nothing was refused. Answers to dialogs have to be queued before the call.
    QStringList generate(const QString &mode)
    {
        // Forgets the questions recorded so far, so the texts returned belong to this run alone.
        scriptedDialogs().clearAsked();
        shell::OperationsOf(*m_type).generatePages(*m_editor, testsupport::ModeNamed(mode), false);
        return scriptedDialogs().texts(Ask::Error);
    }
    QString out(const QString &relative = {}) const { return m_out.path() + "/" + relative; }
    // Includes the program's Temp folder, so working files left there count as written too.
    QStringList everythingWritten() const
    {
        return testsupport::filesBelow(m_out.path()) +
               testsupport::filesBelow(m_program.path() + "Temp");
    }

    testsupport::ProgramFolderCopy m_program;
    QTemporaryDir m_out;
    const shell::TypeDescriptor *m_type = nullptr;
    // Becomes null by itself when the form is deleted, which lets a test delete the editor and put
    // a new one in its place.
    QPointer<formkit::Form> m_editor;
};

TEST_P(PublishFlowTest, FolderTakesTheCleanedNameAndWritesItBack)
{
    GetParam().fill(*m_editor);
    // Each space turns into one underscore and the accented letter into two, which gives
    // "Mi_p__gina_1" below. The field, the folder and the page must all agree on that name.
    m_editor->find<QLineEdit>("Iniciais")->setText("Mi página 1");
    EXPECT_EQ(generate("publica"), QStringList{});
    EXPECT_EQ(m_editor->find<QLineEdit>("Iniciais")->text(), "Mi_p__gina_1");
    const QString page = out("Mi_p__gina_1/Mi_p__gina_1.htm");
    const QString html = QString::fromUtf8(testsupport::readAll(page));
    const QStringList lines = html.split('\n');
    // Guards the access to lines[2]; a page that is missing or nearly empty stops the test here.
    ASSERT_GT(lines.size(), 3);
    EXPECT_EQ(lines[2], GetParam().marker);
    const QString stem = QString::fromLatin1(GetParam().stem);
    const QString resources = out("Mi_p__gina_1/Mi_p__gina_1_resources/");
    // Three names depend on the type, the other five are the same for each. Those five are wrapped
    // in QString because a braced list in a range-based loop needs elements of one type.
    for (const QString &file :
         {"css/plexon" + stem + ".css", "js/plexon" + stem + "CFG.js", "js/plexon" + stem + ".js",
          QString("js/plexonTab.js"), QString("js/plexonScorm.js"), QString("js/jquery.js"),
          QString("js/jquery-ui.min.js"), QString("js/jquery.ui.touch-punch.min.js")})
        EXPECT_TRUE(QFile::exists(resources + file)) << file.toStdString();
    // Compared for equality, so a type without touch gestures fails if the library is copied or
    // loaded for it.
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
    // Taken after both files are written. The list shows whether files came or went; the page's
    // text is compared separately, since a rewritten page would keep its name.
    const QStringList before = testsupport::filesBelow(out("Old"));
    scriptedDialogs().answerNo();
    // Answering No is not an error, so no error message may appear.
    EXPECT_EQ(generate("publica"), QStringList{});
    // The whole list is compared: the question must be asked exactly once and name the old folder.
    EXPECT_EQ(scriptedDialogs().texts(Ask::Confirm), QStringList{testsupport::ReplacingQuestion(out("Old"), false)});
    EXPECT_EQ(testsupport::filesBelow(out("Old")), before);
    EXPECT_EQ(testsupport::readAll(out("Old/Old.htm")), "the old page");
}

TEST_P(PublishFlowTest, ScormPackageHoldsEverythingAtItsRoot)
{
    GetParam().fill(*m_editor);
    // Iniciais is not set here: the page name comes from the package's file name, so "Unit 3.zip"
    // must hold "Unit_3.htm".
    const QString zip = out("Unit 3.zip");
    scriptedDialogs().answerFile(zip, "GardaZIP");
    EXPECT_EQ(generate("scorm"), QStringList{});
    const QStringList entries = testsupport::zipEntries(zip);
    EXPECT_TRUE(entries.contains("Unit_3.htm")) << entries.join(", ").toStdString();
    EXPECT_TRUE(entries.contains("imsmanifest.xml"));
    // An extra folder around the content would fail here, because each entry must be the page, the
    // manifest or lie below the resources folder.
    for (const QString &entry : entries)
        EXPECT_TRUE(entry == "Unit_3.htm" || entry == "imsmanifest.xml" ||
                    entry.startsWith("Unit_3_resources/"))
            << entry.toStdString();
    project::ArchiveReader reader;
    ASSERT_EQ(reader.open(zip), project::ArchiveProblem::None);
    // A read without a result becomes an empty array, which the next assertion catches.
    const QByteArray manifest = reader.read("imsmanifest.xml", 1 << 20).value_or(QByteArray());
    ASSERT_FALSE(manifest.isEmpty());
    QXmlStreamReader xml(manifest);
    // Errors appear only as the reader advances, so the manifest is read to its end. atEnd() also
    // becomes true on an error, so broken XML cannot keep the loop running.
    while (!xml.atEnd())
        xml.readNext();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(manifest.contains("href=\"Unit_3.htm\""));
}

// What the author must still give is refused with its message and the
// warning frame around the field, before anything is asked or written; a
// preview still shows what it can.
TEST_P(PublishFlowTest, RefusalsWriteNothing)
{
    // One missing thing and the answer expected for it: the message shown and the component the
    // frame is drawn around.
    struct Refusal
    {
        const char *mode;
        bool content;
        // nullptr keeps the usual output folder; an empty string clears the field.
        const char *folder;
        const char *name;
        const char *message;
        const char *framed;
    };
    // Each row leaves out one thing: the folder, the page name or the content. A name of three
    // spaces counts as empty. Keep a row without content last, because the preview check after the
    // loop uses the editor it leaves behind.
    const Refusal refusals[] = {
        {"publica", true, "", "page", "MDirectorio", "DirectorioGardar"},
        {"publica", true, nullptr, "   ", "EscribaDatos", "Iniciais"},
        {"publica", false, nullptr, "page", "SenContido", GetParam().content},
        {"scorm", false, nullptr, "page", "SenContido", GetParam().content},
        {"moodle", false, nullptr, "page", "SenContido", GetParam().content},
    };
    for (const Refusal &refusal : refusals) {
        SCOPED_TRACE(std::string(refusal.mode) + " " + refusal.message);
        // A new editor for each row, so that neither the content nor a frame already shown carries
        // over from the row before.
        delete m_editor.data();
        m_editor = shell::OperationsOf(*m_type).createEditor();
        if (refusal.content)
            GetParam().fill(*m_editor);
        m_editor->find<formkit::DirectoryEdit>("DirectorioGardar")
            ->setText(refusal.folder ? QString::fromLatin1(refusal.folder) : m_out.path());
        m_editor->find<QLineEdit>("Iniciais")->setText(QString::fromLatin1(refusal.name));
        auto *frame = m_editor->find<formkit::Shape>("Chivato");
        ASSERT_TRUE(frame);
        // An empty page name is refused naming the field by its caption.
        const QString message =
            refusal.message == std::string_view("EscribaDatos")
                ? shell::UiText(refusal.message) + ": " + shell::UiText("PLetras")
                : shell::UiText(refusal.message);
        // The list must hold this one message, so a second refusal in the same run fails too.
        EXPECT_EQ(generate(refusal.mode), QStringList{message});
        EXPECT_TRUE(scriptedDialogs().texts(Ask::File).isEmpty());
        EXPECT_EQ(everythingWritten(), QStringList{});
        EXPECT_FALSE(frame->isHidden());
        auto *field = m_editor->find<QWidget>(QString::fromLatin1(refusal.framed));
        ASSERT_TRUE(field);
        // The frame lies one pixel outside the field on each side: a field at (10, 10) of 100 x 20
        // needs a frame at (9, 9) of 102 x 22.
        EXPECT_EQ(frame->geometry(), field->geometry().adjusted(-1, -1, 1, 1));
    }
    // Uses the editor of the last refusal, which has a page name and a folder but no content.
    if (GetParam().previewsEmpty) {
        EXPECT_EQ(generate("index"), QStringList{});
    }
}

INSTANTIATE_TEST_SUITE_P(Types, PublishFlowTest, ::testing::ValuesIn(typeRows),
                         [](const ::testing::TestParamInfo<TypeRow> &info) {
                             // Shows the type's code in the test name in place of a bare index.
                             return std::string(info.param.code);
                         });

} // namespace
