#pragma once
// The class library and the links of a desktop site: the server script
// php/plexonLibraryXML.php and, in lib/, the files the script copies into
// the items a teacher adds, so that they log in and report through the
// desktop.

#include <QString>

namespace formkit {
class Form;
}

namespace desktop {

// php/plexonLibraryXML.php; root ends in "/".
void WriteLibraryScript(const formkit::Form &form, const QString &root);
// lib/ (dummy.php, paq/, ew/, serv/) and, with the library on, the empty
// plexonWorkFiles/library/library.xml.
void WriteLibraryTemplates(const formkit::Form &form, const QString &root);

} // namespace desktop
