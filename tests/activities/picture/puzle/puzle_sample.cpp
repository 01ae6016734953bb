// A small picture puzzle: a painted picture of 120 x 90 in the working
// folder, cut 3 x 3, its description being the sample's text.

#include "activities/picture/puzle/puzle_editor.h"
#include "shell/globals.h"
#include "shell/media.h"
#include "support/samples.h"

#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

const bool puzleRegistered =
    testsupport::RegisterSample("PUZLE", [](formkit::Form &form, const QString &text) {
        auto &editor = *qobject_cast<activities::TAPuzleW *>(&form);
        QImage picture(120, 90, QImage::Format_RGB32);
        picture.fill(QColor(40, 120, 200));
        const QString path = shell::ProgramFolder + QStringLiteral("samplePuzzle.png");
        picture.save(path);
        editor.find<QLineEdit>(QStringLiteral("LGrafico"))->setText(shell::CopyToPickedMedia(path));
        editor.MakeWorkingCopies();
        editor.find<QPlainTextEdit>(QStringLiteral("TxtAlt1"))->setPlainText(text);
    });

} // namespace
