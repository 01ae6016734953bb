/*
 * Checks that FormatNumber writes a point and no needless decimals even while Qt and the C library
 * are both set to German.
 */
#include "shell/number_format.h"

#include <QLocale>
#include <clocale>
#include <gtest/gtest.h>

namespace {

// Under a locale that writes decimals with a comma, both Qt's and the C library's.
class CommaLocale : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        std::setlocale(LC_ALL, "de_DE.UTF-8");
    }
    // Both locales are process-wide, so they are put back for the tests that run after this one.
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        std::setlocale(LC_ALL, "C");
    }
};

TEST_F(CommaLocale, PercentagesWithTwoDecimalsAndAPoint)
{
    // Decimals go when the rounded value is whole: 99.999 gives "100", yet 12.5 keeps "12.50";
    // -0.001 loses its minus sign too.
    const std::pair<double, const char *> cases[] = {
        {33.333333, "33.33"}, {200.0 / 3, "66.67"}, {12.5, "12.50"},  {12.05, "12.05"},
        {50, "50"},           {100, "100"},         {0, "0"},         {99.999, "100"},
        {1234567.891, "1234567.89"}, {-12.5, "-12.50"}, {-0.001, "0"}, {0.004, "0"},
    };
    for (const auto &[value, text] : cases)
        EXPECT_EQ(shell::FormatNumber(value, 2), QLatin1String(text)) << value;
}

} // namespace
