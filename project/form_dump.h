#pragma once

// "parametros.cfg": the dump of an editor form, one record per line.
//
//   PLEXON CONFIGURACION
//   =======x==x=========
//   <form name>
//   Ver#10.1@
//   <component name>#<value>@          one per component, in component-list order
//   ComboTemaTXT#<text>@              right after a combo box named ComboTema
//   ListaTemasTXT#<text>@             right after a combo box named ListaTemas
//   plx_idi#<language letter>@        last, when a language is chosen
//
// Every line ends with a line feed; the text is UTF-8 without a byte-order mark.
// The values are those of formkit/component_values.h.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace formkit {
class Form;
}

namespace project {

inline const QString ProjectFileName = QStringLiteral("parametros.cfg");

// The lines of "parametros.cfg" for form; reads the form and the current
// interface language and changes nothing.
QStringList SerializeForm(const formkit::Form &form);

struct ProjectRecord
{
    QString name;
    QString value;
    int line = 0; // 1-based, for messages
};

struct ProjectFileContent
{
    QString formName;    // line 3, a final "_1" dropped
    QString versionLine; // line 4 as it is
    // From line 4 on: every line with a name, in file order.
    QList<ProjectRecord> records;

    // A file of version 7 shifts stored theme indexes (see the opener).
    bool themeIndexShift() const { return versionLine.startsWith(QLatin1String("Ver#7")); }
};

struct ProjectFileParse
{
    enum class Problem {
        None,
        TooShort, // fewer than four lines
    };
    Problem problem = Problem::None;
    // Damaged lines (1-based), from the fourth on: a line without "#" is
    // skipped; a line that lost its closing "@" is read as far as it goes.
    QList<int> damagedLines;
    ProjectFileContent content;
};

// Reads the lines (LF, CR LF or CR) by the record rule: the name is the text
// before the first "#", the value the text from there to the closing "@".
// Empty lines and lines with an empty name are skipped. One damaged line never
// loses the others: the file is read whole and the damaged lines are listed,
// so that the project opens and the author learns what was lost.
ProjectFileParse ParseProjectFile(const QByteArray &bytes);

} // namespace project
