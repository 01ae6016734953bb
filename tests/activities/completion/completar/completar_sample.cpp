// A small gap text: one text with two gaps, the sample's text as the second
// gap's further answer, the first one's help, the picture's description and
// information.

#include "activities/completion/completar/completar_editor.h"
#include "formkit/rich_memo.h"
#include "formkit/widgets.h"
#include "support/samples.h"

#include <QPlainTextEdit>

namespace {

const bool completarRegistered =
    testsupport::RegisterSample("COMPLETAR", [](formkit::Form &form, const QString &text) {
        using namespace activities::completar;
        auto &editor = *qobject_cast<activities::TACompletaW *>(&form);
        // The text's "$" signs are its gaps; the sample's text goes everywhere else.
        editor.texto(1)->setPlainText(QStringLiteral("The $cat$ sat on the $mat$."));
        formkit::StringGrid &grid = *editor.datos(1);
        grid.setCell(ColAnswer, 1, QStringLiteral("cat"));
        grid.setCell(ColAnswer, 2, QStringLiteral("mat"));
        grid.setCell(1, 2, text);
        grid.setCell(ColHelp, 1, text);
        editor.find<QPlainTextEdit>(QStringLiteral("AltText1"))->setPlainText(text);
        editor.find<QPlainTextEdit>(QStringLiteral("info1"))->setPlainText(text);
    });

} // namespace
