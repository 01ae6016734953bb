// A small guess-the-word activity: two words, their clues set to the text.

#include "activities/wordgames/morferi/morferi_editor.h"
#include "formkit/widgets.h"
#include "support/samples.h"

namespace {

const bool morferiRegistered =
    testsupport::RegisterSample("MORFERI", [](formkit::Form &form, const QString &text) {
        auto &editor = *qobject_cast<activities::TAMortosFeridosW *>(&form);
        editor.PanelPalabras()->setCell(0, 1, QStringLiteral("CASA"));
        editor.PanelPalabras()->setCell(1, 1, text);
        editor.PanelPalabras()->setCell(0, 2, QStringLiteral("ÁRBORE"));
        editor.PanelPalabras()->setCell(1, 2, text);
    });

} // namespace
