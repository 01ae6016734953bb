#pragma once
// A test installation with a whiteboard editor, a stand-in for the main
// window's part in saving and opening, and pictures and media made to order.

#include "formkit/guard.h"
#include "formkit/rich_memo.h"
#include "formkit/widgets.h"
#include "pages/pizarra/pizarra_editor.h"
#include "pages/pizarra/pizarra_media_dialog.h"
#include "pages/pizarra/pizarra_page.h"
#include "project/project_host.h"
#include "shell/activity_types.h"
#include "shell/globals.h"
#include "shell/statement_frame.h"
#include "support/doubles.h"
#include "support/installation.h"
#include "support/test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace pizarratest {

class PizarraFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_program.isValid() && m_outside.isValid());
        testsupport::UseInstallation(m_program, QStringLiteral("I"));
        shell::ProjectSaved = 1;
        project::ProjectHost host = testsupport::StatusHost(m_status);
        host.replaceEditor = [this](const shell::TypeDescriptor &type) {
            delete m_editor.data();
            m_editor = shell::OperationsOf(type).createEditor();
            shell::CurrentActivityType = type.codeText();
            return m_editor.data();
        };
        project::SetHost(host);
        const shell::TypeDescriptor *type = shell::FindActivityType(QStringLiteral("MPIZARRA"));
        ASSERT_TRUE(type && shell::OperationsOf(*type).createEditor);
        m_editor = shell::OperationsOf(*type).createEditor();
        shell::CurrentActivityType = QStringLiteral("MPIZARRA");
    }
    void TearDown() override
    {
        delete m_editor.data();
        project::SetHost({});
        testsupport::LeaveInstallation();
        shell::CurrentActivityType.clear();
        shell::ProjectSaved = 1;
    }

    pages::TMPizarraW &editor() { return *qobject_cast<pages::TMPizarraW *>(m_editor); }

    template<class T>
    T *part(const char *name)
    {
        T *found = m_editor->find<T>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    void check(const char *name, bool on) { part<QCheckBox>(name)->setChecked(on); }
    void setText(const char *name, const QString &text) { part<QLineEdit>(name)->setText(text); }
    void output(const QString &folder) { part<formkit::DirectoryEdit>("DirectorioGardar")->setText(folder); }

    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_outside.path() + "/" + name;
        QDir().mkpath(QFileInfo(path).path());
        EXPECT_TRUE(testsupport::writeFile(path, bytes));
        return path;
    }
    QString picture(const QString &name, int width, int height, QColor colour = Qt::darkCyan)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = m_outside.path() + "/" + name;
        QDir().mkpath(QFileInfo(path).path());
        EXPECT_TRUE(image.save(path)) << qPrintable(path);
        return path;
    }
    // A second of video or sound made by ffmpeg, in the format of the name's extension.
    QString media(const QString &name)
    {
        const QString path = m_outside.path() + "/" + name;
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

    testsupport::ProgramFolderCopy m_program;
    QTemporaryDir m_outside;
    QPointer<formkit::Form> m_editor;
    QString m_status;
};

} // namespace pizarratest
