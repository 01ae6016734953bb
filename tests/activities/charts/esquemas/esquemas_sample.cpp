// A small concept scheme: the sample's text as the root, with two concepts
// below it, one of them also the sample's text after a letter.

#include "activities/charts/esquemas/esquemas_editor.h"
#include "formkit/widgets.h"
#include "support/samples.h"

namespace {

const bool esquemasRegistered =
    testsupport::RegisterSample("ESQUEMAS", [](formkit::Form &form, const QString &text) {
        auto &grid = *qobject_cast<activities::TAEsquemasW *>(&form)->PanelCalPal();
        const QStringList rows[] = {{"1.", text}, {"1.1.", "A " + text}, {"1.2.", "B"}};
        for (int row = 0; row < 3; ++row) {
            grid.setCell(0, row + 1, rows[row][0]);
            grid.setCell(1, row + 1, rows[row][1]);
        }
    });

} // namespace
