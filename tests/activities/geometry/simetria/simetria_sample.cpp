// A small symmetry activity: a red square and a blue triangle to reflect.
// It has no author text of its own.

#include "activities/geometry/simetria/simetria_editor.h"
#include "formkit/widgets.h"
#include "support/samples.h"

namespace {

const bool simetriaRegistered =
    testsupport::RegisterSample("SIMETRIAS", [](formkit::Form &form, const QString &) {
        auto &editor = *qobject_cast<activities::TASimetriaW *>(&form);
        editor.parrilla()->setCell(1, 2, QStringLiteral("C"));
        editor.cores()->setCell(1, 2, QStringLiteral("255/0/0"));
        editor.parrilla()->setCell(4, 4, QStringLiteral("T2"));
        editor.cores()->setCell(4, 4, QStringLiteral("0/0/255"));
    });

} // namespace
