#pragma once

// What the program's start needs before its main window: the program folder
// and the timing of start-up.

#include <QString>

namespace shell {

// The folder of the executable (links resolved) with a trailing "/", or the
// folder named by the environment variable PLEXON_PROGRAM_FOLDER (tests run
// a copy of the installation this way).
QString DetermineProgramFolder();

// The program-wide constants of the main window's creation: sets
// ProgramFolder when it is still empty. The version, date, separators and
// credit text are compile-time constants (globals.h, product.h).
void InitConstants();

// Gives the application a style that is the platform's own, except that the
// menu bar's overflow button reads its arrow as PNG directly: through the
// platform style every image plugin is loaded to be asked about a PNG first,
// the largest cost of start-up. Call after the QApplication, before any widget.
void InstallStartupStyle();

// Ends the event loop once the first window has been exposed, painted and no
// event waits: how start-up is timed.
void QuitOnceShown();

} // namespace shell
