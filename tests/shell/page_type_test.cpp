#include "formkit/guard.h"
#include "shell/page_type.h"
#include "shell/product.h"
#include "support/test_support.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace shell;

namespace {

class PageTypeTest : public ::testing::Test
{
protected:
    QString page(const QByteArray &bytes)
    {
        // The counter gives each call its own file, so one test can write many pages.
        const QString path = m_dir.filePath(QString("p%1.html").arg(m_count++));
        EXPECT_TRUE(testsupport::writeFile(path, bytes));
        return path;
    }
    QString detect(const QByteArray &bytes) { return DetectPageType(page(bytes)); }

    QTemporaryDir m_dir;
    int m_count = 0;
};

const QByteArray creator = CreatorCommentLine.toUtf8();

QByteArray ownPage(const QByteArray &marker, const QByteArray &lineEnd = "\n")
{
    return "<!DOCTYPE html>" + lineEnd + creator + lineEnd + marker + lineEnd + "<html>" + lineEnd;
}

} // namespace

TEST_F(PageTypeTest, RecognisesMarkersOnLineThree)
{
    const std::pair<QByteArray, QString> cases[] = {
        {"<!--PlexonAlbum-->", "ALBUM"},
        {"<!--PlexonPoster-->", "POSTER"},
        {"<!--PlexonFormularios-->", "FORMULARIO"},
        {"<!--PlexonTimeLine-->", "TIMELINE"},
        {"<!--PlexonTimeLine2-->", "TIMELINE2"},
        {"<!--PlexonCW-->", "ENCRUCILLADOS"},
        {"<!--PlexonnumGra-->", "NUMGRA"},
        {"<!--PlexonMW20-->", "MWEB2"},
        {"<!--PlexonPoster--> ", "???"},
        {" <!--PlexonPoster-->", "???"},
        {"<!--plexonposter-->", "???"},
        {"<!--PlexonNumGra-->", "???"},
        {"<!--PlexonPaquete-->", "???"},
        {"<!--PlexonEWMenu-->", "???"},
    };
    for (const auto &[marker, expected] : cases) {
        EXPECT_EQ(detect(ownPage(marker)), expected) << marker.toStdString();
        EXPECT_EQ(detect(ownPage(marker, "\r\n")), expected) << marker.toStdString();
        EXPECT_EQ(detect(ownPage(marker, "\r")), expected) << marker.toStdString();
    }
}

TEST_F(PageTypeTest, OnlyLinesTwoAndThreeMatter)
{
    // The literal is split because the "a" of "anything" would otherwise be read as part of the
    // last hex escape.
    EXPECT_EQ(detect("\xEF\xBB\xBF"
                     "anything\n" +
                     creator + "\n<!--PlexonSopa-->"),
              "SOPA");
    EXPECT_EQ(detect(creator + "\n<!--PlexonSopa-->\n<html>\n"), "???"); // one line missing
    QByteArray altered = creator;
    // Changes one character before the closing "-->", so the line keeps its length and is still a
    // comment.
    altered[altered.size() - 5] = 'X';
    EXPECT_EQ(detect("<!DOCTYPE html>\n" + altered + "\n<!--PlexonSopa-->\n"), "???");
    // An empty line counts, so the marker here falls on line four.
    EXPECT_EQ(detect("<!DOCTYPE html>\n" + creator + "\n\n<!--PlexonSopa-->\n"), "???");
    EXPECT_EQ(detect(""), "???");
    EXPECT_EQ(detect("<!DOCTYPE html>\n" + creator + "\n"), "???");
    // The explicit length keeps the two trailing zero bytes, at which a plain literal would end.
    EXPECT_EQ(detect(QByteArray("\x89PNG\r\n\x1a\n\0\0", 10)), "???");
}

TEST_F(PageTypeTest, MissingFileIsAnError)
{
    EXPECT_THROW(DetectPageType(m_dir.filePath("missing.html")), formkit::Error);
}

TEST(Product, SignatureNamesTheProductAndTheMakersHost)
{
    EXPECT_TRUE(CreatorCommentLine.startsWith("<!--") && CreatorCommentLine.endsWith("-->"));
    for (const QString &text : {CreatorCommentLine, CreditLine}) {
        EXPECT_TRUE(text.contains("Plexon"));
        EXPECT_TRUE(text.contains(MakerHost));
        // A line break within the signature would push the marker off line three.
        EXPECT_FALSE(text.contains('\n'));
    }
    EXPECT_NE(CreatorCommentLine, CreditLine);
}
