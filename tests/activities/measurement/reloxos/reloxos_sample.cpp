// A small clock activity: two items, the first one's text being the sample's
// text, on both clocks.

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "support/samples.h"

#include <QLineEdit>
#include <QSpinBox>

namespace {

const bool reloxosRegistered =
    testsupport::RegisterSample("RELOXOS", [](formkit::Form &form, const QString &text) {
        form.find<QLineEdit>(QStringLiteral("Expre1"))->setText(text);
        form.find<QSpinBox>(QStringLiteral("H1"))->setValue(15);
        form.find<QSpinBox>(QStringLiteral("M1"))->setValue(15);
        form.find<QLineEdit>(QStringLiteral("Expre4"))->setText(QStringLiteral("Half past eight"));
        form.find<QSpinBox>(QStringLiteral("H4"))->setValue(8);
        form.find<QSpinBox>(QStringLiteral("M4"))->setValue(30);
        form.find<formkit::RadioGroup>(QStringLiteral("ReloxosOpcions"))->setItemIndex(2);
    });

} // namespace
