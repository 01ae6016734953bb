#pragma once
// Shared helpers of the page writers: the context they take, fixed texts
// completed through named placeholders, escaping for scripts and XML, and
// saving line lists as UTF-8.

#include <QHash>
#include <QString>
#include <QStringList>

namespace formkit {
class Form;
}

namespace pagekit {

// Each activity editor writes its own flavour of some page-kit files.
enum class Family { Reference, WordSearch, Hangman, Crossword };

// What every page writer is given.
struct PageContext
{
    const formkit::Form &form;
    QString folder;   // the folder the writer writes into, ending in "/"
    QString pageName; // the page's file name without ".htm"
    QString mode;     // "index", "publica", "scorm" or "moodle"
    Family family = Family::Reference;
};

// The text of a compiled-in asset (a path such as ":/pagekit/plexonScorm.js")
// with each "{{NAME}}" replaced by values[NAME]. A placeholder without a value
// and a value that names no placeholder both throw formkit::Error, so a
// misspelt name cannot slip into a page.
QString FillTemplate(const QString &asset, const QHash<QString, QString> &values);
// The asset's text unchanged; throws formkit::Error when it is missing.
QString AssetText(const QString &asset);

// The text as the inside of a quoted script string: backslash, both quotes,
// CR, LF, U+2028 and U+2029 escaped, and "</" written "<\/" so that the text
// cannot close an inline script element.
QString ScriptString(const QString &text);
// The text for XML content or a quoted attribute value.
QString XmlText(const QString &text);

// Lines of a text (split at LF; a final LF gives no extra line).
QStringList TextLines(const QString &text);
// Saves the lines, each followed by LF, as UTF-8, replacing the file.
// Throws formkit::Error when the file cannot be written.
void WriteLines(const QString &path, const QStringList &lines);

// Reading editor components by name; a missing component reads as empty.
QString FieldText(const formkit::Form &form, const QString &name);
bool FieldChecked(const formkit::Form &form, const QString &name);
int FieldIndex(const formkit::Form &form, const QString &name);

} // namespace pagekit
