// A small memory game: two pairs, the first with the sample's text on both
// cards and as a picture's alternative text.

#include "activities/relating/memoria/memoria_editor.h"
#include "formkit/widgets.h"
#include "support/samples.h"

namespace {

namespace memo = activities::memoria;

const bool memoriaRegistered =
    testsupport::RegisterSample("MEMORIA", [](formkit::Form &form, const QString &text) {
        auto &editor = *qobject_cast<activities::TAXogoMemoriaW *>(&form);
        formkit::StringGrid &pairs = *editor.PanelFrases1();
        pairs.setCell(memo::ColCardA + memo::Text, 1, text);
        pairs.setCell(memo::ColCardB + memo::Text, 1, text);
        editor.TablaAlternativas()->setCell(memo::ColAltA, 1, text);
        pairs.setCell(memo::ColCardA + memo::Text, 3, QStringLiteral("Two"));
        pairs.setCell(memo::ColCardB + memo::Text, 3, QStringLiteral("Dous"));
    });

} // namespace
