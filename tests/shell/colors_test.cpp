/*
 * Converts colours between a packed integer and their texts, and reads colours out of a theme's
 * stylesheet. The integer holds red in its lowest byte, then green, then blue, while the HTML text
 * starts with red, so many cases use three different bytes to expose a swap. Failure takes
 * different forms: HtmlToColor and TextToColor throw ConversionError, ParseInBase still returns a
 * number, and ThemeDefaultColor returns an empty text. The palette and ProgramFolder are shared by
 * the whole program, so the tests that change them put them back.
 */
#include "formkit/guard.h"
#include "shell/colors.h"
#include "shell/globals.h"
#include "support/test_support.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace shell;

TEST(Colors, TextsOfAColourValue)
{
    EXPECT_EQ(RgbToColor(255, 128, 0), 0x0080FF);
    EXPECT_EQ(ColorToHtml(RgbToColor(10, 11, 255)), "#0A0BFF");
    EXPECT_EQ(ColorToHtml(clBlack), "#000000");
    EXPECT_EQ(ColorToRgbText(RgbToColor(255, 128, 0)), "255,128,0");
    EXPECT_EQ(ColorToRgbText(clBlack), "0,0,0");
    EXPECT_EQ(ColorToHtml(clDefault), "#000000"); // only the low 24 bits count
}

TEST(Colors, SystemColoursFollowThePalette)
{
    QPalette palette = QGuiApplication::palette();
    // The copy has to be taken before the roles are changed, since it is what the last line
    // restores for later tests.
    const QPalette saved = palette;
    palette.setColor(QPalette::Active, QPalette::Button, QColor(1, 2, 3));
    palette.setColor(QPalette::Active, QPalette::Base, QColor(250, 251, 252));
    QGuiApplication::setPalette(palette);
    // System colours are resolved when the text is made, so the palette set a moment ago already
    // counts.
    EXPECT_EQ(ColorToHtml(clBtnFace), "#010203");
    EXPECT_EQ(ColorToRgbText(clWindow), "250,251,252");
    QGuiApplication::setPalette(saved);
}

TEST(Colors, HtmlToColorReadsCharactersTwoToSeven)
{
    EXPECT_EQ(HtmlToColor("#0a0bff"), RgbToColor(10, 11, 255));
    EXPECT_EQ(HtmlToColor("#FF8000 trailing"), RgbToColor(255, 128, 0));
    // Without the leading character the rest reads A0, BF and a lone F, which gives 160, 191 and
    // 15.
    EXPECT_EQ(HtmlToColor("0A0BFF"), RgbToColor(160, 191, 15)); // first character skipped
    EXPECT_EQ(HtmlToColor("#F"), 15);
    // Blanks and signs inside a pair are refused, and so is a text with no digit after its first
    // character. The accented letter takes two bytes in UTF-8; skipping it as one character would
    // have left a valid 0A0B0C.
    for (const QString text : {"#GG0000", "#", "", "#12 456", "#-10000", "é0A0B0C"})
        EXPECT_THROW(HtmlToColor(text), formkit::ConversionError) << text.toStdString();
    for (int value : {0, 0xFFFFFF, 0x123456, 0xA0B0C0})
        EXPECT_EQ(HtmlToColor(ColorToHtml(value)), value);
}

TEST(Colors, ParseInBase)
{
    // A digit beyond the base is not refused: "1Z" gives 1 * 16 + (-1) = 15. Base 272 is 256 + 16
    // and so works as 16, which makes "11" equal 17.
    const std::tuple<QString, int, int> cases[] = {
        {"FF", 16, 255},       {"ff", 16, 255}, {"80", 16, 128}, {"", 16, 0},     {"G", 16, 16},
        {"O", 16, 19},         {"Z", 16, -1},   {"1Z", 16, 15},  {"11", 272, 17}, // base is a byte
        {"FFFFFFFFF", 16, -1}, // wraps at 32 bits
    };
    for (const auto &[text, base, expected] : cases)
        EXPECT_EQ(ParseInBase(text, base), expected) << text.toStdString() << " base " << base;
}

class ThemeDefaultColorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedFolder = ProgramFolder;
        // Paths are built by plain concatenation, so the folder must end in a slash.
        ProgramFolder = m_dir.path() + "/";
    }
    void TearDown() override { ProgramFolder = m_savedFolder; }
    void write(const QString &theme, const QString &file, const QByteArray &css)
    {
        ASSERT_TRUE(testsupport::writeFile(
            ProgramFolder + "Arquivos/ui-themes/" + theme + "/" + file, css));
    }

    QTemporaryDir m_dir;
    QString m_savedFolder;
};

TEST_F(ThemeDefaultColorTest, PicksTheNthColourOfTheDefaultStateRule)
{
    write("azul", "ui.theme.css",
          ".ui-state-default { color: #000001; }\n"
          ".ui-state-default, .ui-widget-content .ui-state-default { border: 1px solid #c5dbec; "
          "background: #DFEFFC url(x.png); color: #fff; padding: 0 }\n");
    EXPECT_EQ(ThemeDefaultColor("azul", 1), "#c5dbec");
    EXPECT_EQ(ThemeDefaultColor("azul", 2), "#DFEFFC");
    // Blanks are dropped before the seven characters are cut, hence "pa" directly after the
    // semicolon. The first rule's #000001 is not counted, because its selector stands alone.
    EXPECT_EQ(ThemeDefaultColor("azul", 3), "#fff;pa"); // seven characters as they stand
    EXPECT_EQ(ThemeDefaultColor("azul", 4), "");
    EXPECT_EQ(ThemeDefaultColor("ningun", 1), "");
}

TEST_F(ThemeDefaultColorTest, NewerFileWinsAndASplitSelectorListIsNotFound)
{
    const QByteArray rule =
        ".ui-state-default,.ui-widget-content .ui-state-default{border:#111111}\n";
    write("dous", "ui.theme.css", rule);
    // Both files lie in the same theme folder and differ in colour, so the result tells which one
    // was read. The copy is needed because replace() changes its object.
    write("dous", "jquery-ui.theme.css", "a{}\r\n" + QByteArray(rule).replace("111111", "222222"));
    EXPECT_EQ(ThemeDefaultColor("dous", 1), "#222222");

    write("partido", "jquery-ui.theme.css",
          ".ui-state-default,\n.ui-widget-content .ui-state-default {border:#333333}\n");
    EXPECT_EQ(ThemeDefaultColor("partido", 1), "");
}

TEST(Colors, LibraryColourTextBothWays)
{
    const struct
    {
        int value;
        const char *text;
    } cases[] = {
        {0x0000FF, "clRed"},         {0x000000, "clBlack"},       {0xFFFFFF, "clWhite"},
        {0xF0CAA6, "clSkyBlue"},     {clBtnFace, "clBtnFace"},    {clNone, "clNone"},
        {0xFFCCCC, "$00FFCCCC"},     {0x0080FF, "$000080FF"},     {0x010203, "$00010203"},
    };
    // Each pair is checked in both directions, so a value with a name must give that name and not
    // its hexadecimal form.
    for (const auto &c : cases) {
        EXPECT_EQ(ColorToText(c.value), c.text) << c.text;
        EXPECT_EQ(TextToColor(c.text), c.value) << c.text;
    }
    // Names in any letter case, hexadecimal in either case, "0x" and decimal.
    EXPECT_EQ(TextToColor("CLRED"), 0x0000FF);
    EXPECT_EQ(TextToColor("$00ffcccc"), 0xFFCCCC);
    EXPECT_EQ(TextToColor("0xFF"), 0xFF);
    EXPECT_EQ(TextToColor("255"), 0xFF);
    // The HTML form with "#" is not accepted here, nor are nine hexadecimal digits, a sign or a
    // name without its "cl".
    for (const char *bad : {"", "$", "red", "$00FFCCCCC", "$-1", "#FFCCCC", "12ab"})
        EXPECT_THROW(TextToColor(bad), formkit::ConversionError) << bad;
}
