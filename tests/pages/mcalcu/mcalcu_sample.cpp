// A calculator page as a new one publishes, its statement the sample's text.

#include "formkit/form.h"
#include "shell/statement_frame.h"
#include "support/samples.h"

namespace {

const bool mcalcuRegistered = testsupport::RegisterSample("MCALCU", [](formkit::Form &form, const QString &text) {
    form.find<shell::TKMemoFrame>(QStringLiteral("KMemoFrame"))->RichEnunciado->setPlainText(text);
});

// A new calculator is a whole one.
const bool mcalcuWhole = testsupport::RegisterPublishesWhenNew("MCALCU");

} // namespace
