// Saving, reopening and publishing an order-the-images activity: the archive
// and what comes back, the pictures shrunk into the page's media folder, the
// count every writer gets, what the page scripts are given, and the inputs
// that stop a publication before anything is replaced.
#include "activities/ordering/oimaxes/oimaxes_page.h"
#include "formkit/component_values.h"
#include "formkit/rich_memo.h"
#include "oimaxes_fixture.h"
#include "project/project_opener.h"
#include "shell/escaping.h"
#include "shell/media.h"
#include "shell/paths.h"
#include "shell/statement_frame.h"
#include "support/archive_listing.h"
#include "support/golden.h"
#include "support/node_run.h"

#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using testsupport::archiveEntries;
using testsupport::readAll;
using testsupport::scriptedDialogs;
namespace oimaxes = activities::oimaxes;

namespace {

// Drives an order-the-images editor through the same calls the program makes and checks what lands
// on disk. Rows and fields are filled first, then save() or publish() queues the scripted dialog
// answers and runs the real operation, so the answers must be in place before the call. Inputs and
// the saved project live in m_outside and published pages in m_site, which keeps the two from
// mixing. settings() runs the published script to read its values, while the exact-text test calls
// the line writers directly through context() and publishes nothing.
class OImaxesPublishTest : public oimaxestest::OImaxesFixture
{
protected:
    void SetUp() override
    {
        OImaxesFixture::SetUp();
        ASSERT_TRUE(m_site.isValid());
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(m_site.path());
    }
    QString save()
    {
        const QString path = m_outside.path() + "/pictures.plx";
        scriptedDialogs().answerFile(path, "Gravar");
        oimaxes::SaveProjectMedia(*m_editor, QString());
        return path;
    }
    // Publishes the folder "page" and gives its resources folder.
    QString publish(bool replace = false)
    {
        setText("Iniciais", "page");
        if (replace)
            scriptedDialogs().answerYes();
        // Dropping the earlier messages lets a caller that publishes several times count the
        // errors of this run alone.
        scriptedDialogs().clearAsked();
        // The result is not checked here, because one test publishes with a broken picture;
        // callers look at the recorded error texts instead.
        oimaxes::GeneratePages(*m_editor, shell::PublishMode::Folder);
        return m_site.path() + "/page/page_resources/";
    }
    // The settings script's values, read by running it.
    QJsonObject settings(const QString &resources)
    {
        // The printing line is appended to the script itself, so it sees the script's own
        // top-level names; a name the script no longer defines ends the run with an error and a
        // non-zero exit code. The words are stored in base64 and are decoded before they are
        // compared.
        const QByteArray script = readAll(resources + "js/plexonOImaCFG.js") +
                                  "\nconsole.log(JSON.stringify({words: words.map((w) => "
                                  "Buffer.from(w, 'base64').toString('utf8')), alts, successesMax, "
                                  "scoreMax, scoreInc, timeBon, dirMedia, actMaxWidth}));";
        const testsupport::NodeRun run = testsupport::RunNode({"-"}, script);
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        // Output that is not JSON gives an empty object, so the caller's comparisons fail instead
        // of crashing.
        return QJsonDocument::fromJson(run.output.toUtf8()).object();
    }
    pagekit::PageContext context(const QString &mode = QStringLiteral("index"))
    {
        return pagekit::PageContext{*m_editor,
                                    QString(),
                                    QStringLiteral("page"),
                                    testsupport::ModeNamed(mode),
                                    oimaxes::PageType().traits,
                                    QString()};
    }
    QTemporaryDir m_site;
};

TEST_F(OImaxesPublishTest, ProjectListsTheSoundsThenEachPictureAndComesBackWhole)
{
    // Quotes, a backslash, markup signs, a bar and accented letters together; the string goes
    // through both a grid cell and an edit field, so both ways of storing text must bring it back
    // unchanged.
    const QString signs = QStringLiteral("#@}{%\"'\\<>&|~ «ñ»");
    setText("erroAudioOgg", [&] {
        const QString path = m_outside.path() + "/err.ogg";
        testsupport::writeFile(path, "OggS");
        return path;
    }());
    setRow(1, picture("one.png", 30, 20, Qt::red), "first " + signs);
    // The empty description must stay in row 2 and not let the third one move up.
    setRow(2, picture("two.jpg", 20, 30, Qt::blue), "");
    setRow(3, picture("three.png", 10, 10, Qt::green), "third's \"quoted\"");
    setText("EtiquetaComenzar", "Go on, " + signs);
    part<QSpinBox>("anchoIma")->setValue(200);
    part<QCheckBox>("SombraIma")->setChecked(false);
    // A raised button is the chosen one. Setting the flat state directly runs no click handler, so
    // both buttons of the pair are set by hand.
    part<formkit::SpeedButton>("Ima_degradadoRadial")->setFlat(true);
    part<formkit::SpeedButton>("Ima_degradadoLineal")->setFlat(false);
    part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText("Order them");

    const QString path = save();
    EXPECT_EQ(archiveEntries(path),
              (QStringList{"parametros.cfg", "enunciado.rtf", "#oimaSon#err.ogg",
                           "#oimaIma#one.png", "#oimaIma#two.jpg", "#oimaIma#three.png"}));
    // Taken after saving and before opening, as opening fills the editor's components anew.
    QMap<QString, QString> before;
    for (const auto &component : m_editor->components())
        before.insert(component.name, formkit::storedValue(component));
    QStringList alts;
    for (int row = 1; row <= 16; ++row)
        alts << grid().cell(oimaxes::ColAlt, row);

    project::OpenProject(path);
    ASSERT_TRUE(m_editor);
    editor().show();
    // Loading the values and showing the editor must not count as a change by the author.
    EXPECT_EQ(shell::ProjectSaved, 1);
    // The grid and the sound are re-pointed at the opened project's files.
    for (const auto &component : m_editor->components()) {
        // The two components left out are checked by content further down: descriptions by text,
        // pictures by size, the sound by its bytes.
        if (before.contains(component.name) && component.name != "PanelFrases" &&
            component.name != "erroAudioOgg") {
            EXPECT_EQ(formkit::storedValue(component), before.value(component.name))
                << qPrintable(component.name);
        }
    }
    QStringList altsAfter;
    for (int row = 1; row <= 16; ++row)
        altsAfter << grid().cell(oimaxes::ColAlt, row);
    EXPECT_EQ(altsAfter, alts);
    // Three different sizes, so pictures that came back in each other's rows would be noticed.
    const QSize sizes[] = {{30, 20}, {20, 30}, {10, 10}};
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(QImage(grid().cell(oimaxes::ColPicture, row)).size(), sizes[row - 1]) << row;
    EXPECT_EQ(readAll(text("erroAudioOgg")), "OggS");
    EXPECT_EQ(text("EtiquetaComenzar"), "Go on, " + signs);
}

// Each picture reaches the media folder shrunk into the box when it is
// larger, byte for byte when it fits; the page's scripts get one entry per
// picture in the author's order.
TEST_F(OImaxesPublishTest, PicturesAreShrunkIntoTheBoxAndCountedForEveryWriter)
{
    const QString wide = picture("wide.png", 600, 300, Qt::red);
    const QString tall = picture("tall.jpg", 300, 600, Qt::blue);
    const QString small = picture("small.png", 120, 80, Qt::green);
    setRow(1, wide, "wide");
    setRow(2, tall, "tall");
    setRow(3, small, "small");
    // Seven points with three pictures tells the two readings apart: a score counted per picture
    // would be 21.
    part<QSpinBox>("acertosPuntos")->setValue(7);
    EXPECT_EQ(oimaxes::PageType().count(*m_editor), 3);
    const QString resources = publish();
    ASSERT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
    // These sizes follow from a box of 150 by 100 with the proportions kept. 600x300 is limited by
    // its width, a factor of 1/4, giving 150x75; 300x600 is limited by its height, a factor of
    // 1/6, giving 50x100; 120x80 already fits and is not enlarged.
    const struct
    {
        const char *name;
        QSize size;
    } expected[] = {{"wide.png", {150, 75}}, {"tall.jpg", {50, 100}}, {"small.png", {120, 80}}};
    for (const auto &e : expected)
        EXPECT_EQ(QImageReader(resources + "media/" + e.name).size(), e.size) << e.name;
    EXPECT_EQ(readAll(resources + "media/small.png"), readAll(small));
    // The exact number also rules out leftovers, such as an unshrunk copy beside the shrunk one.
    EXPECT_EQ(testsupport::filesBelow(resources + "media").size(), 3);

    const QJsonObject values = settings(resources);
    EXPECT_EQ(values["words"].toArray(), (QJsonArray{"wide.png", "tall.jpg", "small.png"}));
    EXPECT_EQ(values["alts"].toArray(), (QJsonArray{"wide", "tall", "small"}));
    EXPECT_EQ(values["successesMax"].toInt(), 3);
    // One check decides the row: the score of a win is one success's points.
    EXPECT_EQ(values["scoreMax"].toInt(), 7);
    EXPECT_EQ(values["scoreInc"].toInt(), 7);
    EXPECT_EQ(values["timeBon"].toInt(), 0);
    EXPECT_EQ(values["dirMedia"].toString(), "page_resources/media/");
    // The cell is ten pixels larger than the picture box each way: 150 + 10 by 100 + 10.
    const QString css = QString::fromUtf8(readAll(resources + "css/plexonOIma.css"));
    EXPECT_TRUE(css.contains("width:160px;height:110px;")) << css.toStdString();
}

// Pictures of one name from two folders, picked through the dialog, stay two
// pictures in the project and on the page.
TEST_F(OImaxesPublishTest, SameNamedPicturesStayDistinct)
{
    // The sizes are each other's transpose, so a picture can still be recognised once its file
    // name has changed.
    const QStringList chosen = {picture("red/photo.png", 40, 30, Qt::red),
                                picture("blue/photo.png", 30, 40, Qt::blue)};
    runDialog(1, [&](activities::TPonImaxesW &dialog) {
        scriptedDialogs().answerFiles(chosen, "AbreJPGpngMulti");
        dialog.bDIma1Click();
        return true;
    });
    const QString first = grid().cell(0, 1);
    const QString second = grid().cell(0, 2);
    // The test asks only that the names differ, not how they are made. It stops here if they are
    // equal, since the checks below would then look at one file twice.
    ASSERT_NE(shell::FileNamePart(first), shell::FileNamePart(second));
    const QStringList entries = archiveEntries(save());
    EXPECT_TRUE(entries.contains("#oimaIma#" + shell::FileNamePart(first)));
    EXPECT_TRUE(entries.contains("#oimaIma#" + shell::FileNamePart(second)));
    const QString resources = publish();
    // Both pictures fit the box, so they keep their sizes, and the size proves which picture the
    // name leads to.
    EXPECT_EQ(QImageReader(resources + "media/" + shell::FileNamePart(first)).size(),
              QSize(40, 30));
    EXPECT_EQ(QImageReader(resources + "media/" + shell::FileNamePart(second)).size(),
              QSize(30, 40));
}

// A picture that can no longer be read stops the publication before the
// published activity is touched; the progress display is put away.
TEST_F(OImaxesPublishTest, AnUnreadablePictureLeavesThePublishedActivityAlone)
{
    setRow(1, picture("one.png", 30, 20));
    setRow(2, picture("two.png", 30, 20, Qt::yellow));
    publish();
    const QString folder = m_site.path() + "/page";
    // The list shows files added or removed, and the settings script's bytes show a rewrite under
    // the same name; a rewritten script would hold a third picture.
    const QStringList files = testsupport::filesBelow(folder);
    const QByteArray settingsBefore = readAll(folder + "/page_resources/js/plexonOImaCFG.js");
    // One path has no file behind it; the other file exists with a picture's extension but cannot
    // be decoded, so checking for existence alone would not pass.
    const struct
    {
        const char *label;
        std::function<QString()> broken;
    } cases[] = {
        {"missing", [&] { return m_outside.path() + "/gone.png"; }},
        {"no picture",
         [&] {
             const QString path = m_outside.path() + "/text.png";
             testsupport::writeFile(path, "just some text");
             return path;
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        // The broken picture comes after two good ones, so the failure is met when earlier rows
        // may already have been handled.
        setRow(3, c.broken(), "new");
        publish(true);
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error).size(), 1);
        EXPECT_EQ(testsupport::filesBelow(folder), files);
        EXPECT_EQ(readAll(folder + "/page_resources/js/plexonOImaCFG.js"), settingsBefore);
        // Hidden entries are listed too, so a working folder left beside the published one would
        // show up.
        EXPECT_EQ(
            QDir(m_site.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{"page"});
        // isHidden() asks whether the panel itself was put away; isVisible() would also be false
        // merely because a parent window is not shown.
        EXPECT_TRUE(part<QWidget>("PanelProgreso")->isHidden());
    }
}

TEST_F(OImaxesPublishTest, APreviewIsNamedAfterTheTypeAndTheTime)
{
    setRow(1, picture("one.png", 30, 20));
    ASSERT_TRUE(oimaxes::GeneratePages(*m_editor, shell::PublishMode::Preview));
    // Must stop the test when nothing was opened, as constFirst() needs a non-empty list.
    ASSERT_EQ(testsupport::recordingBrowser().opened().size(), 1);
    EXPECT_EQ(
        QFileInfo(testsupport::recordingBrowser().opened().constFirst().toLocalFile()).fileName(),
        "inOImaxes15052024103015.htm");
}

// The page, its stylesheet and its settings byte for byte: a plain activity,
// then one with every option that adds or changes a line.
TEST_F(OImaxesPublishTest, PageFilesAreWrittenExactly)
{
    setText("EditTitulo", "Pictures & <order>");
    // These paths need no files behind them, as only the text of the lines is compared. The
    // quotes, the space and the extra dot exercise escaping and the handling of file names.
    setRow(1, "/p/one.png", "It's \"one\"");
    setRow(2, "/p/two dots.v2.jpeg", "");
    testsupport::ExpectGolden("page_plain.htm", oimaxes::PageHtmlLines(context()));
    testsupport::ExpectGolden("plexonOIma_plain.css", oimaxes::PageCssLines(context()));
    testsupport::ExpectGolden("plexonOImaCFG_plain.js", oimaxes::SettingsScriptLines(context()));

    // Everything set above stays in force, so the second group of files shows the same title and
    // pictures with the options added.
    setText("enunciadoOgg", "/s/statement.ogg");
    setText("erroAudioOgg", "/s/wrong.ogg");
    setText("EditAutor", "A <i>teacher</i>");
    for (const char *box : {"PanelTempo", "PanelIntentos", "PanelIntentosRematar",
                            "PanelPuntuacion", "haiBorde", "haiSombra"})
        part<QCheckBox>(box)->setChecked(true);
    part<QCheckBox>("SombraIma")->setChecked(false);
    part<formkit::SpeedButton>("esquinaCurva")->setFlat(true);
    part<formkit::SpeedButton>("esquinaRecta")->setFlat(false);
    part<QSpinBox>("anchoIma")->setValue(200);
    part<QSpinBox>("altoIma")->setValue(90);
    testsupport::ExpectGolden("page_full_moodle.htm", oimaxes::PageHtmlLines(context("moodle")));
    testsupport::ExpectGolden("plexonOIma_full.css", oimaxes::PageCssLines(context("moodle")));
    testsupport::ExpectGolden("plexonOImaCFG_full.js",
                              oimaxes::SettingsScriptLines(context("moodle")));
}

} // namespace
