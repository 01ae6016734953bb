// A small free Blockly page: a text category with the print block and the
// variables, named by the author's text. Emptied, it offers no category.

#include "formkit/form.h"
#include "support/samples.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

const bool mblocklyRegistered =
    testsupport::RegisterSample("MBLOCKLY", [](formkit::Form &form, const QString &text) {
        for (const char *box : {"haiTexto", "t11", "haiVariables"})
            form.find<QCheckBox>(QString::fromLatin1(box))->setChecked(true);
        form.find<QLineEdit>(QStringLiteral("Eti_text"))->setText(text);
    });

} // namespace
