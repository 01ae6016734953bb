#include "calculator_engine.h"

#include "page_text.h"

namespace pagekit {

QStringList CalculatorEngineScript()
{
    return TextLines(AssetText(QStringLiteral(":/pagekit/calculator_engine.js")));
}

} // namespace pagekit
