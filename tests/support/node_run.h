#pragma once

// Runs Node.js from a test: syntax checks of written scripts and small
// drivers that load them.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonValue>
#include <QString>
#include <QStringList>

namespace testsupport {

struct NodeRun
{
    // Node's exit code; -1 when it crashed, did not start or did not finish.
    int exitCode = -1;
    // What it wrote to its standard output.
    QString output;
    // What it wrote to its standard error, or why it did not run.
    QString errors;
};

// True when node can be started.
bool HasNode();

// Runs node with arguments, feeding it input on its standard input; a run
// that takes more than a minute is killed.
NodeRun RunNode(const QStringList &arguments, const QByteArray &input = {});

// Runs script lines in node, then prints the given JavaScript expressions (a
// comma-separated list) as one JSON array and returns it; a run that fails is
// a test failure and gives an empty array.
QJsonArray EvaluateInNode(const QStringList &lines, const QString &expressions);

// The entries of a JSON array as text, numbers written as JavaScript would.
QStringList JsonStrings(const QJsonValue &value);

} // namespace testsupport
