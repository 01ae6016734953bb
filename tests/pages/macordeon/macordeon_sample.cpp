// A small tabs page: two panels, a web address and embed code, labelled with
// the sample's text.

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "pages/macordeon/macordeon_editor.h"
#include "support/samples.h"

namespace {

const bool macordeonRegistered = testsupport::RegisterSample("MACORDEON", [](formkit::Form &form, const QString &text) {
    auto &editor = *qobject_cast<pages::TMAcordeonW *>(&form);
    const auto set = [](formkit::StringGrid &grid, int row, const QStringList &cells) {
        for (int column = 0; column < cells.size(); ++column)
            grid.setCell(column, row, cells[column]);
    };
    set(editor.panels(), 1, {"1", text});
    set(editor.panels(), 2, {"2", text});
    set(editor.data(), 0, {"1", "0", "https://example.org/", "", "800", "600", text});
    set(editor.data(), 1, {"2", "4", "<p>embed</p>", "", "800", "600", ""});
});

} // namespace
