// The archive layer: writing in order with the right methods and never over
// a good file on failure; reading only what is safe to unpack.

#include "project/archive.h"
#include "support/qt_printers.h"
#include "support/test_support.h"
#include "zip_fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using project::ArchiveProblem;
using projecttest::entry;
using projecttest::RawEntry;

// Each test works in a temporary folder of its own: it writes source files there, builds an
// archive with WriteArchive() or with the raw zip helper, and reads it back through ArchiveReader.
// The raw helper is used for archives with names or sizes that the reader has to refuse or leave
// out. path() only makes names; write() creates the file and returns its full path, so it can
// stand directly in a list of inputs.
class ArchiveTest : public ::testing::Test
{
protected:
    QString path(const QString &relative) const
    {
        return m_dir.path() + QLatin1Char('/') + relative;
    }
    QString write(const QString &relative, const QByteArray &bytes)
    {
        // This is EXPECT and not ASSERT because GoogleTest's ASSERT macros return without a value
        // and so do not compile in a function that returns one.
        EXPECT_TRUE(testsupport::writeFile(path(relative), bytes));
        return path(relative);
    }
    // The folder and all it holds are removed when the fixture is destroyed, and GoogleTest makes
    // a new fixture for each test, so no file passes from one test to the next.
    QTemporaryDir m_dir;
};

TEST_F(ArchiveTest, WritesEntriesInOrderDeflatingTextAndStoringMedia)
{
    const QByteArray text(4000, 'a');
    // Source and entry names differ, as with in/c.htm and MenuFol/act1/index.htm, which shows that
    // the given archive name is used and not the one on disk.
    const QList<project::ArchiveInput> inputs = {
        {write(QStringLiteral("in/parametros.cfg"), text), QStringLiteral("parametros.cfg")},
        {write(QStringLiteral("in/a.png"), QByteArray(3000, 'p')),
         QStringLiteral("#sopaIma#a.png")},
        {write(QStringLiteral("in/c.htm"), text), QStringLiteral("MenuFol/act1/index.htm")},
        {write(QStringLiteral("in/ñ.mp3"), QByteArray(100, 'm')), QStringLiteral("#sopaSon#ñ.mp3")},
    };
    QString error;
    ASSERT_TRUE(project::WriteArchive(path(QStringLiteral("p.plx")), inputs, &error))
        << error.toStdString();

    // The file is opened with libzip itself, because the order and the compression method of the
    // entries have to be checked independently of ArchiveReader.
    int code = 0;
    zip_t *archive =
        zip_open(QFile::encodeName(path(QStringLiteral("p.plx"))).constData(), ZIP_RDONLY, &code);
    ASSERT_TRUE(archive);
    // The counts must agree before the loop, which uses one index for both the archive and the
    // inputs.
    ASSERT_EQ(zip_get_num_entries(archive, 0), inputs.size());
    for (int i = 0; i < inputs.size(); ++i) {
        zip_stat_t stat;
        ASSERT_EQ(zip_stat_index(archive, zip_uint64_t(i), 0, &stat), 0);
        EXPECT_EQ(QString::fromUtf8(stat.name), inputs[i].archiveName);
        // Picture and sound are expected stored and the other two deflated.
        const bool media = inputs[i].archiveName.endsWith(QLatin1String(".png")) ||
                           inputs[i].archiveName.endsWith(QLatin1String(".mp3"));
        EXPECT_EQ(stat.comp_method, media ? ZIP_CM_STORE : ZIP_CM_DEFLATE) << i;
    }
    zip_close(archive);

    project::ArchiveReader reader;
    ASSERT_EQ(reader.open(path(QStringLiteral("p.plx"))), ArchiveProblem::None);
    // The second argument is the largest size accepted. The entry has 4000 bytes, so a limit of 1
    // << 20 returns it whole, and a limit of 100 returns nothing rather than the first 100 bytes.
    EXPECT_EQ(reader.read(QStringLiteral("parametros.cfg"), 1 << 20), std::optional(text));
    EXPECT_EQ(reader.read(QStringLiteral("parametros.cfg"), 100), std::nullopt);
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("out"))));
    QList<int> progress;
    ASSERT_EQ(reader.extractAll(path(QStringLiteral("out")), [&](int done) { progress << done; }),
              ArchiveProblem::None);
    // The callback gets the number of entries done so far, once for each of the four.
    EXPECT_EQ(progress, (QList<int>{1, 2, 3, 4}));
    // The folders MenuFol/act1 were not made by the test, so unpacking has to create them. A media
    // name with its # signs stays a plain file name in the target folder.
    EXPECT_EQ(testsupport::readFile(path(QStringLiteral("out/MenuFol/act1/index.htm"))), text);
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("out/#sopaSon#ñ.mp3"))));
}

TEST_F(ArchiveTest, LargeAndManyEntriesComeBackWholeAndOtherToolsReadTheArchive)
{
    // The writer gathers libzip's small writes into large ones and goes back to complete each
    // entry's header: entries larger than what it gathers, and many small ones whose headers
    // fall on either side of a gathering, must all come back as they were.
    QList<project::ArchiveInput> inputs;
    // contents[i] holds the bytes of inputs[i]; add() appends to both so that the indexes stay in
    // step.
    QList<QByteArray> contents;
    auto add = [&](const QString &name, const QByteArray &bytes) {
        // Source files are named by number, so each input has a file of its own whatever its entry
        // name is.
        inputs.append({write(QStringLiteral("in/%1").arg(inputs.size()), bytes), name});
        contents << bytes;
    };
    // The bytes are computed from their position, so they are the same in each run and a lost or
    // shifted piece shows up in the comparison. The extra 17 bytes keep the size off any round
    // boundary.
    QByteArray noise(3 * 1024 * 1024 + 17, '\0');
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919) ^ (i >> 11));
    add(QStringLiteral("#k#big.jpg"), noise);
    add(QStringLiteral("parametros.cfg"), QByteArray(2 * 1024 * 1024, 'x'));
    // Sizes grow from 1000 to 1000 + 299 x 37 = 12063 bytes, which spreads the headers over many
    // offsets. The last slice starts at 299 x 4099 = 1225601, well inside the 3 MiB, so mid()
    // never returns a short piece.
    for (int k = 0; k < 300; ++k)
        add(QStringLiteral("#k#s%1.mp3").arg(k), noise.mid(k * 4099, 1000 + k * 37));
    // One entry of exactly 1 MiB covers the round size that the first entry avoids.
    add(QStringLiteral("#k#exact.png"), noise.left(1024 * 1024));
    QString error;
    ASSERT_TRUE(project::WriteArchive(path(QStringLiteral("p.plx")), inputs, &error))
        << error.toStdString();

    project::ArchiveReader reader;
    ASSERT_EQ(reader.open(path(QStringLiteral("p.plx"))), ArchiveProblem::None);
    ASSERT_EQ(reader.entries().size(), inputs.size());
    // The limit of 1 << 24 is 16 MiB, above the largest entry of about 3 MiB, so it plays no part
    // here.
    for (int i = 0; i < inputs.size(); ++i)
        ASSERT_EQ(reader.read(inputs[i].archiveName, 1 << 24), std::optional(contents[i]))
            << inputs[i].archiveName.toStdString();
    // unzip gives a second opinion from a program that shares no code with the writer: -t checks
    // every entry against its checksum without unpacking. Where the program is not installed, this
    // part is passed over and the test still succeeds.
    if (!QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty()) {
        QProcess unzip;
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-tqq"), path(QStringLiteral("p.plx"))});
        ASSERT_TRUE(unzip.waitForFinished(60000));
        EXPECT_EQ(unzip.exitCode(), 0) << unzip.readAllStandardOutput().toStdString();
    }
}

TEST_F(ArchiveTest, AFailedWriteLeavesThePreviousFileAndNoLeftovers)
{
    const QString target = write(QStringLiteral("old.plx"), "the previous project");
    const QString good = write(QStringLiteral("a.txt"), "a");
    QString error;
    // The first input is good and the second does not exist, so the failure comes from a list that
    // is only partly usable.
    EXPECT_FALSE(
        project::WriteArchive(target,
                              {{good, QStringLiteral("a.txt")},
                               {path(QStringLiteral("missing.png")), QStringLiteral("#k#m.png")}},
                              &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(testsupport::readFile(target), QByteArray("the previous project"));
    // Hidden files are listed too, so that a temporary file with a leading dot would be noticed.
    // entryList() sorts by name, which fixes the order expected here.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("a.txt"), QStringLiteral("old.plx")}));

    if (geteuid() != 0) { // root writes into read-only folders anyway
        QDir().mkpath(path(QStringLiteral("ro")));
        // The old project is written before the folder is locked, as afterwards no file could be
        // created in it.
        const QString locked = write(QStringLiteral("ro/p.plx"), "old");
        // Without write permission on the folder no new file can be made or renamed in it, even
        // though the old project itself remains writable.
        QFile::setPermissions(path(QStringLiteral("ro")),
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        EXPECT_FALSE(project::WriteArchive(locked, {{good, QStringLiteral("a.txt")}}, &error));
        EXPECT_EQ(testsupport::readFile(locked), QByteArray("old"));
        // Write permission comes back so that the temporary folder can be removed at the end.
        QFile::setPermissions(path(QStringLiteral("ro")), QFileDevice::ReadOwner |
                                                              QFileDevice::WriteOwner |
                                                              QFileDevice::ExeOwner);
    }
}

TEST_F(ArchiveTest, ReplacingKeepsTheOldPermissions)
{
    const QString target = write(QStringLiteral("p.plx"), "old");
    // Group write is the telling bit: a newly created file usually lacks it under the common umask
    // of 022, so it survives only if the old permissions are carried over.
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ReadGroup | QFileDevice::WriteGroup);
    const QString good = write(QStringLiteral("a.txt"), "a");
    // A null error pointer is allowed when the caller does not want the message.
    ASSERT_TRUE(project::WriteArchive(target, {{good, QStringLiteral("a.txt")}}, nullptr));
    EXPECT_TRUE(QFile::permissions(target) & QFileDevice::WriteGroup);
}

TEST(EntryNames, SafeAndUnsafe)
{
    // Two dots are refused only as a complete part of the path, so "..x" and "a..b/c" pass. A
    // trailing slash marks a folder entry and passes too.
    for (const char *name : {"parametros.cfg", "#sopaIma#a.png", "MenuFol/act1/index.htm", "dir/",
                             "..x", "a..b/c", "ñ/ü.png"})
        EXPECT_TRUE(project::IsSafeEntryName(QString::fromUtf8(name))) << name;
    // The refused names cover the empty name, absolute paths, backslashes, drive letters in either
    // case, control characters, and parts that are empty, "." or "..", wherever they stand in the
    // path.
    for (const char *name : {"", "../x", "/etc/x", "a\\..\\b", "a/../b", "a/./b", "a//b", "C:x",
                             "c:/x", "./x", "..", "a\nb", "x/.."})
        EXPECT_FALSE(project::IsSafeEntryName(QString::fromUtf8(name))) << name;
}

TEST(MediaNames, KeysSubKeysAndDamagedNames)
{
    // With two # signs the name is a key and a file name, and the sub-key stays empty; with three,
    // the middle part is the sub-key.
    const auto plain = project::ParseMediaName(QStringLiteral("#sopaIma#a.png"));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->key, QStringLiteral("sopaIma"));
    EXPECT_EQ(plain->subKey, QString());
    EXPECT_EQ(plain->fileName, QStringLiteral("a.png"));
    const auto deeper = project::ParseMediaName(QStringLiteral("#pesFiles#tab1#b.mp3"));
    ASSERT_TRUE(deeper);
    EXPECT_EQ(deeper->key, QStringLiteral("pesFiles"));
    EXPECT_EQ(deeper->subKey, QStringLiteral("tab1"));
    EXPECT_EQ(deeper->fileName, QStringLiteral("b.mp3"));
    // Each part has to be present and be neither "." nor "..". "#k" lacks the second #, "#k#sub#"
    // has no file name, and "a#k#b" does not start with #.
    for (const char *name :
         {"#..#..#plexon.cfg", "#k#..", "##a.png", "#k#", "#k#.", "#.#a", "#k#sub#", "#k", "a#k#b"})
        EXPECT_FALSE(project::ParseMediaName(QString::fromLatin1(name))) << name;
}

TEST_F(ArchiveTest, HostileArchivesAreRefusedBeforeAnythingIsWritten)
{
    // Each row is an archive and the problem that open() must report for it. The first row also
    // holds a harmless entry, which shows that one bad name refuses the whole archive. The last
    // row is about size alone: its name is acceptable, but it gives 300 MiB.
    const struct
    {
        const char *label;
        QList<RawEntry> entries;
        ArchiveProblem problem;
    } cases[] = {
        {"parent",
         {entry("parametros.cfg", "x"), entry("../x", "evil")},
         ArchiveProblem::UnsafeEntry},
        {"absolute", {entry("/etc/x", "evil")}, ArchiveProblem::UnsafeEntry},
        {"backslash", {entry("a\\..\\b", "evil")}, ArchiveProblem::UnsafeEntry},
        {"inner parent", {entry("a/../../b", "evil")}, ArchiveProblem::UnsafeEntry},
        {"link", {RawEntry{"link", "/etc/passwd", true}}, ArchiveProblem::UnsafeEntry},
        {"bomb",
         {RawEntry{"#k#big.bmp", {}, false, qint64(300) * 1024 * 1024}},
         ArchiveProblem::TooLarge},
    };
    for (const auto &c : cases) {
        const QString file = path(QStringLiteral("hostile.plx"));
        ASSERT_TRUE(projecttest::writeRawZip(file, c.entries)) << c.label;
        project::ArchiveReader reader;
        // The refusal has to come from open(), before extraction is even asked for, and leave a
        // message in detail() and an empty list of entries.
        EXPECT_EQ(reader.open(file), c.problem) << c.label;
        EXPECT_FALSE(reader.detail().isEmpty()) << c.label;
        EXPECT_TRUE(reader.entries().isEmpty()) << c.label;
        // Nothing to unpack from a refused archive.
        EXPECT_NE(reader.extractAll(path(QStringLiteral("out"))), ArchiveProblem::None) << c.label;
    }
    // An entry "../x" unpacked into "out" would land here, one level up. The second check shows
    // that not even the target folder was created.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("x"))));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("out"))));
}

// A media name with an empty, "." or ".." part names no media: the entry is
// left out and listed, and the rest of the archive opens and unpacks.
TEST_F(ArchiveTest, DegenerateMediaNamesAreLeftOutAndListed)
{
    const QString file = path(QStringLiteral("odd.plx"));
    // Three of the five entries have a degenerate part: ".", ".." and an empty sub-key. The other
    // two are ordinary.
    ASSERT_TRUE(projecttest::writeRawZip(
        file, {entry("parametros.cfg", "cfg"), entry("#.#dot.png", "dot"),
               entry("#..#..#plexon.cfg", "evil"), entry("#k##a.png", "empty sub-key"),
               entry("#sopaIma#a.png", "png")}));
    project::ArchiveReader reader;
    ASSERT_EQ(reader.open(file), ArchiveProblem::None) << reader.detail().toStdString();
    // Left-out entries are listed under their full names, in archive order.
    EXPECT_EQ(reader.skipped(), (QStringList{QStringLiteral("#.#dot.png"),
                                             QStringLiteral("#..#..#plexon.cfg"),
                                             QStringLiteral("#k##a.png")}));
    QStringList names;
    for (const project::ArchiveEntry &e : reader.entries())
        names << e.name;
    EXPECT_EQ(names, (QStringList{QStringLiteral("parametros.cfg"), QStringLiteral("#sopaIma#a.png")}));
    ASSERT_EQ(reader.extractAll(path(QStringLiteral("out"))), ArchiveProblem::None);
    // Files are sorted by name here and # comes before letters, so the order differs from that of
    // entries() above.
    EXPECT_EQ(QDir(path(QStringLiteral("out"))).entryList(QDir::Files),
              (QStringList{QStringLiteral("#sopaIma#a.png"), QStringLiteral("parametros.cfg")}));
}

TEST_F(ArchiveTest, NotAnArchiveAndTruncatedArchives)
{
    // One reader serves all the attempts, so a failed open() must leave it ready for the next one.
    project::ArchiveReader reader;
    EXPECT_EQ(reader.open(write(QStringLiteral("text.plx"), "PLEXON CONFIGURACION\n")),
              ArchiveProblem::NotArchive);
    EXPECT_EQ(reader.open(path(QStringLiteral("missing.plx"))), ArchiveProblem::NotArchive);
    // A folder is refused in the same way as a missing file or plain text.
    EXPECT_EQ(reader.open(m_dir.path()), ArchiveProblem::NotArchive);

    const QString whole = path(QStringLiteral("whole.plx"));
    ASSERT_TRUE(projecttest::writeRawZip(
        whole, {entry("parametros.cfg", QByteArray(5000, 'x')), entry("b.txt", "b")}));
    const QByteArray bytes = testsupport::readFile(whole);
    // A zip file ends with a record of at least 22 bytes that leads to its directory. Cutting 10
    // bytes damages that record, and cutting half, or all but 30 bytes, removes it altogether.
    for (const qsizetype keep : {bytes.size() - 10, bytes.size() / 2, qsizetype(30)}) {
        const QString cut = write(QStringLiteral("cut.plx"), bytes.left(keep));
        EXPECT_EQ(reader.open(cut), ArchiveProblem::NotArchive) << keep;
    }
}

TEST_F(ArchiveTest, AnEntryThatUnpacksToMoreThanItsDirectorySaysIsRefused)
{
    // Patch the sizes the directory and the local header give for the one
    // entry down to 10 bytes: the data still inflates to 4000.
    const QString file = path(QStringLiteral("lying.plx"));
    ASSERT_TRUE(projecttest::writeRawZip(file, {entry("big.txt", QByteArray(4000, 'z'))}));
    QByteArray bytes = testsupport::readFile(file);
    // This writes the number 10 as four bytes, lowest first, at the given distance from each place
    // where the signature is found. The search goes on one byte after each match.
    const auto patch = [&bytes](const QByteArray &signature, int offset) {
        for (qsizetype at = bytes.indexOf(signature); at >= 0;
             at = bytes.indexOf(signature, at + 1)) {
            bytes[at + offset] = 10;
            bytes[at + offset + 1] = 0;
            bytes[at + offset + 2] = 0;
            bytes[at + offset + 3] = 0;
        }
    };
    // In the zip format the unpacked size stands 22 bytes into a local header and 24 bytes into a
    // directory entry. Both are changed so that the two agree with each other and only the data
    // contradicts them.
    patch(QByteArray("PK\x03\x04", 4), 22);
    patch(QByteArray("PK\x01\x02", 4), 24);
    write(QStringLiteral("lying.plx"), bytes);
    project::ArchiveReader reader;
    // The mismatch may be noticed on opening or only while inflating, and the test accepts either.
    // If the archive opens, extraction must fail and leave no big.txt behind, not even a shortened
    // one.
    const ArchiveProblem opened = reader.open(file);
    if (opened == ArchiveProblem::None) {
        QDir().mkpath(path(QStringLiteral("out")));
        EXPECT_NE(reader.extractAll(path(QStringLiteral("out"))), ArchiveProblem::None);
        EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("out/big.txt"))));
    } else {
        EXPECT_EQ(opened, ArchiveProblem::NotArchive);
    }
}

} // namespace
