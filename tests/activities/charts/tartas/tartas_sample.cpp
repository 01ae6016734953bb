// A small pie chart: sectors named after the sample's text and "B", worth
// 100 and 200 in steps of 50, painted and checked by the learner.

#include "activities/charts/tartas/tartas_editor.h"
#include "formkit/widgets.h"
#include "support/samples.h"

#include <QLineEdit>

namespace {

const bool tartasRegistered =
    testsupport::RegisterSample("TARTAS", [](formkit::Form &form, const QString &text) {
        auto &editor = *qobject_cast<activities::TATartasW *>(&form);
        form.find<QLineEdit>(QStringLiteral("X1"))->setText(text);
        form.find<QLineEdit>(QStringLiteral("X2"))->setText(QStringLiteral("B"));
        editor.X1Exit();
        editor.TablaDatos()->setCell(1, 1, QStringLiteral("100"));
        editor.TablaDatos()->setCell(1, 2, QStringLiteral("200"));
        form.find<formkit::RadioGroup>(QStringLiteral("TipoEsta"))->setItemIndex(3);
    });

} // namespace
