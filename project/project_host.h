#pragma once

// What the project writer and opener need from the main window, as a few
// callbacks. The default host is the program's main window; tests install
// their own so that saving and opening can be driven without it.

#include <QString>
#include <functional>

class QProgressBar;

namespace formkit {
class Form;
}

namespace shell {
struct TypeDescriptor;
}

namespace project {

struct ProjectHost
{
    // Status panel 0: the project file of the current activity.
    std::function<QString()> statusText;
    std::function<void(const QString &)> setStatusText;
    // Ends the current activity without a question and makes a new editor of
    // type the current one; returns it, or null when none could be made.
    std::function<formkit::Form *(const shell::TypeDescriptor &)> replaceEditor;
    // The main window's unpacking bar, or null.
    std::function<QProgressBar *()> progressBar;
};

// The installed host; members left empty take the main window's.
const ProjectHost &Host();
// Installs host (an empty one brings the main window back); returns the old one.
ProjectHost SetHost(ProjectHost host);

} // namespace project
