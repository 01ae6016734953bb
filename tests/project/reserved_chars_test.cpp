// The routines editors pass texts through before storing them in grids.

#include "project/reserved_chars.h"

#include <gtest/gtest.h>

namespace {

// Checks the three text routines against one table, then that decoding undoes encoding. Stripping
// and encoding both trim; the first turns "#", "@" and "}" into "_", the second writes them as
// percent codes and leaves "{" alone. "%" needs a code too: a typed "%23" is stored as "%2523" and
// comes back intact, where otherwise it would return as "#".
TEST(ReservedChars, StripEncodeDecodeTable)
{
    const struct
    {
        QString text;
        QString stripped;
        QString encoded;
    } rows[] = {
        {QStringLiteral("  a#b@c}d{e \t"), QStringLiteral("a_b_c_d_e"),
         QStringLiteral("a%23b%40c%7Dd{e")},
        {QStringLiteral("50% de #1"), QStringLiteral("50% de _1"), QStringLiteral("50%25 de %231")},
        {QStringLiteral("%23 %40 %7D"), QStringLiteral("%23 %40 %7D"),
         QStringLiteral("%2523 %2540 %257D")},
        {QStringLiteral("ñandú"), QStringLiteral("ñandú"), QStringLiteral("ñandú")},
        {QString(), QString(), QString()},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(project::StripReservedChars(row.text), row.stripped) << row.text.toStdString();
        EXPECT_EQ(project::EncodeReservedChars(row.text), row.encoded) << row.text.toStdString();
        // Whatever the author typed, "%" and "{" included, comes back trimmed only.
        EXPECT_EQ(project::DecodeReservedChars(project::EncodeReservedChars(row.text)),
                  row.text.trimmed())
            << row.text.toStdString();
    }
}

TEST(ReservedChars, DecodingTextsStoredBeforePercentWasEncoded)
{
    // Decoding trims the outer spaces as well.
    EXPECT_EQ(project::DecodeReservedChars(QStringLiteral(" a%23b%40c%7Dd ")),
              QStringLiteral("a#b@c}d"));
    // One pass: a decoded "%" never starts another code.
    EXPECT_EQ(project::DecodeReservedChars(QStringLiteral("%2523")), QStringLiteral("%23"));
    // Codes match in upper case only, so "%7d" stays, as do the incomplete "%2" and a lone "%".
    EXPECT_EQ(project::DecodeReservedChars(QStringLiteral("%7d %2 %")), QStringLiteral("%7d %2 %"));
}

} // namespace
