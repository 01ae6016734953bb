// A small damero: a phrase and two definitions whose answers fill some of
// it. The phrase is longer than the board's 20 columns, so that showing the
// editor does not open the entry dialog.

#include "activities/wordgames/damero/damero_editor.h"
#include "formkit/widgets.h"
#include "support/samples.h"

#include <QPlainTextEdit>

namespace {

const bool dameroRegistered =
    testsupport::RegisterSample("DAMERO", [](formkit::Form &form, const QString &text) {
        auto &editor = *qobject_cast<activities::TADameroW *>(&form);
        editor.Frase()->setPlainText(QStringLiteral("SOL E LUA NO CEO AZUL"));
        editor.Grupo1()->setCell(0, 1, text);
        editor.Grupo1()->setCell(1, 1, QStringLiteral("SOL"));
        editor.Grupo1()->setCell(0, 2, text);
        editor.Grupo1()->setCell(1, 2, QStringLiteral("LUA"));
    });

} // namespace
