#pragma once
// The feedback a pages test plays its page against.

#include "formkit/form.h"

#include <QCheckBox>
#include <QLineEdit>

namespace testsupport {

// The four messages set, no start button, and the attempts, game-over and
// score panels shown.
inline void SetPlayMessages(formkit::Form &editor)
{
    const std::pair<const char *, const char *> messages[] = {
        {"MErro_1", "Not yet"},
        {"MensaxeFelicitacion", "Well done"},
        {"MensaxeIntentos", "No attempts left"},
        {"MensaxeTempo", "Out of time"}};
    for (const auto &[field, text] : messages)
        editor.find<QLineEdit>(QString::fromLatin1(field))->setText(QString::fromLatin1(text));
    editor.find<QCheckBox>(QStringLiteral("EComenzar"))->setChecked(false);
    for (const char *box : {"PanelIntentos", "PanelIntentosRematar", "PanelPuntuacion"})
        editor.find<QCheckBox>(QString::fromLatin1(box))->setChecked(true);
}

} // namespace testsupport
