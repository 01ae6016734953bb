// A short text with one word to correct, entered through the entry dialog;
// the sample's text is the wrong word's right form.

#include "activities/selection/corrpal/corrpal_dialog.h"
#include "activities/selection/corrpal/corrpal_editor.h"
#include "support/editor_fixture.h"
#include "support/samples.h"

#include <QPlainTextEdit>

namespace {

const bool corrpalRegistered =
    testsupport::RegisterSample("CORRPAL", [](formkit::Form &form, const QString &text) {
        auto &editor = *qobject_cast<activities::TACorrPalW *>(&form);
        testsupport::RunDialog<activities::TPonCorrPalW>(
            [&] { editor.Grupo1DblClick(); },
            [&](activities::TPonCorrPalW &dialog) {
                dialog.Frase()->setPlainText(QStringLiteral("O gato come pexe."));
                if (!dialog.ParseSentence())
                    return;
                dialog.Lista()->setCell(1, 1, text);
                dialog.PalabraAceptarClick();
            });
    });

} // namespace
