#pragma once
// The on-page calculator of the calculator activity and the calculator page:
// keys, input line, memory, display and angle modes, the small dialog box and
// the evaluation of what was keyed, written once for both.

#include <QStringList>

namespace pagekit {

// The engine's functions. The page defines calcLocked(), the settings the
// engine reads, and may define calcAfterResult(value) (see the script).
QStringList CalculatorEngineScript();

} // namespace pagekit
