#pragma once

// Who gets a poster: everybody on one board (mode 0), each pupil (mode 1) or
// groups of pupils (mode 2). The pupils come from the users site's user list;
// the groups are lines of the editor's group list: a header "#NN" followed
// by its member lines, each a copy of a pupil entry ("login - name").

#include "server/usuarios/users_site.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace server::poster {

// The pupil entries of a user list, sorted: login + " - " + display name of
// every user whose role is neither admin nor teacher.
QStringList PupilEntries(const QList<UserEntry> &users);

// The login an entry names: its text before the first " - ", trimmed (a
// login may itself hold "-").
QString LoginOfEntry(const QString &entry);

bool IsGroupHeader(const QString &line);

// The header a new group gets: one more than the highest header number, "#01"
// for an empty list; empty once "#99" exists.
QString NextGroupHeader(const QStringList &lines);

// The index of the header line equal (trimmed) to header; -1 when none.
int FindGroupHeader(const QStringList &lines, const QString &header);

// Inserts entry directly after the group's header unless the group holds it
// already; false when nothing changed.
bool AddGroupMember(QStringList &lines, int headerIndex, const QString &entry);

// The header of the group the line at index belongs to; empty when none.
QString GroupOfLine(const QStringList &lines, int index);

// Removes the line at index; a header takes its members with it.
void RemoveGroupLine(QStringList &lines, int index);

// The group lines as one text of the hidden mirror edit the project keeps,
// and back. Each line is percent-encoded, the lines joined by ",".
QString EncodeGroupLines(const QStringList &lines);
QStringList DecodeGroupLines(const QString &text);

// One entry of the published poster's folder list: the user let into a
// board folder. id is the entry's line in the list that drives it, from 1.
struct FolderEntry
{
    int id = 0;
    QString title;
    QString folder;
    QString login;
};

// The entries of mode 0, 1 or 2. Mode 0: one board in the folder of the first
// pupil, an entry per pupil titled "_______". Mode 1: a board per pupil,
// titled with the login. Mode 2: a board per group with members, in the
// folder of its first member ("_2", "_3" ... added when an earlier group's
// board has that name already); an entry per member line titled with that
// folder; member lines before the first header are skipped. Empty when there
// is no pupil (modes 0 and 1) or no group with a member (mode 2).
QList<FolderEntry> FolderEntries(int mode, const QStringList &pupils, const QStringList &groupLines);

// The distinct board folders of the entries, in order.
QStringList BoardFolders(const QList<FolderEntry> &entries);

} // namespace server::poster
