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
#include <QProcess>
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

    // A second of video or sound made by ffmpeg, in the format of the name's extension.
    QString media(const QString &name)
    {
        const QString path = outside(name);
        const QString extension = QFileInfo(name).suffix().toLower();
        const bool video = extension == "mp4" || extension == "webm" || extension == "ogv";
        QStringList arguments{"-loglevel", "error", "-y"};
        if (video)
            arguments << "-f" << "lavfi" << "-i" << "testsrc=size=64x48:rate=10:duration=1";
        arguments << "-f" << "lavfi" << "-i" << "sine=frequency=440:duration=1";
        if (extension == "mp4")
            arguments << "-c:v" << "libx264" << "-pix_fmt" << "yuv420p" << "-c:a" << "aac";
        else if (extension == "webm")
            arguments << "-c:v" << "libvpx" << "-c:a" << "libvorbis";
        else if (extension == "ogv")
            arguments << "-c:v" << "libtheora" << "-c:a" << "libvorbis";
        else if (extension == "ogg")
            arguments << "-c:a" << "libvorbis";
        arguments << path;
        QProcess ffmpeg;
        ffmpeg.start("ffmpeg", arguments);
        if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
            ADD_FAILURE() << "ffmpeg could not make " << name.toStdString() << ": "
                          << ffmpeg.readAllStandardError().toStdString();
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
        for (const char *side : {"PosBarAbaixo", "PosBarArriba", "PosBarEsquerda", "PosBarDereita"})
            check(side, std::string_view(side) == box);
    }
};

} // namespace pizarratest
