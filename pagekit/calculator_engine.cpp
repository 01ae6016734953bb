/*
 * Fills the calculator's script template with three names in the interface language, escaped for
 * use in script strings, and returns the result as separate lines.
 */
#include "calculator_engine.h"

#include "page_text.h"
#include "shell/language.h"

namespace pagekit {

QStringList CalculatorEngineScript()
{
    const auto name = [](const char *key) { return ScriptString(shell::UiText(QString::fromLatin1(key))); };
    return TextLines(FillTemplate(QStringLiteral(":/pagekit/calculator_engine.js"),
                                  {{"NAME_INPUT", name("CalcExpresion")},
                                   {"NAME_QUERY", name("CalcUltima")},
                                   {"NAME_RESULT", name("CalcResultado")}}));
}

} // namespace pagekit
