#pragma once

// Program-wide values of the shell, set at start-up and read everywhere.

#include <QString>
#include <QStringList>

#include <functional>

namespace shell {

inline const QString PathSeparator = QStringLiteral("/");
inline const QString FileMask = QStringLiteral("*");
inline const QString LineBreak = QStringLiteral("\n");
inline const QString ProgramVersion = QStringLiteral("10.1");
inline const QString ProgramDate = QStringLiteral("15/05/2024");

// Folder of the executable, with a trailing "/". Tests point it at a copy of
// the installation.
extern QString ProgramFolder;

// The working folder, ProgramFolder + "Temp" (no trailing "/").
QString WorkFolder();

// An error message naming the file it is about: "text: path".
QString MessageWithPath(const QString &text, const QString &path);

// From the settings file (and the configuration dialog).
extern QString ServerFolder;
extern QString ServerHost;
extern QString TimeZone;
extern QString ServerType; // "0" none, "1" built-in PHP server, "2" external web server
extern QString ServerPort;

// The address at which the preview server (ServerHost serving ServerFolder)
// shows a file below ServerFolder; empty without a server or for a file
// outside its folder.
QString PreviewServerAddress(const QString &path);

// The key list of "parametro.idi" and the texts of the current language.
extern QStringList UiKeys;
extern QStringList UiTexts;

// Whether everything has been saved (1) or there are unsaved changes (0). It
// reads and is set like a number; every change of the value is told to the one
// listener (the main window, whose title and status bar show it), so that what
// they show never differs from the flag.
class SavedFlag
{
public:
    SavedFlag() = default;
    SavedFlag(const SavedFlag &other) : m_value(other.m_value) {}
    SavedFlag &operator=(const SavedFlag &other) { return *this = int(other); }
    SavedFlag &operator=(int value);
    operator int() const { return m_value; }

    // Grows each time the flag is set to 1: what an author's change was measured
    // against before that moment no longer counts.
    unsigned savedCount() const { return m_savedCount; }

private:
    int m_value = 1;
    unsigned m_savedCount = 0;
};

// The current activity: its type code (empty when none is open) and its saved flag.
extern QString CurrentActivityType;
extern SavedFlag ProjectSaved;

// Called after each change of ProjectSaved's value; one at a time (null: none).
void SetSavedFlagListener(std::function<void()> listener);

// For changes of the activity's data that are in no component of the editor
// (a picture picked or edited in the working folder under the name it had):
// the changes of components are marked by the author-change watch.
void MarkProjectUnsaved();

} // namespace shell
