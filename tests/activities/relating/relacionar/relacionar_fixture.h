#pragma once
// A test installation with a relate editor, a stand-in for the main window's
// part in saving and opening, and small media files.

#include "activities/relating/relacionar/relacionar_editor.h"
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

namespace reltype {

namespace rel = activities::relacionar;

// One pair as the three grids hold it.
struct Pair
{
    QString leftText, leftPicture = {}, rightText = {}, rightPicture = {};
    QString leftMp3 = {}, leftOgg = {}, rightMp3 = {}, rightOgg = {};
    QString leftAlt = {}, rightAlt = {};
};

class RelFixture : public ::testing::Test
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
        const shell::TypeDescriptor *type = shell::FindActivityType(QStringLiteral("RELACIONAR"));
        ASSERT_TRUE(type && shell::OperationsOf(*type).createEditor);
        m_editor = shell::OperationsOf(*type).createEditor();
        shell::CurrentActivityType = QStringLiteral("RELACIONAR");
    }
    void TearDown() override
    {
        delete m_editor.data();
        project::SetHost({});
        testsupport::LeaveInstallation();
        shell::CurrentActivityType.clear();
        shell::ProjectSaved = 1;
    }

    activities::TARFrasesW &editor() { return *qobject_cast<activities::TARFrasesW *>(m_editor); }

    void setPair(int row, const Pair &p)
    {
        auto &pairs = *editor().PanelFrases1();
        auto &sounds = *editor().PanelFrases2();
        auto &alts = *editor().PanelAlt();
        pairs.setCell(rel::ColLeftText, row, p.leftText);
        pairs.setCell(rel::ColLeftPicture, row, p.leftPicture);
        pairs.setCell(rel::ColRightText, row, p.rightText);
        pairs.setCell(rel::ColRightPicture, row, p.rightPicture);
        sounds.setCell(rel::ColLeftMp3, row, p.leftMp3);
        sounds.setCell(rel::ColLeftOgg, row, p.leftOgg);
        sounds.setCell(rel::ColRightMp3, row, p.rightMp3);
        sounds.setCell(rel::ColRightOgg, row, p.rightOgg);
        alts.setCell(rel::ColLeftAlt, row, p.leftAlt);
        alts.setCell(rel::ColRightAlt, row, p.rightAlt);
    }
    // Every cell of a row of the three grids, in grid order.
    QStringList rowCells(int row)
    {
        QStringList cells;
        for (auto *grid : {editor().PanelFrases1(), editor().PanelFrases2(), editor().PanelAlt()})
            for (int column = 0; column < grid->colCount(); ++column)
                cells << grid->cell(column, row);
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
    // A short real sound made by ffmpeg; a file of plain bytes when ffmpeg is missing.
    QString sound(const QString &name, int frequency = 440)
    {
        const QString path = m_outside.path() + "/" + name;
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

} // namespace reltype
