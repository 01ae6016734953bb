#include "project_host.h"

#include "formkit/guard.h"
#include "shell/activity_types.h"
#include "shell/editor_host.h"
#include "shell/globals.h"
#include "shell/main_window.h"

#include <QProgressBar>

namespace project {

namespace {

ProjectHost &installed()
{
    static ProjectHost host;
    return host;
}

// The main window makes the editor as its type's menu command does, so that
// the window knows it as its current activity; the question about unsaved work
// has been asked before this point.
formkit::Form *replaceInMainWindow(const shell::TypeDescriptor &type)
{
    shell::EditorHost *host = shell::Host();
    if (!host)
        throw formkit::Error(QStringLiteral("There is no main window to open the project in"));
    shell::ProjectSaved = 1;
    host->newActivity(type);
    if (shell::CurrentActivityType != type.codeText())
        return nullptr;
    return shell::CurrentEditor();
}

ProjectHost withDefaults(ProjectHost host)
{
    if (!host.statusText)
        host.statusText = [] { return shell::StatusText(); };
    if (!host.setStatusText)
        host.setStatusText = [](const QString &text) { shell::SetStatusText(text); };
    if (!host.replaceEditor)
        host.replaceEditor = replaceInMainWindow;
    if (!host.progressBar)
        host.progressBar = []() -> QProgressBar * {
            return shell::Host() ? shell::Host()->archiveProgress() : nullptr;
        };
    return host;
}

} // namespace

const ProjectHost &Host()
{
    static bool ready = false;
    if (!ready) {
        installed() = withDefaults(installed());
        ready = true;
    }
    return installed();
}

ProjectHost SetHost(ProjectHost host)
{
    ProjectHost previous = Host();
    installed() = withDefaults(std::move(host));
    return previous;
}

} // namespace project
