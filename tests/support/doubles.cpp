/*
 * Queues scripted answers and records what the program asks of its dialog, clock, browser and
 * process services, so a test can drive them and look at the record afterwards. The answer calls
 * fill one queue per kind of dialog, and the service overrides record the question first, then
 * take an answer from the matching queue. A script must therefore be queued before the code that
 * asks runs. The access functions find the doubles through the formkit service getters, so they
 * reach whichever set is installed at that moment.
 */
#include "doubles.h"

#include <QDialog>
#include <QFileInfo>
#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>

namespace testsupport {

namespace {

// Checks the real type of the installed service at run time, so a test that swapped the service
// gets an exception naming it through what, not a bad reference.
template<class Double, class Service>
Double &installedAs(Service &service, const char *what)
{
    if (auto *found = dynamic_cast<Double *>(&service))
        return *found;
    throw std::logic_error(std::string("the installed ") + what +
                           " service is not the test double");
}

} // namespace

// ------------------------------------------------------------ ScriptedDialogs

ScriptedDialogs &ScriptedDialogs::answerConfirm(bool yes)
{
    return answerConfirmAfter(yes, {});
}

ScriptedDialogs &ScriptedDialogs::answerConfirmAfter(bool yes, std::function<void()> meanwhile)
{
    // Both queues grow together, here and in answerReturn, because answerQuestion tests only
    // m_confirms for emptiness and then pops the two as a pair.
    m_confirms.push_back(yes);
    m_meanwhile.push_back(std::move(meanwhile));
    return *this;
}

ScriptedDialogs &ScriptedDialogs::answerReturn()
{
    // No value is stored because the default differs by caller: answerQuestion fills in true for
    // confirm and false for confirmDiscarding.
    m_confirms.push_back(std::nullopt);
    m_meanwhile.push_back({});
    return *this;
}

ScriptedDialogs &ScriptedDialogs::answerFile(const QString &path, const QString &dialogName)
{
    return answerFiles(QStringList{path}, dialogName);
}

ScriptedDialogs &ScriptedDialogs::answerFiles(const QStringList &paths, const QString &dialogName)
{
    m_files.push_back(FileAnswer{dialogName, paths});
    return *this;
}

ScriptedDialogs &ScriptedDialogs::cancelFile(const QString &dialogName)
{
    // An empty path list is the mark for cancel; runFileDialog then returns false.
    m_files.push_back(FileAnswer{dialogName, {}});
    return *this;
}

ScriptedDialogs &ScriptedDialogs::answerFolder(const QString &path)
{
    m_folders.push_back(path);
    return *this;
}

ScriptedDialogs &ScriptedDialogs::answerColor(std::optional<int> colorValue)
{
    m_colors.push_back(colorValue);
    return *this;
}

ScriptedDialogs &ScriptedDialogs::answerModal(ModalScript script)
{
    m_modals.push_back(std::move(script));
    return *this;
}

QStringList ScriptedDialogs::texts(Ask kind) const
{
    QStringList result;
    for (const Question &question : m_asked)
        if (question.kind == kind)
            result.append(question.text);
    return result;
}

// Forgets the records only; answers still queued stay ready for use.
void ScriptedDialogs::clearAsked()
{
    m_asked.clear();
    m_fileDialogs.clear();
    m_discarding.clear();
}

int ScriptedDialogs::pendingAnswers() const
{
    // m_meanwhile is left out because it has one entry per confirm, and adding it would count each
    // confirm twice.
    return int(m_confirms.size() + m_files.size() + m_folders.size() + m_colors.size() +
               m_modals.size());
}

bool ScriptedDialogs::answerQuestion(const QString &text, bool returnAnswers)
{
    m_asked.append({Ask::Confirm, text});
    if (m_confirms.empty()) {
        ADD_FAILURE() << "Unscripted question: " << text.toStdString();
        return false;
    }
    // The answer and its callback are copied out and popped before the callback runs, so a
    // question asked from inside meanwhile takes the next scripted answer and not this one again.
    const std::optional<bool> yes = m_confirms.front();
    const std::function<void()> meanwhile = m_meanwhile.front();
    m_confirms.pop_front();
    m_meanwhile.pop_front();
    if (meanwhile)
        meanwhile();
    return yes.value_or(returnAnswers);
}

bool ScriptedDialogs::confirm(const QString &text)
{
    return answerQuestion(text, true);
}

bool ScriptedDialogs::confirmDiscarding(const QString &text)
{
    m_discarding << text;
    return answerQuestion(text, false);
}

void ScriptedDialogs::information(const QString &text)
{
    m_asked.append({Ask::Information, text});
}

void ScriptedDialogs::warning(const QString &text)
{
    m_asked.append({Ask::Warning, text});
}

void ScriptedDialogs::error(const QString &text)
{
    m_asked.append({Ask::Error, text});
}

bool ScriptedDialogs::runFileDialog(formkit::FileDialog &dialog)
{
    m_asked.append({Ask::File, dialog.name});
    // Copied before the answer is written into dialog below, which keeps the record as the program
    // asked it.
    m_fileDialogs.append(dialog);
    // Takes the first answer that fits, not simply the front one. With answers for "Gravar" and
    // then for any name queued, a dialog "Abrir" uses the second and leaves the first waiting.
    const auto answer = std::find_if(m_files.begin(), m_files.end(), [&](const FileAnswer &a) {
        return a.dialogName.isEmpty() || a.dialogName == dialog.name;
    });
    if (answer == m_files.end()) {
        ADD_FAILURE() << "Unscripted file dialog \"" << dialog.name.toStdString() << "\"";
        return false;
    }
    // The paths are copied first because erase invalidates the iterator.
    QStringList paths = answer->paths;
    m_files.erase(answer);
    if (paths.isEmpty())
        return false;
    // With default extension "plx", "/tmp/a" becomes "/tmp/a.plx", while "/tmp/a.b" already has a
    // suffix and stays as it is.
    if (dialog.mode == formkit::FileDialog::Mode::Save && !dialog.defaultExtension.isEmpty()) {
        for (QString &path : paths)
            if (QFileInfo(path).suffix().isEmpty())
                path += QLatin1Char('.') + dialog.defaultExtension;
    }
    // A cancel has returned by now, so paths has a first entry, and a cancelled dialog keeps its
    // fields untouched.
    dialog.files = paths;
    dialog.fileName = paths.first();
    dialog.initialDir = QFileInfo(dialog.fileName).absolutePath();
    return true;
}

QString ScriptedDialogs::chooseFolder(const QString &title, const QString &)
{
    m_asked.append({Ask::Folder, title});
    if (m_folders.empty()) {
        ADD_FAILURE() << "Unscripted folder dialog \"" << title.toStdString() << "\"";
        return {};
    }
    const QString folder = m_folders.front();
    m_folders.pop_front();
    return folder;
}

std::optional<int> ScriptedDialogs::chooseColor(int initial)
{
    m_asked.append({Ask::Color, QString::number(initial)});
    if (m_colors.empty()) {
        ADD_FAILURE() << "Unscripted colour dialog";
        return std::nullopt;
    }
    const std::optional<int> color = m_colors.front();
    m_colors.pop_front();
    return color;
}

int ScriptedDialogs::runModal(QDialog &dialog)
{
    const QString name = dialog.objectName().isEmpty() ? dialog.windowTitle() : dialog.objectName();
    m_asked.append({Ask::Modal, name});
    if (m_modals.empty()) {
        ADD_FAILURE() << "Unscripted modal dialog \"" << name.toStdString() << "\"";
        return QDialog::Rejected;
    }
    // Taken off the queue before it runs, so a script that leads to another modal dialog finds the
    // next script at the front.
    const ModalScript script = std::move(m_modals.front());
    m_modals.pop_front();
    return script(dialog);
}

// --------------------------------------------------------------- DialogScript

DialogScript::DialogScript()
{
    auto dialogs = std::make_unique<ScriptedDialogs>();
    // The plain pointer is kept before ownership moves to the service, so it is valid only while
    // this double stays installed.
    m_dialogs = dialogs.get();
    m_previous = formkit::setDialogs(std::move(dialogs));
}

DialogScript::~DialogScript()
{
    // Counted before the previous service goes back, since that call gives up the double m_dialogs
    // points to.
    EXPECT_EQ(m_dialogs->pendingAnswers(), 0) << "Scripted answers were never asked for";
    formkit::setDialogs(std::move(m_previous));
}

// -------------------------------------------------------------- other doubles

FixedClock::FixedClock()
    : m_now(QDate(2024, 5, 15), QTime(10, 30, 15))
{}

FixedClock::FixedClock(const QDateTime &now)
    : m_now(now)
{}

bool RecordingBrowser::open(const QUrl &url)
{
    m_opened.append(url);
    return !m_failing;
}

namespace {

// Shares its Launch record with the launcher, so the record can still be read after the process
// object is gone.
class PretendProcess : public formkit::ChildProcess
{
public:
    PretendProcess(std::shared_ptr<RecordingProcessLauncher::Launch> launch, qint64 id)
        : m_launch(std::move(launch))
        , m_id(id)
    {}
    // Ends the run without raising stopCalls, which lets a test tell a destroyed process from a
    // stopped one.
    ~PretendProcess() override { m_launch->running = false; }

    bool isRunning() const override { return m_launch->running; }
    qint64 processId() const override { return m_id; }
    void stop() override
    {
        ++m_launch->stopCalls;
        m_launch->running = false;
    }

private:
    std::shared_ptr<RecordingProcessLauncher::Launch> m_launch;
    qint64 m_id;
};

} // namespace

std::unique_ptr<formkit::ChildProcess> RecordingProcessLauncher::start(const QString &program,
                                                                       const QStringList &arguments,
                                                                       const QString &workingDir,
                                                                       QString *errorText)
{
    auto launch = std::make_shared<Launch>(Launch{program, arguments, workingDir});
    // Recorded before the error check, so a failed start is listed too, with started and running
    // still false.
    m_launches.push_back(launch);
    if (!m_startError.isEmpty()) {
        if (errorText)
            *errorText = m_startError;
        return nullptr;
    }
    launch->started = true;
    launch->running = true;
    // The size already includes this launch: the first gets 40001, the second 40002, and failed
    // starts use up a number as well.
    return std::make_unique<PretendProcess>(launch, 40000 + qint64(m_launches.size()));
}

// Returns copies, so a list fetched before stop() still shows the process running; call again for
// the current state.
QList<RecordingProcessLauncher::Launch> RecordingProcessLauncher::launches() const
{
    QList<Launch> result;
    for (const auto &launch : m_launches)
        result.append(*launch);
    return result;
}

// ------------------------------------------------------------------- access

ScriptedDialogs &scriptedDialogs()
{
    return installedAs<ScriptedDialogs>(formkit::dialogs(), "dialog");
}

FixedClock &fixedClock()
{
    return installedAs<FixedClock>(formkit::clock(), "clock");
}

RecordingBrowser &recordingBrowser()
{
    return installedAs<RecordingBrowser>(formkit::browser(), "browser");
}

RecordingProcessLauncher &recordingLauncher()
{
    return installedAs<RecordingProcessLauncher>(formkit::processLauncher(), "process");
}

namespace {
// A count and not a flag, so that permits can nest: with two alive, ending the inner one leaves 1
// and windows stay allowed.
int modalWindowPermits = 0;
}

AllowModalWindows::AllowModalWindows()
{
    ++modalWindowPermits;
}

AllowModalWindows::~AllowModalWindows()
{
    --modalWindowPermits;
}

bool modalWindowsAllowed()
{
    return modalWindowPermits > 0;
}

// References got earlier from the access functions belong to the replaced doubles and must be
// fetched again after this.
void installFreshDoubles()
{
    formkit::setDialogs(std::make_unique<ScriptedDialogs>());
    formkit::setClock(std::make_unique<FixedClock>());
    formkit::setBrowser(std::make_unique<RecordingBrowser>());
    formkit::setProcessLauncher(std::make_unique<RecordingProcessLauncher>());
}

} // namespace testsupport
