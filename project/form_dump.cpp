/*
 * Writes a form out as name-and-value lines in one pass over its component list, so the records
 * keep the order of that list.
 */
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
    // A line break inside a value would split its record in two. The CR LF pair goes first so that
    // it becomes one blank: "a\r\nb" gives "a b", where the two single-character passes alone
    // would leave two blanks.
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
            // The record is written even when the cast gives null, then with an empty text.
            const auto *combo = component.as<QComboBox>();
            lines << record(component.name + QStringLiteral("TXT"),
                            oneLine(combo ? combo->currentText() : QString()));
        }
    }
    const QString letter = shell::CurrentLanguageLetter();
    const auto &order = shell::ProjectLanguageOrder;
    // The size test must come first, since letter[0] needs a character. A letter outside the
    // project's language order leaves the record out.
    if (letter.size() == 1 &&
        std::find(order.begin(), order.end(), letter[0].toLatin1()) != order.end())
        lines << record(QStringLiteral("plx_idi"), letter);
    return lines;
}

} // namespace project
