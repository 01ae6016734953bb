#include "form_dump.h"

#include "formkit/bytes.h"
#include "formkit/component_values.h"
#include "formkit/form.h"
#include "shell/globals.h"
#include "shell/language.h"

#include <QComboBox>
#include <algorithm>

namespace project {

namespace {

QString oneLine(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

QString record(const QString &name, const QString &value)
{
    return name + QLatin1Char('#') + value + QLatin1Char('@');
}

} // namespace

QStringList SerializeForm(const formkit::Form &form)
{
    QStringList lines;
    lines << QStringLiteral("PLEXON CONFIGURACION") << QStringLiteral("=======x==x=========")
          << form.objectName() << record(QStringLiteral("Ver"), shell::ProgramVersion);
    for (const formkit::Component &component : form.components()) {
        if (!component.object)
            continue;
        lines << record(component.name, formkit::storedValue(component));
        if (component.kind != formkit::Kind::ComboBox)
            continue;
        if (component.name == QLatin1String("ComboTema") ||
            component.name == QLatin1String("ListaTemas")) {
            const auto *combo = component.as<QComboBox>();
            lines << record(component.name + QStringLiteral("TXT"),
                            oneLine(combo ? combo->currentText() : QString()));
        }
    }
    const QString letter = shell::CurrentLanguageLetter();
    const auto &order = shell::ProjectLanguageOrder;
    if (letter.size() == 1 &&
        std::find(order.begin(), order.end(), letter[0].toLatin1()) != order.end())
        lines << record(QStringLiteral("plx_idi"), letter);
    return lines;
}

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
        if (hash < 0 || !line.endsWith(QLatin1Char('@'))) {
            parse.problem = ProjectFileParse::Problem::BadLine;
            parse.badLine = int(i + 1);
            parse.content.records.clear();
            return parse;
        }
        if (hash == 0)
            continue;
        parse.content.records.append(
            {line.left(hash), line.mid(hash + 1, line.size() - hash - 2), int(i + 1)});
    }
    return parse;
}

} // namespace project
