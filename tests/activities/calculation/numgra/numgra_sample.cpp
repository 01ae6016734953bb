// A small number crossword: 3 + 4 and 2 * 5 in its rows, * and - in its
// columns, the numbers asked; the sample's text is the label of "*".

#include "activities/calculation/numgra/numgra_editor.h"
#include "formkit/widgets.h"
#include "support/samples.h"

#include <QLineEdit>

namespace {

const bool numgraRegistered =
    testsupport::RegisterSample("NUMGRA", [](formkit::Form &form, const QString &text) {
        auto &editor = *qobject_cast<activities::TANumGraW *>(&form);
        const QStringList cells = {"3", "+", "4", "*", "-", "2", "*", "5"};
        const QList<QPoint> places = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};
        for (int k = 0; k < cells.size(); ++k)
            editor.Chivata()->setCell(places[k].x(), places[k].y(), cells[k]);
        form.find<QLineEdit>(QStringLiteral("multiplicaText"))->setText(text);
        editor.SetAskedCells();
        editor.DrawBoard();
    });

} // namespace
