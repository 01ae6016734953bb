#pragma once

// Byte-exact comparison of generated text with the golden files beside a
// test. Run the tests with PLEXON_UPDATE_GOLDEN=1 to rewrite the files they
// check instead, then review the diff before committing it.

#include "test_support.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <source_location>

namespace testsupport {

// Where a mismatch starts, as a short readable hint (line, column, the two
// lines); empty when the bytes are equal.
QString GoldenDifference(const QByteArray &golden, const QByteArray &actual);

// Compares actual with the file at goldenPath and fails the test with the
// first difference, reported at the caller's line; with PLEXON_UPDATE_GOLDEN
// set it writes the file instead.
void ExpectGoldenFile(const QString &goldenPath, const QByteArray &actual,
                      std::source_location caller = std::source_location::current());

// The golden file name in the "golden" folder beside the calling test's source.
inline void ExpectGolden(const QString &name, const QByteArray &actual,
                         std::source_location caller = std::source_location::current())
{
    ExpectGoldenFile(SourceFolderOf(caller) + QStringLiteral("/golden/") + name, actual, caller);
}

// Generated lines, each ended by "\n" as the writers save them.
inline void ExpectGolden(const QString &name, const QStringList &lines,
                         std::source_location caller = std::source_location::current())
{
    ExpectGolden(name, (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(), caller);
}

} // namespace testsupport
