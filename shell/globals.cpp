/*
 * Keeps the program-wide values and the little logic tied to them: the working folder and the
 * preview address are worked out from the current settings at each call, and changes of the saved
 * flag go to a single listener. A new ProgramFolder or ServerFolder therefore takes effect at the
 * next call.
 */
#include "globals.h"

#include "formkit/working_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace shell {

QString ProgramFolder;
QString ServerFolder;
QString ServerHost;
QString TimeZone;
QString ServerType;
QString ServerPort;
QStringList UiKeys;
QStringList UiTexts;
QString CurrentActivityType;
SavedFlag ProjectSaved;

QString WorkFolder()
{
    return ProgramFolder + QStringLiteral("Temp");
}

QString PreviewServerAddress(const QString &path)
{
    if (ServerFolder.trimmed().isEmpty() || ServerHost.trimmed().isEmpty())
        return {};
    // Either side may reach the same folder through a link (a temporary folder, a home).
    const auto real = [](const QString &file) {
        // Empty for a file that does not exist; the cleaned absolute path then stands in.
        const QString canonical = QFileInfo(file).canonicalFilePath();
        return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(file).absoluteFilePath())
                                   : canonical;
    };
    const QString root = real(ServerFolder.trimmed());
    const QString file = real(path);
    if (!file.startsWith(root + QLatin1Char('/')))
        return {};
    return QStringLiteral("http://") + ServerHost.trimmed() + QLatin1Char('/') +
           QString::fromLatin1(QUrl::toPercentEncoding(file.mid(root.size() + 1), "/"));
}

QString MessageWithPath(const QString &text, const QString &path)
{
    return text + QStringLiteral(": ") + path;
}

namespace {
// Fields and grids show the working folder's copies by their own names.
const bool workingFolderKnown = [] {
    formkit::SetWorkingFolderLookup([] { return WorkFolder(); });
    return true;
}();
} // namespace

namespace {
// Built at first use, so it is ready even for an assignment made during static initialisation.
std::function<void()> &savedFlagListener()
{
    static std::function<void()> listener;
    return listener;
}
} // namespace

SavedFlag &SavedFlag::operator=(int value)
{
    // Counted before the equality test: setting 1 on a flag that is already 1 raises the count
    // without calling the listener.
    if (value == 1)
        ++m_savedCount;
    if (value == m_value)
        return *this;
    m_value = value;
    if (const auto &listener = savedFlagListener())
        listener();
    return *this;
}

void SetSavedFlagListener(std::function<void()> listener)
{
    savedFlagListener() = std::move(listener);
}

void MarkProjectUnsaved()
{
    ProjectSaved = 0;
}

} // namespace shell
