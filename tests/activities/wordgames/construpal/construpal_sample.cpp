// A small build-the-word: two words with their definitions and picture descriptions.

#include "activities/wordgames/construpal/construpal_editor.h"
#include "formkit/widgets.h"
#include "support/samples.h"

namespace {

// The variable exists for its initializer, which registers the sample before main runs the tests.
const bool construpalRegistered =
    testsupport::RegisterSample("CONSTRUPAL", [](formkit::Form &form, const QString &text) {
        using namespace activities::construpal;
        // The form must be this editor; the cast's result is used directly.
        auto &editor = *qobject_cast<activities::TAConstruPalW *>(&form);
        const char *const sample[] = {"SOL", "BO DIA"};
        for (int row = 1; row <= 2; ++row) {
            // Grid rows count from 1 and the array from 0. Picture and sound cells are left as
            // they are.
            editor.PanelPalabras()->setCell(ColWord, row, QString::fromLatin1(sample[row - 1]));
            editor.PanelPalabras()->setCell(ColDefinition, row, text);
            editor.PanelPalabras()->setCell(ColAlt, row, text);
        }
    });

} // namespace
