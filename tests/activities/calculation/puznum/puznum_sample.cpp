// A small number puzzle: 5 + 3 and 12 : 4, typed into its slots.

#include "activities/calculation/puznum/puznum_editor.h"
#include "support/samples.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// Initialising this constant is what makes the registration call; its value is not read here.
const bool puznumRegistered =
    testsupport::RegisterSample("PUZNUM", [](formkit::Form &form, const QString &) {
        // No operator is set for slot 1, so 5 + 3 relies on the one the form already has selected.
        form.find<QLineEdit>(QStringLiteral("po1"))->setText(QStringLiteral("5"));
        form.find<QLineEdit>(QStringLiteral("so1"))->setText(QStringLiteral("3"));
        form.find<QLineEdit>(QStringLiteral("po2"))->setText(QStringLiteral("12"));
        // Publishing refuses a quotient that is not whole, such as 7 : 2; 12 : 4 gives exactly 3.
        form.find<QComboBox>(QStringLiteral("opera2"))->setCurrentIndex(activities::puznum::Divide);
        form.find<QLineEdit>(QStringLiteral("so2"))->setText(QStringLiteral("4"));
    });

} // namespace
