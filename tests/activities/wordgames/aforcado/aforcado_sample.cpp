// A small hangman: two words with their questions and alternative texts.

#include "activities/wordgames/aforcado/aforcado_editor.h"
#include "formkit/widgets.h"
#include "support/samples.h"

namespace {

// Initialising this constant performs the registration, so nothing has to call it by name.
const bool aforcadoRegistered =
    testsupport::RegisterSample("AFORCADO", [](formkit::Form &form, const QString &text) {
        using namespace activities::aforcado;
        auto &editor = *qobject_cast<activities::TAAforcadoW *>(&form);
        const char *const sample[] = {"SOL", "BO DIA"};
        // Grid rows count from 1 and the array from 0. The alternative text goes to the same row
        // of its own grid.
        for (int row = 1; row <= 2; ++row) {
            editor.PanelPalabras()->setCell(ColWord, row, QString::fromLatin1(sample[row - 1]));
            editor.PanelPalabras()->setCell(ColQuestion, row, text);
            editor.PanelAlter()->setCell(0, row, text);
        }
    });

} // namespace
