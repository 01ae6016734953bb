// A small classification: two groups and two items, the sample's text in the
// group names, item texts, error, description and information texts.

#include "activities/quiz/clasifi/clasifi_editor.h"
#include "formkit/widgets.h"
#include "support/samples.h"

namespace {

const bool clasifiRegistered =
    testsupport::RegisterSample("CLASIFI", [](formkit::Form &form, const QString &text) {
        using namespace activities::clasifi;
        auto &editor = *qobject_cast<activities::TAClasifiW *>(&form);
        formkit::StringGrid &groups = *editor.panelCriterios();
        formkit::StringGrid &items = *editor.PanelPalabras();
        groups.setCell(GroupName, 1, text);
        groups.setCell(GroupAlt, 1, text);
        groups.setCell(GroupName, 2, QStringLiteral("Two"));
        items.setCell(ItemGroup, 1, QStringLiteral("1"));
        items.setCell(ItemText, 1, text);
        items.setCell(ItemError, 1, text);
        items.setCell(ItemAlt, 1, text);
        items.setCell(ItemInfo, 1, text);
        items.setCell(ItemGroup, 2, QStringLiteral("2"));
        items.setCell(ItemText, 2, QStringLiteral("Other"));
    });

} // namespace
