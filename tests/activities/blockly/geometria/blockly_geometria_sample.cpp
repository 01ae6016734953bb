// A small Blockly geometry activity: a square of three steps asked for in
// conditions mode, the turn block offered. Emptied, it offers no block that
// moves.

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "support/samples.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>

namespace {

const bool blockly_geometriaRegistered =
    testsupport::RegisterSample("BLOCKLY_GEOMETRIA", [](formkit::Form &form, const QString &text) {
        form.find<formkit::RadioGroup>(QStringLiteral("TipoAcGeo"))->setItemIndex(1);
        form.find<QCheckBox>(QStringLiteral("CondicionaLados"))->setChecked(true);
        form.find<QSpinBox>(QStringLiteral("NLados"))->setValue(4);
        form.find<QCheckBox>(QStringLiteral("haiMover2"))->setChecked(true);
        for (const char *name : {"eti_f_move", "eti_axuda_f_move", "eti_f_xira", "eti_esquerda",
                                 "eti_dereita"})
            form.find<QLineEdit>(QString::fromLatin1(name))->setText(text);
    }) &&
    testsupport::RegisterEmptying("BLOCKLY_GEOMETRIA", [](formkit::Form &form) {
        form.find<QCheckBox>(QStringLiteral("haiMover1"))->setChecked(false);
    });

} // namespace
