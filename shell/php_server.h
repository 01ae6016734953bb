#pragma once

// The optional local PHP server that previews server pages: "php -S
// localhost:<port> -t www/ Arquivos/preview/router.php" started in the program
// folder from an argument list (never through a shell) and stopped when the
// main window closes. The router refuses what the sites' .htaccess rules refuse
// elsewhere: hidden paths and project files.

#include <QString>

namespace shell {

// Starts the server on ServerPort and points ServerFolder and ServerHost at it.
// Throws formkit::Error with a readable message when it cannot start (php
// missing, port taken). A running server is stopped first.
void StartPhpServer();
// Stops the server when this program started it; no effect otherwise.
void StopPhpServer();
bool PhpServerRunning();
// The process id of the running server; 0 when none runs.
qint64 PhpServerProcessId();
// ProgramFolder + "/" + "www" + "/": the folder text that marks the built-in server.
QString BuiltInServerFolder();

} // namespace shell
