/*
 * Exercises the picture editing dialog without a user: each test writes small pictures into a
 * temporary program folder, loads one with prepare, calls the click handlers directly and then
 * inspects files, spin boxes, labels and globals. Edits go to working files in Temp whose names
 * derive from the picture's file name, and the picture itself changes only when eAceptarClick
 * accepts an edit. The fixture points the shell's globals at the temporary folder and puts the
 * folder and text tables back afterwards. Error messages and modal runs are observed through
 * scriptedDialogs, so nothing waits for input.
 */
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "shell/globals.h"
#include "shell/image_edit_dialog.h"
#include "support/doubles.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace shell;
using testsupport::Ask;
using testsupport::readFile;
using testsupport::scriptedDialogs;
using testsupport::writeFile;

namespace {

// Every pixel has its own colour, so a sample tells where it came from.
QRgb colourAt(int x, int y)
{
    // The blue byte carries the high bits that red and green drop, so colours stay distinct while
    // both coordinates are below 4096. For (300, 257) red is 44, green is 1 and blue is (1 << 4) |
    // 1 = 17.
    return qRgb(x & 0xFF, y & 0xFF, ((x >> 8) << 4) | (y >> 8));
}

// QImage leaves new pixels uninitialised, so the loops set each one. The format matches what
// readImage returns, which matters because QImage's == also compares formats.
QImage pattern(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, colourAt(x, y));
    return image;
}

// A failed read gives a null image and the conversion keeps it null, so a broken file shows up as
// a failed comparison in the caller.
QImage readImage(const QString &path)
{
    return QImageReader(path).read().convertToFormat(QImage::Format_RGB32);
}

// A 1 x 1 GIF, which Qt reads but cannot write.
const QByteArray tinyGif =
    QByteArray::fromBase64("R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==");

class ImageEditDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_program.isValid());
        // The globals are saved before being overwritten, since other tests in the same process
        // may share them.
        m_savedFolder = ProgramFolder;
        m_savedKeys = UiKeys;
        m_savedTexts = UiTexts;
        ProgramFolder = m_program.path();
        // Keys and texts pair up by position, so the two lists must keep the same order and
        // length. "MImaxeFora" is fourth and yields "Outside", the word the refusal test expects
        // before the path.
        UiKeys = QStringList{"SImaV", "MErroImaxe", "MErroGravar", "MImaxeFora", "MImaxeFormato"};
        UiTexts = QStringList{"Edit picture", "Unreadable", "Unwritable", "Outside", "Format"};
        // The folder is joined without a separator, so ProgramFolder has to end in a slash.
        temp = ProgramFolder + "Temp/";
        picked = temp + "tmpFiM/";
        ASSERT_TRUE(QDir().mkpath(picked));
        EditedImagePath.clear();
        EditedImageSize.clear();
        // Starts as saved, so a test can tell an accepted edit, which sets it to 0, from a refused
        // one, which leaves it at 1.
        ProjectSaved = 1;
    }

    // Restores just the folder and the text tables; the other three globals are given fresh values
    // by the next SetUp.
    void TearDown() override
    {
        ProgramFolder = m_savedFolder;
        UiKeys = m_savedKeys;
        UiTexts = m_savedTexts;
    }

    // With a null format Qt chooses the encoder from the file extension. The path is returned even
    // when saving fails, because EXPECT records the failure and goes on.
    QString writePicture(const QString &name, const QImage &image, const char *format = nullptr)
    {
        const QString path = picked + name;
        EXPECT_TRUE(image.save(path, format)) << path.toStdString();
        return path;
    }

    // ASSERT macros cannot be used in a function that returns a value, so a missing component is
    // recorded with EXPECT. Callers use the pointer at once, so name and type must match a
    // component of the dialog.
    template<class T>
    T *component(TEditaImaxeW &dialog, const char *name)
    {
        T *found = dialog.find<T>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QString text(TEditaImaxeW &dialog, const char *label)
    {
        return component<QLabel>(dialog, label)->text();
    }

    testsupport::ProgramFolderCopy m_program;
    QString m_savedFolder;
    QStringList m_savedKeys, m_savedTexts;
    // temp receives the dialog's working files, prefixed tmp_, show_ or size_, and the preview
    // under the plain file name; picked, a folder inside it, holds the pictures being edited.
    QString temp, picked;
};

} // namespace

TEST_F(ImageEditDialogTest, TextsAndImageInfo)
{
    EXPECT_EQ(DimensionText(640, 480), "640 X 480 px");
    // Bytes are divided by 1048576 and rounded to two decimals. The pairs sit on either side of a
    // rounding step: 5242 extra bytes are 0.004999 MB and vanish, while 5243 are 0.0050001 MB and
    // give 3.01.
    const std::pair<qint64, const char *> weights[] = {{1572864, "1.50 MB"},
                                                       {0, "0.00 MB"},
                                                       {1048576 * 3 + 5242, "3.00 MB"},
                                                       {1048576 * 3 + 5243, "3.01 MB"},
                                                       {15729, "0.02 MB"}};
    for (const auto &[bytes, expected] : weights)
        EXPECT_EQ(WeightText(bytes), expected) << bytes;

    const QString path = writePicture("info.png", pattern(37, 21));
    const ImageFileInfo info = ImageInfo(path);
    EXPECT_EQ(info.width, 37);
    EXPECT_EQ(info.height, 21);
    EXPECT_EQ(info.size, QFileInfo(path).size());
    writeFile(picked + "broken.png", "not a picture");
    EXPECT_THROW(ImageInfo(picked + "broken.png"), formkit::Error);
}

TEST_F(ImageEditDialogTest, PrepareSetsUpWorkingCopyPreviewAndBox)
{
    const QString path = writePicture("foto.png", pattern(800, 600));
    TEditaImaxeW dialog;
    // The two texts are deliberately not real measurements, which shows that prepare passes the
    // opener's words on instead of computing its own.
    dialog.prepare(path, "opener dims", "opener weight");
    dialog.FormShow();

    EXPECT_EQ(dialog.windowTitle(), "Edit picture");
    EXPECT_EQ(text(dialog, "N_Ima"), path);
    EXPECT_EQ(text(dialog, "Detalles"), "opener dims");
    EXPECT_EQ(text(dialog, "peso"), "opener weight");
    EXPECT_EQ(EditedImagePath, "opener dims");
    EXPECT_EQ(EditedImageSize, "opener weight");
    // Compares bytes, not pixels: the working copy must be a plain copy, not a re-encoded picture.
    EXPECT_EQ(readFile(temp + "tmp_foto.png"), readFile(path));
    // The preview fits the 400 x 400 box and is the opener's preview file.
    EXPECT_EQ(component<formkit::ImageView>(dialog, "Image1")->image().size(), QSize(400, 300));
    EXPECT_EQ(QImageReader(temp + "foto.png").size(), QSize(400, 300));
    auto *width = component<QSpinBox>(dialog, "ancho01");
    auto *height = component<QSpinBox>(dialog, "alto01");
    // The maxima equal the picture's own size, so the boxes can ask for a smaller picture but not
    // a larger one.
    EXPECT_EQ(width->maximum(), 800);
    EXPECT_EQ(width->value(), 800);
    EXPECT_EQ(height->maximum(), 600);
    EXPECT_EQ(height->value(), 600);

    // A picture wider than the design limit of 5000 is taken whole.
    const QString wide = writePicture("wide.png", QImage(6000, 10, QImage::Format_RGB32));
    TEditaImaxeW second;
    // QSpinBox clamps a value to its current maximum, so the maximum has to be raised before the
    // value is set; in the other order this box would show the old limit.
    second.prepare(wide, "", "");
    EXPECT_EQ(component<QSpinBox>(second, "ancho01")->value(), 6000);
}

TEST_F(ImageEditDialogTest, FlipsMirrorTheWorkingPicture)
{
    // The width exceeds 256 so that the blue byte takes part. After the first flip, column 17
    // holds source column 300 - 1 - 17 = 282, whose red byte alone (26) could be mistaken for
    // column 26.
    const int w = 300, h = 200;
    const QString path = writePicture("flip.png", pattern(w, h));
    const QByteArray original = readFile(path);
    TEditaImaxeW dialog;
    dialog.prepare(path, "300 X 200 px", "x");
    dialog.FormShow();
    EXPECT_FALSE(dialog.changed());

    dialog.Label1Click();
    QImage edited = readImage(temp + "tmp_flip.png");
    for (const QPoint p : {QPoint(0, 0), QPoint(17, 3), QPoint(w - 1, h - 1)})
        EXPECT_EQ(edited.pixel(p), colourAt(w - 1 - p.x(), p.y())) << p.x() << "," << p.y();
    EXPECT_TRUE(dialog.changed());
    // A picture that fits the box is previewed at full size.
    EXPECT_EQ(component<formkit::ImageView>(dialog, "Image1")->image().size(), QSize(w, h));
    EXPECT_TRUE(QFile::exists(temp + "show_flip.png"));

    // Works on the result of the first flip, so the two add up to a half turn, and the expected
    // colours mirror both coordinates.
    dialog.Label2Click();
    edited = readImage(temp + "tmp_flip.png");
    for (const QPoint p : {QPoint(0, 0), QPoint(17, 3), QPoint(w - 1, h - 1)})
        EXPECT_EQ(edited.pixel(p), colourAt(w - 1 - p.x(), h - 1 - p.y()));
    // Flips change neither the size nor the author's file before acceptance.
    EXPECT_EQ(text(dialog, "Detalles"), "300 X 200 px");
    EXPECT_EQ(readFile(path), original);
}

TEST_F(ImageEditDialogTest, RotationTurnsClockwiseAndUpdatesTheBox)
{
    const int w = 640, h = 480;
    const QString path = writePicture("turn.png", pattern(w, h));
    TEditaImaxeW dialog;
    dialog.prepare(path, "640 X 480 px", "x");
    dialog.FormShow();

    // As an example, source pixel (300, 257) must land in column 480 - 1 - 257 = 222, row 300.
    dialog.Label3Click();
    const QImage turned = readImage(temp + "tmp_turn.png");
    ASSERT_EQ(turned.size(), QSize(h, w));
    // The pixel at column x, row y goes to column height - 1 - y, row x.
    for (const QPoint p : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(300, 257)})
        EXPECT_EQ(turned.pixel(h - 1 - p.y(), p.x()), colourAt(p.x(), p.y()));
    EXPECT_EQ(text(dialog, "Detalles"), "480 X 640 px");
    // The weight is that of the rewritten working file, no longer the "x" the opener supplied.
    EXPECT_EQ(text(dialog, "peso"), WeightText(QFileInfo(temp + "tmp_turn.png").size()));
    auto *width = component<QSpinBox>(dialog, "ancho01");
    auto *height = component<QSpinBox>(dialog, "alto01");
    EXPECT_EQ(std::pair(width->maximum(), width->value()), std::pair(480, 480));
    EXPECT_EQ(std::pair(height->maximum(), height->value()), std::pair(640, 640));
    // The turned picture is 480 x 640; its height sets the scale, 400 / 640 = 0.625, and so the
    // preview is 300 wide.
    EXPECT_EQ(component<formkit::ImageView>(dialog, "Image1")->image().size(), QSize(300, 400));

    // Three more turns complete the circle. PNG is lossless, so the result must equal the source
    // pixel for pixel.
    for (int i = 0; i < 3; ++i)
        dialog.Label3Click();
    EXPECT_EQ(readImage(temp + "tmp_turn.png"), pattern(w, h));
    EXPECT_EQ(text(dialog, "Detalles"), "640 X 480 px");
}

TEST_F(ImageEditDialogTest, SizeQueryAndAcceptedShrinkKeepTheProportions)
{
    const QString path = writePicture("big.png", pattern(800, 600));
    TEditaImaxeW dialog;
    dialog.prepare(path, "800 X 600 px", "old");
    dialog.FormShow();

    // Both at their maxima: the query does nothing.
    dialog.Label4Click();
    EXPECT_FALSE(QFile::exists(temp + "size_big.png"));

    // Half the width, the height left at its maximum: the smaller ratio wins.
    component<QSpinBox>(dialog, "ancho01")->setValue(400);
    // The ratios are 400 / 800 = 0.5 and 600 / 600 = 1, and using 0.5 for both sides gives 400 x
    // 300.
    dialog.Label4Click();
    EXPECT_EQ(text(dialog, "Detalles"), "400 X 300 px");
    EXPECT_EQ(text(dialog, "peso"), WeightText(QFileInfo(temp + "size_big.png").size()));
    // The query writes its result to a separate size_ file: the working copy keeps its full size,
    // and the globals stay as they were until acceptance.
    EXPECT_EQ(QImageReader(temp + "tmp_big.png").size(), QSize(800, 600));
    EXPECT_EQ(EditedImagePath, "800 X 600 px");

    dialog.eAceptarClick();
    EXPECT_EQ(QImageReader(path).size(), QSize(400, 300));
    EXPECT_EQ(EditedImagePath, "400 X 300 px");
    // Compared with the accepted file on disk, so the weight must describe the picture as finally
    // written.
    EXPECT_EQ(EditedImageSize, WeightText(QFileInfo(path).size()));
    for (const char *prefix : {"tmp_", "show_", "size_"})
        EXPECT_FALSE(QFile::exists(temp + prefix + "big.png")) << prefix;
}

TEST_F(ImageEditDialogTest, AcceptWithoutChangeLeavesEverything)
{
    const QString path = writePicture("same.png", pattern(50, 40));
    const QByteArray original = readFile(path);
    TEditaImaxeW dialog;
    dialog.prepare(path, "opener dims", "opener weight");
    dialog.FormShow();
    dialog.eAceptarClick();
    EXPECT_EQ(readFile(path), original);
    EXPECT_EQ(EditedImagePath, "opener dims");
    EXPECT_EQ(EditedImageSize, "opener weight");
    EXPECT_TRUE(QFile::exists(temp + "tmp_same.png")); // left for the next edit
}

TEST_F(ImageEditDialogTest, MirroringTwiceCountsAsAChange)
{
    const QString path = writePicture("twice.png", pattern(50, 40));
    // Makes sure prepare also works when the opener has left no preview in Temp.
    QFile::remove(temp + "twice.png");
    TEditaImaxeW dialog;
    dialog.prepare(path, "opener dims", "opener weight");
    dialog.FormShow();
    dialog.Label1Click();
    dialog.Label1Click();
    // Two mirrorings restore the pixels, yet acceptance still writes the picture and replaces both
    // texts: a change is counted by the operation, not by comparing pictures.
    dialog.eAceptarClick();
    EXPECT_EQ(readImage(path), pattern(50, 40));
    EXPECT_EQ(EditedImagePath, "50 X 40 px");
    EXPECT_EQ(EditedImageSize, WeightText(QFileInfo(path).size()));
    EXPECT_FALSE(QFile::exists(temp + "tmp_twice.png"));
}

TEST_F(ImageEditDialogTest, CancelLeavesThePictureAndRemovesWorkingFiles)
{
    const QString path = writePicture("keep.png", pattern(500, 300));
    const QByteArray original = readFile(path);
    TEditaImaxeW dialog;
    dialog.prepare(path, "opener dims", "opener weight");
    dialog.FormShow();
    dialog.Label1Click();
    dialog.Label3Click();
    component<QSpinBox>(dialog, "alto01")->setValue(100);
    dialog.Label4Click();
    // Establishes that the size_ file existed, so that its absence below proves cancelling removed
    // it.
    ASSERT_TRUE(QFile::exists(temp + "size_keep.png"));

    dialog.closeRequested(); // Escape does what the cancel button does
    EXPECT_EQ(readFile(path), original);
    EXPECT_EQ(EditedImagePath, "opener dims");
    EXPECT_EQ(EditedImageSize, "opener weight");
    for (const char *prefix : {"tmp_", "show_", "size_"})
        EXPECT_FALSE(QFile::exists(temp + prefix + "keep.png")) << prefix;
    EXPECT_TRUE(QFile::exists(temp + "keep.png")); // the opener's preview stays
}

TEST_F(ImageEditDialogTest, EditedPicturesKeepTheirFormat)
{
    const std::pair<const char *, QByteArray> formats[] = {
        {"photo.jpg", "jpeg"}, {"PHOTO.JPEG", "jpeg"}, {"plan.bmp", "bmp"}, {"icon.png", "png"}};
    for (const auto &[name, format] : formats) {
        const QString path = writePicture(name, pattern(120, 80), format.constData());
        TEditaImaxeW dialog;
        dialog.prepare(path, "", "");
        // Some edit is needed, because accepting an unchanged picture would not write it and the
        // format check would prove nothing.
        dialog.Label3Click();
        dialog.eAceptarClick();
        QImageReader reader(path);
        // Makes the reader judge by the bytes instead of the extension, so PNG data saved under a
        // .jpg name would be caught.
        reader.setDecideFormatFromContent(true);
        EXPECT_EQ(reader.size(), QSize(80, 120)) << name;
        EXPECT_EQ(reader.format(), format) << name;
    }
}

TEST_F(ImageEditDialogTest, CameraOrientationIsKeptUpright)
{
    // A JPEG whose orientation tag turns it: the dialog edits what the author
    // sees, so the box and a later rotation follow the upright picture.
    QImageWriter writer(picked + "phone.jpg", "jpeg");
    // The pixels are stored as 160 x 90 with a tag asking for a quarter turn, so a viewer that
    // honours it shows 90 x 160.
    writer.setTransformation(QImageIOHandler::TransformationRotate90);
    ASSERT_TRUE(writer.write(pattern(160, 90)));
    QImageReader shown(picked + "phone.jpg");
    shown.setAutoTransform(true);
    // Confirms that the tag really was written; without it the checks below would not test
    // orientation.
    ASSERT_EQ(shown.read().size(), QSize(90, 160));

    TEditaImaxeW dialog;
    dialog.prepare(picked + "phone.jpg", "", "");
    EXPECT_EQ(component<QSpinBox>(dialog, "ancho01")->maximum(), 90);
    EXPECT_EQ(component<formkit::ImageView>(dialog, "Image1")->image().size(), QSize(90, 160));
    dialog.Label3Click();
    dialog.eAceptarClick();
    // One more quarter turn of the upright 90 x 160 picture gives 160 x 90.
    EXPECT_EQ(ImageInfo(picked + "phone.jpg").width, 160);
    EXPECT_EQ(ImageInfo(picked + "phone.jpg").height, 90);
}

TEST_F(ImageEditDialogTest, PicturesTheDialogMustNotTouchAreRefused)
{
    QTemporaryDir outside;
    const QString foreign = outside.path() + "/mine.png";
    ASSERT_TRUE(pattern(30, 20).save(foreign));
    // The link lies in the permitted folder but leads out of it, so the refusal has to follow the
    // link; the message still names the link's own path.
    ASSERT_TRUE(QFile::link(foreign, picked + "link.png"));
    ASSERT_TRUE(writeFile(picked + "anim.gif", tinyGif));
    // Shows that Qt can read the GIF, so its refusal comes from the format and not from an
    // unreadable file.
    ASSERT_FALSE(QImageReader(picked + "anim.gif").read().isNull());
    ASSERT_TRUE(writeFile(picked + "broken.png", "this is no picture"));

    const std::pair<QString, QString> refused[] = {
        {foreign, "Outside: " + foreign},
        {picked + "link.png", "Outside: " + picked + "link.png"},
        {picked + "anim.gif", "Format: " + picked + "anim.gif"},
        {picked + "broken.png", "Unreadable: " + picked + "broken.png"},
        {picked + "missing.png", "Unreadable: " + picked + "missing.png"},
    };
    for (const auto &[path, message] : refused) {
        const QByteArray before = readFile(path);
        QString dims = "opener dims", weight = "opener weight";
        RunImageEditDialog(path, dims, weight);
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error), QStringList{message});
        EXPECT_EQ(dims, "opener dims");
        EXPECT_EQ(weight, "opener weight");
        EXPECT_EQ(readFile(path), before);
        EXPECT_EQ(ProjectSaved, 1);
        // Empties the record so that the next case again expects exactly one message.
        scriptedDialogs().clearAsked();
    }

    // An opener that fills N_Ima itself cannot make the dialog write outside.
    const QString path = writePicture("inside.png", pattern(30, 20));
    TEditaImaxeW dialog;
    dialog.prepare(path, "", "");
    dialog.find<QLabel>("N_Ima")->setText(foreign);
    // The working file for the foreign name is put in place by hand, so the flip succeeds and the
    // refusal comes from eAceptarClick.
    ASSERT_TRUE(pattern(30, 20).save(temp + "tmp_mine.png"));
    dialog.Label1Click();
    EXPECT_THROW(dialog.eAceptarClick(), formkit::Error);
    EXPECT_EQ(readImage(foreign), pattern(30, 20));
}

TEST_F(ImageEditDialogTest, AWorkingPictureThatBreaksIsReportedThroughTheControls)
{
    const QString path = writePicture("later.png", pattern(40, 30));
    TEditaImaxeW dialog;
    dialog.prepare(path, "", "");
    // Spoiled after prepare has accepted the picture, so the failure first arises inside a click.
    ASSERT_TRUE(writeFile(temp + "tmp_later.png", "garbage"));

    // A click on the mirror symbol, as the author makes it.
    QLabel *mirror = dialog.find<QLabel>("Label1");
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5),
                        mirror->mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    // sendEvent delivers at once, so the message can be checked on the next line. Through the
    // control the error becomes a message, whereas a handler called directly, as in the test
    // above, throws.
    QCoreApplication::sendEvent(mirror, &release);
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error),
              QStringList{"Unreadable: " + temp + "tmp_later.png"});
    EXPECT_EQ(readImage(path), pattern(40, 30));
}

TEST_F(ImageEditDialogTest, OpenerRoutineRunsTheDialogAndTakesItsTexts)
{
    const QString path = writePicture("run.png", pattern(64, 32));
    // The lambda stands in for the user while the dialog is modal: it edits, accepts and hands
    // back the window's result. Both return paths must yield int, hence the cast of Rejected.
    scriptedDialogs().answerModal([](QDialog &window) {
        auto *dialog = window.findChild<TEditaImaxeW *>();
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return int(QDialog::Rejected);
        EXPECT_EQ(window.windowTitle(), "Edit picture");
        dialog->Label3Click();
        dialog->eAceptarClick();
        return window.result();
    });
    QString dims = "64 X 32 px", weight = "old";
    RunImageEditDialog(path, dims, weight);
    EXPECT_EQ(scriptedDialogs().texts(Ask::Modal), QStringList{"EditaImaxeW"});
    EXPECT_EQ(dims, "32 X 64 px");
    EXPECT_EQ(weight, WeightText(QFileInfo(path).size()));
    // An accepted edit marks the project as unsaved.
    EXPECT_EQ(ProjectSaved, 0);

    // An empty path opens nothing.
    QString untouched = "same";
    RunImageEditDialog(QString(), untouched, untouched);
    EXPECT_EQ(untouched, "same");
}

TEST_F(ImageEditDialogTest, SameNameFromAnotherFolderReplacesTheLeftovers)
{
    const QString first = writePicture("pic.png", pattern(60, 40));
    ASSERT_TRUE(QDir().mkpath(picked + "other"));
    const QString second = picked + "other/pic.png";
    ASSERT_TRUE(pattern(20, 10).save(second));
    {
        TEditaImaxeW dialog;
        dialog.prepare(first, "", "");
        dialog.eAceptarClick(); // no change: the working copy stays behind
    }
    TEditaImaxeW dialog;
    // Both pictures are called pic.png and so share tmp_pic.png. If the 60 x 40 leftover were
    // reused here, the turned result would be 40 x 60 instead of 10 x 20.
    dialog.prepare(second, "", "");
    dialog.Label3Click();
    dialog.eAceptarClick();
    EXPECT_EQ(QImageReader(second).size(), QSize(10, 20));
    EXPECT_EQ(readImage(first), pattern(60, 40));
}
