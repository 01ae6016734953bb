#pragma once

// The SVG page editor driven as a teacher drives it: a drawing picked with
// the file dialog, events typed and accepted, elements chosen in the list.

#include "formkit/widgets.h"
#include "pages/msvg/msvg_editor.h"
#include "support/editor_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>

namespace svgtest {

using testsupport::Ask;
using testsupport::scriptedDialogs;

// A map drawn as Inkscape writes it, one attribute per line: a lake, a town,
// a group of three roads, a label and a river with a title in the split form.
inline const char *const MapSvg = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- drawn by hand -->
<svg
   xmlns="http://www.w3.org/2000/svg"
   width="600"
   height="400"
   viewBox="0 0 1200 800"
   id="map">
  <rect
     id="lake"
     x="100" y="100" width="400" height="300"
     style="fill:#0000ff" />
  <circle
     id="town"
     cx="800" cy="200" r="100" />
  <g
     id="roads">
    <path id="road1" d="M 0 700 L 1200 700" stroke="black" />
    <path id="road2" d="M 0 750 L 1200 750" stroke="black" />
    <path id="road3" d="M 0 780 L 1200 780" stroke="black" />
  </g>
  <text
     id="label"
     x="800" y="600">Vila</text>
  <path
     id="river"
     d="M 600 0 L 600 800" stroke="blue">
    <title>
Lake
</title>
  </path>
</svg>
)";

class SvgTest : public testsupport::EditorFixture
{
protected:
    SvgTest()
        : EditorFixture(QStringLiteral("MSVG"))
    {}
    pages::TMSvgW &editor() { return editorAs<pages::TMSvgW>(); }
    formkit::StringGrid &grid(const char *name) { return editor().grid(name); }

    // Picks the drawing with the file dialog.
    QString pickDrawing(const QByteArray &text = MapSvg, const QString &name = QStringLiteral("map.svg"))
    {
        const QString path = file(name, text);
        scriptedDialogs().answerFile(path, QStringLiteral("AbreSVG"));
        click(QStringLiteral("SpeedButton2"));
        return path;
    }
    // Starts a new event with the name; the caller sets its options, then accept().
    void newEvent(const QString &name)
    {
        click(QStringLiteral("EngadeEvento"));
        setText("nomeEvento", name);
    }
    void accept() { click(QStringLiteral("PalabraAceptar")); }
    QString event(int row, int column) { return grid("tablaEventos").cell(column, row); }
    // Selects the element with the id in the element list.
    void selectElement(const QString &id)
    {
        auto &list = grid("var_tablaElementos");
        for (int r = 1; r < list.rowCount(); ++r)
            if (list.cell(0, r) == id) {
                list.setCurrentCell(r, 0);
                editor().var_tablaElementosClick();
                return;
            }
        ADD_FAILURE() << "no element " << qPrintable(id);
    }
    void assign(const QString &trigger, const QString &event, const QString &target)
    {
        editor().TabTextoqChange();
        selectElement(trigger);
        click(QStringLiteral("EngadeEvEle"));
        part<QComboBox>("cbAccion")->setCurrentIndex(part<QComboBox>("cbAccion")->findText(event));
        part<QComboBox>("cbSobreElemento")->setEditText(target);
        click(QStringLiteral("gardaAsignacion"));
    }
    void hideAtStart(const QString &id)
    {
        selectElement(id);
        check(QStringLiteral("chkOcultaInicio"), true);
        click(QStringLiteral("gardaAsignacion2"));
    }
    QStringList column(const char *gridName, int col, int from = 0)
    {
        QStringList values;
        auto &g = grid(gridName);
        for (int r = from; r < g.rowCount(); ++r)
            if (!g.cell(col, r).isEmpty())
                values << g.cell(col, r);
        return values;
    }
};

} // namespace svgtest
