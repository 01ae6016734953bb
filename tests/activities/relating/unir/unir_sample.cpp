// A small join activity: the sample's text joined to a plain one, and a
// second join in the next columns.

#include "activities/relating/unir/unir_editor.h"
#include "formkit/widgets.h"
#include "support/samples.h"

#include <QLineEdit>

namespace {

namespace un = activities::unir;

const bool unirRegistered =
    testsupport::RegisterSample("UNIR", [](formkit::Form &form, const QString &text) {
        auto &editor = *qobject_cast<activities::TARVariosW *>(&form);
        un::FindGridEdit(form, QStringLiteral("A01"))->setText(text);
        un::FindGridEdit(form, QStringLiteral("B02"))->setText(QStringLiteral("Two"));
        un::FindGridEdit(form, QStringLiteral("C01"))->setText(text);
        const QStringList joins[] = {{"A01", "B02"}, {"B02", "C01"}};
        for (int row = 0; row < 2; ++row) {
            editor.Unions()->setCell(0, row, joins[row][0]);
            editor.Unions()->setCell(1, row, joins[row][1]);
        }
    });

} // namespace
