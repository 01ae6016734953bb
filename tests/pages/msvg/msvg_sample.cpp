// A small SVG page: a drawing of two shapes, an event with a tooltip, a
// sound played in the page and a click that toggles the other shape,
// assigned to the first one.

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "pages/msvg/msvg_editor.h"
#include "shell/globals.h"
#include "support/samples.h"
#include "support/test_support.h"

#include <QDir>
#include <QLineEdit>

namespace {

const bool msvgRegistered = testsupport::RegisterSample("MSVG", [](formkit::Form &form, const QString &text) {
    auto &editor = *qobject_cast<pages::TMSvgW *>(&form);
    const QString folder = shell::ProgramFolder + QStringLiteral("Temp/tmpFiM/");
    QDir().mkpath(folder);
    const QString drawing = folder + QStringLiteral("sample.svg");
    testsupport::writeFile(drawing, "<svg width=\"400\" height=\"300\" viewBox=\"0 0 400 300\" id=\"map\">\n"
                                    "<rect id=\"lake\" x=\"10\" y=\"10\" width=\"150\" height=\"100\"/>\n"
                                    "<circle id=\"town\" cx=\"300\" cy=\"200\" r=\"50\"/>\n</svg>\n");
    editor.find<QLineEdit>(QStringLiteral("NomeArquivoSVG"))->setText(drawing);
    editor.ParseSvgFile();
    auto &events = editor.grid("tablaEventos");
    for (int c = 0; c < pages::msvg::EventColumns; ++c)
        events.setCell(c, 0, c == 7 ? text : QStringLiteral("0"));
    events.setCell(0, 0, text);
    events.setCell(9, 0, QStringLiteral("1"));
    events.setCell(25, 0, QStringLiteral("3"));
    // A sound played in the page: the event's name names its element, its flag and its copy.
    const QString sound = folder + QStringLiteral("bell.mp3");
    testsupport::writeFile(sound, "ID3");
    for (const auto &[column, value] : {std::pair{10, "1"}, std::pair{11, "2"}, std::pair{12, "2"}, std::pair{23, "1"}})
        events.setCell(column, 0, QString::fromLatin1(value));
    events.setCell(15, 0, sound);
    events.setCell(16, 0, QString()); // no Ogg copy of the sound
    editor.RebuildEventNames();
    auto &assignments = editor.grid("tablaAsigna");
    assignments.setCell(0, 1, QStringLiteral("lake"));
    assignments.setCell(1, 1, text);
    assignments.setCell(2, 1, QStringLiteral("town"));
    editor.find<QLineEdit>(QStringLiteral("EditTitulo"))->setText(text);
    editor.find<QLineEdit>(QStringLiteral("Iniciais1"))->setText(text);
    editor.PalabraCancelarClick();
});

} // namespace
