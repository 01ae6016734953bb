// A small money-counting activity: euros, two one-euro coins and five ten-cent
// coins, one item of 2,50 whose text is the sample's text.

#include "activities/measurement/contad/contad_editor.h"
#include "formkit/widgets.h"
#include "support/samples.h"

#include <QComboBox>
#include <QSpinBox>

namespace {

const bool contadRegistered =
    testsupport::RegisterSample("CARTOS", [](formkit::Form &form, const QString &text) {
        auto &editor = *qobject_cast<activities::TAContaDW *>(&form);
        editor.find<QComboBox>(QStringLiteral("NomeMoeda"))->setCurrentIndex(0);
        editor.NomeMoedaChange();
        editor.find<QSpinBox>(QStringLiteral("UCM07"))->setValue(2);
        editor.find<QSpinBox>(QStringLiteral("UCM04"))->setValue(5);
        formkit::StringGrid &items = *editor.PanelPalabras();
        items.setCell(0, 1, QStringLiteral("2"));
        items.setCell(1, 1, QStringLiteral("50"));
        items.setCell(2, 1, text);
    });

} // namespace
