#pragma once

// Runs Node.js from a test: syntax checks of written scripts and small
// drivers that load them.

#include <QByteArray>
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

} // namespace testsupport
