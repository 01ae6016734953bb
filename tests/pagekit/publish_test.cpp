// The shared generation flow, driven by a small fake activity type.
#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pagekit/publish.h"
#include "pagekit/settings_header.h"
#include "project/archive.h"
#include "shell/file_dialogs.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/long_operation.h"
#include "support/archive_listing.h"
#include "support/doubles.h"
#include "support/installation.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

using testsupport::Ask;
using testsupport::readAll;

namespace {

// Drives pagekit::GeneratePages with a hand-built form and a page type whose writers only drop
// stub files, then checks what is left on disk, in the scripted dialogs and in the recording
// browser. The writers capture the fixture, so what they see in mid-run (panel, busy flag, package
// stem, Moodle id) lands in members the tests read afterwards. A test fills in the form fields and
// scripts its dialog answers first, then generates, and only then reads the results. The page
// names expected here hold a constant time stamp, so the tests depend on a fixed clock.
class PublishTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp makes googletest skip the test body but still run TearDown,
        // which copes with a form that was never created.
        ASSERT_TRUE(m_program.isValid() && m_out.isValid());
        testsupport::UseInstallation(m_program, QStringLiteral("I"));
        m_form = std::make_unique<formkit::Form>(QStringLiteral("TestEditorW"));
        m_folder = m_form->add<QLineEdit>(QStringLiteral("DirectorioGardar"), formkit::Kind::Edit,
                                          m_form.get());
        m_name =
            m_form->add<QLineEdit>(QStringLiteral("Iniciais"), formkit::Kind::Edit, m_form.get());
        m_font = m_form->add<QLineEdit>(QStringLiteral("FonteMensaxes"), formkit::Kind::Edit,
                                        m_form.get());
        m_form->add<QLineEdit>(QStringLiteral("tamaMensaxe"), formkit::Kind::Edit, m_form.get())
            ->setText(QStringLiteral("16"));
        // The bar and label are children of the panel but are added through the form, so
        // m_form->find can still reach labelProgreso by name while the whole group is shown or
        // hidden through the panel.
        m_panel = m_form->add<QWidget>(QStringLiteral("PanelProgreso"), formkit::Kind::Panel,
                                       m_form.get());
        m_form->add<QWidget>(QStringLiteral("progreso"), formkit::Kind::Shape, m_panel);
        m_form->add<QLabel>(QStringLiteral("labelProgreso"), formkit::Kind::Label, m_panel);
        m_panel->setVisible(false);
        m_folder->setText(m_out.path());

        m_type.stem = QStringLiteral("Test");
        m_type.marker = QStringLiteral("<!--PlexonTest-->");
        // The form built here has no FonteActividade field, so a run with this list also shows
        // that the flow copes with a font field that an editor lacks.
        m_type.fontFields = {QStringLiteral("FonteActividade"), QStringLiteral("FonteMensaxes")};
        // Panel and busy flag are sampled here because both are back to false once GeneratePages
        // returns. isVisibleTo is used since the form itself is never shown, which would make
        // isVisible false throughout.
        m_type.writePageHtml = [this](const pagekit::PageContext &c) {
            m_panelShownWhileWriting = m_panel->isVisibleTo(m_form.get());
            m_busyWhileWriting = shell::LongOperation::running();
            pagekit::WriteLines(c.folder + c.pageName + ".htm",
                                {"<html>", "<head>", m_type.marker, "</html>"});
        };
        // The file goes straight into c.folder, yet expectPageLayout looks for it under the css
        // folder of the page's resources. Placing files in their subfolders is therefore the
        // flow's work, not the writer's; the two script writers rely on the same.
        m_type.writePageCss = [](const pagekit::PageContext &c) {
            pagekit::WriteLines(c.folder + "plexonTest.css", {"body{}"});
        };
        m_type.writeSettingsScript = [](const pagekit::PageContext &c) {
            pagekit::WriteLines(c.folder + "plexonTestCFG.js", {"var a=1;"});
        };
        // Stem and id are recorded before the possible throw, so they are set even in a failing
        // run. The throw comes before plexonTest.js is written, which leaves the activity
        // incomplete at that moment.
        m_type.writeGameScript = [this](const pagekit::PageContext &c, const QString &stem) {
            m_packageStem = stem;
            m_moodleId = c.moodleActivityId;
            if (m_failGame)
                throw formkit::Error(QStringLiteral("game script failed"));
            pagekit::WriteLines(c.folder + "plexonTest.js", {"var b=2;"});
        };
    }
    void TearDown() override
    {
        // The form goes first, so its widgets are destroyed while the test installation is still
        // in place. The raw widget pointers of the fixture must not be used after this.
        m_form.reset();
        testsupport::LeaveInstallation();
    }

    QString out(const QString &rel = {}) const { return m_out.path() + "/" + rel; }
    // Errors are copied after the run, so a test may stream m_errors into the ASSERT around this
    // call: the message is only built once the call has returned. Reading the texts doesn't use
    // them up, so a test that generates repeatedly and compares the full list has to call
    // clearAsked in between.
    bool generate(const QString &mode)
    {
        const bool done = pagekit::GeneratePages(*m_form, m_type, testsupport::ModeNamed(mode));
        m_errors = testsupport::scriptedDialogs().texts(Ask::Error);
        return done;
    }
    // The folder must end in a slash, because names are simply appended: out("act/") and "act"
    // give act/act.htm and act/act_resources/.
    void expectPageLayout(const QString &folder, const QString &page)
    {
        EXPECT_TRUE(readAll(folder + page + ".htm").contains("<!--PlexonTest-->"));
        const QString res = folder + page + "_resources/";
        // Only the first three files come from the fixture's writers. The rest are shared scripts
        // that the flow itself has to supply.
        for (const char *f : {"css/plexonTest.css", "js/plexonTestCFG.js", "js/plexonTest.js",
                              "js/plexonTab.js", "js/plexonScorm.js", "js/jquery.js",
                              "js/jquery-ui.min.js", "js/jquery.ui.touch-punch.min.js"})
            EXPECT_TRUE(QFileInfo::exists(res + f)) << qPrintable(res + f);
        // The media folder has to exist even when the type copies no media of its own, as with the
        // plain m_type.
        EXPECT_TRUE(QFileInfo(res + "media").isDir());
    }

    testsupport::ProgramFolderCopy m_program;
    QTemporaryDir m_out;
    std::unique_ptr<formkit::Form> m_form;
    // Borrowed from m_form, which holds the widgets; they are not deleted through these pointers.
    QLineEdit *m_folder = nullptr;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_font = nullptr;
    QWidget *m_panel = nullptr;
    pagekit::PageType m_type;
    QString m_moodleId;
    QString m_packageStem;
    QStringList m_errors;
    bool m_failGame = false;
    bool m_panelShownWhileWriting = false;
    bool m_busyWhileWriting = false;
};

TEST_F(PublishTest, PreviewIsTimeStampedUnderTempAndOpened)
{
    ASSERT_TRUE(generate("index")) << m_errors.join("; ").toStdString();
    // The preview name is "in", the stem "Test" and the stamp as day, month, year, hour, minute
    // and second: 15 05 2024 10 30 15.
    const QString page = QStringLiteral("inTest15052024103015");
    const QString folder = m_program.path() + "Temp/" + page + "/";
    expectPageLayout(folder, page);
    ASSERT_EQ(testsupport::recordingBrowser().opened().size(), 1);
    // Comparing QFileInfo objects compares file locations, so a different spelling of the same
    // path doesn't fail the test. The size check above must stay an ASSERT, since indexing an
    // empty list would crash.
    EXPECT_EQ(QFileInfo(testsupport::recordingBrowser().opened()[0].toLocalFile()),
              QFileInfo(folder + page + ".htm"));
    EXPECT_TRUE(m_panelShownWhileWriting);
    EXPECT_TRUE(m_busyWhileWriting);
    EXPECT_FALSE(m_panel->isVisibleTo(m_form.get()));
    EXPECT_FALSE(shell::LongOperation::running());
}

TEST_F(PublishTest, PreviewOnServerKeepsOnlyTheLatest)
{
    QTemporaryDir server;
    // With a server folder set, the preview goes to TempPlexon below it instead of the program's
    // Temp folder, and the browser gets an http address built from ServerHost instead of a file
    // address.
    shell::ServerFolder = server.path();
    shell::ServerHost = QStringLiteral("localhost:8080");
    // Stands for an earlier preview; the run has to remove it and leave the new one.
    ASSERT_TRUE(testsupport::writeFile(server.path() + "/TempPlexon/old/x.htm", "x"));
    ASSERT_TRUE(generate("index")) << m_errors.join("; ").toStdString();
    const QString page = QStringLiteral("inTest15052024103015");
    EXPECT_FALSE(QFileInfo::exists(server.path() + "/TempPlexon/old"));
    expectPageLayout(server.path() + "/TempPlexon/" + page + "/", page);
    ASSERT_EQ(testsupport::recordingBrowser().opened().size(), 1);
    EXPECT_EQ(testsupport::recordingBrowser().opened()[0].toString(),
              "http://localhost:8080/TempPlexon/" + page + "/" + page + ".htm");
    // This is a global that outlives the fixture; left set, it would send later previews to a
    // server folder that no longer exists.
    shell::ServerFolder.clear();
}

TEST_F(PublishTest, FolderModeSanitisesNameWritesItBackAndCopiesWebFont)
{
    // The outer blanks are trimmed and the inner one becomes an underscore, so "  my page " turns
    // into "my_page", which names the folder, the page and the resources and is also put back in
    // the field.
    m_name->setText(QStringLiteral("  my page "));
    // What follows "[woff]_" is the name of a folder below Arquivos/woff, blanks included, and the
    // font is copied under that same name.
    m_font->setText(QStringLiteral("[woff]_Nice Font"));
    ASSERT_TRUE(testsupport::writeFile(m_program.file("Arquivos/woff/Nice Font/n.woff"), "w"));
    ASSERT_TRUE(generate("publica")) << m_errors.join("; ").toStdString();
    EXPECT_EQ(m_name->text(), "my_page");
    expectPageLayout(out("my_page/"), "my_page");
    EXPECT_TRUE(QFileInfo::exists(out("my_page/my_page_resources/css/fonts/Nice Font/n.woff")));
    // Hidden entries are listed too, so a staging folder whose name starts with a dot would also
    // be caught.
    EXPECT_EQ(QDir(m_out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"my_page"}); // no staging folder left behind
    ASSERT_EQ(testsupport::recordingBrowser().opened().size(), 1);
    EXPECT_EQ(QFileInfo(testsupport::recordingBrowser().opened()[0].toLocalFile()),
              QFileInfo(out("my_page/my_page.htm")));
}

TEST_F(PublishTest, CopiesTheWebFontOfAFieldInsideAFrame)
{
    // The statement frame keeps its font field in its own component list.
    auto *frame = m_form->add<formkit::Frame>(QStringLiteral("KMemoFrame"), formkit::Kind::Frame,
                                              m_form.get());
    frame->add<QLineEdit>(QStringLiteral("FonteEnunciado"), formkit::Kind::Edit, frame)
        ->setText(QStringLiteral("[woff]_Statement Font"));
    // The list now names a field the form lacks, one left empty and this one inside the frame.
    // Only the last holds a font, so the copied file proves that the search goes into frames.
    m_type.fontFields << QStringLiteral("FonteEnunciado");
    m_name->setText(QStringLiteral("framed"));
    ASSERT_TRUE(testsupport::writeFile(m_program.file("Arquivos/woff/Statement Font/s.woff"), "s"));
    ASSERT_TRUE(generate("publica")) << m_errors.join("; ").toStdString();
    EXPECT_TRUE(QFileInfo::exists(out("framed/framed_resources/css/fonts/Statement Font/s.woff")));
}

TEST_F(PublishTest, RefusesUnsafeOrMissingNamesWithoutTouchingAnything)
{
    ASSERT_TRUE(testsupport::writeFile(out("keep.txt"), "k"));
    // "." would mean the output folder itself and ".." its parent, so replacing an existing
    // activity under such a name would delete far more than an activity. Three blanks count as
    // empty after trimming. The last case has a good name but no folder, and gets a different
    // message.
    const struct
    {
        QString folder, name, key;
    } cases[] = {
        {out(), "", "EscribaDatos"},        {out(), "   ", "EscribaDatos"},
        {out(), ".", "EscribaDatos"},       {out(), "..", "EscribaDatos"},
        {out(), ".hidden", "EscribaDatos"}, {"", "page", "MDirectorio"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable("name '" + c.name + "'"));
        m_folder->setText(c.folder);
        m_name->setText(c.name);
        // Shown beforehand, so that finding it hidden afterwards proves the refusal hides it, not
        // merely that it never appeared.
        m_panel->setVisible(true);
        EXPECT_FALSE(generate("publica"));
        EXPECT_EQ(testsupport::scriptedDialogs().texts(Ask::Error),
                  QStringList{shell::UiText(c.key)});
        testsupport::scriptedDialogs().clearAsked();
        EXPECT_FALSE(m_panel->isVisibleTo(m_form.get()));
        EXPECT_EQ(
            QDir(m_out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"keep.txt"});
        // The "." case would endanger this very folder, so its survival is checked as well as its
        // content.
        EXPECT_TRUE(QFileInfo::exists(m_out.path()));
    }
    EXPECT_TRUE(testsupport::recordingBrowser().opened().isEmpty());
}

TEST_F(PublishTest, ExistingFolderIsReplacedOnlyAfterYes)
{
    m_name->setText(QStringLiteral("act"));
    ASSERT_TRUE(testsupport::writeFile(out("act/old.txt"), "old"));
    // After a No, the old file is still there and no new page has been added beside it. The same
    // folder then serves for the Yes run.
    testsupport::scriptedDialogs().answerNo();
    EXPECT_FALSE(generate("publica"));
    EXPECT_EQ(testsupport::scriptedDialogs().texts(Ask::Confirm),
              QStringList{testsupport::ReplacingQuestion(out("act"), false)});
    EXPECT_TRUE(QFileInfo::exists(out("act/old.txt")));
    EXPECT_FALSE(QFileInfo::exists(out("act/act.htm")));

    testsupport::scriptedDialogs().answerYes();
    ASSERT_TRUE(generate("publica")) << m_errors.join("; ").toStdString();
    // The old folder is replaced as a whole, not merged: a file the new activity doesn't have is
    // gone.
    EXPECT_FALSE(QFileInfo::exists(out("act/old.txt")));
    expectPageLayout(out("act/"), "act");
}

TEST_F(PublishTest, FailureKeepsTheOldActivityAndReports)
{
    m_name->setText(QStringLiteral("act"));
    ASSERT_TRUE(testsupport::writeFile(out("act/old.txt"), "old"));
    m_failGame = true;
    // The teacher has agreed to the replacement, and still the old activity must survive a writer
    // that throws. So the old folder may only give way once the new one is complete.
    testsupport::scriptedDialogs().answerYes();
    EXPECT_FALSE(generate("publica"));
    EXPECT_EQ(readAll(out("act/old.txt")), "old");
    EXPECT_EQ(QDir(m_out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"act"});
    // The text of the exception is shown to the user unchanged, as the only error.
    EXPECT_EQ(testsupport::scriptedDialogs().texts(Ask::Error), QStringList{"game script failed"});
    EXPECT_FALSE(m_panel->isVisibleTo(m_form.get()));
    EXPECT_TRUE(testsupport::recordingBrowser().opened().isEmpty());

    // An input check runs before the old activity is touched.
    m_failGame = false;
    m_type.checkInputs = [](const formkit::Form &) {
        throw formkit::Error(QStringLiteral("bad picture"));
    };
    testsupport::scriptedDialogs().answerYes();
    EXPECT_FALSE(generate("publica"));
    EXPECT_EQ(readAll(out("act/old.txt")), "old");
}

TEST_F(PublishTest, ScormPackageHoldsManifestAndRelativeEntries)
{
    // The blank in the file name separates the names in play: the page and its folder become
    // my_pack, while the zip path and the stem given to the game script keep "my pack".
    const QString zip = out("my pack.zip");
    testsupport::scriptedDialogs().answerFile(zip, "GardaZIP");
    ASSERT_TRUE(generate("scorm")) << m_errors.join("; ").toStdString();
    const QStringList entries = testsupport::zipEntriesInOrder(zip);
    for (const char *e : {"imsmanifest.xml", "my_pack.htm", "my_pack_resources/js/plexonScorm.js",
                          "my_pack_resources/js/jquery.js"})
        EXPECT_TRUE(entries.contains(e)) << e << " in " << entries.join(", ").toStdString();
    // The unpacked build stays in Temp after the zip is written; it is not cleaned up at the end
    // of the run.
    EXPECT_TRUE(QFileInfo(m_program.path() + "Temp/my_pack").isDir());
    EXPECT_EQ(m_packageStem, out("my pack"));
    EXPECT_EQ(testsupport::scriptedDialogs().texts(Ask::Information),
              QStringList{shell::UiText("MCreado01") + "\n" + zip});
    EXPECT_TRUE(testsupport::recordingBrowser().opened().isEmpty());
}

TEST_F(PublishTest, MoodlePackageHoldsParametersAndReport)
{
    const QString zip = out("pk.zip");
    testsupport::scriptedDialogs().answerFile(zip, "GardaZIP");
    ASSERT_TRUE(generate("moodle")) << m_errors.join("; ").toStdString();
    // The id is the package name followed by the time stamp. The game script and the second line
    // of parameters.txt must carry the same value.
    EXPECT_EQ(m_moodleId, "pk15052024103015");
    project::ArchiveReader reader;
    ASSERT_EQ(reader.open(zip), project::ArchiveProblem::None);
    // value_or turns an absent entry into a readable mismatch instead of an access to an empty
    // optional.
    EXPECT_EQ(reader.read("menuFiles/parameters.txt", 1000).value_or("<missing>"),
              QByteArray("PLEXON MODULE FOR MOODLE\npk15052024103015"));
    EXPECT_TRUE(reader.find("avalia/avalia.htm"));
    EXPECT_TRUE(reader.find("pk.htm"));
    EXPECT_FALSE(reader.find("imsmanifest.xml"));
    const QStringList notices = testsupport::scriptedDialogs().texts(Ask::Information);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].contains(zip)) << notices[0].toStdString();
    EXPECT_FALSE(notices[0].contains("xxx", Qt::CaseInsensitive));
}

TEST_F(PublishTest, PackageNamedOnlyByDotsIsRefused)
{
    ASSERT_TRUE(testsupport::writeFile(m_program.file("Temp/other/keep.txt"), "k"));
    // Without its .zip ending this name is just ".", which would make Temp itself the build
    // folder. The file in Temp/other shows that the refusal comes before that folder is cleared.
    testsupport::scriptedDialogs().answerFile(out("..zip"), "GardaZIP");
    EXPECT_FALSE(generate("scorm"));
    EXPECT_EQ(m_errors, QStringList{shell::UiText("EscribaDatos")});
    EXPECT_TRUE(QFileInfo::exists(m_program.file("Temp/other/keep.txt")));
    EXPECT_FALSE(QFileInfo::exists(out("..zip")));
}

TEST_F(PublishTest, CancelledPackageDialogWritesNothing)
{
    // Cancelling makes the run return false with the panel hidden and no notice that a package was
    // created.
    testsupport::scriptedDialogs().cancelFile("GardaZIP");
    m_panel->setVisible(true);
    EXPECT_FALSE(generate("moodle"));
    EXPECT_FALSE(m_panel->isVisibleTo(m_form.get()));
    EXPECT_TRUE(testsupport::scriptedDialogs().texts(Ask::Information).isEmpty());
}

// Where a type's own steps run in the flow: the hook before the names, its
// media in their slot, the count every writer gets, and its progress
// schedule. Each step records the progress shown when it runs.
TEST_F(PublishTest, TypeStepsRunInTheirPlaces)
{
    struct Case
    {
        pagekit::MediaStep media;
        QString mode;
        // The progress shown when the media are copied, and whether the Moodle
        // files exist by then.
        QString mediaProgress;
        bool moodleFilesBefore;
    };
    // The two Moodle cases differ only in the slot: the media are copied at 10% in both, but
    // parameters.txt is already there in the first and not yet in the second. The AfterLibraries
    // slot comes later, at 15%.
    const Case cases[] = {
        {pagekit::MediaStep::AfterMessageMedia, "publica", "10%", false},
        {pagekit::MediaStep::AfterMessageMedia, "moodle", "10%", true},
        {pagekit::MediaStep::BeforeMoodleFiles, "moodle", "10%", false},
        {pagekit::MediaStep::AfterLibraries, "publica", "15%", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode.toStdString() + " " + std::to_string(int(c.media)));
        QStringList trace;
        auto *label = m_form->find<QLabel>("labelProgreso");
        // A fresh copy per case, so the hooks set below never reach m_type. Its own writers are
        // still called from the wrappers, because the flow needs their files.
        pagekit::PageType type = m_type;
        type.mediaStep = c.media;
        // The label shows half of these numbers: 30 gives the 15% seen by media copied after the
        // libraries, 100 gives the 50% seen by the page writer and 140 the 70% seen by the
        // settings writer.
        type.progress.afterLibraries = {30, 60, 100};
        type.progress.afterStylesheet = {130, 140};
        type.prepare = [&](formkit::Form &form) {
            trace << "prepare " + form.find<QLineEdit>("Iniciais")->text();
        };
        type.count = [](const formkit::Form &) { return 7; };
        type.copyItemMedia = [&](const formkit::Form &, const QString &media) {
            // Two levels up from name_resources/media/ is the folder being built.
            // canonicalFilePath returns an empty string for a path that doesn't exist, so this
            // also needs the media folder to be there before the hook runs.
            const QString staging = QFileInfo(media + "../..").canonicalFilePath() + "/";
            trace << "media " + label->text() +
                         (QFileInfo::exists(staging + "menuFiles/parameters.txt") ? " after Moodle"
                                                                                  : "");
            testsupport::writeFile(media + "own.png", "own");
        };
        type.writePageHtml = [&](const pagekit::PageContext &context) {
            trace << "page " + label->text() + " " + QString::number(context.count);
            m_type.writePageHtml(context);
        };
        type.writeSettingsScript = [&](const pagekit::PageContext &context) {
            trace << "settings " + label->text() + " " + QString::number(context.count);
            m_type.writeSettingsScript(context);
        };
        m_name->setText("Steps");
        // Two of the cases publish to this folder; without the removal the second would meet the
        // question about replacing it.
        QDir(out("Steps")).removeRecursively();
        if (c.mode == "moodle")
            testsupport::scriptedDialogs().answerFile(out("steps.zip"), "GardaZIP");
        // Called directly because generate() would use m_type and not this case's copy.
        ASSERT_TRUE(pagekit::GeneratePages(*m_form, type, testsupport::ModeNamed(c.mode)))
            << testsupport::scriptedDialogs().texts(Ask::Error).join("; ").toStdString();
        const QString name = c.mode == "moodle" ? "steps" : "Steps";
        // Comparing the whole list at once checks the order of the steps, that none ran twice, the
        // progress at each and that the count of 7 reached both writers.
        EXPECT_EQ(trace, (QStringList{"prepare Steps",
                                      "media " + c.mediaProgress +
                                          (c.moodleFilesBefore ? " after Moodle" : ""),
                                      "page 50% 7", "settings 70% 7"}));
        const QString folder =
            c.mode == "moodle" ? m_program.path() + "Temp/steps/" : out("Steps/");
        EXPECT_TRUE(QFileInfo::exists(folder + name + "_resources/media/own.png"));
        testsupport::scriptedDialogs().texts(Ask::Information);
    }
}
// A pass score that is no number is refused before anything is written, and
// its field is marked like every other refused field.
TEST_F(PublishTest, AnInputCheckAboutAFieldMarksIt)
{
    auto *score = m_form->add<QLineEdit>(QStringLiteral("SCORMB_puntuacion"), formkit::Kind::Edit,
                                         m_form.get());
    auto *frame =
        m_form->add<formkit::Shape>(QStringLiteral("Chivato"), formkit::Kind::Shape, m_form.get());
    // Hidden first, so that seeing it later proves the refusal showed it.
    frame->hide();
    score->setText(QStringLiteral("ten"));
    m_type.checkInputs = [](const formkit::Form &form) { pagekit::ScormPassScore(form); };
    m_name->setText(QStringLiteral("act"));
    EXPECT_FALSE(generate("publica"));
    EXPECT_EQ(m_errors, QStringList{shell::UiText("EscribaDatos") + QStringLiteral(": SCORM ten")});
    EXPECT_FALSE(frame->isHidden());
    // The frame lies one pixel outside the field on each side: a field at 10,10 of 100 by 20 gets
    // a frame at 9,9 of 102 by 22.
    EXPECT_EQ(frame->geometry(), score->geometry().adjusted(-1, -1, 1, 1));
    EXPECT_FALSE(m_panel->isVisibleTo(m_form.get()));
    EXPECT_FALSE(QFileInfo::exists(out("act")));
}

// An activity with nothing to play is refused in a folder or package with
// the empty-content message and the warning frame around its content, and
// nothing is written; a preview shows it all the same.
TEST_F(PublishTest, NothingToPlayIsRefusedOutsideThePreview)
{
    m_form->add<QLineEdit>(QStringLiteral("Contents"), formkit::Kind::Edit, m_form.get());
    auto *frame =
        m_form->add<formkit::Shape>(QStringLiteral("Chivato"), formkit::Kind::Shape, m_form.get());
    frame->hide();
    m_type.contentField = QStringLiteral("Contents");
    m_type.hasContent = [](const formkit::Form &form) {
        return !form.find<QLineEdit>("Contents")->text().isEmpty();
    };
    m_name->setText("Empty");
    // No file answer is scripted for the two package modes, so the refusal has to come before the
    // save dialog.
    for (const char *mode : {"publica", "scorm", "moodle"}) {
        SCOPED_TRACE(mode);
        // The previous pass left the frame shown, and its error in the list, so both are reset to
        // make each mode prove itself.
        frame->hide();
        testsupport::scriptedDialogs().clearAsked();
        EXPECT_FALSE(generate(mode));
        EXPECT_EQ(m_errors, QStringList{shell::UiText("SenContido")});
        EXPECT_FALSE(frame->isHidden());
        EXPECT_FALSE(QFileInfo::exists(out("Empty")));
        EXPECT_TRUE(
            QDir(m_program.path() + "Temp").entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    }
    // Has to follow the loop, because a preview builds a folder in Temp, which the loop expects to
    // be empty.
    EXPECT_TRUE(generate("index")) << m_errors.join("; ").toStdString();
    m_form->find<QLineEdit>("Contents")->setText("a phrase");
    EXPECT_TRUE(generate("publica")) << m_errors.join("; ").toStdString();
}

TEST(PublishNames, SafeNamesAndFolders)
{
    EXPECT_EQ(pagekit::TimeStamp(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5))), "02012024030405");
    // An empty result means the name is refused. "a/b" is among them because its slash would lead
    // into a nested folder.
    for (const char *bad : {"", ".", "..", ".x", "a/b"})
        EXPECT_TRUE(pagekit::ActivityFolderFor("/tmp/out", bad).isEmpty()) << bad;
    // Dots inside a name are harmless; only a leading one is refused. The result ends in a single
    // slash whether or not the given folder had one.
    EXPECT_EQ(pagekit::ActivityFolderFor("/tmp/out", "a..b"), "/tmp/out/a..b/");
    EXPECT_EQ(pagekit::ActivityFolderFor("/tmp/out/", "x"), "/tmp/out/x/");
}

} // namespace
