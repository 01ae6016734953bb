#include "services.h"

#include "widgets.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QListView>
#include <QMessageBox>
#include <QProcess>
#include <QSplitter>
#include <QStandardPaths>
#include <QStyle>
#include <QThread>
#include <QTreeView>
#include <algorithm>
#include <csignal>
#include <unistd.h>
#include <utility>

namespace formkit {

namespace {

QWidget *dialogParent()
{
    return QApplication::activeWindow();
}

QString messageTitle()
{
    return QGuiApplication::applicationDisplayName();
}

// Where a dialog opens: the folder asked for (or the one holding the file
// asked for), else the home folder, never the folder the program runs in.
QString startFolder(const QString &asked)
{
    const QFileInfo info(asked.trimmed());
    if (!asked.trimmed().isEmpty() && info.isDir())
        return info.absoluteFilePath();
    if (!asked.trimmed().isEmpty() && info.isAbsolute() && QFileInfo(info.path()).isDir())
        return info.path();
    return QDir::homePath();
}

std::optional<QLocale> &chosenDialogLocale()
{
    static std::optional<QLocale> locale;
    return locale;
}

// While a dialog of Qt's runs, its texts that come from the locale (the
// system's names of file types) are in the dialog locale. The default is set
// before the dialog is made, so the dialog's file list, which reads it on
// a thread of its own, only ever sees this one.
class DialogLocaleWhileShown
{
public:
    DialogLocaleWhileShown()
        : m_before(QLocale())
    {
        QLocale::setDefault(dialogLocale());
    }
    ~DialogLocaleWhileShown() { QLocale::setDefault(m_before); }
    DialogLocaleWhileShown(const DialogLocaleWhileShown &) = delete;
    DialogLocaleWhileShown &operator=(const DialogLocaleWhileShown &) = delete;

private:
    QLocale m_before;
};

class QtDialogs : public Dialogs
{
public:
    bool confirm(const QString &text) override
    {
        return QMessageBox::question(dialogParent(), messageTitle(), text,
                                     QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::Yes) == QMessageBox::Yes;
    }

    bool confirmDiscarding(const QString &text) override
    {
        return QMessageBox::question(dialogParent(), messageTitle(), text,
                                     QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    }

    void information(const QString &text) override
    {
        QMessageBox::information(dialogParent(), messageTitle(), text);
    }

    void warning(const QString &text) override
    {
        QMessageBox::warning(dialogParent(), messageTitle(), text);
    }

    void error(const QString &text) override
    {
        QMessageBox::critical(dialogParent(), messageTitle(), text);
    }

    bool runFileDialog(FileDialog &request) override
    {
        const bool saving = request.mode == FileDialog::Mode::Save;
        const DialogLocaleWhileShown locale;
        QFileDialog dialog(dialogParent(), request.title, startFolder(request.initialDir),
                           request.filter);
        dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(saving                ? QFileDialog::AnyFile
                           : request.multiSelect ? QFileDialog::ExistingFiles
                                                 : QFileDialog::ExistingFile);
        if (!request.defaultExtension.isEmpty())
            dialog.setDefaultSuffix(request.defaultExtension);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
        if (const QStringList filters = request.filter.split(QStringLiteral(";;"));
            request.filterIndex > 0 && request.filterIndex < filters.size())
            dialog.selectNameFilter(filters[request.filterIndex]);
        if (!request.fileName.isEmpty())
            dialog.selectFile(request.fileName);
        ShowWholeFileColumns(dialog);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        const QStringList chosen = dialog.selectedFiles();
        if (chosen.isEmpty())
            return false;
        request.files = chosen;
        request.fileName = chosen.first();
        request.initialDir = QFileInfo(request.fileName).absolutePath();
        return true;
    }

    QString chooseFolder(const QString &title, const QString &initialDir) override
    {
        const DialogLocaleWhileShown locale;
        QFileDialog dialog(dialogParent(), title, startFolder(initialDir));
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        ShowWholeFileColumns(dialog);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().first();
    }

    std::optional<int> chooseColor(int initial) override
    {
        const QColor chosen = QColorDialog::getColor(toQColor(initial), dialogParent());
        if (!chosen.isValid())
            return std::nullopt;
        return fromQColor(chosen);
    }

    int runModal(QDialog &dialog) override { return dialog.exec(); }
};

class SystemClock : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class DesktopBrowser : public Browser
{
public:
    // The desktop's opener is run and watched for a moment: one that cannot
    // start, or that ends at once with an error (a browser that refuses to
    // run), is a failure the teacher is told of. One still running has
    // started the browser; it is left to run on, beyond this program too.
    bool open(const QUrl &url) override
    {
        const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        if (opener.isEmpty())
            return QDesktopServices::openUrl(url);
        auto *process = new QProcess;
        process->setProgram(opener);
        process->setArguments({url.toString(QUrl::FullyEncoded)});
        process->setStandardInputFile(QProcess::nullDevice());
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardErrorFile(QProcess::nullDevice());
        process->start();
        if (!process->waitForStarted(5000)) {
            delete process;
            return false;
        }
        if (process->waitForFinished(1500)) {
            const bool opened =
                process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
            delete process;
            return opened;
        }
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        return true;
    }
};

// True while a process of the group runs (one that has ended and waits to be
// reaped does not count). Reads /proc; where there is none, nothing is known
// to run.
bool groupIsAlive(pid_t group)
{
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        bool isProcess = false;
        entry.toInt(&isProcess);
        if (!isProcess)
            continue;
        QFile stat(QStringLiteral("/proc/") + entry + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid pgrp ...": the name may hold spaces and ')'.
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 2 && fields[2].toLongLong() == group && fields[0] != "Z")
            return true;
    }
    return false;
}

class QtChildProcess : public ChildProcess
{
public:
    explicit QtChildProcess(std::unique_ptr<QProcess> process)
        : m_process(std::move(process))
    {}
    ~QtChildProcess() override { stop(); }

    bool isRunning() const override
    {
        // Without an event loop the state only changes when asked: look now.
        if (m_process->state() == QProcess::Running)
            m_process->waitForFinished(0);
        return m_process->state() != QProcess::NotRunning;
    }

    qint64 processId() const override { return m_process->processId(); }

    // The child leads a process group of its own (see the launcher): the
    // signals go to the whole group, so that what it forked (PHP's server
    // workers outlive their parent) ends with it.
    void stop() override
    {
        if (m_process->state() == QProcess::NotRunning)
            return;
        const pid_t group = pid_t(m_process->processId());
        ::kill(-group, SIGTERM);
        if (!m_process->waitForFinished(3000)) {
            ::kill(-group, SIGKILL);
            m_process->waitForFinished(3000);
        }
        // Whatever of the group outlived the child goes now; stop returns once
        // it has gone, so that its port, for one, is free again.
        ::kill(-group, SIGKILL);
        QElapsedTimer waited;
        waited.start();
        while (groupIsAlive(group) && waited.elapsed() < 3000)
            QThread::msleep(5);
    }

private:
    std::unique_ptr<QProcess> m_process;
};

class QtProcessLauncher : public ProcessLauncher
{
public:
    std::unique_ptr<ChildProcess> start(const QString &program, const QStringList &arguments,
                                        const QString &workingDir, QString *errorText) override
    {
        auto process = std::make_unique<QProcess>();
        process->setProgram(program);
        process->setArguments(arguments);
        if (!workingDir.isEmpty())
            process->setWorkingDirectory(workingDir);
        // Nobody reads the child's output: buffering it would grow without limit.
        process->setStandardInputFile(QProcess::nullDevice());
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardErrorFile(QProcess::nullDevice());
        process->setChildProcessModifier([] { ::setpgid(0, 0); });
        process->start();
        if (!process->waitForStarted(10000)) {
            if (errorText)
                *errorText = QStringLiteral("%1: %2").arg(program, process->errorString());
            process->kill();
            return nullptr;
        }
        return std::make_unique<QtChildProcess>(std::move(process));
    }
};

template<class Service>
std::unique_ptr<Service> &installed()
{
    static std::unique_ptr<Service> service;
    return service;
}

template<class Service>
Service &current(std::unique_ptr<Service> (*makeDefault)())
{
    std::unique_ptr<Service> &service = installed<Service>();
    if (!service)
        service = makeDefault();
    return *service;
}

} // namespace

void ShowWholeFileColumns(QFileDialog &dialog)
{
    // Only the program's own dialog has a list to set; a system dialog sets its own.
    for (QTreeView *list : dialog.findChildren<QTreeView *>()) {
        QHeaderView *header = list->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    auto *places = dialog.findChild<QListView *>(QStringLiteral("sidebar"));
    auto *splitter = dialog.findChild<QSplitter *>(QStringLiteral("splitter"));
    if (!places || !splitter || splitter->count() < 2 || !places->model())
        return;
    int widest = 0;
    for (int row = 0; row < places->model()->rowCount(); ++row)
        widest = std::max(widest, places->sizeHintForIndex(places->model()->index(row, 0)).width());
    // The list's frame and a scroll bar that may show beside the names.
    const int wanted = widest + 2 * places->frameWidth() +
                       places->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
    QList<int> sizes = splitter->sizes();
    if (sizes.size() >= 2 && sizes[0] < wanted) {
        sizes[1] = std::max(0, sizes[1] - (wanted - sizes[0]));
        sizes[0] = wanted;
        splitter->setSizes(sizes);
    }
    places->setMinimumWidth(wanted);
}

void setDialogLocale(const QLocale &locale)
{
    chosenDialogLocale() = locale;
}

QLocale dialogLocale()
{
    return chosenDialogLocale().value_or(QLocale());
}

std::unique_ptr<Dialogs> makeQtDialogs()
{
    return std::make_unique<QtDialogs>();
}

std::unique_ptr<Clock> makeSystemClock()
{
    return std::make_unique<SystemClock>();
}

std::unique_ptr<Browser> makeDesktopBrowser()
{
    return std::make_unique<DesktopBrowser>();
}

std::unique_ptr<ProcessLauncher> makeQtProcessLauncher()
{
    return std::make_unique<QtProcessLauncher>();
}

Dialogs &dialogs()
{
    return current<Dialogs>(makeQtDialogs);
}

Clock &clock()
{
    return current<Clock>(makeSystemClock);
}

Browser &browser()
{
    return current<Browser>(makeDesktopBrowser);
}

ProcessLauncher &processLauncher()
{
    return current<ProcessLauncher>(makeQtProcessLauncher);
}

std::unique_ptr<Dialogs> setDialogs(std::unique_ptr<Dialogs> service)
{
    return std::exchange(installed<Dialogs>(), std::move(service));
}

std::unique_ptr<Clock> setClock(std::unique_ptr<Clock> service)
{
    return std::exchange(installed<Clock>(), std::move(service));
}

std::unique_ptr<Browser> setBrowser(std::unique_ptr<Browser> service)
{
    return std::exchange(installed<Browser>(), std::move(service));
}

std::unique_ptr<ProcessLauncher> setProcessLauncher(std::unique_ptr<ProcessLauncher> service)
{
    return std::exchange(installed<ProcessLauncher>(), std::move(service));
}

} // namespace formkit
