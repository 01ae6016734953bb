#pragma once
// A test installation with a memory editor, a stand-in for the main window's
// part in saving and opening, small media files and the pair dialog scripted.

#include "activities/relating/memoria/memoria_editor.h"
#include "activities/relating/memoria/memoria_pair_dialog.h"
#include "formkit/widgets.h"
#include "project/project_host.h"
#include "shell/activity_types.h"
#include "shell/editor_form.h"
#include "shell/globals.h"
#include "support/doubles.h"
#include "support/installation.h"
#include "support/test_support.h"

#include <QCheckBox>
#include <QColor>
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

namespace memotype {

namespace memo = activities::memoria;

// One pair row as the two grids hold it: card A's text, picture, MP3, Ogg,
// card B's, then the two alternative texts.
struct Pair
{
    QString aText, aPicture = {}, aMp3 = {}, aOgg = {};
    QString bText = {}, bPicture = {}, bMp3 = {}, bOgg = {};
    QString aAlt = {}, bAlt = {};
};

class MemoFixture : public ::testing::Test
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
        delete m_editor.data();
        const shell::TypeDescriptor *type = shell::FindActivityType(QStringLiteral("MEMORIA"));
        ASSERT_TRUE(type && shell::OperationsOf(*type).createEditor);
        m_editor = shell::OperationsOf(*type).createEditor();
        shell::CurrentActivityType = QStringLiteral("MEMORIA");
    }
    void TearDown() override
    {
        delete m_editor.data();
        project::SetHost({});
        testsupport::LeaveInstallation();
        shell::CurrentActivityType.clear();
        shell::ProjectSaved = 1;
    }

    activities::TAXogoMemoriaW &editor()
    {
        return *qobject_cast<activities::TAXogoMemoriaW *>(m_editor);
    }

    void setPair(int row, const Pair &p)
    {
        auto &pairs = *editor().PanelFrases1();
        const QString cells[] = {p.aText, p.aPicture, p.aMp3, p.aOgg, {},
                                 p.bText, p.bPicture, p.bMp3, p.bOgg};
        for (int column = 0; column < memo::GridColumns; ++column)
            pairs.setCell(column, row, cells[column]);
        editor().TablaAlternativas()->setCell(memo::ColAltA, row, p.aAlt);
        editor().TablaAlternativas()->setCell(memo::ColAltB, row, p.bAlt);
    }
    void clearPairs()
    {
        for (int row = 1; row <= memo::Pairs; ++row)
            setPair(row, {});
    }
    // The cells of a row of both grids: the pair grid's nine, then the two alternative texts.
    QStringList rowCells(int row)
    {
        QStringList cells;
        for (auto *grid : {editor().PanelFrases1(), editor().TablaAlternativas()})
            for (int column = 0; column < grid->colCount(); ++column)
                cells << grid->cell(column, row);
        return cells;
    }

    // Double-clicks the grid on row with the dialog scripted; returns whether it opened.
    bool openDialog(int row, const std::function<void(activities::TPonXogoMemoriaW &)> &script)
    {
        bool opened = false;
        testsupport::scriptedDialogs().answerModal([&](QDialog &window) {
            auto *dialog = window.findChild<activities::TPonXogoMemoriaW *>();
            opened = dialog != nullptr;
            if (dialog && script)
                script(*dialog);
            return int(dialog && dialog->closeResult() ? *dialog->closeResult()
                                                       : QDialog::Rejected);
        });
        editor().selectRow(row);
        editor().PanelFrases1DblClick();
        return opened;
    }
    static QLineEdit *field(activities::TPonXogoMemoriaW &dialog, const char *name)
    {
        return dialog.find<QLineEdit>(QString::fromLatin1(name));
    }
    static QPlainTextEdit *memo(activities::TPonXogoMemoriaW &dialog, const char *name)
    {
        return dialog.find<QPlainTextEdit>(QString::fromLatin1(name));
    }

    template<class T>
    T *part(const char *name)
    {
        T *found = m_editor->find<T>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    QString text(const char *name) { return part<QLineEdit>(name)->text(); }
    void setText(const char *name, const QString &value) { part<QLineEdit>(name)->setText(value); }

    QString picture(const QString &name, int width, int height, QColor colour = Qt::darkCyan)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = m_outside.path() + "/" + name;
        QDir().mkpath(QFileInfo(path).path());
        EXPECT_TRUE(image.save(path)) << qPrintable(path);
        return path;
    }
    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_outside.path() + "/" + name;
        QDir().mkpath(QFileInfo(path).path());
        EXPECT_TRUE(testsupport::writeFile(path, bytes));
        return path;
    }
    // A short real sound made by ffmpeg; a file of plain bytes when ffmpeg is missing.
    QString sound(const QString &name, int frequency = 440)
    {
        const QString path = m_outside.path() + "/" + name;
        QDir().mkpath(QFileInfo(path).path());
        QStringList arguments{"-loglevel", "error", "-y", "-f", "lavfi", "-i",
                              QStringLiteral("sine=frequency=%1:duration=0.3").arg(frequency)};
        if (name.endsWith(".ogg"))
            arguments << "-c:a" << "libvorbis";
        arguments << path;
        QProcess ffmpeg;
        ffmpeg.start("ffmpeg", arguments);
        if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
            return file(name, name.toUtf8());
        return path;
    }

    testsupport::ProgramFolderCopy m_program;
    QTemporaryDir m_outside;
    QPointer<formkit::Form> m_editor;
    QString m_status;
};

} // namespace memotype
