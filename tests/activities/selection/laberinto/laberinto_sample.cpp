// A maze of two path cells and a wrong cell entered through the cell fields;
// the sample's text is in the cells' texts and read-aloud texts.

#include "activities/selection/laberinto/laberinto_editor.h"
#include "support/samples.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace {

const bool laberintoRegistered =
    testsupport::RegisterSample("LABERINTO", [](formkit::Form &form, const QString &text) {
        auto &editor = *qobject_cast<activities::TALaberintoW *>(&form);
        for (int k = 0; k < 3; ++k) {
            editor.PanelPalabrasSelectCell(k, 0);
            editor.find<QLineEdit>(QStringLiteral("definicion"))
                ->setText(QStringLiteral("Ola %1 ").arg(k) + text);
            editor.find<QPlainTextEdit>(QStringLiteral("Alttxt1"))->setPlainText(text);
            editor.find<QCheckBox>(QStringLiteral("Ok"))->setChecked(k < 2);
            editor.find<QSpinBox>(QStringLiteral("NumOrde"))->setValue(k + 1);
            editor.PalabraAceptarClick();
        }
    });

} // namespace
