// A small dashboard: cell A1 with the sample's text and a click text that
// alternates with it, and cell B1 opening an address in a new window.

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "pages/dashboard/dashboard_editor.h"
#include "support/samples.h"

namespace {

const bool dashboardRegistered = testsupport::RegisterSample("MDASHBOARD", [](formkit::Form &form, const QString &text) {
    auto &cells = qobject_cast<pages::TMDashboardW *>(&form)->cells();
    const auto set = [&cells](int record, std::initializer_list<std::pair<int, QString>> values) {
        for (const auto &[column, value] : values)
            cells.setCell(column, record, value);
    };
    set(0, {{5, text}, {6, "7"}, {25, text + QStringLiteral("!")}, {36, "1"}, {40, "clWhite"}, {46, "clYellow"}});
    set(15, {{5, text}, {6, "7"}, {38, "1"}, {56, "0"}, {57, "https://example.org/"}, {59, "0"}});
    qobject_cast<pages::TMDashboardW *>(&form)->PaintDashboardPreview();
});

} // namespace
