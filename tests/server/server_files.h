#pragma once
// Readers of the files the server types write, shared by their test fixtures (a program
// compiles a folder's tests as one source, which may include several fixtures).

#include "support/archive_listing.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QString>

namespace servertest {

inline QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll())
                                          : QStringLiteral("<missing %1>").arg(path);
}

using testsupport::filesBelow;

// The data folder of a store below site's plexonWorkFiles (site ends in "/"): stem + "_" + 32
// hexadecimal digits, with "/" at the end; "<no store stem>" when there is none.
inline QString StoreFolder(const QString &site, const QString &stem)
{
    const QRegularExpression name(QLatin1Char('^') + QRegularExpression::escape(stem) + QStringLiteral("_[0-9a-f]{32}$"));
    const QString work = site + QStringLiteral("plexonWorkFiles/");
    for (const QString &entry : QDir(work).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (name.match(entry).hasMatch())
            return work + entry + QLatin1Char('/');
    return QStringLiteral("<no store %1>").arg(stem);
}

} // namespace servertest
