// A small dictation: two sentences with their recordings' names, the
// sample's text as the first sentence and a variant.

#include "activities/quiz/ditado/ditado_editor.h"
#include "formkit/widgets.h"
#include "support/samples.h"

namespace {

const bool ditadoRegistered =
    testsupport::RegisterSample("DITADO", [](formkit::Form &form, const QString &text) {
        using namespace activities::ditado;
        auto &editor = *qobject_cast<activities::TADitadosW *>(&form);
        formkit::StringGrid &grid = *editor.tablaDatos();
        grid.setCell(ColMp3, 1, QStringLiteral("/missing/one.mp3"));
        grid.setCell(ColSentence, 1, text);
        grid.setCell(FirstVariant, 1, text);
        grid.setCell(ColOgg, 2, QStringLiteral("/missing/two.ogg"));
        grid.setCell(ColSentence, 2, QStringLiteral("Two"));
    });

} // namespace
