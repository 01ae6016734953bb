/*
 * Compares generated bytes with a stored file and turns a mismatch into a test failure that points
 * at where the two part. ExpectGoldenFile reads the file and hands both byte arrays to
 * GoldenDifference, whose empty result means equal; other text goes into the failure message. With
 * the environment variable set, the same call writes the file and compares nothing.
 */
#include "golden.h"

#include "test_support.h"

#include <QFile>
#include <gtest/gtest.h>

namespace testsupport {

namespace {

const char UpdateSwitch[] = "PLEXON_UPDATE_GOLDEN";

// A line as it reads in a test log: control characters made visible and a
// long line cut to a window around the column that differs.
QString shown(const QByteArray &line, qsizetype column)
{
    const qsizetype width = 100;
    // Up to column 50 the window starts at the line's start; column 300 gives bytes 250 to 349,
    // the difference in the middle.
    const qsizetype from = column > width / 2 ? column - width / 2 : 0;
    QString text = QString::fromUtf8(line.mid(from, width));
    // Escaped after the cut, so the window and the "..." tests count the line's own bytes.
    text.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    text.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    if (from > 0)
        text.prepend(QLatin1String("..."));
    if (from + width < line.size())
        text.append(QLatin1String("..."));
    return text;
}

} // namespace

QString GoldenDifference(const QByteArray &golden, const QByteArray &actual)
{
    if (golden == actual)
        return {};
    const QList<QByteArray> expectedLines = golden.split('\n');
    const QList<QByteArray> actualLines = actual.split('\n');
    qsizetype line = 0;
    while (line < expectedLines.size() && line < actualLines.size() &&
           expectedLines[line] == actualLines[line])
        ++line;
    // split() gives one more piece than there are line ends, so both lists
    // cannot run out together while the bytes differ.
    const QByteArray want = expectedLines.value(line);
    // value() gives an empty array past the end of the shorter list, where indexing would be out
    // of range.
    const QByteArray got = actualLines.value(line);
    // Counted in bytes. When one line is the start of the other, it stops at the shorter length:
    // "x\r" against "x" gives 1, reported as column 2.
    qsizetype column = 0;
    while (column < want.size() && column < got.size() && want[column] == got[column])
        ++column;
    const auto describe = [&](const QList<QByteArray> &lines, const QByteArray &text) {
        // An empty line that exists shows as "", which keeps it apart from a text that has run
        // out.
        return line < lines.size() ? QLatin1Char('"') + shown(text, column) + QLatin1Char('"')
                                   : QStringLiteral("<end of file>");
    };
    return QStringLiteral("first difference at line %1, column %2\n  golden: %3\n  actual: %4\n"
                          "(golden %5 bytes in %6 lines, actual %7 bytes in %8 lines)")
        .arg(line + 1)
        .arg(column + 1)
        .arg(describe(expectedLines, want), describe(actualLines, got))
        .arg(golden.size())
        .arg(golden.count('\n'))
        .arg(actual.size())
        .arg(actual.count('\n'));
}

void ExpectGoldenFile(const QString &goldenPath, const QByteArray &actual,
                      std::source_location caller)
{
    const std::string golden = goldenPath.toStdString();
    // Being set is enough: an empty value or "0" also switches to writing.
    if (qEnvironmentVariableIsSet(UpdateSwitch)) {
        if (!writeFile(goldenPath, actual))
            ADD_FAILURE_AT(caller.file_name(), caller.line()) << "cannot write " << golden;
        return;
    }
    QFile file(goldenPath);
    // Opened without text mode, so line ends reach the comparison as stored.
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE_AT(caller.file_name(), caller.line())
            << "missing golden file " << golden << "; run with " << UpdateSwitch
            << "=1 to write it, then review it";
        return;
    }
    const QString difference = GoldenDifference(file.readAll(), actual);
    if (!difference.isEmpty())
        ADD_FAILURE_AT(caller.file_name(), caller.line())
            << golden << ": " << difference.toStdString() << "\nRun with " << UpdateSwitch
            << "=1 to rewrite it if the change is meant, then review the diff.";
}

} // namespace testsupport
