// One card and one question made through the two dialogs; the sample's text
// is the card's word and the question.

#include "activities/selection/selima/selima_answer_dialog.h"
#include "activities/selection/selima/selima_editor.h"
#include "activities/selection/selima/selima_question_dialog.h"
#include "formkit/widgets.h"
#include "support/editor_fixture.h"
#include "support/samples.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

using activities::TPonSelImaPreguntasW;
using activities::TPonSelImaW;

// Initialising this namespace-scope constant is what registers the sample, so no explicit call is
// needed.
const bool selimaRegistered =
    testsupport::RegisterSample("SELIMA", [](formkit::Form &form, const QString &text) {
        // The form handed in must be a TASelImaW, as the result of the cast is dereferenced at
        // once.
        auto &editor = *qobject_cast<activities::TASelImaW *>(&form);
        // The card is entered first because the question below offers card 1.
        testsupport::RunDialog<TPonSelImaW>(
            [&] {
                // setCurrentCell takes the row before the column, so this picks row 1.
                editor.PanelPalabras()->setCurrentCell(1, 0);
                editor.PanelPalabrasDblClick();
            },
            [&](TPonSelImaW &dialog) {
                // With the text "sol" the card reads "Ola sol" and the question "sol".
                dialog.DPal1()->setText(QStringLiteral("Ola ") + text);
                dialog.PalabraAceptarClick();
            });
        testsupport::RunDialog<TPonSelImaPreguntasW>(
            [&] {
                editor.Preguntas()->setCurrentCell(1, 0);
                editor.PreguntasDblClick();
            },
            [&](TPonSelImaPreguntasW &dialog) {
                dialog.Frase1()->setText(text);
                dialog.cTxt(1)->setChecked(true);
                dialog.correctoClick(1);
                dialog.PalabraAceptarClick();
            });
    });

} // namespace
