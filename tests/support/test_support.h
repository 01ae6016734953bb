#pragma once

#include "shell/publish_mode.h"

namespace shell {
struct TypeDescriptor;
}

#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>
#include <source_location>
#include <utility>
#include <vector>

namespace testsupport {

// The folder of the source file at location (by default the caller's): where
// a test's fixtures and golden files lie beside it.
QString SourceFolderOf(const std::source_location &location = std::source_location::current());

// The publishing mode by the name the tests give it: "index", "publica",
// "scorm" or "moodle".
shell::PublishMode ModeNamed(const QString &name);
QString NameOfMode(shell::PublishMode mode);

// A fresh, writable copy of the built installation (executable and "Temp"
// excluded) in a temporary folder, for tests that write settings, "Temp" or "www".
// Its files are hard links to a pristine copy the test program makes once: a test
// program's many copies then cost directory entries, not 23 MB of writes each. A file
// a test changed in place (or whose links it changed) is copied afresh into the
// pristine copy when the test's copy goes, so that every copy starts as installed.
class ProgramFolderCopy
{
public:
    enum class Contents {
        Everything,
        // The interface only: no "Arquivos" (web libraries and fonts), for
        // tests that open windows and never publish.
        Interface,
    };
    explicit ProgramFolderCopy(Contents contents = Contents::Everything);
    ~ProgramFolderCopy();
    ProgramFolderCopy(const ProgramFolderCopy &) = delete;
    ProgramFolderCopy &operator=(const ProgramFolderCopy &) = delete;
    // With a trailing "/", as the program keeps it.
    QString path() const;
    QString file(const QString &relative) const { return path() + relative; }
    bool isValid() const { return m_dir.isValid(); }

private:
    QTemporaryDir m_dir;
    // The pristine copy's files this copy links to (relative paths), with the change time
    // each had once linked.
    std::vector<std::pair<QString, std::int64_t>> m_linked;
};

// Folder of the built installation, with a trailing "/".
QString installedProgramFolder();
// Folder of the source tree, with a trailing "/".
QString sourceFolder();
// The build folder, without a trailing "/".
QString buildFolder();
// Folder the pages tests publish into for the browser tests to play, with a trailing "/".
QString webPagesFolder();

// Writes bytes to a file, creating its folders; false on failure.
bool writeFile(const QString &path, const QByteArray &bytes);
QByteArray readFile(const QString &path);
// A folder as a teacher picks it with the folder chooser: made when missing; returns path.
QString ExistingFolder(const QString &path);
// The question before a publication over folder as the teacher reads it: that its pages are
// replaced and, with stored, that what its users stored there stays.
QString ReplacingQuestion(const QString &folder, bool stored);

// An activity type whose editor is not built yet (its operations are all
// unset), for tests of what the shell does with such a type; null once every
// type is built. The last in the registry, so it stays the same for long.
const shell::TypeDescriptor *TypeNotBuiltYet();

} // namespace testsupport
