// A small pentomino activity: one cross laid on the board as the figure to
// rebuild, and that one piece offered. It has no author text of its own.

#include "activities/geometry/penta/penta_editor.h"
#include "activities/geometry/penta/penta_shapes.h"
#include "formkit/widgets.h"
#include "support/samples.h"

#include <QSpinBox>

namespace {

namespace penta = activities::penta;

const bool pentaRegistered =
    testsupport::RegisterSample("PENTA", [](formkit::Form &form, const QString &) {
        auto &editor = *qobject_cast<activities::TAPentaW *>(&form);
        penta::WritePieceRow(*editor.pezas(), 0,
                             {0, 8, penta::BaseMatrix(8), 40, penta::BoardTop + 60});
        for (int k = 1; k <= penta::TypeCount; ++k)
            form.find<QSpinBox>(QStringLiteral("nump%1").arg(k))->setValue(k == 8 ? 1 : 0);
    });

} // namespace
