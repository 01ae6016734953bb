#pragma once
// Comparison of generated text with the golden files beside the tests. Run a
// test with PAGEKIT_UPDATE_GOLDEN=1 to rewrite the files it checks.

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace pagekittest {

inline void ExpectGolden(const QString &name, const QStringList &lines)
{
    const QByteArray actual = (lines.join('\n') + '\n').toUtf8();
    QFile file(QStringLiteral(PAGEKIT_GOLDEN_DIR "/") + name);
    if (qEnvironmentVariableIsSet("PAGEKIT_UPDATE_GOLDEN")) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(actual);
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "missing golden file " << name.toStdString();
    EXPECT_EQ(file.readAll().toStdString(), actual.toStdString()) << name.toStdString();
}

// Runs a script with node; the result is node's exit code and output.
struct NodeRun
{
    int exitCode = -1;
    QString output;
};

inline bool HasNode()
{
    QProcess probe;
    probe.start(QStringLiteral("node"), {QStringLiteral("--version")});
    return probe.waitForFinished(10000) && probe.exitCode() == 0;
}

inline NodeRun RunNode(const QStringList &arguments, const QByteArray &input = {})
{
    QProcess node;
    node.setProcessChannelMode(QProcess::MergedChannels);
    node.start(QStringLiteral("node"), arguments);
    node.write(input);
    node.closeWriteChannel();
    if (!node.waitForFinished(60000)) {
        node.kill();
        node.waitForFinished();
        return {-1, QStringLiteral("node did not finish: ") + QString::fromUtf8(node.readAll())};
    }
    return {node.exitStatus() == QProcess::NormalExit ? node.exitCode() : -1,
            QString::fromUtf8(node.readAll())};
}

} // namespace pagekittest
