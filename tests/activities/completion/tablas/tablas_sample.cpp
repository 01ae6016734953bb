// A small table: a hidden text cell whose further answer is the sample's
// text, a shown cell holding the text, and a hidden list offering it.

#include "activities/completion/tablas/tablas_editor.h"
#include "formkit/widgets.h"
#include "support/samples.h"

namespace {

const bool tablasRegistered =
    testsupport::RegisterSample("TABLAS", [](formkit::Form &form, const QString &text) {
        using namespace activities::tablas;
        auto set = [&form](const char *grid, int column, int row, const QString &value) {
            form.find<formkit::StringGrid>(QString::fromLatin1(grid))->setCell(column, row, value);
        };
        set("Tipos", 1, 1, TextKind);
        set("Valores", 1, 1, QStringLiteral("cat"));
        set("Alternativas1", 1, 1, text);
        set("Oculta", 1, 1, QStringLiteral("1"));
        set("Tipos", 0, 0, TextKind);
        set("Valores", 0, 0, text);
        set("Oculta", 0, 0, QStringLiteral("0"));
        set("Tipos", 2, 2, ListKind);
        set("Valores", 2, 2, QStringLiteral("dog"));
        set("Alternativas1", 2, 2, text);
        set("Oculta", 2, 2, QStringLiteral("1"));
    });

} // namespace
