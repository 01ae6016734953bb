// A small relate activity: two pairs, the first with the sample's text on
// both sides and as a picture's alternative text.

#include "activities/relating/relacionar/relacionar_editor.h"
#include "formkit/widgets.h"
#include "support/samples.h"

namespace {

namespace rel = activities::relacionar;

const bool relacionarRegistered =
    testsupport::RegisterSample("RELACIONAR", [](formkit::Form &form, const QString &text) {
        auto &editor = *qobject_cast<activities::TARFrasesW *>(&form);
        formkit::StringGrid &pairs = *editor.PanelFrases1();
        pairs.setCell(rel::ColLeftText, 1, text);
        pairs.setCell(rel::ColRightText, 1, text);
        editor.PanelAlt()->setCell(rel::ColLeftAlt, 1, text);
        pairs.setCell(rel::ColLeftText, 3, QStringLiteral("Two"));
        pairs.setCell(rel::ColRightText, 3, QStringLiteral("Dous"));
    });

} // namespace
