#pragma once
// A test installation with an order-the-words editor, a stand-in for the main
// window's part in saving and opening, and small media files.

#include "activities/ordering/ordenar/ordenar_editor.h"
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
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ordenartest {

// One grid row as the editor holds it.
struct Phrase
{
    QString text;
    QString picture = {}, mp3 = {}, ogg = {};
    QString question = {}, alt = {}, info = {};
};

class OrdenarFixture : public ::testing::Test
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
        const shell::TypeDescriptor *type = shell::FindActivityType(QStringLiteral("ORDENAR"));
        ASSERT_TRUE(type && shell::OperationsOf(*type).createEditor);
        m_editor = shell::OperationsOf(*type).createEditor();
        shell::CurrentActivityType = QStringLiteral("ORDENAR");
    }
    void TearDown() override
    {
        delete m_editor.data();
        project::SetHost({});
        testsupport::LeaveInstallation();
        shell::CurrentActivityType.clear();
        shell::ProjectSaved = 1;
    }

    activities::TAOrdenaW &editor() { return *qobject_cast<activities::TAOrdenaW *>(m_editor); }
    formkit::StringGrid &grid() { return *editor().PanelFrases(); }

    void setPhrase(int row, const Phrase &p)
    {
        const QString cells[] = {p.text, p.picture, p.mp3, p.ogg, p.question, p.alt, p.info};
        for (int column = 0; column < activities::ordenar::GridColumns; ++column)
            grid().setCell(column, row, cells[column]);
    }
    QStringList rowCells(int row)
    {
        QStringList cells;
        for (int column = 0; column < activities::ordenar::GridColumns; ++column)
            cells << grid().cell(column, row);
        return cells;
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
    // A short real sound made by ffmpeg (the browser can play it); plain
    // bytes when ffmpeg is missing.
    QString sound(const QString &name, int frequency = 440)
    {
        const QString path = m_outside.path() + "/" + name;
        QDir().mkpath(QFileInfo(path).path());
        QStringList arguments{"-loglevel",
                              "error",
                              "-y",
                              "-f",
                              "lavfi",
                              "-i",
                              QStringLiteral("sine=frequency=%1:duration=0.3").arg(frequency)};
        if (name.endsWith(".ogg"))
            arguments << "-c:a"
                      << "libvorbis";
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

} // namespace ordenartest
