#pragma once
// The manifest "imsmanifest.xml" of a SCORM 1.2 package built from the
// editor's SCORM tab.

#include <QString>
#include <QStringList>

namespace formkit {
class Form;
}

namespace pagekit {

// What a manifest names. The texts are as the author typed them after
// HtmlEntities; the manifest escapes them for XML and makes the identifier
// a valid XML name, so that no author text can make the package unreadable
// to a platform.
struct ScormManifest
{
    QString identifier;
    QString version;
    QString title;
    QString language; // the xml:lang code
    QString description;
    QString keyword;
    QString organizationTitle;
    QString itemTitle;
    QString pageName; // the launch page's file name without ".htm"
    // Put before the organization and item identifiers.
    QString prefix;
};
QStringList ScormManifestLines(const ScormManifest &manifest);
// The manifest of an activity page (its file name without ".htm") from the
// editor's SCORM tab, with a default for every empty field.
QStringList ScormManifestLines(const formkit::Form &form, const QString &pageName);
// The metadata language code of a language letter ("es" for none).
QString ManifestLangCode(const QString &letter);
// The course id as a valid identifier: characters other than ASCII letters,
// digits, "_", "-" and "." become "_", and "ID_" is put before an id that
// does not begin with a letter.
QString ManifestIdentifier(const QString &id);

} // namespace pagekit
