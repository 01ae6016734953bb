/*
 * Runs the folder listing, deleting and copying functions on a real tree in a temporary folder.
 * SetUp builds the same tree below root before each test, so a test may delete or overwrite what
 * it likes there. Most calls work on src. The folder root/outside is reached from src only through
 * a link, so its keep.txt shows whether an operation went through that link.
 */
#include "shell/folders.h"
#include "support/test_support.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace shell;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

// Sorts its own copy, because the order in which a file system lists entries is not fixed.
// Expected lists must therefore be written in sorted order, with capitals before small letters.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// root/Mis temas holds files, hidden entries, an empty folder, links to a
// file, to an outside folder, to itself (a loop), a broken link and a pipe.
class FoldersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a
        // half-built tree.
        ASSERT_TRUE(m_dir.isValid());
        root = m_dir.path();
        src = root + "/Mis temas";
        // Nothing before this loop makes src, so writeFile has to create missing parent folders.
        // The content repeats the relative name: azul/fondo 1.png holds "data of azul/fondo
        // 1.png", which lets a copy be checked by its name alone.
        for (const char *file : {"a.txt", ".oculto", "..x", "azul/fondo 1.png", ".git/config"})
            ASSERT_TRUE(writeFile(src + "/" + file, QByteArray("data of ") + file));
        ASSERT_TRUE(writeFile(root + "/outside/keep.txt", "keep"));
        ASSERT_TRUE(QDir().mkpath(src + "/imaxes"));
        ASSERT_TRUE(QFile::link(src + "/a.txt", src + "/linkfile"));
        ASSERT_TRUE(QFile::link(root + "/outside", src + "/linkdir"));
        // Code that descended into this link would meet src again as src/loop, then src/loop/loop,
        // and so on.
        ASSERT_TRUE(QFile::link(src, src + "/loop"));
        ASSERT_TRUE(QFile::link(root + "/nowhere", src + "/broken"));
        // Opening a pipe for reading waits until someone writes to it, so code that tried to copy
        // it like a file would hang.
        ASSERT_EQ(::mkfifo(QFile::encodeName(src + "/pipe").constData(), 0600), 0);
    }

    QTemporaryDir m_dir;
    QString root, src;
};

} // namespace

TEST_F(FoldersTest, ListingsSkipHiddenAndSpecialEntries)
{
    // Links to folders count as folders, while broken and pipe belong to neither kind of listing.
    const QStringList folders{"azul", "imaxes", "linkdir", "loop"};
    EXPECT_EQ(sorted(ListPlainSubfolders(src + "/")), folders);
    EXPECT_EQ(sorted(ListSubfolders(src + "/")), folders);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr); // busy cursor restored
    // Without the trailing "/" the folder part names the parent.
    EXPECT_EQ(sorted(ListSubfolders(src)), QStringList({"Mis temas", "outside"}));

    // A leading dot alone does not hide a file: "..x" is listed and ".oculto" is not.
    const QStringList files{"..x", "a.txt", "linkfile"};
    EXPECT_EQ(sorted(ListFiles(src)), files);
    EXPECT_EQ(sorted(ListFiles(src + "/")), files);

    EXPECT_TRUE(ListFiles(root + "/missing").isEmpty());
    EXPECT_TRUE(ListPlainSubfolders(root + "/missing/").isEmpty());
}

TEST_F(FoldersTest, DeleteFolderTreeDeletesLinksNotTheirTargets)
{
    EXPECT_FALSE(DeleteFolderTree(root + "/missing"));

    // A folder without write permission is opened up so its files can go.
    ASSERT_TRUE(
        QFile::setPermissions(src + "/azul", QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // The folder still holds linkdir, loop, broken and pipe, so each has to be removed as an entry
    // of its own.
    EXPECT_TRUE(DeleteFolderTree(src));
    EXPECT_FALSE(QFileInfo::exists(src));
    EXPECT_EQ(readFile(root + "/outside/keep.txt"), "keep");

    ASSERT_TRUE(QDir().mkdir(root + "/empty"));
    EXPECT_TRUE(DeleteFolderTree(root + "/empty/"));
    EXPECT_FALSE(QFileInfo::exists(root + "/empty"));
}

TEST_F(FoldersTest, CopyFolderCopiesTheTopLevelFilesAndReplaces)
{
    ASSERT_TRUE(QDir().mkdir(root + "/b"));
    CopyFolder(src, root + "/b");
    // Hidden and System make the listing show dot files, pipes and broken links too, so an entry
    // copied by mistake would appear.
    EXPECT_EQ(sorted(QDir(root + "/b/Mis temas")
                         .entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                    QDir::NoDotAndDotDot)),
              QStringList({"..x", "a.txt", "linkfile"}));
    // The link arrives as an ordinary file with the content of its target.
    EXPECT_FALSE(QFileInfo(root + "/b/Mis temas/linkfile").isSymLink());

    // The new content is shorter than the old, so bytes left over from the earlier copy would show
    // up below.
    ASSERT_TRUE(writeFile(src + "/a.txt", "new"));
    CopyFolder(src, root + "/b");
    EXPECT_EQ(readFile(root + "/b/Mis temas/a.txt"), "new");

    // Copying a folder onto itself must not remove the files it copies.
    CopyFolder(src, root);
    // With root as destination the target is root/Mis temas, which is src itself.
    EXPECT_EQ(readFile(src + "/a.txt"), "new");
}

TEST_F(FoldersTest, CopyFolderContentsCopiesTheTreeWithoutFollowingFolderLinks)
{
    // Unlike CopyFolder, this function turns the space in the folder's name into an underscore.
    const QString top = root + "/b/Mis_temas";
    CopyFolderContents(src, root + "/b"); // destination missing: nothing happens
    EXPECT_FALSE(QFileInfo::exists(root + "/b"));

    ASSERT_TRUE(QDir().mkdir(root + "/b"));
    CopyFolderContents(src, root + "/b");
    for (const char *file : {"azul/fondo 1.png", ".git/config", ".oculto"})
        EXPECT_EQ(readFile(top + "/" + file), QByteArray("data of ") + file) << file;
    EXPECT_EQ(readFile(top + "/linkfile"), "data of a.txt");
    // The folder imaxes holds no file, and a folder is made only when there is something to put in
    // it.
    for (const char *absent : {"imaxes", "linkdir", "loop", "pipe", "broken"})
        EXPECT_FALSE(QFileInfo::exists(top + "/" + absent)) << absent;

    ASSERT_TRUE(writeFile(src + "/azul/fondo 1.png", "new"));
    CopyFolderContents(src, root + "/b");
    EXPECT_EQ(readFile(top + "/azul/fondo 1.png"), "new");
}

// Over a copy made before: each file is replaced whole, a link there is replaced rather than
// written through, what the source no longer has stays, and a folder copied onto itself loses
// nothing.
TEST_F(FoldersTest, CopyFolderContentsReplacesOverAnEarlierCopy)
{
    const QString top = root + "/b/Mis_temas";
    ASSERT_TRUE(QDir().mkdir(root + "/b"));
    CopyFolderContents(src, root + "/b");
    ASSERT_TRUE(QFile::remove(top + "/a.txt"));
    ASSERT_TRUE(QFile::link(root + "/outside/keep.txt", top + "/a.txt"));
    ASSERT_TRUE(writeFile(top + "/azul/mine.txt", "mine"));
    ASSERT_TRUE(writeFile(src + "/azul/fondo 1.png", "longer than the earlier bytes"));
    ASSERT_TRUE(QFile::setPermissions(src + "/.oculto", QFile::ReadOwner | QFile::ExeOwner));

    CopyFolderContents(src, root + "/b");
    EXPECT_FALSE(QFileInfo(top + "/a.txt").isSymLink());
    EXPECT_EQ(readFile(top + "/a.txt"), "data of a.txt");
    EXPECT_EQ(readFile(root + "/outside/keep.txt"), "keep");
    EXPECT_EQ(readFile(top + "/azul/fondo 1.png"), "longer than the earlier bytes");
    EXPECT_EQ(readFile(top + "/azul/mine.txt"), "mine");
    // permissions() reports group and other bits as well, so the mask keeps the three owner bits
    // that were set on the source.
    EXPECT_EQ(QFileInfo(top + "/.oculto").permissions() & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner),
              QFile::ReadOwner | QFile::ExeOwner);

    CopyFolderContents(root + "/outside", root);
    EXPECT_EQ(readFile(root + "/outside/keep.txt"), "keep");
}

// What the caller leaves out, a file or a whole folder, is neither copied nor made.
TEST_F(FoldersTest, CopyFolderContentsLeavesOutWhatItIsTold)
{
    ASSERT_TRUE(writeFile(src + "/azul/claro/b.txt", "b"));
    ASSERT_TRUE(QDir().mkdir(root + "/b"));
    // The names are relative to the source folder. One names a file, one a whole folder, and the
    // last matches nothing and has no effect.
    CopyFolderContents(src, root + "/b", {"azul/fondo 1.png", ".git", "nowhere/x"});
    const QString top = root + "/b/Mis_temas";
    EXPECT_EQ(readFile(top + "/azul/claro/b.txt"), "b");
    EXPECT_EQ(readFile(top + "/a.txt"), "data of a.txt");
    EXPECT_FALSE(QFileInfo::exists(top + "/azul/fondo 1.png"));
    EXPECT_FALSE(QFileInfo::exists(top + "/.git"));

    // Nothing left to copy makes no folder at all.
    CopyFolderContents(src + "/azul", root + "/b", {"fondo 1.png", "claro"});
    // Both names are now relative to azul and cover all it holds.
    EXPECT_FALSE(QFileInfo::exists(root + "/b/azul"));
}

TEST_F(FoldersTest, CopyFileKeepsBytesAndPermissionsAndNeverReplaces)
{
    const QString from = src + QStringLiteral("/azul/fondo 1.png");
    // A newly created file normally has no execute bit, so finding it on the copy shows that
    // permissions were carried over.
    ASSERT_TRUE(QFile::setPermissions(from, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString to = root + QStringLiteral("/copia ñ.png");
    ASSERT_TRUE(CopyFile(from, to));
    EXPECT_EQ(readFile(to), readFile(from));
    EXPECT_TRUE(QFileInfo(to).permissions() & QFile::ExeOwner);

    ASSERT_TRUE(writeFile(to, "mine"));
    EXPECT_FALSE(CopyFile(from, to)) << "an existing file is never replaced";
    EXPECT_EQ(readFile(to), QByteArray("mine"));
    // A missing source gives false and leaves no empty target behind.
    EXPECT_FALSE(CopyFile(root + QStringLiteral("/nowhere"), root + QStringLiteral("/x")));
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("/x")));
}

TEST_F(FoldersTest, CopyFileCopiesAResourceOfTheProgram)
{
    // Takes the first resource found, so the test depends on no particular name. A ":/" path
    // exists only inside Qt, so it has to be read through Qt.
    QDirIterator it(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(it.hasNext()) << "the program carries resources";
    QFile resource(it.next());
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    const QString to = root + QStringLiteral("/resource.bin");
    ASSERT_TRUE(CopyFile(resource.fileName(), to));
    EXPECT_EQ(readFile(to), resource.readAll());
}
