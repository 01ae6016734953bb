// The project writer: what goes into the archive, the save dialog and its
// sanitised name, and saves that fail or are cancelled.

#include "project/archive.h"
#include "project/form_dump.h"
#include "project/project_writer.h"
#include "project_fixture.h"
#include "shell/settings.h"
#include "zip_fixtures.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <csignal>
#include <sys/resource.h>

namespace {

using testsupport::Ask;
using testsupport::DialogScript;

// Runs project::WriteProjectArchive on real files in temporary folders and checks what each save
// leaves behind: the archive, the status text, the saved flag, the recent list and the staging
// folder. A DialogScript is queued with answers before the save it serves, and entryNames then
// lists the archive in stored order, so comparisons check the order as well as the names. The
// status text is also an input: once m_status holds a project path, a save with an empty last
// argument writes there without a file dialog, while "S" asks again.
QStringList entryNames(const QString &archivePath)
{
    project::ArchiveReader reader;
    EXPECT_EQ(reader.open(archivePath), project::ArchiveProblem::None) << archivePath.toStdString();
    QStringList names;
    for (const project::ArchiveEntry &entry : reader.entries())
        names << entry.name;
    return names;
}

class ProjectWriterTest : public projecttest::ProjectFixture
{
protected:
    // The name may carry a subfolder, which lets two sources share one file name, as uno/a.png and
    // dous/a.png do.
    QString media(const char *name, const QByteArray &bytes)
    {
        const QString path = outside(name);
        EXPECT_TRUE(testsupport::writeFile(path, bytes));
        return path;
    }
};

TEST_F(ProjectWriterTest, FirstSaveAsksAndSanitisesThenPlainSaveWritesWithoutAsking)
{
    formkit::Form &editor = newActivity("SOPA");
    projecttest::fillEveryKind(editor);
    const QString picture = media("fotos/a.png", "png");
    const QString page = media("site/index.htm", "<html>");
    const QString sound = media("b.mp3", "mp3");
    // Sources and names pair up by index. The picture stands at 0, 2 and 4, and pair 4 repeats
    // pair 0 exactly, so five pairs give four media entries; pair 2 stores the same file again
    // under another name.
    const QStringList sources = {picture, sound, picture, page, picture};
    const QStringList names = {QStringLiteral("#sopaIma#a.png"), QStringLiteral("#sopaSon#b.mp3"),
                               QStringLiteral("#otra#a.png"),
                               QStringLiteral("MenuFol/act1/index.htm"),
                               QStringLiteral("#sopaIma#a.png")};
    {
        DialogScript script;
        script->answerFile(outside("Mi actividade.plx"), QStringLiteral("Gravar"));
        ASSERT_TRUE(project::WriteProjectArchive(editor, sources, names, QString()));
    }
    // The space in the chosen name becomes an underscore, and only the sanitised file may exist
    // afterwards.
    const QString target = outside("Mi_actividade.plx");
    EXPECT_FALSE(QFileInfo::exists(outside("Mi actividade.plx")));
    EXPECT_EQ(
        entryNames(target),
        (QStringList{QStringLiteral("parametros.cfg"), QStringLiteral("#sopaIma#a.png"),
                     QStringLiteral("#sopaSon#b.mp3"), QStringLiteral("#otra#a.png"),
                     QStringLiteral("MenuFol/act1/index.htm")}));
    // The status must hold the sanitised path, because the plain save further down takes its
    // target from it.
    EXPECT_EQ(m_status, target);
    EXPECT_EQ(shell::ProjectSaved, 1);
    EXPECT_EQ(shell::RecentEntries().first(), target);
    {
        project::ArchiveReader reader;
        ASSERT_EQ(reader.open(target), project::ArchiveProblem::None);
        EXPECT_EQ(reader.read(QStringLiteral("MenuFol/act1/index.htm"), 100), QByteArray("<html>"));
    }
    EXPECT_FALSE(QFileInfo::exists(file("Temp/tmpFilesPLX"))) << "no staging left behind";
    // The serialized form stays in Temp after the save, outside the staging folder that is
    // removed.
    EXPECT_EQ(formkit::readLines(file("Temp/parametros.cfg")), project::SerializeForm(editor));

    // Plain save: the same file, no question.
    shell::MarkProjectUnsaved();
    editor.find<QLineEdit>(QStringLiteral("EditTitulo"))->setText(QStringLiteral("novo"));
    {
        DialogScript script;
        ASSERT_TRUE(project::WriteProjectArchive(editor, {}, {}, QString()));
    }
    // A save rewrites the whole archive: with empty lists this time, the four media entries of the
    // first save are gone and only the form remains.
    EXPECT_EQ(entryNames(target), QStringList{QStringLiteral("parametros.cfg")});
    EXPECT_EQ(shell::ProjectSaved, 1);

    // Save as: asks again even though the activity has a file.
    {
        DialogScript script;
        script->cancelFile(QStringLiteral("Gravar"));
        EXPECT_FALSE(project::WriteProjectArchive(editor, {}, {}, QStringLiteral("S")));
        EXPECT_EQ(script->texts(Ask::File), QStringList{QStringLiteral("Gravar")});
    }
}

TEST_F(ProjectWriterTest, CancellingTheDialogChangesNothing)
{
    formkit::Form &editor = newActivity("SOPA");
    const QString status = m_status;
    const QStringList recent = shell::RecentEntries();
    DialogScript script;
    script->cancelFile(QStringLiteral("Gravar"));
    EXPECT_FALSE(project::WriteProjectArchive(editor, {}, {}, QString()));
    EXPECT_EQ(m_status, status);
    EXPECT_EQ(shell::ProjectSaved, 0);
    EXPECT_EQ(shell::RecentEntries(), recent);
    // The listing would show an archive under any name, so an empty one proves that cancelling
    // created no file here.
    EXPECT_EQ(QDir(m_outside.path()).entryList(QDir::Files), QStringList());
}

// Every save stages its files afresh and takes the staging folder away when it
// ends: written, cancelled or failed, and whatever an earlier run left there.
TEST_F(ProjectWriterTest, NoSaveLeavesItsStagingFolderBehind)
{
    formkit::Form &editor = newActivity("SOPA");
    const QString picture = media("fotos/a.png", "png");
    const QString staging = file("Temp/tmpFilesPLX");
    // Plants a leftover that none of the saves below lists, so the folder can only disappear if
    // the writer clears what it did not stage itself.
    ASSERT_TRUE(testsupport::writeFile(staging + QStringLiteral("/#sopaIma#old.png"), "old"));
    const QStringList sources = {picture};
    const QStringList names = {QStringLiteral("#sopaIma#a.png")};
    {
        DialogScript script;
        script->cancelFile(QStringLiteral("Gravar"));
        EXPECT_FALSE(project::WriteProjectArchive(editor, sources, names, QString()));
    }
    EXPECT_FALSE(QFileInfo::exists(staging)) << "cancelled";
    {
        DialogScript script;
        script->answerFile(outside("p.plx"), QStringLiteral("Gravar"));
        ASSERT_TRUE(project::WriteProjectArchive(editor, sources, names, QString()));
    }
    EXPECT_FALSE(QFileInfo::exists(staging)) << "written";
    // Staging has to copy the media, since moving it would take the author's own file away.
    EXPECT_EQ(testsupport::readFile(picture), QByteArray("png")) << "the source stays";
    {
        DialogScript script;
        ASSERT_TRUE(project::WriteProjectArchive(editor, sources, names, QString()));
    }
    EXPECT_FALSE(QFileInfo::exists(staging)) << "saved again";
    // The target is a folder: the archive cannot take its place.
    const QString blocked = outside("blocked.plx");
    // The child folder x keeps blocked.plx from being empty, so it cannot simply be removed or
    // replaced by a file.
    ASSERT_TRUE(QDir().mkpath(blocked + QStringLiteral("/x")));
    // Pointing the status at the folder makes the plain save aim there without a file dialog.
    m_status = blocked;
    {
        DialogScript script;
        EXPECT_FALSE(project::WriteProjectArchive(editor, sources, names, QString()));
        EXPECT_EQ(script->texts(Ask::Error).size(), 1);
    }
    EXPECT_FALSE(QFileInfo::exists(staging)) << "failed";
    // Folders and hidden entries are listed too, so any other remnant in Temp would show up beside
    // the form file.
    EXPECT_EQ(QDir(file("Temp")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("parametros.cfg")});
}

TEST_F(ProjectWriterTest, TheSanitisedNameIsAskedAboutBeforeItIsReplaced)
{
    formkit::Form &editor = newActivity("SOPA");
    const QString existing = outside("Mi_actividade.plx");
    ASSERT_TRUE(testsupport::writeFile(existing, "another project"));
    {
        DialogScript script;
        // The dialog returns the name with a space, but the file at risk is the one with the
        // underscore, which the dialog never mentioned. The writer therefore has to confirm by
        // itself, and a No must leave that file's bytes as they were.
        script->answerFile(outside("Mi actividade.plx"), QStringLiteral("Gravar")).answerNo();
        EXPECT_FALSE(project::WriteProjectArchive(editor, {}, {}, QString()));
        ASSERT_EQ(script->texts(Ask::Confirm).size(), 1);
        // The question has to name the sanitised path, the one that would be overwritten.
        EXPECT_TRUE(script->texts(Ask::Confirm).first().endsWith(existing));
    }
    EXPECT_EQ(testsupport::readFile(existing), QByteArray("another project"));
    EXPECT_EQ(shell::ProjectSaved, 0);
    {
        DialogScript script;
        script->answerFile(outside("Mi actividade.plx"), QStringLiteral("Gravar")).answerYes();
        EXPECT_TRUE(project::WriteProjectArchive(editor, {}, {}, QString()));
    }
    EXPECT_EQ(entryNames(existing), QStringList{QStringLiteral("parametros.cfg")});
    // A name the sanitiser leaves alone was asked about by the dialog itself.
    DialogScript script;
    script->answerFile(existing, QStringLiteral("Gravar"));
    // "S" is needed here because the save above left this path in the status, so an empty argument
    // would skip the dialog.
    EXPECT_TRUE(project::WriteProjectArchive(editor, {}, {}, QStringLiteral("S")));
}

TEST_F(ProjectWriterTest, RefusedListsWriteNothing)
{
    formkit::Form &editor = newActivity("SOPA");
    const QString first = media("uno/a.png", "1");
    const QString second = media("dous/a.png", "2");
    // Each case gives paired lists the writer must refuse, and a piece of the path its error has
    // to mention. In the first, two different files claim one entry name and the second is
    // reported; repeating the same file under the same name is accepted, as the first test shows.
    const struct
    {
        const char *label;
        QStringList sources;
        QStringList names;
        const char *reported;
    } cases[] = {
        {"same name, two files",
         {first, second},
         {QStringLiteral("#sopaIma#a.png"), QStringLiteral("#sopaIma#a.png")},
         "dous/a.png"},
        {"missing file", {outside("no.png")}, {QStringLiteral("#sopaIma#no.png")}, "no.png"},
    };
    for (const auto &c : cases) {
        DialogScript script;
        EXPECT_FALSE(project::WriteProjectArchive(editor, c.sources, c.names, QString()))
            << c.label;
        ASSERT_EQ(script->texts(Ask::Error).size(), 1) << c.label;
        EXPECT_TRUE(script->texts(Ask::Error).first().contains(QLatin1String(c.reported)))
            << c.label;
        EXPECT_EQ(shell::ProjectSaved, 0);
        EXPECT_FALSE(QFileInfo::exists(file("Temp/tmpFilesPLX"))) << c.label;
    }
    // The sources sit in the subfolders uno and dous, which this listing skips, so any file found
    // would come from the writer.
    EXPECT_EQ(QDir(m_outside.path()).entryList(QDir::Files), QStringList());
}

TEST_F(ProjectWriterTest, AFailedWriteKeepsTheOldFileTheFlagsAndTheRecentList)
{
    formkit::Form &editor = newActivity("SOPA");
    const QString target = outside("p.plx");
    {
        DialogScript script;
        script->answerFile(target, QStringLiteral("Gravar"));
        ASSERT_TRUE(project::WriteProjectArchive(editor, {}, {}, QString()));
    }
    const QByteArray old = testsupport::readFile(target);
    // The successful save set the flag to 1; clearing it lets the later check for 0 catch a failed
    // save that sets it again.
    shell::MarkProjectUnsaved();
    m_status = target;
    ASSERT_TRUE(testsupport::writeFile(outside("other.plx"), "x"));
    // With a second project in the list, a failed save that put p.plx in again could show as a
    // changed order.
    shell::AddRecentProject(outside("other.plx"));
    const QStringList recent = shell::RecentEntries();

    // A full disk, as far as this process is concerned (root writes even into
    // read-only folders, but not past its file-size limit).
    QByteArray noise(600 * 1024, '\0');
    // Random bytes barely compress, so 600 KiB of them cannot fit in an archive under the 200 KiB
    // limit set below. The fixed seed makes every run use the same data.
    QRandomGenerator(3).fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
    // Written before the limit is lowered, as the file itself is larger than the limit.
    const QString big = media("big.bmp", noise);
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit small = previous;
    // Only the soft limit drops; the hard one stays, so the process may raise it again without
    // privileges.
    small.rlim_cur = 200 * 1024;
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignoring it first
    // turns the excess write into an ordinary error the writer can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    bool written = true;
    {
        DialogScript script;
        written = project::WriteProjectArchive(editor, {big}, {QStringLiteral("#sopaIma#big.bmp")},
                                               QString());
        // Keep this check non-fatal: an ASSERT would return from the test before the limit and the
        // handler are restored, and later tests would inherit both.
        EXPECT_EQ(script->texts(Ask::Error).size(), 1);
    }
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_FALSE(QFileInfo::exists(file("Temp/tmpFilesPLX"))) << "no staging left behind";
    EXPECT_EQ(testsupport::readFile(target), old);
    EXPECT_EQ(shell::ProjectSaved, 0);
    EXPECT_EQ(m_status, target);
    EXPECT_EQ(shell::RecentEntries(), recent);
    // Hidden files are included so that a partial archive left beside the target would be noticed.
    EXPECT_EQ(QDir(m_outside.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("big.bmp"), QStringLiteral("other.plx"),
                           QStringLiteral("p.plx")}));
}

TEST_F(ProjectWriterTest, TheEmptyEditorSavesItsRichTextsBesideItsForm)
{
    formkit::Form &editor = newActivity("SOPA");
    auto *frame = editor.find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame"));
    frame->RichEnunciado->setPlainText(QStringLiteral("Busca as palabras"));
    DialogScript script;
    script->answerFile(outside("s.plx"), QStringLiteral("Gravar"));
    // No media lists are passed, so both rich text entries come from the editor itself; T1.rtf is
    // stored although only the statement was given text.
    project::SaveEditorProject(editor, QString());
    EXPECT_EQ(entryNames(outside("s.plx")),
              (QStringList{QStringLiteral("parametros.cfg"), QStringLiteral("enunciado.rtf"),
                           QStringLiteral("T1.rtf")}));
}

} // namespace
