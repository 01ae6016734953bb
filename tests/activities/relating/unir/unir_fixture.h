#pragma once
// A test installation with a join editor, a stand-in for the main window's
// part in saving and opening, and small media files.

#include "activities/relating/unir/unir_editor.h"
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

namespace unirtype {

namespace un = activities::unir;

class UnirFixture : public ::testing::Test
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
        const shell::TypeDescriptor *type = shell::FindActivityType(QStringLiteral("UNIR"));
        ASSERT_TRUE(type && shell::OperationsOf(*type).createEditor);
        m_editor = shell::OperationsOf(*type).createEditor();
        shell::CurrentActivityType = QStringLiteral("UNIR");
    }
    void TearDown() override
    {
        delete m_editor.data();
        project::SetHost({});
        testsupport::LeaveInstallation();
        shell::CurrentActivityType.clear();
        shell::ProjectSaved = 1;
    }

    activities::TARVariosW &editor() { return *qobject_cast<activities::TARVariosW *>(m_editor); }
    QLineEdit *box(const QString &name) { return un::FindGridEdit(*m_editor, name); }
    // Types the texts into the boxes named, as "A01=text".
    void fill(const QStringList &texts)
    {
        for (const QString &each : texts) {
            const qsizetype at = each.indexOf('=');
            box(each.left(at))->setText(each.mid(at + 1));
        }
    }
    // Stores joins as the editor does, left box first.
    void join(const QList<std::pair<QString, QString>> &joins)
    {
        for (int row = 0; row < joins.size(); ++row) {
            editor().Unions()->setCell(0, row, joins[row].first);
            editor().Unions()->setCell(1, row, joins[row].second);
        }
    }
    QStringList unionRow(int row)
    {
        return {editor().Unions()->cell(0, row), editor().Unions()->cell(1, row)};
    }
    QStringList textRow(int row)
    {
        return {editor().PanelFrases1()->cell(0, row), editor().PanelFrases1()->cell(1, row)};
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

} // namespace unirtype
