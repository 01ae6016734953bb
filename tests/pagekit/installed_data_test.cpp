// The data that generated server pages copy from the installation: jQuery UI themes the pages can
// link and the desktop program can read colours from, the default avatars and the users site's
// licence.
#include "shell/colors.h"
#include "shell/globals.h"
#include "support/test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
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

TEST(InstalledLicence, UsersSiteLicenceIsThere)
{
    const QString text = ReadText(Installed(QStringLiteral("Arquivos/sitefilo/license.txt")));
    EXPECT_TRUE(text.contains(QLatin1String("Plexon")));
    EXPECT_TRUE(text.contains(QLatin1String("_lib.php")));
}

} // namespace
