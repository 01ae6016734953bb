/*
 * Fills a whiteboard editor through its own widgets and grids, so that a test can set up a board
 * in a few calls and then publish or save it. Pictures, videos and sounds are written straight
 * into grid cells, while text presets, tool boxes and the side of the bar go through the controls.
 * media() makes a clip and hands back the path that mediaRow() stores. The class adds no fields:
 * what it sets lives in the editor.
 */
#pragma once
// The shared editor fixture with a whiteboard editor, and media clips with sound
// in every format the board plays.

#include "formkit/widgets.h"
#include "pages/pizarra/pizarra_editor.h"
#include "pages/pizarra/pizarra_media_dialog.h"
#include "pages/pizarra/pizarra_page.h"
#include "shell/statement_frame.h"
#include "support/editor_fixture.h"

#include <QPlainTextEdit>
#include <string_view>

namespace pizarratest {

class PizarraFixture : public testsupport::EditorFixture
{
protected:
    PizarraFixture()
        : EditorFixture(QStringLiteral("MPIZARRA"))
    {}

    pages::TMPizarraW &editor() { return editorAs<pages::TMPizarraW>(); }
    void output(const QString &folder) { part<formkit::DirectoryEdit>("DirectorioGardar")->setText(folder); }

    // A second of video (with its sound) or sound made by ffmpeg, in the format of the name's
    // extension.
    QString media(const QString &name)
    {
        const QString path = outside(name);
        const QString complaint = testsupport::MakeMedia(
            path, {.soundSeconds = 1, .videoSeconds = 1, .frameRate = 10, .videoWithSound = true});
        // The failure is recorded without ending the test, as a function that returns a value
        // cannot use the fatal ASSERT macros. The path comes back even when no clip was made.
        if (!complaint.isEmpty())
            ADD_FAILURE() << "ffmpeg could not make " << name.toStdString() << ": "
                          << complaint.toStdString();
        return path;
    }

    void statement(const QString &text)
    {
        part<shell::TKMemoFrame>("KMemoFrame")->RichEnunciado->setPlainText(text);
    }
    void pictureRow(int row, const QString &path, int width, int height, const QString &thumb = "=")
    {
        editor().PanelFrases1()->setCell(0, row, path);
        editor().PanelFrases1()->setCell(1, row, QString::number(width));
        editor().PanelFrases1()->setCell(2, row, QString::number(height));
        // The default "=" stands in the column where the path of a separate thumbnail would go.
        editor().PanelFrases1()->setCell(3, row, thumb);
    }
    void mediaRow(formkit::StringGrid *grid, int row, const QString &path, int width, int height, const QString &title)
    {
        grid->setCell(0, row, path);
        grid->setCell(1, row, QString::number(width));
        grid->setCell(2, row, QString::number(height));
        grid->setCell(3, row, title);
    }
    // A text preset through the preset fields and the store button.
    void textRow(int row, const QString &text)
    {
        // The store click takes no row, so the row has to be current before it.
        editor().PanelTextos()->setCurrentCell(row, 0);
        part<QPlainTextEdit>("Texto1")->setPlainText(text);
        editor().SpeedButton7Click();
    }
    void setAllTools(bool on)
    {
        for (const char *box : {"PonoTiradores", "ponCerrar", "ponRestaurar", "ponRotar", "ponMenos", "ponMais",
                                "ponFixar", "ponTextoNuevo", "PTeclado", "ponTamaLetra", "ponNegrilla", "ponItalica",
                                "ponCor", "ponCorFondo", "ponMarco", "FullScreen", "Foto", "HaiGravadora", "haiFlow",
                                "HaiGardar", "HaiBack", "HaiDebuxar"})
            check(box, on);
    }
    void barSide(const char *box)
    {
        // string_view compares the characters, not the pointers. "PosBarArriba" turns the second
        // box on and the other three off; a name outside the list turns all four off.
        for (const char *side : {"PosBarAbaixo", "PosBarArriba", "PosBarEsquerda", "PosBarDereita"})
            check(side, std::string_view(side) == box);
    }
};

} // namespace pizarratest
