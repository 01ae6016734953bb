// A small order-the-words activity: two phrases, one made of the sample's
// text with its question, description and information text.

#include "activities/ordering/ordenar/ordenar_editor.h"
#include "formkit/widgets.h"
#include "support/samples.h"

namespace {

const bool ordenarRegistered =
    testsupport::RegisterSample("ORDENAR", [](formkit::Form &form, const QString &text) {
        using namespace activities::ordenar;
        auto &editor = *qobject_cast<activities::TAOrdenaW *>(&form);
        formkit::StringGrid &grid = *editor.PanelFrases();
        grid.setCell(ColPhrase, 1, QStringLiteral("one ") + text + QStringLiteral(" two"));
        grid.setCell(ColQuestion, 1, text);
        grid.setCell(ColAlt, 1, text);
        grid.setCell(ColInfo, 1, text);
        grid.setCell(ColPhrase, 3, QStringLiteral("three four"));
    });

} // namespace
