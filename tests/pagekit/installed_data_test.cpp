// The data that generated server pages copy from the installation: jQuery UI themes the pages can
// link and the desktop program can read colours from, the default avatars, the users site's
// licence and the button font.
#include "shell/colors.h"
#include "shell/globals.h"
#include "support/test_support.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>
#include <QImageReader>
#include <QPainterPath>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

QString Installed(const QString &relative)
{
    return testsupport::installedProgramFolder() + relative;
}

QString ReadText(const QString &path)
{
    return QString::fromUtf8(testsupport::readFile(path));
}

// A stylesheet with its comments and all white space removed, to compare rules regardless of
// how they are laid out.
QString Squeezed(QString css)
{
    static const QRegularExpression comment(QStringLiteral("/\\*.*?\\*/"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return css.remove(comment).remove(space);
}

class InstalledThemes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_saved = shell::ProgramFolder;
        shell::ProgramFolder = testsupport::installedProgramFolder();
        m_themes = QDir(Installed(QStringLiteral("Arquivos/ui-themes")))
                       .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }
    void TearDown() override { shell::ProgramFolder = m_saved; }

    QString m_saved;
    QStringList m_themes;
};

TEST_F(InstalledThemes, EachThemeIsCompleteForThePagesThatLinkIt)
{
    // The theme lists of the editors offer these; the web-space templates name some of them.
    for (const char *expected : {"base", "smoothness", "ui-lightness", "redmond", "start"})
        EXPECT_TRUE(m_themes.contains(QLatin1String(expected))) << expected;

    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9.-]+$"));
    static const QRegularExpression import(QStringLiteral("@import\\s+\"([^\"]+)\"\\s*;"));
    // Pictures in files; those written into the stylesheet as data: addresses need nothing.
    static const QRegularExpression picture(QStringLiteral("url\\(\"?(?!data:)([^\")]+)\"?\\)"));
    for (const QString &theme : m_themes) {
        SCOPED_TRACE(theme.toStdString());
        // Pages put the name into a link unescaped.
        EXPECT_TRUE(plainName.match(theme).hasMatch());
        const QString folder = Installed(QStringLiteral("Arquivos/ui-themes/") + theme + '/');

        // ui.all.css is what the pages link: it must lead to the theme's whole stylesheet.
        const QRegularExpressionMatch imported = import.match(ReadText(folder + "ui.all.css"));
        ASSERT_TRUE(imported.hasMatch());
        const QString sheet = ReadText(folder + imported.captured(1));
        EXPECT_TRUE(sheet.contains(QLatin1String(".ui-widget-content")));
        EXPECT_TRUE(sheet.contains(QLatin1String(".ui-state-default")));

        // Every picture the stylesheet draws with was copied beside it.
        QSet<QString> pictures;
        for (const QRegularExpressionMatch &use : picture.globalMatch(sheet))
            pictures.insert(use.captured(1));
        EXPECT_FALSE(pictures.isEmpty());
        for (const QString &relative : pictures)
            EXPECT_FALSE(QImage(folder + relative).isNull()) << relative.toStdString();
    }
}

TEST_F(InstalledThemes, EachThemeGivesTheDesktopItsDefaultStateColours)
{
    static const QRegularExpression htmlColour(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    ASSERT_FALSE(m_themes.isEmpty());
    for (const QString &theme : m_themes) {
        SCOPED_TRACE(theme.toStdString());
        for (int n = 1; n <= 3; ++n)
            EXPECT_TRUE(htmlColour.match(shell::ThemeDefaultColor(theme, n)).hasMatch()) << n;

        // Joining the rule onto one line must not change or drop any rule of the theme.
        const QString folder = Installed(QStringLiteral("Arquivos/ui-themes/") + theme + '/');
        EXPECT_EQ(Squeezed(ReadText(folder + "jquery-ui.theme.css")),
                  Squeezed(ReadText(folder + "theme.css")));
    }
    // Border, background and text of the default state, in that order, as jQuery UI's base
    // theme declares them.
    EXPECT_EQ(shell::ThemeDefaultColor(QStringLiteral("base"), 1), QStringLiteral("#c5c5c5"));
    EXPECT_EQ(shell::ThemeDefaultColor(QStringLiteral("base"), 2), QStringLiteral("#f6f6f6"));
    EXPECT_EQ(shell::ThemeDefaultColor(QStringLiteral("base"), 3), QStringLiteral("#454545"));
}

TEST(InstalledAvatars, DefaultPersonAndGroupAreDistinct40PixelPictures)
{
    QImage pictures[2];
    const char *names[2] = {"Imaxes/avatar.png", "Imaxes/gavatar.png"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(names[i]);
        QImageReader reader(Installed(QString::fromLatin1(names[i])));
        EXPECT_EQ(reader.format(), QByteArray("png"));
        pictures[i] = reader.read().convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(pictures[i].isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(pictures[i].size(), QSize(40, 40));
        // A figure on a background, not an empty square.
        QSet<QRgb> colours;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                colours.insert(pictures[i].pixel(x, y));
        EXPECT_GT(colours.size(), 2);
        EXPECT_EQ(qAlpha(pictures[i].pixel(20, 20)), 255);
    }
    EXPECT_NE(pictures[0], pictures[1]);
}

TEST(InstalledSpinner, LoadingIsAnAnimatedPicture)
{
    QImageReader reader(Installed(QStringLiteral("Imaxes/loading.gif")));
    EXPECT_EQ(reader.format(), QByteArray("gif"));
    EXPECT_TRUE(reader.supportsAnimation());
    QList<QImage> frames;
    for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read())
        frames << frame.convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(frames.size(), 8) << reader.errorString().toStdString();
    EXPECT_EQ(frames[0].size(), QSize(26, 26));
    EXPECT_EQ(qAlpha(frames[0].pixel(0, 0)), 0) << "a transparent ground";
    EXPECT_NE(frames[0], frames[1]) << "the bright dot goes round";
}

TEST(InstalledLicence, UsersSiteLicenceIsThere)
{
    const QString text = ReadText(Installed(QStringLiteral("Arquivos/sitefilo/license.txt")));
    EXPECT_TRUE(text.contains(QLatin1String("Plexon")));
    EXPECT_TRUE(text.contains(QLatin1String("_lib.php")));
}

// The characters of the button font: those the comments, messenger and users-site pages show
// first, then those of the other pages' buttons.
const QString ButtonGlyphs = QStringLiteral("ABCEHPUZabcfgsz+") +
                             QStringLiteral("DFGIJKMNOQVWXdikmnt-hjYq") + QChar(0x29BF) + QChar(0x25CE) +
                             QChar(0x26ED) + QChar(0x25C9) + QStringLiteral("\U0001F5D9\U0001F5C1\U0001F5AB");
const QString FontFolder = QStringLiteral("Arquivos/plexonFonts/plexonArrows/");

// The outline of each character in a loaded font, empty when the font lacks it.
QList<QPainterPath> Outlines(const QRawFont &font)
{
    QList<QPainterPath> outlines;
    for (const char32_t c : ButtonGlyphs.toUcs4()) {
        const QList<quint32> glyphs = font.glyphIndexesForString(QString::fromUcs4(&c, 1));
        outlines.append(font.supportsCharacter(uint(c)) && glyphs.size() == 1
                            ? font.pathForGlyph(glyphs.first())
                            : QPainterPath());
    }
    return outlines;
}

void ExpectDrawnButtons(const QByteArray &fontFile, const char *what)
{
    SCOPED_TRACE(what);
    ASSERT_FALSE(fontFile.isEmpty());
    const QRawFont font(fontFile, 32);
    ASSERT_TRUE(font.isValid());
    EXPECT_EQ(font.familyName(), QStringLiteral("Plexon_arrows"));
    const QList<QPainterPath> outlines = Outlines(font);
    QSet<QByteArray> distinct;
    for (qsizetype i = 0; i < outlines.size(); ++i) {
        const char32_t code = ButtonGlyphs.toUcs4()[i];
        SCOPED_TRACE(QString::fromUcs4(&code, 1).toStdString());
        const QRectF box = outlines[i].boundingRect();
        // A glyph of its own, drawn inside the line like a capital letter.
        EXPECT_GT(box.width(), 10);
        EXPECT_GT(box.height(), 5); // the minus sign is a flat bar
        EXPECT_GT(box.top(), -font.ascent() - 2);
        EXPECT_LT(box.bottom(), font.descent() + 2);
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << outlines[i];
        distinct.insert(bytes);
    }
    EXPECT_EQ(distinct.size(), outlines.size());
}

} // namespace

TEST(InstalledButtonFont, TrueTypeAndWoffDrawEveryButtonGlyph)
{
    const QByteArray ttf = testsupport::readFile(Installed(FontFolder + "Plexon_arrows.ttf"));
    ExpectDrawnButtons(ttf, "ttf");
    ExpectDrawnButtons(testsupport::readFile(Installed(FontFolder + "Plexon_arrows.woff")), "woff");

    // The family the pages' stylesheets name, as the desktop's font list sees it.
    const int id = QFontDatabase::addApplicationFontFromData(ttf);
    ASSERT_GE(id, 0);
    EXPECT_EQ(QFontDatabase::applicationFontFamilies(id), QStringList{"Plexon_arrows"});
    QFontDatabase::removeApplicationFont(id);
}

TEST(InstalledButtonFont, EmbeddedOpenTypeWrapsTheTrueTypeFont)
{
    const QByteArray eot = testsupport::readFile(Installed(FontFolder + "Plexon_arrows.eot"));
    const QByteArray ttf = testsupport::readFile(Installed(FontFolder + "Plexon_arrows.ttf"));
    ASSERT_GT(eot.size(), 82);
    const auto *header = reinterpret_cast<const uchar *>(eot.constData());
    EXPECT_EQ(qFromLittleEndian<quint32>(header), quint32(eot.size()));
    EXPECT_EQ(qFromLittleEndian<quint16>(header + 34), 0x504C); // the format's magic number
    const quint32 dataSize = qFromLittleEndian<quint32>(header + 4);
    EXPECT_EQ(qFromLittleEndian<quint32>(header + 12), 0u); // neither compressed nor obfuscated
    ASSERT_EQ(dataSize, quint32(ttf.size()));
    EXPECT_EQ(eot.right(dataSize), ttf);
}

TEST(InstalledButtonFont, SvgFontHoldsEveryButtonGlyph)
{
    QByteArray svg = testsupport::readFile(Installed(FontFolder + "Plexon_arrows.svg"));
    QBuffer buffer(&svg);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&buffer);
    QString fontId;
    QSet<QString> drawn;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QLatin1String("font"))
            fontId = attributes.value(QLatin1String("id")).toString();
        else if (xml.name() == QLatin1String("glyph") &&
                 !attributes.value(QLatin1String("d")).trimmed().isEmpty())
            drawn.insert(attributes.value(QLatin1String("unicode")).toString());
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // The pages address the font as "Plexon_arrows.svg#Plexon_arrows".
    EXPECT_EQ(fontId, QStringLiteral("Plexon_arrows"));
    for (const char32_t c : ButtonGlyphs.toUcs4())
        EXPECT_TRUE(drawn.contains(QString::fromUcs4(&c, 1))) << QString::fromUcs4(&c, 1).toStdString();
}
