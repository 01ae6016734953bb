// A small syllable activity: two words, the sample's text as the first
// word's wrong syllable, error message and picture description.

#include "activities/completion/pconsil/pconsil_editor.h"
#include "formkit/widgets.h"
#include "support/samples.h"

namespace {

const bool pconsilRegistered =
    testsupport::RegisterSample("PCONSIL", [](formkit::Form &form, const QString &text) {
        using namespace activities::pconsil;
        auto &grid = *qobject_cast<activities::TACompletaSilabasW *>(&form)->PanelPalabras();
        const QStringList rows[] = {{"-sa", "ca", "co", text, "", "", "", "", text, "", text},
                                    {"ga-", "to", "ta", "", "", "", "", "", "", ""}};
        for (int k = 0; k < 2; ++k)
            for (int column = 0; column < GridColumns; ++column)
                grid.setCell(column, k + 1, rows[k].value(column));
    });

} // namespace
