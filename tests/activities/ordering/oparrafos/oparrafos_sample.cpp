// A small order-the-paragraphs activity: two texts, one with a piece made of
// the sample's text.

#include "activities/ordering/oparrafos/oparrafos_editor.h"
#include "support/samples.h"

#include <QPlainTextEdit>

namespace {

const bool oparrafosRegistered =
    testsupport::RegisterSample("OPARRAFOS", [](formkit::Form &form, const QString &text) {
        auto &editor = *qobject_cast<activities::TAOParrafosW *>(&form);
        QString piece = text;
        piece.remove(QLatin1Char('|'));
        editor.texto(1)->setPlainText(QStringLiteral("first|") + piece + QStringLiteral("|last|"));
        editor.texto(3)->setPlainText(QStringLiteral("one|two|"));
    });

} // namespace
