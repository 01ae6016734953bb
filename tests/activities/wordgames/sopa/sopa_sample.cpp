// A small word search: three words with their definitions.

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "support/samples.h"

namespace {

// Fills grid rows 1 to 3 below the heading row with CASA, LUA and MAR, and writes the caller's
// text into both the definition (column 1) and the picture description (column 5).
const bool sopaRegistered =
    testsupport::RegisterSample("SOPA", [](formkit::Form &editor, const QString &text) {
        auto *words = editor.find<formkit::StringGrid>(QStringLiteral("PanelPuntos"));
        const char *const sample[] = {"CASA", "LUA", "MAR"};
        for (int row = 1; row <= 3; ++row) {
            words->setCell(0, row, QString::fromLatin1(sample[row - 1]));
            words->setCell(1, row, text);
            words->setCell(5, row, text);
        }
    });

} // namespace
