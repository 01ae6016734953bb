// The page frame's pieces with real edge cases: media names that would end or
// redirect an address, web-font names that would reach outside the font store,
// and colours given in either case.
#include "pagekit/page_frame.h"
#include "shell/globals.h"
#include "support/archive_listing.h"
#include "support/test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pagekit;

namespace {

TEST(PageFrame, MediaNamesArePercentEncodedSoTheAddressReachesTheFile)
{
    const struct
    {
        const char *file;
        const char *name;
    } cases[] = {
        {"/sounds/a#1.mp3", "a%231.mp3"},  // would start a fragment
        {"b?.ogg", "b%3F.ogg"},            // would start a query
        {"50%.mp3", "50%25.mp3"},          // would start an escape
        {"a%20b.mp3", "a%2520b.mp3"},      // a name that only looks escaped
        {"my song.ogg", "my%20song.ogg"},  // a blank
        {"ÁRBORE.png", "%C3%81RBORE.png"}, // letters beyond ASCII as UTF-8
        {"it's (1)+&=@.mp3", "it's%20(1)+&=@.mp3"},
        {"C:\\sons\\x;y.ogg", "x;y.ogg"}, // only the file's own name
        {"plain.ogg", "plain.ogg"},
    };
    for (const auto &c : cases) {
        const QString file = QString::fromUtf8(c.file);
        EXPECT_EQ(MediaName(file), QString::fromUtf8(c.name)) << c.file;
        EXPECT_EQ(MediaAddress(QStringLiteral("page"), file),
                  QStringLiteral("page_resources/media/") + QString::fromUtf8(c.name))
            << c.file;
    }
}

TEST(PageFrame, AStylesheetUrlIsQuotedSoNoCharacterOfTheNameEndsIt)
{
    const struct
    {
        const char *file;
        const char *url;
    } cases[] = {
        // An unquoted url() ends at a blank, a parenthesis or a quote.
        {"/fotos/fondo (1) 'a'.png", "url(\"../img/fondo%20(1)%20'a'.png\")"},
        // A quoted one at its own quote or a line break (a backslash separates folders).
        {"C:\\fotos\\\"q\"\n.png", "url(\"../img/%22q%22%0A.png\")"},
        {"a#b?c%.png", "url(\"../img/a%23b%3Fc%25.png\")"},
        {"plain.png", "url(\"../img/plain.png\")"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MediaUrl(QStringLiteral("../img/"), QString::fromUtf8(c.file)),
                  QString::fromUtf8(c.url))
            << c.file;
}

TEST(PageFrame, AnAudioElementNamesOnlyTheFilesSetAndEscapesItsAddresses)
{
    EXPECT_EQ(AudioElement(QStringLiteral("page"), QStringLiteral("audio1"),
                           {{QString(), QStringLiteral("audio/mp3")},
                            {QStringLiteral("/m/it's & b#.ogg"), QStringLiteral("audio/ogg")}}),
              (QStringList{"<audio id=\"audio1\">",
                           "<source src=\"page_resources/media/it&apos;s%20&amp;%20b%23.ogg\" "
                           "type=\"audio/ogg\">",
                           "</audio>"}));
    EXPECT_EQ(AudioElement(QStringLiteral("page"), QStringLiteral("audio1"),
                           {{QString(), QStringLiteral("audio/mp3")}}),
              QStringList());
}

TEST(PageFrame, ColoursConvertInEitherCase)
{
    const struct
    {
        const char *color;
        const char *rgb;
    } cases[] = {{"#FF8000", "255,128,0"},
                 {"#ff8000", "255,128,0"},
                 {"#0a0B0c", "10,11,12"},
                 {"#000000", "0,0,0"},
                 {"#FFFFFF", "255,255,255"}};
    for (const auto &c : cases)
        EXPECT_EQ(RgbText(QString::fromLatin1(c.color)), QString::fromLatin1(c.rgb)) << c.color;
}

// A program folder of its own: the font store and what lies beside it.
class PageFrameFontTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_program.isValid());
        shell::ProgramFolder = m_program.path() + QLatin1Char('/');
    }
    QString file(const QString &relative) const { return shell::ProgramFolder + relative; }
    QString store(const QString &relative) const { return file("Arquivos/woff/" + relative); }

    QTemporaryDir m_program;
};

TEST_F(PageFrameFontTest, AWebFontRuleListsTheFilesTheStoreHolds)
{
    for (const char *file : {"Full/Full.eot", "Full/Full.woff", "Full/Full.ttf", "Full/Full.svg",
                             "Roboto/Roboto.woff", "Roboto/Roboto.ttf"})
        ASSERT_TRUE(testsupport::writeFile(store(QString::fromLatin1(file)), "f"));
    QDir().mkpath(store("Empty"));
    const struct
    {
        const char *font;
        const char *family;
        QStringList rule;
    } cases[] = {
        {"Verdana, Geneva, sans-serif", "fontTit", {}},
        {"[woff]_Roboto",
         "fontTit",
         {"@font-face { font-family: \"fontTit\";",
          "src: url(\"fonts/Roboto/Roboto.woff\") format(\"woff\"), "
          "url(\"fonts/Roboto/Roboto.ttf\") format(\"truetype\");",
          "font-weight: normal;font-style: normal;}"}},
        // The name is trimmed; a font without files gets an empty source list.
        {"[woff]_Empty ",
         "fontEnun",
         {"@font-face { font-family: \"fontEnun\";", "src: ;",
          "font-weight: normal;font-style: normal;}"}},
        // The messages' face closes with a blank of its own.
        {"[woff]_Full",
         "fontMens",
         {"@font-face { font-family: \"fontMens\";", "src: url(\"fonts/Full/Full.eot\");",
          "src: url(\"fonts/Full/Full.eot?#iefix\") format(\"embedded-opentype\"), "
          "url(\"fonts/Full/Full.woff\") format(\"woff\"), url(\"fonts/Full/Full.ttf\") "
          "format(\"truetype\"), url(\"fonts/Full/Full.svg#fontMens+\") format(\"svg\");",
          "font-weight: normal; font-style: normal;}"}},
    };
    for (const auto &c : cases) {
        const QString font = QString::fromUtf8(c.font);
        const QString family = QString::fromUtf8(c.family);
        EXPECT_EQ(FontFaceRule(font, family), c.rule) << c.font;
        EXPECT_EQ(FontFamily(font, family), IsWebFont(font) ? family : font) << c.font;
    }
}

// A store font's Cyrillic and Latin Extended letters come as faces of their own
// after the main rule, each for the characters its range file names; a
// subset without its font file, or a range that is not a range, gives none.
TEST_F(PageFrameFontTest, AFontsFurtherLettersAreFacesOfTheirOwnRange)
{
    const struct
    {
        const char *file, *bytes;
    } files[] = {
        {"Open Sans/Open Sans.woff", "w"},
        {"Open Sans/Open Sans.cyrillic.woff", "c"},
        {"Open Sans/Open Sans.cyrillic.range", "U+0400-045F,U+0490-0491,U+2116\n"},
        {"Open Sans/Open Sans.latin-ext.woff", "l"},
        {"Open Sans/Open Sans.latin-ext.range", "U+0100-02BA, U+1E00-1E9F"},
        // No font file for these letters.
        {"Open Sans/Open Sans.greek.range", "U+0370-03FF"},
        // A range that would end the rule and style the page.
        {"Open Sans/Open Sans.vietnamese.woff", "v"},
        {"Open Sans/Open Sans.vietnamese.range", "U+0102;} body{display:none"},
    };
    for (const auto &f : files)
        ASSERT_TRUE(testsupport::writeFile(store(QString::fromUtf8(f.file)), f.bytes));
    const QStringList rule = FontFaceRule(QStringLiteral("[woff]_Open Sans"), QStringLiteral("fontTit"));
    EXPECT_EQ(rule, (QStringList{
                        "@font-face { font-family: \"fontTit\";",
                        "src: url(\"fonts/Open Sans/Open Sans.woff\") format(\"woff\");",
                        "font-weight: normal;font-style: normal;}",
                        "@font-face { font-family: \"fontTit\"; src: url(\"fonts/Open Sans/Open Sans.cyrillic.woff\") "
                        "format(\"woff\"); unicode-range: U+0400-045F,U+0490-0491,U+2116; "
                        "font-weight: normal;font-style: normal;}",
                        "@font-face { font-family: \"fontTit\"; src: url(\"fonts/Open Sans/Open Sans.latin-ext.woff\") "
                        "format(\"woff\"); unicode-range: U+0100-02BA, U+1E00-1E9F; "
                        "font-weight: normal;font-style: normal;}",
                    }));
    // A page whose fonts lie elsewhere names them from there.
    EXPECT_TRUE(FontSubsetRules(QStringLiteral("[woff]_Open Sans"), QStringLiteral("Open Sans"), QStringLiteral("../fonts/"))
                    .value(0)
                    .startsWith(QStringLiteral("@font-face { font-family: \"Open Sans\"; "
                                               "src: url(\"../fonts/Open Sans/Open Sans.cyrillic.woff\")")));
    EXPECT_EQ(FontSubsetRules(QStringLiteral("Arial"), QStringLiteral("fontTit"), QStringLiteral("fonts/")), QStringList());
}

TEST_F(PageFrameFontTest, AFontNameThatWouldLeaveTheStoreIsRefused)
{
    // A font folder beside the store, which a name with ".." would reach.
    ASSERT_TRUE(testsupport::writeFile(file("Arquivos/Secret/Secret.woff"), "s"));
    ASSERT_TRUE(testsupport::writeFile(store("Roboto/Roboto.woff"), "w"));
    const QStringList refused = {"[woff]_",        "[woff]_   ", "[woff]_..",  "[woff]_../Secret",
                                 "[woff]_.hidden", "[woff]_a/b", "[woff]_a\\b"};
    for (const QString &font : refused) {
        EXPECT_EQ(WebFontName(font), QString()) << font.toStdString();
        EXPECT_EQ(FontFaceRule(font, QStringLiteral("fontActi")), QStringList())
            << font.toStdString();
    }

    const QString css = file("page/css/");
    CopyWebFonts(css, refused);
    EXPECT_FALSE(QFileInfo::exists(css + "fonts")) << "no folder for fonts that are all refused";
    CopyWebFonts(css, refused + QStringList{"Arial", "[woff]_Roboto"});
    EXPECT_EQ(testsupport::filesBelow(css), QStringList{"fonts/Roboto/Roboto.woff"});
}

} // namespace
