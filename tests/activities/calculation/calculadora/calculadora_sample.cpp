// A small calculator for the tests every publishing type passes: two targets.

#include "formkit/form.h"
#include "support/samples.h"

#include <QDoubleSpinBox>

namespace {

const bool calculadoraRegistered =
    testsupport::RegisterSample("CALCULADORA", [](formkit::Form &editor, const QString &) {
        editor.find<QDoubleSpinBox>(QStringLiteral("FloatSpinEdit1"))->setValue(5);
        editor.find<QDoubleSpinBox>(QStringLiteral("FloatSpinEdit2"))->setValue(0.25);
    });

} // namespace
