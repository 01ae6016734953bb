// Media picking into the working folder, pictures shrunk to a box, the
// progress display, the browser launch and the two small picture routines.

#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "shell/file_dialogs.h"
#include "shell/globals.h"
#include "shell/media.h"
#include "support/doubles.h"
#include "support/test_media.h"
#include "support/test_pictures.h"
#include "support/test_support.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using testsupport::Ask;
using testsupport::readFile;
using testsupport::writeFile;

// Each test gets a program folder copy and a separate folder of source files, both temporary, so
// what one test writes on disk is not seen by the next. The shell keeps its state in globals, and
// SetUp has to put those back, since they outlive the fixture.
class MediaTest : public ::testing::Test
{
protected:
    // ProjectSaved starts at 1 so that a test can tell a pick that marks the project as changed
    // (it becomes 0) from one that leaves it alone. The dialogs' file names are cleared because an
    // earlier test's choice would otherwise still be there.
    void SetUp() override
    {
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs against a
        // program folder that could not be made.
        ASSERT_TRUE(m_program.isValid());
        shell::ProgramFolder = m_program.path();
        QDir().mkpath(m_program.file(QStringLiteral("Temp")));
        shell::ProjectSaved = 1;
        for (const QString &name : shell::MainFileDialogNames())
            shell::MainFileDialog(name).fileName.clear();
    }

    QString source(const QString &relative) const { return m_sources.path() + '/' + relative; }
    // The full path a picked file's copy is expected to have. Picks land in a subfolder of Temp,
    // while scaled pictures land in Temp itself, which is what temp() names.
    QString picked(const QString &name) const
    {
        return m_program.file(QStringLiteral("Temp/tmpFiM/") + name);
    }
    QString temp(const QString &name) const
    {
        return m_program.file(QStringLiteral("Temp/") + name);
    }

    // The format is given apart from the path, so a test can put PNG content under another
    // extension. The function returns void because ASSERT_TRUE needs that, and a failed save ends
    // only this helper: the calling test goes on with the failure recorded.
    static void writePicture(const QString &path, int width, int height, const char *format,
                             QColor colour = QColor(30, 90, 200))
    {
        QDir().mkpath(QFileInfo(path).path());
        QImage picture(width, height, QImage::Format_ARGB32);
        picture.fill(colour);
        ASSERT_TRUE(picture.save(path, format)) << path.toStdString();
    }

    testsupport::ProgramFolderCopy m_program;
    QTemporaryDir m_sources;
};

// The copy's name is made plain and the original name survives as the tool tip. The ó takes two
// bytes in UTF-8 and gives two underscores, the space gives one, so "Canción 1.mp3" becomes
// "Canci__n_1.mp3".
TEST_F(MediaTest, PickedSoundIsCopiedUnderItsSanitisedNameAndTheEditNamesTheCopy)
{
    const QString chosen = source(QStringLiteral("Canción 1.mp3"));
    ASSERT_TRUE(writeFile(chosen, "ID3 song"));
    // The answer is scripted before the pick, under the name of the dialog it is meant for,
    // because the call asks for its file while it runs.
    testsupport::scriptedDialogs().answerFile(chosen, QStringLiteral("AbreMp3"));
    QLineEdit edit;

    EXPECT_TRUE(shell::PickSoundFile(QStringLiteral("mp3"), &edit));

    const QString copy = picked(QStringLiteral("Canci__n_1.mp3"));
    EXPECT_EQ(edit.text(), copy);
    EXPECT_EQ(edit.toolTip(), QStringLiteral("Canción 1.mp3"));
    EXPECT_EQ(readFile(copy), QByteArray("ID3 song"));
    // A successful pick changes the project, so the flag SetUp left at 1 must have dropped to 0.
    EXPECT_EQ(shell::ProjectSaved, 0);
}

// The kind string selects both the dialog and, by way of the function called, sound or video. The
// scripted answer names the expected dialog, so a kind wired to another one does not go unnoticed.
TEST_F(MediaTest, EachKindRunsItsOwnDialog)
{
    const struct
    {
        const char *kind;
        const char *dialog;
        bool video;
    } cases[] = {{"mp3", "AbreMp3", false},
                 {"ogg", "AbreOgg", false},
                 {"mp4", "AbreMp4", true},
                 {"ogv", "AbreOggVideo", true}};
    for (const auto &c : cases) {
        const QString chosen = source(QStringLiteral("clip.") + c.kind);
        ASSERT_TRUE(writeFile(chosen, c.kind));
        testsupport::scriptedDialogs().answerFile(chosen, QString::fromLatin1(c.dialog));
        QLineEdit edit;
        const QString kind = QString::fromLatin1(c.kind);
        EXPECT_TRUE(c.video ? shell::PickVideoFile(kind, &edit) : shell::PickSoundFile(kind, &edit))
            << c.kind;
        EXPECT_EQ(edit.text(), picked(QStringLiteral("clip.") + c.kind));
    }
}

// The name alone does not decide whether a copy is reused. The second audio.mp3 comes from another
// folder with other content and becomes audio-1.mp3, while picking the first file again gives back
// the first copy's path.
TEST_F(MediaTest, TwoDifferentFilesOfOneNameGetTwoCopiesAndOneFileTwiceKeepsOne)
{
    const QString first = source(QStringLiteral("a/audio.mp3"));
    const QString second = source(QStringLiteral("b/audio.mp3"));
    ASSERT_TRUE(writeFile(first, "first song"));
    ASSERT_TRUE(writeFile(second, "second song"));
    testsupport::scriptedDialogs()
        .answerFile(first, QStringLiteral("AbreMp3"))
        .answerFile(second, QStringLiteral("AbreMp3"))
        .answerFile(first, QStringLiteral("AbreMp3"));
    QLineEdit one, two, again;

    ASSERT_TRUE(shell::PickSoundFile(QStringLiteral("mp3"), &one));
    ASSERT_TRUE(shell::PickSoundFile(QStringLiteral("mp3"), &two));
    ASSERT_TRUE(shell::PickSoundFile(QStringLiteral("mp3"), &again));

    EXPECT_EQ(one.text(), picked(QStringLiteral("audio.mp3")));
    EXPECT_EQ(two.text(), picked(QStringLiteral("audio-1.mp3")));
    EXPECT_EQ(again.text(), one.text());
    EXPECT_EQ(readFile(one.text()), QByteArray("first song"));
    EXPECT_EQ(readFile(two.text()), QByteArray("second song"));
    // Three picks leave two files: the repeated one must neither add an audio-2.mp3 nor leave
    // anything else in the folder.
    EXPECT_EQ(QDir(shell::PickedMediaFolder()).entryList(QDir::Files).size(), 2);
    // Both keep their own name as hint.
    EXPECT_EQ(two.toolTip(), QStringLiteral("audio.mp3"));
}

// Two ways of picking nothing: the user cancels, or the kind is not known. Both return false and
// must touch neither the edit's text nor the saved flag.
TEST_F(MediaTest, CancelOrUnknownKindLeavesTheEditAndTheSavedFlag)
{
    testsupport::scriptedDialogs().cancelFile(QStringLiteral("AbreOgg"));
    QLineEdit edit(QStringLiteral("before.ogg"));

    EXPECT_FALSE(shell::PickSoundFile(QStringLiteral("ogg"), &edit));
    EXPECT_EQ(edit.text(), QStringLiteral("before.ogg"));
    EXPECT_EQ(shell::ProjectSaved, 1);

    // The cancelled dialog above has been recorded, so the record is emptied first. After that an
    // empty list means that the unknown kinds opened no dialog at all. "MP3" counts as unknown:
    // kinds are matched with their case.
    testsupport::scriptedDialogs().clearAsked();
    EXPECT_FALSE(shell::PickSoundFile(QStringLiteral("MP3"), &edit));
    EXPECT_FALSE(shell::PickVideoFile(QStringLiteral("webm"), &edit));
    EXPECT_TRUE(testsupport::scriptedDialogs().asked().isEmpty());
    EXPECT_EQ(shell::ProjectSaved, 1);
}

TEST_F(MediaTest, FailedCopyIsReportedAndLeavesTheEdit)
{
    // A file where the picked media folder should be: no copy can be made.
    ASSERT_TRUE(writeFile(shell::PickedMediaFolder(), "in the way"));
    const QString chosen = source(QStringLiteral("song.mp3"));
    ASSERT_TRUE(writeFile(chosen, "song"));
    testsupport::scriptedDialogs().answerFile(chosen, QStringLiteral("AbreMp3"));
    // The edit starts with a text of its own, so a failed pick that cleared it or wrote the
    // intended copy's path would show.
    QLineEdit edit(QStringLiteral("old.mp3"));

    EXPECT_FALSE(shell::PickSoundFile(QStringLiteral("mp3"), &edit));

    EXPECT_EQ(edit.text(), QStringLiteral("old.mp3"));
    // One message and no more, and it ends with the path the user chose rather than that of the
    // copy that could not be made.
    const QStringList errors = testsupport::scriptedDialogs().texts(Ask::Error);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].endsWith(chosen)) << errors[0].toStdString();
}

// Larger than any one read, so a copy made in pieces must join them in order.
TEST_F(MediaTest, CopyReplacingWritesEveryByteKeepsTheTargetsModeAndLeavesNothingBeside)
{
    // The 17 bytes past three mebibytes leave a short last piece for a copy made in blocks of any
    // usual size, so a dropped or padded tail changes the result.
    QByteArray bytes(3 * 1024 * 1024 + 17, '\0');
    for (int k = 0; k < bytes.size(); ++k)
        bytes[k] = char((k * 7919) >> 3);
    const QString from = source(QStringLiteral("big.bin"));
    ASSERT_TRUE(writeFile(from, bytes));
    const QString folder = m_sources.path() + QStringLiteral("/out");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString to = folder + QStringLiteral("/big.bin");

    ASSERT_TRUE(shell::CopyFileReplacing(from, to));
    EXPECT_EQ(readFile(to), bytes);
    // The mode is changed after the first copy and before the second, so the second has to carry
    // over a mode that differs from what a new file would get. The new content is also much
    // shorter, so old bytes left at the end would show.
    ASSERT_TRUE(QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    ASSERT_TRUE(writeFile(from, "short"));
    ASSERT_TRUE(shell::CopyFileReplacing(from, to));
    EXPECT_EQ(readFile(to), QByteArray("short"));
    // Qt also reports the rights of the current user, in the 0x0700 bits, and these depend on who
    // runs the test. The mask leaves them out, so the comparison is with 0x6040: owner reads and
    // writes, group reads.
    EXPECT_EQ(QFileInfo(to).permissions() & 0x7077, // owner, group and others
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    // Source and target are the same file here: the call must succeed without emptying the file it
    // is about to read.
    EXPECT_TRUE(shell::CopyFileReplacing(to, to));
    EXPECT_EQ(readFile(to), QByteArray("short"));

    // Failures leave the target as it was.
    EXPECT_FALSE(shell::CopyFileReplacing(source(QStringLiteral("missing.bin")), to));
    // A folder as the source fails like a missing file. The next call has a good source but a
    // target folder that does not exist, and the copy does not create it.
    EXPECT_FALSE(shell::CopyFileReplacing(m_sources.path(), to));
    EXPECT_FALSE(shell::CopyFileReplacing(from, folder + QStringLiteral("/no/such/folder/x")));
    EXPECT_EQ(readFile(to), QByteArray("short"));
    // Hidden files are listed too, so a temporary file left beside the target by a success or a
    // failure would break the comparison.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"big.bin"});
}

// The width is chosen first and the height follows, rounded down. For 300 x 900 in 400 x 400,
// width 133 gives 399 and fits, while 134 would give 402, so the result is 133 x 399. For 3 x
// 1000, width 1 gives 333 and width 2 already gives 666. At 1 x 100000 no width fits, so the width
// stays 1 and the height is cut to 400.
TEST(FitToBox, TakesTheWidestWidthWhoseRoundedDownHeightFits)
{
    const struct
    {
        QSize picture;
        int maxWidth, maxHeight;
        QSize expected;
    } cases[] = {
        {{1000, 500}, 400, 400, {400, 200}}, {{300, 900}, 400, 400, {133, 399}},
        {{640, 480}, 100, 100, {100, 75}},   {{3, 1000}, 400, 400, {1, 333}},
        {{1, 100000}, 400, 400, {1, 400}}, // never narrower than one pixel
    };
    for (const auto &c : cases)
        EXPECT_EQ(shell::FitToBox(c.picture, c.maxWidth, c.maxHeight), c.expected)
            << c.picture.width() << "x" << c.picture.height();
}

// The call returns a bare file name, not a path, and the picture is found under that name in Temp.
// Reading the format back from both files checks that the shrunk copy was written in the source's
// own format and not just under its extension.
TEST_F(MediaTest, ScaleImageToTempShrinksToTheBoxKeepingTheName)
{
    const struct
    {
        const char *name;
        const char *format;
        QSize picture;
        QSize expected;
    } cases[] = {
        {"foto.png", "PNG", {1000, 500}, {400, 200}},
        {"alta.jpg", "JPG", {300, 900}, {133, 399}},
        {"plano.bmp", "BMP", {800, 800}, {400, 400}},
    };
    for (const auto &c : cases) {
        const QString path = source(QString::fromLatin1(c.name));
        writePicture(path, c.picture.width(), c.picture.height(), c.format);
        const QString name = shell::ScaleImageToTemp(path, 400, 400);
        EXPECT_EQ(name, QString::fromLatin1(c.name));
        EXPECT_EQ(QImageReader(temp(name)).size(), c.expected) << c.name;
        EXPECT_EQ(QImageReader(temp(name)).format(), QImageReader(path).format()) << c.name;
    }
}

// A picture within the box is not decoded and written again, which would change its bytes even
// where the pixels stay the same. One that already lies in Temp is its own copy: source and target
// are one file and must come through unharmed.
TEST_F(MediaTest, APictureThatFitsIsCopiedByteForByteAndLeftAloneWhenAlreadyThere)
{
    const QString path = source(QStringLiteral("small.png"));
    writePicture(path, 200, 100, "PNG");
    EXPECT_EQ(shell::ScaleImageToTemp(path, 400, 400), QStringLiteral("small.png"));
    EXPECT_EQ(readFile(temp(QStringLiteral("small.png"))), readFile(path));

    const QString inPlace = temp(QStringLiteral("here.png"));
    writePicture(inPlace, 50, 50, "PNG");
    const QByteArray before = readFile(inPlace);
    EXPECT_EQ(shell::ScaleImageToTemp(inPlace, 400, 400), QStringLiteral("here.png"));
    EXPECT_EQ(readFile(inPlace), before);

    // An empty path means no picture: it gives an empty name back and does not throw, unlike a
    // file that cannot be read.
    EXPECT_EQ(shell::ScaleImageToTemp(QString(), 400, 400), QString());
}

// JPEG has no transparency, so the see-through pixels need a background before writing. They are
// black with alpha 0, and would come out black if the alpha were simply dropped.
TEST_F(MediaTest, ShrunkJpegIsWhiteWhereThePictureWasTransparent)
{
    const QString path = source(QStringLiteral("clear.png"));
    writePicture(path, 800, 800, "PNG", QColor(0, 0, 0, 0));
    // The same picture under a JPEG name: the copy is written as JPEG.
    const QString jpegName = source(QStringLiteral("clear.jpg"));
    // The content stays PNG, so the reader still finds the transparency, while the .jpg name
    // decides the format of the copy.
    ASSERT_TRUE(QFile::copy(path, jpegName));

    const QString name = shell::ScaleImageToTemp(jpegName, 100, 100);

    ASSERT_EQ(name, QStringLiteral("clear.jpg"));
    QImageReader reader(temp(name));
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    const QImage copy = reader.read();
    // White is 255; the margin down to 240 allows for JPEG's loss.
    EXPECT_GT(qGray(copy.pixel(50, 50)), 240);
}

TEST_F(MediaTest, ShrunkGifBecomesAPngThatSaysSoInItsName)
{
    const QString path = source(QStringLiteral("anim.gif"));
    // Qt writes no GIF either, so the test picture is a PNG under a GIF name;
    // the reader goes by content, the writer by the name.
    writePicture(path, 1000, 500, "PNG");

    const QString name = shell::ScaleImageToTemp(path, 400, 400);

    // The extension is added to the whole old name, so the name agrees with the content and still
    // shows where it came from.
    EXPECT_EQ(name, QStringLiteral("anim.gif.png"));
    QImageReader reader(temp(name));
    EXPECT_EQ(reader.format(), QByteArray("png"));
    EXPECT_EQ(reader.size(), QSize(400, 200));
}

// 6000 x 6000 x 4 is 144,000,000 bytes, while 128 MB is 134,217,728. A reader left at its default
// allocation limit refuses such a picture, so the loading code has to raise the limit itself.
TEST_F(MediaTest, PicturesAboveQtsDefaultBudgetStillLoad)
{
    // 6000 x 6000 at four bytes a pixel is above the 128 MB Qt grants by default.
    const QString path = source(QStringLiteral("huge.png"));
    {
        // The block frees this large picture before the call below decodes the file again, so the
        // two are not in memory together.
        QImage picture(6000, 6000, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        ASSERT_TRUE(picture.save(path, "PNG"));
    }
    EXPECT_EQ(shell::ScaleImageToTemp(path, 400, 300), QStringLiteral("huge.png"));
    // The height is the tighter side here: a square picture in a 400 x 300 box ends at 300 x 300.
    EXPECT_EQ(QImageReader(temp(QStringLiteral("huge.png"))).size(), QSize(300, 300));
}

// The failure comes as an exception, and no half-made or empty file may stay in Temp, where it
// could pass for a finished copy. Recolouring the same file must throw as well.
TEST_F(MediaTest, UnreadablePictureFailsAndWritesNothing)
{
    const QString path = source(QStringLiteral("broken.png"));
    ASSERT_TRUE(writeFile(path, "not a picture"));
    EXPECT_THROW(shell::ScaleImageToTemp(path, 400, 400), formkit::Error);
    EXPECT_FALSE(QFileInfo::exists(temp(QStringLiteral("broken.png"))));
    EXPECT_THROW(shell::RecolourTwoTone(path, 0xFFFFFF, 0), formkit::Error);
}

// A working copy is found again only for the same bytes in the same box: the picture rewritten
// in place (same size, byte count and modification time) or another box gets a copy of its own,
// while a second file with the same bytes and name shares one; what cannot be read leaves none.
TEST_F(MediaTest, AWorkingCopyIsFoundAgainOnlyForTheSameBytesInTheSameBox)
{
    const QString first = source(QStringLiteral("a/foto.png"));
    // The picture is 300 x 200, so a box of 150 shrinks it to 150 x 100 and a box of 400 leaves it
    // whole. That gives one copy of each sort from a single source.
    writePicture(first, 300, 200, "PNG", Qt::red);
    const QString shrunk = shell::WorkingPictureCopy(first, 150, 150);
    EXPECT_EQ(QImage(shrunk).size(), QSize(150, 100));
    // The pixel lies near the middle, away from the edges, and in one plain colour it must come
    // through the shrinking exactly.
    EXPECT_EQ(QImage(shrunk).pixelColor(70, 50), QColor(Qt::red));
    EXPECT_EQ(shell::WorkingPictureCopy(first, 150, 150), shrunk);
    // The larger box asks for another result from the same bytes, so it must not be answered with
    // the shrunk copy made before.
    const QString whole = shell::WorkingPictureCopy(first, 400, 400);
    EXPECT_NE(whole, shrunk);
    EXPECT_EQ(readFile(whole), readFile(first));

    const QString twin = source(QStringLiteral("b/foto.png"));
    // QFile::copy does not create missing folders, so the twin's folder is made first.
    QDir().mkpath(source(QStringLiteral("b")));
    ASSERT_TRUE(QFile::copy(first, twin));
    EXPECT_EQ(shell::WorkingPictureCopy(twin, 150, 150), shrunk);

    ASSERT_TRUE(testsupport::RewritePictureInPlace(first, Qt::blue));
    // Neither name, size nor time tells the new picture from the old one here, so a lookup that
    // trusted those would return the red copy.
    const QString rewritten = shell::WorkingPictureCopy(first, 150, 150);
    EXPECT_NE(rewritten, shrunk);
    EXPECT_EQ(QImage(rewritten).pixelColor(70, 50), QColor(Qt::blue));
    // The earlier copy must still be red: the rewritten picture gets a new file instead of
    // replacing one whose path was already handed out.
    EXPECT_EQ(QImage(shrunk).pixelColor(70, 50), QColor(Qt::red));

    EXPECT_EQ(shell::WorkingPictureCopy(QString(), 150, 150), QString());
    const QString broken = source(QStringLiteral("broken.png"));
    ASSERT_TRUE(writeFile(broken, "not a picture"));
    const QDir fitted(temp(QStringLiteral("fitted")));
    // The listing is taken after the good copies and before the failing calls, so any file those
    // calls add, hidden ones included, shows as a difference.
    const QStringList before = fitted.entryList(QDir::Files | QDir::Hidden);
    EXPECT_THROW(shell::WorkingPictureCopy(broken, 150, 150), formkit::Error);
    EXPECT_THROW(shell::WorkingPictureCopy(source(QStringLiteral("missing.png")), 150, 150),
                 formkit::Error);
    EXPECT_EQ(fitted.entryList(QDir::Files | QDir::Hidden), before);
}

// A picture with detail in every corner, so that a shrunk copy read from the wrong place,
// turned or squeezed, differs from the picture shrunk whole.
QImage detailedPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    // Red grows from left to right and green from top to bottom, so each place has its own colour.
    // Blue jumps between 0 and 200 in tiles of 37 x 23 pixels: at x = 36, y = 0 it is 0, at x = 37
    // it is 200. The sharp edges make a shift or a squeeze visible.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y,
                             qRgb(255 * x / width, 255 * y / height, (x / 37 + y / 23) % 2 * 200));
    return picture;
}

// The mean difference per channel between two pictures of one size.
double meanDifference(const QImage &a, const QImage &b)
{
    // The loops follow the size of the first picture, so the caller must have checked that both
    // sizes agree before calling.
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    // The 3.0 stands for the three channels and also makes the product a double, so the result is
    // on the 0 to 255 scale of one channel.
    return sum / (3.0 * a.width() * a.height());
}

// One call gets the whole batch, with JPEG and PNG, shrunk and copied pictures mixed. The odd
// sizes catch rounding: 1001 x 777 in a box of 100 must give 100 x 77, and 401 x 300 in 400 x 300
// must give 400 x 299, though it is just one pixel too wide.
TEST_F(MediaTest, FitPicturesIntoShrinksEachToItsBoxOrCopiesItByteForByte)
{
    const struct
    {
        const char *name;
        const char *format;
        QSize picture;
        QSize box;
    } cases[] = {
        // JPEGs are decoded at a fraction of their size first: the copy still has the exact size.
        {"photo.jpg", "JPG", {1600, 1200}, {200, 150}},
        {"odd.jpg", "JPG", {1001, 777}, {100, 100}},
        {"camera.jpg", "JPG", {1200, 800}, {400, 300}}, // half its size is 1.5 times the box
        {"tall.jpeg", "JPG", {300, 900}, {400, 400}},
        {"wide.png", "PNG", {1000, 500}, {400, 400}},
        {"small.png", "PNG", {200, 100}, {400, 400}}, // fits: copied
        {"just.jpg", "JPG", {401, 300}, {400, 300}},
        {"fits.jpg", "JPG", {400, 300}, {400, 300}},
    };
    QList<shell::PictureFit> fits;
    for (const auto &c : cases) {
        const QString path = source(QString::fromLatin1(c.name));
        ASSERT_TRUE(detailedPicture(c.picture.width(), c.picture.height()).save(path, c.format));
        fits.append({path, temp(QStringLiteral("out/") + c.name), c.box.width(), c.box.height()});
    }
    // The targets' folder is made here, before the call that writes into it.
    QDir().mkpath(temp(QStringLiteral("out")));

    shell::FitPicturesInto(fits);

    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = source(QString::fromLatin1(c.name));
        const QString copy = temp(QStringLiteral("out/") + c.name);
        const QSize expected = shell::FitToBox(c.picture, c.box.width(), c.box.height());
        // Both sides have to fit. "tall.jpeg" is narrower than its box but 900 high against 400,
        // so it is shrunk, while "fits.jpg" equals its box and is copied.
        if (c.picture.width() <= c.box.width() && c.picture.height() <= c.box.height()) {
            EXPECT_EQ(readFile(copy), readFile(path));
            continue;
        }
        QImageReader reader(copy);
        EXPECT_EQ(reader.format(), QImageReader(path).format());
        const QImage shrunk = reader.read();
        // This check is fatal because the pixel comparison below walks both pictures by the size
        // of one.
        ASSERT_EQ(shrunk.size(), expected);
        // The same picture as the whole decoded one shrunk and written alike, up to what
        // decoding at a fraction of the size changes in so sharp a pattern.
        const QString whole = temp(QStringLiteral("whole.") + QFileInfo(path).suffix());
        // The reference is saved in the same format as the copy, so JPEG's loss falls on both
        // sides and does not count as a difference.
        ASSERT_TRUE(QImage(path)
                        .scaled(expected, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                        .save(whole, QImageReader(path).format()));
        EXPECT_LT(meanDifference(shrunk, QImage(whole)), 5.0);
        // The reference lies in Temp, so it has to go before the check after the loop, which
        // expects no file there.
        QFile::remove(whole);
    }
    // Nothing passes through Temp on the way.
    EXPECT_EQ(QDir(temp(QString())).entryList(QDir::Files), QStringList());
}

// Unlike the JPEG comparison, this one allows no difference at all: the batch must give the same
// pixels as Qt's smooth scaling of the whole picture.
TEST_F(MediaTest, AShrunkPngHasExactlyThePixelsOfThePictureShrunkWhole)
{
    // RGB, and RGBA with every level of transparency; PNG loses nothing on the way.
    QImage clear(900, 600, QImage::Format_ARGB32);
    // The alpha value is (x + 3y) modulo 256, so a single row of 900 pixels already runs through
    // all 256 levels.
    for (int y = 0; y < clear.height(); ++y)
        for (int x = 0; x < clear.width(); ++x)
            clear.setPixel(x, y, qRgba(x % 256, y % 256, (x * y) % 256, (x + 3 * y) % 256));
    const struct
    {
        const char *name;
        QImage picture;
    } cases[] = {{"solid.png", detailedPicture(1000, 700)}, {"clear.png", clear}};
    QList<shell::PictureFit> fits;
    for (const auto &c : cases) {
        ASSERT_TRUE(c.picture.save(source(QString::fromLatin1(c.name)), "PNG"));
        fits.append(
            {source(QString::fromLatin1(c.name)), temp(QString::fromLatin1(c.name)), 400, 300});
    }
    shell::FitPicturesInto(fits);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QImage whole = QImage(source(QString::fromLatin1(c.name)));
        const QImage expected = whole.scaled(shell::FitToBox(whole.size(), 400, 300),
                                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage shrunk(temp(QString::fromLatin1(c.name)));
        // QImage's comparison would also fail on two different in-memory formats, so the copy is
        // converted first. That conversion can hide a lost or added alpha channel, which is why
        // the next line compares the channel on its own.
        EXPECT_EQ(shrunk.convertToFormat(expected.format()), expected);
        EXPECT_EQ(shrunk.hasAlphaChannel(), expected.hasAlphaChannel());
    }
}

// One batch holds two pictures for one target and two unreadable files. The order of the list
// decides both questions: the later picture ends up in the target, and the earlier failure is the
// one reported.
TEST_F(MediaTest, FitPicturesIntoWritesTheLaterOfTwoForOneTargetAndReportsTheFirstFailure)
{
    const QString first = source(QStringLiteral("first.png"));
    const QString second = source(QStringLiteral("second.png"));
    const QString broken = source(QStringLiteral("broken.jpg"));
    const QString alsoBroken = source(QStringLiteral("also.jpg"));
    writePicture(first, 500, 500, "PNG", Qt::red);
    writePicture(second, 50, 50, "PNG", Qt::blue);
    ASSERT_TRUE(writeFile(broken, "not a picture"));
    ASSERT_TRUE(writeFile(alsoBroken, "nor this"));
    const QString target = temp(QStringLiteral("same.png"));
    // A GIF name keeps its name: Qt writes no GIF, so the shrunk copy is PNG inside.
    const QString gif = source(QStringLiteral("anim.gif"));
    writePicture(gif, 1000, 500, "PNG");

    try {
        // The second picture is 50 x 50 and fits its box, so the target must end up with its exact
        // bytes. The first would have been shrunk to 100 x 100. The good entries around the two
        // broken ones show that a failure does not stop the rest.
        shell::FitPicturesInto({{first, target, 100, 100},
                                {broken, temp(QStringLiteral("broken.jpg")), 100, 100},
                                {second, target, 100, 100},
                                {gif, temp(QStringLiteral("anim.gif")), 400, 400},
                                {alsoBroken, temp(QStringLiteral("also.jpg")), 100, 100}});
        // Without this line a call that threw nothing would pass the test. The try block is used
        // because the message has to be read as well.
        ADD_FAILURE() << "unreadable pictures passed";
    } catch (const formkit::Error &error) {
        // The message ends with the path of broken.jpg, which stands before also.jpg in the list.
        EXPECT_TRUE(error.message().endsWith(broken)) << error.message().toStdString();
    }
    // The others were written all the same.
    EXPECT_EQ(readFile(target), readFile(second));
    QImageReader reader(temp(QStringLiteral("anim.gif")));
    EXPECT_EQ(reader.format(), QByteArray("png"));
    EXPECT_EQ(reader.size(), QSize(400, 200));
    // ScaleImageToTemp would have added .png to the name. Here the caller has fixed the target
    // path, so that path is kept and no second file appears.
    EXPECT_FALSE(QFileInfo::exists(temp(QStringLiteral("anim.gif.png"))));
    EXPECT_FALSE(QFileInfo::exists(temp(QStringLiteral("broken.jpg"))));
}

// Width and height go in by reference and have three outcomes: set from a PNG, left as they were
// for another kind of file, or an exception when the file is missing.
TEST(PngSize, ReadsTheHeaderAndIgnoresOtherFiles)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("p.png"));
    const QString jpeg = dir.filePath(QStringLiteral("p.jpg"));
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(png, "PNG"));
    ASSERT_TRUE(picture.save(jpeg, "JPG"));

    quint16 width = 1, height = 2;
    shell::PngSize(png, width, height);
    EXPECT_EQ(width, 300);
    EXPECT_EQ(height, 200);

    // Values that are not the JPEG's real 300 x 200, so finding them unchanged shows that its size
    // was not read.
    width = 7;
    height = 9;
    shell::PngSize(jpeg, width, height);
    EXPECT_EQ(width, 7);
    EXPECT_EQ(height, 9);

    // A cut-off header reads its missing bytes as 0.
    const QString stub = dir.filePath(QStringLiteral("stub.png"));
    // The file holds nothing but the eight signature bytes. It therefore passes as a PNG, and the
    // 7 and 9 left from above must turn into 0.
    ASSERT_TRUE(writeFile(stub, QByteArray("\x89PNG\r\n\x1a\n", 8)));
    shell::PngSize(stub, width, height);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);

    EXPECT_THROW(shell::PngSize(dir.filePath(QStringLiteral("none.png")), width, height),
                 formkit::Error);
}

TEST(RecolourTwoTone, DarkAndLightPixelsTakeTheTwoColoursOthersStay)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tones.png"));
    // ARGB32 keeps the alpha of the fourth pixel, and PNG is lossless, so values right at the
    // limits, such as 79, 80 and 171, reach the function unchanged.
    QImage picture(4, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(10, 79, 30, 255));    // dark
    picture.setPixel(1, 0, qRgba(171, 200, 255, 255)); // light
    picture.setPixel(2, 0, qRgba(80, 10, 10, 255));    // one channel at 80: stays
    picture.setPixel(3, 0, qRgba(0, 0, 0, 0));         // transparent stays transparent
    ASSERT_TRUE(picture.save(path, "PNG"));

    // The colours are numbers with red in the lowest byte and blue in the third, the reverse of
    // QRgb's order. The light colour is passed before the dark one.
    const int light = 0x0000FF; // red
    const int dark = 0xFF0000;  // blue
    const QImage result = shell::RecolourTwoTone(path, light, dark);

    // The first pixel has all its channels below 80 and takes the dark colour, blue. The second
    // has all of them at 171 or more and takes the light one, red. The third stays because its red
    // is exactly 80, which is no longer dark.
    EXPECT_EQ(result.pixel(0, 0), qRgba(0, 0, 255, 255));
    EXPECT_EQ(result.pixel(1, 0), qRgba(255, 0, 0, 255));
    EXPECT_EQ(result.pixel(2, 0), qRgba(80, 10, 10, 255));
    // The fourth pixel's black would count as dark if it were visible, so the test asks that its
    // alpha is still 0.
    EXPECT_EQ(qAlpha(result.pixel(3, 0)), 0);
}

// An editor form with the progress components every editor has.
class ProgressForm : public formkit::Form
{
public:
    // ShowProgress receives just a form and a number, so the bar and the label have to be
    // reachable through the form. They are added here under fixed names, and the bar starts with
    // width 0.
    ProgressForm()
        : formkit::Form(QStringLiteral("ProgressTestW"))
    {
        auto *panel = add<QWidget>(QStringLiteral("PanelProgreso"), formkit::Kind::Panel, this);
        panel->setGeometry(0, 0, 220, 30);
        bar = add<formkit::Shape>(QStringLiteral("Progreso"), formkit::Kind::Shape, panel);
        bar->setGeometry(0, 0, 0, 10);
        label = add<QLabel>(QStringLiteral("labelProgreso"), formkit::Kind::Label, panel);
        label->setGeometry(0, 12, 60, 16);
    }
    formkit::Shape *bar;
    QLabel *label;
};

TEST(ShowProgress, SetsTheBarWidthAndHalfOfItAsPercentage)
{
    ProgressForm form;
    // The number is the bar's width in pixels, full at 200, and the label shows half of it by
    // whole-number division: 72 gives 36%, 5 gives 2% and 1 gives 0%.
    const struct
    {
        int n;
        const char *text;
    } cases[] = {{72, "36%"}, {200, "100%"}, {5, "2%"}, {1, "0%"}, {0, "0%"}};
    for (const auto &c : cases) {
        shell::ShowProgress(form, c.n);
        EXPECT_EQ(form.bar->width(), c.n);
        EXPECT_EQ(form.label->text(), QString::fromLatin1(c.text));
    }
}

TEST(ShowProgress, LetsTheEventLoopRunSoTheScreenFollows)
{
    ProgressForm form;
    bool timerRan = false;
    // A timer of zero milliseconds fires when events are next processed and not before, so the
    // flag can be set only if ShowProgress lets them through. The form is its context, so the
    // timer cannot fire after the form is gone.
    QTimer::singleShot(0, &form, [&timerRan] { timerRan = true; });

    shell::ShowProgress(form, 100);

    EXPECT_TRUE(timerRan);
}

// A part of the editor that counts the times it is painted.
class CountedPaints : public QWidget
{
public:
    using QWidget::QWidget;
    int paints = 0;

protected:
    // Nothing is drawn; the count alone tells whether a repaint reached this widget.
    void paintEvent(QPaintEvent *) override { ++paints; }
};

TEST(ShowProgress, PaintsTheBarAndItsLabelNotTheRestOfTheEditor)
{
    ProgressForm form;
    auto *grid = new CountedPaints(&form);
    // The grid starts at y = 40, below the panel that ends at 30. The two do not overlap, so
    // painting the bar gives no reason to paint the grid.
    grid->setGeometry(0, 40, 200, 200);
    form.resize(240, 260);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Paints still waiting from showing the window are handled here, so they are not counted
    // against ShowProgress.
    QCoreApplication::processEvents();
    const int before = grid->paints;

    for (int n = 2; n <= 200; n += 2)
        shell::ShowProgress(form, n);

    EXPECT_EQ(form.bar->width(), 200);
    // A hundred reports must not add one paint: updating the form as a whole instead of the bar
    // and its label would raise the count.
    EXPECT_EQ(grid->paints, before);
}

// Counts the paints of a label and keeps the text it last painted.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    QString painted;

protected:
    // The filter sees the event before the label does and returns false, so the label still paints
    // itself. The cast holds because the filter is installed on a QLabel and nothing else.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            painted = static_cast<QLabel *>(watched)->text();
        }
        return false;
    }
};

TEST(ShowProgress, PaintsAtMostOnceAFrameAndTheLastValueOnceTheLoopRuns)
{
    ProgressForm form;
    form.resize(240, 40);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QCoreApplication::processEvents();
    PaintCounter counter;
    // Installed after the window's first paints are done, so the count starts from zero at the
    // first report.
    form.label->installEventFilter(&counter);

    // A hundred reports in a row take far less than a hundred frames.
    for (int n = 2; n <= 200; n += 2)
        shell::ShowProgress(form, n);
    // The first report must paint at once, so at least one is required. The upper limit of 10
    // leaves room for a slow machine and is still far below one paint for each of the 100 reports.
    EXPECT_GE(counter.paints, 1);
    EXPECT_LE(counter.paints, 10);
    // The text is always up to date even where painting was held back, so what waits is the
    // drawing and not the value.
    EXPECT_EQ(form.label->text(), QStringLiteral("100%"));

    // What was left unpainted shows when the event loop runs.
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.painted, QStringLiteral("100%"));
    EXPECT_EQ(form.bar->width(), 200);

    // A generation that starts again shows its first value at once, and lets through the
    // events waiting (a page's commands resting while it is written are seen so).
    const int paints = counter.paints;
    bool ran = false;
    QTimer::singleShot(0, [&ran] { ran = true; });
    // The value falls from 200 to 2, which marks a new run. It must be painted within this call
    // even though the last paint may be less than a frame ago.
    shell::ShowProgress(form, 2);
    EXPECT_GT(counter.paints, paints);
    EXPECT_TRUE(ran);
}

// The path holds a space and a #. Parsed as an address, the # would start a fragment and cut the
// path at "sopa", so a local path has to go through QUrl::fromLocalFile.
TEST(OpenInBrowser, AddressesStayAddressesAndPathsBecomeFileUrls)
{
    const struct
    {
        const char *given;
        QUrl expected;
    } cases[] = {
        {"http://localhost:8437/TempPlexon/chat/index.php",
         QUrl(QStringLiteral("http://localhost:8437/TempPlexon/chat/index.php"))},
        {"https://plexon.example/axuda/axuda_gal.htm",
         QUrl(QStringLiteral("https://plexon.example/axuda/axuda_gal.htm"))},
        {"/tmp/Temp Plexon/sopa#1/index.htm",
         QUrl::fromLocalFile(QStringLiteral("/tmp/Temp Plexon/sopa#1/index.htm"))},
    };
    for (const auto &c : cases)
        shell::OpenInBrowser(QString::fromUtf8(c.given));
    const QList<QUrl> opened = testsupport::recordingBrowser().opened();
    // A fatal check, because the loop below reads three entries by index, in the order the calls
    // were made.
    ASSERT_EQ(opened.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(opened[i], cases[i].expected) << cases[i].given;
}

// The puzzle's pieces are JPEG files: a machine without Qt's JPEG plug-in
// must fail here rather than publish puzzles without pieces.
TEST(JpegWriter, IsPresent)
{
    // Both names are asked for because both are in use: files are saved under the format "JPG",
    // while the reader reports "jpeg".
    EXPECT_TRUE(QImageWriter::supportedImageFormats().contains("jpeg"));
    EXPECT_TRUE(QImageWriter::supportedImageFormats().contains("jpg"));
}

TEST_F(MediaTest, SaveImagePieceCutsItsRectangleAsAJpegOfTheWorkingFolder)
{
    // Four quarters of four colours: the piece of the lower right quarter.
    QImage picture(60, 40, QImage::Format_RGB32);
    // The quarters are numbered row by row: red and green above, blue and yellow below. Quarter 3
    // covers x from 30 to 59 and y from 20 to 39, the yellow one that is cut out.
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    for (int quarter = 0; quarter < 4; ++quarter)
        for (int y = 20 * (quarter / 2); y < 20 * (quarter / 2) + 20; ++y)
            for (int x = 30 * (quarter % 2); x < 30 * (quarter % 2) + 30; ++x)
                picture.setPixelColor(x, y, colours[quarter]);
    // The four numbers are left, top, right and bottom, with the last two outside the piece: 30,
    // 20, 60, 40 gives 60 - 30 by 40 - 20, that is 30 x 20.
    EXPECT_EQ(shell::SaveImagePiece(picture, 30, 20, 60, 40, QStringLiteral("piece2_2.jpg")),
              QStringLiteral("piece2_2.jpg"));
    QImageReader reader(temp(QStringLiteral("piece2_2.jpg")));
    EXPECT_EQ(reader.format(), "jpeg");
    const QImage piece = reader.read();
    ASSERT_EQ(piece.size(), QSize(30, 20));
    // JPEG blurs colours near an edge, so the middle pixel is taken. The sum of its distances from
    // pure yellow (255, 255, 0) over the three channels must stay below 30.
    const QColor middle = piece.pixelColor(15, 10);
    EXPECT_LT(std::abs(middle.red() - 255) + std::abs(middle.green() - 255) + middle.blue(), 30);

    // A rectangle with no pixels is refused and writes nothing.
    EXPECT_THROW(shell::SaveImagePiece(picture, 10, 10, 10, 30, QStringLiteral("empty.jpg")),
                 formkit::Error);
    // Left and right were both 10, so the width was 0. The refusal has to come before any file is
    // created.
    EXPECT_FALSE(QFileInfo::exists(temp(QStringLiteral("empty.jpg"))));
}

// A picture of every kind image tools write keeps its colours through every path that fits,
// scales, reads or writes one: none is dithered into black and white, re-quantised or turned
// black where it was see-through.
TEST_F(MediaTest, EveryPicturePathKeepsTheColoursOfEveryKindOfFile)
{
    // The reader goes by the content and not by the extension, so a file whose name and format
    // disagree is still read.
    const auto read = [](const QString &path) {
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        return reader.read();
    };
    for (const auto &[kind, name] : testsupport::PictureKinds()) {
        SCOPED_TRACE(name);
        const bool jpeg = QByteArray(name).endsWith("Jpeg");
        const QString file = QString::fromLatin1(name) + (jpeg ? ".jpg" : ".png");
        const QString path = source(QStringLiteral("in/") + file);
        ASSERT_TRUE(testsupport::WriteTwoColourPicture(kind, path, QSize(120, 80)));
        const QImage original = read(path);
        ASSERT_FALSE(original.isNull());
        QDir().mkpath(source(QStringLiteral("out")));

        struct Result
        {
            const char *path;
            QImage picture;
        };
        // The checks after the loop pick results by index, so the order of these entries matters:
        // 0 is the picture shrunk into Temp and 2 the one fitted as PNG.
        std::vector<Result> results;
        results.push_back({"shrunk into Temp", read(temp(shell::ScaleImageToTemp(path, 50, 50)))});
        results.push_back({"copied into Temp", read(temp(shell::ScaleImageToTemp(path, 500, 500)))});
        // The same source goes to a PNG and a JPEG target, so one of the two always changes
        // format. The third box is larger than the 120 x 80 picture, which makes it a plain copy,
        // and so it keeps the source's extension.
        shell::FitPicturesInto({{path, source(QStringLiteral("out/fit.png")), 45, 45},
                                {path, source(QStringLiteral("out/fit.jpg")), 45, 45},
                                {path, source(QStringLiteral("out/copy.") + QFileInfo(file).suffix()), 300, 300}});
        results.push_back({"fitted as PNG", read(source(QStringLiteral("out/fit.png")))});
        results.push_back({"fitted as JPEG", read(source(QStringLiteral("out/fit.jpg")))});
        results.push_back({"fitted by copy", read(source(QStringLiteral("out/copy.") + QFileInfo(file).suffix()))});
        results.push_back({"working copy shrunk", read(shell::WorkingPictureCopy(path, 50, 50))});
        results.push_back({"working copy by copy", read(shell::WorkingPictureCopy(path, 500, 500))});
        results.push_back({"loaded fitted", shell::LoadFittedPicture(path, 40, 40)});
        results.push_back({"loaded at a size", shell::LoadPictureAt(path, QSize(30, 20))});
        // The picture in the form its file gives it (palette, grey, 16 bits), as a caller holds it.
        results.push_back({"scaled", shell::ScalePicture(original, QSize(33, 22))});
        // Twice the original size: enlarging must keep the colours just as shrinking does.
        results.push_back({"scaled up", shell::ScalePicture(original, QSize(240, 160))});
        ASSERT_TRUE(shell::SavePicture(original, source(QStringLiteral("out/saved.png"))));
        ASSERT_TRUE(shell::SavePicture(original, source(QStringLiteral("out/saved.jpg"))));
        results.push_back({"saved as PNG", read(source(QStringLiteral("out/saved.png")))});
        results.push_back({"saved as JPEG", read(source(QStringLiteral("out/saved.jpg")))});
        for (const Result &result : results)
            EXPECT_EQ(testsupport::TwoColourProblem(original, result.picture), QString()) << result.path;
        // 120 x 80 in a box of 50 gives width 50 and height 33, from 33.3 rounded down.
        EXPECT_EQ(results[0].picture.size(), QSize(50, 33));
        // The colours themselves, not only their kind: the 1-bit palette's left half is red.
        const QRgb left = results[2].picture.pixel(10, 15);
        // The fitted picture is 45 x 30, so its pixel at x = 10 comes from about x = 27 of the
        // original. Both that place and x = 20 lie in the left half, which ends at 60, so they
        // should agree. The margin of 8 allows for JPEG's loss.
        EXPECT_LE(std::abs(qRed(left) - qRed(original.pixel(20, 40))), 8);
        EXPECT_LE(std::abs(qBlue(left) - qBlue(original.pixel(20, 40))), 8);
    }
}

} // namespace
