// A small test: two questions, one with a question text, answers and an error
// text from the sample's text.

#include "activities/quiz/test/test_editor.h"
#include "formkit/widgets.h"
#include "support/samples.h"

namespace {

const bool testRegistered =
    testsupport::RegisterSample("TEST", [](formkit::Form &form, const QString &text) {
        using namespace activities::test;
        auto &editor = *qobject_cast<activities::TATestW *>(&form);
        formkit::StringGrid &grid = *editor.PanelFrases1();
        grid.setCell(ColQuestion, 1, text);
        grid.setCell(ColRight, 1, JoinAnswerSlots({text}));
        grid.setCell(ColWrong, 1, JoinAnswerSlots({QStringLiteral("no"), text}));
        grid.setCell(ColError, 1, text);
        grid.setCell(ColAlt, 1, text);
        grid.setCell(ColInfo, 1, text);
        grid.setCell(ColQuestion, 3, QStringLiteral("Two"));
        grid.setCell(ColRight, 3, JoinAnswerSlots({QStringLiteral("yes")}));
    });

} // namespace
