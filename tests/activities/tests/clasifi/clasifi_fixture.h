/*
 * Gives each test a temporary program folder, a project host and a freshly created CLASIFI editor,
 * and takes them down in TearDown. The host's replaceEditor swaps the form held in m_editor, so
 * the accessors look the editor up anew on each call. Tests fill the two grids through setGroup
 * and setItem and read rows back with groupCells and itemCells, which all rely on one column
 * order. Pictures, plain files and media are written to m_outside, a folder apart from the program
 * copy.
 */
#pragma once
// A test installation with a classification editor, a stand-in for the main
// window's part in saving and opening, and small media files.

#include "activities/tests/clasifi/clasifi_editor.h"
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

namespace clasifitest {

namespace cl = activities::clasifi;

// A row of the groups grid without its number column: setGroup puts the row number in column 0, so
// name lands in column 1.
struct Group
{
    QString name;
    QString picture = {}, mp3 = {}, ogg = {}, alt = {};
};

// The members stand in column order, group in column 0 up to info in column 9, and setItem copies
// them in that order; there is no number column here.
struct Item
{
    QString group;
    QString text = {};
    QString picture = {}, mp3 = {}, ogg = {}, error = {}, mp4 = {}, ogv = {}, alt = {}, info = {};
};

class ClasifiFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT ends SetUp and skips the test body, but TearDown still runs; it then
        // deletes a null m_editor, which does nothing.
        ASSERT_TRUE(m_program.isValid() && m_outside.isValid());
        testsupport::UseInstallation(m_program, QStringLiteral("I"));
        shell::ProjectSaved = 1;
        project::ProjectHost host = testsupport::StatusHost(m_status);
        // The old form is deleted before the new one is made, so references and pointers taken
        // from editor(), groups() or part() before a swap must not be used after it.
        host.replaceEditor = [this](const shell::TypeDescriptor &type) {
            delete m_editor.data();
            m_editor = shell::OperationsOf(type).createEditor();
            shell::CurrentActivityType = type.codeText();
            return m_editor.data();
        };
        project::SetHost(host);
        const shell::TypeDescriptor *type = shell::FindActivityType(QStringLiteral("CLASIFI"));
        ASSERT_TRUE(type && shell::OperationsOf(*type).createEditor);
        m_editor = shell::OperationsOf(*type).createEditor();
        shell::CurrentActivityType = QStringLiteral("CLASIFI");
    }
    void TearDown() override
    {
        delete m_editor.data();
        // The host's lambda captures this fixture, so an empty host has to take its place before
        // the fixture is destroyed.
        project::SetHost({});
        testsupport::LeaveInstallation();
        shell::CurrentActivityType.clear();
        shell::ProjectSaved = 1;
    }

    activities::TAClasifiW &editor() { return *qobject_cast<activities::TAClasifiW *>(m_editor); }
    formkit::StringGrid &groups() { return *editor().panelCriterios(); }
    formkit::StringGrid &items() { return *editor().PanelPalabras(); }

    void setGroup(int row, const Group &g)
    {
        // The loop below indexes this array by column, so a new grid column needs its entry here
        // too. setGroup(2, {"Birds"}) writes "2", "Birds" and then empty cells.
        const QString cells[] = {QString::number(row), g.name, g.picture, g.mp3, g.ogg, g.alt};
        for (int column = 0; column < cl::GroupColumns; ++column)
            groups().setCell(column, row, cells[column]);
    }
    void setItem(int row, const Item &i)
    {
        const QString cells[] = {i.group, i.text,  i.picture, i.mp3, i.ogg,
                                 i.error, i.mp4,   i.ogv,     i.alt, i.info};
        for (int column = 0; column < cl::ItemColumns; ++column)
            items().setCell(column, row, cells[column]);
    }
    QStringList groupCells(int row)
    {
        QStringList cells;
        for (int column = 0; column < cl::GroupColumns; ++column)
            cells << groups().cell(column, row);
        return cells;
    }
    QStringList itemCells(int row)
    {
        QStringList cells;
        for (int column = 0; column < cl::ItemColumns; ++column)
            cells << items().cell(column, row);
        return cells;
    }

    template<class T>
    T *part(const char *name)
    {
        T *found = m_editor->find<T>(QString::fromLatin1(name));
        // EXPECT reports the missing name but does not stop the test, so null is returned; text
        // and setText use the result directly and need a name that exists.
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
        // The name may contain folders, as in "icons/a.png", and QImage::save does not create
        // them. It takes the image format from the suffix.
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
    // A small sound or video made by ffmpeg from a test source; a file of
    // plain bytes when ffmpeg is missing (the page then shows it broken).
    QString media(const QString &name)
    {
        const QString path = m_outside.path() + "/" + name;
        const QString suffix = QFileInfo(name).suffix();
        QStringList arguments{"-loglevel", "error", "-y"};
        // Sounds are 0.3 seconds of a 440 Hz tone; other suffixes get a 64 x 48 test picture at 5
        // frames a second for 0.4 seconds, which makes 2 frames.
        if (suffix == "mp3" || suffix == "ogg")
            arguments << "-f" << "lavfi" << "-i" << "sine=frequency=440:duration=0.3";
        else
            arguments << "-f" << "lavfi" << "-i" << "testsrc=size=64x48:rate=5:duration=0.4";
        if (suffix == "ogg")
            arguments << "-c:a" << "libvorbis";
        if (suffix == "ogv")
            arguments << "-c:v" << "libtheora";
        // The test source delivers RGB; without yuv420p libx264 would keep full colour resolution,
        // which many browsers do not play.
        if (suffix == "mp4")
            arguments << "-c:v" << "libx264" << "-pix_fmt" << "yuv420p";
        arguments << path;
        QProcess ffmpeg;
        ffmpeg.start("ffmpeg", arguments);
        // waitForFinished is false both when ffmpeg cannot start and when 60 seconds run out, so
        // either case falls back to plain bytes: "a.mp3" then holds just its own name.
        if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
            return file(name, name.toUtf8());
        return path;
    }

    testsupport::ProgramFolderCopy m_program;
    QTemporaryDir m_outside;
    // Becomes null by itself when the form is destroyed, so the deletes in replaceEditor and
    // TearDown cannot hit a form that is already gone.
    QPointer<formkit::Form> m_editor;
    QString m_status;
};

} // namespace clasifitest
