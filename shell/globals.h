#pragma once

// Program-wide values of the shell, set at start-up and read everywhere.

#include <QString>
#include <QStringList>

namespace shell {

inline const QString PathSeparator = QStringLiteral("/");
inline const QString FileMask = QStringLiteral("*");
inline const QString LineBreak = QStringLiteral("\n");
inline const QString ProgramVersion = QStringLiteral("10.1");
inline const QString ProgramDate = QStringLiteral("15/05/2024");

// Folder of the executable, with a trailing "/". Tests point it at a copy of
// the installation.
extern QString ProgramFolder;

// From the settings file (and the configuration dialog).
extern QString ServerFolder;
extern QString ServerHost;
extern QString TimeZone;
extern QString ServerType; // "0" none, "1" built-in PHP server, "2" external web server
extern QString ServerPort;

// The key list of "parametro.idi" and the texts of the current language.
extern QStringList UiKeys;
extern QStringList UiTexts;

// The current activity: its type code (empty when none is open) and whether
// everything has been saved (1) or there are unsaved changes (0).
extern QString CurrentActivityType;
extern int ProjectSaved;

} // namespace shell
