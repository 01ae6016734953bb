#pragma once
// The class library and the links of a desktop site: the server script
// php/plexonLibraryXML.php and, in lib/, the files the script copies into
// the items a teacher adds, so that they log in and report through the
// desktop.

#include <QString>
#include <QStringList>

namespace formkit {
class Form;
}

namespace desktop {

// php/plexonLibraryXML.php with its check of an archive's scripts (php/plexonScriptCheck.php
// and the shapes of the program's scripts, php/plexonScripts.php); root ends in "/".
void WriteLibraryScript(const formkit::Form &form, const QString &root);
// lib/ (dummy.php, paq/, ew/, serv/) and, with the library on, the empty
// plexonWorkFiles/library/library.xml.
void WriteLibraryTemplates(const formkit::Form &form, const QString &root);

// A library package's results store: the package's store behind the desktop's
// prologue; up leads from the store's folder to the site root, work to the
// package's folder.
QStringList LibraryResultsStore(const QString &up, const QString &work);

} // namespace desktop

namespace formkit {
class StringGrid;
}

namespace desktop {

// Turns a published activity package inside a desktop site into a library
// package of that desktop: its start page logs in through the desktop, its
// script records each run on the server, a report page shows a teacher his
// pupils' runs and a pupil his own, and every activity reports its start and
// result. The kind "paquete" is a package directly in the library folder;
// any other kind, a package two folder levels deeper. Throws formkit::Error
// when the page, the package script or one of its anchor lines cannot be
// read, or a file cannot be written (the data folder under a missing report
// data folder).
void WriteLibraryPackagePage(const QString &siteFolder, const QString &libraryFolder,
                             const formkit::StringGrid &titleGrid, int titleRow, int columnChoice,
                             const QString &reportDataFolder, const QString &usersSiteFolder,
                             const QString &itemKind, const QString &pagePath);

} // namespace desktop
