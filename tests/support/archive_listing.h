#pragma once

// What a written project, package or page folder holds: the entry names, the
// files below a folder, a file's bytes, and a package unpacked as a platform
// serves it.

#include "project/archive.h"
#include "support/test_support.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QStringList>
#include <gtest/gtest.h>

namespace testsupport {

// The entry names of the archive at path, in archive order; a failed open
// fails the test.
inline QStringList archiveEntries(const QString &path)
{
    project::ArchiveReader reader;
    EXPECT_EQ(reader.open(path), project::ArchiveProblem::None);
    QStringList names;
    for (const project::ArchiveEntry &entry : reader.entries())
        names << entry.name;
    return names;
}

// The entry names of the archive at path, in archive order, or
// "<unreadable>" when it does not open.
inline QStringList zipEntriesInOrder(const QString &path)
{
    project::ArchiveReader reader;
    if (reader.open(path) != project::ArchiveProblem::None)
        return {QStringLiteral("<unreadable>")};
    QStringList names;
    for (const project::ArchiveEntry &entry : reader.entries())
        names << entry.name;
    return names;
}

// The same, sorted.
inline QStringList zipEntries(const QString &path)
{
    QStringList names = zipEntriesInOrder(path);
    names.sort();
    return names;
}

// The bytes of the file at path, or "<missing>".
inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Every file below folder, relative to it, sorted.
inline QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// Every file below folder with its bytes, by path relative to it.
inline QMap<QString, QByteArray> fileBytesBelow(const QString &folder)
{
    QMap<QString, QByteArray> files;
    for (const QString &file : filesBelow(folder))
        files[file] = readAll(QDir(folder).filePath(file));
    return files;
}

// Makes the folder the pages of a test program go to, emptied the first
// time the program asks for it so that pages of an earlier run do not stay.
inline bool StartPagesFolder(const QString &folder)
{
    static QStringList emptied;
    if (!emptied.contains(folder)) {
        QDir(folder).removeRecursively();
        emptied << folder;
    }
    return QDir().mkpath(folder);
}

// Writes every entry of the archive zip below folder (which ends in "/").
inline void unpack(const QString &zip, const QString &folder)
{
    project::ArchiveReader reader;
    ASSERT_EQ(reader.open(zip), project::ArchiveProblem::None) << zip.toStdString();
    for (const auto &entry : reader.entries()) {
        const auto bytes = reader.read(entry.name, 100 * 1024 * 1024);
        ASSERT_TRUE(bytes.has_value()) << entry.name.toStdString();
        ASSERT_TRUE(writeFile(folder + entry.name, *bytes));
    }
}

} // namespace testsupport
