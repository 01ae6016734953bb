#pragma once

// The desktop's notes tool: the notes page php/plexonNotes.php (with the notes
// option only), the back end php/plexonNotesXML.php, the calendar's stylesheet
// css/plexonnotes.css and its script js/plexonnotes.js (always written). The
// notes live in two tables of the desktop's database, made by the page and by
// the back end alike.

#include <QString>
#include <QStringList>

namespace formkit {
class Form;
}

namespace desktop {

// The root is the site folder, ending in "/".
void WriteNotesPage(const formkit::Form &form, const QString &root);
void WriteNotesTool(const formkit::Form &form, const QString &root);

QString NotesStylesheet(const formkit::Form &form);
QString NotesScript(const formkit::Form &form);

// The calendar's 12 month abbreviations, 7 day names (Sunday first) and the 7 initials heading
// its columns (Monday first) in the current interface language.
struct NoteNames
{
    QStringList months;
    QStringList days;
    QStringList initials;
};
NoteNames NoteNamesOfLanguage();

// The browser's filter for a note's title and comment, shared by the calendar
// and the desktop's start-up notes panel.
QString NoteFilterScript();

} // namespace desktop
