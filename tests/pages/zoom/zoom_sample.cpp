// A small zoom page: a 300 x 200 JPEG at factor 2, its alternative text the
// sample's text.

#include "formkit/form.h"
#include "pages/zoom/zoom_editor.h"
#include "shell/globals.h"
#include "support/samples.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace {

// The sample is registered while this constant is initialised, so no other code has to call it by
// name.
const bool zoomRegistered = testsupport::RegisterSample("MZOOM", [](formkit::Form &form, const QString &text) {
    auto &editor = *qobject_cast<pages::TMzoomW *>(&form);
    // The folder has to exist before the picture is saved, since QImage::save() does not create
    // missing folders.
    const QString folder = shell::ProgramFolder + QStringLiteral("Temp/tmpFiM/");
    QDir().mkpath(folder);
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    picture.save(folder + QStringLiteral("sample.jpg"), "JPG");
    editor.ShowPicture(folder + QStringLiteral("sample.jpg"));
    editor.find<QLineEdit>(QStringLiteral("LGrafico"))->setText(folder + QStringLiteral("sample.jpg"));
    editor.find<QSpinBox>(QStringLiteral("anchoIma"))->setValue(300);
    // The width is set first, because the dependent widths are worked out from it: at factor 2, a
    // width of 300 gives an area of 150.
    editor.anchoImaChange();
    editor.find<QPlainTextEdit>(QStringLiteral("TxtAlt"))->setPlainText(text);
});

} // namespace
