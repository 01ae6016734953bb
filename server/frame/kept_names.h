#pragma once

// What a site's stored data is found by (its data folders' names, an index's name, the key its
// users' folder names are made with, a database's folder) stays the same from one publication to
// the next: a publication over a site takes the name or key the site was published with, and
// makes a fresh one only where it has none. Every server site, the class desktop, the packages
// and the web space take such names here, and nowhere else (a test scans the sources for tokens
// drawn elsewhere).

#include <QHash>
#include <QRegularExpression>
#include <QString>

#include <functional>

namespace server {

// A fresh name for a store: stem + "_" + 32 random hexadecimal digits + suffix.
QString DataFolderName(const QString &stem, const QString &suffix = {});
// A fresh key of byteCount random bytes, in lower-case hexadecimal.
QString FreshKey(int byteCount);
// The entry of parent (a folder or a file) an earlier publication named stem + "_" + 32
// hexadecimal digits + suffix, the first by name; empty when there is none.
QString PublishedDataFolder(const QString &parent, const QString &stem, const QString &suffix = {});
// That entry when parent holds one, or else a fresh name of that shape.
QString KeptDataName(const QString &parent, const QString &stem, const QString &suffix = {});

// The value a settings script gives name by define ("name", "value") (either quotes, blanks
// allowed), unescaped; empty when it defines none.
QString DefinedValue(const QString &script, const QString &name);
// The value a settings script assigns to the variable name ($name="value";), as the users site
// writes its settings; empty when it assigns none.
QString AssignedValue(const QString &script, const QString &name);

// The settings scripts of a site a publication replaces (the php folder's scripts, by name), read
// before the site is removed, so that the new one keeps the keys they define.
struct PreviousSettings
{
    QHash<QString, QString> scripts;
    // The value the script file defines (or assigns) for name when the whole of it matches shape,
    // or else fresh(): a key no stored name shows (the exchange's key of the personal folders).
    QString kept(const QString &file, const QString &name, const QRegularExpression &shape,
                 const std::function<QString()> &fresh) const;
};
// The settings scripts of the site at folder (no "/" at the end), those of its subfolder scripts
// (keyed "php/cfg.php"), or with no subfolder those beside its pages (keyed "aula_para.php", as
// the users site keeps them); none for a missing folder.
PreviousSettings ReadPreviousSettings(const QString &folder, const QString &scripts = QStringLiteral("php"));

} // namespace server
