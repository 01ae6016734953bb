// The reading half of "parametros.cfg", kept apart from the writer so that it
// stands alone (the fuzz target builds it without the shell).

#include "form_dump.h"
#include "formkit/bytes.h"

namespace project {

ProjectFileParse ParseProjectFile(const QByteArray &bytes)
{
    ProjectFileParse parse;
    const QStringList lines = formkit::splitLines(QString::fromUtf8(bytes));
    if (lines.size() < 4) {
        parse.problem = ProjectFileParse::Problem::TooShort;
        return parse;
    }
    QString formName = lines[2];
    if (formName.endsWith(QLatin1String("_1")))
        formName.chop(2);
    parse.content.formName = formName;
    parse.content.versionLine = lines[3];
    for (qsizetype i = 3; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (line.isEmpty())
            continue;
        const qsizetype hash = line.indexOf(QLatin1Char('#'));
        if (hash < 0) {
            parse.damagedLines.append(int(i + 1));
            continue;
        }
        qsizetype end = line.size() - 1;
        if (!line.endsWith(QLatin1Char('@'))) {
            parse.damagedLines.append(int(i + 1));
            // What follows a last "@" is no value; without one the value runs to the end.
            end = line.lastIndexOf(QLatin1Char('@'));
            if (end <= hash)
                end = line.size();
        }
        if (hash == 0)
            continue;
        parse.content.records.append({line.left(hash), line.mid(hash + 1, end - hash - 1), int(i + 1)});
    }
    return parse;
}

} // namespace project
