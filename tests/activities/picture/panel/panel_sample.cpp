// A small graphic panel: a painted picture of 120 x 90 in the working folder
// with two points, the second's text and the picture's description being the
// sample's text.

#include "activities/picture/panel/panel_editor.h"
#include "formkit/widgets.h"
#include "shell/globals.h"
#include "shell/media.h"
#include "support/samples.h"

#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

const bool panelRegistered =
    testsupport::RegisterSample("PANEL", [](formkit::Form &form, const QString &text) {
        auto &editor = *qobject_cast<activities::TAPanelW *>(&form);
        QImage picture(120, 90, QImage::Format_RGB32);
        picture.fill(QColor(40, 120, 200));
        const QString path = shell::ProgramFolder + QStringLiteral("samplePanel.png");
        picture.save(path);
        editor.find<QLineEdit>(QStringLiteral("LGrafico"))->setText(shell::CopyToPickedMedia(path));
        editor.LoadPanelPicture(editor.find<QLineEdit>(QStringLiteral("LGrafico"))->text());
        const QStringList points[] = {{"10", "20", "one~ uno"}, {"60", "40", text}};
        for (int row = 1; row <= 2; ++row)
            for (int column = 0; column < 3; ++column)
                editor.points().setCell(column, row, points[row - 1][column]);
        editor.RedrawPanel();
        editor.find<QPlainTextEdit>(QStringLiteral("TxtAlt"))->setPlainText(text);
    });

} // namespace
