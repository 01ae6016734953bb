/*
 * Checks which sounds land in a page's media folder, using real files in a temporary directory.
 * The fixture makes the source folders and an empty media folder; a test then writes sounds, puts
 * their paths into the form's fields, runs a copy function and reads the folder back. The evidence
 * is file names, counts and bytes.
 */
#include "fixture.h"
#include "pagekit/media_copy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace pagekit;
using pagekittest::PageKitTest;

namespace {

class MediaCopyTest : public PageKitTest
{
protected:
    void SetUp() override
    {
        PageKitTest::SetUp();
        // Two source folders let two fields name different files that are both called ok.mp3.
        ASSERT_TRUE(QDir().mkpath(m_dir.path() + "/src/a"));
        ASSERT_TRUE(QDir().mkpath(m_dir.path() + "/src/b"));
        ASSERT_TRUE(QDir().mkpath(m_dir.path() + "/media"));
        // The trailing slash is needed because file names are appended directly to this path.
        m_media = m_dir.path() + "/media/";
    }
    QString source(const QString &relative, const QByteArray &bytes)
    {
        const QString path = m_dir.path() + "/src/" + relative;
        EXPECT_TRUE(testsupport::writeFile(path, bytes));
        return path;
    }
    QStringList mediaFiles() const
    {
        QStringList files = QDir(m_media).entryList(QDir::Files);
        files.sort();
        return files;
    }

    QTemporaryDir m_dir;
    QString m_media;
};

} // namespace

TEST_F(MediaCopyTest, CopiesEachSetFieldInOrderAndSkipsMissingFiles)
{
    for (const QString &field : MessageMediaFields({}))
        edit(field);
    m_form->find<QLineEdit>("felicitacionAudioMP3")->setText(source("a/ok.mp3", "first"));
    m_form->find<QLineEdit>("tempoAudioOgg")->setText(source("a/time.ogg", "t"));
    m_form->find<QLineEdit>("erroAudioMP3")->setText(m_dir.path() + "/src/a/gone.mp3");
    // The statement sound shares the success sound's name and comes later.
    m_form->find<QLineEdit>("enunciadoMP3")->setText(source("b/ok.mp3", "later"));
    // A file of the same name already lies in the folder, so reading "t" afterwards proves that
    // the copy replaces it; QFile::copy alone refuses to overwrite.
    testsupport::writeFile(m_media + "time.ogg", "stale");

    CopyMessageMedia(*m_form, m_media);

    // Four set fields leave two files: gone.mp3 was never written, and the two ok.mp3 sources end
    // up under one name.
    EXPECT_EQ(mediaFiles(), QStringList({"ok.mp3", "time.ogg"}));
    EXPECT_EQ(testsupport::readFile(m_media + "ok.mp3"), "later");
    EXPECT_EQ(testsupport::readFile(m_media + "time.ogg"), "t");
}

TEST_F(MediaCopyTest, TypesCopyTheSoundsOfTheMessagesTheirPagesSound)
{
    const QStringList all = MessageMediaFields({});
    for (const QString &field : all)
        edit(field, source("a/" + field + ".snd", field.toUtf8()));

    PageTraits successAndTime;
    successAndTime.messageSounds = {QStringLiteral("Ok"), QStringLiteral("Time")};
    CopyMessageMedia(*m_form, m_media, successAndTime);
    // Two formats each for the two listed messages and for the statement, which comes along
    // although the traits don't list it.
    EXPECT_EQ(mediaFiles().size(), 6);
    EXPECT_FALSE(QFile::exists(m_media + "erroAudioMP3.snd"));
    EXPECT_TRUE(QFile::exists(m_media + "enunciadoOgg.snd"));

    CopyMessageMedia(*m_form, m_media, PageTraits{});
    // The six earlier files are still there, so the default traits must have brought the other
    // four.
    EXPECT_EQ(mediaFiles().size(), 10);

    // Emptied first, or the ten files already copied would hide what the statement copy does.
    QDir(m_media).removeRecursively();
    QDir().mkpath(m_media);
    CopyStatementSound(*m_form, m_media);
    EXPECT_EQ(mediaFiles(), QStringList({"enunciadoMP3.snd", "enunciadoOgg.snd"}));
}

TEST_F(MediaCopyTest, EmptyFieldsAndAMissingFolderCopyNothing)
{
    for (const QString &field : MessageMediaFields({}))
        edit(field);
    CopyMessageMedia(*m_form, m_media);
    EXPECT_TRUE(mediaFiles().isEmpty());

    m_form->find<QLineEdit>("enunciadoOgg")->setText(source("a/s.ogg", "s"));
    // The source exists this time, so only the absent target folder can stop the copy, which must
    // not create it.
    CopyMessageMedia(*m_form, m_dir.path() + "/nowhere/");
    EXPECT_FALSE(QDir(m_dir.path() + "/nowhere").exists());
}
