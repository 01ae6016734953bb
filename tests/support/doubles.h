#pragma once

// Stand-ins for the program's services. The test main installs a fresh set
// before every test: dialogs with an empty script (so any question a test did
// not expect fails it instead of waiting for a person), a fixed clock, a
// browser and a process launcher that only record.

#include "formkit/services.h"
#include "qt_printers.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace testsupport {

// What the program asked through the dialog service.
enum class Ask { Confirm, Information, Warning, Error, File, Folder, Color, Modal };

struct Question
{
    Ask kind;
    // The message for Confirm/Information/Warning/Error, the dialog's name
    // for File, the title for Folder, the initial colour in decimal for
    // Color, the dialog's object name (or else its window title) for Modal.
    QString text;
};

// Answers questions from a script and records every question. Answers of one
// kind are used in the order they were scripted. A question without an answer
// is a test failure (ADD_FAILURE) and is answered No / cancel.
class ScriptedDialogs : public formkit::Dialogs
{
public:
    using ModalScript = std::function<int(QDialog &)>;

    // Scripting. Each call queues one answer and returns *this for chaining.
    ScriptedDialogs &answerYes() { return answerConfirm(true); }
    ScriptedDialogs &answerNo() { return answerConfirm(false); }
    ScriptedDialogs &answerConfirm(bool yes);
    // The next question held open while meanwhile runs (what others do before the teacher
    // answers), then answered.
    ScriptedDialogs &answerConfirmAfter(bool yes, std::function<void()> meanwhile);
    // The next question answered as Return answers it: with its default button (Yes for
    // confirm, No, which keeps the work, for confirmDiscarding).
    ScriptedDialogs &answerReturn();
    // A file dialog answer. With a dialog name it answers only that dialog
    // (e.g. "Abrir"); without, it answers the next file dialog of any name.
    // Like the real dialog, a save dialog adds its default extension to a
    // chosen name that has none.
    ScriptedDialogs &answerFile(const QString &path, const QString &dialogName = {});
    ScriptedDialogs &answerFiles(const QStringList &paths, const QString &dialogName = {});
    ScriptedDialogs &cancelFile(const QString &dialogName = {});
    // An empty folder means cancel.
    ScriptedDialogs &answerFolder(const QString &path);
    ScriptedDialogs &answerColor(std::optional<int> colorValue);
    // The callback may fill the dialog's fields; its return is the result code.
    ScriptedDialogs &answerModal(ModalScript script);

    // Records.
    const QList<Question> &asked() const { return m_asked; }
    // The texts of the questions of one kind, in order.
    QStringList texts(Ask kind) const;
    // The texts of the questions asked through confirmDiscarding (also among texts(Ask::Confirm)).
    const QStringList &discardingTexts() const { return m_discarding; }
    // Every file dialog as it was when it was asked (before the answer).
    const QList<formkit::FileDialog> &fileDialogs() const { return m_fileDialogs; }
    void clearAsked();
    // Answers scripted but not used yet.
    int pendingAnswers() const;

    // formkit::Dialogs
    bool confirm(const QString &text) override;
    bool confirmDiscarding(const QString &text) override;
    void information(const QString &text) override;
    void warning(const QString &text) override;
    void error(const QString &text) override;
    bool runFileDialog(formkit::FileDialog &dialog) override;
    QString chooseFolder(const QString &title, const QString &initialDir) override;
    std::optional<int> chooseColor(int initial) override;
    int runModal(QDialog &dialog) override;

private:
    struct FileAnswer
    {
        QString dialogName; // empty: any dialog
        QStringList paths;  // empty: cancel
    };

    // Without a value: as Return answers.
    std::deque<std::optional<bool>> m_confirms;
    // Beside each scripted confirm: what runs while it is open (empty for none).
    std::deque<std::function<void()>> m_meanwhile;
    QStringList m_discarding;
    bool answerQuestion(const QString &text, bool returnAnswers);
    std::deque<FileAnswer> m_files;
    std::deque<QString> m_folders;
    std::deque<std::optional<int>> m_colors;
    std::deque<ModalScript> m_modals;
    QList<Question> m_asked;
    QList<formkit::FileDialog> m_fileDialogs;
};

// Installs a fresh ScriptedDialogs for its lifetime and puts the previous
// service back afterwards. At the end of its scope every scripted answer must
// have been used, or the test fails: a question the code never asked is as
// much a fault as one it asked unexpectedly.
//     DialogScript script;
//     script->answerYes().answerFile("/tmp/a.plx", "Gravar");
class DialogScript
{
public:
    DialogScript();
    ~DialogScript();
    DialogScript(const DialogScript &) = delete;
    DialogScript &operator=(const DialogScript &) = delete;

    ScriptedDialogs &operator*() { return *m_dialogs; }
    ScriptedDialogs *operator->() { return m_dialogs; }

private:
    ScriptedDialogs *m_dialogs;
    std::unique_ptr<formkit::Dialogs> m_previous;
};

// A clock that stands still until told otherwise. Starts at 15 May 2024,
// 10:30:15 local time.
class FixedClock : public formkit::Clock
{
public:
    FixedClock();
    explicit FixedClock(const QDateTime &now);
    QDateTime now() const override { return m_now; }
    void setNow(const QDateTime &now) { m_now = now; }
    void advanceSeconds(qint64 seconds) { m_now = m_now.addSecs(seconds); }

private:
    QDateTime m_now;
};

// Records the addresses it is asked to open; opening fails when told to.
class RecordingBrowser : public formkit::Browser
{
public:
    bool open(const QUrl &url) override;
    const QList<QUrl> &opened() const { return m_opened; }
    void setFailing(bool failing) { m_failing = failing; }

private:
    QList<QUrl> m_opened;
    bool m_failing = false;
};

// Records every start. A start "succeeds" with a pretend process that runs
// until stopped or destroyed, unless a start error has been set.
class RecordingProcessLauncher : public formkit::ProcessLauncher
{
public:
    struct Launch
    {
        QString program;
        QStringList arguments;
        QString workingDir;
        bool started = false; // false when the start was made to fail
        bool running = false; // true until stop() or destruction of the process
        int stopCalls = 0;
    };

    std::unique_ptr<formkit::ChildProcess> start(const QString &program,
                                                 const QStringList &arguments,
                                                 const QString &workingDir,
                                                 QString *errorText) override;

    // Every start attempt in order, with its current state.
    QList<Launch> launches() const;
    // Non-empty: every start fails with this text until it is cleared.
    void setStartError(const QString &errorText) { m_startError = errorText; }

private:
    std::vector<std::shared_ptr<Launch>> m_launches;
    QString m_startError;
};

// The doubles installed for the running test (fresh for every test). Each
// throws std::logic_error when the test has replaced that service with
// something else.
ScriptedDialogs &scriptedDialogs();
FixedClock &fixedClock();
RecordingBrowser &recordingBrowser();
RecordingProcessLauncher &recordingLauncher();

// While one exists, real modal windows may be shown (the real dialog
// service's own tests). Otherwise the test main fails a test that shows one
// and closes it, instead of waiting for a person.
class AllowModalWindows
{
public:
    AllowModalWindows();
    ~AllowModalWindows();
    AllowModalWindows(const AllowModalWindows &) = delete;
    AllowModalWindows &operator=(const AllowModalWindows &) = delete;
};
bool modalWindowsAllowed();

// Installs a fresh set of all four doubles (the test main does this before
// every test).
void installFreshDoubles();

} // namespace testsupport
