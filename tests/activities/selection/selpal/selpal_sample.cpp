// A sentence with one kind of word to select, entered through the entry
// dialog; the sample's text names the kind.

#include "activities/selection/selpal/selpal_dialog.h"
#include "activities/selection/selpal/selpal_editor.h"
#include "support/editor_fixture.h"
#include "support/samples.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

const bool selpalRegistered =
    testsupport::RegisterSample("SELPAL", [](formkit::Form &form, const QString &text) {
        auto &editor = *qobject_cast<activities::TASelPalW *>(&form);
        testsupport::RunDialog<activities::TPonSelPalW>(
            [&] { editor.FraseDblClick(); },
            [&](activities::TPonSelPalW &dialog) {
                dialog.Frase()->setPlainText(QStringLiteral("O gato come pexe."));
                dialog.name(1)->setText(text);
                dialog.word(1, 1)->setText(QStringLiteral("gato"));
                dialog.PalabraAceptarClick();
            });
    });

} // namespace
