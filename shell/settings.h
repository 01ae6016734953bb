#pragma once

// The settings file "plexon.cfg" in the program folder: 39 text lines at
// fixed positions (numbered from 0 here), values cut out of their lines by
// 1-based UTF-8 byte position and length and trimmed of bytes up to 32.
//
// The file belongs to the installation and is never created from nothing:
// every writer loads the whole file first, changes lines in memory and
// replaces the file atomically. When the file cannot be loaded a writer does
// nothing and returns false. Readers never fail: a missing file or a missing
// line reads as empty (or as the reader's default), and a number field that
// holds no whole number leaves its value as it was.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QAction;
class QMenu;

namespace shell {

inline constexpr int SettingsLineCount = 39;
inline constexpr int RecentFirstLine = 30;
inline constexpr int RecentCount = 5;

// ProgramFolder + "plexon.cfg".
QString SettingsFilePath();
// The whole file as lines (any line end accepted); nullopt when unreadable.
std::optional<QStringList> LoadSettingsLines();

// What start-up takes from the file. The folders of the file dialogs are
// empty unless the file names an existing folder.
struct StartupSettings
{
    bool fileRead = false; // false: the file is missing or unreadable
    QString languageLetter;
    QString serverFolder;
    QString pictureFolder; // AbreJPG, AbreJPGMulti, AbreJpgPng, AbreJPGpngMulti, AbreVarios
    QString soundFolder;   // AbreMp3, AbreOgg
    QString projectFolder; // Abrir, Gravar
    QString pageFolder;    // AbreHTM, GravarHtml
    QString timeZone;
    QString serverHost;
    QString serverType;
    QString serverPort;
};

// Cuts the start-up values out of the lines of a settings file.
StartupSettings StartupSettingsFromLines(const QStringList &lines);
// Reads the file and sets ServerFolder, TimeZone, ServerHost, ServerType and
// ServerPort. A missing file gives the defaults (no server folder,
// "Europe/Madrid", "localhost", empty type and port) with fileRead false, so
// that start-up can report it and still go on.
StartupSettings ReadStartupSettings();

// Every value the configuration dialog shows and writes. The initial values
// are the dialog's own, which stay where the file has no usable value.
// Colours are the component library's integers (red + green*256 + blue*65536).
struct SettingsValues
{
    QString language; // a letter of the language table; other texts keep line 2 on writing
    int backgroundColor = 0;
    int selectionColor = 0;
    int buttonColor = 0;
    int textColor = 0;
    QString font;
    int fontSizeIndex = 0;
    int alignment = 0;
    bool bold = false;
    bool italic = false;
    QString serverFolder;  // line 25
    QString pictureFolder; // line 26
    QString soundFolder;   // line 27
    QString projectFolder; // line 28
    QString pageFolder;    // line 29
    QString timeZone = QStringLiteral("Europe/Madrid");
    QString host = QStringLiteral("localhost");
    int serverType = 0;
    int serverPort = 8437;

    bool operator==(const SettingsValues &) const = default;
};

// Overlays on values what the lines hold. A folder is the whole value after
// its prefix, so that a save never shortens a long path. Lines the file lacks,
// a language letter outside the table and number fields that hold no whole
// number leave their values unchanged; colour parts are kept within 0 to 255.
void ReadDialogSettings(const QStringList &lines, SettingsValues &values);
// The same from the file; false (values unchanged) when it cannot be read.
bool LoadDialogSettings(SettingsValues &values);

// The 39 lines of a complete file. Lines 30 to 34 (the recent list) are
// copied from previous, and so is line 2 when values.language is not a known
// letter, and so are the lines previous holds after the 39 (what the program
// remembers of its publications). A blank host is written as "localhost". Line breaks inside a value
// are dropped so that every value stays on its own line.
QStringList SettingsFileLines(const SettingsValues &values, const QStringList &previous);
// Loads the file and replaces it with SettingsFileLines; false when the file
// cannot be read or written (the file stays as it was).
bool WriteSettings(const SettingsValues &values);

// Makes folder the remembered publish folder: every line beginning exactly
// "HTML:" becomes "HTML: " + folder. Nothing happens when the folder does not
// exist or the file cannot be read. True when such a line was found and the
// file saved, so that the caller sets its GravarHtml dialog's folder.
bool RememberPublishFolder(const QString &folder);

// The highest number of a users list this computer published into the users
// site at folder (its canonical path), kept on a line after the 39 of its own
// ("UsuLista: " number " " folder); 0 when it published none there or the
// file cannot be read. A backup put back over the folder holds a lower one.
qint64 PublishedUsersListNumber(const QString &folder);
// Records number for the users site at folder when it is above the one kept.
// False when nothing was written: the folder is missing, the file cannot be
// read or written, or it lacks its 39 lines (a line of ours never takes the
// place of one of them).
bool RememberPublishedUsersList(const QString &folder, qint64 number);

// The five recent entries (characters 5 to 604 of lines 30 to 34, trimmed);
// missing lines give empty entries.
QStringList RecentEntries(const QStringList &lines);
QStringList RecentEntries();

// Puts file at the top of the recent list: entries equal to it (exact case)
// are emptied, then the old entries move down one line each, stopping at the
// first empty one. Saves the file and runs the recent-list handler. False,
// with nothing changed, when the file cannot be read or written.
bool AddRecentProject(const QString &file);
// Run after AddRecentProject has changed the list (the main window rebuilds
// its menu there).
void SetRecentListChangedHandler(std::function<void()> handler);
// Run with the file whenever AddRecentProject is asked to record one: a
// project file has just been written or opened, whether or not the settings
// file could take it.
void SetProjectRecordedHandler(std::function<void(const QString &file)> handler);

// Recent menu items carry a tag: 1 for their separator, k + 1 for entry k.
// The main window's own items have none, which counts as 0.
int ActionTag(const QAction *action);
void SetActionTag(QAction *action, int tag);

// Rebuilds the recent items of fileMenu: removes its actions tagged above 0,
// then, when entry 1 is not empty, inserts at insertPosition a separator and
// one item per entry, in order, up to the first empty entry. Entries whose
// file does not exist get no item. An item shows the file name (after the last
// "/" or "\"), has the full path as hint and calls handler with its tag.
void BuildRecentMenu(QMenu *fileMenu, int insertPosition = 14,
                     std::function<void(int tag)> handler = {});
// The entry an item's tag stands for (2 gives entry 1 ... 6 gives entry 5),
// read afresh from the file; empty for any other tag.
QString RecentEntryForTag(int tag);

} // namespace shell
