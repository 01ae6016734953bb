// A small Blockly movement activity: the end three cells right of the start,
// an obstacle column between them with a gap on the start's row. Its new
// editor is playable already; emptied, its board has no end.

#include "activities/blockly/mover/blockly_mover_editor.h"
#include "formkit/widgets.h"
#include "support/samples.h"

#include <QLineEdit>

namespace {

namespace mover = activities::blockly_mover;

activities::TBlockly_moverW &editorOf(formkit::Form &form)
{
    return *qobject_cast<activities::TBlockly_moverW *>(&form);
}

const bool blockly_moverRegistered =
    testsupport::RegisterSample("BLOCKLY_MOVER", [](formkit::Form &form, const QString &text) {
        auto &editor = editorOf(form);
        formkit::StringGrid &board = *editor.tablaDatos();
        board.setCell(8, 9, QString());
        board.setCell(4, 2, mover::EndCell);
        editor.ToggleBoardColumn(3);
        board.setCell(3, 2, QString());
        for (const char *name : {"eti_f_avanza", "eti_f_move", "eti_axuda_f_move", "eti_f_xira",
                                 "eti_esquerda", "eti_dereita"})
            form.find<QLineEdit>(QString::fromLatin1(name))->setText(text);
    }) &&
    testsupport::RegisterEmptying("BLOCKLY_MOVER", [](formkit::Form &form) {
        editorOf(form).tablaDatos()->setCell(8, 9, QString());
    });

} // namespace
