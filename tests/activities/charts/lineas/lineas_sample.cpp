// A small line chart: the points named after the sample's text and "B" of
// one series named after it too, worth 100 and 200, moved by the learner.

#include "activities/charts/lineas/lineas_editor.h"
#include "formkit/widgets.h"
#include "support/samples.h"

#include <QLineEdit>

namespace {

const bool lineasRegistered =
    testsupport::RegisterSample("LINEAS", [](formkit::Form &form, const QString &text) {
        auto &editor = *qobject_cast<activities::TALineasW *>(&form);
        form.find<QLineEdit>(QStringLiteral("X1"))->setText(text);
        form.find<QLineEdit>(QStringLiteral("X2"))->setText(QStringLiteral("B"));
        form.find<QLineEdit>(QStringLiteral("item1"))->setText(text);
        editor.CopyLabelsToGrid();
        editor.TablaDatos()->setCell(1, 1, QStringLiteral("100"));
        editor.TablaDatos()->setCell(1, 2, QStringLiteral("200"));
        form.find<formkit::RadioGroup>(QStringLiteral("TipoEsta"))->setItemIndex(3);
    });

} // namespace
