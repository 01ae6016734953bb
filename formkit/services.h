#pragma once

// The program's contact with the outside world: modal dialogs, the clock, the
// browser and child processes. The program installs the real services at
// start-up; tests install doubles that answer from a script and record what
// was asked, so no test ever waits for a person, a real time or a browser.

#include <QDateTime>
#include <QLocale>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

class QDialog;
class QFileDialog;
class QWidget;

namespace formkit {

// A file dialog with the state the program keeps between uses: the dialog's
// name (e.g. "Abrir", "GravarHtml"), its initial folder and the last chosen
// file. The service runs it; the object remembers.
struct FileDialog
{
    enum class Mode { Open, Save };

    QString name;
    Mode mode = Mode::Open;
    QString title;
    QString filter;           // Qt filter text, e.g. "Plexon (*.plx)"
    QString defaultExtension; // without the dot
    QString initialDir;
    QString fileName;  // in: suggested name; out: the chosen path
    QStringList files; // out: all chosen paths (multi-select)
    bool multiSelect = false;
    bool overwritePrompt = false;
    int filterIndex = 0; // the filter entry shown first (0-based)
};

class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // Yes/No question; true for Yes. Return and Space answer Yes: for a
    // question whose Yes loses nothing (make a folder, copy a large one).
    virtual bool confirm(const QString &text) = 0;
    // Yes/No question whose Yes discards the author's work (unsaved changes,
    // an item, a file or what users stored); true for Yes. No is the default
    // button: Return, Space and Escape keep the work.
    virtual bool confirmDiscarding(const QString &text) { return confirm(text); }
    virtual void information(const QString &text) = 0;
    virtual void warning(const QString &text) = 0;
    virtual void error(const QString &text) = 0;

    // Runs a file dialog; false when cancelled. On success fileName (and files
    // for multi-select) hold the choice and initialDir the folder it was made in.
    virtual bool runFileDialog(FileDialog &dialog) = 0;
    // Empty when cancelled.
    virtual QString chooseFolder(const QString &title, const QString &initialDir) = 0;
    // A colour in the component library's form (red + green*256 + blue*65536).
    virtual std::optional<int> chooseColor(int initial) = 0;
    // Shows a modal form and returns its result code (QDialog::Accepted...).
    virtual int runModal(QDialog &dialog) = 0;
};

class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class Browser
{
public:
    virtual ~Browser() = default;
    // Opens a local page (absolute path) or a web address; false on failure.
    virtual bool open(const QUrl &url) = 0;
};

// A running child process started from an argument list (never a shell).
class ChildProcess
{
public:
    virtual ~ChildProcess() = default;
    virtual bool isRunning() const = 0;
    virtual qint64 processId() const = 0;
    // Asks the process to end, then kills it if it does not. Destroying a
    // running child stops it too.
    virtual void stop() = 0;
};

class ProcessLauncher
{
public:
    virtual ~ProcessLauncher() = default;
    // Starts program with arguments in workingDir. Returns null and sets
    // errorText when the process could not be started.
    virtual std::unique_ptr<ChildProcess> start(const QString &program,
                                                const QStringList &arguments,
                                                const QString &workingDir, QString *errorText) = 0;
};

// The real services: Qt's dialogs, the system clock, the desktop's browser and
// child processes on QProcess (output discarded, stopped on destruction).
std::unique_ptr<Dialogs> makeQtDialogs();

// The locale Qt's own dialogs speak while they run (the file dialogs' file
// types, sizes and dates): the interface language's, set when it changes;
// the program's default locale until then. Outside those dialogs the
// program's locale stays as it is, so no number it shows or reads changes.
void setDialogLocale(const QLocale &locale);
QLocale dialogLocale();

// The file dialog's list shows its columns whole: a file type's name (which
// is long in some languages) is never cut to its ends; and its places at the
// side are as wide as their longest name ("Computer" is long in some).
void ShowWholeFileColumns(QFileDialog &dialog);
std::unique_ptr<Clock> makeSystemClock();
std::unique_ptr<Browser> makeDesktopBrowser();
std::unique_ptr<ProcessLauncher> makeQtProcessLauncher();

// The installed services. Each has a real default until replaced.
Dialogs &dialogs();
Clock &clock();
Browser &browser();
ProcessLauncher &processLauncher();

// Replace a service; returns the one it replaced (null when the default had not
// been made yet) so a test can put it back. Installing null brings the real
// default back on next use.
std::unique_ptr<Dialogs> setDialogs(std::unique_ptr<Dialogs> service);
std::unique_ptr<Clock> setClock(std::unique_ptr<Clock> service);
std::unique_ptr<Browser> setBrowser(std::unique_ptr<Browser> service);
std::unique_ptr<ProcessLauncher> setProcessLauncher(std::unique_ptr<ProcessLauncher> service);

} // namespace formkit
