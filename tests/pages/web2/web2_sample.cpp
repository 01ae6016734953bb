// A small Web 2.0 page: embed code, and a statement sound so that the page
// carries its statement script; the author line holds the sample's text.

#include "formkit/form.h"
#include "shell/globals.h"
#include "support/samples.h"
#include "support/test_support.h"

#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

const bool web2Registered = testsupport::RegisterSample("MWEB2", [](formkit::Form &form, const QString &text) {
    form.find<QPlainTextEdit>(QStringLiteral("Memo2"))
        ->setPlainText(QStringLiteral("<div class=\"embed\">\n<b>embedded</b>\n</div>"));
    const QString sound = shell::ProgramFolder + QStringLiteral("Temp/sample.ogg");
    QDir().mkpath(shell::ProgramFolder + QStringLiteral("Temp"));
    testsupport::writeFile(sound, QByteArray("sound"));
    form.find<QLineEdit>(QStringLiteral("enunciadoOgg"))->setText(sound);
    form.find<QLineEdit>(QStringLiteral("EditAutor"))->setText(text.toHtmlEscaped());
});

} // namespace
