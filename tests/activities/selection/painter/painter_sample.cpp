// A picture with one zone drawn on it and described in the zone dialog; the
// sample's text is the zone's word, help and wrong-answer message.

#include "activities/selection/painter/painter_editor.h"
#include "activities/selection/painter/painter_zone_dialog.h"
#include "shell/globals.h"
#include "support/editor_fixture.h"
#include "support/samples.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>

namespace {

// Being the initialiser of a namespace-scope constant, this call registers the sample during
// static initialisation, with no explicit call needed.
const bool painterRegistered =
    testsupport::RegisterSample("PAINTER", [](formkit::Form &form, const QString &text) {
        auto &editor = *qobject_cast<activities::TAPaInterW *>(&form);
        const QString folder = shell::ProgramFolder + QStringLiteral("Temp/");
        // QImage::save creates no folders, so the path has to exist first.
        QDir().mkpath(folder);
        QImage picture(300, 200, QImage::Format_RGB32);
        // A new QImage has uninitialised pixels; the fill makes the picture the same on each run.
        picture.fill(Qt::white);
        picture.save(folder + QStringLiteral("sample map.png"));
        // The answer is queued before the click that asks for the picture file.
        testsupport::scriptedDialogs().answerFile(folder + QStringLiteral("sample map.png"),
                                                  QStringLiteral("AbreJpgPng"));
        editor.PanelPaso1Click();
        for (const QPoint at : {QPoint(20, 20), QPoint(120, 20), QPoint(120, 90)}) {
            // BaseClick takes no coordinates, so the move before it has to set the corner.
            editor.BaseMouseMove(at.x(), at.y());
            editor.BaseClick();
        }
        // The fourth corner completes a 100 x 70 rectangle, (20, 20) to (120, 90), inside the 300
        // x 200 picture.
        editor.BaseMouseMove(20, 90);
        editor.BaseClick();
        // The first function opens the zone dialog; the second fills it in and accepts it.
        testsupport::RunDialog<activities::TPonPaInterW>([&] { editor.BaseDblClick(); },
                                                         [&](activities::TPonPaInterW &dialog) {
                                                             dialog.Edit1()->setText(text);
                                                             dialog.Edit2()->setText(text);
                                                             dialog.MensaErro()->setText(text);
                                                             dialog.PalabraAceptarClick();
                                                         });
    });

} // namespace
