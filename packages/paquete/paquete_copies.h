#pragma once
// A package holds its own copy of each activity it lists: saving the project
// stores the activity's folder and reopening points the row at that copy. An
// activity published again afterwards reaches the package only when it is
// picked again, so each row keeps where its page was picked from and the
// date of the page its copy was taken of.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace formkit {
class StringGrid;
}

namespace packages {
class TAPaqueteW;
}

namespace packages::paquete {

// The date a row keeps for page: its last change, to the second, in UTC, as
// ISO text; empty for a file that is not there.
QString PageDate(const QString &page);
// A kept date as the activity table shows it; empty for none.
QString ShownDate(const QString &kept);
// The date of the activity's own page now, as the table shows it; empty when
// the page is gone or the row never kept one (a package saved before rows did).
QString ShownOwnPageDate(const QString &ownPage);

// Whether row holds a copy whose activity's own page changed after the copy
// was taken. A row that still names the own page uses it as it is.
bool OwnPageIsNewer(const formkit::StringGrid &table, int row);
// The titles of the activities whose own pages are newer than their copies,
// in the package's order.
QStringList ActivitiesNewerThanCopies(const TAPaqueteW &editor);
// Saving copies the pages rows still name: those rows take their page's date now.
void DateCopiesTakenNow(formkit::StringGrid &table);

} // namespace packages::paquete
