/*
 * Starts node as a child process and hands back its exit code and both output streams.
 * EvaluateInNode builds on RunNode: it wraps expressions in a script that prints them as JSON,
 * then parses that output, and JsonStrings flattens such a value into text.
 */
#include "node_run.h"

#include <QJsonDocument>
#include <QProcess>
#include <gtest/gtest.h>

namespace testsupport {

bool HasNode()
{
    // Probed once per process; later calls reuse the answer.
    static const bool found = [] {
        QProcess probe;
        probe.start(QStringLiteral("node"), {QStringLiteral("--version")});
        return probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit &&
               probe.exitCode() == 0;
    }();
    return found;
}

NodeRun RunNode(const QStringList &arguments, const QByteArray &input)
{
    QProcess node;
    node.start(QStringLiteral("node"), arguments);
    if (!node.waitForStarted(10000))
        return {-1, {}, QStringLiteral("node did not start: ") + node.errorString()};
    node.write(input);
    // Closes node's input once the written bytes are sent; a script reading to the end of its
    // input would otherwise wait until the timeout.
    node.closeWriteChannel();
    if (!node.waitForFinished(60000)) {
        node.kill();
        // Waits for the killed process to end, so that what it had printed can still be collected
        // below.
        node.waitForFinished();
        return {-1, QString::fromUtf8(node.readAllStandardOutput()),
                QStringLiteral("node did not finish: ") +
                    QString::fromUtf8(node.readAllStandardError())};
    }
    // The exit code means nothing after a crash, hence -1.
    return {node.exitStatus() == QProcess::NormalExit ? node.exitCode() : -1,
            QString::fromUtf8(node.readAllStandardOutput()),
            QString::fromUtf8(node.readAllStandardError())};
}

QJsonArray EvaluateInNode(const QStringList &lines, const QString &expressions)
{
    // The expressions 1+1, "a" print [2,"a"]. All of the output is parsed, so the lines must print
    // nothing themselves.
    const NodeRun run = RunNode(
        {QStringLiteral("-e"), lines.join(QLatin1Char('\n')) +
                                   QStringLiteral("\nconsole.log(JSON.stringify([") + expressions +
                                   QStringLiteral("]));")});
    if (run.exitCode != 0) {
        ADD_FAILURE() << "node failed: " << run.errors.toStdString();
        return {};
    }
    return QJsonDocument::fromJson(run.output.trimmed().toUtf8()).array();
}

QStringList JsonStrings(const QJsonValue &value)
{
    // A value that is not an array gives an empty list.
    QStringList list;
    for (const QJsonValue &entry : value.toArray())
        list << (entry.isString() ? entry.toString() : QString::number(entry.toDouble()));
    return list;
}

} // namespace testsupport
