/*
 * Compares the date kept for a row's copy with the date of the page it was picked from, and
 * formats both for display. Dates are stored as UTC text in whole seconds, and keptDate and
 * changedAt must keep to that same precision for the comparison to hold.
 */
#include "paquete_copies.h"

#include "formkit/widgets.h"
#include "paquete_editor.h"

#include <QDir>
#include <QFileInfo>

namespace packages::paquete {

namespace {

QDateTime keptDate(const QString &kept)
{
    return QDateTime::fromString(kept, Qt::ISODate);
}

QDateTime changedAt(const QFileInfo &page)
{
    // A file changed at 10:15:30.800 is taken as 10:15:30, the value its ISO text gives back.
    QDateTime changed = page.lastModified().toUTC();
    // Kept dates have whole seconds; a page is newer only by a second or more.
    changed.setTime(QTime(changed.time().hour(), changed.time().minute(), changed.time().second()));
    return changed;
}

bool samePath(const QString &a, const QString &b)
{
    // Compares cleaned path text without looking at the disk.
    return QDir::cleanPath(a) == QDir::cleanPath(b);
}

} // namespace

QString PageDate(const QString &page)
{
    const QFileInfo file(page);
    if (page.isEmpty() || !file.isFile())
        return {};
    return changedAt(file).toString(Qt::ISODate);
}

QString ShownDate(const QString &kept)
{
    const QDateTime date = keptDate(kept);
    return date.isValid() ? date.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QString();
}

QString ShownOwnPageDate(const QString &ownPage)
{
    return ShownDate(PageDate(ownPage));
}

bool OwnPageIsNewer(const formkit::StringGrid &table, int row)
{
    const QString own = table.cell(OriginColumn, row);
    const QString page = table.cell(PageColumn, row);
    const QDateTime copy = keptDate(table.cell(CopyDateColumn, row));
    // A missing or unreadable copy date gives no verdict, so such a row is never reported as
    // outdated.
    if (own.isEmpty() || page.isEmpty() || samePath(own, page) || !copy.isValid())
        return false;
    const QFileInfo file(own);
    return file.isFile() && changedAt(file) > copy;
}

QStringList ActivitiesNewerThanCopies(const TAPaqueteW &editor)
{
    QStringList titles;
    for (const ActivityRow &activity : editor.TitledActivities())
        if (OwnPageIsNewer(*editor.TablaArquivos(), activity.row))
            titles << editor.TablaArquivos()->cell(TitleColumn, activity.row);
    return titles;
}

void DateCopiesTakenNow(formkit::StringGrid &table)
{
    for (int row = 1; row <= ActivityRows && row < table.rowCount(); ++row) {
        const QString page = table.cell(PageColumn, row);
        // A row whose page differs from its origin keeps its earlier date.
        if (!page.isEmpty() && samePath(page, table.cell(OriginColumn, row)))
            table.setCell(CopyDateColumn, row, PageDate(page));
    }
}

} // namespace packages::paquete
