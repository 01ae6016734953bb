#pragma once
// Readers of the files the server types write, shared by their test fixtures (a program
// compiles a folder's tests as one source, which may include several fixtures).

#include "support/archive_listing.h"

#include <QFile>
#include <QString>

namespace servertest {

inline QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll())
                                          : QStringLiteral("<missing %1>").arg(path);
}

using testsupport::filesBelow;

} // namespace servertest
