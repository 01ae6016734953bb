// Copies of the installation share their files' storage with one pristine copy: what a
// test changes in its copy must still stay out of the next copy and the installation.

#include "support/test_support.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using testsupport::ProgramFolderCopy;
using testsupport::installedProgramFolder;
using testsupport::readFile;
using testsupport::writeFile;

TEST(ProgramFolderCopy, ChangesInACopyStayOutOfTheNextCopyAndTheInstallation)
{
    const QString settings = QStringLiteral("BaseConfig/parametro.idi");
    const QString library = QStringLiteral("Arquivos/statusIcons/sound.png");
    const QByteArray installedSettings = readFile(installedProgramFolder() + settings);
    const QByteArray installedLibrary = readFile(installedProgramFolder() + library);
    ASSERT_FALSE(installedSettings.isEmpty());
    ASSERT_FALSE(installedLibrary.isEmpty());
    for (int round = 0; round < 2; ++round) {
        ProgramFolderCopy copy;
        ASSERT_TRUE(copy.isValid());
        // Each copy starts as installed, whatever the one before did.
        EXPECT_EQ(readFile(copy.file(settings)), installedSettings);
        EXPECT_EQ(readFile(copy.file(library)), installedLibrary);
        EXPECT_TRUE(QFileInfo(copy.file(QStringLiteral("plexon.cfg"))).isFile());
        // Changes made in place at once (within the file system clock's tick), and later.
        ASSERT_TRUE(writeFile(copy.file(settings), "changed"));
        QFile file(copy.file(library));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.write("png") == 3);
        file.close();
        ASSERT_TRUE(QFile::setPermissions(copy.file(QStringLiteral("plexon.cfg")), QFileDevice::ReadOwner));
        ASSERT_TRUE(QFile::remove(copy.file(QStringLiteral("plexon.cfg"))));
        EXPECT_EQ(readFile(copy.file(settings)), "changed");
    }
    EXPECT_EQ(readFile(installedProgramFolder() + settings), installedSettings);
    EXPECT_EQ(readFile(installedProgramFolder() + library), installedLibrary);
    EXPECT_TRUE(QFile::permissions(installedProgramFolder() + QStringLiteral("plexon.cfg")) &
                QFileDevice::WriteOwner);
}

// Two copies alive at once are apart from each other too.
TEST(ProgramFolderCopy, TwoCopiesAliveAtOnceAreApart)
{
    const QString settings = QStringLiteral("BaseConfig/parametro.idi");
    ProgramFolderCopy first;
    ProgramFolderCopy second(ProgramFolderCopy::Contents::Interface);
    ASSERT_TRUE(writeFile(first.file(settings), "first"));
    EXPECT_EQ(readFile(second.file(settings)), readFile(installedProgramFolder() + settings));
    EXPECT_TRUE(QFileInfo(first.file(QStringLiteral("Arquivos"))).isDir());
    EXPECT_FALSE(QFileInfo(second.file(QStringLiteral("Arquivos"))).exists());
}

} // namespace
