// A small tangram activity: the square laid in the figure area, the other
// pieces left in the tray. The tangram has no author text of its own.

#include "activities/geometry/tangram/tangram_editor.h"
#include "activities/geometry/tangram/tangram_figure.h"
#include "formkit/widgets.h"
#include "support/samples.h"

namespace {

namespace tangram = activities::tangram;

const bool tangramRegistered =
    testsupport::RegisterSample("TANGRAM", [](formkit::Form &form, const QString &) {
        auto &editor = *qobject_cast<activities::TATangramW *>(&form);
        tangram::TangramFigure figure = tangram::StartLayout();
        figure[6] = {tangram::PlacePiece(6, 0, {100, 100}), 0};
        tangram::WriteFigureToGrid(figure, *editor.puntosTabla());
    });

} // namespace
