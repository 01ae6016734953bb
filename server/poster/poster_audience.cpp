/*
 * Turns the users site's list into pupil entries, keeps the editor's group lines in shape, and
 * derives from both who may enter which board folder. The group lines are a flat list in which a
 * header owns the lines up to the next header, so the functions work by index and by the leading
 * "#". The callers hold the state: nothing here outlives a call, and the encoded text carries the
 * lines to and from the project.
 */
#include "poster_audience.h"

#include <QUrl>

#include <algorithm>

namespace server::poster {

QStringList PupilEntries(const QList<UserEntry> &users)
{
    QStringList entries;
    for (const UserEntry &user : users)
        if (user.role != QLatin1String("admin") && user.role != QLatin1String("profe") &&
            !user.login.isEmpty())
            entries.append(user.login + QStringLiteral(" - ") + user.name);
    // The sort is case-sensitive. When FolderEntries gets this list, its first entry names the
    // shared folder of mode 0.
    entries.sort();
    return entries;
}

QString LoginOfEntry(const QString &entry)
{
    const int cut = entry.indexOf(QStringLiteral(" - "));
    return (cut < 0 ? entry : entry.left(cut)).trimmed();
}

bool IsGroupHeader(const QString &line)
{
    return line.startsWith(QLatin1Char('#'));
}

QString NextGroupHeader(const QStringList &lines)
{
    // A gap is not filled: "#01" and "#03" give "#04". A header whose two characters after "#" are
    // no number counts as 0.
    int highest = 0;
    for (const QString &line : lines)
        if (IsGroupHeader(line))
            highest = std::max(highest, line.mid(1, 2).toInt());
    if (highest >= 99)
        return {};
    return QStringLiteral("#%1").arg(highest + 1, 2, 10, QLatin1Char('0'));
}

int FindGroupHeader(const QStringList &lines, const QString &header)
{
    const QString wanted = header.trimmed();
    for (int i = 0; i < lines.size(); ++i)
        if (IsGroupHeader(lines[i]) && lines[i].trimmed() == wanted)
            return i;
    return -1;
}

bool AddGroupMember(QStringList &lines, int headerIndex, const QString &entry)
{
    if (headerIndex < 0 || headerIndex >= lines.size())
        return false;
    for (int i = headerIndex + 1; i < lines.size() && !IsGroupHeader(lines[i]); ++i)
        if (lines[i] == entry)
            return false;
    // The newest member becomes the group's first, and FolderEntries names the board after the
    // first.
    lines.insert(headerIndex + 1, entry);
    return true;
}

QString GroupOfLine(const QStringList &lines, int index)
{
    // An index past the end starts at the last line; a header belongs to its own group.
    for (int i = std::min(index, int(lines.size()) - 1); i >= 0; --i)
        if (IsGroupHeader(lines[i]))
            return lines[i];
    return {};
}

void RemoveGroupLine(QStringList &lines, int index)
{
    if (index < 0 || index >= lines.size())
        return;
    const bool header = IsGroupHeader(lines[index]);
    lines.removeAt(index);
    // Removal moves the next line to the same index, so index stays put.
    while (header && index < lines.size() && !IsGroupHeader(lines[index]))
        lines.removeAt(index);
}

QString EncodeGroupLines(const QStringList &lines)
{
    QStringList parts;
    // A comma inside a line becomes %2C, so the joining commas stay unambiguous.
    for (const QString &line : lines)
        parts.append(QString::fromLatin1(QUrl::toPercentEncoding(line)));
    return parts.join(QLatin1Char(','));
}

QStringList DecodeGroupLines(const QString &text)
{
    QStringList lines;
    // Splitting an empty text would give one empty line instead of none.
    if (text.isEmpty())
        return lines;
    for (const QString &part : text.split(QLatin1Char(',')))
        lines.append(QUrl::fromPercentEncoding(part.toLatin1()));
    return lines;
}

QList<FolderEntry> FolderEntries(int mode, const QStringList &pupils, const QStringList &groupLines)
{
    QList<FolderEntry> entries;
    if (mode == 0 || mode == 1) {
        if (pupils.isEmpty())
            return entries;
        const QString shared = LoginOfEntry(pupils.first());
        for (int i = 0; i < pupils.size(); ++i) {
            const QString login = LoginOfEntry(pupils[i]);
            if (mode == 0)
                entries.append({i + 1, QStringLiteral("_______"), shared, login});
            else
                entries.append({i + 1, login, login, login});
        }
        return entries;
    }
    bool inGroup = false;
    QString folder;
    // The lines "#01", "ana - Ana", "#02", "ana - Ana" give ids 2 and 4 and the folders "ana" and
    // "ana_2".
    for (int i = 0; i < groupLines.size(); ++i) {
        const QString &line = groupLines[i];
        if (IsGroupHeader(line)) {
            inGroup = true;
            folder.clear();
            continue;
        }
        if (!inGroup)
            continue;
        const QString login = LoginOfEntry(line);
        if (login.isEmpty())
            continue;
        if (folder.isEmpty()) {
            // A pupil may open two groups: the second group's board must not be the first's.
            folder = login;
            for (int n = 2; BoardFolders(entries).contains(folder); ++n)
                folder = login + QStringLiteral("_%1").arg(n);
        }
        entries.append({i + 1, folder, folder, login});
    }
    return entries;
}

QStringList BoardFolders(const QList<FolderEntry> &entries)
{
    QStringList folders;
    for (const FolderEntry &entry : entries)
        if (!folders.contains(entry.folder))
            folders.append(entry.folder);
    return folders;
}

} // namespace server::poster
