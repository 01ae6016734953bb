// The pictures that generated pages copy from the installation: present, decodable and fit for
// the places the pages put them.
#include "fixture.h"
#include "pagekit/evaluation_report.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

namespace {

QString InstalledPicture(const QString &relative)
{
    return testsupport::installedProgramFolder() + relative;
}

// Reads a picture, checking it is stored in the format its name promises.
QImage ReadPicture(const QString &path, const QByteArray &format)
{
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), format) << path.toStdString();
    const QImage image = reader.read();
    EXPECT_FALSE(image.isNull()) << path.toStdString() << ": "
                                 << reader.errorString().toStdString();
    return image.convertToFormat(QImage::Format_ARGB32);
}

const QStringList ReportIcons = {"th_bck.gif", "foot_bck.gif", "tr_bck.gif"};
const QStringList StatusIcons = {"accept.png",      "clock_delete.png", "cog.png",
                                 "exclamation.png", "help.png",         "sound.png"};

// Mean grey of the opaque pixels.
double OpaqueGrey(const QImage &image)
{
    double sum = 0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == 255) {
                sum += qGray(pixel);
                ++count;
            }
        }
    }
    return count ? sum / count : 0;
}

QImage AlphaMask(const QImage &image)
{
    return image.convertToFormat(QImage::Format_Alpha8);
}

} // namespace

TEST(InstalledPictures, ReportBackgroundsTileSidewaysBehindReadableText)
{
    for (const QString &name : ReportIcons) {
        SCOPED_TRACE(name.toStdString());
        const QImage image = ReadPicture(InstalledPicture("Arquivos/icons/" + name), "gif");
        ASSERT_FALSE(image.isNull());
        // A table row is about 30 pixels high (small/1.5 text with 5px padding): a shorter
        // gradient would leave a band across the row.
        EXPECT_GE(image.height(), 30);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                // One colour a row, so repeating sideways shows no seam.
                ASSERT_EQ(pixel, image.pixel(0, y)) << "row " << y << " column " << x;
                ASSERT_EQ(qAlpha(pixel), 255);
                // The report's grey #666 text stays readable on it.
                ASSERT_GE(qGray(pixel), 200) << "row " << y;
            }
        }
    }
}

TEST(InstalledPictures, SelfEvaluationButtonsGrowFromTheirCornerAndLightUpOnHover)
{
    const struct
    {
        const char *corner;
        QPoint anchor;
    } corners[] = {{"SE", {0, 0}}, {"SD", {24, 0}}, {"IE", {0, 24}}, {"ID", {24, 24}}};
    for (const auto &c : corners) {
        SCOPED_TRACE(c.corner);
        const QString stem = InstalledPicture(QStringLiteral("Arquivos/icons/bAvalia") + c.corner);
        const QImage plain = ReadPicture(stem + ".png", "png");
        const QImage hovered = ReadPicture(stem + "2.png", "png");
        ASSERT_FALSE(plain.isNull());
        ASSERT_FALSE(hovered.isNull());
        const QPoint opposite(24 - c.anchor.x(), 24 - c.anchor.y());
        for (const QImage &image : {plain, hovered}) {
            // The page fixes the button in a 25 x 25 box at its corner.
            EXPECT_EQ(image.size(), QSize(25, 25));
            EXPECT_EQ(qAlpha(image.pixel(c.anchor)), 255) << "filled at its own corner";
            EXPECT_EQ(qAlpha(image.pixel(opposite)), 0) << "see-through towards the page";
            bool check = false;
            for (int y = 0; y < 25 && !check; ++y)
                for (int x = 0; x < 25 && !check; ++x)
                    check = image.pixel(x, y) == qRgb(255, 255, 255);
            EXPECT_TRUE(check) << "a white check mark";
        }
        // Swapping pictures on hover keeps the outline and brightens the button.
        EXPECT_TRUE(AlphaMask(plain) == AlphaMask(hovered)) << "outlines differ";
        EXPECT_GT(OpaqueGrey(hovered), OpaqueGrey(plain) + 10);
    }
}

TEST(InstalledPictures, StatusIconsAreTheUnchangedSilkIcons)
{
    for (const QString &name : StatusIcons) {
        SCOPED_TRACE(name.toStdString());
        const QString path = InstalledPicture("Arquivos/statusIcons/" + name);
        EXPECT_EQ(ReadPicture(path, "png").size(), QSize(16, 16));
        EXPECT_EQ(testsupport::readFile(path),
                  testsupport::readFile("/usr/share/icons/silk/16x16/" + name));
    }
}

using pagekittest::PageKitTest;

TEST_F(PageKitTest, EvaluationReportFolderReceivesTheInstalledPictures)
{
    QTemporaryDir out;
    const QString folder = out.path() + "/avalia/";
    ASSERT_TRUE(QDir().mkpath(folder));
    pagekit::WriteEvaluationReport(*m_form, folder, out.path() + "/sopa", "sopa01022026100000");

    QStringList expected = ReportIcons + StatusIcons;
    expected.removeAll("sound.png");
    expected.sort();
    EXPECT_EQ(QDir(folder + "images").entryList(QDir::Files, QDir::Name), expected);
    for (const QString &name : expected) {
        const QString from =
            ReportIcons.contains(name) ? "Arquivos/icons/" : "Arquivos/statusIcons/";
        EXPECT_EQ(testsupport::readFile(folder + "images/" + name),
                  testsupport::readFile(m_program.file(from + name)))
            << name.toStdString();
    }
}
