#pragma once

// The program block: the program folder, the single-instance guard, the
// main window and the event loop.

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

// Runs the program: takes the single-instance lock before anything else
// (a second start returns 0 at once and touches nothing), creates the main
// window, shows it and runs the event loop until it closes. With the
// environment variable PLEXON_SMOKE_EXIT_MS set to a number of milliseconds,
// the program closes its main window that long after start and returns 0 only
// when the window was shown with its caption and without start-up errors.
// With PLEXON_EXIT_WHEN_SHOWN set, it returns as soon as the main window has
// been painted and no event waits (start-up is timed this way).
int RunProgram(int argc, char **argv);

} // namespace shell
