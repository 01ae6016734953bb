#pragma once
// The manifest "imsmanifest.xml" of a SCORM 1.2 package built from the
// editor's SCORM tab.

#include <QString>
#include <QStringList>

namespace formkit {
class Form;
}

namespace pagekit {

// The manifest lines for the page (its file name without ".htm"). Every
// value is escaped for XML and the course id is made a valid XML name, so
// that no author text can make the package unreadable to a platform.
QStringList ScormManifestLines(const formkit::Form &form, const QString &pageName);
// The metadata language code of a language letter ("es" for none).
QString ManifestLangCode(const QString &letter);
// The course id as a valid identifier: characters other than ASCII letters,
// digits, "_", "-" and "." become "_", and "ID_" is put before an id that
// does not begin with a letter.
QString ManifestIdentifier(const QString &id);

} // namespace pagekit
