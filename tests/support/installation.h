#pragma once

// A test installation made the running one, with its interface texts loaded
// in a language, and a stand-in for the main window's status text.

#include "project/project_host.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "support/test_support.h"

#include <QDir>

namespace testsupport {

// Makes program the running installation, with a working folder, no server
// folder and the interface in language.
inline void UseInstallation(const ProgramFolderCopy &program, const QString &language)
{
    shell::ProgramFolder = program.path();
    QDir().mkpath(program.file(QStringLiteral("Temp")));
    shell::ServerFolder.clear();
    shell::LoadUiKeys();
    shell::SelectLanguage(language);
}

// Undoes UseInstallation.
inline void LeaveInstallation()
{
    shell::SetCurrentLanguage(QString());
    shell::ProgramFolder.clear();
}

// A project host whose status text lives in status; the caller adds how
// editors are replaced.
inline project::ProjectHost StatusHost(QString &status)
{
    project::ProjectHost host;
    host.statusText = [&status] { return status; };
    host.setStatusText = [&status](const QString &text) { status = text; };
    return host;
}

} // namespace testsupport
